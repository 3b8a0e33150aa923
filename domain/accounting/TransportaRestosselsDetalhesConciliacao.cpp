/*
 * Turns the restos commitments and the client's selection of them into JSON and back. A listed
 * commitment goes through its field table, while the selection has an empty table and is read and
 * written by hand in FromJson and Marshal. The request body enters by the JsonToModel
 * specialisation, which checks its shape and hands it to FromJson.
 */
#include "domain/accounting/TransportaRestosselsDetalhesConciliacao.hpp"

const TModelTable& TTransportaRestossel::ModelTable() {
    using T = TTransportaRestossel;
    // Built once, on the first call. A member added to the struct must be listed here too, with
    // both its spellings, or the table does not know it.
    static const TModelTable table = MakeModelTable<T>(
        "TTransportaRestossel", std::nullopt, std::nullopt,
        {JsonField(&T::Fcre_codigo, "cre_codigo", "creCodigo"),
         JsonField(&T::Fcre_nome, "cre_nome", "creNome"),
         JsonField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo"),
         JsonField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo"),
         JsonField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo"),
         JsonField(&T::Femp_ano, "emp_ano", "empAno"),
         JsonField(&T::Femp_dia, "emp_dia", "empDia"),
         JsonField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho"),
         JsonField(&T::Femp_valor_res, "emp_valor_res", "empValorRes"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fent_nome, "ent_nome", "entNome"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fmes_mes, "mes_mes", "mesMes"),
         JsonField(&T::Ftipo_empenho, "tipo_empenho", "tipoEmpenho")});
    return table;
}

const TModelTable& TTransportaRestosselsDetalhesConciliacao::ModelTable() {
    static const TModelTable table = MakeModelTable<TTransportaRestosselsDetalhesConciliacao>(
        "TTransportaRestosselsDetalhesConciliacao", std::nullopt, std::nullopt, {});
    return table;
}

std::shared_ptr<TTransportaRestosselsDetalhesConciliacao>
TTransportaRestosselsDetalhesConciliacao::FromJson(const TJson& AJson) {
    auto selection = std::make_shared<TTransportaRestosselsDetalhesConciliacao>();
    const auto items = AJson.find("transportaRestosselImportacao");
    // A missing or non-array member is no error here: the caller gets an empty selection, not
    // nullptr.
    if (items == AJson.end() || !items->is_array())
        return selection;
    for (const TJson& item : *items) {
        // An element that is not an object still adds a detail with its default values, so count
        // and positions match the array: [{"entCodigo": 1}, 5] gives two details, the second with
        // kNullInt as its entity.
        auto detail = std::make_shared<TTransportaRestosselDetalhe>();
        if (item.is_object()) {
            TLibRtti::JsonToFields(*detail, item);
            FillNullSentinels(detail.get(), item);
        }
        selection->FTransportaRestosselImportacao.push_back(std::move(detail));
    }
    return selection;
}

int TTransportaRestosselsDetalhesConciliacao::addTransportaRestosselImportacao() {
    // Returns the index of the new element: 0 on an empty list, 2 when two were there.
    FTransportaRestosselImportacao.push_back(std::make_shared<TTransportaRestosselDetalhe>());
    return static_cast<int>(FTransportaRestosselImportacao.size()) - 1;
}

TJson TTransportaRestosselsDetalhesConciliacao::Marshal() const {
    TJson items = TJson::array();
    // Elements are dereferenced unchecked, so the list must hold no null pointer; FromJson and the
    // add method put in none.
    for (const auto& item : FTransportaRestosselImportacao) items.push_back(item->Marshal());
    return TJson{{"paginacao", Fpaginacao.Marshal()},
                 {"transportaRestosselImportacao", std::move(items)}};
}

template <>
std::shared_ptr<TTransportaRestosselsDetalhesConciliacao>
JsonToModel<TTransportaRestosselsDetalhesConciliacao>(const TJson& AJson) {
    // Stricter than FromJson: a body of [] is refused here, while {} passes and gives an empty
    // selection.
    if (!AJson.is_object())
        throw std::invalid_argument("O corpo da requisição não é um objeto JSON.");
    return TTransportaRestosselsDetalhesConciliacao::FromJson(AJson);
}
