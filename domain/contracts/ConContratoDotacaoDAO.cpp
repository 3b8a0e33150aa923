/*
 * Reads, stores and deletes the appropriations of contracts on the caller's connection. Reading
 * wraps one fixed SELECT and adds the filter and order that the model table derives from the
 * query. Storing is a single statement that updates or inserts by the row's natural key and hands
 * the ID back. The deletes differ only in their condition and share one helper that reports
 * whether a row went.
 */
#include "domain/contracts/ConContratoDotacaoDAO.hpp"

#include <stdexcept>
#include <string>

#include "domain/creditors/CreditorValues.hpp"
#include "framework/Filters.hpp"
#include "framework/ModelList.hpp"

namespace ConContratoDotacaoDAODetail {

namespace db = TLibFunctionsDatabase;

// Becomes the derived table T, so filters and orders can name computed columns such as FONTE or
// the defaulted ORIGEM. The joins are inner: a row without its expense or that expense's entity
// does not appear. ENT_NOME follows the expense's entity, not ENT_DOTACAO. FONTE joins three
// codes: 1, 500 and 0 give "1500.0", and three nulls give "0999.0".
constexpr const char* kBase =
    " SELECT CCD.CONT_NUMERO, CCD.EXE_ANO, CCD.CONT_TIPO, CCD.SEQUENCIA, CCD.DES_CODREDUZIDO,"
    " CCD.EXE_ANO_DOTACAO, CCD.ENT_DOTACAO, CCD.VALOR_CONTRATADO, CCD.VALOR_UTILIZADO,"
    " COALESCE(CCD.ORIGEM, 'C') AS ORIGEM, COALESCE(CCD.SUBELEMENTO, '00') AS SUBELEMENTO,"
    " CCD.DRGRP_CODIGO, CCD.DRESP_CODIGO, CCD.DESTREC_CODIGO, CCD.ID, CCD.ID_CONTRATO,"
    " CCD.ID_DESPESA,"
    " D.DES_DOTACAO AS DOTACAO,"
    " COALESCE(D.FONTE_IDUSO, 0) || COALESCE(D.FONTE_RECURSOS, 999) || '.' ||"
    " COALESCE(D.DESDOBRAMENTO_FONTE, 0) AS FONTE,"
    " ENT.ENT_NOME"
    " FROM CON_CONTRATO_DOTACAO CCD"
    " JOIN TBO_DESPESA D ON D.ID = CCD.ID_DESPESA"
    " JOIN CON_ENTIDADE ENT ON D.ENT_CODIGO = ENT.ENT_CODIGO";

// A source group or detail: none at -1 or without a value.
TFieldValue SourceCode(int AValue) {
    // An empty TFieldValue stores NULL. Zero is kept as a code of its own.
    return AValue == -1 || AValue == kNullInt ? TFieldValue() : TFieldValue(AValue);
}

// Turns the count of affected rows into a yes or no; false means that no row matched the
// condition.
bool Deleted(IConnection& AConnection, const std::string& ASql,
             const std::vector<TFieldValue>& AValues) {
    return AConnection.ExecuteSql(ASql, AValues) > 0;
}

}  // namespace ConContratoDotacaoDAODetail

std::shared_ptr<TConContratoDotacaosList> TConContratoDotacaoDAO::getConContratoDotacao(
    TRequestRef Req) {
    // Uses the request's query as the filter; callers that need a different one, such as the
    // contract detail, pass their own to the other overload.
    return getConContratoDotacao(Req, RequestQuery(Req));
}

std::shared_ptr<TConContratoDotacaosList> TConContratoDotacaoDAO::getConContratoDotacao(
    TRequestRef, const TQueryDict& AFilter) {
    using namespace ConContratoDotacaoDAODetail;
    const TQueryDict* query = &AFilter;
    const TModelTable& table = TConContratoDotacao::ModelTable();
    db::TBoundValues values;
    TLibFunctionsDatabase::RequireNumberValues(table, query);
    // getFilter writes the condition and collects its values in the same pass; they are bound
    // separately below and are not part of the SQL text.
    const std::string condition = db::getFilter(table, query, false, values);
    const std::string order = db::QueryOrder(table, query);
    // Without a condition the WHERE is left out altogether, and every row of the inner SELECT
    // comes back.
    auto dataSet = FConnection.GetDataSet(" SELECT T.* FROM (" + std::string(kBase) + ") AS T " +
                                              (condition.empty() ? "" : " WHERE " + condition) +
                                              order,
                                          false);
    // The values have to be bound before the query is opened.
    values.BindTo(*dataSet);
    dataSet->open();
    TClientDataSet& rows = dataSet->DataSet();
    // No match gives nullptr, not an empty list, so callers test the pointer first.
    if (rows.IsEmpty())
        return nullptr;
    rows.First();
    auto list = std::make_shared<TConContratoDotacaosList>(kTConContratoDotacaosListMember);
    FillRecordArray(rows, list->Items);
    return list;
}

// The action argument is unnamed and has no effect: the statement itself decides between insert
// and update.
TConContratoDotacao& TConContratoDotacaoDAO::AppendEditRecord(
    TConContratoDotacao& AConContratoDotacao, TTipoAcaoGravar) {
    using namespace ConContratoDotacaoDAODetail;
    using TCreditorValues::Integer;
    using TCreditorValues::Text;
    TConContratoDotacao& m = AConContratoDotacao;
    // The eight MATCHING columns decide the row, not the record's ID, which is not sent. The same
    // key with subelement "01" and then "02" makes two rows; repeating "01" overwrites the first.
    // Changing one of these columns in a stored record therefore writes another row and leaves the
    // old one. Firebird treats two nulls as equal in this comparison.
    auto stored = FConnection.GetDataSet(
        "UPDATE OR INSERT INTO CON_CONTRATO_DOTACAO (CONT_NUMERO, EXE_ANO, CONT_TIPO, SEQUENCIA,"
        " DES_CODREDUZIDO, EXE_ANO_DOTACAO, ENT_DOTACAO, VALOR_CONTRATADO, VALOR_UTILIZADO,"
        " ORIGEM, SUBELEMENTO, DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO, ID_CONTRATO,"
        " ID_DESPESA) VALUES (:CONT_NUMERO, :EXE_ANO, :CONT_TIPO, :SEQUENCIA, :DES_CODREDUZIDO,"
        " :EXE_ANO_DOTACAO, :ENT_DOTACAO, :VALOR_CONTRATADO, :VALOR_UTILIZADO, :ORIGEM,"
        " :SUBELEMENTO, :DRGRP_CODIGO, :DRESP_CODIGO, :DESTREC_CODIGO, :ID_CONTRATO, :ID_DESPESA)"
        " MATCHING (CONT_NUMERO, EXE_ANO, CONT_TIPO, SEQUENCIA, DES_CODREDUZIDO, EXE_ANO_DOTACAO,"
        " ENT_DOTACAO, SUBELEMENTO) RETURNING ID",
        false);
    // Both amounts are bound as they are, because they start at 0 and have no null marker; the
    // integer and source codes pass through converters first.
    stored->addParameter("CONT_NUMERO", m.Fcont_numero)
        .addParameter("EXE_ANO", Integer(m.Fexe_ano))
        .addParameter("CONT_TIPO", Integer(m.Fcont_tipo))
        .addParameter("SEQUENCIA", Integer(m.Fsequencia))
        .addParameter("DES_CODREDUZIDO", Integer(m.Fdes_codreduzido))
        .addParameter("EXE_ANO_DOTACAO", Integer(m.Fexe_ano_dotacao))
        .addParameter("ENT_DOTACAO", Integer(m.Fent_dotacao))
        .addParameter("VALOR_CONTRATADO", m.Fvalor_contratado)
        .addParameter("VALOR_UTILIZADO", m.Fvalor_utilizado)
        .addParameter("ORIGEM", Text(m.Forigem))
        .addParameter("SUBELEMENTO", Text(m.Fsubelemento))
        .addParameter("DRGRP_CODIGO", SourceCode(m.Fdrgrp_codigo))
        .addParameter("DRESP_CODIGO", SourceCode(m.Fdresp_codigo))
        .addParameter("DESTREC_CODIGO", Text(m.Fdestrec_codigo))
        .addParameter("ID_CONTRATO", Integer(m.Fid_contrato))
        .addParameter("ID_DESPESA", Integer(m.Fid_despesa))
        .open();
    TClientDataSet& rows = stored->DataSet();
    if (!rows.IsEmpty()) {
        rows.First();
        // RETURNING gives the ID of the inserted or the updated row alike, so the caller's record
        // afterwards carries the key of the row it was written to.
        m.Fid = static_cast<int>(rows.ValueByName("ID").AsInteger());
    }
    return m;
}

bool TConContratoDotacaoDAO::DeleteRecordById(int Aid) {
    return ConContratoDotacaoDAODetail::Deleted(
        FConnection, "DELETE FROM CON_CONTRATO_DOTACAO WHERE ID = ?", {Aid});
}

// Clears the contract's appropriations of all exercises and origins; Aid is the contract's id
// here, not the row's.
bool TConContratoDotacaoDAO::DeleteRecordByContrato(int Aid) {
    return ConContratoDotacaoDAODetail::Deleted(
        FConnection, "DELETE FROM CON_CONTRATO_DOTACAO WHERE ID_CONTRATO = ?", {Aid});
}

// Limits the delete to one exercise: for a contract with appropriations of 2023 and 2024,
// Exercicio 2024 leaves those of 2023 in place.
bool TConContratoDotacaoDAO::DeleteRecordByContratoAditivo(int Aid, int Exercicio) {
    // The placeholders are positional, so the values must keep the order contract, then exercise;
    // both are integers, and a swap would raise no type error.
    return ConContratoDotacaoDAODetail::Deleted(
        FConnection,
        "DELETE FROM CON_CONTRATO_DOTACAO WHERE ID_CONTRATO = ? AND EXE_ANO_DOTACAO = ?",
        {Aid, Exercicio});
}
