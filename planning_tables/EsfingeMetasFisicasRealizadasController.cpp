/*
 * Sends the achieved physical goals of one exercise when its GET route is called. doSend gives
 * TEsfingeSyncAssembler::Run a callback that builds the model from the active PPA opening and the
 * goal rows and hands it to Send, and another that stamps the shipment id by exercise and entity.
 * A missing opening or an empty goal list throws before Send is reached.
 */
#include "planning_tables/EsfingeMetasFisicasRealizadasController.hpp"

#include <stdexcept>

#include "esfinge/EsfingeExport.hpp"
#include "esfinge/EsfingePackSender.hpp"
#include "esfinge/MetasFisicasRealizadaslController.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "planning_tables/EsfingePlanningLookups.hpp"
#include "planning_tables/PpaAcoesMetasRealizadasDAO.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/core/RegisterResource.hpp"

namespace {

// Maps a JSON null to kNullInt, which keeps a missing number apart from a real 0.
int IntegerOf(const TClientDataSet& ARow, const char* AColumn) {
    const TJson value = EsfingeExportValues::Integer(ARow, AColumn);
    return value.is_null() ? kNullInt : value.get<int>();
}

}  // namespace

TEsfingeRetornoList TEsfingeMetasFisicasRealizadasController::Send(
    TRequestRef ARequest, TMetasFisicasRealizadasModel* AModel) {
    return TMetasFisicasRealizadaslController::Send(ARequest, AModel);
}

void TEsfingeMetasFisicasRealizadasController::doSend(THorseRequest& Req, THorseResponse& Res) {
    const TEsfingeSyncShape shape{"[TEsfingeMetasFisicasRealizadasController.doSend]",
                                  "Não foi possível enviar as Metas Realizadas para o sistema Esfinge",
                                  "METAS REALIZADAS"};
    TEsfingeSyncAssembler::Run(
        Req, Res, shape,
        [&](IConnection& AConnection, TEsfingeSyncRecord& ARecord) {
            TKvDadosCompetencia context = ContextOf(Req);
            TMetasFisicasRealizadasModel model;

            const auto opening =
                TEsfingePlanningLookups::AberturaAtiva(AConnection, Req, context.exercicio);
            if (!opening)
                throw std::runtime_error("PPA abertura não encontrada");
            // The opening supplies the plan's first year and the context the year reported: an
            // opening that starts in 2022 and exercise 2025 give 2022 and 2025.
            model.FAnoInicioPPA = opening->Inicio;
            model.FAnoRealizacao = context.exercicio;
            // There is no law row to name the record, so the exercise serves as both id and key:
            // 2025 and "2025".
            ARecord.Id = context.exercicio;
            ARecord.Key = std::to_string(context.exercicio);

            TPpaAcoesMetasRealizadasDAOClass goalsDao(nullptr, AConnection, Req);
            const auto goals = goalsDao.getMetaFisicaRealizadaDTO(context.exercicio);
            TClientDataSet& rows = goals->DataSet();
            // Tested before the loop, so a model without goals is not sent.
            if (rows.IsEmpty())
                throw std::runtime_error("Meta Realizada não encontrada");
            for (rows.First(); !rows.Eof(); rows.Next()) {
                TMetasFisicas& goal = model.FMetasFisicasRealizadas.add();
                goal.FCodigoAcao = IntegerOf(rows, "AC_CODIGO");
                goal.FTipoAcao = IntegerOf(rows, "TIPO_ACAO");
                goal.FDescricaoUnidadeMedida = rows.ValueByName("UNMED_DESCRICAO").AsString();
                goal.FQuantidadeUnidadeMedida =
                    TLibFunctions::CurToFBCur(rows.ValueByName("META_REALIZADA").AsFloat());
            }
            return Send(Req, &model);
        },
        [](IConnection& AConnection, int AIdRemessa, int AExercicio, int AEntidade) {
            // Built without a request, since exercise and entity arrive as arguments.
            TPpaAcoesMetasRealizadasDAOClass(nullptr, AConnection, nullptr)
                .setIdRemessa(AIdRemessa, AExercicio, AEntidade);
        });
}

void TEsfingeMetasFisicasRealizadasController::Registry() {
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, std::string(TEsfingeExport::kRoot) + "/metasfisicasrealizadas/:codigoUG", doSend},
    });
}
