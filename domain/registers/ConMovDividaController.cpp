#include "domain/registers/ConMovDividaController.hpp"

#include "domain/registers/ConMovDividaDAO.hpp"
#include "framework/Ascii.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RowWalls.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConMovDividaControllerDetail {

bool Missing(int AValue) { return AValue == 0 || AValue == kNullInt; }

// Every rule of the save, in the order date, kind, kind of update (only for the update "A"),
// value, contract number, year and type. Entity, exercise and event are not required.
TReturnError validaMovDivida(const TConMovDivida& AModel, TConMovDividaDAO&) {
    TReturnError errors;
    try {
        const std::string kind = TAscii::Trim(AModel.Fmdiv_tipo);
        if (TAscii::Trim(AModel.Fmdiv_data).empty())
            errors.add(nullptr, "mdivData", "Informe a data da movimentação.");
        if (kind.empty())
            errors.add(nullptr, "mdivTipo", "Informe o tipo da movimentação.");
        if (kind == "A" && TAscii::Trim(AModel.Fmdiv_tipo_atualizacao).empty())
            errors.add(nullptr, "mdivTipoAtualizacao",
                       "Informe o tipo da atualização da movimentação.");
        if (AModel.Fmdiv_valor == 0)
            errors.add(nullptr, "mdivValor", "Informe o valor da movimentação.");
        if (Missing(AModel.Fcont_codigo))
            errors.add(nullptr, "contCodigo", "Informe o número do contrato da movimentação.");
        if (Missing(AModel.Fcont_ano))
            errors.add(nullptr, "contAno", "Informe o ano do contrato da movimentação.");
        if (Missing(AModel.Fcont_tipo))
            errors.add(nullptr, "contTipo", "Informe a tipo do contrato da movimentação.");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

}  // namespace ConMovDividaControllerDetail

void TConMovDividaController::Registry() {
    TRegisterResource::Register(TRegisterSpec<TConMovDivida, TConMovDividaDAO>{
        .Prefix = "api/v1/torvane/contabil/movdivida",
        .Tag = "TConMovDividaController",
        .Texts = {.ListFailure = "Falha ao requisitar a Movimentação da Dívida Fundada.",
                  .SaveFailure = "Não foi possível salvar a Movimentação da Dívida Fundada.",
                  .DeleteFailure = "Falha ao excluir a Movimentação da Dívida Fundada.",
                  .Deleted = "Movimentação da Dívida Fundada excluída.",
                  .NotFound = "Movimentação da Dívida Fundada não encontrada.",
                  .CodeName = "movimentação da dívida fundada"},
        .List = [](TConMovDividaDAO& ADAO, THorseRequest& Req) {
            return ADAO.getConMovDivida(Req); },
        .Key = &TConMovDivida::Fid,
        .Validate = &ConMovDividaControllerDetail::validaMovDivida,
        .Save = [](TConMovDividaDAO& ADAO, TConMovDivida& AModel, TTipoAcaoGravar AAction,
                   THorseRequest& Req) { ADAO.AppendEditRecord(AModel, AAction, Req); },
        .Delete = [](TConMovDividaDAO& ADAO, int ACode) { return ADAO.DeleteRecordById(ACode); },
        .RowEntity = TRowEntity{.Table = "CON_MOV_DIVIDA", .KeyColumn = "ID", .SaveKey = true},
        .RowYear = TOpenedExercise::TRowYear{.Table = "CON_MOV_DIVIDA", .KeyColumn = "ID"},
        // A debt's movements name the exercise they belong to: any request changes those of an
        // open one.
        .Wall = TRowWalls::TWall{.Table = "CON_MOV_DIVIDA",
                                 .ExerciseColumn = "EXE_ANO",
                                 .AnyExercise = true}});
}
