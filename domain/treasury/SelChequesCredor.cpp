#include "domain/treasury/SelChequesCredor.hpp"

const TModelTable& TSelChequesCredor::ModelTable() {
    using T = TSelChequesCredor;
    static const TModelTable table = MakeModelTable<T>(
        "TSelChequesCredor", std::nullopt, std::nullopt,
        {Field(&T::Fccl_data, "ccl_data", "cclData", fstDate),
         JsonField(&T::Fccl_numero_cheque, "ccl_numero_cheque", "cclNumeroCheque"),
         JsonField(&T::Fccl_valor, "ccl_valor", "cclValor"),
         JsonField(&T::Fcodconta, "codconta", "codconta"),
         JsonField(&T::Fcredor, "credor", "credor"),
         JsonField(&T::Fcre_codigo, "cre_codigo", "creCodigo"),
         JsonField(&T::Fentrou, "entrou", "entrou"),
         JsonField(&T::Fimpresso, "impresso", "impresso"),
         JsonField(&T::Freferencia, "referencia", "referencia")});
    return table;
}

int TSelChequesCredorDetalhe::addCheques() {
    Fcheques.push_back(std::make_shared<TConCcLancamentos>());
    return static_cast<int>(Fcheques.size()) - 1;
}

TJson TSelChequesCredorDetalhe::Marshal() const {
    TJson json = TSelChequesCredor::Marshal();
    TJson cheques = TJson::array();
    for (const auto& cheque : Fcheques) cheques.push_back(cheque->Marshal());
    json["cheques"] = std::move(cheques);
    return json;
}

int TSelChequesCredorDetalhadaCheques::addListagemCheque() {
    FlistagemCheque.push_back(std::make_shared<TSelChequesCredorDetalhe>());
    return static_cast<int>(FlistagemCheque.size()) - 1;
}

std::shared_ptr<TModelBase> TSelChequesCredorDetalhadaCheques::Model(int Aindex) const {
    return FlistagemCheque.at(static_cast<size_t>(Aindex));
}

TJson TSelChequesCredorDetalhadaCheques::Marshal() const {
    TJson rows = TJson::array();
    for (const auto& row : FlistagemCheque) rows.push_back(row->Marshal());
    return TJson{{"listagemCheque", std::move(rows)}, {"paginacao", Fpaginacao.Marshal()}};
}
