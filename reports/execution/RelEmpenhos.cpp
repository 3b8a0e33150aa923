// The commitment lists with payments: under each commitment its payments and under each
// payment its funding sources. Tag 143 lists the commitments by kind of commitment, tag 406
// those for endemic-disease agents, tag 43 the commitments of a period (by entity when
// consolidated).
#include <string>

#include "framework/Ascii.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "reports/execution/ExecutionPairs.hpp"
#include "reports/execution/frame/ExecutionFrame.hpp"

namespace RelEmpenhosDetail {

using namespace TExecFrame;

// Exact after trimming: " S " splits by source, a lowercase "s" does not.
bool Separa(const TFilterReport& f) { return TAscii::Trim(f.separarfonterecursos) == "S"; }

// The same decision as a bound value: blank or unknown text reaches the SQL as "N".
TFieldValue SN(const TFilterReport& f) { return TFieldValue(Separa(f) ? "S" : "N"); }

// The source condition of the lists: the range, or the withholding lines.
void CondicaoFonte(TStatement& s, const TFilterReport& f, const char* AColuna) {
    // The cut to four characters drops the detail suffix: '1500.007' is compared as '1500'. The
    // outer parentheses keep the OR from undoing the conditions before it. AColuna goes into the
    // SQL as text, so it must be a column name from the code; the bounds are bound as values.
    s.Add(" AND (SUBSTRING(").Add(AColuna).Add(" FROM 1 FOR 4) BETWEEN ").Value(f.fonte1)
        .Add(" AND ").Value(f.fonte2).Add(" OR ").Add(AColuna).Add(" = 'Retenção')");
}

// Select list of the synthetic form. The amounts are summed, and FONTE_RECURSOS goes through MAX
// so that a commitment with sources '1500' and '1600' stays one row, which shows '1600'.
const char* kSintetico =
    "TP_EMPENHO, NEMP, EMP_ANO, ENT, ENT_NOME, EMP_TIPO_EMPENHO, TIPO_EMPENHO, EMP_DATA, CREDOR,"
    " SUM(EMP) AS EMP, SUM(ANUL) AS ANUL, SUM(PAGO) AS PAGO, SUM(LIQ) AS LIQ,"
    " SUM(APAGAR) AS APAGAR, SUM(TOTAL_EMP) AS TOTAL_EMP, SUM(TOTAL_ANUL) AS TOTAL_ANUL,"
    " SUM(TOTAL_LIQ) AS TOTAL_LIQ, SUM(TOTAL_PAGO) AS TOTAL_PAGO,"
    " SUM(TOTAL_APAGAR) AS TOTAL_APAGAR, DES_CODREDUZIDO, CODIGO_TIPO_DESPESA, COMPRA_DIRETA,"
    " TIPO_DESPESA, NATUREZA, NAT_DESPESA, DES_SUBELEMENTO, DES_FUNCAO, DES_SUBFUNCAO,"
    " DES_PROJAT, DES_PROJAT_DESCRICAO, HISTORICO, SUM(RETENCAO) AS RETENCAO, EMP_CDDOCUMENTO,"
    " EMP_NRPROCESSO, MAX(FONTE_RECURSOS) AS FONTE_RECURSOS, COD_CONTRATO, ANO_CONTRATO,"
    " ID_CONTRATO";
// Must name each column of kSintetico that is not aggregated. A plain column added there and not
// here makes the statement invalid.
const char* kGrupo =
    " GROUP BY TP_EMPENHO, NEMP, EMP_ANO, ENT, ENT_NOME, EMP_TIPO_EMPENHO, TIPO_EMPENHO,"
    " EMP_DATA, CREDOR, DES_CODREDUZIDO, CODIGO_TIPO_DESPESA, COMPRA_DIRETA, TIPO_DESPESA,"
    " NATUREZA, NAT_DESPESA, DES_SUBELEMENTO, DES_FUNCAO, DES_SUBFUNCAO, DES_PROJAT,"
    " DES_PROJAT_DESCRICAO, HISTORICO, EMP_CDDOCUMENTO, EMP_NRPROCESSO, COD_CONTRATO,"
    " ANO_CONTRATO, ID_CONTRATO";
// The two orders differ in one point: here the creditor comes before the commitment number within
// a date. Both lists use them, so both must supply these column names.
const char* kOrdemCredor =
    " ORDER BY ID_CONTRATO, TP_EMPENHO, EMP_ANO, EMP_DATA, CREDOR, NEMP, FONTE_RECURSOS";
const char* kOrdem = " ORDER BY ID_CONTRATO, TP_EMPENHO, EMP_ANO, EMP_DATA, NEMP, FONTE_RECURSOS";

// Tag 43's list: synthetic (summed by commitment) or analytic; consolidated, the commitments
// of the entity AEntidade of the entity list only.
TStatement Lista43(const TFilterReport& f, const TPrologue& p, bool AConsolidada, int AEntidade) {
    // Any value but 1 is analytic.
    const bool sintetico = f.sintetico == 1;
    TStatement junta = TExecutionPairs::EmpJunta(
        f, p, p.EntreVirgulas(),
        AConsolidada ? TFieldValue(f.separarfonterecursos) : SN(f));
    // The conditions are built apart because the two forms below append them in different orders.
    // c1 opens the WHERE and must come first after the join; the others begin with AND, and one
    // left empty adds no condition.
    TStatement c1(" WHERE COALESCE(EMP_CDDOCUMENTO, 0) BETWEEN ");
    c1.Value(Numero(f.Processo1, "processo1")).Add(" AND ").Value(Numero(f.Processo2, "processo2"));
    // Without consolidation AEntidade is not read; the caller passes 0.
    if (AConsolidada)
        c1.Add(" AND ENT = ").Value(AEntidade);
    TStatement c2;
    if (Separa(f))
        CondicaoFonte(c2, f, "FONTE_RECURSOS");
    TStatement c3;
    // A row with no detail counts as 0, so a range from 0 keeps it and a range from 1 drops it.
    c3.Between("COALESCE(DESDOBRAMENTO, 0)", Numero(f.desdobramento1, "desdobramento1"),
               Numero(f.desdobramento2, "desdobramento2"));
    TStatement c4;
    // The same rule for contracts: with a lower bound of 0 the commitments that have no contract
    // stay in the list.
    c4.Between("COALESCE(ID_CONTRATO, 0)", Numero(f.contrato1, "contrato1"),
               Numero(f.contrato2, "contrato2"));
    TStatement c5;
    // The number decides: with 0, the year and modality of the filter are ignored. A consolidated
    // list takes no tender condition here.
    if (!AConsolidada && f.nlicitacao > 0)
        c5.Add(" AND EMP_NUM_LICITACAO = ").Value(f.nlicitacao)
            .Add(" AND EMP_ANO_LICITACAO = ").Value(f.ano_licitacao)
            .Add(" AND EMP_MOD_LICITACAO = ").Value(f.tipolicitacao);
    TStatement c6;
    if (TAscii::Trim(f.produtorrural) == "S")
        c6.Add(" AND PRODUTOR_RURAL = 'S'");
    // The analytic list of the working entity takes its order from pag_ordem; the synthetic and
    // the consolidated ones take it from ordem. In both fields 1 asks for creditor order.
    const bool porCredor = (!AConsolidada && !sintetico) ? f.pag_ordem == 1 : f.ordem == 1;
    TStatement s;
    if (sintetico) {
        // The grouping sits in an inner SELECT so that the ORDER BY added below works on the
        // result columns, where FONTE_RECURSOS is the MAX of the group and not the column of a
        // single row.
        s.Add("SELECT * FROM (SELECT ").Add(kSintetico).Add(" FROM ").Append(junta)
            .Append(c1).Append(c2).Append(c3).Append(c4).Append(c5).Append(c6).Add(kGrupo)
            .Add(")");
    } else {
        // No grouping: the rows of the join come as they are, so a commitment may take several
        // lines. The conditions are all joined by AND, so their order does not change the result.
        s.Add("SELECT * FROM ").Append(junta).Append(c1).Append(c2).Append(c6).Append(c3)
            .Append(c4).Append(c5);
    }
    s.Add(porCredor ? kOrdemCredor : kOrdem);
    return s;
}

// The commitments of tags 143 (by kind of commitment) and 406 (for endemic-disease agents),
// from the commitments selection: a row per source when split by source, else per commitment.
const char* kColunasEmp =
    "NEMP, ENT, ENT_NOME, CAST(NULL AS INTEGER) AS EMP_ANO, EMP_TIPO_EMPENHO,"
    " EMP_TIPO_EMPENHO AS TP_EMPENHO, TIPO_EMPENHO, EMP_DATA, CREDOR, EMP, EMP_ACUM, ANUL, PAGO,"
    " PAGO_ACUM, PAGO_ANULACUM, LIQ, APAGAR, TOTAL_EMP, TOTAL_ANUL, TOTAL_LIQ, TOTAL_PAGO,"
    " TOTAL_APAGAR, DES_CODREDUZIDO, CODIGO_TIPO_DESPESA, COMPRA_DIRETA, TIPO_DESPESA, NATUREZA,"
    " NAT_DESPESA, DES_SUBELEMENTO, DES_FUNCAO, DES_SUBFUNCAO, DES_PROJAT, DES_PROJAT_DESCRICAO,"
    " HISTORICO, RETENCAO, EMP_CDDOCUMENTO, EMP_NRPROCESSO, DES_ELEMENTO, DES_ELEMENTO_DESCRICAO,"
    " DES_SUBELEMENTO_DESCRICAO, FONTE_RECURSOS, IDUSO, FONTE, DESDOBRAMENTO, REQUISICAO,"
    " EMP_ANO_LICITACAO, EMP_MOD_LICITACAO, EMP_NUM_LICITACAO, MLIC_DESCRICAO, COD_CONTRATO,"
    " EMP_AGENTE_ENDEMIAS, ID_CONTRATO, PRODUTOR_RURAL, ANO_CONTRATO";

TStatement ListaEmp(const TFilterReport& f, const TPrologue& p, int ATag) {
    TStatement s("SELECT ");
    // Sixteen arguments passed by position: entity, exercise, the ranges of organ, unit, creditor,
    // commitment and date, then the kind of query, the consolidated flag, the entity list and the
    // split flag. Swapping two of the same type would still run and select other rows.
    s.Add(kColunasEmp).Add(" FROM CON_SEL_EMP(").Value(p.Entidade).Add(", ").Value(p.Exercicio)
        .Add(", ").Value(Zeros(f.orgao1, 2)).Add(", ").Value(Zeros(f.orgao2, 2)).Add(", ")
        .Value(Zeros(f.unidade1, 3)).Add(", ").Value(Zeros(f.unidade2, 3)).Add(", ")
        .Value(f.cred1).Add(", ").Value(f.cred2).Add(", ").Value(f.emp1).Add(", ").Value(f.emp2)
        .Add(", ").Value(Data(f.data_inicial)).Add(", ").Value(Data(f.data_final)).Add(", ")
        .Value(f.tipo_cons).Add(", ").Value(f.consolidado).Add(", ").Value(p.EntreVirgulas())
        .Add(", ").Value(SN(f)).Add(")");
    const TFieldValue desd1 = Numero(f.desdobramento1, "desdobramento1");
    const TFieldValue desd2 = Numero(f.desdobramento2, "desdobramento2");
    // Tag 143 has its own WHERE and its own order, by entity and kind, and leaves here; the
    // contract range and the two shared orders are for tag 406.
    if (ATag == 143) {
        s.Add(" WHERE EMP_TIPO_EMPENHO BETWEEN ").Value(f.tpcons1).Add(" AND ").Value(f.tpcons2);
        if (Separa(f))
            CondicaoFonte(s, f, "FONTE_RECURSOS");
        s.Between("COALESCE(DESDOBRAMENTO, 0)", desd1, desd2)
            .Add(" ORDER BY ENT, TIPO_EMPENHO, NEMP, FONTE_RECURSOS");
        return s;
    }
    // The 1 = 1 gives the Between calls, which begin with AND, a WHERE to attach to.
    s.Add(" WHERE 1 = 1").Between("COALESCE(DESDOBRAMENTO, 0)", desd1, desd2);
    // Tag 406 compares the whole IDUSO and FONTE pair, without the alternative for withholding
    // lines that CondicaoFonte adds.
    if (Separa(f))
        s.Between("IDUSO || FONTE", TFieldValue(f.fonte1), TFieldValue(f.fonte2));
    // A null agent mark counts as 0 and is dropped with the zeros.
    s.Between("COALESCE(ID_CONTRATO, 0)", Numero(f.contrato1, "contrato1"),
              Numero(f.contrato2, "contrato2"))
        .Add(" AND COALESCE(EMP_AGENTE_ENDEMIAS, 0) <> 0")
        .Add(f.pag_ordem == 1 ? kOrdemCredor : kOrdem);
    return s;
}

// The entities of a consolidated tag-43 print.
TStatement Entidades(const TPrologue& p) {
    // The commas on both sides of the code make the match exact: ',1,' is not found in ',11,12,'.
    // Each row returned here drives one run of Lista43 in the consolidated print.
    TStatement s("SELECT ENT_CODIGO, ENT_NOME FROM CON_ENTIDADE WHERE POSITION(',' || ENT_CODIGO"
                 " || ',' IN ");
    s.Typed(p.EntreVirgulas(), "VARCHAR(2000)").Add(") > 0 ORDER BY ENT_CODIGO");
    return s;
}

// The payments of the commitment row ARow, with the entity and exercise they were asked for.
TStatement Pagamentos(const TFilterReport& f, const TPrologue& p, const IDataSetCursor& ARow) {
    const bool sintetico = f.sintetico == 1;
    // A null kind becomes an empty text, which takes the EMP_ANO branch below.
    const TFieldValue tipo = ARow.ValueByName("TP_EMPENHO");
    const std::string tp = tipo.IsNull() ? std::string() : TAscii::Trim(tipo.AsString());
    // Kinds "1" and "E" ask with year 0 and leave EMP_ANO unread; any other kind passes the year
    // of the row. A row of kind "E" with EMP_ANO 2023 therefore gives 0.
    const int ano = (tp == "1" || tp == "E") ? 0 : static_cast<int>(Inteiro(ARow, "EMP_ANO"));
    // A synthetic list passes the entity and number of its row and the exercise of the prologue.
    // In an analytic one the three are 0, and the year is all that PagCred receives from the row.
    const int entidade = sintetico ? static_cast<int>(Inteiro(ARow, "ENT")) : 0;
    const int exercicio = sintetico ? p.Exercicio : 0;
    const int nemp = sintetico ? static_cast<int>(Inteiro(ARow, "NEMP")) : 0;
    TStatement s("SELECT Q.*, ");
    // The two constants are added because GrupoFontes and FontesPagamento read ENT_CODIGO and
    // EXE_ANO back from the payment row. A parameter in a select list has no type of its own, so
    // INTEGER is given.
    s.Typed(entidade, "INTEGER").Add(" AS ENT_CODIGO, ").Typed(exercicio, "INTEGER")
        .Add(" AS EXE_ANO FROM (")
        .Append(TExecutionPairs::PagCred(f, entidade, exercicio, nemp, ano, Separa(f), true))
        .Add(") Q WHERE 1 = 1");
    // When split by source, a row with a withheld amount stays only if it has a TIPO; a null
    // amount counts as zero. The detail is compared as a number, so '001' counts as 1.
    if (Separa(f)) {
        s.Add(" AND (COALESCE(RETENCAO, 0) = 0.00 OR TIPO IS NOT NULL)");
        CondicaoFonte(s, f, "FONTE_RECURSOS");
        s.Between("CAST(COALESCE(DETALHAMENTO, 0) AS INTEGER)",
                  Numero(f.desdobramento1, "desdobramento1"),
                  Numero(f.desdobramento2, "desdobramento2"));
    }
    // The trailing payment date and number list the payments of one tender in the order they were
    // made.
    s.Add(" ORDER BY EMP_NUM_LICITACAO, EMP_ANO_LICITACAO, EMP_MOD_LICITACAO, PAG_DATA,"
          " PAG_NUMERO");
    return s;
}

// One group of the payment's sources: of the exercise's payments or of the restos', what was
// paid or what of it was annulled, each by source.
TStatement GrupoFontes(const TFilterReport& f, const IDataSetCursor& APag, bool ARestos,
                       bool AAnulado) {
    // The four variants must return the same seven columns in the same order, since they are
    // joined by UNION ALL.
    TStatement s("SELECT F.EMP_N_EMPENHO, F.EXE_ANO, ");
    // A group fills one of the two amounts and sets the other to a zero of the same type. The
    // source is built as IDUSO plus three digits plus an optional detail: 1, 500 and 7 give
    // '1500.007', and without a detail '1500'. For restos it comes from the commitment, otherwise
    // from the appropriation.
    s.Add(ARestos ? "F.EMP_ANO" : "CAST(NULL AS INTEGER)").Add(" AS EMP_ANO, ")
        .Add(AAnulado ? "CAST(0 AS NUMERIC(15, 2))" : "SUM(F.VALOR)").Add(" AS VALOR, ")
        .Add(ARestos ? "E.FONTE_IDUSO || LPAD(E.FONTE_RECURSOS, 3, '0')"
                     : "D.FONTE_IDUSO || LPAD(D.FONTE_RECURSOS, 3, '0')")
        .Add(" || IIF(F.DESDOBRAMENTO IS NULL, '', '.' || LPAD(F.DESDOBRAMENTO, 3, '0'))"
             " AS FONTE_RECURSOS, ")
        .Add(AAnulado ? "COALESCE(SUM(F.ANULADO), 0)" : "CAST(0 AS NUMERIC(15, 2))")
        .Add(" AS ANULADO, COALESCE(F.DESDOBRAMENTO, 0) AS DESDOBRAMENTO FROM ")
        .Add(ARestos ? "CON_PAGAMENTO_RESTOS_FONTE F JOIN CON_PAGAMENTO_RESTOS P ON"
                       " (F.ID_PAGAMENTO = P.ID) JOIN CON_EMPENHO_RESTOS E ON (P.ID_EMPENHO = E.ID)"
                     : "CON_PAGAMENTO_FONTE F JOIN CON_PAGAMENTO P ON (F.ID_PAGAMENTO = P.ID)"
                       " JOIN CON_EMPENHO E ON (P.ID_EMPENHO = E.ID)"
                       " JOIN TBO_DESPESA D ON (E.ID_DESPESA = D.ID)")
        .Add(" WHERE F.PAG_NUMERO = ").Value(Inteiro(APag, "PAG_NUMERO"))
        .Add(" AND F.EMP_N_EMPENHO = ").Value(Inteiro(APag, "EMP_N_EMPENHO"))
        .Add(" AND F.EXE_ANO = ").Value(Inteiro(APag, "EXE_ANO"))
        .Add(" AND F.ENT_CODIGO = ").Value(Inteiro(APag, "ENT_CODIGO"));
    // Restos carry the year of their commitment as part of the key; the payments of the exercise
    // have none, and their EMP_ANO column is null.
    if (ARestos)
        s.Add(" AND F.EMP_ANO = ").Value(Inteiro(APag, "EMP_ANO"));
    // Payments are placed by payment date and annulments by annulment date. With 100 paid in March
    // and 40 annulled in April, a print of April alone yields -40 in the outer statement. GROUP BY
    // goes by position and skips columns 4 and 6, the amounts, so a column inserted above means
    // renumbering.
    s.Between(AAnulado ? "P.DATA_ANULACAO" : "P.PAG_DATA", Data(f.data_inicial), Data(f.data_final))
        .Add(" GROUP BY 1, 2, 3, 5, 7");
    return s;
}

// The funding sources of the payment row APag: the four groups only for a synthetic tag-43
// list split by source, else one row of nulls.
TStatement FontesPagamento(const TFilterReport& f, const IDataSetCursor& APag) {
    // RDB$DATABASE has a single row, so this returns exactly one row with the column names of the
    // full statement and the template finds the same fields either way.
    if (!(f.sintetico == 1 && f.tag_relatorio != 143 && f.tag_relatorio != 406 && Separa(f)))
        return TStatement("SELECT CAST(NULL AS NUMERIC(15, 2)) AS VALOR_LANCAMENTO,"
                          " CAST(NULL AS VARCHAR(30)) AS FONTE_RECURSOS FROM RDB$DATABASE");
    // The groups of the exercise have a null EMP_ANO, read as 0 in the WHERE, so they answer
    // payments whose EMP_ANO is 0, while the restos groups answer those with a year. Paid and
    // annulled amounts come as separate rows: 100 and -40, not 60.
    TStatement s("SELECT (VALOR - ANULADO) AS VALOR_LANCAMENTO, FONTE_RECURSOS FROM (");
    s.Append(GrupoFontes(f, APag, false, false)).Add(" UNION ALL ")
        .Append(GrupoFontes(f, APag, false, true)).Add(" UNION ALL ")
        .Append(GrupoFontes(f, APag, true, false)).Add(" UNION ALL ")
        .Append(GrupoFontes(f, APag, true, true))
        .Add(") WHERE EMP_N_EMPENHO = ").Value(Inteiro(APag, "EMP_N_EMPENHO"))
        .Add(" AND EXE_ANO = ").Value(Inteiro(APag, "EXE_ANO"))
        .Add(" AND COALESCE(EMP_ANO, 0) = ").Value(Inteiro(APag, "EMP_ANO"));
    // Works on the source text built in GrupoFontes, whose first four characters are IDUSO and
    // source when IDUSO has one character.
    CondicaoFonte(s, f, "FONTE_RECURSOS");
    s.Between("COALESCE(DESDOBRAMENTO, 0)", Numero(f.desdobramento1, "desdobramento1"),
              Numero(f.desdobramento2, "desdobramento2"));
    return s;
}

// An unknown code gives a single space, so the heading prints blank and the report goes on.
const char* TipoEmp(int ATipoCons) {
    switch (ATipoCons) {
        case 0: return "Geral";
        case 1: return "Pagos";
        case 2: return "a Pagar";
        default: return " ";
    }
}

// "QUEBRAPORCONTRATO": a contract bound above 0 (a text that is no integer is none).
bool QuebraPorContrato(const std::string& AContrato) {
    // Only digits pass, so "-5" and "12a" are no contract; "0" is none either, while "0012" counts
    // as 12. The limit of nine digits keeps std::stol within a 32-bit long: the largest text
    // accepted is 999999999.
    const std::string text = TAscii::Trim(AContrato);
    if (text.empty() || text.find_first_not_of("0123456789") != std::string::npos ||
        text.size() > 9)
        return false;
    return std::stol(text) > 0;
}

std::string LicitAnoMod(const TFilterReport& f) {
    // Number 12, year 2024 and modality 5 give "Licitação: 12/2024 Modalidade: 5"; without a
    // tender number the text is empty.
    if (f.nlicitacao <= 0)
        return {};
    return "Licitação: " + std::to_string(f.nlicitacao) + "/" + std::to_string(f.ano_licitacao) +
           " Modalidade: " + std::to_string(f.tipolicitacao);
}

// Tags 143 and 406: the commitment list as master, its payments under each row; the payment
// sources are always the one-row placeholder. No report variables.
std::string PorEmpenho(TReportPrint::TContext& AContext, int ATag) {
    const TFilterReport& f = AContext.Filter;
    // Read before the prologue runs, so that it reflects the filter as it came in.
    const std::string consolidada = ListaConsolidada(f);
    const TPrologue p = Prologue(AContext.Params, TForm::SemCompetencia);
    // Copied after the prologue, with what it settled. The callbacks below run per row and capture
    // this copy, so they do not depend on the reference f.
    const TFilterReport filtro = f;
    AContext.Report.AddDataSet("CDS_Rel_Empenhos",
                               ListaEmp(filtro, p, ATag).Query(AContext.Connection), true);
    // Each detail names its master, so the order is fixed: commitments, then payments under them,
    // then sources under the payments.
    AddDetail(AContext, "CDS_Pag_Emp", "CDS_Rel_Empenhos", "",
              [filtro, p](const IDataSetCursor& ARow) { return Pagamentos(filtro, p, ARow); });
    AddListaEntidades(AContext, consolidada);
    AddDetail(AContext, "cds_pagamento_det", "CDS_Pag_Emp", "",
              [filtro](const IDataSetCursor& ARow) { return FontesPagamento(filtro, ARow); });
    // Tag 406 has one template; only tag 143 changes it when consolidated.
    if (ATag == 406)
        return "Rel_EmpenhoEndemias.fr3";
    return f.consolidado != 0 ? "Empenhos_Tipo_Empenho_consol.fr3" : "Empenhos_Tipo_Empenho.fr3";
}

// The period the list was asked for, as its heading names it: the years of the commitments
// when they were narrowed (the filter's open range, 1900 to 2500, is no period), then the dates.
std::string PeriodoPedido(const TFilterReport& f, int AExercicio) {
    // Both years must be the open ones to be left out, and they are compared as text: "1900" to
    // "2022" still prints "anos 1900 a 2022 - " before the dates.
    const std::string datas = PeriodoDasDatas(f, AExercicio);
    if (f.ano1 == "1900" && f.ano2 == "2500")
        return datas;
    return "anos " + f.ano1 + " a " + f.ano2 + " - " + datas;
}

std::string Part(TReportPrint::TContext& AContext) {
    // A reference: the changes below reach the prologue, the copy taken for the callbacks and the
    // report variables.
    TFilterReport& f = AContext.Filter;
    const int tag = AContext.Params.TagRelatorio;
    // Refused before the filter is touched or a query is run.
    if (tag != 43 && tag != 143 && tag != 406)
        throw TReportError("O relatório " + std::to_string(tag) +
                           " não tem impressão registrada neste servidor.");
    // Inverts the flag: 1 becomes 0 and anything else becomes 1. It must run once per print and
    // before the filter is copied; a second pass would turn it back. RETEN below carries the
    // inverted value.
    f.sem_nop = f.sem_nop == 1 ? 0 : 1;
    if (tag == 143 || tag == 406)
        return PorEmpenho(AContext, tag);
    const std::string consolidada = ListaConsolidada(f);
    // The first flag set wins: history gives 1, creditor 0, neither of the two 2, and no flag at
    // all 0. The result indexes the template arrays below, so it must stay within 0 to 2.
    const int layout = f.comHistorico ? 1 : f.comCredor ? 0 : f.semHistoricoCredor ? 2 : 0;
    const bool consolidado = f.consolidado != 0;
    // The analytic list of the working entity takes its kind of commitments from the report's.
    if (!consolidado && f.sintetico != 1) {
        // Shifts the report's codes by one: -1, 0 and 1 become 0, 1 and 2. Any other code leaves
        // tipo_credor1 as the request had it.
        if (f.t_emp_relatorio == -1)
            f.tipo_credor1 = 0;
        else if (f.t_emp_relatorio == 0)
            f.tipo_credor1 = 1;
        else if (f.t_emp_relatorio == 1)
            f.tipo_credor1 = 2;
    }
    const TPrologue p = Prologue(AContext.Params, TForm::SemCompetencia);
    // Taken once all changes to f are done; an edit made to f after this line would not reach the
    // statements.
    const TFilterReport filtro = f;
    TLibFastReport& report = AContext.Report;
    // Both arrays follow the numbering of layout; a new layout needs an entry in each.
    static const char* const modelos[] = {"Empenhosl.fr3", "Empenhosl_2.fr3", "Empenhosl_3.fr3"};
    static const char* const consolidados[] = {"Empenhoscl.fr3", "Empenhoscl_2.fr3",
                                               "Empenhoscl_3.fr3"};
    std::string modelo;
    AddListaEntidades(AContext, consolidada);
    // The working entity alone: the commitments are the top level of the report.
    if (!consolidado) {
        report.AddDataSet("CDS_Rel_Empenhos",
                          Lista43(filtro, p, false, 0).Query(AContext.Connection), true);
        modelo = modelos[layout];
    } else {
        // Consolidated: the entities are the top level, and the commitments, under the same
        // dataset name, become their detail. That is why the payments below can be attached in one
        // way for both cases.
        report.AddDataSet("CDS_Sel_Entidades", Entidades(p).Query(AContext.Connection), true);
        AddDetail(AContext, "CDS_Rel_Empenhos", "CDS_Sel_Entidades", "",
                  [filtro, p](const IDataSetCursor& ARow) {
                      // Run for each entity row; its code narrows the list to the commitments of
                      // that entity.
                      return Lista43(filtro, p, true, static_cast<int>(Inteiro(ARow, "ENT_CODIGO")));
                  });
        modelo = consolidados[layout];
    }
    AddDetail(AContext, "CDS_Pag_Emp", "CDS_Rel_Empenhos", "",
              [filtro, p](const IDataSetCursor& ARow) { return Pagamentos(filtro, p, ARow); });
    AddDetail(AContext, "cds_pagamento_det", "CDS_Pag_Emp", "",
              [filtro](const IDataSetCursor& ARow) { return FontesPagamento(filtro, ARow); });
    // Variables are added after the datasets, from the filter as settled above.
    report.addVariable("PERIODO", TFieldValue(PeriodoPedido(f, p.Exercicio)))
        .addVariable("ANO1", TFieldValue(f.ano1))
        .addVariable("ANO2", TFieldValue(f.ano2))
        .addVariable("TIPO_EMP", TFieldValue(TipoEmp(f.tipo_cons)))
        .addVariable("QUEBRAPORCONTRATO", TFieldValue(QuebraPorContrato(f.contrato1)))
        .addVariable("LICIT_ANO_MOD", TFieldValue(LicitAnoMod(f)))
        .addVariable("RETEN", TFieldValue(f.sem_nop));
    return modelo;
}

void doPrint(TLibFastReport& objReport, TReportParams& AReportParams) {
    Print(objReport, AReportParams, Part);
}

}  // namespace RelEmpenhosDetail

void TExecutionPairs::RegisterRelEmpenhos() {
    // The same three tags that Part accepts; another one registered here would end in its error.
    TReportOperations::Register(TPrintTags{43, 143, 406}, RelEmpenhosDetail::doPrint);
}
