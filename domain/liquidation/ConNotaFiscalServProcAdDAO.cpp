#include "domain/liquidation/ConNotaFiscalServProcAdDAO.hpp"

namespace ConNotaFiscalServProcAdDAODetail {
constexpr const char* kTable = "CON_NOTA_FISCAL_SERV_PROC_AD";
}

std::shared_ptr<TConNotaFiscalServProcAdsList> TConNotaFiscalServProcAdDAO::getNotaFiscalServProcAd(
    TRequestRef Req) {
    return TNotaFiscalServProcRows::List<TConNotaFiscalServProcAd>(
        Req, FConnection, ConNotaFiscalServProcAdDAODetail::kTable,
        kConNotaFiscalServProcAdsMember);
}

TConNotaFiscalServProcAd& TConNotaFiscalServProcAdDAO::AppendEditRecord(
    TConNotaFiscalServProcAd& AConNotaFiscalServProcAd, TTipoAcaoGravar) {
    return TNotaFiscalServProcRows::Upsert(FConnection, ConNotaFiscalServProcAdDAODetail::kTable,
                                           AConNotaFiscalServProcAd);
}

bool TConNotaFiscalServProcAdDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, ConNotaFiscalServProcAdDAODetail::kTable, "ID",
                                    Aid);
}

bool TConNotaFiscalServProcAdDAO::DeleteRecordByNotaFiscalServico(int AidNota) {
    return TEmpRecords::DeleteWhere(FConnection, ConNotaFiscalServProcAdDAODetail::kTable,
                                    "ID_SERVICO_NF", AidNota);
}
