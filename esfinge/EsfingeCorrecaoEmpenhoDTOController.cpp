#include "esfinge/EsfingeCorrecaoEmpenhoDTOController.hpp"

#include <stdexcept>

#include "esfinge/EsfingeConfigController.hpp"
#include "esfinge/EsfingeEmpenhoCorrecaoDAO.hpp"
#include "esfinge/EsfingeExport.hpp"
#include "framework/Ascii.hpp"
#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace EsfingeCorrecaoEmpenhoDetail {

// What differs between the three kinds of correction.
struct TKind {
    const char* Code;
    const char* Member;
    const char* Column;
    const char* EndPoint;
    const char* Suffix;
    const char* NotFound;
};

const TKind* KindOf(const std::string& ATipo) {
    static const TKind kinds[] = {
        {"CONT", "numeroContratoOuAditivo", "CONT_NR_ESFINGE",
         "/execucaoorcamentaria/empenhosemcontrato/enviar", " sem Contrato",
         "Correção de empenho sem contrato não encontrado"},
        {"LICIT", "numeroEdital", "LICIT_NR_ESFINGE",
         "/execucaoorcamentaria/empenhosemlicitacao/enviar", " sem Licitação",
         "Correção de empenho sem licitação não encontrado"},
        {"CONV", "numeroConvenioOuAditivo", "CONV_NR_ESFINGE",
         "/execucaoorcamentaria/empenhosemconvenio/enviar", " sem Convênio",
         "Correção de empenho sem convênio não encontrado"}};
    for (const TKind& kind : kinds)
        if (ATipo == kind.Code)
            return &kind;
    return nullptr;
}

}  // namespace EsfingeCorrecaoEmpenhoDetail

void TEsfingeCorrecaoEmpenhoDTOController::Registry() {
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get,
         std::string(TEsfingeExport::kRoot) + "/execucaoorcamentaria/correcaoempenho/:codigoUG",
         &TEsfingeCorrecaoEmpenhoDTOController::doSend},
    });
}

std::shared_ptr<TTblProtocoloRequisicoes> TEsfingeCorrecaoEmpenhoDTOController::doSendCallBack(
    THorseRequest& req, const TQueryDict& ADocument) {
    return TEsfingeExport::LaunchJob(req, "COR", &ADocument);
}

void TEsfingeCorrecaoEmpenhoDTOController::doSend(THorseRequest& Req, THorseResponse& Res) {
    TEsfingeExport::JobRoute(Req, Res, "COR", "[TEsfingeCorrecaoEmpenhoDTOController.doSend]",
                             "Não foi possível enviar a correção do empenho");
}

TEsfingeRetornoList TCorrecaoEmpenhoDTOController::Send(TRequestRef ARequest,
                                                       const std::string& ATipo,
                                                       const TJson* ADocument) {
    try {
        if (!ADocument)
            throw std::runtime_error("Dados inválidos.");
        const auto* kind = EsfingeCorrecaoEmpenhoDetail::KindOf(ATipo);
        if (!kind)
            throw std::runtime_error("O tipo da correção é inválido.");
        TRecSendRequest request = TRecSendRequest::New();
        request.TipoRequisicao = TTipoRequisicao::trPost;
        request.EndPoint = kind->EndPoint;
        request.Body = ADocument->dump();
        return TEsfingeConfigControllerClass::send(ARequest, request);
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"[TCorrecaoEmpenhoDTOController.Send]", e.what()},
                                 Settings().ShowLogs);
        throw;
    }
}

TReturnError TEsfingeCorrecaoEmpenhoDTOController::doSendProtocolo(IConnection& Aconnection,
                                                                   TRequestContent& ARequest,
                                                                   const std::string& AidProtocol) {
    using namespace EsfingeCorrecaoEmpenhoDetail;
    const TEsfingeJobShape shape{
        "[TEsfingeCorrecaoEmpenhoDTOController.doSendProtocolo]", "CORRECAO",
        [](const std::string& AName) {
            return "Não foi possível enviar a correção do empenho " + AName +
                   " para o sistema e-Sfinge";
        }};
    return TEsfingeExport::RunJob(
        Aconnection, ARequest, AidProtocol, shape, [&](TEsfingeJobRecord& ARecord) {
            const auto tipo = ARequest.query.find("tipo");
            if (tipo == ARequest.query.end())
                throw std::runtime_error("O qyery Params tipo é Obrigatório");
            const TKind* kind = KindOf(tipo->second);
            if (!kind)
                throw std::runtime_error("O tipo da correção é inválido.");
            TEsfingeEmpenhoCorrecaoDAOClass dao(nullptr, Aconnection, ARequest);
            auto rows = dao.getCorrecaoEmpenho(ARequest);
            if (!rows || rows->DataSet().IsEmpty())
                throw std::runtime_error(kind->NotFound);
            TClientDataSet& row = rows->DataSet();
            row.First();
            const TJson document{
                {"anoEmpenho", EsfingeExportValues::Integer(row, "EXE_ANO")},
                {"numeroEmpenho", EsfingeExportValues::Integer(row, "EMP_N_EMPENHO")},
                {"unidadeOrcamentaria", EsfingeExportValues::Digits(row, "ORG_UNIDADE")},
                {kind->Member, EsfingeExportValues::Text(row, kind->Column)}};
            ARecord.Id = static_cast<int>(row.ValueByName("ID").AsInteger());
            ARecord.Key = row.ValueByName("EMP_N_EMPENHO").AsString() + "/" +
                          row.ValueByName("EXE_ANO").AsString();
            ARecord.Name = TAscii::Trim(ARecord.Key);
            const int remittance = TEsfingeExport::RemittanceOf(
                TCorrecaoEmpenhoDTOController::Send(ARequest, kind->Code, &document));
            if (remittance > 0) {
                TKvDadosCompetencia context = ContextOf(ARequest);
                dao.setIdRemessa(remittance, ARecord.Id, context.exercicio, kind->Code);
            }
            return "Correção do empenho " + ARecord.Name + kind->Suffix +
                   " enviado para o e-Sfinge";
        });
}
