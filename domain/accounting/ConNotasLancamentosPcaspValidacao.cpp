/*
 * Validates a PCASP journal note, or the reversal (estorno) of a stored one, gathering problems in
 * a TReturnError instead of stopping at the first. A note's header passes through a table of
 * rules; each line then gets basic checks, has missing codes completed from the database, and is
 * held to the attribute rules that its account's row switches on. Completions and the note's total
 * are written into the caller's object, so validating also changes it. An exception from a step
 * becomes one more error entry, and status is true only when there are none.
 */
#include "domain/accounting/ConNotasLancamentosPcaspValidacao.hpp"

#include <functional>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/accounting/ConNotasLancamentosPcaspDAO.hpp"
#include "domain/accounting/ContractCalls.hpp"
#include "domain/budget/TboOrgaoDAO.hpp"
#include "domain/registers/PcaspAccountCheck.hpp"
#include "domain/registers/Plano_contaspcaspDAO.hpp"
#include "domain/registries/LookupPattern.hpp"
#include "domain/registries/TiContacorrenteDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/PostingMonths.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConNotasLancamentosPcaspValidacaoDetail {

using TNota = TConNotasLancamentosPcaspDetalhe;
using TLinha = TConNotasLancamentosPcaspDetsDetalhe;
using TFlag = std::string TTiContaCorrente::*;

// Shared by the note's rules and the reversal's check, so a change of wording shows in both.
constexpr const char* kForaExercicio =
    "Você está tentando lançar um registro com a data fora do exercício selecionado. Não é "
    "permitido o lançamento de um registro fora do exercício selecionado no momento";

// AMonth is the month of the date that was entered, not the selected one: a date in March while
// April is selected produces a message naming March.
std::string ForaDoMes(int AMonth) {
    return std::string("Você está tentando lançar um registro com a data no mês de ") +
           MonthName(AMonth) +
           ". Não é permitido o lançamento de um registro fora do mês selecionado no momento";
}

bool Blank(const std::string& AText) { return TAscii::Trim(AText).empty(); }

// Month and year of a "dd/mm/yyyy" text; both 0 for a blank one. A text that is no date fails.
void MonthYear(const std::string& AText, int& AMonth, int& AYear) {
    // Both outputs are cleared before anything else, so the early return for a blank text leaves 0
    // and 0 and never a caller's old values.
    AMonth = 0;
    AYear = 0;
    const std::string text = TAscii::Trim(AText);
    if (text.empty())
        return;
    const auto date = TryStrToDate(text);
    if (!date)
        throw std::invalid_argument("Data inválida '" + text + "'");
    const auto parts = date->Decode();
    AMonth = parts.Month;
    AYear = parts.Year;
}

// What the note's rules look at.
struct TNotaContexto {
    // Nota and Dados are references, so a context must not outlive the note and the session data
    // it was built from. Month and Year are copies taken from the note's date beforehand.
    const TNota& Nota;
    int Month;
    int Year;
    const TKvDadosCompetencia& Dados;
};

// One header check as data. Fails returns true when the note breaks the rule, and Key is the field
// name the error is reported under.
struct TNotaRule {
    std::function<bool(const TNotaContexto&)> Fails;
    const char* Key;
    const char* Message;  // nullptr: the month message, with the date's month
    // False reports the error without tying it to the note object. The rule for a note without
    // lines uses this, as its key already spells out the whole path.
    bool WithModel;
};

// The table is built once and shared by later calls, so its lambdas must keep no state and read
// everything from the context. Every rule is tried, and one note can break several. Take a note
// dated 15/03 with tipo_periodo 0 and tmc_codigo 2 while month 4 is selected: it fails the January
// rule, the Abertura rule and the month rule, giving three messages.
const std::vector<TNotaRule>& NotaRules() {
    static const std::vector<TNotaRule> rules = {
        {[](const TNotaContexto& C) { return C.Nota.Ftipo_periodo == kNullInt; }, "tipo_periodo",
         "Por favor informe se o lançamento é Inicia/Mensal.", true},
        {[](const TNotaContexto& C) { return C.Nota.Ftipo_periodo == 0 && C.Month != 1; },
         "data_lancamento",
         "Quando o tipo período for Inicial a data do lançamento deve ser em janeiro.", true},
        {[](const TNotaContexto& C) { return C.Nota.Ftmc_codigo == 3 && C.Month != 12; },
         "data_lancamento",
         "Quando o tipo do movimento Encerramento a data do lançamento deve ser em dezembro.",
         true},
        {[](const TNotaContexto& C) { return C.Nota.Ftipo_periodo == 0 && C.Nota.Ftmc_codigo != 1; },
         "data_lancamento",
         "Quando o tipo período for Inicial o tipo do movimento deve ser Abertura.", true},
        {[](const TNotaContexto& C) { return C.Nota.Ftipo_periodo == 1 && C.Nota.Ftmc_codigo == 1; },
         "data_lancamento",
         "Quando o tipo período for  Mensal o tipo do movimento não deve ser Abertura.", true},
        {[](const TNotaContexto& C) { return C.Nota.Ftipo_caixa == kNullInt; }, "tipo_caixa",
         "Por favor informe se o lançamento é Caixa/Extra caixa.", true},
        {[](const TNotaContexto& C) { return Blank(C.Nota.Fdata_lancamento); }, "data_lancamento",
         "Por favor informe a data do lançamento.", true},
        {[](const TNotaContexto& C) { return Blank(C.Nota.Fdescricao); }, "descricao",
         "Por favor informe a descrição do lançamento.", true},
        {[](const TNotaContexto& C) { return Blank(C.Nota.Fobservacao); }, "observacao",
         "Por favor informe a observacao do lançamento.", true},
        {[](const TNotaContexto& C) { return C.Nota.FConNotasDet.empty(); },
         "conNotasLancamentosPcasp.conNotasLancamentosPcaspDet",
         "Informe as contas para o lançamento.", false},
        {[](const TNotaContexto& C) { return C.Year != C.Dados.exercicio; }, "data_lancamento",
         kForaExercicio, true},
        {[](const TNotaContexto& C) { return C.Month != C.Dados.competencia; }, "data_lancamento",
         nullptr, true},
    };
    return rules;
}

// The line's basic fields.
struct TLinhaRule {
    // Sees the line alone; checks that also need the note's header belong in TAtributoRule, whose
    // Fails receives both.
    std::function<bool(const TLinha&)> Fails;
    const char* Key;
    const char* Message;
};

// These run before any code is completed, so they judge the line as it was sent. The amount is
// tested as !(valor > 0), which refuses zero, negatives and also NaN, for which every comparison
// is false.
const std::vector<TLinhaRule>& LinhaRules() {
    static const std::vector<TLinhaRule> rules = {
        {[](const TLinha& L) { return Blank(L.Fetce_codigo); }, "etce_codigo",
         "O campo etce_codigo da Conta está em branco."},
        {[](const TLinha& L) { return Blank(L.Ftipo_lancamento); }, "tipo_lancamento",
         "O campo tipo_lancamento da Conta está em branco."},
        {[](const TLinha& L) { return Blank(L.Ftipo_saldo); }, "tipo_saldo",
         "Informe se o Tipo Saldo é Débito ou Crédito."},
        {[](const TLinha& L) { return !(L.Fvalor > 0); }, "valor",
         "Informe o valor da classificação PCASP."},
    };
    return rules;
}

// One attribute rule: it applies when any of its flags is "S" on the account's attribute row
// (no flag: always), and then fails when Fails says so.
struct TAtributoRule {
    // Pointers to text members of the attribute row, which lets ApplyAtributos read any flag
    // without knowing its name. Several entries are alternatives: the contract rules apply when
    // either Fcontrato or Fcompoe_dc reads "S".
    std::vector<TFlag> Flags;
    std::function<bool(const TLinha&, const TNota&)> Fails;
    const char* Key;
    const char* Message;
};

using T = TTiContaCorrente;

// Two objects share many member names here: &T::Fcre_codigo is the "S" flag on the account's
// attribute row, while L.Fcre_codigo is the value entered on the line. The flag decides whether
// the rule applies, and the line's value decides whether it fails. A line can break several rules,
// and each adds its own message.
const std::vector<TAtributoRule>& AtributoRules() {
    static const std::vector<TAtributoRule> rules = {
        {{&T::Forgaounidade}, [](const TLinha& L, const TNota&) { return L.Fid_orgao < 1; },
         "id_orgao", "O campo id do órgão é obrigatório."},
        {{&T::Forgaounidade}, [](const TLinha& L, const TNota&) { return L.Forg_codigo < 1; },
         "org_codigo", "O campo órgão  e unidade é obrigatório."},
        {{&T::Ftce_codigo},
         [](const TLinha& L, const TNota&) { return L.Ftce_codigo < 1 && L.Fdesobrigatcecod == 0; },
         "tce_codigo", "O campo Pcasp - Tipo das contas Patrimoniais é obrigatório."},
        {{&T::Freo_codreduzido},
         [](const TLinha& L, const TNota&) { return L.Freo_codreduzido < 1; }, "reo_codreduzido",
         "O campo código da receita é obrigatório."},
        {{&T::Fcoc_codigo},
         [](const TLinha& L, const TNota&) {
             // A non-zero desobriga_cocconta on the line waives the bank account even though the
             // account's row asks for it.
             return L.Fcoc_codigo < 0 && L.Fdesobriga_cocconta == 0;
         },
         "coc_codigo", "O campo da conta bancária é obrigatório."},
        {{&T::Fcodigo_ug}, [](const TLinha& L, const TNota&) { return Blank(L.Fcodigo_ug); },
         "codigo_ug", "O campo unidade gestora é obrigatório."},
        {{&T::Fcre_codigo}, [](const TLinha& L, const TNota&) { return L.Fcre_codigo < 1; },
         "cre_codigo", "O campo credor é obrigatório."},
        {{&T::Femp_n_empenho},
         [](const TLinha& L, const TNota& N) {
             // Not asked of an initial-period note (tipo_periodo 0). For those, the
             // emp_n_empenho_resto rule further down asks for a commitment number and year, under
             // a flag of its own.
             return L.Femp_n_empenho < 1 && N.Ftipo_periodo != 0;
         },
         "EMP_N_EMPENHO", "O campo número do empenho é obrigatório."},
        {{&T::Fdes_codreduzido},
         [](const TLinha& L, const TNota&) { return L.Fdes_codreduzido < 1; }, "DES_CODREDUZIDO",
         "O campo código da despesa é obrigatório."},
        {{&T::Fprograma_trabalho},
         [](const TLinha& L, const TNota&) { return Blank(L.Fprograma_trabalho); },
         "PROGRAMA_TRABALHO", "O campo programa de trabalho é obrigatório."},
        {{&T::Fcontrato, &T::Fcompoe_dc},
         [](const TLinha& L, const TNota&) {
             // A non-zero desobrigacontcod waives this rule and the next one together.
             return L.Fdesobrigacontcod == 0 && L.Fid_contrato < 1;
         },
         "id_contrato", "O campo id do contrato é obrigatório."},
        {{&T::Fcontrato, &T::Fcompoe_dc},
         [](const TLinha& L, const TNota&) {
             // Number and year are tested apart from the id. A line sent with the id alone gets
             // both from CompleteContrato before this runs, so it is not refused for lacking them.
             return L.Fdesobrigacontcod == 0 && (Blank(L.Fcont_numero) || L.Fcont_ano < 1);
         },
         "cont_numero", "O campo número do contrato/ano é obrigatório."},
        {{&T::Fconvenio},
         [](const TLinha& L, const TNota&) { return Blank(L.Fconv_numero) || L.Fconv_ano < 1; },
         "conv_numero", "O campo número do convênio/ano é obrigatório."},
        {{&T::Femp_n_empenho_resto},
         [](const TLinha& L, const TNota& N) {
             // The counterpart of the EMP_N_EMPENHO rule: it can fail only in the initial period,
             // and it needs the year as well as the number.
             return (L.Femp_n_empenho_resto < 1 || L.Femp_ano < 1) && N.Ftipo_periodo == 0;
         },
         "emp_n_empenho_resto", "O campo número do empenho é obrigatório."},
        {{&T::Fop_numero}, [](const TLinha& L, const TNota&) { return L.Fop_numero < 1; },
         "OP_NUMERO", "O campo número da ordem de pagamento é obrigatório."},
        // Reported on the work's number, the field the front-end marks.
        {{&T::Fobra},
         [](const TLinha& L, const TNota&) { return L.Fobra_numero < 1 || L.Fobra_ano < 1; },
         "obra_numero", "O campo número/ano da obra é obrigatório."},
        {{&T::Ffonte_recursos},
         [](const TLinha& L, const TNota&) {
             // A desdobramento_fonte of 0 is accepted as a value; only a negative one counts as
             // not filled in.
             return Blank(L.Ffonte_recursos) || L.Fdesdobramento_fonte < 0;
         },
         "fonte_recursos", "O campo da fonte de recursos é obrigatório."},
        {{&T::Fdec_ndecreto}, [](const TLinha& L, const TNota&) { return L.Fdec_ndecreto < 1; },
         "dec_ndecreto", "O campo número do decreto é obrigatório."},
        {{&T::Foperacao_receita},
         [](const TLinha& L, const TNota&) { return L.Foperacao_receita < 1; },
         "operacao_receita", "O campo operação da receita é obrigatório."},
        {{&T::Fmov_financeiro},
         [](const TLinha& L, const TNota&) { return L.Fmov_financeiro < 1; }, "MOV_FINANCEIRO",
         "O campo tipo da movimentação financeira é obrigatório."},
        {{&T::Fmodalidade_baixa},
         [](const TLinha& L, const TNota&) { return L.Fmodalidade_baixa < 1; },
         "MODALIDADE_BAIXA", "O campo modalidade de baixa é obrigatório."},
        {{&T::Fano_inscricao}, [](const TLinha& L, const TNota&) { return L.Fano_inscricao < 1; },
         "ANO_INSCRICAO", "O campo ano da inscrição é obrigatório."},
        {{&T::Fppa_lei},
         [](const TLinha& L, const TNota&) { return L.Flei_ano < 1 || L.Flei_numero < 1; },
         "lei_ano", "O campo número/ano da lei é obrigatório."},
        {{&T::Fdespesa_mde_asp},
         [](const TLinha& L, const TNota&) { return L.Fdespesa_mde_asp < 1; }, "despesa_mde_asp",
         "O campo despesa mde asp é obrigatório."},
        {{&T::Fcompoe_dc},
         [](const TLinha& L, const TNota& N) {
             // The same flag asks for different things by period. In a monthly note (1), a line
             // whose compoe_dc is 0 must give the two debt movement types. In an initial note (0),
             // the line must give compoe_dc itself, where 0 is a valid answer and a negative value
             // means none.
             return N.Ftipo_periodo == 1 && L.Fcompoe_dc == 0 && Blank(L.Fmdiv_tipo);
         },
         "MDIV_TIPO", "O campo tipo do movimento da dívida é obrigatório."},
        {{&T::Fcompoe_dc},
         [](const TLinha& L, const TNota& N) {
             return N.Ftipo_periodo == 1 && L.Fcompoe_dc == 0 && Blank(L.Fmdiv_tipo_atualizacao);
         },
         "MDIV_TIPO_ATUALIZACAO", "O campo tipo da atualização da dívida é obrigatório."},
        {{&T::Fcompoe_dc},
         [](const TLinha& L, const TNota& N) { return L.Fcompoe_dc < 0 && N.Ftipo_periodo == 0; },
         "compoe_dc", "O campo compõe dívida consolidada é obrigatório."},
        {{&T::Fmat_bens}, [](const TLinha& L, const TNota&) { return Blank(L.Fmat_bens); },
         "MAT_BENS", "O campo matrícula do bem é obrigatório."},
        {{&T::Fpat_bens}, [](const TLinha& L, const TNota&) { return Blank(L.Fpat_bens); },
         "pat_bens", "O campo patrimônio é obrigatório."},
        {{&T::Fimposto}, [](const TLinha& L, const TNota&) { return Blank(L.Fimposto); },
         "imposto", "O campo imposto é obrigatório."},
        {{&T::Ftaxa}, [](const TLinha& L, const TNota&) { return Blank(L.Ftaxa); }, "taxa",
         "O campo taxa é obrigatório."},
        {{&T::Fatributosf}, [](const TLinha& L, const TNota&) { return Blank(L.Fatributosf); },
         "atributosf", "O campo atributo do superávit financeiro é obrigatório."},
    };
    return rules;
}

// The instalment rules, skipped for a line whose desobrigaparc is 1 or more.
const std::vector<TAtributoRule>& ParcelamentoRules() {
    static const std::vector<TAtributoRule> rules = {
        // Reported on the instalment agreement's code, the field the front-end marks.
        {{&T::Fparcelamento},
         [](const TLinha& L, const TNota&) {
             // Movement type "T" is excused from the agreement's number and year here and from the
             // instalment number in the next rule; the last rule asks it for the new agreement
             // instead. A blank type is not "T", so such a line must still give all of them, and
             // the type too.
             return (L.Fparc_codigo < 1 || L.Fparc_ano < 1) && TAscii::Trim(L.Fparcmov_tipo) != "T";
         },
         "parc_codigo", "O campo número/ano do parcelamento  é obrigatório."},
        {{&T::Fparcelamento},
         [](const TLinha& L, const TNota&) {
             return L.Fparcmov_numparcela < 1 && TAscii::Trim(L.Fparcmov_tipo) != "T";
         },
         "parcmov_numparcela", "O campo número da parcela  é obrigatório."},
        {{&T::Fparcelamento}, [](const TLinha& L, const TNota&) { return Blank(L.Fparcmov_tipo); },
         "parcmov_tipo", "O campo tipo da movimentação  é obrigatório."},
        {{&T::Fparcelamento},
         [](const TLinha& L, const TNota&) {
             // Only a "T" movement can fail here. With parc_codigo 0, parc_ano_parc 2024 and
             // parc_codigo_parc 0, it passes the first rule and fails this one, because both parts
             // of the new agreement are needed.
             return TAscii::Trim(L.Fparcmov_tipo) == "T" &&
                    (L.Fparc_ano_parc < 1 || L.Fparc_codigo_parc < 1);
         },
         "parc_codigo_parc", "O campo novo parcelamento / ano é obrigatório."},
    };
    return rules;
}

void ApplyAtributos(const std::vector<TAtributoRule>& ARules, const TTiContaCorrente& ARow,
                    TLinha& ALinha, const TNota& ANota, TReturnError& AErrors) {
    for (const TAtributoRule& rule : ARules) {
        bool flagged = false;
        // Flags are trimmed before the comparison, so "S " still counts. A rule applies only once
        // one of its listed flags reads "S".
        for (TFlag flag : rule.Flags) flagged = flagged || TAscii::Trim(ARow.*flag) == "S";
        if (flagged && rule.Fails(ALinha, ANota))
            AErrors.add(&ALinha, rule.Key, rule.Message);
    }
}

// The current-account type of a line that lacks one, from the PCASP chart.
void CompleteTipoContaCorrente(TLinha& L, THorseRequest& Req, IConnection& Aconnection) {
    // A type already on the line is kept, and the chart is not queried for it.
    if (L.Ftipo_cod_contacorrente >= 1)
        return;
    TPlanoContasPcaspDAO dao(Aconnection);
    auto accounts = dao.getPlanoContasPcasp(Req, {{"etceCodigo", L.Fetce_codigo}});
    // Without the account there is no type to look up attribute rules with. The exception leaves
    // the whole validation, so the lines after this one are not checked.
    if (!accounts || accounts->Items.empty())
        throw std::runtime_error("A conta PCASP " + TAscii::Trim(L.Fetce_codigo) +
                                 " não foi encontrada no plano de contas do exercício.");
    const TPlanoContaspcasp& account = *accounts->Items.front();
    L.Ftipo_cod_contacorrente = account.Ftipo_cod_contacorrente;
    // An account marked "X" has two types, chosen by the line's own tipo_calc_financeiro: "F"
    // takes Ftipo_cod_contacorrentef, and anything else, blank included, takes
    // Ftipo_cod_contacorrentep. The general type assigned just above is then replaced.
    if (TAscii::Trim(account.Ftipo_calc_finan_mista) == "X")
        L.Ftipo_cod_contacorrente = TAscii::Trim(L.Ftipo_calc_financeiro) == "F"
                                        ? account.Ftipo_cod_contacorrentef
                                        : account.Ftipo_cod_contacorrentep;
}

// The first row of ASql with AValues bound, or nothing.
template <typename TFill>
bool FirstRow(IConnection& AConnection, const char* ASql,
              std::initializer_list<std::pair<const char*, TFieldValue>> AValues, TFill AFill) {
    auto query = AConnection.GetDataSet(ASql, false);
    for (const auto& [name, value] : AValues) query->addParameter(name, value);
    TClientDataSet& rows = query->open().DataSet();
    // AFill is skipped when there is no row, so a caller's variables keep the values they were
    // initialised with. It runs at most once, with the dataset already on the first row.
    if (rows.IsEmpty())
        return false;
    rows.First();
    AFill(rows);
    return true;
}

// A new note may not take the number of a stored one: a POST naming a number that the entity
// and exercise already use changes that note only when it is that note (its id).
void CheckNumber(const TNota& ANota, const THorseRequest& Req, const TKvDadosCompetencia& ADados,
                 IConnection& AConnection, TReturnError& AErrors) {
    // Other methods skip the check, and so does a POST without a usable number, which has nothing
    // to collide with.
    if (Req.Method != "POST" || ANota.Fcodigo < 1 || ANota.Fcodigo == kNullInt)
        return;
    int storedId = 0;
    if (!FirstRow(AConnection,
                  "SELECT ID FROM CON_NOTAS_LANCAMENTOS_PCASP WHERE CODIGO = :CODIGO"
                  " AND EXE_ANO = :EXE_ANO AND ENT_CODIGO = :ENT_CODIGO",
                  {{"CODIGO", ANota.Fcodigo},
                   {"EXE_ANO", ADados.exercicio},
                   {"ENT_CODIGO", ADados.entidade}},
                  [&](TClientDataSet& ARows) {
                      storedId = static_cast<int>(ARows.ValueByName("ID").AsInteger());
                  }))
        return;
    // If number 12 is stored with id 340, a POST with number 12 and id 340 passes as a change to
    // that note, while any other id, or none, is refused.
    if (ANota.Fid != storedId)
        AErrors.add(&ANota, "codigo",
                    "Já existe a nota de lançamento " + std::to_string(ANota.Fcodigo) +
                        " neste exercício: uma nota nova não pode tomar o seu número.");
}

// What a line names: an account of the exercise's chart that takes postings (a synthetic one
// only sums its children) and a bank account of the note's entity. Its amount was held to what
// a column keeps by the binder.
void CheckLine(TLinha& L, const TKvDadosCompetencia& ADados, IConnection& AConnection,
               TReturnError& AErrors) {
    const std::string etce = TAscii::Trim(L.Fetce_codigo);
    // Only the synthetic kind is refused here. A blank code has already been reported by
    // LinhaRules, so it is not looked up.
    if (!etce.empty() && TPcaspAccountCheck::Kind(AConnection, etce, ADados.exercicio) ==
                             TPcaspAccountCheck::TKind::Synthetic)
        AErrors.add(&L, "etce_codigo",
                    "A conta PCASP " + etce +
                        " é sintética: lance a nota numa conta analítica do plano de contas "
                        "do exercício.");
    if (L.Fcoc_codigo > 0 && L.Fcoc_codigo != kNullInt) {
        int entidade = 0;
        const bool found = FirstRow(
            AConnection, "SELECT ENT_CODIGO FROM CON_CONTA_CORRENTE WHERE COC_CODIGO = :COC_CODIGO",
            {{"COC_CODIGO", L.Fcoc_codigo}}, [&](TClientDataSet& ARows) {
                const TFieldValue value = ARows.ValueByName("ENT_CODIGO");
                // A bank account without an entity counts as entity 0. It is then reported as not
                // belonging to the note's entity, while an account that does not exist gets its
                // own message through found.
                entidade = value.IsNull() ? 0 : static_cast<int>(value.AsInteger());
            });
        const std::string conta = std::to_string(L.Fcoc_codigo);
        if (!found)
            AErrors.add(&L, "coc_codigo", "A conta bancária " + conta + " não está cadastrada.");
        else if (entidade != ADados.entidade)
            AErrors.add(&L, "coc_codigo",
                        "A conta bancária " + conta + " não é da entidade " +
                            std::to_string(ADados.entidade) + " da nota.");
    }
}

}  // namespace ConNotasLancamentosPcaspValidacaoDetail

namespace TConNotasLancamentosPcaspValidacao {

// Declared ahead because validaNotaLancamento calls both before their definitions at the end of
// the namespace.
void CompleteContrato(TConNotasLancamentosPcaspDetsDetalhe& L, THorseRequest& Req,
                      IConnection& Aconnection, bool ARequired);
void CompleteOrgao(TConNotasLancamentosPcaspDetsDetalhe& L, THorseRequest& Req,
                   IConnection& Aconnection);

// Header problems do not stop the line checks, so the caller gets both in one answer. The order
// within a line matters: its codes are completed first, and the attribute rules then judge the
// completed line.
TReturnError validaNotaLancamento(TConNotasLancamentosPcaspDetalhe& ANota, THorseRequest& Req,
                                  IConnection& Aconnection) {
    using namespace ConNotasLancamentosPcaspValidacaoDetail;
    // Declared outside the try so that errors gathered before an exception are still returned with
    // it.
    TReturnError errors;
    try {
        TKvDadosCompetencia dados = ContextOf(Req);
        int month = 0;
        int year = 0;
        // Comes before any rule because several need the month and year. A text that is no date
        // raises here, and its message is then the only error returned.
        MonthYear(ANota.Fdata_lancamento, month, year);
        const TNotaContexto context{ANota, month, year, dados};
        // The month check gets the date being posted and also the key of the stored note (number,
        // exercise, entity). Whatever it finds joins the same list, under "dataLancamento".
        TPostingMonths(Aconnection)
            .Posted(dados.entidade, ANota.Fdata_lancamento)
            .Stored(TPostedDocuments::JournalNote,
                    {ANota.Fcodigo, ANota.Fexe_ano, ANota.Fent_codigo})
            .AddTo(errors, "dataLancamento");
        CheckNumber(ANota, Req, dados, Aconnection, errors);
        for (const TNotaRule& rule : NotaRules()) {
            if (!rule.Fails(context))
                continue;
            // Only the competence rule has no fixed message; its text depends on the month of the
            // date.
            const std::string message = rule.Message ? rule.Message : ForaDoMes(month);
            errors.add(rule.WithModel ? &ANota : nullptr, rule.Key, message);
        }
        double debito = 0;
        double credito = 0;
        for (const auto& line : ANota.FConNotasDet) {
            // A null entry is passed over: it is neither reported nor added to the totals.
            if (!line)
                continue;
            TLinha& L = *line;
            for (const TLinhaRule& rule : LinhaRules())
                if (rule.Fails(L))
                    errors.add(&L, rule.Key, rule.Message);
            CheckLine(L, dados, Aconnection, errors);
            const std::string side = TAscii::Trim(L.Ftipo_lancamento);
            // A side other than "D" or "C" adds to neither total. A blank one has already been
            // reported by LinhaRules.
            if (side == "D")
                debito += L.Fvalor;
            else if (side == "C")
                credito += L.Fvalor;
            // These three must run before the attribute rules. The type completed here selects the
            // attribute row, and the contract number, contract year and organ code are fields that
            // those rules test.
            CompleteTipoContaCorrente(L, Req, Aconnection);
            CompleteContrato(L, Req, Aconnection, true);
            CompleteOrgao(L, Req, Aconnection);
            std::shared_ptr<TTiContaCorrente> row;
            if (auto rows = TTiContacorrenteDAO(Aconnection)
                                .getTiContaCorrente(
                                    Req, {{"idConta", std::to_string(L.Ftipo_cod_contacorrente)},
                                          {"etceCodigo", L.Fetce_codigo}});
                rows && !rows->Items.empty())
                row = rows->Items.front();
            // Without an attribute row nothing says which fields the account requires, so the line
            // is done. Its amount has already been added to the totals.
            if (!row)
                continue;
            ApplyAtributos(AtributoRules(), *row, L, ANota, errors);
            if (L.Fdesobrigaparc < 1)
                ApplyAtributos(ParcelamentoRules(), *row, L, ANota, errors);
        }
        // Sums of doubles such as 0.1 + 0.2 can differ from 0.3 in the last binary digits, so both
        // totals are brought to two places before they are compared.
        if (TLibFunctions::TotalSemArredondar(debito, 2) !=
            TLibFunctions::TotalSemArredondar(credito, 2)) {
            // The error is attached to the first line, or to no model when the note has none.
            const TModelBase* first =
                ANota.FConNotasDet.empty() ? nullptr : ANota.FConNotasDet.front().get();
            errors.add(first, "valor", " Os lançamentos de Débito/Crédito estão divergentes.");
        }
        // Replaces whatever total the request sent. Lines D 100, C 60 and C 40 give debit 100 and
        // credit 100, so the total is 100. It is set even when errors were found, but not when an
        // exception cut the checks short.
        ANota.Fvalor_total_nota = credito;
    } catch (const std::exception& e) {
        errors.status = false;
        // The exception's text goes under "undefined", as it belongs to no particular field.
        errors.add(&ANota, "undefined", e.what());
        return errors;
    }
    errors.status = errors.errorCount() == 0;
    return errors;
}

// Each dot becomes a comma before parsing, so a dot is never a thousands separator here: "12.50"
// is read as "12,50". Text that is no number raises, quoting the value as it was received.
double ValorEstorno(const std::string& AText) {
    std::string text = TAscii::Trim(AText);
    for (char& c : text)
        if (c == '.')
            c = ',';
    const auto value = TStrictNumber::ToDecimal(text);
    if (!value)
        throw std::invalid_argument("'" + AText + "' não é um valor numérico válido.");
    return *value;
}

// Works from the query string alone, with no note object, so its errors carry no model. Each check
// runs where its input allows, and a missing field does not hide problems in the others.
TReturnError validaEstornoNota(THorseRequest& Req, IConnection& Aconnection) {
    using namespace ConNotasLancamentosPcaspValidacaoDetail;
    TReturnError errors;
    try {
        TKvDadosCompetencia dados = ContextOf(Req);
        const std::string codigo = TAscii::Trim(Req.QueryValue("codigoestorno"));
        const std::string data = TAscii::Trim(Req.QueryValue("dataestorno"));
        const std::string valor = TAscii::Trim(Req.QueryValue("valorestorno"));
        for (const auto& [value, name] : {std::pair{&codigo, "codigoestorno"},
                                          std::pair{&data, "dataestorno"},
                                          std::pair{&valor, "valorestorno"}})
            if (value->empty())
                errors.add(nullptr, "undefined",
                           std::string("Por favor informe na query o campo ") + name + ".");
        const double amount = valor.empty() ? 0 : ValorEstorno(valor);
        // A missing amount has already been reported above, so it is kept from drawing this second
        // message.
        if (!valor.empty() && !(amount > 0))
            errors.add(nullptr, "undefined", "O valor de estorno não pode ser menor ou igual a zero.");
        if (!codigo.empty()) {
            TConNotasLancamentosPcaspDAO dao(Aconnection);
            // A code that is no number becomes 0, and the balance is then asked for note 0.
            const double saldo = TLibFunctions::TotalSemArredondar(
                dao.saldodisponivelEstorno(Req, TStrictNumber::ToIntDef(codigo, 0)), 2);
            // The two balance messages exclude each other. With a balance of 100.00, an amount of
            // 100.00 passes and 100.01 is refused as too high; with a balance of 0 or less, only
            // the message below is given, whatever the amount.
            if (saldo > 0 && TLibFunctions::TotalSemArredondar(amount, 2) > saldo)
                errors.add(nullptr, "undefined",
                           "O valor de estorno não pode ser maior que o saldo disponível para o "
                           "estorno.");
            if (saldo <= 0)
                errors.add(nullptr, "undefined",
                           "Esta nota não possui saldo disponível para o estorno ou já foi "
                           "estornada.");
        }
        // Unlike the note's validation, only the reversal's own date is handed over, with no
        // stored document.
        TPostingMonths(Aconnection).Posted(dados.entidade, data).AddTo(errors, "undefined");
        int month = 0;
        int year = 0;
        MonthYear(data, month, year);
        if (year != dados.exercicio)
            errors.add(nullptr, "undefined", kForaExercicio);
        if (month != dados.competencia)
            errors.add(nullptr, "undefined", ForaDoMes(month));
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
        return errors;
    }
    errors.status = errors.errorCount() == 0;
    return errors;
}

// The contract number and year of a line that names its contract by id only. ARequired: a
// contract missing for the id is a failure (the validation); otherwise the line stays as it is.
void CompleteContrato(TConNotasLancamentosPcaspDetsDetalhe& L, THorseRequest& Req,
                      IConnection& Aconnection, bool ARequired) {
    // Needs an id to search by, and never overwrites a contract number that came with the line.
    if (L.Fid_contrato <= 0 || !TAscii::Trim(L.Fcont_numero).empty())
        return;
    const auto contrato =
        TContractCalls::Contrato(Req, {{"id", std::to_string(L.Fid_contrato)}}, Aconnection);
    if (!contrato) {
        if (ARequired)
            throw std::runtime_error("O contrato de id " + std::to_string(L.Fid_contrato) +
                                     " não foi encontrado.");
        return;
    }
    // The contract's exercise becomes the line's contract year, so number and year come from the
    // same record.
    L.Fcont_numero = contrato->cont_numero;
    L.Fcont_ano = contrato->exe_ano;
}

// The organ code of a line that names its organ by id.
void CompleteOrgao(TConNotasLancamentosPcaspDetsDetalhe& L, THorseRequest& Req,
                   IConnection& Aconnection) {
    if (L.Fid_orgao <= 0)
        return;
    TTboOrgaoDAO dao(Aconnection);
    auto organs = dao.getTboOrgaoDAO(Req, {{"id", std::to_string(L.Fid_orgao)}});
    // Replaces any organ code sent with the line, so the id prevails when the two disagree. If the
    // id finds no organ, the code stays as it was and nothing is raised; the attribute rule then
    // judges that code.
    if (organs && !organs->Items.empty())
        L.Forg_codigo = organs->Items.front()->Forg_codigo;
}

}  // namespace TConNotasLancamentosPcaspValidacao
