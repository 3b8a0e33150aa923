/*
 * Validates the rescission of an agreement and registers its routes with TConvenioSatellite, which
 * supplies the handling shared by the records that hang on an agreement. Only the prefix, the
 * messages, the id member and the validation are given here; table and columns come from the
 * model's Satellite().
 */
#include "domain/contracts/ConRescisaoConvenioController.hpp"

#include "domain/contracts/ConRescisaoConvenioDAO.hpp"
#include "framework/Ascii.hpp"

namespace ConRescisaoConvenioControllerDetail {

// Every rule of a rescission's save, in order; an agreement number or year without a value
// (JSON null) is missing, as 0 is.
TReturnError validaRescisaoConvenio(const TConRescisaoConvenio& AModel, THorseRequest&) {
    // The checks don't stop at the first failure, so an empty record comes back with five
    // messages. The paths are the JSON names in camel case, such as convNumero.
    TReturnError errors;
    try {
        if (AModel.Fconv_numero == 0 || AModel.Fconv_numero == kNullInt)
            errors.add(nullptr, "convNumero", "O campo número do Convênio é obrigatório.");
        if (AModel.Fconv_ano == 0 || AModel.Fconv_ano == kNullInt)
            errors.add(nullptr, "convAno", "O campo ano do Convênio é obrigatório.");
        // Only blankness is tested for both dates; their format isn't examined at this point.
        if (TAscii::Trim(AModel.Fres_data).empty())
            errors.add(nullptr, "resData", "O campo data da rescisão é obrigatório.");
        if (TAscii::Trim(AModel.Fres_data_publicacao).empty())
            errors.add(nullptr, "resDataPublicacao", "O campo data da publicação é obrigatório.");
        if (TAscii::Trim(AModel.Fres_motivo).empty())
            errors.add(nullptr, "resMotivo", "O campo motivo é obrigatório.");
        // Derived from the count, so a new check only needs to add its message above this line.
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        // Starting from a fresh object discards the messages gathered so far: after an exception
        // the answer holds its text alone.
        errors = TReturnError();
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

}  // namespace ConRescisaoConvenioControllerDetail

void TConRescisaoConvenioController::Registry() {
    TConvenioSatellite::Register(
        TConvenioSatellite::TRoutes<TConRescisaoConvenio, TConRescisaoConvenioDAO>{
            .Prefix = "api/v1/torvane/contabil/convenio/rescisao",
            .Tag = "TConRescisaoConvenioController",
            .Texts = {.ListFailure = "Falha ao requisitar a Rescisão do Convênio",
                      .SaveFailure = "Não foi possível salvar a Rescisão do Convênio",
                      .DeleteFailure = "Falha ao excluir a rescisão do convênio.",
                      .Deleted = "Rescisão do convênio excluído.",
                      .NotFound = "Rescisão do convênio não encontrado.",
                      .CodeName = "rescisão do convênio"},
            .Id = &TConRescisaoConvenio::Fid,
            .Validate = &ConRescisaoConvenioControllerDetail::validaRescisaoConvenio});
}
