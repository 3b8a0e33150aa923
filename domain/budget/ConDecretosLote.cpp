#include "domain/budget/ConDecretosLote.hpp"

#include <stdexcept>
#include <string>

#include "domain/budget/ConDecretosController.hpp"
#include "domain/budget/ConDecretosDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/Logs.hpp"
#include "framework/OpenedExercise.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/JobLauncher.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/ProtocolRequest.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConDecretosLoteDetail {

constexpr const char* kPrefix = "api/v1/torvane/contabil/condecretos";

bool Blank(const std::string& AText) { return TAscii::Trim(AText).empty(); }

// POST condecretos/decretolote: the protocol of the batch, whose job runs it.
void InsertUpdateLote(THorseRequest& Req, THorseResponse& Res) {
    TKvDadosCompetencia values = ContextOf(Req);
    // The batch changes decrees of the request's exercise: a closed one starts no job.
    TOpenedExercise::RequireOpenForPostings(*TLibFunctionsDatabase::newConnection(Req),
                                            values.exercicio);
    const auto protocol = TJobLauncher::Launch(Req, "-decretolotes");
    // The command line as the child got it; the token is never on it.
    TLibFunctions::PrintLogs(
        Tlogs{"[TCheckParams.decretolotes]",
              "-decretolotes " + protocol->Fid + " -s " + Req.Header("sistema") + " -e " +
                  std::to_string(values.entidade) + " -c " + std::to_string(values.competencia) +
                  " -y " + std::to_string(values.exercicio) + " -u " +
                  std::to_string(values.idusuario)},
        Settings().ShowLogs);
    TLibFunctions::PrintLogs(Tlogs{"[TCheckParams.decretolotes]", "chamou a função"},
                             Settings().ShowLogs);
    TResourceHandler::AnswerModel(Req, Res, protocol.get());
}

// POST condecretos/publicacao/:id?dataPublicacao=...&veiculocomunicacao=...
void SetPublicacao(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TLibFunctionsDatabase::newConnection(Req);
    TKvDadosCompetencia values = ContextOf(Req);
    const auto parsed = TStrictNumber::ToInt64(TAscii::Trim(Req.Param("id")));
    const int id = parsed && *parsed > 0 && *parsed <= INT32_MAX ? static_cast<int>(*parsed) : 0;
    const std::string data = Req.QueryValue("dataPublicacao");
    if (Blank(data))
        throw std::runtime_error("É necessário informar o query params dataPublicacao.");
    const std::string veiculo = Req.QueryValue("veiculocomunicacao");
    if (Blank(veiculo))
        throw std::runtime_error("É necessário informar o query params veiculocomunicacao.");
    // The decree's exercise must take document changes.
    if (const auto stored = TConDecretosDAO(*connection).getById(id);
        stored && stored->Fent_codigo == values.entidade)
        TOpenedExercise::RequireOpenForPostings(*connection, stored->Fexe_ano);
    bool changed = false;
    TResourceHandler::InTransaction(*connection, [&] {
        changed = TConDecretosDAO(*connection)
                      .setPublicacao(id, values.entidade, values.idusuario, data, veiculo);
    });
    if (changed)
        Res.Status(200).Send(
            TReturnDefault::getReturn(true, "Decreto alterado os dados da publicação.", ""));
    else
        Res.Status(200).Send(TReturnDefault::getReturn(false, "", "lançamento não encontrado."));
}

}  // namespace ConDecretosLoteDetail

template <>
std::shared_ptr<TCondecretossDetalhesLote> JsonToModel<TCondecretossDetalhesLote>(
    const TJson& AJson) {
    return TCondecretossDetalhesLote::FromJson(AJson);
}

// The batch in the "-decretolotes" child: every decree checked first (each must be a stored
// decree of the request's entity and exercise), then all written in one transaction, stamped
// with the user who asked for the batch (not a member of the body).
TReturnError TConDecretosController::doSaveLote(const TRequestContent& Req,
                                                TCondecretossDetalhesLote& AModel,
                                                IConnection& Aconnection) {
    TConDecretosDAO dao(Aconnection);
    TReturnError result = validaDecretoLote(AModel);
    if (!result.status)
        return result;
    // Only decrees of the request's entity and exercise take the batch's data, as only those
    // are saved one by one; another's refuses the whole batch.
    TKvDadosCompetencia dados = ContextOf(Req);
    for (const auto& item : AModel.FCondecretosLote) {
        const auto stored = dao.getById(item->Fid);
        if (!stored || stored->Fexe_ano != dados.exercicio || stored->Fent_codigo != dados.entidade)
            result.add(nullptr, "id", "Decreto não localizado.");
    }
    // The exercise may have been closed since the batch was started.
    if (const std::string refusal = TOpenedExercise::PostingRefusal(Aconnection, dados.exercicio);
        !refusal.empty())
        result.add(nullptr, "exercicio", refusal);
    result.status = result.errorCount() == 0;
    if (!result.status)
        return result;
    TLibFunctions::PrintLogs(Tlogs{"[TConDecretosController.lote]",
                                   "Iniciando os lançamentos da alteração dos decretos em lote"},
                             Settings().ShowLogs);
    // The request's snapshot: its user stamps every decree.
    TRequestContent context(Req);
    const TTipoAcaoGravar action =
        AModel.FCondecretosLote.front()->Fid < 1 ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut;
    try {
        Aconnection.Starttransaction();
        for (const auto& item : AModel.FCondecretosLote)
            dao.AppendEditLote(*item, action, TRequestRef(context));
        if (!Aconnection.CommitTransaction())
            throw std::runtime_error("Falha ao confirmar a gravação.");
    } catch (const std::exception& e) {
        if (Aconnection.InTransaction())
            Aconnection.RollBackTransaction();
        throw;
    }
    return result;
}

void TConDecretosLote::Registry() {
    using namespace ConDecretosLoteDetail;
    const std::string prefix = kPrefix;
    for (const TRegisterRoute& route :
         {TRegisterResource::GuardedRoute(TRouteMethod::Post, prefix + "/decretolote",
                                          "[TConDecretosController.doInsertUpdateLote]",
                                          "Não foi possível salvar o  lote de decretos.",
                                          InsertUpdateLote),
          TRegisterResource::GuardedRoute(TRouteMethod::Post, prefix + "/publicacao/:id",
                                          "[TConDecretosController.doSetPublicacao]",
                                          "Falha ao realizar a alteração da publicação.",
                                          SetPublicacao)})
        TRegisterResource::AddRoute(route.Method, route.Path, route.Handler);
}
