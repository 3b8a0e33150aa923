/*
 * Serves the explanatory notes over HTTP and prints them. Registry hands the resource framework a
 * set of callbacks: the list, save and delete go to the DAO with the request, which supplies the
 * exercise and entity, while validaNotaExplicativa judges a note for saving. The print takes
 * another path: RegisterReportOperations binds the tag to doPrint, which runs NotasExplicativas to
 * supply the dataset and the template name.
 */
#include "reports/legal/LrfAnexoNotaExplicativaController.hpp"

#include <exception>
#include <string>

#include "framework/Ascii.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "reports/engine/ReportValue.hpp"
#include "reports/legal/LrfAnexoNotaExplicativaDAO.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

namespace LrfAnexoNotaExplicativaControllerDetail {

bool Blank(const std::string& AText) { return TAscii::Trim(AText).empty(); }
// The two helpers treat an absent value in opposite ways: Below lets kNullInt pass, for optional
// fields, while AtMost counts it as failing, for required ones. With bound 0, Below flags -1 but
// not 0 or kNullInt; AtMost flags -1, 0 and kNullInt but not 1.
bool Below(int AValue, int ABound) { return AValue != kNullInt && AValue < ABound; }
bool AtMost(int AValue, int ABound) { return AValue == kNullInt || AValue <= ABound; }

constexpr const char* kOtherScope =
    "A nota explicativa deve ser do exercício e da entidade da requisição.";

// Every rule of the save, one entry per failing rule under the field's JSON key. A note is the
// request's exercise and entity's: a body naming others is refused (absent ones are the
// request's).
TReturnError validaNotaExplicativa(const TLrfAnexoNotaExplicativa& n,
                                   TLrfAnexoNotaExplicativaDAO& ADAO, THorseRequest& Req) {
    // Errors accumulate instead of stopping at the first, so one answer can name several fields.
    TReturnError errors;
    try {
        TKvDadosCompetencia dados = ContextOf(Req);
        // Only a positive value that differs is refused. In a request for 2024, a body with 2023
        // fails, while 0 or no year passes, because AppendEditRecord overwrites both keys with the
        // request's own.
        if (n.Fexe_ano != kNullInt && n.Fexe_ano > 0 && n.Fexe_ano != dados.exercicio)
            errors.add(nullptr, "exeAno", kOtherScope);
        if (n.Fent_codigo != kNullInt && n.Fent_codigo > 0 && n.Fent_codigo != dados.entidade)
            errors.add(nullptr, "entCodigo", kOtherScope);
        if (AtMost(n.Fnumero, 0))
            errors.add(nullptr, "numero", "O campo número do anexo está em branco.");
        if (AtMost(n.Ftipo, 0))
            errors.add(nullptr, "tipo", "O campo tipo do anexo está em branco.");
        if (Below(n.Fenvio, 0))
            errors.add(nullptr, "envio", "O campo envio do anexo está em branco.");
        if (Below(n.Fconsolidado, 0))
            errors.add(nullptr, "consolidado", "O campo consolidado do anexo está em branco.");
        if (Below(n.Fpor_ug, 0))
            errors.add(nullptr, "porUg", "O campo por unidade gestora do anexo está em branco.");
        if (Below(n.Fsem_movimento, 0))
            errors.add(nullptr, "semMovimento",
                       "O campo  anexo sem movimento do anexo está em branco.");
        if (Below(n.Fperiodo, 0))
            errors.add(nullptr, "periodo", "O campo  anexo sem período do anexo está em branco.");
        // A note linked to a record needs its additional information too; the error goes under
        // "idChave", not under the blank field.
        if (n.Fid_chave != kNullInt && n.Fid_chave > 0 && Blank(n.Finformacaoadicional))
            errors.add(nullptr, "idChave",
                       "O campo  anexo sem informação adicional está em branco.");
        // The flag is a computed column in the list, but here it is taken from the model as
        // received: "S" makes a line of 1 or more mandatory.
        if (n.Fnota_detalhada == "S" && AtMost(n.Flinha, 0))
            errors.add(nullptr, "linha", "O campo linha está em branco.");
        if (Blank(n.Fdescricao))
            errors.add(nullptr, "descricao", "O campo descrição do anexo está em branco.");
        if (Blank(n.Fnota_explicativa))
            errors.add(nullptr, "notaExplicativa",
                       "O campo nota_explicativa do anexo está em branco.");
        // This query is reached even when earlier rules have failed. A note without a line passes
        // without touching the database, and the note's own number is sent so that saving it again
        // does not clash with itself.
        if (!ADAO.verificaNota(Req, n.Fnumero, n.Flinha, n.Ftipo, n.Fconsolidado, n.Fid))
            errors.add(nullptr, "linha", "Já existe uma nota cadastrada para essa linha.");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        // A failure while reading the context or querying becomes one more entry, and the rules
        // already recorded stay in the answer.
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

// Tag 365: the notes of the exercise and entity numbered nlanc1 to nlanc2, by annex.
std::string NotasExplicativas(TReportPrint::TContext& AContext) {
    // The DAO object is temporary, but the dataset is held by a shared pointer and outlives it.
    auto notes = TLrfAnexoNotaExplicativaDAO(AContext.Connection)
                     .getLrfAnexoNotaExplicativaReport(AContext.Params, AContext.Filter);
    AContext.Report.AddDataSet("frxCds_Padrao", notes, true);
    return "Rel_Nota_explicativa_lrf.fr3";
}

}  // namespace LrfAnexoNotaExplicativaControllerDetail

void TLrfAnexoNotaExplicativaController::Registry() {
    using namespace LrfAnexoNotaExplicativaControllerDetail;
    using T = TLrfAnexoNotaExplicativa;
    using D = TLrfAnexoNotaExplicativaDAO;
    // Save drops the returned reference because AppendEditRecord changes AModel in place,
    // including the number given to a new note. The delete callback returns false when no note of
    // that number exists in the request's exercise and entity.
    TRegisterResource::Register(TRegisterSpec<T, D>{
        .Prefix = "api/v1/torvane/contabil/lrfnotaexplicativa",
        .Tag = "TLrfAnexoNotaExplicativaController",
        .Texts = {.ListFailure = "Falha ao requisitar a nota explicativa",
                  .SaveFailure = "Não foi possível salvar a nota explicativa",
                  .DeleteFailure = "Falha ao excluir o Nota explicativa.",
                  .Deleted = "Nota explicativa excluída.",
                  .NotFound = "Nota explicativa não encontrada.",
                  .CodeName = "nota explicativa"},
        .List = [](D& ADAO, THorseRequest& Req) { return ADAO.getLrfAnexoNotaExplicativa(Req); },
        .Key = &T::Fid,
        .ValidateInRequest = &validaNotaExplicativa,
        .Save = [](D& ADAO, T& AModel, TTipoAcaoGravar AAction,
                   THorseRequest& Req) { ADAO.AppendEditRecord(AModel, AAction, Req); },
        .DeleteInRequest = [](D& ADAO, int ACode,
                              THorseRequest& Req) { return ADAO.DeleteRecordById(Req, ACode); }});
}

void TLrfAnexoNotaExplicativaController::doPrint(TLibFastReport& objReport,
                                                 TReportParams& AReportParams) {
    try {
        TReportPrint::Run(objReport, AReportParams,
                          LrfAnexoNotaExplicativaControllerDetail::NotasExplicativas);
    } catch (const TReportError&) {
        // A TReportError passes on unchanged; other standard exceptions are turned into one with
        // the same text.
        throw;
    } catch (const std::exception& e) {
        throw TReportError(e.what());
    }
}

void TLrfAnexoNotaExplicativaController::RegisterReportOperations() {
    // Independent of Registry, which sets up the routes alone: the print needs this call as well.
    TReportOperations::Register(TPrintTags{365}, doPrint);
}
