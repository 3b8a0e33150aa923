#pragma once
#include <string>

#include "domain/contracts/ConvenioSatellite.hpp"

// An accountability instalment of an agreement (CON_CONVENIO_PREST_CONTAS): its date, the
// origin of the resources ("origemRecurso": 1 federal, 2 state, 3 municipal), the value and the
// yield of the funds, the protocol and covering letter it was filed under, whether it was
// approved ("N": not, with reason and measures) and the amendment it concerns ("convAditivo",
// "convAnoAditivo"; 0 for none). "numParcela" numbers the instalments of one agreement.
// "origemRecursoDesc" is filled by the list only.
struct TConConvenioPrestContas : TModel<TConConvenioPrestContas> {
    int Fano_protocolo = 0;
    std::string Faprovacao_prestacao_contas;
    int Fcdeventocontabil = 0;
    int Fconv_aditivo = 0;
    int Fconv_ano = 0;
    int Fconv_ano_aditivo = 0;
    int Fconv_numero = 0;
    std::string Fdata;
    std::string Fdata_oficio_enc;
    int Fid = 0;
    int Fid_convenio = 0;
    std::string Fmot_naprov_prestacao_contas;
    std::string Fnum_oficio_enc;
    int Fnum_parcela = 0;
    int Fnum_protocolo = 0;
    int Forigem_recurso = 0;
    std::string Fprovidencias_prestacao_contas;
    double Fvalor = 0;
    double Fvalor_rendimento_aplic = 0;
    std::string Forigem_recurso_desc;

    static const TModelTable& ModelTable();
    static const TConvenioSatellite::TTable& Satellite();
};

using TConConvenioPrestContassList = TModelListOf<TConConvenioPrestContas>;
