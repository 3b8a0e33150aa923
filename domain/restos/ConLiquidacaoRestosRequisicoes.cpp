// What the procurement server is told of the requisitions a restos liquidation uses.
#include <functional>
#include <string>

#include "domain/document_flow/Reads.hpp"
#include "domain/document_flow/RequisitionNotice.hpp"
#include "domain/restos/ConLiquidacaoRestosController.hpp"
#include "framework/Json.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConLiquidacaoRestosRequisicoesDetail {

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

const std::string kNoticeTag = "[TConLiquidacaoRestosController.enviaRequisicoes]";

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
    TRequisitionNotice::Send(rows, dados, dados.entidade, AConnection, ASnapshot, kNoticeTag);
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
    return [&AConnection, &Req, dados, rows = std::move(rows)] {
        TRequisitionNotice::Send(rows, dados, dados.entidade, AConnection, Req, kNoticeTag);
    };
}

void TConLiquidacaoRestosController::estornaRequisicoesLiquidacao(int AId, IConnection& AConnection,
                                                                  THorseRequest& Req) {
    if (const auto release = preparaEstornoRequisicoes(AId, AConnection, Req))
        release();
}
