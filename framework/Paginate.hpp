#pragma once
#include "framework/RequestRef.hpp"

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
TKvpaginate kvPaginate(const THorseRequest& Req);
TKvpaginate kvPaginateRequest(const TRequestContent& Req);
// Writes "total" and "totalReg" back into the request's headers, from where the envelope
// reads them.
void SetTotalPage(TRequestRef ARequisaoHashCode, const TKvpaginate& APaginate);
}  // namespace TmakePaginate
