/*
 * Puts the expense appropriations on the HTTP routes and carries a save from the request body to
 * the stored row. Registry describes the lists, the statement and the delete to TRegisterResource,
 * which calls back into the DAO, while both save routes lead to SaveDespesa. A save passes in turn
 * the closed-year check, ValidaDespesa and a transaction around the DAO's AppendEditRecord, and
 * nothing is written once one of the earlier steps refuses it. No state is kept between requests:
 * connection, context and record belong to the request being answered.
 */
#include "domain/budget/TboDespesaController.hpp"

#include "domain/budget/ConExtratoDotacaoValoresDAO.hpp"
#include "domain/budget/TboDespesaDAO.hpp"
#include "domain/registries/TboFuncaoDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/OpenedExercise.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

namespace TboDespesaControllerDetail {

const char* const kPrefix = "api/v1/torvane/contabil/despesa";
// One text for a save that fails, used for a missing body, by the registered texts and by both
// guarded routes, so the client reads the same words in each case.
const char* const kSaveFailure = "Não foi possível salvar a despesa.";

// Spaces alone count as blank, so a field holding "  " breaks a required-field rule just as an
// empty one does.
bool Blank(const std::string& AValue) {
    return TAscii::Trim(AValue).empty();
}

// The body bound to an appropriation, checked and saved in one transaction; the answer is the
// stored appropriation with its ID and reduced code.
void SaveDespesa(THorseRequest& Req, THorseResponse& Res) {
    // A request whose body gives no JSON object is answered here, before a connection is taken.
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    auto connection = TRegisterResource::RequestConnection(Req);
    auto record = JsonToModel<TTboDespesa>(*body);
    // The reduced code, not the ID, decides between insert and update.
    const TTipoAcaoGravar action =
        record->Fdes_codreduzido <= 0 ? TTipoAcaoGravar::tpPost : TTipoAcaoGravar::tpPut;
    TKvDadosCompetencia dados = ContextOf(Req);
    // The budget of a closed year is not changed: the request's year, and the row's own. A year
    // never opened takes its appropriations (the restos carried into the next name them).
    TOpenedExercise::RequireNotClosed(*connection, dados.exercicio);
    // A row that names another year must pass the check for that year as well: request 2024 with
    // row 2023 asks about both. A year of 0 or less, or the request's own, needs no second
    // question.
    if (record->Fexe_ano > 0 && record->Fexe_ano != dados.exercicio)
        TOpenedExercise::RequireNotClosed(*connection, record->Fexe_ano);
    // Validation comes before the transaction, so a refused record never takes a number or a lock
    // on the numbering.
    const TReturnError errors =
        TTboDespesaController::ValidaDespesa(*record, dados.idSistemaOrigem, *connection);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    TTboDespesaDAO dao(*connection);
    // The DAO writes the ID and the reduced code back into this same record, which is why the
    // answer below can be made from it without reading the row again. The transaction also bounds
    // how long the numbering of new codes is held.
    TResourceHandler::InTransaction(*connection,
                                    [&] { dao.AppendEditRecord(*record, action, Req); });
    TResourceHandler::AnswerModel(Req, Res, record.get());
}

}  // namespace TboDespesaControllerDetail

// Each broken rule adds an entry and the status is worked out once at the end from their count, so
// one answer carries all the messages. The method reads the database for the education rule alone
// and writes nothing.
TReturnError TTboDespesaController::ValidaDespesa(const TTboDespesa& AModel, int ASistemaOrigem,
                                                  IConnection& AConnection) {
    using TboDespesaControllerDetail::Blank;
    TReturnError errors;
    try {
        // The condition passed is the failure, not the requirement: true adds the message under
        // that field name.
        const auto check = [&](bool AFails, const char* AField, const char* AMessage) {
            if (AFails)
                errors.add(&AModel, AField, AMessage);
        };
        check(Blank(AModel.Fdes_orgao), "des_orgao", "O campo Orgão está em branco.");
        check(Blank(AModel.Fdes_unidade), "des_unidade", "O campo Unidade está em branco.");
        check(Blank(AModel.Fdes_funcao), "des_funcao", "O campo Função está em branco.");
        check(Blank(AModel.Fdes_subfuncao), "des_subfuncao", "O campo Subfunção está em branco.");
        check(Blank(AModel.Fdes_projat), "des_projat",
              "O campo Funcional/Programática está em branco.");
        check(Blank(AModel.Fdes_caracterizacao), "des_caracterizacao",
              "O campo Natureza da Despesa está em branco.");
        check(Blank(AModel.Ffonte_recursos), "fonte_recursos",
              "O campo Fonte de Recursos está em branco.");
        check(AModel.Fdrgrp_codigo == -1, "drgrp_codigo",
              "É necessário informar a Fonte de Recursos do STN.");
        check(Blank(AModel.Fdestrec_codigo), "destrec_codigo",
              "É necessário informar o complemento da Fonte do STN.");
        check(ASistemaOrigem == 2 && AModel.Fdes_valor_fixa == 0, "des_valor_fixa",
              "O campo Valor Fixado está em branco.");
        // A zero total is reported here and only for origin 2. The comparison that follows skips
        // it, so a record of origin 1 with 1200.00 fixed and no monthly estimates is accepted, and
        // one of origin 2 gets this message without a second one about the difference.
        check(ASistemaOrigem == 2 && AModel.Freo_estmes_total == 0, "reo_estmes_total",
              "O campo Valor Total Estimado está em branco.");
        // Both values cut (not rounded) to cents: 100.005 and 100.009 are the same 100.00.
        check(AModel.Fdes_valor_fixa > 0 && AModel.Freo_estmes_total != 0 &&
                  TLibFunctions::TotalSemArredondar(AModel.Fdes_valor_fixa, 2) !=
                      TLibFunctions::TotalSemArredondar(AModel.Freo_estmes_total, 2),
              "reo_estmes_total",
              "O Valor Fixado não pode ser diferente do total mensal estimado. Por favor, "
              "verifique a guia Estimativa Mensal da Despesa.");
        // The database is asked last, and only when a function or subfunction is filled and the
        // teaching type is 0; a record with any other type costs no query.
        if ((!Blank(AModel.Fdes_funcao) || !Blank(AModel.Fdes_subfuncao)) &&
            AModel.Ftipo_ensino == 0 &&
            TTboFuncaoDAO(AConnection).funcaoDeEducacao(AModel.Fdes_funcao, AModel.Fdes_subfuncao))
            errors.add(&AModel, "tipo_ensino",
                       "Quando a Subfunção for relacionada a Ensino Infantil e a Função for tipo "
                       "Educação, é necessário informar o tipo do ensino.");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        // An exception from the education lookup becomes an entry of its own beside those already
        // gathered, so the caller sees a refused record and not an exception.
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

// POST and PUT share one handler that looks at the reduced code and not at the verb: a PUT without
// a code inserts, and a POST with code 15 goes the way of an update.
void TTboDespesaController::Registry() {
    using namespace TboDespesaControllerDetail;
    const std::string prefix = kPrefix;
    const std::string saveTag = "[TTboDespesaController.doInsertUpdate]";
    const TListRead extrato = [](IConnection& AConnection, THorseRequest& Req) {
        return std::shared_ptr<const IJsonMarshal>(
            TConExtratoDotacaoValoresDAO(AConnection).getConExtratoDotacaoValores(Req));
    };
    // The delete and the checks on the row's entity and year go by the ID, while the save goes by
    // the reduced code; the two numbers must not be exchanged when a route is added.
    TRegisterResource::Register(TRegisterSpec<TTboDespesa, TTboDespesaDAO>{
        .Prefix = prefix,
        .Tag = "TTboDespesaController",
        .Texts = {.ListFailure = "Falha ao requisitar a despesa",
                  .SaveFailure = kSaveFailure,
                  .DeleteFailure = "Falha ao excluir a despesa.",
                  .Deleted = "Despesa excluída.",
                  .NotFound = "Despesa não encontrada.",
                  .CodeName = "despesa"},
        .List = [](TTboDespesaDAO& ADAO, THorseRequest& Req) { return ADAO.getTboDespesa(Req); },
        // The variants answer the same list: the path chooses the variant inside the DAO.
        .ListAlso = {{.Path = "/empAnoRestos", .Method = "doList"},
                     {.Path = "/integracao", .Method = "doList"},
                     {.Path = "/decretos", .Method = "doList"}},
        .ValidateDelete = [](TTboDespesaDAO& ADAO,
                             int ACode) { return ADAO.VerificaInativacaoExclusao(ACode); },
        .Delete = [](TTboDespesaDAO& ADAO, int ACode) { return ADAO.DeleteRecordById(ACode); },
        .RowEntity = TRowEntity{.Table = "TBO_DESPESA", .KeyColumn = "ID"},
        .RowYear = TOpenedExercise::TRowYear{
            .Table = "TBO_DESPESA", .KeyColumn = "ID", .AsksOpened = false},
        // The save is keyed by the reduced code; a body that names the row's id names it too.
        .Wall = TRowWalls::TWall{.Table = "TBO_DESPESA", .ExerciseColumn = "EXE_ANO"},
        .Routes = {TRegisterResource::ListRoute(
                       prefix + "/extrato", "[TTboDespesaController.doListExtratoDotacao]",
                       "Falha ao requisitar o extrato da dotação", extrato),
                   TRegisterResource::GuardedRoute(TRouteMethod::Post, prefix + "/", saveTag,
                                                   kSaveFailure, &SaveDespesa),
                   TRegisterResource::GuardedRoute(TRouteMethod::Put, prefix + "/", saveTag,
                                                   kSaveFailure, &SaveDespesa)}});
}
