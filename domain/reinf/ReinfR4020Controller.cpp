/*
 * Checks a submitted R-4020 tree and ties the event to the shared Reinf routes. Registry hands the
 * one Resource() to TReinfEventRoutes, and the Validate member of that resource leads back to
 * validaEventoR4020. That method walks the event, its natures and their payments, and leaves each
 * payment with the levels below it to CheckPayment. Findings gather in one TReturnError instead of
 * stopping at the first, and its status is settled only after the walk. The list of natures has a
 * handler of its own.
 */
#include "domain/reinf/ReinfR4020Controller.hpp"

#include <exception>
#include <string>

#include "domain/reinf/ReinfChecks.hpp"
#include "domain/reinf/ReinfEventResource.hpp"
#include "server/core/RegisterResource.hpp"
#include "server/core/ResourceHandler.hpp"
#include "server/http/HorseRequest.hpp"

namespace ReinfR4020ControllerDetail {

const std::string kIncomeFailure = "Falha ao requisitar a Natureza do Rendimento do Evento R4020";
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
    // True only when the nature carries a tributo text without "IR" in it: "CSLL" gives true, "IR,
    // CSLL" gives false. A blank text gives false too, so a nature that came without its tributo
    // is not held to the two checks below. The search is case-sensitive.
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
    // Read as Detalhe, unlike the retention processes above, because the lawyers hang below each
    // judicial process and are reached through it.
    for (const auto* jud : ReinfItems<TReinfR4020PgtoProcJudDetalhe>(APgto, "pgtoProcJudArray")) {
        if (Blank(jud->Fnrproc))
            AErrors.add(jud, "nrproc", "Informe o número do processo judicial.");
        if (!OneOf(jud->Findorigrec, {1, 2}))
            AErrors.add(jud, "indorigrec",
                        "Informe o indicativo da origem dos recursos do processo judicial.");
        // Origin 1 needs no CNPJ. For origin 2 only its presence is checked here, not its check
        // digits.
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
                // Without this a blank number with type 1 or 2 would go on to the CNPJ or CPF
                // check and could be reported twice.
                continue;
            }
            // The type decides which check applies: 1 the CNPJ, 2 the CPF. With another type the
            // number is not verified, as the type itself has already been reported above.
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
        // Only indicator 1 demands the number; with 2 or 3 a blank one passes.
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

// An event without a creditor and without natures comes back with both errors and status false, so
// the user sees them together.
TReturnError TReinfR4020Controller::validaEventoR4020(const TReinfR4020Detalhe& AEvento) {
    using namespace ReinfR4020ControllerDetail;
    using namespace TReinfChecks;
    TReturnError errors = TReturnError::New();
    try {
        // A missing name is also reported on cre_codigo: code 15 with a blank name gives the same
        // single error as no code at all.
        if (AEvento.Fcre_codigo < 1 || Blank(AEvento.Fben_nmbenef))
            errors.add(&AEvento, "cre_codigo", "O campo Beneficiário está em branco.");
        const auto natures = ReinfItems<TReinfR4020RendimentoDetalhe>(AEvento, "rendimentoArray");
        if (natures.empty())
            errors.add(nullptr, "", "Informe pelo menos uma Natureza do Rendimento.");
        for (const auto* nature : natures) {
            // The null record and empty field leave this error tied to no place in the tree. The
            // payments of a nature without a code are still checked.
            if (Blank(nature->Fnatrend))
                errors.add(nullptr, "", "Informe a Natureza do Rendimento.");
            const auto payments = ReinfItems<TReinfR4020RendPgtoDetalhe>(*nature, "rendPgtoArray");
            if (payments.empty())
                errors.add(nullptr, "", "Informe pelo menos um pagamento para o evento.");
            for (const auto* payment : payments)
                CheckPayment(errors, *nature, *payment);
        }
    } catch (const std::exception& e) {
        // A failure during the walk becomes one more error after those already found; the rest of
        // the tree is then not visited.
        errors.add(nullptr, "", e.what());
    }
    // Has to stay after the catch, so that an error added there also turns the status to false.
    errors.status = errors.errorCount() < 1;
    return errors;
}

namespace ReinfR4020ControllerDetail {

// Built on the first call and kept until the program ends, so the reference stays valid for the
// routes registered with it.
const TReinfEventResource& Resource() {
    static const TReinfEventResource resource{
        .Prefix = "api/v1/torvane/contabil/reinf/evt4020/",
        .Tag = "TReinfR4020Controller",
        .ListFailure = "Falha ao requisitar o Evento R4020",
        .DetailFailure = "Falha ao requisitar o Evento R4020 detalhado",
        .SaveFailure = "Não foi possível salvar o Evento R4020.",
        .NotLocated = "Evento R4020 não localizado.",
        .DeleteTexts = {.DeleteFailure = "Falha ao excluir o Evento R4020.",
                        .Deleted = "Evento R4020 excluído.",
                        .NotFound = "Evento R4020 não encontrado.",
                        .CodeName = "evento"},
        .Tree = R4020Tree,
        .List = TReinfEventRoutes::HeaderList<TReinfR4020>,
        .Validate =
            [](const TModelBase& AEvent) {
                // An event of another type makes the cast throw std::bad_cast. That happens before
                // validaEventoR4020 is entered, so its catch does not turn it into an error of the
                // list; Tree and this cast must therefore agree on the event's model.
                return TReinfR4020Controller::validaEventoR4020(
                    dynamic_cast<const TReinfR4020Detalhe&>(AEvent));
            }};
    return resource;
}

}  // namespace ReinfR4020ControllerDetail

void TReinfR4020Controller::doListRendimento(THorseRequest& Req, THorseResponse& Res) {
    auto connection = TRegisterResource::RequestConnection(Req);
    const auto list = TReinfR4020RendimentoDAO(*connection).List(Req);
    // The list still owns the models here and frees them on return; the answer works on a borrowed
    // pointer.
    TResourceHandler::AnswerModel(Req, Res, list.get());
}

void TReinfR4020Controller::Registry() {
    using namespace ReinfR4020ControllerDetail;
    TReinfEventRoutes::Register(Resource());
    TReinfEventRoutes::Add(Resource(), TRouteMethod::Get, "rendimento/", "doListRendimento",
                           kIncomeFailure, &TReinfR4020Controller::doListRendimento);
}
