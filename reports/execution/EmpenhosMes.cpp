// The month's lists of the execution of expenditure: the commitments of the month with the
// month's annulled amount (tag 5), the payment notes (9), the liquidations (91) and the
// payments with their withholdings (380), all printed from one dataset, "CDS_EmpenhoMes".
#include <string>

#include "domain/accounting/AccountingValidation.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/execution/ExecutionPairs.hpp"
#include "reports/execution/frame/ExecutionFrame.hpp"

namespace EmpenhosMesDetail {

using namespace TExecFrame;

// What every statement of the pair takes: the prologue (with the month, "competencia não
// informado." when it is missing) and the expense-nature bounds.
struct TBase {
    TPrologue P;
    // The bounds start as text limits wide enough for a code that begins with a digit: '339030'
    // sorts after '0' and before 'z'. Base passes them on to FiltroNaturezaDespesa together with
    // the filter's own range.
    std::string Nat1 = "0";
    std::string Nat2 = "z";
};

TBase Base(TReportParams& AParams, IConnection& AConnection) {
    TBase b;
    // The prologue comes first, so a missing month stops the print before the nature filter uses
    // the connection.
    b.P = Prologue(AParams, TForm::ComCompetenciaMes2, kMesNaoInformado);
    const TFilterReport& f = Filter(AParams);
    TLibValidaChecks::FiltroNaturezaDespesa(AConnection, f.natdesp1, f.natdesp2, b.Nat1, b.Nat2);
    return b;
}

bool Separa(const TFilterReport& f) { return TAscii::Trim(f.separarfonterecursos) == "S"; }

// The organ and unit ranges, padded (the unit's upper bound too: unpadded, '7' would take in
// the units 010 to 699).
void Faixas(TStatement& s, const TFilterReport& f) {
    // The four values are consecutive positional arguments of the procedures, so their order is
    // fixed, and each caller writes the commas before and after them.
    s.Values({Zeros(f.orgao1, 2), Zeros(f.orgao2, 2), Zeros(f.unidade1, 3), Zeros(f.unidade2, 3)});
}

// The conditions on the nature, the appropriation, the source and the detailing code that the
// commitments and the annulled amount share.
void Condicoes(TStatement& s, const TFilterReport& f, const TBase& b) {
    // Opens the WHERE clause, so it has to come before CondicoesFonte and the other conditions,
    // which continue it with AND.
    s.Add(" WHERE NATUREZA_DESPESA BETWEEN ").Value(b.Nat1).Add(" AND ").Value(b.Nat2)
        .Between("COD_DOTACAO", f.desp1, f.desp2);
}

void CondicoesFonte(TStatement& s, const TFilterReport& f) {
    // Source and use are compared as one text: IDUSO 1 with FONTE 5 gives '1005', and two nulls
    // give '0000'. The padding keeps text order equal to numeric order within an IDUSO, where an
    // unpadded '15' would sort after '110'.
    s.Between("COALESCE(IDUSO, 0) || LPAD(COALESCE(FONTE, 0), 3, '0')", f.fonte1, f.fonte2)
        .Between("COALESCE(DETALHAMENTO, 0)", Numero(f.desdobramento1, "desdobramento1"),
                 Numero(f.desdobramento2, "desdobramento2"));
}

// Tag 5. The rows are the listed entities' (the print's entity when not consolidated), as the
// annulled amount and the " - Consolidado" caption are.
TStatement Empenhos(const TFilterReport& f, const TBase& b) {
    // The procedure takes its arguments by position, so this sequence must follow its signature.
    TStatement s("SELECT * FROM CON_SEL_EMP_MES(");
    s.Values({b.P.Exercicio, b.P.Entidade, f.mes2}).Add(", ");
    Faixas(s, f);
    s.Add(", ")
        .Values({f.cred1, f.cred2, f.emp1, f.emp2, f.consolidado, f.separarfonterecursos})
        .Add(")");
    Condicoes(s, f, b);
    s.Add(" AND POSITION(',' || ENT_CODIGO || ',' IN ")
        .Typed(b.P.EntreVirgulas(), "VARCHAR(2000)")
        .Add(") > 0");
    CondicoesFonte(s, f);
    // For other values no order is imposed and the rows come as the procedure returns them.
    if (f.pag_ordem == 1)
        s.Add(" ORDER BY CREDOR");
    return s;
}

// The month's annulled amount under the same filter (every entity of the list).
double ValorAnulado(TReportParams& AParams, IConnection& AConnection) {
    // Derives the bounds again from the same parameters through Base, and shares Faixas, Condicoes
    // and CondicoesFonte with Empenhos. A condition added to one of the two statements alone would
    // make the annulled total disagree with the rows printed above it.
    const TBase b = Base(AParams, AConnection);
    const TFilterReport& f = Filter(AParams);
    TStatement s("SELECT SUM(ANU_VALOR) AS ANULACAO_MES FROM CON_SEL_ANULACAO_MES(");
    s.Values({b.P.Exercicio, b.P.Entidade, f.mes2}).Add(", ");
    Faixas(s, f);
    s.Add(", ").Value(f.emp1).Add(", ").Value(f.emp2).Add(", 0, 99999999, ")
        .Value(f.consolidado).Add(", '00', '999', ").Value(b.P.EntreVirgulas()).Add(", ")
        .Value(f.separarfonterecursos).Add(")");
    Condicoes(s, f, b);
    CondicoesFonte(s, f);
    auto query = s.Query(AConnection);
    query->open();
    TClientDataSet& rows = query->DataSet();
    rows.First();
    // A SUM over no rows still returns one row, holding NULL, so the null test below is what
    // normally turns a month without annulments into 0; this one covers an empty result.
    if (rows.Eof())
        return 0;
    const TFieldValue value = rows.ValueByName("ANULACAO_MES");
    return value.IsNull() ? 0 : value.AsFloat();
}

// Tag 91.
TStatement Liquidacoes(const TFilterReport& f, const TBase& b) {
    // Here the entity list is an argument of the procedure, so no POSITION test follows. The
    // conditions are written out instead of calling Condicoes because the appropriation column is
    // DES_CODREDUZIDO, not COD_DOTACAO.
    TStatement s("SELECT * FROM CON_SEL_LIQ_MES(");
    s.Values({b.P.Exercicio, b.P.Entidade, f.mes2}).Add(", ");
    Faixas(s, f);
    s.Add(", ")
        .Values({f.cred1, f.cred2, f.emp1, f.emp2, DataOuNula(f.data_inicial),
                 DataOuNula(f.data_final), f.consolidado, b.P.EntreVirgulas(),
                 f.separarfonterecursos})
        .Add(")")
        .Add(" WHERE NATUREZA_DESPESA BETWEEN ")
        .Value(b.Nat1)
        .Add(" AND ")
        .Value(b.Nat2)
        .Between("DES_CODREDUZIDO", f.desp1, f.desp2);
    return s;
}

// The kind of payment list: the filter's 2 lists the rows of TIPO_PAG 3 and its 3 those of 2.
const char* TipoPag(const TFilterReport& f) {
    // Each valid case returns a complete WHERE, the 0 included, so that Pagamentos can go on
    // adding AND conditions.
    switch (f.tipo_pag) {
        case 0: return " WHERE 1 = 1";
        case 1: return " WHERE TIPO_PAG = 1";
        case 2: return " WHERE TIPO_PAG = 3";
        case 3: return " WHERE TIPO_PAG = 2";
        default:
            throw TReportError("Valor inválido para tipoPag: '" + std::to_string(f.tipo_pag) + "'");
    }
}

const char* OrdemPagamentos(const TFilterReport& f) {
    // Ordering by creditor takes precedence over sem_nop, which is read only when pag_ordem is not
    // 1.
    if (f.pag_ordem == 1)
        return " ORDER BY CREDOR";
    if (f.sem_nop == 0)
        return " ORDER BY DATA, EMP, NOP";
    if (f.sem_nop == 1)
        return " ORDER BY NOP, DATA, EMP";
    return " ORDER BY NOP";
}

// Tag 9.
TStatement Pagamentos(const TFilterReport& f, const TBase& b) {
    // Evaluated before anything else so that an invalid tipo_pag throws before a statement is
    // built.
    const char* tipo = TipoPag(f);
    // The two procedures receive the same argument list, so a change to the arguments below must
    // suit both.
    TStatement s(Separa(f) ? "SELECT * FROM CON_SEL_OPS_FONTE(" : "SELECT * FROM CON_SEL_OPS(");
    s.Values({b.P.Exercicio, b.P.Entidade, f.mes2}).Add(", ");
    Faixas(s, f);
    s.Add(", ")
        .Values({b.Nat1, b.Nat2, f.cred1, f.cred2, f.emp1, f.emp2, f.op1, f.op2,
                 DataOuNula(f.data_inicial), DataOuNula(f.data_final), f.consolidado, f.tipo_pag})
        .Add(", 100, ")
        .Value(b.P.EntreVirgulas())
        .Add(", ")
        .Value(f.nao_demonstrar_interferecia)
        .Add(")")
        .Add(tipo)
        .Between("COALESCE(DES_CODREDUZIDO, 0)", f.desp1, f.desp2);
    // Only the first four characters of FONTE_RECURSOS take part in the comparison, so the rest of
    // the column does not affect the range.
    if (Separa(f))
        s.Between("SUBSTRING(FONTE_RECURSOS FROM 1 FOR 4)", f.fonte1, f.fonte2);
    // 'C' drops rows with a negative PAG_NUMERO; a null number counts as 0 and stays.
    if (TAscii::Trim(f.retencao_anexo10) == "C")
        s.Add(" AND COALESCE(PAG_NUMERO, 0) >= 0");
    s.Add(OrdemPagamentos(f));
    return s;
}

// Tag 380.
TStatement Retencoes(const TFilterReport& f, const TBase& b) {
    // EMPENHO goes out twice more, as QUEBRA and QUEBRA_DESCRICAO, so the break columns carry the
    // commitment itself.
    TStatement s("SELECT NOP, ENT, NEMP, EMPENHO, NPAG, DATA, DESCR_TIPO, FUNCIONAL, CREDOR,"
                 " EMP_VALOR, LIQ_VALOR, PAG_VALOR, FONTE_RECURSOS, FONTE_RECURSOS_R,"
                 " PAG_VALOR_FINAN, PAG_VALOR_FONTE, TIPO_PAG, DES_FONTE, EMPENHO AS QUEBRA,"
                 " EMPENHO AS QUEBRA_DESCRICAO FROM CON_SEL_OPS_RETENCAO(");
    s.Value(b.P.Exercicio).Add(", ").Value(b.P.Entidade).Add(", ");
    Faixas(s, f);
    s.Add(", ")
        .Values({b.Nat1, b.Nat2, f.cred1, f.cred2, f.emp1, f.emp2, f.op1, f.op2,
                 DataOuNula(f.data_inicial), DataOuNula(f.data_final), f.consolidado,
                 b.P.EntreVirgulas(), f.fonte1, f.fonte2,
                 Numero(f.desdobramento1, "desdobramento1"),
                 Numero(f.desdobramento2, "desdobramento2")})
        .Add(") WHERE ");
    // tipo_op is compared with TIPO_PAG as it stands, without the exchange of 2 and 3 that TipoPag
    // makes for tag 9. The "1 = 1" keeps the WHERE valid when no kind is chosen.
    if (f.tipo_op != 0)
        s.Add("TIPO_PAG = ").Value(f.tipo_op);
    else
        s.Add("1 = 1");
    s.Between("DES_PROJAT", Zeros(f.projat1, 4), Zeros(f.projat2, 4));
    // The same 'C' works on another column than in Pagamentos: here it drops rows whose
    // PAG_VALOR_FONTE is zero or null.
    if (TAscii::Trim(f.retencao_anexo10) == "C")
        s.Add(" AND COALESCE(PAG_VALOR_FONTE, 0) <> 0");
    s.Add(" ORDER BY ENT, DESCR_TIPO, EMPENHO, DATA, NOP, FONTE_RECURSOS, FONTE_RECURSOS_R");
    return s;
}

std::string TemplatePagamentos(const TFilterReport& f) {
    // The contract option wins over the history one, so apresenta_historico has no effect on the
    // template when concontrato is 'S'.
    if (TAscii::Trim(f.concontrato) == "S")
        return "Pag_Mensal_NProcesso.fr3";
    return f.apresenta_historico ? "Pag_Mensal_Hist.fr3" : "Pag_Mensal.fr3";
}

std::string Part(TReportPrint::TContext& AContext) {
    TFilterReport& f = AContext.Filter;
    const int tag = AContext.Params.TagRelatorio;
    // Runs before the switch because the builders take the exercise, the entity, the entity list
    // and the nature bounds from it.
    const TBase b = Base(AContext.Params, AContext.Connection);
    TStatement master;
    // These initial values are what the tag 5 list prints with; each case replaces only what
    // differs, so titulo stays empty except for tag 9 and anulado stays 0 except for tag 5.
    std::string modelo = "EmpenhoMes.fr3";
    std::string titulo;
    double anulado = 0;
    std::string quebra;
    switch (tag) {
        case 9:
            master = Pagamentos(f, b);
            modelo = TemplatePagamentos(f);
            // The month of the list (the competência's when the body names none).
            titulo = std::string("Relação das Notas de Pagamentos emitidas no mês de ") +
                     (f.mes2 >= 1 && f.mes2 <= 12 ? MonthName(f.mes2) : "");
            break;
        case 91:
            master = Liquidacoes(f, b);
            modelo = "LiquidacaoMes.fr3";
            break;
        case 380:
            master = Retencoes(f, b);
            modelo = "Rel_detalhado_pag_retencao.fr3";
            // The break by source is available to this list only; any other value leaves
            // QUEBRA_RELATORIO empty.
            if (TAscii::Trim(f.quebra_relatorio) == "FONTE_RECURSOS")
                quebra = "DES_FONTE";
            break;
        // Tag 5 arrives here, and so would a newly registered tag without a case of its own,
        // printing the commitments list.
        default:
            master = Empenhos(f, b);
            anulado = ValorAnulado(AContext.Params, AContext.Connection);
            break;
    }
    // The templates share one dataset name and one set of variables, so each variable is set
    // whatever the tag, with an empty text or 0 where it does not apply. The month is checked to
    // be within 1 to 12 before MonthName is called; outside that range the text is empty.
    AContext.Report.AddDataSet("CDS_EmpenhoMes", master.Query(AContext.Connection), true)
        .addVariable("vTitulo", TFieldValue("ReportTitle"))
        .addVariable("CONSOL", TFieldValue(f.consolidado == 1 ? " - Consolidado" : ""))
        .addVariable("HISTORICO", TFieldValue(f.apresenta_historico ? "S" : "N"))
        .addVariable("rel", TFieldValue(titulo))
        .addVariable("VALOR_ANUL", TFieldValue(anulado))
        .addVariable("QUEBRA_RELATORIO", TFieldValue(quebra))
        .addVariable("TIPO_REL_PAGAMENTO", TFieldValue(f.tipo_pag))
        .addVariable("SEPARA_FONTE", TFieldValue(Separa(f)))
        .addVariable("RELACAO_EMP_OP", TFieldValue(f.sem_nop == 0 ? "N" : "S"))
        // The month of the list, for the templates' titles.
        .addVariable("mes", TFieldValue(f.mes2 >= 1 && f.mes2 <= 12 ? MonthName(f.mes2) : ""));
    return modelo;
}

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, Part);
}

}  // namespace EmpenhosMesDetail

void TExecutionPairs::RegisterEmpenhosMes() {
    TReportOperations::Register(TPrintTags{5, 9, 91, 380}, EmpenhosMesDetail::doPrint);
}
