#pragma once
#include "framework/Connection.hpp"
#include "framework/EntryPoint.hpp"

class THorseRequest;
class TRequestContent;
struct TConLiquidacaoRestos;
struct TConLiquidacaoRestosDetalhe;

// What the restos liquidation save asks of the restos payments, an area built after this one:
// the withholding documents of a new liquidation and their removal by its delete. The payments
// area binds these at start-up (TRegisterRouters::BindEntryPoints).
namespace TRestosLiquidationLaterCalls {

// The withholdings of a new restos liquidation ("receita_orcamentaria", "receita_extra"): the
// retention payment with its payment order and liquidation link, the revenue entries and
// extra-budget receipts with their bank rows and the payment's funding sources, inside the
// save's transaction. Sets the model's retention payment id, number and value.
inline TEntryPoint<void(TConLiquidacaoRestosDetalhe& AModel, THorseRequest& Req,
                        TRequestContent& ASnapshot, IConnection& AConnection)>
    GeraRetencoes{"A geração das retenções da liquidação de restos"};

// The delete's part of what GeraRetencoes wrote: the bank rows of the withholdings, the
// withholdings and the retention payment rows (negative numbers) of the stored liquidation
// ALiquidacao, inside the caller's transaction.
inline TEntryPoint<void(const TConLiquidacaoRestos& ALiquidacao, TRequestContent& ASnapshot,
                        IConnection& AConnection)>
    ExcluiRetencoes{"A exclusão das retenções da liquidação de restos"};

}  // namespace TRestosLiquidationLaterCalls
