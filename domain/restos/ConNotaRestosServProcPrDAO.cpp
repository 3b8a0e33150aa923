#include "domain/restos/ConNotaRestosServProcPrDAO.hpp"

#include "domain/liquidation/NotaFiscalServProcRows.hpp"

namespace ConNotaRestosServProcPrDAODetail {
constexpr TNotaFiscalServProcRows::TScope kScope{"CON_NOTA_RESTOS_SERV_PROC_PR",
                                                 "CON_NOTA_FISCAL_RESTOS_SERVICO", true};
}

std::shared_ptr<TConNotaRestosServProcPrsList> TConNotaRestosServProcPrDAO::getNotarestosServProcPr(
    TRequestRef Req) {
    return TNotaFiscalServProcRows::List<TConNotaRestosServProcPr>(
        Req, FConnection, ConNotaRestosServProcPrDAODetail::kScope,
        kConNotaRestosServProcPrsMember);
}

TConNotaRestosServProcPr& TConNotaRestosServProcPrDAO::AppendEditRecord(
    TConNotaRestosServProcPr& AConNotaRestosServProcPr, TTipoAcaoGravar, TRequestRef Req) {
    return TNotaFiscalServProcRows::Upsert(FConnection, ConNotaRestosServProcPrDAODetail::kScope,
                                           AConNotaRestosServProcPr, Req);
}

bool TConNotaRestosServProcPrDAO::DeleteRecordById(int Aid, TRequestRef Req) {
    return TNotaFiscalServProcRows::DeleteById(FConnection,
                                               ConNotaRestosServProcPrDAODetail::kScope, Aid, Req);
}

bool TConNotaRestosServProcPrDAO::DeleteRecordByNotarestosServico(int AidNota) {
    return TEmpRecords::DeleteWhere(FConnection, ConNotaRestosServProcPrDAODetail::kScope.Table,
                                    "ID_SERVICO_NF", AidNota);
}

bool TConNotaRestosServProcPrDAO::ExistsByNotarestosServico(int AidNota) {
    return TNotaFiscalServProcRows::AnyOf(FConnection, ConNotaRestosServProcPrDAODetail::kScope,
                                          AidNota);
}
