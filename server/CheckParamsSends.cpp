// The job routines of the e-Sfinge send, the daily e-signature run, the print of a report and
// the publication of reports (see CheckParams.hpp).

#include <cstdlib>

#include "domain/entities/ConConfiguracoesDAO.hpp"
#include "domain/entities/ConEntidadeDAO.hpp"
#include "esfinge/EsfingeExport.hpp"
#include "framework/IniFile.hpp"
#include "framework/Json.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/LibRtti.hpp"
#include "framework/Logs.hpp"
#include "framework/ProgramFolder.hpp"
#include "framework/SystemConfig.hpp"
#include "reports/ReportsRegistrations.hpp"
#include "server/CheckParams.hpp"
#include "server/core/JobState.hpp"
#include "server/core/ProtocolRequest.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/StatusProtocol.hpp"
#include "signatures/ViDoziController.hpp"
#include "signatures/ViDoziState.hpp"

namespace CheckParamsSends {

const std::string kEsfingeTag = "[TCheckParams.esfinge]";

void Log(const std::string& ATag, const std::string& AText) {
    TLibFunctions::PrintLogs(Tlogs{ATag, AText}, Settings().ShowLogs);
}

void Update(TCheckParams::TJobProtocol& AJob, TtypeMessage AMessage) {
    TProtocolRequestController::UpdateProtocol(*AJob.Context, *AJob.Row, AJob.Connection.get(),
                                               TtypeProcesso::tpInfo, AMessage, false);
}

// Whether the entity's settings allow sends to the audit court (ESFINGE = 1).
// The stored launching request's entries over the context's own.
void CopyStoredRequest(TRequestContent& AContext, const TContent& AStored) {
    AContext.body = AStored.Fbody;
    for (const auto& [name, value] : AStored.Fheader) AContext.header[name] = value;
    for (const auto& [name, value] : AStored.Fparams) AContext.params[name] = value;
    for (const auto& [name, value] : AStored.Fquery) AContext.query[name] = value;
}

// The e-signature run's state file.
TIniFile ViDoziState() {
    return TIniFile(TProgramFolder::File("ViDozi.ini"));
}

// The context of the e-signature run for a day "dd/mm/yyyy".
TRequestContent ViDoziContext(const std::string& ADay, const std::string& AToken) {
    TRequestContent context;
    context.header["exercicio"] = std::to_string(std::stoi(ADay.substr(6, 4)));
    context.header["competencia"] = std::to_string(std::stoi(ADay.substr(3, 2)));
    context.header["authorization"] = "Bearer " + AToken;
    context.query["hostApiVidozi"] = "IS_NOT_EMPTY";
    context.query["dateDocument"] = ADay;
    return context;
}

// The protocol of a print or a publication; a missing row is logged and gives no row.
TCheckParams::TJobProtocol ReachReportProtocol(const std::string& ATag) {
    TCheckParams::ChildSetUp();
    TCheckParams::TJobProtocol job = TCheckParams::ReachProtocol(false);
    if (!job.Row)
        TLibFunctions::PrintLogs(Tlogs{ATag, "Registro não encontrado."}, true);
    return job;
}

bool After(const std::string& ADay, const std::string& AOther) {
    return ViDoziParseDate(ADay) > ViDoziParseDate(AOther);
}

}  // namespace CheckParamsSends

void TCheckParams::esfingeEnvio() {
    using namespace CheckParamsSends;
    Log(kEsfingeTag, "Início do processo e-Sfinge");
    ChildSetUp();
    Log(kEsfingeTag, "Configuração dos sistema");
    const std::string protocolId = TJobState::Word(TJobState::kProtocol);
    const std::string eventType = TJobState::Word(TJobState::kValue);
    TJobProtocol job = ReachProtocol(true);
    if (!job.Row)
        throw std::runtime_error("Registro não encontrado.");
    auto& context = *job.Context;
    context.header["alias"] = "esfinge";

    // The launch checked the switch; it is read again, as it may have been turned off since.
    const bool allowed = TEsfingeExport::SendsOn(context);
    context.header["enviaresfinge"] = allowed ? "True" : "False";
    if (!allowed) {
        // Nothing is sent; the protocol says so instead of waiting forever.
        job.Row->Fstatus = kProtocolFailed;
        job.Row->Fresponse_content =
            TJson{{"mensagem", TEsfingeExport::kSendsOff}}.dump();
        Update(job, TtypeMessage::tmPrivate);
        return;
    }
    Log(kEsfingeTag, "Get protocolo");
    if (!job.Row->Frequest_content) {
        Log(kEsfingeTag, "Erro ao enviar os arquivos para o e-Sfinge");
        job.Row->Fstatus = kProtocolFailed;
        job.Row->Fresponse_content = TJson{{"mensagem", "Protocolo não localizado"}}.dump();
        Update(job, TtypeMessage::tmPrivate);
        return;
    }
    CopyStoredRequest(context, *job.Row->Frequest_content);
    Log(kEsfingeTag, "inicio do envio dos dados para o e-Sfinge");
    if (context.params.count("codigoUG") == 0 && context.params.count("codigoug") == 0)
        context.params["codigoUG"] =
            std::to_string(TConEntidadeDAO(*job.Connection).getIdentificadorLRF(context));

    const TReturnError result =
        DomainCalls().EsfingeSend(*job.Connection, context, protocolId, eventType);
    if (result.status) {
        job.Row->Fstatus = kProtocolFinished;
        job.Row->Fresponse_content = TJson{{"mensagem", "Finalizado"}}.dump();
        Update(job, TtypeMessage::tmPrivate);
        return;
    }
    // The sender writes its own failure into the protocol; one it left open ends here.
    FailProtocol(protocolId, result.error(tcString));
}

void TCheckParams::viDozi() {
    using namespace CheckParamsSends;
    const std::string tag = "[TCheckParams.viDozi]";
    // The server that started this child claimed the day for it (TViDoziState); a child
    // started otherwise runs only while no run holds the file.
    const char* given = std::getenv(TViDoziState::kClaimVariable);
    const std::string claim = given != nullptr ? given : "";
    bool sendFiles = false;
    bool due = false;
    std::string last;
    {
        TViDoziState state;
        if (state.InProcess() && (claim.empty() || state.Claim() != claim))
            return;
        state.SetClaim(claim);
        try {
            sendFiles = state.SendFiles();
            last = state.LastUpdate();
            state.Ini().WriteBool("VIDOZI", "SEND_FILES", sendFiles);
            if (sendFiles) {
                const std::string today = ViDoziDate();
                due = After(today, last);
                state.Ini().WriteString("VIDOZI", "LAST_UPDATE", due ? ViDoziNextDay(last) : today);
            }
        } catch (...) {
            state.Release(claim);
            throw;
        }
    }
    try {
        if (due) {
            Log(tag, "Início do processo dos viDozi");
            ChildSetUp();
            Log(tag, "Configuração dos sistema");
            auto connection = TLibFunctionsDatabase::newConnection();
            auto settings = TConConfiguracoesDAO(*connection).getConConfiguracoes(nullptr);
            // The token lives only in this context: it is never logged.
            TRequestContent context = ViDoziContext(last, DomainCalls().MakeTokenLx());
            if (settings && settings->Count() > 0)
                DomainCalls().MakeRelatorios(context);
        }
    } catch (...) {
        TViDoziState().Release(claim);
        throw;
    }
    TViDoziState().Release(claim);
}

void TCheckParams::printReport() {
    const std::string tag = "[TCheckParams.printReport]";
    const std::string protocolId = TJobState::Word(TJobState::kProtocol);
    TJobProtocol job = CheckParamsSends::ReachReportProtocol(tag);
    if (!job.Row)
        return;
    if (job.Row->Frequest_content)
        job.Context->body = job.Row->Frequest_content->Fbody;
    if (!TJsonText::Parse(job.Context->body).is_object()) {
        // No report parameters: the protocol says so instead of waiting forever.
        const std::string message = "Não foi encontrado os parâmetros para a requisição.";
        TLibFunctions::PrintLogs(Tlogs{tag, message}, true);
        job.Row->Fstatus = kProtocolFailed;
        job.Row->Fdata_fim = Today();
        job.Row->Fresponse_content = message;
        CheckParamsSends::Update(job, TtypeMessage::tmPrivate);
        return;
    }
    try {
        DomainCalls().PrintReport(*job.Context, protocolId);
        FailProtocol(protocolId, "A impressão terminou sem informar o resultado.");
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{tag, e.what()}, true);
        FailProtocol(protocolId, e.what());
    }
}

void TCheckParams::publicaRelatorios() {
    using namespace CheckParamsSends;
    const std::string tag = "[TCheckParams.publicaRelatorios]";
    const std::string protocolId = TJobState::Word(TJobState::kProtocol);
    TJobProtocol job = CheckParamsSends::ReachReportProtocol(tag);
    if (!job.Row)
        return;
    Log(tag, "Get protocolo");
    if (job.Row->Frequest_content)
        job.Context->body = job.Row->Frequest_content->Fbody;
    try {
        std::shared_ptr<TRelatoriosPublicacaoLista> list;
        if (TJsonText::Parse(job.Context->body).is_object())
            list = JsonStringToModel<TRelatoriosPublicacaoLista>(job.Context->body);
        DomainCalls().Publicacao(*job.Context, list.get(), *job.Connection, protocolId);
    } catch (const std::exception& e) {
        // The publication failed: the protocol says so instead of saying it was done.
        TLibFunctions::PrintLogs(Tlogs{tag, e.what()}, true);
        FailProtocol(protocolId, e.what());
        return;
    }
    Log(tag, "publicação de relatórios concluída.");
    job.Row->Fstatus = kProtocolFinished;
    job.Row->Fdata_fim = Today();
    job.Row->Fresponse_content = "Publicação de relatórios concluída";
    Update(job, TtypeMessage::tmGroup);
}
