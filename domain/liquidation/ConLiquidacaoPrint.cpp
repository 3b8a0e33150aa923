#include "domain/liquidation/ConLiquidacaoPrint.hpp"

#include <memory>
#include <stdexcept>
#include <string>

#include "domain/commitments/ConEmpenhoPrint.hpp"
#include "domain/commitments/NoteHeaders.hpp"
#include "domain/document_flow/NotePrint.hpp"
#include "domain/liquidation/ConAdiantamentoDAO.hpp"
#include "domain/liquidation/ConDiariaDAO.hpp"
#include "domain/liquidation/ConNotaFiscalDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/Connection.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "reports/engine/ReportValue.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/ReportParams.hpp"

namespace ConLiquidacaoPrintDetail {

TFieldValue DateOrNull(const std::string& AText) {
    const std::string text = TAscii::Trim(AText);
    if (text.empty())
        return {};
    const auto parsed = TryStrToDate(text);
    if (!parsed)
        throw std::runtime_error("Data inválida '" + text + "'");
    return TFieldValue(*parsed);
}

std::string Text(TClientDataSet& ARow, const char* AColumn) {
    const TFieldValue value = ARow.ValueByName(AColumn);
    return value.IsNull() ? std::string() : value.AsString();
}

// The bank account of a financial posting: the first bank entry of that posting.
std::string ContaDoLancamento(const char* AAlias) {
    const std::string alias(AAlias);
    return "COALESCE((SELECT FIRST 1 C.COC_CODIGO FROM CON_CC_LANCAMENTOS C"
           " WHERE C.ENT_CODIGO = " +
           alias + ".ENT_CODIGO AND C.EXE_ANO = " + alias +
           ".EXE_ANO AND C.LVR_LANC_RAZAO = " + alias + ".LVR_RAZAO_FINANCEIRO), 0)";
}

constexpr const char* kLiquidacaoRestos = "Liquidação de Restos a Pagar";

// The year of a master row: EMP_ANO2 for a liquidation of restos (the exercise when 0), else
// the exercise.
int AnoLiquidacao(TClientDataSet& ARow, int AExercicio) {
    if (TAscii::Trim(Text(ARow, "LIQ_TIPO")) != kLiquidacaoRestos)
        return AExercicio;
    const int ano = TEmpNote::RowInt(ARow, "EMP_ANO2");
    return ano == 0 ? AExercicio : ano;
}

// The statement ASelect (which reads the table of the row's liquidation under AAlias) of the
// row's liquidation: its commitment, entity and liquidation number in the exercise, bound as
// :EMP, :ENT, :EXE and :LIQ, and for one of restos the commitment's year (:ANO).
TEmpRecords::TQuery OfLiquidacao(const TReportParams& AParams, TClientDataSet& ARow, bool ARestos,
                                 const std::string& ASelect, const std::string& AAlias) {
    const int exercicio = TEmpNote::Required(AParams).Exercicio;
    TEmpRecords::TQuery query;
    query.Sql = ASelect + " WHERE " + AAlias + ".EMP_N_EMPENHO = :EMP AND " + AAlias +
                ".ENT_CODIGO = :ENT AND " + AAlias + ".EXE_ANO = :EXE" +
                (ARestos ? " AND " + AAlias + ".EMP_ANO = :ANO" : std::string()) + " AND " +
                AAlias + ".LIQ_NUMERO = :LIQ";
    if (ARestos)
        query.Values.Set("ANO", AnoLiquidacao(ARow, exercicio));
    query.Values.Set("EMP", TEmpNote::RowInt(ARow, "EMP_N_EMPENHO"));
    query.Values.Set("ENT", TEmpNote::RowInt(ARow, "ENT_CODIGO"));
    query.Values.Set("EXE", exercicio);
    query.Values.Set("LIQ", TEmpNote::RowInt(ARow, "LIQ_NUMERO"));
    return query;
}

// Whether the row's sources, requisitions and invoices come from the restos tables.
bool Restos(const TReportParams& AParams, TClientDataSet& ARow) {
    const int exercicio = TEmpNote::Required(AParams).Exercicio;
    return AnoLiquidacao(ARow, exercicio) != exercicio;
}

using TQuery = TEmpRecords::TQuery;
using TRow = TClientDataSet;
using TParams = TReportParams;

// The opened master: CON_NOTA_LIQUIDACAO(entity, exercise, emp1, emp2, empAno, empAno2, liq1,
// liq2, dataInicial, dataFinal) ordered by EMP_NUMERO and NLIQ, restricted to the commitment
// numbers of the filter's strIntervaloFiltro ("10-12;15") when there is one. The restos years:
// with tipoLiquidacao 1 both are 0; otherwise a year not given (0, or the filter's defaults 1950
// and 2500) becomes the exercise minus 5 and minus 1. Both are written back into the filter. A
// bad date fails with "Data inválida '<text>'".
std::shared_ptr<IDataSet> Notes(TReportPrint::TContext& AContext) {
    TReportParams& Aparams = AContext.Params;
    const TEmpNote::THeaders headers = TEmpNote::Required(Aparams);
    if (!Aparams.filter)
        throw std::runtime_error("Não foi encontrado os parâmetros para a requisição.");
    TFilterReport& f = *Aparams.filter;
    if (f.tipoliquidacao == 1) {
        f.emp_ano = 0;
        f.emp_ano2 = 0;
    } else {
        // A year the request did not give keeps the filter's default (1950, 2500).
        if (f.emp_ano == 0 || f.emp_ano == 1950)
            f.emp_ano = headers.Exercicio - 5;
        if (f.emp_ano2 == 0 || f.emp_ano2 == 2500)
            f.emp_ano2 = headers.Exercicio - 1;
    }
    std::string sql =
        "SELECT * FROM CON_NOTA_LIQUIDACAO(:ENTIDADE, :EXERCICIO, :EMP1, :EMP2, :EMPANO1,"
        " :EMPANO2, :LIQ1, :LIQ2, :DATA1, :DATA2)";
    const std::string interval = TAscii::Trim(f.StrIntervaloFiltro);
    if (!interval.empty()) {
        // Made of numbers only (FormataStringSqlIntervalo rebuilds them).
        const std::string condition =
            TLibFunctions::FormataStringSqlIntervalo("EMP_NUMERO", interval);
        if (!condition.empty())
            sql += " WHERE " + condition;
    }
    sql += " ORDER BY EMP_NUMERO, NLIQ";
    auto rows = AContext.Connection.GetDataSet(sql, false);
    rows->addParameter("ENTIDADE", headers.Entidade)
        .addParameter("EXERCICIO", headers.Exercicio)
        .addParameter("EMP1", f.emp1)
        .addParameter("EMP2", f.emp2)
        .addParameter("EMPANO1", f.emp_ano)
        .addParameter("EMPANO2", f.emp_ano2)
        .addParameter("LIQ1", f.liq1)
        .addParameter("LIQ2", f.liq2)
        .addParameter("DATA1", DateOrNull(f.data_inicial))
        .addParameter("DATA2", DateOrNull(f.data_final))
        .open();
    return rows;
}

// "CDS_FISCAL": the fiscal signatories of the row's entity on its LIQ_DATA
// (CON_RELAT_FISCAL_ASSIN_S); all of them for purchases (element 3.3.90.30 but sub-element 96)
// and works (4.4.90.52), otherwise only those whose COD_ASSIN is null.
TQuery Fiscal(IConnection&, TParams& Aparams, TRow& ARow) {
    TEmpNote::Required(Aparams);
    const std::string elemento = Text(ARow, "DES_ELEMENTO").substr(0, 9);
    const std::string subelemento = TAscii::Trim(Text(ARow, "DES_SUBELEMENTO"));
    TEmpRecords::TQuery query;
    query.Sql = "SELECT * FROM CON_RELAT_FISCAL_ASSIN_S(:ENT, :DATA)";
    if (!((elemento == "3.3.90.30" && subelemento != "96") || elemento == "4.4.90.52"))
        query.Sql += " WHERE COD_ASSIN IS NULL ";
    query.Values.Set("ENT", TEmpNote::RowInt(ARow, "ENT_CODIGO"));
    query.Values.Set("DATA", ARow.ValueByName("LIQ_DATA"));
    return query;
}

// "CDS_Consignacao": the withholdings kept from the liquidation. From 2019 the revenue (order 1)
// and the extra-budget receipts (order 2) of type 'C' of the row's commitment, liquidation and
// commitment year, with their bank account; a row without liquidation or commitment number gets
// no rows. Up to 2018 the counterpart entries of VALIDA_CONTRAPARTIDA_DESPESA for the row's
// financial posting but the expense's (c2 '01').
TQuery Consignacao(IConnection&, TParams& Aparams, TRow& ARow) {
    const TEmpNote::THeaders headers = TEmpNote::Required(Aparams);
    TEmpRecords::TQuery query;
    if (headers.Exercicio <= 2018) {
        query.Sql = "SELECT * FROM VALIDA_CONTRAPARTIDA_DESPESA(:LVR, :EXE, :ENT) WHERE C2 <> '01'";
        query.Values.Set("LVR", TEmpNote::RowInt(ARow, "LVR_RAZAO_FINANCEIRO"));
        query.Values.Set("EXE", headers.Exercicio);
        query.Values.Set("ENT", TEmpNote::RowInt(ARow, "ENT_CODIGO"));
        return query;
    }
    const int liquidacao = TEmpNote::RowInt(ARow, "LIQ_NUMERO");
    const int empenho = TEmpNote::RowInt(ARow, "EMP_N_EMPENHO");
    if (liquidacao == 0 || empenho == 0) {
        // No liquidation to read the withholdings of: the dataset keeps its columns, no rows.
        query.Sql =
            "SELECT CAST(NULL AS VARCHAR(30)) CODIGO_FORMATADO, CAST(NULL AS VARCHAR(250))"
            " DESCRICAO, CAST(NULL AS VARCHAR(50)) NOTA_FISCAL, CAST(NULL AS INTEGER) COC_CODIGO,"
            " CAST(NULL AS NUMERIC(15, 2)) VALOR_LANCAMENTO FROM RDB$DATABASE WHERE 1 = 0";
        return query;
    }
    const int empAno2 = TEmpNote::RowInt(ARow, "EMP_ANO2");
    const int ano = empAno2 == 0 ? headers.Exercicio : empAno2;
    query.Sql =
        "SELECT W.CODIGO_FORMATADO, W.DESCRICAO, W.NOTA_FISCAL, W.COC_CODIGO, W.VALOR_LANCAMENTO"
        " FROM ("
        " SELECT 1 AS ORDEM, CAST(L.REO_CODIGO AS VARCHAR(30)) AS CODIGO_FORMATADO,"
        " CAST(R.REO_DESCRICAO AS VARCHAR(250)) AS DESCRICAO, L.REC_VALOR AS VALOR_LANCAMENTO,"
        " CAST(L.REC_NUM_DAM AS VARCHAR(50)) AS NOTA_FISCAL, " +
        ContaDoLancamento("L") +
        " AS COC_CODIGO"
        " FROM CON_LANC_RECEITA L JOIN TBO_RECEITA R ON (R.EXE_ANO = L.EXE_ANO"
        " AND R.ENT_CODIGO = L.ENT_CODIGO AND R.REO_CODREDUZIDO = L.REO_CODIGO)"
        " WHERE L.REC_TIPO = 'C' AND L.EMP_N_EMPENHO = :EMP1 AND L.LIQ_NUMERO = :LIQ1"
        " AND L.ENT_CODIGO = :ENT1 AND L.EXE_ANO = :EXE1 AND COALESCE(L.EMP_ANO, L.EXE_ANO) = :ANO1"
        " UNION ALL"
        " SELECT 2 AS ORDEM, CAST(M.TCE_CODIGO AS VARCHAR(30)), CAST(T.TCE_DESCRICAO AS "
        "VARCHAR(250)),"
        " M.MOV_VALOR, CAST(M.MOV_NUM_DAM AS VARCHAR(50)), " +
        ContaDoLancamento("M") +
        " FROM CON_LANC_MOV_EXTRA_RECEITA M JOIN CON_TIPO_CONTA_EXTRA T"
        " ON (T.TCE_CODIGO = M.TCE_CODIGO)"
        " WHERE M.MOV_TIPO = 'C' AND M.EMP_N_EMPENHO = :EMP2 AND M.LIQ_NUMERO = :LIQ2"
        " AND M.ENT_CODIGO = :ENT2 AND M.EXE_ANO = :EXE2 AND COALESCE(M.EMP_ANO, M.EXE_ANO) = :ANO2"
        ") W ORDER BY W.ORDEM, W.CODIGO_FORMATADO";
    const int entidade = TEmpNote::RowInt(ARow, "ENT_CODIGO");
    for (const char* n : {"1", "2"}) {
        const std::string suffix(n);
        query.Values.Set("EMP" + suffix, empenho);
        query.Values.Set("LIQ" + suffix, liquidacao);
        query.Values.Set("ENT" + suffix, entidade);
        query.Values.Set("EXE" + suffix, headers.Exercicio);
        query.Values.Set("ANO" + suffix, ano);
    }
    return query;
}

// "cds_fonte_rec": the funding sources of the row's liquidation with the breakdown's description
// of the installation's state and, as DESCONTO, what its annulments took back: those of the
// exercise's liquidation by invoice discount ('L'), every one of a restos liquidation's.
TQuery Fontes(IConnection&, TParams& AParams, TRow& ARow) {
    const bool restos = Restos(AParams, ARow);
    TQuery query = OfLiquidacao(
        AParams, ARow, restos,
        std::string("SELECT F.EMP_N_EMPENHO, F.EXE_ANO, F.ENT_CODIGO, F.IDUSO||F.FONTE AS FONTE,"
                    " F.DESDOBRAMENTO, D.DESCRICAO, F.VALOR,"
                    " COALESCE((SELECT SUM(A.LANU_VALOR) FROM ") +
            (restos ? "CON_LIQUIDACAO_RESTOS_ANUL" : "CON_LIQUIDACAO_ANULACAO") +
            " A WHERE A.ENT_CODIGO = F.ENT_CODIGO AND A.EXE_ANO = F.EXE_ANO" +
            (restos ? " AND A.EMP_ANO = F.EMP_ANO" : "") +
            " AND A.EMP_N_EMPENHO = F.EMP_N_EMPENHO AND A.LIQ_NUMERO = F.LIQ_NUMERO" +
            (restos ? "" : " AND A.ANULACAO_AUTOMATICA = 'L'") + "), 0) AS DESCONTO FROM " +
            (restos ? "CON_LIQUIDACAO_RESTOS_FONTE" : "CON_LIQUIDACAO_FONTE") +
            " F JOIN TBO_DESDOBRAMENTO_FONTE D ON (F.DESDOBRAMENTO = D.CODIGO"
            " AND F.EXE_ANO = D.EXE_ANO AND D.VERSAO_ESTADO = :VERSAO)",
        "F");
    query.Values.Set("VERSAO", TLibFunctions::getVersaoEstado());
    return query;
}

// "frxDBRequisicoes": the requisitions the row's liquidation consumes.
TQuery Requisicoes(IConnection&, TParams& AParams, TRow& ARow) {
    const bool restos = Restos(AParams, ARow);
    return OfLiquidacao(
        AParams, ARow, restos,
        std::string("SELECT R.ID, R.LIQ_NUMERO, R.EMP_N_EMPENHO, R.ENT_CODIGO, R.EXE_ANO,"
                    " R.CDLICITACAO, R.CDREQUISICAO, R.NRREQUISICAO, R.UTILIZACAO,"
                    " R.DTREQUISICAO, R.VALOR, R.VALOR_DESCONTO, R.STATUS, R.ARREDONDARVALOR,"
                    " R.VALOR_TOTAL FROM ") +
            (restos ? "CON_LIQUIDACAO_RESTOS_REQ" : "CON_LIQUIDACAO_REQUISICAO") + " R",
        "R");
}

// "CdsCon_Nota_Fiscal": the invoices of the row's liquidation.
TQuery NotasFiscais(IConnection& ADb, TParams& AParams, TRow& ARow) {
    if (!Restos(AParams, ARow))
        return TConNotaFiscalDAO(ADb).getNotaLiquidacaoReport(AParams, ARow);
    return OfLiquidacao(AParams, ARow, true, "SELECT F.* FROM CON_NOTA_FISCAL_RESTOS F", "F");
}

// The detail AName: the rows of the document table ATable of the row's liquidation.
TNotePrint::TDetail<TQuery> DocumentsOf(const char* AName, const char* ATable) {
    return {AName, [ATable](IConnection&, TParams& AParams, TRow& ARow) {
                return TLiqDocumento::NoteRows(AParams, ARow, ATable);
            }};
}

const TNotePrint::TNote<TQuery> kNote{
    .Master = "CDS_Nota_Empenho",
    .Notes = Notes,
    .Details = {{"CDS_FISCAL", Fiscal},
                {"CDS_Consignacao", Consignacao},
                {"cds_fonte_rec", Fontes},
                DocumentsOf("CdsCON_Adiantamento", "CON_ADIANTAMENTO"),
                DocumentsOf("CdsCon_Bilhete", "CON_BILHETE"),
                {"xCdsCon_Diaria",
                 [](IConnection& ADb, TParams& AParams, TRow& ARow) {
                     return TConDiariaDAO(ADb).getDiariaNotaLiquidacaoReport(AParams, ARow);
                 }},
                DocumentsOf("CdsConFolha", "CON_FOLHA"),
                DocumentsOf("CdsCon_Recibo", "CON_RECIBO_PGTO"),
                DocumentsOf("CdsCon_Recisao", "CON_RESCISAO"),
                {"frxDBRequisicoes", Requisicoes},
                {"CdsCon_Nota_Fiscal", NotasFiscais}},
    .Sign = TConEmpenhoPrint::AddAssinaturasNota,
    // Each time a liquidation becomes current: the columns the note relies on must be there, and
    // its organ and unit are the ones whose signatories sign it.
    .AfterScroll =
        [](TReportParams& AParams, const IDataSetCursor& ANote) {
            for (const char* column :
                 {"ENT_CODIGO", "EMP_N_EMPENHO", "LIQ_NUMERO", "DES_ELEMENTO", "DES_SUBELEMENTO",
                  "LIQ_DATA", "LVR_RAZAO_FINANCEIRO", "LIQ_TIPO"})
                (void)ANote.ValueByName(column);
            if (const auto orgao = TNotePrint::Column(ANote, "DES_ORG"))
                AParams.org_orgao = TAscii::Trim(*orgao);
            if (const auto unidade = TNotePrint::Column(ANote, "DES_UNID"))
                AParams.org_uni = TAscii::Trim(*unidade);
        },
    // The template of the installation's state: "MS" gives "nota_liquidacaoMS.fr3" when the
    // creditor's footnote is asked, else "nota_liquidacao.fr3"; "MT"
    // "nota_liquidacao_detalhado.fr3". Only Mato Grosso do Sul and Mato Grosso have a note.
    .Template = [](TReportPrint::TContext& AContext) -> std::string {
        const std::string estado = TLibFunctions::getVersaoEstado();
        if (estado == "MS")
            return AContext.Filter.exibe_NotaRodapeCredor ? "nota_liquidacaoMS.fr3"
                                                          : "nota_liquidacao.fr3";
        if (estado == "MT")
            return "nota_liquidacao_detalhado.fr3";
        throw TReportError("Não existe modelo de nota de liquidação para o estado da instalação" +
                           std::string(estado.empty() ? "" : " (" + estado + ")") +
                           ": há modelos apenas para MS e MT.");
    }};

}  // namespace ConLiquidacaoPrintDetail

void TConLiquidacaoPrint::RegisterReportOperations() {
    TNotePrint::Register(TPrintTags{47}, ConLiquidacaoPrintDetail::kNote);
}
