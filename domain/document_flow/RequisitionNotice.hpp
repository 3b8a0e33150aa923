#pragma once

#include <stdexcept>
#include <string>

#include "domain/budget/IntegrationCalls.hpp"
#include "framework/HttpClient.hpp"
#include "framework/Json.hpp"
#include "framework/Logs.hpp"
#include "framework/ModelBase.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"

// What the procurement system is told of the requisitions a liquidation (of the current year or
// of restos) takes or gives back: the same call for both, each building its own rows.
namespace TRequisitionNotice {

const std::string kEndPoint = "api/v1/torvane/integracao/share/contabil/requisicao/liquidacao";
constexpr int kProcurementSystem = 8;

// One requisition as the procurement system hears of it; a key without a value is null.
inline TJson Row(int ACdRequisicao, int AAno, int AEmpenho, int AEmpAno, int AEntidade,
                 int ALiqNumero, const std::string& ALiqData) {
    const auto number = [](int AValue) { return AValue == kNullInt ? TJson() : TJson(AValue); };
    return TJson{{"cdrequisicao", number(ACdRequisicao)},
                 {"ano", number(AAno)},
                 {"empNum", number(AEmpenho)},
                 {"empAno", number(AEmpAno)},
                 {"empEnt", number(AEntidade)},
                 {"liqNumero", number(ALiqNumero)},
                 {"liqData", ALiqData}};
}

// The prepared call for the live request, or for its snapshot.
inline TRecSendRequest CallOf(const std::string& ABody, IConnection& AConnection, int AEntity,
                              const THorseRequest& Req) {
    return TIntegrationCalls::MakeParams(TTipoRequisicao::trPost, kEndPoint, ABody, AConnection,
                                         AEntity, kProcurementSystem, Req);
}
inline TRecSendRequest CallOf(const std::string& ABody, IConnection& AConnection, int AEntity,
                              const TRequestContent& ASnapshot) {
    return TIntegrationCalls::MakeParamsStored(TTipoRequisicao::trPost, kEndPoint, ABody,
                                               AConnection, AEntity, kProcurementSystem, ASnapshot);
}

// Sends ARows on the server of AEntity with the request's exercise, entity and month as headers,
// the body logged under ATag; a refusal raises the server's answer text.
template <typename TRequest>
void Send(const TJson& ARows, const TKvDadosCompetencia& ADados, int AEntity,
          IConnection& AConnection, const TRequest& ARequest, const std::string& ATag) {
    const TJson body{{"requisicaoContabils", ARows}};
    TRecSendRequest call = CallOf(body.dump(), AConnection, AEntity, ARequest);
    call.FHeader->push_back("exercicio=" + std::to_string(ADados.exercicio));
    call.FHeader->push_back("entidade=" + std::to_string(ADados.entidade));
    call.FHeader->push_back("competencia=" + std::to_string(ADados.competencia));
    call.TerminarComBarra = false;
    TLibFunctions::PrintLogs(Tlogs{ATag, body.dump()}, Settings().ShowLogs);
    const TRecResponse response = TLibFunctions::sendRequest(call);
    if (response.StatusCode != 200 && response.StatusCode != 201)
        throw std::runtime_error(response.Content);
}

}  // namespace TRequisitionNotice
