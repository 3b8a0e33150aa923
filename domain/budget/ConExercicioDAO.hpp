#pragma once
#include <memory>

#include "domain/budget/ConExercicioModel.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;
class TRequestContent;

// The fiscal years (CON_EXERCICIO). The exercise routes list and save them through this class,
// and the liquidation, restos and sibling-system batch code read them through it.
class TConExercicioDAO {
public:
    explicit TConExercicioDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The years the query selects ("conExercicios"), newest first unless "orderBy" says
    // otherwise, each with the texts of its two states ("status", "statusOrcamento") and "ipc11"
    // 0 where the column is null; paged by the request. nullptr when none matches.
    std::shared_ptr<TConExerciciosList> getConExercicio(THorseRequest& Req);
    // The same, selected by AFilter in place of the request's query.
    std::shared_ptr<TConExerciciosList> getConExercicio(TRequestRef Req, const TQueryDict& AFilter);
    // The same from a request snapshot (the jobs).
    std::shared_ptr<TConExerciciosList> getConExercicioRequest(TRequestContent& Req);
    // tpPut stores the year "exeAno" (inserting it when it is not there); tpPost stores a new
    // year: the highest stored year plus one, or the request's exercise on an empty table (a
    // year a concurrent save took makes this one take the following). Writes USUARIO (the
    // request's user) and DATAMOD (today) and gives the record with the year stored. A date
    // that is no date fails with "Data inválida '<text>'"; database failures reach the caller.
    TConExercicio& AppendEditRecord(TConExercicio& AConExercicio, TTipoAcaoGravar ATipoAcaoGravar,
                                    TRequestRef Req);

private:
    std::shared_ptr<TConExerciciosList> List(TRequestRef Req, const TQueryDict& AFilter);

    IConnection& FConnection;
};
