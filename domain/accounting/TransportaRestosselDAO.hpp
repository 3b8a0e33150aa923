#pragma once
#include <memory>
#include <string>

#include "domain/accounting/ImportLock.hpp"
#include "domain/accounting/TransportaRestosselsDetalhesConciliacao.hpp"
#include "framework/Connection.hpp"

class THorseRequest;
class TRequestContent;
struct TReportParams;

// The data of the restos carry-over: the selection list and the carry-over of one commitment
// (both by TRANSPORTA_RESTOS_SEL), the refresh of the contract appropriations, the import lock
// shared with the opening-balance import, and the report of the restos inscribed by source.
// Writes give whether a row was touched; a database failure is raised again as a plain error
// with the database's message.
class TTransportaRestosselDAO {
public:
    explicit TTransportaRestosselDAO(IConnection& AConnection)
        : FConnection(AConnection), FLock(AConnection) {}

    // The commitments the request's exercise can take, of the entities whose opening month
    // has a book-generation row not yet sent to the audit court; nullptr when none. The query's
    // "consolidado" is required ("S": every consolidated entity, else the request's).
    std::shared_ptr<TTransportaRestosselArrayList> getTransportaRestossel(THorseRequest& Req);
    // Carries one commitment over into AexeAno (the request's exercise).
    bool doTransportaRestos(const TTransportaRestossel& ATransportaRestosSel, int AexeAno,
                            int usuario);
    // Recomputes the contract appropriations of the exercise and cuts the contracted values
    // down to what was used.
    bool dosetAtualizacao(int AexeAno);
    // The report's rows: the restos of the filter's exercise by entity, source and commitment.
    std::shared_ptr<IDataSet> getDatasetMaster(const TReportParams& Aparams);

    TImportLockDAO& Lock() { return FLock; }

private:
    IConnection& FConnection;
    TImportLockDAO FLock;
};
