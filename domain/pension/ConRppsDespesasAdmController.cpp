#include "domain/pension/ConRppsDespesasAdmController.hpp"

#include <cmath>
#include <exception>
#include <string>

#include "domain/pension/ConRppsDespesasAdmDAO.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/OpenedExercise.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConRppsDespesasAdmControllerDetail {

constexpr const char* kRoot = "api/v1/torvane/contabil/despesaadministrativa";
constexpr const char* kListFailure = "Falha ao requisitar os valores da despesa administrativa";
constexpr const char* kSaveFailure = "Não foi possível salvar a despesa administrativa";
// The lines the annex's rule ties together: the administration's expenses of group 1 equal
// what was committed in group 3.
constexpr int kLinhaAdministracao = 3;
constexpr int kLinhaEmpenhado = 8;

std::string Tag(const char* AMethod) {
    return std::string("[TConRppsDespesasAdmController.") + AMethod + "]";
}

long long Cents(double AValue) {
    return std::llround(TLibFunctions::Arredondar(AValue) * 100.0);
}

}  // namespace ConRppsDespesasAdmControllerDetail

TReturnError TConRppsDespesasAdmController::validaDespesas(const TConRppsDespesasAdmsLote& ALote) {
    using namespace ConRppsDespesasAdmControllerDetail;
    TReturnError errors;
    const auto& despesas = ALote.FConRppsDespesasAdmLote;
    if (despesas.empty()) {
        errors.add(nullptr, "undefined", "É necessário os itens da despesa administrativa.");
        errors.status = false;
        return errors;
    }
    try {
        double administracao = 0;
        double empenhado = 0;
        for (const auto& despesa : despesas) {
            const TConRppsDespesasAdm& d = *despesa;
            if (d.Fent_codigo < 1)
                errors.add(&d, "ent_codigo", "O campo Entidade está em branco.");
            if (d.Fexe_ano < 1)
                errors.add(&d, "exe_ano", "O campo Exercício está em branco.");
            if (d.Fbcda_codigo < 1)
                errors.add(&d, "bcda_codigo", "O campo código está em branco.");
            if (d.Fbcda_codigo == kLinhaAdministracao)
                administracao = d.Fda_valor;
            if (d.Fbcda_codigo == kLinhaEmpenhado)
                empenhado = d.Fda_valor;
        }
        if (Cents(administracao) != Cents(empenhado))
            errors.add(nullptr, "daValor",
                       "A Despesas da Administração Grupo 1 não pode ser diferente do valor "
                       "Empenhado Grupo 3");
    } catch (const std::exception& e) {
        errors.add(nullptr, "", e.what());
    }
    errors.status = errors.errorCount() == 0;
    return errors;
}

void TConRppsDespesasAdmController::doList(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConRppsDespesasAdmControllerDetail;
    TResourceHandler::Guarded(Res, Tag("doList"), kListFailure, [&] {
        auto connection = TRegisterResource::RequestConnection(Req);
        const auto list = TConRppsDespesasAdmDAO(*connection).getConRppsDespesasAdm(Req);
        TResourceHandler::AnswerModel(Req, Res, list.get());
    });
}

void TConRppsDespesasAdmController::doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConRppsDespesasAdmControllerDetail;
    TResourceHandler::Guarded(Res, Tag("doInsertUpdate"), kSaveFailure, [&] {
        const TJson* body = TResourceHandler::BodyObject(Req);
        if (body == nullptr)
            return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
        auto connection = TRegisterResource::RequestConnection(Req);
        // The entries are the request's entity's and exercise's, whatever the body names, and
        // a closed year's annex takes no change.
        const TKvDadosCompetencia dados = ContextOf(Req);
        TOpenedExercise::RequireOpenForPostings(*connection, dados.exercicio);
        const auto lote = TConRppsDespesasAdmsLote::FromJson(*body);
        const TReturnError errors = validaDespesas(*lote);
        if (!errors.status)
            return TResourceHandler::AnswerValidation(Res, errors);
        const TTipoAcaoGravar action =
            TResourceHandler::ActionFor(lote->FConRppsDespesasAdmLote.front()->Fid);
        TConRppsDespesasAdmDAO dao(*connection);
        // The answer follows the commit: a write that did not commit is answered as a failure.
        TResourceHandler::InTransaction(*connection, [&] {
            for (const auto& despesa : lote->FConRppsDespesasAdmLote) {
                despesa->Fent_codigo = dados.entidade;
                despesa->Fexe_ano = dados.exercicio;
                dao.AppendEditRecord(*despesa, action, Req);
            }
        });
        TResourceHandler::AnswerModel(Req, Res, lote.get());
    });
}

void TConRppsDespesasAdmController::Registry() {
    using namespace ConRppsDespesasAdmControllerDetail;
    const std::string root = std::string(kRoot) + "/";
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, root, doList},
        {TRouteMethod::Post, root, doInsertUpdate},
        {TRouteMethod::Put, root, doInsertUpdate},
    });
}
