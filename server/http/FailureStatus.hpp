#pragma once
#include <exception>
#include <string>

class THorseResponse;

// The one place a failure becomes an answer. Failures travel to here with their own type; the
// kind says the status, and the status of each kind is one row of one table (FailureStatus.cpp).
namespace TFailureStatus {

enum class TKind {
    // The database out of reach, out of space, damaged or busy past its bound, or a login its
    // server refused: the service's failure, not the request's.
    Unavailable,
    // The write met another transaction's change of the same rows: trying again may pass.
    Conflict,
    // An invalid value of the request (std::invalid_argument).
    Invalid,
    // Any other failure of a handler that answers with its resource's own failure text.
    Handler,
    // Any other failure that reached the listener without a handler's answer.
    Unexpected,
};

struct TAnswer {
    TKind Kind;
    int Status;
    // The envelope's data text (the resource's failure text) and its error text.
    std::string Message;
    std::string Error;
};

// The text of an unexpected failure; its detail goes to the log only.
extern const char* const kUnexpectedText;

int StatusOf(TKind AKind);

// The answer of a failure of a handler whose resource says AFailureText when it fails.
TAnswer OfHandler(const std::exception& AError, const std::string& AFailureText);
// The answer of a failure no handler answered.
TAnswer OfEscaped(const std::exception& AError);

// Logs {ATag, the failure's own text} (always for the service's and the unexpected failures,
// else when ALog) and sends the answer.
void Answer(THorseResponse& Res, const TAnswer& AAnswer, const std::string& ATag,
            const std::exception& AError, bool ALog);

}  // namespace TFailureStatus
