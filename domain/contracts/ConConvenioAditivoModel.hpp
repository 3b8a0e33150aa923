#pragma once
#include <string>

#include "domain/contracts/ConvenioSatellite.hpp"

// An amendment of an agreement (CON_CONVENIO_ADITIVO): a numbered term that changes its value,
// its term (the due date), both, or other clauses. It names its agreement by number and year
// ("convNumero", "exeConvenio") and by the agreement row ("idConvenio"); the agreement's number
// and year with the amendment's number and year ("numAditivo", "exeAditivo") identify it.
// "nomenatureza" (the nature's name) and "convenioUtilizado" (a commitment made under the
// amendment) are filled by the lists only.
struct TConConvenioAditivo : TModel<TConConvenioAditivo> {
    int Fconv_numero = 0;
    std::string Fdata_aditivo;
    std::string Fdata_vencimento;
    int Fexe_aditivo = 0;
    int Fexe_convenio = 0;
    int Fid = 0;
    int Fid_convenio = 0;
    std::string Fnatureza;
    std::string Fnmarquivo;
    int Fnum_aditivo = 0;
    std::string Ftexto_termo;
    double Fvalor = 0;
    std::string Fnome_natureza;
    std::string Fconvenio_utilizado;

    static const TModelTable& ModelTable();
    static const TConvenioSatellite::TTable& Satellite();
    // The description of a commitment or restos commitment made under the amendment of alias C
    // (" Empenho n.º 7/2024 - Entidade 1 - ..."), the latest by amendment year and number; a
    // scalar subquery, null when none is.
    static const std::string& UsedBySql();
};

using TConConvenioAditivosList = TModelListOf<TConConvenioAditivo>;
