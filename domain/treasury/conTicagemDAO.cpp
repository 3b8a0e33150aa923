/*
 * Builds the SQL for the reconciliation of bank accounts, both for the web listings and for the
 * printed report. The listings bind their values and share one source query over a stored
 * procedure, which is opened directly, wrapped to filter by cheque and query, or summed into
 * balances. The report methods write numbers and dates into the SQL text from the stored filter.
 * Two of them open the master rows, and two return SQL that depends on the current master row, so
 * the masters have to be read first.
 */
#include "domain/treasury/conTicagemDAO.hpp"

#include <stdexcept>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Filters.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/StrictNumber.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace conTicagemDAODetail {

namespace db = TLibFunctionsDatabase;

// Both procedures are read through this list, so both must return these columns. The leading space
// separates it from SELECT.
constexpr const char* kColumns =
    " ID, CCL_NLANC, CCL_DATA, CCL_NUMERO_CHEQUE, CCL_VALOR, CCL_CHEQUE_TICADO, CCL_HISTORICO,"
    " CCL_TICAGEM_DATA, CCL_OPERACAO, T_LIVRO, T_EXTRATO, LANCAMENTO_MANUAL, ANO_LANCAMENTO,"
    " PERMITIR, DOC_CHEQUE";

// Null when there is no request view. The pointer refers to the view's own values, so it must not
// outlive the request.
const TQueryDict* QueryOf(TRequestRef Req) {
    return Req.View() != nullptr ? &Req.View()->QueryValues() : nullptr;
}

// Blank or malformed text raises; there is no fallback to the current date.
TDateTime ReferenceDate(const std::string& AData) {
    const std::string text = TAscii::Trim(AData);
    const auto parsed = TryStrToDate(text);
    if (!parsed)
        throw std::invalid_argument("Data inválida '" + text + "'");
    return *parsed;
}

// The procedure's rows for the request's entity and exercise, the date's month, the date, the
// account and the type; with ACheque, only that cheque's rows. The values are bound.
std::string Source(const char* AProcedure, TRequestRef Req, int ACoc, int ATipo,
                   const std::string& AData, const std::string* ACheque,
                   db::TBoundValues& AValues) {
    TKvDadosCompetencia dados = ContextOf(Req);
    // The month comes from this date but the exercise from the request: 15/03/2024 gives month 3,
    // whatever the request's own month is.
    const TDateTime date = ReferenceDate(AData);
    AValues.Set("TIC_ENT", dados.entidade);
    AValues.Set("TIC_EXE", dados.exercicio);
    AValues.Set("TIC_MES", date.Decode().Month);
    AValues.Set("TIC_DATA", date);
    AValues.Set("TIC_COC", ACoc);
    AValues.Set("TIC_TIPO", ATipo);
    std::string sql = std::string(" SELECT") + kColumns + " FROM " + AProcedure +
                      "(:TIC_ENT, :TIC_EXE, :TIC_MES, :TIC_DATA, :TIC_COC, :TIC_TIPO)";
    // TIC_CHEQUE is set only together with the condition that uses it, so values and placeholders
    // stay in step. Asterisks are dropped wherever they stand: "*12*" looks for cheque 12.
    if (ACheque != nullptr) {
        std::string number;
        for (char c : *ACheque)
            if (c != '*')
                number += c;
        AValues.Set("TIC_CHEQUE", number);
        sql += " where coalesce(CCL_NUMERO_CHEQUE,'') = CAST(:TIC_CHEQUE AS VARCHAR(20))"
               " and CCL_NUMERO_CHEQUE <> '0'";
    }
    return sql;
}

// Filter is borrowed from the print's parameters and is valid while they hold it. The entity range
// includes both ends.
struct TReportValues {
    int Exercicio = 0;
    int Entidade = 0;
    TFilterReport* Filter = nullptr;
    int EntidadeDe = 0;
    int EntidadeAte = 0;
};

// Raises with the field's name on text that is not a number. The account and bank ranges pass
// through here, so what enters the SQL is an integer and not the filter's raw text.
int IntText(const std::string& AText, const char* AWhat) {
    const auto value = TStrictNumber::ToInt64(TAscii::Trim(AText));
    if (!value)
        throw std::invalid_argument(std::string("Valor inválido para ") + AWhat + ": '" + AText +
                                    "'");
    return static_cast<int>(*value);
}

std::string N(int64_t AValue) { return std::to_string(AValue); }

// The conditions every account selection shares: the managing unit's accounts of the entity
// range and the account range whose control started by the reconciliation date.
std::string AccountConditions(const TReportValues& V, const char* AAlias) {
    const std::string a = AAlias;
    const TFilterReport& f = *V.Filter;
    // Starts without AND, so the caller must write WHERE or AND right before it. The alias must be
    // the one the caller gave CON_CONTA_CORRENTE.
    return " " + a + ".CONTA_UNIDADEGESTORA = 'S' AND " + a + ".ENT_CODIGO BETWEEN " +
           N(V.EntidadeDe) + " AND " + N(V.EntidadeAte) + " AND " + a + ".COC_CODIGO BETWEEN " +
           N(IntText(f.coc1, "coc1")) + " AND " + N(IntText(f.coc2, "coc2")) + " AND " + a +
           ".COC_INICIO_CONTROLE <= " + TLibFunctions::DateToFBDate(f.data_final);
}

// Starts with AND, so it must follow another condition. An account closed on the reconciliation
// date still counts: for 31/03/2024, a closing on 31/03 stays and one on 30/03 drops out.
std::string NotClosed(const TReportValues& V, const char* AAlias) {
    return std::string(" AND (") + AAlias + ".COC_DTENCERRAMENTO IS NULL OR " + AAlias +
           ".COC_DTENCERRAMENTO >= " + TLibFunctions::DateToFBDate(V.Filter->data_final) + ")";
}

// A lower bound of 0 becomes 1, which leaves a bank coded 0 out of the range.
int Ban1(const TFilterReport& F) {
    const int value = IntText(F.ban1, "ban1");
    return value == 0 ? 1 : value;
}

}  // namespace conTicagemDAODetail

std::shared_ptr<TConTicagemsList> TconTicagemDAO::getconTicagem(TRequestRef Req, int AcocCodigo,
                                                                int Atipo,
                                                                const std::string& Adata,
                                                                int Agrupado) {
    using namespace conTicagemDAODetail;
    db::TBoundValues values;
    // Any value but 0 selects the grouped procedure; no cheque condition is added in either case.
    const std::string source = Source(Agrupado != 0 ? "CON_TICAGEM_AGRUPADA" : "CON_TICAGEM", Req,
                                      AcocCodigo, Atipo, Adata, nullptr, values);
    return db::OpenModelList<TConTicagem>(Req, FConnection, source, kConTicagemsMember,
                                          QueryOf(Req), std::move(values));
}

std::shared_ptr<TConTicagemItenssList> TconTicagemDAO::getconTicagemItens(
    TRequestRef Req, int AcocCodigo, int Atipo, const std::string& Adata,
    const std::string& numero_cheque) {
    using namespace conTicagemDAODetail;
    db::TBoundValues values;
    const std::string source =
        Source("CON_TICAGEM", Req, AcocCodigo, Atipo, Adata, &numero_cheque, values);
    const TModelTable& table = TConTicagem::ModelTable();
    TLibFunctionsDatabase::RequireNumberValues(table, QueryOf(Req));
    // The filter's values join those of the source in the same object, so binding has to wait
    // until the whole condition is built. The source is wrapped as T so that the query's
    // conditions apply to its result columns.
    const std::string condition = db::getFilter(table, QueryOf(Req), false, values);
    auto data = FConnection.GetDataSet(" SELECT  T.* FROM (" + source + ") AS T " +
                                           (condition.empty() ? "" : " WHERE " + condition) +
                                           db::QueryOrder(table, QueryOf(Req)),
                                       false);
    values.BindTo(*data);
    data->open();
    TClientDataSet& rows = data->DataSet();
    // No row gives null, which the grouped listing tests before it copies the items.
    if (rows.IsEmpty())
        return nullptr;
    rows.First();
    auto list = std::make_shared<TConTicagemItenssList>(kConTicagemItenssMember);
    FillRecordArray(rows, list->Items);
    return list;
}

TSaldoConciliacao TconTicagemDAO::getSaldosConciliacao(TRequestRef Req, int AcocCodigo, int Atipo,
                                                       const std::string& Adata) {
    using namespace conTicagemDAODetail;
    db::TBoundValues values;
    // Must run before the balance query is bound, since that query reuses the entity, exercise,
    // account and date values set here.
    const std::string rows =
        Source("CON_TICAGEM", Req, AcocCodigo, Atipo, Adata, nullptr, values);
    TKvDadosCompetencia dados = ContextOf(Req);
    // The entity goes in as a list with a comma on both sides, so entity 5 is sent as ",5,".
    values.Set("TIC_ENTIDADES", "," + std::to_string(dados.entidade) + ",");
    const std::string sql =
        " SELECT CAST(SUM(X.TOTAL_CONCILIACAO) AS DM_NUM18_2) TOTALCONCILIACAO,"
        " CAST(SUM(X.SALDO_CONTABIL) AS DM_NUM18_2) SALDOCONTABIL,"
        " CAST(SUM(X.TOTAL_CONCILIACAO) + SUM(X.SALDO_CONTABIL) AS DM_NUM18_2) SALDOEXTRATO,"
        " CAST(SUM(X.LANCAMENTO_MANUAL) AS DM_NUM18_2) SALDOLANCMANUAL FROM ("
        " SELECT CAST(S.COC_SALDO AS NUMERIC(18,2)) SALDO_CONTABIL,"
        " CAST(0 AS NUMERIC(18,2)) TOTAL_CONCILIACAO, CAST(0 AS NUMERIC(18,2)) LANCAMENTO_MANUAL"
        " FROM SEL_SALDO_CC(:TIC_ENT, :TIC_EXE, 0, :TIC_COC, :TIC_COC, :TIC_DATA, 0, 0,"
        " CAST(:TIC_ENTIDADES AS VARCHAR(2000))) S"
        " UNION ALL"
        " SELECT CAST(0 AS NUMERIC(18,2)),"
        " CAST(COALESCE(SUM(IIF(R.CCL_CHEQUE_TICADO = 0,"
        " IIF(R.CCL_OPERACAO = 'CD', -R.CCL_VALOR, R.CCL_VALOR), 0)), 0) AS NUMERIC(18,2)),"
        " CAST(COALESCE(SUM(IIF(R.LANCAMENTO_MANUAL = 1,"
        " IIF(R.CCL_OPERACAO = 'CD', R.CCL_VALOR, -R.CCL_VALOR), 0)), 0) AS NUMERIC(18,2))"
        " FROM (" + rows + ") R) X";
    auto data = FConnection.GetDataSet(sql, false);
    values.BindTo(*data);
    data->open();
    TSaldoConciliacao saldo;
    TClientDataSet& result = data->DataSet();
    if (result.IsEmpty())
        return saldo;
    result.First();
    // A null amount reads as zero, as do the balances when the result has no row.
    const auto amount = [&](const char* AName) {
        const TFieldValue value = result.ValueByName(AName);
        return value.IsNull() ? 0.0 : value.AsFloat();
    };
    saldo.totalconciliacao = amount("TOTALCONCILIACAO");
    saldo.saldocontabil = amount("SALDOCONTABIL");
    saldo.saldoextrato = amount("SALDOEXTRATO");
    saldo.saldolancmanual = amount("SALDOLANCMANUAL");
    return saldo;
}

namespace conTicagemDAODetail {

// Raises without a filter. With consolidado 1 the range is 1 to 99999; otherwise it is the given
// entity alone. The selected entities are written into the caller's own filter, and since this
// runs again for master rows, repeating it with the same entity must leave the same text.
TReportValues ReportValues(TReportParams& AParams, int AExercicio, int AEntidade) {
    if (!AParams.filter)
        throw std::runtime_error("Não foi encontrado os parâmetros para a requisição.");
    TReportValues v;
    v.Exercicio = AExercicio;
    v.Entidade = AEntidade;
    v.Filter = AParams.filter.get();
    if (TAscii::Trim(v.Filter->strentidadesselecionadas).empty() || v.Filter->consolidado == 0)
        v.Filter->strentidadesselecionadas = std::to_string(AEntidade);
    v.EntidadeDe = v.Filter->consolidado == 1 ? 1 : AEntidade;
    v.EntidadeAte = v.Filter->consolidado == 1 ? 99999 : AEntidade;
    return v;
}

// A null column reads as 0, so the SQL built from it still has a number in that place.
int CursorInt(const IDataSetCursor& ADataSet, const char* AName) {
    const TFieldValue value = ADataSet.ValueByName(AName);
    return value.IsNull() ? 0 : static_cast<int>(value.AsInteger());
}

}  // namespace conTicagemDAODetail

std::shared_ptr<IDataSet> TconTicagemDAO::getConciliacaoMesmaFolhaReport(TReportParams& Aparams) {
    using namespace conTicagemDAODetail;
    const int exercicio = Exercicio(Aparams);
    const TReportValues v = ReportValues(Aparams, exercicio, Entidade(Aparams));
    const TFilterReport& f = *v.Filter;
    // EXISTS returns a bank once however many of its accounts qualify, where a join would repeat
    // it.
    std::string sql = " SELECT B.* FROM CON_BANCO B WHERE B.BAN_CODIGO BETWEEN " + N(Ban1(f)) +
                      " AND " + N(IntText(f.ban2, "ban2")) +
                      " AND EXISTS(SELECT 1 FROM CON_CONTA_CORRENTE C WHERE C.BAN_CODIGO ="
                      " B.BAN_CODIGO AND" +
                      AccountConditions(v, "C");
    // Added before the parenthesis closes, so that it tests the accounts inside EXISTS and not the
    // bank.
    if (TAscii::Trim(f.contaencerradas) == "0")
        sql += NotClosed(v, "C");
    sql += ") ORDER BY B.BAN_CODIGO";
    auto data = FConnection.GetDataSet(sql, false);
    data->open();
    return data;
}

std::string TconTicagemDAO::getContaCorrenteReport(TReportParams& Aparams,
                                                   const IDataSetCursor& ADataSet) {
    using namespace conTicagemDAODetail;
    const int exercicio = Exercicio(Aparams);
    const int entidade = Entidade(Aparams);
    Competencia(Aparams);
    const TReportValues v = ReportValues(Aparams, exercicio, entidade);
    // The account conditions repeat those that selected the bank, so a printed bank has at least
    // one account under it; a change to one query belongs in the other too. The agency's own
    // number comes first, and the account's text stands in when no agency row matches.
    std::string sql =
        " SELECT C.ENT_CODIGO, C.COC_CODIGO, COALESCE(A.AGE_AGENCIA, C.COC_AGENCIA) AS"
        " COC_AGENCIA, C.COC_CONTA, C.COC_DESCRICAO FROM CON_CONTA_CORRENTE C"
        " LEFT JOIN CON_AGENCIA A ON A.AGE_CODIGO = C.AGE_CODIGO WHERE C.BAN_CODIGO = " +
        N(CursorInt(ADataSet, "BAN_CODIGO")) + " AND" + AccountConditions(v, "C");
    // Closed accounts follow "contaencerradas" here too, as in the per-account layout.
    if (TAscii::Trim(v.Filter->contaencerradas) == "0")
        sql += NotClosed(v, "C");
    return sql + " ORDER BY C.ENT_CODIGO, C.COC_CODIGO";
}

std::shared_ptr<IDataSet> TconTicagemDAO::getConciliacaoReport(TReportParams& Aparams) {
    using namespace conTicagemDAODetail;
    // Tested before the exercise and entity are read from the parameters.
    if (!Aparams.filter)
        throw std::runtime_error("Não foi encontrado os parâmetros para a requisição.");
    const int exercicio = Exercicio(Aparams);
    const TReportValues v = ReportValues(Aparams, exercicio, Entidade(Aparams));
    const TFilterReport& f = *v.Filter;
    // The bank is an inner join, so an account without a bank row is left out, while one without
    // an agency row stays through the left join.
    std::string sql =
        " SELECT C.ENT_CODIGO, C.COC_CODIGO, COALESCE(A.AGE_AGENCIA, C.COC_AGENCIA) AS"
        " COC_AGENCIA, C.COC_CONTA, C.COC_DESCRICAO, B.BAN_NOME FROM CON_CONTA_CORRENTE C"
        " JOIN CON_BANCO B ON B.BAN_CODIGO = C.BAN_CODIGO"
        " LEFT JOIN CON_AGENCIA A ON A.AGE_CODIGO = C.AGE_CODIGO WHERE" +
        AccountConditions(v, "C") + " AND C.BAN_CODIGO BETWEEN " + N(Ban1(f)) + " AND " +
        N(IntText(f.ban2, "ban2"));
    if (TAscii::Trim(f.contaencerradas) == "0")
        sql += NotClosed(v, "C");
    sql += " ORDER BY C.ENT_CODIGO, C.COC_CODIGO";
    auto data = FConnection.GetDataSet(sql, false);
    data->open();
    return data;
}

std::string TconTicagemDAO::getConTicagemReport(TReportParams& Aparams,
                                                const IDataSetCursor& ADataSet) {
    using namespace conTicagemDAODetail;
    const int exercicio = Exercicio(Aparams);
    const int entidade = Entidade(Aparams);
    Competencia(Aparams);
    const TReportValues v = ReportValues(Aparams, exercicio, entidade);
    // The month is the reconciliation date's, as on the screen (not the request's month).
    const int month = ReferenceDate(v.Filter->data_final).Decode().Month;
    // Entity and account come from the current account row, because a consolidated print spans
    // several entities; the exercise is still that of the print's parameters. The type is fixed at
    // 1.
    return " SELECT * FROM CON_TICAGEM(" + N(CursorInt(ADataSet, "ENT_CODIGO")) + ", " +
           N(exercicio) + ", " + N(month) + ", " +
           TLibFunctions::DateToFBDate(v.Filter->data_final) + ", " +
           N(CursorInt(ADataSet, "COC_CODIGO")) + ", 1)";
}
