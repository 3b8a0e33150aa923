#include "reports/ReportsRegistrations.hpp"

#include <stdexcept>

const TModelTable& TRelatoriosPublicacaoLista::ModelTable() {
    static const TModelTable table = MakeModelTable<TRelatoriosPublicacaoLista>(
        "TRelatoriosPublicacaoLista", std::nullopt, std::nullopt, {});
    return table;
}

int TRelatoriosPublicacaoLista::addLista() {
    FRelatoriosPublicacaoLista.push_back(std::make_shared<TrelatoriosPublicacao>());
    return static_cast<int>(FRelatoriosPublicacaoLista.size()) - 1;
}

void TRelatoriosPublicacaoLista::clearLista() { FRelatoriosPublicacaoLista.clear(); }

TJson TRelatoriosPublicacaoLista::Marshal() const {
    TJson items = TJson::array();
    for (const auto& item : FRelatoriosPublicacaoLista) items.push_back(item->Marshal());
    return TJson{{"paginacao", Fpaginacao.Marshal()}, {"relatoriosPublicacaoLista", items}};
}

template <>
std::shared_ptr<TRelatoriosPublicacaoLista> JsonToModel<TRelatoriosPublicacaoLista>(
    const TJson& AJson) {
    auto list = std::make_shared<TRelatoriosPublicacaoLista>();
    if (!AJson.is_object())
        return list;
    const auto items = AJson.find("relatoriosPublicacaoLista");
    if (items == AJson.end() || items->is_null())
        return list;
    if (!items->is_array())
        throw std::invalid_argument(
            "Valor inválido para o campo relatoriosPublicacaoLista: era esperada uma lista.");
    for (const TJson& item : *items) {
        if (!item.is_object())
            throw std::invalid_argument(
                "Valor inválido para um item de relatoriosPublicacaoLista: era esperado um "
                "objeto.");
        list->FRelatoriosPublicacaoLista.push_back(JsonToModel<TrelatoriosPublicacao>(item));
    }
    return list;
}
