/*
 * Serves the HTTP routes for legal officers and their links to entities, turning requests into DAO
 * calls on a database connection. Registry hands the framework a list reader and a set of routes
 * built by Route and Delete. POST and PUT share one save, in which validaRespJuridico judges the
 * body and a child step replaces the stored links with those sent. The detail joins two queries,
 * first the officer and then its links. A DAO keeps only a reference to its connection, so the
 * read handlers hold the connection in a local while the DAO works.
 */
#include "domain/creditors/ConRespJuridicoController.hpp"

#include <stdexcept>
#include <string>

#include "domain/creditors/ConRespJuridicoDAO.hpp"
#include "domain/creditors/OfficialSave.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Documents.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConRespJuridicoControllerDetail {

using TRegisterResource::RequestConnection;

// No slash at the end: the paths joined to it bring their own, so "/detalhe" becomes
// "api/v1/torvane/contabil/juridico/detalhe".
const std::string kPrefix = "api/v1/torvane/contabil/juridico";
const std::string kSaveFailure = "Não foi possível salvar o responsável jurídico";

bool Blank(const std::string& AText) { return TAscii::Trim(AText).empty(); }

// Every rule of the save at once, in their fixed order. Links are not checked.
TReturnError validaRespJuridico(const TConRespJuridico& AModel, TTipoAcaoGravar AAction,
                                TConRespJuridicoDAO& ADAO) {
    // Declared outside the try so that errors collected before an exception are still returned
    // with it.
    TReturnError errors;
    try {
        // Trimmed before the comparison, so " 4 " also counts as outsourced and makes CNPJ and
        // Razão Social required.
        const bool outsourced = TAscii::Trim(AModel.Fcon_resp_juridico_terceiro) == "4";
        if (AModel.Fcon_nome.empty())
            errors.add(nullptr, "conNome", "O campo Nome é obrigatório.");
        if (outsourced && AModel.Fcon_cnpj.empty())
            errors.add(nullptr, "conCnpj",
                       "Quando o provimento for \"Terceirização Pessoa Jurídica\" é necessário "
                       "informar o CNPJ.");
        if (outsourced && AModel.Fcon_razaosocial.empty())
            errors.add(nullptr, "conRazaosocial",
                       "Quando o provimento for \"Terceirização Pessoa Jurídica\" é necessário "
                       "informar a Razão Social.");
        if (Blank(AModel.Fcon_cpf)) {
            errors.add(nullptr, "conCpf", "O campo CPF é obrigatório.");
        } else {
            if (!TLibFunctions::ValidaCPF(AModel.Fcon_cpf))
                errors.add(nullptr, "conCpf", "O CPF está Inválido.");
            // Asked on insert only: on an update the officer's own row may already hold this CPF
            // and kind, and would be reported as a duplicate of itself. The query runs even when
            // the CPF has failed ValidaCPF, so one field can give two errors.
            if (AAction == TTipoAcaoGravar::tpPost &&
                ADAO.VerificaExisteRespJuridicoDAO(AModel.Fcon_cpf, AModel.Fcont_tipo))
                errors.add(nullptr, "conCpf",
                           std::string("Atenção já existe um responsável ") +
                               (AModel.Fcont_tipo == 1 ? " por Atos de Pessoal" : "Jurídico") +
                               " cadastrado com o mesmo CPF.");
        }
        // A CNPJ that was sent is checked whether or not the post is outsourced.
        if (!Blank(AModel.Fcon_cnpj) && !TLibFunctions::ValidaCNPJ(AModel.Fcon_cnpj))
            errors.add(nullptr, "conCnpj", "O CNPJ está Inválido.");
        if (Blank(AModel.Fcon_oab))
            errors.add(nullptr, "conOab", "O campo OAB é obrigatório.");
        if (Blank(AModel.Fufoab))
            errors.add(nullptr, "ufoab", "O Campo UF da OAB é obrigatório.");
        // Kept as flags so that the comparison below runs only when both dates were given; a
        // missing one has its own error and would otherwise be reported as invalid too.
        const bool noStart = Blank(AModel.Fcon_dt_inicio);
        const bool noEnd = Blank(AModel.Fcon_dt_fim);
        if (noStart)
            errors.add(nullptr, "conDtInicio", "O campo Data de Início é obrigatório.");
        if (noEnd)
            errors.add(nullptr, "conDtFim", "O campo Data de Término é obrigatório.");
        if (!noStart && !noEnd) {
            // Both are parsed before either is judged, so one message covers a failure in either.
            // The comparison drops the time of day and is strict: a term that starts and ends on
            // the same day passes, one that ends a day before its start is refused.
            const auto start = TryStrToDate(TAscii::Trim(AModel.Fcon_dt_inicio));
            const auto end = TryStrToDate(TAscii::Trim(AModel.Fcon_dt_fim));
            if (!start || !end)
                errors.add(nullptr, "conDtInicio",
                           "A data de início e a date de término não são válidas.");
            else if (start->DateOnly() > end->DateOnly())
                errors.add(nullptr, "conDtInicio",
                           "O Campo Data de Início não pode ser maior que a Data de Término.");
        }
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        // Reached, for example, when the CPF query throws: the caller gets a result with status
        // false and the exception text under "undefined" instead of an exception.
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

// Takes the first officer the request's query selects, widens it to the detail type and adds its
// links. The query is expected to name one officer; with several matches the rest are ignored.
void doListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    auto connection = RequestConnection(Req);
    const auto list = TConRespJuridicoDAO(*connection).getConRespJuridicoDAO(Req);
    // Also guards the front() below, which needs at least one item.
    if (!list || list->Items.empty())
        throw std::runtime_error("Responsável não localizado.");
    // The row goes through JSON because the list holds plain officers, while the answer needs the
    // derived type with Fentidades.
    auto detail = JsonToModel<TConRespJuridicoDetalhe>(list->Items.front()->Marshal());
    // The links are read with only the officer's code as filter; the path ("/detalhe") reads
    // them unpaged.
    if (auto links = TConRespJuridicoEntidadeDAO(*connection)
                         .getConRespJuridicoEntidade(
                             Req, {{"conCodigo", std::to_string(detail->Fcon_codigo)}}))
        detail->Fentidades = links->Items;
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

void doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    // A body without links keeps the stored ones.
    TOfficialSave::Save(
        Req, Res,
        TOfficialSave::TSpec<TConRespJuridicoDetalhe, TConRespJuridicoDAO>{
            .SaveFailure = kSaveFailure,
            .Validate = validaRespJuridico,
            .Children = [](IConnection& AConnection, TConRespJuridicoDetalhe& ADetail) {
                // TConRespJuridicoDetalhe::FromJson leaves Fentidades empty for an absent, a null
                // and an empty list alike, so none of the three removes links; a single link goes
                // by DELETE "/entidade/:id".
                if (ADetail.Fentidades.empty())
                    return;
                TConRespJuridicoEntidadeDAO links(AConnection);
                TOfficialSave::ReplaceRows(
                    links, &TConRespJuridicoEntidadeDAO::DeleteRecordByRespJuridico,
                    ADetail.Fcon_codigo, ADetail.Fentidades);
            }});
}

// A route under the prefix, guarded under "[TRespJuridicoController.<AMethodName>]".
TRegisterRoute Route(TRouteMethod AMethod, const std::string& APath, const std::string& AMethodName,
                     const std::string& AFailure, TRegisterHandler AWork) {
    return TRegisterResource::GuardedRoute(AMethod, kPrefix + APath,
                                           "[TRespJuridicoController." + AMethodName + "]", AFailure,
                                           std::move(AWork));
}

// A delete by ":id" under the prefix: ADelete gives whether the row went.
TRegisterRoute Delete(const std::string& APath, const std::string& AMethodName,
                      const std::string& AFailure, const std::string& ADeleted,
                      const std::string& ANotFound, std::function<bool(IConnection&, int)> ADelete) {
    return TRegisterResource::DeleteRoute(
        kPrefix + APath, "[TRespJuridicoController." + AMethodName + "]",
        TRegisterTexts{.DeleteFailure = AFailure, .Deleted = ADeleted, .NotFound = ANotFound,
                        .CodeName = "responsável jurídico"},
        std::move(ADelete));
}

}  // namespace ConRespJuridicoControllerDetail

void TRespJuridicoController::Registry() {
    using namespace ConRespJuridicoControllerDetail;
    // One handler for both verbs, so insert and update share their rules; the validator learns the
    // action through AAction.
    const auto save = [](THorseRequest& Req, THorseResponse& Res) { doInsertUpdate(Req, Res); };
    TRegisterResource::Register(TRegisterSpec<TConRespJuridico, TConRespJuridicoDAO>{
        .Prefix = kPrefix,
        .Tag = "TRespJuridicoController",
        .Texts = {.ListFailure = "Falha ao requisitar o responsável jurídico"},
        .List = [](TConRespJuridicoDAO& ADAO,
                   THorseRequest& Req) { return ADAO.getConRespJuridicoDAO(Req); },
        .Routes = {
            Route(TRouteMethod::Get, "/detalhe", "doListDetalhe",
                  "Falha ao requisitar o responsável detalhado.", doListDetalhe),
            Route(TRouteMethod::Get, "/entidade/", "doFindEntidade",
                  "Falha ao requisitar a entidade do responsável jurídico",
                  [](THorseRequest& Req, THorseResponse& Res) {
                      auto connection = RequestConnection(Req);
                      const auto links =
                          TConRespJuridicoEntidadeDAO(*connection).getConRespJuridicoEntidade(Req);
                      TResourceHandler::AnswerModel(Req, Res, links.get());
                  }),
            Route(TRouteMethod::Post, "/", "doInsertUpdate", kSaveFailure, save),
            Route(TRouteMethod::Put, "/", "doInsertUpdate", kSaveFailure, save),
            // The officer's links go with it; no other register is looked at.
            Delete("/:id", "doDeleteRecordRespJuridico", "Falha ao excluir o responsável jurídico.", "Responsável jurídico excluído.", "Responsável jurídico não encontrado.",
                   [](IConnection& AConnection, int ACode) {
                              // Links first, so that none is left naming an officer that is gone.
                              // The result is ignored, since an officer without links gives false
                              // here and must still be deleted.
                              TConRespJuridicoEntidadeDAO(AConnection)
                                  .DeleteRecordByRespJuridico(ACode);
                              // This result alone is returned: for an officer with three links it
                              // is true once the officer's row goes, and for an unknown code it is
                              // false.
                              return TConRespJuridicoDAO(AConnection).DeleteRecordById(ACode);
                          }),
            Delete("/entidade/:id", "doDeleteRecordRespJuridicoEntidade", "Falha ao excluir a entidade do responsável jurídico.", "Entidade do responsável jurídico excluído.", "Entidade do responsável jurídico não encontrado.",
                   [](IConnection& AConnection, int ACode) {
                              // Here ":id" is the link's own number CODIGO, not the officer's
                              // code; the officer and its other links stay.
                              return TConRespJuridicoEntidadeDAO(AConnection)
                                  .DeleteRecordById(ACode);
                          })}});
}
