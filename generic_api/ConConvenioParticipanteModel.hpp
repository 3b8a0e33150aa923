#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// CON_CONVENIO_PARTICIPANTE: the participants of an agreement, tipo_participacao 1 the grantor
// (concedente), any other a grantee (convenente). TIPO is no column: the list computes it.
struct TConConvenioParticipanteModelClass : TModel<TConConvenioParticipanteModelClass> {
    std::string Fconv_numero;
    int Fconv_ano = kNullInt;
    int Fcre_codigo = kNullInt;
    double Fconv_percparticipacao = 0;
    double Fconv_valorparticipacao = 0;
    int Fid = kNullInt;
    int Fid_convenio = kNullInt;
    int Fcod_ug = kNullInt;
    std::string Fcpf_cnpj;
    std::string Fnome_participante;
    int Ftipo_participacao = kNullInt;
    int Fid_remessa = kNullInt;
    std::string Fws_protocolo;
    std::string Ftipo;

    static const TModelTable& ModelTable();
};

using TConConvenioParticipanteArrayListClass = TModelList<TConConvenioParticipanteModelClass>;
