#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/entities/ConPlanoAcesso.hpp"
#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// A user group (CON_GRUPOUSUARIO); each user row carries its group's GRU_CODIGO. Its SQL is
// written by TConGrupoUsuarioDAO.
struct TConGrupoUsuario : TModel<TConGrupoUsuario> {
    int Fgru_codigo = kNullInt;
    std::string Fgru_nome;
    int Fusuario = kNullInt;
    std::string Fdatamod;

    static const TModelTable& ModelTable();
};

// The body and the answer of the group save: the group and its access plan ("planoAcesso").
struct TConGrupoUsuarioDetalhe : TConGrupoUsuario {
    // Null items of the body stay null: they are answered as such and not saved.
    std::vector<std::shared_ptr<TConPlanoAcesso>> FplanoAcesso;
    TPaginacao Fpaginacao;

    // The group's members and "planoAcesso" of a JSON object. Raises std::invalid_argument for
    // values that do not convert (a "planoAcesso" that is no array among them).
    static std::shared_ptr<TConGrupoUsuarioDetalhe> FromJson(const TJson& AJson);

    TJson Marshal() const override;
};

using TConGrupoUsuarioArrayList = TModelListOf<TConGrupoUsuario>;
inline constexpr const char* kConGrupoUsuarioMember = "conGrupousuarioArray";
