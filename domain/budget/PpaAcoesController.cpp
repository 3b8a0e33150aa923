/*
 * Answers the HTTP resource of the plan's actions by describing it to the shared register instead
 * of coding each request. Registry hands over one spec whose lambdas pass list, save and delete to
 * a DAO, with validaAcao as the check of a save. The spec's extra route lists the same actions
 * with their classification.
 */
#include "domain/budget/PpaAcoesController.hpp"

#include "domain/budget/PpaAcoesDAO.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

TReturnError TPpaAcoesController::validaAcao(const TPpaAcoes& AModel) {
    // Each rule pairs a member pointer with the field name and text of its error, so a further
    // required integer is one more row in kRules and needs no new branch.
    struct TRule {
        int TPpaAcoes::*Member;
        const char* Field;
        const char* Message;
    };
    // A member the body lacks holds the no-value integer, which is below 1 too.
    static const TRule kRules[] = {
        {&TPpaAcoes::Fexe_ano, "exe_ano", "O campo Exercício está em branco."},
        {&TPpaAcoes::Ffun_codigo, "fun_codigo", "O campo Função está em branco."},
        {&TPpaAcoes::Fprj_codigo, "prj_codigo", "O campo Projeto Atividade está em branco."},
        {&TPpaAcoes::Fpro_codigo, "pro_codigo", "O campo Programa está em branco."},
        {&TPpaAcoes::Forg_codigo, "org_codigo", "O campo Orgão está em branco."},
        {&TPpaAcoes::Fun_codigo, "un_codigo", "O campo Unidade está em branco."},
    };
    TReturnError errors;
    try {
        // The loop doesn't stop at the first failure: a body with just exe_ano 2024 and fun_codigo
        // 4 gets four entries, from prj_codigo to un_codigo.
        for (const TRule& rule : kRules)
            if (AModel.*rule.Member < 1)
                errors.add(&AModel, rule.Field, rule.Message);
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        // An exception becomes an entry named "undefined", added to those already collected, and
        // the status is false.
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

void TPpaAcoesController::Registry() {
    const std::string prefix = "api/v1/torvane/contabil/ppaacoes";
    TRegisterResource::Register(TRegisterSpec<TPpaAcoes, TPpaAcoesDAO>{
        .Prefix = prefix,
        .Tag = "TPpaAcoesController",
        .Texts = {.ListFailure = "Falha ao requisitar a ação",
                  .SaveFailure = "Não foi possível salvar a ação",
                  .DeleteFailure = "Falha ao excluir a ação.",
                  .Deleted = "Ação excluída.",
                  .NotFound = "Ação não encontrada.",
                  .CodeName = "ação"},
        .List = [](TPpaAcoesDAO& ADAO, THorseRequest& Req) { return ADAO.getPpaAcoes(Req); },
        .Key = &TPpaAcoes::Fac_codigo,
        .Validate = [](const TPpaAcoes& AModel,
                       TPpaAcoesDAO&) { return TPpaAcoesController::validaAcao(AModel); },
        .Save = [](TPpaAcoesDAO& ADAO, TPpaAcoes& AModel, TTipoAcaoGravar AAction,
                   THorseRequest& Req) { ADAO.AppendEditRecord(AModel, AAction, Req); },
        .Delete = [](TPpaAcoesDAO& ADAO, int ACode) { return ADAO.DeleteRecordById(ACode); },
        .RowEntity = TRowEntity{.Table = "PPA_ACOES", .KeyColumn = "ID"},
        .Routes = {TRegisterResource::ListRoute(
            prefix + "/acao/", "[TPpaAcoesController.doListAcoes]", "Falha ao requisitar as ações",
            [](IConnection& AConnection, THorseRequest& Req) {
                // The DAO lives for this call alone; the list outlives it through the shared
                // pointer, which is null when no action matches.
                TPpaAcoesDAO dao(AConnection);
                return std::shared_ptr<const IJsonMarshal>(dao.getAcoes(Req));
            })}});
}
