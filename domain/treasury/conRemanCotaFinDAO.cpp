/*
 * Reads, saves and deletes reallocation rows by entity and exercise on the connection it was
 * given. Listing and deleting take both keys from the request, while a save takes them from the
 * record, so the caller must fill them in first. The two ways of saving share one column list and
 * one helper, which runs the statement and copies the stored ID and number back into the record.
 */
#include "domain/treasury/conRemanCotaFinDAO.hpp"

#include <stdexcept>
#include <string>

#include "domain/creditors/CreditorValues.hpp"
#include "domain/treasury/TreasuryRequest.hpp"
#include "framework/Filters.hpp"
#include "framework/Numbering.hpp"

namespace conRemanCotaFinDAODetail {

// Appended straight after the table name by the insert and by the update-or-insert, so both write
// the same columns. DATAMOD is the database's date and takes no parameter.
constexpr const char* kValues =
    " (CODIGO, ENT_CODIGO, EXE_ANO, MES, DATA, VALOR, USUARIO, DATAMOD)"
    " VALUES (:CODIGO, :ENT, :EXE, :MES, :DATA, :VALOR, :USUARIO, CURRENT_DATE)";

// ASql must end in RETURNING ID, CODIGO, because the statement is opened as a query and its row is
// read back. The number arrives apart from m, so a refused attempt leaves the record's own number
// as it was.
void Write(IConnection& AConnection, const std::string& ASql, TConRemanCotaFin& m, int ANumber) {
    auto data = AConnection.GetDataSet(ASql, false);
    data->addParameter("CODIGO", ANumber)
        .addParameter("ENT", m.Fent_codigo)
        .addParameter("EXE", m.Fexe_ano)
        .addParameter("MES", m.Fmes)
        .addParameter("DATA", TCreditorValues::PtBrDate(m.Fdata))
        .addParameter("VALOR", m.Fvalor)
        .addParameter("USUARIO", m.Fusuario);
    data->open();
    TClientDataSet& rows = data->DataSet();
    rows.First();
    if (rows.Eof() || rows.ValueByName("ID").IsNull())
        throw std::runtime_error("Remanejamento não encontrado.");
    m.Fid = static_cast<int>(rows.ValueByName("ID").AsInteger());
    m.Fcodigo = static_cast<int>(rows.ValueByName("CODIGO").AsInteger());
}

}  // namespace conRemanCotaFinDAODetail

std::shared_ptr<TConRemanCotaFinsList> TconRemanCotaFinDAO::getconRemanCotaFin(TRequestRef Req) {
    const TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues values;
    values.Set("REM_EXE", dados.exercicio);
    values.Set("REM_ENT", dados.entidade);
    return TTreasuryRequest::OpenList<TConRemanCotaFin>(
        FConnection, Req,
        " SELECT C.CODIGO, C.ENT_CODIGO, C.EXE_ANO, C.MES, C.DATA, C.VALOR, C.USUARIO,"
        " C.DATAMOD, C.ID FROM CON_REMAN_COTA_FIN C"
        " WHERE C.EXE_ANO = :REM_EXE AND C.ENT_CODIGO = :REM_ENT",
        values, false, kConRemanCotaFinsMember, " ORDER BY CODIGO");
}

TConRemanCotaFin& TconRemanCotaFinDAO::AppendEditRecord(TConRemanCotaFin& AconRemanCotaFin,
                                                        TTipoAcaoGravar ATipoAcaoGravar,
                                                        TRequestRef Req) {
    using namespace conRemanCotaFinDAODetail;
    TConRemanCotaFin& m = AconRemanCotaFin;
    // Who changed it is the request's user, whatever the body says.
    m.Fusuario = ContextOf(Req).idusuario;
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // The unique index refuses a number a concurrent save took; the next one is tried.
        const std::string insert =
            std::string("INSERT INTO CON_REMAN_COTA_FIN") + kValues + " RETURNING ID, CODIGO";
        // Numbers run separately per exercise and entity: entity 2 can hold number 1 in an
        // exercise where entity 1 holds it too.
        TNumbering::InsertWithNextNumber(
            FConnection, "CON_REMAN_COTA_FIN", "CODIGO",
            [&](int ANumber) { Write(FConnection, insert, m, ANumber); },
            "EXE_ANO = " + std::to_string(m.Fexe_ano) +
                " AND ENT_CODIGO = " + std::to_string(m.Fent_codigo));
        return m;
    }
    if (ATipoAcaoGravar != TTipoAcaoGravar::tpPut)
        throw std::invalid_argument("Ação de gravação inválida para o remanejamento.");
    // ID is not among the written columns, so the record learns it from RETURNING whether the row
    // was updated or inserted.
    Write(FConnection,
          std::string("UPDATE OR INSERT INTO CON_REMAN_COTA_FIN") + kValues +
              " MATCHING (CODIGO, ENT_CODIGO, EXE_ANO) RETURNING ID, CODIGO",
          m, m.Fcodigo);
    return m;
}

bool TconRemanCotaFinDAO::DeleteRecordById(int Aid, TRequestRef Req) {
    const TKvDadosCompetencia dados = ContextOf(Req);
    // The values are positional and must keep the order of the question marks.
    return FConnection.ExecuteSql(
               "DELETE FROM CON_REMAN_COTA_FIN WHERE ID = ? AND ENT_CODIGO = ? AND EXE_ANO = ?",
               {Aid, dados.entidade, dados.exercicio}) > 0;
}
