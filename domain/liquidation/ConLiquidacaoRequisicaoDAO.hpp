#pragma once
#include <memory>

#include "domain/liquidation/ConLiquidacaoRequisicao.hpp"
#include "domain/liquidation/LiquidationDates.hpp"

// The procurement requisitions the liquidations consume: the list is of every entity and
// exercise that the query's keys select ("idLiquidacao"), paged; a write, whatever the action,
// matches liquidation number, commitment, entity, exercise, procurement process and
// requisition code (keys below 1 are null and match null), a blank date (the empty input mask
// too) being null and one that is none failing with "Data inválida '<text>'" before anything
// runs.
inline const TChildRows::TTable kConLiquidacaoRequisicaoRows{
    .Name = "CON_LIQUIDACAO_REQUISICAO",
    .Member = kConLiquidacaoRequisicaoArrayMember,
    .List =
        "SELECT CLR.ID, CLR.LIQ_NUMERO, CLR.EMP_N_EMPENHO, CLR.ENT_CODIGO, CLR.EXE_ANO,"
        " CLR.CDLICITACAO, CLR.CDREQUISICAO, CLR.NRREQUISICAO, CLR.UTILIZACAO,"
        " CLR.DTREQUISICAO, CLR.VALOR, CLR.VALOR_DESCONTO, CLR.STATUS, CLR.ARREDONDARVALOR,"
        " CLR.VALOR_TOTAL, CLR.ID_LIQUIDACAO FROM CON_LIQUIDACAO_REQUISICAO CLR",
    .Matching = "LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CDLICITACAO, CDREQUISICAO",
    .Prepare = &TLiquidationDates::Prepare};

class TConLiquidacaoRequisicaoDAO : public TChildRows::TDAO<TConLiquidacaoRequisicao> {
public:
    explicit TConLiquidacaoRequisicaoDAO(IConnection& Aconnection)
        : TDAO(Aconnection, kConLiquidacaoRequisicaoRows) {}

    auto getConLiquidacaoRequisicao(TRequestRef Req) { return List(Req); }
    // Deletes the requisition with that ID and its items; true when it went.
    bool DeleteRecordById(int Aid) {
        Execute(kItemsOf + std::string("R.ID = ?)"), Aid);
        return DeleteWhere("ID", Aid);
    }
    // Deletes the requisitions of the liquidation with that ID and their items; true when one
    // went.
    bool DeleteRecordByIdMaster(int Aid) {
        Execute(kItemsOf + std::string("R.ID_LIQUIDACAO = ?)"), Aid);
        return DeleteWhere("ID_LIQUIDACAO", Aid);
    }
    // The product balance of commitment AEmpenho of entity AEntCodigo in exercise AExeAno, open:
    // one row per product (CDPRODUTO, SALDO): its contract items, less their annulments, less
    // the requisition items of the stored liquidations (LIQ_NUMERO above 0), plus those of the
    // stored annulments (LANU_CODIGO above 0).
    std::shared_ptr<IDataSet> getProdutoSaldo(int AEmpenho, int AEntCodigo, int AExeAno);

private:
    // The items of the requisitions a condition on CON_LIQUIDACAO_REQUISICAO R selects go
    // first, in the caller's transaction.
    static constexpr const char* kItemsOf =
        "DELETE FROM CON_LIQUIDACAO_REQUISICAO_ITEM WHERE ID_REQUISICAO IN"
        " (SELECT R.ID FROM CON_LIQUIDACAO_REQUISICAO R WHERE ";
};
