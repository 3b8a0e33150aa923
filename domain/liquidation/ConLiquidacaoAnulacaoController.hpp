#pragma once
#include "framework/EntryPoint.hpp"
#include "framework/ModelBase.hpp"

class THorseRequest;

// What the annulment save asks of the e-Sfinge exports, which build on this library: the
// export binds it at start-up (TRegisterRouters::BindEntryPoints).
namespace TLiquidationAnnulmentLaterCalls {

// Records a request protocol and starts the e-Sfinge send of the annulment whose "id" and
// "empano" ADocument holds, as a job ("-esfinge <protocol> ... -t ALQ").
inline TEntryPoint<void(THorseRequest& Req, const TQueryDict& ADocument)> EnviaAnulacaoEsfinge{
    "O envio da anulação de liquidação ao e-Sfinge"};

}  // namespace TLiquidationAnnulmentLaterCalls

// The annulments of liquidations, "api/v1/torvane/contabil/liquidacaoanul": the list, the detail
// with its funding sources, invoice annulments and requisitions, the amount of a liquidation
// still open to annul, the save (validated; the annulment and its children in one transaction
// with its posting, code 14; the e-Sfinge send started after the commit) and the delete (after
// its checks). A change is judged by the stored annulment of its number.
class TConLiquidacaoAnulacaoController {
public:
    static void Registry();
};
