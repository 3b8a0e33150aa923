#include "domain/liquidation/ConNotaFiscalServProcPrDAO.hpp"

namespace ConNotaFiscalServProcPrDAODetail {
// The service invoices are scoped by entity alone, as their own updates and deletes are.
constexpr TNotaFiscalServProcRows::TScope kScope{"CON_NOTA_FISCAL_SERV_PROC_PR",
                                                 "CON_NOTA_FISCAL_SERVICO", false};
}  // namespace ConNotaFiscalServProcPrDAODetail

std::shared_ptr<TConNotaFiscalServProcPrsList> TConNotaFiscalServProcPrDAO::getNotaFiscalServProcPr(
    TRequestRef Req) {
    return TNotaFiscalServProcRows::List<TConNotaFiscalServProcPr>(
        Req, FConnection, ConNotaFiscalServProcPrDAODetail::kScope,
        kConNotaFiscalServProcPrsMember);
}

TConNotaFiscalServProcPr& TConNotaFiscalServProcPrDAO::AppendEditRecord(
    TConNotaFiscalServProcPr& AConNotaFiscalServProcPr, TTipoAcaoGravar, TRequestRef Req) {
    return TNotaFiscalServProcRows::Upsert(FConnection, ConNotaFiscalServProcPrDAODetail::kScope,
                                           AConNotaFiscalServProcPr, Req);
}

bool TConNotaFiscalServProcPrDAO::DeleteRecordById(int Aid, TRequestRef Req) {
    return TNotaFiscalServProcRows::DeleteById(FConnection,
                                               ConNotaFiscalServProcPrDAODetail::kScope, Aid, Req);
}

bool TConNotaFiscalServProcPrDAO::DeleteRecordByNotaFiscalServico(int AidNota) {
    return TEmpRecords::DeleteWhere(FConnection, ConNotaFiscalServProcPrDAODetail::kScope.Table,
                                    "ID_SERVICO_NF", AidNota);
}

bool TConNotaFiscalServProcPrDAO::ExistsByNotaFiscalServico(int AidNota) {
    return TNotaFiscalServProcRows::AnyOf(FConnection, ConNotaFiscalServProcPrDAODetail::kScope,
                                          AidNota);
}
