// The detailed commitment lists (tags 202, 236) and the refunds of advances (205).
#include <string>
#include <vector>

#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/execution/ExecutionPairs.hpp"
#include "reports/execution/frame/ExecutionFrame.hpp"

namespace EmpenhosDetalhadosDetail {

using namespace TExecFrame;

// The output columns of the list: the only names a break or a sort may take.
const std::vector<std::string>& Saida() {
    // These are the columns of the outer select in Empenhos. Break and sort names go into ORDER BY
    // as identifiers, which cannot be bound as values, so they are checked against this list; a
    // column added to that select becomes sortable only once it is named here too. The vector is
    // built on the first call and shared by later ones.
    static const std::vector<std::string> colunas = {
        "TP_RESTO", "EMP_N_EMPENHO", "EMP_NRPROCESSO", "EMP_DATA", "EMP_VALOR", "EMP_LIQUIDADO",
        "ANULADO", "LIQUIDAR", "EMP_PAGO", "DES_CODREDUZIDO", "DES_PROJAT", "FUNCIONAL",
        "ELEMENTO", "CPF_CNPJ", "CRE_CODIGO", "CRE_ATIVO", "CRE_NOME", "ENT_CODIGO", "ENT_NOME",
        "DES_ORGAO", "DES_UNIDADE", "FONTE_RECURSOS", "FONTE_DESCRICAO", "DETALHAMENTO",
        "EMP_HISTORICO", "PAG_ANUL"};
    return colunas;
}

// Parte selects and groups by this same text, and both halves of the union use it, which keeps
// their columns in the same order. The amounts stay out because they are summed.
const char* kDescritivas =
    "TP_RESTO, EMP_N_EMPENHO, EMP_NRPROCESSO, EMP_DATA, DES_CODREDUZIDO, DES_PROJAT, FUNCIONAL,"
    " ELEMENTO, CPF_CNPJ, CRE_CODIGO, CRE_ATIVO, CRE_NOME, ENT_CODIGO, ENT_NOME, DES_ORGAO,"
    " DES_UNIDADE, FONTE_RECURSOS, FONTE_DESCRICAO, DETALHAMENTO, EMP_HISTORICO";

// One part of the union: the commitments of the exercise ('E') or the restos ('R'), one row
// per commitment with its movements.
TStatement Parte(const TFilterReport& f, const TPrologue& p, bool ARestos, int AEnt1, int AEnt2,
                 const std::string& AVersao) {
    // Ties each subquery's row X to the commitment E. For restos EXE_ANO is the exercise and
    // EMP_ANO the year of origin, so without the latter equal numbers from two years would share
    // their movements.
    const std::string chave =
        ARestos ? "X.EMP_N_EMPENHO = E.EMP_N_EMPENHO AND X.ENT_CODIGO = E.ENT_CODIGO"
                  " AND X.EXE_ANO = E.EXE_ANO AND X.EMP_ANO = E.EMP_ANO"
                : "X.EMP_N_EMPENHO = E.EMP_N_EMPENHO AND X.ENT_CODIGO = E.ENT_CODIGO"
                  " AND X.EXE_ANO = E.EXE_ANO";
    const TDateTime inicio = Data(f.data_inicial);
    const TDateTime fim = Data(f.data_final);
    // The sum of AColumn of ATable for the commitment; the exercise's movements in the period.
    const auto soma = [&](const char* AColumn, const char* ATable, const char* ADate,
                          const std::string& AKey) {
        // The COALESCE stands outside the subquery, so a commitment with no movement yields 0. A
        // NULL here would turn the balance computed from these columns into NULL as well.
        TStatement s(" COALESCE((SELECT SUM(X.");
        s.Add(AColumn).Add(") FROM ").Add(ATable).Add(" X WHERE ").Add(AKey);
        // Restos get no date condition: their sums take in whatever the key matches, whatever the
        // period asked for.
        if (!ARestos)
            s.Between(std::string("X.") + ADate, inicio, fim);
        s.Add("), 0)");
        return s;
    };
    // The innermost select, one row per commitment. The 'E' or 'R' it writes in TP_RESTO is what
    // Empenhos later filters and sorts on. DETALHAMENTO is the detailing of the source row with
    // the lowest ID: with 10 on ID 5 and 20 on ID 8 the commitment counts as 10, and a range of 20
    // to 20 leaves it out.
    TStatement s("SELECT ");
    s.Add(ARestos ? "'R'" : "'E'")
        .Add(" AS TP_RESTO, E.EMP_N_EMPENHO, E.EMP_NRPROCESSO, E.EMP_DATA, E.DES_CODREDUZIDO,"
             " COALESCE(E.EMP_VALOR, 0) AS EMP_VALOR, D.DES_PROJAT,"
             " D.DES_FUNCAO || '.' || D.DES_SUBFUNCAO || '.' || D.DES_PROGRAMA AS FUNCIONAL,"
             " D.DES_C1 || '.' || D.DES_C2 || '.' || D.DES_C3 || '.' || D.DES_C4 || '.' ||"
             " COALESCE(D.DES_C5, '00') || '.' || COALESCE(D.DES_C6, '00') AS ELEMENTO,"
             " CASE WHEN C.CRE_PESSOA = 'F' THEN C.CRE_CPF ELSE C.CRE_CNPJ END AS CPF_CNPJ,"
             " C.CRE_CODIGO, C.CRE_ATIVO, C.CRE_NOME, B.ENT_CODIGO, B.ENT_NOME, D.DES_ORGAO,"
             " D.DES_ORGAO || '.' || D.DES_UNIDADE AS DES_UNIDADE, D.FONTE_RECURSOS,"
             " FR.DESCRICAO AS FONTE_DESCRICAO, (SELECT FIRST 1 X.DESDOBRAMENTO FROM ")
        .Add(ARestos ? "CON_EMPENHO_RESTOS_FONTE" : "CON_EMPENHO_FONTE")
        .Add(" X WHERE ").Add(chave).Add(" ORDER BY X.ID) AS DETALHAMENTO,");
    // Liquidations of restos are tied by the commitment's ID, unlike the other movements, which
    // use the composite key.
    s.Append(soma("LIQ_VALOR", ARestos ? "CON_LIQUIDACAO_RESTOS" : "CON_LIQUIDACAO", "LIQ_DATA",
                  ARestos ? "X.ID_EMPENHO = E.ID" : chave))
        .Add(" AS EMP_LIQUIDADO,")
        .Append(soma("LANU_VALOR",
                     ARestos ? "CON_LIQUIDACAO_RESTOS_ANUL" : "CON_LIQUIDACAO_ANULACAO",
                     "LANU_DATA", chave))
        .Add(" AS ANUL_LIQUIDADO,")
        .Append(soma("ANU_VALOR",
                     ARestos ? "CON_EMPENHO_RESTOS_ANULACAO" : "CON_EMPENHO_ANULACAO", "ANU_DATA",
                     chave))
        .Add(" AS ANULADO,")
        .Append(soma("PAG_VALOR", ARestos ? "CON_PAGAMENTO_RESTOS" : "CON_PAGAMENTO", "PAG_DATA",
                     chave))
        .Add(" AS EMP_PAGO,");
    // A restos commitment's annulled payments are its own payments' annulments.
    if (ARestos)
        s.Append(soma("VALOR_ANULACAO", "CON_PAGAMENTO_RESTOS", "DATA_ANULACAO", chave));
    else
        s.Append(soma("PAG_VALOR_ANULADO", "CON_PAGAMENTO_ANUL", "DATA_ANULACAO", chave));
    // The history is cut to 1000 characters and typed before GROUP BY and UNION have to compare
    // it. Restos look up their appropriation in the year of origin, the others in the exercise.
    // The source is a LEFT JOIN with its version in the ON clause, so a commitment whose source
    // has no description stays listed; one with no matching appropriation, creditor or entity
    // drops out.
    s.Add(" AS PAG_ANUL, CAST(LEFT(E.EMP_HISTORICO, 1000) AS VARCHAR(1000)) AS EMP_HISTORICO")
        .Add(ARestos ? " FROM CON_EMPENHO_RESTOS E" : " FROM CON_EMPENHO E")
        .Add(" JOIN TBO_DESPESA D ON (D.DES_CODREDUZIDO = E.DES_CODREDUZIDO"
             " AND D.ENT_CODIGO = E.ENT_CODIGO AND D.EXE_ANO = ")
        .Add(ARestos ? "E.EMP_ANO" : "E.EXE_ANO")
        .Add(") LEFT JOIN TBO_FONTE_RECURSOS FR ON (FR.CODIGO = D.FONTE_RECURSOS"
             " AND FR.EXE_ANO = D.EXE_ANO AND FR.VERSAO_ESTADO = ")
        .Typed(AVersao, "VARCHAR(2)")
        .Add(") JOIN CON_CREDOR C ON (C.CRE_CODIGO = E.CRE_CODIGO)"
             " JOIN CON_ENTIDADE B ON (B.ENT_CODIGO = E.ENT_CODIGO)"
             " WHERE E.EXE_ANO = ")
        .Value(p.Exercicio)
        .Between("E.ENT_CODIGO", AEnt1, AEnt2)
        .Between("D.DES_ORGAO", Zeros(f.orgao1, 2), Zeros(f.orgao2, 2))
        .Between("D.DES_UNIDADE", Zeros(f.unidade1, 3), Zeros(f.unidade2, 3))
        .Between("D.DES_FUNCAO", Zeros(f.funcao1, 2), Zeros(f.funcao2, 2))
        .Between("D.DES_SUBFUNCAO", Zeros(f.subfuncao1, 3), Zeros(f.subfuncao2, 3))
        .Between("D.DES_PROJAT", Zeros(f.projat1, 4), Zeros(f.projat2, 4))
        .Between("E.TDESP_CODIGO", f.tdesp1, f.tdesp2)
        .Between("D.DES_PROGRAMA", f.prog1, f.prog2);
    // Tag 202 filters by creditor code. The other branch filters by document, so creditors
    // registered twice come together: if codes 10 and 57 share a CNPJ, a range of 10 to 10 lists
    // the commitments of both. Blank documents are left out of the subquery, otherwise one
    // creditor without a document would bring in others that have a blank one.
    if (f.tag_relatorio == 202)
        s.Between("C.CRE_CODIGO", f.cred1, f.cred2);
    else
        s.Add(" AND (CASE WHEN C.CRE_PESSOA = 'F' THEN C.CRE_CPF ELSE C.CRE_CNPJ END) IN"
              " (SELECT CASE WHEN R.CRE_PESSOA = 'F' THEN R.CRE_CPF ELSE R.CRE_CNPJ END"
              " FROM CON_CREDOR R WHERE R.CRE_CODIGO BETWEEN ")
            .Value(f.cred1).Add(" AND ").Value(f.cred2)
            .Add(" AND TRIM(COALESCE(CASE WHEN R.CRE_PESSOA = 'F' THEN R.CRE_CPF"
                 " ELSE R.CRE_CNPJ END, '')) <> '')");
    s.Between("E.DES_CODREDUZIDO", f.desp1, f.desp2)
        .Between("D.CAT_CODREDUZIDO", f.natdesp1, f.natdesp2)
        .Between("COALESCE(E.DES_SUBELEMENTO, '00')", f.subelem1, f.subelem2);
    // The period selects commitments of the exercise by their date; restos are selected by year of
    // origin instead and ignore the period.
    if (!ARestos)
        s.Between("E.EMP_DATA", inicio, fim);
    else
        s.Between("E.EMP_ANO", Numero(f.ano1, "ano1"), Numero(f.ano2, "ano2"));
    // The commas around the code make the match exact: ',1,' is not found in ',2,12,', whereas a
    // bare 1 would match inside 12.
    s.Add(" AND POSITION(',' || B.ENT_CODIGO || ',' IN ")
        .Typed(p.EntreVirgulas(), "VARCHAR(2000)")
        .Add(") > 0");
    if (TAscii::Trim(f.separarfonterecursos) == "S")
        s.Between(ARestos ? "E.FONTE_IDUSO || E.FONTE_RECURSOS" : "D.FONTE_IDUSO || D.FONTE_RECURSOS",
                  Numero(f.fonte1, "fonte1"), Numero(f.fonte2, "fonte2"));
    // The part grouped by its descriptive columns, within the detailing range.
    TStatement g("SELECT ");
    // The arithmetic needs this outer level because it works on the aliases of the inner select.
    // With 1000 committed, 100 annulled, 600 liquidated and 50 of that liquidation annulled,
    // EMP_LIQUIDADO is 550 and LIQUIDAR is 1000 - 100 - 550 = 350. EMP_PAGO is not reduced by
    // PAG_ANUL; the two go out as separate columns. A commitment with no detailing counts as 0, so
    // it is listed only when the range includes 0.
    g.Add(kDescritivas)
        .Add(", SUM(EMP_VALOR) AS EMP_VALOR, COALESCE(SUM(EMP_LIQUIDADO - ANUL_LIQUIDADO), 0)"
             " AS EMP_LIQUIDADO, COALESCE(SUM(ANULADO), 0) AS ANULADO,"
             " COALESCE(SUM(EMP_VALOR - ANULADO - (EMP_LIQUIDADO - ANUL_LIQUIDADO)), 0) AS LIQUIDAR,"
             " COALESCE(SUM(EMP_PAGO), 0) AS EMP_PAGO, COALESCE(SUM(PAG_ANUL), 0) AS PAG_ANUL"
             " FROM (")
        .Append(s)
        .Add(") WHERE COALESCE(DETALHAMENTO, 0) BETWEEN ")
        .Value(Numero(f.desdobramento1, "desdobramento1"))
        .Add(" AND ")
        .Value(Numero(f.desdobramento2, "desdobramento2"))
        .Add(" GROUP BY ")
        .Add(kDescritivas);
    return g;
}

TStatement Empenhos(TReportParams& AParams, const std::string& AQuebra) {
    TFilterReport& f = Filter(AParams);
    Exercicio(AParams);
    // Overwrites the request's tipo_credor1 in the shared filter: 0 becomes 1 (exercise only), 1
    // becomes 2 (restos only) and anything else becomes 0 (both). The TP_RESTO condition below
    // reads this value, so the assignment has to come before it.
    f.tipo_credor1 = f.t_emp_relatorio == 0 ? 1 : f.t_emp_relatorio == 1 ? 2 : 0;
    const TPrologue p = Prologue(AParams, TForm::SemCompetencia);
    // The range opens to 1 through 99 when consolidated, but the entity list tested in Parte still
    // narrows the rows.
    const int ent1 = f.consolidado == 1 ? 1 : p.Entidade;
    const int ent2 = f.consolidado == 1 ? 99 : p.Entidade;
    const std::string versao = TLibFunctions::getVersaoEstado();
    // A blank sort or break skips the column check and stays empty, which is how the ORDER BY
    // below knows to fall back.
    const std::string ordena = TAscii::Trim(f.ordena_relatorio).empty()
                                   ? std::string()
                                   : Colunas(f.ordena_relatorio, Saida(), "ordenaRelatorio", false);
    const std::string quebra =
        AQuebra.empty() ? std::string() : Colunas(AQuebra, Saida(), "quebraRelatorio", true);
    // UNION removes no row here: TP_RESTO differs between the halves, and each half is already
    // grouped by its descriptive columns. Both halves are always built, and the kind asked for is
    // chosen outside them.
    TStatement s("SELECT TP_RESTO, EMP_N_EMPENHO, EMP_NRPROCESSO, EMP_DATA, EMP_VALOR,"
                 " EMP_LIQUIDADO, ANULADO, LIQUIDAR, EMP_PAGO, DES_CODREDUZIDO, DES_PROJAT,"
                 " FUNCIONAL, ELEMENTO, CPF_CNPJ, CRE_CODIGO, CRE_ATIVO, CRE_NOME, ENT_CODIGO,"
                 " ENT_NOME, DES_ORGAO, DES_UNIDADE, FONTE_RECURSOS, FONTE_DESCRICAO, ");
    // A detailing of 12 prints as '0012' from exercise 2023 on and as '012' before it.
    s.Add(p.Exercicio >= 2023 ? "LPAD(DETALHAMENTO, 4, '0')" : "LPAD(DETALHAMENTO, 3, '0')")
        .Add(" AS DETALHAMENTO, EMP_HISTORICO, PAG_ANUL FROM (")
        .Append(Parte(f, p, false, ent1, ent2, versao))
        .Add(" UNION ")
        .Append(Parte(f, p, true, ent1, ent2, versao))
        .Add(") WHERE 1 = 1");
    if (f.tipo_credor1 == 1)
        s.Add(" AND TP_RESTO <> 'R'");
    else if (f.tipo_credor1 == 2)
        s.Add(" AND TP_RESTO <> 'E'");
    // 1 keeps commitments with something paid, 2 those with a net liquidated amount, 3 those
    // liquidated beyond what was paid; with 550 liquidated and 550 paid, 3 leaves the row out.
    // Other values add no condition.
    if (f.tipo_pag_empenho == 1)
        s.Add(" AND COALESCE(EMP_PAGO, 0) > 0.00");
    else if (f.tipo_pag_empenho == 2)
        s.Add(" AND EMP_LIQUIDADO > 0.00");
    else if (f.tipo_pag_empenho == 3)
        s.Add(" AND EMP_LIQUIDADO - EMP_PAGO > 0.00");
    const char* padrao = "EMP_DATA, CPF_CNPJ, CRE_CODIGO, EMP_N_EMPENHO";
    // TP_RESTO leads every variant, so the commitments of the exercise come before the restos. The
    // break precedes the chosen sort to keep the rows of one break value together; sorting by
    // anything else first would scatter them.
    if (!quebra.empty())
        s.Add(" ORDER BY TP_RESTO, ").Add(quebra).Add(", ").Add(ordena.empty() ? padrao : ordena);
    else if (!ordena.empty())
        s.Add(" ORDER BY TP_RESTO, ").Add(ordena);
    else
        s.Add(" ORDER BY TP_RESTO, ").Add(padrao);
    return s;
}

// The period applies to the date of the refund, not to that of the commitment. The appropriation
// is joined only so that organ and unit can be filtered; since the joins are inner, a refund
// without its commitment, appropriation or creditor is not listed.
TStatement Devolucoes(TReportParams& AParams) {
    const TFilterReport& f = Filter(AParams);
    const TPrologue p = Prologue(AParams, TForm::SemCompetencia);
    TStatement s("SELECT D.EMP_N_EMPENHO, D.EXE_ANO, D.ENT_CODIGO, C.CRE_CODIGO, C.CRE_NOME,"
                 " D.DANU_DATA, D.DANU_MOTIVO, D.DANU_VALOR, E.EMP_NRPROCESSO"
                 " FROM CON_DEVOLUCAO_ADIANTAMENTO D JOIN CON_EMPENHO E ON ("
                 "E.EMP_N_EMPENHO = D.EMP_N_EMPENHO AND E.ENT_CODIGO = D.ENT_CODIGO"
                 " AND E.EXE_ANO = D.EXE_ANO) JOIN TBO_DESPESA T ON ("
                 "T.DES_CODREDUZIDO = E.DES_CODREDUZIDO AND T.ENT_CODIGO = E.ENT_CODIGO"
                 " AND T.EXE_ANO = E.EXE_ANO) JOIN CON_CREDOR C ON (C.CRE_CODIGO = E.CRE_CODIGO)"
                 " WHERE D.EXE_ANO = ");
    s.Value(p.Exercicio)
        .Between("T.DES_ORGAO", Zeros(f.orgao1, 2), Zeros(f.orgao2, 2))
        .Between("T.DES_UNIDADE", Zeros(f.unidade1, 3), Zeros(f.unidade2, 3))
        .Between("D.EMP_N_EMPENHO", f.emp1, f.emp2)
        .Between("D.DANU_DATA", Data(f.data_inicial), Data(f.data_final))
        .Add(" AND POSITION(',' || D.ENT_CODIGO || ',' IN ")
        .Typed(p.EntreVirgulas(), "VARCHAR(2000)")
        .Add(") > 0");
    return s;
}

// One printable list: Devolucao decides whether Part builds the statement with Devolucoes or with
// Empenhos, and the title and template go with it.
struct TLista {
    int Tag;
    bool Devolucao;
    const char* Titulo;
    const char* Template;
};

// A new tag needs a row here as well as its number in RegisterEmpenhosDetalhados; registered
// without a row, it ends in the exception of Part. If it is not a refund list, it also takes the
// by-document creditor filter of Parte, which singles out 202 alone.
const std::vector<TLista>& Listas() {
    static const std::vector<TLista> listas = {
        {202, false, "Relação Detalhada de Empenhos Emitidos", "RelEmpenhosDetalhados.fr3"},
        {205, true, "Relação de Devolução de Adiantamento", "Rel_DevolucaoAdiantamentos.fr3"},
        {236, false, "Relação Detalhada de Empenhos Emitidos por Credor",
         "RelEmpenhosDetalhadosCredor.fr3"},
    };
    return listas;
}

std::string Part(TReportPrint::TContext& AContext) {
    TFilterReport& f = AContext.Filter;
    for (const TLista& lista : Listas()) {
        if (lista.Tag != AContext.Params.TagRelatorio)
            continue;
        Exercicio(AContext.Params);
        // 'N' stands for no break. It is cleared before the value is read, because otherwise
        // Empenhos would receive it as a column name.
        if (TAscii::Trim(f.quebra_relatorio) == "N")
            f.quebra_relatorio.clear();
        const std::string quebra = TAscii::Trim(f.quebra_relatorio);
        // The break goes only to Empenhos, which checks it against Saida; the refunds list does
        // not sort by it.
        const TStatement s =
            lista.Devolucao ? Devolucoes(AContext.Params) : Empenhos(AContext.Params, quebra);
        AContext.Report.AddDataSet("frxDBEmpenhosDetalhado", s.Query(AContext.Connection), true)
            .addVariable("HISTORICO", TFieldValue(f.apresenta_historico ? "S" : "N"))
            .addVariable("SepararFonteRecursos",
                         TFieldValue(TAscii::Trim(f.separarfonterecursos) == "S"))
            .addVariable("Str_Titulo_Relatorio", TFieldValue(lista.Titulo))
            .addVariable("QUEBRA_STR",
                         TFieldValue(quebra.empty() ? std::string("EMP_DATA") : TAscii::Upper(quebra)));
        return lista.Template;
    }
    // Reached only when the tag has no row in Listas.
    throw TReportError("Relatório não implementado");
}

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, Part);
}

}  // namespace EmpenhosDetalhadosDetail

void TExecutionPairs::RegisterEmpenhosDetalhados() {
    TReportOperations::Register(TPrintTags{202, 205, 236}, EmpenhosDetalhadosDetail::doPrint);
}
