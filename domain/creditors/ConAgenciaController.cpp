/*
 * Checks a bank agency for saving and registers its list, save and delete operations. Registry
 * ties the generic resource to TConAgenciaDAO through lambdas. Save also passes the request on,
 * since the DAO takes the stored user from it, and deletion has its own check that looks for bank
 * accounts naming the agency. The check of the save reads only the model and the installation's
 * state code; it runs no query.
 */
#include "domain/creditors/ConAgenciaController.hpp"

#include "domain/creditors/ConAgenciaDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConAgenciaControllerDetail {

constexpr int kEstadoMT = 51;

bool Blank(const std::string& AText) { return TAscii::Trim(AText).empty(); }
bool NoPositive(int AValue) { return AValue <= 0; }  // the no-value sentinel included

// Every rule of the save, in the order Febraban, name, number, check digit and, on a Mato
// Grosso installation for an agency flagged for sending to APLIC, its month and year. The bank
// key and a repeated number are not looked at.
TReturnError validaAgencia(const TConAgencia& AModel, TConAgenciaDAO&) {
    // Failures are collected instead of returned at the first one, so a form with four blank
    // fields gets four messages.
    TReturnError errors;
    try {
        if (Blank(AModel.Ffebraban))
            errors.add(nullptr, "febraban", "O campo Febraban está em branco. Favor preenchê-lo.");
        if (Blank(AModel.Fage_nome))
            errors.add(nullptr, "ageNome", "O campo Nome está em branco. Favor preenchê-lo.");
        if (Blank(AModel.Fage_agencia))
            errors.add(nullptr, "ageAgencia", "O campo Agência está em branco. Favor preenchê-lo.");
        if (Blank(AModel.Fage_digito))
            errors.add(nullptr, "ageDigito",
                       "O campo Dígito da Agência está em branco. Favor preenchê-lo.");
        // Outside state 51 the month and year may stay blank even when the flag is set. Within it,
        // a flagged agency with month 0 and year 2024 gets just the month message, and with the
        // flag off neither is tested.
        if (Settings().ClientStateCode.load() == kEstadoMT && AModel.Fenviar_planejamento) {
            if (NoPositive(AModel.Fage_mes))
                errors.add(nullptr, "ageMes",
                           "O campo Mês de Envio para o APLIC está em branco. Favor preenchê-lo.");
            if (NoPositive(AModel.Fage_ano))
                errors.add(nullptr, "ageAno",
                           "O campo Ano de Envio para o APLIC está em branco. Favor preenchê-lo.");
        }
        // Set after the last rule, because it counts the entries collected so far; a rule placed
        // below it would add a message without changing the status.
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

}  // namespace ConAgenciaControllerDetail

void TConAgenciaController::Registry() {
    TRegisterResource::Register(TRegisterSpec<TConAgencia, TConAgenciaDAO>{
        .Prefix = "api/v1/torvane/contabil/agencia",
        .Tag = "TConAgenciaController",
        .Texts = {.ListFailure = "Falha ao requisitar a Agência",
                  .SaveFailure = "Não foi possível salvar a Agência",
                  .DeleteFailure = "Falha ao excluir a Agência.",
                  .Deleted = "Agência excluída.",
                  .NotFound = "Agência não encontrada.",
                  .CodeName = "agência"},
        .List = [](TConAgenciaDAO& ADAO, THorseRequest& Req) { return ADAO.getConAgencia(Req); },
        .Key = &TConAgencia::Fage_codigo,
        .Validate = &ConAgenciaControllerDetail::validaAgencia,
        .Save = [](TConAgenciaDAO& ADAO, TConAgencia& AModel, TTipoAcaoGravar AAction,
                   THorseRequest& Req) { ADAO.AppendEditRecord(AModel, AAction, Req); },
        .ValidateDelete = [](TConAgenciaDAO& ADAO,
                             int ACode) { return ADAO.VerificaExclusaoAGencia(ACode); },
        .Delete = [](TConAgenciaDAO& ADAO, int ACode) { return ADAO.DeleteRecordById(ACode); }});
}
