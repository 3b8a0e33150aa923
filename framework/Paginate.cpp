#include "framework/Paginate.hpp"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/Connection.hpp"
#include "framework/Filters.hpp"
#include "framework/StrictNumber.hpp"

namespace paginateDetail {

bool IsTrueText(const std::string& AText) {
    std::string lower = AText;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower == "true";
}

int PageFromText(const std::string& AText) {
    int page = TStrictNumber::ToIntDef(AText, 1);
    return page == 0 ? 1 : page;
}

int ClampToInt(int64_t AValue) {
    return static_cast<int>(std::clamp<int64_t>(AValue, std::numeric_limits<int>::min(),
                                                std::numeric_limits<int>::max()));
}

// The statement ASql opened, with AValues bound when there are any.
std::shared_ptr<IDataSet> Open(IConnection& AConnection, const std::string& ASql,
                               const TLibFunctionsDatabase::TBoundValues* AValues) {
    if (AValues == nullptr || AValues->Empty())
        return AConnection.GetDataSet(ASql);
    std::shared_ptr<IDataSet> dataSet = AConnection.GetDataSet(ASql, false);
    AValues->BindTo(*dataSet);
    dataSet->open();
    return dataSet;
}

// A paging value: its number, or with AValues a parameter between parentheses. The connection
// binds -987654321 as null, so that one stays a number.
std::string PageValue(int64_t AValue, const std::string& AName,
                      TLibFunctionsDatabase::TBoundValues* AValues) {
    if (AValues == nullptr || AValue == kNullSentinel)
        return std::to_string(AValue);
    return "(" + AValues->Set(AName, TFieldValue(AValue)) + ")";
}

// Totals of n rows into the request's headers.
void StoreTotals(TRequestRef ARequisaoHashCode, TKvpaginate APaginate, int ARows) {
    const int perPage = APaginate.Foffset > 0 ? APaginate.Foffset : 1;
    APaginate.FtotalReg = ARows;
    APaginate.Ftotal = ARows / perPage + (ARows % perPage != 0 ? 1 : 0);
    TmakePaginate::SetTotalPage(ARequisaoHashCode, APaginate);
}

}  // namespace paginateDetail

TKvpaginate GetPaginate(TRequestRef ARequisaoHashCode) {
    if (const TRequestView* request = ARequisaoHashCode.View())
        return TmakePaginate::kvPaginate(*request);
    return TKvpaginate::New();
}

namespace TmakePaginate {

// A live request pages when "KV-Paginate" says "true"; a snapshot keeps its names in lower
// case and pages when "kv-paginate" has any value. Its "totalReg" is looked up as written: a
// client's "totalReg" is not seen there, the one SetTotalPage wrote is.
TKvpaginate kvPaginate(const TRequestView& Req) {
    TKvpaginate result = TKvpaginate::New();
    if (Req.Path() == "/")
        return result;

    const bool stored = Req.Stored();
    result.Fpaginate = stored ? !Req.HeaderValue("kv-paginate").empty()
                              : paginateDetail::IsTrueText(Req.HeaderValue("KV-Paginate"));
    result.Foffset = TStrictNumber::ToIntDef(Req.HeaderValue("offset"), 0);
    result.Fpage = paginateDetail::PageFromText(Req.HeaderValue("page"));
    result.Ftotal = TStrictNumber::ToIntDef(Req.HeaderValue("total"), 0);
    result.FtotalReg = TStrictNumber::ToIntDef(Req.HeaderValue("totalReg"), 0);
    return result;
}

void SetTotalPage(TRequestRef ARequisaoHashCode, const TKvpaginate& APaginate) {
    TRequestView* request = ARequisaoHashCode.View();
    if (request == nullptr)
        return;
    request->StoreHeader("total", std::to_string(APaginate.Ftotal));
    request->StoreHeader("totalReg", std::to_string(APaginate.FtotalReg));
}

}  // namespace TmakePaginate

namespace TLibFunctionsDatabase {

std::string getpaginateHeader(TRequestRef ARequisaoHashCode, bool ACountRegisters,
                              bool AuseDistinct, int AServerVersion) {
    return getpaginateHeader(GetPaginate(ARequisaoHashCode), ACountRegisters, AuseDistinct,
                             nullptr, AServerVersion);
}

std::string getpaginateHeader(TRequestRef ARequisaoHashCode, bool ACountRegisters,
                              bool AuseDistinct, TBoundValues& AValues, int AServerVersion) {
    return getpaginateHeader(GetPaginate(ARequisaoHashCode), ACountRegisters, AuseDistinct,
                             &AValues, AServerVersion);
}

std::string getpaginateHeader(const TKvpaginate& APaginate, bool ACountRegisters,
                              bool AuseDistinct, TBoundValues* AValues, int AServerVersion) {
    const TKvpaginate& paginate = APaginate;
    if (!paginate.Fpaginate || paginate.Foffset <= 0)
        return {};
    const int version = AServerVersion == 0 ? CurrentServerVersion() : AServerVersion;
    // 64 bits: a large page number must not wrap around into a valid SKIP.
    const int64_t skip = (static_cast<int64_t>(paginate.Fpage) - 1) * paginate.Foffset;
    const std::string first = paginateDetail::PageValue(paginate.Foffset, "FLT_FIRST", AValues);
    std::string header =
        " first " + first + " skip " + paginateDetail::PageValue(skip, "FLT_SKIP", AValues);
    if (AuseDistinct)
        header += " DISTINCT ";
    if (ACountRegisters && version > 2)
        header += " COUNT(*) OVER() QTD_REGISTROS, ";
    return header;
}

std::string getpaginateHeader(TRequestRef ARequisaoHashCode) {
    return getpaginateHeader(ARequisaoHashCode, false, false);
}

void getpaginateCount(TRequestRef ARequisaoHashCode, int ACountRegistros) {
    const TKvpaginate paginate = GetPaginate(ARequisaoHashCode);
    if (paginate.Fpaginate)
        paginateDetail::StoreTotals(ARequisaoHashCode, paginate, ACountRegistros);
}

namespace pagedListDetail {

void CountRows(TRequestRef ARequisaoHashCode, IConnection& Aconnection, const std::string& ACampo,
               const std::string& ATabela, const std::string& AWhere,
               const TBoundValues* AValues) {
    const TKvpaginate paginate = GetPaginate(ARequisaoHashCode);
    if (!paginate.Fpaginate)
        return;
    const bool isSelect = TAscii::Upper(TAscii::Trim(ATabela)).starts_with("SELECT");
    std::string sql =
        "SELECT COUNT(" + ACampo + ") QTD FROM " + (isSelect ? "( " + ATabela + " )" : ATabela);
    if (!AWhere.empty())
        sql += " WHERE " + AWhere;
    const TFieldValue count =
        paginateDetail::Open(Aconnection, sql, AValues)->DataSet().ValueByName("QTD");
    paginateDetail::StoreTotals(ARequisaoHashCode, paginate,
                                paginateDetail::ClampToInt(count.AsInteger()));
}

std::shared_ptr<IDataSet> PageList(TRequestRef ARequisaoHashCode, IConnection& Aconnection,
                                   const std::string& AInnerSelect, const std::string& ACondition,
                                   const std::string& AOrder, TBoundValues* AValues,
                                   int AServerVersion);

}  // namespace pagedListDetail

void getpaginateCount(TRequestRef ARequisaoHashCode, IConnection& Aconnection,
                      const std::string& ACampo, const std::string& ATabela,
                      const std::string& AWhere) {
    pagedListDetail::CountRows(ARequisaoHashCode, Aconnection, ACampo, ATabela, AWhere, nullptr);
}

void getpaginateCount(TRequestRef ARequisaoHashCode, IConnection& Aconnection,
                      const std::string& ASQL) {
    const TKvpaginate paginate = GetPaginate(ARequisaoHashCode);
    if (!paginate.Fpaginate)
        return;
    const int rows = Aconnection.GetDataSet(ASQL)->DataSet().RecordCount();
    paginateDetail::StoreTotals(ARequisaoHashCode, paginate, rows);
}

std::shared_ptr<IDataSet> getpaginateList(TRequestRef ARequisaoHashCode, IConnection& Aconnection,
                                          const std::string& AInnerSelect, int AServerVersion) {
    return getpaginateList(ARequisaoHashCode, Aconnection, AInnerSelect, "", "", AServerVersion);
}

std::shared_ptr<IDataSet> getpaginateList(TRequestRef ARequisaoHashCode, IConnection& Aconnection,
                                          const std::string& AInnerSelect,
                                          const std::string& ACondition,
                                          const std::string& AOrder, int AServerVersion) {
    return pagedListDetail::PageList(ARequisaoHashCode, Aconnection, AInnerSelect, ACondition, AOrder, nullptr,
                    AServerVersion);
}

std::shared_ptr<IDataSet> getpaginateList(TRequestRef ARequisaoHashCode, IConnection& Aconnection,
                                          const std::string& AInnerSelect,
                                          const std::string& ACondition,
                                          const std::string& AOrder, TBoundValues& AValues,
                                          int AServerVersion) {
    return pagedListDetail::PageList(ARequisaoHashCode, Aconnection, AInnerSelect, ACondition, AOrder, &AValues,
                    AServerVersion);
}

namespace pagedListDetail {

std::shared_ptr<IDataSet> PageList(TRequestRef ARequisaoHashCode, IConnection& Aconnection,
                                   const std::string& AInnerSelect, const std::string& ACondition,
                                   const std::string& AOrder, TBoundValues* AValues,
                                   int AServerVersion) {
    const std::string where = ACondition.empty() ? std::string() : " WHERE " + ACondition;
    const std::string sql =
        " SELECT " +
        getpaginateHeader(GetPaginate(ARequisaoHashCode), true, false, AValues, AServerVersion) +
        " TMP.* FROM (" + AInnerSelect + ") TMP " + where + AOrder;
    std::shared_ptr<IDataSet> dataSet = paginateDetail::Open(Aconnection, sql, AValues);
    TClientDataSet& rows = dataSet->DataSet();
    const int countColumn = rows.FieldIndex("QTD_REGISTROS");
    if (countColumn >= 0 && !rows.IsEmpty()) {
        rows.First();
        getpaginateCount(ARequisaoHashCode,
                         paginateDetail::ClampToInt(rows.Value(countColumn).AsInteger()));
    } else if (ACondition.empty()) {
        // Firebird 2 has no window count, and an empty page has no row to carry it: the totals
        // then come from a count, never from what the client last reported.
        CountRows(ARequisaoHashCode, Aconnection, "*", AInnerSelect, "", AValues);
    } else {
        CountRows(ARequisaoHashCode, Aconnection, "*", "(" + AInnerSelect + ") TMP", ACondition,
                  AValues);
    }
    rows.First();
    return dataSet;
}

}  // namespace pagedListDetail

}  // namespace TLibFunctionsDatabase
