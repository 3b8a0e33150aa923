/*
 * Builds and opens the queries behind four lot reports: tax items, payroll commitments, annulled
 * commitments and appropriation shortfalls. Each method first reads its numbers from the request,
 * so a missing one raises before any SQL runs. It then grows the statement text together with one
 * TBoundValues set, and Open binds that set and returns the opened dataset. Filter values enter
 * the SQL as named parameters, not as text, so each placeholder needs its Set call on the same set
 * before Open. The two grouped reports wrap an item-level query as T and aggregate outside it.
 */
#include "domain/lots/IpcLoteReportDAO.hpp"

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Filters.hpp"
#include "framework/StrictNumber.hpp"
#include "reports/engine/ReportValue.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/ReportParams.hpp"

namespace IpcLoteReportDAODetail {

// The item's account code: below 0 a receipt that was not posted (type 4 of the conference),
// 0 the cash, -2 an account the tax system does not name.
constexpr const char* kItensTributos =
    "SELECT IL.CDLOTE,"
    " CASE WHEN II.CDCONTACORRENTE < 0 THEN 4 ELSE IL.TPLOTE END AS TPLOTE,"
    " II.DTLANCAMENTO, II.DTCREDITO, IL.DTINICIO, IL.DTFIM,"
    " TRIM(CASE WHEN II.CDCONTACORRENTE < 0 THEN 'Baixa não Contabilizada'"
    "  WHEN IL.TPLOTE = 1 THEN 'Lançamento' WHEN IL.TPLOTE = 2 THEN 'Cancelamento'"
    "  WHEN IL.TPLOTE = 3 THEN 'Baixa' END) AS TIPOLOTE,"
    " TRIM(CASE II.CIPIMPOSTO"
    "  WHEN 0 THEN 'Contribuição de Melhoria' WHEN 1 THEN 'IPTU' WHEN 2 THEN 'ITBI'"
    "  WHEN 3 THEN 'ISS' WHEN 4 THEN 'Alvará' WHEN 5 THEN 'Outros' WHEN 6 THEN 'Dívida Ativa'"
    "  WHEN 7 THEN 'Acordo de Dívida' WHEN 8 THEN 'Iss Retroativo'"
    "  WHEN 9 THEN 'Acordo de Débitos' END) AS IMPOSTO,"
    " II.CONTRIBUINTE,"
    " R.REO_CATECONOMICA || '.' || R.REO_FONTE || '.' || R.REO_SUBFONTE || '.' ||"
    " R.REO_RUBRICA || '.' || R.REO_ALINEA || '.' || R.REO_SUBALINEA || '.' ||"
    " R.REO_SUBALINEA1 AS RUBRICA,"
    " COALESCE(II.VALORPARCELA, 0) AS VALOR, IL.USUARIO, U.USER_CPF, U.USER_NOME,"
    " COALESCE(B.FEBRABAN, '000') AS BANCO,"
    " TRIM(CASE WHEN II.CDCONTACORRENTE = 0 THEN 'Caixa' WHEN II.CDCONTACORRENTE = -2 THEN '*'"
    "  ELSE COALESCE(B.FEBRABAN, '000') END) AS FEBRABAN"
    " FROM IPC_LOTE IL"
    " JOIN IPC_ITEM II ON (II.ID_LOTE = IL.ID)"
    " JOIN TBO_RECEITA R ON (R.REO_CODREDUZIDO = II.CDRUBRICA"
    " AND R.ENT_CODIGO = II.CDENTIDADECONTABIL"
    " AND R.EXE_ANO = CASE WHEN IL.TPLOTE = 3 THEN II.ANO ELSE II.ANOIMPOSTO END)"
    " LEFT JOIN CON_CONTA_CORRENTE CC ON (CC.COC_CODIGO = II.CDCONTACORRENTE)"
    " LEFT JOIN CON_BANCO B ON (B.BAN_CODIGO = CC.BAN_CODIGO)"
    " JOIN CON_SYS_USERS U ON (U.USER_ID = IL.USUARIO)"
    " WHERE IL.IDSISTEMA = 4 AND IL.ANO = :EXE";

// These names serve both as the outer SELECT list and as the GROUP BY, so each must be a column or
// alias that kItensTributos yields. Adding one here splits the sums further.
constexpr const char* kColunasTributos =
    "CDLOTE, TPLOTE, DTINICIO, DTFIM, TIPOLOTE, IMPOSTO, RUBRICA, USUARIO, USER_CPF, USER_NOME";
// Adds the posting and credit dates, the bank and the taxpayer to the grouping, so items that
// differ in one of these keep rows of their own.
constexpr const char* kColunasTributosAnalitico =
    "CDLOTE, TPLOTE, DTLANCAMENTO, FEBRABAN, DTCREDITO, DTINICIO, DTFIM, TIPOLOTE, IMPOSTO,"
    " CONTRIBUINTE, RUBRICA, USUARIO, USER_CPF, USER_NOME";

// The appropriation's printed code.
constexpr const char* kDotacao = "D.DES_DOTACAO";

// Grouping columns of the commitment report, again used for both SELECT and GROUP BY. FOL_QTD_FUNC
// and VLTOTAL stay out because the outer query aggregates them.
constexpr const char* kColunasEmpenhosLote =
    "CDLOTE, EMP_N_EMPENHO, CRE_NOME, DOTACAO, FONTE, DES_SUBELEMENTO, DESDOBRAMENTO, USUARIO,"
    " USER_CPF, USER_NOME";

// Returns a reference into the request's own parameters, not a copy: what getloteTributosReport
// and Entidades change stays changed for whoever reads the filter afterwards.
TFilterReport& Filter(TReportParams& AParams) {
    if (!AParams.filter)
        throw TReportError("Não foi encontrado os parâmetros para a requisição.");
    return *AParams.filter;
}

// The header's number; AMessage when it is missing or no number.
int Header(const TReportParams& AParams, const char* AName, const char* AMessage) {
    if (!AParams.request)
        throw TReportError(AMessage);
    const auto value = TStrictNumber::ToInt64(AParams.request->header.Value(AName));
    // The range is checked on the 64-bit value before the cast, so a header of 2147483648 raises
    // AMessage instead of being narrowed to another number.
    if (!value || *value < INT32_MIN || *value > INT32_MAX)
        throw TReportError(AMessage);
    return static_cast<int>(*value);
}

// A missing, non-numeric or out-of-range header gives the same message. The month itself is not
// checked against 1 to 12 here.
int CompetenciaLote(const TReportParams& AParams) {
    return Header(AParams, "competencia", "competencia não informado.");
}

// The integers of a list separated by commas; a member that is none fails.
std::vector<int> Integers(const std::string& AText) {
    // For "3, 7" the first pass takes "3" up to the comma at position 1, the second takes " 7" to
    // the end and trims it, giving {3, 7}. Empty members are not skipped: "3," passes an empty
    // text to the strict conversion. The result therefore has at least one member whenever the
    // function returns.
    std::vector<int> list;
    size_t start = 0;
    while (true) {
        const size_t comma = AText.find(',', start);
        list.push_back(TStrictNumber::ToIntOrRaise(TAscii::Trim(
            AText.substr(start, comma == std::string::npos ? std::string::npos : comma - start))));
        if (comma == std::string::npos)
            return list;
        start = comma + 1;
    }
}

// " IN (:P0, :P1 ...)" of the list, each member bound under APrefix and its position.
std::string InList(const std::vector<int>& AList, const std::string& APrefix,
                   TLibFunctionsDatabase::TBoundValues& AValues) {
    // With {3, 7} and the prefix "ENT_" the values are bound as ENT_0 = 3 and ENT_1 = 7. Each list
    // in a statement needs its own prefix, or the names would collide. An empty list would yield
    // "IN ()", which is not valid SQL; the callers pass lists from Integers, which has at least
    // one member.
    std::string marks;
    for (size_t i = 0; i < AList.size(); ++i)
        marks += (i ? ", " : "") + AValues.Set(APrefix + std::to_string(i), AList[i]);
    return " IN (" + marks + ")";
}

// Parses a filter date after trimming it. A text that is no date raises std::invalid_argument with
// the text in its message, not the TReportError used for missing parameters.
TDateTime DataFiltro(const std::string& AText) {
    const auto parsed = TryStrToDate(TAscii::Trim(AText));
    if (!parsed)
        throw std::invalid_argument("Data inválida '" + TAscii::Trim(AText) + "'");
    return *parsed;
}

// The selected entities: the "entidade" header unless the print is consolidated with a list.
std::vector<int> Entidades(TFilterReport& AFilter, int AEntidade) {
    // The choice is written back into the filter, so the filter afterwards names the entities the
    // query really used. With the list "1,2", consolidado 0 and entity 5, the filter becomes "5"
    // and the result is {5}; with consolidado 1 it stays "1,2".
    if (TAscii::Trim(AFilter.strentidadesselecionadas).empty() || AFilter.consolidado == 0)
        AFilter.strentidadesselecionadas = std::to_string(AEntidade);
    return Integers(AFilter.strentidadesselecionadas);
}

// Last step of each report: the parameters must be bound before open, which runs the statement.
// The caller receives the dataset already open.
std::shared_ptr<IDataSet> Open(IConnection& AConnection, const std::string& ASql,
                               const TLibFunctionsDatabase::TBoundValues& AValues) {
    auto data = AConnection.GetDataSet(ASql, false);
    AValues.BindTo(*data);
    data->open();
    return data;
}

}  // namespace IpcLoteReportDAODetail

// Tax items of the selected lots, summed by the chosen columns. The item filters are appended to
// kItensTributos, which already ends in a WHERE clause, so each addition starts with AND.
std::shared_ptr<IDataSet> TIpcLoteReportDAO::getloteTributosReport(TReportParams& AParams) {
    using namespace IpcLoteReportDAODetail;
    const int exercicio = Exercicio(AParams);
    const int entidade = Entidade(AParams);
    TFilterReport& f = Filter(AParams);
    const std::vector<int> entidades = Entidades(f, entidade);
    // For this report number the lower date limit is moved back to 1900, leaving data_final as the
    // effective limit. It must happen before DataFiltro reads data_inicial, and it has no effect
    // on the import branch, which does not filter by date.
    if (f.tag_relatorio == 264)
        f.data_inicial = "01/01/1900";

    TLibFunctionsDatabase::TBoundValues values;
    // The :EXE placeholder sits inside kItensTributos itself, so it is bound whichever branch
    // follows.
    values.Set("EXE", exercicio);
    std::string sql = kItensTributos;
    std::string febraban1 = f.febraban1;
    std::string febraban2 = f.febraban2;
    // The two branches test different entity columns: the ordinary print uses the accounting
    // entity of the item, the print after an import uses the entity of the lot.
    if (TAscii::Trim(f.ImprimeImportacaoLoteVexor) != "S") {
        sql += " AND II.CDENTIDADECONTABIL" + InList(entidades, "ENT_", values) +
               " AND II.DTLANCAMENTO BETWEEN " + values.Set("DATA1", DataFiltro(f.data_inicial)) +
               " AND " + values.Set("DATA2", DataFiltro(f.data_final)) + " AND IL.CDLOTE BETWEEN " +
               values.Set("LOTE1", f.LoteEmpenho1) + " AND " + values.Set("LOTE2", f.LoteEmpenho2);
        // Zero means no restriction on type. The test is on the lot's stored type, not on the CASE
        // result, so asking for type 3 also brings the items of those lots that are shown as type
        // 4.
        if (f.TipoLancamentoImpostoVexor != 0)
            sql += " AND IL.TPLOTE = " + values.Set("TPLOTE", f.TipoLancamentoImpostoVexor);
    } else {
        // After an import: the lots just imported, from the first to the last lot number.
        febraban1 = "000";
        // The full range replaces the user's bank filter. It also keeps items without a bank,
        // because BANCO falls back to '000'.
        febraban2 = "999";
        sql += " AND IL.ENT_CODIGO" + InList(entidades, "ENT_", values) +
               " AND IL.CDLOTE BETWEEN " + values.Set("CDLOTE1", f.cdLote1) + " AND " +
               values.Set("CDLOTE2", f.cdLote2);
    }
    const std::string columns = f.sintetico != 0 ? kColunasTributosAnalitico : kColunasTributos;
    // The bank range is applied outside because BANCO is an alias of the inner query. Two items of
    // 10 and 15 that differ only in taxpayer come out as one row of 25 with the short column list
    // and as two rows with the long one.
    sql = "SELECT " + columns + ", SUM(VALOR) AS VALOR FROM (" + sql + ") T WHERE BANCO BETWEEN " +
          values.Set("FEBRABAN1", febraban1) + " AND " + values.Set("FEBRABAN2", febraban2) +
          " GROUP BY " + columns + " ORDER BY USUARIO, CDLOTE, TPLOTE";
    return Open(FConnection, sql, values);
}

// Payroll commitments with their lot, funding source and number of contracts. The joins are inner,
// so a commitment without a lot or without a matching payroll item does not appear.
std::shared_ptr<IDataSet> TIpcLoteReportDAO::getLoteEmpenhoReport(TReportParams& AParams) {
    using namespace IpcLoteReportDAODetail;
    const int exercicio = Exercicio(AParams);
    const int entidade = Entidade(AParams);
    TFilterReport& f = Filter(AParams);
    const std::vector<int> entidades = Entidades(f, entidade);

    TLibFunctionsDatabase::TBoundValues values;
    // One row per payroll item of the commitment's source; the lot total repeats on each.
    std::string sql =
        std::string("SELECT E.CDLOTE, E.EMP_N_EMPENHO, C.CRE_NOME, ") + kDotacao +
        " AS DOTACAO, D.FONTE_IDUSO || D.FONTE_RECURSOS AS FONTE, E.DES_SUBELEMENTO,"
        " EF.DESDOBRAMENTO, IL.USUARIO, U.USER_CPF, U.USER_NOME, ID.FOL_QTD_FUNC,"
        " COALESCE(IL.VLTOTAL, 0) AS VLTOTAL"
        " FROM CON_EMPENHO E"
        " JOIN CON_EMPENHO_FONTE EF ON (EF.ID_EMPENHO = E.ID)"
        " JOIN CON_CREDOR C ON (C.CRE_CODIGO = E.CRE_CODIGO)"
        " JOIN TBO_DESPESA D ON (D.ID = E.ID_DESPESA)"
        " JOIN IPC_LOTE IL ON (IL.ID = E.ID_LOTE)"
        " JOIN IPC_ITEM_DOTACAO ID ON (ID.ID_LOTE = IL.ID AND ID.CDLOTE = IL.CDLOTE"
        " AND ID.IDSISTEMA = IL.IDSISTEMA AND ID.ANO = IL.ANO AND ID.TPLOTE = IL.TPLOTE"
        " AND ID.ENT_CODIGO = E.ENT_CODIGO AND ID.EMP_N_EMPENHO = E.EMP_N_EMPENHO"
        " AND EF.IDUSO || EF.FONTE = ID.FONTE_RECURSO"
        " AND ID.DESDOBRAMENTO_FONTE = EF.DESDOBRAMENTO)"
        " JOIN CON_SYS_USERS U ON (U.USER_ID = IL.USUARIO)"
        " WHERE E.EXE_ANO = " +
        values.Set("EXE", exercicio) + " AND E.EMP_N_EMPENHO BETWEEN " +
        values.Set("EMP1", f.emp1) + " AND " + values.Set("EMP2", f.emp2) + " AND E.ENT_CODIGO" +
        InList(entidades, "ENT_", values) + " AND E.MES_MES BETWEEN " + values.Set("MES1", f.mes1) +
        " AND " + values.Set("MES2", f.mes2) + " AND E.CRE_CODIGO BETWEEN " +
        values.Set("CRED1", f.cred1) + " AND " + values.Set("CRED2", f.cred2) +
        " AND D.DES_CODREDUZIDO BETWEEN " + values.Set("DESP1", f.desp1) + " AND " +
        values.Set("DESP2", f.desp2) + " AND E.CDLOTE BETWEEN " +
        values.Set("LOTE1", f.LoteEmpenho1) + " AND " + values.Set("LOTE2", f.LoteEmpenho2);
    // A blank payroll type means all types. Otherwise it must be an integer, and the strict
    // conversion raises before the query is opened.
    if (!TAscii::Trim(f.TipoFolhaTyn).empty())
        sql += " AND ID.TIPO_FOLHA = " +
               values.Set("TIPO_FOLHA", TStrictNumber::ToIntOrRaise(TAscii::Trim(f.TipoFolhaTyn)));
    const std::string lotes = TAscii::Trim(f.listLoteEmpenhos);
    // Blank and "-1" both mean that no lots were picked. The list holds lot IDs (IL.ID), unlike
    // the LOTE1 to LOTE2 range above, which compares lot numbers.
    if (!lotes.empty() && lotes != "-1")
        sql += " AND IL.ID" + InList(Integers(lotes), "LOTE_", values);
    // Contracts are summed, but the lot total is taken with MAX because the join repeats it. Two
    // payroll items with 3 and 4 contracts in a lot of 1000 give CONTRATOS 7 and VALOR 1000; a SUM
    // would give 2000.
    sql = std::string("SELECT ") + kColunasEmpenhosLote +
          ", SUM(FOL_QTD_FUNC) AS CONTRATOS, MAX(VLTOTAL) AS VALOR FROM (" + sql + ") T GROUP BY " +
          kColunasEmpenhosLote + " ORDER BY CDLOTE, EMP_N_EMPENHO, FONTE, DESDOBRAMENTO";
    return Open(FConnection, sql, values);
}

// Annulments of commitments that came from lots, for the single entity of the request.
std::shared_ptr<IDataSet> TIpcLoteReportDAO::getLoteEmpenhoAnulReport(TReportParams& AParams) {
    using namespace IpcLoteReportDAODetail;
    const int exercicio = Exercicio(AParams);
    const int competencia = CompetenciaLote(AParams);
    const int entidade = Entidade(AParams);
    TFilterReport& f = Filter(AParams);

    TLibFunctionsDatabase::TBoundValues values;
    // Nothing is grouped, so a commitment annulled twice in the month gives two rows. The month is
    // compared with that of the annulment, not of the commitment.
    std::string sql =
        "SELECT L.CDLOTE || '/' || L.ANO AS LOTE, E.EMP_N_EMPENHO, E.EMP_DATA, C.CRE_CODIGO,"
        " C.CRE_NOME, EA.ANU_DATA, EA.ANU_HISTORICO, EA.ANU_VALOR"
        " FROM IPC_LOTE L"
        " JOIN CON_EMPENHO E ON (E.ID_LOTE = L.ID)"
        " JOIN CON_CREDOR C ON (C.CRE_CODIGO = E.CRE_CODIGO)"
        " JOIN CON_EMPENHO_ANULACAO EA ON (EA.EMP_N_EMPENHO = E.EMP_N_EMPENHO"
        " AND EA.ENT_CODIGO = E.ENT_CODIGO AND EA.EXE_ANO = E.EXE_ANO)"
        " WHERE EA.ANU_TIPO = 0 AND E.EXE_ANO = " +
        values.Set("EXE", exercicio) + " AND E.ENT_CODIGO = " + values.Set("ENT", entidade) +
        " AND EA.MES_MES = " + values.Set("MES", competencia) + " AND E.EMP_N_EMPENHO BETWEEN " +
        values.Set("EMP1", f.emp1) + " AND " + values.Set("EMP2", f.emp2) +
        " AND E.CRE_CODIGO BETWEEN " + values.Set("CRED1", f.cred1) + " AND " +
        values.Set("CRED2", f.cred2) + " AND L.CDLOTE BETWEEN " +
        values.Set("LOTE1", f.LoteEmpenho1) + " AND " + values.Set("LOTE2", f.LoteEmpenho2);
    if (!TAscii::Trim(f.StrIntervaloFiltro).empty()) {
        const std::string lotes =
            TLibFunctionsDatabase::MakeFilter("L.ID", f.StrIntervaloFiltro, true, false, values);
        // MakeFilter binds into the same value set and may return an empty text; adding AND
        // without a condition would break the statement.
        if (!lotes.empty())
            sql += " AND " + lotes;
    }
    sql += " ORDER BY L.CDLOTE, L.ANO, E.EMP_N_EMPENHO";
    return Open(FConnection, sql, values);
}

// Prints shortfalls that are already stored, computing nothing, so the balance check must have
// written its rows first. Only rows bearing AUsuario are read. Source and breakdown are joined
// with a dot: "15" and "01" print as "15.01".
std::shared_ptr<IDataSet> TIpcLoteReportDAO::getSaldoDotacaoReport(TReportParams& AParams,
                                                                   int AUsuario) {
    using namespace IpcLoteReportDAODetail;
    const int competencia = CompetenciaLote(AParams);
    const int exercicio = Exercicio(AParams);
    const int entidade = Entidade(AParams);
    TLibFunctionsDatabase::TBoundValues values;
    const std::string sql =
        "SELECT ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO AS COD_REDUZIDO, DOTACAO,"
        " VLR_DOTACAO AS VALOR_DOTACAO, VLR_TYN AS VALOR_LOTE, VLR_DIFERENCA AS DIFERENCA,"
        " USUARIO, COMPETENCIA, FONTE || '.' || DESDOBRAMENTO AS FONTE, LOTES"
        " FROM IPC_LOTE_VALIDA_SALDO_TEMP"
        " WHERE EXE_ANO = " +
        values.Set("EXE", exercicio) + " AND ENT_CODIGO = " + values.Set("ENT", entidade) +
        " AND USUARIO = " + values.Set("USUARIO", AUsuario) +
        " AND COMPETENCIA = " + values.Set("MES", competencia) + " ORDER BY DES_CODREDUZIDO, ID";
    return Open(FConnection, sql, values);
}
