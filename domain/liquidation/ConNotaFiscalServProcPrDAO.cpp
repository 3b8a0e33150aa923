#include "domain/liquidation/ConNotaFiscalServProcPrDAO.hpp"

namespace ConNotaFiscalServProcPrDAODetail {
constexpr const char* kTable = "CON_NOTA_FISCAL_SERV_PROC_PR";
}

std::shared_ptr<TConNotaFiscalServProcPrsList> TConNotaFiscalServProcPrDAO::getNotaFiscalServProcPr(
    TRequestRef Req) {
    return TNotaFiscalServProcRows::List<TConNotaFiscalServProcPr>(
        Req, FConnection, ConNotaFiscalServProcPrDAODetail::kTable,
        kConNotaFiscalServProcPrsMember);
}

TConNotaFiscalServProcPr& TConNotaFiscalServProcPrDAO::AppendEditRecord(
    TConNotaFiscalServProcPr& AConNotaFiscalServProcPr, TTipoAcaoGravar) {
    return TNotaFiscalServProcRows::Upsert(FConnection, ConNotaFiscalServProcPrDAODetail::kTable,
                                           AConNotaFiscalServProcPr);
}

bool TConNotaFiscalServProcPrDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, ConNotaFiscalServProcPrDAODetail::kTable, "ID",
                                    Aid);
}

bool TConNotaFiscalServProcPrDAO::DeleteRecordByNotaFiscalServico(int AidNota) {
    return TEmpRecords::DeleteWhere(FConnection, ConNotaFiscalServProcPrDAODetail::kTable,
                                    "ID_SERVICO_NF", AidNota);
}
