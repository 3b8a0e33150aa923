// The unpaid commitments of the exercise under their months (tags 7 and 92) and the unpaid and
// paid commitments (94).
#include <string>

#include "reports/engine/ReportOperations.hpp"
#include "reports/execution/ExecutionPairs.hpp"
#include "reports/execution/frame/ExecutionFrame.hpp"

namespace EmpenhoNaoPagoAnoDetail {

using namespace TExecFrame;

// Writes the eight bounds that the three procedures take in the same order, with no comma before
// or after. Each caller adds the ', ' on both sides, and a change of order here reaches all three
// calls.
void Faixas(TStatement& s, const TFilterReport& f) {
    s.Values({Zeros(f.orgao1, 2), Zeros(f.orgao2, 2), Zeros(f.unidade1, 3), Zeros(f.unidade2, 3),
              f.cred1, f.cred2, f.emp1, f.emp2});
}

// The months MES1..MES2 with something left to pay ("CDS_SelMeses").
TStatement Meses(const TFilterReport& f, const TPrologue& p) {
    // The leading values, the shared bounds and the trailing options are positional, so a value
    // must not move from one group to another.
    TStatement s("SELECT * FROM CON_SEL_MESES_EMP(");
    s.Values({p.Exercicio, p.Entidade, f.mes1, f.mes2}).Add(", ");
    Faixas(s, f);
    s.Add(", ")
        .Values({f.op1, f.op2, f.consolidado})
        .Add(", 0, ")
        .Value(p.EntreVirgulas())
        .Add(")");
    return s;
}

// The unpaid commitments of the month AMes.
TStatement NaoPagosDoMes(const TFilterReport& f, const TPrologue& p, int64_t AMes) {
    // AMes comes from the month row being printed, while mes2 stays the last month of the filter
    // for all of them. For a print from month 1 to 6, the row of month 3 asks for 3 and 6.
    TStatement s("SELECT * FROM CON_SEL_EMP_NAO_PAGO_ANO(");
    s.Values({p.Exercicio, p.Entidade, AMes, f.mes2}).Add(", ");
    Faixas(s, f);
    s.Add(", ").Value(f.consolidado).Add(", ").Value(p.EntreVirgulas()).Add(")");
    return s;
}

// Tag 94: the entity range is every entity on a consolidated print, else the working entity.
TStatement NaoPagosPagos(const TFilterReport& f, const TPrologue& p) {
    // For entity 5 on its own the range is 5 to 5. The entity list is passed as well in both
    // cases.
    const int ent1 = f.consolidado == 1 ? 1 : p.Entidade;
    const int ent2 = f.consolidado == 1 ? 999 : p.Entidade;
    TStatement s("SELECT * FROM CON_SEL_EMP_NAOPAGO_PAGOS(");
    s.Values({p.Exercicio, ent1, ent2, f.mes2}).Add(", ");
    Faixas(s, f);
    s.Add(", ").Value(f.consolidado).Add(", ").Value(p.EntreVirgulas()).Add(")");
    return s;
}

std::string PartMeses(TReportPrint::TContext& AContext) {
    TFilterReport& f = AContext.Filter;
    // Read before the prologue, so that it holds the list as the request gave it.
    const std::string consolidada = ListaConsolidada(f);
    const TPrologue p = Prologue(AContext.Params, TForm::SemCompetencia);
    AContext.Report.AddDataSet("CDS_SelMeses", Meses(f, p).Query(AContext.Connection), true);
    // A month row of MES 0 (the restos carried in) gets no commitment rows.
    const TFilterReport filtro = f;
    // The lambda holds copies of the filter and the prologue, so building a month's commitments
    // does not depend on the local variables of this method. MES is both the column tested for 0
    // and the month passed on, so the master query must return it.
    AddDetail(AContext, "CDS_EmpenhoMes", "CDS_SelMeses", "MES",
              [filtro, p](const IDataSetCursor& ARow) {
                  return NaoPagosDoMes(filtro, p, Inteiro(ARow, "MES"));
              });
    AddListaEntidades(AContext, consolidada);
    AContext.Report.addVariable("vTitulo", TFieldValue("ReportTitle"))
        .addVariable("ENTIDADES", TFieldValue(f.strentidadesselecionadas));
    const bool consolidado = f.consolidado != 0;
    // Tags 7 and 92 run the same two queries and differ in the layout; each has one template for a
    // consolidated print and one for a single entity.
    if (AContext.Params.TagRelatorio == 92)
        return consolidado ? "EmpenhoNaoPagoMesc.fr3" : "EmpenhoNaoPagoMes.fr3";
    return consolidado ? "EmpenhoNaoPagoc.fr3" : "EmpenhoNaoPago.fr3";
}

std::string PartPagos(TReportPrint::TContext& AContext) {
    TFilterReport& f = AContext.Filter;
    const TPrologue p = Prologue(AContext.Params, TForm::SemCompetencia);
    // Here CDS_EmpenhoMes is the main dataset, with no month rows above it. In the month prints
    // the same name is the detail, so the two sets of templates are not interchangeable.
    AContext.Report.AddDataSet("CDS_EmpenhoMes", NaoPagosPagos(f, p).Query(AContext.Connection),
                               true);
    return f.consolidado != 0 ? "EmpNaoPagos_Pagosc.fr3" : "EmpNaoPagos_Pagos.fr3";
}

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, PartMeses);
}

void doPrintEmpNaoPagosPagos(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, PartPagos);
}

}  // namespace EmpenhoNaoPagoAnoDetail

void TExecutionPairs::RegisterEmpenhoNaoPagoAno() {
    // Two entry points because the prints differ in structure: months with their commitments for 7
    // and 92, one flat list for 94.
    TReportOperations::Register(TPrintTags{7, 92}, EmpenhoNaoPagoAnoDetail::doPrint);
    TReportOperations::Register(TPrintTags{94}, EmpenhoNaoPagoAnoDetail::doPrintEmpNaoPagosPagos);
}
