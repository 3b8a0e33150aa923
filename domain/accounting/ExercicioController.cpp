#include "domain/accounting/ExercicioController.hpp"

#include "domain/budget/ConExercicioDAO.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

void TExercicioController::Registry() {
    TRegisterResource::Register(TRegisterSpec<TConExercicio, TConExercicioDAO>{
        .Prefix = "api/v1/torvane/contabil/exercicio",
        .Tag = "TExercicioController",
        // The save keeps the log tag it has always had.
        .SaveTag = "[TExercicioController.doUpdate]",
        .Texts = {.ListFailure = "Falha ao requisitar o Exercício",
                  .SaveFailure = "Não foi possível salvar o Exercício"},
        .List = [](TConExercicioDAO& ADAO, THorseRequest& Req) { return ADAO.getConExercicio(Req); },
        .Key = &TConExercicio::Fexe_ano,
        .Save = [](TConExercicioDAO& ADAO, TConExercicio& AModel, TTipoAcaoGravar AAction,
                   THorseRequest& Req) { ADAO.AppendEditRecord(AModel, AAction, Req); }});
}
