#include "reports/legal/ConBgCobrancaDividaAtivaController.hpp"

#include <exception>
#include <string>

#include "reports/legal/AnnexInputs.hpp"
#include "reports/legal/ConBgCobrancaDividaAtivaDAO.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/RowWalls.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ConBgCobrancaDividaAtivaControllerDetail {

constexpr const char* kRoot = "api/v1/torvane/contabil/";
constexpr const char* kPath = "cobrancadivida/";
constexpr const char* kClass = "TConBgCobrancaDividaAtivaController";

const TRegisterTexts& Texts() {
    static const TRegisterTexts texts{.ListFailure = "Falha ao requisitar o Registro de Ações",
                                      .SaveFailure = "Não foi possível salvar o Registro de Ações.",
                                      .DeleteFailure = "Falha ao excluir o Registro das Ações.",
                                      .Deleted = "Registro das Ações excluído.",
                                      .NotFound = "Registro das Ações não encontrado.",
                                      .CodeName = "linha"};
    return texts;
}

constexpr const char* kNoItems = "É necessário os itens do registro de ações da dívida.";
constexpr const char* kBalance =
    "O Valor informado na linha 20 na grid Movimentação da Dívida Ativa deve ser igual ao valor "
    "informado na linha 27 coluna Total na grid Composição do Saldo da Dívida Ativa.";
// The movement of the active debt (line 20) is what the composition of its balance totals
// (line 27).
constexpr int kLinhaMovimentacao = 20;
constexpr int kLinhaComposicao = 27;

std::string Tag(const char* AMethod) { return TRegisterResource::TagOf("", kClass, AMethod); }

}  // namespace ConBgCobrancaDividaAtivaControllerDetail

TReturnError TConBgCobrancaDividaAtivaController::validaCobrancaDividaAtiva(
    const TConBgCobrancaDividaAtivaItensDetalhesLote& ALote) {
    using namespace ConBgCobrancaDividaAtivaControllerDetail;
    TReturnError errors;
    if (ALote.FConBgCobrancaDividaAtivaItens.empty()) {
        errors.add(nullptr, "undefined", kNoItems);
        errors.status = false;
        return errors;
    }
    try {
        double movimentacao = 0;
        double composicao = 0;
        for (const auto& item : ALote.FConBgCobrancaDividaAtivaItens) {
            const int linha = TAnnexInputs::Number(item->Flinha);
            if (linha <= 0)
                errors.add(nullptr, "linha", "O campo Linha está em branco.");
            if (linha == kLinhaMovimentacao)
                movimentacao = item->Fvalor_movimentacao;
            if (linha == kLinhaComposicao)
                composicao = item->Ftotal;
        }
        if (!TAnnexInputs::SameCents(movimentacao, composicao))
            errors.add(nullptr, "linha", kBalance);
    } catch (const std::exception& e) {
        errors.add(nullptr, "undefined", e.what());
    }
    errors.status = errors.errorCount() == 0;
    return errors;
}

void TConBgCobrancaDividaAtivaController::doList(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConBgCobrancaDividaAtivaControllerDetail;
    TResourceHandler::Guarded(Res, Tag("doList"), Texts().ListFailure, [&] {
        auto connection = TRegisterResource::RequestConnection(Req);
        const auto list = TConBgCobrancaDividaAtivaDAO(*connection).getConBgCobrancaDividaAtiva(Req);
        TResourceHandler::AnswerModel(Req, Res, list.get());
    });
}

void TConBgCobrancaDividaAtivaController::doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConBgCobrancaDividaAtivaControllerDetail;
    TResourceHandler::Guarded(Res, Tag("doInsertUpdate"), Texts().SaveFailure, [&] {
        auto connection = TRegisterResource::RequestConnection(Req);
        const TJson* body = TResourceHandler::BodyObject(Req);
        const auto lote = body != nullptr
                              ? TConBgCobrancaDividaAtivaItensDetalhesLote::FromJson(*body)
                              : std::make_shared<TConBgCobrancaDividaAtivaItensDetalhesLote>();
        const TReturnError errors = validaCobrancaDividaAtiva(*lote);
        if (!errors.status)
            return TResourceHandler::AnswerValidation(Res, errors);
        const TTipoAcaoGravar action =
            TResourceHandler::ActionFor(lote->FConBgCobrancaDividaAtivaItens.front()->Flinha);
        TConBgCobrancaDividaAtivaDAO dao(*connection);
        // The answer follows the commit: a write that did not commit is answered as a failure.
        TResourceHandler::InTransaction(*connection, [&] {
            TAnnexInputs::HoldSaves(*connection, "BG_COBRANCA_DIVIDA_ATIVA");
            for (const auto& item : lote->FConBgCobrancaDividaAtivaItens)
                dao.AppendEditRecord(*item, action, Req);
        });
        TResourceHandler::AnswerModel(Req, Res, lote.get());
    });
}

void TConBgCobrancaDividaAtivaController::doDeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    using namespace ConBgCobrancaDividaAtivaControllerDetail;
    TResourceHandler::Guarded(Res, Tag("doDeleteRecord"), Texts().DeleteFailure, [&] {
        auto connection = TRegisterResource::RequestConnection(Req);
        TConBgCobrancaDividaAtivaDAO dao(*connection);
        TRegisterResource::DeleteRecord(Req, Res, *connection, Texts(), nullptr,
                                        [&](int ALinha) { return dao.DeleteRecordById(Req, ALinha); });
    });
}

void TConBgCobrancaDividaAtivaController::Registry() {
    using namespace ConBgCobrancaDividaAtivaControllerDetail;
    const std::string path = std::string(kRoot) + kPath;
    // The annex's lines of the request's exercise: a closed year's take no change.
    TRowWalls::Declare({.Prefix = path,
                        .Table = "CON_BG_COBRANCA_DIVIDA_ATIVA",
                        .KeyColumn = "",
                        .ExerciseColumn = "EXE_ANO"});
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, path, doList},
        {TRouteMethod::Post, path, doInsertUpdate},
        {TRouteMethod::Put, path, doInsertUpdate},
        {TRouteMethod::Delete, path + ":id", doDeleteRecord},
    });
}
