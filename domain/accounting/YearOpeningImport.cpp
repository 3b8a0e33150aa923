#include "domain/accounting/YearOpeningImport.hpp"

#include <stdexcept>

#include "domain/accounting/TransportaRestosSelController.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/Logs.hpp"
#include "framework/OpenedExercise.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/JobLauncher.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace YearOpeningImportDetail {

void Log(const std::string& ATag, const std::string& AText) {
    TLibFunctions::PrintLogs(Tlogs{ATag, AText}, Settings().ShowLogs);
}

}  // namespace YearOpeningImportDetail

void TYearOpeningImport::Launch(THorseRequest& Req, THorseResponse& Res,
                                const std::string& ASwitch, const std::string& AJobTag,
                                const std::function<void(const TJson&)>& ACheckBody) {
    using YearOpeningImportDetail::Log;
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        throw std::runtime_error("O corpo da requisição não é um objeto JSON.");
    ACheckBody(*body);
    // The import writes into the request's exercise: a closed one starts no job.
    TOpenedExercise::RequireOpenForPostings(*TLibFunctionsDatabase::newConnection(Req),
                                            ContextOf(Req).exercicio);
    const std::string consolidado = Req.QueryValue("consolidado");
    const auto protocol = TJobLauncher::Launch(Req, ASwitch, "-t", consolidado);
    Log(AJobTag, TImportacaoTexts::LoggedCommandLine(
                     ASwitch, protocol->Fid, Req.Header("sistema"), Req.Header("entidade"),
                     Req.Header("competencia"), Req.Header("exercicio"), Req.Header("idusuario"),
                     consolidado));
    Log(AJobTag, "chamou a função");
    TResourceHandler::AnswerModel(Req, Res, protocol.get());
}

TReturnError TYearOpeningImport::Run(TRequestContent& Req, IConnection& AConnection,
                                     TImportLockDAO& ALock, const TKvDadosCompetencia& AContext,
                                     const std::string& AConsolidado, const TSteps& ASteps,
                                     TReturnError AResult) {
    using YearOpeningImportDetail::Log;
    TReturnError& result = AResult;
    const int exercicio = AContext.exercicio;
    bool locked = false;
    try {
        const auto units = ASteps.Units();
        Log(ASteps.StartTag, "Iniciando os lançamentos da conciliação");
        ASteps.MarkUpdate(exercicio);
        if (const int busy = ALock.Take(AConsolidado, AContext.entidade)) {
            result.status = false;
            result.add(nullptr, "transportaSaldo",
                       TImportacaoTexts::EntidadeOcupada(ALock, Req, busy));
            return result;
        }
        locked = true;
        ALock.doInsereHistorico(exercicio, AConsolidado, AContext.idusuario, AContext.entidade);
        for (const auto& unit : units) {
            ALock.doSetHistorico(exercicio, AConsolidado, AContext.idusuario, AContext.entidade);
            unit();
        }
        ALock.dosetEntidade(AConsolidado, AContext.entidade, "N");
        locked = false;
        ALock.dodeleteHistorico(exercicio, AConsolidado, AContext.idusuario, AContext.entidade);
        result.messageSucesso = ASteps.Success();
    } catch (const std::exception&) {
        // The next import need not wait for the lock to turn stale.
        if (locked) {
            try {
                ALock.dosetEntidade(AConsolidado, AContext.entidade, "N");
            } catch (const std::exception& release) {
                Log(ASteps.ReleaseTag, release.what());
            }
        }
        AConnection.RollBackTransaction();
        throw;
    }
    return result;
}
