#include "domain/accounting/PlanoContasPcaspController.hpp"

#include <memory>
#include <stdexcept>
#include <string>

#include "domain/registers/Plano_contaspcaspDAO.hpp"
#include "domain/registries/TiContacorrenteDAO.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"

namespace PlanoContasPcaspControllerDetail {

constexpr const char* kPrefix = "api/v1/torvane/contabil/planocontaspcasp";
constexpr const char* kListFailure = "Falha ao requisitar o Plano de Contas PCASP";

// The current-account type that a posting of AKind ("F" or "P") to the account follows: a mixed
// account ("X") has one per kind, any other its own.
int CurrentAccountType(const TPlanoContaspcasp& AAccount, const std::string& AKind) {
    if (AAccount.Ftipo_calc_finan_mista != "X")
        return AAccount.Ftipo_cod_contacorrente;
    return AKind == "P" ? AAccount.Ftipo_cod_contacorrentep : AAccount.Ftipo_cod_contacorrentef;
}

void doListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TLibFunctionsDatabase::newConnection(Req);
    auto accounts = TPlanoContasPcaspDAO(*connection).getPlanoContasPcasp(Req);
    if (!accounts || accounts->Items.empty())
        throw std::runtime_error("Plano de contas não localizado.");
    auto it = Req.Query.find("tipoCalculoFinanceiro");
    std::string kind = it == Req.Query.end() ? "" : it->second;
    if (kind != "F" && kind != "P")
        kind = "F";

    auto detail = std::make_shared<TPlanoContaspcaspsDetalhe>();
    static_cast<TPlanoContaspcasp&>(*detail) = *accounts->Items.front();
    const int type = CurrentAccountType(*detail, kind);
    detail->Ftipo_cod_contacorrente = type;

    WithLookupQuery(Req,
                    TQueryDict{{"idConta", std::to_string(type == kNullInt ? 0 : type)},
                               {"etceCodigo", detail->Fetce_codigo}},
                    [&] {
                        auto rows = TTiContacorrenteDAO(*connection).getTiContaCorrente(Req);
                        if (!rows)
                            return;
                        // The combined row of no attribute rows at all has no type code.
                        for (const auto& row : rows->Items)
                            if (row->Fcodigo != kNullInt)
                                detail->FContaCorrente.push_back(row);
                    });
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

}  // namespace PlanoContasPcaspControllerDetail

void TPlanoContasPcaspController::Registry() {
    using namespace PlanoContasPcaspControllerDetail;
    TRegisterResource::Register(TRegisterSpec<TPlanoContaspcasp, TPlanoContasPcaspDAO>{
        .Prefix = kPrefix,
        .Tag = "TPlanoContasPcaspController",
        // The delete keeps the log tag it has always had: that of the extra-budget types'
        // adjustments.
        .DeleteTag = "[TConTipoContaExtraController.doDeleteRecordAjustes]",
        .Texts = {.ListFailure = kListFailure,
                  .SaveFailure = "Não foi possível salvar o Plano de Contas PCASP",
                  .DeleteFailure = "Falha ao excluir o Plano de Contas PCASP.",
                  .Deleted = "Plano de Contas PCASP excluído.",
                  .NotFound = "Plano de Contas PCASP não encontrado.",
                  .CodeName = "plano de contas PCASP"},
        .List = [](TPlanoContasPcaspDAO& ADAO,
                   THorseRequest& Req) { return ADAO.getPlanoContasPcasp(Req); },
        .Key = &TPlanoContaspcasp::Fid,
        .Save = [](TPlanoContasPcaspDAO& ADAO, TPlanoContaspcasp& AModel, TTipoAcaoGravar AAction,
                   THorseRequest&) { ADAO.AppendEditRecord(AModel, AAction); },
        .Delete = [](TPlanoContasPcaspDAO& ADAO, int AId) { return ADAO.DeleteRecordById(AId); },
        .Routes = {TRegisterResource::GuardedRoute(
            TRouteMethod::Get, std::string(kPrefix) + "/detalhe/",
            "[TPlanoContasPcaspController.doListDetalhe]", kListFailure, doListDetalhe)}});
}
