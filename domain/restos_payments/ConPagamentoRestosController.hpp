#pragma once

#include "domain/restos_payments/ConPagamentoRestos.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;
class THorseResponse;
class TRequestContent;

// The restos payment routes under "api/v1/torvane/contabil/": the lists and details, the save
// of one payment with its order, bank rows, sources, liquidations, invoices and (when new) its
// withholdings, queued for the books (code 18, the withholdings 8 and 22) in the same
// transaction; the delete with everything the save wrote; the annulments (code 28, the
// withholdings' 9 and 29, the automatic liquidation annulments 34) and their removal; and the
// lot, saved whole by a job child.
class TConPagamentoRestosController {
public:
    static void Registry();

    static void doListDetalhe(THorseRequest& Req, THorseResponse& Res);
    static void doListDetalheAnul(THorseRequest& Req, THorseResponse& Res);
    static void doInsertUpdate(THorseRequest& Req, THorseResponse& Res);
    static void doDeleteRecord(THorseRequest& Req, THorseResponse& Res);
    static void doInsertUpdateAnul(THorseRequest& Req, THorseResponse& Res);
    static void doDeleteRecordAnul(THorseRequest& Req, THorseResponse& Res);
    static void doInsertUpdateLote(THorseRequest& Req, THorseResponse& Res);



    // The job child's save of a whole lot: completes, checks and writes every payment (with
    // its book-queue row) in one transaction; messageSucesso holds the book-generation
    // request, opInicial and OpFinal the first and last order written (0 and 99999 when none).
    static TReturnError doSaveLote(const TRequestContent& Req,
                                   TConPagamentoRestosDetalhesLote& AModel,
                                   IConnection& Aconnection, int& opInicial, int& OpFinal);
};
