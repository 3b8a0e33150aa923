/*
 * Reads, writes and deletes the pension fund's investments in a Firebird database and answers the
 * questions asked before one is changed. Entity and exercise come from the request's context when
 * listing and saving, while the other methods take them as arguments. Saving writes the investment
 * row alone; its adjustments and movements are read here but not written. Movements are mostly
 * looked up by the investment's year, number, type and entity, the same columns that, with the
 * exercise, decide whether a save updates or inserts. The helpers in the detail namespace keep no
 * state, so the connection is the one thing the methods share.
 */
#include "domain/pension/ConRppsInvestimentoDAO.hpp"

#include <cmath>
#include <stdexcept>
#include <string>

#include "domain/creditors/CreditorValues.hpp"
#include "domain/entities/ConConfiguracoesDAO.hpp"
#include "framework/ClientData.hpp"
#include "framework/ModelList.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"

namespace ConRppsInvestimentoDAODetail {

namespace values = TCreditorValues;

// The investment's own columns, the adjustment of the exercise (accounts, classification line,
// segment, limit) and the descriptions of what they name.
constexpr const char* kRows =
    "SELECT I.ID, I.ENT_CODIGO, I.EXE_ANO, I.INVS_ANO, I.INVS_NUMINVESTIMENTO, I.TINV_CODIGO,"
    " I.COD_CREDORFUNDO, I.COD_CREDORINSTITUICAO, I.DATA_ENCERRAMENTO, I.DESCRICAO,"
    " I.ID_TIPOINVEST, I.INVS_AGENCIA_RISCO, I.INVS_ATIVOEXTERIOR, I.INVS_INDICE_REF,"
    " I.INVS_INVESTIDORESQUALIF, I.INVS_NIVEL_RISCO, I.INVS_OBSERVACAOCARENCIA,"
    " I.INVS_OBSERVACAOCOTIZACAO, I.INVS_PL_FUNDOS_PERC, I.INVS_POLITICA_INVEST,"
    " I.INVS_POSSUIPRAZOCARENCIA, I.INVS_POSSUIPRAZOCOTIZACAO, I.INVS_POSSUITAXAINGRESSO,"
    " I.INVS_POSSUITAXAPERFORMANCE, I.INVS_POSSUITAXASAIDA, I.INVS_PRAZOCARENCIA,"
    " I.INVS_PRAZOCOTIZACAO, I.INVS_REC_RPPS_PERC, I.INVS_TAXAADMINISTRACAO,"
    " I.INVS_TAXAINGRESSO, I.INVS_TAXAPERFORMANCE, I.INVS_TAXASAIDA,"
    " I.INVS_TIPOTAXAADMINISTRACAO, I.INV_DATA, I.IPC_14, I.MOVIMENTO, I.REC_PREV_ORIG_RECURSO,"
    " I.REC_PREV_TIPO_UG, I.REC_PREV_UG, I.REO_CODIGO, I.SALDO_DISPONIVEL, I.VERSAO_ESTADO,"
    " TP.TINV_DESCRICAO, AJ.COC_CODIGO, COALESCE(I.COC_CODIGO_INV, AJ.COC_CODIGO) AS COC_CODIGO_INV,"
    " AJ.PCASP_CODIGO, AJ.ID_TCE, AJ.TIPO_SEGMENTO, AJ.PERC_LIMITE,"
    " S.DESCRICAO AS DESCRICAO_SEGMENTO, CC.COC_DESCRICAO, R.REO_DESCRICAO, R.ID AS ID_RECEITA,"
    " P.ESPECIFICACAO AS PCASP_DESCRICAO,"
    " (SELECT FIRST 1 TRIM(T.DESCRICAO) FROM LRF_BG_ANEXO_ITENS T WHERE T.ANEXO = 53"
    " AND T.LINHA_FILHA = 'S' AND T.EXE_ANO = AJ.ANO_MOVIMENTACAO AND T.LINHA = AJ.ID_TCE)"
    " AS TCE_DESCRICAO"
    " FROM CON_RPPS_INVESTIMENTO I"
    " LEFT JOIN TI_TIPO_INVESTIMENTO TP ON TP.ID = I.ID_TIPOINVEST"
    " LEFT JOIN CON_RPPS_INVEST_AJUSTES AJ ON AJ.ID_INVESTIMENTO = I.ID"
    " AND AJ.ANO_MOVIMENTACAO = :INV_EXE"
    " LEFT JOIN TI_TIPO_SEGMENTO S ON S.CODIGO = AJ.TIPO_SEGMENTO"
    " AND S.EXE_ANO <= AJ.ANO_MOVIMENTACAO"
    " LEFT JOIN CON_CONTA_CORRENTE CC ON CC.COC_CODIGO = AJ.COC_CODIGO"
    " AND CC.ENT_CODIGO = AJ.ENT_CODIGO"
    " LEFT JOIN TBO_RECEITA R ON R.REO_CODREDUZIDO = AJ.REO_CODIGO"
    " AND R.ENT_CODIGO = AJ.ENT_CODIGO AND R.EXE_ANO = AJ.ANO_MOVIMENTACAO"
    " LEFT JOIN PLANO_CONTASPCASP P ON P.ETCE_CODIGO = AJ.PCASP_CODIGO"
    " AND P.EXE_ANO = AJ.ANO_MOVIMENTACAO"
    " WHERE I.ENT_CODIGO = :INV_ENT AND I.EXE_ANO <= :INV_EXE";

// The MATCHING columns decide between update and insert; the ID takes no part. Changing the
// number, type or year of a stored investment therefore writes a second row and leaves the first
// as it was. ID is not in the column list, so RETURNING is how the caller learns it in both cases.
// kRows answers COC_CODIGO and PCASP_CODIGO from the exercise's adjustment, so the values stored
// here are not the ones the list shows.
constexpr const char* kUpsert =
    "UPDATE OR INSERT INTO CON_RPPS_INVESTIMENTO (COC_CODIGO, COC_CODIGO_INV, COD_CREDORFUNDO,"
    " COD_CREDORINSTITUICAO, DATA_ENCERRAMENTO, DESCRICAO, ENT_CODIGO, EXE_ANO, ID_TIPOINVEST,"
    " INVS_AGENCIA_RISCO, INVS_ANO, INVS_ATIVOEXTERIOR, INVS_INDICE_REF, INVS_INVESTIDORESQUALIF,"
    " INVS_NIVEL_RISCO, INVS_NUMINVESTIMENTO, INVS_OBSERVACAOCARENCIA, INVS_OBSERVACAOCOTIZACAO,"
    " INVS_PL_FUNDOS_PERC, INVS_POLITICA_INVEST, INVS_POSSUIPRAZOCARENCIA,"
    " INVS_POSSUIPRAZOCOTIZACAO, INVS_POSSUITAXAINGRESSO, INVS_POSSUITAXAPERFORMANCE,"
    " INVS_POSSUITAXASAIDA, INVS_PRAZOCARENCIA, INVS_PRAZOCOTIZACAO, INVS_REC_RPPS_PERC,"
    " INVS_TAXAADMINISTRACAO, INVS_TAXAINGRESSO, INVS_TAXAPERFORMANCE, INVS_TAXASAIDA,"
    " INVS_TIPOTAXAADMINISTRACAO, INV_DATA, IPC_14, MOVIMENTO, PCASP_CODIGO,"
    " REC_PREV_ORIG_RECURSO, REC_PREV_TIPO_UG, REC_PREV_UG, REO_CODIGO, SALDO_DISPONIVEL,"
    " TINV_CODIGO, VERSAO_ESTADO)"
    " VALUES (:COC_CODIGO, :COC_CODIGO_INV, :COD_CREDORFUNDO, :COD_CREDORINSTITUICAO,"
    " :DATA_ENCERRAMENTO, :DESCRICAO, :ENT_CODIGO, :EXE_ANO, :ID_TIPOINVEST,"
    " :INVS_AGENCIA_RISCO, :INVS_ANO, :INVS_ATIVOEXTERIOR, :INVS_INDICE_REF,"
    " :INVS_INVESTIDORESQUALIF, :INVS_NIVEL_RISCO, :INVS_NUMINVESTIMENTO,"
    " :INVS_OBSERVACAOCARENCIA, :INVS_OBSERVACAOCOTIZACAO, :INVS_PL_FUNDOS_PERC,"
    " :INVS_POLITICA_INVEST, :INVS_POSSUIPRAZOCARENCIA, :INVS_POSSUIPRAZOCOTIZACAO,"
    " :INVS_POSSUITAXAINGRESSO, :INVS_POSSUITAXAPERFORMANCE, :INVS_POSSUITAXASAIDA,"
    " :INVS_PRAZOCARENCIA, :INVS_PRAZOCOTIZACAO, :INVS_REC_RPPS_PERC, :INVS_TAXAADMINISTRACAO,"
    " :INVS_TAXAINGRESSO, :INVS_TAXAPERFORMANCE, :INVS_TAXASAIDA, :INVS_TIPOTAXAADMINISTRACAO,"
    " :INV_DATA, :IPC_14, :MOVIMENTO, :PCASP_CODIGO, :REC_PREV_ORIG_RECURSO, :REC_PREV_TIPO_UG,"
    " :REC_PREV_UG, :REO_CODIGO, :SALDO_DISPONIVEL, :TINV_CODIGO, :VERSAO_ESTADO)"
    " MATCHING (EXE_ANO, ENT_CODIGO, INVS_ANO, INVS_NUMINVESTIMENTO, TINV_CODIGO) RETURNING ID";

// The sums the initial movement carries per investment: an open investment's ordinary
// movements without a bank account mark that it still holds a balance (their amounts are not
// carried); the initialisation movements of an exercise after the investment's own, with no
// earlier movement, carry their applications, valuations and devaluations; an exercise whose
// investment control does not start in 2019 always has a row.
constexpr const char* kInitialSums =
    "SELECT SUM(APLICACAO) AS APLICACAO, SUM(VALORIZACAO) AS VALORIZACAO,"
    " SUM(DESVALORIZACAO) AS DESVALORIZACAO FROM ("
    " SELECT CAST(0 AS NUMERIC(18,2)) AS APLICACAO, CAST(0 AS NUMERIC(18,2)) AS VALORIZACAO,"
    " CAST(0 AS NUMERIC(18,2)) AS DESVALORIZACAO FROM ("
    "  SELECT"
    "   SUM(CASE WHEN COALESCE(M.INVAR_TIPOOPERACAO, 0) IN (0, 1, 2) THEN M.INVAR_VALORTOTAL"
    "       ELSE 0 END) AS INVESTIMENTO,"
    "   SUM(CASE WHEN M.INVAR_TIPOOPERACAO = 4 THEN M.INVAR_VALORTOTAL ELSE 0 END) AS VALORIZACAO,"
    "   SUM(CASE WHEN M.INVAR_TIPOOPERACAO = 5 THEN ABS(M.INVAR_VALORTOTAL) ELSE 0 END)"
    "       AS DESVALORIZACAO,"
    "   SUM(CASE WHEN M.INVAR_TIPOOPERACAO = 3 AND COALESCE(M.PRINCIPAL, 0) = 0"
    "       THEN ABS(M.INVAR_VALORTOTAL) ELSE 0 END) AS RESGATE_VALORIZACAO,"
    "   SUM(CASE WHEN M.INVAR_TIPOOPERACAO = 3 AND M.PRINCIPAL = 1"
    "       THEN ABS(M.INVAR_VALORTOTAL) ELSE 0 END) AS RESGATE_PRINCIPAL"
    "  FROM CON_RPPS_INVEST_MOVIMENTACAO M"
    "  JOIN CON_RPPS_INVESTIMENTO R ON R.ID = M.ID_INVESTIMENTO AND R.DATA_ENCERRAMENTO IS NULL"
    "  WHERE M.INVS_ANO = :ANO AND M.INVS_NUMINVESTIMENTO = :NUMERO AND M.ENT_CODIGO = :ENT"
    "   AND M.TINV_CODIGO = :TIPO AND COALESCE(M.INVAR_TIPOOPERACAO, 0) >= 0"
    "   AND COALESCE(M.COC_CODIGO, -1) = -1"
    "  HAVING COUNT(*) > 0) O"
    " WHERE (O.INVESTIMENTO - O.RESGATE_PRINCIPAL) + (O.VALORIZACAO - O.DESVALORIZACAO"
    "  - O.RESGATE_VALORIZACAO) <> 0"
    " UNION ALL"
    " SELECT"
    "  CAST(SUM(CASE WHEN M.INVAR_TIPOOPERACAO = -2 THEN M.INVAR_VALORTOTAL ELSE 0 END)"
    "   AS NUMERIC(18,2)),"
    "  CAST(SUM(CASE WHEN M.INVAR_TIPOOPERACAO = -4 THEN M.INVAR_VALORTOTAL ELSE 0 END)"
    "   AS NUMERIC(18,2)),"
    "  CAST(SUM(CASE WHEN M.INVAR_TIPOOPERACAO = -5 THEN ABS(M.INVAR_VALORTOTAL) ELSE 0 END)"
    "   AS NUMERIC(18,2))"
    " FROM CON_RPPS_INVEST_MOVIMENTACAO M"
    " JOIN CON_RPPS_INVESTIMENTO R ON R.ID = M.ID_INVESTIMENTO"
    " WHERE M.INVS_ANO = :ANO AND M.INVS_NUMINVESTIMENTO = :NUMERO AND M.ENT_CODIGO = :ENT"
    "  AND M.TINV_CODIGO = :TIPO AND M.INVAR_TIPOOPERACAO < 0 AND M.EXE_ANO > R.EXE_ANO"
    "  AND NOT EXISTS(SELECT 1 FROM CON_RPPS_INVEST_MOVIMENTACAO F"
    "   WHERE F.ID_INVESTIMENTO = M.ID_INVESTIMENTO AND F.EXE_ANO < M.EXE_ANO)"
    " HAVING COUNT(*) > 0"
    " UNION ALL"
    " SELECT CAST(0 AS NUMERIC(18,2)), CAST(0 AS NUMERIC(18,2)), CAST(0 AS NUMERIC(18,2))"
    " FROM CON_EXERCICIO E WHERE E.EXE_ANO = :EXE AND E.ANO_INVESTIMENTO <> 2019) U"
    " HAVING COUNT(*) > 0";

// The initialisation movements of the investment: whether there is one, its protocol, and
// whether the investment is marked as moved in the previous year.
constexpr const char* kInitialProtocol =
    "SELECT MIN(M.MOV_CODIGO) AS MOV_CODIGO, MAX(M.PROTOCOLO) AS PROTOCOLO,"
    " COALESCE(MAX(R.MOVIMENTO), 0) AS MOVIMENTO"
    " FROM CON_RPPS_INVEST_MOVIMENTACAO M JOIN CON_RPPS_INVESTIMENTO R ON R.ID = M.ID_INVESTIMENTO"
    " WHERE M.INVAR_TIPOOPERACAO < 0 AND M.INVS_ANO = :ANO AND M.INVS_NUMINVESTIMENTO = :NUMERO"
    " AND M.ENT_CODIGO = :ENT AND M.TINV_CODIGO = :TIPO";

// An integer that is a key or a plain value: null only for the no-value sentinel.
TFieldValue Plain(int AValue) {
    return values::Integer(AValue);
}

// The bank account of an investment: null below 0, 0 kept.
TFieldValue ZeroOrAbove(int AValue) {
    // -1 becomes null, while 0 and 7 are stored as they are.
    return AValue < 0 ? TFieldValue() : TFieldValue(AValue);
}

using TFieldValues::IntOf;

// SUM gives null when every amount it adds is null; the result's amounts are plain numbers, so
// null is read as 0.
double AmountOf(const TFieldValue& AValue) {
    return AValue.IsNull() ? 0 : AValue.AsFloat();
}

// The first MOV_CODIGO of the investment's movements in the exercise (of type 3 when
// ARedemptions); true when there is none, or it is 0 or null.
bool NoMovement(IConnection& AConnection, int ANumero, int AExe, int AAno, int ATipo, int AEnt,
                bool ARedemptions) {
    // The investment is found by its entity, year, number and type, not by its ID, and only
    // movements of the given exercise count: one made in 2023 does not show when 2024 is asked
    // about.
    std::string sql =
        "SELECT FIRST 1 MOV_CODIGO FROM CON_RPPS_INVEST_MOVIMENTACAO WHERE ENT_CODIGO = :ENT"
        " AND EXE_ANO = :EXE AND INVS_ANO = :ANO AND INVS_NUMINVESTIMENTO = :NUMERO"
        " AND TINV_CODIGO = :TIPO";
    // The extra condition is fixed text added to the end of the WHERE clause and brings no
    // parameter, so the same five values are bound in both forms.
    if (ARedemptions)
        sql += " AND INVAR_TIPOOPERACAO = 3";
    auto rows = AConnection.GetDataSet(sql, false);
    rows->addParameter("ENT", AEnt)
        .addParameter("EXE", AExe)
        .addParameter("ANO", AAno)
        .addParameter("NUMERO", ANumero)
        .addParameter("TIPO", ATipo)
        .open();
    // This is a reference to the data set that rows hands out, so rows has to stay in scope for as
    // long as row is read.
    TClientDataSet& row = rows->DataSet();
    if (row.IsEmpty())
        return true;
    row.First();
    // IntOf reports a null column as kNullInt, so null and 0 have to be tested separately below.
    const int code = IntOf(row.ValueByName("MOV_CODIGO"));
    return code == kNullInt || code == 0;
}

// The start year of the investment control in the exercise: 2019 unless a later one is set.
int StartYear(IConnection& AConnection, int AExe) {
    // The stored year is raised to at least 2019: 2018, null or an exercise without a row give
    // 2019, and 2021 stays 2021. kInitialSums tests the stored column itself, so a stored 2018
    // counts as 2019 here and still passes the "<> 2019" test there.
    auto rows = AConnection.GetDataSet(
        "SELECT ANO_INVESTIMENTO FROM CON_EXERCICIO WHERE EXE_ANO = :EXE", false);
    rows->addParameter("EXE", AExe).open();
    TClientDataSet& row = rows->DataSet();
    if (row.IsEmpty())
        return 2019;
    row.First();
    const int year = IntOf(row.ValueByName("ANO_INVESTIMENTO"));
    return year == kNullInt || year < 2019 ? 2019 : year;
}

}  // namespace ConRppsInvestimentoDAODetail

std::shared_ptr<TConRppsInvestimentosList> TConRppsInvestimentoDAO::getConRppsInvestimento(
    TRequestRef Req) {
    // The request's own query serves as the filter; the other overload lets a caller pass a
    // different one.
    return getConRppsInvestimento(Req, RequestQuery(Req));
}

std::shared_ptr<TConRppsInvestimentosList> TConRppsInvestimentoDAO::getConRppsInvestimento(
    TRequestRef Req, const TQueryDict& AFilter) {
    using namespace ConRppsInvestimentoDAODetail;
    // Both scope values come from the request's context, not from AFilter. INV_EXE does two jobs
    // in kRows: it lets through investments registered up to that exercise, and it picks the
    // adjustment of exactly that exercise. Listing 2024 thus shows an investment of 2022 with its
    // 2024 adjustment, or with null adjustment columns when it has none.
    TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("INV_EXE", dados.exercicio);
    scope.Set("INV_ENT", dados.entidade);
    // A pointer to the caller's filter, not a copy, so the filter must live until the call below
    // returns.
    const TQueryDict* query = &AFilter;
    // The scope is moved into the call and must not be used afterwards. The ordering is passed
    // apart from kRows, which ends inside its WHERE clause; its leading space keeps the two from
    // running together.
    return TLibFunctionsDatabase::OpenModelList<TConRppsInvestimento>(
        Req, FConnection, kRows, kConRppsInvestimentosMember, query, std::move(scope),
        " ORDER BY ID");
}

// Works on the caller's object and returns that same object, with entity, exercise, ID and state
// version filled in. The save action is not consulted, since the database chooses between insert
// and update by the MATCHING columns.
TConRppsInvestimento& TConRppsInvestimentoDAO::AppendEditRecord(
    TConRppsInvestimento& AInvestimento, TTipoAcaoGravar, TRequestRef Req) {
    using namespace ConRppsInvestimentoDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    TConRppsInvestimento& m = AInvestimento;
    // An investment is filed under the request's entity, whatever the body says; one without
    // an exercise of registration is the request's.
    m.Fent_codigo = dados.entidade;
    // The exercise is one of the MATCHING columns, so a valid one must be kept. An investment
    // registered in 2022 and edited in 2024 has to arrive with 2022; if it arrives with 0, it
    // takes 2024 and is inserted as a new row beside the old one.
    if (m.Fexe_ano == kNullInt || m.Fexe_ano < 1)
        m.Fexe_ano = dados.exercicio;
    auto stored = FConnection.GetDataSet(kUpsert, false);
    // Values are bound by name, so each must agree with a placeholder in kUpsert. The helper
    // chosen for a column settles which values end up as null, so swapping one changes what is
    // stored. COC_CODIGO is the one column that uses ZeroOrAbove, which keeps an account code of
    // 0.
    stored->addParameter("COC_CODIGO", ZeroOrAbove(m.Fcoc_codigo))
        .addParameter("COC_CODIGO_INV", values::Positive(m.Fcoc_codigo_inv))
        .addParameter("COD_CREDORFUNDO", Plain(m.Fcod_credorfundo))
        .addParameter("COD_CREDORINSTITUICAO", Plain(m.Fcod_credorinstituicao))
        .addParameter("DATA_ENCERRAMENTO", values::PtBrDate(m.Fdata_encerramento))
        .addParameter("DESCRICAO", values::Text(m.Fdescricao))
        .addParameter("ENT_CODIGO", Plain(m.Fent_codigo))
        .addParameter("EXE_ANO", Plain(m.Fexe_ano))
        .addParameter("ID_TIPOINVEST", values::Positive(m.Fid_tipoinvest))
        .addParameter("INVS_AGENCIA_RISCO", values::Text(m.Finvs_agencia_risco))
        .addParameter("INVS_ANO", Plain(m.Finvs_ano))
        .addParameter("INVS_ATIVOEXTERIOR", values::Text(m.Finvs_ativoexterior))
        .addParameter("INVS_INDICE_REF", values::Text(m.Finvs_indice_ref))
        .addParameter("INVS_INVESTIDORESQUALIF", values::Text(m.Finvs_investidoresqualif))
        .addParameter("INVS_NIVEL_RISCO", TFieldValue(m.Finvs_nivel_risco))
        .addParameter("INVS_NUMINVESTIMENTO", Plain(m.Finvs_numinvestimento))
        .addParameter("INVS_OBSERVACAOCARENCIA", values::Text(m.Finvs_observacaocarencia))
        .addParameter("INVS_OBSERVACAOCOTIZACAO", values::Text(m.Finvs_observacaocotizacao))
        .addParameter("INVS_PL_FUNDOS_PERC", TFieldValue(m.Finvs_pl_fundos_perc))
        .addParameter("INVS_POLITICA_INVEST", TFieldValue(m.Finvs_politica_invest))
        .addParameter("INVS_POSSUIPRAZOCARENCIA", values::Text(m.Finvs_possuiprazocarencia))
        .addParameter("INVS_POSSUIPRAZOCOTIZACAO", values::Text(m.Finvs_possuiprazocotizacao))
        .addParameter("INVS_POSSUITAXAINGRESSO", values::Positive(m.Finvs_possuitaxaingresso))
        .addParameter("INVS_POSSUITAXAPERFORMANCE",
                      values::Positive(m.Finvs_possuitaxaperformance))
        .addParameter("INVS_POSSUITAXASAIDA", values::Positive(m.Finvs_possuitaxasaida))
        .addParameter("INVS_PRAZOCARENCIA", Plain(m.Finvs_prazocarencia))
        .addParameter("INVS_PRAZOCOTIZACAO", Plain(m.Finvs_prazocotizacao))
        .addParameter("INVS_REC_RPPS_PERC", TFieldValue(m.Finvs_rec_rpps_perc))
        .addParameter("INVS_TAXAADMINISTRACAO", TFieldValue(m.Finvs_taxaadministracao))
        .addParameter("INVS_TAXAINGRESSO", TFieldValue(m.Finvs_taxaingresso))
        .addParameter("INVS_TAXAPERFORMANCE", TFieldValue(m.Finvs_taxaperformance))
        .addParameter("INVS_TAXASAIDA", TFieldValue(m.Finvs_taxasaida))
        .addParameter("INVS_TIPOTAXAADMINISTRACAO", Plain(m.Finvs_tipotaxaadministracao))
        .addParameter("INV_DATA", values::PtBrDate(m.Finv_data))
        .addParameter("IPC_14", values::Positive(m.Fipc_14))
        .addParameter("MOVIMENTO", values::Positive(m.Fmovimento))
        .addParameter("PCASP_CODIGO", values::Text(m.Fpcasp_codigo))
        .addParameter("REC_PREV_ORIG_RECURSO", values::Positive(m.Frec_prev_orig_recurso))
        .addParameter("REC_PREV_TIPO_UG", values::Positive(m.Frec_prev_tipo_ug))
        .addParameter("REC_PREV_UG", values::Text(m.Frec_prev_ug))
        .addParameter("REO_CODIGO", values::Positive(m.Freo_codigo))
        .addParameter("SALDO_DISPONIVEL", TFieldValue(m.Fsaldo_disponivel))
        .addParameter("TINV_CODIGO", Plain(m.Ftinv_codigo))
        .addParameter("VERSAO_ESTADO", TFieldValue(TLibFunctions::getVersaoEstado()))
        .open();
    TClientDataSet& rows = stored->DataSet();
    // RETURNING should give one row for an insert as well as an update, so an empty result is
    // treated as a failed write. By then the entity, and perhaps the exercise, of the caller's
    // object have already been changed.
    if (rows.IsEmpty())
        throw std::runtime_error("Falha ao gravar o investimento.");
    rows.First();
    // Whatever ID the body carried is replaced by that of the row really written: the existing one
    // after an update, the new one after an insert.
    m.Fid = IntOf(rows.ValueByName("ID"));
    m.Fversao_estado = TLibFunctions::getVersaoEstado();
    return AInvestimento;
}

// The entity is part of the condition, so the ID of another entity's investment deletes nothing
// and gives false, just as an unknown ID does. The values are matched to the question marks by
// position. Movements are not looked at here; VerificaExclusao answers that and has to be asked
// beforehand.
bool TConRppsInvestimentoDAO::DeleteRecordById(int AId, int AEntidade) {
    return FConnection.ExecuteSql(
               "DELETE FROM CON_RPPS_INVESTIMENTO WHERE ID = ? AND ENT_CODIGO = ?",
               {TFieldValue(AId), TFieldValue(AEntidade)}) > 0;
}

// Works out what the initial-movement form starts with. The key is echoed first, so even an early
// return tells the caller which investment it is about; the remaining fields then stay as
// constructed. After the guards, two queries each may open the source tab: the sums, and the
// initialisation movements that have no protocol.
TMovimentacaoinicial TConRppsInvestimentoDAO::getLancamentoIPC14(int Ainvs_investimento,
                                                                 int Aexe_ano, int Ainvs_ano,
                                                                 int Atinv_codigo,
                                                                 int Aent_Codigo, bool Aipc14,
                                                                 TRequestContent& Req) {
    using namespace ConRppsInvestimentoDAODetail;
    TMovimentacaoinicial result;
    result.invs_numinvestimento = Ainvs_investimento;
    result.invs_ano = Ainvs_ano;
    result.tinv_codigo = Atinv_codigo;
    // With a start year of 2019, the two guards below let only exercise 2020 through: 2019 stops
    // at the second, 2021 at the first. An investment of 2020 itself stops at the first too, while
    // one of 2018 goes on if Aipc14 is set.
    const int start = StartYear(FConnection, Aexe_ano);
    // Only the exercise after the start year carries the investments of other years, and only
    // those that take part.
    if (Ainvs_ano == Aexe_ano || Aexe_ano > start + 1)
        return result;
    if (Aexe_ano <= start || !Aipc14)
        return result;
    // Both queries share these four parameters. EXE is bound apart because only kInitialSums has
    // it.
    const auto bind = [&](IDataSet& AData) {
        AData.addParameter("ANO", Ainvs_ano)
            .addParameter("NUMERO", Ainvs_investimento)
            .addParameter("ENT", Aent_Codigo)
            .addParameter("TIPO", Atinv_codigo);
    };
    // Ordinary movements count here through their balance alone. With 1000 invested, 400 of
    // principal redeemed, 50 of valuation and 20 of it redeemed, (1000 - 400) + (50 - 0 - 20) =
    // 630 is not 0, so a row of zeros comes back. When everything has been redeemed the balance is
    // 0 and this part adds no row.
    auto sums = FConnection.GetDataSet(kInitialSums, false);
    bind(*sums);
    sums->addParameter("EXE", Aexe_ano).open();
    // Whether a row exists matters as much as its amounts. An aggregate without GROUP BY would
    // return a row even over nothing; the outer HAVING COUNT(*) > 0 in kInitialSums prevents that,
    // and without it this test would always succeed and the source tab would always open.
    if (TClientDataSet& row = sums->DataSet(); !row.IsEmpty()) {
        row.First();
        // Amounts come from initialisation movements: types -2, -4 and -5 with 1000, 50 and -30
        // give 1000, 50 and 30, the devaluation being turned positive in the SQL.
        result.aplicacao = AmountOf(row.ValueByName("APLICACAO"));
        result.valorizacao = AmountOf(row.ValueByName("VALORIZACAO"));
        result.desvalorizacao = AmountOf(row.ValueByName("DESVALORIZACAO"));
        result.abafonte = true;
        const auto settings = TConConfiguracoesDAO(FConnection).getConConfiguracoes(&Req);
        // Only the first settings record counts. The checks run left to right, so a null list, an
        // empty one or a null first entry ends in false before anything is dereferenced.
        result.contaaux = settings && !settings->Items.empty() && settings->Items.front() &&
                          settings->Items.front()->Fcoc_codigo_auxinv == 1;
    }
    // Unlike the sums, this aggregate has no HAVING, so it returns one row even when the
    // investment has no initialisation movement. A null MOV_CODIGO is what tells that case apart.
    auto protocol = FConnection.GetDataSet(kInitialProtocol, false);
    bind(*protocol);
    protocol->open();
    if (TClientDataSet& row = protocol->DataSet(); !row.IsEmpty()) {
        row.First();
        const TFieldValue text = row.ValueByName("PROTOCOLO");
        // MAX skips nulls, so one movement with a protocol is enough to make this text non-empty.
        result.protocolo = text.IsNull() ? std::string() : text.AsString();
        // Initialisation movements without any protocol open the source tab even if the sums gave
        // no row. With a protocol, abafonte keeps what the sums decided; it is never set back to
        // false here. The previous-year mark is read in this case alone.
        if (!row.ValueByName("MOV_CODIGO").IsNull() && result.protocolo.empty()) {
            result.abafonte = true;
            result.movimento_anterior = IntOf(row.ValueByName("MOVIMENTO")) == 1;
        }
    }
    // Has to come after both places that can set abafonte, as the application tab simply follows
    // it.
    result.abaaplicacao = result.abafonte;
    return result;
}

// A true status means the investment may be deleted. Only movements with a type above 0 stand in
// the way; the initialisation movements, whose types are negative, do not.
TReturnError TConRppsInvestimentoDAO::VerificaExclusao(int AId) {
    TReturnError result = TReturnError::New();
    try {
        auto rows = FConnection.GetDataSet(
            "SELECT FIRST 1 MOV_CODIGO FROM CON_RPPS_INVEST_MOVIMENTACAO"
            " WHERE ID_INVESTIMENTO = :ID AND INVAR_TIPOOPERACAO > 0",
            false);
        rows->addParameter("ID", AId).open();
        if (!rows->DataSet().IsEmpty())
            result.add(nullptr, "DELETE",
                       "O Investimento não pode ser excluído pois já existe movimentação.");
        // The entry added above makes the count 1 and the status false; with no movement found the
        // count stays 0 and the status is true.
        result.status = result.errorCount() == 0;
    } catch (const std::exception& e) {
        // A failed query counts as a refusal, so a database error never reads as permission to
        // delete. Its message goes into the entry and the exception does not leave the method.
        result.status = false;
        result.add(nullptr, "undefined", e.what());
    }
    return result;
}

// True means the revenue may still be changed: no type 3 movement exists in that exercise.
// Movements of other types do not prevent it.
bool TConRppsInvestimentoDAO::getAlterarReceita(int Ainvs_investimento, int Aexe_ano,
                                                int Ainvs_ano, int Atinv_codigo,
                                                int Aent_Codigo) {
    // All five key values are plain int, so the compiler would not notice two of them swapped;
    // keep them in NoMovement's order: number, exercise, year, type, entity.
    return ConRppsInvestimentoDAODetail::NoMovement(FConnection, Ainvs_investimento, Aexe_ano,
                                                    Ainvs_ano, Atinv_codigo, Aent_Codigo, true);
}

// The stricter question: a movement of whatever type in the exercise makes it false, the negative
// initialisation types included. After a single type 2 movement in 2024, this gives false for 2024
// while getAlterarReceita still gives true.
bool TConRppsInvestimentoDAO::getValidaAplicaca(int Ainvs_investimento, int Aexe_ano,
                                                int Ainvs_ano, int Atinv_codigo,
                                                int Aent_Codigo) {
    return ConRppsInvestimentoDAODetail::NoMovement(FConnection, Ainvs_investimento, Aexe_ano,
                                                    Ainvs_ano, Atinv_codigo, Aent_Codigo, false);
}
