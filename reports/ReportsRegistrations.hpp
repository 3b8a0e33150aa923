#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/LibRtti.hpp"
#include "framework/ModelBase.hpp"
#include "reports/RelatoriosPublicacao.hpp"

// The reports to publish, as the publication request posts them and the publication job binds
// them from the stored request: the items under "relatoriosPublicacaoLista".
struct TRelatoriosPublicacaoLista : TModel<TRelatoriosPublicacaoLista> {
    TPaginacao Fpaginacao;
    std::vector<std::shared_ptr<TrelatoriosPublicacao>> FRelatoriosPublicacaoLista;

    // Appends a new empty item; its index.
    int addLista();
    void clearLista();

    static const TModelTable& ModelTable();
    TJson Marshal() const override;
};

// The list with its items from a JSON object; raises std::invalid_argument when the item
// member is no array or an item does not convert.
template <>
std::shared_ptr<TRelatoriosPublicacaoLista> JsonToModel<TRelatoriosPublicacaoLista>(
    const TJson& AJson);
