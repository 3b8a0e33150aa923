/*
 * Maps financial quota records to and from JSON, singly or as a batch. The field table pairs each
 * member with its names; the detail type adds paging to the record's JSON, and the batch type
 * reads, grows and writes a list of details under "conCotasFinanceirasLote".
 */
#include "domain/treasury/ConCotasFinanceiras.hpp"

#include <stdexcept>

const TModelTable& TConCotasFinanceiras::ModelTable() {
    using T = TConCotasFinanceiras;
    // Built once, on the first call; later calls return the same table.
    static const TModelTable table = MakeModelTable<T>(
        "TConCotasFinanceiras", std::nullopt, std::nullopt,
        {JsonField(&T::Fcat_codreduzido, "cat_codreduzido", "catCodreduzido"),
         Field(&T::Fdatamod, "datamod", "datamod", fstDate),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fmes, "mes", "mes"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fvalor, "valor", "valor"),
         JsonField(&T::Fnatureza_despesa, "natureza_despesa", "naturezaDespesa"),
         JsonField(&T::Fcat_descricao, "cat_descricao", "catDescricao")});
    return table;
}

TJson TConCotasFinanceirassDetalhe::Marshal() const {
    // The base call is qualified so that the record's own fields are written first, without
    // recursing into this override.
    TJson json = TConCotasFinanceiras::Marshal();
    json["paginacao"] = Fpaginacao.Marshal();
    return json;
}

std::shared_ptr<TConCotasFinanceirassDetalhesLote> TConCotasFinanceirassDetalhesLote::FromJson(
    const TJson& AJson) {
    auto batch = std::make_shared<TConCotasFinanceirassDetalhesLote>();
    const auto items = AJson.find("conCotasFinanceirasLote");
    // An absent or null list yields an empty batch, never nullptr; any other non-array value
    // throws.
    if (items == AJson.end() || items->is_null())
        return batch;
    if (!items->is_array())
        throw std::invalid_argument("O campo conCotasFinanceirasLote deve ser uma lista.");
    // Elements that are not objects are skipped, so positions can shift: [{}, 5, {}] gives two
    // items.
    for (const TJson& item : *items)
        if (item.is_object())
            batch->FConCotasFinanceirasLote.push_back(
                JsonToModel<TConCotasFinanceirassDetalhe>(item));
    return batch;
}

int TConCotasFinanceirassDetalhesLote::addCotasFinaneirasLote() {
    FConCotasFinanceirasLote.push_back(std::make_shared<TConCotasFinanceirassDetalhe>());
    // Index of the new item: with two already held, it returns 2.
    return static_cast<int>(FConCotasFinanceirasLote.size()) - 1;
}

TJson TConCotasFinanceirassDetalhesLote::Marshal() const {
    // Starts as an array so that an empty batch writes [] rather than null.
    TJson items = TJson::array();
    for (const auto& item : FConCotasFinanceirasLote)
        if (item)
            items.push_back(item->Marshal());
    return TJson{{"paginacao", Fpaginacao.Marshal()}, {"conCotasFinanceirasLote", std::move(items)}};
}
