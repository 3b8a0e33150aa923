/*
 * Reads, stores, checks and deletes lots, with the SQL kept as constants and assembled per call.
 * Lists and saves take entity and exercise from the request's context, not from the client's
 * fields. There are two ways to delete: by id, which clears the lot tables and is preceded by
 * VerificaExclusao, and by the lot's key, which also removes the accounting documents the lot
 * produced. Both work from dependent rows up to the lot. No transaction is opened here, so a
 * caller that wants all or nothing must hold one around the call.
 */
#include "domain/lots/IpcLoteDAO.hpp"

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/accounting/AccountingValidation.hpp"
#include "domain/creditors/CreditorValues.hpp"
#include "domain/creditors/RegisterListRead.hpp"
#include "domain/lots/IpcLoteStorage.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Filters.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace IpcLoteDAODetail {

namespace db = TLibFunctionsDatabase;
namespace values = TCreditorValues;

// The lot columns every list shows, with the lot's identity as one text and its type's letter.
constexpr const char* kLotColumns =
    "L.CDLOTE, L.IDSISTEMA, L.ANO, L.TPLOTE, L.DTINICIO, L.DTFIM, L.VLTOTAL, L.QTDTOTAL,"
    " L.SITUACAO, L.USUARIO, L.DATAMOD, L.ENT_CODIGO, L.ID, L.ANO_CONTABIL, L.MES_CONTABIL,"
    " L.CDLOTE || L.IDSISTEMA || L.ANO || L.TPLOTE || COALESCE(L.ENT_CODIGO, '') AS CHAVE,"
    " CASE L.TPLOTE WHEN 1 THEN 'L' WHEN 2 THEN 'C' WHEN 3 THEN 'B' ELSE 'X' END AS TIPOLOTE";

// A payroll lot once per commitment number and posting date of its rows of the competência.
constexpr const char* kPayrollRows =
    ", D.EMP_N_EMPENHO AS COD_LANCAMENTO, D.DTLANCAMENTO FROM IPC_LOTE L"
    " INNER JOIN IPC_ITEM_DOTACAO D ON D.ID_LOTE = L.ID AND D.COMPETENCIA = :LOT_MES";

// Only the entity's latest tax lot in situation 1 can be reversed.
constexpr const char* kLatestTaxLot =
    " AND L.IDSISTEMA = 4 AND L.SITUACAO = 1 AND L.CDLOTE = (SELECT COALESCE(MAX(M.CDLOTE), 0)"
    " FROM IPC_LOTE M WHERE M.IDSISTEMA = 4 AND M.SITUACAO = 1 AND M.ANO = L.ANO"
    " AND M.ENT_CODIGO = L.ENT_CODIGO)";

// Payroll rows whose commitment was neither annulled nor had its first liquidation annulled,
// and has no payment left that an annulment of its whole value does not cancel.
constexpr const char* kPayrollReversible =
    " AND NOT EXISTS(SELECT 1 FROM CON_EMPENHO_ANULACAO EA WHERE EA.EMP_N_EMPENHO ="
    " D.EMP_N_EMPENHO AND EA.ENT_CODIGO = D.ENT_CODIGO AND EA.EXE_ANO = L.ANO)"
    " AND NOT EXISTS(SELECT 1 FROM CON_LIQUIDACAO_ANULACAO LA WHERE LA.EMP_N_EMPENHO ="
    " D.EMP_N_EMPENHO AND LA.ENT_CODIGO = D.ENT_CODIGO AND LA.EXE_ANO = L.ANO"
    " AND LA.LIQ_NUMERO = 1)"
    " AND NOT EXISTS(SELECT 1 FROM CON_PAGAMENTO P WHERE P.EMP_N_EMPENHO = D.EMP_N_EMPENHO"
    " AND P.ENT_CODIGO = D.ENT_CODIGO AND P.EXE_ANO = L.ANO AND P.PAG_NUMERO > 0"
    " AND NOT EXISTS(SELECT 1 FROM CON_PAGAMENTO_ANUL PA WHERE PA.PAG_NUMERO = P.PAG_NUMERO"
    " AND PA.EMP_N_EMPENHO = P.EMP_N_EMPENHO AND PA.ENT_CODIGO = P.ENT_CODIGO"
    " AND PA.EXE_ANO = P.EXE_ANO AND PA.LIQ_NUMERO = P.LIQ_NUMERO"
    " AND PA.PAG_VALOR_ANULADO = P.PAG_VALOR))";

// Per lot code, the tax lots of the exercise whose items have a revenue heading of the entity.
constexpr const char* kRevenueLots =
    "SELECT L.CDLOTE, MAX(L.DTINICIO) AS DTINICIO, MAX(L.DTFIM) AS DTFIM,"
    " SUM(I.VALORPARCELA) AS VLTOTAL"
    " FROM IPC_LOTE L"
    " INNER JOIN IPC_ITEM I ON I.ID_LOTE = L.ID"
    " INNER JOIN TBO_RECEITA R ON R.REO_CODREDUZIDO = I.CDRUBRICA"
    " AND R.EXE_ANO = (CASE WHEN L.TPLOTE = 3 THEN I.ANO ELSE I.ANOIMPOSTO END)"
    " AND R.ENT_CODIGO = I.CDENTIDADECONTABIL"
    " WHERE L.IDSISTEMA = 4 AND L.ANO = :LOT_EXE AND R.ENT_CODIGO = :LOT_ENT"
    " GROUP BY L.CDLOTE";

// The five MATCHING columns are the lot's business key: saving lot 12 of system 4, year 2024, type
// 1, entity 1 twice leaves one row with the second call's values. RETURNING ID gives the row's id
// for an update as well as for an insert. DATAMOD comes from the database's date, so it has no
// placeholder.
constexpr const char* kUpsert =
    "UPDATE OR INSERT INTO IPC_LOTE (CDLOTE, IDSISTEMA, ANO, TPLOTE, DTINICIO, DTFIM, VLTOTAL,"
    " QTDTOTAL, SITUACAO, USUARIO, DATAMOD, ENT_CODIGO, ANO_CONTABIL, MES_CONTABIL)"
    " VALUES (:CDLOTE, :IDSISTEMA, :ANO, :TPLOTE, :DTINICIO, :DTFIM, :VLTOTAL, :QTDTOTAL,"
    " :SITUACAO, :USUARIO, CURRENT_DATE, :ENT_CODIGO, :ANO_CONTABIL, :MES_CONTABIL)"
    " MATCHING (CDLOTE, IDSISTEMA, ANO, TPLOTE, ENT_CODIGO) RETURNING ID";

// Letter case counts here, so a path is matched only when it holds the part exactly as written.
bool Contains(const std::string& AText, const char* APart) {
    return AText.find(APart) != std::string::npos;
}

// The first column of the first row of the query, or a null value when there is no row.
TFieldValue FirstValue(IConnection& AConnection, const std::string& ASql, int AValue) {
    auto data = AConnection.GetDataSet(ASql, false);
    // The value is bound under the name ID, so each query passed to this helper or to Count must
    // call its one parameter :ID.
    data->addParameter("ID", AValue);
    data->open();
    TClientDataSet& rows = data->DataSet();
    rows.First();
    // A missing row and a null first column look the same to the caller. Count turns both into 0,
    // and the consignment check reads both as no payment.
    if (rows.Eof())
        return TFieldValue();
    return rows.Value(0);
}

int Count(IConnection& AConnection, const std::string& ASql, int AValue) {
    const TFieldValue value = FirstValue(AConnection, ASql, AValue);
    return value.IsNull() ? 0 : static_cast<int>(value.AsInteger());
}

// The reasons a lot's commitments keep it: payments, annulments, paid consignments. Every
// commitment of the lot is examined, in number order; each reason names its commitment's count.
void CommitmentReasons(IConnection& AConnection, int Aid, TReturnError& AResult) {
    auto commitments = AConnection.GetDataSet(
        "SELECT ID, EMP_N_EMPENHO, EXE_ANO, ENT_CODIGO FROM CON_EMPENHO WHERE ID_LOTE = :LOTE"
        " ORDER BY EMP_N_EMPENHO, ID",
        false);
    commitments->addParameter("LOTE", Aid);
    commitments->open();
    // The ids are gathered before any further query runs, so the checks below do not depend on
    // this dataset staying on its row.
    std::vector<int> ids;
    TClientDataSet& rows = commitments->DataSet();
    for (rows.First(); !rows.Eof(); rows.Next())
        ids.push_back(static_cast<int>(rows.ValueByName("ID").AsInteger()));

    // One check: a count query on :ID, and the two halves of the message that the count is placed
    // between.
    struct TCountReason {
        const char* Sql;
        const char* Before;
        const char* After;
    };
    // The order here is the order of the messages, and the counts can overlap: two payments with
    // positive numbers, one of them with MES_ANULACAO set, give an entry with 1 and another with
    // 2. The second query leaves out numbers of zero or less; DeleteRecordByLote removes the
    // negative ones as the payments of the withholdings.
    static const TCountReason kReasons[] = {
        {"SELECT COUNT(*) FROM CON_PAGAMENTO WHERE ID_EMPENHO = :ID AND MES_ANULACAO IS NOT NULL",
         "Atenção existe ", " Anulação de Pagamento vinculado(s) a esse empenho"},
        {"SELECT COUNT(*) FROM CON_PAGAMENTO WHERE ID_EMPENHO = :ID AND PAG_NUMERO > 0",
         "Atenção existe ", " pagamento vinculado(s) a esse empenho."},
        {"SELECT COUNT(*) FROM CON_LIQUIDACAO_ANULACAO WHERE ID_EMPENHO = :ID", "Atenção existe ",
         " anulação de liquidação vinculada(s) a esse empenho."},
        {"SELECT COUNT(*) FROM CON_EMPENHO_ANULACAO WHERE ID_EMPENHO = :ID", "Atenção existe ",
         " anulação de empenho vinculada(s) a esse empenho."},
    };
    // The extra-budget payments of the consignments withheld by the commitment's first
    // liquidation.
    static const char* const kConsignmentPayment =
        "SELECT FIRST 1 V.MOV_NLANC_EXT FROM CON_LIQUIDACAO LQ"
        " INNER JOIN CON_LANC_MOV_EXTRA_RECEITA MR ON MR.LIQ_NUMERO = LQ.LIQ_NUMERO"
        " AND MR.EMP_N_EMPENHO = LQ.EMP_N_EMPENHO AND MR.ENT_CODIGO = LQ.ENT_CODIGO"
        " AND COALESCE(MR.EMP_ANO, MR.EXE_ANO) = LQ.EXE_ANO"
        " INNER JOIN CON_LANC_MOV_EXTRA_VINC V ON V.MOV_NLANC_REC = MR.MOV_NLANC"
        " AND V.ENT_CODIGO_REC = MR.ENT_CODIGO AND V.EXE_ANO_REC = MR.EXE_ANO"
        " WHERE LQ.ID_EMPENHO = :ID AND LQ.LIQ_NUMERO = 1"
        " ORDER BY V.MOV_NLANC_EXT";

    // Each commitment costs five queries, four counts and the consignment lookup, so a lot with 30
    // commitments runs 150. No reason ends the loop early, which lets the user see all of them at
    // once.
    for (const int id : ids) {
        for (const TCountReason& reason : kReasons) {
            const int count = Count(AConnection, reason.Sql, id);
            if (count > 0)
                AResult.add(nullptr, "DELETE",
                            std::string(reason.Before) + std::to_string(count) + reason.After);
        }
        // FIRST 1 with the ordering yields the lowest payment number, so a commitment gets at most
        // one such entry even when several payments exist. The user may meet the next number after
        // deleting the first.
        const TFieldValue payment = FirstValue(AConnection, kConsignmentPayment, id);
        if (!payment.IsNull())
            AResult.add(nullptr, "DELETE",
                        "Não é possível excluir este lote, pois existe pagamento "
                        "extra-orçamentário para as consignações.\rPara excluir este lote terá "
                        "que excluir o pagamento n° " +
                            payment.AsString() + ".");
    }
}

// The reasons a tax lot's revenue entries keep it: a month sent to the audit court, annulments.
void RevenueReasons(IConnection& AConnection, int Aid, TReturnError& AResult) {
    // An aggregate without GROUP BY returns a row even when the lot has no revenue entries; its
    // columns are then null. The null test on MES below, not the end-of-data test, is what
    // recognises that case.
    auto first = AConnection.GetDataSet(
        "SELECT MIN(MES_MES) AS MES, MIN(ENT_CODIGO) AS ENT, MIN(EXE_ANO) AS EXE"
        " FROM CON_LANC_RECEITA WHERE ID_LOTE = :LOTE",
        false);
    first->addParameter("LOTE", Aid);
    first->open();
    TClientDataSet& month = first->DataSet();
    month.First();
    if (!month.Eof() && !month.ValueByName("MES").IsNull()) {
        // Numbers read from the database, written as the check's condition.
        const std::string condition =
            " and ENT_CODIGO = " + std::to_string(month.ValueByName("ENT").AsInteger()) +
            " and mes = " + std::to_string(month.ValueByName("MES").AsInteger()) +
            " and EXE_ANO = " + std::to_string(month.ValueByName("EXE").AsInteger());
        // A false answer is taken as "already sent" and becomes a reason. With entity 1, month 3
        // and exercise 2024 the condition reads " and ENT_CODIGO = 1 and mes = 3 and EXE_ANO =
        // 2024". Since MES is a minimum, the earliest month of the lot is the one asked about.
        if (!TLibValidaChecks::verifica_protocolo("CON_NCGERACAO_LIVROS", condition, "",
                                                  AConnection))
            AResult.add(nullptr, "protocolo",
                        "Não é possível realizar esta operação, pois o registro já foi "
                        "protocolado no TCE. ");
    }

    // All annulments end up in a single entry: codes 4 and 9 are shown as "4,9". The list staying
    // empty is the sign that there is nothing to report.
    auto annulments = AConnection.GetDataSet(
        "SELECT A.RANU_CODIGO FROM CON_LANC_RECEITA_ANULACAO A"
        " WHERE A.ID_LANCRECEITA IN (SELECT R.ID FROM CON_LANC_RECEITA R WHERE R.ID_LOTE = :LOTE)"
        " ORDER BY A.RANU_CODIGO",
        false);
    annulments->addParameter("LOTE", Aid);
    annulments->open();
    std::string list;
    TClientDataSet& rows = annulments->DataSet();
    for (rows.First(); !rows.Eof(); rows.Next())
        list += (list.empty() ? "" : ",") + rows.ValueByName("RANU_CODIGO").AsString();
    if (!list.empty())
        AResult.add(nullptr, "DELETE",
                    "Existe lançamento de Anulação de Receita para o Lote. Lançamento(s).: " +
                        list + ".");
}


// One statement of a deletion: its SQL, its values and the message its failure raises.
struct TDeleteStep {
    std::string Sql;
    // Bound by position, so the values must stand in the order of the ? marks in Sql, one for
    // each. The statements in this file do not share one order.
    std::vector<TFieldValue> Values;
    std::string Message;
};

// Runs the steps in order; the first that fails raises its message, nothing more.
void RunSteps(IConnection& AConnection, const std::vector<TDeleteStep>& ASteps) {
    // A step that matches no rows is no failure and the next one follows. When a step raises, the
    // later ones are not run and the earlier ones are not undone here; that is left to the
    // caller's transaction.
    for (const TDeleteStep& step : ASteps) {
        try {
            AConnection.ExecuteSql(step.Sql, step.Values);
        } catch (const std::exception&) {
            // The database's own text is replaced by the step's message, so the message must name
            // the table's content and the commitment or lot for the user to find the cause.
            throw std::runtime_error(step.Message);
        }
    }
}

// The date of a lot row as the database keeps it: "dd/mm/yyyy" or ISO-8601; null when blank.
TFieldValue LotDate(const std::string& AText) {
    // The Brazilian form is tried first, then ISO-8601, and any time of day is dropped:
    // "05/03/2024" and "2024-03-05T10:30:00" both give 5 March 2024. Other text raises, which
    // DeleteRecordByLote turns into its backup message.
    const std::string text = TAscii::Trim(AText);
    if (text.empty())
        return TFieldValue();
    if (const auto date = TryStrToDate(text))
        return TFieldValue(date->DateOnly());
    if (const auto date = TryISO8601ToDate(text))
        return TFieldValue(date->DateOnly());
    throw std::invalid_argument("Data inválida '" + text + "'");
}

// The bank rows (CON_CC_LANCAMENTOS) of the documents of ATable that ACondition selects (alias
// D): the rows of their journal entry or of their financial ledger posting, in their entity
// and exercise. The condition's values follow the entity.
std::string BankRowsOf(const std::string& ATable, const std::string& ACondition) {
    // The bank rows are found only through their documents, so this statement must run before the
    // documents are deleted; afterwards EXISTS would match nothing and the bank rows would remain.
    // ATable and ACondition are joined into the SQL as they are, so they must be fixed text, with
    // values passed through the ? marks.
    return "DELETE FROM CON_CC_LANCAMENTOS CC WHERE CC.ENT_CODIGO = ? AND EXISTS (SELECT 1 FROM " +
           ATable +
           " D WHERE D.ENT_CODIGO = CC.ENT_CODIGO AND D.EXE_ANO = CC.EXE_ANO"
           " AND (D.ID_LVRDIARIO = CC.ID_LVRDIARIO OR D.LVR_RAZAO_FINANCEIRO = CC.LVR_LANC_RAZAO)"
           " AND " + ACondition + ")";
}

// The withholding revenue entries and extra-budget receipts of a commitment's liquidation 1.
constexpr const char* kWithheldRevenue =
    "D.EMP_N_EMPENHO = ? AND D.REC_TIPO = 'C' AND D.LIQ_NUMERO = 1"
    " AND COALESCE(D.EMP_ANO, D.EXE_ANO) = ?";
// Takes the commitment's number and then its year, like the condition above, so one vector of
// values serves both. An empty EMP_ANO means that the commitment is of the row's own exercise.
constexpr const char* kWithheldExtra =
    "D.EMP_N_EMPENHO = ? AND D.LIQ_NUMERO = 1 AND COALESCE(D.EMP_ANO, D.EXE_ANO) = ?";

// The rows of a payroll commitment (an empty number read as 0) of the entity and exercise.
std::string OfCommitment(const char* ATable) {
    // Expects number, entity and exercise in that order. The text ends inside its WHERE clause, so
    // a caller can append a further condition, as the deletion of CON_EMPENHO does with the lot
    // code.
    return std::string("DELETE FROM ") + ATable +
           " WHERE COALESCE(EMP_N_EMPENHO, 0) = ? AND ENT_CODIGO = ? AND EXE_ANO = ?";
}

// A tax lot's items (alias I): the lot's key within its entity.
constexpr const char* kTaxLotItems =
    "I.ANO = ? AND I.TPLOTE = ? AND I.CDLOTE = ?"
    " AND I.IDSISTEMA = 4 AND I.ID_LOTE IN (SELECT L.ID FROM IPC_LOTE L WHERE L.IDSISTEMA = 4"
    " AND L.ANO = I.ANO AND L.CDLOTE = I.CDLOTE AND L.TPLOTE = I.TPLOTE AND L.ENT_CODIGO = ?)";

}  // namespace IpcLoteDAODetail

std::shared_ptr<TIpcLoteArrayList> TIpcLoteDAO::getIpcLote(TRequestRef Req,
                                                           const std::string& ATipo) {
    using namespace IpcLoteDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    const bool folha = ATipo == "folha";
    // The reversal list is recognised by the path of the request, not by an argument. A request
    // without a view counts as an ordinary list.
    const bool estornar = Req.View() != nullptr && Contains(Req.View()->Path(), "estornar");
    db::TBoundValues scope;
    scope.Set("LOT_ENT", dados.entidade);
    scope.Set("LOT_EXE", dados.exercicio);
    std::string sql = std::string("SELECT DISTINCT ") + kLotColumns;
    if (folha) {
        // Bound only for payroll, because only the payroll join names :LOT_MES.
        scope.Set("LOT_MES", dados.competencia);
        // The fragment begins with a comma since it adds two columns before its FROM. Together
        // with DISTINCT, a lot with 40 rows under commitments 101 and 102 on one date is listed
        // twice, once per commitment; a lot without rows in the competência is not listed.
        sql += kPayrollRows;
    } else {
        sql += " FROM IPC_LOTE L";
    }
    // This WHERE has to come before the filters below, which begin with AND.
    sql += " WHERE L.ENT_CODIGO = :LOT_ENT AND L.ANO = :LOT_EXE";
    if (ATipo == "tributos" && estornar)
        sql += kLatestTaxLot;
    // The filter refers to alias D, which exists only after the payroll join, so it cannot be used
    // for the other kinds. With any setting other than "S" the payroll reversal list is the same
    // as the ordinary one.
    if (folha && estornar && IpcLoteDec10540() == "S")
        sql += kPayrollReversible;
    // The ordering names its columns through TMP, so each of them has to be among the selected
    // columns.
    return TRegisterListRead::Read<TIpcLote>(Req, FConnection, sql, kIpcLoteArrayMember,
                                             TRegisterListRead::TListPaging::Paged,
                                             std::move(scope),
                                             " ORDER BY TMP.CDLOTE, TMP.ANO, TMP.TPLOTE");
}

std::shared_ptr<TIpcLoteArrayList> TIpcLoteDAO::getIpcLoteReceitas(TRequestRef Req) {
    using namespace IpcLoteDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    db::TBoundValues scope;
    scope.Set("LOT_ENT", dados.entidade);
    scope.Set("LOT_EXE", dados.exercicio);
    // Only the code, the two dates and the total are selected, so the other fields of each lot are
    // not filled from the database. The total is a sum over matching items: of two items worth
    // 100.00 and 50.00, where only the first has a heading, it shows 100.00.
    return TRegisterListRead::Read<TIpcLote>(Req, FConnection, kRevenueLots, kIpcLoteArrayMember,
                                             TRegisterListRead::TListPaging::Paged,
                                             std::move(scope), " ORDER BY TMP.CDLOTE");
}

// The action argument is left unnamed because the statement itself decides between insert and
// update by the lot's key.
TIpcLote& TIpcLoteDAO::AppendEditRecord(TIpcLote& AIpcLote, TTipoAcaoGravar, TRequestRef Req) {
    using namespace IpcLoteDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    TIpcLote& m = AIpcLote;
    // Exercise, entity and user are overwritten from the context before anything is bound, so
    // values sent in the body cannot place a lot in another entity or year. The first two are also
    // part of the matching key.
    m.Fano = dados.exercicio;
    m.Fent_codigo = dados.entidade;
    m.Fusuario = dados.idusuario;
    // The names must agree with the placeholders of kUpsert; a new column needs a change in both
    // places.
    const TIpcStorage::TValues bound = {
        {"CDLOTE", values::Positive(m.Fcdlote)},
        {"IDSISTEMA", values::Positive(m.Fidsistema)},
        {"ANO", values::Positive(m.Fano)},
        {"TPLOTE", values::Positive(m.Ftplote)},
        {"DTINICIO", values::PtBrDate(m.Fdtinicio)},
        {"DTFIM", values::PtBrDate(m.Fdtfim)},
        {"VLTOTAL", m.Fvltotal},
        {"QTDTOTAL", values::Integer(m.Fqtdtotal)},
        {"SITUACAO", values::Integer(m.Fsituacao)},
        {"USUARIO", values::Positive(m.Fusuario)},
        {"ENT_CODIGO", values::Positive(m.Fent_codigo)},
        {"ANO_CONTABIL", values::Positive(m.Fano_contabil)},
        {"MES_CONTABIL", values::Positive(m.Fmes_contabil)}};
    const auto row = TIpcStorage::Returning(FConnection, kUpsert, bound);
    // The id is written back to the caller's own object, which is also what is returned. After an
    // update it is the id of the row that already existed, so child rows saved with it join the
    // same lot.
    m.Fid = TIpcStorage::IntOf(row, "ID");
    return m;
}

// Deletes the lot row alone. Rows that refer to it have to be gone first, which
// DeleteRecordWithChildren takes care of.
bool TIpcLoteDAO::DeleteRecordById(int Aid) {
    return TIpcStorage::Delete(FConnection, "DELETE FROM IPC_LOTE WHERE ID = ?", Aid);
}

bool TIpcLoteDAO::DeleteRecordWithChildren(int Aid) {
    // The item children first, through their items; then the lot's own rows; then the lot.
    static const char* const kChildren[] = {
        "DELETE FROM IPC_ITEM_DETALHE WHERE ID_ITEM IN (SELECT I.ID FROM IPC_ITEM I"
        " WHERE I.ID_LOTE = ?)",
        "DELETE FROM IPC_LOTE_ITEM_RECEITA WHERE ID_ITEM IN (SELECT I.ID FROM IPC_ITEM I"
        " WHERE I.ID_LOTE = ?)",
        "DELETE FROM IPC_ITEM WHERE ID_LOTE = ?",
        "DELETE FROM IPC_ITEM_DOTACAO WHERE ID_LOTE = ?",
        "DELETE FROM IPC_ITEM_DOTACAO_DESCONTO WHERE ID_LOTE = ?",
        "DELETE FROM IPC_ITEM_PCASP_CODIGO WHERE ID_LOTE = ?",
    };
    // The tables of all kinds of lot are cleared, so the lot's system need not be known. The
    // results are ignored because a lot normally has rows in only some of them; whether the lot
    // existed is told by the last delete alone.
    for (const char* statement : kChildren) TIpcStorage::Delete(FConnection, statement, Aid);
    return DeleteRecordById(Aid);
}

// Collects the reasons against a deletion and changes nothing. Commitments are examined only when
// the DEC_10540 setting is "N" and revenue entries only for "tributos", so both, one or neither
// may apply. An id that does not exist yields no reasons; the delete itself reports it.
TReturnError TIpcLoteDAO::VerificaExclusao(int Aid, const std::string& Atipo) {
    using namespace IpcLoteDAODetail;
    TReturnError result = TReturnError::New();
    try {
        if (IpcLoteDec10540() == "N")
            CommitmentReasons(FConnection, Aid, result);
        if (Atipo == "tributos")
            RevenueReasons(FConnection, Aid, result);
    } catch (const std::exception& e) {
        // A query that fails counts as a refusal, so a lot is not deleted on an incomplete check.
        // Reasons found before the failure stay in the result.
        result.add(nullptr, "undefined", e.what());
        result.status = false;
    }
    // The helpers only add entries; this line turns them into the verdict. No entries means the
    // lot may be deleted, one or more means it is refused.
    result.status = result.errorCount() == 0;
    return result;
}

// Undoes one payroll commitment of a lot from the outside in: withholding payments, withheld
// revenue and its bank rows, liquidation, commitment, then the lot's own rows. The date and the
// key text are not used to select anything; they are only stored in the backup row.
bool TIpcLoteDAO::DeleteRecordByLote(int AEmpNEmpenho, int AexeAno, int AentCodigo,
                                     int Acompetencia, int AcdLote, int AtpLopte,
                                     const std::string& ADtEmpenho, const std::string& Achave) {
    using namespace IpcLoteDAODetail;
    const TFieldValue emp(AEmpNEmpenho), ent(AentCodigo), exe(AexeAno), lote(AcdLote),
        tipo(AtpLopte);
    // The order number, entity, exercise matches OfCommitment and the other statements that filter
    // on a commitment directly.
    const std::vector<TFieldValue> commitment = {emp, ent, exe};
    const std::string ofCommitment =
        std::to_string(AEmpNEmpenho) + " Entidade " + std::to_string(AentCodigo);
    const std::string ofLot = std::to_string(AcdLote);

    // Only payments with negative numbers are removed, together with their sources and orders.
    // Payments with positive numbers are left alone, so a caller has to deal with them beforehand.
    RunSteps(FConnection, {
        {"DELETE FROM CON_PAGAMENTO_FONTE WHERE EMP_N_EMPENHO = ? AND ENT_CODIGO = ?"
         " AND EXE_ANO = ? AND PAG_NUMERO < 0",
         commitment, " Erro ao tentar excluir o Pagamento das Retenções do Empenho " + ofCommitment},
        {"DELETE FROM CON_PAGAMENTO WHERE EMP_N_EMPENHO = ? AND ENT_CODIGO = ? AND EXE_ANO = ?"
         " AND PAG_NUMERO < 0",
         commitment, "Erro ao tentar excluir o Pagamento das Retenções do Empenho  " + ofCommitment},
        // The payment orders of those withholding payments.
        {"DELETE FROM CON_OP WHERE EMP_N_NUMERO = ? AND ENT_CODIGO = ? AND EXE_ANO = ?"
         " AND COALESCE(EMP_ANO, EXE_ANO) = EXE_ANO AND PAG_NUMERO < 0"
         " AND COALESCE(OP_TIPO, 0) = 0",
         commitment,
         "Erro ao tentar excluir a Ordem de Pagamento das Retenções do Empenho  " + ofCommitment},
    });
    // The entity's value belongs to the bank rows' statement, before its document's values.
    const std::vector<TFieldValue> withheld = {ent, emp, exe};
    // In each pair the bank rows go before the documents they are found through. The liquidation's
    // sources and items likewise go before the liquidation, and the commitment itself waits until
    // the backup below is stored.
    RunSteps(FConnection, {
        {BankRowsOf("CON_LANC_RECEITA", kWithheldRevenue), withheld,
         "Erro ao tentar excluir a movimentação bancária das Retenções Orçamentárias do Empenho  " +
             ofCommitment},
        {"DELETE FROM CON_LANC_RECEITA WHERE EMP_N_EMPENHO = ? AND ENT_CODIGO = ?"
         " AND REC_TIPO = 'C' AND LIQ_NUMERO = 1 AND COALESCE(EMP_ANO, EXE_ANO) = ?",
         commitment, "Erro ao tentar excluir as Retenções Orçamentárias do Empenho  " + ofCommitment},
        {BankRowsOf("CON_LANC_MOV_EXTRA_RECEITA", kWithheldExtra), withheld,
         "Erro ao tentar excluir a movimentação bancária das Retenções Extra Orçamentárias do "
         "Empenho  " +
             ofCommitment},
        {"DELETE FROM CON_LANC_MOV_EXTRA_RECEITA WHERE EMP_N_EMPENHO = ? AND ENT_CODIGO = ?"
         " AND LIQ_NUMERO = 1 AND COALESCE(EMP_ANO, EXE_ANO) = ?",
         commitment,
         "Erro ao tentar excluir as Retenções Extra Orçamentárias do Empenho  " + ofCommitment},
        {OfCommitment("CON_FOLHA"), commitment,
         "Erro ao tentar excluir a folha do Empenho  " + ofCommitment},
        {OfCommitment("CON_RESCISAO"), commitment,
         "Erro ao tentar excluir a rescisão do Empenho  " + ofCommitment},
        {OfCommitment("CON_LIQUIDACAO_FONTE"), commitment,
         "Erro ao tentar excluir o desdobramento da fonte da liquidação Empenho  " + ofCommitment},
        {OfCommitment("CON_LIQUIDACAO_ITENS"), commitment,
         "Erro ao tentar excluir os itens da liquidação Empenho  " + ofCommitment},
        {OfCommitment("CON_LIQUIDACAO"), commitment,
         "Erro ao tentar excluir a liquidação Empenho  " + ofCommitment},
        {OfCommitment("CON_EMPENHO_FONTE"), commitment,
         "Erro ao tentar excluir o desdobramento da fonte do Empenho  " + ofCommitment},
    });

    // The commitment's number and date, kept for the lot imported again.
    const std::string backup = "Erro ao tentar fazer backup do Empenho do Lote do Empenho  " +
                               ofCommitment;
    // The backup comes before the commitment's deletion, so a date that cannot be read or a failed
    // write stops the work while the commitment still stands. Running it again for the same lot,
    // commitment and competência refreshes the row instead of adding a second one.
    try {
        const TFieldValue chave = TCreditorValues::Text(Achave);
        FConnection.ExecuteSql(
            "UPDATE OR INSERT INTO IPC_LOTE_EMPENHO (CDLOTE, TPLOTE, EMP_N_EMPENHO, ENT_CODIGO,"
            " EXE_ANO, COMPETENCIA, DTEMPENHO, CHAVE) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"
            " MATCHING (CDLOTE, TPLOTE, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, COMPETENCIA)",
            {lote, tipo, emp, ent, exe, TFieldValue(Acompetencia), LotDate(ADtEmpenho), chave});
    } catch (const std::exception&) {
        throw std::runtime_error(backup);
    }

    // The commitment must also carry this lot code, hence its fourth value. The discounts are
    // limited to the commitment, but the last two statements go by the lot's key and remove all
    // the appropriation rows and the lot, whichever of its commitments was passed.
    RunSteps(FConnection, {
        {OfCommitment("CON_EMPENHO") + " AND CDLOTE = ?", {emp, ent, exe, lote},
         "Erro ao tentar excluir o  Empenho  " + ofCommitment},
        {"DELETE FROM IPC_ITEM_DOTACAO_DESCONTO WHERE COALESCE(EMP_N_EMPENHO, 0) = ?"
         " AND ENT_CODIGO = ? AND ANO = ? AND CDLOTE = ?",
         {emp, ent, exe, lote}, "Erro ao tentar excluir o desconto do lote " + ofLot},
        {"DELETE FROM IPC_ITEM_DOTACAO WHERE IDSISTEMA = 3 AND ANO = ? AND CDLOTE = ?"
         " AND TPLOTE = ? AND ENT_CODIGO = ?",
         {exe, lote, tipo, ent}, "Erro ao tentar excluir excluir os Itens do Lote  " + ofLot},
        {"DELETE FROM IPC_LOTE WHERE IDSISTEMA = 3 AND ANO = ? AND CDLOTE = ? AND TPLOTE = ?"
         " AND ENT_CODIGO = ?",
         {exe, lote, tipo, ent}, "Erro ao tentar excluir excluir o registro do Lote  " + ofLot},
    });
    // False is not a possible result: a failure leaves as an exception with the message of its
    // step.
    return true;
}

// The counterpart for tax lots, which have revenue entries in place of commitments. It keeps no
// backup row, and the method returns true or raises.
bool TIpcLoteDAO::DeleteRecordByLoteTributos(int AexeAno, int AentCodigo, int AcdLote,
                                             int AtpLopte) {
    using namespace IpcLoteDAODetail;
    const TFieldValue ent(AentCodigo), exe(AexeAno), lote(AcdLote), tipo(AtpLopte);
    const std::string ofLot =
        std::to_string(AcdLote) + " Entidade " + std::to_string(AentCodigo);
    // This is the order of the marks in kTaxLotItems: year, type, lot code, then the entity inside
    // its subquery. The steps with their own SQL list their values separately because their order
    // differs.
    const std::vector<TFieldValue> items = {exe, tipo, lote, ent};
    // The links between items and revenue go first, then the bank rows while the revenue entries
    // that lead to them still exist. The item details are found through the items, and the items
    // through the lot row, so both must be deleted before the row that identifies them.
    RunSteps(FConnection, {
        {"DELETE FROM IPC_LOTE_ITEM_RECEITA WHERE EXE_ANO = ? AND CDLOTE = ? AND ENT_CODIGO = ?",
         {exe, lote, ent}, " Erro ao tentar excluir as Baixas do Lote " + ofLot},
        {BankRowsOf("CON_LANC_RECEITA", "D.EXE_ANO = ? AND D.CDLOTE = ?"), {ent, exe, lote},
         " Erro ao tentar excluir a movimentação bancária das Receitas do Lote " + ofLot},
        {"DELETE FROM CON_LANC_RECEITA WHERE EXE_ANO = ? AND CDLOTE = ? AND ENT_CODIGO = ?",
         {exe, lote, ent}, " Erro ao tentar excluir as Receitas do Lote " + ofLot},
        {std::string("DELETE FROM IPC_ITEM_DETALHE WHERE ID_ITEM IN (SELECT I.ID FROM IPC_ITEM I"
                     " WHERE ") + kTaxLotItems + ")",
         items, " Erro ao tentar excluir o detalhamento dos Itens do Lote " + ofLot},
        {std::string("DELETE FROM IPC_ITEM I WHERE ") + kTaxLotItems, items,
         " Erro ao tentar excluir os Itens do Lote " + ofLot},
        {"DELETE FROM IPC_LOTE WHERE IDSISTEMA = 4 AND ANO = ? AND CDLOTE = ? AND TPLOTE = ?"
         " AND ENT_CODIGO = ?",
         {exe, lote, tipo, ent},
         "Erro ao tentar excluir excluir o registro do Lote  " + std::to_string(AcdLote)},
    });
    return true;
}
