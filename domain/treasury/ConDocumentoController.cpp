/*
 * Checks a bank document type before it is saved and registers its REST resource. The registration
 * hands over lambdas: listing, saving and deleting go to a TConDocumentoDAO, and the save rules
 * come from validaDocumento. Refusals travel as a TReturnError whose status is true only when no
 * error was collected.
 */
#include "domain/treasury/ConDocumentoController.hpp"

#include "domain/treasury/ConDocumentoDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

TReturnError validaDocumento(const TConDocumento& AModel) {
    TReturnError errors;
    const TConDocumento& m = AModel;
    try {
        // Trimmed first, so a text of blanks counts as missing.
        if (TAscii::Trim(m.Fdoc_documento).empty())
            errors.add(&m, "doc_documento", "O campo Documento está em branco.");
        // Zero and negative codes are refused like a missing one: 0 gives this error, 1 passes.
        // kNullInt is tested by itself, so the rule does not depend on that constant being
        // negative.
        if (m.Fdoc_tipo == kNullInt || m.Fdoc_tipo <= 0)
            errors.add(&m, "doc_tipo",
                       "O campo Natureza do Documento na Conciliação Bancária está em branco.");
        if (m.Fdoc_tipodocumento == kNullInt || m.Fdoc_tipodocumento <= 0)
            errors.add(&m, "doc_tipodocumento",
                       "O campo Operações do Tipo de Documento normalizadas está em branco.");
        // The state version is asked for only when the code is missing. A docSicom of 0 is thus
        // refused under "MS" and accepted under another version.
        if ((m.Fdoc_sicom == kNullInt || m.Fdoc_sicom <= 0) &&
            TLibFunctions::getVersaoEstado() == "MS")
            errors.add(&m, "doc_sicom", "O campo Documento SICOM está em branco.");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        // Drops the field errors gathered before the exception, so the answer holds just the
        // exception's text under "undefined".
        errors.Clear();
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

void TConDocumentoController::Registry() {
    TRegisterResource::Register(TRegisterSpec<TConDocumento, TConDocumentoDAO>{
        .Prefix = "api/v1/torvane/contabil/documentos",
        .Tag = "TConDocumentoController",
        .Texts = {.ListFailure = "Falha ao requisitar o Documento",
                  .SaveFailure = "Não foi possível salvar o Documento",
                  .DeleteFailure = "Falha ao excluir o documento.",
                  .Deleted = "Documento excluído.",
                  .NotFound = "Documento não encontrado.",
                  .CodeName = "documento"},
        .List = [](TConDocumentoDAO& ADAO, THorseRequest& Req) { return ADAO.getConDocumento(Req); },
        .Key = &TConDocumento::Fdoc_codigo,
        .Validate = [](const TConDocumento& AModel, TConDocumentoDAO&) {
            // The rules need the record alone, so the DAO goes unused.
            return validaDocumento(AModel); },
        .Save = [](TConDocumentoDAO& ADAO, TConDocumento& AModel, TTipoAcaoGravar AAction,
                   THorseRequest& Req) { ADAO.AppendEditRecord(AModel, AAction, Req); },
        .ValidateDelete = [](TConDocumentoDAO& ADAO, int ACode) {
            // Needs the database, as it looks for postings; DeleteRecordById makes no such check
            // itself.
            return ADAO.VerificaExclusaoDocumento(ACode); },
        .Delete = [](TConDocumentoDAO& ADAO, int ACode) { return ADAO.DeleteRecordById(ACode); }});
}
