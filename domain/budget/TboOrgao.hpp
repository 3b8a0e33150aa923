#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// An organ or budget unit of an entity and exercise (TBO_ORGAO): the organ code ORG_ORGAO and
// the unit code ORG_UNIDADE of the expense classification, with its description. ORG_CODIGO
// numbers the rows within exercise and entity (the saves decide insert or update by it); ID is
// the row's key, which the delete takes. CODIGO_FORMATADO ("02.001"), CODIGO_FORMATADO2
// ("02001"), ENT_NOME and UNIDADE_DESCRICAO (the organ/unit view only) are read, never written.
struct TTboOrgao : TModel<TTboOrgao> {
    int Fano_criacao = kNullInt;
    std::string Fdatamod;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_lei = kNullInt;
    int Flei_ano = kNullInt;
    int Flei_nlei = kNullInt;
    int Fmes_criacao = kNullInt;
    int Forg_codigo = kNullInt;
    std::string Forg_descricao;
    std::string Forg_finalidade;
    std::string Forg_orgao;
    int Forg_responsavel = kNullInt;
    int Forg_tipo = kNullInt;
    std::string Forg_unidade;
    std::string Fresp_data_inic_exe;
    int Fusuario = kNullInt;
    std::string Fcodigo_formatado;
    std::string Fcodigo_formatado2;
    std::string Fent_nome;
    std::string Funidade_descricao;

    static const TModelTable& ModelTable();
};

using TTboOrgaosList = TModelListOf<TTboOrgao>;
inline constexpr const char* kTboOrgaosMember = "tboOrgaos";
