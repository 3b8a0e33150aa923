#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// CON_CONVENIO_PUBLICACOES: the publications of an agreement; reabertura_prazo 'S' when one
// reopens a deadline. DESCRICAO is no column: the list reads the medium kind's.
struct TConConvenioPublicacoesModelClass : TModel<TConConvenioPublicacoesModelClass> {
    int Fid = kNullInt;
    int Fid_convenio = kNullInt;
    int Fid_tipo_comunicacao = kNullInt;
    std::string Fdata_publicacao;
    std::string Fdescricao_veiculo;
    std::string Furl;
    std::string Freabertura_prazo;
    int Fid_remessa = kNullInt;
    std::string Fdescricao;

    static const TModelTable& ModelTable();
};

using TConConvenioPublicacoesArrayListClass = TModelList<TConConvenioPublicacoesModelClass>;
