// The commitments by contract (tag 157): contract by contract, the commitments drawn on it
// with their committed, liquidated, annulled, paid and payable totals, and under each
// commitment its payments in the exercise.
#include <string>

#include "framework/Ascii.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/execution/ExecutionPairs.hpp"
#include "reports/execution/frame/ExecutionFrame.hpp"

namespace EmpenhosContratoDetail {

using namespace TExecFrame;

// Empenhos uses this text both as select columns and as GROUP BY, so a column added here lands in
// both and the two stay in step. A column that varies within a commitment would split its row and
// its totals.
const char* kDescritivas =
    "NUMERO_CONTRATO, ANO_CONTRATO, CRE_NOME, CONT_DATA, CONT_VALOR, EMP_N_EMPENHO, ANO_EMPENHO,"
    " EMP_TIPO, CODIGO_FORMATADO, DES_CARACTERIZACAO, EMP_DATA, PAG_DATA, EMP_DESC_TIPO, ENTIDADE,"
    " EXERCICIO, NUMERO_CONTRATO_ANO";

bool SeparaFontes(const TFilterReport& f) { return f.separarfonterecursos == "S"; }

TStatement Empenhos(TReportParams& AParams) {
    const TFilterReport& f = Filter(AParams);
    const TPrologue p = Prologue(AParams, TForm::SemCompetencia);
    // When consolidated, the procedure's entity bounds open to 1 and 99; otherwise both are the
    // prologue's entity. The entity list still goes in as the last argument in either case.
    const bool todas = f.consolidado == 1;
    // With the sources separated, a commitment gives one row per IDUSO, FONTE and DESDOBRAMENTO,
    // each with its share of the sums, instead of a single row.
    const std::string grupo =
        std::string(kDescritivas) + (SeparaFontes(f) ? ", IDUSO, FONTE, DESDOBRAMENTO" : "");
    TStatement s("SELECT ");
    s.Add(grupo)
        .Add(
            ", COALESCE(SUM(EMP_VALOR), 0) AS EMP_VALOR,"
            " COALESCE(SUM(EMP_LIQUIDADO), 0) AS EMP_LIQUIDADO, COALESCE(SUM(ANULADO), 0) AS "
            "ANULADO,"
            " COALESCE(SUM(PAGO), 0) AS PAGO, COALESCE(SUM(A_PAGAR), 0) AS A_PAGAR"
            " FROM SP_EMPENHO_CONTRATO(")
        .Values({todas ? 1 : p.Entidade, todas ? 99 : p.Entidade, p.Exercicio, Zeros(f.orgao1, 2),
                 Zeros(f.orgao2, 2), Zeros(f.unidade1, 3), Zeros(f.unidade2, 3), f.cred1, f.cred2,
                 f.emp1, f.emp2, f.tipo_cons, f.tpcons1, f.tpcons2,
                 Numero(f.contrato1, "contrato1"), Numero(f.contrato2, "contrato2")})
        .Add(", ")
        .Typed(p.EntreVirgulas(), "VARCHAR(2000)")
        .Add(") WHERE 1 = 1");
    // 0 keeps the commitments of the exercise and 1 those of earlier years; any other value adds
    // no condition and lists both. The "WHERE 1 = 1" above lets each condition start with AND.
    if (f.t_emp_relatorio == 0)
        s.Add(" AND EXERCICIO = ").Value(p.Exercicio);
    else if (f.t_emp_relatorio == 1)
        s.Add(" AND EXERCICIO < ").Value(p.Exercicio);
    // These ranges filter the procedure's rows before grouping, so the source and detailing bounds
    // also apply when those columns are not selected.
    s.Between("ANO_CONTRATO", Numero(f.ano1, "ano1"), Numero(f.ano2, "ano2"))
        .Between("IDUSO || FONTE", f.fonte1, f.fonte2)
        .Between("DESDOBRAMENTO", Numero(f.desdobramento1, "desdobramento1"),
                 Numero(f.desdobramento2, "desdobramento2"))
        .Add(" GROUP BY ").Add(grupo)
        .Add(" ORDER BY ANO_CONTRATO, NUMERO_CONTRATO, EXERCICIO, EMP_N_EMPENHO");
    return s;
}

// The payments of the master's commitment in the exercise: its own when the commitment is of
// the exercise, else those of the restos of its year.
TStatement Pagamentos(int AExercicio, const IDataSetCursor& ARow) {
    const int64_t ano = Inteiro(ARow, "EXERCICIO");
    // With exercise 2024, a row of 2022 reads CON_PAGAMENTO_RESTOS with EXE_ANO 2024 and EMP_ANO
    // 2022, while a row of 2024 reads CON_PAGAMENTO.
    const bool restos = ano != AExercicio;
    TStatement s("SELECT P.PAG_NUMERO, P.PAG_DATA, P.PAG_VALOR FROM ");
    s.Add(restos ? "CON_PAGAMENTO_RESTOS" : "CON_PAGAMENTO")
        .Add(" P WHERE P.EMP_N_EMPENHO = ").Value(Inteiro(ARow, "EMP_N_EMPENHO"))
        .Add(" AND P.EXE_ANO = ").Value(AExercicio)
        .Add(" AND P.ENT_CODIGO = ").Value(Inteiro(ARow, "ENTIDADE"));
    // The number alone does not tell restos of different years apart, so the year of origin
    // completes the key.
    if (restos)
        s.Add(" AND P.EMP_ANO = ").Value(ano);
    return s;
}

const char* Origem(int ATipo) {
    return ATipo == 0 ? "(Somente Empenhos)" : ATipo == 1 ? "(Somente Restos)" : "";
}

std::string Part(TReportPrint::TContext& AContext) {
    const TFilterReport& f = AContext.Filter;
    auto master = Empenhos(AContext.Params).Query(AContext.Connection);
    const int exercicio = Exercicio(AContext.Params);
    AContext.Report.AddDataSet("CdsSp_Empenho_Contrato", master, true)
        .addVariable("ORIGEM", TFieldValue(Origem(f.t_emp_relatorio)));
    // The master is named by the string given to AddDataSet above, so the two must change
    // together. The exercise is captured by value, which leaves the callback holding no reference
    // to this function's locals.
    AddDetail(AContext, "CdsCon_PagamentoAnalitico", "CdsSp_Empenho_Contrato", "",
              [exercicio](const IDataSetCursor& ARow) { return Pagamentos(exercicio, ARow); });
    AddListaEntidades(AContext, ListaConsolidada(f));
    return f.sintetico != 0 ? "EmpenhoContratoAnalitico.fr3" : "EmpenhoContrato.fr3";
}

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, Part);
}

}  // namespace EmpenhosContratoDetail

void TExecutionPairs::RegisterEmpenhosContrato() {
    TReportOperations::Register(TPrintTags{157}, EmpenhosContratoDetail::doPrint);
}
