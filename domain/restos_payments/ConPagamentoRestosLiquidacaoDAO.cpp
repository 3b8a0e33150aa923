/*
 * Reads and writes the liquidation rows of restos payments. The table description drives the
 * inherited list, and its entity, exercise, member and order settings are used again by the net
 * query of one payment. Writing a row goes through the shared payment-row writer, which sets id
 * and seq in the caller's model, while an annulment is a direct update of one column. Both run on
 * the connection the DAO was given.
 */
#include "domain/restos_payments/ConPagamentoRestosLiquidacaoDAO.hpp"

#include <stdexcept>

#include "domain/restos_payments/RestosPaymentRows.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"

// Entity and Exercise name the placeholders inside List, so PF_ENT and PF_EXE must be spelled
// alike in both. The text ends in its WHERE conditions and Order is kept apart, with a leading
// space so that it can follow them.
const TChildRows::TTable kConPagamentoRestosLiquidacaoRows{
    .Name = "CON_PAGAMENTO_RESTOS_LIQUIDACAO",
    .Member = kConPagamentoRestosLiquidacaosMember,
    .List =
        "SELECT PAG_NUMERO, EMP_N_EMPENHO, EMP_ANO, EXE_ANO, ENT_CODIGO, SEQ, LIQ_NUMERO, IDUSO,"
        " FONTE, DESDOBRAMENTO, LIQ_VALOR, LIQ_VALOR_ANULADO, DRGRP_CODIGO, DRESP_CODIGO,"
        " DESTREC_CODIGO, ID_PAGAMENTO, ID_EMPENHO, ID,"
        " CAST(IIF(LIQ_NUMERO = 0, 'Saldo Processado', 'Liquidação Nº ' || LIQ_NUMERO)"
        " AS VARCHAR(250)) AS LIQ_HISTORICO"
        " FROM CON_PAGAMENTO_RESTOS_LIQUIDACAO"
        " WHERE EXE_ANO = :PF_EXE AND ENT_CODIGO = :PF_ENT",
    .Entity = "PF_ENT",
    .Exercise = "PF_EXE",
    .Order = " ORDER BY SEQ",
    .Paging = TChildRows::TPaging::NotOnDetail,
    .ByMaster = "ID_PAGAMENTO"};

namespace ConPagamentoRestosLiquidacaoDAODetail {

// Uses the placeholders PF_EXE and PF_ENT of the table description so that the same scope can bind
// them; the PL_ ones are set by getConpagamentoPagamento. The LEFT JOIN keeps rows that have no
// liquidation record, such as those of liquidation 0, which take the fixed text. LIQ_VALOR comes
// out net, with NULL counted as 0: 100 paid and 30 annulled give 70, with 30 still in
// LIQ_VALOR_ANULADO. ID, ID_PAGAMENTO, ID_EMPENHO and PAG_NUMERO are not selected, so these rows
// cannot serve as the model of a later write.
constexpr const char* kNet =
    "SELECT PL.EMP_N_EMPENHO, PL.SEQ, PL.EMP_ANO, PL.EXE_ANO, PL.ENT_CODIGO, PL.LIQ_NUMERO,"
    " PL.IDUSO, PL.FONTE, PL.DRGRP_CODIGO, PL.DRESP_CODIGO, PL.DESTREC_CODIGO, PL.DESDOBRAMENTO,"
    " CAST(IIF(PL.LIQ_NUMERO = 0, 'Saldo Processado', L.LIQ_HISTORICO) AS VARCHAR(1000))"
    " AS LIQ_HISTORICO,"
    " COALESCE(PL.LIQ_VALOR, 0) - COALESCE(PL.LIQ_VALOR_ANULADO, 0) AS LIQ_VALOR,"
    " COALESCE(PL.LIQ_VALOR_ANULADO, 0) AS LIQ_VALOR_ANULADO"
    " FROM CON_PAGAMENTO_RESTOS_LIQUIDACAO PL"
    " LEFT JOIN CON_LIQUIDACAO_RESTOS L ON (L.EMP_N_EMPENHO = PL.EMP_N_EMPENHO"
    " AND L.EMP_ANO = PL.EMP_ANO AND L.EXE_ANO = PL.EXE_ANO AND L.ENT_CODIGO = PL.ENT_CODIGO"
    " AND L.LIQ_NUMERO = PL.LIQ_NUMERO)"
    " WHERE PL.EMP_N_EMPENHO = :PL_EMP AND PL.EMP_ANO = :PL_EMP_ANO AND PL.EXE_ANO = :PF_EXE"
    " AND PL.PAG_NUMERO = :PL_PAG AND PL.ENT_CODIGO = :PF_ENT";

}  // namespace ConPagamentoRestosLiquidacaoDAODetail

TConPagamentoRestosLiquidacao& TConPagamentoRestosLiquidacaoDAO::AppendEditRecord(
    TConPagamentoRestosLiquidacao& AConPagamentoRestosLiquidacao, TTipoAcaoGravar ATipoAcaoGravar) {
    // Refused before any SQL runs, because the flag passed below only tells a change from
    // everything else and tpNone would otherwise be written as a new row.
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpNone)
        throw std::invalid_argument("Informe se a liquidação do pagamento é incluída ou alterada.");
    TRestosPaymentRows::Write(FConnection, FTable.Name, AConPagamentoRestosLiquidacao,
                              TConPagamentoRestosLiquidacao::Columns(),
                              ATipoAcaoGravar == TTipoAcaoGravar::tpPut);
    return AConPagamentoRestosLiquidacao;
}

// Finds the rows by payment number, commitment, years, entity and liquidation, not by id or seq,
// so the model must carry all six keys. The action is ignored. The amount replaces the stored one
// instead of adding to it: 30 and then 50 leaves 50, so the caller passes the total annulled so
// far.
TConPagamentoRestosLiquidacao& TConPagamentoRestosLiquidacaoDAO::AppendEditRecordAnul(
    TConPagamentoRestosLiquidacao& AConPagamentoRestosLiquidacao, TTipoAcaoGravar) {
    const TConPagamentoRestosLiquidacao& m = AConPagamentoRestosLiquidacao;
    // The values are bound by position and must keep the order of the question marks, the new
    // amount first.
    FConnection.ExecuteSql(
        "UPDATE CON_PAGAMENTO_RESTOS_LIQUIDACAO SET LIQ_VALOR_ANULADO = ?"
        " WHERE PAG_NUMERO = ? AND EMP_N_EMPENHO = ? AND EMP_ANO = ? AND EXE_ANO = ?"
        " AND ENT_CODIGO = ? AND LIQ_NUMERO = ?",
        {TFieldValue(m.Fliq_valor_anulado), TFieldValue(m.Fpag_numero),
         TFieldValue(m.Femp_n_empenho), TFieldValue(m.Femp_ano), TFieldValue(m.Fexe_ano),
         TFieldValue(m.Fent_codigo), TFieldValue(m.Fliq_numero)});
    return AConPagamentoRestosLiquidacao;
}

std::shared_ptr<TConPagamentoRestosLiquidacaosList> TConPagamentoRestosLiquidacaoDAO::
    getConpagamentoPagamento(THorseRequest& Req) {
    using namespace ConPagamentoRestosLiquidacaoDAODetail;
    // A payment number is looked up within its commitment, so the commitment's number and year are
    // needed beside it.
    const int empenho = TResourceHandler::IntParam(Req, "empenho", "empenho");
    const int empAno = TResourceHandler::IntParam(Req, "empAno", "ano do empenho");
    const int pagNumero = TResourceHandler::IntParam(Req, "pagNumero", "pagamento");
    // Starts from the request's entity and exercise and adds the three route values, which
    // completes the five placeholders of kNet.
    TLibFunctionsDatabase::TBoundValues scope = TChildRows::Scope(FTable, Req);
    scope.Set("PL_EMP", empenho);
    scope.Set("PL_EMP_ANO", empAno);
    scope.Set("PL_PAG", pagNumero);
    // The scope is moved away here, so every Set has to come before this call. Paging is on unless
    // the path asks for the detail.
    return TEmpRecords::List<TConPagamentoRestosLiquidacao>(Req, FConnection, kNet, FTable.Member,
                                                            std::move(scope), FTable.Order,
                                                            !TChildRows::IsDetail(Req));
}
