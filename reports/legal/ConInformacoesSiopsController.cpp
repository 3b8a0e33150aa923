/*
 * Publishes the SIOPS registration data as a resource and checks a record before it is stored.
 * Registry gives the shared resource code a specification: route prefix, message texts, key field
 * and the functions for listing, validating, saving and deleting. Those functions pass the
 * database work to TConInformacoesSiopsDAO.
 */
#include "reports/legal/ConInformacoesSiopsController.hpp"

#include <exception>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/Documents.hpp"
#include "reports/legal/ConInformacoesSiopsDAO.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConInformacoesSiopsControllerDetail {

// Text made up of nothing but spaces counts as missing, since the trimmed copy is what gets
// tested.
bool Blank(const std::string& AText) { return TAscii::Trim(AText).empty(); }

// Every rule of the save, in order, each under its field's JSON key.
TReturnError validaInformacoesSiops(const TConInformacoesSiops& i, TConInformacoesSiopsDAO&) {
    // Errors accumulate rather than stopping at the first, so one answer can report several
    // fields.
    TReturnError errors;
    try {
        if (Blank(i.Ffundo_criacao))
            errors.add(nullptr, "fundoCriacao", "O campo Data de Criação é obrigatório.");
        if (Blank(i.Ffundo_tipo_cnpj))
            errors.add(nullptr, "fundoTipoCnpj", "O campo CNPJ Utilizado é obrigatório.");
        // The else-if gives a blank CNPJ the "required" message alone, not the "invalid" one as
        // well.
        if (Blank(i.Ffundo_cnpj))
            errors.add(nullptr, "fundoCnpj", "O campo CNPJ é obrigatório.");
        else if (!TLibFunctions::ValidaCNPJ(TAscii::Trim(i.Ffundo_cnpj)))
            errors.add(nullptr, "fundoCnpj", "O CNPJ informado não é válido.");
        if (Blank(i.Ffundo_resp_nome))
            errors.add(nullptr, "fundoRespNome", "O campo Responsável pelo Fundo é obrigatório.");
        // The secretary's CPF is optional: blank passes, and the check digits matter once
        // something is typed.
        if (!Blank(i.Fcpf_secretario) && !TLibFunctions::ValidaCPF(TAscii::Trim(i.Fcpf_secretario)))
            errors.add(nullptr, "cpfSecretario", "O CPF informado não é válido.");
        // Must follow the last rule, because the status is derived from the number of errors
        // gathered so far.
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        // An exception becomes an ordinary validation error, and status is set to false explicitly
        // because the assignment above was skipped.
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

}  // namespace ConInformacoesSiopsControllerDetail

void TConInformacoesSiopsController::Registry() {
    using T = TConInformacoesSiops;
    using D = TConInformacoesSiopsDAO;
    // The exercise is the record's key, so the integer handed to the delete function is a year,
    // not a generated id.
    TRegisterResource::Register(TRegisterSpec<T, D>{
        .Prefix = "api/v1/torvane/contabil/informacoessiops",
        .Tag = "TConInformacoesSiopsController",
        .Texts = {.ListFailure = "Falha ao requisitar as informações do SIOPS",
                  .SaveFailure = "Não foi possível salvar as informações do SIOPS",
                  .DeleteFailure = "Falha ao excluir as informações do SIOPS",
                  .Deleted = "Informação do SIOPS excluída.",
                  .NotFound = "Informação do SIOPS não encontrado.",
                  .CodeName = "exercício"},
        .List = [](D& ADAO, THorseRequest& Req) { return ADAO.getInformacoesSiops(Req); },
        .Key = &T::Fexe_ano,
        .Validate = &ConInformacoesSiopsControllerDetail::validaInformacoesSiops,
        .Save = [](D& ADAO, T& AModel, TTipoAcaoGravar AAction,
                   THorseRequest& Req) { ADAO.AppendEditRecord(AModel, AAction, Req); },
        .Delete = [](D& ADAO, int AExercise) { return ADAO.DeleteRecordById(AExercise); }});
}
