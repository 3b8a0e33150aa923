#pragma once
#include <string>

#include "framework/Json.hpp"

// The data access refuses a text longer than its column before the statement runs and names
// what it knows: the statement's parameter ("O campo EMP_HISTORICO excede ...", "O campo P5
// excede ...") or nothing ("Um texto informado excede ..."). The user sent a member of a body
// (or a query value): these name that member instead, for an answer or for a job's protocol.
namespace TTooLongText {

// AText with each "O campo <name> excede o tamanho permitido: o limite é de <n> caracteres."
// and "Um texto informado excede ..." rewritten for ABody (what the user sent, objects at any
// depth, arrays of them): the member whose text has more than
// <n> characters (blanks at the end do not count, as the database drops them), the one named
// like the parameter when several are ("EMP_HISTORICO" is "empHistorico"); "Um dos campos <a>,
// <b> excede ..." when several are and none is named so; "Um texto informado excede ..." when no
// member of the body is that long (a text the server made). A name the body has is kept.
std::string NameTheMember(const std::string& AText, const TJson& ABody);

// The same for every text of an answer (an envelope's message, error, data and its entries);
// an entry whose message names one member gets that member as its "path" when it had none.
void NameTheMembers(TJson& AAnswer, const TJson& ABody);

// The refusal of a member's text longer than ALimit characters, in the same words ("O campo
// <member> excede o tamanho permitido: o limite é de <n> caracteres."); empty when it fits
// (blanks at the end do not count). For texts no statement bounds.
std::string RefusalOf(const std::string& AMember, const std::string& AText, size_t ALimit);

}  // namespace TTooLongText
