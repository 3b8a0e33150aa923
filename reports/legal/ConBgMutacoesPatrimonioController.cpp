/*
 * Publishes the list, save and delete of the equity changes through one declarative registration:
 * the spec pairs the model with its DAO, and small lambdas hand each request to that DAO.
 * Validation leaves the DAO it is offered unused and judges the row by its own values alone. The
 * save passes the model by reference, so the number and scope the DAO writes into it stay on the
 * caller's object.
 */
#include "reports/legal/ConBgMutacoesPatrimonioController.hpp"

#include <exception>

#include "reports/legal/AnnexInputs.hpp"
#include "reports/legal/ConBgMutacoesPatrimonioDAO.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RowWalls.hpp"
#include "server/http/HorseRequest.hpp"

// Each amount is cut before it is added, so the exact sum can fail. With amounts of 10.009 and
// 5.009 and the rest zero, the stored sum is 15.00, while a total of 15.018 is cut to 15.01 and
// refused.
TReturnError TConBgMutacoesPatrimonioController::validaMutacoesPatrimonio(
    const TConBgMutacoesPatrimonio& AMutacoes) {
    TReturnError errors;
    try {
        if (TAnnexInputs::Number(AMutacoes.Flinha) <= 0)
            errors.add(nullptr, "linha", "O campo Especificação está em branco. Favor preenchê-lo.");
        // The row the table keeps adds up: each amount and the total as they are stored.
        if (AMutacoes.SomaArmazenada() != TAnnexInputs::StoredCents(AMutacoes.Ftotal))
            errors.add(nullptr, "total", "O valor total deve ser igual a soma dos valores");
        // Set after both checks, so that a bad line does not hide a bad total.
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        // An exception becomes an entry beside those already found instead of leaving the method.
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

void TConBgMutacoesPatrimonioController::Registry() {
    using T = TConBgMutacoesPatrimonio;
    using D = TConBgMutacoesPatrimonioDAO;
    TRegisterResource::Register(TRegisterSpec<T, D>{
        .Prefix = "api/v1/torvane/contabil/bg/mutacoespatrimonio",
        .Tag = "TConBgMutacoesPatrimonioController",
        .Texts = {.ListFailure = "Falha ao requisitar as Mutações do Patrimônio do BG.",
                  .SaveFailure = "Não foi possível salvar as Mutações do Patrimônio do BG ",
                  .DeleteFailure = "Falha ao excluir as Mutações do Patrimônio do BG .",
                  .Deleted = "Mutações do Patrimônio do BG excluído.",
                  .NotFound = "Mutações do Patrimônio do BG não encontrado.",
                  .CodeName = "mutações do patrimônio"},
        .List = [](D& ADAO, THorseRequest& Req) { return ADAO.getConBgMutacoesPatrimonio(Req); },
        .Key = &T::Fid,
        .Validate = [](const T& AModel, D&) { return validaMutacoesPatrimonio(AModel); },
        .Save = [](D& ADAO, T& AModel, TTipoAcaoGravar AAction,
                   THorseRequest& Req) { ADAO.AppendEditRecord(AModel, AAction, Req); },
        .DeleteInRequest = [](D& ADAO, int AId,
                              THorseRequest& Req) { return ADAO.DeleteRecordById(AId, Req); },
        // The annex's lines of the request's exercise: a closed year's take no change.
        .Wall = TRowWalls::TWall{.Table = "CON_BG_MUTACOES_PATRIMONIO",
                                 .KeyColumn = "",
                                 .ExerciseColumn = "EXE_ANO"}});
}
