#include "domain/payments/ConBeneficiosController.hpp"

#include <stdexcept>
#include <string>

#include "domain/commitments/ConEmpenhoDAO.hpp"
#include "domain/payments/ConBeneficiosDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConBeneficiosControllerDetail {

const std::string kPrefix = "api/v1/torvane/contabil/";
const std::string kTag = "TConBeneficiosController";
const std::string kListFailure = "Falha ao requisitar o benefício";
const std::string kNoModel = "Não foi possível salvar o benefício";
const std::string kSaveFailure = "Não foi possível salvar  o benefício";
const std::string kDeleteFailure = "Falha ao excluir o Benefício.";

std::string TagOf(const char* AMethod) {
    return "[" + kTag + "." + AMethod + "]";
}

void List(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TConBeneficiosDAO(*connection).getConBeneficios(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void ListPesquisa(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list = TConBeneficiosDAO(*connection).getConBeneficiosPesquisa(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void InsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const TJson* body = TResourceHandler::BodyObject(Req);
    auto model = body ? JsonToModel<TConBeneficios>(*body) : nullptr;
    if (!model)
        return TResourceHandler::AnswerFailureText(Res, kNoModel);
    // A record is filed under the request's entity and exercise, whatever the body says.
    const TKvDadosCompetencia dados = DadosCompetenciaOf(Req);
    model->Fent_codigo = dados.entidade;
    model->Fexe_ano = dados.exercicio;
    const TTipoAcaoGravar action =
        model->Fcodigo < 1 ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut;
    TConBeneficiosDAO dao(*connection);
    TReturnError errors;
    TConBeneficiosController::validaBeneficio(*model, dao, errors, Req, action, *connection);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    TResourceHandler::InTransaction(*connection,
                                    [&] { dao.AppendEditRecord(*model, action, Req); });
    TResourceHandler::AnswerModel(Req, Res, model.get());
}

void DeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const int id = TResourceHandler::IntParam(Req, "id", "benefício");
    TConBeneficiosDAO dao(*connection);
    const TReturnError errors = dao.VerificaExclusao(Req, id);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    bool deleted = false;
    TResourceHandler::InTransaction(*connection, [&] { deleted = dao.DeleteRecordById(id); });
    if (!deleted)
        return TResourceHandler::AnswerError(Res, "Benefício não encontrado.", 200);
    Res.Status(200).Send(TReturnDefault::getReturn(true, "Benefício excluído.", ""));
}

}  // namespace ConBeneficiosControllerDetail

void TConBeneficiosController::validaBeneficio(TConBeneficios& AModel, TConBeneficiosDAO&,
                                               TReturnError& AErrors, THorseRequest& Req,
                                               TTipoAcaoGravar, IConnection& AConnection) {
    using namespace ConBeneficiosControllerDetail;
    TConBeneficios& m = AModel;
    AErrors.Clear();
    AErrors.status = true;
    try {
        const TKvDadosCompetencia dados = DadosCompetenciaOf(Req);
        const std::string data = TAscii::Trim(m.Fdata_prestacao_contas);
        int mes = 0, ano = 0;
        TDateTime prestacao;
        if (!data.empty()) {
            prestacao = StrToDateOnly(data);
            const TDateTime::TParts parts = prestacao.Decode();
            mes = parts.Month;
            ano = parts.Year;
        }
        if (data.empty())
            AErrors.add(&m, "data_prestacao_contas",
                        "O campo data da Prestação de Contas deve ser Preenchida.");
        if (m.Fvalor_prestacao_contas <= 0)
            AErrors.add(&m, "valor_prestacao_contas",
                        "O campo valor da prestação de contas não pode ser zero.");
        const std::string aprovacao = TAscii::Trim(m.Faprovacao_prestacao_contas);
        if (aprovacao.empty())
            AErrors.add(&m, "aprovacao_prestacao_contas",
                        "Informe se a Prestação de Contas foi Aprovada ou não.");
        if (m.Faprovacao_prestacao_contas == "N") {
            if (TAscii::Trim(m.Fmot_naprov_prestacao_contas).empty())
                AErrors.add(&m, "mot_naprov_prestacao_contas",
                            "Quando a Prestação de Contas não for Aprovada, deve-se informar o "
                            "Motivo.");
            if (TAscii::Trim(m.Fprovidencias_prestacao_contas).empty())
                AErrors.add(&m, "providencias_prestacao_contas",
                            "Quando a Prestação de Contas não for Aprovada, deve-se informar as "
                            "Providências.");
        }
        // 0 is as blank as no value at all.
        if (m.Femp_n_empenho <= 0)
            AErrors.add(&m, "emp_n_empenho", "O campo empenho deve ser Preenchido.");
        if (m.Fid_empenho <= 0)
            AErrors.add(&m, "id_empenho", "O campo id_empenho deve ser Preenchido.");
        if (ano != dados.exercicio)
            AErrors.add(&m, "data_prestacao_contas",
                        "Você está tentando lançar um registro com a data fora do exercício "
                        "selecionado. Não é permitido o lançamento fora do exercício selecionado "
                        "no momento");
        if (mes != dados.competencia)
            AErrors.add(&m, "data_prestacao_contas",
                        "Você está tentando lançar um registro com a data no mês de " +
                            std::string(MonthName(mes)) +
                            ". Não é permitido o lançamento fora do mês selecionado no momento");
        if (m.Fid_empenho > 0) {
            TRequestContent snapshot(&Req);
            snapshot.query.clear();
            snapshot.query["id"] = std::to_string(m.Fid_empenho);
            auto empenhos = TConEmpenhoDAO(AConnection).getConEmpenho(snapshot);
            if (empenhos && !empenhos->Items.empty()) {
                const auto& empenho = *empenhos->Items.front();
                if (TLibFunctions::TotalSemArredondar(m.Fvalor_prestacao_contas, 2) >
                    TLibFunctions::TotalSemArredondar(empenho.Femp_valor, 2))
                    AErrors.add(&m, "valor_prestacao_contas",
                                "O Valor da Prestação de Contas não deve ultrapassar o Valor do "
                                "Empenho");
                // The accountability comes after the commitment: an earlier date is refused,
                // the two compared as dates.
                const auto empData = TryStrToDate(TAscii::Trim(empenho.Femp_data));
                if (!data.empty() && empData && prestacao < empData->DateOnly())
                    AErrors.add(&m, "data_prestacao_contas",
                                "O data da Prestação de Contas não pode ser maior que a data do "
                                "Empenho");
            }
        }
    } catch (const std::exception& e) {
        AErrors.add(nullptr, "undefined", e.what());
        AErrors.status = false;
        return;
    }
    AErrors.status = AErrors.errorCount() == 0;
}

void TConBeneficiosController::Registry() {
    using namespace ConBeneficiosControllerDetail;
    using TRegisterResource::AddRoute;
    using TRegisterResource::GuardedRoute;
    const auto add = [](TRouteMethod AMethod, const std::string& APath, const char* AMethodName,
                        const std::string& AFailure, TRegisterHandler AWork) {
        AddRoute(GuardedRoute(AMethod, "/" + kPrefix + APath, TagOf(AMethodName), AFailure,
                              std::move(AWork)));
    };
    add(TRouteMethod::Get, "beneficios/", "doList", kListFailure, List);
    add(TRouteMethod::Get, "beneficios/pesquisa", "doListPesquisa", kListFailure, ListPesquisa);
    add(TRouteMethod::Post, "beneficios/", "doInsertUpdate", kSaveFailure, InsertUpdate);
    add(TRouteMethod::Put, "beneficios/", "doInsertUpdate", kSaveFailure, InsertUpdate);
    add(TRouteMethod::Delete, "beneficios/:id", "doDeleteRecord", kDeleteFailure, DeleteRecord);
}
