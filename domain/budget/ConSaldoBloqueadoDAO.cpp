/*
 * Reads and writes the rows of CON_SALDO_BLOQUEADO and works out in SQL what blocks still have to
 * give. A list read has two stages: a source builder writes the inner SELECT and binds its values,
 * then OpenList wraps it with filter, order and paging, adding to the same set of bound values.
 * Every source is limited to the request's exercise and entity, and the plain listing also to the
 * family named in the request's path. Deletion and its check reuse that listing source, so a route
 * can remove only what it would list. Saving either takes the next number or writes under the
 * number the record already has.
 */
#include "domain/budget/ConSaldoBloqueadoDAO.hpp"

#include <stdexcept>
#include <string>

#include "domain/creditors/CreditorValues.hpp"
#include "framework/Ascii.hpp"
#include "framework/Filters.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/ModelList.hpp"
#include "framework/Numbering.hpp"
#include "framework/Paginate.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConSaldoBloqueadoDAODetail {

namespace db = TLibFunctionsDatabase;

// Without a request view the path is empty, so none of the path conditions apply and lists are
// paged.
std::string PathOf(TRequestRef Req) {
    return Req.View() != nullptr ? Req.View()->Path() : "";
}
// A plain search for part of the path, which is why the parts are given with their leading slash:
// "/desbloqueiodotacao" contains "bloqueiodotacao" but not "/bloqueiodotacao".
bool PathHas(const std::string& APath, const char* APart) {
    return APath.find(APart) != std::string::npos;
}
// Points into the request's view, so it may be used only while that view lives; null when there is
// none.
const TQueryDict* QueryOf(TRequestRef Req) {
    return Req.View() != nullptr ? &Req.View()->QueryValues() : nullptr;
}
// The query parameter trimmed; empty when absent.
std::string QueryText(const TQueryDict* AQuery, const char* AName) {
    const TQueryDict* query = AQuery;
    if (query == nullptr)
        return "";
    // Absent and blank parameters look the same to the caller, who can test for both with empty().
    const auto it = query->find(AName);
    return it == query->end() ? "" : TAscii::Trim(it->second);
}
std::string QueryText(TRequestRef Req, const char* AName) {
    return QueryText(QueryOf(Req), AName);
}

// Shared by the plain listing and the releasable balances; both must therefore name the table CSB
// in their FROM clause. A column added here reaches both results.
const char* const kColumns =
    " CSB.SBL_CODIGO, CSB.EXE_ANO, CSB.ENT_CODIGO, CSB.SBL_BLOQUIADO, CSB.SBL_DATA,"
    " CSB.SBL_USUARIO, CSB.SBL_VALOR, CSB.SBL_HISTORICO, CSB.DES_CODIGO, CSB.USUARIO,"
    " CSB.DATAMOD, CSB.CRE_CODIGO, CSB.SBL_SALDO_UTILIZADO, CSB.CDCOTACAO, CSB.EMP_N_EMPENHO,"
    " CSB.NRCOTACAO, CSB.SBL_CODDESBLOQ, CSB.CD_REQUISICAO, CSB.DESDOBRAMENTO,"
    " CSB.DES_SUBELEMENTO, CSB.ID_EMPENHO, CSB.ID_DESPESA, CSB.ID";

// The movements of the request's family (see the class), the exercise and entity bound;
// AQuery holds the keys ("desCodigo" of the statement's path).
std::string SourceBloqueio(TRequestRef Req, const TQueryDict* AQuery, bool AIgnoraPath,
                           db::TBoundValues& AValues) {
    const TKvDadosCompetencia dados = ContextOf(Req);
    // The same two names are bound by each source builder, so the SQL may repeat them in several
    // places with one value.
    AValues.Set("SBL_EXE", dados.exercicio);
    AValues.Set("SBL_ENT", dados.entidade);
    std::string sql = std::string(" SELECT") + kColumns +
                      " FROM CON_SALDO_BLOQUEADO CSB"
                      " WHERE CSB.EXE_ANO = :SBL_EXE AND CSB.ENT_CODIGO = :SBL_ENT";
    // Leaves before the path is looked at: the result then holds blocks and releases alike, as
    // needed to find a release's block from a release route.
    if (AIgnoraPath)
        return sql;
    const std::string path = PathOf(Req);
    std::string condition;
    if (PathHas(path, "/extratodotacao")) {
        const std::string code = QueryText(AQuery, "desCodigo");
        const auto value = TStrictNumber::ToInt64(code);
        // The statement makes sense for one appropriation only, so a missing or unreadable code is
        // an error and not an unfiltered list.
        if (!value)
            throw std::invalid_argument("O Query Params desCodigo é obrigatório");
        AValues.Set("SBL_DES", static_cast<int>(*value));
        // Movements of zero value are left out; both types remain, including those linked to a
        // commitment.
        condition = " AND (CSB.SBL_VALOR <> 0.00) AND CSB.DES_CODIGO = :SBL_DES";
    }
    // A row with a commitment number is a reserve of that commitment and is kept out of this
    // family and the next. Since deletion uses this source too, such a row cannot be removed
    // through their routes either.
    if (PathHas(path, "/bloqueiodotacao"))
        condition = " AND CSB.SBL_BLOQUIADO = 'B' AND CSB.EMP_N_EMPENHO IS NULL";
    if (PathHas(path, "/desbloqueiodotacao"))
        condition = " AND CSB.SBL_BLOQUIADO = 'L' AND CSB.EMP_N_EMPENHO IS NULL";
    return sql + condition;
}

// The appropriation's classification: organ.unit-function.subfunction.programme.projat-
// c1.c2.c3.c4.c5.c6.
const char* const kDotacao = TConSaldoBloqueadoDAO::kDotacaoSql;

// The blocks with their releasable balance: amount less used less every release of the
// block (the release ACodBloqueio left out).
std::string SourceDesBloqueio(TRequestRef Req, const std::string& AData, int ACodBloqueio,
                              int ACodDesBloqueio, db::TBoundValues& AValues) {
    // The balance is built from two kinds of rows joined by UNION ALL: a block gives its value
    // less what was used, a release gives its value as a negative under the number of its block.
    // Summed by that number, a block of 1000 with 200 used and releases of 300 and 100 gives 800 -
    // 300 - 100 = 400.
    const TKvDadosCompetencia dados = ContextOf(Req);
    AValues.Set("SBL_EXE", dados.exercicio);
    // With the release of 300 left out, the same block gives 700, the most that release may be
    // changed to.
    AValues.Set("SBL_ENT", dados.entidade);
    // A code without a value (a new release) leaves nothing out.
    AValues.Set("SBL_EDITADO", ACodBloqueio > 0 ? ACodBloqueio : 0);
    std::string only;
    // Applied to X, outside the union, where a release already carries its block's number; one
    // condition thus keeps the block together with its releases.
    if (ACodDesBloqueio > 0) {
        AValues.Set("SBL_BLOQUEIO", ACodDesBloqueio);
        only = " AND X.SBL_CODIGO = :SBL_BLOQUEIO";
    }
    // The outer joins are inner ones: the sum of a release whose block does not exist finds no "B"
    // row and disappears, and a block needs its ID_DESPESA to match an appropriation in order to
    // appear.
    std::string sql =
        std::string(" SELECT") + kColumns + ", A.SALDO AS SALDO_DESBLOQUEIO, CSB.ID_BLOQUEADO, " +
        kDotacao +
        " AS DOTACAO, D.DES_CARACTERIZACAO FROM ("
        " SELECT X.SBL_CODIGO, X.ENT_CODIGO, X.EXE_ANO, CAST(SUM(X.SALDO) AS DM_NUM18_2) SALDO"
        " FROM ("
        " SELECT B.SBL_CODIGO, B.ENT_CODIGO, B.EXE_ANO,"
        " CAST(COALESCE(B.SBL_VALOR, 0) - COALESCE(B.SBL_SALDO_UTILIZADO, 0) AS NUMERIC(18,2))"
        " SALDO FROM CON_SALDO_BLOQUEADO B WHERE B.SBL_BLOQUIADO = 'B'"
        " AND CAST(COALESCE(B.SBL_VALOR, 0) AS NUMERIC(14,2)) <> 0.00"
        " AND B.EXE_ANO = :SBL_EXE AND B.ENT_CODIGO = :SBL_ENT"
        " UNION ALL"
        " SELECT L.SBL_CODDESBLOQ, L.ENT_CODIGO, L.EXE_ANO,"
        " CAST(-CAST(L.SBL_VALOR AS NUMERIC(14,2)) AS NUMERIC(18,2))"
        " FROM CON_SALDO_BLOQUEADO L WHERE L.SBL_BLOQUIADO = 'L'"
        " AND L.SBL_CODDESBLOQ IS NOT NULL AND COALESCE(L.SBL_VALOR, 0) <> 0"
        " AND L.SBL_CODIGO <> :SBL_EDITADO"
        " AND L.EXE_ANO = :SBL_EXE AND L.ENT_CODIGO = :SBL_ENT"
        ") X WHERE 1 = 1" +
        only +
        " GROUP BY X.SBL_CODIGO, X.ENT_CODIGO, X.EXE_ANO) A"
        " JOIN CON_SALDO_BLOQUEADO CSB ON CSB.SBL_CODIGO = A.SBL_CODIGO"
        " AND CSB.EXE_ANO = A.EXE_ANO AND CSB.SBL_BLOQUIADO = 'B'"
        " AND CSB.ENT_CODIGO = A.ENT_CODIGO"
        " JOIN TBO_DESPESA D ON D.ID = CSB.ID_DESPESA"
        " WHERE CSB.SBL_BLOQUIADO = 'B' AND CSB.EXE_ANO = :SBL_EXE AND CSB.ENT_CODIGO = :SBL_ENT";
    // Only the route that offers blocks for release hides the exhausted ones. The validation of a
    // save also gets balances of zero, and can refuse a release naming the amount left.
    if (PathHas(PathOf(Req), "/dotacaodesbloqueio"))
        sql += " AND COALESCE(A.SALDO, 0) > 0";
    const std::string data = TAscii::Trim(AData);
    // No date means no limit by date.
    if (!data.empty()) {
        // Text that contains "DATE" in either case is passed on as a filter expression; other text
        // is read as one date, which becomes an inclusive upper limit.
        if (PathHas(TAscii::Upper(data), "DATE")) {
            const std::string condition = db::MakeFilter("CSB.SBL_DATA", data, true, true, AValues);
            if (!condition.empty())
                sql += " AND " + condition;
        } else {
            AValues.Set("SBL_ATE", TCreditorValues::PtBrDate(data));
            sql += " AND CSB.SBL_DATA <= :SBL_ATE";
        }
    }
    return sql;
}

// The blocks of one appropriation with what a commitment dated up to the given date can
// still draw on: the releases of a block count against it as used.
std::string SourceReservaEmpenho(TRequestRef Req, db::TBoundValues& AValues) {
    // Both parameters are checked before anything is bound; the date and the appropriation are
    // what define this list.
    const std::string data = QueryText(Req, "emp_data");
    if (data.empty())
        throw std::invalid_argument("O filtro emp_data é obrigatório.");
    const auto despesa = TStrictNumber::ToInt64(QueryText(Req, "id_despesa"));
    if (!despesa)
        throw std::invalid_argument("O filtro id_despesa é obrigatório.");
    const TKvDadosCompetencia dados = ContextOf(Req);
    AValues.Set("SBL_EXE", dados.exercicio);
    AValues.Set("SBL_ENT", dados.entidade);
    AValues.Set("SBL_DESPESA", static_cast<int>(*despesa));
    AValues.Set("SBL_EMP_DATA", TCreditorValues::PtBrDate(data));
    // Blocks bring their value and used amount; releases bring value 0 and their amount as used,
    // under ID_BLOQUEADO, so that they fall into their block's group. A block of 1000 with 200
    // used and a release of 300 shows 1000 and 500, leaving 500. Releases carry null date,
    // quotation and history, which MAX skips, so these come from the block. The date limit
    // therefore tests the block's date alone, and a release counts whatever its date. Groups with
    // nothing left are dropped.
    return " SELECT R.ID, R.ID_DESPESA, R.DES_CODIGO, R.SBL_CODIGO,"
           " SUM(R.SBL_VALOR) SBL_VALOR, SUM(R.SBL_SALDO_UTILIZADO) SBL_SALDO_UTILIZADO,"
           " MAX(R.SBL_DATA) SBL_DATA, MAX(R.NRCOTACAO) NRCOTACAO,"
           " MAX(R.SBL_HISTORICO) SBL_HISTORICO FROM ("
           " SELECT B.ID, B.ID_DESPESA, B.DES_CODIGO, B.SBL_CODIGO,"
           " CAST(B.SBL_VALOR AS NUMERIC(18,2)) SBL_VALOR,"
           " CAST(COALESCE(B.SBL_SALDO_UTILIZADO, 0) AS NUMERIC(18,2)) SBL_SALDO_UTILIZADO,"
           " B.SBL_DATA, CAST(B.NRCOTACAO AS VARCHAR(30)) NRCOTACAO,"
           " CAST(B.SBL_HISTORICO AS VARCHAR(500)) SBL_HISTORICO"
           " FROM CON_SALDO_BLOQUEADO B WHERE B.SBL_BLOQUIADO = 'B'"
           " AND COALESCE(B.SBL_VALOR, 0) <> 0"
           " AND B.EXE_ANO = :SBL_EXE AND B.ENT_CODIGO = :SBL_ENT"
           " UNION ALL"
           " SELECT B.ID_BLOQUEADO, B.ID_DESPESA, B.DES_CODIGO, B.SBL_CODDESBLOQ,"
           " CAST(0.00 AS NUMERIC(18,2)), CAST(COALESCE(B.SBL_VALOR, 0) AS NUMERIC(18,2)),"
           " CAST(NULL AS DATE), CAST(NULL AS VARCHAR(30)), CAST(NULL AS VARCHAR(500))"
           " FROM CON_SALDO_BLOQUEADO B WHERE B.SBL_BLOQUIADO = 'L'"
           " AND B.SBL_CODDESBLOQ IS NOT NULL AND COALESCE(B.SBL_VALOR, 0) <> 0"
           " AND B.EXE_ANO = :SBL_EXE AND B.ENT_CODIGO = :SBL_ENT"
           ") R WHERE R.ID_DESPESA = :SBL_DESPESA"
           " GROUP BY R.ID, R.ID_DESPESA, R.DES_CODIGO, R.SBL_CODIGO"
           " HAVING (SUM(R.SBL_VALOR) - SUM(R.SBL_SALDO_UTILIZADO)) > 0"
           " AND MAX(R.SBL_DATA) <= :SBL_EMP_DATA";
}

// ASource as a derived table with the request's filter and order; paged unless the path
// holds "/detalhe" (or AAlwaysPage). nullptr when no row.
std::shared_ptr<TConSaldoBloqueadosList> OpenList(
    IConnection& AConnection, TRequestRef Req, const TQueryDict* AQuery, const std::string& ASource,
    db::TBoundValues& AValues, const std::string& ADefaultOrder, bool AAlwaysPage = false) {
    // Last stage of every list read. It adds the filter's values to those the source has bound, so
    // AValues must be the very set that was given to the source builder.
    const TModelTable& table = TConSaldoBloqueado::ModelTable();
    const TQueryDict* query = AQuery;
    // A detail wants the row itself and not a page of rows; AAlwaysPage overrides this for a list
    // that is paged whatever its path.
    const bool detail = !AAlwaysPage && PathHas(PathOf(Req), "/detalhe");
    // Checked before the filter is built from the same query.
    TLibFunctionsDatabase::RequireNumberValues(table, query);
    const std::string condition = db::getFilter(table, query, false, AValues);
    const std::string order = db::QueryOrder(table, query, ADefaultOrder);
    std::shared_ptr<IDataSet> dataSet;
    if (detail) {
        // The filter stands outside the source and so works on its result columns, including
        // computed ones such as SALDO_DESBLOQUEIO.
        dataSet =
            AConnection.GetDataSet(" SELECT TMP.* FROM (" + ASource + ") AS TMP " +
                                       (condition.empty() ? "" : " WHERE " + condition) + order,
                                   false);
        // Bound after the filter was built, when the set holds the values of both the source and
        // the filter.
        AValues.BindTo(*dataSet);
        dataSet->open();
    } else {
        dataSet = db::getpaginateList(Req, AConnection, ASource, condition, order, AValues);
    }
    TClientDataSet& rows = dataSet->DataSet();
    // No row gives nullptr and not an empty list; callers have to test the pointer first.
    if (rows.IsEmpty())
        return nullptr;
    rows.First();
    auto list = std::make_shared<TConSaldoBloqueadosList>(kConSaldoBloqueadosMember);
    FillRecordArray(rows, list->Items);
    // An unpaged detail leaves the page values as the new list has them.
    if (!detail) {
        const TKvpaginate paginate = GetPaginate(Req);
        list->Paginacao.Ftotal = paginate.Ftotal;
        list->Paginacao.Fpage = paginate.Fpage;
    }
    return list;
}

// Zero and negative numbers are stored as null. The queries above depend on it: "EMP_N_EMPENHO IS
// NULL" marks a movement without a commitment and "SBL_CODDESBLOQ IS NOT NULL" a release with a
// block; a stored 0 would break both tests.
TFieldValue PositiveOrNull(int AValue) {
    return AValue < 1 ? TFieldValue() : TFieldValue(AValue);
}

}  // namespace ConSaldoBloqueadoDAODetail

// Filters by the request's own query.
std::shared_ptr<TConSaldoBloqueadosList> TConSaldoBloqueadoDAO::getConSaldoBloqueado(
    TRequestRef Req, bool AIgnoraPath) {
    return ReadBloqueio(Req, ConSaldoBloqueadoDAODetail::QueryOf(Req), AIgnoraPath);
}

// Filters by AFilter in place of the request's query. The path still narrows the rows unless
// AIgnoraPath is true.
std::shared_ptr<TConSaldoBloqueadosList> TConSaldoBloqueadoDAO::getConSaldoBloqueado(
    TRequestRef Req, const TQueryDict& AFilter, bool AIgnoraPath) {
    return ReadBloqueio(Req, &AFilter, AIgnoraPath);
}

std::shared_ptr<TConSaldoBloqueadosList> TConSaldoBloqueadoDAO::ReadBloqueio(
    TRequestRef Req, const TQueryDict* AQuery, bool AIgnoraPath) {
    using namespace ConSaldoBloqueadoDAODetail;
    db::TBoundValues values;
    const std::string source = SourceBloqueio(Req, AQuery, AIgnoraPath, values);
    // Only the statement has a default order, by movement number; it does not apply when the path
    // is ignored.
    const bool statement = !AIgnoraPath && PathHas(PathOf(Req), "/extratodotacao");
    return OpenList(FConnection, Req, AQuery, source, values,
                    statement ? " ORDER BY SBL_CODIGO" : "");
}

// Writes the record and puts the stored id and number back into it, so the caller can answer with
// the same object. It opens no transaction of its own; the controller's save calls it inside the
// one that holds the lock.
TConSaldoBloqueado& TConSaldoBloqueadoDAO::AppendEditRecord(TConSaldoBloqueado& AConSaldoBloqueado,
                                                            TTipoAcaoGravar ATipoAcaoGravar,
                                                            TRequestRef) {
    using namespace ConSaldoBloqueadoDAODetail;
    using TCreditorValues::Integer;
    using TCreditorValues::Text;
    TConSaldoBloqueado& m = AConSaldoBloqueado;
    // Trimmed once, because the type is part of the key and of the numbering scope: the same text
    // must be used in both.
    const std::string tipo = TAscii::Trim(m.Fsbl_bloquiado);
    // One statement serves both ways of saving. With "INSERT INTO" a number already taken is
    // refused by the key; with "UPDATE OR INSERT INTO" the MATCHING clause finds the row by
    // number, exercise, entity and type, not by ID.
    const auto write = [&](const char* AVerb, int ACode) {
        auto stored = FConnection.GetDataSet(
            std::string(AVerb) +
                " CON_SALDO_BLOQUEADO (SBL_CODIGO, EXE_ANO, ENT_CODIGO, SBL_BLOQUIADO,"
                " SBL_DATA, SBL_USUARIO, SBL_VALOR, SBL_HISTORICO, DES_CODIGO, USUARIO, DATAMOD,"
                " CRE_CODIGO, SBL_SALDO_UTILIZADO, CDCOTACAO, EMP_N_EMPENHO, NRCOTACAO,"
                " SBL_CODDESBLOQ, CD_REQUISICAO, DESDOBRAMENTO, DES_SUBELEMENTO, ID_EMPENHO,"
                " ID_DESPESA) VALUES (:SBL_CODIGO, :EXE_ANO, :ENT_CODIGO, :SBL_BLOQUIADO,"
                " :SBL_DATA, :SBL_USUARIO, :SBL_VALOR, :SBL_HISTORICO, :DES_CODIGO, :USUARIO,"
                " CURRENT_DATE, :CRE_CODIGO, :SBL_SALDO_UTILIZADO, :CDCOTACAO, :EMP_N_EMPENHO,"
                " :NRCOTACAO, :SBL_CODDESBLOQ, :CD_REQUISICAO, :DESDOBRAMENTO,"
                " :DES_SUBELEMENTO, :ID_EMPENHO, :ID_DESPESA)" +
                (std::string(AVerb) == "INSERT INTO"
                     ? std::string()
                     : " MATCHING (SBL_CODIGO, EXE_ANO, ENT_CODIGO, SBL_BLOQUIADO)") +
                " RETURNING ID, SBL_CODIGO",
            false);
        // The number is the lambda's argument and not the record's field, since numbering may call
        // it again with another number.
        stored->addParameter("SBL_CODIGO", ACode)
            .addParameter("EXE_ANO", Integer(m.Fexe_ano))
            .addParameter("ENT_CODIGO", Integer(m.Fent_codigo))
            .addParameter("SBL_BLOQUIADO", Text(tipo))
            .addParameter("SBL_DATA", TCreditorValues::PtBrDate(m.Fsbl_data))
            .addParameter("SBL_USUARIO", Text(m.Fsbl_usuario))
            .addParameter("SBL_VALOR", m.Fsbl_valor)
            .addParameter("SBL_HISTORICO", Text(m.Fsbl_historico))
            .addParameter("DES_CODIGO", Integer(m.Fdes_codigo))
            .addParameter("USUARIO", Integer(m.Fusuario))
            .addParameter("CRE_CODIGO", Integer(m.Fcre_codigo))
            .addParameter("SBL_SALDO_UTILIZADO", m.Fsbl_saldo_utilizado)
            .addParameter("CDCOTACAO", PositiveOrNull(m.Fcdcotacao))
            .addParameter("EMP_N_EMPENHO", PositiveOrNull(m.Femp_n_empenho))
            .addParameter("NRCOTACAO", Text(m.Fnrcotacao))
            .addParameter("SBL_CODDESBLOQ", PositiveOrNull(m.Fsbl_coddesbloq))
            .addParameter("CD_REQUISICAO", PositiveOrNull(m.Fcd_requisicao))
            .addParameter("DESDOBRAMENTO", Integer(m.Fdesdobramento))
            .addParameter("DES_SUBELEMENTO", Text(m.Fdes_subelemento))
            .addParameter("ID_EMPENHO", PositiveOrNull(m.Fid_empenho))
            .addParameter("ID_DESPESA", Integer(m.Fid_despesa))
            .open();
        // RETURNING gives the id and the number actually stored; for a new movement this is how
        // the record learns them.
        TClientDataSet& rows = stored->DataSet();
        if (!rows.IsEmpty()) {
            rows.First();
            m.Fid = static_cast<int>(rows.ValueByName("ID").AsInteger());
            m.Fsbl_codigo = static_cast<int>(rows.ValueByName("SBL_CODIGO").AsInteger());
        }
    };
    // A new movement that already brings a number is not renumbered; it takes the second branch
    // and is written under that number.
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost && m.Fsbl_codigo < 1) {
        // Blocks and releases are numbered apart within exercise and entity; the key refuses
        // a number another save took meanwhile and the next one is tried.
        const std::string scope = "EXE_ANO = " + std::to_string(m.Fexe_ano) +
                                  " AND ENT_CODIGO = " + std::to_string(m.Fent_codigo) +
                                  " AND SBL_BLOQUIADO = " + TLibFunctions::StringToFBValue(tipo);
        // The scope includes the type, so with blocks up to 12 and releases up to 4 a new release
        // is numbered after 4. The plain INSERT matters here: an update-or-insert would overwrite
        // the row of a save that took the number first.
        TNumbering::InsertWithNextNumber(
            FConnection, "CON_SALDO_BLOQUEADO", "SBL_CODIGO",
            [&](int ANumber) { write("INSERT INTO", ANumber); }, scope);
    } else {
        // A change must carry its number, exercise, entity and type unchanged; altering one of
        // them makes the match miss the old row and inserts another.
        write("UPDATE OR INSERT INTO", m.Fsbl_codigo);
    }
    return m;
}

bool TConSaldoBloqueadoDAO::DeleteRecordById(TRequestRef Req, int Aid) {
    using namespace ConSaldoBloqueadoDAODetail;
    // Only a row the request's family lists: another family's, another entity's or another
    // exercise's row is not found.
    db::TBoundValues values;
    // Built with the path's condition in force. The source and the id share one set of values,
    // bound together below.
    const std::string source = SourceBloqueio(Req, QueryOf(Req), false, values);
    values.Set("SBL_ID", Aid);
    // The id has to match twice, in the table and in the family's list; RETURNING tells whether a
    // row was really removed.
    const std::string sql =
        "DELETE FROM CON_SALDO_BLOQUEADO WHERE ID = :SBL_ID AND ID IN (SELECT FAM.ID FROM (" +
        source + ") FAM) RETURNING ID";
    auto statement = FConnection.GetDataSet(sql, false);
    values.BindTo(*statement);
    statement->open();
    // A DELETE ... RETURNING that removed nothing still gives one row of nulls.
    TClientDataSet& rows = statement->DataSet();
    if (rows.IsEmpty())
        return false;
    rows.First();
    // A null id therefore means that nothing was deleted.
    return !rows.ValueByName("ID").IsNull();
}

// Collects every reason against the deletion and deletes nothing itself. An exception becomes an
// entry with status false, so a failed check also stops the deletion.
TReturnError TConSaldoBloqueadoDAO::VerificaExclusaoBloqueio(TRequestRef Req, int Aid) {
    using namespace ConSaldoBloqueadoDAODetail;
    TReturnError errors = TReturnError::New();
    try {
        db::TBoundValues values;
        const std::string source = SourceBloqueio(Req, QueryOf(Req), false, values);
        values.Set("SBL_ID", Aid);
        auto found = FConnection.GetDataSet(
            " SELECT SBL_SALDO_UTILIZADO, CDCOTACAO FROM (" + source + ") TMP WHERE ID = :SBL_ID",
            false);
        values.BindTo(*found);
        found->open();
        TClientDataSet& rows = found->DataSet();
        double used = 0;
        int quotation = 0;
        // A row the family does not list leaves the used amount and quotation at 0 and raises no
        // entry; DeleteRecordById then reports it as not found.
        const bool listed = !rows.IsEmpty();
        if (listed) {
            rows.First();
            const TFieldValue u = rows.ValueByName("SBL_SALDO_UTILIZADO");
            const TFieldValue q = rows.ValueByName("CDCOTACAO");
            // Null counts as nothing used, so a movement without this value may be deleted.
            used = u.IsNull() ? 0 : u.AsFloat();
            quotation = q.IsNull() ? 0 : static_cast<int>(q.AsInteger());
        }
        if (used != 0)
            errors.add(nullptr, "undefined",
                       "Não é possível excluir o bloqueio, porque já existe valor utilizado em "
                       "empenhos.");
        // A movement that came from a quotation can be deleted only by a request whose
        // idSistemaOrigem is 8; for others it adds an entry.
        if (quotation != 0 && ContextOf(Req).idSistemaOrigem != 8)
            errors.add(nullptr, "undefined",
                       "Esse Registro só pode ser excluído pelo módulo do Controle Interno.");
        // A block whose balance a release freed stays while the release points at it.
        auto releases = FConnection.GetDataSet(
            "SELECT FIRST 1 L.SBL_CODIGO FROM CON_SALDO_BLOQUEADO B JOIN CON_SALDO_BLOQUEADO L"
            " ON L.EXE_ANO = B.EXE_ANO AND L.ENT_CODIGO = B.ENT_CODIGO AND L.SBL_BLOQUIADO = 'L'"
            " AND L.SBL_CODDESBLOQ = B.SBL_CODIGO"
            " WHERE B.ID = :SBL_ID AND B.SBL_BLOQUIADO = 'B' ORDER BY L.SBL_CODIGO",
            false);
        // Asked directly by id and not through the family's source, because under
        // "bloqueiodotacao" that source hides the "L" rows being looked for.
        releases->addParameter("SBL_ID", Aid).open();
        TClientDataSet& release = releases->DataSet();
        // The test of "listed" keeps a block outside the request's family, exercise or entity from
        // being described in the answer.
        if (listed && !release.IsEmpty()) {
            release.First();
            // Names the lowest-numbered release, as ordered by the query; the others come up one
            // at a time as each is deleted.
            errors.add(nullptr, "undefined",
                       "Não é possível excluir o bloqueio, porque ele tem a liberação " +
                           release.ValueByName("SBL_CODIGO").AsString() +
                           ": exclua antes as liberações do bloqueio.");
        }
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

// The values are bound by the source and used by OpenList, which here pages the result whatever
// the path.
std::shared_ptr<TConSaldoBloqueadosList> TConSaldoBloqueadoDAO::getConSaldoBloqueadoEmpenho(
    TRequestRef Req) {
    using namespace ConSaldoBloqueadoDAODetail;
    db::TBoundValues values;
    const std::string source = SourceReservaEmpenho(Req, values);
    return OpenList(FConnection, Req, QueryOf(Req), source, values, "", true);
}

// Turns a release into the reserve of a commitment. Once EMP_N_EMPENHO is filled, the row no
// longer appears in the "desbloqueiodotacao" family, but its amount still counts against its
// block.
bool TConSaldoBloqueadoDAO::setNumeroEmpenhoReserva(TRequestRef Req, int Aid, int AidEmpenho,
                                                    int AEmpNumero) {
    using namespace ConSaldoBloqueadoDAODetail;
    try {
        const TKvDadosCompetencia dados = ContextOf(Req);
        // For commitment 45 of exercise 2024 and entity 1 the text ends in "N.º 45/2024 -
        // Entidade: 1"; it replaces the history the row had.
        const std::string history =
            "LIBERAÇÃO DE RECURSOS PARA O EMPENHO N.º " + std::to_string(AEmpNumero) + "/" +
            std::to_string(dados.exercicio) + " - Entidade: " + std::to_string(dados.entidade);
        // The values are matched to the question marks by position, so their order must follow the
        // SQL.
        FConnection.ExecuteSql(
            "UPDATE CON_SALDO_BLOQUEADO SET EMP_N_EMPENHO = ?, ID_EMPENHO = ?, SBL_HISTORICO = ?"
            " WHERE ID = ?",
            {AEmpNumero, AidEmpenho, history, Aid});
    } catch (const std::exception&) {
        // The commitment's save goes on without the link.
    }
    return true;
}

// Filters by the request's own query, in addition to the date and the two numbers.
std::shared_ptr<TConSaldoBloqueadosList> TConSaldoBloqueadoDAO::getConSaldoDesBloqueio(
    TRequestRef Req, const std::string& AData, int ACodBloqueio, int ACodDesBloqueio) {
    return ReadDesBloqueio(Req, ConSaldoBloqueadoDAODetail::QueryOf(Req), AData, ACodBloqueio,
                           ACodDesBloqueio);
}

// Filters by AFilter alone; an empty one leaves the date and the two numbers as the limits.
std::shared_ptr<TConSaldoBloqueadosList> TConSaldoBloqueadoDAO::getConSaldoDesBloqueio(
    TRequestRef Req, const TQueryDict& AFilter, const std::string& AData, int ACodBloqueio,
    int ACodDesBloqueio) {
    return ReadDesBloqueio(Req, &AFilter, AData, ACodBloqueio, ACodDesBloqueio);
}

std::shared_ptr<TConSaldoBloqueadosList> TConSaldoBloqueadoDAO::ReadDesBloqueio(
    TRequestRef Req, const TQueryDict* AQuery, const std::string& AData, int ACodBloqueio,
    int ACodDesBloqueio) {
    using namespace ConSaldoBloqueadoDAODetail;
    db::TBoundValues values;
    // The date and the numbers go into the source, where they shape the sum and the blocks chosen;
    // the query is applied afterwards to the finished balances and cannot alter them.
    const std::string source = SourceDesBloqueio(Req, AData, ACodBloqueio, ACodDesBloqueio, values);
    return OpenList(FConnection, Req, AQuery, source, values, "");
}
