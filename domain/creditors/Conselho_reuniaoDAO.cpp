/*
 * Reads, saves and deletes council meetings over a connection that the caller owns. Reading joins
 * each meeting to its council and leaves filter, order and paging to the shared list loader.
 * Saving first finds the row that the model stands for, then settles its document number, and only
 * then updates or inserts, because both the number and the choice of statement depend on the row
 * found.
 */
#include "domain/creditors/Conselho_reuniaoDAO.hpp"
#include "domain/creditors/CreditorValues.hpp"

#include <stdexcept>

#include "domain/creditors/ConselhoDocumento.hpp"
#include "domain/creditors/Conselho_municipalModel.hpp"
#include "framework/Ascii.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

namespace Conselho_reuniaoDAODetail {

constexpr const char* kTable = "CONSELHO_REUNIAO";
constexpr const char* kNumber = "ID_DOCUMENTO";

// Ends without WHERE or ORDER BY, since the loader applies the request's own. A null TIPO is read
// as '0' by the COALESCE and so comes out as ordinary.
std::string SelectReunioes() {
    return "SELECT C.DATAINICIO, C.CM_CODIGO, C.DATA, C.TIPO, C.NOMEARQTEXTO, C.USUARIO,"
           " C.DATAMOD, C.ID_DOCUMENTO, C.ARQ_REPOSITORIO, C.ID, T.CM_TIPO,"
           " IIF(COALESCE(C.TIPO, '0') = '1', CAST('1 - Extraordinária' AS VARCHAR(20)),"
           " CAST('2 - Ordinária' AS VARCHAR(20))) AS TIPO_REUNIAO, " +
           ConselhoTipoDescricaoSql("T.CM_TIPO") +
           " AS CM_TIPO_DESCRICAO"
           " FROM CONSELHO_REUNIAO C JOIN CONSELHO_MUNICIPAL T ON T.CM_CODIGO = C.CM_CODIGO";
}

}  // namespace Conselho_reuniaoDAODetail

std::shared_ptr<TConselhoReuniaosList> TConselhoReuniaoDAO::getConselhoReuniaoDAO(
    THorseRequest& Req) {
    return getConselhoReuniaoDAO(Req, RequestQuery(Req));
}

// Lets the caller filter by something other than the request's own query, while the request still
// goes to the loader.
std::shared_ptr<TConselhoReuniaosList> TConselhoReuniaoDAO::getConselhoReuniaoDAO(
    THorseRequest& Req, const TQueryDict& AFilter) {
    return TLibFunctionsDatabase::OpenModelList<TConselhoReuniao>(
        Req, FConnection, Conselho_reuniaoDAODetail::SelectReunioes(), kConselhoReuniaosMember,
        &AFilter);
}

TConselhoReuniao& TConselhoReuniaoDAO::AppendEditRecord(TConselhoReuniao& AReuniao,
                                                        TTipoAcaoGravar ATipoAcaoGravar,
                                                        THorseRequest& Req) {
    using namespace Conselho_reuniaoDAODetail;
    using namespace TConselhoDocumento;
    using namespace TRowById;
    TKvDadosCompetencia dados = ContextOf(Req);
    TConselhoReuniao& r = AReuniao;
    // Built before any lookup, so an invalid date throws before a meeting is read or written. A
    // council code of 0 becomes null.
    const TColumnValues key = {{"DATAINICIO", TCreditorValues::PtBrDate(r.Fdatainicio)},
                               {"CM_CODIGO", TCreditorValues::NoneAtZero(r.Fcm_codigo)},
                               {"DATA", TCreditorValues::PtBrDate(r.Fdata)}};

    // The id goes first because an edit may change the council or the dates; the key would then
    // miss the row. The key is the fallback for a body without an id or with one that no longer
    // exists.
    std::optional<TStoredRow> stored;
    if (r.Fid >= 1)
        stored = FindById(FConnection, kTable, kNumber, r.Fid);
    if (!stored)
        stored = FindMatching(FConnection, kTable, kNumber, key);
    // With 57 stored, an edit that sends 60 gives 60, an edit that sends none keeps 57, and a post
    // that sends 60 also keeps 57. A fresh number is drawn only when neither source has one above
    // 0.
    int number = kNullInt;
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPut && r.Fid_documento > 0)
        number = r.Fid_documento;
    else if (stored && stored->Number > 0)
        number = stored->Number;
    else
        number = NextDocumentNumber(FConnection, kTable, kNumber);

    // The key columns are part of the update too, which is how an edit by id moves a meeting to
    // another council or date.
    TColumnValues columns = key;
    columns.insert(columns.end(),
                   {{"TIPO", TFieldValue::TextOrNull(r.Ftipo)},
                    {"NOMEARQTEXTO", TFieldValue::TextOrNull(r.Fnomearqtexto)},
                    {"USUARIO", TCreditorValues::NoneAtZero(dados.idusuario)},
                    {"ID_DOCUMENTO", number},
                    {"ARQ_REPOSITORIO", TFieldValue::TextOrNull(r.Farq_repositorio)}});
    if (stored) {
        UpdateRow(FConnection, kTable, stored->Id, columns);
        // The row may have been found by its key, so the body's id can differ from the stored one
        // and is replaced.
        r.Fid = stored->Id;
    } else {
        r.Fid = InsertRow(FConnection, kTable, columns);
    }
    r.Fid_documento = number;
    // A 0 was stored as null, and the model has to show the same.
    if (r.Fcm_codigo == 0)
        r.Fcm_codigo = kNullInt;
    return r;
}

bool TConselhoReuniaoDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql("DELETE FROM CONSELHO_REUNIAO WHERE ID = ?", {Aid}) > 0;
}

bool TConselhoReuniaoDAO::Upload(int Aid, const std::string& Aarquivo) {
    const std::string flag = TAscii::Trim(Aarquivo);
    return FConnection.ExecuteSql(
               "UPDATE CONSELHO_REUNIAO T SET T.ARQ_REPOSITORIO = ?"
               " WHERE T.ID = ?",
               {TFieldValue::TextOrNull(flag), Aid}) > 0;
}

bool TConselhoReuniaoDAO::Exists(int Aid) {
    return TRowById::FindById(FConnection, Conselho_reuniaoDAODetail::kTable,
                              Conselho_reuniaoDAODetail::kNumber, Aid)
        .has_value();
}
