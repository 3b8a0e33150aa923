#include "server/http/FailureStatus.hpp"

#include <stdexcept>
#include <typeinfo>

#include "framework/Connection.hpp"
#include "framework/Logs.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/http/HorseResponse.hpp"

namespace TFailureStatus {

namespace {

struct TRow {
    TKind Kind;
    int Status;
};

// A handler's failure answers 400 with its resource's failure text, conflicts included (the
// resources' convention); only the service's own failures and what no handler answered differ.
constexpr TRow kStatuses[] = {
    {TKind::Unavailable, 503}, {TKind::Conflict, 400},   {TKind::Invalid, 400},
    {TKind::Handler, 400},     {TKind::Unexpected, 500},
};

const TDatabaseError* DatabaseErrorOf(const std::exception& AError) {
    return dynamic_cast<const TDatabaseError*>(&AError);
}

// A login refused by the database server is the service's: its configured user is wrong, the
// request cannot help it. The client library's English text stays in the log.
std::string UnavailableText(const TDatabaseError& AError) {
    return AError.IsUnavailable() ? AError.what() : TDatabaseError::kUnavailableText;
}

// The kinds that do not depend on who answers.
bool KnownKind(const std::exception& AError, TKind& AKind, std::string& AText) {
    if (const TDatabaseError* database = DatabaseErrorOf(AError)) {
        if (database->IsUnavailable() || database->IsLoginRefused()) {
            AKind = TKind::Unavailable;
            AText = UnavailableText(*database);
            return true;
        }
        if (database->IsConflict() || database->IsLockConflict()) {
            AKind = TKind::Conflict;
            AText = TDatabaseError::kConflictText;
            return true;
        }
        return false;
    }
    if (dynamic_cast<const std::invalid_argument*>(&AError) != nullptr) {
        AKind = TKind::Invalid;
        AText = AError.what();
        return true;
    }
    return false;
}

// Our own failures are plain runtime errors in pt-BR, as are the kinds the database error
// translates; the others (the engine's own text, the standard library's) are not said.
bool SaysPtBr(const std::exception& AError) {
    if (const TDatabaseError* database = DatabaseErrorOf(AError))
        return database->EngineText() != database->what();
    return typeid(AError) == typeid(std::runtime_error);
}

}  // namespace

const char* const kUnexpectedText =
    "Ocorreu uma falha inesperada ao atender a requisição; ela foi registrada no log do servidor.";

int StatusOf(TKind AKind) {
    for (const TRow& row : kStatuses)
        if (row.Kind == AKind)
            return row.Status;
    return 500;
}

TAnswer OfHandler(const std::exception& AError, const std::string& AFailureText) {
    TAnswer answer{TKind::Handler, 0, AFailureText, AError.what()};
    KnownKind(AError, answer.Kind, answer.Error);
    answer.Status = StatusOf(answer.Kind);
    return answer;
}

TAnswer OfEscaped(const std::exception& AError) {
    TAnswer answer{TKind::Unexpected, 0, "Falha ao atender a requisição.", kUnexpectedText};
    if (KnownKind(AError, answer.Kind, answer.Error)) {
        if (answer.Kind == TKind::Unavailable)
            answer.Message.clear();
    } else if (SaysPtBr(AError)) {
        answer.Error = AError.what();
    }
    answer.Status = StatusOf(answer.Kind);
    return answer;
}

void Answer(THorseResponse& Res, const TAnswer& AAnswer, const std::string& ATag,
            const std::exception& AError, bool ALog) {
    const TDatabaseError* database = DatabaseErrorOf(AError);
    const std::string detail = database != nullptr ? database->EngineText() : AError.what();
    const bool always = AAnswer.Kind == TKind::Unavailable || AAnswer.Kind == TKind::Unexpected;
    if (ALog || always)
        TLibFunctions::PrintLogs(Tlogs{ATag, detail}, true);
    Res.Status(AAnswer.Status).Send(TReturnDefault::getReturn(false, AAnswer.Message, AAnswer.Error));
}

}  // namespace TFailureStatus
