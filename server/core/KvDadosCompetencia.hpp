#pragma once
#include <functional>
#include <string>

#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;
class TRequestContent;

// For whom and for what period a request works: entity, user, accounting month and year, the
// calling system and the user's database login carried by the token.
struct TKvDadosCompetencia {
    int entidade = 0;
    int idusuario = 0;
    int competencia = 0;
    int exercicio = 0;
    std::string user;
    std::string key;  // the user's database password
    int idSistemaOrigem = 0;
    std::string token;  // the whole "Authorization" value, "Bearer" included
    TAccessConnection AccessConnection = TAccessConnection::acWeb;
};

// The readers never raise: what does not convert keeps its default, a token that does not
// decode leaves user, key and the token's idusuario unset.
namespace TMakeDadosCompetencia {
// From a live request. The path "/" reads nothing.
void kvDadosCompetencia(const THorseRequest& Req, TKvDadosCompetencia& Result);
// From a snapshot: idSistemaOrigem and AccessConnection are not read, and competencia,
// exercicio and entidade keep only the digits of their headers.
void KvDadosCompetenciaRequest(const TRequestContent& Req, TKvDadosCompetencia& Result);
}  // namespace TMakeDadosCompetencia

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

// The one way the program reads the context. Pass a record whose fields are zero and empty.
void GetDadosCompetencia(const THorseRequest& Request, TKvDadosCompetencia& Result);
void GetDadosCompetencia(const TRequestContent& Request, TKvDadosCompetencia& Result);
// An empty reference leaves Result unchanged.
void GetDadosCompetencia(TRequestRef Request, TKvDadosCompetencia& Result);
// The context of a request as a value.
TKvDadosCompetencia DadosCompetenciaOf(const THorseRequest& Request);
