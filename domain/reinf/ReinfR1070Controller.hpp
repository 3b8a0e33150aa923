#pragma once
#include "domain/reinf/ReinfR1070.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;
class THorseResponse;

// The R-1070 processes under "api/v1/torvane/contabil/reinfr1070/": the list, the detail with
// every suspension entry ("detalhe/"), the lookup of the processes valid at a date for one tax
// ("processos/"), the save of a process with its entries and the delete after its check.
// Nothing of it is posted: no answer carries a book-generation request.
class TreinfR1070Controller {
public:
    static void Registry();

    static void doList(THorseRequest& Req, THorseResponse& Res);
    static void doListProcessos(THorseRequest& Req, THorseResponse& Res);
    // The first process the query selects ("id", ...) with all its entries, unpaged; fails
    // with "Processo do Reinf não localizado." when none.
    static void doListDetalhe(THorseRequest& Req, THorseResponse& Res);
    // POST and PUT alike: an id below 1 inserts (or updates the process of the same natural
    // key), any other updates that process. Every rule is answered at once before anything is
    // written; the process and its entries, which replace the stored ones (new ids), are
    // written in one transaction, and the answer follows the commit.
    static void doInsertUpdate(THorseRequest& Req, THorseResponse& Res);
    // Refused while the process was sent or a service invoice uses its number; the process's
    // entries go with it.
    static void doDeleteRecord(THorseRequest& Req, THorseResponse& Res);

    // Every rule of a save, paths the JSON names of the process's or an entry's members;
    // status true exactly when nothing failed; an exception gives one entry "undefined".
    static TReturnError validaProcessoR1070(const TReinfR1070Detalhe& AProcesso);
    // Inside the caller's transaction: the process's stored entries deleted and the detail's
    // inserted under its id, in order.
    static void salvaSuspensaoR1070(TReinfR1070Detalhe& AProcesso, TTipoAcaoGravar AAction,
                                    IConnection& AConnection);
};
