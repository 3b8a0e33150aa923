/*
 * Reads the pending events from one stored procedure in two shapes: a select text grouped by kind
 * for the generic list, and an opened data set with one row per record. Both pass an entity, an
 * exercise, a month and a kind, and read the kind through the same lenient number parser. The
 * grouped list lets the request's query override the context's entity, exercise and month, while
 * the record list takes those three from the context alone.
 */
#include "esfinge/EsfingeListEventosDAO.hpp"

#include "framework/Ascii.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"

template class TBaseDAO<TEsfingeListEventosModelClass, TEsfingeListEventosArrayListClass>;

namespace EsfingeListEventosDetail {

// A whole number of the query, AWhenMissing when the name is absent, 0 when it is no number.
int QueryInt(const std::map<std::string, std::string>& AQuery, const std::string& AName,
             int AWhenMissing) {
    const auto it = AQuery.find(AName);
    if (it == AQuery.end())
        return AWhenMissing;
    // The text is trimmed and must fit in 32 bits: " 7 " gives 7, while "abc" and "3000000000"
    // both give 0. A name that is present but unreadable therefore does not fall back to
    // AWhenMissing.
    const auto number = TStrictNumber::ToInt64(TAscii::Trim(it->second));
    return number && *number >= INT32_MIN && *number <= INT32_MAX ? static_cast<int>(*number) : 0;
}

}  // namespace EsfingeListEventosDetail

std::string TEsfingeListEventosDAOClass::doGetSelectList() {
    using namespace EsfingeListEventosDetail;
    TKvDadosCompetencia context = ContextOf(getHashCode());
    // Stands in for the query when the request has no view, so the first three arguments come from
    // the context and the kind is 0.
    static const std::map<std::string, std::string> none;
    const auto& query = getHashCode().View() ? getHashCode().View()->QueryValues() : none;
    BindListValue("LE_ENT", TFieldValue(QueryInt(query, "entidade", context.entidade)));
    BindListValue("LE_EXE", TFieldValue(QueryInt(query, "exercicio", context.exercicio)));
    BindListValue("LE_MES", TFieldValue(QueryInt(query, "mes", context.competencia)));
    BindListValue("LE_TIPO", TFieldValue(QueryInt(query, "tipo", 0)));
    // "mes", "exercicio", "entidade" and "tipo" are the procedure's arguments; no other query
    // parameter filters the kinds.
    NoQueryFilter();
    // The grouping goes by column position, so a plain column added before the count has to join
    // the GROUP BY list as well.
    return "SELECT ORDEM, EVENTOS, EVENTO_ABREV, COUNT(ID_EVENTO) ID_EVENTO"
           " FROM SP_ESFINGE_LIST_EVENTOS(:LE_ENT, :LE_EXE, :LE_MES, :LE_TIPO) GROUP BY 1, 2, 3";
}

std::shared_ptr<IDataSet> TEsfingeListEventosDAOClass::getListEventos(TRequestContent& Req) {
    return getListEventos(Req, RequestQuery(Req));
}

std::shared_ptr<IDataSet> TEsfingeListEventosDAOClass::getListEventos(TRequestContent& Req,
                                                                      const TQueryDict& AFilter) {
    TKvDadosCompetencia context = ContextOf(Req);
    // The window count repeats a kind's total on its rows without collapsing them: three records
    // with ORDEM 2 each show QTD_EVENTOS 3. The sort also goes by position (ORDEM,
    // DATA_LANCAMENTO, ID_EVENTO), so moving a column changes the order of the rows.
    auto rows = Connection().GetDataSet(
        "SELECT ORDEM, EVENTOS, EVENTO_ABREV, ID_EVENTO, EMP_ANO, DATA_LANCAMENTO,"
        " COUNT(ID_EVENTO) OVER(PARTITION BY ORDEM) QTD_EVENTOS"
        " FROM SP_ESFINGE_LIST_EVENTOS(:ENT, :EXE, :MES, :TIPO) ORDER BY 1,6,4",
        false);
    rows->addParameter("ENT", TFieldValue(context.entidade))
        .addParameter("EXE", TFieldValue(context.exercicio))
        .addParameter("MES", TFieldValue(context.competencia))
        .addParameter("TIPO", TFieldValue(EsfingeListEventosDetail::QueryInt(AFilter, "tipo", 0)))
        .open();
    return rows;
}
