#pragma once
#include "framework/Connection.hpp"
#include "framework/EntryPoint.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;
class TRequestContent;
class TConLiquidacaoDAO;
struct TConLiquidacaoDetalhe;
struct TConLiquidacao;

// What the liquidation save asks of work built later: the rules of a liquidation, the
// documents a new liquidation creates on its own (withholdings with their payment, the
// annulment of an invoice discount) and the e-Sfinge export. Their owners bind these at
// start-up (TRegisterRouters::BindEntryPoints).
namespace TLiquidationLaterCalls {

// Every rule the liquidation breaks, into AErrors (status false when there is one).
inline TEntryPoint<void(TConLiquidacaoDetalhe& AModel, TConLiquidacaoDAO& ADao,
                        TReturnError& AErrors, THorseRequest& Req,
                        TTipoAcaoGravar ATipoAcaoGravar, IConnection& AConnection)>
    ValidaLiquidacao{"A validação da liquidação"};

// The withholdings of a new liquidation ("receita_orcamentaria", "receita_extra"): the
// automatic payment with its payment order, the revenue entries and receipts with their bank
// rows and the payment's funding sources, inside the save's transaction. ADesdobramento is the
// split of the first funding source, AIpc11 the exercise's setting.
inline TEntryPoint<void(TConLiquidacaoDetalhe& AModel, int ADesdobramento, int AIpc11,
                        THorseRequest& Req, TRequestContent& ASnapshot, IConnection& AConnection)>
    GeraRetencoes{"A geração das retenções da liquidação"};

// The automatic annulment of the discount the invoices of a new liquidation grant: AValue to
// annul, ATipoEmpenho the commitment's type.
inline TEntryPoint<void(TConLiquidacaoDetalhe& AModel, double AValue, int ATipoEmpenho,
                        THorseRequest& Req, IConnection& AConnection)>
    GeraAnulacaoDesconto{"A anulação automática do desconto da liquidação"};

// The delete's part of the withholdings a liquidation's save created: the bank rows of its
// revenue and extra-budget withholdings, those withholdings, and its automatic payment rows
// (negative numbers), inside the caller's transaction. ALiquidacao is the stored row.
inline TEntryPoint<void(const TConLiquidacao& ALiquidacao, TRequestContent& ASnapshot,
                        IConnection& AConnection)>
    ExcluiRetencoes{"A exclusão das retenções da liquidação"};

// Records a request protocol and starts the e-Sfinge send of the liquidation whose "id" and
// "empano" ADocument holds, as a job ("-esfinge <protocol> ... -t LIQ"). Called
// after the commit: a failure is logged, the saved liquidation is answered.
inline TEntryPoint<void(THorseRequest& Req, const TQueryDict& ADocument)> EnviaLiquidacaoEsfinge{
    "O envio da liquidação ao e-Sfinge"};

}  // namespace TLiquidationLaterCalls
