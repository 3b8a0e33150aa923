#pragma once
// Many helpers accept "the request": either the live HTTP request or a stored snapshot of it
// (what jobs and reports carry), or nothing at all. TRequestRef is that argument.
//
// This library sits below the HTTP layer and the request snapshot, so it sees both through
// TRequestView: the few things the helpers here read and write of a request (paging headers,
// the bearer token, the caller's address). THorseRequest and TRequestContent implement it.
#include <cstddef>
#include <map>
#include <string>

class TRequestView {
public:
    virtual ~TRequestView() = default;

    // True for a stored snapshot, whose names are lower case and whose values were copied
    // when the request arrived; false for the live request.
    virtual bool Stored() const = 0;
    virtual const std::string& Path() const = 0;
    // The query values, names as the request keeps them (live: as sent; stored: lower case).
    virtual const std::map<std::string, std::string>& QueryValues() const = 0;
    // A header's value, empty when absent: live requests find names without regard to
    // letter case, snapshots only as stored (lower case).
    virtual std::string HeaderValue(const std::string& AName) const = 0;
    // Writes a header later readers of the request see (a snapshot also writes it into the
    // live request it was taken from while that one is still answering).
    virtual void StoreHeader(const std::string& AName, const std::string& AValue) = 0;
    // Whether the authorisation check verified the bearer token (live requests only: a
    // snapshot's token was verified when it was taken).
    virtual bool TokenChecked() const = 0;
    // The connection's peer address; empty for a snapshot.
    virtual std::string PeerAddress() const = 0;
};

class TRequestRef {
public:
    TRequestRef() = default;
    TRequestRef(std::nullptr_t) {}
    TRequestRef(TRequestView& AView) : FView(&AView) {}
    TRequestRef(TRequestView* AView) : FView(AView) {}

    TRequestView* View() const { return FView; }
    bool Empty() const { return FView == nullptr; }

private:
    TRequestView* FView = nullptr;
};

// The request's own query values (what a route reads its list's filter from); none without a
// request.
inline const std::map<std::string, std::string>& RequestQuery(TRequestRef ARequest) {
    static const std::map<std::string, std::string> kNone;
    return ARequest.View() != nullptr ? ARequest.View()->QueryValues() : kNone;
}
