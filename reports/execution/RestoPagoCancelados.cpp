// The restos a pagar payments cancelled in the month (tag 126): the payment records whose
// annulment month is the working month, with their commitment and creditor.
#include <string>

#include "reports/engine/ReportOperations.hpp"
#include "reports/execution/ExecutionPairs.hpp"
#include "reports/execution/frame/ExecutionFrame.hpp"

namespace RestoPagoCanceladosDetail {

using namespace TExecFrame;

std::string Part(TReportPrint::TContext& AContext) {
    TFilterReport& f = AContext.Filter;
    TReportParams& params = AContext.Params;
    const int exercicio = Exercicio(params);
    const int entidade = Entidade(params);
    const int mes = Competencia(params);
    // A consolidated print of every kind of entity opens the range; the list then decides.
    const bool todas = f.tipo_entidade == 1 && f.consolidado == 1;
    const TPrologue p = Prologue(params, TForm::SemCompetencia);
    TStatement s("SELECT * FROM CON_PAGAMENTO_RESTOS P"
                 " JOIN CON_EMPENHO_RESTOS R ON (P.ID_EMPENHO = R.ID)"
                 " JOIN CON_CREDOR C ON (R.CRE_CODIGO = C.CRE_CODIGO)"
                 " WHERE P.EXE_ANO = ");
    s.Value(exercicio)
        .Between("P.ENT_CODIGO", todas ? 1 : entidade, todas ? 99 : entidade)
        .Add(" AND P.MES_ANULACAO = ").Value(mes)
        .Between("P.EMP_ANO", Numero(f.ano1, "ano1"), Numero(f.ano2, "ano2"))
        .Between("R.CRE_CODIGO", f.cred1, f.cred2)
        .Add(" AND POSITION(',' || P.ENT_CODIGO || ',' IN ")
        .Typed(p.EntreVirgulas(), "VARCHAR(2000)")
        .Add(") > 0");
    AContext.Report.AddDataSet("frxCds_Padrao", s.Query(AContext.Connection), true);
    return "RestoPagoCancelados.fr3";
}

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, Part);
}

}  // namespace RestoPagoCanceladosDetail

void TExecutionPairs::RegisterRestoPagoCancelados() {
    TReportOperations::Register(TPrintTags{126}, RestoPagoCanceladosDetail::doPrint);
}
