#pragma once
#include <memory>

#include "framework/Connection.hpp"
#include "reports/legal/ConBgAlunosFundeb.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;

// The FUNDEB pupils (CON_BG_ALUNOS_FUNDEB) of the request's exercise and entity, on the
// caller's connection; the caller owns the transaction.
class TConBgAlunosFundebDAO {
public:
    explicit TConBgAlunosFundebDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The group 1 lines of annex 42 in the request's exercise with the request's entity's
    // numbers (0 where none is stored, no id), filtered, ordered and paged by the query; nullptr
    // when the layout has none.
    std::shared_ptr<TConBgAlunosFundebArrayList> getConBgAlunosFundeb(THorseRequest& Req);
    // Stores the line under its line and group and the request's exercise and entity (written
    // back into the line), replacing the row of that key, and reads back its id; the action does
    // not matter.
    TConBgAlunosFundeb& AppendEditRecord(TConBgAlunosFundeb& AConBgAlunosFundeb,
                                         TTipoAcaoGravar ATipoAcaoGravar, THorseRequest& Req);
    // Deletes row Aid of the request's exercise and entity; whether a row went.
    bool DeleteRecordById(int Aid, THorseRequest& Req);
    // Deletes every row of exercise Aexe_ano and entity Aent_codigo.
    void DeleteRecordByAno(int Aexe_ano, int Aent_codigo);

private:
    IConnection& FConnection;
};
