#pragma once
#include <string>

#include "framework/HttpClient.hpp"
#include "framework/Json.hpp"

class THorseRequest;
class THorseResponse;
class TRequestContent;

// What the general-service routes under "api/v2/torvane/esfinge/servicos-gerais" share: the
// prefix, the encoding of route values, the answer models and the pass-through of one call.
namespace EsfingeServicosGerais {

inline constexpr const char* kPrefix = "api/v2/torvane/esfinge/servicos-gerais";

// A value percent-encoded as a path segment or query value (letters, digits and "-._~" stay).
std::string Encoded(const std::string& AValue);
// A snapshot of Req whose "codigoUG" is the query's "codigoUG", else the entity's LRF
// identifier: the UG these routes act for.
TRequestContent WithUg(THorseRequest& Req);
// The service's answer as the result list of one answer model.
TJson AssuntoList(const TJson& AAnswer);
TJson ConsultaList(const TJson& AAnswer);
// Runs ACall; 200 with {"modelArray": [...]} as data, or 400 with the failure as data and
// AFailure as error, logged under ATag.
void Answer(THorseRequest& Req, THorseResponse& Res, const std::string& ATag,
            const std::string& AFailure, const std::function<TJson()>& ACall);

}  // namespace EsfingeServicosGerais
