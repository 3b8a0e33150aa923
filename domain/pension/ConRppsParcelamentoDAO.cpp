/*
 * Reads, stores and deletes the agreements on the caller's connection. Both lists run through one
 * function that binds the request's exercise and entity, so they differ only in their SQL. A save
 * overwrites entity, exercise and user from the request, picks a number for a new agreement,
 * writes the row and copies the database's id and number back into the record. Nothing here opens
 * or commits a transaction, so the numbering, the agreement and its instalments can share the
 * caller's. The reasons against a delete come from a separate check, which the caller runs
 * beforehand.
 */
#include "domain/pension/ConRppsParcelamentoDAO.hpp"

#include <stdexcept>
#include <string>

#include "domain/creditors/CreditorValues.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/ModelList.hpp"
#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConRppsParcelamentoDAODetail {

namespace values = TCreditorValues;

// The agreement's columns as the lists read them; PARC_NUMERO_PARC is spliced in by each list.
std::string Columns(const char* AAlias, const char* ANumeroParc) {
    // ANumeroParc is appended as given, without the alias prefix, so that a list may pass an
    // expression there; it must still come out under the name PARC_NUMERO_PARC, which the model's
    // table uses.
    const std::string a = std::string(AAlias) + ".";
    return a + "PARC_CODIGO, " + a + "EXE_ANO, " + a + "ENT_CODIGO, " + a + "LEI_NUMERO, " + a +
           "LEI_ANO, " + a + "UG_CODIGO, " + a + "PARC_DATAINICIO, " + a + "PARC_DATAFIM, " + a +
           "PARC_VALPRINCIPALDEVIDO, " + a + "PARC_VALENCARGOSDEVIDO, " + a +
           "PARC_TOTALDEVIDO, " + a + "PARC_QTDEPARCELAS, " + a + "HISTORICO, " + a +
           "PARC_VALORPAGO, " + a + "ARQ_REPOSITORIO, " + a + "USUARIO, " + a + "DATAMOD, " + a +
           "PARC_ARREDONDA_PRINCIPAL, " + a + "PARC_ARREDONDA_JUROS, " + a + "PARC_INDICE, " +
           a + "TAXA_JUROS, " + a + "DATA_CANCELAMENTO, " + a + "PARC_ANO_PARC, " + ANumeroParc +
           ", " + a + "ID";
}

const std::string& ListRows() {
    // The COALESCE turns a missing number into 0, and its AS keeps the column name that an
    // expression would lose. The two parameters have to be named as OpenList binds them.
    static const std::string sql =
        "SELECT " + Columns("D", "COALESCE(D.PARC_NUMERO_PARC, 0) AS PARC_NUMERO_PARC") +
        " FROM CON_RPPS_PARCELAMENTO D WHERE D.EXE_ANO = :PARC_EXE AND D.ENT_CODIGO = :PARC_ENT";
    return sql;
}

// Offered as a new agreement: its instalments carry no paid nor annulled amount (no
// instalments: no sum, not offered), it is not cancelled, and no agreement takes it up.
const std::string& NovoRows() {
    // Agreement 7 of 2023 leaves the list once an agreement of the same entity, of whatever
    // exercise, carries PARC_NUMERO_PARC 7 and PARC_ANO_PARC 2023. A sum of 0.01 paid or annulled
    // also removes it. PARC_NUMERO_PARC is read as stored here, so it may be null.
    static const std::string sql =
        "SELECT DISTINCT " + Columns("I", "I.PARC_NUMERO_PARC") +
        " FROM CON_RPPS_PARCELAMENTO I"
        " WHERE I.EXE_ANO = :PARC_EXE AND I.ENT_CODIGO = :PARC_ENT"
        " AND (SELECT CAST(SUM(COALESCE(M.PARCMOV_VALORPAGO, 0) + COALESCE(M.PARC_VALOR_ANULADO, 0))"
        " AS DM_NUM18_2) FROM CON_RPPS_PARCELAMENTO_MOV M WHERE M.PARC_CODIGO = I.PARC_CODIGO"
        " AND M.EXE_ANO = I.EXE_ANO AND M.ENT_CODIGO = I.ENT_CODIGO) = 0.00"
        " AND I.DATA_CANCELAMENTO IS NULL"
        " AND NOT EXISTS(SELECT 1 FROM CON_RPPS_PARCELAMENTO F WHERE F.ENT_CODIGO = I.ENT_CODIGO"
        " AND F.PARC_NUMERO_PARC = I.PARC_CODIGO AND F.PARC_ANO_PARC = I.EXE_ANO)";
    return sql;
}

// Both statements of the save share this text. Names and values must stay in the same order: 24
// columns against 23 parameters, as DATAMOD takes the server's CURRENT_DATE. ID is left out
// because the database gives it and RETURNING reads it.
constexpr const char* kColumns =
    " (PARC_CODIGO, EXE_ANO, ENT_CODIGO, LEI_NUMERO, LEI_ANO, UG_CODIGO, PARC_DATAINICIO,"
    " PARC_DATAFIM, PARC_VALPRINCIPALDEVIDO, PARC_VALENCARGOSDEVIDO, PARC_TOTALDEVIDO,"
    " PARC_QTDEPARCELAS, HISTORICO, PARC_VALORPAGO, ARQ_REPOSITORIO, USUARIO, DATAMOD,"
    " PARC_ARREDONDA_PRINCIPAL, PARC_ARREDONDA_JUROS, PARC_INDICE, TAXA_JUROS,"
    " DATA_CANCELAMENTO, PARC_ANO_PARC, PARC_NUMERO_PARC)"
    " VALUES (:PARC_CODIGO, :EXE_ANO, :ENT_CODIGO, :LEI_NUMERO, :LEI_ANO, :UG_CODIGO,"
    " :PARC_DATAINICIO, :PARC_DATAFIM, :PARC_VALPRINCIPALDEVIDO, :PARC_VALENCARGOSDEVIDO,"
    " :PARC_TOTALDEVIDO, :PARC_QTDEPARCELAS, :HISTORICO, :PARC_VALORPAGO, :ARQ_REPOSITORIO,"
    " :USUARIO, CURRENT_DATE, :PARC_ARREDONDA_PRINCIPAL, :PARC_ARREDONDA_JUROS, :PARC_INDICE,"
    " :TAXA_JUROS, :DATA_CANCELAMENTO, :PARC_ANO_PARC, :PARC_NUMERO_PARC)";

// The numbering of the agreements: one new number at a time.
constexpr const char* kNumbering = "RPPS_PARCELAMENTO";

// An amount as a decimal literal ("1000.00"), which the NUMERIC column takes as it is.
TFieldValue Amount(double AValue) {
    // The interest rate goes through here too, so it is written in the same form as the money.
    return TFieldValue(TLibFunctions::CurToFBCur(AValue));
}

using TFieldValues::IntOf;

// The greatest number of the entity and exercise plus one, held until the transaction ends.
int NextNumber(IConnection& AConnection, int AEntidade, int AExercicio) {
    // The hold comes before the reading: two saves that read a maximum of 12 together would both
    // take 13. One name serves every entity and exercise, so the hold is not limited to the pair
    // being numbered.
    TNumbering::HoldNumbering(AConnection, kNumbering);
    auto next = AConnection.GetDataSet(
        "SELECT COALESCE(MAX(E.PARC_CODIGO), 0) + 1 AS N FROM CON_RPPS_PARCELAMENTO E"
        " WHERE E.EXE_ANO = :EXE AND E.ENT_CODIGO = :ENT",
        false);
    next->addParameter("EXE", AExercicio).addParameter("ENT", AEntidade).open();
    TClientDataSet& row = next->DataSet();
    // An aggregate without GROUP BY gives one row even when nothing matches, so no test for
    // emptiness is needed and the first agreement gets 1. Deleting the highest number makes it
    // available again.
    row.First();
    return static_cast<int>(row.ValueByName("N").AsInteger());
}

// Exercise and entity are bound from the context, apart from the query's filters. As the exercise
// is fixed, the order given here amounts to the agreement's number. A request without a view
// passes null for the query.
std::shared_ptr<TConRppsParcelamentosList> OpenList(TRequestRef Req, IConnection& AConnection,
                                                    const std::string& ARows) {
    TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("PARC_EXE", dados.exercicio);
    scope.Set("PARC_ENT", dados.entidade);
    const TQueryDict* query = Req.View() != nullptr ? &Req.View()->QueryValues() : nullptr;
    return TLibFunctionsDatabase::OpenModelList<TConRppsParcelamento>(
        Req, AConnection, ARows, kConRppsParcelamentosMember, query, std::move(scope),
        " ORDER BY EXE_ANO, PARC_CODIGO");
}

}  // namespace ConRppsParcelamentoDAODetail

std::shared_ptr<TConRppsParcelamentosList> TConRppsParcelamentoDAO::getConRppsParcelamento(
    TRequestRef Req) {
    using namespace ConRppsParcelamentoDAODetail;
    return OpenList(Req, FConnection, ListRows());
}

std::shared_ptr<TConRppsParcelamentosList> TConRppsParcelamentoDAO::getConRppsNovoParcelamento(
    TRequestRef Req) {
    using namespace ConRppsParcelamentoDAODetail;
    return OpenList(Req, FConnection, NovoRows());
}

// Changes the record it is given and returns the same one. A new number needs the caller's open
// transaction, since the hold lasts until that ends.
TConRppsParcelamento& TConRppsParcelamentoDAO::AppendEditRecord(
    TConRppsParcelamento& AParcelamento, TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req) {
    using namespace ConRppsParcelamentoDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    TConRppsParcelamento& m = AParcelamento;
    // The agreement is the request's entity's, of its exercise, whatever the body says; its
    // number counts within them.
    m.Fent_codigo = dados.entidade;
    m.Fexe_ano = dados.exercicio;
    m.Fusuario = dados.idusuario;
    // Both conditions must hold: a code of 0 with tpPost is numbered and inserted, while a code of
    // 7 goes to the matching statement, which updates agreement 7 or, when there is none, inserts
    // it under that number.
    const bool numbered = ATipoAcaoGravar == TTipoAcaoGravar::tpPost && m.Fparc_codigo < 1;
    const int number =
        numbered ? NextNumber(FConnection, m.Fent_codigo, m.Fexe_ano) : m.Fparc_codigo;
    // A new number cannot match a stored row: it is inserted as it is (the unique index refuses
    // a number stored meanwhile); a given number writes the row of its key.
    const std::string sql =
        numbered ? std::string("INSERT INTO CON_RPPS_PARCELAMENTO") + kColumns +
                       " RETURNING ID, PARC_CODIGO"
                 : std::string("UPDATE OR INSERT INTO CON_RPPS_PARCELAMENTO") + kColumns +
                       " MATCHING (PARC_CODIGO, EXE_ANO, ENT_CODIGO) RETURNING ID, PARC_CODIGO";
    auto stored = FConnection.GetDataSet(sql, false);
    // The whole row is written: a member missing from the body goes in with its default, such as 0
    // for an amount, and not with the stored value.
    stored->addParameter("PARC_CODIGO", values::Integer(number))
        .addParameter("EXE_ANO", values::Integer(m.Fexe_ano))
        .addParameter("ENT_CODIGO", values::Integer(m.Fent_codigo))
        .addParameter("LEI_NUMERO", values::Integer(m.Flei_numero))
        .addParameter("LEI_ANO", values::Integer(m.Flei_ano))
        .addParameter("UG_CODIGO", values::Text(m.Fug_codigo))
        .addParameter("PARC_DATAINICIO", values::PtBrDate(m.Fparc_datainicio))
        .addParameter("PARC_DATAFIM", values::PtBrDate(m.Fparc_datafim))
        .addParameter("PARC_VALPRINCIPALDEVIDO", Amount(m.Fparc_valprincipaldevido))
        .addParameter("PARC_VALENCARGOSDEVIDO", Amount(m.Fparc_valencargosdevido))
        .addParameter("PARC_TOTALDEVIDO", Amount(m.Fparc_totaldevido))
        .addParameter("PARC_QTDEPARCELAS", values::Integer(m.Fparc_qtdeparcelas))
        .addParameter("HISTORICO", values::Text(m.Fhistorico))
        .addParameter("PARC_VALORPAGO", Amount(m.Fparc_valorpago))
        .addParameter("ARQ_REPOSITORIO", values::Text(m.Farq_repositorio))
        .addParameter("USUARIO", values::Integer(m.Fusuario))
        .addParameter("PARC_ARREDONDA_PRINCIPAL", values::Integer(m.Fparc_arredonda_principal))
        .addParameter("PARC_ARREDONDA_JUROS", values::Integer(m.Fparc_arredonda_juros))
        .addParameter("PARC_INDICE", values::Text(m.Fparc_indice))
        .addParameter("TAXA_JUROS", Amount(m.Ftaxa_juros))
        .addParameter("DATA_CANCELAMENTO", values::PtBrDate(m.Fdata_cancelamento))
        .addParameter("PARC_ANO_PARC", values::Integer(m.Fparc_ano_parc))
        .addParameter("PARC_NUMERO_PARC", values::Integer(m.Fparc_numero_parc))
        .open();
    TClientDataSet& rows = stored->DataSet();
    if (!rows.IsEmpty()) {
        rows.First();
        // The id of the body plays no part in the match; the stored row's id replaces it, and the
        // instalments are then linked by it.
        m.Fid = IntOf(rows.ValueByName("ID"));
        m.Fparc_codigo = IntOf(rows.ValueByName("PARC_CODIGO"));
    }
    return m;
}

// Removes the agreement's row alone; the controller deletes the instalments first. The values
// follow the order of the question marks.
bool TConRppsParcelamentoDAO::DeleteRecordById(int AId, int AEntidade) {
    return FConnection.ExecuteSql(
               "DELETE FROM CON_RPPS_PARCELAMENTO WHERE ID = ? AND ENT_CODIGO = ?",
               {TFieldValue(AId), TFieldValue(AEntidade)}) > 0;
}

// Lets a caller test the entity before a call that takes the id alone, such as the delete of the
// instalments.
bool TConRppsParcelamentoDAO::Exists(int AId, int AEntidade) {
    auto found = FConnection.GetDataSet(
        "SELECT ID FROM CON_RPPS_PARCELAMENTO WHERE ID = :ID AND ENT_CODIGO = :ENT", false);
    found->addParameter("ID", AId).addParameter("ENT", AEntidade).open();
    return !found->DataSet().IsEmpty();
}

// An agreement that is not found gives no obstacle and status true: the delete itself then reports
// that nothing went. The reasons are gathered, so an agreement both paid and cancelled gets both
// texts.
TReturnError TConRppsParcelamentoDAO::verificaExclusao(int AId, int AEntidade) {
    using namespace ConRppsParcelamentoDAODetail;
    TReturnError result = TReturnError::New();
    try {
        auto agreement = FConnection.GetDataSet(
            "SELECT * FROM CON_RPPS_PARCELAMENTO WHERE ID = :ID AND ENT_CODIGO = :ENT", false);
        agreement->addParameter("ID", AId).addParameter("ENT", AEntidade).open();
        TClientDataSet& row = agreement->DataSet();
        if (!row.IsEmpty()) {
            row.First();
            // A null amount counts as nothing paid.
            const TFieldValue paid = row.ValueByName("PARC_VALORPAGO");
            if (!paid.IsNull() && paid.AsFloat() != 0)
                result.add(nullptr, "DELETE",
                           "Existem parcelas pagas para este parcelamento não podendo ser "
                           "excluido.");
            if (!row.ValueByName("DATA_CANCELAMENTO").IsNull())
                result.add(nullptr, "DELETE",
                           "Este parcelamento foi anulado através de nota de lançamento e não "
                           "pode ser excluído.");
            // The note names the agreement by number and exercise, not by ID. One line is enough
            // to refuse, and its ID_NOTA goes into the text; a line without that number is no
            // obstacle.
            auto note = FConnection.GetDataSet(
                "SELECT FIRST 1 ID_NOTA, PARC_CODIGO, PARC_ANO FROM CON_NOTAS_LANCAMENTOS_PCASP_DET"
                " WHERE PARC_CODIGO_PARC = :CODIGO AND PARC_ANO_PARC = :ANO AND ENT_CODIGO = :ENT",
                false);
            note->addParameter("CODIGO", row.ValueByName("PARC_CODIGO"))
                .addParameter("ANO", row.ValueByName("EXE_ANO"))
                .addParameter("ENT", row.ValueByName("ENT_CODIGO"))
                .open();
            TClientDataSet& line = note->DataSet();
            if (!line.IsEmpty()) {
                line.First();
                const TFieldValue nota = line.ValueByName("ID_NOTA");
                if (!nota.IsNull())
                    result.add(nullptr, "DELETE",
                               "Este parcelamento não pode ser excluído pois está vinculado ao "
                               "parcelamento cancelado na nota de lançamento " +
                                   nota.AsString() + ".");
            }
        }
        result.status = result.errorCount() == 0;
    } catch (const std::exception& e) {
        // Reasons found before the exception remain in the list, followed by the undefined entry.
        result.status = false;
        result.add(nullptr, "undefined", e.what());
    }
    return result;
}
