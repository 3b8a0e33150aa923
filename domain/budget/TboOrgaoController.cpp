/*
 * Registers the organ and unit resource by handing TRegisterResource one specification: the
 * messages, the key member and the lambdas that pass list, save and delete on to TTboOrgaoDAO. The
 * lambdas capture nothing and work on the DAO they are given, so no state is kept here.
 */
#include "domain/budget/TboOrgaoController.hpp"

#include "domain/budget/TboOrgaoDAO.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/http/HorseRequest.hpp"

void TTboOrgaoController::Registry() {
    // Two identifiers are in play: Key is ORG_CODIGO, while the number Delete passes on is matched
    // against ID, the column RowEntity names too.
    TRegisterResource::Register(TRegisterSpec<TTboOrgao, TTboOrgaoDAO>{
        .Prefix = "api/v1/torvane/contabil/orgaounidade",
        .Tag = "TTboOrgaoController",
        .Texts = {.ListFailure = "Falha ao requisitar o Órgão/Unidade",
                  .SaveFailure = "Não foi possível salvar o Órgão/Unidade.",
                  .DeleteFailure = "Falha ao excluir o Órgão/Unidade.",
                  .Deleted = "Órgão/Unidade excluído.",
                  .NotFound = "Órgão/Unidade não encontrado.",
                  .CodeName = "órgão/unidade"},
        .List = [](TTboOrgaoDAO& ADAO, THorseRequest& Req) { return ADAO.getTboOrgaoDAO(Req); },
        // The DAO reads the view on this path.
        .ListAlso = {{.Path = "/visao/", .Method = "doList"}},
        .Key = &TTboOrgao::Forg_codigo,
        .Save = [](TTboOrgaoDAO& ADAO, TTboOrgao& AModel, TTipoAcaoGravar AAction,
                   THorseRequest& Req) { ADAO.AppendEditRecord(AModel, AAction, Req); },
        .Delete = [](TTboOrgaoDAO& ADAO, int ACode) { return ADAO.DeleteRecordById(ACode); },
        .RowEntity = TRowEntity{.Table = "TBO_ORGAO", .KeyColumn = "ID"},
        .Wall = TRowWalls::TWall{.Table = "TBO_ORGAO", .ExerciseColumn = "EXE_ANO"}});
}
