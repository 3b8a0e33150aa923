/*
 * Serves the monthly quota list and the batch save. A save stamps the request's entity and
 * exercise on each quota, has the exercise checked, validates, writes the quotas in one
 * transaction and answers with the same batch. Validation needs the DAO too, because each month's
 * total is measured against the revenue estimate that it reads. Amounts are compared and printed
 * as whole cents.
 */
#include "domain/treasury/conCotasFinanceirasController.hpp"

#include <cmath>
#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "domain/treasury/conCotasFinanceirasDAO.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/OpenedExercise.hpp"
#include "framework/ReturnDefault.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace conCotasFinanceirasControllerDetail {

const std::string kRoot = "api/v1/torvane/contabil/cotasfinanceiras";
const std::string kSaveFailure = "Não foi possível salvar as cotas financeiras";

bool Missing(int AValue) {
    return AValue == kNullInt || AValue < 1;
}

// An amount cut to cents, in cents.
int64_t Cents(double AValue) {
    // Rounding follows the cut because the product can fall just under the whole cent: 1.15 *
    // 100.0 is 114.99999999999999, which a plain cast would turn into 114.
    return std::llround(TLibFunctions::TotalSemArredondar(AValue, 2) * 100.0);
}

// Cents as "#,##0.00" in pt-BR: "1.234,56".
std::string Money(int64_t ACents) {
    const bool negative = ACents < 0;
    // Unsigned subtraction also gives the magnitude of the lowest int64_t, where -ACents would
    // overflow.
    const uint64_t cents = negative ? 0 - static_cast<uint64_t>(ACents) : ACents;
    std::string whole = std::to_string(cents / 100);
    // Working from the right keeps the remaining positions valid: "1234567" becomes "1234.567" at
    // 4, then "1.234.567" at 1. Stopping at 0 spares "123" a leading point.
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3)
        whole.insert(static_cast<size_t>(at), ".");
    const unsigned rest = static_cast<unsigned>(cents % 100);
    return (negative ? "-" : "") + whole + "," + (rest < 10 ? "0" : "") + std::to_string(rest);
}

void Save(THorseRequest& Req, THorseResponse& Res) {
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    auto connection = TRegisterResource::RequestConnection(Req);
    TconCotasFinanceirasDAO dao(*connection);
    auto batch = TConCotasFinanceirassDetalhesLote::FromJson(*body);
    // The quotas are the request's entity's and exercise's, whatever the body says.
    const TKvDadosCompetencia dados = ContextOf(Req);
    // A closed year's quotas are not changed.
    TOpenedExercise::RequireOpenForPostings(*connection, dados.exercicio);
    // This must precede validation, which refuses quotas without these two values and reads the
    // estimate with them.
    for (const auto& quota : batch->FConCotasFinanceirasLote) {
        quota->Fent_codigo = dados.entidade;
        quota->Fexe_ano = dados.exercicio;
    }
    const TReturnError errors = TconCotasFinanceirasController::validaCotasFinanceiras(*batch, dao);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    TResourceHandler::InTransaction(*connection, [&] {
        for (const auto& quota : batch->FConCotasFinanceirasLote)
            dao.AppendEditRecord(*quota, TTipoAcaoGravar::tpPost, Req);
    });
    TResourceHandler::AnswerModel(Req, Res, batch.get());
}

}  // namespace conCotasFinanceirasControllerDetail

TReturnError TconCotasFinanceirasController::validaCotasFinanceiras(
    const TConCotasFinanceirassDetalhesLote& ABatch, TconCotasFinanceirasDAO& ADAO) {
    using namespace conCotasFinanceirasControllerDetail;
    TReturnError errors;
    const auto& quotas = ABatch.FConCotasFinanceirasLote;
    // Without this exit an empty batch would pass, as the loops below would find nothing to
    // refuse.
    if (quotas.empty()) {
        errors.add(nullptr, "undefined", "É necessário informar os itens da cota financeira.");
        errors.status = false;
        return errors;
    }
    try {
        // Each month of the batch, in the order it first appears, with its quotas' total.
        std::vector<int> months;
        // Quotas of 100.00 for month 3, 50.00 for month 1 and 25.00 for month 3 give months {3,
        // 1}, with totals of 125.00 and 50.00.
        std::map<int, double> totals;
        int entidade = kNullInt;
        int exercicio = kNullInt;
        for (const auto& quota : quotas) {
            const TConCotasFinanceiras& q = *quota;
            if (Missing(q.Fcat_codreduzido))
                errors.add(&q, "cat_codreduzido",
                           "É necessário informar o código da categoria da despesa.");
            if (q.Fvalor < 0)
                errors.add(&q, "valor", "É necessário informar o valor maior ou igual a zero.");
            if (Missing(q.Fmes))
                errors.add(&q, "mes", "É necessário informar o mês do lançamento.");
            if (Missing(q.Fent_codigo))
                errors.add(&q, "ent_codigo",
                           "É necessário informar o código da entidade do lançamento.");
            if (Missing(q.Fexe_ano))
                errors.add(&q, "exe_ano", "É necessário informar o ano do lançamento.");
            // The test must come before the addition, because totals[q.Fmes] creates the key.
            if (!totals.contains(q.Fmes))
                months.push_back(q.Fmes);
            totals[q.Fmes] += q.Fvalor;
            // The last quota's pair stands for the whole batch, which holds because Save gives
            // them all the same one.
            entidade = q.Fent_codigo;
            exercicio = q.Fexe_ano;
        }
        for (const int month : months) {
            // A month the rules above refused has no estimate to compare with.
            if (Missing(month))
                continue;
            // A month above 12 gets past Missing but makes the DAO raise, so the catch adds one
            // entry and later months are not compared. Equality passes: with an estimate of
            // 1000.00 (100000 cents), a total of 1000.00 is accepted and 1000.50 is refused.
            const int64_t estimate = Cents(ADAO.validaValorReceita(month, entidade, exercicio));
            if (estimate < Cents(totals[month]))
                errors.add(nullptr, "",
                           "A soma das Cotas Financeiras não pode ser maior que a Estimativa "
                           "Mensal da Receita(" +
                               Money(estimate) + ")");
        }
    } catch (const std::exception& e) {
        errors.add(nullptr, "undefined", e.what());
    }
    errors.status = errors.errorCount() == 0;
    return errors;
}

void TconCotasFinanceirasController::Registry() {
    using namespace conCotasFinanceirasControllerDetail;
    using TRegisterResource::AddRoute;
    using TRegisterResource::GuardedRoute;
    AddRoute(TRegisterResource::ListRoute(
        kRoot + "/", "[TconCotasFinanceirasController.doList]",
        "Falha ao requisitar os lançamentos das cotas financeiras",
        [](IConnection& AConnection, THorseRequest& Req) {
            return TconCotasFinanceirasDAO(AConnection).getconCotasFinanceiras(Req);
        }));
    // POST covers new and changed quotas alike, since the DAO's write updates or inserts by key.
    AddRoute(GuardedRoute(TRouteMethod::Post, kRoot, "[TconCotasFinanceirasController.doInsertUpdate]",
                          kSaveFailure, Save));
}
