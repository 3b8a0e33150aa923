#pragma once
#include <optional>
#include <string>
#include <vector>

#include "framework/DataSet.hpp"
#include "framework/RequestRef.hpp"


// Outgoing HTTP calls: to sibling servers of the installation, the maker's gateway and agent,
// the audit court's e-Sfinge service and the e-signature service. Every call builds its own
// libcurl handle, so calls run in parallel on any thread. TLS peers and host names are always
// verified against the system's certificate store.

enum class TTipoRequisicao { trGet, trPost, trPut, trPatch, trDelete, trDownload };

// Lines "name=value"; a line without "=" is ignored where pairs are read.
using TNameValueLines = std::vector<std::string>;

// One outgoing request. A record is prepared (its default state is the platform's "new"),
// filled by the caller, sent once and cleared by the sender.
struct TRecSendRequest {
    std::optional<TNameValueLines> FHeader = TNameValueLines{};
    std::optional<TNameValueLines> FParams = TNameValueLines{};
    std::optional<TNameValueLines> FQuery = TNameValueLines{};
    bool FcanClear = true;
    TTipoRequisicao TipoRequisicao = TTipoRequisicao::trGet;
    std::string BaseURL;
    std::string EndPoint;
    // The whole Authorization value, scheme word included by the caller.
    std::string Token;
    std::string Body;
    std::string ContentType;  // empty: "application/json"
    std::string Accept = "*/*";
    int TimeOut = 60000;  // milliseconds
    bool BasicAutorization = false;
    std::string BasicAutorizationUser;
    std::string BasicAutorizationPassWord;
    bool TerminarComBarra = true;
    // Host header and TLS host name of the HTTP/1.1 senders (sendRequestIndy...).
    std::string Host;
    std::string FileName;
    std::string FilePath;
    // Header values go percent-encoded; false sends them as they are.
    bool EncodeHeader = true;
    // Carried for the caller; the senders do not read it.
    TRequestRef Request;

    // A fresh record with the defaults above.
    static TRecSendRequest New() { return {}; }
    // When FcanClear: empties and frees the three lists.
    void clear();
    // The request headers of sibling-server calls: "sistema" and "server".
    void setHeaderServer(const std::string& AidSistema, const std::string& AServer);
    // The query list, created on first use.
    TNameValueLines& GetQuery();
};

struct TRecResponse {
    int StatusCode = 0;
    std::string Content;
    std::string Headers;
};

// The parts of a multipart form-data body.
class TMultipartFormData {
public:
    struct TPart {
        std::string Name;
        std::string Value;     // the field's value; unused for a file
        std::string FilePath;  // a file read when the body is sent; empty for a field
        std::string ContentType;
    };

    void AddField(const std::string& AField, const std::string& AValue);
    // The part's file name is the file's name without its folder.
    void AddFile(const std::string& AFieldName, const std::string& AFilePath,
                 const std::string& AContentType = "");
    const std::vector<TPart>& Parts() const { return FParts; }

private:
    std::vector<TPart> FParts;
};

namespace TLibFunctions {

// The sender in use. An HTTP error status is no failure (the caller reads StatusCode);
// connection, time-out and TLS failures throw std::runtime_error with their message, as does
// trDownload, which this sender does not serve. Answers in gzip are decoded. Time-out:
// TimeOut ms for the connection and for the whole exchange, 5000 ms when TimeOut is 0 or
// negative. Header values go percent-encoded unless EncodeHeader is false; query values are
// percent-encoded and the query follows a "/". A GET goes without body. With AprintBody, in the
// homologation environment the body is logged (secret members masked) before it is sent. The
// record is cleared afterwards.
TRecResponse sendRequest(TRecSendRequest& AParams, bool AprintBody = false);

// Sends through sendRequest (body logged in homologation) and loads the answer's "data" into
// ADataSet: an array as rows, an object as its first member's array or else as one row, with
// field types when the answer holds the word "fieldtypes". A status other than 200 and 201
// throws std::runtime_error with the answer's body; an empty body leaves ADataSet as it was.
void get(TRecSendRequest& AParams, TClientDataSet& ADataSet);

// HTTP/1.1 without gzip; TimeOut is a read time-out (no data for that long), 5000 ms when
// below 1. Content type with charset utf-8; parameters not sent; the query list appended
// unencoded; a body for POST, PUT, PATCH and DELETE. trDownload sends nothing and returns an
// empty response. Failures other than an HTTP status throw; no headers are returned.
TRecResponse sendRequestIndy(TRecSendRequest& AParams);

// Connection time-out TimeOut (5000 ms when below 1); header "Accept-Charset: UTF-8"; the
// Token, when given, replaces basic authentication as the Authorization value. POST sends
// AMultipart when given, else Body; PUT, PATCH and DELETE go without body. trDownload GETs into
// the file FileName in FilePath. No failure is thrown: one becomes the content, with status 0.
// Headers returns only the value of the "location" header.
TRecResponse SendRequestMultiPart(TRecSendRequest& AParams,
                                  const TMultipartFormData* AMultipart = nullptr);

// HTTP/1.1, read time-out as sendRequestIndy; content type "application/x-www-form-urlencoded"
// with charset utf-8 unless the multipart body sets its own. POST, PUT and PATCH send
// AMultPartForm; DELETE goes without body; trDownload sends nothing. An error answer that is a
// JSON object comes back compact. Other failures throw; no headers are returned.
TRecResponse sendRequestIndyMultiPart(TRecSendRequest& AParams,
                                      const TMultipartFormData* AMultPartForm = nullptr);

// The record's clear, ignoring failures; every sender calls it when it ends.
void doAfeterRequest(TRecSendRequest& AParams);
// Frees the header and parameter lists (not the query list) whatever FcanClear says.
TRecResponse ClearParams(TRecSendRequest& AParams);
// True when the content type of the incoming request starts with "multipart/form-data",
// letter case aside.
bool isMultiPartForm(const TRequestView& AReq);

}  // namespace TLibFunctions
