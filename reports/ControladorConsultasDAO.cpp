/*
 * Builds the SQL behind the controller's monthly spending and revenue queries, runs it and returns
 * the rows as model lists. Each query method first gathers its bound values, then hands an inner
 * SELECT to the shared Lines template, which filters, binds, opens and copies. Queries that take
 * an entity list get it from MonthValues, which reads the entity register through Entidades; the
 * Summary queries pass the normalised S/N flag to a stored procedure instead. The column aliases
 * of each inner SELECT matter, because the request's filter is applied to them from outside.
 */
#include "reports/ControladorConsultasDAO.hpp"

#include <string>

#include "framework/Ascii.hpp"
#include "framework/Filters.hpp"
#include "framework/LibRtti.hpp"
#include "framework/Paginate.hpp"
#include "server/http/HorseRequest.hpp"

namespace ControladorConsultasDAODetail {

namespace db = TLibFunctionsDatabase;

// Reduces the flag to exactly "S" or "N". Surrounding blanks are ignored but letter case is not,
// so " S " gives "S", while "s" and an empty text both give "N".
std::string Camara(const std::string& ACamara) {
    return TAscii::Trim(ACamara) == "S" ? "S" : "N";
}

// AInnerSelect as a derived table narrowed by the request's filter clauses on T's fields;
// every row, with the page count of the request reported from their number.
template <typename T>
std::shared_ptr<TModelListOf<T>> Lines(THorseRequest& Req, IConnection& AConnection,
                                       const std::string& AInnerSelect, db::TBoundValues AValues,
                                       const char* AMember) {
    // This check comes before any SQL is built or run, so a request it rejects with an exception
    // never reaches the database.
    TLibFunctionsDatabase::RequireNumberValues(T::ModelTable(), &Req.QueryValues());
    const std::string condition =
        db::getFilter(T::ModelTable(), &Req.QueryValues(), false, AValues);
    // Wrapping the query lets the filter name output aliases such as LIQUIDADO_MES, which a WHERE
    // inside the inner SELECT could not do. It also leaves the inner WHERE and GROUP BY untouched,
    // so for a grouped query the filter acts on the totals and not on the rows summed.
    std::string sql = " SELECT TMP.* FROM (" + AInnerSelect + ") AS TMP ";
    if (!condition.empty())
        sql += " WHERE " + condition;
    // The data set is requested unopened because its parameters have to be bound first. Binding
    // also has to follow the getFilter call above, which works with the same AValues.
    auto data = AConnection.GetDataSet(sql, false);
    AValues.BindTo(*data);
    data->open();
    TClientDataSet& rows = data->DataSet();
    // An empty result leaves before the page count is reported, so callers must test for nullptr
    // and cannot expect a count in that case.
    if (rows.IsEmpty())
        return nullptr;
    db::getpaginateCount(Req, rows.RecordCount());
    auto list = std::make_shared<TModelListOf<T>>(AMember);
    rows.First();
    FillRecordArray(rows, list->Items);
    return list;
}

// The exercise, month and entity list of a query, under the names its statements use.
db::TBoundValues MonthValues(IConnection& AConnection, int AExercicio, const std::string& ACamara,
                             int AMes) {
    // CTL_ENTIDADES costs one extra query on each call, since the list is read again from the
    // entity table.
    db::TBoundValues values;
    values.Set("CTL_EXE", AExercicio);
    values.Set("CTL_MES", AMes);
    values.Set("CTL_ENTIDADES", ControladorConsultas::Entidades(AConnection, ACamara));
    return values;
}

}  // namespace ControladorConsultasDAODetail

// An entity whose type is null counts as type 0 and so falls among the non-legislative ones. With
// no matching entity the result is a lone ",", not an empty text.
std::string ControladorConsultas::Entidades(IConnection& AConnection, const std::string& ACamara) {
    const bool camara = ControladorConsultasDAODetail::Camara(ACamara) == "S";
    auto data = AConnection.GetDataSet(
        std::string("SELECT ENT_CODIGO FROM CON_ENTIDADE WHERE COALESCE(ENT_TIPO_ENTIDADE, 0) ") +
        (camara ? "= 2" : "<> 2") + " ORDER BY ENT_CODIGO");
    // The leading comma, with one after each code, lets a search for ",1," find entity 1 without
    // also matching 11 or 21. Query 253 depends on both outer commas.
    std::string list = ",";
    TClientDataSet& rows = data->DataSet();
    for (rows.First(); !rows.Eof(); rows.Next())
        list += std::to_string(rows.ValueByName("ENT_CODIGO").AsInteger()) + ",";
    return list;
}

std::shared_ptr<TControladorConsultasArrayList> TcontroladorConsultasDAO::getDatasetConsulta474(
    THorseRequest& Req, int AExercicio, const std::string& ACamara, int AMes) {
    using namespace ControladorConsultasDAODetail;
    // GRUPO is the constant 1 here, giving these rows the same six columns that Summary selects.
    // Lines whose description is null or empty are left out.
    db::TBoundValues values = MonthValues(FConnection, AExercicio, ACamara, AMes);
    return Lines<TControladorConsultas>(
        Req, FConnection,
        " SELECT REO_CODIGO AS CODIGO,  REO_DESCRICAO AS DESCRICAO,  REO_VALOR_MES AS"
        " LIQUIDADO_MES,  REO_ACUMULADO AS LIQUIDADO_ATE_MES,  1 AS GRUPO,  ID"
        " FROM GASTOS_RECEITA(1, :CTL_EXE, :CTL_MES, 1, 'E', :CTL_ENTIDADES)"
        " WHERE COALESCE(REO_DESCRICAO, '') <> ''",
        std::move(values), kControladorConsultasMember);
}

// The three FUNDEB queries differ only in the procedure they read. AProcedure is joined into the
// SQL text because a procedure name cannot be a bound parameter, so it must stay a literal from
// this class and never carry request text.
std::shared_ptr<TControladorConsultasArrayList> TcontroladorConsultasDAO::Summary(
    THorseRequest& Req, const char* AProcedure, int AExercicio, const std::string& ACamara,
    int AMes) {
    using namespace ControladorConsultasDAODetail;
    db::TBoundValues values;
    values.Set("CTL_EXE", AExercicio);
    values.Set("CTL_MES", AMes);
    // These procedures receive the flag itself and not an entity list, so Entidades is not called
    // on this path.
    values.Set("CTL_CAMARA", Camara(ACamara));
    return Lines<TControladorConsultas>(
        Req, FConnection,
        std::string(" SELECT CODIGO, DESCRICAO, LIQUIDADO_MES, LIQUIDADO_ATE_MES, GRUPO, ID FROM ") +
            AProcedure + "(:CTL_EXE, :CTL_MES, :CTL_CAMARA)",
        std::move(values), kControladorConsultasMember);
}

std::shared_ptr<TControladorConsultasArrayList> TcontroladorConsultasDAO::getDatasetConsulta475(
    THorseRequest& Req, int AExercicio, const std::string& ACamara, int AMes) {
    return Summary(Req, "SP_CONSULTA_RESUMO_DESP_FUNDEB", AExercicio, ACamara, AMes);
}

std::shared_ptr<TControladorConsultasArrayList> TcontroladorConsultasDAO::getDatasetConsulta476(
    THorseRequest& Req, int AExercicio, const std::string& ACamara, int AMes) {
    return Summary(Req, "SP_CONSULTA_RESUMO_APLIC_FUNDEB", AExercicio, ACamara, AMes);
}

std::shared_ptr<TControladorConsultasArrayList>
TcontroladorConsultasDAO::getDatasetConsultaFundebCompleto(THorseRequest& Req, int AExercicio,
                                                           const std::string& ACamara, int AMes) {
    return Summary(Req, "SP_CONSULTA_RESUMO_FUNDEB_GERAL", AExercicio, ACamara, AMes);
}

std::shared_ptr<TControladorConsultasRecArrayList>
TControladorConsultasRecDAO::getDatasetConsulta180(THorseRequest& Req, int AExercicio,
                                                   const std::string& ACamara, int AMes) {
    using namespace ControladorConsultasDAODetail;
    // CHAVE is the code without dots, padded with zeros to 15 characters, and C1 is where the
    // zeros must start: 3, or 4 for codes beginning with 9. Thus 1.1 becomes 110000000000000 and
    // is kept, 1.1.1 has a 1 in position 3 and is dropped, and 9.1.1 is kept because its check
    // starts at position 4. This procedure takes the month before the exercise, unlike those of
    // 474 and 465.
    db::TBoundValues values = MonthValues(FConnection, AExercicio, ACamara, AMes);
    // The top categories only: the key has twelve zeros from the level's position on.
    return Lines<TControladorConsultasRec>(
        Req, FConnection,
        " SELECT REO_CODIGO AS CODIGO_FORMATADO, REO_DESCRICAO, VALOR FROM ("
        " SELECT CHAVE, C1, REO_CODIGO, REO_DESCRICAO, SUM(ARRECADADA) AS VALOR FROM ("
        " SELECT RPAD(REPLACE(REO_CODIGO, '.', ''), 15, '0') CHAVE,"
        " IIF(REO_CODIGO STARTING WITH '9', 4, 3) C1, REO_CODIGO, REO_DESCRICAO, ARRECADADA"
        " FROM REL_GASTOS_RECEITA(1, :CTL_MES, :CTL_EXE, 'P', 1, :CTL_ENTIDADES)"
        " WHERE LINHA_ANALITICA = 'N') G"
        " GROUP BY CHAVE, C1, REO_CODIGO, REO_DESCRICAO) K"
        " WHERE SUBSTRING(CHAVE FROM C1 FOR 12) = '000000000000'",
        std::move(values), kControladorConsultasRecMember);
}

std::shared_ptr<TControladorConsultasRecArrayList>
TControladorConsultasRecDAO::getDatasetConsulta253(THorseRequest& Req, int AExercicio,
                                                   const std::string& ACamara, int AMes) {
    using namespace ControladorConsultasDAODetail;
    // Totals only the chosen month's postings, not the year to date, and the inner joins leave out
    // revenues with no posting in it. Grouping omits the entity, so equal codes from several
    // entities add up to one line, and MAX picks one description where they differ. The deduction
    // part enters the code, with its own dot, only when it is filled. The entity test searches for
    // the code between commas, so entity 1 is not found in ",11,12,".
    db::TBoundValues values = MonthValues(FConnection, AExercicio, ACamara, AMes);
    return Lines<TControladorConsultasRec>(
        Req, FConnection,
        " SELECT CAST(R.REO_CATECONOMICA || IIF(COALESCE(R.REO_DEDUCAO, '') <> '', '.' ||"
        " R.REO_DEDUCAO, '') || '.' || R.REO_FONTE || '.' || R.REO_SUBFONTE || '.' ||"
        " R.REO_RUBRICA || '.' || R.REO_ALINEA || '.' || R.REO_SUBALINEA || '.' ||"
        " R.REO_SUBALINEA1 AS VARCHAR(20)) AS CODIGO_FORMATADO,"
        " MAX(R.REO_DESCRICAO) AS REO_DESCRICAO, SUM(L.REC_VALOR) AS VALOR"
        " FROM TBO_RECEITA R JOIN CON_LANC_RECEITA L ON L.ID_RECEITA = R.ID"
        " JOIN CON_ENTIDADE E ON E.ENT_CODIGO = R.ENT_CODIGO"
        " WHERE R.EXE_ANO = :CTL_EXE AND L.MES_MES = :CTL_MES"
        " AND POSITION(',' || E.ENT_CODIGO || ',' IN CAST(:CTL_ENTIDADES AS VARCHAR(2000))) > 0"
        " AND COALESCE(R.REO_DEDUCAO_PASEP, 0) = 2 AND COALESCE(R.REO_PASEP, 'N') = 'N'"
        " AND R.REO_ANAL = 'S'"
        " GROUP BY R.REO_CATECONOMICA, R.REO_FONTE, R.REO_SUBFONTE, R.REO_RUBRICA,"
        " R.REO_ALINEA, R.REO_SUBALINEA, R.REO_DEDUCAO, R.REO_SUBALINEA1",
        std::move(values), kControladorConsultasRecMember);
}

std::shared_ptr<TControladorConsultasRecArrayList>
TControladorConsultasRecDAO::getDatasetConsulta465(THorseRequest& Req, int AExercicio,
                                                   const std::string& ACamara, int AMes) {
    using namespace ControladorConsultasDAODetail;
    db::TBoundValues values = MonthValues(FConnection, AExercicio, ACamara, AMes);
    // VALOR is the only column this query exposes, so it is the only one a filter clause can refer
    // to.
    return Lines<TControladorConsultasRec>(
        Req, FConnection, " SELECT VALOR FROM PASEP(:CTL_EXE, 1, :CTL_MES, :CTL_ENTIDADES)",
        std::move(values), kControladorConsultasRecMember);
}
