/*
 * Registers the routes of the agreements' publications and supplies their own checks on date, kind
 * and medium. Listing, saving and deleting are left to the shared TConvenioSatellite::Register,
 * which gets the validator as a function pointer. The validator collects an entry for each broken
 * rule instead of stopping at the first.
 */
#include "domain/contracts/ConConvenioPublicacaoController.hpp"

#include "domain/contracts/ConConvenioPublicacaoDAO.hpp"
#include "framework/Ascii.hpp"

namespace ConConvenioPublicacaoControllerDetail {

// Every rule of a publication's save, in order; a kind without a value (JSON null) is missing.
TReturnError validaConvenioPublicacao(const TConConvenioPublicacao& AModel, THorseRequest&) {
    TReturnError errors;
    try {
        // Trimming makes a text of blanks count as missing, here and for the medium below.
        if (TAscii::Trim(AModel.Fpconv_data).empty())
            errors.add(nullptr, "pconvData", "O campo data da Publicação do Convênio é obrigatório.");
        // Unlike the origin of an accountability instalment, a kind of 0 is refused.
        if (AModel.Fpconv_tipo == 0 || AModel.Fpconv_tipo == kNullInt)
            errors.add(nullptr, "pconvTipo", "O campo Tipo da Publicação é obrigatório.");
        if (TAscii::Trim(AModel.Fpconv_veiccomunicacao).empty())
            errors.add(nullptr, "pconvVeiccomunicacao",
                       "O campo Veículo de Comunicação é obrigatório.");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        // Entries gathered before the exception are discarded, so the answer carries only its
        // text.
        errors = TReturnError();
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

}  // namespace ConConvenioPublicacaoControllerDetail

// CodeName and the other texts are specific to publications; the id member and the validator must
// be those of the model named in the template arguments.
void TConConvenioPublicacaoController::Registry() {
    TConvenioSatellite::Register(
        TConvenioSatellite::TRoutes<TConConvenioPublicacao, TConConvenioPublicacaoDAO>{
            .Prefix = "api/v1/torvane/contabil/convenio/publicacao",
            .Tag = "TConConvenioPublicacaoController",
            .Texts = {.ListFailure = "Falha ao requisitar a Publicação do Convênio",
                      .SaveFailure = "Não foi possível salvar a Publicação do Convênio",
                      .DeleteFailure = "Falha ao excluir a publicação do convênio.",
                      .Deleted = "Publicação do convênio excluído.",
                      .NotFound = "Publicação do convênio não encontrado.",
                      .CodeName = "publicação do convênio"},
            .Id = &TConConvenioPublicacao::Fid,
            .Validate = &ConConvenioPublicacaoControllerDetail::validaConvenioPublicacao});
}
