#include "domain/restos/ConNotaRestosServProcAdDAO.hpp"

#include "domain/liquidation/NotaFiscalServProcRows.hpp"

namespace ConNotaRestosServProcAdDAODetail {
constexpr TNotaFiscalServProcRows::TScope kScope{"CON_NOTA_RESTOS_SERV_PROC_AD",
                                                 "CON_NOTA_FISCAL_RESTOS_SERVICO", true};
}

std::shared_ptr<TConNotaRestosServProcAdsList> TConNotaRestosServProcAdDAO::getNotaRestosServProcAd(
    TRequestRef Req) {
    return TNotaFiscalServProcRows::List<TConNotaRestosServProcAd>(
        Req, FConnection, ConNotaRestosServProcAdDAODetail::kScope,
        kConNotaRestosServProcAdsMember);
}

TConNotaRestosServProcAd& TConNotaRestosServProcAdDAO::AppendEditRecord(
    TConNotaRestosServProcAd& AConNotaRestosServProcAd, TTipoAcaoGravar, TRequestRef Req) {
    return TNotaFiscalServProcRows::Upsert(FConnection, ConNotaRestosServProcAdDAODetail::kScope,
                                           AConNotaRestosServProcAd, Req);
}

bool TConNotaRestosServProcAdDAO::DeleteRecordById(int Aid, TRequestRef Req) {
    return TNotaFiscalServProcRows::DeleteById(FConnection,
                                               ConNotaRestosServProcAdDAODetail::kScope, Aid, Req);
}

bool TConNotaRestosServProcAdDAO::DeleteRecordByNotaRestosServico(int AidNota) {
    return TEmpRecords::DeleteWhere(FConnection, ConNotaRestosServProcAdDAODetail::kScope.Table,
                                    "ID_SERVICO_NF", AidNota);
}

bool TConNotaRestosServProcAdDAO::ExistsByNotaRestosServico(int AidNota) {
    return TNotaFiscalServProcRows::AnyOf(FConnection, ConNotaRestosServProcAdDAODetail::kScope,
                                          AidNota);
}
