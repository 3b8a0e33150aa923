#include "domain/entities/EntidadeController.hpp"

#include <stdexcept>
#include <string>

#include "domain/entities/ConEntidade.hpp"
#include "domain/entities/ConEntidadeDAO.hpp"
#include "domain/entities/ConEntidadeHorario.hpp"
#include "domain/entities/ConEntidadeTorvaneDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Documents.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/ReturnDefault.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace EntidadeControllerDetail {

constexpr const char* kPrefix = "api/v1/torvane/contabil/";
constexpr const char* kSaveFailure = "Não foi possível salvar a Entidade";
constexpr int kEstadoMS = 50;

std::string Route(const char* APath) {
    return std::string(kPrefix) + APath;
}

// A pt-BR date; one that does not read counts as now.
TDateTime DateOrNow(const std::string& AText) {
    auto date = TryStrToDate(TAscii::Trim(AText));
    return date ? *date : TDateTime::Now();
}

// Unit types 2, 3 and 7 take no part in consolidation.
bool Consolidates(int ATipoUnidade) {
    return ATipoUnidade != 2 && ATipoUnidade != 3 && ATipoUnidade != 7;
}

// The entities of another user than the request's own are listed to administrators only.
bool MayListUser(const THorseRequest& Req, THorseResponse& Res) {
    const auto user = TEntityAccess::RequestUser(Req);
    if (!user || user->Administrator)
        return true;
    const auto asked = TStrictNumber::ToInt64(TAscii::Trim(Req.QueryValue("codUser")));
    if (!asked || *asked == user->UserId)
        return true;  // a missing or unreadable codUser is answered by the list itself
    TEntityAccess::AnswerRefusal(Res,
                                 "somente administradores consultam as entidades de outro "
                                 "usuário.");
    return false;
}

}  // namespace EntidadeControllerDetail

void TEntidadeController::Registry() {
    using EntidadeControllerDetail::Route;
    TRegisterResource::Register(TRegisterSpec<TConEntidade, TConEntidadeDAO>{
        .Prefix = Route("entidade"),
        .Tag = "TEntidadeController",
        .Texts = {.ListFailure = "Falha ao requisitar a Entidade"},
        .List =
            [](TConEntidadeDAO& ADAO, THorseRequest& Req) {
                // Other users than administrators see their own entities.
                const auto user = TEntityAccess::RequestUser(Req);
                return ADAO.getEntidades(Req, user && !user->Administrator
                                                  ? std::optional<int>(user->UserId)
                                                  : std::nullopt);
            },
        .ListAlso = {{.Path = "/integracao", .Method = "doList"}},
        .Routes = {{TRouteMethod::Get, Route("entidadeByUser/"), doListbyUser},
                   TRegisterResource::ListRoute(
                       Route("entidadeConsolidacao/"), "[TEntidadeController.doListbyConsolidacao]",
                       "Falha ao requisitar as Entidades de Consolidação",
                       [](IConnection& AConnection, THorseRequest& Req) {
                           return TConEntidadeDAO(AConnection).getEntidadesConsolidacao(Req);
                       }),
                   {TRouteMethod::Get, Route("entidadetipounidade/"), doListbyTipoUnidade},
                   {TRouteMethod::Get, Route("entidade/:id"), doFindByID},
                   {TRouteMethod::Get, Route("entidade/horario/"), doFindHorario},
                   TRegisterResource::ListRoute(
                       Route("entidade/torvane/"), "[TEntidadeController.doListTorvane]",
                       "Falha ao requisitar o Torvane da Entidade",
                       [](IConnection& AConnection, THorseRequest& Req) {
                           return TConEntidadeTorvaneDAO(AConnection).getConEntidadeTorvane(Req);
                       }),
                   {TRouteMethod::Post, Route("entidade/"), doInsertUpdate},
                   {TRouteMethod::Put, Route("entidade/"), doInsertUpdate}}});
}

void TEntidadeController::doListbyUser(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(Res, "[TEntidadeController.doListByUser]",
                              "Falha ao requisitar a Entidade por usuario", [&] {
                                  if (!EntidadeControllerDetail::MayListUser(Req, Res))
                                      return;
                                  auto connection = TLibFunctionsDatabase::newConnection(Req);
                                  auto list = TConEntidadeDAO(*connection).getEntidadesByUser(Req);
                                  TResourceHandler::AnswerModel(Req, Res, list.get());
                              });
}

void TEntidadeController::doListbyTipoUnidade(THorseRequest& Req, THorseResponse& Res) {
    // A failure answers the message alone, without a failure text.
    TResourceHandler::Guarded(Res, "[TEntidadeController.doListbyTipoUnidade]", "", [&] {
        auto connection = TLibFunctionsDatabase::newConnection(Req);
        const int tipo = TConEntidadeDAO(*connection).getEntTipoUnidade(Req);
        const TJson data{{"Entidade Consolidacao", EntidadeControllerDetail::Consolidates(tipo)}};
        Res.Status(200).Send(TReturnDefault::getReturn(Req, true, std::optional<TJson>(data), ""));
    });
}

void TEntidadeController::doFindByID(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(
        Res, "[TEntidadeController.getConEntidade]", "Falha ao requisitar a Entidade.", [&] {
            const int code = TResourceHandler::IntParam(Req, "id", "entidade");
            if (!TEntityAccess::RequireEntity(Req, Res, code))
                return;
            auto connection = TLibFunctionsDatabase::newConnection(Req);
            auto entity = TConEntidadeDAO(*connection).getEntidadeByID(Req, code);
            if (!entity)
                return TResourceHandler::AnswerError(Res, "Não há dados para essa entidade.");
            TResourceHandler::AnswerModel(Req, Res, entity.get());
        });
}

void TEntidadeController::doFindHorario(THorseRequest& Req, THorseResponse& Res) {
    TResourceHandler::Guarded(
        Res, "[TEntidadeController.doFindHorario]", "Falha ao requisitar o Horário da Entidade",
        [&] {
            auto connection = TLibFunctionsDatabase::newConnection(Req);
            auto list = TConEntidadeHorarioDAO(*connection).getEntidadeHorarios(Req);
            if (!list)
                return TResourceHandler::AnswerError(Res, "Não há horários para essa entidade.");
            TResourceHandler::AnswerModel(Req, Res, list.get());
        });
}

void TEntidadeController::doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    using EntidadeControllerDetail::kSaveFailure;
    TResourceHandler::Guarded(Res, "[TEntidadeController.doUpdate]", kSaveFailure, [&] {
        const TJson* body = TResourceHandler::BodyObject(Req);
        if (body == nullptr)
            return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
        auto record = TConEntHorario::FromJson(*body);
        if (record->Fent_codigo < 1 || record->Fent_codigo == kNullInt) {
            if (!TEntityAccess::RequireAdministrator(Req, Res, "cadastrar entidades."))
                return;
        } else if (!TEntityAccess::RequireEntity(Req, Res, record->Fent_codigo)) {
            return;
        }
        auto connection = TLibFunctionsDatabase::newConnection(Req);
        const TReturnError errors = validaEntidade(*record, *connection);
        if (!errors.status)
            return TResourceHandler::AnswerValidation(Res, errors);

        TResourceHandler::InTransaction(*connection, [&] {
            TConEntidadeDAO(*connection)
                .AppendEditRecord(*record, TResourceHandler::ActionFor(record->Fent_codigo), Req);
            salvaHorarios(*record, *connection);
        });
        TResourceHandler::AnswerModel(Req, Res, record.get());
    });
}

void TEntidadeController::salvaHorarios(TConEntHorario& AEntidade, IConnection& AConnection) {
    TConEntidadeHorarioDAO dao(AConnection);
    for (const auto& hour : AEntidade.Fhorarios) {
        if (!hour)
            continue;
        hour->Fent_codigo = AEntidade.Fent_codigo;
        dao.AppendEditRecord(*hour, TTipoAcaoGravar::tpNone);
    }
}

TReturnError TEntidadeController::validaEntidade(const TConEntidade& AEntidade,
                                                 IConnection& AConnection) {
    using namespace EntidadeControllerDetail;
    TReturnError result;
    result.Clear();
    const TConEntidade& e = AEntidade;
    auto fail = [&](const char* AColumn, const char* AMessage) {
        result.add(&e, AColumn, AMessage);
        result.status = false;
    };
    try {
        if (e.Fent_cnpj.empty())
            fail("ent_cnpj", "O campo C.N.P.J está em branco.");
        if (!e.Fent_cnpj.empty() && !TLibFunctions::ValidaCNPJ(e.Fent_cnpj))
            fail("ent_cnpj", "O campo C.N.P.J está inválido.");
        if (e.Fent_nome.empty())
            fail("ent_nome", "O campo Descrição está em branco.");
        if (e.Fent_endereco.empty())
            fail("ent_endereco", "O campo Endereço está em branco.");
        if (e.Fent_numero == 0)
            fail("ent_numero", "O campo Número está em branco.");
        if (e.Fent_cidade.empty())
            fail("ent_cidade", "O campo Cidade está em branco.");
        if (e.Fent_abrev.empty())
            fail("ent_abrev", "O campo Abreviatura não é válido.");
        if (e.Fent_tipo_entidade == 0)
            fail("ent_tipo_entidade", "O campo Tipo de Entidade está em branco.");
        if (e.Fent_tipo_entidade == 1 && TConEntidadeDAO(AConnection).VerificaExistePrefeitura())
            fail("ent_tipo_entidade",
                 "O Sistema não pode permitir a inclusão do Registro por que já existe uma "
                 "Prefeitura cadastrada anteriormente.");
        if (TAscii::Trim(e.Fdata_fundacao).empty())
            fail("data_fundacao", "A Data de Fundação da Entidade não foi informada.");
        if (e.Fent_responsavel.empty())
            fail("ent_responsavel", "O campo Nome do Responsável é obrigatório.");
        if (e.Fent_cpf_resp.empty())
            fail("ent_cpf_resp", "O campo CPF do Responsável é obrigatório.");
        if (Settings().ClientStateCode.load() == kEstadoMS &&
            !TAscii::Trim(e.Fdata_inico_gestor).empty() &&
            DateOrNow(e.Fdata_final_gestor) < DateOrNow(e.Fdata_inico_gestor))
            fail("data_inico_gestor",
                 "O campo Data de Término deve ser maior ou igual a Data de Início.");
    } catch (const std::exception& ex) {
        result.add(nullptr, "undefined", ex.what());
        result.status = false;
    }
    return result;
}
