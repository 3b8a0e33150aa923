#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Json.hpp"
#include "framework/RequestRef.hpp"
#include "server/http/RequestContext.hpp"
#include "server/http/RequestUser.hpp"

// ASCII case-insensitive ordering, for header names.
struct TCaseInsensitiveLess {
    bool operator()(std::string_view a, std::string_view b) const;
    using is_transparent = void;
};

// Header names compare without regard to letter case, as HTTP wants.
using THeaderMap = std::map<std::string, std::string, TCaseInsensitiveLess>;
using TValueMap = std::map<std::string, std::string>;

// An uploaded file as the transport wrote it to disk while it arrived. The file is removed
// when the last part that holds it goes, unless someone moved it away before.
class TSpooledFile {
public:
    TSpooledFile(std::string APath, size_t ASize) : FPath(std::move(APath)), FSize(ASize) {}
    ~TSpooledFile();
    TSpooledFile(const TSpooledFile&) = delete;
    TSpooledFile& operator=(const TSpooledFile&) = delete;
    const std::string& Path() const { return FPath; }
    size_t Size() const { return FSize; }

private:
    std::string FPath;
    size_t FSize;
};

// One part of a multipart form-data body: a form field (no file name) or an uploaded file.
struct TMultipartPart {
    std::string Name;         // the form field's name
    std::string FileName;     // the file name as the client sent it; empty for a plain field
    std::string ContentType;  // the part's own content type, when it gave one
    std::string Content;      // a plain field's value (an uploaded file is in Spooled)
    std::shared_ptr<const TSpooledFile> Spooled;  // an uploaded file's bytes, on disk

    // The part's size in bytes: the spooled file's, or the field's.
    size_t Size() const { return Spooled ? Spooled->Size() : Content.size(); }
};

// One incoming HTTP request as the handlers and middlewares see it. The transport fills it;
// the router adds the route parameters; the JSON body member adds the parsed body.
class THorseRequest : public TRequestView {
public:
    std::string Method;    // upper case: "GET", "POST", ...
    std::string PathInfo;  // the decoded path, without the query string
    THeaderMap Headers;    // one value per name (a repeated header keeps the last value)
    TValueMap Query;       // query parameters, names as sent; a repeated name keeps the first
    TValueMap Params;      // route parameters (":id" gives "id")
    std::string RawBody;  // empty for a multipart form-data body, which arrives as Parts
    std::vector<TMultipartPart> Parts;  // in the order of the body
    std::optional<TJson> JsonBody;  // set when the body was parsed as JSON
    std::string RemoteAddr;         // the connection's peer address
    std::string RemoteHost;
    // Set by the authorisation check once it has verified the bearer token's signature and
    // expiry; only then may the token choose the request's database login.
    bool TokenVerified = false;
    // Set by the Basic credential check of the login route: the user row whose password it
    // checked, from which the login builds the token's claims.
    std::optional<int> AuthenticatedUserId;

    // Who the request acts for and on which entity, as the entity-access check resolved them
    // from the verified token; nullptr until then (and on the open and token routes).
    const TRequestIdentity* Identity() const { return FIdentity ? &*FIdentity : nullptr; }
    // Only a request whose token was verified takes an identity: raises otherwise, so nothing
    // the client sent can stand for one.
    void SetIdentity(TRequestIdentity AIdentity);

    // The request's context as the context reader computed it at its first read (ContextOf,
    // server/core); empty before that and again once a header changed through SetHeader.
    const std::optional<TKvDadosCompetencia>& KeptContext() const { return FContext; }
    void KeepContext(TKvDadosCompetencia AContext) const { FContext = std::move(AContext); }

    // The value of a header, or an empty text when absent.
    std::string Header(std::string_view name) const;
    bool HasHeader(std::string_view name) const;
    // Replaces (or adds) a header; later members read what earlier ones wrote here.
    void SetHeader(const std::string& name, const std::string& value);
    std::string QueryValue(std::string_view name) const;
    std::string Param(std::string_view name) const;
    std::string ContentType() const { return Header("Content-Type"); }

    // What the helpers below this layer read of it (TRequestView).
    bool Stored() const override { return false; }
    const std::string& Path() const override { return PathInfo; }
    const std::map<std::string, std::string>& QueryValues() const override { return Query; }
    std::string HeaderValue(const std::string& AName) const override { return Header(AName); }
    void StoreHeader(const std::string& AName, const std::string& AValue) override {
        SetHeader(AName, AValue);
    }
    bool TokenChecked() const override { return TokenVerified; }
    std::string PeerAddress() const override { return RemoteAddr; }

private:
    std::optional<TRequestIdentity> FIdentity;
    mutable std::optional<TKvDadosCompetencia> FContext;
};
