#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// An entity a signatory signs for (CON_ASSINATURAS_ENTIDADE): one row per signatory and entity,
// ID numbered by the database. ent_nome is read by the list only.
struct TConAssinaturasEntidade : TModel<TConAssinaturasEntidade> {
    int Fid = kNullInt;
    int Fcodigo_assinatura = kNullInt;
    int Fent_codigo = kNullInt;
    std::string Fent_nome;

    static const TModelTable& ModelTable();
};

using TConAssinaturasEntidadesList = TModelListOf<TConAssinaturasEntidade>;
inline constexpr const char* kConAssinaturasEntidadesMember = "conAssinaturasEntidades";
