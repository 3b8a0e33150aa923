#include "domain/accounting/PlanoContasAssociativaController.hpp"

#include <string>

#include "framework/Ascii.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

namespace PlanoContasAssociativaControllerDetail {

// The number of characters (code points) of a UTF-8 text.
size_t Characters(const std::string& AText) {
    size_t count = 0;
    for (unsigned char c : AText)
        if ((c & 0xC0) != 0x80)
            ++count;
    return count;
}

}  // namespace PlanoContasAssociativaControllerDetail

TReturnError TPlanoContasAssociativaController::validaPlanoContasAssociativa(
    const TPlanoContasAssociativa& AModel, TPlanoContasAssociativaDAO&, TTipoAcaoGravar) {
    using PlanoContasAssociativaControllerDetail::Characters;
    TReturnError errors;
    try {
        const std::string credito = TAscii::Trim(AModel.Fcredito);
        const std::string debito = TAscii::Trim(AModel.Fdebito);
        if (credito.empty())
            errors.add(&AModel, "credito", "É necessário informar uma conta de Crédito.");
        else if (Characters(credito) < 5)
            errors.add(&AModel, "credito",
                       "É necessário informar na conta de crédito ao menos até o quinto nível.");
        if (debito.empty())
            errors.add(&AModel, "debito", "É necessário informar uma conta de Débito.");
        else if (Characters(debito) < 5)
            errors.add(&AModel, "debito",
                       "É necessário informar na conta de débito ao menos até o quinto nível.");
        if (!credito.empty() && credito == debito)
            errors.add(&AModel, "debito", "A conta de crédito não pode ser igual a conta de débito.");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

void TPlanoContasAssociativaController::Registry() {
    TRegisterResource::Register(TRegisterSpec<TPlanoContasAssociativa, TPlanoContasAssociativaDAO>{
        .Prefix = "api/v1/torvane/contabil/plano/contas/associativa",
        .Tag = "TPlanoContasAssociativaController",
        .Texts = {.ListFailure = "Falha ao requisitar o Plano Contas",
                  .SaveFailure = "Não foi possível salvar o Plano de Contas Associativa.",
                  .DeleteFailure = "Falha ao excluir o Plano Contas Associativa.",
                  .Deleted = "Plano Contas Associativa excluído.",
                  .NotFound = "Plano Contas Associativa não encontrado.",
                  .CodeName = "plano contas associativa"},
        .List = [](TPlanoContasAssociativaDAO& ADAO,
                   THorseRequest& Req) { return ADAO.getPlanoContasAssociativas(Req); },
        .Key = &TPlanoContasAssociativa::Fid,
        .Validate =
            [](const TPlanoContasAssociativa& AModel, TPlanoContasAssociativaDAO& ADAO) {
                return validaPlanoContasAssociativa(
                    AModel, ADAO, TResourceHandler::ActionFor(AModel.Fid));
            },
        .Save = [](TPlanoContasAssociativaDAO& ADAO, TPlanoContasAssociativa& AModel,
                   TTipoAcaoGravar AAction,
                   THorseRequest& Req) { ADAO.AppendEditRecord(AModel, AAction, Req); },
        .ValidateDelete = [](TPlanoContasAssociativaDAO& ADAO,
                             int AId) { return ADAO.VerificaExclusao(AId); },
        .Delete = [](TPlanoContasAssociativaDAO& ADAO, int AId) {
            return ADAO.DeleteRecordById(AId);
        }});
}
