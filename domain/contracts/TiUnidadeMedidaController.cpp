/*
 * Checks a unit of measure and registers its list, save and delete operations on the generic
 * resource registration. Registry supplies the texts, the key field and small lambdas that pass
 * the work to TTiUnidadeMedidaDAO, so no SQL stands here. The check is handed in as a step of its
 * own; the DAO's save does not repeat it and would store a blank text as null.
 */
#include "domain/contracts/TiUnidadeMedidaController.hpp"

#include "domain/contracts/TiUnidadeMedidaDAO.hpp"
#include "framework/Ascii.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

namespace TiUnidadeMedidaControllerDetail {

// Both texts are tested even when the first fails, so one answer can name both. Trimming serves
// the test alone: the model is const and keeps its spaces.
TReturnError validaUnidadeMedida(const TTiUnidadeMedida& AModel, TTiUnidadeMedidaDAO&) {
    TReturnError errors = TReturnError::New();
    try {
        if (TAscii::Trim(AModel.Funmed_descricao).empty())
            errors.add(&AModel, "unmed_descricao", "O campo Descrição é obrigatório.");
        if (TAscii::Trim(AModel.Fsimbolo).empty())
            errors.add(&AModel, "simbolo", "O campo SIGLA é obrigatório.");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        // An exception becomes an ordinary failed result under "undefined"; entries added before
        // it stay in the list.
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

}  // namespace TiUnidadeMedidaControllerDetail

void TTiUnidadeMedidaController::Registry() {
    using namespace TiUnidadeMedidaControllerDetail;
    TRegisterResource::Register(TRegisterSpec<TTiUnidadeMedida, TTiUnidadeMedidaDAO>{
        .Prefix = "api/v1/torvane/contabil/unidademedida",
        .Tag = "TTiUnidadeMedidaController",
        .Texts = {.ListFailure = "Falha ao requisitar a Unidade de Medida",
                  .SaveFailure = "Não foi possível salvar a Unidade de Medida.",
                  .DeleteFailure = "Falha ao excluir a Unidade de Medida.",
                  .Deleted = "Unidade de medida excluída.",
                  .NotFound = "Unidade de medida não encontrada.",
                  .CodeName = "unidade de medida"},
        .List = [](TTiUnidadeMedidaDAO& ADAO,
                   THorseRequest& Req) { return ADAO.getTiUnidadeMedida(Req); },
        .ListAlso = {{.Path = "/bg", .Method = "doList"}},
        .Key = &TTiUnidadeMedida::Funmed_codigo,
        .Validate = &validaUnidadeMedida,
        .Save = [](TTiUnidadeMedidaDAO& ADAO, TTiUnidadeMedida& AModel, TTipoAcaoGravar AAction,
                   THorseRequest&) { ADAO.AppendEditRecord(AModel, AAction); },
        .Delete = [](TTiUnidadeMedidaDAO& ADAO, int ACode) {
            return ADAO.DeleteRecordById(ACode);
        }});
}
