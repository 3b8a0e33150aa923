/*
 * Maps a user group to and from JSON, with its access plan as a nested list. The plan is not in
 * the field table, so FromJson and Marshal handle "planoAcesso" by hand around the table-driven
 * part.
 */
#include "domain/entities/ConGrupoUsuario.hpp"

#include <stdexcept>

#include "framework/LibRtti.hpp"

const TModelTable& TConGrupoUsuario::ModelTable() {
    using T = TConGrupoUsuario;
    static const TModelTable table =
        MakeModelTable<T>("TConGrupoUsuario", std::nullopt, std::nullopt,
                          {JsonField(&T::Fgru_codigo, "gru_codigo", "gruCodigo"),
                           JsonField(&T::Fgru_nome, "gru_nome", "gruNome"),
                           JsonField(&T::Fusuario, "usuario", "usuario"),
                           JsonField(&T::Fdatamod, "datamod", "datamod")});
    return table;
}

std::shared_ptr<TConGrupoUsuarioDetalhe> TConGrupoUsuarioDetalhe::FromJson(const TJson& AJson) {
    auto record = JsonToModel<TConGrupoUsuarioDetalhe>(AJson);
    const auto plans = AJson.find("planoAcesso");
    // A missing or null list gives an empty plan, answered later as [].
    if (plans == AJson.end() || plans->is_null())
        return record;
    if (!plans->is_array())
        throw std::invalid_argument("O campo planoAcesso deve ser uma lista.");
    // Positions are kept: [null, {...}] becomes a null pointer and one entry, and Marshal writes
    // null back in the first place.
    for (const TJson& item : *plans)
        record->FplanoAcesso.push_back(item.is_null() ? nullptr
                                                      : JsonToModel<TConPlanoAcesso>(item));
    return record;
}

TJson TConGrupoUsuarioDetalhe::Marshal() const {
    // The qualified name calls the base version; an unqualified call would recurse into this
    // override.
    TJson json = TConGrupoUsuario::Marshal();
    TJson plans = TJson::array();
    for (const auto& plan : FplanoAcesso) plans.push_back(plan ? plan->Marshal() : TJson());
    json["planoAcesso"] = std::move(plans);
    return json;
}
