#pragma once
#include <string>

#include "domain/lots/IpcLote.hpp"
#include "framework/Connection.hpp"

class TConNclistaGeracaoDAO;
class TRequestContent;

// What a payroll lot (system 3) becomes in the accounting: per appropriation row a commitment
// with its liquidation, funding-source rows and payroll or rescission record; per row with
// deductions a payment of the deductions with its order, payment-source rows, extra-budget
// receipts and budget revenue entries with their bank rows. Everything runs inside the lot's
// transaction on the job's connection; each liquidation, payment, receipt and revenue is queued
// for book generation.
class TIpcLoteFolha {
public:
    // The commitments of the lot's rows; fills each row's emp_n_empenho, id_despesa and
    // id_empenho.
    static void gerarEmpenhosFolha(TIpcLoteDetalhe& ALote, IConnection& AConnection,
                                   TRequestContent& Req, const std::string& AempDataPadrao,
                                   TConNclistaGeracaoDAO& AQueue);
    // Replaces the stored appropriation rows and deductions of the stored lot ALote with the
    // lot's; deductions without a bank account take AcocCodigoPadrao.
    static void gravarDotacoesLote(TIpcLoteDetalhe& ALote, IConnection& AConnection,
                                   int AcocCodigoPadrao);
    // The payments of the deductions of the lot's rows, with everything that hangs on them.
    static void gerarPagamentosRetencoes(TIpcLoteDetalhe& ALote, IConnection& AConnection,
                                         int Aipc_11, TConNclistaGeracaoDAO& AQueue,
                                         const std::string& AempDataPadrao, int AcocCodigoPadrao,
                                         TRequestContent& Req);
};
