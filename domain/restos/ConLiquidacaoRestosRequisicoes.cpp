// What the procurement server is told of the requisitions a restos liquidation uses.
#include <functional>
#include <stdexcept>
#include <string>

#include "domain/budget/IntegrationCalls.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/restos/ConLiquidacaoRestosController.hpp"
#include "framework/HttpClient.hpp"
#include "framework/Json.hpp"
#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConLiquidacaoRestosRequisicoesDetail {

const std::string kEndPoint = "api/v1/torvane/integracao/share/contabil/requisicao/liquidacao";
constexpr int kProcurementSystem = 8;

TJson Element(int ACdRequisicao, int AExeAno, int AEmpenho, int AEmpAno, int AEntidade,
              int ALiqNumero, const std::string& ALiqData) {
    const auto number = [](int AValue) { return AValue == kNullInt ? TJson() : TJson(AValue); };
    return TJson{{"cdrequisicao", number(ACdRequisicao)},
                 {"ano", number(AExeAno)},
                 {"empNum", number(AEmpenho)},
                 {"empAno", number(AEmpAno)},
                 {"empEnt", number(AEntidade)},
                 {"liqNumero", number(ALiqNumero)},
                 {"liqData", ALiqData}};
}

// Sends ARows; a refusal raises the server's answer text.
void Send(TRecSendRequest ACall, const TJson& ABody, const TKvDadosCompetencia& ADados) {
    ACall.FHeader->push_back("exercicio=" + std::to_string(ADados.exercicio));
    ACall.FHeader->push_back("entidade=" + std::to_string(ADados.entidade));
    ACall.FHeader->push_back("competencia=" + std::to_string(ADados.competencia));
    ACall.TerminarComBarra = false;
    TLibFunctions::PrintLogs(
        Tlogs{"[TConLiquidacaoRestosController.enviaRequisicoes]", ABody.dump()},
        Settings().ShowLogs);
    const TRecResponse response = TLibFunctions::sendRequest(ACall);
    if (response.StatusCode != 200 && response.StatusCode != 201)
        throw std::runtime_error(response.Content);
}

}  // namespace ConLiquidacaoRestosRequisicoesDetail

void TConLiquidacaoRestosController::enviaRequisicoesLiquidacao(TConLiquidacaoRestosDetalhe& AModel,
                                                                IConnection& AConnection,
                                                                TRequestContent& ASnapshot) {
    using namespace ConLiquidacaoRestosRequisicoesDetail;
    TJson rows = TJson::array();
    for (const auto& requisicao : AModel.FrequisicaoDetalheArray) {
        if (!requisicao)
            continue;
        requisicao->Fid_liquidacao = AModel.Fid;
        requisicao->Fliq_numero = AModel.Fliq_numero;
        requisicao->Femp_n_empenho = AModel.Femp_n_empenho;
        requisicao->Fexe_ano = AModel.Fexe_ano;
        requisicao->Fent_codigo = AModel.Fent_codigo;
        requisicao->Femp_ano = AModel.Femp_ano;
        rows.push_back(Element(requisicao->Fcdrequisicao, AModel.Fexe_ano, AModel.Femp_n_empenho,
                               AModel.Femp_ano, AModel.Fent_codigo, AModel.Fliq_numero,
                               AModel.Fliq_data));
    }
    if (rows.empty())
        return;
    const TKvDadosCompetencia dados = TDocumentFlow::DadosOf(ASnapshot);
    const TJson body{{"requisicaoContabils", rows}};
    Send(TIntegrationCalls::MakeParamsStored(TTipoRequisicao::trPost, kEndPoint, body.dump(),
                                             AConnection, dados.entidade, kProcurementSystem,
                                             ASnapshot),
         body, dados);
}

std::function<void()> TConLiquidacaoRestosController::preparaEstornoRequisicoes(
    int AId, IConnection& AConnection, THorseRequest& Req) {
    using namespace ConLiquidacaoRestosRequisicoesDetail;
    if (AId <= 0)
        return {};
    auto stored = TDocumentFlow::Opened(
        AConnection,
        "SELECT CDREQUISICAO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_ANO"
        " FROM CON_LIQUIDACAO_RESTOS_REQ WHERE ID_LIQUIDACAO = :ID ORDER BY ID",
        {{"ID", AId}});
    TClientDataSet& data = stored->DataSet();
    if (data.IsEmpty())
        return {};
    TJson rows = TJson::array();
    for (data.First(); !data.Eof(); data.Next()) {
        const auto value = [&](const char* AName) {
            return TEmpRecords::IntOf(data.ValueByName(AName));
        };
        rows.push_back(Element(value("CDREQUISICAO"), value("EXE_ANO"), value("EMP_N_EMPENHO"),
                               value("EMP_ANO"), value("ENT_CODIGO"), value("LIQ_NUMERO"), ""));
    }
    const TKvDadosCompetencia dados = TDocumentFlow::DadosOf(Req);
    TJson body{{"requisicaoContabils", rows}};
    return [&AConnection, &Req, dados, body = std::move(body)] {
        Send(TIntegrationCalls::MakeParams(TTipoRequisicao::trPost, kEndPoint, body.dump(),
                                           AConnection, dados.entidade, kProcurementSystem, Req),
             body, dados);
    };
}

void TConLiquidacaoRestosController::estornaRequisicoesLiquidacao(int AId, IConnection& AConnection,
                                                                  THorseRequest& Req) {
    if (const auto release = preparaEstornoRequisicoes(AId, AConnection, Req))
        release();
}
