#include "domain/registers/DecretosController.hpp"

#include <exception>
#include <string>

#include "domain/registers/DecretosDAO.hpp"
#include "framework/Ascii.hpp"
#include "server/core/RegisterDocument.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

namespace DecretosControllerDetail {

constexpr const char* kPrefix = "api/v1/torvane/contabil/decretos";
constexpr const char* kTag = "TDecretosController";

bool Blank(const std::string& AText) { return TAscii::Trim(AText).empty(); }
// A required integer: 0, below 0 and null (sent as null or left out) count as missing.
bool Missing(int AValue) { return AValue <= 0; }

// Every rule of a decree's save, in the fixed order; status false with one entry per failure.
// An edit may not take the number and year of another decree (an id that names no decree is
// answered by the save as not found); a new decree of a stored number and year updates that
// decree.
TReturnError ValidaDecretos(const TDecretos& AModel, TDecretosDAO& ADAO) {
    TReturnError errors;
    try {
        if (Missing(AModel.Fdecr_numero))
            errors.add(nullptr, "decrNumero",
                       "O campo Número do Decreto está em branco. Favor preenchê-lo.");
        if (Missing(AModel.Fdecr_ano))
            errors.add(nullptr, "decrAno",
                       "O Campo Ano do Decreto está em branco. Favor preenchê-lo.");
        if (std::to_string(Missing(AModel.Fdecr_ano) ? 0 : AModel.Fdecr_ano).size() != 4)
            errors.add(nullptr, "decrAno", "O Ano do Decreto deve possuir 4 dígitos.");
        if (Missing(AModel.Flei_numero))
            errors.add(nullptr, "leiNumero",
                       "O campo Número da Lei está em branco. Favor preenchê-lo.");
        if (Missing(AModel.Flei_ano))
            errors.add(nullptr, "leiAno", "O campo Ano da Lei está em branco. Favor preenchê-lo.");
        if (Blank(AModel.Fdecr_data))
            errors.add(nullptr, "decrData",
                       "O campo Data do Decreto está em branco. Favor preenchê-lo.");
        const std::string altered =
            "O Campo Decreto Nº/Ano Alterado/Revogado torna-se obrigatório quando o campo Tipo "
            "do Decreto estiver Preenchido. Favor preenchê-lo.";
        if (AModel.Fdecr_tipo > 0 && Missing(AModel.Fdecr_numeroalt))
            errors.add(nullptr, "decrNumeroalt", altered);
        if (AModel.Fdecr_tipo > 0 && Missing(AModel.Fdecr_anoalt))
            errors.add(nullptr, "", altered);
        if (AModel.Fid >= 1 && !Missing(AModel.Fdecr_numero) && !Missing(AModel.Fdecr_ano) &&
            ADAO.Exists(AModel.Fid) &&
            ADAO.VerificaExisteDecreto(AModel.Fdecr_numero, AModel.Fdecr_ano, AModel.Fid))
            errors.add(nullptr, "decrNumero", kDecretoCadastrado);
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

}  // namespace DecretosControllerDetail

void TDecretosController::Registry() {
    using namespace DecretosControllerDetail;
    const std::string prefix = kPrefix;
    const auto tag = [](const char* AMethod) {
        return std::string("[") + kTag + "." + AMethod + "]";
    };
    TRegisterResource::Register(TRegisterSpec<TDecretos, TDecretosDAO>{
        .Prefix = prefix,
        .Tag = kTag,
        .Texts = {.ListFailure = "Falha ao requisitar o Decreto",
                  .SaveFailure = "Não foi possível salvar o Decreto",
                  .DeleteFailure = "Falha ao excluir o Decreto.",
                  .Deleted = "Decreto excluído.",
                  .NotFound = "Decreto não encontrado.",
                  .CodeName = "decreto"},
        .List = [](TDecretosDAO& ADAO, THorseRequest& Req) { return ADAO.getDecretos(Req); },
        .Key = &TDecretos::Fid,
        .Validate = [](const TDecretos& AModel,
                       TDecretosDAO& ADAO) { return ValidaDecretos(AModel, ADAO); },
        .Save = [](TDecretosDAO& ADAO, TDecretos& AModel, TTipoAcaoGravar AAction,
                   THorseRequest& Req) { ADAO.AppendEditRecord(AModel, AAction, Req); },
        .Delete = [](TDecretosDAO& ADAO, int ACode) { return ADAO.DeleteRecordById(ACode); },
        .Routes = TRegisterDocument::Routes(
            prefix,
            TRegisterDocument::TDocumentRoutes<TDecretos, TDecretosDAO>{
                .PreviewTag = tag("doGetPdf"),
                .UploadTag = tag("upload"),
                .UploadFailure = "Falha ao enviar o arquivo do Decreto.",
                .NotFound = "Decreto não encontrado.",
                .PreviewFailure = "Falha ao requisitar o pdf do Decreto.",
                .List = [](TDecretosDAO& ADAO, THorseRequest& Req,
                           const TQueryDict& AFilter) { return ADAO.getDecretos(Req, AFilter); },
                .Path =
                    [](const TDecretos& AModel, THorseRequest&) {
                        return TRegisterDocument::DatedPath("DECRETOS", "DECR_", AModel.Fdecr_data,
                                                            AModel.Fseq_arquivo);
                    }})});
}
