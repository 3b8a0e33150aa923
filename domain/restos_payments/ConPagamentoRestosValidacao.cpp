#include "domain/restos_payments/ConPagamentoRestosValidacao.hpp"

#include <cmath>
#include <map>
#include <string>

#include "domain/document_flow/PaymentRules.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/document_flow/Rules.hpp"
#include "domain/restos/ConEmpenhoRestosDAO.hpp"
#include "domain/restos_payments/ConPagamentoRestosController.hpp"
#include "domain/restos_payments/RestosPaymentSave.hpp"
#include "framework/PostingMonths.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"

// The checks of the restos payments: one payment, its annulment, a lot when it is sent and the
// lot in the job child. Each gives every broken rule at once and never raises: a failure while
// checking becomes an entry "undefined" (without a path for one payment and its annulment).
namespace ConPagamentoRestosValidacaoDetail {

constexpr const char* kValorFontes =
    "O valor do pagamento deve ser igual ao valor das Fontes vinculadas.";
constexpr const char* kDesdobramento = "O campo Desdobramento da Fonte está em branco.";
constexpr const char* kFonte = "O campo Fonte do Pagamento está em branco.";

using namespace TPaymentRules;
using TDocumentFlow::Cut;
using TPaymentFlow::FirstOf;
using TPaymentFlow::LastOf;

bool Missing(int AValue) {
    return AValue == kNullInt;
}

// Two amounts cut to cents are equal (compared in whole cents).
bool SameCents(double A, double B) {
    return std::llround(Cut(A) * 100) == std::llround(Cut(B) * 100);
}

// The source rows: the sum matches the payment, a first paying source names its source and
// breakdown.
void CheckSources(TReturnError& AErrors, const TConPagamentoRestosDetalhe& m) {
    double total = 0;
    for (const auto& row : m.FfontePagamento)
        if (row)
            total += row->Fvalor;
    if (!SameCents(std::fabs(m.Fpag_valor), std::fabs(Cut(total))))
        AErrors.add(LastOf(m.FfontePagamento).get(), "PagamentoFonte.pag_valor", kValorFontes);
}

// AFonte: its source is checked too (an annulment checks only the breakdown).
void CheckFirstSource(TReturnError& AErrors, const TConPagamentoRestosDetalhe& m,
                      bool AFonte = true) {
    const auto first = FirstOf(m.FfontePagamento);
    if (!first || first->Ftipo != "F")
        return;
    if (first->Fdesdobramento != kNullInt && first->Fdesdobramento < 0)
        AErrors.add(first.get(), "PagamentoFonte.desdobramento", kDesdobramento);
    if (AFonte && (first->Ffonte == kNullInt || first->Ffonte <= 0))
        AErrors.add(first.get(), "PagamentoFonte.fonte", kFonte);
}

// A lot payment needs the bank account it is paid from.
void CheckBankAccount(TReturnError& AErrors, const TConPagamentoRestosDetalhe& m) {
    const auto first = FirstOf(m.Ffinanceiro);
    if (!first || first->Fcoc_codigo == kNullInt || first->Fcoc_codigo <= 0)
        AErrors.add(nullptr, "financeiro",
                    "O campo Conta bancária do empenho " + std::to_string(m.Femp_n_empenho) +
                        " está em branco.");
}

}  // namespace ConPagamentoRestosValidacaoDetail

TReturnError TConPagamentoRestosValidacao::validaPagamentoRestos(
    TConPagamentoRestosDetalhe& AModel, IConnection& AConnection, TTipoAcaoGravar ATipoAcaoGravar,
    THorseRequest& Req) {
    using namespace ConPagamentoRestosValidacaoDetail;
    TConPagamentoRestosDetalhe& m = AModel;
    // A failure while checking is answered without a path.
    return TDocumentFlow::Rules(
        [&](TReturnError& errors) {
            const TKvDadosCompetencia dados = ContextOf(Req);
            // The restos commitment of the request's entity and exercise the payment pays.
            std::shared_ptr<TConEmpenhoRestos> commitment;
            if (m.Fid_empenho != kNullInt && m.Fid_empenho > 0) {
                TRequestContent snapshot(&Req);
                commitment = TDocumentFlow::First(
                    TConEmpenhoRestosDAO(AConnection)
                        .getConEmpenhoRestos(snapshot, {{"id", std::to_string(m.Fid_empenho)}}));
            }
            const TMonthYear date = MonthYearOf(m.Fpag_data, true);

            CheckSources(errors, m);
            double liquidado = 0;
            for (const auto& row : m.FpagamentoLiquidacao)
                if (row)
                    liquidado += row->Fliq_valor;
            if (!SameCents(std::fabs(m.Fpag_valor), std::fabs(Cut(liquidado))))
                errors.add(
                    LastOf(m.FpagamentoLiquidacao).get(), "conPagamentoRestosLiquidacao.liq_valor",
                    "O valor do pagamento deve ser igual ao valor das liquidações vinculadas.");
            Fields(errors, m,
                   {&Missing, false, TPostedDocuments::RestosPayment,
                    "Você está tentando lançar umo Pagamento com a data fora do exercício "
                    "selecionado. Não é permitido o lançamento de um Pagamento fora do exercício "
                    "selecionado no momento"},
                   date, AConnection, dados);
            CheckFirstSource(errors, m);
            Month(errors, m, date, dados.competencia, "um Liquidação");
            if (!commitment) {
                errors.add(&m, "id_empenho", "Empenho de restos não localizado.");
            } else {
                if (commitment->Femp_disponivel == 0 || commitment->Femp_liquidado == 0)
                    errors.add(&m, "emp_n_empenho", "Este empenho foi anulado totalmente.");
                // Paid in full: by the commitment's totals, or a liquidation the payment pays has
                // less left than its row takes (a change's own stored rows count back).
                std::map<TRestosPaymentSave::TPaidKey, double> taken;
                if (SameCents(Cut(commitment->Femp_liquidado) - Cut(commitment->Femp_pago), 0) ||
                    !TRestosPaymentSave::Fits(AConnection, m,
                                              ATipoAcaoGravar == TTipoAcaoGravar::tpPut ? m.Fid : 0,
                                              taken))
                    errors.add(&m, "emp_n_empenho",
                               "O total liquidado deste empenho já foi pago totalmente.");
            }
        },
        "");
}

TReturnError TConPagamentoRestosValidacao::validaAnulacaoPagamentoRestos(
    TConPagamentoRestosDetalhe& AModel, IConnection& AConnection, TTipoAcaoGravar,
    THorseRequest& Req) {
    using namespace ConPagamentoRestosValidacaoDetail;
    TConPagamentoRestosDetalhe& m = AModel;
    return TDocumentFlow::Rules(
        [&](TReturnError& errors) {
            const TKvDadosCompetencia dados = ContextOf(Req);
            const TMonthYear date = MonthYearOf(m.Fdata_anulacao, true);
            if (m.Femp_n_empenho == kNullInt)
                errors.add(&m, "emp_n_empenho", "O campo Empenho está em branco.");
            if (Blank(m.Fobs_cancelamento))
                errors.add(&m, "obs_cancelamento",
                           "O campo Observação do Cancelamento está em branco.");
            if (!(m.Fvalor_anulacao > 0))
                errors.add(&m, "valor_anulacao", "O campo valor da Anulação está em branco.");
            // Only what was paid can be annulled (m carries the stored payment's value).
            else if (Cut(m.Fvalor_anulacao) > Cut(m.Fpag_valor) &&
                     !SameCents(m.Fvalor_anulacao, m.Fpag_valor))
                errors.add(&m, "valor_anulacao",
                           "O valor da anulação não pode ser maior que o valor do pagamento.");
            TDocumentFlow::ClosedMonth(AConnection, dados.entidade, m.Fdata_anulacao,
                                       TPostedDocuments::RestosPaymentAnnulment,
                                       {TFieldValue(m.Fid)}, errors, "dataAnulacao");
            if (Blank(m.Fdata_anulacao))
                errors.add(&m, "data_anulacao", "O campo Data da anulação está em branco.");
            if (date.Year != dados.exercicio)
                errors.add(&m, "data_anulacao",
                           "Você está tentando lançar umo Pagamento com a data fora do exercício "
                           "selecionado. Não é permitido o lançamento de uma Anulação de Pagamento "
                           "fora do exercício selecionado no momento");
            CheckFirstSource(errors, m, false);
            Month(errors, m, date, dados.competencia, "um Liquidação");
        },
        "");
}

TReturnError TConPagamentoRestosValidacao::validaEnvioPagamentoRestosLote(
    TConPagamentoRestosDetalhesLote& AModel, IConnection& AConnection, TRequestContent& Req) {
    using namespace ConPagamentoRestosValidacaoDetail;
    return TDocumentFlow::Rules([&](TReturnError& errors) {
        const TKvDadosCompetencia dados = ContextOf(Req);
        EachDated(AModel.FPayments, true, [&](const auto& m, const TMonthYear& date) {
            SentFields(errors, m, TPostedDocuments::RestosPayment, date, AConnection, dados);
            CheckBankAccount(errors, m);
        });
    });
}

TReturnError TConPagamentoRestosValidacao::validaPagamentoRestosLote(
    TConPagamentoRestosDetalhesLote& AModel, IConnection& AConnection, TRequestContent& Req) {
    using namespace ConPagamentoRestosValidacaoDetail;
    return TDocumentFlow::Rules([&](TReturnError& errors) {
        const TKvDadosCompetencia dados = ContextOf(Req);
        const auto first = FirstOf(AModel.FPayments);
        if (!first)
            errors.add(nullptr, "undefined", "É necessário os itens do pagamento de lote.");
        // The lot writes every payment with the first one's action: a change's own stored rows
        // count back. What the lot's earlier payments take of a liquidation is gone for the
        // later ones.
        const bool changes =
            first && TRestosPaymentSave::ActionOf(*first) == TTipoAcaoGravar::tpPut;
        std::map<TRestosPaymentSave::TPaidKey, double> taken;
        EachDated(AModel.FPayments, true, [&](const auto& m, const TMonthYear& date) {
            CheckSources(errors, m);
            Fields(errors, m, {&Missing, true, TPostedDocuments::RestosPayment}, date, AConnection,
                   dados);
            // The entries of the order's fields stand at the order.
            Order(errors, FirstOf(m.FOp).get(), FirstOf(m.FfontePagamento).get(), nullptr, true);
            CheckFirstSource(errors, m);
            CheckBankAccount(errors, m);
            Month(errors, m, date, dados.competencia, "um pagamento");
            if (!TRestosPaymentSave::Fits(AConnection, m, changes ? m.Fid : 0, taken))
                errors.add(&m, "emp_n_empenho",
                           "O total liquidado do empenho " + std::to_string(m.Femp_n_empenho) +
                               " já foi pago totalmente.");
        });
    });
}
