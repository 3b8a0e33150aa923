/*
 * Describes reconciliation rows to the generic model code and turns the grouped listing into
 * nested JSON. A listing holds grouped rows and each grouped row holds the rows of its cheque, so
 * Marshal on the listing calls Marshal on each group, which calls it on its items. The add methods
 * create an empty row and return its index for the caller to fill.
 */
#include "domain/treasury/ConTicagem.hpp"

const TModelTable& TConTicagem::ModelTable() {
    using T = TConTicagem;
    // Built once on the first call. TConTicagemItens and TConTicagemDetalhe inherit this table, so
    // a member added here also appears in their JSON.
    static const TModelTable table = MakeModelTable<T>(
        "TConTicagem", std::nullopt, std::nullopt,
        {JsonField(&T::Fano_lancamento, "ano_lancamento", "anoLancamento"),
         JsonField(&T::Fccl_cheque_ticado, "ccl_cheque_ticado", "cclChequeTicado"),
         Field(&T::Fccl_data, "ccl_data", "cclData", fstDate),
         JsonField(&T::Fccl_historico, "ccl_historico", "cclHistorico"),
         JsonField(&T::Fccl_nlanc, "ccl_nlanc", "cclNlanc"),
         JsonField(&T::Fccl_numero_cheque, "ccl_numero_cheque", "cclNumeroCheque"),
         JsonField(&T::Fccl_operacao, "ccl_operacao", "cclOperacao"),
         Field(&T::Fccl_ticagem_data, "ccl_ticagem_data", "cclTicagemData", fstDate),
         JsonField(&T::Fccl_valor, "ccl_valor", "cclValor"),
         JsonField(&T::Fdoc_cheque, "doc_cheque", "docCheque"),
         JsonField(&T::Flancamento_manual, "lancamento_manual", "lancamentoManual"),
         JsonField(&T::Fpermitir, "permitir", "permitir"),
         JsonField(&T::Ft_extrato, "t_extrato", "tExtrato"),
         JsonField(&T::Ft_livro, "t_livro", "tLivro"),
         JsonField(&T::Fid, "id", "id")});
    return table;
}

int TConTicagemDetalhe::addItensTicagem() {
    FitensTicagem.push_back(std::make_shared<TConTicagemItens>());
    // The index of the row just added: 0 for the first. It is no longer valid after
    // clearItensTicagem.
    return static_cast<int>(FitensTicagem.size()) - 1;
}

TJson TConTicagemDetalhe::Marshal() const {
    // The base call writes the row's own members, and the children are added to that object. A
    // group without children still gets "itensTicagem" as an empty array.
    TJson json = TConTicagem::Marshal();
    TJson items = TJson::array();
    for (const auto& item : FitensTicagem) items.push_back(item->Marshal());
    json["itensTicagem"] = std::move(items);
    return json;
}

int TconticagemDetalhadaItens::addconTicagemAgrupadaItensTicagem() {
    FconTicagemAgrupadaItens.push_back(std::make_shared<TConTicagemDetalhe>());
    return static_cast<int>(FconTicagemAgrupadaItens.size()) - 1;
}

std::shared_ptr<TModelBase> TconticagemDetalhadaItens::Model(int Aindex) const {
    // at() checks the range: an index past the end raises std::out_of_range, and so does -1, which
    // the cast turns into a huge number.
    return FconTicagemAgrupadaItens.at(static_cast<size_t>(Aindex));
}

TJson TconticagemDetalhadaItens::Marshal() const {
    TJson items = TJson::array();
    for (const auto& item : FconTicagemAgrupadaItens) items.push_back(item->Marshal());
    return TJson{{"conTicagemAgrupadaItens", std::move(items)},
                 {"paginacao", Fpaginacao.Marshal()}};
}
