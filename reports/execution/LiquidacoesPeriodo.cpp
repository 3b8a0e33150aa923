// The creditors with liquidated amounts to pay (tag 200): from 1 January to the end of the
// period, per creditor what was committed, liquidated and paid, the creditors whose liquidated
// amount exceeds what was paid, and under each its liquidations still to pay.
#include <string>

#include "framework/Ascii.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/execution/ExecutionPairs.hpp"
#include "reports/execution/frame/ExecutionFrame.hpp"

namespace LiquidacoesPeriodoDetail {

using namespace TExecFrame;

// The ranges every movement's appropriation D is held to.
TStatement& Faixas(TStatement& s, const TFilterReport& f) {
    return s.Between("D.DES_CODREDUZIDO", f.desp1, f.desp2)
        .Between("D.DES_ORGAO", Zeros(f.orgao1, 2), Zeros(f.orgao2, 2))
        .Between("D.DES_UNIDADE", Zeros(f.unidade1, 3), Zeros(f.unidade2, 3))
        .Between("D.DES_PROGRAMA", Zeros(f.prog1, 4), Zeros(f.prog2, 4))
        .Between("D.DES_PROJAT", Zeros(f.projat1, 4), Zeros(f.projat2, 4));
}

struct TLimites {
    TDateTime Inicio, Fim;
    std::string Fonte1, Fonte2;
    int64_t Desdobramento1, Desdobramento2;
};

TLimites Limites(const TFilterReport& f) {
    return {Data(f.data_inicial),
            Data(f.data_final),
            TAscii::Trim(f.fonte1),
            TAscii::Trim(f.fonte2),
            Numero(f.desdobramento1, "desdobramento1"),
            Numero(f.desdobramento2, "desdobramento2")};
}

// The year, entity, creditor, period and ranges of a member whose rows are on AOn (E, P or PA).
void Comum(TStatement& s, const TFilterReport& f, const TPrologue& p, const TLimites& l,
           const char* AOn, const char* ADate) {
    s.Add(" WHERE ")
        .Add(AOn)
        .Add(".EXE_ANO = ")
        .Value(p.Exercicio)
        .Add(" AND POSITION(',' || ")
        .Add(AOn)
        .Add(".ENT_CODIGO || ',' IN ")
        .Typed(p.EntreVirgulas(), "VARCHAR(2000)")
        .Add(") > 0")
        .Between(ADate, l.Inicio, l.Fim)
        .Between("C.CRE_CODIGO", f.cred1, f.cred2);
    Faixas(s, f);
}

// One of the first three members: commitments, liquidations or their annulments, with the
// source and split of their own source rows EF.
TStatement Empenhos(const TFilterReport& f, const TPrologue& p, const TLimites& l,
                    const char* AColunas, const char* AFrom, const char* ADate) {
    TStatement s("SELECT C.CRE_CODIGO, C.CRE_NOME, ");
    s.Add(AColunas)
        .Add(" FROM CON_CREDOR C JOIN CON_EMPENHO E ON (E.CRE_CODIGO = C.CRE_CODIGO) ")
        .Add(AFrom)
        .Add(" JOIN TBO_DESPESA D ON (D.ID = E.ID_DESPESA)");
    Comum(s, f, p, l, "E", ADate);
    s.Between("EF.IDUSO || EF.FONTE", l.Fonte1, l.Fonte2)
        .Between("EF.DESDOBRAMENTO", l.Desdobramento1, l.Desdobramento2);
    return s;
}

TStatement Credores(TReportParams& AParams) {
    TFilterReport& f = Filter(AParams);
    const TPrologue p = Prologue(AParams, TForm::SemCompetencia);
    const TLimites l = Limites(f);
    const char* zero = "CAST(0 AS NUMERIC(15, 2))";
    // What was paid, whole, on the payment's day: the annulments below take theirs back on
    // their own days (the rows' ANULADO, which holds the same, would count them twice).
    TStatement pagos(
        "SELECT C.CRE_CODIGO, C.CRE_NOME, COALESCE(PF.VALOR, 0) AS PAGO,"
        " D.FONTE_IDUSO || D.FONTE_RECURSOS AS FONTE, COALESCE(PF.DESDOBRAMENTO,"
        " (SELECT FIRST 1 X.DESDOBRAMENTO FROM CON_LIQUIDACAO_FONTE X WHERE X.LIQ_NUMERO ="
        " P.LIQ_NUMERO AND X.EMP_N_EMPENHO = P.EMP_N_EMPENHO AND X.ENT_CODIGO = P.ENT_CODIGO"
        " AND X.EXE_ANO = P.EXE_ANO ORDER BY X.ID)) AS DESDOBRAMENTO FROM CON_PAGAMENTO P"
        " JOIN CON_PAGAMENTO_FONTE PF ON (PF.ID_PAGAMENTO = P.ID)"
        " JOIN CON_EMPENHO E ON (E.ID = P.ID_EMPENHO) JOIN TBO_DESPESA D ON (D.ID = E.ID_DESPESA)"
        " JOIN CON_CREDOR C ON (C.CRE_CODIGO = E.CRE_CODIGO)");
    Comum(pagos, f, p, l, "P", "P.PAG_DATA");
    // An annulment's source lines keep no split: it is its payment's first source line's.
    TStatement anulados(
        "SELECT C.CRE_CODIGO, C.CRE_NOME, -COALESCE(PF.ANULADO, 0) AS PAGO,"
        " D.FONTE_IDUSO || D.FONTE_RECURSOS AS FONTE, COALESCE((SELECT FIRST 1 X.DESDOBRAMENTO"
        " FROM CON_PAGAMENTO_FONTE X WHERE X.ID_PAGAMENTO = P.ID AND X.TIPO = 'F' ORDER BY X.ID),"
        " 0) AS DESDOBRAMENTO FROM CON_PAGAMENTO_ANUL PA"
        " JOIN CON_PAGAMENTO P ON (P.ID = PA.ID_PAGAMENTO)"
        " JOIN CON_PAGAMENTO_ANUL_FONTE PF ON (PF.ID_PAGAMENTOANU = PA.ID)"
        " JOIN CON_EMPENHO E ON (E.ID = P.ID_EMPENHO) JOIN TBO_DESPESA D ON (D.ID = E.ID_DESPESA)"
        " JOIN CON_CREDOR C ON (C.CRE_CODIGO = E.CRE_CODIGO)");
    Comum(anulados, f, p, l, "PA", "PA.DATA_ANULACAO");
    TStatement s(
        "SELECT CRE_CODIGO, CRE_NOME, COALESCE(SUM(EMPENHADO), 0) AS EMPENHADO,"
        " COALESCE(SUM(LIQUIDADO), 0) AS LIQUIDADO, COALESCE(SUM(PAGO), 0) AS PAGO,"
        " COALESCE(SUM(LIQUIDADO), 0) - COALESCE(SUM(PAGO), 0) AS APAGAR_LIQUIDADO FROM (");
    s.Append(Empenhos(f, p, l,
                      "COALESCE(EF.VALOR, 0) - COALESCE(EF.ANULADO, 0) AS EMPENHADO,"
                      " CAST(0 AS NUMERIC(15, 2)) AS LIQUIDADO, CAST(0 AS NUMERIC(15, 2)) AS PAGO",
                      "JOIN CON_EMPENHO_FONTE EF ON (EF.ID_EMPENHO = E.ID)", "E.EMP_DATA"))
        .Add(" UNION ALL ")
        .Append(Empenhos(f, p, l,
                         "CAST(0 AS NUMERIC(15, 2)), COALESCE(EF.VALOR, 0),"
                         " CAST(0 AS NUMERIC(15, 2))",
                         "JOIN CON_LIQUIDACAO L ON (L.ID_EMPENHO = E.ID)"
                         " JOIN CON_LIQUIDACAO_FONTE EF ON (EF.ID_LIQUIDACAO = L.ID)",
                         "L.LIQ_DATA"))
        .Add(" UNION ALL ")
        .Append(Empenhos(f, p, l,
                         "CAST(0 AS NUMERIC(15, 2)), -COALESCE(EF.VALOR_ANULACAO, 0),"
                         " CAST(0 AS NUMERIC(15, 2))",
                         "JOIN CON_LIQUIDACAO_ANULACAO L ON (L.ID_EMPENHO = E.ID)"
                         " JOIN CON_LIQUIDACAO_ANULACAO_FONTE EF ON (EF.ID_LIQUIDACAOANUL = L.ID)",
                         "L.LANU_DATA"))
        .Add(" UNION ALL SELECT CRE_CODIGO, CRE_NOME, ")
        .Add(zero)
        .Add(", ")
        .Add(zero)
        .Add(", SUM(PAGO) FROM (")
        .Append(pagos)
        .Add(" UNION ALL ")
        .Append(anulados)
        .Add(") PG WHERE 1 = 1")
        .Between("PG.FONTE", l.Fonte1, l.Fonte2)
        .Between("COALESCE(PG.DESDOBRAMENTO, 0)", l.Desdobramento1, l.Desdobramento2)
        .Add(
            " GROUP BY CRE_CODIGO, CRE_NOME) MOV GROUP BY CRE_NOME, CRE_CODIGO"
            " HAVING CAST(COALESCE(SUM(LIQUIDADO), 0) - COALESCE(SUM(PAGO), 0)"
            " AS NUMERIC(14, 2)) > 0.0");
    return s;
}

// The liquidations to pay of a creditor row, its amount to pay passed as the value it is.
TStatement Liquidacoes(const TFilterReport& f, const TPrologue& p, const IDataSetCursor& ARow) {
    const TLimites l = Limites(f);
    const int64_t credor = Inteiro(ARow, "CRE_CODIGO");
    TStatement s("SELECT SP.* FROM REL_LIQUIDACAO_APAGAR_CREDOR(");
    s.Values({p.Entidade, p.Exercicio, credor, f.consolidado})
        .Add(", ")
        .Typed(ARow.ValueByName("APAGAR_LIQUIDADO"), "NUMERIC(15, 2)")
        .Add(", ")
        .Values({p.EntreVirgulas(), l.Inicio, l.Fim})
        .Add(") SP WHERE 1 = 1")
        .Between("SP.IDUSO || SP.FONTE", l.Fonte1, l.Fonte2)
        .Between("COALESCE(SP.DESDOBRAMENTO, 0)", l.Desdobramento1, l.Desdobramento2)
        .Add(
            " AND EXISTS(SELECT 1 FROM CON_EMPENHO E JOIN TBO_DESPESA D ON ("
            "D.DES_CODREDUZIDO = E.DES_CODREDUZIDO AND D.ENT_CODIGO = E.ENT_CODIGO"
            " AND D.EXE_ANO = E.EXE_ANO) WHERE POSITION(',' || E.ENT_CODIGO || ',' IN ")
        .Typed(p.EntreVirgulas(), "VARCHAR(2000)")
        .Add(") > 0 AND E.CRE_CODIGO = ")
        .Value(credor)
        .Add(" AND E.EXE_ANO = ")
        .Value(p.Exercicio)
        .Add(" AND E.EMP_N_EMPENHO = SP.NEMP");
    Faixas(s, f);
    s.Add(") ORDER BY SP.LIQ_DATA, SP.NEMP, SP.NLIQ");
    return s;
}

std::string Part(TReportPrint::TContext& AContext) {
    TFilterReport& f = AContext.Filter;
    const int exercicio = Exercicio(AContext.Params);
    f.data_inicial = "01/01/" + std::to_string(exercicio);
    AContext.Report.AddDataSet("frxDBCredoresEmpenhos",
                               Credores(AContext.Params).Query(AContext.Connection), true);
    const TPrologue p = Prologue(AContext.Params, TForm::SemCompetencia);
    const TFilterReport filtro = f;
    // A creditor 0 has no liquidations of its own to list: its detail is empty.
    AddDetail(AContext, "frxDBLiquidados_APagar", "frxDBCredoresEmpenhos", "CRE_CODIGO",
              [filtro, p](const IDataSetCursor& ARow) { return Liquidacoes(filtro, p, ARow); });
    return "RelELiquidados_APagar.fr3";
}

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, Part);
}

}  // namespace LiquidacoesPeriodoDetail

void TExecutionPairs::RegisterLiquidacoesPeriodo() {
    TReportOperations::Register(TPrintTags{200}, LiquidacoesPeriodoDetail::doPrint);
}
