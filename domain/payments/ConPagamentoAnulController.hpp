#pragma once
#include <vector>

#include "framework/Connection.hpp"
#include "framework/EntryPoint.hpp"
#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"

class THorseRequest;

// What the payment annulments ask of the areas that build on this library (the revenue
// movements and the e-Sfinge exports): they bind it at start-up
// (TRegisterRouters::BindEntryPoints).
namespace TPaymentAnnulmentLaterCalls {

// Records a request protocol and starts the e-Sfinge send of the annulment whose "id" and
// "empano" ADocument holds, as a job ("-esfinge <protocol> ... -t AOP").
inline TEntryPoint<void(THorseRequest& Req, const TQueryDict& ADocument)> EnviaAnulacaoEsfinge{
    "O envio da anulação de pagamento ao e-Sfinge"};

// The extra-budget receipts and the budget-revenue annulments of the withholdings of a
// liquidation AKeys names ("empNEmpenho", "liqNumero", "empAno", "entCodigo", "exeAno"), each
// as its JSON object; none when there is none. The detail of a withholding payment's annulment
// shows them.
inline TEntryPoint<std::vector<TJson>(THorseRequest& Req, const TQueryDict& AKeys,
                                      IConnection& AConnection)>
    RetencoesExtraOrcamentarias{"A consulta das retenções extraorçamentárias"};
inline TEntryPoint<std::vector<TJson>(THorseRequest& Req, const TQueryDict& AKeys,
                                      IConnection& AConnection)>
    RetencoesOrcamentarias{"A consulta das anulações de receita das retenções"};

}  // namespace TPaymentAnnulmentLaterCalls

// The annulments of payments, "api/v1/torvane/contabil/pagamento/anulacao/": the list, the
// source-row list, the detail (with, for a withholding payment, its liquidation's withholdings),
// the save (validated; the annulment and its source rows in one transaction, for a withholding
// payment also the automatic annulment "P" of its liquidation; after the commit the posting,
// code 16, and for a withholding payment the codes 14, 9 and 29, then the e-Sfinge send) and the
// delete (after its checks, with its source rows, bank rows and automatic annulment).
class TConPagamentoAnulController {
public:
    static void Registry();
};
