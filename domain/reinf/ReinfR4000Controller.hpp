#pragma once
#include "domain/reinf/ReinfR4000.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

class THorseRequest;
class THorseResponse;
class TRequestContent;

// The R-4000 assessment under "api/v1/torvane/contabil/reinf/apuracaor4000/":
//   GET         the month's creditors ("mes", "entidades"), unpaged
//   POST, PUT   the launch: the body checked, then the job "-apurar4000" started on a new
//               request protocol, which the answer carries; the child runs doSave
class TReinfR4000Controller {
public:
    static void Registry();

    static void doList(THorseRequest& Req, THorseResponse& Res);
    static void doInsertUpdate(THorseRequest& Req, THorseResponse& Res);

    // The entity and the month of a launch body, each required.
    static TReturnError validaApuracao(const TReinfR4000Detalhe& AModel);

    // The job's work: writes the selected rows' events in one transaction; a failure is the
    // entry "erro" of the answer, with nothing of the run left written.
    static TReturnError doSave(TReinfR4000Detalhe& AModel, IConnection& objConnection,
                               const TRequestContent& Req);
};
