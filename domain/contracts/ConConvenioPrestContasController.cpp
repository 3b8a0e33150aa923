/*
 * Registers the routes of the accountability instalments and supplies the checks that are
 * particular to them. The shared TConvenioSatellite::Register receives the model and DAO types,
 * the messages, the member holding the row's id and a pointer to the validator. The validator
 * works on the model alone and ignores the request, so none of its rules depends on stored data.
 */
#include "domain/contracts/ConConvenioPrestContasController.hpp"

#include "domain/contracts/ConConvenioPrestContasDAO.hpp"
#include "framework/Ascii.hpp"

namespace ConConvenioPrestContasControllerDetail {

// The null marker is tested by itself, so a JSON null counts as missing whatever the sign of that
// constant.
bool Missing(int AValue) { return AValue <= 0 || AValue == kNullInt; }

// Every rule of an instalment's save, in order; an origin without a value (JSON null) is
// missing, as -1 is (0 passes).
TReturnError validaConvenioPrestContas(const TConConvenioPrestContas& AModel, THorseRequest&) {
    TReturnError errors;
    try {
        // Trimmed once for the three tests below, so " N " counts as "N"; the comparison stays
        // case-sensitive.
        const std::string approval = TAscii::Trim(AModel.Faprovacao_prestacao_contas);
        if (TAscii::Trim(AModel.Fdata).empty())
            errors.add(nullptr, "data", "O campo data da prestação de contas do Convênio é obrigatório.");
        if (AModel.Forigem_recurso == -1 || AModel.Forigem_recurso == kNullInt)
            errors.add(nullptr, "origemRecurso", "O campo Origem do Recurso é obrigatório.");
        if (Missing(AModel.Fnum_protocolo))
            errors.add(nullptr, "numProtocolo", "O campo Número do Protocolo é obrigatório.");
        if (Missing(AModel.Fano_protocolo))
            errors.add(nullptr, "anoProtocolo", "O campo Ano do Protocolo é obrigatório.");
        if (AModel.Fvalor == 0)
            errors.add(nullptr, "valor", "O campo Valor da Prestação é obrigatório.");
        if (approval.empty())
            errors.add(nullptr, "aprovacaoPrestacaoContas",
                       "Informe se a Prestação de Contas foi Aprovada ou não.");
        // An empty approval has its own entry above and does not reach these two rules. With "N"
        // and both texts blank, two entries are added, one for each field.
        if (approval == "N" && TAscii::Trim(AModel.Fmot_naprov_prestacao_contas).empty())
            errors.add(nullptr, "motNaprovPrestacaoContas",
                       "Quando a Prestação de Contas não for Aprovada, deve-se informar o Motivo.");
        if (approval == "N" && TAscii::Trim(AModel.Fprovidencias_prestacao_contas).empty())
            errors.add(nullptr, "providenciasPrestacaoContas",
                       "Quando a Prestação de Contas não for Aprovada, deve-se informar as "
                       "Providências.");
        // The status is derived from the count, so a new rule has to stand above this line to take
        // effect.
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        // Starting afresh drops the entries gathered so far, leaving the exception's text as the
        // only one.
        errors = TReturnError();
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

}  // namespace ConConvenioPrestContasControllerDetail

// The template arguments decide which model and which DAO serve this prefix; Id and Validate must
// belong to that same model.
void TConConvenioPrestContasController::Registry() {
    TConvenioSatellite::Register(
        TConvenioSatellite::TRoutes<TConConvenioPrestContas, TConConvenioPrestContasDAO>{
            .Prefix = "api/v1/torvane/contabil/convenio/prestcontas",
            .Tag = "TConConvenioPrestContasController",
            .Texts = {.ListFailure = "Falha ao requisitar a Prestação de Contas do Convênio",
                      .SaveFailure = "Não foi possível salvar a Prestação de Contas do Convênio",
                      .DeleteFailure = "Falha ao excluir a prestação de contas do convênio.",
                      .Deleted = "Prestação de contas do convênio excluído.",
                      .NotFound = "Prestação de contas do convênio não encontrado.",
                      .CodeName = "prestação de contas do convênio"},
            .Id = &TConConvenioPrestContas::Fid,
            .Validate = &ConConvenioPrestContasControllerDetail::validaConvenioPrestContas});
}
