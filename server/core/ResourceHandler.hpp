#pragma once
#include <exception>
#include <functional>
#include <string>

#include "framework/Connection.hpp"
#include "framework/Json.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;
class THorseResponse;

// What every handler of a hand-written resource does the same way: the guard that turns any
// failure into its log line and its answer (the status by the failure's kind,
// server/http/FailureStatus.hpp), and the answers themselves.
namespace TResourceHandler {

// Runs AWork. Any exception is answered by AnswerFailure.
void Guarded(THorseResponse& Res, const std::string& ATag, const std::string& AFailureText,
             const std::function<void()>& AWork);
// A failure of a handler: logged as {ATag, message} (when ShowLogs; always when the database is
// out of reach) and answered with status false, AFailureText as data and the failure's text
// (translated by the envelope) as error: 503 for the database out of reach, else 400.
void AnswerFailure(THorseResponse& Res, const std::string& ATag, const std::string& AFailureText,
                   const std::exception& AError);

// The status of a failure a handler answers in a shape of its own: 503 when the database is out
// of reach (as AnswerFailure), else AOtherwise.
int FailureStatus(const std::exception& AError, int AOtherwise = 400);

// 200 with the model or list under "data"; nullptr (nothing found) gives "data": {}.
void AnswerModel(THorseRequest& Req, THorseResponse& Res, const IJsonMarshal* AModel,
                 int AStatus = 200);
// 200 with AValue under "data" as it is; when the request pages, a top-level "paginacao" with
// numbers follows.
void AnswerJson(THorseRequest& Req, THorseResponse& Res, TJson AValue);
// 200 with AValue answered as a model is (its "paginacao", when the request pages, inside
// "data" with texts).
void AnswerJsonAsModel(THorseRequest& Req, THorseResponse& Res, TJson AValue);
// 400 with status false, no data and AError.
void AnswerError(THorseResponse& Res, const std::string& AError, int AStatus = 400);
// 400 with status false, the entries {"path", "message"} of AErrors as data, no error.
void AnswerValidation(THorseResponse& Res, const TReturnError& AErrors);
// 400 with status false, AText as data and no error (a body that gives no record).
void AnswerFailureText(THorseResponse& Res, const std::string& AText);

// The request's JSON body when it is an object; nullptr otherwise (no record to bind).
const TJson* BodyObject(const THorseRequest& Req);
// The integer of the route parameter AName; raises "Código de <AWhat> inválido: '<text>'".
int IntParam(const THorseRequest& Req, const std::string& AName, const std::string& AWhat);
// An identifier below 1 inserts; any other updates.
TTipoAcaoGravar ActionFor(int AIdentifier);
// AWork in one transaction, committed at the end; a failed commit raises "Falha ao confirmar a
// gravação.". On any failure nothing is committed (the connection rolls back when released).
void InTransaction(IConnection& AConnection, const std::function<void()>& AWork);
// AWork in the transaction AConnection already has open (a save that locked a balance before
// its checks), then its commit; "Falha ao confirmar a gravação." when the commit fails.
void InOpenTransaction(IConnection& AConnection, const std::function<void()>& AWork);

}  // namespace TResourceHandler
