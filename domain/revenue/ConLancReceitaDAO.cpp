/*
 * Reads, numbers, saves and deletes the rows of CON_LANC_RECEITA and builds the queries behind the
 * DAM report. Reads and the request-based delete take entity and exercise from the request's
 * context, while a save returns the keys the database stored into the same entry object. Removing
 * the withholdings of a liquidation is split into three statements that share one row condition
 * and depend on their order: bank rows first, then the untying, then the entries. The report
 * methods run nothing; they hand back SQL together with its bound values. The methods themselves
 * neither start nor commit a transaction, so grouping several calls into one is up to the caller.
 */
#include "domain/revenue/ConLancReceitaDAO.hpp"

#include <stdexcept>
#include <string>

#include "domain/commitments/NoteHeaders.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Numbering.hpp"
#include "framework/PostingMonths.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/ReportParams.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConLancReceitaDAODetail {

// Tells the detail route from the list by the request path alone. A request reference without a
// view counts as the list.
bool Detail(TRequestRef Req) {
    return Req.View() != nullptr && Req.View()->Path().find("/detalhe") != std::string::npos;
}

// The revenue item's derived columns (alias R of TBO_RECEITA): its classification, the kind of
// alienation its category gives, its description and whether it is active-debt revenue.
constexpr const char* kRevenueItemColumns =
    " R.REO_CATECONOMICA || '.' ||"
    " IIF(R.REO_CATECONOMICA = '9', COALESCE(R.REO_DEDUCAO, '') || '.', '') ||"
    " R.REO_FONTE || '.' || R.REO_SUBFONTE || '.' || R.REO_RUBRICA || '.' || R.REO_ALINEA || '.' ||"
    " R.REO_SUBALINEA || '.' || R.REO_SUBALINEA1 || '.' || R.REO_SUBALINEA2 || '.' ||"
    " COALESCE(R.REO_DET5, '00') || '.' || COALESCE(R.REO_DET6, '00') AS RUBRICA,"
    " CASE R.REO_CATECONOMICA || R.REO_FONTE || R.REO_SUBFONTE WHEN '221' THEN 'M'"
    " WHEN '222' THEN 'I' WHEN '223' THEN 'N' ELSE 'O' END AS TIPO_ALIENACAO_BENS,"
    " R.REO_DESCRICAO AS DESCRICAO,"
    " IIF((R.EXE_ANO < 2018 AND R.REO_CATECONOMICA || R.REO_FONTE || R.REO_SUBFONTE = '193')"
    " OR (R.REO_CATECONOMICA || R.REO_FONTE = '17' AND R.REO_SUBALINEA1 = '3'), 'S', 'N')"
    " AS RECEITA_DIVIDA";

// The entries of the exercise :REC_EXE and entity :REC_ENT with their revenue item, agreement,
// account type, active-debt inscription, payment order and first bank account.
const std::string kBaseQuery =
    std::string(
        "SELECT DISTINCT L.REC_NLANC, L.EXE_ANO, L.ENT_CODIGO, L.MES_MES, L.REC_DIA, L.REC_DATA,"
        " L.REO_CODIGO, L.REC_HISTORICO, L.REC_VALOR, L.REC_USUARIO, L.LVR_RAZAO_CODREDUZIDO,"
        " L.LVR_RAZAO_FINANCEIRO, L.CON_RAZAO_PATR, L.REC_TIPO, L.OP_NUMERO, L.PNL_CODIGO,"
        " L.REC_ENCARGOS, L.DAT_CODIGO, L.PROC_NUM, L.PROC_ANO, L.USUARIO, L.DATAMOD, "
        "L.CIP_IMPOSTO,"
        " L.CIP_CODIGOIMPOSTO, L.CIP_CODIGOTIPOIMPOSTO, L.CIP_IMPOSTOANO, L.REC_NUM_DAM,"
        " L.REC_TIPO_RECEBIMENTO, L.REC_ANTEC_RECEITA, L.REC_TIPO_RESSARC, L.REC_NPROCESSO_RESSARC,"
        " L.REC_ANOPROCESSO_RESSARC, L.REC_CREDOR, L.REC_PREV_ORIG_RECURSO, L.REC_PREV_UG,"
        " L.REC_PREV_TIPO_UG, L.TIPO_ALIENACAO, L.TIPO_BENS, L.CDEVENTOCONTABIL, L.CDLOTE,"
        " L.TCE_CODIGO, L.NCLVR_LCTO, L.CDITENS_LOTE, L.LIQ_NUMERO, L.EMP_N_EMPENHO, L.EMP_ANO,"
        " L.OLD_LVR_RAZAO, L.PROTOCOLO, L.ID_ACAO_EMERGENCIAL, L.NOME_ARQUIVO, L.REC_NUMERO,"
        " L.ID_CONVENIO, L.ID, L.ID_RECEITA, L.ID_DATCODIGO, L.ID_LVRDIARIO,"
        " CE.TCE_DESCRICAO, DAT.ANO_REFERENCIA, DAT.DAT_DESCRICAO, CON.CONV_DATAASSINATURA,"
        " COALESCE(L.REC_VALOR_ANULADO, 0) AS REC_VALOR_ANULADO,"
        " IIF((COALESCE(L.EMP_N_EMPENHO, L.OP_NUMERO, L.MOV_INVESTIMENTO, L.MOV_CONTRIB_RPPS, 0) "
        "<> 0)"
        " OR (COALESCE(L.NOME_ARQUIVO, '') <> ''), 1, L.RATEIO_FONTE) AS RATEIO_FONTE,"
        " COALESCE(L.MOV_INVESTIMENTO, 0) AS MOV_INVESTIMENTO,"
        " COALESCE(L.MOV_CONTRIB_RPPS, 0) AS MOV_CONTRIB_RPPS,"
        " COALESCE(L.REC_VALOR, 0) - COALESCE(L.REC_VALOR_ANULADO, 0) AS REC_VALOR_LIQUIDO,"
        " CASE"
        "  WHEN COALESCE(L.OP_NUMERO, 0) <> 0 THEN"
        "   CASE WHEN L.EMP_N_EMPENHO IS NOT NULL THEN"
        "    CASE O.OP_TIPO"
        "     WHEN 0 THEN 'Retenção ref. a Empenho/Liq nº ' || L.EMP_N_EMPENHO || '/' || "
        "L.LIQ_NUMERO"
        "     WHEN 1 THEN 'Retenção ref. a OP nº ' || L.EMP_N_EMPENHO"
        "     WHEN 2 THEN 'Retenção ref. a Resto/Ano nº ' || L.EMP_N_EMPENHO || '/' || L.EMP_ANO ||"
        "      '-Liq nº ' || L.LIQ_NUMERO"
        "    END"
        "   ELSE 'Retenção ref. a OP nº ' || L.OP_NUMERO END"
        "  WHEN L.CDLOTE IS NOT NULL THEN 'Lote do Tributos N° ' || L.CDLOTE"
        "  WHEN L.MOV_INVESTIMENTO IS NOT NULL THEN 'Resgate Inv. Nº ' || L.MOV_INVESTIMENTO"
        "  WHEN L.MOV_CONTRIB_RPPS IS NOT NULL THEN 'Pagto Contrib. Nº ' || L.MOV_CONTRIB_RPPS"
        "  WHEN COALESCE(L.NOME_ARQUIVO, '') <> '' THEN 'Importação de Arquivo ' || L.NOME_ARQUIVO"
        "  ELSE NULL END AS TIPO_RECEITA,") +
    kRevenueItemColumns +
    ","
    " IIF(COALESCE(L.EMP_N_EMPENHO, L.OP_NUMERO, L.MOV_INVESTIMENTO, L.MOV_CONTRIB_RPPS, 0) = 0,"
    " 'S', 'N') AS EXIBE_FINANCEIRO,"
    " (SELECT FIRST 1 CC.COC_CODIGO FROM CON_CC_LANCAMENTOS CC"
    " WHERE CC.ID_LVRDIARIO = L.ID_LVRDIARIO) AS COC_CODIGO"
    " FROM CON_LANC_RECEITA L"
    " LEFT JOIN CON_OP O ON (L.EXE_ANO = O.EXE_ANO AND L.ENT_CODIGO = O.ENT_CODIGO"
    " AND L.OP_NUMERO = O.OP_NUMERO)"
    " JOIN TBO_RECEITA R ON (L.ID_RECEITA = R.ID)"
    " LEFT JOIN CON_CONVENIO CON ON (L.ID_CONVENIO = CON.ID)"
    " LEFT JOIN CON_TIPO_CONTA_EXTRA CE ON (CE.TCE_CODIGO = L.TCE_CODIGO)"
    " LEFT JOIN CON_DATIVA_INSCRICAO DAT ON (DAT.ID = L.ID_DATCODIGO)"
    " WHERE L.EXE_ANO = :REC_EXE AND L.ENT_CODIGO = :REC_ENT";

// Columns a save asks the database to hand back. The take lambda in AppendEditRecord reads them by
// these names, so a column dropped here must also be dropped there.
constexpr const char* kReturning = " ID, ID_LVRDIARIO, LVR_RAZAO_FINANCEIRO, REC_NLANC";

// The row that identifies one liquidation's entries: commitment, number, exercise, commitment
// year and entity, bound in this order.
constexpr const char* kOfLiquidation =
    " L.EMP_N_EMPENHO = ? AND L.LIQ_NUMERO = ? AND L.EXE_ANO = ?"
    " AND COALESCE(L.EMP_ANO, L.EXE_ANO) = ? AND L.ENT_CODIGO = ?";

// Runs AStatement with the values of kOfLiquidation after APrefix; true when a row changed.
bool RunOfLiquidation(IConnection& AConnection, const std::string& AStatement,
                      std::vector<TFieldValue> APrefix, int Aliq_numero, int Aemp_numero,
                      int AEntcodigo, int AExe_ano, int Aemp_ano) {
    // The push order must follow the question marks of kOfLiquidation: commitment, liquidation,
    // exercise, commitment year, entity. It differs from the order of this function's own
    // parameters, where the liquidation comes first. Since all five are integers, a swap would
    // raise no error and would simply match other rows.
    for (const TFieldValue& value :
         {TFieldValue(Aemp_numero), TFieldValue(Aliq_numero), TFieldValue(AExe_ano),
          TFieldValue(Aemp_ano), TFieldValue(AEntcodigo)})
        APrefix.push_back(value);
    // Placeholders in AStatement that stand before kOfLiquidation take their values from APrefix,
    // so that text has to come last among the parts with parameters. A false result means that no
    // row matched, not that the statement failed.
    return AConnection.ExecuteSql(AStatement, APrefix) > 0;
}

// Turns a null number into 0, so that callers can test a link with "> 0". Despite the name, a
// negative number passes through unchanged.
int Positive(const TFieldValue& AValue) {
    const int number = TEmpRecords::IntOf(AValue);
    return number == kNullInt ? 0 : number;
}

// Null and blank columns both come out as an empty string, so one empty() test covers the two.
std::string Text(const TFieldValue& AValue) {
    return AValue.IsNull() ? std::string() : TAscii::Trim(AValue.AsString());
}

}  // namespace ConLancReceitaDAODetail

// Takes the filter from the request's own query; the other overload lets a caller supply a
// different one for the same request.
std::shared_ptr<TConLancReceitasList> TConLancReceitaDAO::getConLancReceita(TRequestRef Req) {
    return getConLancReceita(Req, RequestQuery(Req));
}

// Entity and exercise are bound from the request's context and not from AFilter, because
// kBaseQuery has them as fixed conditions. The filter works on top of that scope.
std::shared_ptr<TConLancReceitasList> TConLancReceitaDAO::getConLancReceita(
    TRequestRef Req, const TQueryDict& AFilter) {
    using namespace ConLancReceitaDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("REC_EXE", dados.exercicio);
    scope.Set("REC_ENT", dados.entidade);
    // The last argument is true for the list and false for a path containing "/detalhe", so the
    // two routes share one query and differ just in this flag.
    return TEmpRecords::List<TConLancReceita>(Req, AFilter, FConnection, kBaseQuery,
                                              kConLancReceitasMember, std::move(scope), {},
                                              !Detail(Req));
}

// Writes the entry as a new row or over its existing one and returns the same object, refreshed
// with the stored id, diary link, financial ledger number and entry number. Validation is not done
// here: apart from the action check, values go to the database as the entry holds them.
TConLancReceita& TConLancReceitaDAO::AppendEditRecord(TConLancReceita& AConLancReceita,
                                                      TTipoAcaoGravar ATipoAcaoGravar,
                                                      TRequestRef Req) {
    using namespace ConLancReceitaDAODetail;
    TConLancReceita& m = AConLancReceita;
    // Refused before the context is read or a statement is run, so an unset action can't fall
    // through to the update branch below.
    if (ATipoAcaoGravar != TTipoAcaoGravar::tpPost && ATipoAcaoGravar != TTipoAcaoGravar::tpPut)
        throw std::invalid_argument("Informe se a receita é incluída ou alterada.");
    const TKvDadosCompetencia dados = ContextOf(Req);
    // Values first: a bad date fails before a number is taken.
    TEmpRecords::TWrite write =
        TEmpRecords::Prepare(m, TConLancReceita::Columns(), true, dados.idusuario);
    // A user name already in the entry is kept; a blank one is replaced by the request's user.
    // This goes into the prepared write and not into the entry, so m.Frec_usuario stays blank in
    // the returned object.
    if (TAscii::Trim(m.Frec_usuario).empty())
        write.Set("REC_USUARIO", TFieldValue::TextOrNull(dados.user));

    // Copies the returned keys into the entry. When the statement returns no row, the entry keeps
    // the values it had, so the caller sees no change and no error from this step.
    const auto take = [&](const std::shared_ptr<IDataSet>& AStored) {
        TClientDataSet& rows = AStored->DataSet();
        if (rows.IsEmpty())
            return;
        rows.First();
        m.Fid = TEmpRecords::IntOf(rows.ValueByName("ID"));
        m.Fid_lvrdiario = TEmpRecords::IntOf(rows.ValueByName("ID_LVRDIARIO"));
        m.Flvr_razao_financeiro = TEmpRecords::IntOf(rows.ValueByName("LVR_RAZAO_FINANCEIRO"));
        m.Frec_nlanc = TEmpRecords::IntOf(rows.ValueByName("REC_NLANC"));
    };
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // Numbered within the exercise and entity with a plain INSERT: the unique key refuses a
        // number another save took meanwhile, and the next one is tried.
        const auto equals = [](const char* AColumn, int AValue) {
            // A null exercise or entity needs IS NULL, since "= NULL" matches no row in SQL. With
            // exercise 2024 and entity 1 the scope reads "EXE_ANO = 2024 AND ENT_CODIGO = 1". Both
            // parts are integers, so joining them into the text carries no free input.
            return AValue == kNullInt ? std::string(AColumn) + " IS NULL"
                                      : std::string(AColumn) + " = " + std::to_string(AValue);
        };
        TNumbering::InsertWithNextNumber(
            FConnection, "CON_LANC_RECEITA", "REC_NLANC",
            [&](int ANumber) {
                // The same prepared write serves each attempt; just the number changes between
                // them. The entry itself receives its number from the returned row, so a refused
                // attempt leaves no trace in it.
                write.Set("REC_NLANC", TFieldValue(ANumber));
                take(TEmpRecords::Run(FConnection, "CON_LANC_RECEITA", write, "", kReturning));
            },
            equals("EXE_ANO", m.Fexe_ano) + " AND " + equals("ENT_CODIGO", m.Fent_codigo));
        return m;
    }
    // The row is identified by number, exercise and entity, not by ID, so these three must be set
    // in the entry before a tpPut. The insert above passes an empty key list instead.
    take(TEmpRecords::Run(FConnection, "CON_LANC_RECEITA", write, "REC_NLANC, EXE_ANO, ENT_CODIGO",
                          kReturning));
    return m;
}

// Works on the id alone, without entity or exercise, so the caller must have settled that the
// entry is its own. It removes just the entry row and leaves its bank rows. False covers both a
// missing id and an entry that already has a protocol.
bool TConLancReceitaDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql(
               "DELETE FROM CON_LANC_RECEITA WHERE ID = ? AND COALESCE(PROTOCOLO, '') = ''",
               {Aid}) > 0;
}

// Deletes an entry of the request's entity and exercise along with its bank rows. The link and
// date rules are not repeated here; ValidaExclusao holds them and has to be called beforehand.
bool TConLancReceitaDAO::DeleteRecordById(TRequestRef Req, int Aid) {
    using namespace ConLancReceitaDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    auto stored = FConnection.GetDataSet(
        "SELECT ID_LVRDIARIO FROM CON_LANC_RECEITA WHERE ID = :ID AND ENT_CODIGO = :ENT"
        " AND EXE_ANO = :EXE AND COALESCE(PROTOCOLO, '') = ''",
        false);
    stored->addParameter("ID", Aid)
        .addParameter("ENT", dados.entidade)
        .addParameter("EXE", dados.exercicio)
        .open();
    if (stored->DataSet().IsEmpty())
        return false;
    stored->DataSet().First();
    // The diary id is the only tie to the bank rows and disappears with the entry, so it is read
    // before the delete.
    const int lvrdiario = TEmpRecords::IntOf(stored->DataSet().ValueByName("ID_LVRDIARIO"));
    // The conditions of the read are repeated because the entry may have been removed or given a
    // protocol in between. If no row goes, the method stops here and the bank rows stay with their
    // entry.
    if (FConnection.ExecuteSql("DELETE FROM CON_LANC_RECEITA WHERE ID = ? AND ENT_CODIGO = ?"
                               " AND EXE_ANO = ? AND COALESCE(PROTOCOLO, '') = ''",
                               {Aid, dados.entidade, dados.exercicio}) == 0)
        return false;
    // An entry without a diary id has no bank rows to find.
    if (lvrdiario != kNullInt)
        FConnection.ExecuteSql(
            "DELETE FROM CON_CC_LANCAMENTOS WHERE ID_LVRDIARIO = ?"
            " AND ENT_CODIGO = ? AND EXE_ANO = ?",
            {lvrdiario, dados.entidade, dados.exercicio});
    return true;
}

// Fills the derived fields of the entry from its revenue item, using the same column expressions
// as the list query so that both give equal results. The entry needs its item id, exercise and
// entity set.
void TConLancReceitaDAO::ReadRevenueItem(TConLancReceita& AEntry) {
    using namespace ConLancReceitaDAODetail;
    // Cleared first so that values sent by a client never survive. If the item isn't found in that
    // exercise and entity, the five fields stay empty and the caller can tell by them.
    AEntry.Frubrica.clear();
    AEntry.Fdescricao.clear();
    AEntry.Ftipo_alienacao_bens.clear();
    AEntry.Freceita_divida.clear();
    AEntry.Freo_anal.clear();
    auto item = FConnection.GetDataSet(std::string("SELECT") + kRevenueItemColumns +
                                           ", R.REO_ANAL FROM TBO_RECEITA R WHERE R.ID = :ID"
                                           " AND R.EXE_ANO = :EXE AND R.ENT_CODIGO = :ENT",
                                       false);
    item->addParameter("ID", AEntry.Fid_receita)
        .addParameter("EXE", AEntry.Fexe_ano)
        .addParameter("ENT", AEntry.Fent_codigo)
        .open();
    TClientDataSet& row = item->DataSet();
    if (row.IsEmpty())
        return;
    row.First();
    AEntry.Frubrica = Text(row.ValueByName("RUBRICA"));
    AEntry.Fdescricao = Text(row.ValueByName("DESCRICAO"));
    // The kind comes from three joined codes: category 2, source 2 and subsource 1 give '221' and
    // so 'M', while '211' falls to 'O'.
    AEntry.Ftipo_alienacao_bens = Text(row.ValueByName("TIPO_ALIENACAO_BENS"));
    // 'S' or 'N', partly by year: codes '193' give 'S' in exercise 2017 but 'N' in 2018. Codes
    // '17' with REO_SUBALINEA1 '3' give 'S' in any exercise.
    AEntry.Freceita_divida = Text(row.ValueByName("RECEITA_DIVIDA"));
    AEntry.Freo_anal = Text(row.ValueByName("REO_ANAL"));
}

// Replaces the protocol and the four links in the entry with the stored ones, so checks that
// follow rest on the database and not on what the request sent. It looks the entry up by number,
// exercise and entity. On false the entry is untouched and still holds the incoming values.
bool TConLancReceitaDAO::ReadStoredLinks(TConLancReceita& AEntry) {
    using namespace ConLancReceitaDAODetail;
    auto stored = FConnection.GetDataSet(
        "SELECT PROTOCOLO, CDLOTE, MOV_INVESTIMENTO, OP_NUMERO, MOV_CONTRIB_RPPS"
        " FROM CON_LANC_RECEITA WHERE REC_NLANC = :NLANC AND EXE_ANO = :EXE AND ENT_CODIGO = :ENT",
        false);
    stored->addParameter("NLANC", AEntry.Frec_nlanc)
        .addParameter("EXE", AEntry.Fexe_ano)
        .addParameter("ENT", AEntry.Fent_codigo)
        .open();
    TClientDataSet& row = stored->DataSet();
    if (row.IsEmpty())
        return false;
    row.First();
    AEntry.Fprotocolo = Text(row.ValueByName("PROTOCOLO"));
    AEntry.Fcdlote = Positive(row.ValueByName("CDLOTE"));
    AEntry.Fmov_investimento = Positive(row.ValueByName("MOV_INVESTIMENTO"));
    AEntry.Fop_numero = Positive(row.ValueByName("OP_NUMERO"));
    AEntry.Fmov_contrib_rpps = Positive(row.ValueByName("MOV_CONTRIB_RPPS"));
    return true;
}

// Gathers every reason against a deletion instead of stopping at the first, so the user sees them
// together. It changes nothing in the database.
TReturnError TConLancReceitaDAO::ValidaExclusao(TRequestRef Req, int Aid) {
    using namespace ConLancReceitaDAODetail;
    TReturnError result = TReturnError::New();
    try {
        const TKvDadosCompetencia dados = ContextOf(Req);
        // An entry of another entity or exercise is none: its checks fail as for a missing id.
        auto stored = FConnection.GetDataSet(
            "SELECT * FROM CON_LANC_RECEITA WHERE ID = :ID AND ENT_CODIGO = :ENT"
            " AND EXE_ANO = :EXE",
            false);
        stored->addParameter("ID", Aid)
            .addParameter("ENT", dados.entidade)
            .addParameter("EXE", dados.exercicio)
            .open();
        TClientDataSet& row = stored->DataSet();
        const bool found = !row.IsEmpty();
        if (found)
            row.First();
        // Yields null for each column when no row was found. The link checks then pass quietly,
        // and the date checks further down are what refuse the missing entry.
        const auto value = [&](const char* AColumn) {
            return found ? row.ValueByName(AColumn) : TFieldValue();
        };
        // Zero stands for no date. It equals no real year or month, so a missing entry or a null
        // REC_DATA fails both comparisons with the context.
        int year = 0, month = 0;
        const TFieldValue date = value("REC_DATA");
        if (!date.IsNull()) {
            const auto parts = date.AsDateTime().Decode();
            year = parts.Year;
            month = parts.Month;
        }
        result.Clear();
        if (!Text(value("PROTOCOLO")).empty())
            result.add(
                nullptr, "protocolo",
                "Esta receita não pode ser excluída, pois a competência já foi protocolada.");
        if (Positive(value("CDLOTE")) > 0)
            result.add(nullptr, "CDLOTE",
                       "Esta receita não pode ser excluída, pois o lançamento foi feito via "
                       "importação de Lotes do Vexor. Primeiro você deve excluir o Lote.");
        if (Positive(value("MOV_INVESTIMENTO")) > 0)
            result.add(nullptr, "mov_investimento",
                       "Esta receita não pode ser excluída, pois o lançamento está vinculado "
                       "resgate do investimento. Primeiro você deve excluir o Investimento.");
        if (Positive(value("OP_NUMERO")) > 0)
            result.add(nullptr, "op_numero",
                       "Esta receita não pode ser excluída, pois o lançamento está vinculado a "
                       "uma retenção. Primeiro você deve excluir o Pagamento.");
        if (Positive(value("MOV_CONTRIB_RPPS")) > 0)
            result.add(nullptr, "mov_contrib_rpps",
                       "Esta receita não pode ser excluída, pois o lançamento está vinculado ao "
                       "pagamento de contribuição. Primeiro você deve excluir o Pagamento.");
        if (!Text(value("NOME_ARQUIVO")).empty())
            result.add(nullptr, "nome_arquivo",
                       "Esta receita não pode ser excluída, pois o lançamento está vinculado a "
                       "importação de arquivos de terceiros. Primeiro você deve excluir a "
                       "importação.");
        TPostingMonths(FConnection)
            .Stored(TPostedDocuments::RevenueById, {Aid})
            .AddTo(result, "rec_data");
        // Year and month are checked separately. With exercise 2024 and month 3 selected, an entry
        // of 15/03/2023 gets this error alone, one of 10/04/2024 gets the month error alone, and
        // one of 10/04/2023 gets both.
        if (year != dados.exercicio)
            result.add(nullptr, "exe_ano",
                       "Você está tentando excluir uma Receita com a data fora do exercício "
                       "selecionado. Não é permitido excluir o lançamento de uma Receita fora do "
                       "exercício selecionado no momento.");
        if (month != dados.competencia)
            result.add(nullptr, "rec_mes",
                       std::string("Atenção! você está tentando excluir uma Receita com a data "
                                   "no mês de ") +
                           MonthName(month) +
                           " Não é permitido excluir o lançamento de uma Receita fora do mês "
                           "selecionado no momento.");
        // Set after the last check, since any of them may have added an error.
        result.status = result.errorCount() == 0;
    } catch (const std::exception& e) {
        // Reasons found before the exception remain in the result, and its message is added to
        // them. The caller gets a refusal, not an exception.
        result.status = false;
        result.add(nullptr, "undefined", e.what());
    }
    return result;
}

// First step of removing a liquidation's withholdings: deletes the bank rows of its entries. The
// entries are found through EXISTS on their diary id, so they must still be there. An entry with
// no commitment year counts under its own exercise: a null EMP_ANO in exercise 2024 matches
// Aemp_ano 2024 but not 2023.
bool TConLancReceitaDAO::DeleteRecordByLivro(int Aliq_numero, int Aemp_numero, int AEntcodigo,
                                             int AExe_ano, int Aemp_ano) {
    using namespace ConLancReceitaDAODetail;
    return RunOfLiquidation(FConnection,
                            std::string("DELETE FROM CON_CC_LANCAMENTOS CC WHERE CC.EXE_ANO = ?"
                                        " AND CC.ENT_CODIGO = ? AND EXISTS (SELECT 1 FROM"
                                        " CON_LANC_RECEITA L WHERE CC.ID_LVRDIARIO ="
                                        " L.ID_LVRDIARIO AND") +
                                kOfLiquidation + ")",
                            {AExe_ano, AEntcodigo}, Aliq_numero, Aemp_numero, AEntcodigo, AExe_ano,
                            Aemp_ano);
}

// Second step: cuts the type 'C' entries loose from their payment order and clears their financial
// ledger number. That null is the mark the third step looks for.
bool TConLancReceitaDAO::DeleteRecordByLivroReceita(int Aliq_numero, int Aemp_numero,
                                                    int AEntcodigo, int AExe_ano, int Aemp_ano) {
    using namespace ConLancReceitaDAODetail;
    return RunOfLiquidation(FConnection,
                            std::string("UPDATE CON_LANC_RECEITA L SET L.OP_NUMERO = NULL,"
                                        " L.LVR_RAZAO_FINANCEIRO = NULL WHERE L.REC_TIPO = 'C'"
                                        " AND") +
                                kOfLiquidation,
                            {}, Aliq_numero, Aemp_numero, AEntcodigo, AExe_ano, Aemp_ano);
}

// Third step: an entry whose LVR_RAZAO_FINANCEIRO is still filled is passed over, so without the
// second step it would remain. Entries with a protocol, or tied to a contribution payment or an
// investment movement, are kept as well.
bool TConLancReceitaDAO::DeleteRecordByRetencao(int Aliq_numero, int Aemp_numero, int AEntcodigo,
                                                int AExe_ano, int Aemp_ano) {
    using namespace ConLancReceitaDAODetail;
    // The withholding entries of this liquidation that step two untied: its commitment only
    // (an entry of no commitment is none of its withholdings).
    return RunOfLiquidation(FConnection,
                            std::string("DELETE FROM CON_LANC_RECEITA L WHERE L.REC_TIPO = 'C'"
                                        " AND COALESCE(L.PROTOCOLO, '') = ''"
                                        " AND L.LVR_RAZAO_FINANCEIRO IS NULL"
                                        " AND COALESCE(L.MOV_CONTRIB_RPPS, 0) = 0"
                                        " AND COALESCE(L.MOV_INVESTIMENTO, 0) = 0 AND") +
                                kOfLiquidation,
                            {}, Aliq_numero, Aemp_numero, AEntcodigo, AExe_ano, Aemp_ano);
}

// Builds the main query of the DAM report. A filter is required, while the request is optional:
// without one, dados keeps its default values and the exercise is bound from them.
TEmpRecords::TQuery TConLancReceitaDAO::getRelDamReceitaReport(const TReportParams& Aparams) {
    using namespace ConLancReceitaDAODetail;
    if (!Aparams.filter)
        throw std::runtime_error("Não foi encontrado os parâmetros para a dam.");
    const TFilterReport& f = *Aparams.filter;
    TKvDadosCompetencia dados;
    if (Aparams.request)
        dados = ContextOf(*Aparams.request);
    // A blank date becomes null, so an open period reaches the procedure as no limit value. Text
    // that isn't a date raises instead of being taken as blank, and any time of day is dropped.
    const auto date = [](const std::string& AText) {
        const std::string text = TAscii::Trim(AText);
        if (text.empty())
            return TFieldValue();
        const auto value = TryStrToDate(text);
        if (!value)
            throw std::invalid_argument("Data inválida '" + text + "'");
        return TFieldValue(value->DateOnly());
    };
    TEmpRecords::TQuery query;
    // Set stores the value under its name and returns the text placed in the SQL, so placeholder
    // and value are written together. As v refers to query.Values, the values leave with the
    // returned query.
    TLibFunctionsDatabase::TBoundValues& v = query.Values;
    const std::string tipoRec = TAscii::Trim(f.tipo_Rec);
    // An entity chosen in the filter wins; zero or less falls back to the request's entity.
    const int entidade = f.entidade_selecionada > 0 ? f.entidade_selecionada : dados.entidade;
    // Type 1 selects by payment order and uses no dates or number ranges. Any other type goes to
    // the procedure that takes them.
    if (f.tipo_dam == 1) {
        query.Sql = "  SELECT * FROM DAM2 (" + v.Set("DAM_ENT", entidade) + "," +
                    v.Set("DAM_EXE", dados.exercicio) + "," + v.Set("DAM_OP", f.op_numero) + "," +
                    v.Set("DAM_TIPO", tipoRec) + ")";
    } else {
        // For type "E" the first range repeats the second: rec1 5 and rec2 9 bind 5 and 9 to both
        // DAM_N1/DAM_N2 and DAM_R1/DAM_R2. Other types put the entry numbers nlanc1 and nlanc2 in
        // the first pair. The argument order is that of the procedure.
        const bool extra = tipoRec == "E";
        query.Sql =
            "   SELECT * FROM DAM (" + v.Set("DAM_ENT", entidade) + " ," +
            v.Set("DAM_EXE", dados.exercicio) + ", " + v.Set("DAM_N1", extra ? f.rec1 : f.nlanc1) +
            "," + v.Set("DAM_N2", extra ? f.rec2 : f.nlanc2) + "," + v.Set("DAM_R1", f.rec1) + "," +
            v.Set("DAM_R2", f.rec2) + "," + v.Set("DAM_D1", date(f.data_inicial)) + ", " +
            v.Set("DAM_D2", date(f.data_final)) + ", " + v.Set("DAM_TIPO", tipoRec) + ")";
    }
    // Applies to both procedures. A row without a creditor counts as 0, so a range of 0 to 999
    // includes it and one of 1 to 999 leaves it out.
    query.Sql += " WHERE COALESCE(COD_CREDOR,0) BETWEEN " + v.Set("DAM_C1", f.cred1) + " AND " +
                 v.Set("DAM_C2", f.cred2);
    return query;
}

TEmpRecords::TQuery TConLancReceitaDAO::getFinanceiroRelDamReceitaReport(
    const TReportParams& Aparams, TClientDataSet& DataSet) {
    const TEmpNote::THeaders headers = TEmpNote::Required(Aparams);
    TEmpRecords::TQuery query;
    // The left joins keep a counterpart row whose account, bank or agency isn't found. With no
    // bank name it is shown as 'Caixa' with FEBRABAN 0.
    query.Sql =
        "SELECT V.*, COALESCE(B.FEBRABAN, 0) FEBRABAN, COALESCE(B.BAN_NOME, 'Caixa') BAN_NOME,"
        " A.AGE_AGENCIA AS COC_AGENCIA, CC.COC_CONTA, CC.COC_DESCRICAO"
        " FROM VALIDA_CONTRAPARTIDA_RECEITA(:LVR_LCTO, :EXERCICIO, :ENTIDADE) V"
        " LEFT JOIN CON_CONTA_CORRENTE CC ON (V.COD_CONTA = CC.COC_CODIGO)"
        " LEFT JOIN CON_BANCO B ON (CC.BAN_CODIGO = B.BAN_CODIGO)"
        " LEFT JOIN CON_AGENCIA A ON (CC.AGE_CODIGO = A.AGE_CODIGO)";
    // Taken from the row DataSet stands on, so the main report data must be positioned on the
    // right entry before this is called.
    query.Values.Set("LVR_LCTO", TEmpNote::RowInt(DataSet, "LVR_LCTO"));
    query.Values.Set("EXERCICIO", headers.Exercicio);
    query.Values.Set("ENTIDADE", headers.Entidade);
    return query;
}

TEmpRecords::TQuery TConLancReceitaDAO::getAssinaturaRelDamReceitaReport(
    const TReportParams& Aparams, TClientDataSet& DataSet) {
    const TEmpNote::THeaders headers = TEmpNote::Required(Aparams);
    TEmpRecords::TQuery query;
    // Brings at most one signatory, and only one with a signing period for this entity that covers
    // the document's date, both end days included.
    query.Sql =
        "SELECT FIRST 1 '_________________________________________' AS LINHA, B.NOME, B.CARGO"
        " FROM CON_RELAT_ASSIN A JOIN CON_ASSINATURAS B ON (A.COD_ASSIN = B.CODIGO)"
        " WHERE A.COD_RELATORIO = :TAG AND A.SISTEMA = 'C' AND EXISTS (SELECT * FROM"
        " CON_ASSINATURAS_PERIODO AP WHERE CAST(:DATA AS DATE) BETWEEN AP.DATA_INICIAL AND"
        " AP.DATA_FINAL AND AP.CODIGO_ASSINATURA = B.CODIGO AND AP.ORG_ORGAO = '00'"
        " AND AP.ORG_UNIDADE = '000' AND AP.ENT_CODIGO = :ENTIDADE)";
    // Without a filter the tag is 0, and the query looks for a signatory under that report code.
    query.Values.Set("TAG", Aparams.filter ? Aparams.filter->tag_relatorio : 0);
    // With no main row the date is null. BETWEEN is then never true, so the query returns no
    // signatory instead of failing.
    query.Values.Set("DATA", DataSet.IsEmpty() ? TFieldValue() : DataSet.ValueByName("DATA"));
    query.Values.Set("ENTIDADE", headers.Entidade);
    return query;
}
