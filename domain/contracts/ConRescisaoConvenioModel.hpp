#pragma once
#include <string>

#include "domain/contracts/ConvenioSatellite.hpp"

// A rescission of an agreement (CON_RESCISAO_CONVENIO): its date, the date of its publication
// and the reason. "resCodigo" numbers the rescissions of one agreement.
struct TConRescisaoConvenio : TModel<TConRescisaoConvenio> {
    int Fcdeventocontabil = 0;
    int Fconv_ano = 0;
    int Fconv_numero = 0;
    int Fid = 0;
    int Fid_convenio = 0;
    int Fres_codigo = 0;
    std::string Fres_data;
    std::string Fres_data_publicacao;
    std::string Fres_motivo;

    static const TModelTable& ModelTable();
    static const TConvenioSatellite::TTable& Satellite();
};

using TConRescisaoConveniosList = TModelListOf<TConRescisaoConvenio>;
