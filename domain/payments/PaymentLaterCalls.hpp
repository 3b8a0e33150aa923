#pragma once
#include <memory>
#include <vector>

#include "domain/accounting/ConCcLancamentos.hpp"
#include "domain/document_flow/PaymentRows.hpp"
#include "framework/Connection.hpp"
#include "framework/EntryPoint.hpp"
#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"

class THorseRequest;
class TRequestContent;

// What the payments ask of areas built after them: the revenue entries and extra-budget
// receipts of a payment's withholdings, the bank balances and rows of the treasury and the
// e-Sfinge export. Their owners bind these at start-up (TRegisterRouters::BindEntryPoints).
namespace TPaymentLaterCalls {

// Saves one budget revenue entry (a withholding of the payment, as the JSON object the body
// gave) on the caller's connection, inside the caller's transaction: status false with its
// messages and nothing written when the entry is refused; else AEntry comes back as stored.
// A failed write raises.
inline TEntryPoint<TReturnError(TRequestContent& Req, TJson& AEntry, IConnection& AConnection)>
    SalvaReceita{"A gravação das retenções orçamentárias do pagamento"};

// The same for one extra-budget receipt with its bank rows ("receitaFinanceiro").
inline TEntryPoint<TReturnError(TRequestContent& Req, TJson& AReceipt, IConnection& AConnection)>
    SalvaReceitaExtra{"A gravação das retenções extraorçamentárias do pagamento"};

// The final balance of the bank account and source breakdown AKeys names ("cocCodigo",
// "iduso", "fonte", "desdobramento", "drgrpCodigo", "drespCodigo", "destrecCodigo").
inline TEntryPoint<double(TRequestRef Req, const TQueryDict& AKeys, IConnection& AConnection)>
    SaldoContaFonte{"A consulta do saldo da conta bancária"};

// The bank rows AKeys selects ("idLvrdiario", ...), of every entity.
inline TEntryPoint<std::vector<std::shared_ptr<TConCcLancamentos>>(
    TRequestRef Req, const TQueryDict& AKeys, IConnection& AConnection)>
    ListaFinanceiro{"A consulta dos lançamentos bancários do pagamento"};

// The budget revenue entries and extra-budget receipts of the liquidation AKeys names
// ("empNEmpenho", "liqNumero", "empAno"), as JSON objects.
inline TEntryPoint<void(THorseRequest& Req, const TQueryDict& AKeys, IConnection& AConnection,
                        std::vector<TJson>& AOrcamentarias, std::vector<TJson>& AExtras)>
    ListaRetencoes{"A consulta das retenções do pagamento"};

// Records a request protocol and starts the e-Sfinge send ("-t OPS") of the payment whose
// "id" and "empano" ADocument holds. Called after the commit.
inline TEntryPoint<void(const TRequestContent& Req, const TQueryDict& ADocument)>
    EnviaPagamentoEsfinge{"O envio do pagamento ao e-Sfinge"};

// The withholdings of a new payment as revenue entries and extra-budget receipts inside the
// payment's transaction, each with the payment's order AOpNumero, its ledger link and the
// members of AAlso; a refusal refuses the payment (TPaymentFlow::TRefused).
template <class TModel>
void SaveWithholdings(TModel& m, int AOpNumero, const TJson& AAlso, TRequestContent& ASnapshot,
                      IConnection& AConnection) {
    const auto save = [&](std::vector<TJson>& AItems, auto& ASave) {
        for (TJson& item : AItems) {
            item["opNumero"] = AOpNumero;
            item["oldLvrRazao"] = m.Flvr_razao_financeiro;
            for (const auto& [name, value] : AAlso.items()) item[name] = value;
            const TReturnError result = ASave(ASnapshot, item, AConnection);
            if (!result.status)
                throw TPaymentFlow::TRefused{result};
        }
    };
    save(m.FretencaoOrcamentaria, SalvaReceita);
    save(m.FretencaoExtraOrcamentaria, SalvaReceitaExtra);
}

}  // namespace TPaymentLaterCalls
