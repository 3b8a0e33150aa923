#pragma once
#include <functional>
#include <string>
#include <vector>

#include "domain/accounting/ImportLock.hpp"
#include "framework/Connection.hpp"
#include "framework/Json.hpp"
#include "framework/ReturnDefault.hpp"

class TRequestContent;
class THorseRequest;
class THorseResponse;
struct TKvDadosCompetencia;

// The job of a year-opening import (restos carry-over, opening balances), in one order:
// the start's log line, the exercise's update mark, the lock of the import's entities (one
// another import holds refuses, naming it), the history row, each unit of work after its
// heart-beat, the release, the history's end and the success text. A failure gives the
// entities back at once (a failed release is only logged), rolls back and is thrown on.
namespace TYearOpeningImport {

// The route that starts the job: a body that is an object and reads as the import's model
// (ACheckBody), the request's exercise open for postings, the job launched with the query's
// "consolidado", its command line logged under AJobTag, the protocol as the answer.
void Launch(THorseRequest& Req, THorseResponse& Res, const std::string& ASwitch,
            const std::string& AJobTag, const std::function<void(const TJson&)>& ACheckBody);

struct TSteps {
    std::string StartTag;    // the log tag of "Iniciando os lançamentos da conciliação"
    std::string ReleaseTag;  // the log tag of a release that failed after a failure
    std::function<void(int AExercicio)> MarkUpdate;
    // Read before the start's log line; each unit runs after a heart-beat of the lock.
    std::function<std::vector<std::function<void()>>()> Units;
    // The success text, once the entities are given back.
    std::function<std::string()> Success;
};

TReturnError Run(TRequestContent& Req, IConnection& AConnection, TImportLockDAO& ALock,
                 const TKvDadosCompetencia& AContext, const std::string& AConsolidado,
                 const TSteps& ASteps, TReturnError AResult);

}  // namespace TYearOpeningImport
