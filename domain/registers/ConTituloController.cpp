#include "domain/registers/ConTituloController.hpp"

#include "domain/registers/ConTituloDAO.hpp"
#include "framework/Ascii.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConTituloControllerDetail {

// Every rule of the save, in the order last number, issue date, deadline, value, kind.
TReturnError validaTitulo(const TConTitulo& AModel, TConTituloDAO&) {
    TReturnError errors;
    try {
        if (AModel.Ftit_numfinal == 0 || AModel.Ftit_numfinal == kNullInt)
            errors.add(nullptr, "titNumfinal", "Número Final não informado.");
        if (TAscii::Trim(AModel.Ftit_dataemissao).empty())
            errors.add(nullptr, "titDataemissao", "Data de Emissão não informada.");
        if (TAscii::Trim(AModel.Ftit_prazoresgate).empty())
            errors.add(nullptr, "titPrazoresgate", "Data do Prazo de Resgate não informada.");
        if (AModel.Ftit_valor == 0)
            errors.add(nullptr, "titValor", "Valor não informado.");
        if (TAscii::Trim(AModel.Ftit_tipo).empty())
            errors.add(nullptr, "titTipo", "O Tipo não foi informado.");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

}  // namespace ConTituloControllerDetail

void TConTituloController::Registry() {
    TRegisterResource::Register(TRegisterSpec<TConTitulo, TConTituloDAO>{
        .Prefix = "api/v1/torvane/contabil/titulo",
        .Tag = "TConTituloController",
        .Texts = {.ListFailure = "Falha ao requisitar o Título da Dívida",
                  .SaveFailure = "Não foi possível salvar o Título da Dívida",
                  .DeleteFailure = "Falha ao excluir o Título da Dívida.",
                  .Deleted = "Título excluído.",
                  .NotFound = "Título não encontrado.",
                  .CodeName = "título"},
        .List = [](TConTituloDAO& ADAO, THorseRequest& Req) { return ADAO.getConTitulo(Req); },
        .Key = &TConTitulo::Ftit_numinicial,
        .Validate = &ConTituloControllerDetail::validaTitulo,
        .Save = [](TConTituloDAO& ADAO, TConTitulo& AModel, TTipoAcaoGravar AAction,
                   THorseRequest&) { ADAO.AppendEditRecord(AModel, AAction); },
        .ValidateDelete = [](TConTituloDAO& ADAO,
                             int ACode) { return ADAO.VerificaExclusaoTitulo(ACode); },
        .Delete = [](TConTituloDAO& ADAO, int ACode) { return ADAO.DeleteRecordById(ACode); }});
}
