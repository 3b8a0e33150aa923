/*
 * Checks a bank for saving and registers its list, save and delete operations on the generic
 * resource. validaBanco looks at the model and also queries the database through the DAO, so a
 * database error can arise during the check and is turned into a failed result. Registry connects
 * the operations to TConBancoDAO, with a separate check for deletion that looks for records naming
 * the bank.
 */
#include "domain/creditors/ConBancoController.hpp"

#include "domain/creditors/ConBancoDAO.hpp"
#include "framework/Ascii.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConBancoControllerDetail {

// Every rule of the save, in the order Febraban, duplicate Febraban, name; the duplicate is
// looked for whatever the first rule found.
TReturnError validaBanco(const TConBanco& AModel, TConBancoDAO& ADAO) {
    TReturnError errors;
    try {
        const std::string febraban = TAscii::Trim(AModel.Ffebraban);
        if (febraban.empty())
            errors.add(nullptr, "febraban", "O campo Febraban está em branco.");
        // The bank's own code goes along so that an edit does not collide with itself: saving bank
        // 7 with a Febraban that only it has finds no duplicate, while another bank given the same
        // one does.
        if (ADAO.VerificaExisteBanco(AModel.Fban_codigo, febraban))
            errors.add(nullptr, "febraban", "Já existe um banco com esse Febraban.");
        if (TAscii::Trim(AModel.Fban_nome).empty())
            errors.add(nullptr, "banNome", "O campo Nome está em branco.");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        // Entries found before the exception stay in the list next to its message.
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

}  // namespace ConBancoControllerDetail

void TConBancoController::Registry() {
    TRegisterResource::Register(TRegisterSpec<TConBanco, TConBancoDAO>{
        .Prefix = "api/v1/torvane/contabil/banco",
        .Tag = "TConBancoController",
        .Texts = {.ListFailure = "Falha ao requisitar o Banco",
                  .SaveFailure = "Não foi possível salvar o Banco",
                  .DeleteFailure = "Falha ao excluir o banco.",
                  .Deleted = "Banco excluído.",
                  .NotFound = "Banco não encontrado.",
                  .CodeName = "banco"},
        .List = [](TConBancoDAO& ADAO, THorseRequest& Req) { return ADAO.getConBanco(Req); },
        .Key = &TConBanco::Fban_codigo,
        .Validate = &ConBancoControllerDetail::validaBanco,
        .Save = [](TConBancoDAO& ADAO, TConBanco& AModel, TTipoAcaoGravar AAction,
                   THorseRequest&) { ADAO.AppendEditRecord(AModel, AAction); },
        .ValidateDelete = [](TConBancoDAO& ADAO,
                             int ACode) { return ADAO.VerificaExclusaoBanco(ACode); },
        .Delete = [](TConBancoDAO& ADAO, int ACode) { return ADAO.DeleteRecordById(ACode); }});
}
