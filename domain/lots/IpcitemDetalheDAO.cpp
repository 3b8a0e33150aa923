/*
 * Reads, upserts and deletes the tax-kind breakdown of lot items in IPC_ITEM_DETALHE, on a
 * connection borrowed from the caller, which must outlive the object. A save finds its row by item
 * ID, detail code and tax kind, not by the ID in the model, and then copies the row's ID back into
 * that model. Deletes go by the row's own ID or by the item's ID, which clears the item's whole
 * breakdown.
 */
#include "domain/lots/IpcitemDetalheDAO.hpp"

#include "domain/creditors/CreditorValues.hpp"
#include "domain/creditors/RegisterListRead.hpp"
#include "domain/lots/IpcLoteStorage.hpp"

namespace IpcitemDetalheDAODetail {

// The MATCHING columns decide between update and insert: saving item 12, detail 3, kind 0 twice
// leaves one row, while the same item and detail with kind 1 adds a second. Firebird lets null
// match null here, so a row without a tax kind is found again too.
constexpr const char* kUpsert =
    "UPDATE OR INSERT INTO IPC_ITEM_DETALHE (IDSISTEMA, ANO, TPLOTE, CDLOTE, CDITEM,"
    " CDITEMDETALHE, CIPIMPOSTODETALHE, ANOIMPOSTODETALHE, VALORPARCELADETALHE, ID_ITEM)"
    " VALUES (:IDSISTEMA, :ANO, :TPLOTE, :CDLOTE, :CDITEM, :CDITEMDETALHE, :CIPIMPOSTODETALHE,"
    " :ANOIMPOSTODETALHE, :VALORPARCELADETALHE, :ID_ITEM)"
    " MATCHING (ID_ITEM, CDITEMDETALHE, CIPIMPOSTODETALHE) RETURNING ID";

}  // namespace IpcitemDetalheDAODetail

std::shared_ptr<TIpcItemDetalheArrayList> TIpcitemDetalheDAO::getIpcitemDetalhe(TRequestRef Req) {
    return getIpcitemDetalhe(Req, RequestQuery(Req));
}

std::shared_ptr<TIpcItemDetalheArrayList> TIpcitemDetalheDAO::getIpcitemDetalhe(
    TRequestRef Req, const TQueryDict& AFilter) {
    const std::string sql = "SELECT D.*, " + IpcImpostoNome("D.CIPIMPOSTODETALHE") +
                            " AS IMPOSTODETALHE FROM IPC_ITEM_DETALHE D";
    // Detail codes can repeat across items and tax kinds, so ID breaks the tie and keeps the order
    // stable.
    return TRegisterListRead::Read<TIpcItemDetalhe>(
        Req, AFilter, FConnection, sql, kIpcItemDetalheArrayMember,
        TRegisterListRead::TListPaging::UnpagedOnDetail, {}, " ORDER BY TMP.CDITEMDETALHE, TMP.ID");
}

TIpcItemDetalhe& TIpcitemDetalheDAO::AppendEditRecord(TIpcItemDetalhe& AIpcItemDetalhe,
                                                      TTipoAcaoGravar) {
    namespace values = TCreditorValues;
    TIpcItemDetalhe& m = AIpcItemDetalhe;
    const TIpcStorage::TValues bound = {
        {"IDSISTEMA", values::Positive(m.Fidsistema)},
        {"ANO", values::Positive(m.Fano)},
        {"TPLOTE", values::Positive(m.Ftplote)},
        {"CDLOTE", values::Positive(m.Fcdlote)},
        {"CDITEM", values::Positive(m.Fcditem)},
        {"CDITEMDETALHE", values::Positive(m.Fcditemdetalhe)},
        // Tax kind 0 ("Contribuição de Melhoria") is a kind of its own.
        {"CIPIMPOSTODETALHE",
         m.Fcipimpostodetalhe >= 0 ? TFieldValue(m.Fcipimpostodetalhe) : TFieldValue()},
        {"ANOIMPOSTODETALHE", values::Positive(m.Fanoimpostodetalhe)},
        {"VALORPARCELADETALHE", m.Fvalorparceladetalhe},
        {"ID_ITEM", values::Positive(m.Fid_item)}};
    const auto row = TIpcStorage::Returning(FConnection, IpcitemDetalheDAODetail::kUpsert, bound);
    // The ID comes from RETURNING, so it is right for an updated row as well as a new one.
    m.Fid = TIpcStorage::IntOf(row, "ID");
    return m;
}

bool TIpcitemDetalheDAO::DeleteRecordById(int Aid) {
    return TIpcStorage::Delete(FConnection, "DELETE FROM IPC_ITEM_DETALHE WHERE ID = ?", Aid);
}

bool TIpcitemDetalheDAO::DeleteRecordByIdMaster(int Aid) {
    return TIpcStorage::Delete(FConnection, "DELETE FROM IPC_ITEM_DETALHE WHERE ID_ITEM = ?", Aid);
}
