#pragma once
#include <functional>
#include <string>

#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"
#include "server/http/RequestContext.hpp"

class THorseRequest;
class TRequestContent;

// The readers never raise: what does not convert keeps its default, a token that does not
// decode leaves user and the token's idusuario unset.
//
// The one way the program reads a request's context. A live request computes it at its first
// read and keeps it until a header changes (one thread serves a request); the path "/" reads
// nothing. A snapshot reads its stored headers: idSistemaOrigem and AccessConnection are not
// read, and competencia, exercicio and entidade keep only the digits of their headers. An
// empty reference gives the empty context.
TKvDadosCompetencia ContextOf(const THorseRequest& Request);
TKvDadosCompetencia ContextOf(const TRequestContent& Request);
TKvDadosCompetencia ContextOf(const TRequestView& Request);
TKvDadosCompetencia ContextOf(TRequestRef Request);

// The years an exercise may be, in a request's "exercicio" header or a print's filter.
inline constexpr int kFirstExercise = 1900;
inline constexpr int kLastExercise = 2500;
// Why AText, sent as AMember, is no exercise: "O campo <AMember> deve ser um ano de 1900 a
// 2500."; empty when it is one, or blank, or 0 (no exercise).
std::string ExerciseRefusal(const std::string& AText, const std::string& AMember);

// Until the client information is in, the first requests load it: the program binds that
// loading at start-up (it lives with the entities, above this library). Unbound, nothing is
// loaded. ALoadPending must be cheap once the information is in and must not raise.
void BindClientInformationLoader(std::function<void()> ALoadPending);
