#include "domain/registries/TiNaturezaLeiController.hpp"

#include "domain/registries/TiNaturezaLeiDAO.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

void TTiNaturezaLeiController::Registry() {
    TRegisterResource::Register(TRegisterSpec<TTiNaturezaLei, TTiNaturezaLeiDAO>{
        .Prefix = "api/v1/torvane/contabil/naturezalei",
        .Tag = "TTiNaturezaLeiController",
        .Texts = {.ListFailure = "Falha ao requisitar a Natureza da Lei",
                  .SaveFailure = "Não foi possível salvar a Natureza da Lei",
                  .DeleteFailure = "Falha ao excluir a Natureza da Lei.",
                  .Deleted = "Natureza da Lei excluída.",
                  .NotFound = "Natureza da Lei não encontrada.",
                  .CodeName = "natureza da lei"},
        .List = [](TTiNaturezaLeiDAO& ADAO,
                   THorseRequest& Req) { return ADAO.getNaturezaLei(Req); },
        .ListAlso = {{.Path = "/leiincisos", .Method = "doListLeiIncisos"}},
        .Key = &TTiNaturezaLei::Fcodigo,
        .Save = [](TTiNaturezaLeiDAO& ADAO, TTiNaturezaLei& AModel, TTipoAcaoGravar AAction,
                   THorseRequest&) { ADAO.AppendEditRecord(AModel, AAction); },
        .Delete = [](TTiNaturezaLeiDAO& ADAO, int ACode) { return ADAO.DeleteRecordById(ACode); }});
}
