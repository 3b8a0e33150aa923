#include "domain/registers/LeiController.hpp"

#include <exception>
#include <string>

#include "domain/registers/LeiDAO.hpp"
#include "framework/Ascii.hpp"
#include "server/core/RegisterDocument.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

namespace LeiControllerDetail {

constexpr const char* kPrefix = "api/v1/torvane/contabil/lei";
constexpr const char* kTag = "TLeiController";

bool Blank(const std::string& AText) { return TAscii::Trim(AText).empty(); }
// A required integer: 0, below 0 and null (sent as null or left out) count as missing.
bool Missing(int AValue) { return AValue <= 0; }

// Every rule of a law's save, in the fixed order; status false with one entry per failure. The
// number and year may be held by no other law, on an insert and on an edit alike.
TReturnError ValidaLei(const TLei& AModel, TLeiDAO& ADAO) {
    TReturnError errors;
    try {
        if (Missing(AModel.Flei_numero))
            errors.add(nullptr, "leiNumero",
                       "O campo Número da Lei está em branco. Favor preenchê-lo.");
        if (Missing(AModel.Flei_ano))
            errors.add(nullptr, "leiAno", "O campo Ano está em branco. Favor preenchê-lo.");
        // -1 is the front-end's "none chosen"; a value left out counts the same.
        if (AModel.Flei_finalidade < 0)
            errors.add(nullptr, "leiFinalidade",
                       "O campo Finalidade da Lei está em branco. Favor preenchê-lo.");
        if (AModel.Flei_origem < 0)
            errors.add(nullptr, "leiOrigem",
                       "O campo Origem da Lei está em branco. Favor preenchê-lo.");
        if (Blank(AModel.Flei_data))
            errors.add(nullptr, "leiData", "O campo Data é obrigatório. Favor preenchê-lo.");
        if (AModel.Flei_tipo > 0) {
            if (Missing(AModel.Flei_numero_alterada))
                errors.add(nullptr, "leiTipo",
                           "O campo Número da Lei Alterada torna-se obrigatório quando o campo "
                           "Tipo da Lei estiver Preenchido. Favor preenchê-lo.");
            if (Missing(AModel.Flei_ano_alterada))
                errors.add(nullptr, "leiAnoAlterada",
                           "O campo Ano da Lei Alterada torna-se obrigatório quando o campo Tipo "
                           "da Lei estiver Preenchido. Favor preenchê-lo.");
            if (!ADAO.VerificaExisteLei(AModel.Flei_numero_alterada, AModel.Flei_ano_alterada))
                errors.add(nullptr, "leiNumeroAlterada",
                           "A Lei informada no campo Lei Nº/Ano Alterada/Revogada não foi "
                           "cadastrada.");
        }
        if (Missing(AModel.Flei_natureza))
            errors.add(nullptr, "leiNatureza",
                       "O campo Natureza da Lei é obrigatorio. Favor preenchê-lo.");
        if (!Missing(AModel.Flei_numero) && !Missing(AModel.Flei_ano) &&
            ADAO.VerificaExisteLei(AModel.Flei_numero, AModel.Flei_ano,
                                   AModel.Fid >= 1 ? AModel.Fid : 0))
            errors.add(nullptr, "leiNumero", "Este Nº/Ano de Lei já foi cadastrado.");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

}  // namespace LeiControllerDetail

void TLeiController::Registry() {
    using namespace LeiControllerDetail;
    const std::string prefix = kPrefix;
    const auto tag = [](const char* AMethod) {
        return std::string("[") + kTag + "." + AMethod + "]";
    };
    TRegisterResource::Register(TRegisterSpec<TLei, TLeiDAO>{
        .Prefix = prefix,
        .Tag = kTag,
        .Texts = {.ListFailure = "Falha ao requisitar a Lei",
                  .SaveFailure = "Não foi possível salvar a Lei",
                  .DeleteFailure = "Falha ao excluir a Lei.",
                  .Deleted = "Lei excluída.",
                  .NotFound = "Lei não encontrada.",
                  .CodeName = "lei"},
        .List = [](TLeiDAO& ADAO, THorseRequest& Req) { return ADAO.getLei(Req); },
        .Key = &TLei::Fid,
        .Validate = [](const TLei& AModel, TLeiDAO& ADAO) { return ValidaLei(AModel, ADAO); },
        .Save = [](TLeiDAO& ADAO, TLei& AModel, TTipoAcaoGravar AAction,
                   THorseRequest& Req) { ADAO.AppendEditRecord(AModel, AAction, Req); },
        .ValidateDelete = [](TLeiDAO& ADAO, int ACode) { return ADAO.ValidaExclusao(ACode); },
        .Delete = [](TLeiDAO& ADAO, int ACode) { return ADAO.DeleteRecordById(ACode); },
        .Routes = TRegisterDocument::Routes(
            prefix, TRegisterDocument::TDocumentRoutes<TLei, TLeiDAO>{
                        .PreviewTag = tag("doGetPdf"),
                        .UploadTag = tag("upload"),
                        .UploadFailure = "Falha ao enviar o arquivo da Lei.",
                        .NotFound = "Lei não encontrada.",
                        .PreviewFailure = "Falha ao requisitar o pdf da Lei.",
                        .List = [](TLeiDAO& ADAO, THorseRequest& Req,
                                   const TQueryDict& AFilter) { return ADAO.getLei(Req, AFilter); },
                        .Path =
                            [](const TLei& AModel, THorseRequest&) {
                                return TRegisterDocument::DatedPath(
                                    "LEIS", "LEI_", AModel.Flei_data, AModel.Fseq_arquivo);
                            }})});
}
