#include "domain/liquidation/ConLiquidacaoAnulacaoController.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/document_flow/LiquidationAnnulment.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/document_flow/Rules.hpp"
#include "domain/liquidation/ConLiquidacaoAnulacaoDAO.hpp"
#include "domain/liquidation/ConLiquidacaoAnulacaoFonteDAO.hpp"
#include "framework/AmountSum.hpp"
#include "framework/Ascii.hpp"
#include "framework/BalanceLock.hpp"
#include "framework/DateTime.hpp"
#include "framework/Logs.hpp"
#include "framework/PostingMonths.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConLiquidacaoAnulacaoControllerDetail {

using namespace TDocumentFlow;
using namespace TLiquidationAnnulmentRows;
using Tables = TLiquidationAnnulmentTables;

const std::string kTag = "TConLiquidacaoAnulacaoController";
constexpr const char* kTable = "CON_LIQUIDACAO_ANULACAO";

// The stored annulment of a number of the entity and exercise: its mark and value.
struct TStored {
    bool Found = false;
    std::string Automatica;
    double Valor = 0;
};

TStored StoredByNumber(IConnection& AConnection, int ALanuCodigo, int AEntidade, int AExercicio) {
    auto row =
        FirstRow(AConnection,
                 "SELECT FIRST 1 ANULACAO_AUTOMATICA, LANU_VALOR FROM CON_LIQUIDACAO_ANULACAO"
                 " WHERE LANU_CODIGO = :COD AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE",
                 {{"COD", ALanuCodigo}, {"ENT", AEntidade}, {"EXE", AExercicio}});
    if (!row)
        return {};
    return {true, TPaymentRules::Trimmed(row->DataSet().ValueByName("ANULACAO_AUTOMATICA")),
            RowMoney(row->DataSet(), "LANU_VALOR")};
}

// Every rule the annulment breaks, into AErrors (status false when there is one).
void Validate(TConLiquidacaoAnulacaoDetalhe& m, TReturnError& AErrors, TDocumentFlow::TRun& run) {
    THorseRequest& Req = run.Req;
    IConnection& AConnection = run.Connection;
    TConLiquidacaoAnulacaoDAO ADao(AConnection);

    CheckRules(AErrors, "", [&](const auto&) {
        const TLiquidationAnnulment::THead head =
            TLiquidationAnnulment::Head(m, AErrors, Req, AConnection,
                                        TPostedDocuments::LiquidationAnnulment, false, m.Fexe_ano);
        // An automatic annulment is the posting's that made it: the stored row of the number
        // decides, never the body's mark or id.
        TStored stored;
        if (m.Flanu_codigo > 0)
            stored = StoredByNumber(AConnection, m.Flanu_codigo, m.Fent_codigo, m.Fexe_ano);
        if (stored.Found && !stored.Automatica.empty())
            AErrors.add(
                &m, "anulacao_automatica",
                "Esta anulação não pode ser alterada pois é referente a uma anulação automática "
                "de " +
                    std::string(stored.Automatica == "L" ? "Liquidação" : "Pagamento") + " .");
        TLiquidationAnnulment::Exercise(m, head.Ano, head.Dados.exercicio, AErrors);
        const TDateTime lanuData = StrToDateOnly(head.Data);
        const TDateTime anulacaoPagamento =
            ADao.verificaDataAnulacaoPagamento(Req, m.Fliq_numero, m.Femp_n_empenho);
        if (!anulacaoPagamento.IsEmpty() && anulacaoPagamento > lanuData)
            AErrors.add(&m, "lanu_data",
                        "A data informada não pode ser menor que a data da anulação do pagamento.");
        if (!ADao.VerificaMedicao(Req, m.Fliq_numero, m.Femp_n_empenho, m.Flanu_valor))
            AErrors.add(&m, "undefined",
                        "A data informada não pode ser menor que a data da liquidação.");
        const TDateTime liquidacao =
            ADao.verificaDataLiquidacao(Req, m.Fliq_numero, m.Femp_n_empenho);
        if (!liquidacao.IsEmpty() && liquidacao > lanuData)
            AErrors.add(&m, "lanu_data",
                        "A data informada não pode ser menor que a data da liquidação.");

        TAmountSum notas;
        for (const auto& nota : m.FnotaFiscalAnulacao) {
            if (!nota)
                continue;
            if (TAscii::Trim(nota->Fnot_numero).empty())
                AErrors.add(nota.get(), "not_numero",
                            "O campo Número da Nota Fiscal está em branco.");
            if (TAscii::Trim(nota->Fnot_serie).empty())
                AErrors.add(nota.get(), "not_serie",
                            "O Campo Série da Nota Fiscal está em branco.");
            if (nota->Fnota_valor_anul <= 0)
                AErrors.add(nota.get(), "nota_valor_anul",
                            "O Campo Valor Anulado da Nota Fiscal está em branco.");
            notas.Add(nota->Fnota_valor_anul);
        }
        if (!m.FnotaFiscalAnulacao.empty() &&
            Cut(std::fabs(m.Flanu_valor)) != Cut(std::fabs(notas.Value())))
            AErrors.add(&m, "lanu_valor",
                        "O valor da anulação da liquidação deve ser igual ao valor total das notas "
                        "fiscais vinculadas.");

        TLiquidationAnnulment::Sources(m.FliquidacaoAnulacaoFonte, head.Ano, true, AErrors);

        if (!m.Fcfg_possui_retencao)
            TLiquidationAnnulment::Requisitions(m, m.FrequisicaoDetalheArray, m.Flanu_valor,
                                                AErrors);
        TLiquidationAnnulment::Month(m, head.Mes, head.Dados.competencia, AErrors);

        // No more than the liquidation still has open; a change gives its own stored value back
        // first.
        if (m.Flanu_valor > 0 && m.Fliq_numero != kNullInt && m.Femp_n_empenho != kNullInt) {
            double saldo = ADao.saldoDisponivelCancelar(Req, m.Fliq_numero, m.Femp_n_empenho);
            if (stored.Found)
                saldo += stored.Valor;
            if (Cut(m.Flanu_valor) > Cut(saldo))
                AErrors.add(&m, "lanu_valor",
                            "O valor da anulação não pode ser superior ao saldo disponível da "
                            "liquidação.");
        }
    });
}

// The annulment on the document frame: held by its commitment, then by its liquidation, written
// with its sources, its invoice annulments and its requisitions.
const TFlow<TConLiquidacaoAnulacaoDetalhe> kFlow{
    .Tag = kTag,
    .Path = "liquidacaoanul",
    .SaveFailure = "Não foi possível salvar a anulacão da liquidação",
    // What the liquidation has left to annul is checked and given back under its lock. The
    // annulment also moves its commitment's balances (the database's triggers write that row):
    // the commitment is held first, as the liquidation's own save holds it, and the liquidation
    // after it, so that a change of the liquidation and its annulments take the two rows in one
    // order and run one after the other.
    .Owner = &TBalanceOwners::Commitment,
    .Validate = Validate,
    // The posting code of a liquidation annulment in the book-generation queue.
    .BookTable = 14,
    // The annulment is saved: a send to e-Sfinge that does not start is logged, not answered
    // (a retry would save it twice). The export reads the annulment by its id and year.
    .After =
        [](TConLiquidacaoAnulacaoDetalhe& m, TDocumentFlow::TRun& run) {
            THorseRequest& Req = run.Req;
            try {
                TLiquidationAnnulmentLaterCalls::EnviaAnulacaoEsfinge(
                    Req, {{"id", N(m.Fid)}, {"empano", N(m.Fexe_ano)}});
            } catch (const std::exception& e) {
                TLibFunctions::PrintLogs(Tlogs{"[" + kTag + ".doInsertUpdate]", e.what()}, true);
            }
        },
    // Only an annulment of the request's entity and exercise is deleted; the requisitions go
    // with it: they no longer give their products back. What it gave back returns to its
    // liquidation and commitment: the delete holds them as the save does, commitment first.
    .Delete = {.IdName = "anulação de liquidação",
               .NotFound = "Anulação de Liquidação não encontrada.",
               .Deleted = "Anulação de Liquidação excluída.",
               .Own = [](THorseRequest& Req, IConnection& c,
                         int id) { return OwnRow(c, "ID", kTable, id, ContextOf(Req)) != nullptr; },
               .Owner = &TBalanceOwners::Commitment,
               .Key =
                   [](THorseRequest&, IConnection& c, int id) {
                       return TBalanceLock::KeyOfId(c, TBalanceOwners::Commitment, id, kTable);
                   },
               .Hold =
                   [](THorseRequest&, IConnection& c, int id) {
                       TBalanceLock::Hold(
                           c, TBalanceOwners::Liquidation,
                           TBalanceLock::KeyOfId(c, TBalanceOwners::Liquidation, id, kTable));
                   }},
    .DetailNotFound = "Anulação de Liquidação não localizada.",
};

}  // namespace ConLiquidacaoAnulacaoControllerDetail

void TConLiquidacaoAnulacaoController::Registry() {
    using namespace ConLiquidacaoAnulacaoControllerDetail;
    Register<Tables>(kFlow, &TConLiquidacaoAnulacaoDAO::getConLiquidacaoAnulacao);
}
