#pragma once
#include <string>

#include "domain/payments/ConPagamento.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;
class THorseResponse;
class TRequestContent;

// The payment routes under "api/v1/torvane/contabil/": the lists of payments and of their
// source rows, the detail with its order, sources, bank rows and withholdings, the payable
// balance of a liquidation, the save of one payment with everything it carries in one
// transaction (posted under code 15, its withholdings under 8 and 22, handed to the e-Sfinge
// export after the commit), the start of a payment lot as a job and the delete of a payment
// with its rows.
class TConPagamentoController {
public:
    static void Registry();

    static void doList(THorseRequest& Req, THorseResponse& Res);
    static void doListDetalhe(THorseRequest& Req, THorseResponse& Res);
    static void doListPagamentoFonte(THorseRequest& Req, THorseResponse& Res);
    static void doListSaldoDisponivel(THorseRequest& Req, THorseResponse& Res);
    static void doInsertUpdate(THorseRequest& Req, THorseResponse& Res);
    static void doInsertUpdateLote(THorseRequest& Req, THorseResponse& Res);
    static void doDeleteRecord(THorseRequest& Req, THorseResponse& Res);

    // The payment lot of the job: completes its payments from their commitments, validates the
    // whole lot and writes every payment in one transaction; messageSucesso holds the month's
    // book-generation request, opInicial and OpFinal the first and last order written.
    static TReturnError doSaveLote(const TRequestContent& Req, TConPagamentosDetalhesLote& AModel,
                                   IConnection& Aconnection, int& opInicial, int& OpFinal);
};
