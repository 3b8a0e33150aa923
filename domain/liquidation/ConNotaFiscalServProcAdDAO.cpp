#include "domain/liquidation/ConNotaFiscalServProcAdDAO.hpp"

namespace ConNotaFiscalServProcAdDAODetail {
// The service invoices are scoped by entity alone, as their own updates and deletes are.
constexpr TNotaFiscalServProcRows::TScope kScope{"CON_NOTA_FISCAL_SERV_PROC_AD",
                                                 "CON_NOTA_FISCAL_SERVICO", false};
}  // namespace ConNotaFiscalServProcAdDAODetail

std::shared_ptr<TConNotaFiscalServProcAdsList> TConNotaFiscalServProcAdDAO::getNotaFiscalServProcAd(
    TRequestRef Req) {
    return TNotaFiscalServProcRows::List<TConNotaFiscalServProcAd>(
        Req, FConnection, ConNotaFiscalServProcAdDAODetail::kScope,
        kConNotaFiscalServProcAdsMember);
}

TConNotaFiscalServProcAd& TConNotaFiscalServProcAdDAO::AppendEditRecord(
    TConNotaFiscalServProcAd& AConNotaFiscalServProcAd, TTipoAcaoGravar, TRequestRef Req) {
    return TNotaFiscalServProcRows::Upsert(FConnection, ConNotaFiscalServProcAdDAODetail::kScope,
                                           AConNotaFiscalServProcAd, Req);
}

bool TConNotaFiscalServProcAdDAO::DeleteRecordById(int Aid, TRequestRef Req) {
    return TNotaFiscalServProcRows::DeleteById(FConnection,
                                               ConNotaFiscalServProcAdDAODetail::kScope, Aid, Req);
}

bool TConNotaFiscalServProcAdDAO::DeleteRecordByNotaFiscalServico(int AidNota) {
    return TEmpRecords::DeleteWhere(FConnection, ConNotaFiscalServProcAdDAODetail::kScope.Table,
                                    "ID_SERVICO_NF", AidNota);
}

bool TConNotaFiscalServProcAdDAO::ExistsByNotaFiscalServico(int AidNota) {
    return TNotaFiscalServProcRows::AnyOf(FConnection, ConNotaFiscalServProcAdDAODetail::kScope,
                                          AidNota);
}
