#pragma once
#include <memory>

#include "domain/reinf/ReinfR1070.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The R-1070 processes (REINF_R1070) on the caller's connection; the caller owns the
// transaction. Every value is bound.
class TreinfR1070DAO {
public:
    explicit TreinfR1070DAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The processes of the request's entity (never another's), with the descriptions of kind and
    // authorship, the court's municipality and the creditor's name; filtered and ordered by the
    // query's JSON names ("id", "entCodigo", ...), paged by the request. nullptr when none.
    std::shared_ptr<TReinfR1070ArrayList> getReinfR1070(TRequestRef Req);

    // The lookup by which a document is linked to a process: one row per suspension entry
    // (indicator other than "92") that covers the tax "tipoImposto" (0 PIS, 1 COFINS, 2 CSLL,
    // 3 IRPJ, 4 INSS, 5 CPRB, 6 GILRAT, 7 SENAR; any other number: any tax) of a process of the
    // request's entity and the creditor "crecodigo" (when above 0) valid on the date
    // "Anoemissao"/"MesEmissao"/"DiaEmissao" (a date that does not exist is today). A process
    // counts from the first day of its first month (of the new validity's when none; August 2022
    // when neither) to the first day of its last month (the new validity's, else December 2099).
    // The query's JSON names filter as in the list. Raises "O QueryParams <name> é obrigatório" for
    // a missing parameter and "O valor informado para o QueryParams <name> é inválido" for a month
    // outside 1 to 12 or a day outside 1 to 31. nullptr when none.
    std::shared_ptr<TReinfR1070ArrayList> getProcessosReinf(TRequestRef Req);

    // With tpPut, the update of the process of the model's id (inserted with that id when there
    // is none) with the status received; otherwise the process of the natural key (empNrinsc,
    // prcTpproc, prcNrproc) is updated, or a new one inserted, with status 1101. The creation
    // columns are written by the insert only; the modification columns take the request's user
    // and the database's time. A natural key another process holds is refused by the table's
    // unique key. Sets the model's id. Dates are pt-BR texts (blank: null; another text
    // fails with "Data inválida '<text>'" before anything is written).
    TReinfR1070& AppendEditRecord(TReinfR1070& AReinfR1070, TTipoAcaoGravar ATipoAcaoGravar,
                                  TRequestRef Req);
    // The stored row a save writes: tpPut the model's id (0 when none), else the process of its
    // natural key (employer, kind and number of the process; 0 when none).
    int RowFor(const TReinfR1070& AReinfR1070, TTipoAcaoGravar ATipoAcaoGravar);
    // Whether the process Aid exists, and whether it is AEntity's.
    bool Exists(int Aid);
    bool IsOfEntity(int Aid, int AEntity);
    // Deletes the process (its entries go with it: cascading key); true when a row went. A
    // database error is raised again as a plain failure.
    bool DeleteRecordById(int Aid);
    // Every reason that forbids deleting the process, under the path "DELETE": a receipt, a
    // protocol (each its own message), a service invoice of a liquidation or restos
    // liquidation whose process rows carry its number. Nothing for an id of no process. Status
    // true exactly when nothing was found; an exception gives one entry "undefined".
    TReturnError VerificaExclusao(int Aid);

private:
    IConnection& FConnection;
};
