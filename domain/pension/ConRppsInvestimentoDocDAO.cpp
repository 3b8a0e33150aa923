/*
 * Reads and writes the rows of CON_RPPS_INVESTIMENTO_DOC through the caller's connection and works
 * out where a document's PDF lies. A save turns the record's texts and sentinels into field
 * values, takes a number for a new document and copies the stored keys back into the record. That
 * number is held until the transaction ends, so AppendEditRecord has to run inside one, as it does
 * in the controller. The file name is built from exercise, month and number, and LegacyNameIsOwn
 * compares the same three parts across entities.
 */
#include "domain/pension/ConRppsInvestimentoDocDAO.hpp"

#include <optional>
#include <stdexcept>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/DateTime.hpp"
#include "framework/ModelList.hpp"
#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RegisterDocument.hpp"

namespace ConRppsInvestimentoDocDAODetail {

// With inner joins, a document is listed only when its investment, the investment's type and the
// document type all exist. The type's description is reached through the investment's
// ID_TIPOINVEST, not through the document's own TINV_CODIGO.
constexpr const char* kRows =
    "SELECT L.ID_DOCUMENTO, L.EXE_ANO, L.ENT_CODIGO, L.INVS_ANO, L.INVS_NUMINVESTIMENTO,"
    " L.TINV_CODIGO, L.TDD_CODIGO, L.INVDOC_DATA, L.DESCRICAO, L.ARQ_REPOSITORIO,"
    " L.VERSAO_ESTADO, L.ID_INVESTIMENTO, L.ID, R.DESCRICAO AS DESCRICAO_INVESTIMENTO,"
    " I.TINV_DESCRICAO, D.TDD_DESCRICAO"
    " FROM CON_RPPS_INVESTIMENTO_DOC L"
    " JOIN CON_RPPS_INVESTIMENTO R ON (L.ID_INVESTIMENTO = R.ID)"
    " JOIN TI_TIPO_INVESTIMENTO I ON (R.ID_TIPOINVEST = I.ID)"
    " JOIN TI_TIPO_DOCUMENTO_DIVERSO D ON (L.TDD_CODIGO = D.TDD_CODIGO)"
    " WHERE L.EXE_ANO = :DOC_EXE AND L.ENT_CODIGO = :DOC_ENT";

// Shared by both statements of AppendEditRecord. ARQ_REPOSITORIO is left out, so editing a
// document keeps the mark that Upload set.
constexpr const char* kColumns =
    " (ID_DOCUMENTO, EXE_ANO, ENT_CODIGO, INVS_ANO, INVS_NUMINVESTIMENTO, TINV_CODIGO, TDD_CODIGO,"
    " INVDOC_DATA, DESCRICAO, VERSAO_ESTADO, ID_INVESTIMENTO)"
    " VALUES (:ID_DOCUMENTO, :EXE_ANO, :ENT_CODIGO, :INVS_ANO, :INVS_NUMINVESTIMENTO,"
    " :TINV_CODIGO, :TDD_CODIGO, :INVDOC_DATA, :DESCRICAO, :VERSAO_ESTADO, :ID_INVESTIMENTO)";

// The numbering of the documents: one save at a time takes the greatest number plus one.
constexpr const char* kNumbering = "RPPS_INVESTIMENTO_DOC";

// A key or plain integer: null only for the no-value sentinel.
TFieldValue Plain(int AValue) {
    return TFieldValue::IntegerOrNull(AValue);
}

// A text: trimmed, null when blank or the no-value sentinel.
TFieldValue TextOrNull(const std::string& AValue) {
    const std::string text = TAscii::Trim(AValue);
    // Trimming comes first, so spaces around the sentinel do not let it through as text.
    if (text.empty() || text == "-987654321")
        return TFieldValue();
    return TFieldValue(text);
}

// The day of a pt-BR or ISO 8601 date text; nullopt for a blank one.
std::optional<TDateTime> Day(const std::string& AValue) {
    const std::string text = TAscii::Trim(AValue);
    if (text.empty())
        return std::nullopt;
    // The pt-BR form is tried first, then ISO 8601. DateOnly drops the time of day, so that the
    // value can equal a stored date.
    if (const auto day = TryStrToDate(text))
        return day->DateOnly();
    if (const auto iso = TryISO8601ToDate(text))
        return iso->DateOnly();
    // Text in neither form raises instead of becoming null, so a mistyped date cannot be stored as
    // no date.
    throw std::invalid_argument("Data inválida '" + text + "'");
}

// A blank text becomes null, which stores no date and, compared with =, matches no row.
TFieldValue DateOrNull(const std::string& AValue) {
    const auto day = Day(AValue);
    return day ? TFieldValue(*day) : TFieldValue();
}

// The state version as it is compared: the installation's when the record has none.
std::string VersaoEstado(const TConRppsInvestimentoDoc& ADoc) {
    // The same fallback as in validaDocumento, so the duplicate query has a version to compare
    // even for a record that did not pass through it.
    const std::string versao = TAscii::Trim(ADoc.Fversao_estado);
    return versao.empty() ? TLibFunctions::getVersaoEstado() : versao;
}

// The greatest number of the entity and exercise plus one, held until the transaction ends.
int NextNumber(IConnection& AConnection, int AEntidade, int AExercicio) {
    // The hold must come before the read: two saves that both read a greatest number of 7 would
    // otherwise both take 8.
    TNumbering::HoldNumbering(AConnection, kNumbering);
    // MAX over no rows is null, so COALESCE makes the first document of an entity and exercise
    // number 1. A gap below the greatest number is not filled.
    auto next = AConnection.GetDataSet(
        "SELECT COALESCE(MAX(E.ID_DOCUMENTO), 0) + 1 AS N FROM CON_RPPS_INVESTIMENTO_DOC E"
        " WHERE E.EXE_ANO = :EXE AND E.ENT_CODIGO = :ENT",
        false);
    next->addParameter("EXE", AExercicio).addParameter("ENT", AEntidade).open();
    TClientDataSet& row = next->DataSet();
    row.First();
    return static_cast<int>(row.ValueByName("N").AsInteger());
}

// Database errors reach the callers as plain exceptions with the same message.
template <typename TCall>
bool Rethrown(TCall ACall) {
    // The call's result is taken as a count of rows, so a key that matches nothing gives false,
    // not an error.
    return ACall() > 0;
}

}  // namespace ConRppsInvestimentoDocDAODetail

std::shared_ptr<TConRppsInvestimentoDocsList> TConRppsInvestimentoDocDAO::getConRppsInvestimentoDoc(
    TRequestRef Req) {
    return getConRppsInvestimentoDoc(Req, RequestQuery(Req));
}

std::shared_ptr<TConRppsInvestimentoDocsList> TConRppsInvestimentoDocDAO::getConRppsInvestimentoDoc(
    TRequestRef Req, const TQueryDict& AFilter) {
    using namespace ConRppsInvestimentoDocDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    // The names must match the placeholders in kRows. The values come from the request's context,
    // so entity and exercise are not read from the filter.
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("DOC_EXE", dados.exercicio);
    scope.Set("DOC_ENT", dados.entidade);
    return TLibFunctionsDatabase::OpenModelList<TConRppsInvestimentoDoc>(
        Req, FConnection, kRows, kConRppsInvestimentoDocsMember, &AFilter, std::move(scope),
        " ORDER BY ID");
}

// Sets id_documento and id on the caller's record as well as writing the row. An insert without a
// number takes the next one; otherwise the record's number is part of the key by which the row is
// found. Entity and exercise must be filled beforehand, since the numbering runs within them.
TConRppsInvestimentoDoc& TConRppsInvestimentoDocDAO::AppendEditRecord(
    TConRppsInvestimentoDoc& ADoc, TTipoAcaoGravar ATipoAcaoGravar) {
    using namespace ConRppsInvestimentoDocDAODetail;
    TConRppsInvestimentoDoc& m = ADoc;
    // A new number cannot match a stored key: the row is inserted as it is, and the held
    // numbering keeps a concurrent save from taking the same number.
    const bool numbered = ATipoAcaoGravar != TTipoAcaoGravar::tpPut && m.Fid_documento <= 0;
    const int number =
        numbered ? NextNumber(FConnection, m.Fent_codigo, m.Fexe_ano) : m.Fid_documento;
    // UPDATE OR INSERT finds its row by the seven MATCHING columns, not by ID: number 5 with the
    // same years, entity, investment and types updates that row, while a key found nowhere is
    // inserted.
    const std::string sql =
        numbered ? std::string("INSERT INTO CON_RPPS_INVESTIMENTO_DOC") + kColumns +
                       " RETURNING ID_DOCUMENTO, ID"
                 : std::string("UPDATE OR INSERT INTO CON_RPPS_INVESTIMENTO_DOC") + kColumns +
                       " MATCHING (ID_DOCUMENTO, EXE_ANO, ENT_CODIGO, INVS_ANO,"
                       " INVS_NUMINVESTIMENTO, TINV_CODIGO, TDD_CODIGO) RETURNING ID_DOCUMENTO, ID";
    auto stored = FConnection.GetDataSet(sql, false);
    // One set of parameters fits both statements because both use kColumns. A new column needs its
    // placeholder there and its value here.
    stored->addParameter("ID_DOCUMENTO", Plain(number))
        .addParameter("EXE_ANO", Plain(m.Fexe_ano))
        .addParameter("ENT_CODIGO", Plain(m.Fent_codigo))
        .addParameter("INVS_ANO", Plain(m.Finvs_ano))
        .addParameter("INVS_NUMINVESTIMENTO", Plain(m.Finvs_numinvestimento))
        .addParameter("TINV_CODIGO", Plain(m.Ftinv_codigo))
        .addParameter("TDD_CODIGO", Plain(m.Ftdd_codigo))
        .addParameter("INVDOC_DATA", DateOrNull(m.Finvdoc_data))
        .addParameter("DESCRICAO", TextOrNull(m.Fdescricao))
        .addParameter("VERSAO_ESTADO", TextOrNull(m.Fversao_estado))
        .addParameter("ID_INVESTIMENTO", Plain(m.Fid_investimento))
        .open();
    TClientDataSet& rows = stored->DataSet();
    // RETURNING makes the write answer with a row. Without one, the record keeps the ids it came
    // with.
    if (!rows.IsEmpty()) {
        rows.First();
        m.Fid_documento = static_cast<int>(rows.ValueByName("ID_DOCUMENTO").AsInteger());
        m.Fid = static_cast<int>(rows.ValueByName("ID").AsInteger());
    }
    return m;
}

// Id and entity must both match, so the result is false for a document that belongs to another
// entity.
bool TConRppsInvestimentoDocDAO::DeleteRecordById(int Aid, int AEntidade) {
    return ConRppsInvestimentoDocDAODetail::Rethrown([&] {
        return FConnection.ExecuteSql(
            "DELETE FROM CON_RPPS_INVESTIMENTO_DOC WHERE ID = ? AND ENT_CODIGO = ?",
            {Aid, AEntidade});
    });
}

// The row is found by id alone, so the caller must have checked the entity first, as the upload
// handler does with Exists. A blank mark would be stored as null.
bool TConRppsInvestimentoDocDAO::Upload(int Aid, const std::string& AArquivoRepositorio) {
    return ConRppsInvestimentoDocDAODetail::Rethrown([&] {
        return FConnection.ExecuteSql(
            "UPDATE CON_RPPS_INVESTIMENTO_DOC T SET T.ARQ_REPOSITORIO = ? WHERE T.ID = ?",
            {ConRppsInvestimentoDocDAODetail::TextOrNull(AArquivoRepositorio), Aid});
    });
}

// The exercise plays no part: a document of 2023 is found even while the request works in 2024.
bool TConRppsInvestimentoDocDAO::Exists(int Aid, int AEntidade) {
    auto found = FConnection.GetDataSet(
        "SELECT ID FROM CON_RPPS_INVESTIMENTO_DOC WHERE ID = :ID AND ENT_CODIGO = :ENT", false);
    found->addParameter("ID", Aid).addParameter("ENT", AEntidade).open();
    return !found->DataSet().IsEmpty();
}

// Looks for another document of the same entity, state version, investment, document type and day.
// The exercise is not compared, so a document stored under a different one counts as well.
bool TConRppsInvestimentoDocDAO::ExisteDocumentoNaData(const TConRppsInvestimentoDoc& ADoc) {
    using namespace ConRppsInvestimentoDocDAODetail;
    auto found = FConnection.GetDataSet(
        "SELECT FIRST 1 ID FROM CON_RPPS_INVESTIMENTO_DOC"
        " WHERE ENT_CODIGO = :ENT AND COALESCE(VERSAO_ESTADO, '') = CAST(:VERSAO AS VARCHAR(10))"
        " AND INVS_NUMINVESTIMENTO = :NUMERO AND INVS_ANO = :ANO AND TINV_CODIGO = :TIPO"
        " AND TDD_CODIGO = :TDD AND INVDOC_DATA = :DATA"
        " AND ID_DOCUMENTO IS DISTINCT FROM :DOCUMENTO",
        false);
    // The record's own number is kept out of the search. A record without a number sends null, and
    // IS DISTINCT FROM null holds for every stored number, where <> would hold for none.
    found->addParameter("ENT", Plain(ADoc.Fent_codigo))
        .addParameter("VERSAO", TFieldValue(VersaoEstado(ADoc)))
        .addParameter("NUMERO", Plain(ADoc.Finvs_numinvestimento))
        .addParameter("ANO", Plain(ADoc.Finvs_ano))
        .addParameter("TIPO", Plain(ADoc.Ftinv_codigo))
        .addParameter("TDD", Plain(ADoc.Ftdd_codigo))
        .addParameter("DATA", DateOrNull(ADoc.Finvdoc_data))
        .addParameter("DOCUMENTO",
                      ADoc.Fid_documento > 0 ? TFieldValue(ADoc.Fid_documento) : TFieldValue())
        .open();
    return !found->DataSet().IsEmpty();
}

namespace ConRppsInvestimentoDocDAODetail {

// The month of the document's date in its file name: 0 when the date does not read.
int DocumentMonth(const std::string& AInvdocData) {
    // "15/03/2024" gives 3. A blank date gives 0, which still makes a usable part of a name.
    if (const auto day = TryStrToDate(TAscii::Trim(AInvdocData)))
        return day->Decode().Month;
    return 0;
}

}  // namespace ConRppsInvestimentoDocDAODetail

// Tells whether exercise, month and number together belong to no other entity's document. If
// entities 1 and 2 both have number 5 of March 2024, the answer is false for both, since a name
// made of these parts alone could mean either one's file.
bool TConRppsInvestimentoDocDAO::LegacyNameIsOwn(const TConRppsInvestimentoDoc& ADoc) {
    using namespace ConRppsInvestimentoDocDAODetail;
    // COALESCE gives an undated row month 0, as DocumentMonth does, so the two sides can match. IS
    // DISTINCT FROM also counts a row whose entity is null, which <> would pass over.
    auto found = FConnection.GetDataSet(
        "SELECT FIRST 1 ID FROM CON_RPPS_INVESTIMENTO_DOC"
        " WHERE EXE_ANO = :EXE AND ID_DOCUMENTO = :DOCUMENTO"
        " AND COALESCE(EXTRACT(MONTH FROM INVDOC_DATA), 0) = :MES"
        " AND ENT_CODIGO IS DISTINCT FROM :ENT",
        false);
    found->addParameter("EXE", Plain(ADoc.Fexe_ano))
        .addParameter("DOCUMENTO", Plain(ADoc.Fid_documento))
        .addParameter("MES", DocumentMonth(ADoc.Finvdoc_data))
        .addParameter("ENT", Plain(ADoc.Fent_codigo))
        .open();
    return found->DataSet().IsEmpty();
}

// Upload writes to this place and the preview reads from it, so both must see the same entity,
// exercise, month and number for the PDF to be found. The entity goes into the place and not into
// the name: document 5 of March 2024 is named from 2024, 3 and 5 in every entity.
TRegisterDocument::TDocumentPlace TConRppsInvestimentoDocDAO::DocumentoPlace(
    const TConRppsInvestimentoDoc& ADoc) {
    using namespace ConRppsInvestimentoDocDAODetail;
    return TRegisterDocument::EntityPlace(
        ADoc.Fent_codigo, ADoc.Fexe_ano, "RPPS",
        TRegisterDocument::FileName("INVDOC_", ADoc.Fexe_ano, DocumentMonth(ADoc.Finvdoc_data),
                                    ADoc.Fid_documento));
}
