// The liquidations to pay (tag 158): the commitments of the year or the restos, never both,
// each with its liquidations of the period and, under each liquidation, its invoices and its
// payments; for the entity of the request or, consolidated, under each entity of a list.
#include <string>
#include <vector>

#include "domain/accounting/AccountingValidation.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/execution/ExecutionPairs.hpp"
#include "reports/execution/frame/ExecutionFrame.hpp"

namespace LiquidacaoAPagarDetail {

using namespace TExecFrame;

// True for a lone capital S once blanks are trimmed: " S " passes, while "s", "N" and an empty
// text all count as no.
bool Sim(const std::string& AText) {
    return TAscii::Trim(AText) == "S";
}

// A null TP_EMP gives an empty text, which Notas tests for to choose its placeholder; trimming and
// upper-casing let callers compare with plain literals such as "EMPENHO".
std::string Tipo(const IDataSetCursor& ARow) {
    const TFieldValue tipo = ARow.ValueByName("TP_EMP");
    return tipo.IsNull() ? std::string() : TAscii::Upper(TAscii::Trim(tipo.AsString()));
}

// The template by consolidation, history ("S": without it) and split by source.
struct TModelo {
    bool Consolidado;
    bool SemHistorico;
    bool Fonte;
    const char* Template;
};

// The eight rows cover every combination of the three flags, one row each, so a new flag would
// double the table. It is built on the first call and lives until the program ends, which keeps
// the returned reference valid.
const std::vector<TModelo>& Modelos() {
    static const std::vector<TModelo> modelos = {
        {false, true, true, "LiquidacaoAPagar_fonte.fr3"},
        {false, true, false, "LiquidacaoAPagar.fr3"},
        {false, false, true, "LiquidacaoAPagar_historico_fonte.fr3"},
        {false, false, false, "LiquidacaoAPagar_historico.fr3"},
        {true, true, true, "LiquidacaoAPagarC_fonte.fr3"},
        {true, true, false, "LiquidacaoAPagarC.fr3"},
        {true, false, true, "LiquidacaoAPagarC_historico_fonte.fr3"},
        {true, false, false, "LiquidacaoAPagarC_historico.fr3"},
    };
    return modelos;
}

// Takes the first row whose three flags equal those of the filter. With consolidado 1, historico
// "S" and separarfonterecursos "N" the row is {true, true, false}, hence LiquidacaoAPagarC.fr3. A
// consolidado other than 0 counts as true.
std::string Modelo(const TFilterReport& f) {
    for (const TModelo& m : Modelos())
        if (m.Consolidado == (f.consolidado != 0) && m.SemHistorico == Sim(f.historico) &&
            m.Fonte == Sim(f.separarfonterecursos))
            return m.Template;
    // Reached only if a combination is missing from the table.
    return "LiquidacaoAPagar_historico.fr3";
}

// The commitments of SP_REL_LIQ_APAGAR for AEntidade: the master of one entity (AMestre) or
// the detail of an entity row of a consolidated print, which passes consolidado 0, pads no
// function bounds and leaves the commitment date and the expense-type range out.
TStatement Empenhos(const TFilterReport& f, int AExercicio, int AEntidade,
                    const std::string& AEntidades, const std::string& ANat1,
                    const std::string& ANat2, bool AMestre) {
    TStatement s("SELECT * FROM SP_REL_LIQ_APAGAR(");
    // The arguments are positional and must keep the procedure's order. The WHERE 1 = 1 after them
    // lets every later condition be appended with a leading AND, whichever of them apply.
    s.Values({AEntidade, AExercicio, Zeros(f.orgao1, 2), Zeros(f.orgao2, 2), Zeros(f.unidade1, 3),
              Zeros(f.unidade2, 3), f.cred1, f.cred2, f.emp1, f.emp2, Data(f.data_inicial),
              Data(f.data_final), f.tipo_cons, AMestre ? f.consolidado : 0, AEntidades})
        .Add(", ")
        .Typed(TAscii::Trim(f.separarfonterecursos), "VARCHAR(1)")
        .Add(", ")
        .Typed(TAscii::Trim(f.tipodata_relatorio), "VARCHAR(1)")
        .Add(") WHERE 1 = 1")
        .Between("DES_PROJAT", TAscii::Trim(f.projat1), TAscii::Trim(f.projat2))
        .Between("COALESCE(CODIGO_TIPO_DESPESA, 0)", f.tdesp1, f.tdesp2)
        .Between("DES_CODREDUZIDO", f.desp1, f.desp2)
        .Between("NAT_DESPESA", ANat1, ANat2)
        .Between("COALESCE(DES_SUBELEMENTO, '00')", TAscii::Trim(f.subelem1),
                 TAscii::Trim(f.subelem2));
    // A null function or subfunction satisfies no range comparison, so the master's form can't
    // match such rows, while the detail's COALESCE lets them compare as '00' and '000'.
    if (AMestre)
        s.Between("DES_FUNCAO", Zeros(f.funcao1, 2), Zeros(f.funcao2, 2))
            .Between("DES_SUBFUNCAO", Zeros(f.subfuncao1, 3), Zeros(f.subfuncao2, 3));
    else
        s.Between("COALESCE(DES_FUNCAO, '00')", TAscii::Trim(f.funcao1), TAscii::Trim(f.funcao2))
            .Between("COALESCE(DES_SUBFUNCAO, '000')", TAscii::Trim(f.subfuncao1),
                     TAscii::Trim(f.subfuncao2));
    if (Sim(f.LiqApagar))
        s.Add(" AND APAGAR > 0");
    // The element only when both bounds moved from 00 and 99.
    const int64_t elem1 = Numero(f.elem1, "elem1");
    const int64_t elem2 = Numero(f.elem2, "elem2");
    if (TAscii::Trim(f.elem1) != "00" && TAscii::Trim(f.elem2) != "99")
        s.Between("CAST(SUBSTRING(NAT_DESPESA FROM 8 FOR 2) AS INTEGER)", elem1, elem2);
    s.Between("FONTE", TAscii::Trim(f.fonte1), TAscii::Trim(f.fonte2))
        .Between("COALESCE(DETALHAMENTO, 0)", Numero(f.desdobramento1, "desdobramento1"),
                 Numero(f.desdobramento2, "desdobramento2"))
        .Between("COALESCE(ID_CONTRATO, 0)", Numero(f.contrato1, "contrato1"),
                 Numero(f.contrato2, "contrato2"));
    if (f.nlicitacao > 0)
        s.Add(" AND COALESCE(EMP_NUM_LICITACAO, 1950) = ").Value(f.nlicitacao);
    if (f.ano_licitacao > 0)
        s.Add(" AND COALESCE(EMP_ANO_LICITACAO, 1950) = ").Value(f.ano_licitacao);
    if (f.tipolicitacao > 0)
        s.Add(" AND COALESCE(EMP_MOD_LICITACAO, 99) = ").Value(f.tipolicitacao);
    if (AMestre)
        s.Between("TDESP_CODIGO", f.tdesp1, f.tdesp2);
    // Part has already set tipo_credor1 to 1 or 2, so in this print one of the two conditions is
    // in force, and this is what keeps commitments and restos apart.
    if (f.tipo_credor1 == 1)
        s.Add(" AND TP_EMP = 'EMPENHO'");
    else if (f.tipo_credor1 == 2)
        s.Add(" AND TP_EMP = 'RESTOS'");
    // The order is built piece by piece, and each optional key must stay in its place. With quebra
    // 1 on the master and OrdemCredor set it reads TP_EMP, EMP_DATA, CODIGO_TIPO_DESPESA, CREDOR,
    // NEMP, DETALHAMENTO, so the date outranks the expense type and the creditor only sorts within
    // a type.
    s.Add(" ORDER BY TP_EMP");
    if (AMestre && f.quebra == 1)
        s.Add(", EMP_DATA");
    s.Add(", CODIGO_TIPO_DESPESA");
    if (f.OrdemCredor)
        s.Add(", CREDOR");
    // The splits of one commitment in their order.
    s.Add(", NEMP, DETALHAMENTO");
    return s;
}

// The liquidations of a commitment row, in the four forms (commitment or restos, with or
// without the split by source).
TStatement Liquidacoes(const TFilterReport& f, int AExercicio, const IDataSetCursor& ARow) {
    // Any type other than EMPENHO, an empty one included, takes the restos tables. The aliases
    // chosen below are a contract: Notas and Pagamentos read ENT_CODIGO, EMP_N_EMPENHO,
    // LIQ_NUMERO, DETALHAMENTO and TP_EMP from the resulting row, and EMP_ANO for restos only, the
    // one form that selects it.
    const bool empenho = Tipo(ARow) == "EMPENHO";
    const bool fonte = Sim(f.separarfonterecursos);
    const bool pagamento = TAscii::Trim(f.tipodata_relatorio) == "P";
    TStatement s("SELECT DISTINCT ");
    if (!empenho)
        s.Add("L.EMP_ANO, ");
    s.Add("L.LIQ_NUMERO, L.LIQ_DATA, ");
    // A commitment's liquidation is shown net of what was annulled, with nulls as zero: 1000 with
    // 200 annulled gives 800. For restos the stored value is taken as it is, and an annulment
    // shows only in the ANULADA column.
    if (empenho)
        s.Add(fonte ? "COALESCE(F.VALOR, 0) - COALESCE(F.ANULADO, 0)"
                    : "COALESCE(L.LIQ_VALOR, 0) - COALESCE(L.LIQ_VALOR_ANULADO, 0)");
    else
        s.Add(fonte ? "F.VALOR" : "L.LIQ_VALOR");
    s.Add(
         " AS LIQ_VALOR, L.EMP_N_EMPENHO, L.ENT_CODIGO, L.EXE_ANO,"
         " L.LIQ_HISTORICO, ")
        .Add(fonte ? "F.DESDOBRAMENTO" : "0")
        .Add(" AS DETALHAMENTO, ");
    // For commitments the mark comes from the annulled amount on the liquidation itself; for
    // restos it comes from the existence of a row in the annulment table with the same five keys.
    if (empenho)
        s.Add("CASE WHEN COALESCE(L.LIQ_VALOR_ANULADO, 0) > 0 THEN 'S' ELSE 'N' END");
    else
        s.Add(
            "CASE WHEN EXISTS(SELECT 1 FROM CON_LIQUIDACAO_RESTOS_ANUL A"
            " WHERE A.LIQ_NUMERO = L.LIQ_NUMERO AND A.EMP_N_EMPENHO = L.EMP_N_EMPENHO"
            " AND A.EMP_ANO = L.EMP_ANO AND A.ENT_CODIGO = L.ENT_CODIGO"
            " AND A.EXE_ANO = L.EXE_ANO) THEN 'S' ELSE 'N' END");
    s.Add(" AS ANULADA, ")
        .Add(empenho ? "'EMPENHO'" : "'RESTOS'")
        .Add(" AS TP_EMP FROM ")
        .Add(empenho ? "CON_LIQUIDACAO L" : "CON_LIQUIDACAO_RESTOS L");
    if (fonte)
        s.Add(empenho ? " JOIN CON_LIQUIDACAO_FONTE F ON (F.ID_LIQUIDACAO = L.ID)"
                      : " JOIN CON_LIQUIDACAO_RESTOS_FONTE F ON (F.ID_LIQUIDACAO = L.ID)");
    // No column of P is selected, so the DISTINCT at the start folds the rows this join
    // multiplies: a liquidation with three payments in the period still prints once.
    if (pagamento)
        s.Add(empenho ? " JOIN CON_PAGAMENTO P ON (P.ID_LIQUIDACAO = L.ID)"
                      : " JOIN CON_PAGAMENTO_RESTOS P ON (P.ID_EMPENHO = L.ID_EMPENHO)");
    s.Add(" WHERE L.ENT_CODIGO = ")
        .Value(Inteiro(ARow, "ENT"))
        .Add(" AND L.EXE_ANO = ")
        .Value(AExercicio)
        .Add(" AND L.EMP_N_EMPENHO = ")
        .Value(Inteiro(ARow, "NEMP"));
    // Restos need the commitment's own year besides the report's year in EXE_ANO; the same extra
    // key appears in Notas and Pagamentos.
    if (!empenho)
        s.Add(" AND L.EMP_ANO = ").Value(Inteiro(ARow, "EMP_ANO"));
    if (fonte)
        s.Add(" AND F.DESDOBRAMENTO = ").Value(Inteiro(ARow, "DETALHAMENTO"));
    // P exists in the statement only when the payment join was added, so the date column and the
    // join must follow the same flag.
    s.Between(pagamento ? "P.PAG_DATA" : "L.LIQ_DATA", Data(f.data_inicial), Data(f.data_final));
    // Keeps liquidations with a balance: 500 with 300 paid stays, 500 with 500 paid drops out, and
    // a null LIQ_PAGO counts as nothing paid.
    if (Sim(f.LiqParcelaApagar))
        s.Add(" AND COALESCE(L.LIQ_VALOR, 0) - COALESCE(L.LIQ_PAGO, 0) > 0");
    s.Add(" ORDER BY LIQ_NUMERO");
    return s;
}

// The invoices of a liquidation row: plain, grouped by split, or none (the placeholder). Only
// a print split by source sums an invoice by split: the others print the invoice's own value,
// which a sum over one split of its liquidation would cut.
TStatement Notas(const TFilterReport& f, int AExercicio, const IDataSetCursor& ARow) {
    const std::string tipo = Tipo(ARow);
    const bool exibe = Sim(f.Exibe_NFLiquidacao);
    // No row can match, since the keys are compared with 0 and null, yet the statement still
    // yields the three columns of the plain form.
    TStatement nenhuma(
        "SELECT NOT_NUMERO, NOT_SERIE, NOT_VALOR_NOTA FROM CON_NOTA_FISCAL WHERE ENT_CODIGO = 0"
        " AND EXE_ANO = 0 AND EMP_N_EMPENHO IS NULL AND LIQ_NUMERO IS NULL");
    // Exibe_NFLiquidacao holds back the invoices of restos only. For a commitment row it merely
    // decides, together with the split by source, whether the values are summed.
    if (tipo.empty() || (tipo != "EMPENHO" && !exibe))
        return nenhuma;
    const bool empenho = tipo == "EMPENHO";
    const bool agrupa = exibe && Sim(f.separarfonterecursos);
    TStatement s;
    if (agrupa)
        s.Add(
             "SELECT N.NOT_NUMERO, N.NOT_SERIE, SUM(F.VALOR) AS NOT_VALOR_NOTA, F.DESDOBRAMENTO "
             "FROM ")
            .Add(empenho ? "CON_NOTA_FISCAL N JOIN CON_LIQUIDACAO L ON (N.ID_LIQUIDACAO = L.ID)"
                           " JOIN CON_LIQUIDACAO_FONTE F ON (F.ID_LIQUIDACAO = L.ID)"
                         : "CON_NOTA_FISCAL_RESTOS N JOIN CON_LIQUIDACAO_RESTOS L"
                           " ON (N.ID_LIQUIDACAO = L.ID) JOIN CON_LIQUIDACAO_RESTOS_FONTE F"
                           " ON (F.ID_LIQUIDACAO = L.ID)");
    else
        s.Add("SELECT N.NOT_NUMERO, N.NOT_SERIE, N.NOT_VALOR_NOTA FROM ")
            .Add(empenho ? "CON_NOTA_FISCAL N" : "CON_NOTA_FISCAL_RESTOS N");
    s.Add(" WHERE N.ENT_CODIGO = ")
        .Value(Inteiro(ARow, "ENT_CODIGO"))
        .Add(" AND N.EXE_ANO = ")
        .Value(AExercicio)
        .Add(" AND N.EMP_N_EMPENHO = ")
        .Value(Inteiro(ARow, "EMP_N_EMPENHO"))
        .Add(" AND N.LIQ_NUMERO = ")
        .Value(Inteiro(ARow, "LIQ_NUMERO"));
    if (!empenho)
        s.Add(" AND N.EMP_ANO = ").Value(Inteiro(ARow, "EMP_ANO"));
    // The liquidation row already stands for one split, so the sum is limited to that split. If a
    // split holds two source rows of 100 and 50, the invoice prints 150 under it.
    if (agrupa)
        s.Add(" AND F.DESDOBRAMENTO = ")
            .Value(Inteiro(ARow, "DETALHAMENTO"))
            .Add(" GROUP BY N.NOT_NUMERO, N.NOT_SERIE, F.DESDOBRAMENTO");
    return s;
}

// The payments of a liquidation row when the analytic layout asks (sintetico 1); otherwise
// the procedure's empty call, with its eight arguments.
TStatement Pagamentos(const TFilterReport& f, int AExercicio, const IDataSetCursor& ARow) {
    // The fixed call fills the same positions as the real one below: four numbers, two dates, the
    // liquidation number and the split flag.
    if (f.sintetico != 1) {
        TStatement s("SELECT * FROM con_sel_PAG_cred(0, 1999, 0, 1999, ");
        s.Value(*TryStrToDate("01/01/1999"))
            .Add(", ")
            .Value(*TryStrToDate("31/12/1999"))
            .Add(", 0, 'N')");
        return s;
    }
    const bool separar = Sim(f.separarfonterecursos);
    TStatement s("SELECT * FROM CON_SEL_PAG_CRED(");
    // EMP_ANO is read only for restos, because Liquidacoes doesn't select it for commitments;
    // those pass 0 instead.
    s.Values({Inteiro(ARow, "ENT_CODIGO"), AExercicio, Inteiro(ARow, "EMP_N_EMPENHO"),
              Tipo(ARow) != "EMPENHO" ? Inteiro(ARow, "EMP_ANO") : 0, Data(f.data_inicial),
              Data(f.data_final), Inteiro(ARow, "LIQ_NUMERO")})
        .Add(", ")
        .Add(separar ? "'S'" : "'N'")
        .Add(")");
    // With the split, each liquidation row takes the payments of its own DETALHAMENTO, and
    // payments without one are counted under 0.
    if (separar)
        s.Add(" WHERE COALESCE(DETALHAMENTO_LIQ, 0) = ").Value(Inteiro(ARow, "DETALHAMENTO"));
    s.Add(" ORDER BY PAG_NUMERO");
    return s;
}

// Settles the filter first, then adds the datasets from master to detail, then the variables, and
// returns the template's name. The dataset and variable names are plain strings that the templates
// refer to, so a rename here must be matched there.
std::string Part(TReportPrint::TContext& AContext) {
    TFilterReport& f = AContext.Filter;
    const std::string lista = ListaConsolidada(f);
    // The choice between restos and commitments is turned into the tipo_credor1 that Empenhos
    // tests: 1 gives 2 (RESTOS), while any other value is reset to 0 and gives 1 (EMPENHO).
    if (f.t_emp_relatorio == 1) {
        f.tipo_credor1 = 2;
    } else {
        f.t_emp_relatorio = 0;
        f.tipo_credor1 = 1;
    }
    std::string nat1 = "0";
    std::string nat2 = "z";
    TLibValidaChecks::FiltroNaturezaDespesa(AContext.Connection, f.natdesp1, f.natdesp2, nat1,
                                            nat2);
    const TPrologue p = Prologue(AContext.Params, TForm::SemCompetencia);
    const int exercicio = p.Exercicio;
    // The copy must come after tipo_credor1 is set, since the detail functions below capture it by
    // value and build their statements from it.
    const TFilterReport filtro = f;
    if (f.consolidado != 0) {
        TStatement entidades(
            "SELECT ENT_CODIGO, ENT_NOME FROM CON_ENTIDADE WHERE POSITION(',' ||"
            " ENT_CODIGO || ',' IN ");
        // The commas around both the code and the list make the match exact: in ",1,12," the code
        // 2 is sought as ",2," and not found, though 12 contains it.
        entidades.Typed(p.EntreVirgulas(), "VARCHAR(2000)").Add(") > 0 ORDER BY ENT_CODIGO");
        AContext.Report.AddDataSet("frxDB_CDS_Sel_Entidades", entidades.Query(AContext.Connection),
                                   true);
        AddListaEntidades(AContext, lista);
        const std::string todas = p.EntreVirgulas();
        AddDetail(AContext, "frxDB_CDS_Rel_Empenhos", "frxDB_CDS_Sel_Entidades", "",
                  [filtro, exercicio, todas, nat1, nat2](const IDataSetCursor& ARow) {
                      return Empenhos(filtro, exercicio,
                                      static_cast<int>(Inteiro(ARow, "ENT_CODIGO")), todas, nat1,
                                      nat2, false);
                  });
    } else {
        // A print of one entity still gets the entities dataset under the same name, with its
        // columns and no rows; the commitments become the master instead of a detail.
        AContext.Report.AddDataSet(
            "frxDB_CDS_Sel_Entidades",
            TStatement("SELECT ENT_CODIGO, ENT_NOME FROM CON_ENTIDADE WHERE 1 = 0")
                .Query(AContext.Connection));
        AddListaEntidades(AContext, lista);
        AContext.Report.AddDataSet(
            "frxDB_CDS_Rel_Empenhos",
            Empenhos(filtro, exercicio, p.Entidade, p.EntreVirgulas(), nat1, nat2, true)
                .Query(AContext.Connection),
            true);
    }
    // Both branches have added frxDB_CDS_Rel_Empenhos by now, so the liquidations hang from it in
    // the same way for either kind of print.
    AddDetail(AContext, "frxDB_Cds_Rel_Liquidacao", "frxDB_CDS_Rel_Empenhos", "",
              [filtro, exercicio](const IDataSetCursor& ARow) {
                  return Liquidacoes(filtro, exercicio, ARow);
              });
    AddDetail(
        AContext, "frxDB_cds_Nota_Fiscal", "frxDB_Cds_Rel_Liquidacao", "",
        [filtro, exercicio](const IDataSetCursor& ARow) { return Notas(filtro, exercicio, ARow); });
    // Invoices and payments are both details of the liquidation, side by side, so neither depends
    // on the rows of the other.
    AddDetail(AContext, "frxDB_CDS_Pag_Emp", "frxDB_Cds_Rel_Liquidacao", "",
              [filtro, exercicio](const IDataSetCursor& ARow) {
                  return Pagamentos(filtro, exercicio, ARow);
              });
    // The same quebra that puts EMP_DATA into the master's order is handed to the template, so
    // grouping and sorting work from one value.
    AContext.Report.addVariable("quebra", TFieldValue(f.quebra))
        .addVariable(
            "TIPO_DATA",
            TFieldValue(TAscii::Trim(f.tipodata_relatorio) == "P" ? " Por Data de Pagamento" : ""))
        .addVariable("LIQAPAGAR", TFieldValue(Sim(f.LiqApagar) ? "À PAGAR" : ""))
        .addVariable("Exibe_NFLiquidacao", TFieldValue(f.Exibe_NFLiquidacao))
        .addVariable("PERIODO", TFieldValue("Período de " + HeadingPeriod(f, exercicio)));
    return Modelo(f);
}

// Hands Part to Print as the step that fills the report and names the template.
void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, Part);
}

}  // namespace LiquidacaoAPagarDetail

void TExecutionPairs::RegisterLiquidacaoAPagar() {
    TReportOperations::Register(TPrintTags{158}, LiquidacaoAPagarDetail::doPrint);
}
