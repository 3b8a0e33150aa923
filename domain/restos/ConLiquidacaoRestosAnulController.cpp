#include "domain/restos/ConLiquidacaoRestosAnulController.hpp"

#include <string>

#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/document_flow/LiquidationAnnulment.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/document_flow/Rules.hpp"
#include "domain/restos/ConLiquidacaoResAnulFonteDAO.hpp"
#include "domain/restos/ConLiquidacaoRestosAnulDAO.hpp"
#include "framework/BalanceLock.hpp"
#include "framework/PostingMonths.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConLiquidacaoRestosAnulControllerDetail {

using namespace TDocumentFlow;
using namespace TLiquidationAnnulmentRows;
using Tables = TRestosLiquidationAnnulmentTables;

constexpr const char* kTable = "CON_LIQUIDACAO_RESTOS_ANUL";

// The mark of the stored annulment with the record's id in the request's entity and exercise;
// empty when it has none or there is no such annulment.
std::string StoredMark(IConnection& AConnection, int AId, const TKvDadosCompetencia& ADados) {
    const auto row = OwnRow(AConnection, "ANULACAO_AUTOMATICA", kTable, AId, ADados);
    return row ? TPaymentRules::Trimmed(row->DataSet().ValueByName("ANULACAO_AUTOMATICA"))
               : std::string();
}

// What a change gives back before its new amount is judged: the stored amount of the same
// annulment (its id in the request's entity and exercise) of the same liquidation.
double StoredValue(IConnection& AConnection, const TConLiquidacaoRestosAnul& AModel,
                   const TKvDadosCompetencia& ADados) {
    return Money(FirstValue(
        Opened(
            AConnection,
            "SELECT LANU_VALOR FROM CON_LIQUIDACAO_RESTOS_ANUL WHERE ID = :ID AND ENT_CODIGO = :ENT"
            " AND EXE_ANO = :EXE AND LIQ_NUMERO = :LIQ AND EMP_N_EMPENHO = :EMP AND EMP_ANO = :ANO"
            " AND COALESCE(TRIM(ANULACAO_AUTOMATICA), '') = ''",
            {{"ID", AModel.Fid},
             {"ENT", ADados.entidade},
             {"EXE", ADados.exercicio},
             {"LIQ", AModel.Fliq_numero},
             {"EMP", AModel.Femp_n_empenho},
             {"ANO", AModel.Femp_ano}}),
        "LANU_VALOR"));
}

// Every rule the annulment breaks, into AErrors (status false when there is one).
void Validate(TConLiquidacaoRestosAnulDetalhe& m, TReturnError& AErrors, TDocumentFlow::TRun& run) {
    THorseRequest& Req = run.Req;
    IConnection& AConnection = run.Connection;
    TConLiquidacaoRestosAnulDAO ADao(AConnection);
    const TTipoAcaoGravar ATipoAcaoGravar = run.Action;

    CheckRules(AErrors, "", [&](const auto&) {
        // A number the body leaves blank: absent (0), null (the no-value integer) or below 1.
        const TLiquidationAnnulment::THead head = TLiquidationAnnulment::Head(
            m, AErrors, Req, AConnection, TPostedDocuments::RestosLiquidationAnnulment, true,
            m.Femp_ano);
        // An automatic annulment belongs to the restos payment that wrote it.
        if (ATipoAcaoGravar == TTipoAcaoGravar::tpPut &&
            !StoredMark(AConnection, m.Fid, head.Dados).empty())
            AErrors.add(&m, "anulacao_automatica",
                        "Esta anulação não pode ser alterada pois é referente a uma anulação "
                        "automática de Pagamento .");
        TLiquidationAnnulment::Exercise(m, head.Ano, head.Dados.exercicio, AErrors);
        TLiquidationAnnulment::Sources(m.FliquidacaoAnulacaoFonte, head.Ano, false, AErrors);
        TLiquidationAnnulment::Requisitions(m, m.FrequisicaoDetalheArray, m.Flanu_valor, AErrors);
        TLiquidationAnnulment::Month(m, head.Mes, head.Dados.competencia, AErrors);

        // No more than the liquidation still has open; a change gives its own stored amount
        // back first.
        if (m.Flanu_valor > 0 && m.Fliq_numero > 0 && m.Femp_n_empenho > 0) {
            double saldo =
                ADao.saldoDisponivelCancelar(Req, m.Fliq_numero, m.Femp_n_empenho, m.Femp_ano);
            if (ATipoAcaoGravar == TTipoAcaoGravar::tpPut)
                saldo += StoredValue(AConnection, m, head.Dados);
            if (Cut(m.Flanu_valor) > Cut(saldo))
                AErrors.add(&m, "lanu_valor",
                            "Esta liquidação não possui saldo disponivel para anulação.");
        }
    });
}

// The key of the restos commitment whose liquidation annulment AId (of the request's entity and
// exercise) annuls, as TBalanceOwners::RestosCommitment names it; null values, which hold
// nothing, when there is no such annulment.
std::vector<TFieldValue> AnnulledCommitment(IConnection& AConnection, int AId,
                                            const TKvDadosCompetencia& ADados) {
    auto row = OwnRow(AConnection, "*", kTable, AId, ADados);
    std::vector<TFieldValue> key;
    for (const std::string& column : TBalanceOwners::RestosCommitment.KeyColumns)
        key.push_back(row ? row->DataSet().ValueByName(column) : TFieldValue());
    return key;
}

// The annulment on the document frame: held by its restos liquidation, written with its
// sources and requisitions.
const TFlow<TConLiquidacaoRestosAnulDetalhe> kFlow{
    .Tag = "TConLiquidacaoRestosAnulController",
    .Path = "liquidacaorestosanul",
    .Of = " de restos",
    .SaveFailure = "Não foi possível salvar a anulacão da liquidação de restos",
    // What the liquidation has open is checked and taken under its restos commitment's lock
    // (which every restos save takes first: the annulment changes the commitment's balances),
    // in the save's transaction: an annulment that waited reads what the other left.
    .Owner = &TBalanceOwners::RestosCommitment,
    .Validate = Validate,
    // The posting code of a restos liquidation annulment in the book-generation queue.
    .BookTable = 34,
    // The delete refuses an annulment outside the request's entity and exercise (it has no
    // date). What the annulment gives back returns to its liquidation's net value, which
    // payments take under the restos commitment's lock: the delete holds it too. The
    // requisitions (with their items) go with it.
    .Delete = {.IdName = "anulação de liquidação de restos",
               .NotFound = "Anulação de Liquidação  de Restos não encontrada.",
               .Deleted = "Anulação de Liquidação de Restos excluída.",
               .Owner = &TBalanceOwners::RestosCommitment,
               .Key = [](THorseRequest& Req, IConnection& c,
                         int id) { return AnnulledCommitment(c, id, ContextOf(Req)); }},
    .DetailNotFound = "Anulação de Liquidação de Restos não localizada.",
};

}  // namespace ConLiquidacaoRestosAnulControllerDetail

void TConLiquidacaoRestosAnulController::Registry() {
    using namespace ConLiquidacaoRestosAnulControllerDetail;
    Register<Tables>(kFlow, &TConLiquidacaoRestosAnulDAO::getConLiquidacaoRestosAnul);
}
