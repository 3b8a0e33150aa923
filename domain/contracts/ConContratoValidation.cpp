/*
 * Tests a contract against an ordered table of rules and returns every broken one as a path and a
 * text for the user. validaContrato bundles the record, the caller's context and one clock reading
 * into a TIn, then walks Checks(), asking each entry first whether it fails and only then for its
 * text. The small helpers settle how missing input counts: absent numbers as 0, unreadable dates
 * as now. The record is never changed, and the lookup for an existing number goes through a
 * callback in the context.
 */
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "domain/contracts/ConContratoController.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"

namespace ConContratoValidationDetail {

// Holds references only, so it must not outlive the call of validaContrato that builds it.
struct TIn {
    const TConContratoDetalhe& M;
    const TContratoCheckContext& C;
    TDateTime Now;  // what a date that does not read stands for, the same in every check
};

// A number that is absent counts as 0.
int N(int AValue) {
    return AValue == kNullInt ? 0 : AValue;
}
bool Blank(const std::string& AText) {
    return TAscii::Trim(AText).empty();
}
// Amounts are compared after this cut, so digits beyond the second decimal cannot make two of them
// differ.
double Cut(double AValue) {
    return TLibFunctions::TotalSemArredondar(AValue, 2);
}
// A pt-BR date; one that does not read (blank included) is now.
TDateTime DateOf(const std::string& AText, TDateTime ANow) {
    // Two unreadable dates compare as equal, so the order checks pass them and leave a blank one
    // to its own check. The due date has no such check: left blank, it counts as now, and a
    // contract dated next week then fails as later than its due date.
    return TryStrToDate(TAscii::Trim(AText)).value_or(ANow);
}
// The pt-BR money text: "R$1.234,56".
std::string Money(double AValue) {
    char digits[64];
    // The sign is dropped here and put back after "R$", so the grouping below sees digits only.
    std::snprintf(digits, sizeof digits, "%.2f", AValue < 0 ? -AValue : AValue);
    std::string text = digits;
    const size_t point = text.find('.');
    std::string whole = text.substr(0, point);
    // Works from the right so that earlier positions stay valid after an insert: "1234567" gets a
    // point at 4, then at 1, giving "1.234.567". The test i > 0 keeps "123" from becoming ".123".
    for (int i = static_cast<int>(whole.size()) - 3; i > 0; i -= 3) whole.insert(i, ".");
    return std::string("R$") + (AValue < 0 ? "-" : "") + whole + "," + text.substr(point + 1);
}
// Changes only the wording of some texts, which then send the user to the procurement system; no
// check passes or fails by it.
bool Bloqueia(const TIn& A) {
    return A.C.HasSettings && A.C.BloquearFundamentacao == 1;
}
int Modalidade(const TIn& A) {
    return N(A.M.Fcont_licit_modalidade);
}
// The instalment the contract's value gives: the opening balance (else the value) over the
// instalments, cut to two decimals.
double ParcelaEsperada(const TIn& A) {
    // A value of 1000 in 3 instalments gives 333.33. The count must not be 0, which the instalment
    // check ensures by testing it before calling this; its text runs only after that check has
    // failed.
    const double base =
        Cut(A.M.Fsaldo_inicial) > 0 ? A.M.Fsaldo_inicial : A.M.Fcont_valor;
    return Cut(base / N(A.M.Fcont_nparcelas));
}
// An empty list gives 0. The entries are followed without a test, so none may be null.
double SomaItens(const TIn& A) {
    double total = 0;
    for (const auto& item : A.M.FcontItens) total += item->Fvl_total;
    return total;
}

// One check: when it fails, its path and its text.
struct TCheck {
    bool (*Fails)(const TIn&);
    const char* Path;
    std::string (*Text)(const TIn&);
};

// Gives a constant text the signature that TCheck::Text expects, one instance for each constant.
// The argument has to be a named array, since a string literal cannot be a template argument.
template <const char* AText>
std::string Fixed(const TIn&) {
    return AText;
}

// The numbers follow the order of the table. 10, 22, 23 and 31 are absent because those texts
// depend on the settings or on the record and are built by lambdas beside their checks.
#define TEXT(name, value) constexpr char name[] = value;
TEXT(k1, "O campo Número do Contrato está em branco.")
TEXT(k2, "O campo Ano do Contrato está em branco.")
TEXT(k3, "Este contrato já existe, não pode ser incluído novamente.")
TEXT(k4, "O campo Tipo do Contrato está em branco.")
TEXT(k5, "O campo Data Homologação do Contrato não foi informado.")
TEXT(k6, "O campo Objeto do Contrato está em branco.")
TEXT(k7, "O campo Contratado está em branco.")
TEXT(k8, "O campo Data do Contrato está em branco.")
TEXT(k9, "O campo Data de Inscrição do Contrato está em branco.")
TEXT(k11, "O campo Valor do Contrato está em branco.")
TEXT(k12, "O campo Tipo de Moeda está em branco.")
TEXT(k13, "A data do contrato não pode ser maior que a data de vencimento do contrato.")
TEXT(k14, "A data do contrato não pode ser maior que a data de inscrição do contrato.")
TEXT(k15, "A data de inscrição não pode ser maior que a data de vencimento do contrato.")
TEXT(k16, "O campo Assunto do Contrato não foi informado.")
TEXT(k17, "O campo Código da Licitação está em branco.")
TEXT(k18, "O campo Código do Contrato do Licitação está em branco.")
TEXT(k19, "O campo Número da Licitação está em branco.")
TEXT(k20, "O campo Ano da Licitação está em branco.")
TEXT(k21, "O campo Modalidade da Licitação está em branco.")
TEXT(k24, "Quando a Modalidade da Licitação for 10 ou 11 a Razão deve ser informada.")
TEXT(k25, " O campo Tipo da Instituição está em branco.")
TEXT(k26, " O campo Lei está em branco.")
TEXT(k27, " O campo Ano da Lei está em branco.")
TEXT(k28, "O campo Tipo da Dívida está em branco.")
TEXT(k29, "O campo Número de Parcelas está em branco.")
TEXT(k30, "O campo Número de Parcelas deve ser maior que Zero.")
TEXT(k32, "O campo Número Inicial do Título está incorreto.")
TEXT(k33, "Quando o Contrato for de Dívida Fundada a Classificação PCASP deve ser informada.")
TEXT(k34, "Quando o contrato for de dívida o arquivo PDF é obrigatório.")
TEXT(k35, "A Dotação Orçamentária é obrigatória quando o tipo de Contrato for diferente de "
          "Cooperação Técnica")
TEXT(k36, "O Valor do Contrato deve ser igual a soma dos Itens do Contrato.")
#undef TEXT

bool Ordinary(const TIn& A) {
    // An absent debt flag counts as 0 and makes the contract ordinary. A flag other than 0 or 1
    // fits neither group, so only the checks common to all contracts apply.
    return N(A.M.Fcont_divida) == 0;
}
bool Debt(const TIn& A) {
    return N(A.M.Fcont_divida) == 1;
}
// Which modalities need a cause depends on the state: 8 and 9 under code 51, 10 and 11 under code
// 50, none under other codes.
bool Dispensa(const TIn& A) {
    const int mod = Modalidade(A);
    return (A.C.EstadoIbge == 51 && (mod == 8 || mod == 9)) ||
           (A.C.EstadoIbge == 50 && (mod == 10 || mod == 11));
}
bool Modalidade10ou11MS(const TIn& A) {
    const int mod = Modalidade(A);
    return (mod == 10 || mod == 11) && A.C.EstadoIbge == 50;
}

// The checks in their order; the procurement ones apply to ordinary contracts, the debt ones
// to public-debt contracts.
const std::vector<TCheck>& Checks() {
    // Built once and shared by all calls, so entries must hold no data of a particular contract.
    // Their order is the order of the errors in the answer.
    static const std::vector<TCheck> checks = {
        {[](const TIn& A) { return Blank(A.M.Fcont_numero); }, "contNumero", Fixed<k1>},
        {[](const TIn& A) { return N(A.M.Fexe_ano) == 0; }, "exeAno", Fixed<k2>},
        {[](const TIn& A) {
             // Only a contract without an ID is looked up, and the callback comes last: it is not
             // called when number or year is missing, nor when the context supplies none.
             return N(A.M.Fid) < 1 && N(A.M.Fexe_ano) > 0 && !Blank(A.M.Fcont_numero) &&
                    A.C.NumeroExistente && A.C.NumeroExistente(A.M);
         },
         "contNumero", Fixed<k3>},
        {[](const TIn& A) { return N(A.M.Fcont_tipo_aplic) == 0; }, "contTipoAplic", Fixed<k4>},
        {[](const TIn& A) { return Blank(A.M.Fcont_data_homologacao); }, "contDataHomologacao",
         Fixed<k5>},
        {[](const TIn& A) { return Blank(A.M.Fcont_obj_contrato); }, "contObjContrato",
         Fixed<k6>},
        {[](const TIn& A) { return N(A.M.Fcred_codigo) == 0; }, "credCodigo", Fixed<k7>},
        {[](const TIn& A) { return Blank(A.M.Fcont_data); }, "contData", Fixed<k8>},
        {[](const TIn& A) { return Blank(A.M.Fcont_data_inscricao); }, "contDataInscricao",
         Fixed<k9>},
        {[](const TIn& A) { return Blank(A.M.Fcont_doe_data_publicacao); },
         "contDoeDataPublicacao",
         [](const TIn& A) {
             return std::string(Bloqueia(A)
                                    ? "O campo Data Publicação do Contrato está em branco. Deve "
                                      "ser preenchido no Sistema do Licitação"
                                    : "O campo Data Publicação do Contrato está em branco.");
         }},
        {[](const TIn& A) {
             // Either amount is enough: a value of 0 with an opening balance of 500 passes. Type 3
             // needs neither.
             return N(A.M.Fcont_tipo_aplic) != 3 && A.M.Fcont_valor <= 0 &&
                    A.M.Fsaldo_inicial <= 0;
         },
         "saldoInicial", Fixed<k11>},
        {[](const TIn& A) { return N(A.M.Fcont_cod_moeda) == 0; }, "contCodMoeda", Fixed<k12>},
        {[](const TIn& A) { return DateOf(A.M.Fcont_data, A.Now) > DateOf(A.M.Fcont_data_venc, A.Now); },
         "contData", Fixed<k13>},
        {[](const TIn& A) { return DateOf(A.M.Fcont_data, A.Now) > DateOf(A.M.Fcont_data_inscricao, A.Now); },
         "contDataInscricao", Fixed<k14>},
        {[](const TIn& A) {
             return DateOf(A.M.Fcont_data_inscricao, A.Now) > DateOf(A.M.Fcont_data_venc, A.Now);
         },
         "contDataInscricao", Fixed<k15>},
        {[](const TIn& A) { return N(A.M.Fcod_assunto) == 0 && A.C.EstadoIbge == 50; },
         "codAssunto", Fixed<k16>},
        // Procurement data of an ordinary contract.
        {[](const TIn& A) { return Ordinary(A) && N(A.M.Fcdlicitacao) < 1; }, "cdlicitacao",
         Fixed<k17>},
        {[](const TIn& A) { return Ordinary(A) && N(A.M.Fcdcontrato_licit) < 1; },
         "cdcontratoLicit", Fixed<k18>},
        {[](const TIn& A) { return Ordinary(A) && N(A.M.Fcont_licit_numero) < 1; },
         "contLicitNumero", Fixed<k19>},
        {[](const TIn& A) { return Ordinary(A) && N(A.M.Fcont_licit_ano) < 1; }, "contLicitAno",
         Fixed<k20>},
        {[](const TIn& A) { return Ordinary(A) && Modalidade(A) < 1; }, "contLicitModalidade",
         Fixed<k21>},
        {[](const TIn& A) {
             // Under state code 50, a modality of 10 with nothing else filled in fails this check
             // and the next two, so the user gets three errors at once.
             return Ordinary(A) && Dispensa(A) && Blank(A.M.Fcont_causa_exigibilidade);
         },
         "contCausaExigibilidade",
         [](const TIn& A) {
             return std::string(
                 "A Causa da Exigibilidade não está preenchida. Favor preenchê-la, quando a "
                 "modalidade da Licitação for Dispensa ou Inexigibilidade.") +
                 (Bloqueia(A) ? " Deve ser preenchida no Sistema do Licitação." : "");
         }},
        {[](const TIn& A) {
             return Ordinary(A) && Modalidade10ou11MS(A) &&
                    N(A.M.Fcon_licit_fundamentolegal) == 0;
         },
         "conLicitFundamentolegal",
         [](const TIn& A) {
             return std::string(
                 Bloqueia(A) ? "Quando a Modalidade da Licitação for 10 ou 11 a Fundamentação "
                               "Legal deve ser informada no Sistema do Licitação."
                             : "Quando a Modalidade da Licitação for 10 ou 11 a Fundamentação "
                               "Legal deve ser informada.");
         }},
        {[](const TIn& A) {
             return Ordinary(A) && Modalidade10ou11MS(A) && Blank(A.M.Fcon_licit_razao_escolha);
         },
         "conLicitRazaoEscolha", Fixed<k24>},
        // A public-debt contract.
        {[](const TIn& A) { return Debt(A) && N(A.M.Fid_instituicao) < 1; }, "idInstituicao",
         Fixed<k25>},
        {[](const TIn& A) { return Debt(A) && N(A.M.Flei_numero) < 1; }, "leiNumero",
         Fixed<k26>},
        {[](const TIn& A) { return Debt(A) && N(A.M.Flei_ano) < 1; }, "leiAno", Fixed<k27>},
        {[](const TIn& A) { return Debt(A) && Blank(A.M.Fcont_divida_tipo); }, "contDividaTipo",
         Fixed<k28>},
        {[](const TIn& A) { return Debt(A) && N(A.M.Fcont_nparcelas) == 0; }, "contNparcelas",
         Fixed<k29>},
        {[](const TIn& A) { return Debt(A) && N(A.M.Fcont_nparcelas) < 0; }, "contNparcelas",
         Fixed<k30>},
        {[](const TIn& A) {
             // Zero and negative counts have been reported by the two checks above; the test for
             // more than 0 also keeps the division in ParcelaEsperada from running on them.
             return Debt(A) && N(A.M.Fcont_nparcelas) > 0 &&
                    Cut(A.M.Fdvpb_valorparcela) != ParcelaEsperada(A);
         },
         "dvpbValorparcela",
         [](const TIn& A) {
             return "O valor das Parcelas está diferente para o valor do Contrato.\r\n"
                    "O valor correto para as Parcelas seria: " +
                    Money(ParcelaEsperada(A)) + ".";
         }},
        {[](const TIn& A) {
             // Asked only on tpPost and only when a Ftdvpb_codigo is given; other actions skip it.
             return Debt(A) && A.C.Action == TTipoAcaoGravar::tpPost &&
                    N(A.M.Ftdvpb_codigo) > 0 && N(A.M.Ftit_numinicial) < 1;
         },
         "titNuminicial", Fixed<k32>},
        {[](const TIn& A) { return Debt(A) && Blank(A.M.Fpcasp_codigo); }, "pcaspCodigo",
         Fixed<k33>},
        {[](const TIn& A) { return Debt(A) && TAscii::Trim(A.M.Farq_repositorio) != "S"; },
         "arqRepositorio", Fixed<k34>},
        // Every contract.
        {[](const TIn& A) {
             // Applies only while the request works in the current year, so a contract handled
             // under another exercise passes without an appropriation.
             return A.M.FcontDotacao.empty() && N(A.M.Fcont_tipo_aplic) != 3 &&
                    A.C.HeaderExercicio == A.C.CurrentYear;
         },
         "contDotacao", Fixed<k35>},
        {[](const TIn& A) {
             // Needs the setting and tpPost. Items of 600 and 400 match a value of 700 with an
             // opening balance of 300, since the two are added before the comparison.
             return A.C.HasSettings && A.C.ItensContrato == 1 &&
                    A.C.Action == TTipoAcaoGravar::tpPost &&
                    Cut(SomaItens(A)) != Cut(A.M.Fcont_valor + A.M.Fsaldo_inicial);
         },
         "contValor", Fixed<k36>},
    };
    return checks;
}

}  // namespace ConContratoValidationDetail

int TConContratoController::CurrentYear() {
    // A non-empty variable takes the place of the clock, which keeps the year fixed; a text that
    // does not begin with a number gives 0.
    if (const char* year = std::getenv("TORVANE_TEST_CURRENT_YEAR"); year && *year)
        return std::atoi(year);
    return TDateTime::Today().Decode().Year;
}

TReturnError TConContratoController::validaContrato(const TConContratoDetalhe& AModel,
                                                    const TContratoCheckContext& AContext) {
    using namespace ConContratoValidationDetail;
    TReturnError errors = TReturnError::New();
    // The clock is read once, so dates replaced by now are equal to each other in every check.
    const TIn in{AModel, AContext, TDateTime::Now()};
    try {
        for (const TCheck& check : Checks())
            if (check.Fails(in))
                errors.add(nullptr, check.Path, check.Text(in));
    } catch (const std::exception& e) {
        // A check that throws ends the walk: the errors found so far stay, this one is added and
        // the remaining checks do not run.
        errors.add(nullptr, "undefined", e.what());
        errors.status = false;
    }
    // Can only lower the status, so the false set after an exception survives.
    errors.status = errors.status && errors.errorCount() == 0;
    return errors;
}
