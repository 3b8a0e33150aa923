/*
 * Keeps the lock that lets one book generation run per entity and exercise, as rows of
 * REGISTRO_GERACAO. A start goes through Admit, which clears dead rows, tries a plain insert and
 * reads the holder through List when it is refused. A running job then calls Refresh to renew
 * DATA, since the age of DATA alone decides whether a row is stale, and the lock ends with one of
 * the deletes. Nothing here commits: the statements run on the connection given to the
 * constructor. The request-based methods read their entity and exercise through Required, which
 * throws on bad input.
 */
#include "domain/accounting/RegistroGeracaoDAO.hpp"

#include <stdexcept>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/StrictNumber.hpp"

namespace RegistroGeracaoDAODetail {

// An integer query parameter the lock operations need; the entity is asked for first.
int Required(TRequestRef Req, const std::string& AName) {
    // A reference with no request behind it gives the same message as a missing parameter, so
    // callers handle one case.
    if (Req.View() == nullptr)
        throw std::invalid_argument("O query params " + AName + " é obrigatório");
    const auto& query = Req.View()->QueryValues();
    const auto it = query.find(AName);
    // A parameter present but empty, as in "entidade=", counts as missing and does not become 0.
    if (it == query.end() || it->second.empty())
        throw std::invalid_argument("O query params " + AName + " é obrigatório");
    // The text is read as 64 bits first, so the range test sees the real number: 3000000000 is
    // refused here, where a direct cast to int would have changed its value.
    const auto value = TStrictNumber::ToInt64(it->second);
    if (!value || *value < INT32_MIN || *value > INT32_MAX)
        throw std::invalid_argument("'" + it->second + "' não é um valor inteiro válido");
    return static_cast<int>(*value);
}

// A row stops being refreshed for more than 2 whole minutes: stale. In seconds, so that 2:59
// still holds and 3:00 does not.
constexpr const char* kStale = " DATEDIFF(SECOND FROM DATA TO CURRENT_TIMESTAMP) >= 180 ";

}  // namespace RegistroGeracaoDAODetail

// The newest row comes first, and Admit relies on that order when it takes the front row as the
// holder. The server's time travels in each row, so a reader can tell the row's age without using
// its own clock.
std::vector<TRegistroGeracao> TRegistroGeracaoDAO::List(int AExercicio, int AEntidade) {
    // LEFT JOIN: a lock holds whoever wrote it, also a user CON_SYS_USERS does not know.
    auto dataSet = Fconnection.GetDataSet(
        " SELECT R.EXE_ANO, R.ENT_CODIGO, R.USUARIO, R.DATA, R.ID_PROTOCOLO, U.USER_NAME,"
        " CURRENT_TIMESTAMP AS DATA_SERVIDOR, CAST(R.DATA AS TIME) AS HORA"
        " FROM REGISTRO_GERACAO R LEFT JOIN CON_SYS_USERS U ON U.USER_ID = R.USUARIO"
        " WHERE R.EXE_ANO = :EXE_ANO AND R.ENT_CODIGO = :ENT_CODIGO ORDER BY R.DATA DESC",
        false);
    dataSet->addParameter("EXE_ANO", AExercicio).addParameter("ENT_CODIGO", AEntidade).open();
    std::vector<TRegistroGeracao> rows;
    auto& data = dataSet->DataSet();
    for (data.First(); !data.Eof(); data.Next()) {
        TRegistroGeracao row;
        row.Fexe_ano = static_cast<int>(data.ValueByName("EXE_ANO").AsInteger());
        row.Fent_codigo = static_cast<int>(data.ValueByName("ENT_CODIGO").AsInteger());
        row.Fusuario = static_cast<int>(data.ValueByName("USUARIO").AsInteger());
        row.Fdata = data.ValueByName("DATA").AsDateTime();
        row.Fid_protocolo = data.ValueByName("ID_PROTOCOLO").AsString();
        row.Fuser_name = data.ValueByName("USER_NAME").AsString();
        row.Fdata_servidor = data.ValueByName("DATA_SERVIDOR").AsDateTime();
        row.Fhora = row.Fdata;
        rows.push_back(std::move(row));
    }
    return rows;
}

std::vector<TRegistroGeracao> TRegistroGeracaoDAO::getRegistroGeracao(TRequestRef Req) {
    using namespace RegistroGeracaoDAODetail;
    // Read in its own statement because C++ leaves the order of evaluating arguments open; with
    // both parameters missing, the error names "entidade".
    const int entity = Required(Req, "entidade");
    return List(Required(Req, "exercicio"), entity);
}

// The match includes the user, so a second call by the same user renews that user's row. With a
// row of user 7 stored, a call for user 9 matches nothing and attempts an insert, which the unique
// index on exercise and entity refuses with an exception.
TRegistroGeracao& TRegistroGeracaoDAO::AppendEditRecord(TRegistroGeracao& ARegistroGeracao,
                                                        TTipoAcaoGravar) {
    auto dataSet = Fconnection.GetDataSet(
        " UPDATE OR INSERT INTO REGISTRO_GERACAO ( EXE_ANO, ENT_CODIGO, DATA, USUARIO, "
        "ID_PROTOCOLO ) VALUES ( :EXE_ANO, :ENT_CODIGO, CURRENT_TIMESTAMP, :USUARIO, "
        ":ID_PROTOCOLO ) MATCHING ( EXE_ANO, ENT_CODIGO, USUARIO ) returning EXE_ANO, ENT_CODIGO",
        false);
    dataSet->addParameter("EXE_ANO", ARegistroGeracao.Fexe_ano)
        .addParameter("ENT_CODIGO", ARegistroGeracao.Fent_codigo)
        .addParameter("USUARIO", ARegistroGeracao.Fusuario)
        .addParameter("ID_PROTOCOLO", ARegistroGeracao.Fid_protocolo)
        .open();
    // The statement returns the stored key, which is why it is opened as a query; the record
    // changes only if a row came back.
    auto& rows = dataSet->DataSet();
    rows.First();
    if (!rows.Eof()) {
        ARegistroGeracao.Fexe_ano = static_cast<int>(rows.ValueByName("EXE_ANO").AsInteger());
        ARegistroGeracao.Fent_codigo = static_cast<int>(rows.ValueByName("ENT_CODIGO").AsInteger());
    }
    return ARegistroGeracao;
}

// With a protocol, the row is found by exercise, entity and protocol, and the user is not
// compared. Without one, the user decides.
bool TRegistroGeracaoDAO::Refresh(const TRegistroGeracao& ARegistroGeracao) {
    // An empty protocol is sent as NULL to choose the user branch; the other branch then compares
    // with NULL and matches nothing. The value is bound twice, before and after the user, so the
    // parameter list must keep that order.
    const TFieldValue protocol = ARegistroGeracao.Fid_protocolo.empty()
                                     ? TFieldValue()
                                     : TFieldValue(ARegistroGeracao.Fid_protocolo);
    return Fconnection.ExecuteSql(
               "UPDATE REGISTRO_GERACAO SET DATA = CURRENT_TIMESTAMP WHERE EXE_ANO = ?"
               " AND ENT_CODIGO = ?"
               " AND ((CAST(? AS VARCHAR(32)) IS NULL AND USUARIO = ?)"
               " OR ID_PROTOCOLO = CAST(? AS VARCHAR(32)))",
               {ARegistroGeracao.Fexe_ano, ARegistroGeracao.Fent_codigo, protocol,
                ARegistroGeracao.Fusuario, protocol}) > 0;
}

// Swaps the protocol only while the row still carries AFrom. If the lock was deleted or taken by
// another run in between, no row matches and the result is false.
bool TRegistroGeracaoDAO::SetProtocol(int AExercicio, int AEntidade, const std::string& AFrom,
                                      const std::string& ATo) {
    return Fconnection.ExecuteSql("UPDATE REGISTRO_GERACAO SET ID_PROTOCOLO = ? WHERE EXE_ANO = ?"
                                  " AND ENT_CODIGO = ? AND ID_PROTOCOLO = ?",
                                  {ATo, AExercicio, AEntidade, AFrom}) > 0;
}

// Removes the lock whoever holds it, without looking at user, protocol or age. A run that must
// drop only its own row needs DeleteLockOfProtocol.
bool TRegistroGeracaoDAO::DeleteLock(int AExercicio, int AEntidade) {
    return Fconnection.ExecuteSql(
               "DELETE FROM REGISTRO_GERACAO WHERE EXE_ANO = ? AND ENT_CODIGO = ?",
               {AExercicio, AEntidade}) > 0;
}

// Searches by protocol across all entities and exercises. Rows whose protocol is NULL do not match
// an equality test, so they stay.
bool TRegistroGeracaoDAO::DeleteLockOfProtocol(const std::string& AProtocolId) {
    return Fconnection.ExecuteSql("DELETE FROM REGISTRO_GERACAO WHERE ID_PROTOCOLO = ?",
                                  {AProtocolId}) > 0;
}

// Both parameters are checked before the delete runs, so a missing exercise throws with the rows
// untouched.
bool TRegistroGeracaoDAO::DeleteRecord(TRequestRef Req) {
    using namespace RegistroGeracaoDAODetail;
    const int entity = Required(Req, "entidade");
    return DeleteLock(Required(Req, "exercicio"), entity);
}

// A row without a protocol goes whatever its age. One last refreshed at 23:59:00 is 120 seconds
// old at 00:01:00 and stays; at 00:02:00 it reaches 180 and goes.
void TRegistroGeracaoDAO::DeleteRecordAntigos() {
    // Rows of earlier days go, unless they are still fresh: a generation started just before
    // midnight keeps its lock past it.
    Fconnection.ExecuteSql(std::string(" DELETE FROM REGISTRO_GERACAO WHERE ((ID_PROTOCOLO is null)"
                                       " or (DATA < current_date and") +
                           RegistroGeracaoDAODetail::kStale + "))");
}

// Unlike DeleteRecordAntigos, this also removes stale rows of the current day, but for one
// exercise and entity. The shared condition starts with a space, which separates it from the AND
// before it.
bool TRegistroGeracaoDAO::ClearStale(int AExercicio, int AEntidade) {
    return Fconnection.ExecuteSql(std::string("DELETE FROM REGISTRO_GERACAO WHERE EXE_ANO = ?"
                                              " AND ENT_CODIGO = ? AND") +
                                      RegistroGeracaoDAODetail::kStale,
                                  {AExercicio, AEntidade}) > 0;
}

// Joins today's book generations with today's newest-or-any lock row and takes the maximum of each
// column, so the values may come from different rows. A lock row puts its user in the machine
// column: user 17 without a name reads as "17", and the answer is true.
bool TRegistroGeracaoDAO::verificaContabilizacao(TRequestRef Req) {
    using namespace RegistroGeracaoDAODetail;
    const int entity = Required(Req, "entidade");
    const int exercise = Required(Req, "exercicio");
    const TDateTime today = TDateTime::Today();
    // The lock row counts for whoever wrote it: a user CON_SYS_USERS does not know is named by
    // its id.
    auto dataSet = Fconnection.GetDataSet(
        " select max(MAQUINA_GERACAO)MAQUINA_GERACAO, max(USUARIO_GERACAO)USUARIO_GERACAO, "
        " max(IMPORTACAO) IMPORTACAO, max(ID_PROTOCOLO) ID_PROTOCOLO from ("
        " select MAX(l.MAQUINA_GERACAO) MAQUINA_GERACAO, MAX(l.USUARIO_GERACAO) USUARIO_GERACAO,"
        " MAX(COALESCE(e.IMPORTACAO,'N')) IMPORTACAO, CAST(null AS VARCHAR(60)) ID_PROTOCOLO"
        " from CON_NCGERACAO_LIVROS l JOIN CON_ENTIDADE e ON (e.ENT_CODIGO = l.ENT_CODIGO)"
        " where l.DT_GERACAO >= :HOJE1 and l.ENT_CODIGO = :ENT1 and l.EXE_ANO = :EXE1"
        " having not(max(l.MAQUINA_GERACAO) ='' and max(l.USUARIO_GERACAO) = '')"
        " union all"
        " select first 1 CAST(COALESCE(U.USER_NAME, CAST(R.USUARIO AS VARCHAR(20))) AS VARCHAR(100)),"
        " CAST(COALESCE(U.USER_NAME, CAST(R.USUARIO AS VARCHAR(20))) AS VARCHAR(100)), COALESCE(e.IMPORTACAO,'N'),"
        " CAST(R.ID_PROTOCOLO AS VARCHAR(60))"
        " from REGISTRO_GERACAO R LEFT JOIN CON_ENTIDADE e ON (e.ENT_CODIGO = R.ENT_CODIGO)"
        " LEFT JOIN CON_SYS_USERS U ON (U.USER_ID = R.USUARIO)"
        " where R.EXE_ANO = :EXE2 and R.DATA >= :HOJE2 and R.ENT_CODIGO = :ENT2 )",
        false);
    dataSet->addParameter("HOJE1", today)
        .addParameter("ENT1", entity)
        .addParameter("EXE1", exercise)
        .addParameter("EXE2", exercise)
        .addParameter("HOJE2", today)
        .addParameter("ENT2", entity)
        .open();
    auto& rows = dataSet->DataSet();
    rows.First();
    // The outer maximum has no grouping, so it yields one row even when both halves are empty,
    // with NULL in its columns.
    if (rows.Eof())
        return false;
    if (!TAscii::Trim(rows.ValueByName("MAQUINA_GERACAO").AsString()).empty())
        return true;
    // The entity's import flag decides only when the machine column is blank.
    return TAscii::Trim(rows.ValueByName("IMPORTACAO").AsString()) == "S";
}

// The insert is plain, not an update-or-insert as in AppendEditRecord, so a second start by the
// same user is refused too and does not take over the running job's row.
TRegistroGeracaoDAO::TAdmission TRegistroGeracaoDAO::Admit(TRegistroGeracao& ARegistroGeracao) {
    TAdmission admission;
    // Both clean-ups must come before the insert, or the row of a dead run would still occupy the
    // unique key and refuse the new start.
    DeleteRecordAntigos();
    admission.ClearedStale = ClearStale(ARegistroGeracao.Fexe_ano, ARegistroGeracao.Fent_codigo);
    try {
        Fconnection.ExecuteSql(
            "INSERT INTO REGISTRO_GERACAO (EXE_ANO, ENT_CODIGO, DATA, USUARIO, ID_PROTOCOLO)"
            " VALUES (?, ?, CURRENT_TIMESTAMP, ?, ?)",
            {ARegistroGeracao.Fexe_ano, ARegistroGeracao.Fent_codigo, ARegistroGeracao.Fusuario,
             ARegistroGeracao.Fid_protocolo});
        admission.Admitted = true;
        // A copy of the caller's record; the DATA written by the server is not read back into it.
        admission.Holder = ARegistroGeracao;
        return admission;
    } catch (const TDatabaseError& e) {
        // A unique violation means another row holds the lock, and a lock conflict means a
        // competing transaction is writing it. Both are normal refusals; other database errors go
        // on to the caller.
        if (!e.IsUniqueViolation() && !e.IsLockConflict())
            throw;
    }
    const auto rows = List(ARegistroGeracao.Fexe_ano, ARegistroGeracao.Fent_codigo);
    // No row to show: the holder is a start of the same moment whose row is not committed yet.
    if (!rows.empty())
        admission.Holder = rows.front();
    return admission;
}
