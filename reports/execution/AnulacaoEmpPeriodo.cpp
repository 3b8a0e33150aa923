// The annulments of commitments of a period (tag 178): the annulment rows and their totals by
// function, over the union of the exercise's annulments and the restos ones.
#include <string>

#include "framework/Ascii.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/execution/ExecutionPairs.hpp"
#include "reports/execution/frame/ExecutionFrame.hpp"

namespace AnulacaoEmpPeriodoDetail {

using namespace TExecFrame;

// One part of the union; ARestos the restos part. TP and FONTE_ID name the commitment source
// each row belongs to, so the totals count a source's value once however many annulments it has.
TStatement Parte(const TFilterReport& f, const TPrologue& p, bool ARestos) {
    // The restos table carries its own budget classification, so that part reads it from E. The
    // exercise's part takes it from the expense row D. The missing fifth and sixth levels print as
    // '00'.
    const std::string funcional =
        ARestos ? "E.DES_DOTACAO_ELEMENTO || '.' || "
                  "COALESCE(E.DES_C5, '00') || '.' || COALESCE(E.DES_C6, '00')"
                : "D.DES_DOTACAO_ELEMENTO || '.' || "
                  "COALESCE(D.DES_C5, '00') || '.' || COALESCE(D.DES_C6, '00')";
    // The alias that owns the classification columns, used for the function, the department and
    // the unit in both the columns and the filters.
    const std::string cls = ARestos ? "E." : "D.";
    TStatement s("SELECT ");
    // Both parts must give the same columns in the same order and of compatible types, because
    // UNION ALL pairs them by position. A column added for one part has to be added for the other.
    s.Add(ARestos ? "'R'" : "'E'").Add(" AS TP, EF.ID AS FONTE_ID, ");
    // Annulment numbers can repeat between entities, so a consolidated print puts the entity in
    // front: annulment 15 of entity 2 becomes '2.15'. This keeps them apart in the later GROUP BY.
    // A restos commitment shows its year as well, such as '120/2022'. FIRST 1 keeps the
    // description subquery to a single row, as a scalar subquery requires.
    s.Add(f.consolidado == 1 ? "A.ENT_CODIGO || '.' || A.ANU_CODIGO"
                             : "CAST(A.ANU_CODIGO AS VARCHAR(30))")
        .Add(" AS NANULACAO, A.ANU_DATA, AF.VALOR_ANULACAO AS ANU_VALOR, ")
        .Add(ARestos ? "A.EMP_N_EMPENHO || '/' || A.EMP_ANO" : "CAST(A.EMP_N_EMPENHO AS VARCHAR(30))")
        .Add(" AS NEMP, E.EMP_DATA, ")
        .Add(funcional)
        .Add(" AS FUNCIONAL, C.CRE_NOME, EF.VALOR AS EMP_VALOR, ")
        .Add(cls).Add("DES_FUNCAO AS FUNCAO, ").Add(cls).Add("DES_SUBFUNCAO AS SUB_FUNCAO,")
        .Add(" (SELECT FIRST 1 TF.FUN_DESCRICAO FROM TBO_FUNCAO TF WHERE TF.FUN_FUNCAO = ")
        .Add(cls).Add("DES_FUNCAO) AS FUN_DESCRICAO,")
        .Add(" EF.IDUSO || LPAD(EF.FONTE, 3, '0') AS FONTE, EF.DESDOBRAMENTO");
    // The exercise's tables are joined by ID, the restos ones by number, entity, exercise and year
    // of the commitment. The annulment is an inner join, so a commitment without one gives no row.
    // Its source is a LEFT JOIN, so a commitment source the annulment did not touch still gives a
    // row, with its committed value and a null annulled value.
    if (!ARestos)
        s.Add(" FROM CON_EMPENHO E JOIN CON_EMPENHO_FONTE EF ON (E.ID = EF.ID_EMPENHO)"
              " JOIN CON_CREDOR C ON (C.CRE_CODIGO = E.CRE_CODIGO)"
              " JOIN TBO_DESPESA D ON (E.ID_DESPESA = D.ID)"
              " JOIN CON_EMPENHO_ANULACAO A ON (E.ID = A.ID_EMPENHO)"
              " LEFT JOIN CON_EMPENHO_ANULACAO_FONTE AF ON (A.ID = AF.ID_EMPENHO_ANUL"
              " AND AF.FONTE = EF.FONTE AND AF.IDUSO = EF.IDUSO"
              " AND AF.DESDOBRAMENTO = EF.DESDOBRAMENTO)");
    else
        s.Add(" FROM CON_EMPENHO_RESTOS E JOIN CON_EMPENHO_RESTOS_FONTE EF ON ("
              "EF.EMP_N_EMPENHO = E.EMP_N_EMPENHO AND EF.ENT_CODIGO = E.ENT_CODIGO"
              " AND EF.EXE_ANO = E.EXE_ANO AND EF.EMP_ANO = E.EMP_ANO)"
              " JOIN CON_CREDOR C ON (C.CRE_CODIGO = E.CRE_CODIGO)"
              " JOIN CON_EMPENHO_RESTOS_ANULACAO A ON (A.EMP_N_EMPENHO = E.EMP_N_EMPENHO"
              " AND A.EXE_ANO = E.EXE_ANO AND A.ENT_CODIGO = E.ENT_CODIGO"
              " AND A.EMP_ANO = E.EMP_ANO)"
              " LEFT JOIN CON_EMPENHO_RESTOS_ANULACAO_FON AF ON (AF.EMP_N_EMPENHO = A.EMP_N_EMPENHO"
              " AND AF.ANU_CODIGO = A.ANU_CODIGO AND AF.EXE_ANO = A.EXE_ANO"
              " AND AF.ENT_CODIGO = A.ENT_CODIGO AND AF.EMP_ANO = A.EMP_ANO"
              " AND AF.FONTE = EF.FONTE AND AF.IDUSO = EF.IDUSO"
              " AND AF.DESDOBRAMENTO = EF.DESDOBRAMENTO)");
    // These filters serve both parts, which is why the aliases A, E, EF and C carry the same roles
    // in each. The source range reads the commitment's source, not the annulment's, so that
    // untouched sources within the range stay in.
    s.Add(" WHERE A.EXE_ANO = ").Value(p.Exercicio)
        .Between("A.ANU_DATA", Data(f.data_inicial), Data(f.data_final))
        .Between("A.ANU_CODIGO", f.anu1, f.anu2)
        .Between(cls + "DES_ORGAO", Zeros(f.orgao1, 2), Zeros(f.orgao2, 2))
        .Between(cls + "DES_UNIDADE", Zeros(f.unidade1, 3), Zeros(f.unidade2, 3))
        .Between("E.EMP_N_EMPENHO", f.emp1, f.emp2)
        .Between(cls + "DES_FUNCAO", Zeros(f.funcao1, 2), Zeros(f.funcao2, 2))
        .Between("EF.IDUSO || LPAD(EF.FONTE, 3, '0')", f.fonte1, f.fonte2)
        .Between("COALESCE(EF.DESDOBRAMENTO, 0)", Numero(f.desdobramento1, "desdobramento1"),
                 Numero(f.desdobramento2, "desdobramento2"))
        .Add(" AND POSITION(',' || E.ENT_CODIGO || ',' IN ")
        .Typed(p.EntreVirgulas(), "VARCHAR(2000)")
        .Add(") > 0");
    // Narrows the exercise's part to the automatic annulments. The restos part is never narrowed
    // by this option.
    if (!ARestos && TAscii::Trim(f.ImprimeImportacaoLoteVexor) == "S")
        s.Add(" AND A.ANULACAO_AUTOMATICA = 'S'");
    return s;
}

// The union as a derived table "U".
TStatement Uniao(TReportParams& AParams) {
    // Filter gives a reference to the shared filter, so the assignment below stays in it after
    // this call. Both report queries come through here, and the second derives the same value
    // again from t_emp_relatorio.
    TFilterReport& f = Filter(AParams);
    // 0 in t_emp_relatorio becomes 1 (the exercise's part alone), 1 becomes 2 (the restos part
    // alone), and other values become 0 (both parts).
    f.Restos_Empenhos = f.t_emp_relatorio == 0 ? 1 : f.t_emp_relatorio == 1 ? 2 : 0;
    const TPrologue p = Prologue(AParams, TForm::SemCompetencia);
    TStatement u("(");
    // The three conditions agree with one another: UNION ALL is written only for 0, the one value
    // here for which both parts are present. With 1 or 2 a single SELECT stands between the
    // parentheses.
    if (f.Restos_Empenhos != 2)
        u.Append(Parte(f, p, false));
    if (f.Restos_Empenhos == 0)
        u.Add(" UNION ALL ");
    if (f.Restos_Empenhos != 1)
        u.Append(Parte(f, p, true));
    u.Add(") U");
    return u;
}

// Without separation the two columns stay, as typed nulls, so the outer SELECT, GROUP BY and ORDER
// BY need no second form. All the rows then share the same null source and merge. The names are
// qualified with U, so this text fits only a query over Uniao.
const char* FonteColunas(const TFilterReport& f) {
    return TAscii::Trim(f.separarfonterecursos) == "S"
               ? "U.FONTE, U.DESDOBRAMENTO"
               : "CAST(NULL AS VARCHAR(10)) AS FONTE, CAST(NULL AS INTEGER) AS DESDOBRAMENTO";
}

TStatement Anulacoes(TReportParams& AParams) {
    const TStatement uniao = Uniao(AParams);
    const TFilterReport& f = Filter(AParams);
    // The inner SELECT chooses the source columns and the outer one sums. For a commitment with
    // sources of 100 and 50, annulled by 10 and 5, the separated print has two rows, while the
    // other has one with 15 annulled and 150 committed.
    TStatement s("SELECT NANULACAO, ANU_DATA, COALESCE(SUM(ANU_VALOR), 0) AS ANU_VALOR, NEMP,"
                 " EMP_DATA, FUNCIONAL, CRE_NOME, COALESCE(SUM(EMP_VALOR), 0) AS EMP_VALOR,"
                 " FUNCAO, SUB_FUNCAO, FUN_DESCRICAO, FONTE, DESDOBRAMENTO FROM (SELECT U.NANULACAO,"
                 " U.ANU_DATA, U.ANU_VALOR, U.NEMP, U.EMP_DATA, U.FUNCIONAL, U.CRE_NOME,"
                 " U.EMP_VALOR, U.FUNCAO, U.SUB_FUNCAO, U.FUN_DESCRICAO, ");
    s.Add(FonteColunas(f)).Add(" FROM ").Append(uniao)
        .Add(") GROUP BY NANULACAO, ANU_DATA, NEMP, EMP_DATA, FUNCIONAL, CRE_NOME, FUNCAO,"
             " SUB_FUNCAO, FUN_DESCRICAO, FONTE, DESDOBRAMENTO"
             " ORDER BY FUNCAO, SUB_FUNCAO, NEMP, FUNCIONAL, FONTE, DESDOBRAMENTO");
    return s;
}

// The totals by function: each commitment source's value counted once in its group.
TStatement Funcoes(TReportParams& AParams) {
    const TStatement uniao = Uniao(AParams);
    const TFilterReport& f = Filter(AParams);
    // ROW_NUMBER keeps the committed value on the first annulment of each source and puts 0 on the
    // rest. A source of 100 annulled by 10 and then by 20 gives 100 and 0, so the function totals
    // 30 annulled against 100 committed. TP is part of the partition because the IDs come from two
    // tables and the same number may occur in both.
    TStatement s("SELECT COALESCE(SUM(ANU_VALOR), 0) AS ANU_VALOR, COALESCE(SUM(EMP_UNICO), 0)"
                 " AS EMP_VALOR, FUNCAO, FUN_DESCRICAO, FONTE, DESDOBRAMENTO FROM (SELECT"
                 " U.ANU_VALOR, IIF(ROW_NUMBER() OVER (PARTITION BY U.TP, U.FONTE_ID ORDER BY"
                 " U.ANU_DATA) = 1, U.EMP_VALOR, 0) AS EMP_UNICO, U.FUNCAO, U.FUN_DESCRICAO, ");
    s.Add(FonteColunas(f)).Add(" FROM ").Append(uniao)
        .Add(") GROUP BY FUNCAO, FUN_DESCRICAO, FONTE, DESDOBRAMENTO");
    return s;
}

std::string Part(TReportPrint::TContext& AContext) {
    // Each query builds its own copy of the union, so both rest on the same filters, and the
    // totals by function cover the rows listed above them.
    auto anulacoes = Anulacoes(AContext.Params).Query(AContext.Connection);
    auto funcoes = Funcoes(AContext.Params).Query(AContext.Connection);
    AContext.Report.AddDataSet("frxDBAnulacaoEmpenho", anulacoes, true)
        .AddDataSet("frxDBFuncaoTotal", funcoes, false);
    // Taken after the builders: a consolidated print with a blank list shows the working entity.
    AddListaEntidades(AContext, ListaConsolidada(AContext.Filter));
    return "Anulacao_EmpenhoPeriodo.fr3";
}

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, Part);
}

}  // namespace AnulacaoEmpPeriodoDetail

void TExecutionPairs::RegisterAnulacaoEmpPeriodo() {
    // One tag leads to this print; the choice between the exercise's and the restos annulments
    // comes from the filter, not from the tag.
    TReportOperations::Register(TPrintTags{178}, AnulacaoEmpPeriodoDetail::doPrint);
}
