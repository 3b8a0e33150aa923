/*
 * Reads, upserts and deletes the rows that tie a tax item to a revenue entry. The work goes to
 * shared helpers on the caller's connection, and nothing here commits.
 */
#include "domain/lots/IpcLoteItemReceitaDAO.hpp"

#include "domain/creditors/CreditorValues.hpp"
#include "domain/creditors/RegisterListRead.hpp"
#include "domain/lots/IpcLoteStorage.hpp"

namespace IpcLoteItemReceitaDAODetail {

// ID_ITEM is written but is not a MATCHING column, so a second save with the same five keys and
// another ID_ITEM updates the existing row instead of adding one.
constexpr const char* kUpsert =
    "UPDATE OR INSERT INTO IPC_LOTE_ITEM_RECEITA (CDLOTE, CDITEM, REC_NLANC, EXE_ANO, ENT_CODIGO,"
    " ID_ITEM)"
    " VALUES (:CDLOTE, :CDITEM, :REC_NLANC, :EXE_ANO, :ENT_CODIGO, :ID_ITEM)"
    " MATCHING (CDLOTE, CDITEM, REC_NLANC, EXE_ANO, ENT_CODIGO) RETURNING CDLOTE, CDITEM, ID";

}  // namespace IpcLoteItemReceitaDAODetail

std::string TIpcLoteItemReceitaDAO::getSQLBase() {
    return "SELECT CDLOTE, CDITEM, REC_NLANC, EXE_ANO, ENT_CODIGO, ID_ITEM, ID"
           " FROM IPC_LOTE_ITEM_RECEITA";
}

std::shared_ptr<TIpcLoteItemReceitasList> TIpcLoteItemReceitaDAO::getIpcLoteItemReceita(
    TRequestRef Req) {
    // The sort names the alias TMP, which the base query does not define, so it fits only a query
    // that wraps the base one under that name.
    return TRegisterListRead::Read<TIpcLoteItemReceita>(
        Req, FConnection, getSQLBase(), kIpcLoteItemReceitasMember,
        TRegisterListRead::TListPaging::Paged, {}, " ORDER BY TMP.CDLOTE, TMP.CDITEM, TMP.ID");
}

TIpcLoteItemReceita& TIpcLoteItemReceitaDAO::AppendEditRecord(
    TIpcLoteItemReceita& AIpcLoteItemReceita, TTipoAcaoGravar, TRequestRef) {
    namespace values = TCreditorValues;
    TIpcLoteItemReceita& m = AIpcLoteItemReceita;
    const TIpcStorage::TValues bound = {
        {"CDLOTE", values::Positive(m.Fcdlote)},
        {"CDITEM", values::Positive(m.Fcditem)},
        {"REC_NLANC", values::Positive(m.Frec_nlanc)},
        {"EXE_ANO", values::Positive(m.Fexe_ano)},
        {"ENT_CODIGO", values::Positive(m.Fent_codigo)},
        {"ID_ITEM", values::Positive(m.Fid_item)}};
    const auto row =
        TIpcStorage::Returning(FConnection, IpcLoteItemReceitaDAODetail::kUpsert, bound);
    // On an update, ID is that of the row already there. The action argument is ignored, because
    // post and put both run the same upsert.
    m.Fcdlote = TIpcStorage::IntOf(row, "CDLOTE");
    m.Fcditem = TIpcStorage::IntOf(row, "CDITEM");
    m.Fid = TIpcStorage::IntOf(row, "ID");
    return m;
}

bool TIpcLoteItemReceitaDAO::DeleteRecordById(int Aid) {
    return TIpcStorage::Delete(FConnection, "DELETE FROM IPC_LOTE_ITEM_RECEITA WHERE ID = ?", Aid);
}

bool TIpcLoteItemReceitaDAO::DeleteRecordByIdMaster(int Aid) {
    return TIpcStorage::Delete(FConnection,
                               "DELETE FROM IPC_LOTE_ITEM_RECEITA WHERE ID_ITEM = ?", Aid);
}
