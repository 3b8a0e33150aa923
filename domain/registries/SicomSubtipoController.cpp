#include "domain/registries/SicomSubtipoController.hpp"

#include "domain/registries/SicomSubtipoDAO.hpp"
#include "framework/Ascii.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

namespace SicomSubtipoControllerDetail {

// Every rule of the save: the launch type, then the description.
TReturnError ValidaSicomSubtipo(const TSicomSubtipo& AModel) {
    TReturnError errors;
    try {
        // A body without the launch type reads it as no value, the same as 0.
        if (AModel.Ftipo_sicom == 0 || AModel.Ftipo_sicom == kNullInt)
            errors.add(&AModel, "tipo_sicom", "O campo Tipo de Lançamento é obrigatório.");
        if (TAscii::Trim(AModel.Fdescricao).empty())
            errors.add(&AModel, "descricao", "O campo Descrição é obrigatório.");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

}  // namespace SicomSubtipoControllerDetail

void TSicomSubtipoController::Registry() {
    TRegisterResource::Register(TRegisterSpec<TSicomSubtipo, TSicomSubtipoDAO>{
        .Prefix = "api/v1/torvane/contabil/sicomsubtipo",
        .Tag = "TSicomSubtipoController",
        .Texts = {.ListFailure = "Falha ao requisitar o Subtipo do SICOM",
                  .SaveFailure = "Não foi possível salvar o Subtipo SICOM",
                  .DeleteFailure = "Falha ao excluir o Subtipo SICOM.",
                  .Deleted = "Subtipo SICOM excluído.",
                  .NotFound = "Subtipo SICOM não encontrado.",
                  .CodeName = "subtipo SICOM"},
        .List = [](TSicomSubtipoDAO& ADAO,
                   THorseRequest& Req) { return ADAO.getSicomSubtipoDAO(Req); },
        .Key = &TSicomSubtipo::Fcodigo,
        .Validate =
            [](const TSicomSubtipo& AModel, TSicomSubtipoDAO&) {
                return SicomSubtipoControllerDetail::ValidaSicomSubtipo(AModel);
            },
        .Save = [](TSicomSubtipoDAO& ADAO, TSicomSubtipo& AModel, TTipoAcaoGravar AAction,
                   THorseRequest&) { ADAO.AppendEditRecord(AModel, AAction); },
        .ValidateDelete = [](TSicomSubtipoDAO& ADAO,
                             int ACode) { return ADAO.VerificaExclusao(ACode); },
        .Delete = [](TSicomSubtipoDAO& ADAO, int ACode) { return ADAO.DeleteRecordById(ACode); }});
}
