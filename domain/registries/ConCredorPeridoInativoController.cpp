#include "domain/registries/ConCredorPeridoInativoController.hpp"

#include <string>

#include "domain/registries/ConCredorPeriodoInativoDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConCredorPeridoInativoControllerDetail {

// The front-end sends an empty date as its mask.
bool BlankDate(const std::string& AText) {
    return TAscii::Trim(AText).find_first_not_of("_/ ") == std::string::npos;
}

// A period that ends before it starts.
bool EndsBeforeStart(const TConCredorPeriodoInativo& APeriodo) {
    const auto start = TryStrToDate(TAscii::Trim(APeriodo.Fper_datainicial));
    const auto end = TryStrToDate(TAscii::Trim(APeriodo.Fper_datafinal));
    return start && end && end->DateOnly().Value < start->DateOnly().Value;
}

// Every rule of the save, in the order creditor, start, end, reason, then the order of the two
// dates; status false with one entry per failing field. A date that is no date is the save's
// to refuse.
TReturnError ValidaPeriodo(const TConCredorPeriodoInativo& APeriodo) {
    TReturnError errors;
    try {
        if (APeriodo.Fper_cre_codigo <= 0)
            errors.add(nullptr, "perCreCodigo", "O campo Credor está em branco.");
        if (BlankDate(APeriodo.Fper_datainicial))
            errors.add(nullptr, "perDatainicial", "O campo Data Início está em branco.");
        if (BlankDate(APeriodo.Fper_datafinal))
            errors.add(nullptr, "perDatafinal", "O campo Data Fim está em branco.");
        if (TAscii::Trim(APeriodo.Fper_motivo).empty())
            errors.add(nullptr, "perMotivo", "O campo Motivo está em branco.");
        if (EndsBeforeStart(APeriodo))
            errors.add(nullptr, "perDatafinal",
                       "A Data Fim não pode ser anterior à Data Início.");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

}  // namespace ConCredorPeridoInativoControllerDetail

void TConCredorPeridoInativoController::Registry() {
    using TPeriodo = TConCredorPeriodoInativo;
    using TPeriodoDAO = TConCredorPeriodoInativoDAO;
    TRegisterResource::Register(TRegisterSpec<TPeriodo, TPeriodoDAO>{
        .Prefix = "api/v1/torvane/contabil/credor/periodo",
        // The save and the delete log under the model's name, the list under the controller's.
        .Tag = "TConCredorPeridoInativo",
        .ListTag = "[TConCredorPeridoInativoController.doList]",
        .Texts = {.ListFailure = "Falha ao requisitar o Período de Inatividade do Credor",
                  .SaveFailure = "Não foi possível salvar o Período de Inatividade do Credor",
                  .DeleteFailure = "Falha ao excluir o Período de Inatividade do Credor.",
                  .Deleted = "Período de Inatividade do Credor excluído.",
                  .NotFound = "Período de Inatividade do Credor não encontrado.",
                  .CodeName = "período de inatividade"},
        .List = [](TPeriodoDAO& ADAO,
                   THorseRequest& Req) { return ADAO.getConCredorPeriodoInativo(Req); },
        .Key = &TPeriodo::Fper_codigo,
        .Validate =
            [](const TPeriodo& AModel, TPeriodoDAO&) {
                return ConCredorPeridoInativoControllerDetail::ValidaPeriodo(AModel);
            },
        .Save = [](TPeriodoDAO& ADAO, TPeriodo& AModel, TTipoAcaoGravar AAction,
                   THorseRequest&) { ADAO.AppendEditRecord(AModel, AAction); },
        .Delete = [](TPeriodoDAO& ADAO, int ACode) { return ADAO.DeleteRecordById(ACode); }});
}
