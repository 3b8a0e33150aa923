#include "domain/registers/ConNotasExplicativasController.hpp"

#include "domain/registers/ConNotasExplicativasDAO.hpp"
#include "framework/Ascii.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConNotasExplicativasControllerDetail {

// Every rule of the save, in the order account, registration date, first and last date, text.
// Exercise, entity, month, the order of the dates and the account's presence in the chart are
// not checked.
TReturnError validaNotasExplicativas(const TConNotasExplicativas& AModel,
                                     TConNotasExplicativasDAO&) {
    TReturnError errors;
    try {
        if (TAscii::Trim(AModel.Fpcasp_codigo).empty())
            errors.add(nullptr, "pcaspCodigo", "Informe a Conta PCASP.");
        if (TAscii::Trim(AModel.Fdata_cadastro).empty())
            errors.add(nullptr, "dataCadastro", "Informe a Data do Cadastro.");
        if (TAscii::Trim(AModel.Fdata_ini).empty())
            errors.add(nullptr, "dataIni", "Informe a Data Inicial.");
        if (TAscii::Trim(AModel.Fdata_fim).empty())
            errors.add(nullptr, "dataFim", "Informe a Data Final.");
        if (TAscii::Trim(AModel.Fdescricao).empty())
            errors.add(nullptr, "descricao", "Informe a Descrição.");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

}  // namespace ConNotasExplicativasControllerDetail

void TConNotasExplicativasController::Registry() {
    TRegisterResource::Register(TRegisterSpec<TConNotasExplicativas, TConNotasExplicativasDAO>{
        .Prefix = "api/v1/torvane/contabil/notas/explicativas",
        .Tag = "TConNotasExplicativasController",
        .Texts = {.ListFailure = "Falha ao requisitar a Nota Explicativa.",
                  .SaveFailure = "Não foi possível salvar a Nota Explicativa.",
                  .DeleteFailure = "Falha ao excluir a Nota Explicativa.",
                  .Deleted = "Nota Explicativa excluída.",
                  .NotFound = "Nota Explicativa não encontrada.",
                  .CodeName = "nota explicativa"},
        .List = [](TConNotasExplicativasDAO& ADAO, THorseRequest& Req) {
            return ADAO.getNotasExplicativas(Req); },
        .Key = &TConNotasExplicativas::Fid,
        .Validate = &ConNotasExplicativasControllerDetail::validaNotasExplicativas,
        .Save = [](TConNotasExplicativasDAO& ADAO, TConNotasExplicativas& AModel,
                   TTipoAcaoGravar AAction,
                   THorseRequest& Req) { ADAO.AppendEditRecord(AModel, AAction, Req); },
        .Delete = [](TConNotasExplicativasDAO& ADAO, int ACode) {
            return ADAO.DeleteRecordById(ACode); },
        .RowEntity = TRowEntity{.Table = "CON_NOTAS_EXPLICATIVAS", .KeyColumn = "ID", .SaveKey = true},
        .RowYear = TOpenedExercise::TRowYear{.Table = "CON_NOTAS_EXPLICATIVAS", .KeyColumn = "ID"}});
}
