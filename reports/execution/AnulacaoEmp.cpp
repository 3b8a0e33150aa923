// The annulment lists: the commitment annulments of a month (tag 8) and the liquidation
// annulments of a period by source (184) or with the commitment's date and amount (189), each
// as "frxAnulacao_mes" beside the consolidated entities.
#include <string>

#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/execution/ExecutionPairs.hpp"
#include "reports/execution/frame/ExecutionFrame.hpp"

namespace AnulacaoEmpDetail {

using namespace TExecFrame;

// Calls the selection procedure and filters its rows afterwards. The arguments are positional, so
// their order here must match the procedure's parameters. The month is f.mes2 alone, and mes1 is
// not read. Bounds for source, detailing code, creditor and contract are not arguments, so they
// stand in the WHERE over the returned rows.
TStatement AnulacoesMes(const TFilterReport& f, const TPrologue& p) {
    TStatement s("SELECT * FROM CON_SEL_ANULACAO_MES(");
    // The literal 'S' closes the argument list after the bound values. The source is compared as
    // text, so FONTE is padded to three digits: IDUSO 1 with FONTE 5 gives '1005'. Unpadded it
    // would be '15', which sorts after '1100' and falls into the wrong range. COALESCE lets rows
    // with no detailing code or contract take part in the ranges as 0.
    s.Values({p.Exercicio, p.Entidade, f.mes2, Zeros(f.orgao1, 2), Zeros(f.orgao2, 2),
              Zeros(f.unidade1, 3), Zeros(f.unidade2, 3), f.emp1, f.emp2, f.anu1, f.anu2,
              f.consolidado, Zeros(f.funcao1, 2), Zeros(f.funcao2, 2), p.EntreVirgulas()})
        .Add(", 'S')")
        .Add(" WHERE IDUSO || LPAD(FONTE, 3, '0') BETWEEN ")
        .Value(f.fonte1)
        .Add(" AND ")
        .Value(f.fonte2)
        .Between("COALESCE(DETALHAMENTO, 0)", Numero(f.desdobramento1, "desdobramento1"),
                 Numero(f.desdobramento2, "desdobramento2"))
        .Between("CRE_CODIGO", f.cred1, f.cred2)
        .Between("COALESCE(ID_CONTRATO, 0)", Numero(f.contrato1, "contrato1"),
                 Numero(f.contrato2, "contrato2"));
    return s;
}

// Tags 184 and 189. An annulment source meets the liquidation source it took from (the same
// use, source and detailing code), so each annulled source is one row and the totals count it
// once.
TStatement AnulacoesLiquidacao(const TFilterReport& f, const TPrologue& p, bool APorFonte) {
    // The inner SELECT joins and filters by annulment, and the outer one filters by source,
    // because the padded FONTE exists only as an alias of the inner one. The text is built in
    // order, so each optional piece must be added exactly where its clause belongs.
    TStatement s("SELECT * FROM (SELECT L.ENT_CODIGO, L.EMP_N_EMPENHO, L.EXE_ANO, L.LIQ_NUMERO,"
                 " L.LIQ_DATA, ");
    // By source, LIQ_VALOR is the amount of that one source in the liquidation, or 0 when no
    // matching source row is found. Otherwise it is the amount of the whole liquidation, with the
    // commitment's date and amount beside it. The annulment's code and date also change names
    // between the two forms, so a template's fields must follow its own tag.
    s.Add(APorFonte ? "COALESCE(LF.VALOR, 0) AS LIQ_VALOR,"
                    : "L.LIQ_VALOR, E.EMP_DATA, E.EMP_VALOR,")
        .Add(
            " D.DES_DOTACAO_ELEMENTO || '.' ||"
            " COALESCE(D.DES_C5, '00') || '.' || COALESCE(D.DES_C6, '00') AS FUNCIONAL,"
            " C.CRE_CODIGO, C.CRE_NOME, ")
        .Add(APorFonte ? "A.LANU_CODIGO, A.LANU_DATA,"
                       : "A.LANU_CODIGO AS ANU_CODIGO, A.LANU_DATA AS ANU_DATA,")
        .Add(
            " COALESCE(AF.VALOR_ANULACAO, 0) AS VALOR_LIQ_ANUL, N.ENT_NOME, AF.IDUSO,"
            " LPAD(AF.FONTE, 3, '0') AS FONTE, AF.DESDOBRAMENTO"
            " FROM CON_LIQUIDACAO L"
            " JOIN CON_LIQUIDACAO_ANULACAO A ON (A.LIQ_NUMERO = L.LIQ_NUMERO"
            " AND A.EMP_N_EMPENHO = L.EMP_N_EMPENHO AND A.EXE_ANO = L.EXE_ANO"
            " AND A.ENT_CODIGO = L.ENT_CODIGO)"
            " JOIN CON_LIQUIDACAO_ANULACAO_FONTE AF ON (AF.LANU_CODIGO = A.LANU_CODIGO"
            " AND AF.LIQ_NUMERO = A.LIQ_NUMERO AND AF.EMP_N_EMPENHO = A.EMP_N_EMPENHO"
            " AND AF.ENT_CODIGO = A.ENT_CODIGO AND AF.EXE_ANO = A.EXE_ANO)");
    // Added only when LF.VALOR is selected, since the other form never names LF. It is a LEFT JOIN
    // so that an annulled source with no liquidation source still prints. The cast lets a stored
    // '005' meet 5, and IS NOT DISTINCT FROM pairs two null detailing codes, which a plain equals
    // would not.
    if (APorFonte)
        s.Add(" LEFT JOIN CON_LIQUIDACAO_FONTE LF ON (LF.LIQ_NUMERO = L.LIQ_NUMERO"
              " AND LF.EMP_N_EMPENHO = L.EMP_N_EMPENHO AND LF.ENT_CODIGO = L.ENT_CODIGO"
              " AND LF.EXE_ANO = L.EXE_ANO AND LF.IDUSO = AF.IDUSO"
              " AND CAST(LF.FONTE AS INTEGER) = AF.FONTE"
              " AND LF.DESDOBRAMENTO IS NOT DISTINCT FROM AF.DESDOBRAMENTO)");
    s.Add(" JOIN CON_EMPENHO E ON (E.EMP_N_EMPENHO = L.EMP_N_EMPENHO AND E.EXE_ANO = L.EXE_ANO"
          " AND E.ENT_CODIGO = L.ENT_CODIGO)"
          " JOIN CON_CREDOR C ON (C.CRE_CODIGO = E.CRE_CODIGO)"
          " JOIN TBO_DESPESA D ON (D.DES_CODREDUZIDO = E.DES_CODREDUZIDO"
          " AND D.EXE_ANO = E.EXE_ANO AND D.ENT_CODIGO = E.ENT_CODIGO)"
          " JOIN CON_ENTIDADE N ON (N.ENT_CODIGO = L.ENT_CODIGO)"
          " WHERE A.EXE_ANO = ")
        .Value(p.Exercicio);
    // The working entity is an extra condition on a print that is not consolidated. On other
    // prints the entity list below decides alone.
    if (f.consolidado == 0)
        s.Add(" AND A.ENT_CODIGO = ").Value(p.Entidade);
    // Each entity code is searched with a comma on both sides, so that entity 1, looked up as
    // ',1,', is not found inside ',11,12,'. The list therefore needs a comma at its start and end
    // too, or its first and last codes would not match.
    s.Between("A.LANU_DATA", Data(f.data_inicial), Data(f.data_final))
        .Between("D.DES_ORGAO", Zeros(f.orgao1, 2), Zeros(f.orgao2, 2))
        .Between("D.DES_UNIDADE", Zeros(f.unidade1, 3), Zeros(f.unidade2, 3))
        .Between("E.EMP_N_EMPENHO", f.emp1, f.emp2)
        .Between("D.DES_FUNCAO", Zeros(f.funcao1, 2), Zeros(f.funcao2, 2))
        .Between("C.CRE_CODIGO", f.cred1, f.cred2)
        .Add(" AND POSITION(',' || L.ENT_CODIGO || ',' IN ")
        .Typed(p.EntreVirgulas(), "VARCHAR(2000)")
        .Add(") > 0 ORDER BY A.LANU_DATA, L.ENT_CODIGO, L.EMP_N_EMPENHO, L.LIQ_NUMERO)")
        .Add(" WHERE IDUSO || FONTE BETWEEN ").Value(f.fonte1).Add(" AND ").Value(f.fonte2)
        .Between("DESDOBRAMENTO", Numero(f.desdobramento1, "desdobramento1"),
                 Numero(f.desdobramento2, "desdobramento2"));
    return s;
}

std::string Part(TReportPrint::TContext& AContext) {
    TFilterReport& f = AContext.Filter;
    const int tag = AContext.Params.TagRelatorio;
    Exercicio(AContext.Params);
    // The entities as the body gave them, before the prologue.
    const std::string consolidada = ListaConsolidada(f);
    const TPrologue p = Prologue(AContext.Params, TForm::SemCompetencia);
    // Tag 184 is the by-source form; 189 takes the same builder with APorFonte false. Both
    // builders need the prologue's exercise and entity list, so they come after it.
    const TStatement s = tag == 8 ? AnulacoesMes(f, p) : AnulacoesLiquidacao(f, p, tag == 184);
    // The dataset name is the same for the three tags, though the columns behind it differ.
    AContext.Report.AddDataSet("frxAnulacao_mes", s.Query(AContext.Connection), true);
    AddListaEntidades(AContext, consolidada);
    // Tag 8 leaves the period empty because it prints one month. The month name is asked for only
    // when mes2 is from 1 to 12, so a period print with mes2 at 0 gets an empty text.
    AContext.Report.addVariable("vTitulo", TFieldValue("ReportTitle"))
        .addVariable("periodo",
                     TFieldValue(tag == 8 ? std::string() : HeadingPeriod(f, p.Exercicio)))
        .addVariable("mes", TFieldValue(f.mes2 >= 1 && f.mes2 <= 12 ? MonthName(f.mes2) : ""));
    // HISTORICO is set on both branches so that it is defined for whichever template is loaded: a
    // true or false value for tag 8, an empty text for the others.
    if (tag == 8)
        AContext.Report.addVariable("HISTORICO", TFieldValue(f.pag_ordem == 1));
    else
        AContext.Report.addVariable("HISTORICO", TFieldValue(""));
    if (tag == 184)
        return "Anulacao_LiquidacaoPeriodo.fr3";
    if (tag == 189)
        return "Anulacao_LiquidacaoPeriodoMS.fr3";
    // Reached by tag 8, the remaining tag of those registered below.
    return "Rel_Anulacao_EmpenhoMes.fr3";
}

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, Part);
}

}  // namespace AnulacaoEmpDetail

void TExecutionPairs::RegisterAnulacaoEmp() {
    TReportOperations::Register(TPrintTags{8, 184, 189}, AnulacaoEmpDetail::doPrint);
}
