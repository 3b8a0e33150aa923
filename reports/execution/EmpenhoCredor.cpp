// The commitments by creditor (tag 16): per creditor its commitments of the period, and under
// each commitment its payments.
#include <string>

#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/execution/ExecutionPairs.hpp"
#include "reports/execution/frame/ExecutionFrame.hpp"

namespace EmpenhoCredorDetail {

using namespace TExecFrame;

// Two layers: the inner SELECT runs the procedure for the creditors and filters its rows, and the
// outer one groups and sums them. The filter is read through a reference, and the prologue runs
// before any value is bound.
TStatement Empenhos(TReportParams& AParams) {
    const TFilterReport& f = Filter(AParams);
    const TPrologue p = Prologue(AParams, TForm::SemCompetencia);
    const bool fonte = TAscii::Trim(f.separarfonterecursos) == "S";
    // LICITACAO joins the year and the number padded to eight digits, so it sorts correctly as
    // text: number 15 of 2024 gives '202400000015'. The procedure takes C.CRE_CODIGO from the row
    // beside it and so runs per creditor.
    TStatement middle(
        "SELECT C.CRE_NOME || '-' || C.CRE_CODIGO AS CRE_NOME,"
        " CAST(D.EMP_ANO_LICITACAO || LPAD(D.EMP_NUM_LICITACAO, 8, '0') AS VARCHAR(30)) AS LICITACAO,"
        " C.CRE_CODIGO AS CODIGO, C.CRE_NOME AS DESCRICAO, D.ENT, D.NEMP, D.NEMP2, D.EMP_ANO,"
        " D.DESCR_TIPO, D.FUNCIONAL, D.EMP_DATA, D.PAG_DATA, D.EMP, D.ANUL, D.PAGO, D.APAGAR,"
        " D.LIQUIDADO, D.TOTAL_LIQUIDADO, D.TOTAL_EMP, D.TOTAL_ANUL, D.TOTAL_PAGO, D.TOTAL_APAGAR,"
        " D.TIPO2, D.EMP_NUM_LICITACAO, D.EMP_ANO_LICITACAO, D.EMP_MOD_LICITACAO,"
        " D.MLIC_DESCRICAO, D.IDUSO, D.FONTE_RECURSO, D.DESDOBRAMENTO, D.FONTE_RECURSOS,"
        " D.DES_CODREDUZIDO, D.EMP_COD_LICITACAO"
        " FROM CON_CREDOR C CROSS JOIN CON_SEL_EMP_CRED_JUNTA(");
    // C.CRE_CODIGO is a column, not a value, so it is written as text between two groups of bound
    // values. The position of each argument matters. The test on D.EMP drops rows that come back
    // without a committed amount.
    middle.Values({p.Entidade, p.Exercicio, Data(f.data_inicial), Data(f.data_final)})
        .Add(", C.CRE_CODIGO, ")
        .Values({f.tipo_cons, f.consolidado, p.EntreVirgulas(), TLibFunctions::getVersaoEstado()})
        .Add(") D WHERE D.EMP IS NOT NULL")
        .Between("C.CRE_CODIGO", f.cred1, f.cred2);
    // A commitment with no year, null or 0, counts as one of the exercise, and one with a year as
    // restos. Other values of t_emp_relatorio add no condition and keep both.
    if (f.t_emp_relatorio == 0)
        middle.Add(" AND COALESCE(D.EMP_ANO, 0) = 0");
    else if (f.t_emp_relatorio == 1)
        middle.Add(" AND COALESCE(D.EMP_ANO, 0) <> 0");
    // In these four bidding filters 0 means that nothing was chosen, so no condition is written.
    if (f.nlicitacao != 0)
        middle.Add(" AND D.EMP_NUM_LICITACAO = ").Value(f.nlicitacao);
    if (f.ano_licitacao != 0)
        middle.Add(" AND D.EMP_ANO_LICITACAO = ").Value(f.ano_licitacao);
    if (f.tipolicitacao != 0)
        middle.Add(" AND D.EMP_MOD_LICITACAO = ").Value(f.tipolicitacao);
    // Rows whose bidding code is 0 stay in whichever code is asked for. The parentheses are needed
    // because AND binds tighter than OR.
    if (f.codlicitacao != 0)
        middle.Add(" AND (D.EMP_COD_LICITACAO = 0 OR D.EMP_COD_LICITACAO = ")
            .Value(f.codlicitacao).Add(")");
    // Missing classifications compare as zeros of the column's own width, so such rows pass only
    // when the range starts at zero. A bare null would fail BETWEEN whatever the range.
    middle.Between("D.IDUSO || D.FONTE_RECURSO", f.fonte1, f.fonte2)
        .Between("COALESCE(D.DESDOBRAMENTO, 0)", Numero(f.desdobramento1, "desdobramento1"),
                 Numero(f.desdobramento2, "desdobramento2"))
        .Between("COALESCE(D.DES_ORGAO, '00')", Zeros(f.orgao1, 2), Zeros(f.orgao2, 2))
        .Between("COALESCE(D.DES_UNIDADE, '000')", Zeros(f.unidade1, 3), Zeros(f.unidade2, 3))
        .Between("COALESCE(D.DES_PROJAT, '0000')", Zeros(f.projat1, 4), Zeros(f.projat2, 4))
        .Between("COALESCE(D.DES_PROGRAMA, '0000')", Zeros(f.prog1, 4), Zeros(f.prog2, 4))
        .Between("COALESCE(D.TDESP_CODIGO, 0)", f.tdesp1, f.tdesp2);
    // The same text serves the SELECT and the GROUP BY, so the two lists cannot drift apart; a
    // plain column in one but not in the other would make the statement invalid. As PAG_DATA is in
    // it, rows with different payment dates are not merged.
    const char* grupo =
        "CRE_NOME, CODIGO, LICITACAO, DESCRICAO, ENT, NEMP, NEMP2, EMP_ANO, DESCR_TIPO, FUNCIONAL,"
        " EMP_DATA, PAG_DATA";
    const char* licitacao = "TIPO2, EMP_NUM_LICITACAO, EMP_ANO_LICITACAO, EMP_MOD_LICITACAO, MLIC_DESCRICAO";
    // Starts with its own comma so that it can be left out whole when the sources are not
    // separated.
    const char* fontes = ", IDUSO, FONTE_RECURSO, DESDOBRAMENTO, FONTE_RECURSOS";
    TStatement s("SELECT ");
    // Rows that differ only in source merge when the sources are left out: amounts of 100 and 50
    // become one row of 150. DES_CODREDUZIDO is not a grouping column, so MAX picks one code for
    // the row.
    s.Add(grupo)
        .Add(", MAX(DES_CODREDUZIDO) AS DES_CODREDUZIDO, COALESCE(SUM(EMP), 0) AS EMP,"
             " COALESCE(SUM(ANUL), 0) AS ANUL, COALESCE(SUM(PAGO), 0) AS PAGO,"
             " COALESCE(SUM(APAGAR), 0) AS APAGAR, COALESCE(SUM(LIQUIDADO), 0) AS LIQUIDADO,"
             " COALESCE(SUM(TOTAL_LIQUIDADO), 0) AS TOTAL_LIQUIDADO,"
             " COALESCE(SUM(TOTAL_EMP), 0) AS TOTAL_EMP, COALESCE(SUM(TOTAL_ANUL), 0) AS TOTAL_ANUL,"
             " COALESCE(SUM(TOTAL_PAGO), 0) AS TOTAL_PAGO,"
             " COALESCE(SUM(TOTAL_APAGAR), 0) AS TOTAL_APAGAR, ")
        .Add(licitacao)
        .Add(fonte ? fontes : "")
        .Add(" FROM (")
        .Append(middle)
        .Add(") GROUP BY ")
        .Add(grupo)
        .Add(", ")
        .Add(licitacao)
        .Add(fonte ? fontes : "")
        .Add(" ORDER BY CRE_NOME, LICITACAO, NEMP");
    return s;
}

// The payments of the commitment row ARow.
TStatement Pagamentos(TReportParams& AParams, const IDataSetCursor& ARow) {
    const TFilterReport& f = Filter(AParams);
    const int exercicio = Exercicio(AParams);
    const int entidade = Entidade(AParams);
    const bool fonte = TAscii::Trim(f.separarfonterecursos) == "S";
    // A null year, as commitments of the exercise may have, is passed to the procedure as 1999.
    // ARow must offer EMP_ANO and NEMP, which Empenhos selects.
    const TFieldValue ano = ARow.ValueByName("EMP_ANO");
    // The last argument asks for the call with the extra 'S' or 'N', which tells the procedure
    // whether the sources are separated.
    TStatement s = TExecutionPairs::PagCred(f, entidade, exercicio,
                                            static_cast<int>(Inteiro(ARow, "NEMP")),
                                            ano.IsNull() ? 1999 : static_cast<int>(ano.AsInteger()),
                                            fonte, true);
    // Always true; it lets the conditions that follow start with AND whether or not they are
    // added.
    s.Add(" WHERE 1 = 1");
    // The first four characters of the source text are compared with the range, and rows marked
    // 'Retenção', which hold no source code, are let through by the OR. The detailing range still
    // applies to them, with null read as 0. Rows with a withheld amount stay only if they have a
    // TIPO.
    if (fonte)
        s.Add(" AND (COALESCE(RETENCAO, 0) = 0.00 OR TIPO IS NOT NULL)")
            .Add(" AND (SUBSTRING(FONTE_RECURSOS FROM 1 FOR 4) BETWEEN ")
            .Value(f.fonte1).Add(" AND ").Value(f.fonte2)
            .Add(" OR FONTE_RECURSOS = 'Retenção')")
            .Between("CAST(COALESCE(DETALHAMENTO, 0) AS INTEGER)",
                     Numero(f.desdobramento1, "desdobramento1"),
                     Numero(f.desdobramento2, "desdobramento2"));
    s.Add(" ORDER BY EMP_NUM_LICITACAO, EMP_ANO_LICITACAO, EMP_MOD_LICITACAO, PAG_DATA,"
          " PAG_NUMERO");
    return s;
}

std::string Part(TReportPrint::TContext& AContext) {
    auto empenhos = Empenhos(AContext.Params).Query(AContext.Connection);
    AContext.Report.AddDataSet("CDS_EmpenhoCredor", empenhos, true);
    // The detail's lambda refers to the shared parameters rather than to a copy, so it sees the
    // filter as it stands when each row's payments are built.
    TReportParams& params = AContext.Params;
    // A row whose committed amount is 0 gets no payments.
    AddDetail(AContext, "CDS_Pag_Cred", "CDS_EmpenhoCredor", "EMP",
              [&params](const IDataSetCursor& ARow) { return Pagamentos(params, ARow); });
    AContext.Report.addVariable("cabecalho", TFieldValue("Empenhos por Credor"));
    // The choice of template does not change the queries: both layouts receive the same
    // commitments and payments.
    return AContext.Filter.sintetico == 0 ? "EmpenhoCredorc.fr3" : "EmpenhoCredorc_anal.fr3";
}

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, Part);
}

}  // namespace EmpenhoCredorDetail

void TExecutionPairs::RegisterEmpenhoCredor() {
    TReportOperations::Register(TPrintTags{16}, EmpenhoCredorDetail::doPrint);
}
