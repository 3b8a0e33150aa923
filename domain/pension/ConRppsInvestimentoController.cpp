#include "domain/pension/ConRppsInvestimentoController.hpp"

#include <stdexcept>
#include <string>

#include "domain/creditors/ConCredorDAO.hpp"
#include "domain/budget/TboReceitaDAO.hpp"
#include "domain/pension/ConRppsInvestAjustesDAO.hpp"
#include "domain/pension/ConRppsInvestimentoDAO.hpp"
#include "domain/registers/Plano_contaspcaspDAO.hpp"
#include "domain/registries/AplicUgDAO.hpp"
#include "domain/registries/LookupPattern.hpp"
#include "domain/registries/TiAplicPorTipoRecursoDAO.hpp"
#include "domain/registries/TiAplicTipoEntidadeDAO.hpp"
#include "domain/treasury/ConContaCorrenteDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RequestContent.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConRppsInvestimentoControllerDetail {

const std::string kPrefix = "api/v1/torvane/contabil/investimento/";
const std::string kTag = "TConRppsInvestimentoController";
const std::string kSaveFailure = "Não foi possível salvar o investimento";
const std::string kDeleteFailure = "Falha ao excluir o investimento.";
const std::string kNotLocated = "Investimento não localizado.";

std::string TagOf(const char* AMethod) {
    return "[" + kTag + "." + AMethod + "]";
}

std::string N(int AValue) {
    return std::to_string(AValue);
}

bool Above0(int AValue) {
    return AValue != kNullInt && AValue > 0;
}

// Raised inside the delete's transaction when the investment did not go.
struct TNotDeleted : std::runtime_error {
    TNotDeleted() : std::runtime_error(kNotLocated) {}
};

// The investment's key as the three yes/no routes and the initial movement take it from the
// path: number, exercise, investment year, type and entity.
struct TPathKey {
    int Numero = 0;
    int Exercicio = 0;
    int Ano = 0;
    int Tipo = 0;
    int Entidade = 0;
};

TPathKey KeyOf(const THorseRequest& Req, const char* ANumero, const char* AExe, const char* AAno,
               const char* ATipo, const char* AEnt) {
    using TResourceHandler::IntParam;
    return {IntParam(Req, ANumero, "investimento"), IntParam(Req, AExe, "exercício"),
            IntParam(Req, AAno, "ano do investimento"), IntParam(Req, ATipo, "tipo do investimento"),
            IntParam(Req, AEnt, "entidade")};
}

// Looks one row up with the request's query replaced by AQuery and hands the first row to
// ATake when there is one.
template <typename TDAO, typename TRead, typename TTake>
void LookUp(THorseRequest& Req, IConnection& AConnection, const TQueryDict& AQuery, TRead ARead,
            TTake ATake) {
    WithLookupQuery(Req, AQuery, [&] {
        TDAO dao(AConnection);
        const auto list = ARead(dao);
        if (list && !list->Items.empty() && list->Items.front())
            ATake(*list->Items.front());
    });
}

// The names of what the investment refers to, the adjustments of its years, each read only
// when the investment names it.
void FillLookups(THorseRequest& Req, IConnection& AConnection, TConRppsInvestimentoDetalhe& d,
                 int AExercicio) {
    WithLookupQuery(Req, TQueryDict{{"idInvestimento", N(d.Fid)}}, [&] {
        if (const auto list = TConRppsInvestAjustesDAO(AConnection).getConRppsInvestAjustes(Req))
            d.FinvestimentoAjustes = list->Items;
    });
    LookUp<TPlanoContasPcaspDAO>(
        Req, AConnection, {{"etceCodigo", d.Fpcasp_codigo}, {"exeAno", N(AExercicio)}},
        [&](auto& dao) { return dao.getPlanoContasPcasp(Req); },
        [&](const auto& row) { d.Fpcasp_descricao = row.Fespecificacao; });
    if (Above0(d.Freo_codigo))
        LookUp<TTboReceitaDAO>(
            Req, AConnection, {{"reoCodreduzido", N(d.Freo_codigo)}},
            [&](auto& dao) { return dao.getTboReceita(Req); },
            [&](const auto& row) { d.Freo_descricao = row.Freo_descricao; });
    if (!TAscii::Trim(d.Frec_prev_ug).empty())
        LookUp<TAplicUgDAO>(
            Req, AConnection, {{"id", TAscii::Trim(d.Frec_prev_ug)}},
            [&](auto& dao) { return dao.getUnidadeGestora(Req); },
            [&](const auto& row) { d.FnomeEntidadeug = row.Fentidade; });
    if (Above0(d.Frec_prev_orig_recurso))
        LookUp<TTiAplicPorTipoRecursoDAO>(
            Req, AConnection, {{"codigo", N(d.Frec_prev_orig_recurso)}},
            [&](auto& dao) { return dao.getTiAplicPorTipoRecurso(Req); },
            [&](const auto& row) { d.Forigem_recurso = row.Fdescricao; });
    if (Above0(d.Frec_prev_tipo_ug))
        LookUp<TTiAplicTipoEntidadeDAO>(
            Req, AConnection, {{"tentCodigo", N(d.Frec_prev_tipo_ug)}},
            [&](auto& dao) { return dao.getTiAplicTipoEntidade(Req); },
            [&](const auto& row) { d.Ftipo_recurso = row.Ftent_descricao; });
    if (Above0(d.Fcoc_codigo))
        LookUp<TConContaCorrenteDAO>(
            Req, AConnection, {{"cocCodigo", N(d.Fcoc_codigo)}},
            [&](auto& dao) { return dao.getContaCorrente(Req, -1); },
            [&](const auto& row) { d.Fcoc_descricao = row.Fcoc_descricao; });
    if (Above0(d.Fcoc_codigo_inv))
        LookUp<TConContaCorrenteDAO>(
            Req, AConnection, {{"cocCodigo", N(d.Fcoc_codigo_inv)}},
            [&](auto& dao) { return dao.getContaCorrente(Req, -1); },
            [&](const auto& row) { d.Fcoc_descricaoinv = row.Fcoc_descricao; });
    if (Above0(d.Fcod_credorfundo))
        LookUp<TConCredorDAO>(
            Req, AConnection, {{"creCodigo", N(d.Fcod_credorfundo)}},
            [&](auto& dao) { return dao.getCredor(Req); },
            [&](const auto& row) { d.Fcre_nome_fundo = row.Fcre_nome; });
    if (Above0(d.Fcod_credorinstituicao))
        LookUp<TConCredorDAO>(
            Req, AConnection, {{"creCodigo", N(d.Fcod_credorinstituicao)}},
            [&](auto& dao) { return dao.getCredor(Req); },
            [&](const auto& row) { d.Fcre_nome_instituicao = row.Fcre_nome; });
}

// The JSON-value answer: 200, status true, AData as data.
void AnswerData(THorseRequest& Req, THorseResponse& Res, TJson AData) {
    const TJsonData data(std::move(AData));
    TResourceHandler::AnswerModel(Req, Res, &data);
}

}  // namespace ConRppsInvestimentoControllerDetail

void TConRppsInvestimentoController::doList(THorseRequest& Req, THorseResponse& Res) {
    TRequestContent snapshot(&Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    const auto list = TConRppsInvestimentoDAO(*connection).getConRppsInvestimento(snapshot);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void TConRppsInvestimentoController::doListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConRppsInvestimentoControllerDetail;
    TRequestContent snapshot(&Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    TConRppsInvestimentoDAO dao(*connection);
    const auto list = dao.getConRppsInvestimento(snapshot);
    if (!list || list->Items.empty() || !list->Items.front())
        throw std::runtime_error(kNotLocated);
    auto detail = TConRppsInvestimentoDetalhe::FromJson(list->Items.front()->Marshal());
    TConRppsInvestimentoDetalhe& d = *detail;
    const TKvDadosCompetencia dados = DadosCompetenciaOf(Req);
    FillLookups(Req, *connection, d, dados.exercicio);
    const TMovimentacaoinicial initial =
        dao.getLancamentoIPC14(d.Finvs_numinvestimento, dados.exercicio, d.Finvs_ano,
                               d.Ftinv_codigo, d.Fent_codigo, d.Fipc_14 == 1, snapshot);
    TJson answer = d.Marshal();
    answer["movimentacaoinicial"] = initial.ToJson();
    AnswerData(Req, Res, std::move(answer));
}

void TConRppsInvestimentoController::doListIPC14(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConRppsInvestimentoControllerDetail;
    const TPathKey key =
        KeyOf(Req, "invsInvestimento", "exeAno", "invsAno", "tinvCodigo", "entCodigo");
    const bool ipc14 = TResourceHandler::IntParam(Req, "ipc14", "IPC-14") == 1;
    TRequestContent snapshot(&Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    const TMovimentacaoinicial initial = TConRppsInvestimentoDAO(*connection).getLancamentoIPC14(
        key.Numero, key.Exercicio, key.Ano, key.Tipo, key.Entidade, ipc14, snapshot);
    AnswerData(Req, Res, TJson{{"movimentacaoinicial", initial.ToJson()}});
}

void TConRppsInvestimentoController::doListAlteracaoRecedeita(THorseRequest& Req,
                                                              THorseResponse& Res) {
    using namespace ConRppsInvestimentoControllerDetail;
    const TPathKey k =
        KeyOf(Req, "invsinvestimento", "exeano", "invsano", "tinvcodigo", "entcodigo");
    auto connection = TRegisterResource::RequestConnection(Req);
    const bool may = TConRppsInvestimentoDAO(*connection)
                         .getAlterarReceita(k.Numero, k.Exercicio, k.Ano, k.Tipo, k.Entidade);
    AnswerData(Req, Res, TJson{{"receitaalteracao", may}});
}

void TConRppsInvestimentoController::doListValidaAplicacao(THorseRequest& Req,
                                                           THorseResponse& Res) {
    using namespace ConRppsInvestimentoControllerDetail;
    const TPathKey k =
        KeyOf(Req, "invsinvestimento", "exeano", "invsano", "tinvcodigo", "entcodigo");
    auto connection = TRegisterResource::RequestConnection(Req);
    const bool may = TConRppsInvestimentoDAO(*connection)
                         .getValidaAplicaca(k.Numero, k.Exercicio, k.Ano, k.Tipo, k.Entidade);
    AnswerData(Req, Res, TJson{{"validacontaaplicacao", may}});
}

TReturnError TConRppsInvestimentoController::ValidaSave(const TConRppsInvestimento& AModel,
                                                       TRequestContent& Req) {
    using namespace ConRppsInvestimentoControllerDetail;
    const TConRppsInvestimento& m = AModel;
    TReturnError result = TReturnError::New();
    try {
        TKvDadosCompetencia dados;
        GetDadosCompetencia(Req, dados);
        if (!Above0(m.Finvs_numinvestimento))
            result.add(&m, "invs_numinvestimento",
                       "O campo Número do Investimento está em branco.");
        if (!Above0(m.Finvs_ano))
            result.add(&m, "invs_ano", "O campo Ano do Investimento está em branco.");
        if (!Above0(m.Ftinv_codigo))
            result.add(&m, "tinv_codigo", "O campo Tipo do Investimento está em branco.");
        if (m.Fdescricao.empty())
            result.add(&m, "descricao", "O campo descrição do Investimento está em branco.");
        if (!Above0(m.Fcod_credorinstituicao))
            result.add(&m, "cod_credorinstituicao",
                       "O campo Instituição Financeira está em branco.");
        if (!Above0(m.Fcod_credorfundo))
            result.add(&m, "cod_credorfundo", "O campo Fundo de Instituição está em branco.");
        if (m.Finv_data.empty())
            result.add(&m, "inv_data", "O campo Data do Investimento está em branco.");
        if (!m.Fdata_encerramento.empty()) {
            // A closing date of blanks only has month and year 0: both messages follow.
            int month = 0, year = 0;
            if (!TAscii::Trim(m.Fdata_encerramento).empty()) {
                const TDateTime::TParts parts = StrToDateOnly(m.Fdata_encerramento).Decode();
                month = parts.Month;
                year = parts.Year;
            }
            if (month != dados.competencia)
                result.add(&m, "data_encerramento",
                           std::string("Você está tentando encerrar o investimento com a data "
                                       "no mês de ") +
                               (month >= 1 && month <= 12 ? MonthName(month) : "") +
                               ". Não é permitido o lançamento de um registro fora do mês "
                               "selecionado no momento");
            if (year != dados.exercicio)
                result.add(&m, "data_encerramento",
                           "Você está tentando encerrar o investimento com a data fora do "
                           "exercício selecionado. Não é permitido o lançamento de um registro "
                           "fora do exercício selecionado no momento");
        }
        result.status = result.errorCount() == 0;
    } catch (const std::exception& e) {
        result.status = false;
        result.add(nullptr, "undefined", e.what());
    }
    return result;
}

void TConRppsInvestimentoController::doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConRppsInvestimentoControllerDetail;
    TRequestContent snapshot(&Req);
    auto connection = TRegisterResource::RequestConnection(Req);
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    auto detail = TConRppsInvestimentoDetalhe::FromJson(*body);
    TConRppsInvestimentoDetalhe& d = *detail;
    const TTipoAcaoGravar action = TResourceHandler::ActionFor(d.Fid);
    const TReturnError errors = ValidaSave(d, snapshot);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    TJson answer;
    // The investment, its adjustments and its initial movements stand or fall together; the
    // answer goes only once they are committed.
    TResourceHandler::InTransaction(*connection, [&] {
        TConRppsInvestimentoDAO(*connection).AppendEditRecord(d, action, snapshot);
        TConRppsInvestAjustesDAO adjustments(*connection);
        for (const auto& ajuste : d.FinvestimentoAjustes) {
            if (!ajuste)
                continue;
            TConRppsInvestAjustes& a = *ajuste;
            a.Fid_investimento = d.Fid;
            a.Fent_codigo = d.Fent_codigo;
            a.Finvs_ano = d.Finvs_ano;
            a.Fexe_ano = d.Fexe_ano;
            a.Finvs_numinvestimento = d.Finvs_numinvestimento;
            a.Ftinv_codigo = d.Ftinv_codigo;
            a.Fversao_estado = TLibFunctions::getVersaoEstado();
            adjustments.AppendEditRecord(a, TResourceHandler::ActionFor(a.Fid));
        }
        answer = d.Marshal();
    });
    AnswerData(Req, Res, std::move(answer));
}

void TConRppsInvestimentoController::doDeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConRppsInvestimentoControllerDetail;
    auto connection = TRegisterResource::RequestConnection(Req);
    const int id = TResourceHandler::IntParam(Req, "id", "investimento");
    const TKvDadosCompetencia dados = DadosCompetenciaOf(Req);
    TConRppsInvestimentoDAO dao(*connection);
    const TReturnError errors = dao.VerificaExclusao(id);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    try {
        TResourceHandler::InTransaction(*connection, [&] {
            TConRppsInvestAjustesDAO(*connection).DeleteRecordByIdInvestimentoTodos(id);
            if (!dao.DeleteRecordById(id, dados.entidade))
                throw TNotDeleted();
        });
    } catch (const TNotDeleted&) {
        return TResourceHandler::AnswerError(Res, kNotLocated, 200);
    }
    Res.Status(200).Send(TReturnDefault::getReturn(true, "Investimento excluído.", ""));
}

void TConRppsInvestimentoController::Registry() {
    using namespace ConRppsInvestimentoControllerDetail;
    using TRegisterResource::AddRoute;
    using TRegisterResource::GuardedRoute;
    using C = TConRppsInvestimentoController;
    const auto add = [](TRouteMethod AMethod, const std::string& APath, const char* AMethodName,
                        const std::string& AFailure, TRegisterHandler AWork) {
        AddRoute(GuardedRoute(AMethod, "/" + kPrefix + APath, TagOf(AMethodName), AFailure,
                              std::move(AWork)));
    };
    add(TRouteMethod::Get, "", "doList", "Falha ao requisitar o investimento", &C::doList);
    add(TRouteMethod::Get, "detalhe/", "doListDetalhe",
        "Falha ao requisitar o investimento detalhado", &C::doListDetalhe);
    add(TRouteMethod::Get, "ipc/:invsInvestimento/:exeAno/:invsAno/:tinvCodigo/:entCodigo/:ipc14",
        "doListIPC14", "Falha ao requisitar a movimentacao inicial do investimento ",
        &C::doListIPC14);
    add(TRouteMethod::Get,
        "alterareceita/:invsinvestimento/:exeano/:invsano/:tinvcodigo/:entcodigo",
        "doListAlteracaoRecedeita", "Falha ao requisitar se pode alterar a receita ",
        &C::doListAlteracaoRecedeita);
    add(TRouteMethod::Get,
        "contaaplicacao/:invsinvestimento/:exeano/:invsano/:tinvcodigo/:entcodigo",
        "doListValidaAplicacao", "Falha ao requisitar se pode alterar a conta aplicação ",
        &C::doListValidaAplicacao);
    add(TRouteMethod::Post, "", "doInsertUpdate", kSaveFailure, &C::doInsertUpdate);
    add(TRouteMethod::Put, "", "doInsertUpdate", kSaveFailure, &C::doInsertUpdate);
    add(TRouteMethod::Delete, ":id", "doDeleteRecord", kDeleteFailure, &C::doDeleteRecord);
}
