/*
 * Lists the funding-source rows of investment movements, stores them one at a time and removes
 * them by movement or by exclusion. A row's id counts within its movement number, exercise and
 * entity; a save without an id lets the insert work out the next number and tries again when that
 * number is already taken. The id is written back into the object, which matters to a caller that
 * replaces a whole set: new rows must be stored before their ids can be passed to
 * DeleteRecordsNotIn, or they would be deleted as not kept.
 */
#include "domain/pension/ConRppsInvestMovimentFonteDAO.hpp"

#include <stdexcept>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/ModelList.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConRppsInvestMovimentFonteDAODetail {

// A request without a view counts as no detail. The text may stand anywhere in the path, not just
// at its end.
bool Detail(TRequestRef Req) {
    return Req.View() != nullptr && Req.View()->Path().find("/detalhe") != std::string::npos;
}

// The source rows of the exercise :MF_EXE and entity :MF_ENT. A row whose account or source is
// none in the registers is still listed. The display code pads the breakdown to 3 digits
// before 2023 and to 7 from then on (a longer breakdown is written as it is).
constexpr const char* kRows =
    "SELECT F.MOV_CODIGO, F.EXE_ANO, F.ENT_CODIGO, F.ID, F.FONTE_RECURSOS, F.FONTE_IDUSO,"
    " F.DESDOBRAMENTO_FONTE, F.COC_CODIGO, F.VALOR, F.DRGRP_CODIGO, F.DRESP_CODIGO,"
    " F.DESTREC_CODIGO, F.ID_MOVIMENTACAO, C.COC_DESCRICAO, FF.DESCRICAO, FF.DESC_DESDOBRAMENTO,"
    " F.FONTE_IDUSO || F.FONTE_RECURSOS || '.' ||"
    " CASE WHEN F.EXE_ANO < 2023 AND F.DESDOBRAMENTO_FONTE < 1000"
    " THEN LPAD(F.DESDOBRAMENTO_FONTE, 3, '0')"
    " WHEN F.EXE_ANO >= 2023 AND F.DESDOBRAMENTO_FONTE < 1000000"
    " THEN LPAD(F.DESDOBRAMENTO_FONTE, 7, '0')"
    " ELSE CAST(F.DESDOBRAMENTO_FONTE AS VARCHAR(12)) END AS FONTE"
    " FROM CON_RPPS_INVEST_MOVIMENT_FONTE F"
    " LEFT JOIN CON_CONTA_CORRENTE C ON (F.COC_CODIGO = C.COC_CODIGO"
    " AND F.ENT_CODIGO = C.ENT_CODIGO)"
    " LEFT JOIN TBO_FONTERECURSOS FF ON (F.FONTE_RECURSOS = FF.COD_FONTE"
    " AND F.FONTE_IDUSO = FF.IDUSO AND F.DESDOBRAMENTO_FONTE = FF.COD_DESDOBRAMENTO"
    " AND F.EXE_ANO = FF.EXE_ANO AND FF.VERSAO_ESTADO = :MF_UF)"
    " WHERE F.EXE_ANO = :MF_EXE AND F.ENT_CODIGO = :MF_ENT";

// The order must stay in step with kValues, as the two are paired by position. A new column needs
// an entry in both and a parameter in AppendEditRecord.
constexpr const char* kColumns =
    "MOV_CODIGO, EXE_ANO, ENT_CODIGO, ID, FONTE_RECURSOS, FONTE_IDUSO, DESDOBRAMENTO_FONTE,"
    " COC_CODIGO, VALOR, DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO, ID_MOVIMENTACAO";

// %ID% is not a bound parameter but a slot that Statement fills with SQL text, either a marker or
// a subselect.
constexpr const char* kValues =
    ":MOV_CODIGO, :EXE_ANO, :ENT_CODIGO, %ID%, :FONTE_RECURSOS, :FONTE_IDUSO,"
    " :DESDOBRAMENTO_FONTE, :COC_CODIGO, :VALOR, :DRGRP_CODIGO, :DRESP_CODIGO,"
    " :DESTREC_CODIGO, :ID_MOVIMENTACAO";

// Upper limit of inserts tried for one new row; the collision on the last try goes to the caller.
constexpr int kNumberAttempts = 20;

// Only the no-value sentinel becomes null; zero and other negative numbers are stored as they are.
TFieldValue Plain(int AValue) {
    return AValue == kNullInt ? TFieldValue() : TFieldValue(AValue);
}

// Zero is kept as a real value here: -1 is stored as null, 0 as 0.
TFieldValue NullWhenNegative(int AValue) {
    return AValue < 0 ? TFieldValue() : TFieldValue(AValue);
}

TFieldValue TextOrNull(const std::string& AValue) {
    // Trimmed before both tests, so spaces around the sentinel don't let it through as text.
    const std::string text = TAscii::Trim(AValue);
    if (text.empty() || text == "-987654321")
        return TFieldValue();
    return TFieldValue(text);
}

// Makes both forms of the save from one column list. AId is pasted in as SQL, so it must be
// statement text made by the code, never a value from a request. With AMatching the row of the
// same four key columns is replaced; without it an existing key raises a unique violation, which
// the retry in AppendEditRecord relies on.
std::string Statement(const std::string& AId, bool AMatching) {
    std::string values = kValues;
    // The 4 is the length of "%ID%"; if the slot were missing from kValues, replace would throw
    // std::out_of_range.
    values.replace(values.find("%ID%"), 4, AId);
    return std::string(AMatching ? "UPDATE OR INSERT" : "INSERT") +
           " INTO CON_RPPS_INVEST_MOVIMENT_FONTE (" + kColumns + ") VALUES (" + values + ")" +
           (AMatching ? " MATCHING (MOV_CODIGO, EXE_ANO, ENT_CODIGO, ID)" : "") + " RETURNING ID";
}

}  // namespace ConRppsInvestMovimentFonteDAODetail

std::shared_ptr<TConRppsInvestMovimentFontesList>
TConRppsInvestMovimentFonteDAO::getConRppsInvestMovimentFonte(TRequestRef Req) {
    return getConRppsInvestMovimentFonte(Req, RequestQuery(Req));
}

std::shared_ptr<TConRppsInvestMovimentFontesList>
TConRppsInvestMovimentFonteDAO::getConRppsInvestMovimentFonte(TRequestRef Req,
                                                              const TQueryDict& AFilter) {
    using namespace ConRppsInvestMovimentFonteDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("MF_EXE", dados.exercicio);
    scope.Set("MF_ENT", dados.entidade);
    // The state code is tested in the join condition, not in WHERE, so a row whose source isn't
    // registered for this state is still listed, without its descriptions.
    scope.Set("MF_UF", TLibFunctions::getVersaoEstado());
    // A detail path hands over an empty request, which turns paging off. The filter still applies,
    // because AFilter is passed separately.
    return TLibFunctionsDatabase::OpenModelList<TConRppsInvestMovimentFonte>(
        Detail(Req) ? TRequestRef() : Req, FConnection, kRows, kConRppsInvestMovimentFontesMember,
        &AFilter, std::move(scope), " ORDER BY ID");
}

TConRppsInvestMovimentFonte& TConRppsInvestMovimentFonteDAO::AppendEditRecord(
    TConRppsInvestMovimentFonte& AFonte, TTipoAcaoGravar) {
    using namespace ConRppsInvestMovimentFonteDAODetail;
    TConRppsInvestMovimentFonte& m = AFonte;
    // An id of 0 or below counts as no id, just like the sentinel.
    const bool numbered = m.Fid != kNullInt && m.Fid > 0;
    // With ids 1, 2 and 4 stored the subselect gives 5, so the gap at 3 is not filled; for a
    // movement without rows COALESCE turns the null maximum into 0 and the first id is 1.
    const std::string sql =
        numbered ? Statement(":ID", true)
                 : Statement(
                       "(SELECT COALESCE(MAX(E.ID), 0) + 1 FROM CON_RPPS_INVEST_MOVIMENT_FONTE E"
                       " WHERE E.EXE_ANO = :EXE_ANO AND E.ENT_CODIGO = :ENT_CODIGO"
                       " AND E.MOV_CODIGO = :MOV_CODIGO)",
                       false);
    // Each round runs the whole statement again on a new dataset, so the greatest id is worked out
    // afresh. The loop ends by the return or by the rethrow.
    for (int attempt = 1;; ++attempt) {
        auto stored = FConnection.GetDataSet(sql, false);
        stored->addParameter("MOV_CODIGO", Plain(m.Fmov_codigo))
            .addParameter("EXE_ANO", Plain(m.Fexe_ano))
            .addParameter("ENT_CODIGO", Plain(m.Fent_codigo))
            .addParameter("FONTE_RECURSOS", TextOrNull(m.Ffonte_recursos))
            .addParameter("FONTE_IDUSO", Plain(m.Ffonte_iduso))
            .addParameter("DESDOBRAMENTO_FONTE", Plain(m.Fdesdobramento_fonte))
            .addParameter("COC_CODIGO", NullWhenNegative(m.Fcoc_codigo))
            .addParameter("VALOR", TFieldValue(m.Fvalor))
            .addParameter("DRGRP_CODIGO", Plain(m.Fdrgrp_codigo))
            .addParameter("DRESP_CODIGO", Plain(m.Fdresp_codigo))
            .addParameter("DESTREC_CODIGO", TextOrNull(m.Fdestrec_codigo))
            .addParameter("ID_MOVIMENTACAO", Plain(m.Fid_movimentacao));
        // The numbering insert has no :ID marker, so the parameter is bound only for the replacing
        // form.
        if (numbered)
            stored->addParameter("ID", m.Fid);
        // A row with a given id is not retried, since the same id would be sent again. Errors
        // other than a unique violation are passed on at once.
        try {
            stored->open();
        } catch (const TDatabaseError& e) {
            // Another save took the row number meanwhile: the next one is tried.
            if (numbered || !e.IsUniqueViolation() || attempt >= kNumberAttempts)
                throw;
            continue;
        }
        TClientDataSet& rows = stored->DataSet();
        if (!rows.IsEmpty()) {
            rows.First();
            m.Fid = static_cast<int>(rows.ValueByName("ID").AsInteger());
        }
        return m;
    }
}

// Rows whose ID_MOVIMENTACAO is null are not matched here; DeleteRecordsNotIn does include them.
bool TConRppsInvestMovimentFonteDAO::DeleteRecordByidMovimentacao(int AIdMovimentacao) {
    return FConnection.ExecuteSql(
               "DELETE FROM CON_RPPS_INVEST_MOVIMENT_FONTE WHERE ID_MOVIMENTACAO = ?",
               {TFieldValue(AIdMovimentacao)}) > 0;
}

// With rows 1, 2 and 3 stored and AKept holding 1 and 3, only row 2 goes. An empty AKept removes
// all rows in the scope.
bool TConRppsInvestMovimentFonteDAO::DeleteRecordsNotIn(int AExeAno, int AEntCodigo, int AMovCodigo,
                                                        int AIdMovimentacao,
                                                        const std::vector<int>& AKept) {
    // The parentheses around the OR are essential: AND binds tighter, so without them unlinked
    // rows of every entity, exercise and movement would be deleted.
    std::string sql =
        "DELETE FROM CON_RPPS_INVEST_MOVIMENT_FONTE WHERE EXE_ANO = ? AND ENT_CODIGO = ?"
        " AND MOV_CODIGO = ? AND (ID_MOVIMENTACAO = ? OR ID_MOVIMENTACAO IS NULL)";
    // The markers are positional, so these values must follow the order of the conditions above.
    std::vector<TFieldValue> values = {TFieldValue(AExeAno), TFieldValue(AEntCodigo),
                                       TFieldValue(AMovCodigo), TFieldValue(AIdMovimentacao)};
    // An empty list leaves the clause out, because "NOT IN ()" is not valid SQL.
    if (!AKept.empty()) {
        sql += " AND ID NOT IN (";
        for (size_t i = 0; i < AKept.size(); ++i) {
            // Marker and value are added in the same step, which keeps them aligned after the
            // first four; two kept ids give "?, ?".
            sql += i == 0 ? "?" : ", ?";
            values.emplace_back(AKept[i]);
        }
        sql += ")";
    }
    return FConnection.ExecuteSql(sql, values) > 0;
}
