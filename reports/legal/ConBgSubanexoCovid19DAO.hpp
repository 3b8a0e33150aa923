#pragma once
#include <memory>

#include "framework/Connection.hpp"
#include "reports/legal/ConBgSubanexoCovid19.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;

// The lines of the COVID-19 sub-annex (CON_BG_SUBANEXO_COVID19) of the request's exercise and
// entity, on the caller's connection; the caller owns the transaction.
class TConBgSubanexoCovid19DAO {
public:
    explicit TConBgSubanexoCovid19DAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The layout lines of annex 5 in the request's exercise, of group 1 when grupo is 1 and of
    // every other group otherwise, with the request's entity's amounts (0 where none is
    // stored), filtered and ordered by the query; paged unless APaged is false. nullptr when
    // the layout has none.
    std::shared_ptr<TConBgSubanexoCovid19sList> getConBgSubanexoCovid19(THorseRequest& Req,
                                                                        int grupo,
                                                                        bool APaged = true);
    // Stores the line under its id (the layout line) and the request's exercise and entity
    // (written back into the line), replacing the row of that key; the action does not matter.
    TConBgSubanexoCovid19& AppendEditRecord(TConBgSubanexoCovid19& AConBgSubanexoCovid19,
                                            TTipoAcaoGravar ATipoAcaoGravar, THorseRequest& Req);
    // Deletes line Aid of the request's exercise and entity (its actions stay); whether a row
    // went.
    bool DeleteRecordById(THorseRequest& Req, int Aid);

private:
    IConnection& FConnection;
};

// The actions beside the COVID-19 sub-annex (CON_BG_SUBANEXO_COVID19_ACAO) of the request's
// exercise and entity.
class TConBgSubanexoCovid19AcaoDAO {
public:
    explicit TConBgSubanexoCovid19AcaoDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The actions, filtered and ordered by the query; paged unless APaged is false. nullptr for
    // none.
    std::shared_ptr<TConBgSubanexoCovid19AcaosList> getConBgSubanexoCovid19Acao(THorseRequest& Req,
                                                                               bool APaged = true);
    // tpPost stores the action under the next number of the request's exercise and entity (a
    // number another save took meanwhile is refused by the key, and the next is tried); tpPut
    // writes action "id", inserting it under that number when there is none. A missing code or
    // type is stored as 0, a blank text as null.
    TConBgSubanexoCovid19Acao& AppendEditRecord(TConBgSubanexoCovid19Acao& AConBgSubanexoCovid19Acao,
                                                TTipoAcaoGravar ATipoAcaoGravar,
                                                THorseRequest& Req);

private:
    IConnection& FConnection;
};
