#include <string>
#include "domain/restos_payments/ConPagamentoRestosValidacao.hpp"

#include "domain/commitments/ChangeFloor.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/restos/ConEmpenhoRestosDAO.hpp"
#include "domain/restos/ConEmpenhoRestosFonteDAO.hpp"
#include "domain/restos_payments/ConPagamentoRestosController.hpp"
#include "domain/restos_payments/ConPagamentoRestosDAO.hpp"
#include "domain/restos_payments/RestosPaymentSave.hpp"
#include "server/core/RequestContent.hpp"

// The restos payment lot in the job child: every payment completed from its commitment,
// checked, then written with its order, bank row, liquidation and source rows and its
// book-queue row in one transaction, so a failing payment leaves none of the lot.
namespace ConPagamentoRestosLoteDetail {

constexpr int kTabelaPagamento = 18;
constexpr size_t kHistorico = 1500;

using namespace TRestosPaymentSave;

using TDocumentFlow::N;

template <typename T>
std::shared_ptr<T> FirstOrNew(std::vector<std::shared_ptr<T>>& AItems) {
    if (const auto first = TPaymentFlow::FirstOf(AItems))
        return first;
    AItems.push_back(std::make_shared<T>());
    return AItems.back();
}

// What a lot payment takes from its commitment: the client's posting columns cleared, the
// history, the liquidation paid, the order, the first source row and the first bank row.
void CompletePayment(TConPagamentoRestosDetalhe& m, TRequestContent& Req,
                     IConnection& AConnection) {
    TPaymentFlow::TakeCommitment(
        m,
        TDocumentFlow::First(
            TConEmpenhoRestosDAO(AConnection).getConEmpenhoRestos(Req, {{"id", N(m.Fid_empenho)}})),
        kHistorico);
    m.Fvalor_anulacao = 0;
    const auto liquidacao = FirstOrNew(m.FpagamentoLiquidacao);
    Keys(*liquidacao, m);
    liquidacao->Fliq_numero = m.Fliq_numero;
    liquidacao->Fliq_valor = m.Fpag_valor;
    liquidacao->Fliq_historico = m.Fpag_historico;
    const auto fonte = FirstOrNew(m.FfontePagamento);
    const auto op = FirstOrNew(m.FOp);
    op->Femp_n_numero = m.Femp_n_empenho;
    op->Fexe_ano = m.Fexe_ano;
    op->Femp_ano = m.Femp_ano;
    op->Fop_tipo = 2;

    const auto f =
        TDocumentFlow::First(TConEmpenhoRestosFonteDAO(AConnection)
                                 .getConEmpenhoFonte(Req, {{"idEmpenho", N(m.Fid_empenho)}}));
    if (!f)
        return;
    TPaymentFlow::SourceCodes(*liquidacao, *f);
    const auto banco = TPaymentFlow::FirstOf(m.Ffinanceiro);
    TPaymentFlow::CompleteLotSource(*fonte, m, *f);
    fonte->Fcoc_codigo = banco ? banco->Fcoc_codigo : kNullInt;
    fonte->Femp_ano = m.Femp_ano;
    // The bank row is the one the lot names; without it the lot's checks refuse the payment.
    if (banco)
        TPaymentFlow::CompleteLotBankRow(*banco, m, *f);
}

// The lot of the job: every payment written with the action of the first one, what their
// liquidations have left held in one order (HoldPaid), their book queue (code 18) and the
// month's request in the same transaction, so a failing payment leaves none of the lot.
const TPaymentFlow::TLotSave<TConPagamentoRestosDetalhesLote, TConPagamentoRestosDetalhe> kLot{
    .Tag = "[TConPagamentoRestosController.pagamentoLotes]",
    .BookTable = kTabelaPagamento,
    .ActionOfFirst = true,
    .Complete = &CompletePayment,
    .Hold =
        [](const std::vector<std::shared_ptr<TConPagamentoRestosDetalhe>>& APayments,
           TTipoAcaoGravar AAction, IConnection& AConnection) {
            std::vector<const TConPagamentoRestosDetalhe*> payments;
            for (const auto& m : APayments) payments.push_back(m.get());
            HoldPayments(AConnection, payments, AAction == TTipoAcaoGravar::tpPut);
        },
    .Validate =
        [](TConPagamentoRestosDetalhesLote& ALot, TRequestContent& ASnapshot,
           IConnection& AConnection) {
            TReturnError errors = TConPagamentoRestosValidacao::validaPagamentoRestosLote(
                ALot, AConnection, ASnapshot);
            // The lot writes every payment with the action of the first: when it changes them,
            // none below its annulment.
            const auto first = TPaymentFlow::FirstOf(ALot.FPayments);
            if (!first || TPaymentFlow::ActionOf(*first) != TTipoAcaoGravar::tpPut)
                return errors;
            for (const auto& m : ALot.FPayments) {
                if (!m)
                    continue;
                const std::string below = TChangeFloor::Refusal(
                    m->Fpag_valor, TChangeFloor::OfRestosPayment(AConnection, m->Fid));
                if (!below.empty()) {
                    errors.add(m.get(), "pag_valor", below);
                    errors.status = false;
                }
            }
            return errors;
        },
    .Write =
        [](TConPagamentoRestosDetalhe& m, TTipoAcaoGravar AAction, TRequestContent& ASnapshot,
           IConnection& AConnection) {
            TConPagamentoRestosDAO(AConnection).AppendEditRecord(m, AAction, ASnapshot);
            return SaveChildren(m, true, ASnapshot, AConnection);
        },
    .QueueFilter =
        [](const TConPagamentoRestosDetalhe& m) {
            return TBookDocument{.Chaves = {{TBookColumn::EmpNEmpenho, m.Femp_n_empenho},
                                            {TBookColumn::PagNumero, m.Fpag_numero},
                                            {TBookColumn::EmpAno, m.Femp_ano}}};
        },
    .Filter = &PaymentFilter};

}  // namespace ConPagamentoRestosLoteDetail

TReturnError TConPagamentoRestosController::doSaveLote(const TRequestContent& Req,
                                                       TConPagamentoRestosDetalhesLote& AModel,
                                                       IConnection& Aconnection, int& opInicial,
                                                       int& OpFinal) {
    return TPaymentFlow::SaveLot(ConPagamentoRestosLoteDetail::kLot, Req, AModel, Aconnection,
                                 opInicial, OpFinal);
}
