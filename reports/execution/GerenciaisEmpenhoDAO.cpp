// The builders of the management reports of commitments. The procedure calls and their
// conditions are data: arguments as (value, form), conditions with their "only when"; the
// statements over the domain tables are written with the frame's statement builder. Every
// value is bound.
#include <string>
#include <tuple>
#include <vector>

#include "domain/accounting/AccountingValidation.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "reports/engine/LibFunctionsContabil.hpp"
#include "reports/execution/GerenciaisEmpenho.hpp"

namespace GerenciaisEmpenhoDetail {

using namespace TExecFrame;
using TStatement = TExecFrame::TStatement;

// How a value of the filter or of the request enters a statement.
enum class TForma {
    // The form decides which pointer of TArg is read: Inteiro needs the integer member, Texto
    // through Data need the text member, and Exercicio, Entidade and Lista come from the prologue.
    // A new form needs its case in Valor and, by the pattern below, its own factory.
    Inteiro,      // an integer field
    Texto,        // a text field as it is
    Lpad2,        // a text field left-padded with zeros to 2
    Lpad3,        // ... to 3
    NumeroTexto,  // a text field that holds a whole number
    Data,         // a dd/mm/yyyy text field
    Exercicio,    // the header "exercicio"
    Entidade,     // the header "entidade"
    Lista,        // the entity list between commas: ",1,3,"
    Constante,    // a fixed value
};

// A recipe for a value, not the value itself. The pointers to members are resolved against a
// filter only when Valor runs, so one static list can serve each request and a builder may still
// change the filter before the statement is built. The pointer that Forma calls for must be set,
// because Valor dereferences it without a check.
struct TArg {
    TForma Forma = TForma::Constante;
    int TFilterReport::*Inteiro = nullptr;
    std::string TFilterReport::*Texto = nullptr;
    const char* Campo = "";  // the field a refusal names
    TFieldValue Constante;
};

// These small factories keep the form and its pointer in step. They fill TArg by position, so
// reordering the fields of the struct means reordering each of these initialisers too.
TArg Int(int TFilterReport::*AMember) {
    return {TForma::Inteiro, AMember, nullptr, "", {}};
}
TArg Txt(std::string TFilterReport::*AMember) {
    return {TForma::Texto, nullptr, AMember, "", {}};
}
TArg Lpad2(std::string TFilterReport::*AMember) {
    return {TForma::Lpad2, nullptr, AMember, "", {}};
}
TArg Lpad3(std::string TFilterReport::*AMember) {
    return {TForma::Lpad3, nullptr, AMember, "", {}};
}
// The field's name travels with the pointer because Numero is handed both: the text to convert and
// the name to report when that text is not a number.
TArg Num(std::string TFilterReport::*AMember, const char* ACampo) {
    return {TForma::NumeroTexto, nullptr, AMember, ACampo, {}};
}
TArg Dat(std::string TFilterReport::*AMember) {
    return {TForma::Data, nullptr, AMember, "", {}};
}
TArg Exe() {
    return {TForma::Exercicio, nullptr, nullptr, "", {}};
}
TArg Ent() {
    return {TForma::Entidade, nullptr, nullptr, "", {}};
}
TArg Lista() {
    return {TForma::Lista, nullptr, nullptr, "", {}};
}
// Unlike the other factories, this one fixes the value when the recipe is made. Lists that hold a
// computed constant, such as the k of tag 282 or the nat1 and nat2 of tag 247, must therefore be
// built inside the call and not kept static.
TArg Const(const TFieldValue& AValue) {
    return {TForma::Constante, nullptr, nullptr, "", AValue};
}

// Turns a recipe into the value to bind, at the moment the statement is written. A filter text "7"
// becomes "07" through Lpad2, "007" through Lpad3 and stays "7" through Texto, so the form has to
// match how the column or the procedure stores the code.
TFieldValue Valor(const TArg& AArg, const TFilterReport& f, const TPrologue& p) {
    switch (AArg.Forma) {
        case TForma::Inteiro:
            return TFieldValue(f.*AArg.Inteiro);
        case TForma::Texto:
            return TFieldValue(f.*AArg.Texto);
        case TForma::Lpad2:
            return TFieldValue(Zeros(f.*AArg.Texto, 2));
        case TForma::Lpad3:
            return TFieldValue(Zeros(f.*AArg.Texto, 3));
        case TForma::NumeroTexto:
            return TFieldValue(Numero(f.*AArg.Texto, AArg.Campo));
        case TForma::Data:
            return TFieldValue(Data(f.*AArg.Texto));
        case TForma::Exercicio:
            return TFieldValue(p.Exercicio);
        case TForma::Entidade:
            return TFieldValue(p.Entidade);
        case TForma::Lista:
            return TFieldValue(p.EntreVirgulas());
        case TForma::Constante:
            break;
    }
    return AArg.Constante;
}

// "ANome(:P1, :P2, ...)": a selectable procedure with its arguments in order.
TStatement Procedimento(const char* ANome, const std::vector<TArg>& AArgs, const TFilterReport& f,
                        const TPrologue& p) {
    // Only the name and the punctuation enter as text; each argument goes through Value. The
    // result is a fragment with no SELECT, which callers append after their own FROM. Arguments
    // are matched by position, so the order of the list is the contract with the procedure.
    TStatement s(ANome);
    s.Add("(");
    // The comma goes before each argument but the first, so an empty list still closes properly as
    // "()".
    for (size_t i = 0; i < AArgs.size(); ++i) {
        if (i > 0)
            s.Add(", ");
        s.Value(Valor(AArgs[i], f, p));
    }
    return s.Add(")");
}

// A condition of a statement: " AND <expr> BETWEEN low AND high", or " AND <expr> = low" when
// there is no high bound, or the fixed text alone when there is no bound at all; only when
// Quando says so.
struct TCond {
    // Expr is copied into the SQL as text, so it must be a fixed expression from the code;
    // whatever comes from the filter belongs in Limites, which is bound.
    const char* Expr;
    std::vector<TArg> Limites;
    // Null means the condition is always applied. Being a plain function pointer over the filter,
    // it holds no request state, which lets the condition lists be static.
    bool (*Quando)(const TFilterReport&) = nullptr;
};

// Each condition starts with " AND ", so the statement must already have a WHERE clause; that is
// why the callers write "WHERE 1 = 1" when they have no condition of their own. A condition that
// is skipped does not evaluate its bounds, so an unused text is never converted.
void Condicoes(TStatement& s, const std::vector<TCond>& ACondicoes, const TFilterReport& f,
               const TPrologue& p) {
    for (const TCond& c : ACondicoes) {
        if (c.Quando && !c.Quando(f))
            continue;
        if (c.Limites.size() == 2)
            s.Between(c.Expr, Valor(c.Limites[0], f, p), Valor(c.Limites[1], f, p));
        else if (c.Limites.size() == 1)
            s.Add(" AND ").Add(c.Expr).Add(" = ").Value(Valor(c.Limites[0], f, p));
        else
            s.Add(" AND ").Add(c.Expr);
    }
}

// " AND <expr> IN (:a, :b)": the entity list, each code bound.
void EmEntidades(TStatement& s, const char* AExpr, const TPrologue& p) {
    // Entities 1 and 3 give " AND <expr> IN (:P1, :P2)" with 1 and 3 bound. At least one entity is
    // needed, since an empty list would leave "IN ()". As in Condicoes, the leading AND needs a
    // WHERE before it.
    s.Add(" AND ").Add(AExpr).Add(" IN (");
    for (size_t i = 0; i < p.Entidades.size(); ++i) {
        if (i > 0)
            s.Add(", ");
        s.Value(p.Entidades[i]);
    }
    s.Add(")");
}

// The prologue in the order every builder of these reports asks: "exercicio", "entidade",
// then "competencia" where the report reads the month.
TPrologue Inicio(TReportParams& AParams, bool ACompetencia) {
    // Nothing is kept from these two calls; they fix the order in which the headers are asked for,
    // and Prologue then gives the values that the statements bind. Among the builders below, only
    // 275 and 356 take a value from the month, though others ask for it as well.
    Exercicio(AParams);
    Entidade(AParams);
    return Prologue(AParams, ACompetencia ? TForm::ComCompetencia : TForm::SemCompetencia);
}

// The two tests on prestacao are used as a pair: 1 keeps the rows with an accounting date, 2 those
// without one. With another value neither condition is added and both kinds of row stay.
bool Prestou(const TFilterReport& f) {
    return f.prestacao == 1;
}
bool NaoPrestou(const TFilterReport& f) {
    return f.prestacao == 2;
}
// In the four bidding fields zero stands for "not given", so the equality is left out instead of
// searching for number, year or modality 0.
bool ComLicitacao(const TFilterReport& f) {
    return f.nlicitacao != 0;
}
bool ComAnoLicitacao(const TFilterReport& f) {
    return f.ano_licitacao != 0;
}
bool ComModalidade(const TFilterReport& f) {
    return f.tipolicitacao != 0;
}
bool ComCodLicitacao(const TFilterReport& f) {
    return f.codlicitacao != 0;
}
// Again a pair over one field: 1 and 2 each add their own condition, and another value leaves
// COMPRA_DIRETA unfiltered.
bool SoCompraDireta(const TFilterReport& f) {
    return f.FiltroCompraDireta == 1;
}
bool SemCompraDireta(const TFilterReport& f) {
    return f.FiltroCompraDireta == 2;
}
bool SoAnulados(const TFilterReport& f) {
    return TAscii::Trim(f.anu_tipo) == "1";
}
// The full range is 0 to 999999999, and moving either end counts as narrowing: 0 to 500 is narrow,
// and so is 10 to 999999999. Tag 430 adds its category condition only in that case.
bool NaturezaEstreita(const TFilterReport& f) {
    return f.natdesp1 != 0 || f.natdesp2 != 999999999;
}

// The bidding filters of the requisition lists, each only when given.
const std::vector<TCond>& CondLicitacao() {
    // Built on the first call and then shared; it holds only recipes, so nothing of one request
    // remains in it. Tag 247 writes out its own number, year and modality conditions, without
    // EMP_CDLICITACAO, so a change here does not reach that report.
    static const std::vector<TCond> conds = {
        {"EMP_NUM_LICITACAO", {Int(&TFilterReport::nlicitacao)}, ComLicitacao},
        {"EMP_ANO_LICITACAO", {Int(&TFilterReport::ano_licitacao)}, ComAnoLicitacao},
        {"EMP_MOD_LICITACAO", {Int(&TFilterReport::tipolicitacao)}, ComModalidade},
        {"EMP_CDLICITACAO", {Int(&TFilterReport::codlicitacao)}, ComCodLicitacao},
    };
    return conds;
}

// The per-diem procedure's arguments (tags 114, 342) and the per-diem payments' (427).
const std::vector<TArg>& ArgsDiarias() {
    // The same list feeds two procedures, CON_BF_ANEXO_X and SP_CON_PAGAMENTO_DIARIAS, so an
    // argument added for one of them changes the call of the other. The entity comes before the
    // exercise here, while the payroll list below starts with the exercise.
    static const std::vector<TArg> args = {Ent(),
                                           Exe(),
                                           Dat(&TFilterReport::data_inicial),
                                           Dat(&TFilterReport::data_final),
                                           Int(&TFilterReport::consolidado),
                                           Lista()};
    return args;
}

// The creditor, organ and unit conditions of the per-diem lists.
const std::vector<TCond>& CondDiarias() {
    // Organ and unit are compared as text, so both ends are padded to the column's width. Between
    // '2' and '10' no text matches, because '2' sorts after '1'; between '02' and '10' the range
    // works as a number range would.
    static const std::vector<TCond> conds = {
        {"CREDOR", {Int(&TFilterReport::cred1), Int(&TFilterReport::cred2)}},
        {"ORGAO", {Lpad2(&TFilterReport::orgao1), Lpad2(&TFilterReport::orgao2)}},
        {"UNIDADE", {Lpad3(&TFilterReport::unidade1), Lpad3(&TFilterReport::unidade2)}},
    };
    return conds;
}

// Arguments of SP_REL_EXTRATO_EMPENHO_FOLHA, in its order. Organ and unit are padded to two and
// three characters, while source and project go as they were typed. No period is passed: the
// exercise is the only time limit.
const std::vector<TArg>& ArgsFolha() {
    static const std::vector<TArg> args = {Exe(),
                                           Txt(&TFilterReport::fonte1),
                                           Txt(&TFilterReport::fonte2),
                                           Lpad2(&TFilterReport::orgao1),
                                           Lpad2(&TFilterReport::orgao2),
                                           Lpad3(&TFilterReport::unidade1),
                                           Lpad3(&TFilterReport::unidade2),
                                           Txt(&TFilterReport::projat1),
                                           Txt(&TFilterReport::projat2),
                                           Lista()};
    return args;
}

// The payroll statement's rows (397) before their order or sums: the procedure and the
// reduced-code list.
TStatement Folha(TReportParams& AParams, const char* AColunas, TPrologue& APrologue) {
    // Both builders of tag 397 come through here, so the detail rows and the totals are taken from
    // the same call with the same filter. AColunas is SQL text written by the builder, and the
    // prologue is handed back through APrologue.
    const TFilterReport& f = Filter(AParams);
    APrologue = Inicio(AParams, true);
    TStatement s("SELECT ");
    s.Add(AColunas).Add(" FROM ").Append(
        Procedimento("SP_REL_EXTRATO_EMPENHO_FOLHA", ArgsFolha(), f, APrologue));
    s.Add(" WHERE 1 = 1");
    // A blank interval adds no condition. The result is tested too, because an interval may format
    // to nothing, and adding " AND " before an empty text would break the statement.
    if (!TAscii::Trim(f.StrIntervaloFiltro).empty()) {
        const std::string intervalo = TlibfunctionsContabil::FormataStringSqlIntervalo(
            "DES_CODREDUZIDO", f.StrIntervaloFiltro);
        if (!intervalo.empty())
            s.Add(" AND ").Add(intervalo);
    }
    return s;
}

// The first fifteen arguments of the commitments selections (CON_SEL_EMP, CON_SEL_EMP_REQ):
// entity, exercise, the organ, unit, creditor and commitment ranges, the period, tipo_cons,
// consolidado and the entity list; ARest follows them.
std::vector<TArg> ArgsSelecao(std::vector<TArg> ARest) {
    // Returned by value so that each caller gets its own copy to extend: tag 247 adds two
    // arguments, seventeen in all, and the requisition lists add four, nineteen in all. Changing
    // one of these positions changes the call of both procedures.
    std::vector<TArg> args = {Ent(),
                              Exe(),
                              Lpad2(&TFilterReport::orgao1),
                              Lpad2(&TFilterReport::orgao2),
                              Lpad3(&TFilterReport::unidade1),
                              Lpad3(&TFilterReport::unidade2),
                              Int(&TFilterReport::cred1),
                              Int(&TFilterReport::cred2),
                              Int(&TFilterReport::emp1),
                              Int(&TFilterReport::emp2),
                              Dat(&TFilterReport::data_inicial),
                              Dat(&TFilterReport::data_final),
                              Int(&TFilterReport::tipo_cons),
                              Int(&TFilterReport::consolidado),
                              Lista()};
    args.insert(args.end(), ARest.begin(), ARest.end());
    return args;
}

// The four arguments that CON_SEL_EMP_REQ takes after the shared fifteen. The two desdobramento
// fields are text in the filter but numbers for the procedure, so they go through Num, which names
// the field if the text is not a whole number.
const std::vector<TArg>& ArgsRequisicoes() {
    static const std::vector<TArg> args =
        ArgsSelecao({Txt(&TFilterReport::fonte1), Txt(&TFilterReport::fonte2),
                     Num(&TFilterReport::desdobramento1, "desdobramento1"),
                     Num(&TFilterReport::desdobramento2, "desdobramento2")});
    return args;
}

// Tags 344 and 399: the commitments with their requisitions; AFirst is the tag's own first
// condition.
TStatement Requisicoes(TReportParams& AParams, const TCond& AFirst) {
    const TFilterReport& f = Filter(AParams);
    const TPrologue p = Inicio(AParams, true);
    TStatement s("SELECT * FROM ");
    s.Append(Procedimento("CON_SEL_EMP_REQ", ArgsRequisicoes(), f, p)).Add(" WHERE 1 = 1");
    // The tag's own condition is wrapped in a list of one so that it follows the same rules as the
    // rest, including its Quando: tag 344 gives one, tag 399 leaves it null and is always
    // filtered.
    Condicoes(s, {AFirst}, f, p);
    Condicoes(s, CondLicitacao(), f, p);
    return s;
}

// The number of days of month AMes of AAno (31 for a month that is none, so that the date
// built from it is refused).
int DiasDoMes(int AMes, int AAno) {
    static const int dias[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (AMes < 1 || AMes > 12)
        return 31;
    // A year divisible by 100 is a leap year only when 400 divides it as well: 2024 and 2000 give
    // 29 days in February, 1900 and 2023 give 28.
    const bool bissexto = (AAno % 4 == 0 && AAno % 100 != 0) || AAno % 400 == 0;
    return AMes == 2 && bissexto ? 29 : dias[AMes - 1];
}

// Tag 423: one part of the liquidations by requisition, the exercise's (ARestos false) or the
// restos'. AUf is the state whose STN source descriptions are read.
TStatement LiquidacaoRequisicao(const TFilterReport& f, const TPrologue& p, bool ARestos,
                                const std::string& AUf) {
    // The two variants differ in tables, aliases and a few joins, but must return the same columns
    // in the same order, because tag 423 joins them with UNION ALL. A column added for one variant
    // has to be added for the other.
    const char* req = ARestos ? "CON_LIQUIDACAO_RESTOS_REQ" : "CON_LIQUIDACAO_REQUISICAO";
    const char* anul =
        ARestos ? "CON_LIQUIDACAO_RESTOS_ANUL_REQ" : "CON_LIQUIDACAO_ANUL_REQUISICAO";
    // Puts movements and annulments in one row shape: the amount goes in its own column and a
    // typed zero in the other. A requisition liquidated for 500.00 and annulled for 120.00 gives
    // (500.00, 0) and (0, 120.00), which the outer sums bring to 500.00 and 120.00 on one line.
    const auto movimentos = [&](const char* ATabela, bool AAnulacao) {
        TStatement m("SELECT R.LIQ_NUMERO, R.EMP_N_EMPENHO, R.ENT_CODIGO, R.EXE_ANO, ");
        // The restos tables carry the commitment's year. In the exercise's tables that year is the
        // exercise itself, so EXE_ANO is repeated under the name EMP_ANO and both variants keep
        // the column.
        m.Add(ARestos ? "R.EMP_ANO" : "R.EXE_ANO AS EMP_ANO")
            .Add(", R.CDLICITACAO, R.CDREQUISICAO, R.NRREQUISICAO, R.UTILIZACAO, R.DTREQUISICAO, ")
            .Add(AAnulacao ? "CAST(0 AS NUMERIC(15, 2)) AS VALOR_TOTAL,"
                             " COALESCE(R.VALOR_TOTAL, 0) AS VALOR_ANULADO"
                           : "COALESCE(R.VALOR_TOTAL, 0) AS VALOR_TOTAL,"
                             " CAST(0 AS NUMERIC(15, 2)) AS VALOR_ANULADO")
            .Add(" FROM ")
            .Add(ATabela)
            .Add(" R WHERE 1 = 1");
        // Entity, exercise and commitment range are applied here and once more on the liquidation
        // below, so each half of the union is already narrowed before it is joined.
        EmEntidades(m, "R.ENT_CODIGO", p);
        m.Add(" AND R.EXE_ANO = ").Value(p.Exercicio).Between("R.EMP_N_EMPENHO", f.emp1, f.emp2);
        return m;
    };
    // Aliases of the commitment and of its source table, written into the shared text below. They
    // must match the aliases used in the two JOIN alternatives.
    const char* e = ARestos ? "ER" : "E";
    const char* ef = ARestos ? "ERF" : "EF";
    TStatement s(
        "SELECT T.LIQ_NUMERO, T.EMP_N_EMPENHO, T.ENT_CODIGO, T.EXE_ANO, T.EMP_ANO,"
        " T.CDLICITACAO, T.CDREQUISICAO, T.NRREQUISICAO, T.UTILIZACAO, T.DTREQUISICAO,"
        " L.LIQ_DATA, CAST(L.LIQ_HISTORICO AS VARCHAR(1000)) AS LIQ_HISTORICO,"
        " L.LIQ_VALOR, C.CRE_CODIGO, C.CRE_NOME, ");
    // The STN table is joined with LEFT JOIN, so a source without a description for the state
    // keeps its row, with DESTREC_DESCRICAO null. The other joins are inner and drop rows with no
    // match. TBO_DESPESA is joined only for the exercise, because the restos commitment carries
    // organ and unit itself.
    s.Add(ef)
        .Add(".IDUSO || ")
        .Add(ef)
        .Add(".FONTE AS FONTE_RECURSOS, CAST(")
        .Add(ef)
        .Add(
            ".DESTREC_CODIGO AS VARCHAR(20)) AS DESTREC_CODIGO, TFS.DESTREC_DESCRICAO,"
            " ENT.ENT_NOME, T.VALOR_TOTAL, T.VALOR_ANULADO FROM (")
        .Append(movimentos(req, false))
        .Add(" UNION ALL ")
        .Append(movimentos(anul, true))
        .Add(") T JOIN ")
        .Add(ARestos ? "CON_LIQUIDACAO_RESTOS" : "CON_LIQUIDACAO")
        .Add(
            " L ON (L.LIQ_NUMERO = T.LIQ_NUMERO AND L.EMP_N_EMPENHO = T.EMP_N_EMPENHO"
            " AND L.ENT_CODIGO = T.ENT_CODIGO AND L.EXE_ANO = T.EXE_ANO")
        .Add(ARestos ? " AND L.EMP_ANO = T.EMP_ANO)" : ")")
        .Add(ARestos ? " JOIN CON_EMPENHO_RESTOS ER ON (L.ID_EMPENHO = ER.ID)"
                       " JOIN CON_EMPENHO_RESTOS_FONTE ERF ON (ER.ID = ERF.ID_EMPENHO)"
                     : " JOIN CON_EMPENHO E ON (L.ID_EMPENHO = E.ID)"
                       " JOIN CON_EMPENHO_FONTE EF ON (EF.ID_EMPENHO = E.ID)")
        .Add(" LEFT JOIN TBO_FONTERECURSOS_STN TFS ON (TFS.EXE_ANO = ")
        .Add(ef)
        .Add(".EXE_ANO AND TFS.DRGRP_CODIGO = ")
        .Add(ef)
        .Add(".DRGRP_CODIGO AND TFS.DRESP_CODIGO = ")
        .Add(ef)
        .Add(".DRESP_CODIGO AND ")
        .Add(ef)
        .Add(".IDUSO || ")
        .Add(ef)
        .Add(".FONTE = TFS.FONTE_RECURSOS AND ")
        .Add(ef)
        .Add(".DESDOBRAMENTO = TFS.DESDOBRAMENTO_FONTE AND TFS.VERSAO_ESTADO = ")
        .Typed(AUf, "VARCHAR(2)")
        .Add(") JOIN CON_CREDOR C ON (C.CRE_CODIGO = ")
        .Add(e)
        .Add(".CRE_CODIGO) JOIN CON_ENTIDADE ENT ON (ENT.ENT_CODIGO = L.ENT_CODIGO)")
        .Add(ARestos ? "" : " JOIN TBO_DESPESA D ON (E.ID_DESPESA = D.ID)")
        .Add(" WHERE 1 = 1")
        .Between("L.EMP_N_EMPENHO", f.emp1, f.emp2);
    EmEntidades(s, "L.ENT_CODIGO", p);
    // Organ and unit come from ER for the restos and from D for the exercise, padded in both
    // cases. The source is compared as IDUSO followed by FONTE, the same concatenation that is
    // selected as FONTE_RECURSOS, so fonte1 and fonte2 must be written in that joined form.
    s.Add(" AND L.EXE_ANO = ")
        .Value(p.Exercicio)
        .Between(std::string(e) + ".CRE_CODIGO", f.cred1, f.cred2)
        .Between(ARestos ? "ER.DES_ORGAO" : "D.DES_ORGAO", Zeros(f.orgao1, 2), Zeros(f.orgao2, 2))
        .Between(ARestos ? "ER.DES_UNIDADE" : "D.DES_UNIDADE", Zeros(f.unidade1, 3),
                 Zeros(f.unidade2, 3))
        .Between(std::string(ef) + ".IDUSO || " + ef + ".FONTE", f.fonte1, f.fonte2)
        .Between(std::string(ef) + ".DESDOBRAMENTO", Numero(f.desdobramento1, "desdobramento1"),
                 Numero(f.desdobramento2, "desdobramento2"))
        .Between("L.LIQ_DATA", Data(f.data_inicial), Data(f.data_final))
        // A commitment without a contract is contract 0, so the default range keeps it.
        .Between(std::string("COALESCE(") + e + ".ID_CONTRATO, 0)",
                 Numero(f.contrato1, "contrato1"), Numero(f.contrato2, "contrato2"));
    // Used both as the select list and as the GROUP BY, since each selected column that is not
    // summed must be grouped. LIQ_VALOR is in the list and not summed: it belongs to the whole
    // liquidation and repeats on each of its movement rows.
    const char* colunas =
        "LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_ANO, CDLICITACAO, CDREQUISICAO,"
        " NRREQUISICAO, UTILIZACAO, DTREQUISICAO, LIQ_DATA, LIQ_HISTORICO, LIQ_VALOR, CRE_CODIGO,"
        " CRE_NOME, FONTE_RECURSOS, DESTREC_CODIGO, DESTREC_DESCRICAO, ENT_NOME";
    TStatement g("SELECT ");
    g.Add(colunas)
        .Add(
            ", SUM(COALESCE(VALOR_TOTAL, 0)) AS VALOR_TOTAL,"
            " SUM(COALESCE(VALOR_ANULADO, 0)) AS VALOR_ANULADO FROM (")
        .Append(s)
        .Add(") GROUP BY ")
        .Add(colunas);
    return g;
}

// Tag 430: one branch of the creditor statement by origin of resources.
enum class TRamo { Pagamentos, PagamentosRestos, Anulacoes };

TStatement OrigemRecursos(const TFilterReport& f, const TPrologue& p, TRamo ARamo, int AInicio) {
    // Restos carry the annulled amount on the payment row, so it is subtracted there: 1000.00 paid
    // with 200.00 annulled gives 800.00. For the exercise the payment enters in full and the
    // annulment comes as a row of -200.00 from its own branch, so the sum is again 800.00 when
    // both fall in the same year.
    const char* valor = ARamo == TRamo::Pagamentos ? "P.PAG_VALOR"
                        : ARamo == TRamo::PagamentosRestos
                            ? "(COALESCE(P.PAG_VALOR, 0) - COALESCE(P.VALOR_ANULACAO, 0))"
                            // An annulment subtracts its own value from either column.
                            : "-PA.PAG_VALOR_ANULADO";
    TStatement s("SELECT ");
    // An annulment counts in its own exercise, not in the payment's, so annulling an older payment
    // lowers the later year. Sources '100', '200' and '500' fill the first amount column and
    // others the second; a null source matches neither test and leaves zero in both. The commas
    // around the entity code keep entity 1 from matching inside ",11,3,".
    s.Add(ARamo == TRamo::Anulacoes ? "PA.EXE_ANO" : "P.EXE_ANO")
        .Add(
            " AS EXE_ANO, C.CRE_NOME, C.CRE_CODIGO, D.DES_C1 || '.' || D.DES_C2 || '.' ||"
            " D.DES_C3 || '.' || D.DES_C4 || '.' || D.DES_C5 || '.' || D.DES_C6 AS DOTACAO,"
            " CASE WHEN D.FONTE_RECURSOS IN ('100', '200', '500') THEN ")
        .Add(valor)
        .Add(
            " ELSE 0 END AS RECURSOS_VINCULADOS, CASE WHEN D.FONTE_RECURSOS NOT IN"
            " ('100', '200', '500') THEN ")
        .Add(valor)
        .Add(" ELSE 0 END AS RECURSOS_NVINCULADOS, E.ENT_CODIGO, ENT.ENT_NOME, CI.CAT_DESCRICAO")
        .Add(ARamo == TRamo::Pagamentos
                 ? " FROM CON_PAGAMENTO P JOIN CON_EMPENHO E ON (P.ID_EMPENHO = E.ID)"
             : ARamo == TRamo::PagamentosRestos
                 ? " FROM CON_PAGAMENTO_RESTOS P JOIN CON_EMPENHO_RESTOS E ON (P.ID_EMPENHO = E.ID)"
                 : " FROM CON_PAGAMENTO_ANUL PA JOIN CON_PAGAMENTO P ON (PA.ID_PAGAMENTO = P.ID)"
                   " JOIN CON_EMPENHO E ON (P.ID_EMPENHO = E.ID)")
        .Add(
            " JOIN CON_CREDOR C ON (C.CRE_CODIGO = E.CRE_CODIGO)"
            " JOIN TBO_DESPESA D ON (E.ID_DESPESA = D.ID)"
            " JOIN CON_ENTIDADE ENT ON (ENT.ENT_CODIGO = E.ENT_CODIGO)"
            " JOIN TI_CATEGORIA CI ON (D.CAT_CODREDUZIDO = CI.CAT_CODREDUZIDO)"
            " WHERE NOT (D.DES_C1 || D.DES_C2 = '31' OR D.DES_C1 || D.DES_C2 || D.DES_C3 ||"
            " D.DES_C4 = '339014') AND POSITION(',' || E.ENT_CODIGO || ',' IN ")
        .Typed(p.EntreVirgulas(), "DM_VC00150")
        .Add(") > 0");
    if (NaturezaEstreita(f))
        s.Between("CI.CAT_CODREDUZIDO", f.natdesp1, f.natdesp2);
    // The year is filtered on the same column that is selected as EXE_ANO. With AInicio equal to
    // the current exercise the range closes to that single year.
    s.Between("E.CRE_CODIGO", f.cred1, f.cred2)
        .Between(ARamo == TRamo::Anulacoes ? "PA.EXE_ANO" : "P.EXE_ANO", AInicio, p.Exercicio);
    return s;
}

}  // namespace GerenciaisEmpenhoDetail

using namespace GerenciaisEmpenhoDetail;

// The period and the entities are arguments of the procedure, while creditor, organ and unit are
// filtered on what it returns.
TStatement TRelGerenciaisEmpenhoDAO::getDatasetMaster342(TReportParams& AParams) const {
    const TFilterReport& f = Filter(AParams);
    const TPrologue p = Inicio(AParams, true);
    TStatement s("SELECT * FROM ");
    s.Append(Procedimento("CON_BF_ANEXO_X", ArgsDiarias(), f, p)).Add(" WHERE 1 = 1");
    Condicoes(s, CondDiarias(), f, p);
    // These conditions have no bounds, so only their text is added. At most one of them applies,
    // as prestacao cannot be both 1 and 2.
    Condicoes(s,
              {{"DATA_PRESTACAO_CONTAS IS NOT NULL", {}, Prestou},
               {"DATA_PRESTACAO_CONTAS IS NULL", {}, NaoPrestou}},
              f, p);
    return s;
}

TStatement TRelGerenciaisEmpenhoDAO::getDatasetMaster246(TReportParams& AParams) const {
    const TFilterReport& f = Filter(AParams);
    const TPrologue p = Inicio(AParams, false);
    // The join to the benefits also demands that the creditor be the benefit's person, so a
    // commitment without such a row is not listed, not even when prestacao asks for those without
    // a date. The history is cut with LEFT before the cast because Firebird raises an error, and
    // does not truncate, when a longer text is cast to VARCHAR(1000).
    TStatement s(
        "SELECT E.EMP_N_EMPENHO, E.EMP_DATA, B.DATA_PRESTACAO_CONTAS, C.CRE_NOME, E.EMP_VALOR,"
        " B.VALOR_PRESTACAO_CONTAS, CAST(LEFT(E.EMP_HISTORICO, 1000) AS VARCHAR(1000))"
        " AS EMP_HISTORICO FROM CON_EMPENHO E JOIN CON_CREDOR C ON (C.CRE_CODIGO = E.CRE_CODIGO)"
        " JOIN CON_BENEFICIOS B ON (B.EMP_N_EMPENHO = E.EMP_N_EMPENHO AND B.ENT_CODIGO ="
        " E.ENT_CODIGO AND B.EXE_ANO = E.EXE_ANO AND E.CRE_CODIGO = B.CDPESSOA)"
        " WHERE E.EXE_ANO = ");
    s.Value(p.Exercicio);
    EmEntidades(s, "E.ENT_CODIGO", p);
    Condicoes(s,
              {{"C.CRE_CODIGO", {Int(&TFilterReport::cred1), Int(&TFilterReport::cred2)}},
               {"E.EMP_DATA", {Dat(&TFilterReport::data_inicial), Dat(&TFilterReport::data_final)}},
               {"B.DATA_PRESTACAO_CONTAS IS NOT NULL", {}, Prestou},
               {"B.DATA_PRESTACAO_CONTAS IS NULL", {}, NaoPrestou}},
              f, p);
    return s.Add(" ORDER BY E.EMP_N_EMPENHO");
}

TStatement TRelGerenciaisEmpenhoDAO::getDatasetMaster397(TReportParams& AParams) const {
    const TFilterReport& f = Filter(AParams);
    TPrologue p;
    TStatement s = Folha(AParams, "*", p);
    // The filter's text is only compared with known names and never copied into the ORDER BY.
    // Another value, or a blank one, adds no order, and the rows come as the procedure gives them.
    const std::string quebra = TAscii::Trim(f.quebra_relatorio);
    if (quebra == "DES_PROJAT")
        s.Add(" ORDER BY DES_PROJAT, DOTACAO");
    else if (quebra == "DES_UNIDADE")
        s.Add(" ORDER BY DES_UNIDADE");
    return s;
}

TStatement TRelGerenciaisEmpenhoDAO::getDatasetMaster397Auxiliar(TReportParams& AParams) const {
    // The three columns named here are the key of the totals, and the GROUP BY at the end must
    // list the same three.
    std::string colunas = "ENT_CODIGO, ENT_NOME, FONTE";
    std::vector<std::string> somas = {"DES_VALOR_FIXA", "ATUALIZADO"};
    // The procedure returns thirteen monthly columns, so the loop runs to 13 and not to 12, giving
    // MES1 to MES13.
    for (int mes = 1; mes <= 13; ++mes) somas.push_back("MES" + std::to_string(mes));
    for (const char* c :
         {"DEFICIT", "PAGO", "SOMA_GERAL", "MEDIA", "AEMPENHAR", "SALDO_DISPONIVEL"})
        somas.push_back(c);
    // Each total keeps the name of its source column, so "MES1" becomes "SUM(COALESCE(MES1, 0)) AS
    // MES1". The COALESCE makes a group holding only nulls total 0 and not null.
    for (const std::string& c : somas) colunas += ", SUM(COALESCE(" + c + ", 0)) AS " + c;
    TPrologue p;
    TStatement s = Folha(AParams, colunas.c_str(), p);
    return s.Add(" GROUP BY ENT_CODIGO, ENT_NOME, FONTE");
}

TStatement TRelGerenciaisEmpenhoDAO::getDatasetMaster247(TReportParams& AParams) const {
    TFilterReport& f = Filter(AParams);
    // The starting values are a wide text range. The call below receives them together with the
    // codes of the filter, and whatever they hold after it is what the NAT_DESPESA condition
    // binds, so the call must come before the conditions are built.
    std::string nat1 = "0";
    std::string nat2 = "z";
    TLibValidaChecks::FiltroNaturezaDespesa(FConnection, f.natdesp1, f.natdesp2, nat1, nat2);
    const TPrologue p = Inicio(AParams, false);
    const std::vector<TArg> args =
        ArgsSelecao({Const(std::string("S")), Txt(&TFilterReport::demonstrar_datapag)});
    // NUM_LICITACAO is the number padded to six digits and the year: 12 of 2023 reads
    // "000012/2023". The CASE has no ELSE, so a commitment whose number is null or 0 shows null
    // there and not a row of zeros.
    TStatement s(
        "SELECT NEMP, ENT, ENT_NOME, EMP_TIPO_EMPENHO, TIPO_EMPENHO, EMP_DATA, CREDOR, EMP, ANUL,"
        " PAGO, LIQ, APAGAR, TOTAL_EMP, TOTAL_ANUL, TOTAL_LIQ, TOTAL_PAGO, TOTAL_APAGAR,"
        " DES_CODREDUZIDO, CODIGO_TIPO_DESPESA, TIPO_DESPESA, NATUREZA, NAT_DESPESA, DES_FUNCAO,"
        " DES_ELEMENTO, DES_ELEMENTO_DESCRICAO, DES_SUBELEMENTO, DES_SUBELEMENTO_DESCRICAO,"
        " DES_SUBFUNCAO, DES_PROJAT, DES_PROJAT_DESCRICAO, HISTORICO, FONTE_RECURSOS, PAG_DATA,"
        " CASE WHEN COALESCE(EMP_NUM_LICITACAO, 0) <> 0 THEN LPAD(EMP_NUM_LICITACAO, 6, '0') ||"
        " '/' || EMP_ANO_LICITACAO END AS NUM_LICITACAO, EMP_MOD_LICITACAO,"
        " EMP_MOD_LICITACAO || ' - ' || MLIC_DESCRICAO AS MLIC_DESCRICAO FROM ");
    s.Append(Procedimento("CON_SEL_EMP", args, f, p)).Add(" WHERE 1 = 1");
    // A null never passes a BETWEEN. The COALESCE on element, sub-element, function and
    // sub-function turns a missing code into zeros, so those rows stay while the range starts at
    // or below '00' or '000'. The conditions without COALESCE drop rows where the column is null.
    // The source is compared on its first four characters only.
    Condicoes(
        s,
        {{"DES_PROJAT", {Txt(&TFilterReport::projat1), Txt(&TFilterReport::projat2)}},
         {"COALESCE(CODIGO_TIPO_DESPESA, 0)",
          {Int(&TFilterReport::tdesp1), Int(&TFilterReport::tdesp2)}},
         {"DES_CODREDUZIDO", {Int(&TFilterReport::desp1), Int(&TFilterReport::desp2)}},
         {"NAT_DESPESA", {Const(nat1), Const(nat2)}},
         {"COALESCE(DES_ELEMENTO, '00')", {Txt(&TFilterReport::elem1), Txt(&TFilterReport::elem2)}},
         {"COALESCE(DES_SUBELEMENTO, '00')",
          {Txt(&TFilterReport::subelem1), Txt(&TFilterReport::subelem2)}},
         {"COALESCE(DES_FUNCAO, '00')",
          {Txt(&TFilterReport::funcao1), Txt(&TFilterReport::funcao2)}},
         {"COALESCE(DES_SUBFUNCAO, '000')",
          {Txt(&TFilterReport::subfuncao1), Txt(&TFilterReport::subfuncao2)}},
         {"SUBSTRING(FONTE_RECURSOS FROM 1 FOR 4)",
          {Txt(&TFilterReport::fonte1), Txt(&TFilterReport::fonte2)}},
         {"DESDOBRAMENTO",
          {Num(&TFilterReport::desdobramento1, "desdobramento1"),
           Num(&TFilterReport::desdobramento2, "desdobramento2")}},
         {"EMP_NUM_LICITACAO", {Int(&TFilterReport::nlicitacao)}, ComLicitacao},
         {"EMP_ANO_LICITACAO", {Int(&TFilterReport::ano_licitacao)}, ComAnoLicitacao},
         {"EMP_MOD_LICITACAO", {Int(&TFilterReport::tipolicitacao)}, ComModalidade},
         {"COMPRA_DIRETA = 'S'", {}, SoCompraDireta},
         {"COMPRA_DIRETA = 'N'", {}, SemCompraDireta}},
        f, p);
    // The expense type comes first in both orders, which keeps the rows of one type together; the
    // flag only decides whether creditors are sorted inside it.
    return s.Add(f.OrdemCredor ? " ORDER BY CODIGO_TIPO_DESPESA, CREDOR, NEMP"
                               : " ORDER BY CODIGO_TIPO_DESPESA, NEMP");
}

TStatement TRelGerenciaisEmpenhoDAO::getDatasetMaster282(TReportParams& AParams) const {
    TFilterReport& f = Filter(AParams);
    const TPrologue p = Inicio(AParams, true);
    // The report always starts on 1 January of the exercise, replacing any start date the filter
    // had: exercise 2024 gives "01/01/2024". This must be done before Procedimento runs, since the
    // argument list holds a pointer to the field and reads it only then.
    f.data_inicial = "01/01/" + std::to_string(p.Exercicio);
    // The screen's 0 and 1 become 1 and 2 for the procedure, and any other choice becomes 0. Tag
    // 277 uses the same mapping.
    const int k = f.t_emp_relatorio == 0 ? 1 : f.t_emp_relatorio == 1 ? 2 : 0;
    const std::vector<TArg> args = {Exe(),
                                    Dat(&TFilterReport::data_inicial),
                                    Dat(&TFilterReport::data_final),
                                    Lpad2(&TFilterReport::elem1),
                                    Txt(&TFilterReport::elem2),
                                    Lpad2(&TFilterReport::subelem1),
                                    Txt(&TFilterReport::subelem2),
                                    Lista(),
                                    Const(k)};
    const bool analitico = f.sintetico != 0;
    // Starts with a comma so that it can be put after both the select list and the GROUP BY, or
    // vanish from both when empty. With sintetico 0 there is one line per element; otherwise one
    // per element and creditor. The creditor range limits the sums in both forms.
    const char* credor = analitico ? ", CRE_NOME, CRE_CPF_CNPJ, CRE_CODIGO" : "";
    TStatement s(
        "SELECT ELEMENTO, ELEMENTO_DESCRICAO, SUM(EMP_VALOR) AS EMP_VALOR,"
        " SUM(LIQ_VALOR) AS LIQ_VALOR, SUM(PAGO_VALOR) AS PAGO_VALOR,"
        " SUM(EMP_VALORLIC) AS EMP_VALORLIC, SUM(LIQ_VALOR_LIC) AS LIQ_VALOR_LIC,"
        " SUM(PAGO_VALOR_LIC) AS PAGO_VALOR_LIC, SUM(TOTAL_EMPENHADO) AS TOTAL_EMPENHADO,"
        " SUM(TOTAL_LIQUIDADO) AS TOTAL_LIQUIDADO, SUM(TOTAL_PAGO) AS TOTAL_PAGO");
    s.Add(credor)
        .Add(" FROM ")
        .Append(Procedimento("SP_REL_COMPARATIVO_DESPESA_LIC", args, f, p))
        .Add(" WHERE 1 = 1")
        .Between("CRE_CODIGO", f.cred1, f.cred2)
        .Add(" GROUP BY ELEMENTO, ELEMENTO_DESCRICAO")
        .Add(credor);
    return s;
}

TStatement TRelGerenciaisEmpenhoDAO::getDatasetMaster356(TReportParams& AParams) const {
    TFilterReport& f = Filter(AParams);
    const TPrologue p = Inicio(AParams, true);
    // An end month that was not given becomes the month of the request. It is written to the
    // filter, not kept locally, because the controller reads the filter after the builder.
    if (f.mes2 < 1)
        f.mes2 = p.Competencia;
    // These names are the columns of the result, and their position gives the month: index 0 is
    // month 1. The list is used to spread the amounts in each branch and again to sum them
    // outside, so the two always agree.
    static const char* meses[] = {"JANEIRO",  "FEVEREIRO", "MARCO",    "ABRIL",
                                  "MAIO",     "JUNHO",     "JULHO",    "AGOSTO",
                                  "SETEMBRO", "OUTUBRO",   "NOVEMBRO", "DEZEMBRO"};
    // One stage of the expense. The stage's own month column is used both to place the amount and
    // to limit it to mes2, so with mes2 at 4 a commitment of February paid in June appears as
    // committed but not as paid.
    const auto ramo = [&](const char* ATipo, const char* AMes, const char* AValor,
                          const char* AJuncao) {
        TStatement r("SELECT '");
        r.Add(ATipo).Add("' AS TIPO, E.TDESP_CODIGO, D.TDES_DESCRICAO");
        // Spreads one amount over twelve columns: a value of 100.00 in month 3 puts 100.00 in
        // MARCO and 0.00 in the other eleven, while TOTAL takes it whatever the month.
        for (int m = 0; m < 12; ++m)
            r.Add(", CASE WHEN ")
                .Add(AMes)
                .Add(" = ")
                .Add(std::to_string(m + 1))
                .Add(" THEN COALESCE(")
                .Add(AValor)
                .Add(", 0) ELSE 0.00 END AS ")
                .Add(meses[m]);
        r.Add(", COALESCE(")
            .Add(AValor)
            .Add(
                ", 0) AS TOTAL,"
                " DESP.DES_ORGAO || '.' || DESP.DES_UNIDADE AS ORGAO_UNIDADE, O.ORG_DESCRICAO"
                " FROM CON_EMPENHO E JOIN TBO_DESPESA DESP ON (E.ID_DESPESA = DESP.ID)"
                " JOIN TBO_ORGAO O ON (O.ID = DESP.ID_ORGAO)"
                " JOIN CON_TIPO_DESPESA D ON (E.TDESP_CODIGO = D.TDES_CODIGO)")
            .Add(AJuncao)
            .Add(" WHERE E.EXE_ANO = ")
            .Value(p.Exercicio)
            .Add(" AND ")
            .Add(AMes)
            .Add(" <= ")
            .Value(f.mes2)
            .Between("E.TDESP_CODIGO", f.tdesp1, f.tdesp2)
            .Between("DESP.DES_PROJAT", f.projat1, f.projat2);
        EmEntidades(r, "E.ENT_CODIGO", p);
        r.Between("DESP.DES_ORGAO", f.orgao1, f.orgao2)
            .Between("DESP.DES_UNIDADE", f.unidade1, f.unidade2);
        return r;
    };
    const char* liq = " JOIN CON_LIQUIDACAO L ON (L.ID_EMPENHO = E.ID)";
    TStatement u;
    // UNION ALL is essential: the branch rows carry no commitment number, so two commitments with
    // the same type, organ, month and value are identical rows, and a plain UNION would count them
    // once.
    u.Append(ramo("EMPENHADO", "E.MES_MES", "E.EMP_VALOR", ""))
        .Add(" UNION ALL ")
        .Append(ramo("LIQUIDADO", "L.LIQ_MES", "L.LIQ_VALOR", liq))
        .Add(" UNION ALL ")
        .Append(ramo("PAGO", "P.PAG_MES", "P.PAG_VALOR",
                     " JOIN CON_LIQUIDACAO L ON (L.ID_EMPENHO = E.ID)"
                     " JOIN CON_PAGAMENTO P ON (P.ID_LIQUIDACAO = L.ID)"));
    TStatement s("SELECT TIPO, TDES_DESCRICAO, CASE WHEN ");
    // When quebra is not 1 both organ columns become null, so the grouping merges all organs into
    // one line per stage and expense type. The GROUP BY uses positions, which saves repeating
    // these expressions with their bound values.
    s.Typed(f.quebra, "INTEGER")
        .Add(" = 1 THEN ORGAO_UNIDADE END AS ORGAO_UNIDADE, CASE WHEN ")
        .Typed(f.quebra, "INTEGER")
        .Add(" = 1 THEN ORG_DESCRICAO END AS ORG_DESCRICAO");
    for (const char* m : meses) s.Add(", SUM(").Add(m).Add(") AS ").Add(m);
    s.Add(", SUM(TOTAL) AS TOTAL FROM (").Append(u).Add(") X WHERE 1 = 1");
    static const char* estagios[] = {"PAGO", "LIQUIDADO", "EMPENHADO"};
    // The range test also guards the array: 1 picks PAGO, 2 LIQUIDADO and 3 EMPENHADO. Any other
    // value leaves the three stages side by side in the result.
    if (f.tipo_pag_empenho >= 1 && f.tipo_pag_empenho <= 3)
        s.Add(" AND TIPO = '").Add(estagios[f.tipo_pag_empenho - 1]).Add("'");
    return s.Add(" GROUP BY 1, 2, 3, 4 ORDER BY 3, 1, 2");
}

TStatement TRelGerenciaisEmpenhoDAO::getDatasetMaster248(TReportParams& AParams) const {
    const TFilterReport& f = Filter(AParams);
    const TPrologue p = Inicio(AParams, false);
    // A branch: the commitment of each movement row, its own amount in AColuna.
    const auto ramo = [&](const char* AColuna, const char* AValor, const char* AFrom,
                          const char* AProprio) {
        TStatement r(
            "SELECT E.EMP_N_EMPENHO, E.ID_DESPESA, E.EXE_ANO, E.ENT_CODIGO,"
            " E.DES_CODREDUZIDO, E.CRE_CODIGO");
        // Each branch fills one of the six amounts and puts zero in the others, all cast to the
        // same type so that the union lines up. A liquidation of 300.00 gives LIQUIDADO 300.00 and
        // five zeros. The names are compared as std::string because comparing the two char
        // pointers would compare addresses.
        for (const char* c : {"EMP_VALOR", "LIQUIDADO", "LIQ_ANUL", "PAGO", "PAG_ANUL", "EMP_ANUL"})
            r.Add(", ")
                .Add(std::string(c) == AColuna
                         ? std::string("CAST(COALESCE(") + AValor + ", 0) AS NUMERIC(18, 2))"
                         : std::string("CAST(0 AS NUMERIC(18, 2))"))
                .Add(" AS ")
                .Add(c);
        // Exercise and entity are tested on the movement's own table, named by AProprio, and not
        // on the commitment. The joined name passed below is a temporary that lives until the call
        // ends, which is long enough because EmEntidades copies it into the statement.
        r.Add(", E.EMP_DATA FROM ")
            .Add(AFrom)
            .Add(" WHERE ")
            .Add(AProprio)
            .Add(".EXE_ANO = ")
            .Value(p.Exercicio);
        EmEntidades(r, (std::string(AProprio) + ".ENT_CODIGO").c_str(), p);
        // The month tested is the commitment's, also in the movement branches: a liquidation made
        // in August for a commitment of March stays out, since only commitments of months 5 to 12
        // are read.
        return r.Add(" AND E.MES_MES BETWEEN 5 AND 12");
    };
    TStatement u;
    u.Append(ramo("EMP_VALOR", "E.EMP_VALOR", "CON_EMPENHO E", "E"))
        .Add(" UNION ALL ")
        .Append(ramo("LIQUIDADO", "L.LIQ_VALOR",
                     "CON_LIQUIDACAO L JOIN CON_EMPENHO E ON (L.ID_EMPENHO = E.ID)", "L"))
        .Add(" UNION ALL ")
        .Append(ramo("LIQ_ANUL", "L.LANU_VALOR",
                     "CON_LIQUIDACAO_ANULACAO L JOIN CON_EMPENHO E ON (L.ID_EMPENHO = E.ID)", "L"))
        .Add(" UNION ALL ")
        .Append(ramo("PAGO", "P.PAG_VALOR",
                     "CON_PAGAMENTO P JOIN CON_EMPENHO E ON (P.ID_EMPENHO = E.ID)", "P"))
        .Add(" UNION ALL ")
        .Append(ramo("PAG_ANUL", "P.PAG_VALOR_ANULADO",
                     "CON_PAGAMENTO_ANUL P JOIN CON_PAGAMENTO PG ON (P.ID_PAGAMENTO = PG.ID)"
                     " JOIN CON_EMPENHO E ON (PG.ID_EMPENHO = E.ID)",
                     "P"))
        .Add(" UNION ALL ")
        .Append(ramo("EMP_ANUL", "AN.ANU_VALOR",
                     "CON_EMPENHO_ANULACAO AN JOIN CON_EMPENHO E ON (AN.ID_EMPENHO = E.ID)", "AN"));
    // Annulments are subtracted before the status is decided. Committed 1000.00 less 100.00
    // annulled is 900.00; liquidated 600.00 less 50.00 is 550.00; 350.00 remains, so the status is
    // 'DESPESA À LIQUIDAR'. At a difference of zero or below it is 'DESPESA LIQUIDADA'.
    TStatement s(
        "SELECT CASE WHEN X.EMPENHADO - COALESCE(X.LIQUIDADO, 0) > 0 THEN 'DESPESA À LIQUIDAR'"
        " ELSE 'DESPESA LIQUIDADA' END AS STATUS, X.EMP_N_EMPENHO AS EMPENHO, X.EXE_ANO,"
        " X.ENT_CODIGO, X.DES_CODREDUZIDO, X.CRE_CODIGO, X.EMPENHADO, X.LIQUIDADO, X.PAGO, X.DATA,"
        " D.DES_ORGAO || '.' || D.DES_UNIDADE || '.' || D.DES_FUNCAO || '.' || D.DES_SUBFUNCAO ||"
        " '.' || D.DES_PROGRAMA || '.' || D.DES_PROJAT || '-' || D.DES_C1 || '.' || D.DES_C2 ||"
        " '.' || D.DES_C3 || '.' || D.DES_C4 || '.' || D.DES_C5 AS DOTACAO, C.CRE_NOME AS CREDOR"
        " FROM (SELECT EMP_N_EMPENHO, EXE_ANO, ENT_CODIGO, DES_CODREDUZIDO, CRE_CODIGO, ID_DESPESA,"
        " SUM(EMP_VALOR) - SUM(EMP_ANUL) AS EMPENHADO, SUM(LIQUIDADO) - SUM(LIQ_ANUL) AS LIQUIDADO,"
        " SUM(PAGO) - SUM(PAG_ANUL) AS PAGO, CAST(EMP_DATA AS DATE) AS DATA FROM (");
    s.Append(u)
        .Add(
            ") M GROUP BY EMP_N_EMPENHO, EXE_ANO, ENT_CODIGO, DES_CODREDUZIDO, CRE_CODIGO,"
            " EMP_DATA, ID_DESPESA) X JOIN TBO_DESPESA D ON (D.ID = X.ID_DESPESA)"
            " JOIN CON_CREDOR C ON (C.CRE_CODIGO = X.CRE_CODIGO) WHERE 1 = 1")
        .Between("D.DES_ORGAO", Zeros(f.orgao1, 2), Zeros(f.orgao2, 2))
        .Between("D.DES_UNIDADE", Zeros(f.unidade1, 3), Zeros(f.unidade2, 3))
        .Between("X.CRE_CODIGO", f.cred1, f.cred2)
        .Between("X.EMP_N_EMPENHO", f.emp1, f.emp2);
    EmEntidades(s, "X.ENT_CODIGO", p);
    // A commitment annulled in full nets to 0 and is left out, whatever the choice of tipo_cons.
    s.Add(" AND X.EMPENHADO > 0");
    // Payment is tested on the net amount, so a payment annulled in full counts as unpaid. A
    // tipo_cons other than 1 or 2 keeps both kinds.
    if (f.tipo_cons == 1)
        s.Add(" AND COALESCE(X.PAGO, 0) > 0");
    else if (f.tipo_cons == 2)
        s.Add(" AND COALESCE(X.PAGO, 0) = 0");
    return s.Add(" ORDER BY 1, 2");
}

TStatement TRelGerenciaisEmpenhoDAO::getDatasetMaster284(TReportParams& AParams) const {
    const TFilterReport& f = Filter(AParams);
    const TPrologue p = Inicio(AParams, true);
    const auto ramo = [&](const char* AJuncao, const char* AEmp, const char* ALiq,
                          const char* AAnul) {
        // FONTE joins group, specification and a destination padded to seven: 1, 500 and "12" read
        // "1500.0000012". Each part has its COALESCE because one null would turn the whole
        // concatenation null, and FONTE is a grouping column.
        TStatement r(
            "SELECT E.ENT_CODIGO, E.DES_CODREDUZIDO, ET.ENT_NOME, E.EMP_N_EMPENHO,"
            " E.EMP_DATA, C.CRE_CODIGO, C.CRE_NOME, COALESCE(CAST(F.DRGRP_CODIGO AS"
            " VARCHAR(10)), '') || COALESCE(CAST(F.DRESP_CODIGO AS VARCHAR(10)), '') || '.' || "
            "LPAD(COALESCE(F.DESTREC_CODIGO, ''),"
            " 7, '0') AS FONTE, E.TDESP_CODIGO, TD.TDES_DESCRICAO, D.DES_ORGAO || '.' ||"
            " D.DES_UNIDADE AS ORGAO_UNIDADE, O.ORG_DESCRICAO, ");
        // The three amounts arrive as SQL text, either a column or "0". The cast gives the zeros
        // the same type as the real amounts, so each column of the union has one type.
        r.Add("CAST(COALESCE(")
            .Add(AEmp)
            .Add(", 0) AS NUMERIC(18, 2)) AS EMP_VALOR, CAST(COALESCE(")
            .Add(ALiq)
            .Add(", 0) AS NUMERIC(18, 2)) AS LIQUIDADO, CAST(COALESCE(")
            .Add(AAnul)
            .Add(
                ", 0) AS NUMERIC(18, 2)) AS ANULADO FROM CON_EMPENHO E"
                " JOIN CON_CREDOR C ON (C.CRE_CODIGO = E.CRE_CODIGO)"
                " JOIN CON_ENTIDADE ET ON (ET.ENT_CODIGO = E.ENT_CODIGO)"
                " JOIN TBO_DESPESA D ON (E.ID_DESPESA = D.ID)"
                " JOIN CON_TIPO_DESPESA TD ON (TD.TDES_CODIGO = E.TDESP_CODIGO)"
                " JOIN TBO_ORGAO O ON (O.ID = D.ID_ORGAO)")
            .Add(AJuncao)
            .Add(" WHERE E.EXE_ANO = ")
            .Value(p.Exercicio)
            .Between("E.CRE_CODIGO", f.cred1, f.cred2)
            .Between("E.EMP_N_EMPENHO", f.emp1, f.emp2)
            .Between("F.IDUSO || F.FONTE", f.fonte1, f.fonte2)
            .Between("D.DES_ORGAO", Zeros(f.orgao1, 2), Zeros(f.orgao2, 2))
            .Between("D.DES_UNIDADE", Zeros(f.unidade1, 3), Zeros(f.unidade2, 3))
            .Between("F.DESDOBRAMENTO", Numero(f.desdobramento1, "desdobramento1"),
                     Numero(f.desdobramento2, "desdobramento2"))
            .Between("D.DES_FUNCAO", f.funcao1, f.funcao2)
            .Between("E.TDESP_CODIGO", f.tdesp1, f.tdesp2);
        EmEntidades(r, "E.ENT_CODIGO", p);
        return r;
    };
    TStatement u;
    // The alias F is a different source table in each branch, which lets the shared filters on
    // source and desdobramento work on the movement's own split. An annulled liquidation enters as
    // a negative LIQUIDADO and an annulled commitment as a positive ANULADO. With 1000.00
    // committed, 100.00 annulled, 700.00 liquidated and 50.00 of that undone, ALIQUIDAR is 1000.00
    // - 650.00 - 100.00 = 250.00.
    u.Append(ramo(" JOIN CON_EMPENHO_FONTE F ON (F.ID_EMPENHO = E.ID)", "F.VALOR", "0", "0"))
        .Add(" UNION ALL ")
        .Append(ramo(" JOIN CON_EMPENHO_ANULACAO EA ON (EA.ID_EMPENHO = E.ID)"
                     " JOIN CON_EMPENHO_ANULACAO_FONTE F ON (F.ID_EMPENHO_ANUL = EA.ID)",
                     "0", "0", "F.VALOR_ANULACAO"))
        .Add(" UNION ALL ")
        .Append(ramo(" JOIN CON_LIQUIDACAO L ON (L.ID_EMPENHO = E.ID)"
                     " JOIN CON_LIQUIDACAO_FONTE F ON (F.ID_LIQUIDACAO = L.ID)",
                     "0", "F.VALOR", "0"))
        .Add(" UNION ALL ")
        .Append(ramo(" JOIN CON_LIQUIDACAO_ANULACAO LA ON (LA.ID_EMPENHO = E.ID)"
                     " JOIN CON_LIQUIDACAO_ANULACAO_FONTE F ON (F.ID_LIQUIDACAOANUL = LA.ID)",
                     "0", "-F.VALOR_ANULACAO", "0"));
    // The same twelve columns that the select takes without a sum, in another order. The two lists
    // must change together.
    const char* grupo =
        "ENT_CODIGO, ENT_NOME, DES_CODREDUZIDO, EMP_N_EMPENHO, EMP_DATA, CRE_CODIGO,"
        " CRE_NOME, FONTE, TDESP_CODIGO, TDES_DESCRICAO, ORGAO_UNIDADE, ORG_DESCRICAO";
    TStatement s(
        "SELECT ENT_CODIGO, DES_CODREDUZIDO, ENT_NOME, EMP_N_EMPENHO, EMP_DATA, CRE_CODIGO,"
        " CRE_NOME, FONTE, TDESP_CODIGO, TDES_DESCRICAO, ORGAO_UNIDADE, ORG_DESCRICAO,"
        " SUM(EMP_VALOR) AS EMP_VALOR, SUM(LIQUIDADO) AS LIQ_VALOR,"
        " SUM(EMP_VALOR - LIQUIDADO - ANULADO) AS ALIQUIDAR FROM (");
    // Settled commitments, with a balance of exactly zero, are dropped. The test is "different
    // from", so a negative balance is still shown.
    s.Append(u)
        .Add(") M GROUP BY ")
        .Add(grupo)
        .Add(
            " HAVING COALESCE(SUM(EMP_VALOR), 0) - (COALESCE(SUM(LIQUIDADO), 0) +"
            " COALESCE(SUM(ANULADO), 0)) <> 0.00");
    // Added to the HAVING and not to the WHERE, since it tests a sum over the group; it must
    // therefore come before the ORDER BY is written.
    if (SoAnulados(f))
        s.Add(" AND COALESCE(SUM(ANULADO), 0) = 0.00");
    // The numbers are positions in the select list: 11 is ORGAO_UNIDADE and 9 is TDESP_CODIGO.
    // Inserting a column before them shifts the order without any error. Each prefix ends in a
    // comma because the fixed positions always follow.
    s.Add(" ORDER BY ");
    if (f.quebra == 1)
        s.Add("11, ");
    if (f.tdesp1 != 0 || f.tdesp2 != 999999999)
        s.Add("9, ");
    return s.Add("1, 2, 3, 4, 5, 6");
}

TStatement TRelGerenciaisEmpenhoDAO::getDatasetMaster275(TReportParams& AParams) const {
    TFilterReport& f = Filter(AParams);
    const TPrologue p = Inicio(AParams, true);
    // Months that were not given take the month of the request, each on its own, so a filter with
    // only mes1 runs from that month to the current one.
    if (f.mes1 <= 0)
        f.mes1 = p.Competencia;
    if (f.mes2 <= 0)
        f.mes2 = p.Competencia;
    const std::string ano = std::to_string(p.Exercicio);
    // The period goes from the first day of mes1 to the last day of mes2: months 2 and 2 of 2024
    // give "01/2/2024" and "29/2/2024". Both fields are written before the procedure call is
    // built, since its arguments read them from the filter at that point.
    f.data_inicial = "01/" + std::to_string(f.mes1) + "/" + ano;
    f.data_final =
        std::to_string(DiasDoMes(f.mes2, p.Exercicio)) + "/" + std::to_string(f.mes2) + "/" + ano;
    const std::vector<TArg> args = {Const(1),
                                    Exe(),
                                    Const(1900),
                                    Exe(),
                                    Const(0),
                                    Const(99999999),
                                    Dat(&TFilterReport::data_inicial),
                                    Dat(&TFilterReport::data_final),
                                    Const(0),
                                    Const(1),
                                    Lista(),
                                    Const(std::string("S"))};
    // Function and sub-function are cut out of FUNCIONAL by position: characters 8 and 9, then 11
    // to 13. The joins and the filters below rely on the same positions.
    TStatement inner(
        "SELECT SUBSTRING(SP.FUNCIONAL FROM 8 FOR 2) AS DES_FUNCAO, F.FUN_DESCRICAO,"
        " SUBSTRING(SP.FUNCIONAL FROM 11 FOR 3) AS DES_SUBFUNCAO, SF.SUB_DESCRICAO,"
        " SP.FONTE_RECURSOS");
    // Turns rows into columns by TIPO_EMP: type 2 feeds the three NPROCESSADO columns and type 1
    // the three PROCESSADO ones. A type 2 row with EMP 80.00 gives EMP_NPROCESSADO 80.00 and
    // EMP_VALOR_PROCESSADO 0.00, so the sums outside never mix the two.
    for (const auto& [coluna, tipo, valor] : std::vector<std::tuple<const char*, int, const char*>>{
             {"EMP_NPROCESSADO", 2, "EMP"},
             {"PAGO_NPROCESSADO", 2, "PAGO"},
             {"CANCELADO_NPROCESSADO", 2, "ANUL"},
             {"EMP_VALOR_PROCESSADO", 1, "EMP"},
             {"PAGO_PROCESSADO", 1, "PAGO"},
             {"CANCELADO_PROCESSADO", 1, "ANUL"}})
        inner.Add(", CASE WHEN SP.TIPO_EMP = ")
            .Add(std::to_string(tipo))
            .Add(" THEN COALESCE(SP.")
            .Add(valor)
            .Add(", 0) ELSE 0.00 END AS ")
            .Add(coluna);
    // The sub-function table is reduced to one row per code before it is joined. Without that, a
    // code listed several times would repeat each row of the procedure and multiply the sums; MIN
    // merely picks one of its descriptions.
    inner.Add(" FROM ")
        .Append(Procedimento("CON_SEL_RESTOS_EMP", args, f, p))
        .Add(
            " SP JOIN TBO_FUNCAO F ON (F.FUN_FUNCAO = SUBSTRING(SP.FUNCIONAL FROM 8 FOR 2))"
            " JOIN (SELECT SUB_SUBFUNCAO, MIN(SUB_DESCRICAO) AS SUB_DESCRICAO FROM TBO_SUBFUNCAO"
            " GROUP BY SUB_SUBFUNCAO) SF ON (SF.SUB_SUBFUNCAO = SUBSTRING(SP.FUNCIONAL FROM 11 FOR "
            "3))"
            " WHERE 1 = 1")
        .Between("SP.IDUSO || SP.FONTE", f.fonte1, f.fonte2)
        .Between("SP.DETALHAMENTO", Numero(f.desdobramento1, "desdobramento1"),
                 Numero(f.desdobramento2, "desdobramento2"))
        .Between("F.FUN_FUNCAO", f.funcao1, f.funcao2)
        .Between("SF.SUB_SUBFUNCAO", f.subfuncao1, f.subfuncao2);
    // Unless the flag is "S", the source is replaced by a typed null, and the GROUP BY on position
    // 5 then merges the sources into one line per sub-function.
    const bool separar = TAscii::Trim(f.separarfonterecursos) == "S";
    TStatement s("SELECT DES_FUNCAO, FUN_DESCRICAO, DES_SUBFUNCAO, SUB_DESCRICAO, ");
    // A negative paid total is shown as 0.00. The limit is applied to the sum and not to each row,
    // so reversals still offset payments inside the group.
    s.Add(separar ? "FONTE_RECURSOS" : "CAST(NULL AS VARCHAR(20))")
        .Add(
            " AS FONTE_RECURSOS, SUM(EMP_NPROCESSADO) AS NPROCVALOR,"
            " IIF(SUM(PAGO_NPROCESSADO) < 0.00, 0.00, SUM(PAGO_NPROCESSADO)) AS NPROCPAGO,"
            " SUM(CANCELADO_NPROCESSADO) AS NPROCCANC, SUM(EMP_VALOR_PROCESSADO) AS PROCVALOR,"
            " IIF(SUM(PAGO_PROCESSADO) < 0.00, 0.00, SUM(PAGO_PROCESSADO)) AS PROCPAGO,"
            " SUM(CANCELADO_PROCESSADO) AS PROCCANC FROM (")
        .Append(inner)
        .Add(") X GROUP BY 1, 2, 3, 4, 5");
    return s;
}

TStatement TRelGerenciaisEmpenhoDAO::getDatasetMaster277(TReportParams& AParams) const {
    const TFilterReport& f = Filter(AParams);
    const TPrologue p = Inicio(AParams, true);
    const int k = f.t_emp_relatorio == 0 ? 1 : f.t_emp_relatorio == 1 ? 2 : 0;
    // Conditions common to the two branches. They work on both because each names its payment
    // table A and its order table OP; renaming either alias in one branch breaks this.
    const auto comum = [&](TStatement& r) {
        r.Between("A.DATA_ANULACAO", Data(f.data_inicial), Data(f.data_final))
            .Add(" AND POSITION(',' || A.ENT_CODIGO || ',' IN ")
            .Typed(p.EntreVirgulas(), "VARCHAR(2000)")
            .Add(") <> 0")
            .Between("A.EMP_N_EMPENHO", f.emp1, f.emp2)
            .Between("OP.OP_NUMERO", f.op1, f.op2);
    };
    // The payment's value is read by a subquery, so an annulment whose payment is not found keeps
    // its row with PAG_VALOR null. This branch has no commitment year and gives a null cast to
    // INTEGER, which holds the place and the type of the restos branch's EMP_ANO.
    TStatement orc(
        "SELECT 1 AS TIPO, OP.OP_NUMERO, D.DES_ORGAO, D.DES_UNIDADE, A.PAG_NUMERO,"
        " A.EMP_N_EMPENHO, CAST(NULL AS INTEGER) AS EMP_ANO, A.EXE_ANO,"
        " A.ENT_CODIGO || ' - ' || ENT.ENT_NOME AS ENTIDADE, A.DATA_ANULACAO,"
        " COALESCE(D.FONTE_IDUSO, 0) || COALESCE(D.FONTE_RECURSOS, '999') AS FONTE_RECURSOS,"
        " A.MES_ANULACAO, A.PAG_VALOR_ANULADO, (SELECT FIRST 1 PG.PAG_VALOR FROM CON_PAGAMENTO PG"
        " WHERE PG.PAG_NUMERO = A.PAG_NUMERO AND PG.EMP_N_EMPENHO = A.EMP_N_EMPENHO"
        " AND PG.ENT_CODIGO = A.ENT_CODIGO AND PG.EXE_ANO = A.EXE_ANO"
        " AND PG.LIQ_NUMERO = A.LIQ_NUMERO) AS PAG_VALOR, C.CRE_NOME"
        " FROM CON_PAGAMENTO_ANUL A JOIN CON_EMPENHO E ON (E.EMP_N_EMPENHO = A.EMP_N_EMPENHO"
        " AND E.EXE_ANO = A.EXE_ANO AND E.ENT_CODIGO = A.ENT_CODIGO)"
        " JOIN TBO_DESPESA D ON (E.DES_CODREDUZIDO = D.DES_CODREDUZIDO AND D.EXE_ANO = E.EXE_ANO"
        " AND D.ENT_CODIGO = E.ENT_CODIGO)"
        " JOIN CON_OP OP ON (A.PAG_NUMERO = OP.PAG_NUMERO AND A.EMP_N_EMPENHO = OP.EMP_N_NUMERO"
        " AND OP.ENT_CODIGO = A.ENT_CODIGO AND OP.EXE_ANO = A.EXE_ANO AND OP.OP_TIPO = 0)"
        " JOIN CON_CREDOR C ON (C.CRE_CODIGO = E.CRE_CODIGO)"
        " JOIN CON_ENTIDADE ENT ON (ENT.ENT_CODIGO = A.ENT_CODIGO)"
        " WHERE COALESCE(A.PAG_VALOR_ANULADO, 0) <> 0 AND A.EXE_ANO = ");
    orc.Value(p.Exercicio)
        .Between("D.DES_ORGAO", Zeros(f.orgao1, 2), Zeros(f.orgao2, 2))
        .Between("D.DES_UNIDADE", Zeros(f.unidade1, 3), Zeros(f.unidade2, 3));
    comum(orc);
    // The test has the same result for all rows, so it switches the whole branch: k of 0 or 1
    // keeps it, 2 empties it. The restos branch does the same with 0 and 2, so k = 0 lists both.
    orc.Add(" AND ").Typed(k, "INTEGER").Add(" IN (0, 1)");
    // The restos branch: what was annulled of the payment, beside the payment's own value.
    TStatement res(
        "SELECT 2, OP.OP_NUMERO, E.DES_ORGAO, E.DES_UNIDADE, A.PAG_NUMERO, A.EMP_N_EMPENHO,"
        " A.EMP_ANO, A.EXE_ANO, A.ENT_CODIGO || ' - ' || ENT.ENT_NOME, A.DATA_ANULACAO,"
        " COALESCE(E.FONTE_IDUSO, 0) || COALESCE(E.FONTE_RECURSOS, '999'), A.MES_ANULACAO,"
        " A.VALOR_ANULACAO, A.PAG_VALOR, C.CRE_NOME"
        " FROM CON_PAGAMENTO_RESTOS A JOIN CON_EMPENHO_RESTOS E ON (E.EMP_N_EMPENHO ="
        " A.EMP_N_EMPENHO AND E.EMP_ANO = A.EMP_ANO AND E.EXE_ANO = A.EXE_ANO"
        " AND E.ENT_CODIGO = A.ENT_CODIGO) JOIN CON_CREDOR C ON (C.CRE_CODIGO = E.CRE_CODIGO)"
        " JOIN CON_OP OP ON (A.PAG_NUMERO = OP.PAG_NUMERO AND A.EMP_N_EMPENHO = OP.EMP_N_NUMERO"
        " AND OP.ENT_CODIGO = A.ENT_CODIGO AND OP.EXE_ANO = A.EXE_ANO AND OP.OP_TIPO = 2"
        " AND A.EMP_ANO = OP.EMP_ANO) JOIN CON_ENTIDADE ENT ON (ENT.ENT_CODIGO = A.ENT_CODIGO)"
        " WHERE A.VALOR_ANULACAO <> 0 AND A.EXE_ANO = ");
    res.Value(p.Exercicio)
        .Between("E.DES_ORGAO", Zeros(f.orgao1, 2), Zeros(f.orgao2, 2))
        .Between("E.DES_UNIDADE", Zeros(f.unidade1, 3), Zeros(f.unidade2, 3));
    comum(res);
    res.Add(" AND ").Typed(k, "INTEGER").Add(" IN (0, 2)");
    TStatement s;
    // The union matches by position and takes its column names from the first part, so orc must
    // come first and the fifteen columns of both lists must keep the same order.
    return s.Append(orc).Add(" UNION ALL ").Append(res);
}

TStatement TRelGerenciaisEmpenhoDAO::getDatasetMaster331(TReportParams& AParams) const {
    const TFilterReport& f = Filter(AParams);
    const TPrologue p = Inicio(AParams, true);
    TStatement s("SELECT * FROM ");
    s.Append(
         Procedimento("SP_REL_ANULACAO",
                      {Exe(), Int(&TFilterReport::tipo_relatorio_anul),
                       Dat(&TFilterReport::data_inicial), Dat(&TFilterReport::data_final), Lista()},
                      f, p))
        .Add(" WHERE 1 = 1");
    // A row without a desdobramento or without an order number counts as 0, so a range starting at
    // 0 keeps it. The nature codes are compared directly with CAT_CODREDUZIDO here, while tag 247
    // first turns them into a range of texts.
    Condicoes(s,
              {{"FONTE_IDUSO || FONTE_RECURSOS",
                {Txt(&TFilterReport::fonte1), Txt(&TFilterReport::fonte2)}},
               {"COALESCE(DESDOBRAMENTO_FONTE, 0)",
                {Num(&TFilterReport::desdobramento1, "desdobramento1"),
                 Num(&TFilterReport::desdobramento2, "desdobramento2")}},
               {"CAT_CODREDUZIDO", {Int(&TFilterReport::natdesp1), Int(&TFilterReport::natdesp2)}},
               {"COALESCE(OP_NUMERO, 0)", {Int(&TFilterReport::op1), Int(&TFilterReport::op2)}}},
              f, p);
    return s;
}

TStatement TRelGerenciaisEmpenhoDAO::getDatasetMaster427(TReportParams& AParams) const {
    const TFilterReport& f = Filter(AParams);
    const TPrologue p = Inicio(AParams, true);
    TStatement s("SELECT * FROM ");
    // The same arguments and conditions as the per-diem list of tag 342, over another procedure.
    // The prestacao filter is not applied here.
    s.Append(Procedimento("SP_CON_PAGAMENTO_DIARIAS", ArgsDiarias(), f, p)).Add(" WHERE 1 = 1");
    Condicoes(s, CondDiarias(), f, p);
    return s;
}

TStatement TRelGerenciaisEmpenhoDAO::getDatasetMaster430(TReportParams& AParams) const {
    const TFilterReport& f = Filter(AParams);
    const TPrologue p = Inicio(AParams, true);
    // The controller inverted the flag: "S" now means the last four exercises.
    const int inicio = TAscii::Trim(f.somentenoexercicio) == "S" ? p.Exercicio - 3 : p.Exercicio;
    // The three branches receive the same first year. For exercise 2024 it is 2021 with the flag
    // at "S" and 2024 otherwise. The annulments carry negative amounts, so leaving that branch out
    // would show payments gross.
    TStatement u;
    u.Append(OrigemRecursos(f, p, TRamo::Pagamentos, inicio))
        .Add(" UNION ALL ")
        .Append(OrigemRecursos(f, p, TRamo::PagamentosRestos, inicio))
        .Add(" UNION ALL ")
        .Append(OrigemRecursos(f, p, TRamo::Anulacoes, inicio));
    // The year is part of the grouping, so a creditor has a separate line for each exercise and
    // not one accumulated total. The category's description is not grouped; MAX picks one so that
    // it cannot split a line.
    TStatement s(
        "SELECT EXE_ANO, CRE_NOME, CRE_CODIGO, DOTACAO, ENT_CODIGO, ENT_NOME,"
        " MAX(CAT_DESCRICAO) AS CAT_DESCRICAO,"
        " SUM(RECURSOS_VINCULADOS) AS RECURSOS_VINCULADOS,"
        " SUM(RECURSOS_NVINCULADOS) AS RECURSOS_NVINCULADOS,"
        " SUM(RECURSOS_VINCULADOS + RECURSOS_NVINCULADOS) AS TOTAL FROM (");
    return s.Append(u).Add(
        ") X GROUP BY CRE_CODIGO, DOTACAO, CRE_NOME, ENT_CODIGO, ENT_NOME, EXE_ANO");
}

TStatement TRelGerenciaisEmpenhoDAO::getDatasetMaster344(TReportParams& AParams) const {
    // With the flag off the condition is skipped and the commitments without an annulment are
    // listed as well. A null ANUL counts as zero and does not pass the test.
    return Requisicoes(AParams, {"COALESCE(ANUL, 0) <> 0", {}, SoAnulados});
}

TStatement TRelGerenciaisEmpenhoDAO::getDatasetMaster399(TReportParams& AParams) const {
    // Keeps what is still to be liquidated. The COALESCE matters for a commitment with no
    // liquidation: 500.00 against null would compare as unknown and be lost, while 500.00 against
    // 0 is kept.
    return Requisicoes(AParams, {"COALESCE(EMP, 0) > COALESCE(LIQ, 0)", {}});
}

TStatement TRelGerenciaisEmpenhoDAO::getDatasetMaster419(TReportParams& AParams) const {
    const TFilterReport& f = Filter(AParams);
    const TPrologue p = Inicio(AParams, true);
    TStatement s(
        "SELECT ENT_CODIGO, ENT_NOME, TIPO, CODIGO, DESCRICAO, CRE_CODIGO, CRE_NOME,"
        " CPFCNPJ, EMP_ANO, EMP_N_EMPENHO, LIQ_NUMERO, LIQ_DATA, VALOR_RETIDO, COC_CODIGO,"
        " NOTA_FISCAL FROM ");
    // There is no WHERE here: period, commitments, creditors and entities are all limited by the
    // procedure through its arguments, whose order must follow its signature.
    return s.Append(
        Procedimento("SP_LIST_REINF_LIQ_NAORETIDA",
                     {Exe(), Dat(&TFilterReport::data_inicial), Dat(&TFilterReport::data_final),
                      Int(&TFilterReport::emp1), Int(&TFilterReport::emp2),
                      Int(&TFilterReport::cred1), Int(&TFilterReport::cred2), Lista()},
                     f, p));
}

TStatement TRelGerenciaisEmpenhoDAO::getDatasetMaster423(TReportParams& AParams) const {
    const TFilterReport& f = Filter(AParams);
    const TPrologue p = Inicio(AParams, true);
    // Both parts read the STN descriptions of the server's state ('MS' when it has none).
    std::string uf = TAscii::Trim(TLibFunctions::getVersaoEstado());
    if (uf.empty())
        uf = "MS";
    // FONTE joins the source and its destination code with a dot. When the code is null the
    // COALESCE leaves the source and the dot, such as "1500.", where a plain concatenation would
    // give null.
    TStatement s(
        "SELECT A.LIQ_NUMERO, A.EMP_N_EMPENHO, A.ENT_CODIGO, A.EXE_ANO, A.EMP_ANO,"
        " A.CDLICITACAO, A.CDREQUISICAO, A.NRREQUISICAO, A.UTILIZACAO, A.DTREQUISICAO,"
        " A.LIQ_DATA, A.LIQ_HISTORICO, A.LIQ_VALOR, A.CRE_CODIGO, A.CRE_NOME,"
        " A.FONTE_RECURSOS || '.' || COALESCE(A.DESTREC_CODIGO, '') AS FONTE,"
        " A.DESTREC_DESCRICAO, A.ENT_NOME, A.VALOR_TOTAL, A.VALOR_ANULADO FROM (");
    // The exercise's part and the restos' part get the same state, so both take their descriptions
    // from one version. The ordering is written after the union and sorts the two parts together,
    // by entity and source first.
    s.Append(LiquidacaoRequisicao(f, p, false, uf))
        .Add(" UNION ALL ")
        .Append(LiquidacaoRequisicao(f, p, true, uf))
        .Add(
            ") A ORDER BY A.ENT_CODIGO, A.FONTE_RECURSOS, A.DESTREC_CODIGO, A.EMP_N_EMPENHO,"
            " A.EXE_ANO, A.EMP_ANO");
    return s;
}
