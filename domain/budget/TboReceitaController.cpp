/*
 * Serves the revenue forecast: its lists, the save of a revenue together with its sources, the
 * deletes and the split of an amount among sources. Registry ties each route to a DAO call or to
 * one of the two handlers above it. A save checks that the years are not closed, then writes the
 * revenue first and its sources after it in the same transaction, because the sources take their
 * key from the stored revenue. RateiaValor touches no database and only fills Fvalor_fonte in the
 * list it is given.
 */
#include "domain/budget/TboReceitaController.hpp"

#include <cmath>
#include <stdexcept>

#include "domain/budget/TboReceitaDAO.hpp"
#include "domain/budget/TboReceitaFonteDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/OpenedExercise.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"

namespace TboReceitaControllerDetail {

const std::string kPrefix = "api/v1/torvane/contabil/receita";
const std::string kTag = "TTboReceitaController";
const std::string kSaveFailure = "Não foi possível salvar a previsão da receita";

using TRegisterResource::TagOf;

// An empty route gives the prefix with a closing slash, which is the address of the save.
std::string Path(const std::string& ARoute) {
    return "/" + kPrefix + "/" + ARoute;
}

// Whether a source of the body names its forecast value ("valorPrev", letter case ignored, as
// the binder reads it); a null names none.
bool NamesValorPrev(const TJson& ASource) {
    // The first key that matches decides, whatever its letter case.
    for (auto it = ASource.begin(); it != ASource.end(); ++it)
        if (TAscii::EqualsNoCase(it.key(), "valorPrev"))
            return !it->is_null();
    return false;
}

// The only source of a revenue holds its whole forecast: when the body names no value for it,
// it takes the revenue's ("reoValorPrev"), which the reports read per source. With several
// sources each keeps what the body gave it.
void TakeForecastOfOnlySource(const TJson& ABody, TTboReceitaDetalhe& ARecord) {
    // Without sources, or with several, there is no single place for the whole forecast.
    if (ARecord.Ffontes.size() != 1)
        return;
    const auto items = ABody.find("fontes");
    if (items == ABody.end() || !items->is_array())
        return;
    // The raw body is searched because the bound record alone does not tell an omitted value from
    // one that was sent. A source sent with 0 therefore keeps 0, while one sent without the field,
    // or with null, gets the revenue's forecast.
    for (const TJson& item : *items)
        if (!item.is_null() && !NamesValorPrev(item))
            ARecord.Ffontes.front()->Fvalor_prev = ARecord.Freo_valor_prev;
}

// The revenue with its sources in one transaction. Sources in the body replace the stored
// ones; a body without sources leaves them as they are. Every source is stored under its
// revenue's reduced code, exercise and entity, whatever the body said of them.
void doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    auto record = TTboReceitaDetalhe::FromJson(*body);
    // Must come before the save, which writes the sources as they stand in the record.
    TakeForecastOfOnlySource(*body, *record);
    auto connection = TRegisterResource::RequestConnection(Req);
    // The reduced code decides between insert and update, not the HTTP verb: POST and PUT share
    // this handler.
    const TTipoAcaoGravar action = TResourceHandler::ActionFor(record->Freo_codreduzido);
    // The forecast of a closed year is not changed: the request's year, and the row's own.
    const int requestYear = ContextOf(Req).exercicio;
    TOpenedExercise::RequireNotClosed(*connection, requestYear);
    // A year below 1 needs no check of its own, since the DAO replaces it with the request's year,
    // checked just above. A request in 2024 for a row of 2023 has both years checked.
    if (record->Fexe_ano > 0 && record->Fexe_ano != requestYear)
        TOpenedExercise::RequireNotClosed(*connection, record->Fexe_ano);
    TResourceHandler::InTransaction(*connection, [&] {
        // Comes first because a new revenue gets its reduced code here, and the DAO also fills in
        // a missing year or entity. The delete and the loop below rely on all three.
        TTboReceitaDAO(*connection).AppendEditRecord(*record, action, Req);
        if (record->Ffontes.empty())
            return;
        TTboReceitaFonteDAO fontes(*connection);
        fontes.DeleteRecordByReceita(record->Freo_codreduzido, record->Fexe_ano,
                                     record->Fent_codigo);
        for (const auto& fonte : record->Ffontes) {
            fonte->Freo_codreduzido = record->Freo_codreduzido;
            fonte->Fexe_ano = record->Fexe_ano;
            fonte->Fent_codigo = record->Fent_codigo;
            // The stored sources were just deleted, so each one of the body goes in as new.
            fontes.AppendEditRecord(*fonte, TTipoAcaoGravar::tpPost);
        }
    });
    TResourceHandler::AnswerModel(Req, Res, record.get());
}

// The sources of a revenue as a bank account sees them, with "valor" split among them.
void doListFonteContaCorrente(THorseRequest& Req, THorseResponse& Res) {
    // The parameters are checked in turn before a connection is requested, and the first one
    // missing or unreadable ends the request with its own message.
    const auto valor = TStrictNumber::ToDecimal(Req.QueryValue("valor"));
    if (!valor)
        throw std::invalid_argument("Filtro Valor é obrigatório");
    const auto rateia = TStrictNumber::ToInt64(TAscii::Trim(Req.QueryValue("rateia")));
    if (!rateia)
        throw std::invalid_argument("Filtro Rateio é obrigatório");
    const auto reo = TStrictNumber::ToInt64(TAscii::Trim(Req.Param("reocodreduzido")));
    // The range is tested before the cast to int below, which would otherwise change a larger
    // number silently. Zero passes here, but not for the account code.
    if (!reo || *reo < INT32_MIN || *reo > INT32_MAX)
        throw std::invalid_argument("O Params reocodreduzido é obrigatório.");
    const auto coc = TStrictNumber::ToInt64(TAscii::Trim(Req.Param("coccodigo")));
    if (!coc || *coc == 0 || *coc < INT32_MIN || *coc > INT32_MAX)
        throw std::invalid_argument("O Params coccodigo é obrigatório.");
    auto connection = TRegisterResource::RequestConnection(Req);
    auto list =
        TTboReceitaFonteDAO(*connection)
            .getFonteReceitaContaCorrente(static_cast<int>(*reo), static_cast<int>(*coc), Req);
    // A rateia too large for int becomes 0. Like every number but 1, that gives the whole amount
    // to each source, so the cast cannot turn it into a 1 by accident.
    TTboReceitaController::RateiaValor(
        list->Items, *valor,
        *rateia > INT32_MAX || *rateia < INT32_MIN ? 0 : static_cast<int>(*rateia));
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

}  // namespace TboReceitaControllerDetail

void TTboReceitaController::RateiaValor(std::vector<std::shared_ptr<TTboReceitaFonte>>& ASources,
                                        double AValor, int ARateia) {
    // Amounts in ten-thousandths and percentages in hundredths, so that the shares are cut
    // and the rest computed without the errors of binary fractions.
    const int64_t whole = std::llround(AValor * 10000.0);
    int64_t rest = whole;
    for (size_t i = 0; i < ASources.size(); ++i) {
        TTboReceitaFonte& fonte = *ASources[i];
        int64_t share = 0;
        if (whole == 0) {
            share = 0;
        } else if (ARateia != 1) {
            // Not a split: every source shows the full amount, and the rest is not used.
            share = whole;
        } else if (i + 1 == ASources.size()) {
            // Takes what the cuts left over, whatever its own percentage says. A single source
            // therefore gets the whole amount even if its percentage is not 100.
            share = rest;
        } else {
            const int64_t percent = std::llround(fonte.Fperc_fonte * 100.0);
            // whole x percent / 100 in ten-thousandths is whole x percent / 10^4; cut to cents
            // (100 ten-thousandths), towards zero.
            const __int128 product = static_cast<__int128>(whole) * percent;
            // With 10.01 and 50 %, 100100 x 5000 / 1000000 is 500 whole cents, so the share is
            // 50000, or 5.00; a second and last source then gets 5.01. The product is held in 128
            // bits because a large amount times its percentage could overflow 64.
            share = static_cast<int64_t>(product / 1000000) * 100;
        }
        rest -= share;
        fonte.Fvalor_fonte = static_cast<double>(share) / 10000.0;
    }
}

void TTboReceitaController::Registry() {
    using namespace TboReceitaControllerDetail;
    using TRegisterResource::DeleteRoute;
    using TRegisterResource::GuardedRoute;
    using TRegisterResource::ListRoute;
    const TRegisterTexts revenueTexts{.DeleteFailure = "Falha ao excluir a previsão da receita.",
                                      .Deleted = "Previsão da receita excluída.",
                                      .NotFound = "Previsão da receita não encontrada.",
                                      .CodeName = "previsão da receita"};
    const TRegisterTexts sourceTexts{
        .DeleteFailure = "Falha ao excluir a fonte da previsão da receita.",
        .Deleted = "Fonte da previsão da receita excluída.",
        .NotFound = "Fonte da previsão da receita não encontrada.",
        .CodeName = "fonte da previsão da receita"};
    const std::string recursosFailure =
        "Falha ao requisitar as receita para a destinação de recursos ";
    // The wall in the registration below names TBO_RECEITA, so the source routes need one that
    // names their own table.
    TRowWalls::Declare({.Prefix = std::string(kPrefix) + "/fontes",
                        .Table = "TBO_RECEITA_FONTE",
                        .ExerciseColumn = "EXE_ANO",
                        .NotFound = sourceTexts.NotFound});
    TRegisterResource::Register(TRegisterSpec<TTboReceita, TTboReceitaDAO>{
        .Prefix = kPrefix,
        .Tag = kTag,
        .Texts = {.ListFailure = "Falha ao requisitar a previsão da receita"},
        .List = [](TTboReceitaDAO& ADAO, THorseRequest& Req) { return ADAO.getTboReceita(Req); },
        .Wall = TRowWalls::TWall{.Table = "TBO_RECEITA",
                                 .ExerciseColumn = "EXE_ANO",
                                 .NotFound = revenueTexts.NotFound},
        .Routes = {
            ListRoute(Path("retencaoorcamentaria"), TagOf(kTag, "doListRetencaoOrcamentaria"),
                      recursosFailure,
                      [](IConnection& AConnection, THorseRequest& Req) {
                          return TTboReceitaDAO(AConnection).getReceitaRetencaoOrc(Req);
                      }),
            ListRoute(Path("recursosFederais"), TagOf(kTag, "doListReceitaRecursos"), recursosFailure,
                      [](IConnection& AConnection, THorseRequest& Req) {
                          return TTboReceitaDAO(AConnection).getReceitaRecursos(Req);
                      }),
            ListRoute(Path("fontes"), TagOf(kTag, "doListFonte"),
                      "Falha ao requisitar as fontes da previsão da receita",
                      [](IConnection& AConnection, THorseRequest& Req) {
                          return TTboReceitaFonteDAO(AConnection).getTboReceitaFonte(Req);
                      }),
            GuardedRoute(TRouteMethod::Get, Path("fontesconta/:reocodreduzido/:coccodigo"),
                         TagOf(kTag, "doListFonteContaCorrente"),
                         "Falha ao requisitar as fontes da receita por conta corrente ",
                         &doListFonteContaCorrente),
            GuardedRoute(TRouteMethod::Post, Path(""), TagOf(kTag, "doInsertUpdate"), kSaveFailure,
                         &doInsertUpdate),
            GuardedRoute(TRouteMethod::Put, Path(""), TagOf(kTag, "doInsertUpdate"), kSaveFailure,
                         &doInsertUpdate),
            DeleteRoute(Path(":id"), TagOf(kTag, "doDeleteRecord"), revenueTexts,
                        [](IConnection& AConnection, int AId) {
                            // Runs before the delete and looks the exercise up from the row
                            // itself, as the route brings only an ID.
                            TOpenedExercise::RequireOpenForRow(
                                AConnection,
                                {.Table = "TBO_RECEITA", .KeyColumn = "ID", .AsksOpened = false},
                                AId);
                            return TTboReceitaDAO(AConnection).DeleteRecordById(AId);
                        }),
            DeleteRoute(Path("fontes/:id"), TagOf(kTag, "doDeleteRecordFonte"), sourceTexts,
                        [](IConnection& AConnection, int AId) {
                            TOpenedExercise::RequireOpenForRow(
                                AConnection,
                                {.Table = "TBO_RECEITA_FONTE", .KeyColumn = "ID",
                                 .AsksOpened = false},
                                AId);
                            return TTboReceitaFonteDAO(AConnection).DeleteRecordById(AId);
                        })}});
}
