// The commitments by bank account (tag 424), and the selection calls the commitment lists share.
#include <string>

#include "framework/Ascii.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/execution/ExecutionPairs.hpp"
#include "reports/execution/frame/ExecutionFrame.hpp"

using namespace TExecFrame;

// The shorter form fixes the last argument of the procedure as 'S'; callers that need another
// option use the form below.
TStatement TExecutionPairs::EmpJunta(const TFilterReport& f, const TPrologue& p,
                                     const std::string& AEntidades) {
    return EmpJunta(f, p, AEntidades, TFieldValue("S"));
}

TStatement TExecutionPairs::EmpJunta(const TFilterReport& f, const TPrologue& p,
                                     const std::string& AEntidades, const TFieldValue& AOpcao) {
    // Returns the bare procedure call, without SELECT or FROM, so that each list can put its own
    // columns before it and its own conditions after it.
    TStatement s("CON_SEL_EMP_JUNTA(");
    // Twenty positional arguments. The entity list comes from the caller rather than from the
    // prologue, so a list in another form can be passed without changing p.
    s.Values({p.Entidade,
              p.Exercicio,
              Numero(f.ano1, "ano1"),
              Numero(f.ano2, "ano2"),
              Zeros(f.orgao1, 2),
              Zeros(f.orgao2, 2),
              Zeros(f.unidade1, 3),
              Zeros(f.unidade2, 3),
              f.cred1,
              f.cred2,
              f.emp1,
              f.emp2,
              Data(f.data_inicial),
              Data(f.data_final),
              f.tipo_cons,
              f.tipo_resto,
              f.consolidado,
              AEntidades,
              f.tipo_credor1,
              AOpcao})
        .Add(")");
    return s;
}

// Builds a complete SELECT with no WHERE or ORDER BY, which the caller may append, as the payments
// by creditor do. The commitment's number and year are parameters because they change with each
// row.
TStatement TExecutionPairs::PagCred(const TFilterReport& f, int AEntidade, int AExercicio,
                                    int ANemp, int AAno, bool ASeparar, bool AOito) {
    TStatement s("SELECT * FROM con_sel_PAG_cred(");
    s.Values({AEntidade, AExercicio, ANemp, AAno, Data(f.data_inicial), Data(f.data_final)})
        .Add(", 0");
    // The eighth argument is sent only when AOito is true; otherwise the call ends after seven and
    // ASeparar has no effect.
    if (AOito)
        s.Add(ASeparar ? ", 'S'" : ", 'N'");
    s.Add(")");
    return s;
}

namespace EmpenhosContaCorrenteDetail {

TStatement Empenhos(TReportParams& AParams) {
    const TFilterReport& f = Filter(AParams);
    const TPrologue p = Prologue(AParams, TForm::SemCompetencia);
    // One row per commitment and bank account, with the amounts summed over its sources. The
    // source is not a grouping column, so MAX keeps the greatest text as the label: of
    // '1500.0000000' and '1501.0000000' the row shows the second. Any plain column added here must
    // go into the GROUP BY too.
    TStatement s(
        "SELECT TP_EMPENHO, NEMP, EMP_ANO, ENT, ENT_NOME, EMP_TIPO_EMPENHO, TIPO_EMPENHO,"
        " EMP_DATA, CREDOR, SUM(EMP) AS EMP, SUM(ANUL) AS ANUL, SUM(PAGO) AS PAGO,"
        " SUM(LIQ) AS LIQ, SUM(APAGAR) AS APAGAR, SUM(TOTAL_EMP) AS TOTAL_EMP,"
        " SUM(TOTAL_ANUL) AS TOTAL_ANUL, SUM(TOTAL_LIQ) AS TOTAL_LIQ,"
        " SUM(TOTAL_PAGO) AS TOTAL_PAGO, SUM(TOTAL_APAGAR) AS TOTAL_APAGAR, DES_CODREDUZIDO,"
        " CODIGO_TIPO_DESPESA, COMPRA_DIRETA, TIPO_DESPESA, NATUREZA, NAT_DESPESA,"
        " DES_SUBELEMENTO, DES_FUNCAO, DES_SUBFUNCAO, DES_PROJAT, DES_PROJAT_DESCRICAO,"
        " HISTORICO, SUM(RETENCAO) AS RETENCAO, MAX(IDUSO || FONTE || '.' ||"
        " LPAD(DESDOBRAMENTO, 7, '0')) AS FONTE_RECURSOS, COC_CODIGO FROM ");
    // The filters act before the grouping, so the sums hold only the amounts of the sources and
    // detailing codes within the range. A row with no bank account fails the COC_CODIGO range and
    // does not print.
    s.Append(TExecutionPairs::EmpJunta(f, p, p.EntreVirgulas()))
        .Add(" WHERE 1 = 1")
        .Between("COC_CODIGO", Numero(f.conta1, "conta1"), Numero(f.conta2, "conta2"))
        .Between("IDUSO || FONTE", f.fonte1, f.fonte2)
        .Between("DESDOBRAMENTO", Numero(f.desdobramento1, "desdobramento1"),
                 Numero(f.desdobramento2, "desdobramento2"))
        .Add(" GROUP BY TP_EMPENHO, NEMP, EMP_ANO, ENT, ENT_NOME, EMP_TIPO_EMPENHO, TIPO_EMPENHO,"
             " EMP_DATA, CREDOR, DES_CODREDUZIDO, CODIGO_TIPO_DESPESA, COMPRA_DIRETA,"
             " TIPO_DESPESA, NATUREZA, NAT_DESPESA, DES_SUBELEMENTO, DES_FUNCAO, DES_SUBFUNCAO,"
             " DES_PROJAT, DES_PROJAT_DESCRICAO, HISTORICO, COC_CODIGO"
             // The template totals by account: the rows of one account follow each other.
             " ORDER BY COC_CODIGO, TP_EMPENHO, EMP_ANO, NEMP");
    return s;
}

const char* TipoEmp(int ATipoCons) {
    // Names the same tipo_cons that EmpJunta passes to the procedure, so the heading tells which
    // selection the rows come from.
    switch (ATipoCons) {
        case 0: return "Geral";
        case 1: return "Pagos";
        case 2: return "a Pagar";
        // An unknown value prints as a blank rather than as a wrong name.
        default: return " ";
    }
}

std::string Part(TReportPrint::TContext& AContext) {
    // The query runs before the heading variable is set; both read tipo_cons from the same filter.
    auto empenhos = Empenhos(AContext.Params).Query(AContext.Connection);
    AContext.Report.AddDataSet("frxCds_Padrao", empenhos, true)
        .addVariable("TIPO_EMP", TFieldValue(TipoEmp(AContext.Filter.tipo_cons)));
    return "Rel_EmpenhosContaCorrente.fr3";
}

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, Part);
}

}  // namespace EmpenhosContaCorrenteDetail

void TExecutionPairs::RegisterEmpenhosContaCorrente() {
    TReportOperations::Register(TPrintTags{424}, EmpenhosContaCorrenteDetail::doPrint);
}
