#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// An organ and unit of a signatory (CON_ASSINATURAS_ORGAO): one row per signatory, organ and
// unit, ID numbered by the database. The flags ("S"/"N", "N" when blank) make the signatory the
// default responsible person of that organ and unit for commitments, liquidations and
// payments. org_descricao is read by the list only.
struct TConAssinaturasOrgao : TModel<TConAssinaturasOrgao> {
    int Fid = kNullInt;
    int Fcodigo_assinatura = kNullInt;
    std::string Forg_orgao;
    std::string Forg_unidade;
    std::string Fresp_padrao_emp;
    std::string Fresp_padrao_liq;
    std::string Fresp_padrao_pag;
    std::string Forg_descricao;

    static const TModelTable& ModelTable();
};

using TConAssinaturasOrgaosList = TModelListOf<TConAssinaturasOrgao>;
inline constexpr const char* kConAssinaturasOrgaosMember = "conAssinaturasOrgaos";
