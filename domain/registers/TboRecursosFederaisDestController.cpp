#include "domain/registers/TboRecursosFederaisDestController.hpp"

#include "domain/registers/TboRecursosFederaisDestDAO.hpp"
#include "framework/Ascii.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

namespace TboRecursosFederaisDestControllerDetail {

// Every rule of the save, in the order of the form. The codes are not checked against their
// lists: any code but 0 (or none) is taken.
TReturnError validaRecursosFederaisDest(const TTboRecursosFederaisDest& AModel,
                                        TTboRecursosFederaisDestDAO&) {
    TReturnError errors;
    try {
        const auto none = [](int ACode) { return ACode == 0 || ACode == kNullInt; };
        const auto blank = [](const std::string& AText) { return TAscii::Trim(AText).empty(); };
        if (none(AModel.Ftipo_entidade))
            errors.add(&AModel, "tipo_entidade", "Informe o Tipo de Entidade de Destinação.");
        if (none(AModel.Fpronome))
            errors.add(&AModel, "pronome", "Informe o Pronome de Tratamento.");
        if (blank(AModel.Fdestinatario))
            errors.add(&AModel, "destinatario", "Informe o Nome do Destinatário.");
        if (blank(AModel.Fdestinado))
            errors.add(&AModel, "destinado", "Informe o campo Destinado.");
        if (blank(AModel.Fendereco))
            errors.add(&AModel, "endereco", "Informe o Endereço do Destinatário.");
        if (blank(AModel.Femail))
            errors.add(&AModel, "email", "Informe o E-mail do Destinatário.");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

}  // namespace TboRecursosFederaisDestControllerDetail

void TTboRecursosFederaisDestController::Registry() {
    TRegisterResource::Register(
        TRegisterSpec<TTboRecursosFederaisDest, TTboRecursosFederaisDestDAO>{
            .Prefix = "api/v1/torvane/contabil/recursos/federais/destinatario",
            .Tag = "TTboRecursosFederaisDestController",
            .Texts = {.ListFailure = "Falha ao requisitar o Destinatário para notificação.",
                      .SaveFailure = "Não foi possível salvar o Destinatário para Notificação.",
                      .DeleteFailure = "Falha ao excluir o Destinatário para notificação.",
                      .Deleted = "Destinatário para notificação excluído.",
                      .NotFound = "Destinatário para notificação não encontrado.",
                      .CodeName = "destinatário para notificação"},
            .List = [](TTboRecursosFederaisDestDAO& ADAO,
                       THorseRequest& Req) { return ADAO.getRecursosFederaisDest(Req); },
            .Key = &TTboRecursosFederaisDest::Fcodigo,
            .Validate = &TboRecursosFederaisDestControllerDetail::validaRecursosFederaisDest,
            .Save = [](TTboRecursosFederaisDestDAO& ADAO, TTboRecursosFederaisDest& AModel,
                       TTipoAcaoGravar AAction,
                       THorseRequest&) { ADAO.AppendEditRecord(AModel, AAction); },
            .Delete = [](TTboRecursosFederaisDestDAO& ADAO,
                         int ACode) { return ADAO.DeleteRecordById(ACode); }});
}
