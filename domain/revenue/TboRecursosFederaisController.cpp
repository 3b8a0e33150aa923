#include "domain/revenue/TboRecursosFederaisController.hpp"

#include <cmath>
#include <exception>
#include <stdexcept>
#include <string>

#include "domain/revenue/TboRecursosFederaisDAO.hpp"
#include "domain/revenue/TboRecursosFederaisRecDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/ReturnDefault.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "reports/engine/ReportValue.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace TboRecursosFederaisControllerDetail {

const std::string kPrefix = "/api/v1/torvane/contabil/notificacaoRecursos";
const std::string kTag = "TTboRecursosFederaisController";
const std::string kSaveFailure = "Não foi possível salvar a notificação de recursos";
const std::string kListFailure = "Falha ao requisitar a notificação de recursos";

using TRegisterResource::TagOf;

void List(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TTboRecursosFederaisDAO(*connection).getRecursosFederais(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void ListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TTboRecursosFederaisDAO(*connection).getRecursosFederais(Req);
    if (!list || list->Items.empty())
        throw std::runtime_error("Notificação de Recursos não localizada");
    auto detail = TTboRecursosFederaisDetalhe::FromJson(list->Items.front()->Marshal());
    auto rows = TTboRecursosFederaisRecDAO(*connection)
                    .getRecursosFederaisRec(Req, {{"idRecurso", std::to_string(detail->Fid)},
                                                  {"exeAno", std::to_string(detail->Fexe_ano)}});
    if (rows)
        detail->FrecursosFederaisRec = rows->Items;
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

void InsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const TJson* body = TResourceHandler::BodyObject(Req);
    auto model = body ? TTboRecursosFederaisDetalhe::FromJson(*body) : nullptr;
    if (!model)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    const TTipoAcaoGravar action =
        model->Fcodigo < 1 ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut;
    TKvDadosCompetencia dados = ContextOf(Req);
    TReturnError errors;
    TTboRecursosFederaisController::validaNotificacaoRecursos(*model, dados.exercicio,
                                                              dados.competencia, errors);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    TResourceHandler::InTransaction(*connection, [&] {
        TTboRecursosFederaisDAO(*connection).AppendEditRecord(*model, action, Req);
        // The stored rows of this notification (of the request's exercise: its id as stored,
        // not the body's) are replaced by the received ones.
        TTboRecursosFederaisRecDAO rows(*connection);
        rows.DeleteRecordByRecurso(model->Fid);
        const auto prepare = [&](TTboRecursosFederaisRec& ARow) {
            ARow.Fexe_ano = model->Fexe_ano;
            ARow.Fcodigo = model->Fcodigo;
            ARow.Fid_recurso = model->Fid;
        };
        // Kept rows first, with their own items; new rows then take items above all of them.
        const auto kept = [](const TTboRecursosFederaisRec& ARow) {
            return ARow.Fid >= 1 && ARow.Fitem >= 1;
        };
        for (const auto& row : model->FrecursosFederaisRec)
            if (row && kept(*row)) {
                prepare(*row);
                rows.AppendEditRecord(*row, TTipoAcaoGravar::tpPut);
            }
        for (const auto& row : model->FrecursosFederaisRec)
            if (row && !kept(*row)) {
                prepare(*row);
                rows.AppendEditRecord(*row, TTipoAcaoGravar::tpPost);
            }
    });
    TResourceHandler::AnswerModel(Req, Res, model.get());
}

void DeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const int id = TResourceHandler::IntParam(Req, "id", "notificação");
    bool deleted = false;
    TResourceHandler::InTransaction(*connection, [&] {
        deleted = TTboRecursosFederaisDAO(*connection).DeleteRecordById(Req, id);
    });
    if (!deleted)
        return TResourceHandler::AnswerError(Res, "Notificação de Recursos não encontrado.", 200);
    Res.Status(200).Send(TReturnDefault::getReturn(true, "Notificação de Recursos excluído.", ""));
}

std::string Cartas(TReportPrint::TContext& AContext) {
    TTboRecursosFederaisDAO dao(AContext.Connection);
    auto recipients = dao.getNotaRecursosReport(AContext.Params);
    auto detail = dao.getNotaRecursosAfterScrolReport(AContext.Params);
    AContext.Report.AddDataSet("frxCds_Padrao", recipients, true);
    AContext.Report.AddDetailDataSet(
        "frxCds_Padrao_1", detail, "frxCds_Padrao",
        [](IDataSet& ADetail, const IDataSetCursor& AMaster) {
            ADetail.addParameter("COD_DESTINATARIO",
                                 static_cast<int>(AMaster.ValueByName("COD_DESTINATARIO").AsInteger()));
        });
    return "Rel_Notificacao_rec.fr3";
}

std::string Relacao(TReportPrint::TContext& AContext) {
    auto master = TTboRecursosFederaisDAO(AContext.Connection).getMasterData(AContext.Params);
    AContext.Report.AddDataSet("frxCds_Padrao", master, true);
    return "Rel_Notificacao_rec_Relacao.fr3";
}

void Print(TLibFastReport& objReport, TReportParams& AReportParams,
           std::string (*AReport)(TReportPrint::TContext&)) {
    try {
        TReportPrint::Run(objReport, AReportParams, AReport);
    } catch (const TReportError&) {
        throw;
    } catch (const std::exception& e) {
        throw TReportError(e.what());
    }
}

}  // namespace TboRecursosFederaisControllerDetail

void TTboRecursosFederaisController::validaNotificacaoRecursos(
    const TTboRecursosFederaisDetalhe& AModel, int AExercicio, int ACompetencia,
    TReturnError& AErrors) {
    AErrors.Clear();
    AErrors.status = true;
    try {
        double total = 0;
        const TTboRecursosFederaisRec* last = nullptr;
        for (const auto& row : AModel.FrecursosFederaisRec)
            if (row) {
                total += row->Fvalor;
                last = row.get();
            }
        if (std::fabs(TLibFunctions::TotalSemArredondar(total, 2)) == 0)
            AErrors.add(last, "valor", "A soma dos valores das receitas não pode ser zero.");
        int month = 0, year = 0;
        const std::string date = TAscii::Trim(AModel.Fdata_geracao);
        if (!date.empty()) {
            const TDateTime::TParts parts = StrToDateOnly(date).Decode();
            month = parts.Month;
            year = parts.Year;
        }
        // A value sent as null holds the (negative) no-value sentinel.
        if (AModel.Fconsolidado < 0)
            AErrors.add(&AModel, "consolidado", "O campo consolidado não for informado.");
        if (AModel.Fconsolidado == 0 && !(AModel.Fent_codigo > 0))
            AErrors.add(&AModel, "ent_codigo",
                        "Quando não for consolidado, deve ser informado a a entidade.");
        if (year != AExercicio)
            AErrors.add(&AModel, "data_geracao",
                        "Você está tentando lançar um Regitro com a data fora do exercício "
                        "selecionado. Não é permitido o lançamento fora do exercício "
                        "selecionado no momento.");
        if (month != ACompetencia)
            AErrors.add(&AModel, "data_geracao",
                        std::string("Atenção! você está tentando lançar um Regitro com a data "
                                    "no mês de ") +
                            (month >= 1 && month <= 12 ? MonthName(month) : "") +
                            " Não é permitido o lançamento fora do mês selecionado no momento.");
    } catch (const std::exception& e) {
        AErrors.add(nullptr, "undefined", e.what());
    }
    AErrors.status = AErrors.errorCount() == 0;
}

void TTboRecursosFederaisController::doPrint(TLibFastReport& objReport,
                                             TReportParams& AReportParams) {
    TboRecursosFederaisControllerDetail::Print(objReport, AReportParams,
                                              TboRecursosFederaisControllerDetail::Cartas);
}

void TTboRecursosFederaisController::doPrintRelacao(TLibFastReport& objReport,
                                                    TReportParams& AReportParams) {
    TboRecursosFederaisControllerDetail::Print(objReport, AReportParams,
                                              TboRecursosFederaisControllerDetail::Relacao);
}

void TTboRecursosFederaisController::RegisterReportOperations() {
    TReportOperations::Register(TPrintTags{249}, doPrint);
    TReportOperations::Register(TPrintTags{360}, doPrintRelacao);
}

void TTboRecursosFederaisController::Registry() {
    using namespace TboRecursosFederaisControllerDetail;
    using TRegisterResource::AddRoute;
    using TRegisterResource::GuardedRoute;
    AddRoute(GuardedRoute(TRouteMethod::Get, kPrefix + "/", TagOf(kTag, "doList"), kListFailure, List));
    AddRoute(GuardedRoute(TRouteMethod::Get, kPrefix + "/detalhe/", TagOf(kTag, "doListDetalhe"),
                          "Falha ao requisitar a notificação de recursos detalhada ",
                          ListDetalhe));
    for (const TRouteMethod method : {TRouteMethod::Post, TRouteMethod::Put})
        AddRoute(GuardedRoute(method, kPrefix + "/", TagOf(kTag, "doInsertUpdate"), kSaveFailure,
                              InsertUpdate));
    AddRoute(GuardedRoute(TRouteMethod::Delete, kPrefix + "/:id", TagOf(kTag, "doDeleteRecord"),
                          "Falha ao excluir a Notificação de Recursos.", DeleteRecord));
}
