#include "domain/registers/ConTipoDespesaController.hpp"

#include "domain/registers/Con_tipo_despesaDAO.hpp"
#include "framework/Ascii.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConTipoDespesaControllerDetail {

TReturnError validaTipoDespesa(const TConTipoDespesa& AModel, TConTipoDespesaDAO&) {
    TReturnError errors;
    try {
        if (TAscii::Trim(AModel.Ftdes_descricao).empty())
            errors.add(&AModel, "tdes_descricao",
                       "O campo Descrição está em branco. Favor preenchê-lo.");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

}  // namespace ConTipoDespesaControllerDetail

void TConTipoDespesaController::Registry() {
    TRegisterResource::Register(TRegisterSpec<TConTipoDespesa, TConTipoDespesaDAO>{
        .Prefix = "api/v1/torvane/contabil/tipodespesa",
        .Tag = "TConTipoDespesaController",
        .Texts = {.ListFailure = "Falha ao requisitar o Gênero de despesa",
                  .SaveFailure = "Não foi possível salvar o Gênero de despesa",
                  // The front-end shows this text as it always was.
                  .NoObject = "Não foi possível salvar o Gênedo de despesa",
                  .DeleteFailure = "Falha ao excluir o Gênero de despesa.",
                  .Deleted = "Gênero de despesa excluído.",
                  .NotFound = "Gênero de despesa não encontrado.",
                  .CodeName = "gênero de despesa"},
        .List = [](TConTipoDespesaDAO& ADAO,
                   THorseRequest& Req) { return ADAO.getConTipoDespesa(Req); },
        .ListAlso = {{.Path = "/detalhe", .Method = "doListDetalhe"}},
        .Key = &TConTipoDespesa::Ftdes_codigo,
        .Validate = &ConTipoDespesaControllerDetail::validaTipoDespesa,
        .Save = [](TConTipoDespesaDAO& ADAO, TConTipoDespesa& AModel, TTipoAcaoGravar AAction,
                   THorseRequest& Req) { ADAO.AppendEditRecord(AModel, AAction, Req); },
        .ValidateDelete = [](TConTipoDespesaDAO& ADAO,
                             int ACode) { return ADAO.VerificaExclusao(ACode); },
        .Delete = [](TConTipoDespesaDAO& ADAO,
                     int ACode) { return ADAO.DeleteRecordById(ACode); }});
}
