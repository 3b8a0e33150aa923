/*
 * Lists, saves, realises and deletes revenue forecast entries. Listing joins each entry to its
 * revenue and narrows the rows by the request's entity and exercise, and on the "realizada" path
 * by a date too. Both kinds of save go through Write, which binds the record and reads the row's
 * ID and number back. Saves take entity and exercise from the record, whereas the list, the delete
 * and setRealizado take them from the request. The realisation date has its own path,
 * setRealizado.
 */
#include "domain/treasury/ConPrevReceitaDAO.hpp"

#include <stdexcept>
#include <vector>

#include "domain/creditors/CreditorValues.hpp"
#include "domain/treasury/TreasuryRequest.hpp"
#include "framework/Ascii.hpp"
#include "framework/Filters.hpp"
#include "framework/Numbering.hpp"

namespace ConPrevReceitaDAODetail {

namespace db = TLibFunctionsDatabase;

// The revenue's classification code: its parts joined by ".", the deduction only when there
// is one; accounts of 2018 and before have no details 5 and 6, so their code ends with ".".
constexpr const char* kListSource =
    " SELECT F.PRE_NLANC, F.EXE_ANO, F.ENT_CODIGO, F.PRE_MES, F.PRE_DIA, F.PRE_DATA,"
    " F.REO_CODIGO, F.PRE_VALOR, F.PRE_DATA_REALIZADA, F.USUARIO, F.DATAMOD, F.ID_RECEITA, F.ID,"
    " R.REO_CATECONOMICA || '.' ||"
    " IIF(COALESCE(R.REO_DEDUCAO, '') = '', '', COALESCE(R.REO_DEDUCAO, '') || '.') ||"
    " R.REO_FONTE || '.' || R.REO_SUBFONTE || '.' || R.REO_RUBRICA || '.' || R.REO_ALINEA || '.' ||"
    " R.REO_SUBALINEA || '.' || R.REO_SUBALINEA1 || '.' || R.REO_SUBALINEA2 || '.' ||"
    " IIF(R.EXE_ANO > 2018, R.REO_DET5 || '.' || R.REO_DET6, '')"
    " AS RUBRICA, R.REO_DESCRICAO"
    " FROM CON_PREV_RECEITA F"
    " INNER JOIN TBO_RECEITA R ON F.ID_RECEITA = R.ID"
    " WHERE F.EXE_ANO = :PRV_EXE AND F.ENT_CODIGO = :PRV_ENT";

// Eleven columns, in the order of kValues. PRE_DATA_REALIZADA is left out on purpose of the rule
// that a save never touches it: editing a realised entry keeps its date.
constexpr const char* kColumns =
    "PRE_NLANC, EXE_ANO, ENT_CODIGO, PRE_MES, PRE_DIA, PRE_DATA, REO_CODIGO, PRE_VALOR, USUARIO,"
    " DATAMOD, ID_RECEITA";
// Ten named parameters, each bound in Write, plus CURRENT_DATE for DATAMOD. A name added here must
// be bound there.
constexpr const char* kValues =
    ":NLANC, :EXE, :ENT, :MES, :DIA, :DATA, :REO, :VALOR, :USUARIO, CURRENT_DATE, :RECEITA";

// Runs the write and copies ID and number back; false when no row came back.
bool Write(IConnection& AConnection, const std::string& ASql, TConPrevReceita& m, int ANumber) {
    auto data = AConnection.GetDataSet(ASql, false);
    data->addParameter("NLANC", ANumber)
        .addParameter("EXE", m.Fexe_ano)
        .addParameter("ENT", m.Fent_codigo)
        .addParameter("MES", m.Fpre_mes)
        .addParameter("DIA", m.Fpre_dia)
        .addParameter("DATA", TCreditorValues::PtBrDate(m.Fpre_data))
        .addParameter("REO", m.Freo_codigo)
        .addParameter("VALOR", m.Fpre_valor)
        .addParameter("USUARIO", m.Fusuario)
        .addParameter("RECEITA", m.Fid_receita);
    // Opened like a query because the statement's RETURNING clause hands back a row.
    data->open();
    TClientDataSet& rows = data->DataSet();
    rows.First();
    // Tested before anything is copied, so without a returned row the record keeps its old ID and
    // number.
    if (rows.Eof() || rows.ValueByName("ID").IsNull())
        return false;
    m.Fid = static_cast<int>(rows.ValueByName("ID").AsInteger());
    m.Fpre_nlanc = static_cast<int>(rows.ValueByName("PRE_NLANC").AsInteger());
    return true;
}

}  // namespace ConPrevReceitaDAODetail

std::shared_ptr<TConPrevReceitasList> TConPrevReceitaDAO::getConPrevReceita(TRequestRef Req) {
    using namespace ConPrevReceitaDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    db::TBoundValues values;
    values.Set("PRV_EXE", dados.exercicio);
    values.Set("PRV_ENT", dados.entidade);
    std::string source = kListSource;
    std::string order;
    // Other paths leave order empty and need no "data".
    if (TTreasuryRequest::PathHas(TTreasuryRequest::PathOf(Req), "realizada")) {
        const std::string data = TTreasuryRequest::QueryTextNoCase(Req, "data");
        if (data.empty())
            throw std::invalid_argument("O Query Params data é obrigatório");
        values.Set("PRV_DATA", TCreditorValues::PtBrDate(data));
        // kListSource ends inside its WHERE clause, so the condition can simply be appended. The
        // parentheses keep the OR from escaping the entity and exercise tests. With data on the
        // 10th, an entry realised on the 5th and an open one are listed, and one realised on the
        // 12th is not.
        source += " AND (F.PRE_DATA_REALIZADA <= :PRV_DATA OR F.PRE_DATA_REALIZADA IS NULL)";
        order = " ORDER BY PRE_NLANC";
    }
    return TTreasuryRequest::OpenList<TConPrevReceita>(FConnection, Req, source, values, false,
                                                       kConPrevReceitasMember, order);
}

TConPrevReceita& TConPrevReceitaDAO::AppendEditRecord(TConPrevReceita& AConPrevReceita,
                                                      TTipoAcaoGravar ATipoAcaoGravar,
                                                      TRequestRef Req) {
    using namespace ConPrevReceitaDAODetail;
    TConPrevReceita& m = AConPrevReceita;
    // Who changed it is the request's user, whatever the body says.
    m.Fusuario = ContextOf(Req).idusuario;
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // The unique index refuses a number a concurrent save took; the next one is tried.
        const std::string insert = std::string("INSERT INTO CON_PREV_RECEITA (") + kColumns +
                                   ") VALUES (" + kValues + ") RETURNING ID, PRE_NLANC";
        // The last argument makes numbers run separately for each exercise and entity, so two
        // entities can both have an entry 8. The record's own preNlanc is ignored; Write replaces
        // it with the number stored.
        TNumbering::InsertWithNextNumber(
            FConnection, "CON_PREV_RECEITA", "PRE_NLANC",
            [&](int ANumber) { Write(FConnection, insert, m, ANumber); },
            "EXE_ANO = " + std::to_string(m.Fexe_ano) +
                " AND ENT_CODIGO = " + std::to_string(m.Fent_codigo));
        return m;
    }
    // Stops an action other than the two known ones before anything is written.
    if (ATipoAcaoGravar != TTipoAcaoGravar::tpPut)
        throw std::invalid_argument("Ação de gravação inválida para a previsão de receita.");
    // The match is on number, exercise and entity, not on ID. An ID sent in the record plays no
    // part in finding the row and is overwritten by the one returned.
    Write(FConnection,
          std::string("UPDATE OR INSERT INTO CON_PREV_RECEITA (") + kColumns + ") VALUES (" +
              kValues + ") MATCHING (PRE_NLANC, EXE_ANO, ENT_CODIGO) RETURNING ID, PRE_NLANC",
          m, m.Fpre_nlanc);
    return m;
}

// The ID alone would identify the row; entity and exercise are added so that an entry of another
// context matches nothing and the answer is false.
bool TConPrevReceitaDAO::DeleteRecordById(int Aid, TRequestRef Req) {
    const TKvDadosCompetencia dados = ContextOf(Req);
    return FConnection.ExecuteSql(
               "DELETE FROM CON_PREV_RECEITA WHERE ID = ? AND ENT_CODIGO = ? AND EXE_ANO = ?",
               {Aid, dados.entidade, dados.exercicio}) > 0;
}

bool TConPrevReceitaDAO::setRealizado(int Aid, int Aidusuario,
                                      const std::string& Apre_data_realizada, TRequestRef Req) {
    const TKvDadosCompetencia dados = ContextOf(Req);
    // Converted first, so a text that is no date raises before the update. A blank one stores
    // null, which opens the entry again.
    const TFieldValue date = TCreditorValues::PtBrDate(Apre_data_realizada);
    // The values follow the "?" marks: date, user, ID, entity, exercise.
    return FConnection.ExecuteSql(
               "UPDATE CON_PREV_RECEITA SET PRE_DATA_REALIZADA = ?, USUARIO = ?,"
               " DATAMOD = CURRENT_DATE WHERE ID = ? AND ENT_CODIGO = ? AND EXE_ANO = ?",
               {date, Aidusuario, Aid, dados.entidade, dados.exercicio}) > 0;
}

// All three must match, so the ID of a revenue from another exercise gives false.
bool TConPrevReceitaDAO::ReceitaExiste(int AIdReceita, int AEntCodigo, int AExeAno) {
    auto data = FConnection.GetDataSet(
        "SELECT FIRST 1 1 AS RECEITA FROM TBO_RECEITA WHERE ID = :ID AND ENT_CODIGO = :ENT"
        " AND EXE_ANO = :EXE",
        false);
    data->addParameter("ID", AIdReceita).addParameter("ENT", AEntCodigo).addParameter("EXE", AExeAno);
    data->open();
    return !data->DataSet().IsEmpty();
}
