/*
 * Maps a quota reallocation to its columns and converts it, with its list of items, from and to
 * JSON. FromJson and Marshal use the same key, "remanjeamentoItens", so what one writes the other
 * can read; the paging data is added on output.
 */
#include "domain/treasury/ConRemanCotaFin.hpp"

#include <stdexcept>

const TModelTable& TConRemanCotaFin::ModelTable() {
    using T = TConRemanCotaFin;
    static const TModelTable table = MakeModelTable<T>(
        "TConRemanCotaFin", std::nullopt, std::nullopt,
        {JsonField(&T::Fcodigo, "codigo", "codigo"),
         Field(&T::Fdata, "data", "data", fstDate),
         Field(&T::Fdatamod, "datamod", "datamod", fstDate),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fmes, "mes", "mes"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fvalor, "valor", "valor")});
    return table;
}

// The record's own fields are converted first. An absent or null list adds no items, while another
// value that is no array raises.
std::shared_ptr<TConRemanCotaFinDetalhe> TConRemanCotaFinDetalhe::FromJson(const TJson& AJson) {
    auto record = JsonToModel<TConRemanCotaFinDetalhe>(AJson);
    const auto items = AJson.find("remanjeamentoItens");
    if (items == AJson.end() || items->is_null())
        return record;
    if (!items->is_array())
        throw std::invalid_argument("O campo remanjeamentoItens deve ser uma lista.");
    for (const TJson& item : *items)
        if (item.is_object())
            record->FremanjeamentoItens.push_back(JsonToModel<TConRemanCotaFinCat>(item));
    return record;
}

int TConRemanCotaFinDetalhe::addremanjeamentoItens() {
    FremanjeamentoItens.push_back(std::make_shared<TConRemanCotaFinCat>());
    // The index of the new item: 0 for the first, 2 for the third.
    return static_cast<int>(FremanjeamentoItens.size()) - 1;
}

TJson TConRemanCotaFinDetalhe::Marshal() const {
    TJson json = TConRemanCotaFin::Marshal();
    // Starts as an array so that a record without items gives [] and not null.
    TJson items = TJson::array();
    for (const auto& item : FremanjeamentoItens)
        if (item)
            items.push_back(item->Marshal());
    json["remanjeamentoItens"] = std::move(items);
    json["paginacao"] = Fpaginacao.Marshal();
    return json;
}
