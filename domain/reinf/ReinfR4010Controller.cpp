#include "domain/reinf/ReinfR4010Controller.hpp"

#include <exception>
#include <string>

#include "domain/reinf/ReinfChecks.hpp"
#include "domain/reinf/ReinfEventResource.hpp"
#include "framework/Ascii.hpp"
#include "server/http/HorseRequest.hpp"

namespace ReinfR4010ControllerDetail {

const char* const kTributoSemIR =
    "Informação permitida apenas se, para a natureza do rendimento, houver \"IR\" na coluna "
    "\"Tributo\".";

// A nature of income whose payments need the judicial-decision indicator.
bool NeedsIndJud(const std::string& ANatrend) {
    const std::string nature = TAscii::Upper(TAscii::Trim(ANatrend));
    for (const char* code : {"11001", "11002", "11003"})
        if (nature.find(code) != std::string::npos)
            return true;
    return false;
}

// The checks of a payment's deductions and their alimony beneficiaries.
void CheckDeductions(TReturnError& AErrors, const TReinfR4010RendPgtoDetalhe& APgto) {
    using namespace TReinfChecks;
    for (const auto* ded :
         ReinfItems<TReinfR4010RendPgtoDedDetalhe>(APgto, "rendPgtoDedDetalheArray")) {
        if (ded->Findtpdeducao < 1)
            AErrors.add(ded, "indtpdeducao",
                        "O campo Indicativo do tipo de dedução é obrigatório quando houver "
                        "Informações relativas às deduções do rendimento tributável.");
        if (ded->Fvlrdeducao <= 0)
            AErrors.add(ded, "vlrdeducao", "O campo Valor da dedução do rendimento tributável.");
        for (const auto* benef : ReinfItems<TReinfR4010BenefPen>(*ded, "benefPenArray")) {
            if (Blank(benef->Fcpfdep))
                AErrors.add(benef, "cpfdep",
                            "O número do CPF do dependente/beneficiário da pensão alimentícia é "
                            "obrigatório.");
            else if (!ValidCPF(benef->Fcpfdep))
                AErrors.add(benef, "cpfdep",
                            "O número do CPF do dependente/beneficiário está inválido.");
            if (benef->Fvlrdepen <= 0)
                AErrors.add(benef, "vlrdepen",
                            "O Valor da dedução relativa a dependentes ou a pensão alimentícia "
                            "deve ser maior que zero.");
        }
    }
}

// The checks of one payment and its details (the rules of exempt parts, retention processes
// and data abroad follow those of the deductions).
void CheckPayment(TReturnError& AErrors, const TReinfR4010Rend& AIncome,
                  const TReinfR4010RendPgtoDetalhe& APgto) {
    using namespace TReinfChecks;
    if (APgto.Fop_numero < 1)
        AErrors.add(&APgto, "op_numero",
                    "Informe os Pagamentos da Natureteza " + AIncome.Fnatrend + ".");
    if (Blank(APgto.Fdtfg))
        AErrors.add(&APgto, "dtfg", "Informe a Data do Pagamento.");
    if (APgto.Fvlrrendbruto < APgto.Fvlrrendtrib)
        AErrors.add(&APgto, "vlrrendbruto",
                    "O valor do rendimento bruto deve ser maior ou igual ao valor do rendimento "
                    "tributável.");
    const bool withoutIR =
        !Blank(AIncome.Ftributo) && AIncome.Ftributo.find("IR") == std::string::npos;
    if (withoutIR && APgto.Fvlrrendtrib != 0)
        AErrors.add(&APgto, "vlrrendtrib", kTributoSemIR);
    if (withoutIR && APgto.Fvlrir != 0)
        AErrors.add(&APgto, "vlrir", kTributoSemIR);
    if (NeedsIndJud(AIncome.Fnatrend) && Blank(APgto.Findjud))
        AErrors.add(&APgto, "indjud",
                    "O campo decisão judicial deve ser informado quando a natureza for 11001, "
                    "11002, 11003.");

    CheckDeductions(AErrors, APgto);
    for (const auto* isento :
         ReinfItems<TReinfR4010RendPgtoIsento>(APgto, "rendPgtoIsentoArray")) {
        if (!(isento->Ftpisencao >= 1 && isento->Ftpisencao <= 9) && isento->Ftpisencao != 99)
            AErrors.add(isento, "tpisencao",
                        "Quando houver Rendimentos isentos ou não tributáveis o Tipo de Isenção "
                        "é obrigatório.");
        if (isento->Fvlrisento <= 0)
            AErrors.add(isento, "vlrisento", "O Valor da parcela isenta deve ser maior que zero.");
        if (isento->Ftpisencao == 99 && Blank(isento->Fdescrendimento))
            AErrors.add(isento, "descrendimento",
                        "A Descrição do rendimento isento/não tributável é obrigatória.");
        if (isento->Ftpisencao == 6 && Blank(isento->Fdtlaudo))
            AErrors.add(isento, "dtlaudo", "A Data da moléstia grave é obrigatória.");
    }
    for (const auto* ret :
         ReinfItems<TReinfR4010RendPgtoProcRet>(APgto, "rendPgtoProcRetDetalheArray")) {
        if (!OneOf(ret->Ftpprocret, {1, 2}))
            AErrors.add(ret, "tpprocret", "O campo Tipo de Processo é obrigatório.");
        if (Blank(ret->Fnrprocret))
            AErrors.add(ret, "nrprocret", "O número do processo Administrativo/Judicial.");
        if (ret->Fvlrnretido < 0)
            AErrors.add(ret, "vlrnretido",
                        "O Valor da retenção que deixou de ser efetuada em função de processo "
                        "administrativo ou judicial deve ser maior que zero.");
        if (ret->Fvlrdepjud < 0)
            AErrors.add(ret, "vlrdepjud",
                        "O Valor do depósito judicial em função de processo administrativo ou "
                        "judicial deve ser maior que zero.");
    }
    for (const auto* ext : ReinfItems<TReinfR4010RendPgtoExt>(APgto, "rendPgtoExtArray")) {
        if (!OneOf(ext->Findnif, {1, 2, 3}))
            AErrors.add(ext, "indnif",
                        "O Indicativo do Número de Identificação Fiscal - NIF é obrigatório.");
        if (ext->Findnif == 1 && Blank(ext->Fnifbenef))
            AErrors.add(ext, "nifbenef", "O Número de Identificação Fiscal - NIF é obrigatório.");
        if (Blank(ext->Ffrmtribut))
            AErrors.add(ext, "frmtribut", "O campo Forma de tributação é obrigatório.");
    }
}

// The checks of one health plan, its reimbursements and its covered dependants.
void CheckHealthPlan(TReturnError& AErrors, const TReinfR4010OpSaudeDetalhe& APlan) {
    using namespace TReinfChecks;
    const auto reimbursements = ReinfItems<TReinfR4010OpSaudeReemb>(APlan, "opSaudeReembArray");
    const auto dependants =
        ReinfItems<TReinfR4010OpDependplDetalhe>(APlan, "opDependplDetalheArray");
    if (Blank(APlan.Fnrinsc))
        AErrors.add(&APlan, "nrinsc",
                    "O Número do CNPJ da operadora de plano privado é obrigatório.");
    else if (!ValidCNPJ(APlan.Fnrinsc))
        AErrors.add(&APlan, "nrinsc", "O Número do CNPJ da operadora de plano privado é inválido.");
    if (APlan.Fvlrsaude < 0)
        AErrors.add(&APlan, "vlrsaude",
                    "O Valor relativo a dedução do plano não pode ser menor que zero.");
    if (APlan.Fvlrsaude == 0 && reimbursements.empty() && dependants.empty())
        AErrors.add(&APlan, "vlrsaude",
                    "Quando o Valor for zero, deve haver informações em registro(s) filho(s), "
                    "relativas a dependentes ou reembolso");
    for (const auto* reemb : reimbursements) {
        if (!OneOf(reemb->Ftpinsc, {1, 2}))
            AErrors.add(reemb, "tpinsc",
                        "O campo tipo de inscrição do prestador de serviços de assistência "
                        "médica é obrigatório");
        if (Blank(reemb->Fnrinsc)) {
            AErrors.add(reemb, "nrinsc",
                        "O campo número de inscrição do prestador de serviços de assistência "
                        "médica é obrigatório");
            continue;
        }
        if (reemb->Ftpinsc == 1 && !ValidCNPJ(reemb->Fnrinsc))
            AErrors.add(reemb, "nrinsc",
                        "O CNPJ informado para o prestador de serviços não é válido.");
        if (reemb->Ftpinsc == 2 && !ValidCPF(reemb->Fnrinsc))
            AErrors.add(reemb, "nrinsc",
                        "O CPF informado para o prestador de serviços não é válido.");
    }
    for (const auto* dep : dependants) {
        if (Blank(dep->Fcpfdep))
            AErrors.add(dep, "cpfdep", "O CPF do dependente do plano de saúde é obrigatório.");
        else if (!ValidCPF(dep->Fcpfdep))
            AErrors.add(dep, "cpfdep",
                        "O CPF informado para o dependente do plano de saúde não é válido.");
        if (dep->Fvlrsaude < 0)
            AErrors.add(dep, "vlrsaude",
                        "O valor relativo para pagamento a plano de saúde não pode ser menor que "
                        "zero.");
        if (dep->Fvlrsaude == 0 &&
            ReinfItems<TReinfR4010OpDependplDep>(*dep, "opDependplDepArray").empty())
            AErrors.add(dep, "vlrsaude",
                        "Se o valor for zero, deve haver informações de reembolso do dependente.");
    }
}

}  // namespace ReinfR4010ControllerDetail

TReturnError TReinfR4010Controller::validaEventoR4010(const TReinfR4010Detalhe& AEvento) {
    using namespace ReinfR4010ControllerDetail;
    using namespace TReinfChecks;
    TReturnError errors = TReturnError::New();
    try {
        if (AEvento.Fcre_codigo < 1 || Blank(AEvento.Fben_nmbenef))
            errors.add(&AEvento, "cre_codigo", "O campo Beneficiário está em branco.");
        const auto incomes = ReinfItems<TReinfR4010RendDetalhe>(AEvento, "rendDetalheArray");
        if (incomes.empty())
            errors.add(nullptr, "", "Informe pelo menos uma Natureza do Rendimento.");
        for (const auto* income : incomes) {
            if (Blank(income->Fnatrend))
                errors.add(nullptr, "", "Informe a Natureza do Rendimento.");
            const auto payments =
                ReinfItems<TReinfR4010RendPgtoDetalhe>(*income, "rendPgtoDetalheArray");
            if (payments.empty())
                errors.add(nullptr, "", "Informe pelo menos um pagamento para o evento.");
            for (const auto* payment : payments)
                CheckPayment(errors, *income, *payment);
        }
        for (const auto* plan :
             ReinfItems<TReinfR4010OpSaudeDetalhe>(AEvento, "opSaudeDetalheArray"))
            CheckHealthPlan(errors, *plan);
    } catch (const std::exception& e) {
        errors.add(nullptr, "", e.what());
    }
    errors.status = errors.errorCount() < 1;
    return errors;
}

namespace ReinfR4010ControllerDetail {

const TReinfEventResource& Resource() {
    static const TReinfEventResource resource{
        .Prefix = "api/v1/torvane/contabil/reinf/evt4010/",
        .Tag = "TReinfR4010Controller",
        .ListFailure = "Falha ao requisitar o Evento R4010",
        .DetailFailure = "Falha ao requisitar o Evento R4010 detalhado",
        .SaveFailure = "Não foi possível salvar o Evento R4010.",
        .NotLocated = "Evento R4010 não localizado.",
        .DeleteTexts = {.DeleteFailure = "Falha ao excluir o Evento R4010.",
                        .Deleted = "Evento R4010 excluído.",
                        .NotFound = "Evento R4010 não encontrado.",
                        .CodeName = "evento"},
        .Tree = R4010Tree,
        .List = TReinfEventRoutes::HeaderList<TReinfR4010>,
        .Validate =
            [](const TModelBase& AEvent) {
                return TReinfR4010Controller::validaEventoR4010(
                    dynamic_cast<const TReinfR4010Detalhe&>(AEvent));
            }};
    return resource;
}

}  // namespace ReinfR4010ControllerDetail

void TReinfR4010Controller::Registry() {
    using namespace ReinfR4010ControllerDetail;
    TReinfEventRoutes::Register(Resource());
}
