/*
 * Reads, writes and deletes bank document types, all through the connection given to the
 * constructor. Reading starts from one SELECT, kSource, which either goes to the framework's paged
 * list or is wrapped here for an unpaged one. Saving either draws a new code or writes under the
 * given one, with one value list serving both statements. VerificaExclusaoDocumento belongs before
 * DeleteRecordById, which deletes without looking at postings.
 */
#include "domain/treasury/ConDocumentoDAO.hpp"

#include <stdexcept>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/Filters.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConDocumentoDAODetail {

namespace db = TLibFunctionsDatabase;

// The LEFT JOIN keeps a type whose DOC_SICOM is null or has no match; its description is then
// null. DOC_TIPO 1 reads "Débito", and whatever else, null included, falls to "Crédito". The
// column aliases must match the names in TConDocumento's model table.
constexpr const char* kSource =
    " SELECT CD.DOC_CODIGO, CD.DOC_DOCUMENTO, CD.DOC_SICOM, TDS.DESCRICAO AS DOC_SICOM_DESC,"
    // Each label cast on its own: literals of two lengths would pad the shorter one.
    " CD.DOC_TIPO, CASE WHEN CD.DOC_TIPO = 1 THEN CAST('Débito' AS VARCHAR(20))"
    " ELSE CAST('Crédito' AS VARCHAR(20)) END AS DOC_TIPO_DESC, CD.DOC_TIPODOCUMENTO,"
    " CAST(CASE CD.DOC_TIPODOCUMENTO"
    " WHEN 1 THEN 'Cheque ( débito )'"
    " WHEN 2 THEN 'Débito Automático ( débito )'"
    " WHEN 3 THEN 'Dinheiro'"
    " WHEN 4 THEN 'Aviso de crédito bancário (crédito )'"
    " WHEN 5 THEN 'Ordem de Pagamento ( débito )'"
    " WHEN 6 THEN 'Compensação de Crédito da Administração Pública com terceiros'"
    " ELSE '' END AS VARCHAR(100)) AS OPERACOES, CD.USUARIO, CD.DATAMOD,"
    " (NOT EXISTS(SELECT 1 FROM CON_CC_LANCAMENTOS L WHERE L.DOC_CODIGO = CD.DOC_CODIGO))"
    " AS CFG_PODE_ALTERAR"
    " FROM CON_DOCUMENTO CD LEFT JOIN TI_DOCUMENTO_SICOM TDS ON CD.DOC_SICOM = TDS.CODIGO";

}  // namespace ConDocumentoDAODetail

std::shared_ptr<TConDocumentosList> TConDocumentoDAO::getConDocumento(TRequestRef Req) {
    return getConDocumento(Req, RequestQuery(Req));
}

std::shared_ptr<TConDocumentosList> TConDocumentoDAO::getConDocumento(TRequestRef Req,
                                                                      const TQueryDict& AFilter) {
    using namespace ConDocumentoDAODetail;
    // AFilter takes the place of the request's query, while Req still supplies the path that
    // decides on paging.
    const TQueryDict* query = &AFilter;
    // A request without a view counts as a plain list and is paged.
    const bool detail =
        Req.View() != nullptr && Req.View()->Path().find("/detalhe") != std::string::npos;
    if (!detail)
        return db::OpenModelList<TConDocumento>(Req, FConnection, kSource, kConDocumentosMember,
                                                query, {}, " ORDER BY DOC_CODIGO");
    const TModelTable& table = TConDocumento::ModelTable();
    db::TBoundValues values;
    TLibFunctionsDatabase::RequireNumberValues(table, query);
    // Fills values with what the condition's parameters need, so it must run before BindTo, and
    // BindTo before open.
    const std::string condition = db::getFilter(table, query, false, values);
    // The SELECT is wrapped as TMP so that the filter and the order can name computed columns such
    // as DOC_TIPO_DESC or CFG_PODE_ALTERAR, which a WHERE beside their own definition could not.
    auto data = FConnection.GetDataSet(
        std::string(" SELECT TMP.* FROM (") + kSource + ") AS TMP " +
            (condition.empty() ? "" : " WHERE " + condition) +
            db::QueryOrder(table, query, " ORDER BY DOC_CODIGO"),
        false);
    values.BindTo(*data);
    data->open();
    TClientDataSet& rows = data->DataSet();
    // No match gives nullptr and not an empty list, so callers must test the pointer.
    if (rows.IsEmpty())
        return nullptr;
    rows.First();
    auto list = std::make_shared<TConDocumentosList>(kConDocumentosMember);
    FillRecordArray(rows, list->Items);
    return list;
}

TConDocumento& TConDocumentoDAO::AppendEditRecord(TConDocumento& AConDocumento,
                                                  TTipoAcaoGravar ATipoAcaoGravar,
                                                  TRequestRef Req) {
    TKvDadosCompetencia dados = ContextOf(Req);
    TConDocumento& m = AConDocumento;
    // Six values for seven columns: DATAMOD takes CURRENT_DATE and has no placeholder. Their order
    // must follow the "?" marks of both statements below, so a new column has to be added in all
    // three places.
    const auto values = [&](int ACode) {
        return std::vector<TFieldValue>{ACode,
                                        TFieldValue::TextOrNull(TAscii::Trim(m.Fdoc_documento)),
                                        m.Fdoc_tipo,
                                        dados.idusuario,
                                        m.Fdoc_tipodocumento,
                                        m.Fdoc_sicom};
    };
    // A POST with docCodigo 0 draws a new code; a POST with 12 takes the path of a PUT and writes
    // type 12.
    const bool newCode = ATipoAcaoGravar == TTipoAcaoGravar::tpPost &&
                         (m.Fdoc_codigo == kNullInt || m.Fdoc_codigo < 1);
    if (newCode) {
        // The callback must insert under the ACode it is handed, not the record's code, since that
        // is the number being tried. The record learns its code only when the call returns.
        m.Fdoc_codigo = TNumbering::InsertWithNextNumber(
            FConnection, "CON_DOCUMENTO", "DOC_CODIGO", [&](int ACode) {
                FConnection.ExecuteSql(
                    "INSERT INTO CON_DOCUMENTO (DOC_CODIGO, DOC_DOCUMENTO, DOC_TIPO, USUARIO,"
                    " DATAMOD, DOC_TIPODOCUMENTO, DOC_SICOM) VALUES (?, ?, ?, ?, CURRENT_DATE,"
                    " ?, ?)",
                    values(ACode));
            });
        return m;
    }
    // MATCHING on the code updates the row that has it and inserts one otherwise, so an edit of an
    // absent code creates it.
    FConnection.ExecuteSql(
        "UPDATE OR INSERT INTO CON_DOCUMENTO (DOC_CODIGO, DOC_DOCUMENTO, DOC_TIPO, USUARIO,"
        " DATAMOD, DOC_TIPODOCUMENTO, DOC_SICOM) VALUES (?, ?, ?, ?, CURRENT_DATE, ?, ?)"
        " MATCHING (DOC_CODIGO)",
        values(m.Fdoc_codigo));
    return m;
}

// False means that no row had this code.
bool TConDocumentoDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql("DELETE FROM CON_DOCUMENTO WHERE DOC_CODIGO = ?", {Aid}) > 0;
}

TReturnError TConDocumentoDAO::VerificaExclusaoDocumento(int Aid) {
    TReturnError errors;
    try {
        // One row is enough to refuse, so FIRST 1 ends the search there. The condition has no
        // entity because the catalogue is common to them.
        auto data = FConnection.GetDataSet(
            "SELECT FIRST 1 1 AS USADO FROM CON_CC_LANCAMENTOS WHERE DOC_CODIGO = :DOC", false);
        data->addParameter("DOC", TFieldValue(Aid));
        data->open();
        if (!data->DataSet().IsEmpty())
            errors.add(nullptr, "DELETE",
                       "O sistema não pode permitir a exclusão do registro porque está associado "
                       "a um lançamento financeiro.");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        // A failed check also refuses the delete: status is false and the exception's text is the
        // only error left.
        errors.Clear();
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}
