/*
 * Builds and runs the SQL for extra-budget movements: a joined query for the lists, a plain read
 * by id, the save and delete of a row, and the write and clearing of its annulment. The request
 * supplies the entity, exercise and user through ContextOf, and its path chooses which kind of
 * movement a list holds. An annulment has no row of its own here: it is a group of columns of the
 * movement, so writing and clearing it are both updates. The two check methods report and change
 * nothing, and the deletes do not call them, so a caller must check first and stop on a false
 * status. Both saves hand back the financial posting number, by which the bank debits are then
 * found or removed.
 */
#include "domain/revenue/ConLancMovimentoExtraDAO.hpp"

#include <stdexcept>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/DateTime.hpp"
#include "framework/PostingMonths.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConLancMovimentoExtraDAODetail {

constexpr const char* kTable = "CON_LANC_MOVIMENTO_EXTRA";
// AppendEditRecord reads these columns back by name after its write, so this list and the
// assignments there have to change together.
constexpr const char* kReturning =
    " ID, MOV_NLANC, LVR_RAZAO_FINANCEIRO, LVR_RAZAO_FIN_ANU, ID_LVRDIARIO";

// The movements of exercise :MOV_EXE and entity :MOV_ENT with their account type (required),
// unit, creditor, interfering entity and source descriptions of the state :ESTADO.
constexpr const char* kBaseQuery =
    "SELECT LME.ID, LME.ENT_CODIGO, LME.EXE_ANO, LME.TCE_CODIGO, LME.MOV_NLANC, LME.MOV_MES,"
    " LME.MOV_DIA, LME.MOV_DATA, LME.PNL_CODIGO, LME.MOV_HISTORICO, LME.MOV_VALOR,"
    " LME.ORG_CODIGO, LME.MOV_LANC_ORC, COALESCE(T.ORG_ORGAO, LME.ORGAO) ORGAO,"
    " COALESCE(T.ORG_UNIDADE, LME.UNIDADE) UNIDADE, LME.USUARIO, LME.DATAMOD,"
    " LME.ENT_INTERFERENCIAL, LME.COD_CREDOR, LME.CDEVENTOCONTABIL, LME.CDEVENTOCONTABIL_ANU,"
    " LME.FONTE_IDUSO, LME.FONTE_RECURSOS, LME.DESDOBRAMENTO_FONTE, LME.DRGRP_CODIGO,"
    " LME.DRESP_CODIGO, LME.DESTREC_CODIGO, LME.ID_OP, LME.ID_ORGAO, LME.DATA_ANULACAO,"
    " COALESCE(LME.MES_ANULACAO, 0) MES_ANULACAO, LME.ANU_MOTIVO,"
    " COALESCE(LME.PAG_VALOR_ANULADO, 0) PAG_VALOR_ANULADO, LME.LVR_RAZAO_CODREDUZIDO,"
    " LME.LVR_RAZAO_FINANCEIRO, LME.LVR_RAZAO_FIN_ANU, LME.LVR_RAZAO_ORC_ANU, LME.LVR_RAZAO_RET,"
    " LME.NCLVR_LCTO, LME.NCLVR_LCTO_ANU, LME.PROTOCOLO, LME.PROTOCOLO_ANU, LME.ID_LVRDIARIO,"
    " LME.ID_LVRDIARIO_ANUL,"
    " LME.FONTE_IDUSO || LME.FONTE_RECURSOS || '.' || LME.DESDOBRAMENTO_FONTE AS FONTE_TCE,"
    " LME.DRGRP_CODIGO || LME.DRESP_CODIGO || '.' || LME.DESTREC_CODIGO FONTE_STN,"
    " T.ORG_ORGAO || '.' || T.ORG_UNIDADE ORGAO_UNIDADE, T.ORG_DESCRICAO, TCE.TCE_DESCRICAO,"
    " C.CRE_NOME, ENT.ENT_NOME AS NOME_ENT_INTERFERENCIAL, TF.DESCRICAO AS FONTE_DESCRICAO,"
    " TF.DESC_DESDOBRAMENTO, TFS.DRESP_DESCRICAO, TFS.DESTREC_DESCRICAO"
    " FROM CON_LANC_MOVIMENTO_EXTRA LME"
    " JOIN CON_TIPO_CONTA_EXTRA TCE ON (LME.TCE_CODIGO = TCE.TCE_CODIGO)"
    " LEFT JOIN TBO_ORGAO T ON (LME.ID_ORGAO = T.ID)"
    " LEFT JOIN CON_CREDOR C ON (LME.COD_CREDOR = C.CRE_CODIGO)"
    " LEFT JOIN CON_ENTIDADE ENT ON (LME.ENT_INTERFERENCIAL = ENT.ENT_CODIGO)"
    " LEFT JOIN TBO_FONTERECURSOS TF ON (TF.EXE_ANO = LME.EXE_ANO AND TF.IDUSO = LME.FONTE_IDUSO"
    " AND TF.COD_FONTE = LME.FONTE_RECURSOS AND TF.COD_DESDOBRAMENTO = LME.DESDOBRAMENTO_FONTE"
    " AND TF.VERSAO_ESTADO = :ESTADO)"
    " LEFT JOIN TBO_FONTERECURSOS_STN TFS ON (TFS.EXE_ANO = LME.EXE_ANO"
    " AND TFS.DRGRP_CODIGO = LME.DRGRP_CODIGO AND TFS.DRESP_CODIGO = LME.DRESP_CODIGO"
    " AND TFS.DESTREC_CODIGO = LME.DESTREC_CODIGO"
    " AND LME.FONTE_IDUSO || LME.FONTE_RECURSOS = TFS.FONTE_RECURSOS"
    " AND TFS.DESDOBRAMENTO_FONTE = LME.DESDOBRAMENTO_FONTE AND TFS.VERSAO_ESTADO = :ESTADO)"
    " WHERE LME.ENT_CODIGO = :MOV_ENT AND LME.EXE_ANO = :MOV_EXE";

// A request reference without a view counts as a path without the text, so a list asked for that
// way holds the movements without an interfering entity, annulled or not.
bool PathHas(TRequestRef Req, const char* AText) {
    return Req.View() != nullptr && Req.View()->Path().find(AText) != std::string::npos;
}

// The names have to match the placeholders of kBaseQuery. ESTADO is bound once though the query
// uses it in two joins, and it comes from the library's state version, not from the request as the
// other two do.
TLibFunctionsDatabase::TBoundValues Scope(const TKvDadosCompetencia& dados) {
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("MOV_EXE", dados.exercicio);
    scope.Set("MOV_ENT", dados.entidade);
    scope.Set("ESTADO", TLibFunctions::getVersaoEstado());
    return scope;
}

// The first row of an open statement, or nothing.
TClientDataSet* FirstRow(const std::shared_ptr<IDataSet>& AData) {
    // The result points at the dataset AData owns and is not a copy of the row, so AData has to
    // stay alive for as long as the row is read.
    TClientDataSet& rows = AData->DataSet();
    if (rows.IsEmpty())
        return nullptr;
    rows.First();
    return &rows;
}

// Turns the null marker of IntOf into 0, which matches the COALESCE(..., 0) of the queries: a null
// ENT_INTERFERENCIAL reads as 0 and so counts as no interfering entity in both places.
int IntOr0(const TFieldValue& AValue) {
    const int n = TEmpRecords::IntOf(AValue);
    return n == kNullInt ? 0 : n;
}

// Text of blanks alone counts as not filled, just like null or an empty string.
bool Filled(const TFieldValue& AValue) {
    return !AValue.IsNull() && !TAscii::Trim(AValue.AsString()).empty();
}

// The values go to the ? marks by position, so their order must follow the statement. False means
// that the statement ran but touched no row; a failure of the statement is not caught here.
bool Run(IConnection& AConnection, const std::string& AStatement, std::vector<TFieldValue> AValues) {
    return AConnection.ExecuteSql(AStatement, AValues) > 0;
}

}  // namespace ConLancMovimentoExtraDAODetail

std::shared_ptr<TConLancMovimentoExtraArrayList> TConLancMovimentoExtraDAO::getConLancMovimentoExtra(
    TRequestRef Req) {
    using namespace ConLancMovimentoExtraDAODetail;
    // The path's conditions are appended to the WHERE clause that ends kBaseQuery, so each must
    // begin with AND. The two path tests are independent: a path with both words lists the
    // annulled movements of interfering entities.
    std::string inner = kBaseQuery;
    if (PathHas(Req, "anulacao"))
        inner += " AND LME.DATA_ANULACAO IS NOT NULL";
    // One of the two conditions is added in either case, so a list never mixes the two kinds.
    // COALESCE puts rows with a null entity among those without one; a bare comparison with 0
    // would leave them out of both lists.
    inner += PathHas(Req, "interferencia") ? " AND COALESCE(LME.ENT_INTERFERENCIAL, 0) > 0"
                                           : " AND COALESCE(LME.ENT_INTERFERENCIAL, 0) = 0";
    return TEmpRecords::List<TConLancMovimentoExtra>(
        Req, FConnection, inner, kConLancMovimentoExtraMember, Scope(ContextOf(Req)),
        " ORDER BY MOV_NLANC", true);
}

std::shared_ptr<TConLancMovimentoExtra> TConLancMovimentoExtraDAO::getConLancMovimentoExtraPorId(
    TRequestRef Req, int Aid) {
    using namespace ConLancMovimentoExtraDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    // These names differ from those of Scope because the statement below is a separate one without
    // joins. A movement whose account type row is missing is therefore found here though the list
    // leaves it out, and the joined descriptions are not part of the result.
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("MOV_ID", Aid);
    scope.Set("MOV_ENT", dados.entidade);
    scope.Set("MOV_EXE", dados.exercicio);
    // An empty request reference is passed in place of Req, so the request's query keys and paging
    // cannot narrow a lookup by id; the entity and exercise reach the statement through the scope
    // alone.
    const auto list = TLibFunctionsDatabase::OpenModelList<TConLancMovimentoExtra>(
        TRequestRef(), FConnection,
        "SELECT * FROM CON_LANC_MOVIMENTO_EXTRA WHERE ID = :MOV_ID AND ENT_CODIGO = :MOV_ENT"
        " AND EXE_ANO = :MOV_EXE",
        kConLancMovimentoExtraMember, nullptr, std::move(scope));
    // The ID condition gives at most one movement that matters, so the first item is the answer
    // and an empty or absent list becomes nullptr.
    return list && !list->Items.empty() ? list->Items.front() : nullptr;
}

TConLancMovimentoExtra& TConLancMovimentoExtraDAO::AppendEditRecord(
    TConLancMovimentoExtra& AConLancMovimentoExtra, TTipoAcaoGravar ATipoAcaoGravar,
    TRequestRef Req) {
    using namespace ConLancMovimentoExtraDAODetail;
    TConLancMovimentoExtra& m = AConLancMovimentoExtra;
    // Any other action is refused before the record is touched or a statement runs, because the
    // write below treats everything that is not tpPost as an update.
    if (ATipoAcaoGravar != TTipoAcaoGravar::tpPost && ATipoAcaoGravar != TTipoAcaoGravar::tpPut)
        throw std::invalid_argument("Informe se o movimento extra é incluído ou alterado.");
    const TKvDadosCompetencia dados = ContextOf(Req);
    // Set before Prepare, which takes the values to write from the record; a different account
    // plan code sent by the client is overwritten here.
    m.Fpnl_codigo = m.Ftce_codigo;
    try {
        const TEmpRecords::TWrite write =
            TEmpRecords::Prepare(m, TConLancMovimentoExtra::Columns(), true, dados.idusuario);
        // The fourth argument separates the two writes. It is empty for an insert, so no stored
        // row is looked for, and for an update it names the three columns that identify a
        // movement: entity, exercise and number. The ID is not among them, so an update finds its
        // row by number.
        const auto stored = TEmpRecords::Run(
            FConnection, kTable, write,
            ATipoAcaoGravar == TTipoAcaoGravar::tpPost ? "" : "ENT_CODIGO, EXE_ANO, MOV_NLANC",
            kReturning);
        // The caller's own record is refreshed from the row as stored, so the id and posting
        // numbers it goes on with are the database's. When no row comes back the record keeps the
        // values it came with.
        if (TClientDataSet* row = FirstRow(stored)) {
            m.Fid = TEmpRecords::IntOf(row->ValueByName("ID"));
            m.Fmov_nlanc = TEmpRecords::IntOf(row->ValueByName("MOV_NLANC"));
            m.Flvr_razao_financeiro = TEmpRecords::IntOf(row->ValueByName("LVR_RAZAO_FINANCEIRO"));
            m.Flvr_razao_fin_anu = TEmpRecords::IntOf(row->ValueByName("LVR_RAZAO_FIN_ANU"));
            m.Fid_lvrdiario = TEmpRecords::IntOf(row->ValueByName("ID_LVRDIARIO"));
        }
        return m;
    } catch (const std::invalid_argument&) {
        throw;
    }
}

// Matches on the ID alone and runs none of the checks of VerificaExclusao, so the caller needs a
// good result from that method first.
bool TConLancMovimentoExtraDAO::DeleteRecordById(int Aid) {
    return ConLancMovimentoExtraDAODetail::Run(
        FConnection, "DELETE FROM CON_LANC_MOVIMENTO_EXTRA WHERE ID = ?", {Aid});
}

std::vector<int> TConLancMovimentoExtraDAO::getDebitosIds(int ALvr, int AExeAno, int AEntCodigo) {
    std::vector<int> ids;
    {
        // The inner block ends the dataset's life before the ids are returned; they are copied
        // into the vector, so nothing in the result depends on the open statement.
        auto rows = FConnection.GetDataSet(
            "SELECT ID FROM CON_CC_LANCAMENTOS WHERE LVR_LANC_RAZAO = :LVR AND EXE_ANO = :EXE"
            " AND ENT_CODIGO = :ENT",
            false);
        rows->addParameter("LVR", ALvr).addParameter("EXE", AExeAno).addParameter("ENT", AEntCodigo);
        rows->open();
        for (TClientDataSet& row = rows->DataSet(); !row.Eof(); row.Next())
            ids.push_back(TEmpRecords::IntOf(row.ValueByName("ID")));
    }
    return ids;
}

bool TConLancMovimentoExtraDAO::DeleteDebitosExceto(int ALvr, int AExeAno, int AEntCodigo,
                                                    const std::vector<int>& AKeep) {
    // Builds one condition per debit to keep. With AKeep holding 7 and 9 the text ends in two "AND
    // ID <> ?" and the values are posting, exercise, entity, 7, 9. With an empty AKeep no
    // condition is added and every debit of the posting goes, where a NOT IN list would have been
    // left empty and invalid.
    std::string sql =
        "DELETE FROM CON_CC_LANCAMENTOS WHERE LVR_LANC_RAZAO = ? AND EXE_ANO = ? AND ENT_CODIGO = ?";
    std::vector<TFieldValue> values{TFieldValue(ALvr), TFieldValue(AExeAno),
                                    TFieldValue(AEntCodigo)};
    for (const int keep : AKeep) {
        sql += " AND ID <> ?";
        // Appended in the same pass as its ? mark, which keeps the number and order of values
        // equal to those of the marks.
        values.emplace_back(keep);
    }
    return FConnection.ExecuteSql(sql, values) > 0;
}

TReturnError TConLancMovimentoExtraDAO::VerificaExclusao(int Aid) {
    using namespace ConLancMovimentoExtraDAODetail;
    TReturnError result = TReturnError::New();
    try {
        // Asks first whether the posting month of the stored document allows the change; what it
        // finds is added under the same path as the checks below, so the user sees all reasons
        // together.
        TPostingMonths(FConnection)
            .Stored(TPostedDocuments::ExtraMovementById, {Aid})
            .AddTo(result, "DELETE");
        auto stored =
            FConnection.GetDataSet("SELECT * FROM CON_LANC_MOVIMENTO_EXTRA WHERE ID = :ID", false);
        stored->addParameter("ID", Aid).open();
        TClientDataSet* row = FirstRow(stored);
        if (row == nullptr)
            return result;
        // Either sign is enough: an annulled value other than 0 or an annulment date.
        // DeleteRecordAnulById resets both, to 0.00 and null, so a movement whose annulment was
        // cleared passes this check again.
        const TFieldValue annulled = row->ValueByName("PAG_VALOR_ANULADO");
        if ((!annulled.IsNull() && annulled.AsFloat() != 0) ||
            !row->ValueByName("DATA_ANULACAO").IsNull())
            result.add(nullptr, "DELETE",
                       "Não é possível excluir este pagamento pois existe Anulação de Pagamento "
                       "Extra");
        const int number = IntOr0(row->ValueByName("MOV_NLANC"));
        // Finds the receipts that came out of this movement, which carry its number both as order
        // and as commitment, and joins them to the payments that settled them. For movement 15
        // these are the receipts of type C with OP_NUMERO and EMP_N_EMPENHO both 15. A receipt
        // without a payment link drops out of the join and does not block the delete.
        auto paid = FConnection.GetDataSet(
            "SELECT R.MOV_NLANC, V.MOV_NLANC_EXT FROM CON_LANC_MOV_EXTRA_RECEITA R"
            " JOIN CON_LANC_MOV_EXTRA_VINC V ON (V.MOV_NLANC_REC = R.MOV_NLANC AND"
            " V.EXE_ANO_REC = R.EXE_ANO AND V.ENT_CODIGO_REC = R.ENT_CODIGO)"
            " WHERE R.MOV_TIPO = 'C' AND R.OP_NUMERO = R.EMP_N_EMPENHO AND R.OP_NUMERO = :NUMERO"
            " AND R.EXE_ANO = :EXE AND R.ENT_CODIGO = :ENT ORDER BY V.MOV_NLANC_EXT",
            false);
        paid->addParameter("NUMERO", number)
            .addParameter("EXE", IntOr0(row->ValueByName("EXE_ANO")))
            .addParameter("ENT", IntOr0(row->ValueByName("ENT_CODIGO")))
            .open();
        // Adds one entry per link and not per receipt, so a receipt settled by two payments is
        // named twice, once with each payment's number.
        for (TClientDataSet& rows = paid->DataSet(); !rows.Eof(); rows.Next())
            result.add(nullptr, "DELETE",
                       "Este registro não pode ser excluído pois a receita " +
                           rows.ValueByName("MOV_NLANC").AsString() +
                           " já foi paga no pagamento " +
                           rows.ValueByName("MOV_NLANC_EXT").AsString());
    } catch (const std::exception& e) {
        // An exception becomes an entry like any failed check, so the delete is refused when the
        // checks could not be completed, and the caller has no exception to handle.
        result.add(nullptr, "undefined", e.what());
    }
    result.status = result.errorCount() == 0;
    return result;
}

// The action is not looked at: a first annulment and a later change of it are the same UPDATE of
// an existing movement. The id in the record picks the row, and the entity and exercise of the
// request must match it as well.
TConLancMovimentoExtra& TConLancMovimentoExtraDAO::AppendEditRecordAnul(
    TConLancMovimentoExtra& AConLancMovimentoAnul, TTipoAcaoGravar /*ATipoAcaoGravar*/,
    TRequestRef Req) {
    using namespace ConLancMovimentoExtraDAODetail;
    TConLancMovimentoExtra& m = AConLancMovimentoAnul;
    const TKvDadosCompetencia dados = ContextOf(Req);
    const std::string date = TAscii::Trim(m.Fdata_anulacao);
    std::shared_ptr<IDataSet> stored;
    {
        stored = FConnection.GetDataSet(
            "UPDATE CON_LANC_MOVIMENTO_EXTRA SET DATA_ANULACAO = :DATA, MES_ANULACAO = :MES,"
            " ANU_MOTIVO = :MOTIVO, PAG_VALOR_ANULADO = :VALOR, CDEVENTOCONTABIL_ANU = :EVENTO,"
            " USUARIO = :USUARIO, DATAMOD = CURRENT_DATE"
            " WHERE ID = :ID AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE"
            " RETURNING ID, ID_LVRDIARIO, ID_LVRDIARIO_ANUL, LVR_RAZAO_FINANCEIRO,"
            " LVR_RAZAO_FIN_ANU, MOV_NLANC",
            false);
        // Blank or unset input is bound as null and not as an empty value: a blank date, a month
        // equal to kNullInt, a motive of blanks alone and an accounting event below 1. The date
        // matters most, because the annulled list and the delete checks recognise an annulment by
        // DATA_ANULACAO not being null.
        stored->addParameter("DATA", date.empty() ? TFieldValue() : TFieldValue(StrToDateOnly(date)))
            .addParameter("MES", m.Fmes_anulacao == kNullInt ? TFieldValue()
                                                             : TFieldValue(m.Fmes_anulacao))
            .addParameter("MOTIVO", TAscii::Trim(m.Fanu_motivo).empty()
                                        ? TFieldValue()
                                        : TFieldValue(TAscii::Trim(m.Fanu_motivo)))
            .addParameter("VALOR", m.Fpag_valor_anulado)
            .addParameter("EVENTO", m.Fcdeventocontabil_anu > 0
                                        ? TFieldValue(m.Fcdeventocontabil_anu)
                                        : TFieldValue())
            .addParameter("USUARIO", dados.idusuario)
            .addParameter("ID", m.Fid)
            .addParameter("ENT", dados.entidade)
            .addParameter("EXE", dados.exercicio)
            .open();
    }
    // The UPDATE returns a row just when it matched one, so an empty result means that the id does
    // not exist in this entity and exercise and that nothing was written.
    TClientDataSet* row = FirstRow(stored);
    if (row == nullptr)
        throw std::runtime_error("Movimento Extra não localizado.");
    // The posting and journal numbers are taken from the stored row, replacing whatever the client
    // sent in the record.
    m.Fid = TEmpRecords::IntOf(row->ValueByName("ID"));
    m.Fid_lvrdiario = TEmpRecords::IntOf(row->ValueByName("ID_LVRDIARIO"));
    m.Fid_lvrdiario_anul = TEmpRecords::IntOf(row->ValueByName("ID_LVRDIARIO_ANUL"));
    m.Flvr_razao_financeiro = TEmpRecords::IntOf(row->ValueByName("LVR_RAZAO_FINANCEIRO"));
    m.Flvr_razao_fin_anu = TEmpRecords::IntOf(row->ValueByName("LVR_RAZAO_FIN_ANU"));
    m.Fmov_nlanc = TEmpRecords::IntOf(row->ValueByName("MOV_NLANC"));
    return m;
}

// The annulled value goes back to 0.00 while the date, motive, event and journal link become null.
// The checks of ValidaExclusaoAnulacao are not run here; they read the annulment date that this
// statement removes, so they have to come before it.
bool TConLancMovimentoExtraDAO::DeleteRecordAnulById(int Aid) {
    return ConLancMovimentoExtraDAODetail::Run(
        FConnection,
        "UPDATE CON_LANC_MOVIMENTO_EXTRA SET DATA_ANULACAO = NULL, ANU_MOTIVO = NULL,"
        " CDEVENTOCONTABIL_ANU = NULL, ID_LVRDIARIO_ANUL = NULL, PAG_VALOR_ANULADO = 0.00"
        " WHERE ID = ?",
        {Aid});
}

TReturnError TConLancMovimentoExtraDAO::ValidaExclusaoAnulacao(TRequestRef Req, int Aid) {
    using namespace ConLancMovimentoExtraDAODetail;
    TReturnError result = TReturnError::New();
    try {
        const TKvDadosCompetencia dados = ContextOf(Req);
        auto stored = FConnection.GetDataSet(
            "SELECT * FROM CON_LANC_MOVIMENTO_EXTRA WHERE ID = :ID AND ENT_CODIGO = :ENT"
            " AND EXE_ANO = :EXE",
            false);
        stored->addParameter("ID", Aid)
            .addParameter("ENT", dados.entidade)
            .addParameter("EXE", dados.exercicio)
            .open();
        TClientDataSet* row = FirstRow(stored);
        // Both stay 0 when the movement is not found or has no annulment date. The comparisons
        // with the exercise and month at the end then fail, so such a request is refused though
        // the checks in between find nothing.
        int year = 0, month = 0;
        if (row != nullptr && !row->ValueByName("DATA_ANULACAO").IsNull()) {
            const auto parts = row->ValueByName("DATA_ANULACAO").AsDateTime().Decode();
            year = parts.Year;
            month = parts.Month;
        }
        if (row != nullptr) {
            const int number = IntOr0(row->ValueByName("MOV_NLANC"));
            if (dados.exercicio >= 2022) {
                // Only the last annulment may be cleared: among the movements of its kind
                // annulled on the latest annulment date of the entity and exercise, the one of
                // the greatest number.
                const bool interference = IntOr0(row->ValueByName("ENT_INTERFERENCIAL")) > 0;
                // Keeps the two kinds of movement apart, so an annulment with an interfering
                // entity does not hold back one without.
                const std::string kind = interference
                                             ? " AND COALESCE(L.ENT_INTERFERENCIAL, 0) > 0"
                                             : " AND COALESCE(L.ENT_INTERFERENCIAL, 0) = 0";
                auto last = FConnection.GetDataSet(
                    "SELECT MAX(L.MOV_NLANC) MOV_NLANC FROM CON_LANC_MOVIMENTO_EXTRA L"
                    " WHERE L.EXE_ANO = :EXE AND L.ENT_CODIGO = :ENT"
                    " AND L.DATA_ANULACAO IS NOT NULL" + kind +
                        " AND L.DATA_ANULACAO = (SELECT MAX(M.DATA_ANULACAO)"
                        " FROM CON_LANC_MOVIMENTO_EXTRA M WHERE L.ENT_CODIGO = M.ENT_CODIGO"
                        " AND L.EXE_ANO = M.EXE_ANO" + kind + ")",
                    false);
                last->addParameter("EXE", dados.exercicio)
                    .addParameter("ENT", dados.entidade)
                    .open();
                TClientDataSet* greatest = FirstRow(last);
                // MAX gives one row even when nothing matches, with a null that becomes 0 and
                // equals no real movement number. Example: of three movements of one kind, 10 was
                // annulled on day 5 and 12 and 14 on day 20 of the same month; the result is 14,
                // so 12 and 10 are refused until 14 is cleared.
                const int latest = greatest ? IntOr0(greatest->ValueByName("MOV_NLANC")) : 0;
                if (latest != number)
                    result.add(nullptr, "DELETE",
                               "Esta anulação de pagamento não pode ser excluída, por não "
                               "atender aos requisitos do SIAFIC.");
            }
            if (Filled(row->ValueByName("PROTOCOLO_ANU")))
                result.add(nullptr, "DELETE",
                           "Esta Anulação de pagamento não pode ser excluída, pois a competência "
                           "já foi protocolada.");
            // Follows the links from this movement to the receipts it pays, from those to their
            // payment orders of type 0, and on to the budget payments of these orders. One
            // annulled payment is enough to refuse, hence FIRST 1 and a test for any row.
            auto budget = FConnection.GetDataSet(
                "SELECT FIRST 1 P.DATA_ANULACAO FROM CON_PAGAMENTO P JOIN CON_OP OP ON"
                " (P.PAG_NUMERO = OP.PAG_NUMERO AND P.EMP_N_EMPENHO = OP.EMP_N_NUMERO AND"
                " P.EXE_ANO = OP.EXE_ANO AND P.ENT_CODIGO = OP.ENT_CODIGO)"
                " WHERE OP.OP_NUMERO IN (SELECT DISTINCT R.OP_NUMERO FROM CON_LANC_MOV_EXTRA_VINC V"
                " JOIN CON_LANC_MOV_EXTRA_RECEITA R ON (V.MOV_NLANC_REC = R.MOV_NLANC AND"
                " V.EXE_ANO_REC = R.EXE_ANO AND V.ENT_CODIGO_REC = R.ENT_CODIGO)"
                " WHERE V.EXE_ANO_EXT = :EXE AND V.ID_MOVNLANCEXT = :ID AND V.ENT_CODIGO_EXT = :ENT)"
                " AND OP.ENT_CODIGO = :ENT AND OP.EXE_ANO = :EXE AND OP.OP_TIPO = 0"
                " AND P.DATA_ANULACAO IS NOT NULL",
                false);
            budget->addParameter("EXE", dados.exercicio)
                .addParameter("ID", Aid)
                .addParameter("ENT", dados.entidade)
                .open();
            if (FirstRow(budget) != nullptr)
                result.add(nullptr, "DELETE",
                           "Não é possível excluir esta anulação de pagamento extra pois existe  "
                           "anulação de pagamento orçamentário.");
        }
        // Stands outside the test for a found row, so the posting month is asked about in every
        // case, by the annulment's document kind and not the movement's.
        TPostingMonths(FConnection)
            .Stored(TPostedDocuments::ExtraMovementAnnulment, {Aid})
            .AddTo(result, "DELETE");
        // Compares the annulment's own date, not the movement's, with the exercise the user is
        // working in.
        if (year != dados.exercicio)
            result.add(nullptr, "DELETE",
                       "Você está tentando excluir uma Anulação de pagamento com a data fora do "
                       "exercício selecionado. Não é permitido excluir o lançamento de Anulação "
                       "de uma Receita fora do exercício selecionado no momento.");
        // Tested apart from the year, so both entries can appear: an annulment of month 12 seen
        // from month 1 of the next exercise fails each test. The month name is looked up just for
        // 1 to 12, which keeps the 0 of a missing date out of MonthName.
        if (month != dados.competencia)
            result.add(nullptr, "DELETE",
                       std::string("Você está tentando excluir uma Anulação de pagamento com a "
                                   "data no mês de ") +
                           (month >= 1 && month <= 12 ? MonthName(month) : "") +
                           " Não é permitido excluir o lançamento de Anulação de uma Receita "
                           "fora do mês selecionado no momento.");
    } catch (const std::exception& e) {
        result.add(nullptr, "undefined", e.what());
    }
    // The status is worked out once, after the last check and also after a caught exception, so it
    // agrees with the list of entries.
    result.status = result.errorCount() == 0;
    return result;
}
