/*
 * Prints the PCASP books, the DCASP statements and the checks made on the books, from three
 * members of tags, rows, templates and variables. Prepara first turns the screen's choices into
 * the codes that statements and captions expect; then the tag's rows call a procedure or run a
 * builder that composes SQL over the three journal line tables. Some tags fill a second dataset,
 * and for the trial balance its content decides a warning in Variaveis. The filter is shared and
 * rewritten in place, so preparation must run before the statements and only once.
 */
#include "reports/legal/PcaspReports.hpp"

#include <map>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/DateTime.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportValue.hpp"

namespace PcaspReportsDetail {

using namespace legal_family;
using F = TFilterReport;
using TBinds = TDataSetRow::TBinds;

const char* const kMain = "frxCds_Padrao";
// Second dataset of tags 280, 338, 378 and 379. Variaveis also looks it up by this name to see
// whether the trial balance has unbalanced entries.
const char* const kAux = "cds_padrao_aux";

bool Blank(const std::string& AValue) { return TAscii::Trim(AValue).empty(); }
int Tag(TPrint& APrint) { return APrint.Params().TagRelatorio; }
bool IsTag(TPrint& APrint, std::initializer_list<int> ATags) {
    for (int tag : ATags)
        if (tag == Tag(APrint))
            return true;
    return false;
}

// A month code of the books folded for a comparison with a month: 99 (planning) as 0, 98
// (closing) as 12.
std::string Folded(const std::string& AColumn) {
    // Meant for comparisons of the form "<= :MES". With :MES at 5, a row of month 99 counts as 0
    // and stays, while a row of month 98 counts as 12 and drops out; with :MES at 12 both are
    // taken.
    return "(CASE " + AColumn + " WHEN 99 THEN 0 WHEN 98 THEN 12 ELSE " + AColumn + " END)";
}
// The same for the closing term and its inconsistencies: 0 and 99 as 1, 98 as 12.
std::string FoldedFromOne(const std::string& AColumn) {
    // Differs from Folded at the start of the year: with a limit of 1, rows of month 0 and 99 are
    // already included, where Folded would place them before January.
    return "(CASE WHEN " + AColumn + " IN (0, 99) THEN 1 WHEN " + AColumn + " = 98 THEN 12 ELSE " +
           AColumn + " END)";
}

std::string VersaoEstado() { return TLibFunctions::getVersaoEstado(); }

// The plan year of the chart joins: 9999 with the convergence, except in Mato Grosso from 2015.
int AnoPlano(TPrint& P) {
    // With the convergence on, "MT" gives 9999 for 2014 and 2015 for 2015, while another state
    // gives 9999 in both years. Without the convergence the exercise itself is the plan year. The
    // journal and the chart print both use this, so they read the same chart.
    const int exercicio = P.Values.Exercicio;
    if (P.Filter().convergencia_pcasp == 1 && !(VersaoEstado() == "MT" && exercicio >= 2015))
        return 9999;
    return exercicio;
}

// Turns a filter text into a real date for a bind and stops the print with the offending text when
// it does not parse.
TDateTime DateOf(const std::string& AText) {
    const std::string text = TAscii::Trim(AText);
    const auto date = TryStrToDate(text);
    if (!date)
        throw TReportError("Data inválida '" + text + "'");
    return *date;
}

// Takes the member by pointer and reads it at print time, because the rows are built once, before
// a filter is known.
TArg TextoDe(std::string TFilterReport::*AMembro) {
    return Valor([AMembro](TPrint& P) { return TFieldValue(TAscii::Trim(P.Filter().*AMembro)); });
}
// Turns the screen's "S" into the 1 the procedures take; other texts, blank included, count as 0.
TArg SeparaFonte() {
    return Valor([](TPrint& P) {
        return TFieldValue(TAscii::Trim(P.Filter().separarfonterecursos) == "S" ? 1 : 0);
    });
}
// A statement of the main dataset that calls a procedure.
TDataSetRow Proc(std::vector<int> ATags, const std::string& ASource, std::vector<TArg> AArgs,
                 const std::string& AColumns = "*", const std::string& AOrder = "") {
    return TagRow(kMain, std::move(ATags), ASource, std::move(AArgs), AColumns, AOrder);
}


// The three line tables of the books, in the journal's order.
struct TLinhas {
    // Pasted into the SQL as a table name, so it must be a constant and never come from the
    // filter.
    const char* Table;
    // Label printed with the entries of that table; only Desbalanceados uses it.
    const char* Tipo;
};
const TLinhas kControle{"CON_NCLIVROS_DIARIO_CTAS_SALDOC", "Controle"};
const TLinhas kOrcamentario{"CON_NCLIVROS_DIARIO_CTAS_SALDOO", "Orçamentário"};
const TLinhas kPatrimonial{"CON_NCLIVROS_DIARIO_CTAS_SALDOP", "Patrimonial"};

// Book number, entity and exercise together identify the journal header. The join is an inner one,
// so a line without its header is left out of the statements that use it.
std::string JoinDiario(const std::string& ALines) {
    return " JOIN CON_NCLIVROS_DIARIO D ON D.ID_NCLIVRO = " + ALines + ".ID_NCLIVRO AND D.ENT_CODIGO = " +
           ALines + ".ENT_CODIGO AND D.EXE_ANO = " + ALines + ".EXE_ANO";
}

// The alias L is fixed in the text, so a statement using it must call its line table L. The list
// needs a comma at both ends: ",2," is found in ",1,2," but not in ",1,12,".
const char* const kEmLista = "POSITION(',' || L.ENT_CODIGO || ',' IN CAST(:LISTA AS VARCHAR(2000))) > 0";

// ---------------------------------------------------------------------------------------------
// Journal (tag 256).

std::shared_ptr<IDataSet> Diario(TPrint& P) {
    // Builds one set of conditions, applies it to each of the three line tables and then joins the
    // chart for the account names. Optional conditions push their bind in the same step, so text
    // and parameters stay in line.
    const TFilterReport& f = P.Filter();
    TBinds binds = {{"EXE_ANO", P.Values.Exercicio}, {"LISTA", P.Lista()}};
    std::string conditions = " WHERE L.EXE_ANO = :EXE_ANO AND " + std::string(kEmLista);
    // A chosen book overrides the period: its number alone selects the lines, and neither the
    // dates nor the opening choice are looked at.
    if (!Blank(f.id_nlivropacasp)) {
        conditions += " AND D.ID_LIVROSEQ = :LIVRO";
        binds.push_back({"LIVRO", TAscii::Trim(f.id_nlivropacasp)});
    } else if (f.tipo == 0) {
        // Monthly journal: the date range applies and month 0, the opening load, is left out. The
        // other branch takes month 0 alone, without dates.
        conditions += " AND L.MCC_DATA BETWEEN :DATA1 AND :DATA2 AND L.MES <> 0";
        binds.push_back({"DATA1", DateOf(f.data_inicial)});
        binds.push_back({"DATA2", DateOf(f.data_final)});
    } else {
        conditions += " AND L.MES = 0";
    }
    if (!Blank(f.contatce1)) {
        // Compares the start of the code, so "111" brings the account and those below it.
        conditions += " AND L.ECTCE_CODIGO STARTING WITH :CONTA";
        binds.push_back({"CONTA", TAscii::Trim(f.contatce1)});
    }
    // "T" stands for the three book types together. Prepara writes it into a blank field, so a
    // blank choice does not end up as a filter for an empty type.
    if (TAscii::Trim(f.tiposistematce) != "T") {
        conditions += " AND L.TIPO_LIVRO = :TIPO_LIVRO";
        binds.push_back({"TIPO_LIVRO", TAscii::Trim(f.tiposistematce)});
    }
    if (f.rel_encerramento == 0)
        conditions += " AND L.MES <> 98 AND COALESCE(L.ID_TABELA, 0) < 100";
    // The same conditions text goes into the three SELECTs, so each named parameter is bound once
    // however often it appears.
    std::string inner;
    for (const TLinhas& linhas : {kControle, kOrcamentario, kPatrimonial}) {
        inner += inner.empty() ? "" : " UNION ALL ";
        // Positions 6 and 7 are the two sums, which is why GROUP BY skips them; a column inserted
        // before them would shift the numbers.
        inner +=
            "SELECT COALESCE(D.ID_LIVROSEQ, 0) AS ID_NCLIVRO, L.HISTORICO, L.TIPO_SALDO, L.MCC_DATA,"
            " L.ECTCE_CODIGO, COALESCE(SUM(L.DEBITO), 0) AS DEBITO, COALESCE(SUM(L.CREDITO), 0) AS CREDITO,"
            " L.ENT_CODIGO, L.DESCRICAO_TABELA, L.TIPO_CALCULO_FINANC FROM " +
            std::string(linhas.Table) + " L" + JoinDiario("L") + conditions +
            " GROUP BY 1, 2, 3, 4, 5, 8, 9, 10";
    }
    // Removes the marks already in the chart's description and adds the mark of the line itself:
    // "CAIXA (F)" on a line of type 'P' becomes "CAIXA (P)". A line of neither type gets no mark,
    // and an account missing from the chart gets an empty name.
    const std::string especificacao =
        "TRIM(REPLACE(REPLACE(REPLACE(REPLACE(COALESCE(P.ESPECIFICACAO, ''), '(P/F)', ''), '(F/P)', ''),"
        " '(P)', ''), '(F)', '')) || CASE WHEN I.TIPO_CALCULO_FINANC IN ('F', 'P')"
        " THEN ' (' || I.TIPO_CALCULO_FINANC || ')' ELSE '' END";
    // The history is cut before "CREDITO = ", so lines that differ only after that point merge and
    // their amounts are added. The chart is left-joined to keep accounts it does not know. It must
    // hold one matching row per account, year and version, since a second one would double the
    // sums.
    const std::string sql =
        "SELECT I.ID_NCLIVRO,"
        " CAST(CASE WHEN POSITION('CREDITO = ' IN I.HISTORICO) > 0"
        " THEN SUBSTRING(I.HISTORICO FROM 1 FOR POSITION('CREDITO = ' IN I.HISTORICO) - 1)"
        " ELSE I.HISTORICO END AS VARCHAR(1000)) AS HISTORICO,"
        " I.TIPO_SALDO, I.MCC_DATA, I.ECTCE_CODIGO, I.ENT_CODIGO,"
        " CAST(" + especificacao + " AS VARCHAR(260)) AS ESPECIFICACAO,"
        " SUM(I.DEBITO) AS DEBITO, SUM(I.CREDITO) AS CREDITO, I.DESCRICAO_TABELA,"
        " CAST(CASE WHEN I.TIPO_CALCULO_FINANC IN ('F', 'P') THEN I.TIPO_CALCULO_FINANC ELSE '' END"
        " AS VARCHAR(1)) AS TIPO_CALCULO_FINANC"
        " FROM (" + inner + ") I"
        " LEFT JOIN PLANOS_CONTAS_PCASP P ON P.ETCE_CODIGO = I.ECTCE_CODIGO AND P.EXE_ANO = :ANO_PLANO"
        " AND TRIM(P.VERSAO_ESTADO) = :VERSAO AND P.EQUIVALENCIA = 'N'"
        " WHERE I.DEBITO <> 0 OR I.CREDITO <> 0"
        " GROUP BY 1, 2, 3, 4, 5, 6, 7, 10, 11"
        " ORDER BY I.MCC_DATA, I.ID_NCLIVRO, I.ENT_CODIGO, I.ECTCE_CODIGO";
    // These two parameters appear only in the outer statement; the ones pushed earlier belong to
    // the inner selects.
    binds.push_back({"ANO_PLANO", AnoPlano(P)});
    binds.push_back({"VERSAO", VersaoEstado()});
    return OpenStatement(P, sql, binds);
}

// ---------------------------------------------------------------------------------------------
// Trial balance (tag 280): the unbalanced book entries up to the mapped month.

std::shared_ptr<IDataSet> Desbalanceados(TPrint& P) {
    // Groups each line table by book, table, month and entity and keeps the groups whose debits
    // and credits differ: 100 against 90 is listed, 100 against 100 is not. The month limit is
    // mes2 after Prepara has mapped it. Variaveis only asks whether this dataset has a row.
    std::string inner;
    for (const TLinhas& linhas : {kPatrimonial, kControle, kOrcamentario}) {
        inner += inner.empty() ? "" : " UNION ALL ";
        inner += "SELECT D.ID_LIVROSEQ, D.TABELA, L.MES, COALESCE(SUM(L.DEBITO), 0) AS DEBITO,"
                 " COALESCE(SUM(L.CREDITO), 0) AS CREDITO, CAST('" + std::string(linhas.Tipo) +
                 "' AS VARCHAR(20)) AS TIPO, L.ENT_CODIGO FROM " + linhas.Table + " L" +
                 JoinDiario("L") + " WHERE L.EXE_ANO = :EXE_ANO AND " + kEmLista + " AND " +
                 Folded("L.MES") + " <= :MES" +
                 " GROUP BY D.ID_LIVROSEQ, D.TABELA, L.MES, L.ENT_CODIGO"
                 " HAVING COALESCE(SUM(L.DEBITO), 0) - COALESCE(SUM(L.CREDITO), 0) <> 0";
    }
    // The quotes keep the mixed case of "Tipo"; unquoted, Firebird would deliver the column as
    // TIPO.
    const std::string sql = "SELECT U.ID_LIVROSEQ, U.TABELA, U.MES, U.DEBITO, U.CREDITO,"
                            " U.TIPO AS \"Tipo\", U.ENT_CODIGO FROM (" + inner + ") U"
                            " ORDER BY U.MES, U.ID_LIVROSEQ, U.TABELA";
    return OpenStatement(P, sql,
                         {{"EXE_ANO", P.Values.Exercicio}, {"LISTA", P.Lista()}, {"MES", P.Filter().mes2}});
}

// ---------------------------------------------------------------------------------------------
// Book verification (tag 338): the header entity alone, month 99 counted as 0.

const char* const kZerosVerificacao =
    "CAST(0 AS NUMERIC(18, 2)) AS REALIZADO, CAST(0 AS NUMERIC(18, 2)) AS LIQUIDADO,"
    " CAST(0 AS NUMERIC(18, 2)) AS PAGO, CAST(0 AS NUMERIC(18, 2)) AS CREDITO_SUP,"
    " CAST(0 AS NUMERIC(18, 2)) AS CREDITO_RED, CAST(0 AS NUMERIC(18, 2)) AS CRED_ESP,"
    " CAST(0 AS NUMERIC(18, 2)) AS ORCADO";

// Unlike Folded this leaves 98 as it is, so with a limit of up to 12 the closing month is not
// counted.
std::string Mes99(const std::string& AColumn) {
    return "(CASE " + AColumn + " WHEN 99 THEN 0 ELSE " + AColumn + " END)";
}

// Sets the totals by account from the three line tables beside those of the balance table, told
// apart by TIPO, so that the print can compare them. An account found in two line tables gives two
// rows, because the selects are united without a further grouping.
std::shared_ptr<IDataSet> VerificacaoLivros(TPrint& P) {
    std::string inner;
    for (const TLinhas& linhas : {kControle, kOrcamentario, kPatrimonial}) {
        inner += inner.empty() ? "" : " UNION ALL ";
        inner += "SELECT CAST('Livros ' AS VARCHAR(50)) AS TIPO, L.ECTCE_CODIGO AS CONTA,"
                 " COALESCE(SUM(L.DEBITO), 0) AS DEBITO, COALESCE(SUM(L.CREDITO), 0) AS CREDITO FROM " +
                 std::string(linhas.Table) + " L WHERE L.EXE_ANO = :EXE_ANO AND L.ENT_CODIGO = :ENTIDADE AND " +
                 Mes99("L.MES") + " <= :MES GROUP BY L.ECTCE_CODIGO";
    }
    // The balance table names its account column ECTE_CODIGO; the union takes the name CONTA from
    // the first SELECT. The positions in ORDER BY count the union's columns: 3 is the debit and 2
    // the account.
    inner += " UNION ALL SELECT CAST('Saldo dos Livros ' AS VARCHAR(50)), S.ECTE_CODIGO,"
             " COALESCE(SUM(S.DEBITO), 0), COALESCE(SUM(S.CREDITO), 0) FROM CON_NCLIVROS_DIARIO_SALDO S"
             " WHERE S.EXE_ANO = :EXE_ANO AND S.ENT_CODIGO = :ENTIDADE AND " + Mes99("S.MES") +
             " <= :MES GROUP BY S.ECTE_CODIGO ORDER BY 3, 2";
    // The constant zeros give this dataset the same columns, in the same order, as
    // VerificacaoOrcamento. ORDEM turns the account into a number, so a code with letters or
    // punctuation would make the statement fail.
    const std::string sql = "SELECT 1 AS GRUPO, T.TIPO, T.CONTA, T.DEBITO, T.CREDITO, " +
                            std::string(kZerosVerificacao) +
                            ", CAST(T.CONTA AS NUMERIC(18, 0)) AS ORDEM FROM (" + inner + ") T";
    return OpenStatement(P, sql, {{"EXE_ANO", P.Values.Exercicio}, {"ENTIDADE", P.Values.Entidade},
                                  {"MES", P.Filter().mes2}});
}

std::shared_ptr<IDataSet> VerificacaoOrcamento(TPrint& P) {
    // Revenue is group 2 and expense group 3, following group 1 of the books. The first SELECT
    // names the columns and the second matches them by position, with zeros where revenue has no
    // such stage.
    const std::string sql =
        "SELECT 2 AS GRUPO, CAST('Receitas ' AS VARCHAR(50)) AS TIPO, R.RUBRICA AS CONTA,"
        " CAST(0 AS NUMERIC(18, 2)) AS DEBITO, CAST(0 AS NUMERIC(18, 2)) AS CREDITO,"
        " COALESCE(SUM(R.REALIZADO), 0) AS REALIZADO, CAST(0 AS NUMERIC(18, 2)) AS LIQUIDADO,"
        " CAST(0 AS NUMERIC(18, 2)) AS PAGO, CAST(0 AS NUMERIC(18, 2)) AS CREDITO_SUP,"
        " CAST(0 AS NUMERIC(18, 2)) AS CREDITO_RED, CAST(0 AS NUMERIC(18, 2)) AS CRED_ESP,"
        " COALESCE(SUM(R.ORCADO), 0) AS ORCADO, CAST(R.RUBRICA AS NUMERIC(18, 0)) AS ORDEM"
        " FROM CON_NCRECEITAS R WHERE R.ANO = :EXE_ANO AND R.ENT_CODIGO = :ENTIDADE AND " +
        Mes99("R.MES") + " <= :MES GROUP BY R.RUBRICA"
        " UNION ALL"
        " SELECT 3, CAST('Despesa' AS VARCHAR(50)), X.CONTANATUREZA, 0, 0, COALESCE(SUM(X.REALIZADO), 0),"
        " COALESCE(SUM(X.LIQUIDADO), 0), COALESCE(SUM(X.PAGOS), 0), COALESCE(SUM(X.CRED_SUP), 0),"
        " COALESCE(SUM(X.CRED_REDUZIDO), 0), COALESCE(SUM(X.CRED_ESP), 0), COALESCE(SUM(X.ORCADO), 0),"
        " CAST(X.CONTANATUREZA AS NUMERIC(18, 0))"
        " FROM CON_NCDESPESAS X WHERE X.ANO = :EXE_ANO AND X.ENT_CODIGO = :ENTIDADE AND " +
        Mes99("X.MES") + " <= :MES GROUP BY X.CONTANATUREZA";
    return OpenStatement(P, sql, {{"EXE_ANO", P.Values.Exercicio}, {"ENTIDADE", P.Values.Entidade},
                                  {"MES", P.Filter().mes2}});
}

// ---------------------------------------------------------------------------------------------
// DDR inconsistency (tag 369): the rows of the sources whose total is not zero, in one
// statement (source 0 when there is none).

std::shared_ptr<IDataSet> InconsistenciaDdr(TPrint& P) {
    // The procedure is called three times with the same values, but under separate parameter
    // names, which the loop below fills by suffix.
    const auto call = [](const std::string& ASuffix) {
        return "NCSP_INCONSISTENCIA_DDR(:MES" + ASuffix + ", :EXE" + ASuffix + ", :LISTA" + ASuffix + ")";
    };
    // Works on the total of a source, not on single rows. Amounts of 50 and -50 cancel and the
    // source is left out; 50 and -40 leave 10, and then both rows are printed.
    const std::string fontes = "SELECT CAST(X.FONTE_RECURSOS AS INTEGER) FROM " + call("1") +
                               " X GROUP BY X.FONTE_RECURSOS HAVING SUM(X.VALOR) <> 0";
    // The part after OR only matters when no source has a total other than zero: the rows of
    // source 0 are then returned, if there are any, so that the print has something to show. The
    // casts compare sources as numbers, which makes '01' and '1' the same source.
    const std::string sql =
        "SELECT * FROM " + call("0") + " D WHERE CAST(D.FONTE_RECURSOS AS INTEGER) IN (" + fontes +
        ") OR (CAST(D.FONTE_RECURSOS AS INTEGER) = 0 AND NOT EXISTS (SELECT 1 FROM " + call("2") +
        " Y GROUP BY Y.FONTE_RECURSOS HAVING SUM(Y.VALOR) <> 0))"
        " ORDER BY D.ENT_CODIGO, D.FONTE_RECURSOS, D.MES_MES";
    TBinds binds;
    for (const char* suffix : {"0", "1", "2"}) {
        binds.push_back({std::string("MES") + suffix, P.Filter().mes2});
        binds.push_back({std::string("EXE") + suffix, P.Values.Exercicio});
        binds.push_back({std::string("LISTA") + suffix, P.Lista()});
    }
    return OpenStatement(P, sql, binds);
}

// ---------------------------------------------------------------------------------------------
// Opening bank balances (tag 371): the books' opening of the bank accounts against the
// accounts' own opening balances by source, where they differ.

std::shared_ptr<IDataSet> SaldoInicialBancos(TPrint& P) {
    // Each half of the union fills one balance and puts zero in the other, so grouping by account,
    // entity, source and detail sets them side by side. Books at 500 against 450 in the register
    // give a row; equal amounts are dropped by HAVING. A source found on one side only is compared
    // with zero. In the register's half a detail of 9000 or more is folded to 9 before the
    // comparison.
    const std::string sql =
        "SELECT S.COC_CODIGO, S.ENT_CODIGO, S.FONTERECURSOS, S.DESDOBRAMENTO_FONTE,"
        " SUM(S.SALDO) AS SALDO, SUM(S.SALDO_SISTEMA) AS SALDO_SISTEMA, MAX(C.COC_CONTA) AS CONTA,"
        " MAX(C.COC_DESCRICAO) AS COC_DESCRICAO, MAX(COALESCE(A.AGE_AGENCIA, C.COC_AGENCIA)) AS AGENCIA"
        " FROM ("
        " SELECT L.COC_CODIGO, L.ENT_CODIGO, CAST(L.FONTERECURSOS AS VARCHAR(20)) AS FONTERECURSOS,"
        " CAST(L.DESTINACAO AS INTEGER) AS DESDOBRAMENTO_FONTE,"
        " CAST(COALESCE(L.DEBITO, 0) - COALESCE(L.CREDITO, 0) AS NUMERIC(18, 2)) AS SALDO,"
        " CAST(0 AS NUMERIC(18, 2)) AS SALDO_SISTEMA"
        " FROM CON_NCLIVROS_DIARIO_CTAS_SALDOP L WHERE L.EXE_ANO = :EXE_ANO AND L.ENT_CODIGO = :ENTIDADE"
        " AND L.ECTCE_CODIGO STARTING WITH '11111' AND L.ID_TABELA = 4 AND L.COC_CODIGO IS NOT NULL"
        " AND L.TIPO_CALCULO_FINANC = 'F'"
        " UNION ALL"
        " SELECT COALESCE(F.COC_CODIGO, 0), F.ENT_CODIGO,"
        " CAST(F.FONTE_IDUSO || COALESCE((SELECT FIRST 1 T.FONTE_SICOM FROM TBO_ACERTO_FONTE_RECURSO_SICOM T"
        " WHERE T.FONTE_RECURSOS = F.FONTE_RECURSOS AND T.ENT_CODIGO = F.ENT_CODIGO), F.FONTE_RECURSOS)"
        " AS VARCHAR(20)),"
        " CASE WHEN F.DESDOBRAMENTO_FONTE >= 9000 THEN 9 ELSE F.DESDOBRAMENTO_FONTE END,"
        " CAST(0 AS NUMERIC(18, 2)), CAST(COALESCE(F.SALDO_INICIAL, 0) AS NUMERIC(18, 2))"
        " FROM CON_CONTA_CORRENTE_FONTE F"
        " JOIN CON_CONTA_CORRENTE CC ON CC.COC_CODIGO = COALESCE(F.COC_CODIGO, 0) AND CC.ENT_CODIGO = F.ENT_CODIGO"
        " LEFT JOIN CON_CONTA_CORRENTE_AJUSTES AJ ON AJ.COC_CODIGO = F.COC_CODIGO AND AJ.EXE_ANO = F.EXE_ANO"
        " AND AJ.ENT_CODIGO = F.ENT_CODIGO"
        " WHERE F.EXE_ANO = :EXE_ANO AND F.ENT_CODIGO = :ENTIDADE"
        ") S JOIN CON_CONTA_CORRENTE C ON C.COC_CODIGO = S.COC_CODIGO AND C.ENT_CODIGO = S.ENT_CODIGO"
        " LEFT JOIN CON_AGENCIA A ON A.AGE_CODIGO = C.AGE_CODIGO"
        " GROUP BY S.COC_CODIGO, S.ENT_CODIGO, S.FONTERECURSOS, S.DESDOBRAMENTO_FONTE"
        " HAVING SUM(S.SALDO) <> SUM(S.SALDO_SISTEMA)"
        " ORDER BY S.COC_CODIGO, S.FONTERECURSOS";
    // Only the header entity is compared; the consolidated list plays no part in this check.
    return OpenStatement(P, sql, {{"EXE_ANO", P.Values.Exercicio}, {"ENTIDADE", P.Values.Entidade}});
}

// ---------------------------------------------------------------------------------------------
// Detailed annexes 15 (tag 372) and 14 (tag 373) over the patrimonial lines.

// The intra-budget accounts the detailed annex 14 leaves out from 2021.
const char* const kIntra =
    "'11112', '11212', '11222', '11242', '11252', '11262', '11292', '11322', '11362', '11382',"
    " '11612', '11692', '12112', '12122', '12212', '12292', '12372', '21122', '21142', '21212',"
    " '21252', '21282', '21412', '21422', '21432', '21892', '22142', '22212', '22282', '22412',"
    " '22422', '22432', '22892', '23122', '23202', '23312', '23322', '23332', '23342', '23392',"
    " '23512', '23522', '23532', '23542', '23552', '23562', '23572', '23582', '23592', '23612',"
    " '23692', '23712', '23722', '23912', '23922'";

// Gives a balance that is positive on the account's own side. A debit of 100 and a credit of 30
// yield 70 for a code starting with 1, 3, 5 or 7, and -70 for the others. The arguments are pasted
// without brackets, so an expression such as "a - b" must not be passed bare; a CASE or a function
// call is fine.
std::string Sinal(const std::string& ADebito, const std::string& ACredito) {
    return "CASE WHEN SUBSTRING(L.ECTCE_CODIGO FROM 1 FOR 1) IN ('1', '3', '5', '7') THEN " + ADebito +
           " - " + ACredito + " ELSE " + ACredito + " - " + ADebito + " END";
}

// One builder for two prints: tag 373 reads the accounts of classes 1 and 2, tag 372 those of
// classes 3 and 4. They differ in filters, in how the balance is formed and in the chart year, and
// share the final SELECT.
std::shared_ptr<IDataSet> AnexoDetalhado(TPrint& P) {
    const bool anexo14 = Tag(P) == 373;
    const TFilterReport& f = P.Filter();
    TBinds binds = {{"EXE_ANO", P.Values.Exercicio}, {"LISTA", P.Lista()}};
    std::string where = " WHERE L.EXE_ANO = :EXE_ANO AND " + std::string(kEmLista);
    std::string saldo;
    // Chart year for the group names: 9999 for tag 372, replaced by the exercise for tag 373. It
    // does not go through AnoPlano, so the convergence flag has no effect here.
    int ano = 9999;
    if (anexo14) {
        where += " AND SUBSTRING(L.ECTCE_CODIGO FROM 1 FOR 1) IN ('1', '2')";
        if (f.rel_encerramento == 0)
            where += " AND L.MES <> 98 AND COALESCE(L.ID_TABELA, 0) < 100";
        where += " AND " + Folded("L.MES") + " <= :MES";
        binds.push_back({"MES", f.tipo == 0 ? 0 : f.mes2});
        if (P.Values.Exercicio >= 2021)
            where += " AND SUBSTRING(L.ECTCE_CODIGO FROM 1 FOR 5) NOT IN (" + std::string(kIntra) + ")";
        // For tag 373 each line first goes to the side named by its TIPO_SALDO, net of the other
        // column. On an account of class 1, a 'D' line of 100 against 20 counts 80 and a 'C' line
        // with a credit of 50 counts -50, which leaves 30. A line of neither type counts as zero.
        const std::string debito = "CASE WHEN L.TIPO_SALDO = 'D' THEN COALESCE(L.DEBITO, 0) - COALESCE(L.CREDITO, 0) ELSE 0 END";
        const std::string credito = "CASE WHEN L.TIPO_SALDO = 'C' THEN COALESCE(L.CREDITO, 0) - COALESCE(L.DEBITO, 0) ELSE 0 END";
        saldo = Sinal(debito, credito);
        ano = P.Values.Exercicio;
    } else {
        where += " AND SUBSTRING(L.ECTCE_CODIGO FROM 1 FOR 1) IN ('3', '4') AND L.MES <> 98";
        // For tag 372 the debit and credit columns are used as they are, whatever the line's
        // TIPO_SALDO.
        saldo = Sinal("COALESCE(L.DEBITO, 0)", "COALESCE(L.CREDITO, 0)");
    }
    binds.push_back({"ANO_PLANO", ano});
    // The group's head account of the chart names the group (its first account in code order).
    const std::string grupo =
        "(SELECT FIRST 1 G.ESPECIFICACAO FROM PLANOS_CONTAS_PCASP G"
        " WHERE SUBSTRING(G.ETCE_CODIGO FROM 1 FOR 4) = SUBSTRING(L.ECTCE_CODIGO FROM 1 FOR 3) || '0'"
        " AND G.EXE_ANO = :ANO_PLANO ORDER BY G.ETCE_CODIGO)";
    // The group is the first three digits of the account: for an account starting with 1112 the
    // name comes from the lowest chart code starting with 1110, and a missing name leaves just
    // "111 - ". CONTA falls back to CONTANATUREZA when ESPRC_CODIGO is blank. GROUP BY leaves out
    // positions 2 and 6, which are aggregates.
    const std::string sql =
        "SELECT CAST(SUBSTRING(L.ECTCE_CODIGO FROM 1 FOR 3) || ' - ' || COALESCE(" + grupo +
        ", '') AS VARCHAR(260)) AS ESPECIFICACAO,"
        " CAST(LIST(DISTINCT L.DESCRICAO_TABELA) AS VARCHAR(2000)) AS TABELAS, L.ECTCE_CODIGO,"
        " COALESCE(NULLIF(TRIM(L.ESPRC_CODIGO), ''), L.CONTANATUREZA) AS CONTA,"
        " CAST(CASE WHEN TRIM(COALESCE(L.DOTACAO_ORCAMENTARIO, '')) <> ''"
        " THEN SUBSTRING(L.DOTACAO_ORCAMENTARIO FROM 33 FOR 2) ELSE '' END AS VARCHAR(2)) AS ELEMENTO,"
        " SUM(" + saldo + ") AS SALDO"
        " FROM CON_NCLIVROS_DIARIO_CTAS_SALDOP L" + where +
        " GROUP BY 1, 3, 4, 5 ORDER BY 1, 3";
    return OpenStatement(P, sql, binds);
}

// ---------------------------------------------------------------------------------------------
// Closing term (tag 379): the book-generation history up to the competência and the book
// inconsistencies up to mes2.

std::shared_ptr<IDataSet> TermoEncerramento(TPrint& P) {
    // The folded month is shown as MES_COMPETENCIA, limits the history and finds the matching
    // competência, so one expression keeps the three uses alike.
    const std::string mes = FoldedFromOne("H.MES");
    // The status is the record's own when it has one. Otherwise month 99 takes the budget status
    // of the exercise and other months that of the folded competência; a result that is neither 1
    // nor 2 prints as 'Aberto'. ORDEM turns 99 into -1, so planning comes first, then the opening
    // load at 0, the months, and the closing at 98.
    const std::string sql =
        "SELECT CAST(CASE H.MES WHEN 99 THEN 'Planejamento' WHEN 0 THEN 'Carga Inicial'"
        " WHEN 98 THEN 'Encerramento' ELSE LPAD(H.MES, 2, '0') END || '/' || H.EXE_ANO AS VARCHAR(20))"
        " AS COMPETENCIA, CASE WHEN H.MES = 99 THEN -1 ELSE H.MES END AS ORDEM, " + mes + " AS MES_COMPETENCIA,"
        " H.CODIGO, H.DATA_GERACAO, H.PROTOCOLO, H.USUARIO_GERACAO,"
        " CAST(H.DATA_PROTOCOLO AS DATE) AS DATA_PROTOCOLO, CAST(H.DATA_DESPROTOCOLO AS DATE) AS DATA_DESPROTOCOLO,"
        " H.USUARIO_PROTOCOLO, H.USUARIO_DESPROTOCOLO,"
        " CAST(CASE WHEN TRIM(COALESCE(H.ALTERACAO, '')) <> '' THEN 'Sim' ELSE '' END AS VARCHAR(3)) AS ALTERACAO,"
        " CAST(CASE WHEN TRIM(COALESCE(H.STATUS_MES, '')) <> '' THEN 'Sim' ELSE '' END AS VARCHAR(3)) AS REABRIU_MES,"
        " CAST(CASE COALESCE(H.STATUS, CASE WHEN H.MES = 99"
        " THEN (SELECT FIRST 1 E.EXE_ORC_ATIVO FROM CON_EXERCICIO E WHERE E.EXE_ANO = H.EXE_ANO)"
        " ELSE (SELECT FIRST 1 C.COM_STATUS FROM CON_COMPETENCIA C WHERE C.EXE_ANO = H.EXE_ANO"
        " AND C.ENT_CODIGO = H.ENT_CODIGO AND C.COM_CODIGO = " + mes + ") END)"
        " WHEN 2 THEN 'Encerrado' WHEN 1 THEN 'Fechado' ELSE 'Aberto' END AS VARCHAR(10)) AS STATUS_MES"
        " FROM CON_NCHISTGERACAO H WHERE H.EXE_ANO = :EXE_ANO AND H.ENT_CODIGO = :ENTIDADE"
        " AND " + mes + " <= :COMPETENCIA ORDER BY 2, H.CODIGO";
    return OpenStatement(P, sql, {{"EXE_ANO", P.Values.Exercicio}, {"ENTIDADE", P.Values.Entidade},
                                  {"COMPETENCIA", TLegalDataAccess::CompetenciaDoCabecalho(
                                                      P.Params(), P.Member.Headers)}});
}

std::shared_ptr<IDataSet> InconsistenciasLivros(TPrint& P) {
    // The same source and conditions serve the list and the NOT EXISTS test, so the two branches
    // exclude each other. A filter changed in one only could print the notice beside real
    // inconsistencies, or print nothing.
    const std::string rows = " FROM CON_NCLIVROS_INCONSISTENCIAS I WHERE I.CODIGO > 0"
                             " AND I.EXE_ANO = :EXE_ANO AND I.ENT_CODIGO = :ENTIDADE AND " +
                             FoldedFromOne("I.MES") + " <= :MES";
    // When nothing is found, the second SELECT yields one row from RDB$DATABASE, a system table
    // with a single row, so the closing term still gets its sentence. Its NULLs are cast to the
    // types of the first SELECT.
    const std::string sql =
        "SELECT I.MES, CAST(I.DESCRICAO AS VARCHAR(1000)) AS REFERENCIA,"
        " CAST(I.DESCRICAO_REFERENCIA AS VARCHAR(200)) AS DESCRICAO_REFERENCIA,"
        " CAST('Existem Inconsistências para a contabilização nas competências acima, Corrija os"
        " lançamentos e contabilize novamente.' AS VARCHAR(200)) AS INCONSISTENCIA" + rows +
        " UNION ALL SELECT CAST(NULL AS INTEGER), CAST(NULL AS VARCHAR(1000)), CAST(NULL AS VARCHAR(200)),"
        " CAST('Não Existem Inconsistências para a contabilização nas competências acima.' AS VARCHAR(200))"
        " FROM RDB$DATABASE WHERE NOT EXISTS (SELECT 1" + rows + ")";
    return OpenStatement(P, sql, {{"EXE_ANO", P.Values.Exercicio}, {"ENTIDADE", P.Values.Entidade},
                                  {"MES", P.Filter().mes2}});
}

// ---------------------------------------------------------------------------------------------
// The filter's writes before the statements: the period fields, then each tag's own.

void Prepara(TPrint& P) {
    // Rewrites the filter in place and is not repeatable: a second run would map the trial
    // balance's choice 3 to 2 and then to 0, and would flip tipo again for tags 67 and 258.
    TFilterReport& f = P.Filter();
    const std::string ano = std::to_string(P.Values.Exercicio);
    if (f.tipo == 1) {
        f.tipo_exercicio = "ABERTURA DE EXERCÍCIO";
        f.periodo_aplic = "C";
        f.periodo_sistema = " ANO: " + ano;
    } else {
        f.tipo_exercicio = "EXERCÍCIO";
        f.periodo_aplic = "M";
        f.periodo_sistema = "DATA " + HeadingStartDate(f, P.Values.Exercicio) + " À " +
                            HeadingEndDate(f, P.Values.Exercicio);
    }
    // Brings tipo down to 1 for the opening load and 0 for the monthly print, so a screen value
    // such as 2 becomes 0. It has to come before the flip below, which expects one of the two.
    f.tipo = f.periodo_aplic == "C" ? 1 : 0;
    // The balance sheet procedure of these two tags takes the flag the other way round, so its row
    // can simply pass tipo.
    if (IsTag(P, {67, 258}))
        f.tipo = f.tipo == 0 ? 1 : 0;
    // Both tags treat "T" as the three book types together; a blank would otherwise be sent on as
    // a type of its own.
    if (IsTag(P, {256, 280}) && Blank(f.tiposistematce))
        f.tiposistematce = "T";
    // The ledger starts from account "1" when the screen sends none.
    if (IsTag(P, {22, 257}) && Blank(f.contatce1))
        f.contatce1 = "1";
    if (Tag(P) == 280)
        switch (f.tipo_balancete) {
            // The screen's choice becomes a pair of type and month. Choice 1 keeps its type and
            // takes month 1, choice 2 becomes type 0 with month 0, and choice 3 becomes type 2
            // with month 12. Later code sees only the mapped pair: the trial balance row sends -1
            // for month 0, and Variaveis prints ENCERRAMENTO for type 2.
            case 1: f.mes2 = 1; break;
            case 2: f.tipo_balancete = 0; f.mes2 = 0; break;
            case 3: f.tipo_balancete = 2; f.mes2 = 12; break;
            default: break;
        }
}

// Several tags share a layout, because the same statement can be printed under more than one tag.
// Tags 22 and 257 are missing here since Template picks their layout from the filter.
const std::map<int, std::string>& Templates() {
    static const std::map<int, std::string> templates = {
        {63, "Rel_DCASP_anexo_12.fr3"}, {116, "Rel_DCASP_anexo_12.fr3"}, {159, "Rel_DCASP_anexo_12.fr3"},
        {259, "Rel_DCASP_anexo_12.fr3"}, {66, "Rel_DCASP_BAL_BF.fr3"}, {260, "Rel_DCASP_BAL_BF.fr3"},
        {67, "Rel_DCASP_anexo_14.fr3"}, {258, "Rel_DCASP_anexo_14.fr3"}, {70, "Rel_DCASP_DVP.fr3"},
        {261, "Rel_DCASP_DVP.fr3"}, {255, "Rel_PlanoContas_PCASP.fr3"}, {256, "Livro_Diario_PCASP.fr3"},
        {262, "Rel_DCASP_DFC.fr3"}, {265, "Rel_DCASP_COMPENSACAO.fr3"},
        {266, "Rel_DCASP_SUP_DEF_FINANC.fr3"}, {267, "Rel_DCASP_anexo_12_1.fr3"},
        {268, "Rel_DCASP_anexo_12_2.fr3"}, {269, "Rel_EVENTOS_CONTABEIS.fr3"},
        {270, "REL_NOTAS_EXPLICATIVAS.fr3"}, {279, "Rel_QuadroAtivoPassivoFin.fr3"},
        {280, "Rel_balancetecontabil.fr3"}, {337, "Rel_Regras_validacao.fr3"},
        {338, "Rel_verificacao_livros.fr3"}, {349, "Mapa_Controle.fr3"},
        {369, "Rel_insconsitencia_ddr.fr3"}, {370, "Rel_insconsitencia_controle_util.fr3"},
        {371, "Rel_insconsitencia_saldo_inicial.fr3"}, {372, "Rel_anexo15_detalhado.fr3"},
        {373, "Rel_anexo14_detalhado.fr3"}, {375, "Rel_Controle_fonte.fr3"},
        {378, "Rel_Anexo17_X_contabilizado.fr3"}, {379, "Rel_termo_encerramento.fr3"},
        {422, "Rel_Anexo18_detalhado.fr3"}};
    return templates;
}

std::string Template(TPrint& P) {
    // Handled before the map lookup: sintetico 0 gives the plain layout, another value the one by
    // source.
    if (IsTag(P, {22, 257}))
        return P.Filter().sintetico == 0 ? "Livro_Razao_Sintetico_PCASP.fr3"
                                         : "Livro_Razao_Sintetico_PCASP_FONTE.fr3";
    const auto it = Templates().find(Tag(P));
    if (it == Templates().end())
        throw TReportError("Não foi encontrada consulta para a Tag " + std::to_string(Tag(P)));
    return it->second;
}

// Runs after Prepara, whose period fields it prints, and for tag 280 after the second dataset has
// been opened, since it looks there for unbalanced entries.
void Variaveis(TPrint& P) {
    const TFilterReport& f = P.Filter();
    const bool carga = f.periodo_aplic == "C";
    std::string sistema = "TIPO SISTEMA: ";
    // A type other than P, O or C, blank included, leaves only the label "TIPO SISTEMA: ".
    const std::string tipoSistema = TAscii::Trim(f.tipo_sistema);
    if (tipoSistema == "P")
        sistema += "Patrimonial";
    else if (tipoSistema == "O")
        sistema += "Orçamentário";
    else if (tipoSistema == "C")
        sistema += "Controle";
    // The opening load gets no suffix. A monthly print ends in " - ENCERRAMENTO" only when
    // rel_encerramento is exactly 1.
    const std::string encerramento = carga ? "" : f.rel_encerramento == 1 ? " - ENCERRAMENTO" : " - NORMAL";
    const std::string inicio = HeadingStartDate(f, P.Values.Exercicio);
    const std::string fim = HeadingEndDate(f, P.Values.Exercicio);
    const std::string modelo = carga ? " Carga Inicial " : "Período " + inicio + " à " + fim + " - Mensal";
    P.Var("CONSOLIDADO", f.consolidado);
    // The layout receives "0" when no book was chosen, instead of an empty text.
    P.Var("LIVRO", Blank(f.id_nlivropacasp) ? std::string("0") : TAscii::Trim(f.id_nlivropacasp));
    P.Var("SepararFonteRecursos", TAscii::Trim(f.separarfonterecursos) == "S");
    P.Var("SEPARABANCO", f.separabanco);
    P.Var("ENCERRAMENTO", encerramento);
    P.Var("MODELO_PCASP", f.modelo_pcasp);
    P.Var("TIPO_EXERCICIO", f.tipo_exercicio);
    P.Var("TIPO_SISTEMA", sistema);
    P.Var("PERIODO_SISTEMA", f.periodo_sistema);
    P.Var("IMPRIMEQUADRO", f.descricaobalanco);
    P.Var("MES2", Mes(f.mes2));
    P.Var("MODELO_REL", modelo);
    if (Tag(P) == 280) {
        // The trial balance shows the closing through M1, so the general suffix set above is
        // replaced by an empty text.
        P.Var("ENCERRAMENTO", "");
        P.Var("M1", f.tipo_balancete == 2 ? "ENCERRAMENTO" : "");
        // A missing second dataset counts as no inconsistency. Eof is asked before anything has
        // moved the cursor, so it means that Desbalanceados returned no row.
        const auto aux = P.Queries.find(kAux);
        const bool desbalanceado = aux != P.Queries.end() && !aux->second->DataSet().Eof();
        P.Var("INCONSISTENTE", desbalanceado ? "*** Livros Inconsistentes ***" : "");
    } else {
        // The other tags set the two variables as well, so a layout that refers to them finds them
        // empty.
        P.Var("INCONSISTENTE", "");
        P.Var("M1", "");
    }
}

std::vector<TMember> Build() {
    // From 2015 on, tags 22, 63, 116, 159, 66, 67 and 70 belong to this member, while 262 is
    // served up to 2015. Tag 22 is also in the older ledger member below, up to 2014, so the
    // exercise decides between them and the two limits must not overlap. A new tag also needs a
    // dataset row and a template.
    TMember m{TPrintTags{TTagRange(255, 261), TTagRange(265, 270), 279, 280, 337, 338, 349,
                         TTagRange(369, 373), 375, 378, 379, 422}
                  .From(2015, {22, 63, 116, 159, 66, 67, 70})
                  .UpTo(2015, {262})};
    m.Consolidadas = true;
    m.Prepare = Prepara;
    m.Template = Template;
    m.Variables = Variaveis;
    // Common call of the statements whose procedures take the constant 1, mes2, the exercise and
    // the entity list, in that order. Procedures with a longer or different list use Proc
    // directly.
    const auto dcasp = [](std::vector<int> ATags, const char* ASource, const std::string& AColumns = "*",
                          const std::string& AOrder = "") {
        return Proc(std::move(ATags), ASource, {Numero(1), Mes2(), Exercicio(), Lista()}, AColumns, AOrder);
    };
    std::vector<TDataSetRow>& rows = m.DataSets;

    // The synthetic ledger.
    TDataSetRow razao = Proc({22, 257}, "NCSP_LIVROS_RAZAO",
                             {Exercicio(), Inteiro(&F::tipo), Data(&F::data_inicial), Data(&F::data_final),
                              TextoDe(&F::contatce1), Lista(), Inteiro(&F::rel_encerramento), SeparaFonte(),
                              TextoDe(&F::fonte1), TextoDe(&F::fonte2), Inteiro(&F::separabanco),
                              NumeroDe(&F::coc1, "coc1"), NumeroDe(&F::coc2, "coc2")});
    // Both filters are optional and their binds are pushed only with their text. An investment
    // year of 2020 together with a surplus type of "F" gives four conditions, I0 to I3; invs_ano 0
    // and "T" give none.
    razao.Condition = [](TPrint& P, TBinds& ABinds) {
        const TFilterReport& f = P.Filter();
        std::string out;
        if (f.invs_ano != 0) {
            out = "COALESCE(INVS_ANO, 0) = :I0 AND COALESCE(INVS_NUMINVESTIMENTO, 0) = :I1"
                  " AND COALESCE(TINV_CODIGO, 0) = :I2";
            ABinds.push_back({"I0", f.invs_ano});
            ABinds.push_back({"I1", f.invs_investimento});
            ABinds.push_back({"I2", f.invs_tinvcodigo});
        }
        if (TAscii::Trim(f.superavit_f) != "T") {
            // The separator is added only when the investment filter has already put text before
            // it.
            out += (out.empty() ? "" : " AND ") + std::string("TIPO_CALC_FINANCEIRO = :I3");
            ABinds.push_back({"I3", TAscii::Trim(f.superavit_f)});
        }
        return out;
    };
    rows.push_back(razao);

    // The DCASP statements.
    rows.push_back(dcasp({63, 116, 159, 259}, "DCASP_BAL_ORC"));
    // A bold mark that is NULL is turned into 0 on both sides, so the layout tests a plain number.
    // LINHA gives the order although it is not among the columns returned.
    rows.push_back(dcasp({66, 260}, "DCASP_BAL_FIN",
                         "ESPECIFICACAO_ING, COALESCE(NEGRITO_ING, 0) AS NEGRITO_ING, EXERCICIO_ATUAL_ING,"
                         " EXERCICIO_ANTERIOR_ING, ESPECIFICACAO_DISP, COALESCE(NEGRITO_DISP, 0) AS NEGRITO_DISP,"
                         " EXERCICIO_ATUAL_DISP, EXERCICIO_ANTERIOR_DISP",
                         "LINHA"));
    // The tipo sent here is the one Prepara has flipped for these two tags.
    rows.push_back(Proc({67, 258}, "DCASP_BAL_PATR",
                        {Numero(1), Mes2(), Exercicio(), Lista(), Inteiro(&F::tipo),
                         Inteiro(&F::rel_encerramento)}));
    {
        // The option reaches the print twice: the procedure gets 0 or 1 as its last argument, and
        // the condition below drops group 3 when the option is off. The two have to change
        // together.
        TDataSetRow dvp = Proc({70, 261}, "DCASP_VAR_PATR",
                               {Numero(1), Mes2(), Exercicio(), Lista(),
                                Valor([](TPrint& P) { return TFieldValue(P.Filter().descricaobalanco ? 0 : 1); })},
                               "GRUPO, LINHA, ESPECIFICACAO, EXERCICIO_ANTERIOR, EXERCICIO_ATUAL, NEGRITO",
                               "GRUPO, LINHA");
        dvp.Condition = [](TPrint& P, TBinds&) {
            return P.Filter().descricaobalanco ? std::string() : std::string("GRUPO <> 3");
        };
        rows.push_back(dvp);
    }
    rows.push_back(dcasp({262}, "DCASP_BAL_DFC"));
    rows.push_back(dcasp({265}, "DCASP_COMPENSACAO"));
    rows.push_back(Proc({266}, "DCASP_SUP_DEF_FINANC_PATR",
                        {Numero(1), Mes2(), Exercicio(), Lista(), Numero(0), SeparaFonte()}));
    rows.push_back(dcasp({267}, "DCASP_BAL_ORC_ANEXO1"));
    rows.push_back(dcasp({268}, "DCASP_BAL_ORC_ANEXO2"));
    // This procedure takes the exercise before the month, the reverse of the calls made through
    // dcasp.
    rows.push_back(Proc({279}, "DCASP_SUPERAVIT_FINANCEIRO", {Exercicio(), Mes2(), Lista()}));

    // The chart of accounts and the accounting events.
    {
        // Reads the chart table itself, so there are no call arguments and the limits go through
        // WhereArgs. The version is trimmed before it is compared, which matters if the column
        // pads its text.
        TDataSetRow plano{kMain, "PLANOS_CONTAS_PCASP"};
        plano.Columns = "ETCE_CODIGO, ESPECIFICACAO, TIPO_SALDO, TIPO_CONTA, EQUIVALENCIA";
        plano.Where = "EQUIVALENCIA = 'N' AND EXE_ANO = :W0 AND TRIM(VERSAO_ESTADO) = :W1";
        plano.WhereArgs = {Valor([](TPrint& P) { return TFieldValue(AnoPlano(P)); }),
                           Valor([](TPrint&) { return TFieldValue(VersaoEstado()); })};
        plano.OrderBy = "ETCE_CODIGO";
        plano.When = ForTags({255});
        rows.push_back(plano);
    }
    rows.push_back(Proc({269}, "SP_TI_EVENTO_CONTABIL", {Exercicio(), Numero(1)},
                        "CODIGO, DESCRICAO, CODGRUPO, ANALITICA, SISTEMA, HISTORICO, ECTCE_CODIGO, TIPO_CONTA,"
                        " TIPO_LIVRO, TIPO_LANCAMENTO, TIPO_CALC_FINANC, ESPECIFICACAO"));

    rows.push_back(TagBuilder(kMain, {256}, Diario));

    // The explanatory notes with their accounts.
    {
        // The period runs from 1 January of the exercise to data_final. Rows are added up by
        // account and note, and the earlier balance is debit minus credit for 'D' accounts and the
        // reverse for the others. Blank account limits become "0" and thirteen nines, which opens
        // the range.
        TDataSetRow notas = Proc(
            {270}, "NCSP_LIVROS_MCCT_NOTAS",
            {Valor([](TPrint& P) { return TFieldValue("01/01/" + std::to_string(P.Values.Exercicio)); }),
             Data(&F::data_final), Exercicio(), Numero(0), Lista(), TextoOu(&F::contatce1, "0"),
             TextoOu(&F::contatce2, "9999999999999"), NumeroDe(&F::notaexp1, "notaexp1"),
             NumeroDe(&F::notaexp2, "notaexp2")},
            "ECTCE_CODIGO, MAX(ESPECIFICACAO) AS ESPECIFICACAO, MAX(TIPO_LIVRO) AS TIPO_CONTA, TIPO_SALDO,"
            " COALESCE(SUM(DEBITO), 0) AS DEBITO, COALESCE(SUM(CREDITO), 0) AS CREDITO,"
            " CASE WHEN TIPO_SALDO = 'D' THEN COALESCE(SUM(SALDOANTERIOR_DEBITO), 0) - COALESCE(SUM(SALDOANTERIOR_CREDITO), 0)"
            " ELSE COALESCE(SUM(SALDOANTERIOR_CREDITO), 0) - COALESCE(SUM(SALDOANTERIOR_DEBITO), 0) END AS SALDOANTERIOR,"
            " NIVEL, NUMERONOTA, CAST(SUBSTRING(DESCRICAO FROM 1 FOR 5000) AS VARCHAR(5000)) AS DESCRICAO",
            "NUMERONOTA, ECTCE_CODIGO");
        notas.GroupBy = "ECTCE_CODIGO, NUMERONOTA, DESCRICAO, TIPO_SALDO, NIVEL";
        rows.push_back(notas);
    }

    // The trial balance and its unbalanced entries.
    {
        // The third argument comes from the pair Prepara mapped. Choice 2 on the screen leaves
        // month 0 and sends -1; choice 3 leaves type 2 and month 12 and sends 2. The account range
        // is not an argument: it is applied to the rows the procedure returns.
        TDataSetRow balancete = Proc(
            {280}, "DCASP_BALANCETE",
            {Mes2(), Exercicio(),
             Valor([](TPrint& P) { return TFieldValue(P.Filter().mes2 == 0 ? -1 : P.Filter().tipo_balancete); }),
             Lista(),
             Valor([](TPrint& P) {
                 // The procedure takes "0" for the three book types together where the screen and
                 // the other statements use "T".
                 const std::string tipo = TAscii::Trim(P.Filter().tiposistematce);
                 return TFieldValue(tipo == "T" ? std::string("0") : tipo);
             }),
             Valor([](TPrint& P) { return TFieldValue(P.Filter().demonstrar_liquidacao == 1 ? "S" : "N"); }),
             Inteiro(&F::rel_encerramento)},
            "ECTCE_CODIGO, ESPECIFICACAO, TIPO_CONTA, TIPO_SALDO, DEBITO, CREDITO, TIPO_CALCULO_FINANC,"
            " SALDOANTERIOR, SALDOSEGUINTE, NIVEL");
        balancete.Where = "ECTCE_CODIGO BETWEEN :W0 AND :W1";
        balancete.WhereArgs = {TextoOu(&F::contatce1, "0"), TextoOu(&F::contatce2, "9999999999999")};
        rows.push_back(balancete);
        // Opened beside the trial balance for its warning; the name kAux must stay the one
        // Variaveis looks up.
        rows.push_back(TagBuilder(kAux, {280}, Desbalanceados));
    }

    // The checks of the books.
    {
        TDataSetRow regras{kMain, "CON_NCINCONSISTENCIAS"};
        // DISTINCT works on the columns shown here, so a rule stored more than once prints once as
        // long as these texts agree. DESCRICAO_ERRO falls back to DESCRICAO when it is NULL.
        regras.Columns =
            "DISTINCT ERRO, CAMINHO, COALESCE(DESCRICAO_ERRO, DESCRICAO) AS DESCRICAO_ERRO,"
            " CAST(CASE SISTEMA WHEN 0 THEN 'Balanço' WHEN 1 THEN 'Sicom' WHEN 2 THEN 'LRF/RGF'"
            " WHEN 3 THEN 'B.G.' WHEN 4 THEN 'O.P.' WHEN 5 THEN 'F.R.' ELSE '' END AS VARCHAR(10)) AS SISTEMA";
        // A rule with 9999 or no year holds for each exercise; the others print only in their own.
        regras.Where = "COALESCE(EXE_ANO, 9999) IN (9999, :W0)";
        regras.WhereArgs = {Exercicio()};
        // In the "MT" version only the rules of system 0, or without a system, are listed.
        regras.Condition = [](TPrint&, TBinds&) {
            return VersaoEstado() == "MT" ? std::string("COALESCE(SISTEMA, 0) = 0") : std::string();
        };
        regras.OrderBy = "ERRO";
        regras.When = ForTags({337});
        rows.push_back(regras);
    }
    rows.push_back(TagBuilder(kMain, {338}, VerificacaoLivros));
    // Second dataset of the same print: the budget side, with the columns of the books' side so
    // that both can be laid out alike.
    rows.push_back(TagBuilder(kAux, {338}, VerificacaoOrcamento));
    rows.push_back(Proc({349}, "NCSP_RELACAO_MAPA",
                        {Exercicio(), Valor([](TPrint& P) { return TFieldValue(P.Filter().tipo == 0 ? 0 : P.Filter().mes2); }),
                         Lista()},
                        "*", "FONTERECURSOS"));
    rows.push_back(TagBuilder(kMain, {369}, InconsistenciaDdr));
    // Source and destination are joined with a dot into one text and returned under the name
    // FONTERECURSOS, so the layout gets a single code.
    rows.push_back(Proc({370}, "NCSP_INCONSISTENCIA_72X82114", {Exercicio(), Mes2(), Lista(), Numero(1)},
                        "ECTCE_CODIGO8, CAST(FONTERECURSOS || '.' || DESTINACAO AS VARCHAR(30)) AS FONTERECURSOS,"
                        " DESCRICAO_FONTE, ECTCE_CODIGO7, SALDO8, SALDO7"));
    rows.push_back(TagBuilder(kMain, {371}, SaldoInicialBancos));
    rows.push_back(TagBuilder(kMain, {372, 373}, AnexoDetalhado));
    // Takes the header entity, not the list. The last column is the account 7 balance less that of
    // 82114, so zero means that the two agree.
    rows.push_back(Proc({375}, "NCSP_INCONSISTENCIA_DDR_FONTE",
                        {Exercicio(), Entidade(), Mes2(), Inteiro(&F::rel_encerramento)},
                        "FONTE, ECTCE_CODIGO, SALDO_7, SALDO_82111, SALDO_82112, SALDO_82113_01, SALDO_82113_02,"
                        " SALDO_82113_03, SALDO_82114, SALDO7X8, SALDO_7 - SALDO_82114 AS SALDO7X82114"));
    rows.push_back(Proc({378}, "NCSP_INCONSISTENCIA_ANEXO17", {Exercicio(), Mes2(), Lista(), Numero(1)}));
    {
        // The same procedure as the main row of tag 378, with 2 instead of 1 as its last argument,
        // so the two calls fill the two datasets of one print.
        TDataSetRow aux{kAux, "NCSP_INCONSISTENCIA_ANEXO17", {Exercicio(), Mes2(), Lista(), Numero(2)}};
        aux.When = ForTags({378});
        rows.push_back(aux);
    }
    rows.push_back(TagBuilder(kMain, {379}, TermoEncerramento));
    // Yields at least one row even when the books are in order, because the builder supplies the
    // sentence saying so.
    rows.push_back(TagBuilder(kAux, {379}, InconsistenciasLivros));
    // Annex 18 detailed: the header entity (the selected entity of the screen is no list).
    {
        TDataSetRow anexo18 = Proc(
            {422}, "SP_LRF_BG_ANEXO17_DETALHE",
            {Exercicio(), Valor([](TPrint& P) {
                 // The procedure takes a delimited list, so a single entity is wrapped in commas:
                 // 7 becomes ",7,". A selection below 1 means none was made, and the header entity
                 // is used.
                 const int selecionada = P.Filter().entidade_selecionada;
                 return TFieldValue("," + std::to_string(selecionada >= 1 ? selecionada : P.Values.Entidade) + ",");
             }),
             Mes2(), Texto("webserver")},
            "GRUPO, DESCRICAO_GRUPO, LINHA, MAX(TRIM(DESCRICAO)) AS DESCRICAO, CONTA, ID_TABELA,"
            " CAST(NULL AS INTEGER) AS MES, DESCRICAO_TABELA, SUM(EXE_ATUAL) AS EXE_ATUAL,"
            " SUM(EXE_ANTERIOR) AS EXE_ANTERIOR",
            "LINHA, CONTA");
        // The description is not part of the grouping; the SELECT takes its MAX, so texts that
        // vary within one account do not split the line. MES is a typed NULL that only keeps the
        // column present.
        anexo18.GroupBy = "GRUPO, DESCRICAO_GRUPO, LINHA, CONTA, ID_TABELA, DESCRICAO_TABELA";
        rows.push_back(anexo18);
    }
    // Main dataset first, then the auxiliary one; tags that fill only the main one never open the
    // second.
    m.RegisterOrder = {kMain, kAux};

    // The ledger of the exercises before the PCASP (tag 22 up to 2014): each account with its
    // entries, the month from the competência when none is sent.
    TMember livroRazao{TPrintTags{}.UpTo(2014, {22})};
    livroRazao.Prepare = [](TPrint& P) {
        if (P.Filter().mes1 <= 0)
            P.Filter().mes1 = TLegalDataAccess::CompetenciaDoCabecalho(P.Params(), P.Member.Headers);
    };
    // The second dataset depends on the first: it takes C1 from the current row of CDS_SelRazao
    // and names that dataset as its master, so it has to be read again for each account.
    livroRazao.DataSets = {
        {"CDS_SelRazao", "CON_RAZAO", {Entidade(), Exercicio(), Inteiro(&F::mes1), Consolidado(), Lista()}},
        {"CDS_Razao_Junta", "CON_RAZAO_JUNTA",
         {Entidade(), Exercicio(), Inteiro(&F::mes1), Linha("CDS_SelRazao", "C1"), Consolidado(), Lista()},
         "CDS_SelRazao"}};
    livroRazao.Template = [](TPrint&) { return std::string("RelRazao_Bal.fr3"); };
    livroRazao.Variables = [](TPrint& P) { P.Var("Mes_1", Mes(P.Filter().mes1)); };

    // The local revenues table (tag 23).
    TMember rendas{TPrintTags{23}, kSemCompetencia};
    rendas.Consolidadas = true;
    rendas.DataSets = {{"ClntDS_Rend_Locais", "CON_REND_LOCAIS_LANC",
                        {Entidade(), Exercicio(), Data(&F::data_inicial), Data(&F::data_final),
                         Consolidado(), Lista()}}};
    // A consolidated value of 0 picks the layout for one entity, another value the second layout;
    // the dataset is the same for both.
    rendas.Template = [](TPrint& P) {
        return std::string(P.Filter().consolidado == 0 ? "quadro_rlocais.fr3" : "quadro_rlocais2.fr3");
    };
    return {m, livroRazao, rendas};
}

}  // namespace PcaspReportsDetail

const std::vector<legal_family::TMember>& TPcaspReports::Members() {
    // Built on the first call and kept for the life of the program. Since prints share it, the
    // lambdas read filter and exercise from the print they are given and never from Build.
    static const std::vector<legal_family::TMember> members = PcaspReportsDetail::Build();
    return members;
}

// Hands over the shared list by reference; it stays valid afterwards because it is a static.
void TPcaspReports::RegisterReportOperations() { legal_family::Register(Members()); }
