#pragma once
#include <memory>
#include <string>

#include "domain/budget/TboProjat.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The projects and activities (TBO_PROJAT) of the request's exercise.
class TTboProjatDAO {
public:
    explicit TTboProjatDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The rows of the request's exercise ("tboProjats"), filtered, ordered and paged by the
    // request; nullptr when none.
    std::shared_ptr<TTboProjatsList> getTboProjat(TRequestRef Req);
    // Writes the row under the request's exercise, whatever the body's. A new row (tpPost)
    // without a number of its own takes the next PRJ_CODIGO of the exercise (a concurrent
    // insert that took it makes this one take the following); a number given, or tpPut,
    // stores the row under that number, updating the exercise's row that has it. USUARIO is
    // the request's user, DATAMOD the server's date; PRJ_CODIGO and ID come back as stored.
    TTboProjat& AppendEditRecord(TTboProjat& ATboProjat, TTipoAcaoGravar ATipoAcaoGravar,
                                 TRequestRef Req);
    // True when the row of that ID went; a refusal of the database is raised with its message.
    bool DeleteRecordById(int Aid);
    // A project or activity that an appropriation of its exercise names stays: the refusal
    // names how many.
    TReturnError VerificaExclusao(int Aid);

private:
    static std::string getSQLProjat();

    IConnection& FConnection;
};
