#include "domain/registers/ConHistoricoPadraoController.hpp"

#include "domain/registers/Con_historico_padraoDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConHistoricoPadraoControllerDetail {

const char* const kListTag = "[TConHistoricoPadraoController.doList]";

// The one rule of the save; its entry has an empty path (it names no member of the model).
TReturnError validaHistoricoPadrao(const TConHistoricoPadrao& AModel, TConHistoricoPadraoDAO&) {
    TReturnError errors;
    try {
        if (TAscii::Trim(AModel.Fhip_descricao).empty())
            errors.add(nullptr, "", "O campo Descrição está em branco. Favor preenchê-lo.");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

}  // namespace ConHistoricoPadraoControllerDetail

void TConHistoricoPadraoController::Registry() {
    using namespace ConHistoricoPadraoControllerDetail;
    TRegisterResource::Register(TRegisterSpec<TConHistoricoPadrao, TConHistoricoPadraoDAO>{
        .Prefix = "api/v1/torvane/contabil/historico",
        .Tag = "TConHistoricoPadraoController",
        .Texts = {.ListFailure = "Falha ao requisitar o Histórico padrão",
                  .SaveFailure = "Não foi possível salvar o Histórico padrão",
                  .DeleteFailure = "Falha ao excluir o Histórico padrão.",
                  .Deleted = "Histórico padrão excluído.",
                  .NotFound = "Histórico padrão não encontrado.",
                  .CodeName = "histórico padrão"},
        // The read is framed by "inicio" and "fim" lines; a failure logs its own line instead
        // of "fim".
        .List =
            [](TConHistoricoPadraoDAO& ADAO, THorseRequest& Req) {
                TLibFunctions::PrintLogs(Tlogs{kListTag, "inicio"}, Settings().ShowLogs);
                auto list = ADAO.getHistoricoPadrao(Req);
                TLibFunctions::PrintLogs(Tlogs{kListTag, "fim"}, Settings().ShowLogs);
                return list;
            },
        .Key = &TConHistoricoPadrao::Fhip_codigo,
        .Validate = &validaHistoricoPadrao,
        .Save = [](TConHistoricoPadraoDAO& ADAO, TConHistoricoPadrao& AModel,
                   TTipoAcaoGravar AAction,
                   THorseRequest& Req) { ADAO.AppendEditRecord(AModel, AAction, Req); },
        .Delete = [](TConHistoricoPadraoDAO& ADAO,
                     int ACode) { return ADAO.DeleteRecordById(ACode); }});
}
