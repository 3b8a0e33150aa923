/*
 * Lists, saves and deletes the amounts annulled per funding source of an extra-budget movement. A
 * save either rewrites the row at a given SEQ or inserts one at the next SEQ of the movement, and
 * both paths read ID and SEQ back through Take(). The movement's ID ties it together: it limits
 * the numbering and selects the rows that go when a whole movement is cleared. The caller owns the
 * connection and its transaction.
 */
#include "domain/revenue/ConLancMovimentoExtAnuFontDAO.hpp"

#include <stdexcept>
#include <string>

#include "framework/ClientData.hpp"
#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConLancMovimentoExtAnuFontDAODetail {

constexpr const char* kTable = "CON_LANC_MOVIMENTO_EXT_ANU_FONT";

// The inner join on the bank account drops a row whose COC_CODIGO has no account, while the left
// joins keep rows without a source description. In the last join "||" binds before "=", so IDUSO 1
// and FONTE_RECURSOS 500 are compared as 1500.
constexpr const char* kBaseQuery =
    "SELECT LME.ID, LME.MOV_NLANC, LME.EXE_ANO, LME.ENT_CODIGO, LME.SEQ, LME.TIPO, LME.COC_CODIGO,"
    " LME.FONTE_RECURSOS, LME.DESDOBRAMENTO_FONTE, LME.COD_REDUZIDO, LME.ANULACAO, LME.IDUSO,"
    " LME.DRGRP_CODIGO, LME.DRESP_CODIGO, LME.DESTREC_CODIGO, LME.ID_MOVNLANC, CC.COC_DESCRICAO,"
    " FR.DESCRICAO FONTE_DESCRICAO, TDF.DESCRICAO DESC_DESDOBRAMENTO, TFS.DRESP_DESCRICAO,"
    " TFS.DESTREC_DESCRICAO"
    " FROM CON_LANC_MOVIMENTO_EXT_ANU_FONT LME"
    " JOIN CON_CONTA_CORRENTE CC ON (LME.COC_CODIGO = CC.COC_CODIGO)"
    " LEFT JOIN TBO_FONTE_RECURSOS FR ON (LME.FONTE_RECURSOS = FR.CODIGO"
    " AND LME.EXE_ANO = FR.EXE_ANO AND FR.VERSAO_ESTADO = :ESTADO)"
    " LEFT JOIN TBO_DESDOBRAMENTO_FONTE TDF ON (LME.DESDOBRAMENTO_FONTE = TDF.CODIGO"
    " AND LME.EXE_ANO = TDF.EXE_ANO AND TDF.VERSAO_ESTADO = :ESTADO)"
    " LEFT JOIN TBO_FONTERECURSOS_STN TFS ON (TFS.EXE_ANO = LME.EXE_ANO"
    " AND TFS.DRGRP_CODIGO = LME.DRGRP_CODIGO AND TFS.DRESP_CODIGO = LME.DRESP_CODIGO"
    " AND TFS.DESTREC_CODIGO = LME.DESTREC_CODIGO"
    " AND LME.IDUSO || LME.FONTE_RECURSOS = TFS.FONTE_RECURSOS"
    " AND TFS.DESDOBRAMENTO_FONTE = LME.DESDOBRAMENTO_FONTE AND TFS.VERSAO_ESTADO = :ESTADO)"
    " WHERE LME.EXE_ANO = :FONT_EXE AND LME.ENT_CODIGO = :FONT_ENT";

// Leaves the model as it is when the statement returned no row. Unlike a link save, SEQ comes back
// from the row too, so the insert path need not assign the number itself.
void Take(TConLancMovimentoExtAnuFont& m, const std::shared_ptr<IDataSet>& AStored) {
    TClientDataSet& rows = AStored->DataSet();
    if (rows.IsEmpty())
        return;
    rows.First();
    m.Fid = TEmpRecords::IntOf(rows.ValueByName("ID"));
    m.Fseq = TEmpRecords::IntOf(rows.ValueByName("SEQ"));
}

}  // namespace ConLancMovimentoExtAnuFontDAODetail

std::shared_ptr<TConLancMovimentoExtAnuFontArrayList>
TConLancMovimentoExtAnuFontDAO::getConLancMovimentoExtAnuFont(TRequestRef Req) {
    using namespace ConLancMovimentoExtAnuFontDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("FONT_EXE", dados.exercicio);
    scope.Set("FONT_ENT", dados.entidade);
    // One value serves the three joins that use :ESTADO.
    scope.Set("ESTADO", TLibFunctions::getVersaoEstado());
    return TEmpRecords::List<TConLancMovimentoExtAnuFont>(
        Req, FConnection, kBaseQuery, kConLancMovimentoExtAnuFontMember, std::move(scope),
        " ORDER BY ID", true);
}

TConLancMovimentoExtAnuFont& TConLancMovimentoExtAnuFontDAO::AppendEditRecord(
    TConLancMovimentoExtAnuFont& ARow, TTipoAcaoGravar ATipoAcaoGravar) {
    using namespace ConLancMovimentoExtAnuFontDAODetail;
    TConLancMovimentoExtAnuFont& m = ARow;
    if (ATipoAcaoGravar != TTipoAcaoGravar::tpPost && ATipoAcaoGravar != TTipoAcaoGravar::tpPut)
        throw std::invalid_argument("Informe se a fonte da anulação é incluída ou alterada.");
    // Required for a change as well as an insert. Without it a new row would be numbered outside
    // any movement, and DeleteRecordByIdPagAnul could not find it by its movement.
    if (m.Fid_movnlanc == kNullInt || m.Fid_movnlanc < 1)
        throw std::invalid_argument("Informe o movimento extra da fonte da anulação.");
    try {
        TEmpRecords::TWrite write =
            TEmpRecords::Prepare(m, TConLancMovimentoExtAnuFont::Columns(), true, 0);
        // A tpPut whose seq is null or below 1 continues to the insert and becomes a new row.
        if (ATipoAcaoGravar == TTipoAcaoGravar::tpPut && m.Fseq != kNullInt && m.Fseq >= 1) {
            write.Set("SEQ", TFieldValue(m.Fseq));
            // TIPO belongs to the match, so the same SEQ under another TIPO is a different row.
            Take(m, TEmpRecords::Run(FConnection, kTable, write,
                                     "MOV_NLANC, EXE_ANO, ENT_CODIGO, SEQ, TIPO", " ID, SEQ"));
            return m;
        }
        // A new row takes the next position of its movement, above every stored one.
        TNumbering::InsertWithNextNumber(
            FConnection, kTable, "SEQ",
            [&](int ANumber) {
                // Set inside the lambda because a refused number is followed by another try. With
                // positions 1, 2 and 5 stored for the movement, the first number tried is 6; the
                // gap is not filled.
                write.Set("SEQ", TFieldValue(ANumber));
                Take(m, TEmpRecords::Run(FConnection, kTable, write, "", " ID, SEQ"));
            },
            "ID_MOVNLANC = " + std::to_string(m.Fid_movnlanc));
        return m;
    } catch (const std::invalid_argument&) {
        throw;
    }
}

bool TConLancMovimentoExtAnuFontDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, ConLancMovimentoExtAnuFontDAODetail::kTable, "ID",
                                    Aid);
}

// Aid is the movement's ID here, not the ID of a source row as in DeleteRecordById.
bool TConLancMovimentoExtAnuFontDAO::DeleteRecordByIdPagAnul(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, ConLancMovimentoExtAnuFontDAODetail::kTable,
                                    "ID_MOVNLANC", Aid);
}
