/*
 * Declares the REST resource of the public-works items: its prefix, its messages, its validation
 * and the DAO calls behind list, save and delete. Registry hands all of it to TRegisterResource as
 * one spec, and the lambdas only adapt the DAO's methods to the signatures the spec expects.
 * Validation touches no database, so its DAO parameter stays unnamed.
 */
#include "domain/contracts/ConObraItemController.hpp"

#include "domain/contracts/ConObraItemDAO.hpp"
#include "framework/Ascii.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConObraItemControllerDetail {

// A missing unit holds the no-value sentinel and is refused; unit 0 is accepted.
TReturnError validaObraItem(const TConObraItem& AModel, TConObraItemDAO&) {
    TReturnError errors = TReturnError::New();
    try {
        // Trimmed before the test, so a description of blanks counts as missing.
        if (TAscii::Trim(AModel.Fobraitem_descricao).empty())
            errors.add(&AModel, "obraitem_descricao", "O campo Descrição é obrigatório.");
        if (AModel.Fobraitem_unid_medida < 0)
            errors.add(&AModel, "obraitem_unid_medida", "O campo Unidade de Medida é obrigatório.");
        // Unlike the unit, type 0 is refused together with a missing one.
        if (AModel.Fobraitem_tipo <= 0)
            errors.add(&AModel, "obraitem_tipo", "O campo Tipo é obrigatório.");
        // Set after all the checks, so one answer can carry up to three messages.
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        // Messages gathered before the exception stay in the list, and the exception's text is
        // added after them.
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

}  // namespace ConObraItemControllerDetail

void TConObraItemController::Registry() {
    using namespace ConObraItemControllerDetail;
    TRegisterResource::Register(TRegisterSpec<TConObraItem, TConObraItemDAO>{
        .Prefix = "api/v1/torvane/contabil/obra/item",
        .Tag = "TConObraItemController",
        .Texts = {.ListFailure = "Falha ao requisitar o Item da Obra.",
                  .SaveFailure = "Não foi possível salvar o Item da Obra",
                  .DeleteFailure = "Falha ao excluir o Item da Obra.",
                  .Deleted = "Item da Obra excluído.",
                  .NotFound = "Item da Obra não encontrado.",
                  .CodeName = "item da obra"},
        .List = [](TConObraItemDAO& ADAO,
                   THorseRequest& Req) { return ADAO.getConObraItemDAO(Req); },
        .Key = &TConObraItem::Fobraitem_codigo,
        .Validate = &validaObraItem,
        .Save = [](TConObraItemDAO& ADAO, TConObraItem& AModel, TTipoAcaoGravar AAction,
                   THorseRequest&) { ADAO.AppendEditRecord(AModel, AAction); },
        .Delete = [](TConObraItemDAO& ADAO, int ACode) { return ADAO.DeleteRecordById(ACode); }});
}
