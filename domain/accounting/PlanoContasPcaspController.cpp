#include "domain/accounting/PlanoContasPcaspController.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "domain/registers/Plano_contaspcaspDAO.hpp"
#include "domain/registries/TiContacorrenteDAO.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"

namespace PlanoContasPcaspControllerDetail {

constexpr const char* kPrefix = "api/v1/torvane/contabil/planocontaspcasp";
constexpr const char* kListFailure = "Falha ao requisitar o Plano de Contas PCASP";
constexpr const char* kSaveTag = "[TPlanoContasPcaspController.doInsertUpdate]";
constexpr const char* kSaveFailure = "Não foi possível salvar o Plano de Contas PCASP";
// The delete keeps the log tag it has always had: that of the extra-budget types' adjustments.
constexpr const char* kDeleteTag = "[TConTipoContaExtraController.doDeleteRecordAjustes]";

// The chart is the one every entity of the database posts on: adding, changing and removing
// its accounts is the administrator's (group ADMINISTRADOR). Reading it is every user's.
constexpr const char* kRefusal =
    "somente o administrador pode alterar o plano de contas nacional (PCASP).";

using TSpec = TRegisterSpec<TPlanoContaspcasp, TPlanoContasPcaspDAO>;

// AWork when the request's user is the administrator; otherwise the refusal (403).
void AsAdministrator(THorseRequest& Req, THorseResponse& Res, const std::function<void()>& AWork) {
    const std::optional<TRequestUser> user = TEntityAccess::RequestUser(Req);
    if (!user || !user->Administrator)
        return TEntityAccess::AnswerRefusal(Res, kRefusal);
    AWork();
}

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

    if (auto rows =
            TTiContacorrenteDAO(*connection)
                .getTiContaCorrente(Req, {{"idConta", std::to_string(type == kNullInt ? 0 : type)},
                                          {"etceCodigo", detail->Fetce_codigo}}))
        // The combined row of no attribute rows at all has no type code.
        for (const auto& row : rows->Items)
            if (row->Fcodigo != kNullInt)
                detail->FContaCorrente.push_back(row);
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

}  // namespace PlanoContasPcaspControllerDetail

void TPlanoContasPcaspController::Registry() {
    using namespace PlanoContasPcaspControllerDetail;
    const TRegisterTexts texts{.ListFailure = kListFailure,
                               .SaveFailure = kSaveFailure,
                               .DeleteFailure = "Falha ao excluir o Plano de Contas PCASP.",
                               .Deleted = "Plano de Contas PCASP excluído.",
                               .NotFound = "Plano de Contas PCASP não encontrado.",
                               .CodeName = "plano de contas PCASP"};
    // The save and the delete, run behind the administrator's check. An account that still
    // has sub-accounts, book lines, journal notes or registers naming it stays.
    const auto writes = std::make_shared<const TSpec>(TSpec{
        .Texts = texts,
        .Key = &TPlanoContaspcasp::Fid,
        .Save = [](TPlanoContasPcaspDAO& ADAO, TPlanoContaspcasp& AModel, TTipoAcaoGravar AAction,
                   THorseRequest&) { ADAO.AppendEditRecord(AModel, AAction); },
        .ValidateDelete = [](TPlanoContasPcaspDAO& ADAO,
                             int AId) { return ADAO.ValidaExclusao(AId); },
        .Delete = [](TPlanoContasPcaspDAO& ADAO, int AId) { return ADAO.DeleteRecordById(AId); }});
    const TRegisterHandler save = [writes](THorseRequest& Req, THorseResponse& Res) {
        TResourceHandler::Guarded(Res, kSaveTag, kSaveFailure, [&] {
            AsAdministrator(Req, Res, [&] { TRegisterResource::SaveRecord(*writes, Req, Res); });
        });
    };
    const TRegisterHandler remove = [writes](THorseRequest& Req, THorseResponse& Res) {
        TResourceHandler::Guarded(Res, kDeleteTag, writes->Texts.DeleteFailure, [&] {
            AsAdministrator(Req, Res, [&] { TRegisterResource::DeleteById(*writes, Req, Res); });
        });
    };
    const std::string root = std::string(kPrefix) + "/";
    TRegisterResource::Register(TSpec{
        .Prefix = kPrefix,
        .Tag = "TPlanoContasPcaspController",
        .Texts = texts,
        .List = [](TPlanoContasPcaspDAO& ADAO,
                   THorseRequest& Req) { return ADAO.getPlanoContasPcasp(Req); },
        // Each exercise's chart: a closed year's takes no change.
        .Wall = TRowWalls::TWall{.Table = "PLANO_CONTASPCASP",
                                 .EntityColumn = "",
                                 .ExerciseColumn = "EXE_ANO",
                                 .AnyExercise = true},
        .Routes = {TRegisterResource::GuardedRoute(
                       TRouteMethod::Get, root + "detalhe/",
                       "[TPlanoContasPcaspController.doListDetalhe]", kListFailure, doListDetalhe),
                   {TRouteMethod::Post, root, save, {}},
                   {TRouteMethod::Put, root, save, {}},
                   {TRouteMethod::Delete, root + ":id", remove, {}}}});
}
