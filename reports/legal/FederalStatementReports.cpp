/*
 * Defines federal statement prints: health, SISTN, spending, transfers, budget equilibrium,
 * monthly estimates and a financial verification. One function per group returns a TMember tying
 * report tags to data sets, a template and often print variables. A data set is either a procedure
 * with its arguments in order or a builder that assembles SQL and opens it. The groups share the
 * print's filter: some Prepare steps rewrite it in place, and the data sets and variables read the
 * rewritten values, so Prepare must come first and run once per print. Build collects the members
 * into one static list for registration.
 */
#include "reports/legal/FederalStatementReports.hpp"

#include <cctype>
#include <string>
#include <tuple>

#include "domain/accounting/AccountingValidation.hpp"
#include "domain/budget/TboDespesaDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/DataSet.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportValue.hpp"

namespace FederalStatementReportsDetail {

using namespace legal_family;
using F = TFilterReport;
using TBinds = TDataSetRow::TBinds;

int Tag(TPrint& APrint) { return APrint.Params().TagRelatorio; }
// Trims the stored value but not the literal, and compares case-sensitively: " S " matches "S",
// "s" does not.
bool Is(const std::string& AValue, const char* AText) { return TAscii::Trim(AValue) == AText; }


// Wrapping the code in commas prevents partial matches: entity 2 is sought as ",2,", which is not
// found in ",1,12,". The bound list therefore needs a comma at both ends as well, or its first and
// last entities would be missed. The caller's alias must have an ENT_CODIGO column, and the
// statement must bind LISTA.
std::string NaLista(const std::string& AAlias) {
    return "POSITION(',' || " + AAlias + ".ENT_CODIGO || ',' IN CAST(:LISTA AS VARCHAR(2000))) > 0";
}

// Upper-cases a caption byte by byte, then handles the cedilla on its own, because toupper does
// not convert a two-byte UTF-8 letter. The cedilla is the one accented letter in the Portuguese
// month names, as in março; text with other accents would need more pairs in the table.
std::string Upper(std::string AText) {
    static const std::pair<const char*, const char*> kAccents[] = {{"ç", "Ç"}};
    for (char& c : AText)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    // Both spellings take two bytes in UTF-8, hence the fixed replace length of 2. The search ends
    // because the replacement does not contain the lower-case form.
    for (const auto& [lower, upper] : kAccents)
        for (size_t at; (at = AText.find(lower)) != std::string::npos;) AText.replace(at, 2, upper);
    return AText;
}

// Turns the "S" flag into the number 1 for the SIOPS procedures; blank or any other text gives 0.
// The personnel statement passes the same filter field as a letter instead.
TArg Patronal() {
    return Valor([](TPrint& P) {
        return TFieldValue(Is(P.Filter().desprezar_valores_obrigacoes_patronais, "S") ? 1 : 0);
    });
}

// ---------------------------------------------------------------------------------------------
// SIOPS (tags 237, 238, 250, 251, 341, 387).

void PreparaSiops(TPrint& P) {
    // Settles the months first and classifies them afterwards. On entry rel_anual may be a period
    // index, on exit it is a period class, so a second run would misread it: index 0 becomes class
    // 1, which as an index would mean January to February.
    TFilterReport& f = P.Filter();
    f.tipo = 1;
    if (Tag(P) == 250 || Tag(P) == 251) {
        // Row 0 is the whole year and rows 1 to 6 are the two-month periods, so rel_anual 3
        // selects months 5 and 6.
        static const int kMeses[][2] = {{1, 12}, {1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}, {11, 12}};
        // An index outside the table leaves the filter's own months untouched, and also keeps the
        // array access in bounds.
        if (f.rel_anual >= 0 && f.rel_anual <= 6) {
            f.mes1 = kMeses[f.rel_anual][0];
            f.mes2 = kMeses[f.rel_anual][1];
        }
    }
    // Classes: 1 the full year, 2 the first half, 3 the second half, 0 anything else. PeriodoSiops
    // relies on these numbers. Months 5 to 6 give 0, and the caption is then worked out from the
    // months.
    f.rel_anual = f.mes1 == 1 && f.mes2 == 12 ? 1 : f.mes1 == 1 && f.mes2 == 6 ? 2 : f.mes1 == 7 && f.mes2 == 12 ? 3 : 0;
}

// Builds the period caption from the class PreparaSiops left in rel_anual, so it must not be
// called before that step.
std::string PeriodoSiops(TPrint& P) {
    const TFilterReport& f = P.Filter();
    switch (f.rel_anual) {
        case 1: return "Anual";
        case 2: return "1º Semestre";
        case 3: return "2º Semestre";
        default: break;
    }
    // An odd first month starts a two-month period: 5 gives (5 + 1) / 2 = 3, "3º Bimestre". mes2
    // is not looked at here. Other tags, and even first months, fall through to the plain month
    // range.
    if ((Tag(P) == 250 || Tag(P) == 251) && f.mes1 % 2 == 1 && f.mes1 >= 1 && f.mes1 <= 11)
        return std::to_string((f.mes1 + 1) / 2) + "º Bimestre";
    return Mes(f.mes1) + "/" + Mes(f.mes2);
}

// Tag 341: the closing's expense balances by source, function, subfunction and nature.
std::shared_ptr<IDataSet> ExecucaoDespesaSiops(TPrint& P) {
    const TFilterReport& f = P.Filter();
    const int exercicio = P.Values.Exercicio;
    // The nature's title comes from a different table after 2024: up to then it is found through
    // digits 5-6 and 7-8 of the nature, from 2025 through the whole code. When the lookup finds
    // nothing, the COALESCE in the main query falls back to the element's description.
    const std::string natureza =
        exercicio > 2024
            ? "(SELECT FIRST 1 T.DESCRICAO FROM TI_DESPESA T WHERE T.EXE_ANO = D.ANO AND"
              " T.DES_C1 || T.DES_C2 || T.DES_C3 || T.DES_C4 || T.DES_C5 = D.CONTANATUREZA)"
            : "(SELECT FIRST 1 S.SUB_DESCRICAO FROM TI_SUBELEMENTO S WHERE S.EXE_ANO = D.ANO"
              " AND S.VERSAO_ESTADO = :VERSAO AND S.SUB_ELEMENTO = SUBSTRING(D.CONTANATUREZA FROM 5 FOR 2)"
              " AND S.SUB_SUBELEMENTO = SUBSTRING(D.CONTANATUREZA FROM 7 FOR 2))";
    // The source's title from the register by its code, else the one the balance row carries
    // (the balances name a source with its use in front, 1500, the register without it).
    const std::string linhas =
        "SELECT D.FONTERECURSOS, COALESCE(FR.DESCRICAO, D.FONTE_DESCRICAO) AS DESCRICAO_FONTE, D.FUNCAO,"
        " (SELECT FIRST 1 FU.FUN_DESCRICAO FROM TBO_FUNCAO FU WHERE FU.FUN_FUNCAO = D.FUNCAO) AS FUN_DESCRICAO,"
        " D.SUBFUNCAO,"
        " (SELECT FIRST 1 SU.SUB_DESCRICAO FROM TBO_SUBFUNCAO SU WHERE SU.SUB_SUBFUNCAO = D.SUBFUNCAO) AS SUB_DESCRICAO,"
        " D.CONTANATUREZA, CAST(COALESCE(" + natureza + ", E.ELDE_DESCRICAO) AS VARCHAR(250)) AS DESCRICAO,"
        " D.ORCADO, D.CRED_SUP, D.CRED_ESP, D.CRED_REDUZIDO, D.REALIZADO, D.LIQUIDADO, D.PAGOS"
        " FROM CON_NCDESPESAS D"
        " LEFT JOIN TBO_FONTE_RECURSOS FR ON FR.CODIGO = CASE WHEN TRIM(D.FONTERECURSOS) SIMILAR TO '[0-9]{1,9}'"
        " THEN CAST(TRIM(D.FONTERECURSOS) AS INTEGER) END AND FR.EXE_ANO = D.ANO AND FR.VERSAO_ESTADO = :VERSAO"
        " JOIN TI_ELEMENTO E ON E.ELDE_CODIGO = SUBSTRING(D.CONTANATUREZA FROM 5 FOR 2) AND E.EXE_ANO = D.ANO"
        " AND E.VERSAO_ESTADO = :VERSAO"
        " WHERE D.ANO = :EXE_ANO AND (D.MES = 99 OR D.MES BETWEEN :MES1 AND :MES2)"
        " AND D.FONTERECURSOS BETWEEN :FONTE1 AND :FONTE2 AND D.FUNCAO BETWEEN :FUNCAO1 AND :FUNCAO2"
        " AND D.SUBFUNCAO BETWEEN :SUBFUNCAO1 AND :SUBFUNCAO2 AND " + NaLista("D");
    // Sums the balance rows per source, function, subfunction and nature. ATUALIZADO is the budget
    // plus both kinds of credit less the reductions: 1000 + 200 + 50 - 100 = 1150. GROUP BY goes
    // by position, so the eight descriptive columns must stay first in the select list.
    const std::string sql =
        "SELECT X.FONTERECURSOS, X.DESCRICAO_FONTE, X.FUNCAO, X.FUN_DESCRICAO, X.SUBFUNCAO, X.SUB_DESCRICAO,"
        " X.CONTANATUREZA, X.DESCRICAO, COALESCE(SUM(X.ORCADO), 0) AS ORCADO,"
        " COALESCE(SUM(X.ORCADO), 0) + COALESCE(SUM(X.CRED_SUP), 0) + COALESCE(SUM(X.CRED_ESP), 0)"
        " - COALESCE(SUM(X.CRED_REDUZIDO), 0) AS ATUALIZADO,"
        " COALESCE(SUM(X.REALIZADO), 0) AS REALIZADO, COALESCE(SUM(X.LIQUIDADO), 0) AS LIQUIDADO,"
        " COALESCE(SUM(X.PAGOS), 0) AS PAGOS, SUBSTRING(X.CONTANATUREZA FROM 1 FOR 1) AS TIPO_DESPESA"
        " FROM (" + linhas + ") X GROUP BY 1, 2, 3, 4, 5, 6, 7, 8";
    // The function and subfunction bounds are padded to 2 and 3 places because the columns are
    // compared as text: unpadded, "4" would sort after "10". VERSAO is used by the joins too, so
    // it is bound whichever title lookup was chosen.
    return OpenStatement(P, sql,
                         {{"VERSAO", TLibFunctions::getVersaoEstado()}, {"EXE_ANO", exercicio},
                          {"MES1", f.mes1}, {"MES2", f.mes2}, {"FONTE1", RangeBound(f, &F::fonte1)},
                          {"FONTE2", RangeBound(f, &F::fonte2)}, {"FUNCAO1", Pad(RangeBound(f, &F::funcao1), 2)},
                          {"FUNCAO2", Pad(RangeBound(f, &F::funcao2), 2)},
                          {"SUBFUNCAO1", Pad(RangeBound(f, &F::subfuncao1), 3)},
                          {"SUBFUNCAO2", Pad(RangeBound(f, &F::subfuncao2), 3)}, {"LISTA", P.Lista()}});
}

// Ties the six SIOPS tags to their data sets. The tag lists matter because several rows share the
// name Cds_Siops: for a given tag just one of them applies, and the template can refer to the same
// name throughout.
TMember Siops() {
    TMember m{TPrintTags{237, 238, 250, 251, 341, 387}, kSemCompetencia};
    m.Prepare = PreparaSiops;
    // Procedure arguments are matched by position, so this order has to agree with the signature
    // of both procedures that use the list.
    const std::vector<TArg> meses = {Exercicio(), Inteiro(&F::mes1), Mes2(), Lista(), Patronal()};
    m.DataSets = {TagRow("Cds_Siops", {237}, "SP_REL_SIOPS_DESPESAS_ORC", meses),
                  TagRow("Cds_Siops", {238}, "SP_REL_SIOPS_DESP_FUNCAO", meses),
                  TagRow("Cds_Siops", {250, 387}, "SP_REL_SIOPS_RECEITAS",
                      {Entidade(), Exercicio(), Inteiro(&F::mes1), Mes2(), Consolidado(), Numero(0), Lista()})};
    // Tag 251: the same call for each table of the statement, the first the master.
    const std::pair<const char*, int> tabelas[] = {{"Cds_Siops", 1},     {"cds_tabela2", 2}, {"cds_tabela3", 3},
                                                   {"cds_tabela31", 31}, {"cds_tabela4", 4}, {"cds_tabela5", 5},
                                                   {"cds_tabela6", 6}};
    // Adds seven data sets for tag 251 that differ in name and in the table number passed as
    // fourth argument: cds_tabela31 passes 31, for instance.
    for (const auto& [name, tipo] : tabelas)
        m.DataSets.push_back(TagRow(name, {251}, "SP_REL_SIOPS_DESP_FONTE",
                                 {Exercicio(), Inteiro(&F::mes1), Mes2(), Numero(tipo), Lista(), Patronal()}));
    m.DataSets.push_back(TagBuilder("frxCds_Padrao", {341}, ExecucaoDespesaSiops));
    // The default branch serves tag 387, which shares its procedure with 250 but prints on the
    // monthly layout.
    m.Template = [](TPrint& P) {
        switch (Tag(P)) {
            case 237: return std::string("Rel_SIOPS_DESP_ORC.fr3");
            case 238: return std::string("Rel_SIOPS_DESP_FUNCAO.fr3");
            case 250: return std::string("Rel_SIOPS_RECEITA.fr3");
            case 251: return std::string("Rel_SIOPS_DESP_FONTE.fr3");
            case 341: return std::string("Rel_SIOPS_EXECUCAO_DESPESA.fr3");
            default: return std::string("Rel_SIOPS_RECEITA_Mensal.fr3");
        }
    };
    m.Variables = [](TPrint& P) { P.Var("TIPO_REL", PeriodoSiops(P)); };
    return m;
}

// ---------------------------------------------------------------------------------------------
// SISTN (tags 227 to 231).

const char* const kTotalNormal = "TOTAL DA DESPESA POR FUNÇÃO (EXCETO INTRA ORÇAMENTÁRIAS)";
// Both captions are pasted into SQL between single quotes, so neither may contain an apostrophe.
const char* const kTotalIntra = "TOTAL DA DESPESA POR FUNÇÃO (INTRAORÇAMENTÁRIA)";

// Tag 227: expense by function and subfunction, every function and subfunction of the
// classification listed even without expense.
std::shared_ptr<IDataSet> DespesaFuncao(TPrint& P) {
    // Combines seven SELECTs with UNION ALL and sums them by group. Branches of zeros put the
    // classification's lines on the report, and the expense branches add the amounts on top, so a
    // function without expense still prints with zeros.
    const TFilterReport& f = P.Filter();
    // True when the subfunction range is the full 000 to 999. Branch 4 then gives every function
    // in range an "other subfunctions" line; with a narrower range it does so just for functions
    // whose classification itself lists 999.
    const bool todas = Pad(TAscii::Trim(f.subfuncao1), 3) == "000" && Pad(TAscii::Trim(f.subfuncao2), 3) == "999";
    // Each appropriation's execution over the exercise, from its documents.
    const std::string valores =
        "COALESCE(M.EMPENHADO, 0) AS EMPENHO, COALESCE(M.LIQUIDADO, 0) AS LIQUIDADO,"
        " COALESCE(M.PAGO, 0) AS PAGAMENTO,"
        " COALESCE(M.LIQUIDADO, 0) - COALESCE(M.PAGO, 0) AS PROCESSADO,"
        " COALESCE(M.EMPENHADO, 0) - COALESCE(M.LIQUIDADO, 0) AS N_PROCESSADO";
    // ON (1 = 1) adds no condition, so tying M to the appropriation is left to kExecucaoDotacao.
    // The LEFT JOIN keeps appropriations for which it yields nothing.
    const std::string execucao = std::string(" LEFT JOIN ") + kExecucaoDotacao + " M ON (1 = 1)";
    // Five zeros, one for each amount column in valores; the two must change together or the UNION
    // branches stop lining up.
    const std::string zeros = "0, 0, 0, 0, 0";
    const std::string despesa = " FROM TBO_DESPESA D" + execucao + " WHERE D.EXE_ANO = :EXE_ANO AND " + NaLista("D") +
                                " AND D.DES_FUNCAO BETWEEN :F1 AND :F2 AND D.DES_SUBFUNCAO BETWEEN :S1 AND :S2";
    // A null DES_C3 counts as not intra-budget. Without the COALESCE the comparison would yield
    // null and the row would drop out of both totals.
    const std::string normal = " AND COALESCE(D.DES_C3, '') <> '91'";
    const std::string texto = "CAST(%s AS VARCHAR(250))";
    // Casts an expression to one common width, so that captions, empty texts and table
    // descriptions of different lengths can share a UNION column. It works on a copy of the
    // pattern, which is therefore reusable.
    const auto t = [&](const std::string& AExpr) {
        std::string out = texto;
        return out.replace(out.find("%s"), 2, AExpr);
    };
    const std::string fsFaixa = " FROM TI_FUNCAO_SUBFUNCAO FS WHERE FS.FUN_FUNCAO BETWEEN :F1 AND :F2";
    // The outer grouping includes the descriptions, so a zero line and an expense line merge when
    // code and text both agree. Codes '00' and '000' sort the general total first, a function's
    // '000' line ahead of its subfunctions, and INTRA 2 puts the intra-budget total last.
    const std::string sql =
        "SELECT U.INTRA, U.FUN_FUNCAO, U.SUB_SUBFUNCAO, U.FUN_DESCRICAO, U.SUB_DESCRICAO,"
        " SUM(U.EMPENHO) AS EMPENHO, SUM(U.LIQUIDADO) AS LIQUIDADO, SUM(U.PAGAMENTO) AS PAGAMENTO,"
        " SUM(U.PROCESSADO) AS PROCESSADO, SUM(U.N_PROCESSADO) AS N_PROCESSADO FROM ("
        // 1. the total of the expense that is not intra-budget
        " SELECT 1 AS INTRA, CAST('00' AS VARCHAR(10)) AS FUN_FUNCAO, CAST('000' AS VARCHAR(10)) AS SUB_SUBFUNCAO, " +
        t("'" + std::string(kTotalNormal) + "'") + " AS FUN_DESCRICAO, " + t("''") + " AS SUB_DESCRICAO, " + valores +
        despesa + normal +
        // 2. each function's total
        " UNION ALL SELECT 1, D.DES_FUNCAO, '000', " +
        t("(SELECT FIRST 1 FU.FUN_DESCRICAO FROM TBO_FUNCAO FU WHERE FU.FUN_FUNCAO = D.DES_FUNCAO)") + ", " +
        t("''") + ", " + valores + despesa + normal +
        // 3. every function of the classification, zero
        " UNION ALL SELECT DISTINCT 1, FS.FUN_FUNCAO, '000', " + t("FS.FUN_DESCRICAO") + ", " + t("''") + ", " + zeros +
        fsFaixa + " AND FS.SUB_SUBFUNCAO BETWEEN :S1 AND :S2" +
        // 4. the other subfunctions of each function, zero
        " UNION ALL SELECT DISTINCT 1, FS.FUN_FUNCAO, '999', " + t("FS.FUN_DESCRICAO") + ", " +
        t("'Demais Subfunções - ' || FS.FUN_DESCRICAO") + ", " + zeros + fsFaixa +
        (todas ? std::string() : std::string(" AND FS.SUB_SUBFUNCAO = '999'")) +
        // 5. each expense row under its subfunction, or the other subfunctions
        " UNION ALL SELECT 1, D.DES_FUNCAO, COALESCE(FS.SUB_SUBFUNCAO, '999'),"
        " " + t("COALESCE(FS.FUN_DESCRICAO, (SELECT FIRST 1 FU.FUN_DESCRICAO FROM TBO_FUNCAO FU WHERE FU.FUN_FUNCAO = D.DES_FUNCAO))") +
        ", " + t("COALESCE(FS.SUB_DESCRICAO, 'Demais Subfunções - ' || (SELECT FIRST 1 FU.FUN_DESCRICAO FROM TBO_FUNCAO FU"
                 " WHERE FU.FUN_FUNCAO = D.DES_FUNCAO))") + ", " + valores +
        " FROM TBO_DESPESA D" + execucao + " LEFT JOIN TI_FUNCAO_SUBFUNCAO FS ON FS.FUN_FUNCAO = D.DES_FUNCAO"
        " AND FS.SUB_SUBFUNCAO = D.DES_SUBFUNCAO WHERE D.EXE_ANO = :EXE_ANO AND " + NaLista("D") +
        " AND D.DES_FUNCAO BETWEEN :F1 AND :F2 AND D.DES_SUBFUNCAO BETWEEN :S1 AND :S2" + normal +
        // 6. every pair of the classification, zero
        " UNION ALL SELECT 1, FS.FUN_FUNCAO, FS.SUB_SUBFUNCAO, " + t("FS.FUN_DESCRICAO") + ", " + t("FS.SUB_DESCRICAO") +
        ", " + zeros + fsFaixa + " AND FS.SUB_SUBFUNCAO BETWEEN :S1 AND :S2" +
        // 7. the total of the intra-budget expense
        " UNION ALL SELECT 2, '00', '000', " + t("'" + std::string(kTotalIntra) + "'") + ", " + t("''") + ", " +
        valores + despesa + " AND D.DES_C3 = '91'"
        ") U GROUP BY 1, 2, 3, 4, 5 ORDER BY 1, 2, 3, 4, 5";
    // The parameters recur in several branches but are bound once by name. The bounds are padded
    // to the widths of the codes, 2 for functions and 3 for subfunctions.
    return OpenStatement(P, sql, {{"EXE_ANO", P.Values.Exercicio}, {"LISTA", P.Lista()},
                                  {"F1", Pad(TAscii::Trim(f.funcao1), 2)}, {"F2", Pad(TAscii::Trim(f.funcao2), 2)},
                                  {"S1", Pad(TAscii::Trim(f.subfuncao1), 3)}, {"S2", Pad(TAscii::Trim(f.subfuncao2), 3)}});
}

// Tag 228: the restos a pagar by function, the totals and function lines over the procedure.
std::shared_ptr<IDataSet> RestosFuncao(TPrint& P) {
    // Reads the procedure four times: for the general total, the total per function, the
    // subfunction lines and the intra-budget total. The column lists are generated from one
    // vector, which keeps the branches aligned whichever version applies.
    const TFilterReport& f = P.Filter();
    const bool v2 = P.Values.Exercicio > 2018;
    // Exercises after 2018 use nine amount columns, earlier ones six. Procedure, columns and the
    // "_V2" template chosen in Sistn hang on the same year and have to move together.
    const std::vector<std::string> valores =
        v2 ? std::vector<std::string>{"INSC_NP_ANTERIORES", "INSC_NP_EXERCICIO_ANT", "NP_LIQUIDADO", "NP_PAGO",
                                      "NP_CANCELADO", "INSC_P_ANTERIORES", "INSC_P_EXERCICIO_ANT", "P_PAGO",
                                      "P_CANCELADO"}
           : std::vector<std::string>{"NPROCVALOR", "NPROCPAGO", "NPROCCANC", "PROCVALOR", "PROCPAGO", "PROCCANC"};
    const std::string source = std::string(v2 ? "SP_REL_SISTN_RP_FUNCAO_V2" : "SP_REL_SISTN_RP_FUNCAO");
    // Builds one call with its range filter and gives the parameters a numeric suffix, so call(2)
    // uses :EXE2, :LISTA2, :F1_2 and so on. The text ends inside a WHERE clause, which is why
    // callers append their INFOINTRA test with AND.
    const auto call = [&](int AIndex) {
        const std::string s = std::to_string(AIndex);
        return source + "(:EXE" + s + ", :LISTA" + s + ") R WHERE R.FUN_FUNCAO BETWEEN :F1_" + s + " AND :F2_" + s +
               " AND R.SUB_SUBFUNCAO BETWEEN :S1_" + s + " AND :S2_" + s;
    };
    // Three forms of the same columns: summed for the total branches, plain for the detail branch,
    // and summed with a name for the outer query.
    std::string somas, colunas, outer;
    for (const std::string& v : valores) {
        somas += ", SUM(R." + v + ")";
        colunas += ", R." + v;
        outer += ", SUM(COALESCE(U." + v + ", 0)) AS " + v;
    }
    // The first branch of a UNION names its columns, so this list carries the aliases that the
    // outer query reads through U.
    std::string named;
    for (const std::string& v : valores) named += ", SUM(R." + v + ") AS " + v;
    // A SUM without GROUP BY returns one row even when nothing matches, with null amounts. The
    // total lines therefore appear regardless, and the outer COALESCE turns those nulls into
    // zeros.
    const std::string sql =
        "SELECT U.INTRA, U.FUN_FUNCAO, U.SUB_SUBFUNCAO, U.F_DESC, U.SUB_DESC" + outer + " FROM ("
        " SELECT 1 AS INTRA, CAST('00' AS VARCHAR(10)) AS FUN_FUNCAO, CAST('000' AS VARCHAR(10)) AS SUB_SUBFUNCAO,"
        " CAST('" + std::string(kTotalNormal) + "' AS VARCHAR(250)) AS F_DESC, CAST('' AS VARCHAR(250)) AS SUB_DESC" +
        named + " FROM " + call(0) + " AND R.INFOINTRA = 1"
        " UNION ALL SELECT 1, R.FUN_FUNCAO, '000', MAX(R.F_DESC), ''" + somas + " FROM " + call(1) +
        " AND R.INFOINTRA = 1 GROUP BY R.FUN_FUNCAO"
        " UNION ALL SELECT 1, R.FUN_FUNCAO, R.SUB_SUBFUNCAO, R.F_DESC, R.SUB_DESC" + colunas + " FROM " + call(2) +
        " AND R.INFOINTRA = 1"
        " UNION ALL SELECT 2, '00', '000', '" + std::string(kTotalIntra) + "', ''" + somas + " FROM " + call(3) +
        " AND R.INFOINTRA = 2"
        ") U GROUP BY 1, 2, 3, 4, 5";
    TBinds binds;
    // The four rounds match call(0) to call(3). A fifth branch would need the limit raised, or its
    // parameters would stay unbound.
    for (int i = 0; i < 4; ++i) {
        const std::string s = std::to_string(i);
        binds.push_back({"EXE" + s, P.Values.Exercicio});
        binds.push_back({"LISTA" + s, P.Lista()});
        binds.push_back({"F1_" + s, Pad(TAscii::Trim(f.funcao1), 2)});
        binds.push_back({"F2_" + s, Pad(TAscii::Trim(f.funcao2), 2)});
        binds.push_back({"S1_" + s, Pad(TAscii::Trim(f.subfuncao1), 3)});
        binds.push_back({"S2_" + s, Pad(TAscii::Trim(f.subfuncao2), 3)});
    }
    return OpenStatement(P, sql, binds);
}

// Tag 230: the restos a pagar by element, within the natures of the reduced codes.
std::shared_ptr<IDataSet> RestosElemento(TPrint& P) {
    // FiltroNaturezaDespesa fills both variables from the filter's reduced codes, so it has to run
    // before they are bound as NAT1 and NAT2.
    std::string nat1, nat2;
    TLibValidaChecks::FiltroNaturezaDespesa(P.Connection(), P.Filter().natdesp1, P.Filter().natdesp2, nat1, nat2);
    std::string sql;
    if (P.Values.Exercicio > 2018) {
        // The newer procedure's rows are folded into one line per element, with amounts added up.
        // MIN and MAX choose a single code, bold mark and description for the line.
        sql = "SELECT MIN(R.COD_RED) AS COD_RED, MAX(R.NEGRITO) AS NEGRITO, R.ELEMENTO, MAX(R.DESCRICAO) AS DESCRICAO";
        for (const char* v : {"INSC_NP_ANTERIORES", "INSC_NP_EXERCICIO_ANT", "NP_LIQUIDADO", "NP_PAGO", "NP_CANCELADO",
                              "INSC_P_ANTERIORES", "INSC_P_EXERCICIO_ANT", "P_PAGO", "P_CANCELADO"})
            sql += ", SUM(COALESCE(R." + std::string(v) + ", 0)) AS " + v;
        sql += " FROM SP_REL_SISTN_DESP_ORC_RESTOS_V2(:EXE_ANO, :LISTA) R WHERE R.ELEMENTO BETWEEN :NAT1 AND :NAT2"
               " GROUP BY R.ELEMENTO ORDER BY R.ELEMENTO";
    } else {
        // Up to 2018 the older procedure's rows are printed as they come, without grouping, under
        // its six amount columns.
        sql = "SELECT R.COD_RED, R.NEGRITO, R.ELEMENTO, R.DESCRICAO, R.NPROCVALOR, R.NPROCPAGO, R.NPROCCANC,"
              " R.PROCVALOR, R.PROCPAGO, R.PROCCANC FROM SP_REL_SISTN_DESP_ORC_RESTOS(:EXE_ANO, :LISTA) R"
              " WHERE R.ELEMENTO BETWEEN :NAT1 AND :NAT2";
    }
    return OpenStatement(P, sql, {{"EXE_ANO", P.Values.Exercicio}, {"LISTA", P.Lista()}, {"NAT1", nat1}, {"NAT2", nat2}});
}

// Tag 231: expense by programme.
std::shared_ptr<IDataSet> DespesaPrograma(TPrint& P) {
    // Starts from the programme and uses an inner join to the appropriations, so a programme
    // without any in the exercise is not listed.
    const TFilterReport& f = P.Filter();
    // DES_VALOR_FIXA is summed next to the execution amounts, so the join to M must yield at most
    // one row per appropriation. Two rows for an appropriation of 500 would show 1000 as fixed.
    const std::string sql =
        "SELECT G.PRO_PROGRAMA, G.PRO_DESCRICAO, COALESCE(SUM(D.DES_VALOR_FIXA), 0) AS FIXADO,"
        " COALESCE(SUM(M.EMPENHADO), 0) AS EMPENHO, COALESCE(SUM(M.LIQUIDADO), 0) AS LIQUIDADO,"
        " COALESCE(SUM(M.PAGO), 0) AS PAGAMENTO,"
        " COALESCE(SUM(M.LIQUIDADO), 0) - COALESCE(SUM(M.PAGO), 0) AS PROCESSADO,"
        " COALESCE(SUM(M.EMPENHADO), 0) - COALESCE(SUM(M.LIQUIDADO), 0) AS N_PROCESSADO"
        " FROM TBO_PROGRAMA G JOIN TBO_DESPESA D ON D.DES_PROGRAMA = G.PRO_PROGRAMA AND D.EXE_ANO = G.EXE_ANO"
        " AND D.ENT_CODIGO = G.ENT_CODIGO LEFT JOIN " + std::string(kExecucaoDotacao) + " M ON (1 = 1)"
        " WHERE D.EXE_ANO = :EXE_ANO AND " + NaLista("D") + " AND G.PRO_PROGRAMA BETWEEN :P1 AND :P2"
        " GROUP BY G.PRO_PROGRAMA, G.PRO_DESCRICAO ORDER BY G.PRO_PROGRAMA";
    return OpenStatement(P, sql, {{"EXE_ANO", P.Values.Exercicio}, {"LISTA", P.Lista()},
                                  {"P1", Pad(TAscii::Trim(f.prog1), 4)}, {"P2", Pad(TAscii::Trim(f.prog2), 4)}});
}

// Assembles the five SISTN tags, which share the data set name frxDBDados and differ in where the
// rows come from: 229 reads a procedure directly, the others use the builders above.
TMember Sistn() {
    TMember m{TPrintTags{TTagRange(227, 231)}, kSemCompetencia};
    m.Consolidadas = true;
    TDataSetRow elemento = TagRow("frxDBDados", {229}, "SP_REL_SISTN_DESPESAS_ORC", {Exercicio(), Lista()},
                               "NEGRITO, ELEMENTO, DESCRICAO, EMPENHO, LIQUIDADO, PAGAMENTO, PROCESSADO, N_PROCESSADO");
    // W0 and W1 take the entries of WhereArgs in order, here the lower and upper reduced code.
    elemento.Where = "COD_RED BETWEEN :W0 AND :W1";
    elemento.WhereArgs = {Inteiro(&F::natdesp1), Inteiro(&F::natdesp2)};
    m.DataSets = {TagBuilder("frxDBDados", {227}, DespesaFuncao), TagBuilder("frxDBDados", {228}, RestosFuncao), elemento,
                  TagBuilder("frxDBDados", {230}, RestosElemento), TagBuilder("frxDBDados", {231}, DespesaPrograma)};
    m.Template = [](TPrint& P) {
        // Affects tags 228 and 230 alone, whose columns changed after 2018; the year must match
        // the one tested in their builders.
        const std::string v2 = P.Values.Exercicio > 2018 ? "_V2" : "";
        switch (Tag(P)) {
            case 227: return std::string("Rel_SISTN_Bal_Funcao.fr3");
            case 228: return "Rel_SISTN_Bal_RP_Funcao" + v2 + ".fr3";
            case 229: return std::string("Rel_SISTN_Bal_Despesas_Orc.fr3");
            case 230: return "Rel_SISTN_Bal_Desp_Orc_Restos" + v2 + ".fr3";
            default: return std::string("Rel_SISTN_Bal_Desp_Orc_Prog.fr3");
        }
    };
    m.Variables = [](TPrint& P) {
        static const char* const kTitulos[] = {
            "BALANÇO ORÇAMENTÁRIO - DESPESAS POR FUNÇÃO",
            "BALANÇO ORÇAMENTÁRIO - SUB-QUADRO - EXECUÇÃO DE RESTOS A PAGAR POR FUNÇÃO",
            "SISTN - Balanço Orçamentário - Despesas Orçamentárias",
            "SISTN - Execução de Restos a Pagar por Elemento",
            "SISTN - Balanço Orçamentário - Despesas Orçamentárias por Programa"};
        // The titles follow the tag order, so 227 reads entry 0 and 229 entry 2. A tag added to
        // the range needs a title here, or the index would run past the array.
        P.Var("Str_Titulo_Relatorio", kTitulos[Tag(P) - 227]);
    };
    return m;
}

// ---------------------------------------------------------------------------------------------
// Spending statements (tags 73, 74, 75, 89, 252).

bool Pessoal(TPrint& P) { return Tag(P) == 74 || Tag(P) == 252; }

// The personnel expense: eleven arguments, or ten per entity ("A").
std::vector<TArg> ArgsPessoal(bool APorEntidade) {
    // The arguments are positional. "T" asks for the figures per entity and "F" for the joint
    // ones; the tenth tells the procedure whether tag 252 is being printed.
    std::vector<TArg> args = {Entidade(), Exercicio(), Mes2(), Consolidado(), Inteiro(&F::tipo_valor),
                              Texto(APorEntidade ? "T" : "F"), TextoOu(&F::desprezar_Valores_Camara_Rel, "S"),
                              TextoOu(&F::valor_Acumulado_Somente_Exercicio, "N"), Lista(),
                              Valor([](TPrint& P) { return TFieldValue(Tag(P) == 252 ? "S" : "N"); })};
    // The joint form takes one argument more, and it must stay at the end.
    if (!APorEntidade)
        args.push_back(TextoOu(&F::desprezar_valores_obrigacoes_patronais, "S"));
    return args;
}

const char* const kColunasPessoal =
    "CODENTIDADE, FUNCIONAL, ID_GRUPO, DES_GRUPO, DES_CODIGO, DES_ANO, DES_DESCRICAO, DES_VALOR_MES, DES_ACUMULADO,"
    " DES_TOTAL_MES, DES_TOTAL_ACUMULADO, PER_MES, PER_ACUMULADO, MINIMO_APLICAR_MES, MINIMO_APLICAR_ACUM,"
    " PER_DESPESAS, PRUDENCIAL_MES, PRUDENCIAL_ACUM, PERC_PRUDENCIAL";

// Assembles the spending statements. The data set names repeat across tags, so a row's tags or its
// When condition decide which source stands behind a name in a given print.
TMember Gastos() {
    TMember m{TPrintTags{TTagRange(73, 75), 89, 252}, kSemCompetencia};
    m.Consolidadas = true;
    m.Prepare = [](TPrint& P) {
        TFilterReport& f = P.Filter();
        // With no stage chosen, 2 is used, which the caption table below prints as LIQUIDADO.
        if (f.tipo_valor == 0)
            f.tipo_valor = 2;
        // Inverts the flag in place: "S" becomes "N", and blank or anything else becomes "S". A
        // second run would flip it back. The procedure arguments and the VALORES_CAMARA variable
        // both see the inverted value.
        f.desprezar_Valores_Camara_Rel = Is(f.desprezar_Valores_Camara_Rel, "S") ? "N" : "S";
        P.Settings();
    };
    // Shorthand for the revenue rows, which call one procedure and differ in the type letter: E
    // for tag 73, S for 75 and F for 89.
    const auto receita = [](std::vector<int> ATags, const char* AName, const char* ATipo) {
        return TagRow(AName, std::move(ATags), "GASTOS_RECEITA",
                   {Entidade(), Exercicio(), Mes2(), Consolidado(), Texto(ATipo), Lista()});
    };
    // Shorthand for expense procedures that take the stage number. Tag 89 appends one more
    // argument to this list further down.
    const auto estagio = [](std::vector<int> ATags, const char* AName, const char* ASource) {
        return TagRow(AName, std::move(ATags), ASource,
                   {Entidade(), Exercicio(), Mes2(), Consolidado(), Inteiro(&F::tipo_valor), Lista()});
    };
    auto& rows = m.DataSets;
    rows.push_back(receita({73}, "frxDBReceita", "E"));
    {
        TDataSetRow educacao = estagio({73}, "frxDBDespesa", "GASTOS_EDUCACAO_DESPESA");
        // Model 1 keeps the rows marked 'S' or left unmarked; the explicit null test is needed
        // because a null does not equal 'S'. Other models return an empty text and add no
        // condition.
        educacao.Condition = [](TPrint& P, TBinds&) {
            return P.Settings().Fmodelo_rel_gastos_educ == 1
                       ? std::string("(RELATORIO_GASTOS = 'S' OR RELATORIO_GASTOS IS NULL)")
                       : std::string();
        };
        rows.push_back(educacao);
    }
    rows.push_back(receita({75}, "frxDB_Receita", "S"));
    rows.push_back(receita({89}, "frxDB_Receita", "F"));
    // Renames the procedure's columns to the REO_ names, giving V_M1 the name REO_VALOR_MES, for
    // example.
    rows.push_back(TagRow("frxDB_Receita", {74, 252}, "LEI_101_ANEXO_III",
                       {Entidade(), Exercicio(), Mes2(), Numero(1), TextoOu(&F::valor_Acumulado_Somente_Exercicio, "N"),
                        Lista()},
                       "REO_CODIGO, REO_DESCRICAO, V_M1 AS REO_VALOR_MES, TOTAL AS REO_ACUMULADO,"
                       " T_M1 AS REO_TOTAL_MES, T_TOTAL AS REO_TOTAL_ACUMULADO"));
    rows.push_back(estagio({75}, "frxDB_Despesa", "GASTOS_SAUDE_DESPESA"));
    {
        TDataSetRow fundeb = estagio({89}, "frxDB_Despesa", "GASTOS_FUNDEF_DESPESA");
        fundeb.Args.push_back(Inteiro(&F::demonstrar_fonte_exercicio));
        rows.push_back(fundeb);
    }
    // Registers four variants: detail or total, each joint or per entity. A personnel print uses
    // two of them, one detail and one total, both of the same form.
    for (const bool total : {false, true})
        for (const bool porEntidade : {false, true}) {
            TDataSetRow pessoal = TagRow(total ? "frxDB_TOT_Despesa" : "frxDB_Despesa", {74, 252}, "GASTOS_PESSOAL_DESPESA",
                                      ArgsPessoal(porEntidade), kColunasPessoal,
                                      porEntidade ? "ID_GRUPO, CODENTIDADE, DES_CODIGO, DES_ANO"
                                                  : "ID_GRUPO, DES_CODIGO, DES_ANO");
            // The procedure returns totals and details together; a null DES_CODIGO marks a total.
            pessoal.Where = total ? "DES_CODIGO IS NULL" : "DES_CODIGO IS NOT NULL";
            // This assignment replaces any earlier When, so the tag test is repeated here. For
            // tipo_des "A" the per-entity pair applies, for other values the joint pair.
            pessoal.When = [porEntidade](TPrint& P) { return Pessoal(P) && Is(P.Filter().tipo_des, "A") == porEntidade; };
            rows.push_back(pessoal);
        }
    // The totals of the other statements: one row of nulls.
    {
        // RDB$DATABASE is Firebird's one-row system table, so selecting constants from it yields
        // exactly one row. The names repeat those of kColunasPessoal and should be kept in step
        // with it, so that fields bound to the totals still resolve.
        TDataSetRow vazio{"frxDB_TOT_Despesa", "RDB$DATABASE"};
        std::string columns;
        for (const char* column :
             {"CODENTIDADE", "FUNCIONAL", "ID_GRUPO", "DES_GRUPO", "DES_CODIGO", "DES_ANO", "DES_DESCRICAO",
              "DES_VALOR_MES", "DES_ACUMULADO", "DES_TOTAL_MES", "DES_TOTAL_ACUMULADO", "PER_MES", "PER_ACUMULADO",
              "MINIMO_APLICAR_MES", "MINIMO_APLICAR_ACUM", "PER_DESPESAS", "PRUDENCIAL_MES", "PRUDENCIAL_ACUM",
              "PERC_PRUDENCIAL"})
            columns += (columns.empty() ? "" : ", ") + std::string("CAST(NULL AS NUMERIC(18, 2)) AS ") + column;
        vazio.Columns = columns;
        vazio.When = ForTags({75, 89});
        rows.push_back(vazio);
    }
    m.Template = [](TPrint& P) {
        switch (Tag(P)) {
            case 73: return std::string("Rel_Dem_Gastos_Educacao.fr3");
            case 75: return std::string("Gasto_saude.fr3");
            case 89: return std::string("Gasto_Fundef.fr3");
            default: return std::string("Rel_Dem_Gastos_Pessoal.fr3");
        }
    };
    m.Variables = [](TPrint& P) {
        const TFilterReport& f = P.Filter();
        const std::string ano = std::to_string(P.Values.Exercicio);
        static const char* const kEstagios[] = {"", "EMPENHADO", "LIQUIDADO", "PAGO"};
        // The in-exercise caption runs to mes2, the month the procedures run to.
        P.Var("M2", Is(f.valor_Acumulado_Somente_Exercicio, "S")
                        ? "JANEIRO/" + ano + " - " + Upper(Mes(f.mes2)) + "/" + ano
                        : TLibValidaChecks::Periodo1ano(f.mes2, P.Values.Exercicio));
        P.Var("DATA1", "");
        P.Var("MODELO_REL", std::to_string(P.Settings().Fmodelo_rel_gastos_educ));
        // The range test protects the array index: 2 gives LIQUIDADO, and a value outside 1 to 3
        // gives an empty caption.
        P.Var("TIPO", f.tipo_valor >= 1 && f.tipo_valor <= 3 ? kEstagios[f.tipo_valor] : "");
        P.Var("MODELO_FOLHA_PAGAMENTO", Tag(P) == 252 ? "S" : "N");
        P.Var("VALORES_CAMARA", f.desprezar_Valores_Camara_Rel);
        P.Var("SOMENTE_EXERCICIO", f.valor_Acumulado_Somente_Exercicio);
        P.Var("OBRIGACAO_PATRONAL", f.desprezar_valores_obrigacoes_patronais);
        P.Var("TIPODESPESA", f.tipo_des);
        P.Var("CONSOL", f.consolidado == 1 ? " - Consolidado" : "");
    };
    return m;
}

// ---------------------------------------------------------------------------------------------
// Transfer statements (tags 179, 180, 254): the month before the competência.

struct TRepasse {
    int Mes, Ano;
};
// Steps back one month, crossing the year at January: month 1 of 2024 becomes 12 of 2023, month 5
// becomes 4 of 2024. The queries and the captions both go through here, which keeps them on the
// same month.
TRepasse Repasse(TPrint& P) {
    const int competencia = TLegalDataAccess::CompetenciaDoCabecalho(P.Params(), P.Member.Headers);
    return competencia == 1 ? TRepasse{12, P.Values.Exercicio - 1} : TRepasse{competencia - 1, P.Values.Exercicio};
}

const char* const kChave = "CAST(RPAD(REPLACE(REO_CODIGO, '.', ''), 15, '0') AS VARCHAR(15))";

std::shared_ptr<IDataSet> Repasses(TPrint& P) {
    // The three tags read one procedure but shape its rows differently. Entity, consolidation and
    // list are bound up front; month, year and type are added in the branch.
    const TRepasse r = Repasse(P);
    const std::string call = "REL_GASTOS_RECEITA(:ENTIDADE, :MES, :ANO, :TIPO, :CONSOLIDADO, :LISTA)";
    std::string sql;
    TBinds binds = {{"ENTIDADE", P.Values.Entidade}, {"CONSOLIDADO", P.Filter().consolidado}, {"LISTA", P.Lista()}};
    switch (Tag(P)) {
        case 179:
            // The total columns use MAX because they are not to be added up: a total of 900
            // present on two grouped rows must stay 900. ORDER BY 9 refers to CHAVE and must
            // follow any change to the number of columns.
            sql = "SELECT REO_CODIGO, REO_DESCRICAO, LINHA_ANALITICA, SUM(PREVISAO) AS PREVISAO,"
                  " MAX(TOTAL_PREVISAO) AS TOTAL_PREVISAO, SUM(ARRECADADA) AS ARRECADADA,"
                  " MAX(TOTAL_ARRECADADA) AS TOTAL_ARRECADADA, SUM(ACUM_ARRECADADA) AS ACUM_ARRECADADA, " +
                  std::string(kChave) + " AS CHAVE FROM " + call +
                  " GROUP BY REO_CODIGO, REO_DESCRICAO, LINHA_ANALITICA ORDER BY 9";
            binds.insert(binds.end(), {{"MES", r.Mes}, {"ANO", r.Ano}, {"TIPO", "P"}});
            break;
        case 254:
            // Keeps high-level codes by demanding twelve zeros from position C1 on. "1.7" becomes
            // 17 and thirteen zeros and passes from position 3, while "1.7.1" has a 1 there and is
            // dropped. Codes beginning with 9 are tested from position 4, so they keep one digit
            // more: "9.1.7" passes.
            sql = "SELECT CHAVE, REO_CODIGO, REO_DESCRICAO, SUM(ARRECADADA) AS ARRECADADA FROM (SELECT " +
                  std::string(kChave) + " AS CHAVE, REO_CODIGO, REO_DESCRICAO, ARRECADADA,"
                  " IIF(REO_CODIGO STARTING WITH '9', 4, 3) AS C1 FROM " + call + " WHERE LINHA_ANALITICA = 'N') G"
                  " WHERE SUBSTRING(CHAVE FROM C1 FOR 12) = '000000000000'"
                  " GROUP BY CHAVE, REO_CODIGO, REO_DESCRICAO ORDER BY CHAVE";
            binds.insert(binds.end(), {{"MES", r.Mes}, {"ANO", r.Ano}, {"TIPO", "P"}});
            break;
        default:
            // Takes month 12 of the print's own exercise instead of the transfer month, and
            // presents the accumulated revenue as ARRECADADA. The forecast columns are multiplied
            // by 0.08, so 1000 shows as 80; the revenue is not scaled.
            sql = "SELECT REO_CODIGO, REO_DESCRICAO, LINHA_ANALITICA, SUM(PREVISAO) * 0.08 AS PREVISAO,"
                  " MAX(TOTAL_PREVISAO) * 0.08 AS TOTAL_PREVISAO, SUM(ACUM_ARRECADADA) AS ARRECADADA,"
                  " MAX(TOTAL_ACUM_ARRECADADA) AS TOTAL_ARRECADADA, " + std::string(kChave) + " AS CHAVE FROM " +
                  call + " GROUP BY REO_CODIGO, REO_DESCRICAO, LINHA_ANALITICA ORDER BY 8";
            binds.insert(binds.end(), {{"MES", 12}, {"ANO", P.Values.Exercicio}, {"TIPO", "R"}});
            break;
    }
    return OpenStatement(P, sql, binds);
}

// The revenue postings of the transfer month counted in (2) or withheld from (1) the PASEP base.
std::shared_ptr<IDataSet> Lancamentos(TPrint& P, int ADeducao) {
    const TRepasse r = Repasse(P);
    // Tag 254 alone queries the transfer month across the listed entities. The other two tags run
    // the same statement with year, month and entity all 0, so the data set opens with the same
    // columns.
    const bool grupo = Tag(P) == 254;
    // The formatted code gains its deduction part just when one is filled in, so no empty segment
    // appears for it. The other parts are coalesced, since one null would turn the whole
    // concatenation into null.
    const std::string sql =
        "SELECT CAST(R.REO_CATECONOMICA || IIF(TRIM(COALESCE(R.REO_DEDUCAO, '')) <> '', '.' || R.REO_DEDUCAO, '')"
        " || '.' || COALESCE(R.REO_FONTE, '') || '.' || COALESCE(R.REO_SUBFONTE, '') || '.' || COALESCE(R.REO_RUBRICA, '')"
        " || '.' || COALESCE(R.REO_ALINEA, '') || '.' || COALESCE(R.REO_SUBALINEA, '') || '.'"
        " || COALESCE(R.REO_SUBALINEA1, '') AS VARCHAR(20)) AS CODIGO_FORMATADO,"
        " MAX(R.REO_DESCRICAO) AS REO_DESCRICAO, COALESCE(SUM(L.REC_VALOR), 0) AS V_NOMES"
        " FROM TBO_RECEITA R JOIN CON_LANC_RECEITA L ON R.ID = L.ID_RECEITA"
        " JOIN CON_ENTIDADE E ON E.ENT_CODIGO = L.ENT_CODIGO"
        " WHERE R.REO_ANAL = 'S' AND COALESCE(R.REO_PASEP, 'N') = 'N' AND COALESCE(R.REO_DEDUCAO_PASEP, 0) = :DEDUCAO"
        " AND L.EXE_ANO = :ANO AND L.MES_MES = :MES AND " +
        (grupo ? NaLista("L") : std::string("L.ENT_CODIGO = 0")) + " GROUP BY 1 ORDER BY 1";
    TBinds binds = {{"DEDUCAO", ADeducao}, {"ANO", grupo ? r.Ano : 0}, {"MES", grupo ? r.Mes : 0}};
    // LISTA occurs in the text for the group form alone, so it is bound under the same condition.
    if (grupo)
        binds.push_back({"LISTA", P.Lista()});
    return OpenStatement(P, sql, binds);
}

TMember Transferencias() {
    TMember m{TPrintTags{179, 180, 254}, kInformada};
    // The last argument of Lancamentos picks the deduction code: 1 fills CDS_Retencao and 2 fills
    // cds_receita.
    m.DataSets = {TagBuilder("cds_DemReceitas", {179, 180, 254}, Repasses),
                  TagBuilder("CDS_Retencao", {179, 180, 254}, [](TPrint& P) { return Lancamentos(P, 1); }),
                  TagBuilder("cds_receita", {179, 180, 254}, [](TPrint& P) { return Lancamentos(P, 2); })};
    // Lists the same three data sets in a different order from the one above; a renamed data set
    // has to be renamed here too.
    m.RegisterOrder = {"cds_DemReceitas", "cds_receita", "CDS_Retencao"};
    m.Template = [](TPrint& P) {
        switch (Tag(P)) {
            case 179: return std::string("Dem_Repasse_PASEP_Con.fr3");
            case 180: return std::string("Dem_Repasse_Camara_Con.fr3");
            default: return std::string("Dem_Repasse_PASEP_Grupo.fr3");
        }
    };
    // Recomputes the transfer month, so a January print is captioned December of the year before,
    // with ANO_ARREC showing that earlier year as well.
    m.Variables = [](TPrint& P) {
        const TRepasse r = Repasse(P);
        P.Var("MES_REPASSE", Upper(Mes(r.Mes)) + "/" + std::to_string(r.Ano));
        P.Var("ANO_ARREC", std::to_string(r.Ano));
    };
    return m;
}

// ---------------------------------------------------------------------------------------------
// Budget equilibrium (tag 81) with its chart.

const char* const kDespesaEquilibrio =
    "DESCRICAO, CODIGO, V_ANULADO, V_AUTORIZADO, V_SUPLEMENTADO, V_REDUZIDO, T_AUTORIZADO, CAMPO1, CAMPO2, CAMPO3,"
    " CAMPO4, V_LIQ_MES, V_LIQ_ACUMULADO, T_LIQ_MES, T_LIQ_ACUMULADO, V_PAG_MES, V_PAG_ACUMULADO, T_PAG_MES,"
    " T_PAG_ACUMULADO";

// Translates the stage number into the letter used by the CASE expressions in Equilibrio: 2 is L,
// 3 is P, and everything else, 0 included, is E.
std::string Estagio(int ATipoValor) { return ATipoValor == 2 ? "L" : ATipoValor == 3 ? "P" : "E"; }

// The last row's T_ACUMULADO of a dataset; 0 when it has none.
double UltimoAcumulado(IDataSet& AQuery) {
    // Value is overwritten row by row, so what remains belongs to the last row. A null there gives
    // 0 even if earlier rows held amounts.
    double value = 0;
    auto& rows = AQuery.DataSet();
    for (rows.First(); !rows.Eof(); rows.Next()) {
        const TFieldValue v = rows.ValueByName("T_ACUMULADO");
        value = v.IsNull() ? 0 : v.AsFloat();
    }
    // Puts the cursor back on the first row, because the report reads this same data set
    // afterwards.
    rows.First();
    return value;
}

TMember Equilibrio() {
    TMember m{TPrintTags{81}, kSemCompetencia};
    // Flips the flag before it is passed on to both procedures: "S" becomes "N", anything else
    // becomes "S".
    m.Prepare = [](TPrint& P) {
        TFilterReport& f = P.Filter();
        f.nao_demonstrar_interferecia = Is(f.nao_demonstrar_interferecia, "S") ? "N" : "S";
    };
    TDataSetRow receita{"frxDB_Receita", "CON_RECEIAS_EQUILIBRIO",
                        {Entidade(), Exercicio(), Consolidado(), Mes2(), Lista(), Campo(&F::nao_demonstrar_interferecia)}};
    // With status "S" just the rows whose lower levels are all zero remain, which gives the
    // summarised form. SUBALINEA is cast to a number so that "0" and "00" both count as zero.
    receita.Condition = [](TPrint& P, TBinds&) {
        return Is(P.Filter().statusReceita, "S")
                   ? std::string("FONTE = '0' AND RUBRICA = '0' AND ALINEA = '00' AND CAST(SUBALINEA AS INTEGER) = 0")
                   : std::string();
    };
    TDataSetRow despesa{"frxDB_Despesa", "CON_DESPESAS_EQUILIBRIO",
                        {Entidade(), Exercicio(), Consolidado(), Mes2(), Texto("N"), Lista(),
                         Campo(&F::nao_demonstrar_interferecia)}};
    despesa.Condition = [](TPrint& P, TBinds&) {
        return Is(P.Filter().tipo_des, "S") ? std::string("CAMPO2 = '0' AND CAMPO3 = '00' AND CAMPO4 = '00'")
                                            : std::string();
    };
    m.DataSets = {receita, despesa};
    m.Template = [](TPrint&) { return std::string("Equilibrio.fr3"); };
    m.Variables = [](TPrint& P) {
        static const char* const kTipos[] = {"", "Empenhado", "Liquidado", "Pago"};
        const int tipo = P.Filter().tipo_valor;
        P.Var("VTIPO", tipo >= 1 && tipo <= 3 ? kTipos[tipo] : "");
        // Builds a two-row data set in memory for the chart, one bar for revenue and one for
        // expense. Both queries must already be open, since their last accumulated totals are read
        // here.
        auto grafico = std::make_shared<TClientDataSet>();
        grafico->SetFieldDefs({TFieldDef{"LEGENDA", TFieldType::ftString, 50}, TFieldDef{"VALOR", TFieldType::ftFloat}});
        grafico->Append({std::string("Receitas"), UltimoAcumulado(*P.Queries["frxDB_Receita"])});
        grafico->Append({std::string("Despesas"), UltimoAcumulado(*P.Queries["frxDB_Despesa"])});
        grafico->First();
        P.Context.Report.AddDataSet("frxDB_Grafico", grafico);
    };
    // The expense's V_MES .. T_ACUMULADO by the stage letter.
    const std::string estagio =
        ", CASE CAST(:W0 AS VARCHAR(1)) WHEN 'L' THEN V_LIQ_MES WHEN 'P' THEN V_PAG_MES ELSE V_MES END AS V_MES,"
        " CASE CAST(:W0 AS VARCHAR(1)) WHEN 'L' THEN V_LIQ_ACUMULADO WHEN 'P' THEN V_PAG_ACUMULADO ELSE V_ACUMULADO END"
        " AS V_ACUMULADO,"
        " CASE CAST(:W0 AS VARCHAR(1)) WHEN 'L' THEN T_LIQ_MES WHEN 'P' THEN T_PAG_MES ELSE T_MES END AS T_MES,"
        " CASE CAST(:W0 AS VARCHAR(1)) WHEN 'L' THEN T_LIQ_ACUMULADO WHEN 'P' THEN T_PAG_ACUMULADO ELSE T_ACUMULADO END"
        " AS T_ACUMULADO";
    // The change goes to the element in the vector, because DataSets holds copies and the local
    // despesa no longer counts. The four amount columns are absent from kDespesaEquilibrio since
    // the CASE expressions supply them under the usual names; stage 3 makes V_MES carry V_PAG_MES,
    // for example.
    m.DataSets[1].Columns = std::string(kDespesaEquilibrio) + estagio;
    // Supplies :W0, which here sits in the column list rather than in a WHERE clause.
    m.DataSets[1].WhereArgs = {Valor([](TPrint& P) { return TFieldValue(Estagio(P.Filter().tipo_valor)); })};
    return m;
}

// ---------------------------------------------------------------------------------------------
// Monthly estimates (tags 104, 105, 106) and the financial balance-sheet verification (109).

std::shared_ptr<IDataSet> EstimativaDespesa(TPrint& P) {
    const TFilterReport& f = P.Filter();
    std::string estimativas;
    // Adds the twelve monthly columns, D.REO_ESTMES1 to D.REO_ESTMES12, with a leading comma so
    // that they attach directly to the list before them.
    for (int mes = 1; mes <= 12; ++mes) estimativas += ", D.REO_ESTMES" + std::to_string(mes);
    const std::string sql =
        "SELECT D.DES_CODREDUZIDO, D.DES_ORGAO || '.' || D.DES_UNIDADE AS ORGAO_UNIDADE, O.ORG_DESCRICAO,"
        " D.DES_FUNCAO || '.' || D.DES_SUBFUNCAO || '.' || D.DES_PROGRAMA || '.' || D.DES_PROJAT || '-' ||"
        " D.DES_C1 || '.' || D.DES_C2 || '.' || D.DES_C3 || '.' || D.DES_C4 || '.' || D.DES_C5 || '.' || D.DES_C6"
        " AS FUNCIONAL, D.DES_CARACTERIZACAO" + estimativas +
        " FROM TBO_DESPESA D JOIN TBO_ORGAO O ON D.ID_ORGAO = O.ID"
        " WHERE D.EXE_ANO = :EXE_ANO AND D.ENT_CODIGO BETWEEN :ENT1 AND :ENT2 AND D.DES_CODREDUZIDO BETWEEN 1 AND 9999"
        " AND D.DES_ORGAO BETWEEN :O1 AND :O2 AND D.DES_UNIDADE BETWEEN :U1 AND :U2"
        " AND D.DES_FUNCAO BETWEEN :F1 AND :F2 AND D.DES_SUBFUNCAO BETWEEN :S1 AND :S2"
        " AND D.DES_PROGRAMA BETWEEN :P1 AND :P2 AND D.DES_PROJAT BETWEEN :A1 AND :A2 AND " + NaLista("D") +
        " ORDER BY 2, 3";
    // The classification codes are compared as text, so both ends of a range are filled to the
    // column's width: organ "5" is bound as "05".
    const auto pad = [](const std::string& AText, int AWidth) { return TFieldValue(Pad(TAscii::Trim(AText), AWidth)); };
    // A consolidated print opens the entity range to 0 to 999, otherwise both ends are the print's
    // entity. The entity list still applies in either case.
    const bool consolidado = f.consolidado == 1;
    return OpenStatement(P, sql,
                         {{"EXE_ANO", P.Values.Exercicio}, {"ENT1", consolidado ? 0 : P.Values.Entidade},
                          {"ENT2", consolidado ? 999 : P.Values.Entidade}, {"O1", pad(f.orgao1, 2)},
                          {"O2", pad(f.orgao2, 2)}, {"U1", pad(f.unidade1, 3)}, {"U2", pad(f.unidade2, 3)},
                          {"F1", pad(f.funcao1, 2)}, {"F2", pad(f.funcao2, 2)}, {"S1", pad(f.subfuncao1, 3)},
                          {"S2", pad(f.subfuncao2, 3)}, {"P1", pad(f.prog1, 4)}, {"P2", pad(f.prog2, 4)},
                          {"A1", pad(f.projat1, 4)}, {"A2", pad(f.projat2, 4)}, {"LISTA", P.Lista()}});
}

TMember Estimativas() {
    TMember m{TPrintTags{TTagRange(104, 106)}, kSemCompetencia};
    // The member is declared with kSemCompetencia, yet the quota procedure needs a month, so this
    // argument reads it from the header with kInformada.
    TDataSetRow cotas = TagRow("CDS_SelCotasFinanceiras", {106}, "CON_COTAS_FINAN_SALDOSATUAIS",
                            {Entidade(), Exercicio(), Valor([](TPrint& P) {
                                 return TFieldValue(TLegalDataAccess::CompetenciaDoCabecalho(P.Params(), kInformada));
                             })});
    m.DataSets = {TagBuilder("CDS_Desp_Detal", {104}, EstimativaDespesa),
                  TagRow("CDS_Sel_Receita", {105}, "TBO_SEL_RECEITAS", {Exercicio(), Entidade(), Consolidado(), Lista()},
                      "*", "REO_CODIGO_FORMATADO"),
                  cotas};
    m.Template = [](TPrint& P) {
        switch (Tag(P)) {
            case 104: return std::string("EstimativaMensalDespesa.fr3");
            case 105: return std::string("EstimativaMensalReceita.fr3");
            default: return std::string("CotasFinanceirasMensal.fr3");
        }
    };
    return m;
}

// Prints the verification for an entity range: any non-zero consolidado means 0 to 999, otherwise
// the first two arguments both carry the print's own entity.
TMember VerificacaoBF() {
    TMember m{TPrintTags{109}, kSemCompetencia};
    m.Consolidadas = true;
    m.DataSets = {{"frxDB_BF_VERIF", "con_bf_verif",
                   {Valor([](TPrint& P) { return TFieldValue(P.Filter().consolidado != 0 ? 0 : P.Values.Entidade); }),
                    Valor([](TPrint& P) { return TFieldValue(P.Filter().consolidado != 0 ? 999 : P.Values.Entidade); }),
                    Exercicio(), Mes2(), Lista()},
                   "",
                   "NLINHA, CODRED, DESCRICAO, DEBANT, CREDANT, DEBMES, CREDMES, DEBACUM, CREDACUM, DEBSALDO, CREDSALDO"}};
    // The rows are put in order of the line number that the procedure returns.
    m.DataSets[0].OrderBy = "NLINHA";
    m.Template = [](TPrint&) { return std::string("Rel_BF_Verificacao.fr3"); };
    return m;
}

// Adding a group takes one more entry here; a member function left out of this list is not
// registered.
std::vector<TMember> Build() {
    return {Siops(), Sistn(), Gastos(), Transferencias(), Equilibrio(), Estimativas(), VerificacaoBF()};
}

}  // namespace FederalStatementReportsDetail

// Built on the first call and kept until the program ends, so the returned reference stays valid
// and later calls see the same members.
const std::vector<legal_family::TMember>& TFederalStatementReports::Members() {
    static const std::vector<legal_family::TMember> members = FederalStatementReportsDetail::Build();
    return members;
}

// Registers the shared list itself, which means the first registration also triggers the build.
void TFederalStatementReports::RegisterReportOperations() { legal_family::Register(Members()); }
