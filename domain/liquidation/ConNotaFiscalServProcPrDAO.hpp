#pragma once
#include <memory>
#include <string>

#include "domain/liquidation/ConNotaFiscalServProcPr.hpp"
#include "domain/liquidation/ConNotaFiscalServico.hpp"
#include "domain/liquidation/LiquidationDates.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The process rows of the service invoices: the principal (CON_NOTA_FISCAL_SERV_PROC_PR) and
// the additional contribution (CON_NOTA_FISCAL_SERV_PROC_AD) share their shape and statements.
namespace TNotaFiscalServProcRows {

// The process rows of every entity and exercise (the tables have no such column) with the
// label of their type, filtered by the query's keys ("idServicoNf", ...); paged unless the
// path holds "/detalhe". nullptr when none.
template <typename T>
std::shared_ptr<TModelListOf<T>> List(TRequestRef Req, IConnection& AConnection,
                                      const std::string& ATable, const char* AMember) {
    const std::string inner =
        "SELECT L.ID, L.ID_SERVICO_NF, L.PRC_TPPROC, L.PRC_NRPROC, L.INF_CODSUSP,"
        " L.INF_DTDECISAO, L.VALOR_NRETIDO,"
        " TRIM(IIF(L.PRC_TPPROC = 1, '1 - Administrativo', '2 - Judicial')) AS PRC_TPPROC_DESC"
        " FROM " +
        ATable + " L";
    return TEmpRecords::List<T>(Req, AConnection, inner, AMember, {}, {},
                                !TNotaFiscalValues::Unpaged(Req));
}

// Writes the row matching service invoice, type and number: a process the service invoice
// already names is updated, any other is added (ID is the database's). A decision date left
// blank, or as the front-end's empty mask, is null. Sets id.
template <typename T>
T& Upsert(IConnection& AConnection, const std::string& ATable, T& AModel) {
    AModel.Finf_dtdecisao = TLiquidationDates::Cleaned(AModel.Finf_dtdecisao);
    const TEmpRecords::TWrite write = TEmpRecords::Prepare(AModel, T::Columns(), true, 0);
    auto returned =
        TEmpRecords::Run(AConnection, ATable, write, "ID_SERVICO_NF, PRC_TPPROC, PRC_NRPROC", "ID");
    const int id = TNotaFiscalValues::ReturnedId(*returned);
    if (id != kNullInt)
        AModel.Fid = id;
    return AModel;
}

}  // namespace TNotaFiscalServProcRows

// The processes behind principal contributions not withheld, on the caller's connection and
// transaction.
class TConNotaFiscalServProcPrDAO {
public:
    explicit TConNotaFiscalServProcPrDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    std::shared_ptr<TConNotaFiscalServProcPrsList> getNotaFiscalServProcPr(TRequestRef Req);
    // The action does not change the statement (see TNotaFiscalServProcRows::Upsert).
    TConNotaFiscalServProcPr& AppendEditRecord(TConNotaFiscalServProcPr& AConNotaFiscalServProcPr,
                                               TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the process row with that id; true when it went.
    bool DeleteRecordById(int Aid);
    // Deletes the process rows of the service invoice with that id; true when any went.
    bool DeleteRecordByNotaFiscalServico(int AidNota);

private:
    IConnection& FConnection;
};
