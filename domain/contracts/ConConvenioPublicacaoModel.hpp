#pragma once
#include <string>

#include "domain/contracts/ConvenioSatellite.hpp"

// A publication of an act of an agreement (CON_CONVENIO_PUBLICACAO): its notice or its
// rescission ("pconvTipo" 1 or 2), the date and the medium. It names its agreement by number and
// year and by the agreement row, and may name an amendment ("convNaditivo", "convAaditivo"; 0
// for none). "idConvenioPublicacao" numbers the publications of one agreement.
// "pconvTipoDescricao" is filled by the list only.
struct TConConvenioPublicacao : TModel<TConConvenioPublicacao> {
    int Fconv_aaditivo = 0;
    int Fconv_ano = 0;
    int Fconv_naditivo = 0;
    int Fconv_numero = 0;
    int Fid = 0;
    int Fid_convenio = 0;
    int Fid_convenio_publicacao = 0;
    std::string Fpconv_data;
    int Fpconv_tipo = 0;
    std::string Fpconv_veiccomunicacao;
    std::string Fpconv_tipo_descricao;

    static const TModelTable& ModelTable();
    static const TConvenioSatellite::TTable& Satellite();
};

using TConConvenioPublicacaosList = TModelListOf<TConConvenioPublicacao>;
