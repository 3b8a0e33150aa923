#include "domain/liquidation/ConLiquidacaoPrint.hpp"

#include <stdexcept>
#include <string>

#include "domain/commitments/ConEmpenhoPrint.hpp"
#include "domain/commitments/NoteHeaders.hpp"
#include "domain/document_flow/NotePrint.hpp"
#include "domain/liquidation/ConAdiantamentoDAO.hpp"
#include "domain/liquidation/ConBilheteDAO.hpp"
#include "domain/liquidation/ConDiariaDAO.hpp"
#include "domain/liquidation/ConNotaFiscalDAO.hpp"
#include "domain/liquidation/ConReciboPgtoDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/DateTime.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "reports/engine/ReportValue.hpp"
#include "reports/engine/filterReportClass.hpp"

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

// The statement ASql of the row's liquidation: its commitment, entity and liquidation number in
// the exercise, bound as :EMP, :ENT, :EXE and :LIQ, and for one of restos the commitment's year
// (:ANO).
TEmpRecords::TQuery OfLiquidacao(const TReportParams& AParams, TClientDataSet& ARow, bool ARestos,
                                 std::string ASql) {
    const int exercicio = TEmpNote::Required(AParams).Exercicio;
    TEmpRecords::TQuery query;
    query.Sql = std::move(ASql);
    if (ARestos)
        query.Values.Set("ANO", AnoLiquidacao(ARow, exercicio));
    query.Values.Set("EMP", TEmpNote::RowInt(ARow, "EMP_N_EMPENHO"));
    query.Values.Set("ENT", TEmpNote::RowInt(ARow, "ENT_CODIGO"));
    query.Values.Set("EXE", exercicio);
    query.Values.Set("LIQ", TEmpNote::RowInt(ARow, "LIQ_NUMERO"));
    return query;
}

// The template of the installation's state: "MS" gives "nota_liquidacaoMS.fr3" when the
// creditor's footnote is asked, else "nota_liquidacao.fr3"; "MT" "nota_liquidacao_detalhado.fr3";
// any other state none (the print then fails as a missing template).
std::string TemplateName(const std::string& AVersaoEstado, bool AExibeNotaRodapeCredor) {
    if (AVersaoEstado == "MS")
        return AExibeNotaRodapeCredor ? "nota_liquidacaoMS.fr3" : "nota_liquidacao.fr3";
    if (AVersaoEstado == "MT")
        return "nota_liquidacao_detalhado.fr3";
    return {};
}

// Whether the row's sources, requisitions and invoices come from the restos tables.
bool Restos(TReportParams& AParams, TClientDataSet& ARow) {
    const int exercicio = TEmpNote::Required(AParams).Exercicio;
    return ConLiquidacaoPrintDetail::AnoLiquidacao(ARow, exercicio) != exercicio;
}

using TRow = TClientDataSet;
using TParams = TReportParams;

const TNotePrint::TNote<TEmpRecords::TQuery> kNote{
    .Master = "CDS_Nota_Empenho",
    .Notes =
        [](TReportPrint::TContext& AContext) {
            return TConLiquidacaoPrintDAO(AContext.Connection)
                .getNotaLiquidacaoReport(AContext.Params);
        },
    .Details = {{"CDS_FISCAL",
                 [](IConnection& ADb, TParams& AParams, TRow& ARow) {
                     return TConLiquidacaoPrintDAO(ADb).getFiscalNotaLiquidacaoReport(AParams,
                                                                                      ARow);
                 }},
                {"CDS_Consignacao",
                 [](IConnection& ADb, TParams& AParams, TRow& ARow) {
                     return TConLiquidacaoPrintDAO(ADb).getConsignacaoNotaLiquidacaoReport(AParams,
                                                                                           ARow);
                 }},
                {"cds_fonte_rec",
                 [](IConnection& ADb, TParams& AParams, TRow& ARow) {
                     TConLiquidacaoPrintDAO dao(ADb);
                     return Restos(AParams, ARow)
                                ? dao.getFonteRestosNotaLiquidacaoReport(AParams, ARow)
                                : dao.getFonteNotaLiquidacaoReport(AParams, ARow);
                 }},
                {"CdsCON_Adiantamento",
                 [](IConnection& ADb, TParams& AParams, TRow& ARow) {
                     return TConAdiantamentoDAO(ADb).getAdiantamentoNotaLiquidacaoReport(AParams,
                                                                                         ARow);
                 }},
                {"CdsCon_Bilhete",
                 [](IConnection& ADb, TParams& AParams, TRow& ARow) {
                     return TConBilheteDAO(ADb).getBilheteNotaLiquidacaoReport(AParams, ARow);
                 }},
                {"xCdsCon_Diaria",
                 [](IConnection& ADb, TParams& AParams, TRow& ARow) {
                     return TConDiariaDAO(ADb).getDiariaNotaLiquidacaoReport(AParams, ARow);
                 }},
                {"CdsConFolha",
                 [](IConnection&, TParams& AParams, TRow& ARow) {
                     return TLiqDocumento::NoteRows(AParams, ARow, "CON_FOLHA");
                 }},
                {"CdsCon_Recibo",
                 [](IConnection& ADb, TParams& AParams, TRow& ARow) {
                     return TConReciboPgtoDAO(ADb).getReciboNotaLiquidacaoReport(AParams, ARow);
                 }},
                {"CdsCon_Recisao",
                 [](IConnection&, TParams& AParams, TRow& ARow) {
                     return TLiqDocumento::NoteRows(AParams, ARow, "CON_RESCISAO");
                 }},
                {"frxDBRequisicoes",
                 [](IConnection& ADb, TParams& AParams, TRow& ARow) {
                     TConLiquidacaoPrintDAO dao(ADb);
                     return Restos(AParams, ARow)
                                ? dao.getRequisicaoRestosLiquidacaoReport(AParams, ARow)
                                : dao.getRequisicaoLiquidacaoReport(AParams, ARow);
                 }},
                {"CdsCon_Nota_Fiscal",
                 [](IConnection& ADb, TParams& AParams, TRow& ARow) {
                     return Restos(AParams, ARow)
                                ? TConLiquidacaoPrintDAO(ADb).getNotaFiscalRestosLiquidacaoReport(
                                      AParams, ARow)
                                : TConNotaFiscalDAO(ADb).getNotaLiquidacaoReport(AParams, ARow);
                 }}},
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
    .Template =
        [](TReportPrint::TContext& AContext) {
            const std::string name = TemplateName(TLibFunctions::getVersaoEstado(),
                                                  AContext.Filter.exibe_NotaRodapeCredor);
            // No note for this state: the notes are those of Mato Grosso do Sul and Mato Grosso.
            if (name.empty())
                throw TReportError(
                    "Não existe modelo de nota de liquidação para o estado da instalação" +
                    std::string(TLibFunctions::getVersaoEstado().empty()
                                    ? ""
                                    : " (" + TLibFunctions::getVersaoEstado() + ")") +
                    ": há modelos apenas para MS e MT.");
            return name;
        }};

}  // namespace ConLiquidacaoPrintDetail

std::shared_ptr<IDataSet> TConLiquidacaoPrintDAO::getNotaLiquidacaoReport(TReportParams& Aparams) {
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
    const TFieldValue data1 = ConLiquidacaoPrintDetail::DateOrNull(f.data_inicial);
    const TFieldValue data2 = ConLiquidacaoPrintDetail::DateOrNull(f.data_final);
    auto rows = FConnection.GetDataSet(sql, false);
    rows->addParameter("ENTIDADE", headers.Entidade)
        .addParameter("EXERCICIO", headers.Exercicio)
        .addParameter("EMP1", f.emp1)
        .addParameter("EMP2", f.emp2)
        .addParameter("EMPANO1", f.emp_ano)
        .addParameter("EMPANO2", f.emp_ano2)
        .addParameter("LIQ1", f.liq1)
        .addParameter("LIQ2", f.liq2)
        .addParameter("DATA1", data1)
        .addParameter("DATA2", data2)
        .open();
    return rows;
}

TEmpRecords::TQuery TConLiquidacaoPrintDAO::getFiscalNotaLiquidacaoReport(
    const TReportParams& Aparams, TClientDataSet& ARow) {
    TEmpNote::Required(Aparams);
    const std::string elemento = ConLiquidacaoPrintDetail::Text(ARow, "DES_ELEMENTO").substr(0, 9);
    const std::string subelemento =
        TAscii::Trim(ConLiquidacaoPrintDetail::Text(ARow, "DES_SUBELEMENTO"));
    TEmpRecords::TQuery query;
    query.Sql = "SELECT * FROM CON_RELAT_FISCAL_ASSIN_S(:ENT, :DATA)";
    if (!((elemento == "3.3.90.30" && subelemento != "96") || elemento == "4.4.90.52"))
        query.Sql += " WHERE COD_ASSIN IS NULL ";
    query.Values.Set("ENT", TEmpNote::RowInt(ARow, "ENT_CODIGO"));
    query.Values.Set("DATA", ARow.ValueByName("LIQ_DATA"));
    return query;
}

TEmpRecords::TQuery TConLiquidacaoPrintDAO::getConsignacaoNotaLiquidacaoReport(
    const TReportParams& Aparams, TClientDataSet& ARow) {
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
        ConLiquidacaoPrintDetail::ContaDoLancamento("L") +
        " AS COC_CODIGO"
        " FROM CON_LANC_RECEITA L JOIN TBO_RECEITA R ON (R.EXE_ANO = L.EXE_ANO"
        " AND R.ENT_CODIGO = L.ENT_CODIGO AND R.REO_CODREDUZIDO = L.REO_CODIGO)"
        " WHERE L.REC_TIPO = 'C' AND L.EMP_N_EMPENHO = :EMP1 AND L.LIQ_NUMERO = :LIQ1"
        " AND L.ENT_CODIGO = :ENT1 AND L.EXE_ANO = :EXE1 AND COALESCE(L.EMP_ANO, L.EXE_ANO) = :ANO1"
        " UNION ALL"
        " SELECT 2 AS ORDEM, CAST(M.TCE_CODIGO AS VARCHAR(30)), CAST(T.TCE_DESCRICAO AS "
        "VARCHAR(250)),"
        " M.MOV_VALOR, CAST(M.MOV_NUM_DAM AS VARCHAR(50)), " +
        ConLiquidacaoPrintDetail::ContaDoLancamento("M") +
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

TEmpRecords::TQuery TConLiquidacaoPrintDAO::getFonteNotaLiquidacaoReport(
    const TReportParams& Aparams, TClientDataSet& ARow) {
    TEmpRecords::TQuery query = ConLiquidacaoPrintDetail::OfLiquidacao(
        Aparams, ARow, false,
        "SELECT F.EMP_N_EMPENHO, F.EXE_ANO, F.ENT_CODIGO, F.IDUSO||F.FONTE AS FONTE,"
        " F.DESDOBRAMENTO, D.DESCRICAO, F.VALOR,"
        " COALESCE((SELECT SUM(A.LANU_VALOR) FROM CON_LIQUIDACAO_ANULACAO A"
        " WHERE A.ENT_CODIGO = F.ENT_CODIGO AND A.EXE_ANO = F.EXE_ANO"
        " AND A.EMP_N_EMPENHO = F.EMP_N_EMPENHO AND A.LIQ_NUMERO = F.LIQ_NUMERO"
        " AND A.ANULACAO_AUTOMATICA = 'L'), 0) AS DESCONTO"
        " FROM CON_LIQUIDACAO_FONTE F JOIN TBO_DESDOBRAMENTO_FONTE D"
        " ON (F.DESDOBRAMENTO = D.CODIGO AND F.EXE_ANO = D.EXE_ANO AND D.VERSAO_ESTADO = :VERSAO)"
        " WHERE F.EMP_N_EMPENHO = :EMP AND F.ENT_CODIGO = :ENT AND F.EXE_ANO = :EXE"
        " AND F.LIQ_NUMERO = :LIQ");
    query.Values.Set("VERSAO", TLibFunctions::getVersaoEstado());
    return query;
}

TEmpRecords::TQuery TConLiquidacaoPrintDAO::getRequisicaoLiquidacaoReport(
    const TReportParams& Aparams, TClientDataSet& ARow) {
    return ConLiquidacaoPrintDetail::OfLiquidacao(
        Aparams, ARow, false,
        "SELECT CLR.ID, CLR.LIQ_NUMERO, CLR.EMP_N_EMPENHO, CLR.ENT_CODIGO, CLR.EXE_ANO,"
        " CLR.CDLICITACAO, CLR.CDREQUISICAO, CLR.NRREQUISICAO, CLR.UTILIZACAO, CLR.DTREQUISICAO,"
        " CLR.VALOR, CLR.VALOR_DESCONTO, CLR.STATUS, CLR.ARREDONDARVALOR, CLR.VALOR_TOTAL"
        " FROM CON_LIQUIDACAO_REQUISICAO CLR"
        " WHERE CLR.EMP_N_EMPENHO = :EMP AND CLR.ENT_CODIGO = :ENT AND CLR.EXE_ANO = :EXE"
        " AND CLR.LIQ_NUMERO = :LIQ");
}

TEmpRecords::TQuery TConLiquidacaoPrintDAO::getFonteRestosNotaLiquidacaoReport(
    const TReportParams& Aparams, TClientDataSet& ARow) {
    TEmpRecords::TQuery query = ConLiquidacaoPrintDetail::OfLiquidacao(
        Aparams, ARow, true,
        "SELECT F.EMP_N_EMPENHO, F.EXE_ANO, F.ENT_CODIGO, F.IDUSO||F.FONTE AS FONTE,"
        " F.DESDOBRAMENTO, D.DESCRICAO, F.VALOR,"
        " COALESCE((SELECT SUM(A.LANU_VALOR) FROM CON_LIQUIDACAO_RESTOS_ANUL A"
        " WHERE A.ENT_CODIGO = F.ENT_CODIGO AND A.EXE_ANO = F.EXE_ANO AND A.EMP_ANO = F.EMP_ANO"
        " AND A.EMP_N_EMPENHO = F.EMP_N_EMPENHO AND A.LIQ_NUMERO = F.LIQ_NUMERO), 0) AS DESCONTO"
        " FROM CON_LIQUIDACAO_RESTOS_FONTE F JOIN TBO_DESDOBRAMENTO_FONTE D"
        " ON (F.DESDOBRAMENTO = D.CODIGO AND F.EXE_ANO = D.EXE_ANO AND D.VERSAO_ESTADO = :VERSAO)"
        " WHERE F.EMP_N_EMPENHO = :EMP AND F.ENT_CODIGO = :ENT AND F.EXE_ANO = :EXE"
        " AND F.EMP_ANO = :ANO AND F.LIQ_NUMERO = :LIQ");
    query.Values.Set("VERSAO", TLibFunctions::getVersaoEstado());
    return query;
}

TEmpRecords::TQuery TConLiquidacaoPrintDAO::getRequisicaoRestosLiquidacaoReport(
    const TReportParams& Aparams, TClientDataSet& ARow) {
    return ConLiquidacaoPrintDetail::OfLiquidacao(
        Aparams, ARow, true,
        "SELECT R.ID, R.LIQ_NUMERO, R.EMP_N_EMPENHO, R.ENT_CODIGO, R.EXE_ANO, R.CDLICITACAO,"
        " R.CDREQUISICAO, R.NRREQUISICAO, R.UTILIZACAO, R.DTREQUISICAO, R.VALOR,"
        " R.VALOR_DESCONTO, R.STATUS, R.ARREDONDARVALOR, R.VALOR_TOTAL"
        " FROM CON_LIQUIDACAO_RESTOS_REQ R"
        " WHERE R.EMP_N_EMPENHO = :EMP AND R.ENT_CODIGO = :ENT AND R.EXE_ANO = :EXE"
        " AND R.EMP_ANO = :ANO AND R.LIQ_NUMERO = :LIQ");
}

TEmpRecords::TQuery TConLiquidacaoPrintDAO::getNotaFiscalRestosLiquidacaoReport(
    const TReportParams& Aparams, TClientDataSet& ARow) {
    return ConLiquidacaoPrintDetail::OfLiquidacao(
        Aparams, ARow, true,
        "SELECT F.* FROM CON_NOTA_FISCAL_RESTOS F WHERE F.EMP_N_EMPENHO = :EMP"
        " AND F.ENT_CODIGO = :ENT AND F.EXE_ANO = :EXE AND F.EMP_ANO = :ANO AND F.LIQ_NUMERO = "
        ":LIQ");
}

void TConLiquidacaoPrint::RegisterReportOperations() {
    TNotePrint::Register("TConLiquidacaoController.doPrint", ConLiquidacaoPrintDetail::kNote);
}
