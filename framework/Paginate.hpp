#pragma once
#include <memory>
#include <string>

#include "framework/RequestRef.hpp"

class IConnection;
class IDataSet;

// The paging request of a list, read from the headers "KV-Paginate", "offset", "page",
// "total" and "totalReg" of a live request or of a stored snapshot.
struct TKvpaginate {
    bool Fpaginate = false;
    int Ftotal = 1;
    int Fpage = 1;
    int Foffset = 10;
    int FtotalReg = 0;

    static TKvpaginate New() { return TKvpaginate(); }
};

// The paging values of a request; the values of New() for no request.
TKvpaginate GetPaginate(TRequestRef ARequisaoHashCode);

namespace TmakePaginate {
// The paging values of a live request or of a stored snapshot (names lower case there).
TKvpaginate kvPaginate(const TRequestView& Req);
// Writes "total" and "totalReg" back into the request's headers, from where the envelope
// reads them.
void SetTotalPage(TRequestRef ARequisaoHashCode, const TKvpaginate& APaginate);
}  // namespace TmakePaginate

// The paging SQL of list statements, and the totals a list stores for the envelope.
namespace TLibFunctionsDatabase {

class TBoundValues;

// The text between "SELECT" and the column list: " first <offset> skip <(page - 1) * offset>",
// then " DISTINCT " with AuseDistinct, then the window count " COUNT(*) OVER() QTD_REGISTROS, "
// with ACountRegisters on Firebird 3 and later (AServerVersion 0: the current database's).
// Empty text unless the request pages with an offset above 0.
std::string getpaginateHeader(TRequestRef ARequisaoHashCode, bool ACountRegisters,
                              bool AuseDistinct, int AServerVersion = 0);
// The same without the count and without DISTINCT.
std::string getpaginateHeader(TRequestRef ARequisaoHashCode);
// The bound form: " first (:FLT_FIRST) skip (:FLT_SKIP)" (Firebird 2.5 and later take a
// parameter between parentheses there), the two values added to AValues, so that every page
// of a list is one statement text.
std::string getpaginateHeader(TRequestRef ARequisaoHashCode, bool ACountRegisters,
                              bool AuseDistinct, TBoundValues& AValues, int AServerVersion = 0);
// The prefix of getpaginateHeader for the paging values APaginate; literals without AValues.
std::string getpaginateHeader(const TKvpaginate& APaginate, bool ACountRegisters,
                              bool AuseDistinct, TBoundValues* AValues, int AServerVersion = 0);

// Stores the totals of a paged request for ACountRegistros rows: "totalReg" and "total", the
// pages of "offset" rows (an offset of 0 or less counts as 1). Nothing for a request that
// does not page.
void getpaginateCount(TRequestRef ARequisaoHashCode, int ACountRegistros);
// The same for the rows "SELECT COUNT(ACampo) QTD FROM ATabela [WHERE AWhere]" counts; a
// SELECT given as ATabela is counted as a derived table. Database errors reach the caller.
void getpaginateCount(TRequestRef ARequisaoHashCode, IConnection& Aconnection,
                      const std::string& ACampo, const std::string& ATabela,
                      const std::string& AWhere);
// The same for the number of rows ASQL gives.
void getpaginateCount(TRequestRef ARequisaoHashCode, IConnection& Aconnection,
                      const std::string& ASQL);

// A page of AInnerSelect: " SELECT <paging prefix with the window count> TMP.* FROM (" +
// AInnerSelect + ") TMP ", opened. The totals come from the first row's QTD_REGISTROS when the
// rows carry it (Firebird 3 and later), otherwise (Firebird 2, or an empty page) from a count
// over AInnerSelect. Returns the opened dataset.
std::shared_ptr<IDataSet> getpaginateList(TRequestRef ARequisaoHashCode, IConnection& Aconnection,
                                          const std::string& AInnerSelect, int AServerVersion = 0);
// The same with a condition on the derived table's columns (" WHERE " + ACondition, counted
// too) and an ordering (" ORDER BY ...", or empty) after it.
std::shared_ptr<IDataSet> getpaginateList(TRequestRef ARequisaoHashCode, IConnection& Aconnection,
                                          const std::string& AInnerSelect,
                                          const std::string& ACondition,
                                          const std::string& AOrder, int AServerVersion = 0);
// The bound form: ACondition's values are in AValues (the bound getFilter), the paging values
// are added to it, and the page and its count both bind them.
std::shared_ptr<IDataSet> getpaginateList(TRequestRef ARequisaoHashCode, IConnection& Aconnection,
                                          const std::string& AInnerSelect,
                                          const std::string& ACondition,
                                          const std::string& AOrder, TBoundValues& AValues,
                                          int AServerVersion = 0);

}  // namespace TLibFunctionsDatabase
