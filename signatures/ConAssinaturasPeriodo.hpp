#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// A term of a signatory (CON_ASSINATURAS_PERIODO) for an entity and, below it, an organ and
// unit ("00" / "000": the entity as a whole, the level the report lists ask for). A new term
// takes the greatest ID plus one. ent_nome and org_descricao are read by the list only.
struct TConAssinaturasPeriodo : TModel<TConAssinaturasPeriodo> {
    int Fid = kNullInt;
    int Fcodigo_assinatura = kNullInt;
    int Fent_codigo = kNullInt;
    std::string Forg_orgao;
    std::string Forg_unidade;
    std::string Fdata_inicial;
    std::string Fdata_final;
    std::string Fcargo;
    std::string Fportaria;
    std::string Fent_nome;
    std::string Forg_descricao;

    static const TModelTable& ModelTable();
};

using TConAssinaturasPeriodosList = TModelListOf<TConAssinaturasPeriodo>;
inline constexpr const char* kConAssinaturasPeriodosMember = "conAssinaturasPeriodos";
