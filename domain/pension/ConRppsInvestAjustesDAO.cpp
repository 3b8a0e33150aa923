/*
 * Reads, stores and deletes yearly investment adjustments on the connection it was given, without
 * opening or committing a transaction itself. A read binds the request's exercise and entity into
 * a fixed query and hands the filter and the order to OpenModelList. A store is one UPDATE OR
 * INSERT whose MATCHING columns decide between replacing and adding, and the ID it returns is
 * written back into the caller's object. On that path small helpers turn the in-memory markers for
 * a missing value into SQL nulls.
 */
#include "domain/pension/ConRppsInvestAjustesDAO.hpp"

#include <stdexcept>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/ModelList.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConRppsInvestAjustesDAODetail {

// The left joins keep an adjustment whose account, classification or segment isn't registered; its
// description is then null. FIRST 1 keeps the TCE subselect to a single value, since a second row
// would make the statement fail. The year test is "up to", so exercise 2023 also lists rows of
// 2021 and 2022, and each row looks up its accounts in its own year rather than the request's.
constexpr const char* kRows =
    "SELECT A.ID, A.ANO_MOVIMENTACAO, A.COC_CODIGO, A.ENT_CODIGO, A.EXE_ANO, A.ID_INVESTIMENTO,"
    " A.INVS_ANO, A.INVS_NUMINVESTIMENTO, A.PCASP_CODIGO, A.REO_CODIGO, A.TINV_CODIGO,"
    " A.VERSAO_ESTADO, A.ID_TCE, A.TIPO_SEGMENTO, A.TINV_DESCRICAO, A.PERC_LIMITE,"
    " C.COC_DESCRICAO, P.ESPECIFICACAO AS PCASP_DESCRICAO, R.REO_DESCRICAO,"
    " S.DESCRICAO AS DESCRICAO_SEGMENTO,"
    " (SELECT FIRST 1 TRIM(I.DESCRICAO) FROM LRF_BG_ANEXO_ITENS I WHERE I.ANEXO = 53"
    " AND I.LINHA_FILHA = 'S' AND I.EXE_ANO = A.ANO_MOVIMENTACAO AND I.LINHA = A.ID_TCE)"
    " AS TCE_DESCRICAO"
    " FROM CON_RPPS_INVEST_AJUSTES A"
    " LEFT JOIN CON_CONTA_CORRENTE C ON (C.COC_CODIGO = A.COC_CODIGO"
    " AND C.ENT_CODIGO = A.ENT_CODIGO)"
    " LEFT JOIN PLANO_CONTASPCASP P ON (P.ETCE_CODIGO = A.PCASP_CODIGO"
    " AND P.EXE_ANO = A.ANO_MOVIMENTACAO AND P.TIPO <> 'S')"
    " LEFT JOIN TBO_RECEITA R ON (R.REO_CODREDUZIDO = A.REO_CODIGO"
    " AND R.ENT_CODIGO = A.ENT_CODIGO AND R.EXE_ANO = A.ANO_MOVIMENTACAO)"
    " LEFT JOIN TI_TIPO_SEGMENTO S ON (S.CODIGO = A.TIPO_SEGMENTO"
    " AND S.EXE_ANO <= A.ANO_MOVIMENTACAO)"
    " WHERE A.ANO_MOVIMENTACAO <= :AJ_EXE AND A.ENT_CODIGO = :AJ_ENT";

// ID is not among the written columns, so the database supplies it, and RETURNING hands it back
// for a replaced row as well as a new one. Firebird's MATCHING treats two nulls as equal, so a
// null key column finds a stored null instead of adding a second row.
constexpr const char* kUpsert =
    "UPDATE OR INSERT INTO CON_RPPS_INVEST_AJUSTES (ANO_MOVIMENTACAO, COC_CODIGO, ENT_CODIGO,"
    " EXE_ANO, ID_INVESTIMENTO, INVS_ANO, INVS_NUMINVESTIMENTO, PCASP_CODIGO, REO_CODIGO,"
    " TINV_CODIGO, VERSAO_ESTADO, ID_TCE, TIPO_SEGMENTO, TINV_DESCRICAO, PERC_LIMITE)"
    " VALUES (:ANO_MOVIMENTACAO, :COC_CODIGO, :ENT_CODIGO, :EXE_ANO, :ID_INVESTIMENTO,"
    " :INVS_ANO, :INVS_NUMINVESTIMENTO, :PCASP_CODIGO, :REO_CODIGO, :TINV_CODIGO,"
    " :VERSAO_ESTADO, :ID_TCE, :TIPO_SEGMENTO, :TINV_DESCRICAO, :PERC_LIMITE)"
    " MATCHING (ANO_MOVIMENTACAO, EXE_ANO, ENT_CODIGO, INVS_ANO, INVS_NUMINVESTIMENTO,"
    " TINV_CODIGO, VERSAO_ESTADO) RETURNING ID";

// A key or plain integer: null only for the no-value sentinel.
TFieldValue Plain(int AValue) { return AValue == kNullInt ? TFieldValue() : TFieldValue(AValue); }

// An optional reference: null below 1.
TFieldValue NullBelowOne(int AValue) { return AValue < 1 ? TFieldValue() : TFieldValue(AValue); }

// A text: trimmed, null when blank or the no-value sentinel.
TFieldValue TextOrNull(const std::string& AValue) {
    // Trimming comes first, so a sentinel or a blank text surrounded by spaces also becomes null.
    const std::string text = TAscii::Trim(AValue);
    if (text.empty() || text == "-987654321")
        return TFieldValue();
    return TFieldValue(text);
}

// Database errors reach the callers as plain exceptions with the same message.
template <typename TCall>
bool Deleting(TCall ACall) {
    // Finding nothing to delete is an ordinary false, not an error.
    return ACall() > 0;
}

}  // namespace ConRppsInvestAjustesDAODetail

std::shared_ptr<TConRppsInvestAjustessList> TConRppsInvestAjustesDAO::getConRppsInvestAjustes(
    TRequestRef Req) {
    // The request's own query becomes the filter; the other overload lets a caller pass a
    // different one while the request still fixes exercise and entity.
    return getConRppsInvestAjustes(Req, RequestQuery(Req));
}

std::shared_ptr<TConRppsInvestAjustessList> TConRppsInvestAjustesDAO::getConRppsInvestAjustes(
    TRequestRef Req, const TQueryDict& AFilter) {
    using namespace ConRppsInvestAjustesDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    // These names must match the :AJ_EXE and :AJ_ENT markers in kRows.
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("AJ_EXE", dados.exercicio);
    scope.Set("AJ_ENT", dados.entidade);
    return TLibFunctionsDatabase::OpenModelList<TConRppsInvestAjustes>(
        Req, FConnection, kRows, kConRppsInvestAjustessMember, &AFilter, std::move(scope),
        " ORDER BY ID");
}

TConRppsInvestAjustes& TConRppsInvestAjustesDAO::AppendEditRecord(TConRppsInvestAjustes& AAjustes,
                                                                  TTipoAcaoGravar) {
    using namespace ConRppsInvestAjustesDAODetail;
    // Parameters are read through a const view, so the save changes nothing in the record but its
    // id.
    const TConRppsInvestAjustes& m = AAjustes;
    // The statement is opened rather than executed because RETURNING yields a row. A reference of
    // 0, such as coc_codigo, is stored as null, while a tinv_codigo of 0 stays 0 because it
    // belongs to the key. VERSAO_ESTADO is also in the key but comes from the server, so saving
    // the same record under another state code makes a separate row.
    auto stored = FConnection.GetDataSet(kUpsert, false);
    stored->addParameter("ANO_MOVIMENTACAO", Plain(m.Fano_movimentacao))
        .addParameter("COC_CODIGO", NullBelowOne(m.Fcoc_codigo))
        .addParameter("ENT_CODIGO", Plain(m.Fent_codigo))
        // The stored rows and the key hold the investment's year here, not the exercise.
        .addParameter("EXE_ANO", Plain(m.Finvs_ano))
        .addParameter("ID_INVESTIMENTO", NullBelowOne(m.Fid_investimento))
        .addParameter("INVS_ANO", Plain(m.Finvs_ano))
        .addParameter("INVS_NUMINVESTIMENTO", Plain(m.Finvs_numinvestimento))
        .addParameter("PCASP_CODIGO", TextOrNull(m.Fpcasp_codigo))
        .addParameter("REO_CODIGO", NullBelowOne(m.Freo_codigo))
        .addParameter("TINV_CODIGO", Plain(m.Ftinv_codigo))
        // An empty state code is the empty text: the key matches rows stored without one.
        .addParameter("VERSAO_ESTADO", TFieldValue(TLibFunctions::getVersaoEstado()))
        .addParameter("ID_TCE", NullBelowOne(m.Fid_tce))
        .addParameter("TIPO_SEGMENTO", NullBelowOne(m.Ftipo_segmento))
        .addParameter("TINV_DESCRICAO", TextOrNull(m.Ftinv_descricao))
        .addParameter("PERC_LIMITE", TFieldValue(m.Fperc_limite))
        .open();
    TClientDataSet& rows = stored->DataSet();
    // Without a returned row the record keeps the id it came with.
    if (!rows.IsEmpty()) {
        rows.First();
        AAjustes.Fid = static_cast<int>(rows.ValueByName("ID").AsInteger());
    }
    return AAjustes;
}

// The investment's id is the sole condition, so its adjustments of all years and state codes go
// together. Rows saved with an id below 1 hold null in that column and are not reached, because an
// equality test never matches null.
bool TConRppsInvestAjustesDAO::DeleteRecordByIdInvestimentoTodos(int AIdInvestimento) {
    return ConRppsInvestAjustesDAODetail::Deleting([&] {
        return FConnection.ExecuteSql(
            "DELETE FROM CON_RPPS_INVEST_AJUSTES WHERE ID_INVESTIMENTO = ?",
            {TFieldValue(AIdInvestimento)});
    });
}
