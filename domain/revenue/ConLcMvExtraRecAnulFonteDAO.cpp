/*
 * Reads, writes and deletes the source rows of extra-budget receipt annulments on the connection
 * it was given. The reads join the descriptions and are limited to the exercise and entity of the
 * request's context; writes and deletes go straight to the table through TEmpRecords. Saving a row
 * brings its stored keys back into the caller's object.
 */
#include "domain/revenue/ConLcMvExtraRecAnulFonteDAO.hpp"

#include <stdexcept>
#include <string>

#include "framework/ClientData.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConLcMvExtraRecAnulFonteDAODetail {

// The rows of the exercise :F_EXE and entity :F_ENT with the descriptions of their bank account,
// source and breakdown (all three required) and of their national classification, under the
// installation's state :F_UF.
constexpr const char* kBaseQuery =
    "SELECT DISTINCT EF.MOV_NLANC, EF.EXE_ANO, EF.ENT_CODIGO, EF.SEQ, EF.CONTA,"
    " EF.FONTE_RECURSOS, EF.DESDOBRAMENTO_FONTE, EF.VALOR_ANULADO, EF.IDUSO, EF.DRGRP_CODIGO,"
    " EF.DRESP_CODIGO, EF.DESTREC_CODIGO, EF.ID_MOVNLANC, EF.ID, CC.COC_DESCRICAO,"
    " F.DESCRICAO AS FONTE_DESCRICAO, D.DESCRICAO AS DESC_DESDOBRAMENTO, S.DRESP_DESCRICAO,"
    " S.DESTREC_DESCRICAO"
    " FROM CON_LC_MV_EXTRA_REC_ANUL_FONTE EF"
    " JOIN CON_CONTA_CORRENTE CC ON (CC.COC_CODIGO = EF.CONTA)"
    " JOIN TBO_FONTE_RECURSOS F ON (F.CODIGO = CAST(EF.FONTE_RECURSOS AS VARCHAR(10))"
    " AND F.EXE_ANO = EF.EXE_ANO AND F.VERSAO_ESTADO = :F_UF)"
    " JOIN TBO_DESDOBRAMENTO_FONTE D ON (D.CODIGO = EF.DESDOBRAMENTO_FONTE"
    " AND D.EXE_ANO = EF.EXE_ANO AND D.VERSAO_ESTADO = :F_UF2)"
    " LEFT JOIN TBO_FONTERECURSOS_STN S ON (S.EXE_ANO = EF.EXE_ANO"
    " AND S.DRGRP_CODIGO = EF.DRGRP_CODIGO AND S.DRESP_CODIGO = EF.DRESP_CODIGO"
    " AND S.DESTREC_CODIGO = EF.DESTREC_CODIGO"
    " AND S.FONTE_RECURSOS = EF.IDUSO || EF.FONTE_RECURSOS"
    " AND S.DESDOBRAMENTO_FONTE = EF.DESDOBRAMENTO_FONTE AND S.VERSAO_ESTADO = :F_UF3)"
    " WHERE EF.EXE_ANO = :F_EXE AND EF.ENT_CODIGO = :F_ENT";

// Returns what the work returns, with the type taken from the call itself; an exception goes
// through unchanged.
template <typename TWork>
auto PlainFailure(TWork AWork) -> decltype(AWork()) {
    return AWork();
}

}  // namespace ConLcMvExtraRecAnulFonteDAODetail

// Takes the filter from the request's own query and leaves the rest to the overload below.
std::shared_ptr<TConLcMvExtraRecAnulFonteArrayList>
TConLcMvExtraRecAnulFonteDAO::getConLcMvExtraRecAnulFonte(TRequestRef Req) {
    return getConLcMvExtraRecAnulFonte(Req, RequestQuery(Req));
}

// The filter narrows the rows further within the bound exercise and entity. The classification is
// matched on IDUSO joined as text to the source: use 1 and source 500 look for '1500'. As that
// join is a left one, a row without a match stays, with empty classification texts.
std::shared_ptr<TConLcMvExtraRecAnulFonteArrayList>
TConLcMvExtraRecAnulFonteDAO::getConLcMvExtraRecAnulFonte(TRequestRef Req,
                                                          const TQueryDict& AFilter) {
    using namespace ConLcMvExtraRecAnulFonteDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    const std::string uf = TLibFunctions::getVersaoEstado();
    TLibFunctionsDatabase::TBoundValues scope;
    // The statement names the state once per joined table, so the same value is bound under three
    // names.
    scope.Set("F_UF", uf);
    scope.Set("F_UF2", uf);
    scope.Set("F_UF3", uf);
    scope.Set("F_EXE", dados.exercicio);
    scope.Set("F_ENT", dados.entidade);
    // The view is tested for null before its path is read; a request without one is paged.
    const bool paged =
        Req.View() == nullptr || Req.View()->Path().find("/detalhe") == std::string::npos;
    // The work may run only once, since it moves the bound values out of scope.
    return PlainFailure([&] {
        return TEmpRecords::List<TConLcMvExtraRecAnulFonte>(
            Req, AFilter, FConnection, kBaseQuery, kConLcMvExtraRecAnulFonteMember,
            std::move(scope), " ORDER BY ID", paged);
    });
}

// The action is ignored, so an insert and an edit take the same path. The row's keys to its
// receipt must be set by the caller beforehand.
TConLcMvExtraRecAnulFonte& TConLcMvExtraRecAnulFonteDAO::AppendEditRecord(
    TConLcMvExtraRecAnulFonte& ARow, TTipoAcaoGravar) {
    using namespace ConLcMvExtraRecAnulFonteDAODetail;
    const TEmpRecords::TWrite write =
        TEmpRecords::Prepare(ARow, TConLcMvExtraRecAnulFonte::Columns(), true, 0);
    const auto stored = PlainFailure([&] {
        return TEmpRecords::Run(FConnection, "CON_LC_MV_EXTRA_REC_ANUL_FONTE", write, "",
                                " ID, SEQ");
    });
    // A reference into the result held by stored, which must stay alive while the row is read.
    TClientDataSet& row = stored->DataSet();
    // If no row comes back, the caller's ID and SEQ stay as they were.
    if (!row.IsEmpty()) {
        row.First();
        ARow.Fid = TEmpRecords::IntOf(row.ValueByName("ID"));
        ARow.Fseq = TEmpRecords::IntOf(row.ValueByName("SEQ"));
    }
    return ARow;
}

// Removes a single source row by its own ID; the receipt's other rows remain.
bool TConLcMvExtraRecAnulFonteDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_LC_MV_EXTRA_REC_ANUL_FONTE", "ID", Aid);
}

// Takes the receipt's ID, not a row's, and so removes the whole split of that receipt in one
// statement.
bool TConLcMvExtraRecAnulFonteDAO::DeleteRecordByIdRecAnul(int Aid_movnlanc) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_LC_MV_EXTRA_REC_ANUL_FONTE", "ID_MOVNLANC",
                                    Aid_movnlanc);
}
