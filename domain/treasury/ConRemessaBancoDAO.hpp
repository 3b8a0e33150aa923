#pragma once
#include <memory>
#include <string>

#include "domain/treasury/ConRemessaBanco.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "server/core/AccessTypes.hpp"
#include "server/core/ReportParams.hpp"

// The bank remittances (CON_REMESSA_BANCO) on the caller's connection and inside the caller's
// transaction: list, save with the copy of its counters into the entity's settings, delete with
// its items, the remittance file of SP_REMESSA_BANCO and the rows of the print. Every read and
// change is limited to the request's entity and exercise.
class TConRemessaBancoDAO : public TReportDataAccess {
public:
    explicit TConRemessaBancoDAO(IConnection& Aconnection) : TReportDataAccess(Aconnection) {}

    // The remittances that match the query (by TConRemessaBanco's JSON names), ordered by ID
    // and paged by the request. nullptr when none.
    std::shared_ptr<TConRemessaBancoArrayList> getRemessaBanco(TRequestRef Req);
    // Whether the remittance of that ID belongs to the request's entity and exercise.
    bool Exists(int Aid, TRequestRef Req);
    // tpPost inserts under the next ID; tpPut rewrites the row of the record's id (raises
    // "Remessa não encontrada." when the request's entity has none). Counters at 0 or below and
    // a blank agreement are stored as null; user, entity and exercise are the request's. The
    // counters and send date go into the entity's settings row. The record comes back with its
    // id, entCodigo, exeAno and usuario.
    TConRemessaBanco& AppendEditRecord(TConRemessaBanco& AConRemessaBanco,
                                       TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes the remittance of that ID with its items; true when the remittance went.
    bool DeleteRecordById(int Aid, TRequestRef Req);
    // Writes the lines of SP_REMESSA_BANCO for the remittance, each ended by CR LF in code page
    // 1252, to "Files/remessas" beside the executable under the last segment of the name the
    // procedure gives (an empty, "." or ".." name is refused); the full path, or the empty text
    // when the procedure gave no line (then no file is written).
    std::string getFileRemessa(int Aid);
    // The rows of the print of the report filter's idRemessa in the request's entity and
    // exercise: the remittance with its account, each item with its creditor, and the file's
    // name as ARQUIVO; ordered by commitment and liquidation.
    std::shared_ptr<IDataSet> getDatasetMaster(TReportParams& Aparams);
};
