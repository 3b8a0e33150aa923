#include "domain/reinf/ReinfR4020Controller.hpp"

#include <exception>
#include <string>

#include "domain/reinf/ReinfChecks.hpp"
#include "domain/reinf/ReinfEventTree.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"

namespace ReinfR4020ControllerDetail {

const std::string kPrefix = "api/v1/torvane/contabil/reinf/evt4020/";
const std::string kTag = "TReinfR4020Controller";
const std::string kListFailure = "Falha ao requisitar o Evento R4020";
const std::string kDetailFailure = "Falha ao requisitar o Evento R4020 detalhado";
const std::string kIncomeFailure = "Falha ao requisitar a Natureza do Rendimento do Evento R4020";
const std::string kSaveFailure = "Não foi possível salvar o Evento R4020.";
const std::string kNotLocated = "Evento R4020 não localizado.";

const TRegisterTexts& DeleteTexts() {
    static const TRegisterTexts texts{.DeleteFailure = "Falha ao excluir o Evento R4020.",
                                      .Deleted = "Evento R4020 excluído.",
                                      .NotFound = "Evento R4020 não encontrado.",
                                      .CodeName = "evento"};
    return texts;
}

const char* const kTributoSemIR =
    "Informação permitida apenas se, para a natureza do rendimento, houver \"IR\" na coluna "
    "\"Tributo\".";

// The checks of one payment and its processes, lawyers and foreign data.
void CheckPayment(TReturnError& AErrors, const TReinfR4020Rendimento& ANature,
                  const TReinfR4020RendPgtoDetalhe& APgto) {
    using namespace TReinfChecks;
    if (APgto.Fop_numero < 1)
        AErrors.add(&APgto, "op_numero",
                    "Informe os Pagamentos da Natureteza " + ANature.Fnatrend + ".");
    if (Blank(APgto.Fdtfg))
        AErrors.add(&APgto, "dtfg", "Informe a Data do Pagamento.");
    const bool withoutIR =
        !Blank(ANature.Ftributo) && ANature.Ftributo.find("IR") == std::string::npos;
    if (withoutIR && APgto.Fvlrbaseir != 0)
        AErrors.add(&APgto, "vlrbaseir", kTributoSemIR);
    if (withoutIR && APgto.Fvlrir != 0)
        AErrors.add(&APgto, "vlrir", kTributoSemIR);

    for (const auto* ret : ReinfItems<TReinfR4020PgtoProcRet>(APgto, "pgtoProcRetArray")) {
        if (!OneOf(ret->Ftpprocret, {1, 2}))
            AErrors.add(ret, "tpprocret", "Informe o tipo do processo administrativo/judicial");
        if (Blank(ret->Fnrprocret))
            AErrors.add(ret, "nrprocret", "Informe o número do processo administrativo/judicial.");
    }
    for (const auto* jud : ReinfItems<TReinfR4020PgtoProcJudDetalhe>(APgto, "pgtoProcJudArray")) {
        if (Blank(jud->Fnrproc))
            AErrors.add(jud, "nrproc", "Informe o número do processo judicial.");
        if (!OneOf(jud->Findorigrec, {1, 2}))
            AErrors.add(jud, "indorigrec",
                        "Informe o indicativo da origem dos recursos do processo judicial.");
        if (jud->Findorigrec == 2 && Blank(jud->Fcnpjorigrecurso))
            AErrors.add(jud, "cnpjorigrecurso",
                        "Quando o campo Origem dos Recuros for 2, o campo CNPJ da empresa deve "
                        "ser informado.");
        for (const auto* adv :
             ReinfItems<TReinfR4020PgtoProcJudAdv>(*jud, "pgtoProcJudAdvArray")) {
            if (!OneOf(adv->Ftpinscadv, {1, 2}))
                AErrors.add(adv, "tpinscadv", "Informe o tipo de inscrição do advogado.");
            if (Blank(adv->Fnrinscadv)) {
                AErrors.add(adv, "nrinscadv", "Informe o número de inscrição do advogado.");
                continue;
            }
            if (adv->Ftpinscadv == 1 && !ValidCNPJ(adv->Fnrinscadv))
                AErrors.add(adv, "nrinscadv", "O CNPJ informado não é válido.");
            if (adv->Ftpinscadv == 2 && !ValidCPF(adv->Fnrinscadv))
                AErrors.add(adv, "nrinscadv", "O CPF informado não é válido.");
        }
    }
    for (const auto* ext : ReinfItems<TReinfR4020RendPgtoExt>(APgto, "rendPgtoExtArray")) {
        if (!OneOf(ext->Findnif, {1, 2, 3}))
            AErrors.add(ext, "indnif",
                        "Informe o Indicativo do Número de Identificação Fiscal - NIF.");
        if (Blank(ext->Fnifbenef) && ext->Findnif == 1)
            AErrors.add(ext, "nifbenef", "Informe o Número de Identificação Fiscal - NIF.");
        if (ext->Frelfontpg < 1)
            AErrors.add(ext, "relfontpg",
                        "Informe a relação da fonte pagadora com o beneficiário.");
        if (Blank(ext->Ffrmtribut))
            AErrors.add(ext, "frmtribut", "Informe a forma de tributação.");
    }
}

}  // namespace ReinfR4020ControllerDetail

TReturnError TReinfR4020Controller::validaEventoR4020(const TReinfR4020Detalhe& AEvento) {
    using namespace ReinfR4020ControllerDetail;
    using namespace TReinfChecks;
    TReturnError errors = TReturnError::New();
    try {
        if (AEvento.Fcre_codigo < 1 || Blank(AEvento.Fben_nmbenef))
            errors.add(&AEvento, "cre_codigo", "O campo Beneficiário está em branco.");
        const auto natures = ReinfItems<TReinfR4020RendimentoDetalhe>(AEvento, "rendimentoArray");
        if (natures.empty())
            errors.add(nullptr, "", "Informe pelo menos uma Natureza do Rendimento.");
        for (const auto* nature : natures) {
            if (Blank(nature->Fnatrend))
                errors.add(nullptr, "", "Informe a Natureza do Rendimento.");
            const auto payments = ReinfItems<TReinfR4020RendPgtoDetalhe>(*nature, "rendPgtoArray");
            if (payments.empty())
                errors.add(nullptr, "", "Informe pelo menos um pagamento para o evento.");
            for (const auto* payment : payments)
                CheckPayment(errors, *nature, *payment);
        }
    } catch (const std::exception& e) {
        errors.add(nullptr, "", e.what());
    }
    errors.status = errors.errorCount() < 1;
    return errors;
}

void TReinfR4020Controller::doList(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const auto list = TReinfR4020DAO(*connection).List(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void TReinfR4020Controller::doListRendimento(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const auto list = TReinfR4020RendimentoDAO(*connection).List(Req);
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void TReinfR4020Controller::doListDetalhe(THorseRequest& Req, THorseResponse& Res) {
    using namespace ReinfR4020ControllerDetail;
    auto connection = TRegisterResource::RequestConnection(Req);
    const auto event = TReinfEventTree::Read(*connection, Req, R4020Tree(), kNotLocated);
    TResourceHandler::AnswerModel(Req, Res, event.get());
}

void TReinfR4020Controller::doInsertUpdate(THorseRequest& Req, THorseResponse& Res) {
    using namespace ReinfR4020ControllerDetail;
    const TJson* body = TResourceHandler::BodyObject(Req);
    if (body == nullptr)
        return TResourceHandler::AnswerFailureText(Res, kSaveFailure);
    const auto tree = TReinfEventTree::Bind(R4020Tree(), *body);
    const auto& event = dynamic_cast<const TReinfR4020Detalhe&>(*tree);
    const TTipoAcaoGravar action = TResourceHandler::ActionFor(event.Fid);
    const TReturnError errors = validaEventoR4020(event);
    if (!errors.status)
        return TResourceHandler::AnswerValidation(Res, errors);
    auto connection = TRegisterResource::RequestConnection(Req);
    // The event and its tree stand or fall together; the answer goes once they are committed.
    TResourceHandler::InTransaction(
        *connection, [&] { TReinfEventTree::Save(*connection, R4020Tree(), *tree, action); });
    TResourceHandler::AnswerModel(Req, Res, tree.get());
}

void TReinfR4020Controller::doDeleteRecord(THorseRequest& Req, THorseResponse& Res) {
    using namespace ReinfR4020ControllerDetail;
    auto connection = TRegisterResource::RequestConnection(Req);
    const TReinfR4020DAO events(*connection);
    // The event's tree goes with it (cascading keys).
    TRegisterResource::DeleteRecord(
        Req, Res, *connection, DeleteTexts(),
        [&](int AId) { return events.VerificaExclusao(AId); },
        [&](int AId) { return events.DeleteRecordById(AId); });
}

void TReinfR4020Controller::Registry() {
    using namespace ReinfR4020ControllerDetail;
    using TRegisterResource::AddRoute;
    using TRegisterResource::GuardedRoute;
    using C = TReinfR4020Controller;
    const auto add = [](TRouteMethod AMethod, const std::string& APath, const char* AMethodName,
                        const std::string& AFailure, TRegisterHandler AWork) {
        AddRoute(GuardedRoute(AMethod, "/" + kPrefix + APath,
                              "[" + kTag + "." + AMethodName + "]", AFailure, std::move(AWork)));
    };
    add(TRouteMethod::Get, "", "doList", kListFailure, &C::doList);
    add(TRouteMethod::Get, "detalhe/", "doListDetalhe", kDetailFailure, &C::doListDetalhe);
    add(TRouteMethod::Get, "rendimento/", "doListRendimento", kIncomeFailure,
        &C::doListRendimento);
    add(TRouteMethod::Post, "", "doInsertUpdate", kSaveFailure, &C::doInsertUpdate);
    add(TRouteMethod::Put, "", "doInsertUpdate", kSaveFailure, &C::doInsertUpdate);
    add(TRouteMethod::Delete, ":id", "doDeleteRecord", DeleteTexts().DeleteFailure,
        &C::doDeleteRecord);
}
