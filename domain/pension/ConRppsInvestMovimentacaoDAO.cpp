/*
 * Reads, saves, checks and deletes investment movements in CON_RPPS_INVEST_MOVIMENTACAO, with the
 * bank entries and revenue links that go with them, all over the shared FConnection. Methods that
 * take a request get the exercise, entity and month from ContextOf; the others get their keys as
 * arguments or from the record. AppendEditRecord prepares the values, looks for a stored row, then
 * updates it or inserts a new one, and copies the database's links back into the same record.
 * DeleteLancamentosBancarios depends on two of those links. VerificaExclusao holds deletion rules
 * that the DELETE statements do not repeat, so it belongs before DeleteRecordById.
 */
#include "domain/pension/ConRppsInvestMovimentacaoDAO.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/DateTime.hpp"
#include "framework/ModelList.hpp"
#include "framework/PostingMonths.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConRppsInvestMovimentacaoDAODetail {

// True when the path contains "/detalhe" at any position, not only at its end. A request without a
// view counts as a normal list.
bool Detail(TRequestRef Req) {
    return Req.View() != nullptr && Req.View()->Path().find("/detalhe") != std::string::npos;
}

// Gives a borrowed pointer into the request's view, so it must not outlive that view. Null means
// there is no view, which callers have to tell apart from an empty set of filters.
const TQueryDict* Query(TRequestRef Req) {
    return Req.View() != nullptr ? &Req.View()->QueryValues() : nullptr;
}

// The columns every movement read gives: the stored ones (alias I) and what the lists add.
constexpr const char* kColumns =
    " R.DESCRICAO,"
    " CAST(CASE ABS(I.INVAR_TIPOOPERACAO) WHEN 1 THEN 'Saldo' WHEN 2 THEN 'Aplicação'"
    " WHEN 3 THEN 'Resgate' WHEN 4 THEN 'Valorização' WHEN 5 THEN 'Desvalorização'"
    " ELSE '' END AS VARCHAR(20)) AS TIPOOPERACAO,"
    " IIF(I.INVAR_TIPOOPERACAO < 0, CAST('Lançamento de Inicialização IPC 14 ' AS VARCHAR(40)),"
    " CAST('' AS VARCHAR(40))) AS IPC14,"
    " CAST(CASE WHEN I.INVAR_TIPOOPERACAO > 0 THEN 'Última Alteração ' ||"
    " COALESCE(U.USER_NOME, U.USER_NAME, '') || ' em ' ||"
    " COALESCE((SELECT D.RETORNA FROM PREENCHE_DATA(I.DATAMOD) D), '')"
    " WHEN I.INVAR_TIPOOPERACAO < 0 AND COALESCE(I.USUARIO, 0) = 0"
    " THEN 'Importação Original do Sistema'"
    " ELSE 'Registro Alterado após Importação por ' || COALESCE(U.USER_NOME, U.USER_NAME, '') ||"
    " ' em ' || COALESCE((SELECT D.RETORNA FROM PREENCHE_DATA(I.DATAMOD) D), '')"
    " END AS VARCHAR(400)) AS USUARIO_ALTERACAO,"
    " I.MOV_CODIGO, I.EXE_ANO, I.ENT_CODIGO, I.INVS_ANO, I.INVS_NUMINVESTIMENTO, I.TINV_CODIGO,"
    " I.INVAR_TIPOOPERACAO, I.INVAR_DATA, I.INVAR_NUMAPR, I.INVAR_ANO, I.INVAR_QTDEQUOTA,"
    " I.INVAR_VALORQUOTA, I.INVAR_VALORTOTAL, I.INVAR_VALORPATRIMLIQDOFUNDO,"
    " I.INVAR_RENT_PERIODO, I.INVAR_RENT_MENSALMEDIA, I.VERSAO_ESTADO, I.REGISTRA_IPC14,"
    " I.LVR_RAZAO_FINANCEIRO_INI, I.LVR_RAZAO_FINANCEIRO, I.NCLVR_LCTO, I.COC_CODIGO,"
    " I.PRINCIPAL, I.PROTOCOLO, I.MES, I.SALDO_AUTOMATICO, I.TIPO_RESGATE, I.INVAR_PERDA,"
    " I.USUARIO, I.DATAMOD, I.ID_INVESTIMENTO, I.ID, I.ID_LVRDIARIO, IV.TINV_DESCRICAO";

// The movements of the exercise :MV_EXE and entity :MV_ENT. A movement whose investment type
// is none is still listed.
const std::string kMovements = std::string("SELECT") + kColumns +
                               " FROM CON_RPPS_INVEST_MOVIMENTACAO I"
                               " LEFT JOIN CON_SYS_USERS U ON (I.USUARIO = U.USER_ID)"
                               " JOIN CON_RPPS_INVESTIMENTO R ON (I.ID_INVESTIMENTO = R.ID)"
                               " LEFT JOIN TI_TIPO_INVESTIMENTO IV ON (R.ID_TIPOINVEST = IV.ID)"
                               " WHERE I.EXE_ANO = :MV_EXE AND I.ENT_CODIGO = :MV_ENT";

// The same, of the investments that have no movement in an earlier exercise, initialisations
// only.
const std::string kInitialMovements =
    kMovements +
    " AND NOT EXISTS (SELECT 1 FROM CON_RPPS_INVEST_MOVIMENTACAO F"
    " WHERE F.ID_INVESTIMENTO = I.ID_INVESTIMENTO AND F.EXE_ANO < I.EXE_ANO)"
    " AND I.INVAR_TIPOOPERACAO < 0";

// The columns a write sets besides the number, the exercise and the entity, in this order.
constexpr const char* kWritten[] = {"INVS_ANO",
                                    "INVS_NUMINVESTIMENTO",
                                    "TINV_CODIGO",
                                    "INVAR_TIPOOPERACAO",
                                    "INVAR_DATA",
                                    "INVAR_NUMAPR",
                                    "INVAR_ANO",
                                    "INVAR_QTDEQUOTA",
                                    "INVAR_VALORQUOTA",
                                    "INVAR_VALORTOTAL",
                                    "INVAR_VALORPATRIMLIQDOFUNDO",
                                    "INVAR_RENT_PERIODO",
                                    "INVAR_RENT_MENSALMEDIA",
                                    "VERSAO_ESTADO",
                                    "REGISTRA_IPC14",
                                    "COC_CODIGO",
                                    "PRINCIPAL",
                                    "MES",
                                    "SALDO_AUTOMATICO",
                                    "TIPO_RESGATE",
                                    "INVAR_PERDA",
                                    "USUARIO",
                                    "ID_INVESTIMENTO"};

// Appended to both the UPDATE and the INSERT, so either one gives TakeReturned the same columns.
// ID and the LVR links are not among the columns a write sets, and MOV_CODIGO may be computed
// inside the INSERT, so the record can learn them only from here.
constexpr const char* kReturning =
    " RETURNING ID, LVR_RAZAO_FINANCEIRO, LVR_RAZAO_FINANCEIRO_INI, ID_LVRDIARIO, MOV_CODIGO";

// How many times a new number is tried when other saves take the ones before it.
constexpr int kNumberAttempts = 20;

// A plain integer: null only for the no-value sentinel.
TFieldValue Plain(int AValue) {
    // Zero and other negative numbers pass through. INVAR_TIPOOPERACAO relies on this, because its
    // sign marks an initialisation: -2 has to be stored as -2, not as null.
    return AValue == kNullInt ? TFieldValue() : TFieldValue(AValue);
}

// An optional code: null when negative (the no-value sentinel included).
TFieldValue NullWhenNegative(int AValue) {
    // Zero is kept as a real code; only values below it become null.
    return AValue < 0 ? TFieldValue() : TFieldValue(AValue);
}

// A text: trimmed, null when blank or the no-value text.
TFieldValue TextOrNull(const std::string& AValue) {
    // Trimming comes before the comparisons, so a text of spaces only and a padded no-value text
    // both end up null.
    const std::string text = TAscii::Trim(AValue);
    if (text.empty() || text == "-987654321")
        return TFieldValue();
    return TFieldValue(text);
}

// A pt-BR date text as a date; blank is null, anything else that is no date raises.
TFieldValue DateOrNull(const std::string& AValue) {
    // The trim also shapes an empty input mask: "  /  /    " becomes "/  /", which is why the test
    // below has that form next to the one with underscores.
    const std::string text = TAscii::Trim(AValue);
    if (text.empty() || text == "__/__/____" || text == "/  /")
        return TFieldValue();
    return TFieldValue(StrToDateOnly(text));
}

// Reverse of Plain for values read back: a database null becomes kNullInt, so a link that was
// never set can be told from a link of 0.
int IntOf(const TFieldValue& AValue) {
    if (AValue.IsNull())
        return kNullInt;
    // Read as 64 bits first so the range can be tested before narrowing. A value such as
    // 3000000000 becomes kNullInt instead of wrapping round to some other id.
    const int64_t whole = AValue.AsInteger();
    return whole >= INT32_MIN && whole <= INT32_MAX ? static_cast<int>(whole) : kNullInt;
}

// The values of the written columns of AMovimentacao, by column name.
TLibFunctionsDatabase::TBoundValues WrittenValues(const TConRppsInvestMovimentacao& m) {
    // The names set here must match kWritten one for one, because the SQL builds its parameter
    // marks from that list and BindTo fills them from these values. A new column has to be added
    // in both places.
    TLibFunctionsDatabase::TBoundValues values;
    values.Set("INVS_ANO", Plain(m.Finvs_ano));
    values.Set("INVS_NUMINVESTIMENTO", Plain(m.Finvs_numinvestimento));
    values.Set("TINV_CODIGO", Plain(m.Ftinv_codigo));
    values.Set("INVAR_TIPOOPERACAO", Plain(m.Finvar_tipooperacao));
    // The step that can raise on bad user input: a text that is neither blank nor a date throws
    // here, before a statement exists.
    values.Set("INVAR_DATA", DateOrNull(m.Finvar_data));
    values.Set("INVAR_NUMAPR", Plain(m.Finvar_numapr));
    values.Set("INVAR_ANO", Plain(m.Finvar_ano));
    // Quantities, amounts and rates are stored as they are, without the null helpers, so a zero is
    // written as zero.
    values.Set("INVAR_QTDEQUOTA", TFieldValue(m.Finvar_qtdequota));
    values.Set("INVAR_VALORQUOTA", TFieldValue(m.Finvar_valorquota));
    values.Set("INVAR_VALORTOTAL", TFieldValue(m.Finvar_valortotal));
    values.Set("INVAR_VALORPATRIMLIQDOFUNDO", TFieldValue(m.Finvar_valorpatrimliqdofundo));
    values.Set("INVAR_RENT_PERIODO", TFieldValue(m.Finvar_rent_periodo));
    values.Set("INVAR_RENT_MENSALMEDIA", TFieldValue(m.Finvar_rent_mensalmedia));
    // An empty state code is the empty text: the checks match rows stored without one.
    values.Set("VERSAO_ESTADO", TFieldValue(TLibFunctions::getVersaoEstado()));
    // For this code, COC_CODIGO and TIPO_RESGATE any negative number means "not given", unlike the
    // columns that go through Plain.
    values.Set("REGISTRA_IPC14", NullWhenNegative(m.Fregistra_ipc14));
    values.Set("COC_CODIGO", NullWhenNegative(m.Fcoc_codigo));
    values.Set("PRINCIPAL", Plain(m.Fprincipal));
    values.Set("MES", Plain(m.Fmes));
    values.Set("SALDO_AUTOMATICO", TextOrNull(m.Fsaldo_automatico));
    values.Set("TIPO_RESGATE", NullWhenNegative(m.Ftipo_resgate));
    values.Set("INVAR_PERDA", TFieldValue(m.Finvar_perda));
    values.Set("USUARIO", Plain(m.Fusuario));
    values.Set("ID_INVESTIMENTO", Plain(m.Fid_investimento));
    return values;
}

// Copies the returned links of the stored row into the record.
void TakeReturned(TConRppsInvestMovimentacao& m, TClientDataSet& ARows) {
    // An UPDATE whose row was deleted after the lookup returns no row. Raising here keeps the
    // caller from taking that for a successful save.
    if (ARows.IsEmpty())
        throw std::runtime_error("Movimentação do Investimento não encontrada.");
    ARows.First();
    // From here on the record is changed in place. A link that is null in the database overwrites
    // an older value in the record with kNullInt, so no outdated link survives a save.
    m.Fid = IntOf(ARows.ValueByName("ID"));
    m.Flvr_razao_financeiro = IntOf(ARows.ValueByName("LVR_RAZAO_FINANCEIRO"));
    m.Flvr_razao_financeiro_ini = IntOf(ARows.ValueByName("LVR_RAZAO_FINANCEIRO_INI"));
    m.Fid_lvrdiario = IntOf(ARows.ValueByName("ID_LVRDIARIO"));
    m.Fmov_codigo = IntOf(ARows.ValueByName("MOV_CODIGO"));
    if (m.Fid == kNullInt)
        throw std::runtime_error("Movimentação do Investimento não encontrada.");
}

// Null and blank both become the empty text, so callers need a single emptiness test.
std::string Text(const TFieldValue& AValue) {
    return AValue.IsNull() ? std::string() : TAscii::Trim(AValue.AsString());
}

}  // namespace ConRppsInvestMovimentacaoDAODetail

// Lists the movements of the request's exercise and entity, ordered by number. The id breaks ties,
// which keeps the order of rows stable where a number is repeated.
std::shared_ptr<TConRppsInvestMovimentacaosList>
TConRppsInvestMovimentacaoDAO::getConRppsInvestMovimentacao(TRequestRef Req) {
    using namespace ConRppsInvestMovimentacaoDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("MV_EXE", dados.exercicio);
    scope.Set("MV_ENT", dados.entidade);
    // A "/detalhe" path hands over an empty request, so the list is opened without the request's
    // paging. The query values are still passed separately, so filters apply on both kinds of
    // path.
    return TLibFunctionsDatabase::OpenModelList<TConRppsInvestMovimentacao>(
        Detail(Req) ? TRequestRef() : Req, FConnection, kMovements,
        kConRppsInvestMovimentacaosMember, Query(Req), std::move(scope),
        " ORDER BY MOV_CODIGO, ID");
}

std::shared_ptr<TConRppsInvestMovimentacaosList>
TConRppsInvestMovimentacaoDAO::getConRppsInvestMovimentacaoInicio(TRequestRef Req) {
    // Uses the request's own query values as the filter; the overload below lets a caller supply a
    // different set for the same request.
    return getConRppsInvestMovimentacaoInicio(Req, RequestQuery(Req));
}

std::shared_ptr<TConRppsInvestMovimentacaosList>
TConRppsInvestMovimentacaoDAO::getConRppsInvestMovimentacaoInicio(TRequestRef Req,
                                                                  const TQueryDict& AFilter) {
    using namespace ConRppsInvestMovimentacaoDAODetail;
    // The scope still comes from the request even when the filter is the caller's own, so AFilter
    // does not set the exercise or the entity bound here.
    const TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("MV_EXE", dados.exercicio);
    scope.Set("MV_ENT", dados.entidade);
    // Counted for the paging block on every path, "/detalhe" included.
    return TLibFunctionsDatabase::OpenModelList<TConRppsInvestMovimentacao>(
        Req, FConnection, kInitialMovements, kConRppsInvestMovimentacaosMember, &AFilter,
        std::move(scope), " ORDER BY MOV_CODIGO, ID");
}

// Saves a movement and returns the same object, refreshed from the stored row. With a positive
// number it updates the row of that number, or inserts one under that number if none exists.
// Without a number, a tpPut with a positive id updates that row. In the remaining cases, including
// an id that is not found, a new row is inserted with the next free number.
TConRppsInvestMovimentacao& TConRppsInvestMovimentacaoDAO::AppendEditRecord(
    TConRppsInvestMovimentacao& AMovimentacao, TTipoAcaoGravar ATipoAcaoGravar) {
    using namespace ConRppsInvestMovimentacaoDAODetail;
    TConRppsInvestMovimentacao& m = AMovimentacao;
    // Taken first: a date that is none fails before anything is written.
    const TLibFunctionsDatabase::TBoundValues written = WrittenValues(m);
    // The number wins over the id: if both are given, the id only helps to choose between rows
    // that share the number.
    const bool numbered = m.Fmov_codigo != kNullInt && m.Fmov_codigo > 0;
    // The action matters only here. A numbered record is looked up and updated whatever
    // ATipoAcaoGravar says.
    const bool byId =
        !numbered && ATipoAcaoGravar == TTipoAcaoGravar::tpPut && m.Fid != kNullInt && m.Fid > 0;

    // The stored movement this write updates: the one of its number (the record's row first
    // where an older database repeats the number), or of its id for an update without one.
    int target = kNullInt;
    if (numbered || byId) {
        // With number 42 stored under ids 7 and 9, a record of id 7 gets row 7, since its sort key
        // is 0 and the other's is 1. A record without an id gives both rows key 1, and the higher
        // id, 9, is taken. Entity and exercise are part of both lookups, so a row of another
        // entity or year is not picked.
        auto found = FConnection.GetDataSet(
            numbered ? "SELECT FIRST 1 M.ID FROM CON_RPPS_INVEST_MOVIMENTACAO M"
                       " WHERE M.ENT_CODIGO = :ENT AND M.EXE_ANO = :EXE AND M.MOV_CODIGO = :MOV"
                       " ORDER BY IIF(M.ID = :ID, 0, 1), M.ID DESC"
                     : "SELECT FIRST 1 M.ID FROM CON_RPPS_INVEST_MOVIMENTACAO M"
                       " WHERE M.ENT_CODIGO = :ENT AND M.EXE_ANO = :EXE AND M.ID = :ID",
            false);
        // ID is bound for both statements: one uses it for sorting, the other for matching. A
        // missing id is bound as null, which in the sorting case equals no row.
        found->addParameter("ENT", Plain(m.Fent_codigo))
            .addParameter("EXE", Plain(m.Fexe_ano))
            .addParameter("ID", Plain(m.Fid));
        // Only the statement by number has a :MOV mark, so the parameter is added only for it.
        if (numbered)
            found->addParameter("MOV", m.Fmov_codigo);
        found->open();
        TClientDataSet& rows = found->DataSet();
        if (!rows.IsEmpty()) {
            rows.First();
            target = IntOf(rows.ValueByName("ID"));
        }
    }

    // kNullInt here means that nothing was looked up or that nothing was found; both cases go on
    // to the INSERT below.
    if (target != kNullInt) {
        // Builds " INVS_ANO = :INVS_ANO, INVS_NUMINVESTIMENTO = :INVS_NUMINVESTIMENTO" and so on.
        // Number, exercise and entity are not in kWritten, so an update leaves these keys of the
        // row as stored.
        std::string sets;
        for (const char* column : kWritten)
            sets += std::string(sets.empty() ? " " : ", ") + column + " = :" + column;
        auto stored =
            FConnection.GetDataSet(std::string("UPDATE CON_RPPS_INVEST_MOVIMENTACAO SET") + sets +
                                       ", DATAMOD = CURRENT_DATE WHERE ID = :TARGET" + kReturning,
                                   false);
        written.BindTo(*stored);
        stored->addParameter("TARGET", target);
        // Opened like a query rather than executed, because the RETURNING clause gives back a row
        // that TakeReturned needs.
        stored->open();
        TakeReturned(m, stored->DataSet());
        return m;
    }

    // Columns and marks grow in the same loop, so their order cannot drift apart. The three keys
    // come first and their marks are written by hand in the INSERT, which is why each entry in
    // marks starts with a comma.
    std::string columns = "MOV_CODIGO, EXE_ANO, ENT_CODIGO";
    std::string marks;
    for (const char* column : kWritten) {
        columns += std::string(", ") + column;
        marks += std::string(", :") + column;
    }
    // The next number is computed by the database inside the INSERT, per exercise and entity: with
    // 41 as the highest it gives 42, and with no rows COALESCE gives 0 + 1 = 1.
    const std::string number =
        numbered ? std::string(":MOV")
                 : std::string(
                       "(SELECT COALESCE(MAX(E.MOV_CODIGO), 0) + 1 FROM"
                       " CON_RPPS_INVEST_MOVIMENTACAO E WHERE E.EXE_ANO = :EXE_ANO"
                       " AND E.ENT_CODIGO = :ENT_CODIGO)");
    const std::string insert = "INSERT INTO CON_RPPS_INVEST_MOVIMENTACAO (" + columns +
                               ", DATAMOD) VALUES (" + number + ", :EXE_ANO, :ENT_CODIGO" + marks +
                               ", CURRENT_DATE)" + kReturning;
    // Each pass prepares the statement anew and binds everything again. As the subquery runs again
    // too, the number is taken from the rows present at that moment, not counted up from the
    // failed one. The loop ends by return or by throw; a clash on attempt 20 reaches the caller.
    for (int attempt = 1;; ++attempt) {
        auto stored = FConnection.GetDataSet(insert, false);
        written.BindTo(*stored);
        stored->addParameter("EXE_ANO", Plain(m.Fexe_ano))
            .addParameter("ENT_CODIGO", Plain(m.Fent_codigo));
        if (numbered)
            stored->addParameter("MOV", m.Fmov_codigo);
        // Only the execution is guarded, so an error from TakeReturned after a successful INSERT
        // is not caught here and cannot cause a second insert.
        try {
            stored->open();
        } catch (const TDatabaseError& e) {
            // Another save took the number meanwhile (the unique key of the number): the
            // statement was undone, the next number is tried. A given number stays refused.
            if (numbered || !e.IsUniqueViolation() || attempt >= kNumberAttempts)
                throw;
            continue;
        }
        // Gives the record the number the database chose, which the caller could not know before
        // the save.
        TakeReturned(m, stored->DataSet());
        return m;
    }
}

// Matches by id alone, whatever the entity. False means that no row was deleted: the id does not
// exist or the movement carries a protocol.
bool TConRppsInvestMovimentacaoDAO::DeleteRecordById(int AId) {
    using namespace ConRppsInvestMovimentacaoDAODetail;
    return FConnection.ExecuteSql(
               " DELETE FROM CON_RPPS_INVEST_MOVIMENTACAO WHERE ID = ?"
               " AND COALESCE(PROTOCOLO, '') = '' ",
               {TFieldValue(AId)}) > 0;
}

// Also requires the request's entity, so an id of another entity deletes nothing and gives false,
// just as an unknown id does.
bool TConRppsInvestMovimentacaoDAO::DeleteRecordById(TRequestRef Req, int AId) {
    using namespace ConRppsInvestMovimentacaoDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    return FConnection.ExecuteSql(
               " DELETE FROM CON_RPPS_INVEST_MOVIMENTACAO WHERE ID = ? AND ENT_CODIGO = ?"
               " AND COALESCE(PROTOCOLO, '') = '' ",
               {TFieldValue(AId), TFieldValue(dados.entidade)}) > 0;
}

// Looks for an account code in the investment's adjustments for the year that has no described
// entry in that year's chart of accounts. Returns one such code for the caller to show, or an
// empty text when there is none.
std::string TConRppsInvestMovimentacaoDAO::verificaClassificao(int AIdInvestimento, int AExeAno) {
    using namespace ConRppsInvestMovimentacaoDAODetail;
    // The outer join keeps adjustments without a matching account, and the IS NULL test then
    // selects them. An account that exists but has no ESPECIFICACAO is selected as well. There is
    // no ORDER BY, so with several hits the one returned is not fixed.
    auto data = FConnection.GetDataSet(
        " SELECT FIRST 1 A.PCASP_CODIGO FROM CON_RPPS_INVEST_AJUSTES A"
        " LEFT JOIN PLANO_CONTASPCASP P ON (A.ANO_MOVIMENTACAO = P.EXE_ANO"
        " AND A.PCASP_CODIGO = P.ETCE_CODIGO)"
        " WHERE A.ANO_MOVIMENTACAO = :EXE AND P.ESPECIFICACAO IS NULL"
        " AND A.ID_INVESTIMENTO = :INV",
        false);
    data->addParameter("EXE", AExeAno).addParameter("INV", AIdInvestimento).open();
    TClientDataSet& rows = data->DataSet();
    if (rows.IsEmpty())
        return {};
    rows.First();
    return Text(rows.ValueByName("PCASP_CODIGO"));
}

// True when the account carries each source that has a positive share of the revenue. If the
// revenue has sources of 60 and 40 percent and the account carries just the first, the count is 1
// and the answer is false. A revenue without such sources gives 0, so true.
bool TConRppsInvestMovimentacaoDAO::verifica_fonte_receita(int ACocCodigo, int AExeAno,
                                                           int AEntCodigo, int AReoCodigo) {
    // The sources of the revenue that the account does not carry; none means every one is.
    auto data = FConnection.GetDataSet(
        "SELECT COUNT(*) AS QTD FROM TBO_RECEITA_FONTE R"
        " WHERE R.REO_CODREDUZIDO = :REO AND COALESCE(R.PERC_FONTE, 0) > 0"
        " AND R.EXE_ANO = :EXE AND R.ENT_CODIGO = :ENT"
        " AND NOT EXISTS (SELECT 1 FROM CON_CONTA_CORRENTE_FONTE F"
        " WHERE F.ENT_CODIGO = R.ENT_CODIGO AND F.EXE_ANO = R.EXE_ANO"
        " AND F.FONTE_RECURSOS = R.FONTE_RECURSOS"
        " AND COALESCE(F.VERSAO_ESTADO, '') = COALESCE(R.VERSAO_ESTADO_FONTE, '')"
        " AND F.DESDOBRAMENTO_FONTE = R.DESDOBRAMENTO_FONTE"
        " AND F.FONTE_IDUSO = R.FONTE_IDUSO AND F.COC_CODIGO = :COC)",
        false);
    // The exercise and entity filter the revenue's sources only; the account's sources follow
    // through the comparison with R inside NOT EXISTS.
    data->addParameter("REO", AReoCodigo)
        .addParameter("EXE", AExeAno)
        .addParameter("ENT", AEntCodigo)
        .addParameter("COC", ACocCodigo)
        .open();
    TClientDataSet& rows = data->DataSet();
    if (rows.IsEmpty())
        return true;
    rows.First();
    return rows.ValueByName("QTD").AsInteger() == 0;
}

// Checks whether an account carries a source given as one composed text. A blank source passes
// without a query, so callers need not test for it.
bool TConRppsInvestMovimentacaoDAO::verifica_fonte_conta(int ACocCodigo, int AExeAno,
                                                         int AEntCodigo,
                                                         const std::string& AFonte) {
    using namespace ConRppsInvestMovimentacaoDAODetail;
    const std::string code = TAscii::Trim(AFonte);
    if (code.empty())
        return true;
    // The padding of the last part depends on the exercise. For use code 1, source 500 and detail
    // 5, the text compared is "1500.005" up to 2022 and "1500.0000005" from 2023 on, so AFonte
    // must arrive in the format of its year. Only these two literals are joined into the SQL; the
    // source itself is bound.
    const std::string width = AExeAno < 2023 ? "3" : "7";
    auto data = FConnection.GetDataSet(
        "SELECT FIRST 1 F.FONTE_RECURSOS FROM CON_CONTA_CORRENTE_FONTE F"
        " WHERE F.EXE_ANO = :EXE AND F.ENT_CODIGO = :ENT AND F.COC_CODIGO = :COC"
        " AND COALESCE(F.ATIVO, 'S') <> 'N'"
        " AND F.FONTE_IDUSO || F.FONTE_RECURSOS || '.' || LPAD(F.DESDOBRAMENTO_FONTE, " +
            width + ", '0') = :FONTE",
        false);
    data->addParameter("EXE", AExeAno)
        .addParameter("ENT", AEntCodigo)
        .addParameter("COC", ACocCodigo)
        .addParameter("FONTE", code)
        .open();
    // A source marked inactive with 'N' is not found, while a null ATIVO counts as active.
    TClientDataSet& rows = data->DataSet();
    if (rows.IsEmpty())
        return false;
    rows.First();
    return !Text(rows.ValueByName("FONTE_RECURSOS")).empty();
}

// Applies only to operation type 3 (Resgate) with a negative loss value. It is true when the
// non-blank sources all fall in one group, and false when both groups occur or no source is given.
bool TConRppsInvestMovimentacaoDAO::verifica_fonte_exercicio(
    int, int ATipoOperacao, const std::vector<std::string>& AFontes, double APerda) {
    // A loss of zero or above ends the check, so the value must arrive with a negative sign to
    // count as a loss.
    if (ATipoOperacao != 3 || !(APerda < 0))
        return false;
    bool current = false;
    bool other = false;
    for (const std::string& fonte : AFontes) {
        const std::string code = TAscii::Trim(fonte);
        if (code.empty())
            continue;
        // The second character decides the group: "01500" sets current and "02500" sets other, so
        // the two together give false while either one alone gives true. A code of one character
        // goes to other, and the length test keeps the index within the text.
        if (code.size() > 1 && code[1] == '1')
            current = true;
        else
            other = true;
    }
    return current != other;
}

// True means that no other movement has the same exercise, entity, investment, type, date, number,
// year and state version, so the entry may be made.
bool TConRppsInvestMovimentacaoDAO::verificaLancamento(int AExeAno, int AEntCodigo,
                                                       int ATipoOperacao, int AIdInvestimento,
                                                       const std::string& AData, int ANumapr,
                                                       int AAno, int AMovCodigo) {
    using namespace ConRppsInvestMovimentacaoDAODetail;
    // A blank date leaves nothing to compare and passes at once; a text that is no date raises, as
    // it does when saving.
    const TFieldValue date = DateOrNull(AData);
    if (date.IsNull())
        return true;
    auto data = FConnection.GetDataSet(
        "SELECT FIRST 1 M.ID FROM CON_RPPS_INVEST_MOVIMENTACAO M"
        " WHERE M.EXE_ANO = :EXE AND M.ENT_CODIGO = :ENT AND M.ID_INVESTIMENTO = :INV"
        " AND M.INVAR_TIPOOPERACAO = :TIPO AND M.INVAR_DATA = :DATA AND M.INVAR_NUMAPR = :NUMAPR"
        " AND COALESCE(M.VERSAO_ESTADO, '') = :VERSAO AND M.INVAR_ANO = :ANO"
        " AND COALESCE(M.MOV_CODIGO, 0) <> :MOV",
        false);
    // MOV keeps a movement from clashing with itself: editing number 42 leaves out the rows
    // numbered 42. A new movement, with no number or one below 1, binds 0, so all the numbered
    // rows are compared.
    data->addParameter("EXE", AExeAno)
        .addParameter("ENT", AEntCodigo)
        .addParameter("INV", Plain(AIdInvestimento))
        .addParameter("TIPO", Plain(ATipoOperacao))
        .addParameter("DATA", date)
        .addParameter("NUMAPR", Plain(ANumapr))
        .addParameter("VERSAO", TFieldValue(TLibFunctions::getVersaoEstado()))
        .addParameter("ANO", Plain(AAno))
        .addParameter("MOV", AMovCodigo == kNullInt || AMovCodigo < 1 ? 0 : AMovCodigo)
        .open();
    return data->DataSet().IsEmpty();
}

// Null is returned both for an unknown id and for a movement of another entity, so callers cannot
// tell the two apart. It selects the table's own columns only, so the texts the lists add by
// joins, such as DESCRICAO, are not read here.
std::shared_ptr<TConRppsInvestMovimentacao> TConRppsInvestMovimentacaoDAO::getById(TRequestRef Req,
                                                                                   int AId) {
    using namespace ConRppsInvestMovimentacaoDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    auto data = FConnection.GetDataSet(
        "SELECT M.* FROM CON_RPPS_INVEST_MOVIMENTACAO M WHERE M.ID = :ID AND M.ENT_CODIGO = :ENT",
        false);
    data->addParameter("ID", AId).addParameter("ENT", dados.entidade).open();
    TClientDataSet& rows = data->DataSet();
    if (rows.IsEmpty())
        return nullptr;
    rows.First();
    auto movement = std::make_shared<TConRppsInvestMovimentacao>();
    TDAOFunctions::FillRecord(*movement, rows);
    return movement;
}

// Collects the reasons against deleting a movement instead of stopping at the first, so the user
// sees them together. It deletes nothing itself.
TReturnError TConRppsInvestMovimentacaoDAO::VerificaExclusao(TRequestRef Req, int AId) {
    TReturnError result = TReturnError::New();
    try {
        const TKvDadosCompetencia dados = ContextOf(Req);
        const auto movement = getById(Req, AId);
        // These stay 0 if the movement is not found or its date cannot be read. They then differ
        // from the selected exercise and month, so the period checks below refuse the deletion.
        int year = 0;
        int month = 0;
        if (movement) {
            // The no-value sentinel is excluded first, so that a missing type is not taken for an
            // initialisation, whose types are negative.
            if (movement->Finvar_tipooperacao != kNullInt && movement->Finvar_tipooperacao < 0)
                result.add(nullptr, "invarTipooperacao",
                           "Este Registro é de Inicialização da IPC 14. Não pode ser excluído.");
            if (!TAscii::Trim(movement->Fprotocolo).empty())
                result.add(nullptr, "protocolo",
                           "Esta Movimentação não pode ser excluída, pois a competência já foi "
                           "protocolada.");
            // The non-raising parse is used so that an unreadable date still lets the remaining
            // checks add their messages.
            if (const auto date = TryStrToDate(TAscii::Trim(movement->Finvar_data))) {
                const TDateTime::TParts parts = date->Decode();
                year = parts.Year;
                month = parts.Month;
            }
        }
        // Runs outside the block above because it works from the id, not from the loaded record.
        TPostingMonths(FConnection)
            .Stored(TPostedDocuments::PensionMovementById, {AId})
            .AddTo(result, "invarData");
        if (year != dados.exercicio)
            result.add(nullptr, "exeAno",
                       "Você está tentando excluir um registro com a data fora do exercício "
                       "selecionado. Não é permitido excluir um registro fora do exercício "
                       "selecionado no momento.");
        // Compares only the month; the year has its own check above. A date in March of another
        // year, with March selected, therefore gives the exercise message alone.
        if (month != dados.competencia)
            result.add(nullptr, "mes",
                       std::string("Atenção! você está tentando excluir um registro com a data "
                                   "no mês de ") +
                           MonthName(month) +
                           " Não é permitido excluir um registro fora do mês selecionado no "
                           "momento.");
    } catch (const std::exception& e) {
        // A failure, such as a database error, becomes one more entry, so the caller gets a
        // refusal with a text rather than an exception. Messages added before it are kept.
        result.add(nullptr, "undefined", e.what());
    }
    // Set last, after the catch, so that an entry added there also makes the status false.
    result.status = result.errorCount() == 0;
    return result;
}

// Computes what can be redeemed from an investment up to the date in the query value "data". An
// unknown investment gives a result with its default values; one without history gives its keys
// but no balances.
TSaldoResgate TConRppsInvestMovimentacaoDAO::verificaSaldoInvestimento(TRequestRef Req,
                                                                       int AIdInvestimento) {
    using namespace ConRppsInvestMovimentacaoDAODetail;
    std::string dateText;
    if (const TQueryDict* query = Query(Req)) {
        const auto it = query->find("data");
        if (it != query->end())
            dateText = TAscii::Trim(it->second);
    }
    // The date is mandatory: a request without a view, without the filter or with a blank one
    // throws before a query runs.
    if (dateText.empty())
        throw std::invalid_argument("O filtro data é obrigatório.");
    const TDateTime until = StrToDateOnly(dateText);
    const TKvDadosCompetencia dados = ContextOf(Req);

    TSaldoResgate result;
    auto investment = FConnection.GetDataSet(
        "SELECT I.INVS_NUMINVESTIMENTO, I.INVS_ANO, I.TINV_CODIGO FROM CON_RPPS_INVESTIMENTO I"
        " WHERE I.ID = :ID",
        false);
    investment->addParameter("ID", AIdInvestimento).open();
    TClientDataSet& found = investment->DataSet();
    if (found.IsEmpty())
        return result;
    found.First();
    // Turns null into 0 here, not into kNullInt as IntOf does, because these keys go straight on
    // as parameters of the history procedure.
    const auto whole = [](const TFieldValue& AValue) {
        return AValue.IsNull() ? 0 : static_cast<int>(AValue.AsInteger());
    };
    result.invs_numinvestimento = whole(found.ValueByName("INVS_NUMINVESTIMENTO"));
    result.invs_ano = whole(found.ValueByName("INVS_ANO"));
    result.tinv_codigo = whole(found.ValueByName("TINV_CODIGO"));

    // The history is read twice because the two sums cover different rows: applications count only
    // where PRINCIPAL is 1, gains and losses count on all rows up to the date. Each half fills the
    // other's column with 0, and the outer SUM merges them. The net valuation then goes into one
    // of two columns by its sign, so at most one of them differs from 0.
    auto balance = FConnection.GetDataSet(
        "SELECT INVS_NUMINVESTIMENTO, INVS_ANO, TINV_CODIGO, COC_CODIGO,"
        " SUM(APLICACAO) AS SALDO_APLICACAO,"
        " IIF(SUM(VALORIZACAO) > 0, SUM(VALORIZACAO), 0) AS SALDO_VALORIZACAO,"
        " IIF(SUM(VALORIZACAO) < 0, SUM(VALORIZACAO), 0) AS SALDO_DESVALORIZACAO"
        " FROM ("
        " SELECT H.INVS_NUMINVESTIMENTO, H.INVS_ANO, H.TINV_CODIGO, H.COC_CODIGO,"
        " COALESCE(SUM(H.APLICACAO), 0) AS APLICACAO, CAST(0 AS NUMERIC(18,2)) AS VALORIZACAO"
        " FROM SP_MOVIMENT_INVEST_HISTORICO(:MES, :EXE, :ENT, :INVS, :INVSANO, :TINV) H"
        " WHERE COALESCE(H.PRINCIPAL, 0) = 1 AND H.INVAR_DATA <= :DATA"
        " GROUP BY 1, 2, 3, 4"
        " UNION ALL"
        " SELECT H.INVS_NUMINVESTIMENTO, H.INVS_ANO, H.TINV_CODIGO, H.COC_CODIGO,"
        " CAST(0 AS NUMERIC(18,2)),"
        " SUM(COALESCE(H.VALORIZACAO, 0) + COALESCE(H.DESVALORIZACAO, 0))"
        " FROM SP_MOVIMENT_INVEST_HISTORICO(:MES, :EXE, :ENT, :INVS, :INVSANO, :TINV) H"
        " WHERE H.INVAR_DATA <= :DATA"
        " GROUP BY 1, 2, 3, 4) T"
        " GROUP BY INVS_NUMINVESTIMENTO, INVS_ANO, TINV_CODIGO, COC_CODIGO",
        false);
    // Each of these names stands in both halves of the UNION and is added once, by name.
    balance->addParameter("MES", dados.competencia)
        .addParameter("EXE", dados.exercicio)
        .addParameter("ENT", dados.entidade)
        .addParameter("INVS", result.invs_numinvestimento)
        .addParameter("INVSANO", result.invs_ano)
        .addParameter("TINV", result.tinv_codigo)
        .addParameter("DATA", until)
        .open();
    TClientDataSet& rows = balance->DataSet();
    if (rows.IsEmpty())
        return result;
    rows.First();
    // With applications of 1000 and a net valuation of 30, the result is 1000, 30 and 0. With
    // valuations of 150 and -200 the net is -50, so the row reads 1000, 0 and -50, and the test
    // below leaves only the -50.
    result.aplicacao = rows.ValueByName("SALDO_APLICACAO").AsFloat();
    result.valorizacao = rows.ValueByName("SALDO_VALORIZACAO").AsFloat();
    result.desvalorizacao = rows.ValueByName("SALDO_DESVALORIZACAO").AsFloat();
    // A net devaluation leaves nothing else to redeem.
    if (result.desvalorizacao < 0) {
        result.aplicacao = 0;
        result.valorizacao = 0;
    }
    return result;
}

// Removes the bank entries tied to a movement through its diary and ledger links. The record must
// hold the values of the stored row, as AppendEditRecord leaves them or as getById loads them.
bool TConRppsInvestMovimentacaoDAO::DeleteLancamentosBancarios(
    const TConRppsInvestMovimentacao& AMovimentacao) {
    using namespace ConRppsInvestMovimentacaoDAODetail;
    const TConRppsInvestMovimentacao& m = AMovimentacao;
    // Both links are needed to identify the entries, so one missing link ends the call without a
    // statement. False thus means either no links or no matching entries, and does not signal a
    // failure; a database error is not caught here.
    if (m.Fid_lvrdiario == kNullInt || m.Flvr_razao_financeiro == kNullInt)
        return false;
    return FConnection.ExecuteSql(
               "DELETE FROM CON_CC_LANCAMENTOS WHERE ENT_CODIGO = ? AND EXE_ANO = ?"
               " AND ID_LVRDIARIO = ? AND LVR_LANC_RAZAO = ?",
               {Plain(m.Fent_codigo), Plain(m.Fexe_ano), TFieldValue(m.Fid_lvrdiario),
                TFieldValue(m.Flvr_razao_financeiro)}) > 0;
}

// Finds the revenue tied to an investment for a year, with its pension settings. An investment
// that is missing or belongs to another entity gives nullopt, while one without a revenue gives a
// link whose codes are 0.
std::optional<TInvestimentoReceita> TConRppsInvestMovimentacaoDAO::getInvestimentoReceita(
    int AIdInvestimento, int AExeAno, int AEntCodigo) {
    // The adjustment is joined for the given year only, and by an outer join, so an investment
    // without one still gives a row. With several adjustments in the year, the one with the lowest
    // id is used.
    auto data = FConnection.GetDataSet(
        "SELECT FIRST 1 COALESCE(I.REO_CODIGO, AJ.REO_CODIGO) AS REO_CODIGO,"
        " I.REC_PREV_ORIG_RECURSO, I.REC_PREV_TIPO_UG, I.REC_PREV_UG,"
        " (SELECT FIRST 1 R.ID FROM TBO_RECEITA R"
        " WHERE R.REO_CODREDUZIDO = COALESCE(AJ.REO_CODIGO, I.REO_CODIGO)"
        " AND R.ENT_CODIGO = I.ENT_CODIGO AND R.EXE_ANO = :EXE) AS ID_RECEITA"
        " FROM CON_RPPS_INVESTIMENTO I"
        " LEFT JOIN CON_RPPS_INVEST_AJUSTES AJ ON (AJ.ID_INVESTIMENTO = I.ID"
        " AND AJ.ANO_MOVIMENTACAO = :EXE)"
        " WHERE I.ID = :ID AND I.ENT_CODIGO = :ENT"
        " ORDER BY AJ.ID",
        false);
    data->addParameter("ID", AIdInvestimento)
        .addParameter("EXE", AExeAno)
        .addParameter("ENT", AEntCodigo)
        .open();
    TClientDataSet& rows = data->DataSet();
    if (rows.IsEmpty())
        return std::nullopt;
    rows.First();
    // Null becomes 0, so callers test for 0 to see that a revenue id or code is absent.
    const auto whole = [](const TFieldValue& AValue) {
        return AValue.IsNull() ? 0 : static_cast<int>(AValue.AsInteger());
    };
    TInvestimentoReceita link;
    link.id_receita = whole(rows.ValueByName("ID_RECEITA"));
    link.reo_codigo = whole(rows.ValueByName("REO_CODIGO"));
    link.rec_prev_orig_recurso = whole(rows.ValueByName("REC_PREV_ORIG_RECURSO"));
    link.rec_prev_tipo_ug = whole(rows.ValueByName("REC_PREV_TIPO_UG"));
    link.rec_prev_ug = ConRppsInvestMovimentacaoDAODetail::Text(rows.ValueByName("REC_PREV_UG"));
    return link;
}

// Gives the ids of the revenue entries that point to a movement by its number, not by its id.
// Numbers restart per exercise and entity, so all three arguments are needed to identify the
// movement.
std::vector<int> TConRppsInvestMovimentacaoDAO::getReceitasMovimento(int AExeAno, int AEntCodigo,
                                                                     int AMovCodigo) {
    std::vector<int> ids;
    auto data = FConnection.GetDataSet(
        "SELECT L.ID FROM CON_LANC_RECEITA L WHERE L.EXE_ANO = :EXE AND L.ENT_CODIGO = :ENT"
        " AND L.MOV_INVESTIMENTO = :MOV ORDER BY L.ID",
        false);
    data->addParameter("EXE", AExeAno)
        .addParameter("ENT", AEntCodigo)
        .addParameter("MOV", AMovCodigo)
        .open();
    TClientDataSet& rows = data->DataSet();
    // Ids come in ascending order; a movement without revenue entries gives an empty list, not an
    // error.
    for (rows.First(); !rows.Eof(); rows.Next())
        ids.push_back(static_cast<int>(rows.ValueByName("ID").AsInteger()));
    return ids;
}
