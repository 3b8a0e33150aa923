#pragma once
#include <initializer_list>
#include <string>

#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

// The delete checks of the registers: each reference is a statement that selects a row of a
// table naming the record (the record's key bound as :ID) and the message that refuses the delete
// while such a row exists. Every reference is looked at, so the answer lists all of them at once.
namespace TReferenceCheck {

struct TReference {
    const char* Sql;      // "SELECT FIRST 1 1 FROM CON_AGENCIA WHERE BAN_CODIGO = :ID"
    const char* Message;  // the refusal, pt-BR
};

// What a failure of a statement leaves in the answer: the refusals found before it and the
// failure, or the failure alone.
enum class TOnFailure { KeepFound, OnlyTheFailure };

// One entry {"path": APath, "message"} per reference found; status true when none was. A
// failing statement adds {"path": "undefined", "message": its text} and sets status false.
TReturnError Check(IConnection& AConnection, std::initializer_list<TReference> AReferences, int AId,
                   const std::string& APath = "undefined",
                   TOnFailure AOnFailure = TOnFailure::KeepFound);

}  // namespace TReferenceCheck
