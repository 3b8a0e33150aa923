/*
 * Checks and exposes the projects and activities of a budget year. Registry hands the shared
 * resource layer one specification whose lambdas forward list, save and delete to a TTboProjatDAO,
 * so no request handler is written here. The save rules need no database: validaProjat ignores the
 * DAO it is offered and collects every broken rule instead of stopping at the first. A delete has
 * a check of its own, in which the DAO counts the appropriations that name the row.
 */
#include "domain/budget/TboProjatController.hpp"

#include "domain/budget/TboProjatDAO.hpp"
#include "framework/Ascii.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

namespace TboProjatControllerDetail {

// Characters, not bytes: a byte that continues a UTF-8 sequence is not counted.
size_t Characters(const std::string& AText) {
    // Masking with 0xC0 keeps the top two bits, which are 10 (0x80) in a continuation byte. "São1"
    // has five bytes; the second byte of "ã" is skipped, which gives 4.
    size_t count = 0;
    for (const char c : AText)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
            ++count;
    return count;
}

}  // namespace TboProjatControllerDetail

TReturnError TTboProjatController::validaProjat(const TTboProjat& AModel) {
    TReturnError errors;
    try {
        // A code of blanks only is blank and, counted as it came, short as well.
        if (TAscii::Trim(AModel.Fprj_projat).empty())
            errors.add(&AModel, "prj_projat", "O campo Projeto/Atividade está em branco.");
        // An empty code is left to the rule above and gets one message; "12" gets only this one.
        if (!AModel.Fprj_projat.empty() &&
            TboProjatControllerDetail::Characters(AModel.Fprj_projat) < 4)
            errors.add(&AModel, "prj_projat",
                       "O campo Projeto/Atividade deve ser preenchido com quatro dígitos.");
        if (TAscii::Trim(AModel.Fprj_descricao).empty())
            errors.add(&AModel, "prj_descricao", "O campo Descrição está em branco.");
        if (TAscii::Trim(AModel.Fprj_objetivo).empty())
            errors.add(&AModel, "prj_objetivo", "O campo Objetivo está em branco.");
        // Decided after the last rule, so that one message from any of them fails the save.
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        // An exception becomes an entry without model or field, so the caller still receives a
        // result to answer with.
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

void TTboProjatController::Registry() {
    TRegisterResource::Register(TRegisterSpec<TTboProjat, TTboProjatDAO>{
        .Prefix = "api/v1/torvane/contabil/projat",
        .Tag = "TTboProjatController",
        .Texts = {.ListFailure = "Falha ao requisitar o Projeto/Atividade",
                  .SaveFailure = "Não foi possível salvar o Projeto/Atividade",
                  .DeleteFailure = "Falha ao excluir o Projeto/Atividade.",
                  .Deleted = "Projeto/Atividade excluído.",
                  .NotFound = "Projeto/Atividade não encontrado.",
                  .CodeName = "projeto/atividade"},
        .List = [](TTboProjatDAO& ADAO, THorseRequest& Req) { return ADAO.getTboProjat(Req); },
        .Key = &TTboProjat::Fid,
        .Validate = [](const TTboProjat& AModel,
                       TTboProjatDAO&) { return TTboProjatController::validaProjat(AModel); },
        .Save = [](TTboProjatDAO& ADAO, TTboProjat& AModel, TTipoAcaoGravar AAction,
                   THorseRequest& Req) { ADAO.AppendEditRecord(AModel, AAction, Req); },
        .ValidateDelete = [](TTboProjatDAO& ADAO, int ACode) { return ADAO.VerificaExclusao(ACode); },
        .Delete = [](TTboProjatDAO& ADAO, int ACode) { return ADAO.DeleteRecordById(ACode); },
        // Every entity's projects of the year.
        .Wall = TRowWalls::TWall{
            .Table = "TBO_PROJAT", .EntityColumn = "", .ExerciseColumn = "EXE_ANO"}});
}
