#include "domain/registers/ConTipoContaExtraController.hpp"

#include <stdexcept>
#include <string>

#include "domain/creditors/ConCredorDAO.hpp"
#include "domain/entities/ConSysUserDAO.hpp"
#include "domain/registers/Con_tipo_conta_extraDAO.hpp"
#include "domain/registers/Con_tipo_conta_extra_ajustesDAO.hpp"
#include "domain/registers/PcaspAccountCheck.hpp"
#include "domain/registers/Plano_contaspcaspDAO.hpp"
#include "domain/registries/SicomSubtipoDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/OpenedExercise.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConTipoContaExtraControllerDetail {

constexpr const char* kPrefix = "api/v1/torvane/contabil/tipopatrimoniais";
constexpr const char* kTag = "TConTipoContaExtraController";
constexpr const char* kSaveFailure = "Não foi possível salvar o tipo contas patrimoniais";
constexpr const char* kNotLocated = "PCASP - Tipo Contas Patrimoniais não localizado.";

std::string Route(const char* APath) {
    return std::string(kPrefix) + APath;
}

std::string Tag(const char* AMethod) {
    return std::string("[") + kTag + "." + AMethod + "]";
}

bool Blank(const std::string& AText) {
    return TAscii::Trim(AText).empty();
}

// An integer the front-end leaves at 0, or sends as null, when it has no value.
bool Missing(int AValue) {
    return AValue == 0 || AValue == kNullInt;
}

// Every rule of the save, in its fixed order; the balance is looked up only for an existing
// type that is being inactivated. The type's own PCASP account must take postings in the
// request's exercise, and each adjustment's in the adjustment's exercise.
TReturnError validaTipoContaExtra(const TConTipoContaExtraDetalhe& AModel,
                                  TConTipoContaExtraDAO& ADAO, THorseRequest& Req,
                                  TTipoAcaoGravar AAction) {
    TReturnError errors;
    try {
        TKvDadosCompetencia dados = ContextOf(Req);
        const bool matoGrosso = TLibFunctions::getVersaoEstado() == "MT";
        const int kind = AModel.Ftce_conta;
        const bool noSubkind = Missing(AModel.Ftce_tipoconta);
        const int subkind = AModel.Ftce_tipoconta;
        if (Blank(AModel.Ftce_descricao))
            errors.add(&AModel, "tce_descricao",
                       "O campo Descrição está em branco. Favor preenchê-lo.");
        if (Blank(AModel.Fpln_cod_tce_mt) && dados.exercicio < 2017)
            errors.add(&AModel, "pln_cod_tce_mt",
                       "O campo Classificação TCE não é válido. Favor preenchê-lo.");
        if (Blank(AModel.Fpcasp_codigo))
            errors.add(&AModel, "pcasp_codigo",
                       "O campo Classificação PCASP não é válido. Favor preenchê-lo.");
        else if (const std::string refusal = TPcaspAccountCheck::Refusal(
                     ADAO.Connection(), AModel.Fpcasp_codigo, dados.exercicio);
                 !refusal.empty())
            errors.add(&AModel, "pcasp_codigo", refusal);
        if (matoGrosso && noSubkind && Missing(AModel.Ftdbg_codigo))
            errors.add(&AModel, "tdbg_codigo",
                       "O campo código do Aplic está em branco. Favor preenchê-lo.");
        if (kind == 0 && noSubkind)
            errors.add(&AModel, "tce_tipoconta",
                       "Quando a opção retenção estiver marcada, é necessário informar o Tipo "
                       "da Retenção.");
        if (kind == 0 && (noSubkind || subkind < 3 || (subkind >= 9 && subkind <= 12)) &&
            Blank(AModel.Farea))
            errors.add(&AModel, "area",
                       "Foi Selecionado a opção retenção, portanto o campo Área é obrigatório.");
        if (kind == 2 && noSubkind)
            errors.add(&AModel, "tce_tipoconta",
                       "Quando a opção repasse estiver marcada, é necessário informar o Tipo do "
                       "Repasse.");
        if (!Blank(AModel.Fdata_inativacao) && AAction == TTipoAcaoGravar::tpPut &&
            !Missing(AModel.Ftce_codigo) && ADAO.VerificaSaldoContaInativar(Req, AModel.Ftce_codigo))
            errors.add(&AModel, "tce_codigo", "Esta conta não pode ser inativada pois possui saldo.");
        if (kind == 1 && noSubkind)
            errors.add(&AModel, "tce_tipoconta",
                       "Foi Selecionado a opção realizável, portanto o campo Tipo é obrigatório.");
        if (kind == 3 && noSubkind)
            errors.add(&AModel, "tce_tipoconta",
                       "Foi Selecionado a opção Imobilizado/Intangível, portanto o campo Tipo é "
                       "obrigatório.");
        if (kind == 3 && Blank(AModel.Farea))
            errors.add(&AModel, "area",
                       "Foi Selecionado a opção Imobilizado/Intangível, portanto o campo Área de "
                       "Aplicação é obrigatório.");
        // An adjustment without a code or an exercise names no account.
        for (const auto& ajuste : AModel.Fajustes) {
            if (!ajuste || Missing(ajuste->Fexe_ano))
                continue;
            const std::string refusal = TPcaspAccountCheck::Refusal(
                ADAO.Connection(), ajuste->Fpcasp_codigo, ajuste->Fexe_ano);
            if (!refusal.empty())
                errors.add(nullptr, "ajustes.pcaspCodigo", refusal);
        }
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

// The received adjustments replace the stored ones of the exercises the detail shows (up to
// the request's): a later exercise's adjustment is kept unless the body carries that year. A
// body without adjustments keeps every stored one.
void salvaAjustes(TConTipoContaExtraDetalhe& AModel, IConnection& AConnection, int AExercicio) {
    if (AModel.Fajustes.empty())
        return;
    TConTipoContaExtraAjustesDAO dao(AConnection);
    dao.DeleteRecordByTceUpTo(AModel.Ftce_codigo, AExercicio);
    for (const auto& ajuste : AModel.Fajustes) {
        ajuste->Ftce_codigo = AModel.Ftce_codigo;
        dao.AppendEditRecord(*ajuste, TTipoAcaoGravar::tpPost);
    }
}

void doListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TLibFunctionsDatabase::newConnection(Req);
    // The path holds "/detalhe": the type and its adjustments are read whole.
    auto list = TConTipoContaExtraDAO(*connection).getConTipoContaExtra(Req);
    if (!list || list->Items.empty())
        throw std::runtime_error(kNotLocated);
    auto detail = TConTipoContaExtraDetalhe::FromJson(list->Items.front()->Marshal());
    if (!detail)
        throw std::runtime_error(kNotLocated);

    // The name of the PCASP account (already the exercise's adjustment).
    if (auto accounts = TPlanoContasPcaspDAO(*connection)
                            .getPlanoContasPcasp(Req, {{"etceCodigo", detail->Fpcasp_codigo}});
        accounts && !accounts->Items.empty())
        detail->Fdescricao_Pcasp = accounts->Items.front()->Fespecificacao;
    if (auto users = TConSysUserDAO(*connection).getUserByIDList(detail->Fusuario);
        users && !users->Items.empty())
        detail->Fusuario_alteracao = users->Items.front()->Fuser_name;
    if (detail->Fcre_codigo > 0) {
        auto creditors = TConCredorDAO(*connection)
                             .getCredor(Req, {{"creCodigo", std::to_string(detail->Fcre_codigo)}});
        if (creditors && !creditors->Items.empty())
            detail->Fcre_nome = creditors->Items.front()->Fcre_nome;
    }
    if (detail->Ftipo_lancamento_sicom >= 0) {
        // The SICOM type of the kind: deposits for retentions and realizables, transfers for
        // transfers.
        const int kind = detail->Ftce_conta;
        const char* type = kind == 0 || kind == 1 ? "1" : kind == 2 ? "4" : "0";
        auto subtypes = TSicomSubtipoDAO(*connection)
                            .getSicomSubtipoDAO(
                                Req, {{"codigo", std::to_string(detail->Ftipo_lancamento_sicom)},
                                      {"tipoSicom", type}});
        if (subtypes && !subtypes->Items.empty())
            detail->Fdescricao_Sicom = subtypes->Items.front()->Fdescricao;
    }
    if (auto ajustes = TConTipoContaExtraAjustesDAO(*connection)
                           .getConTipoContaExtraAjuste(
                               Req, {{"tceCodigo", std::to_string(detail->Ftce_codigo)}}))
        detail->Fajustes = ajustes->Items;
    TResourceHandler::AnswerModel(Req, Res, detail.get());
}

void doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    auto connection = TLibFunctionsDatabase::newConnection(Req);
    auto model = TConTipoContaExtraDetalhe::FromJson(*body);
    if (!model)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    TConTipoContaExtraDAO dao(*connection);
    const TTipoAcaoGravar action = TResourceHandler::ActionFor(model->Ftce_codigo);
    const TReturnError errors = validaTipoContaExtra(*model, dao, Req, action);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    TKvDadosCompetencia dados = ContextOf(Req);
    // The type and its adjustments in one transaction, committed before the answer.
    TResourceHandler::InTransaction(*connection, [&] {
        dao.AppendEditRecord(*model, action, Req);
        salvaAjustes(*model, *connection, dados.exercicio);
    });
    TResourceHandler::AnswerModel(Req, Res, model.get());
}

}  // namespace ConTipoContaExtraControllerDetail

void TConTipoContaExtraController::Registry() {
    using namespace ConTipoContaExtraControllerDetail;
    using TRegisterResource::GuardedRoute;
    const TRegisterTexts ajusteTexts{
        .DeleteFailure = "Falha ao excluir a classificação PCASP do tipo contas patrimonias.",
        .Deleted = "Classificação PCASP do tipo contas patrimonias excluído.",
        .NotFound = "Classificação PCASP do tipo contas patrimonias não encontrado.",
        .CodeName = "classificação PCASP"};
    TRegisterResource::Register(TRegisterSpec<TConTipoContaExtra, TConTipoContaExtraDAO>{
        .Prefix = kPrefix,
        .Tag = kTag,
        .Texts = {.ListFailure = "Falha ao requisitar o tipo da conta extra",
                  .SaveFailure = kSaveFailure,
                  .DeleteFailure = "Falha ao excluir o tipo contas patrimoniais.",
                  .Deleted = "Tipo contas patrimoniais excluído.",
                  .NotFound = "Tipo contas patrimoniais não encontrado.",
                  .CodeName = "tipo contas patrimoniais"},
        .List = [](TConTipoContaExtraDAO& ADAO,
                   THorseRequest& Req) { return ADAO.getConTipoContaExtra(Req); },
        .ListAlso = {{"/obra", "doList"}},
        .ValidateDelete = [](TConTipoContaExtraDAO& ADAO,
                             int ACode) { return ADAO.VerificaExclusao(ACode); },
        // The adjustments go with the type.
        .Delete =
            [](TConTipoContaExtraDAO& ADAO, int ACode) {
                TConTipoContaExtraAjustesDAO(ADAO.Connection()).DeleteRecordByTce(ACode);
                return ADAO.DeleteRecordById(ACode);
            },
        .Routes = {
            GuardedRoute(TRouteMethod::Get, Route("/detalhe"), Tag("doListDetalhe"),
                         "Falha ao requisitar o tipo da conta extra detalhado.", doListDetalhe),
            TRegisterResource::ListRoute(
                Route("/ajustes"), Tag("doListAjustes"),
                "Falha ao requisitar a classificação PCASP do tipo das contas patrimonias",
                [](IConnection& AConnection, THorseRequest& Req) {
                    return TConTipoContaExtraAjustesDAO(AConnection).getConTipoContaExtraAjuste(Req);
                }),
            GuardedRoute(TRouteMethod::Post, Route("/"), Tag("doInsertUpdate"), kSaveFailure,
                         doInsertUpdate),
            GuardedRoute(TRouteMethod::Put, Route("/"), Tag("doInsertUpdate"), kSaveFailure,
                         doInsertUpdate),
            TRegisterResource::DeleteRoute(
                Route("/ajustes/:id"), Tag("doDeleteRecordAjustes"), ajusteTexts,
                [](IConnection& AConnection, int AId) {
                    // An adjustment belongs to its exercise, which must take changes.
                    TOpenedExercise::RequireOpenForRow(
                        AConnection, {.Table = "CON_TIPO_CONTA_EXTRA_AJUSTES", .KeyColumn = "ID"},
                        AId);
                    return TConTipoContaExtraAjustesDAO(AConnection).DeleteRecordById(AId);
                })}});
}
