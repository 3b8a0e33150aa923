#pragma once
#include "domain/treasury/ConTransferencia.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/AccessTypes.hpp"
#include "server/core/ReportParams.hpp"

class THorseRequest;
class TLibFastReport;

// The transfers between bank accounts: routes under "api/v1/torvane/contabil/transferencia/",
// the rules of a save, its bank postings and the printed note of transfers (report tag 37).
class TConTransferenciaController {
public:
    static void Registry();

    // Every rule of a transfer's save, each refusal an entry; completes the record from its
    // postings, its bank accounts and the entities (accounts' reduced codes, source fields,
    // the type 1 PCASP accounts). Never raises.
    static TReturnError validaTransferencia(TConTransferenciasDetalhe& AModel,
                                            IConnection& Aconnection,
                                            TTipoAcaoGravar ATipoAcaoGravar, THorseRequest& Req);
    // Writes every posting of "financeiro" with the values the saved transfer decides (its
    // links, entity, amount, date, history), inside the caller's transaction.
    static bool gerarLancamentosTransferencia(TConTransferenciasDetalhe& AModel,
                                              IConnection& Aconnection, THorseRequest& Req);

    // The printed note of transfers: "Transf_Financeira.fr3" for tipoLancamento 0, else
    // "Transf_Financeira2.fr3", main dataset "CDS_Transferencia_Financeira".
    static void doPrint(TLibFastReport& objReport, TReportParams& AReportParams);
    // Registers doPrint as the print of its tag 37.
    static void RegisterReportOperations();
};
