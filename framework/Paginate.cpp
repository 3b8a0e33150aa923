#include "framework/Paginate.hpp"

#include <string>

#include "framework/StrictNumber.hpp"
#include "server/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"

namespace paginateDetail {

bool IsTrueText(const std::string& AText) {
    std::string lower = AText;
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return lower == "true";
}

// Read straight from the map: the snapshot's class lives in the server library, which this
// one does not link.
std::string StoredHeader(const TRequestContent& Req, const std::string& AName) {
    auto it = Req.header.find(AName);
    return it == Req.header.end() ? std::string() : it->second;
}

int PageFromText(const std::string& AText) {
    int page = TStrictNumber::ToIntDef(AText, 1);
    return page == 0 ? 1 : page;
}

}  // namespace paginateDetail

TKvpaginate GetPaginate(TRequestRef ARequisaoHashCode) {
    if (ARequisaoHashCode.Live() != nullptr)
        return TmakePaginate::kvPaginate(*ARequisaoHashCode.Live());
    if (ARequisaoHashCode.Snapshot() != nullptr)
        return TmakePaginate::kvPaginateRequest(*ARequisaoHashCode.Snapshot());
    return TKvpaginate::New();
}

namespace TmakePaginate {

TKvpaginate kvPaginate(const THorseRequest& Req) {
    TKvpaginate result = TKvpaginate::New();
    if (Req.PathInfo == "/")
        return result;

    result.Fpaginate =
        Req.HasHeader("KV-Paginate") && paginateDetail::IsTrueText(Req.Header("KV-Paginate"));
    result.Foffset = TStrictNumber::ToIntDef(Req.Header("offset"), 0);
    result.Fpage = paginateDetail::PageFromText(Req.Header("page"));
    result.Ftotal = TStrictNumber::ToIntDef(Req.Header("total"), 0);
    result.FtotalReg = TStrictNumber::ToIntDef(Req.Header("totalReg"), 0);
    return result;
}

// The stored names are lower case, yet "totalReg" is looked up as written: a client's
// "totalReg" is not seen here, the one SetTotalPage wrote is.
TKvpaginate kvPaginateRequest(const TRequestContent& Req) {
    TKvpaginate result = TKvpaginate::New();
    if (Req.PathInfo == "/")
        return result;

    result.Fpaginate = !paginateDetail::StoredHeader(Req, "kv-paginate").empty();
    result.Foffset = TStrictNumber::ToIntDef(paginateDetail::StoredHeader(Req, "offset"), 0);
    result.Fpage = paginateDetail::PageFromText(paginateDetail::StoredHeader(Req, "page"));
    result.Ftotal = TStrictNumber::ToIntDef(paginateDetail::StoredHeader(Req, "total"), 0);
    result.FtotalReg = TStrictNumber::ToIntDef(paginateDetail::StoredHeader(Req, "totalReg"), 0);
    return result;
}

void SetTotalPage(TRequestRef ARequisaoHashCode, const TKvpaginate& APaginate) {
    const std::string total = std::to_string(APaginate.Ftotal);
    const std::string totalReg = std::to_string(APaginate.FtotalReg);

    if (THorseRequest* live = ARequisaoHashCode.Live()) {
        live->SetHeader("total", total);
        live->SetHeader("totalReg", totalReg);
        return;
    }
    if (TRequestContent* snapshot = ARequisaoHashCode.Snapshot()) {
        snapshot->header["total"] = total;
        snapshot->header["totalReg"] = totalReg;
        // Totals computed in a job also reach the live request while it is still answering.
        if (snapshot->RequestReference != nullptr) {
            snapshot->RequestReference->SetHeader("total", total);
            snapshot->RequestReference->SetHeader("totalReg", totalReg);
        }
    }
}

}  // namespace TmakePaginate
