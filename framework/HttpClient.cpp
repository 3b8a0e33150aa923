#include "framework/HttpClient.hpp"

#include <curl/curl.h>
#include <openssl/evp.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/DataSetRows.hpp"
#include "framework/Json.hpp"
#include "framework/Logs.hpp"
#include "framework/SystemConfig.hpp"

namespace HttpClientDetail {

using TClock = std::chrono::steady_clock;

void GlobalInit() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// "name=value" split at the first "="; nullopt for a line without one.
std::optional<std::pair<std::string, std::string>> SplitPair(const std::string& ALine) {
    const size_t equals = ALine.find('=');
    if (equals == std::string::npos)
        return std::nullopt;
    return std::make_pair(ALine.substr(0, equals), ALine.substr(equals + 1));
}

// RFC 3986: everything but the unreserved characters as %XX.
std::string PercentEncode(std::string_view AText) {
    static const char hex[] = "0123456789ABCDEF";
    std::string result;
    for (unsigned char c : AText) {
        const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                                (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' ||
                                c == '~';
        if (unreserved) {
            result += static_cast<char>(c);
        } else {
            result += '%';
            result += hex[c >> 4];
            result += hex[c & 0x0F];
        }
    }
    return result;
}

// A header value sent as it is must not be able to start a header of its own.
std::string WithoutLineBreaks(std::string AText) {
    for (char& c : AText) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    return AText;
}

std::string StandardBase64(std::string_view ABytes) {
    std::string encoded((ABytes.size() + 2) / 3 * 4 + 1, '\0');
    const int written = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(encoded.data()),
                                        reinterpret_cast<const unsigned char*>(ABytes.data()),
                                        static_cast<int>(ABytes.size()));
    encoded.resize(written > 0 ? static_cast<size_t>(written) : 0);
    return encoded;
}

// Base, then the end point without its leading "/", each ending in "/"; the final "/" goes when
// the caller does not want it.
std::string BuildUrl(const TRecSendRequest& AParams) {
    std::string url = AParams.BaseURL;
    if (url.empty() || url.back() != '/')
        url += '/';
    std::string path = AParams.EndPoint;
    if (!path.empty() && path.front() == '/')
        path.erase(0, 1);
    if (!path.empty() && path.back() != '/')
        path += '/';
    url += path;
    if (!AParams.TerminarComBarra && !url.empty() && url.back() == '/')
        url.pop_back();
    return url;
}

std::string JoinedQuery(const std::optional<TNameValueLines>& ALines, bool AEncodeValues) {
    std::string query;
    if (!ALines)
        return query;
    for (const auto& line : *ALines) {
        if (line.empty())
            continue;
        std::string item = line;
        if (AEncodeValues) {
            const auto pair = SplitPair(line);
            item = pair ? pair->first + "=" + PercentEncode(pair->second) : line;
        }
        if (!query.empty())
            query += '&';
        query += item;
    }
    return query;
}

// "name=value&..." of the parameter list, names and values percent-encoded.
std::string FormPairs(const std::optional<TNameValueLines>& ALines) {
    std::string pairs;
    if (!ALines)
        return pairs;
    for (const auto& line : *ALines) {
        const auto pair = SplitPair(line);
        if (!pair || pair->first.empty())
            continue;
        if (!pairs.empty())
            pairs += '&';
        pairs += PercentEncode(pair->first) + "=" + PercentEncode(pair->second);
    }
    return pairs;
}

// sendRequest appends its query after a "/" when the path does not already end in one.
std::string WithQuery(std::string AUrl, const std::string& AQuery) {
    if (AQuery.empty())
        return AUrl;
    if (AUrl.empty() || AUrl.back() != '/')
        AUrl += '/';
    return AUrl + "?" + AQuery;
}

// ---------------------------------------------------------------------------------------------
// Secrets in the body log

bool IsSecretName(std::string_view AName) {
    static const char* const secrets[] = {"senha",         "password", "passwd", "pwd",
                                          "secret",        "token",    "apikey", "api_key",
                                          "authorization", "api-key"};
    const std::string lower = TAscii::Lower(AName);
    for (const char* secret : secrets) {
        if (lower.find(secret) != std::string::npos)
            return true;
    }
    return false;
}

void MaskJson(TJson& AValue) {
    if (AValue.is_object()) {
        for (auto& [key, member] : AValue.items()) {
            if (IsSecretName(key) && !member.is_null())
                member = "***";
            else
                MaskJson(member);
        }
    } else if (AValue.is_array()) {
        for (auto& element : AValue) MaskJson(element);
    }
}

// The body as it may be written to a log: JSON members and form pairs whose names speak of
// passwords, tokens or keys are replaced by "***".
std::string MaskedBody(const std::string& ABody) {
    TJson json = TJsonText::Parse(ABody);
    if (!json.is_discarded() && json.is_structured()) {
        MaskJson(json);
        return json.dump(-1, ' ', false, TJson::error_handler_t::replace);
    }
    if (ABody.find('=') == std::string::npos ||
        ABody.find_first_of(" \t\r\n{}[]\"") != std::string::npos)
        return ABody;
    std::string masked;
    size_t start = 0;
    while (start <= ABody.size()) {
        size_t end = ABody.find('&', start);
        if (end == std::string::npos)
            end = ABody.size();
        std::string pair = ABody.substr(start, end - start);
        const size_t equals = pair.find('=');
        if (equals != std::string::npos && IsSecretName(pair.substr(0, equals)))
            pair = pair.substr(0, equals + 1) + "***";
        if (start > 0)
            masked += '&';
        masked += pair;
        start = end + 1;
    }
    return masked;
}

// User and password written into a URL stay out of the log.
// The values of the query's "access_token" (the e-signature service's token rides there).
std::string MaskedAccessToken(std::string AUrl) {
    const std::string key = "access_token=";
    for (size_t at = TAscii::Lower(AUrl).find(key); at != std::string::npos;
         at = TAscii::Lower(AUrl).find(key, at + key.size() + 3)) {
        const size_t start = at + key.size();
        const size_t end = AUrl.find_first_of("&#", start);
        AUrl.replace(start, (end == std::string::npos ? AUrl.size() : end) - start, "***");
    }
    return AUrl;
}

std::string MaskedUrl(const std::string& AUrl) {
    const size_t scheme = AUrl.find("://");
    const size_t authority = scheme == std::string::npos ? 0 : scheme + 3;
    const size_t authorityEnd = AUrl.find_first_of("/?#", authority);
    const size_t at =
        AUrl.rfind('@', authorityEnd == std::string::npos ? AUrl.size() : authorityEnd);
    if (at == std::string::npos || at < authority)
        return MaskedAccessToken(AUrl);
    return AUrl.substr(0, authority) + "***" + MaskedAccessToken(AUrl.substr(at));
}

// ---------------------------------------------------------------------------------------------
// One libcurl exchange

class TTransfer {
public:
    explicit TTransfer(const std::string& AUrl) {
        GlobalInit();
        FCurl = curl_easy_init();
        if (!FCurl)
            throw std::runtime_error("Não foi possível iniciar o cliente HTTP");
        FError[0] = '\0';
        curl_easy_setopt(FCurl, CURLOPT_URL, AUrl.c_str());
        curl_easy_setopt(FCurl, CURLOPT_ERRORBUFFER, FError);
        curl_easy_setopt(FCurl, CURLOPT_NOSIGNAL, 1L);
        curl_easy_setopt(FCurl, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(FCurl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        curl_easy_setopt(FCurl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(FCurl, CURLOPT_MAXREDIRS, 10L);
        curl_easy_setopt(FCurl, CURLOPT_SSL_VERIFYPEER, 1L);
        curl_easy_setopt(FCurl, CURLOPT_SSL_VERIFYHOST, 2L);
        curl_easy_setopt(FCurl, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
        curl_easy_setopt(FCurl, CURLOPT_WRITEFUNCTION, &TTransfer::OnBody);
        curl_easy_setopt(FCurl, CURLOPT_WRITEDATA, this);
        curl_easy_setopt(FCurl, CURLOPT_HEADERFUNCTION, &TTransfer::OnHeader);
        curl_easy_setopt(FCurl, CURLOPT_HEADERDATA, this);
        // Bodies go at once; waiting for "100 Continue" only slows the calls down.
        AddLine("Expect:");
    }

    ~TTransfer() {
        curl_easy_cleanup(FCurl);
        curl_slist_free_all(FHeaders);
        curl_slist_free_all(FConnectTo);
        curl_mime_free(FMime);
    }

    TTransfer(const TTransfer&) = delete;
    TTransfer& operator=(const TTransfer&) = delete;

    CURL* Handle() { return FCurl; }

    void AddLine(const std::string& ALine) {
        curl_slist* list = curl_slist_append(FHeaders, ALine.c_str());
        if (!list)
            throw std::runtime_error("Sem memória para os cabeçalhos da requisição");
        FHeaders = list;
    }

    // An empty value needs the "name;" form: "name:" would remove the header.
    void AddHeader(const std::string& AName, const std::string& AValue) {
        const std::string name = TAscii::Trim(WithoutLineBreaks(AName));
        if (name.empty())
            return;
        const std::string value = WithoutLineBreaks(AValue);
        AddLine(value.empty() ? name + ";" : name + ": " + value);
    }

    // The record's header lines.
    void AddHeaders(const TRecSendRequest& AParams) {
        if (!AParams.FHeader)
            return;
        for (const auto& line : *AParams.FHeader) {
            if (const auto pair = SplitPair(line))
                AddHeader(pair->first,
                          AParams.EncodeHeader ? PercentEncode(pair->second) : pair->second);
        }
    }

    void BasicAuthentication(const std::string& AUser, const std::string& APassword) {
        curl_easy_setopt(FCurl, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
        curl_easy_setopt(FCurl, CURLOPT_USERNAME, AUser.c_str());
        curl_easy_setopt(FCurl, CURLOPT_PASSWORD, APassword.c_str());
    }

    void ConnectTimeout(long AMilliseconds) {
        curl_easy_setopt(FCurl, CURLOPT_CONNECTTIMEOUT_MS, AMilliseconds);
    }
    void TotalTimeout(long AMilliseconds) {
        curl_easy_setopt(FCurl, CURLOPT_TIMEOUT_MS, AMilliseconds);
    }
    // No byte moving for that long ends the exchange. libcurl calls the progress function at
    // least once a second, so the limit is kept to about a second.
    void ReadTimeout(long AMilliseconds) {
        FReadTimeout = std::chrono::milliseconds(AMilliseconds);
        curl_easy_setopt(FCurl, CURLOPT_XFERINFOFUNCTION, &TTransfer::OnProgress);
        curl_easy_setopt(FCurl, CURLOPT_XFERINFODATA, this);
        curl_easy_setopt(FCurl, CURLOPT_NOPROGRESS, 0L);
    }

    void Http11() {
        curl_easy_setopt(FCurl, CURLOPT_HTTP_VERSION, static_cast<long>(CURL_HTTP_VERSION_1_1));
    }
    void AcceptGzip() { curl_easy_setopt(FCurl, CURLOPT_ACCEPT_ENCODING, "gzip"); }

    // AHost becomes the name of the URL (Host header, TLS name and certificate check) while the
    // connection still goes to the URL's own host and port.
    void UseHost(const std::string& AUrl, const std::string& AHost) {
        CURLU* parsed = curl_url();
        if (!parsed)
            throw std::runtime_error("Sem memória para a URL");
        struct TFree {
            CURLU* Url;
            ~TFree() { curl_url_cleanup(Url); }
        } release{parsed};
        if (curl_url_set(parsed, CURLUPART_URL, AUrl.c_str(), 0) != CURLUE_OK)
            throw std::runtime_error("URL inválida: " + MaskedUrl(AUrl));
        char* host = nullptr;
        char* port = nullptr;
        curl_url_get(parsed, CURLUPART_HOST, &host, 0);
        curl_url_get(parsed, CURLUPART_PORT, &port, CURLU_DEFAULT_PORT);
        const std::string originalHost = host ? host : "";
        const std::string originalPort = port ? port : "";
        curl_free(host);
        curl_free(port);

        std::string name = AHost;
        const size_t colon = name.rfind(':');
        if (colon != std::string::npos && name.find(']', colon) == std::string::npos)
            name.erase(colon);
        if (curl_url_set(parsed, CURLUPART_HOST, name.c_str(), 0) != CURLUE_OK)
            throw std::runtime_error("Host inválido: " + AHost);
        char* rewritten = nullptr;
        if (curl_url_get(parsed, CURLUPART_URL, &rewritten, 0) != CURLUE_OK)
            throw std::runtime_error("Host inválido: " + AHost);
        FUrl = rewritten;
        curl_free(rewritten);
        curl_easy_setopt(FCurl, CURLOPT_URL, FUrl.c_str());

        FConnectTo = curl_slist_append(
            FConnectTo,
            (name + ":" + originalPort + ":" + originalHost + ":" + originalPort).c_str());
        curl_easy_setopt(FCurl, CURLOPT_CONNECT_TO, FConnectTo);
        AddHeader("Host", AHost);
    }

    void Get() { curl_easy_setopt(FCurl, CURLOPT_HTTPGET, 1L); }

    // AVerb with a body (possibly empty: it still sends "Content-Length: 0").
    void WithBody(const char* AVerb, std::string ABody) {
        FRequestBody = std::move(ABody);
        curl_easy_setopt(FCurl, CURLOPT_POSTFIELDSIZE_LARGE,
                         static_cast<curl_off_t>(FRequestBody.size()));
        curl_easy_setopt(FCurl, CURLOPT_POSTFIELDS, FRequestBody.c_str());
        if (std::string_view(AVerb) != "POST")
            curl_easy_setopt(FCurl, CURLOPT_CUSTOMREQUEST, AVerb);
    }

    void WithoutBody(const char* AVerb) {
        Get();
        if (std::string_view(AVerb) != "GET")
            curl_easy_setopt(FCurl, CURLOPT_CUSTOMREQUEST, AVerb);
    }

    void WithMultipart(const char* AVerb, const TMultipartFormData& AForm) {
        FMime = curl_mime_init(FCurl);
        for (const auto& part : AForm.Parts()) {
            curl_mimepart* mimePart = curl_mime_addpart(FMime);
            curl_mime_name(mimePart, part.Name.c_str());
            if (!part.FilePath.empty()) {
                if (curl_mime_filedata(mimePart, part.FilePath.c_str()) != CURLE_OK)
                    throw std::runtime_error("Não foi possível ler o arquivo " + part.FilePath);
            } else {
                curl_mime_data(mimePart, part.Value.data(), part.Value.size());
            }
            if (!part.ContentType.empty())
                curl_mime_type(mimePart, part.ContentType.c_str());
        }
        curl_easy_setopt(FCurl, CURLOPT_MIMEPOST, FMime);
        if (std::string_view(AVerb) != "POST")
            curl_easy_setopt(FCurl, CURLOPT_CUSTOMREQUEST, AVerb);
    }

    void ToFile(std::ofstream* AFile) { FFile = AFile; }

    // Empty when the exchange went through; the failure's message otherwise.
    std::string Perform() {
        curl_easy_setopt(FCurl, CURLOPT_HTTPHEADER, FHeaders);
        FLastActivity = TClock::now();
        const CURLcode code = curl_easy_perform(FCurl);
        if (code == CURLE_OK)
            return "";
        if (FReadTimedOut)
            return "Read timed out.";
        if (FError[0] != '\0')
            return FError;
        return curl_easy_strerror(code);
    }

    int Status() {
        long status = 0;
        curl_easy_getinfo(FCurl, CURLINFO_RESPONSE_CODE, &status);
        return static_cast<int>(status);
    }

    const std::string& Content() const { return FBody; }

    // "Name=Value" lines of the final answer.
    std::string HeadersText() const {
        std::string text;
        for (const auto& [name, value] : FResponseHeaders) {
            if (!text.empty())
                text += '\n';
            text += name + "=" + value;
        }
        return text;
    }

    std::string HeaderValue(std::string_view AName) const {
        const std::string wanted = TAscii::Lower(AName);
        for (const auto& [name, value] : FResponseHeaders) {
            if (TAscii::Lower(name) == wanted)
                return value;
        }
        return "";
    }

private:
    static size_t OnBody(char* AData, size_t ASize, size_t ACount, void* AThis) {
        auto* self = static_cast<TTransfer*>(AThis);
        const size_t bytes = ASize * ACount;
        self->FLastActivity = TClock::now();
        if (self->FFile) {
            self->FFile->write(AData, static_cast<std::streamsize>(bytes));
            return *self->FFile ? bytes : 0;
        }
        self->FBody.append(AData, bytes);
        return bytes;
    }

    static size_t OnHeader(char* AData, size_t ASize, size_t ACount, void* AThis) {
        auto* self = static_cast<TTransfer*>(AThis);
        const size_t bytes = ASize * ACount;
        self->FLastActivity = TClock::now();
        const std::string line = TAscii::Trim(std::string_view(AData, bytes));
        // A status line opens the headers of another answer (a redirect, an interim answer).
        if (line.rfind("HTTP/", 0) == 0) {
            self->FResponseHeaders.clear();
            self->FBody.clear();
        } else if (const size_t colon = line.find(':'); colon != std::string::npos) {
            self->FResponseHeaders.emplace_back(TAscii::Trim(line.substr(0, colon)),
                                                TAscii::Trim(line.substr(colon + 1)));
        }
        return bytes;
    }

    static int OnProgress(void* AThis, curl_off_t, curl_off_t ADownloaded, curl_off_t,
                          curl_off_t AUploaded) {
        auto* self = static_cast<TTransfer*>(AThis);
        const auto now = TClock::now();
        if (ADownloaded != self->FDownloaded || AUploaded != self->FUploaded) {
            self->FDownloaded = ADownloaded;
            self->FUploaded = AUploaded;
            self->FLastActivity = now;
            return 0;
        }
        if (now - self->FLastActivity > self->FReadTimeout) {
            self->FReadTimedOut = true;
            return 1;
        }
        return 0;
    }

    CURL* FCurl = nullptr;
    curl_slist* FHeaders = nullptr;
    curl_slist* FConnectTo = nullptr;
    curl_mime* FMime = nullptr;
    char FError[CURL_ERROR_SIZE];
    std::string FUrl;
    std::string FRequestBody;
    std::string FBody;
    std::vector<std::pair<std::string, std::string>> FResponseHeaders;
    std::ofstream* FFile = nullptr;
    std::chrono::milliseconds FReadTimeout{0};
    TClock::time_point FLastActivity = TClock::now();
    curl_off_t FDownloaded = 0;
    curl_off_t FUploaded = 0;
    bool FReadTimedOut = false;
};

// Every sender ends by clearing its record, whatever happened.
struct TAfterRequest {
    TRecSendRequest& Params;
    ~TAfterRequest() { TLibFunctions::doAfeterRequest(Params); }
};

const char* VerbOf(TTipoRequisicao AType) {
    switch (AType) {
        case TTipoRequisicao::trGet:
        case TTipoRequisicao::trDownload:
            return "GET";
        case TTipoRequisicao::trPost:
            return "POST";
        case TTipoRequisicao::trPut:
            return "PUT";
        case TTipoRequisicao::trPatch:
            return "PATCH";
        case TTipoRequisicao::trDelete:
            return "DELETE";
    }
    return "GET";
}

std::string ContentTypeOf(const TRecSendRequest& AParams) {
    return AParams.ContentType.empty() ? "application/json" : AParams.ContentType;
}

std::string WithCharset(const std::string& AContentType) {
    return TAscii::ContainsNoCase(AContentType, "charset") ? AContentType
                                                           : AContentType + "; charset=utf-8";
}

std::string AcceptOf(const TRecSendRequest& AParams) {
    return AParams.Accept.empty() ? "*/*" : AParams.Accept;
}

// The read time-out of the HTTP/1.1 senders.
long ReadLimit(int ATimeOut) {
    return ATimeOut < 1 ? 5000 : ATimeOut;
}

}  // namespace HttpClientDetail

// ---------------------------------------------------------------------------------------------
// Record

void TRecSendRequest::clear() {
    if (!FcanClear)
        return;
    FHeader.reset();
    FParams.reset();
    FQuery.reset();
}

void TRecSendRequest::setHeaderServer(const std::string& AidSistema, const std::string& AServer) {
    if (!FHeader)
        FHeader.emplace();
    FHeader->push_back("sistema=" + AidSistema);
    FHeader->push_back("server=" + AServer);
}

TNameValueLines& TRecSendRequest::GetQuery() {
    if (!FQuery)
        FQuery.emplace();
    return *FQuery;
}

void TMultipartFormData::AddField(const std::string& AField, const std::string& AValue) {
    FParts.push_back({AField, AValue, "", ""});
}

void TMultipartFormData::AddFile(const std::string& AFieldName, const std::string& AFilePath,
                                 const std::string& AContentType) {
    FParts.push_back({AFieldName, "", AFilePath, AContentType});
}

// ---------------------------------------------------------------------------------------------
// Senders

namespace TLibFunctions {

TRecResponse sendRequest(TRecSendRequest& AParams, bool AprintBody) {
    using namespace HttpClientDetail;
    TAfterRequest after{AParams};
    if (AParams.TipoRequisicao == TTipoRequisicao::trDownload)
        throw std::runtime_error(
            "sendRequest não faz downloads (trDownload): use SendRequestMultiPart");
    const std::string verb = VerbOf(AParams.TipoRequisicao);
    const std::string url = BuildUrl(AParams);
    const long timeOut = AParams.TimeOut > 0 ? AParams.TimeOut : 5000;

    // Parameters go in the URL, except for a POST, PUT or PATCH without body, which carries
    // them as its form.
    const bool bodyVerb = verb == "POST" || verb == "PUT" || verb == "PATCH";
    const bool paramsAsForm = bodyVerb && AParams.Body.empty();
    std::string query = JoinedQuery(AParams.FQuery, true);
    if (!paramsAsForm) {
        const std::string params = FormPairs(AParams.FParams);
        if (!params.empty())
            query += (query.empty() ? "" : "&") + params;
    }
    const std::string fullUrl = WithQuery(url, query);

    TTransfer transfer(fullUrl);
    transfer.AcceptGzip();
    transfer.ConnectTimeout(timeOut);
    transfer.TotalTimeout(timeOut);
    transfer.AddHeader("Accept", AcceptOf(AParams));
    transfer.AddHeaders(AParams);
    if (!AParams.Token.empty())
        transfer.AddHeader("Authorization", AParams.Token);
    if (AParams.BasicAutorization)
        transfer.BasicAuthentication(AParams.BasicAutorizationUser,
                                     AParams.BasicAutorizationPassWord);

    // A GET carries no body: servers do not read one, and its bytes would be taken for
    // the next request on the connection.
    if (!AParams.Body.empty() && verb != "GET") {
        if (AprintBody && Settings().Ambiente == 1)
            PrintLogs(Tlogs{"[TLibFunctions.sendRequest " + MaskedUrl(url) + "]",
                            MaskedBody(AParams.Body)},
                      true);
        transfer.AddHeader("Content-Type", ContentTypeOf(AParams));
        transfer.WithBody(verb.c_str(), AParams.Body);
    } else if (paramsAsForm) {
        const std::string form = FormPairs(AParams.FParams);
        transfer.AddHeader("Content-Type", form.empty() ? ContentTypeOf(AParams)
                                                        : "application/x-www-form-urlencoded");
        transfer.WithBody(verb.c_str(), form);
    } else {
        transfer.WithoutBody(verb.c_str());
    }

    const std::string failure = transfer.Perform();
    if (!failure.empty())
        throw std::runtime_error(failure);
    return TRecResponse{transfer.Status(), transfer.Content(), transfer.HeadersText()};
}

void get(TRecSendRequest& AParams, TClientDataSet& ADataSet) {
    const TRecResponse response = sendRequest(AParams, true);
    if (response.StatusCode != 200 && response.StatusCode != 201)
        throw std::runtime_error(response.Content);
    if (TAscii::Trim(response.Content).empty())
        return;
    const TJson body = TJsonText::ParseStrict(response.Content);
    if (!body.is_object())
        throw std::runtime_error("A resposta não é um objeto JSON");
    const auto data = body.find("data");
    if (data == body.end())
        return;
    TJson rows;
    if (data->is_object())
        rows = !data->empty() && data->begin()->is_array() ? *data->begin() : *data;
    else if (data->is_array())
        rows = *data;
    else
        return;
    JsonToDataSet(rows, ADataSet, TAscii::ContainsNoCase(response.Content, "fieldtypes"));
}

}  // namespace TLibFunctions

namespace HttpClientDetail {

// What the two HTTP/1.1 senders set alike: version, read limit, host, accept, headers and the
// two ways of authenticating.
void PrepareHttp11(TTransfer& transfer, const TRecSendRequest& AParams, const std::string& url) {
    transfer.Http11();
    transfer.ReadTimeout(ReadLimit(AParams.TimeOut));
    if (!AParams.Host.empty())
        transfer.UseHost(url, AParams.Host);
    transfer.AddHeader("Accept", AcceptOf(AParams));
    transfer.AddHeaders(AParams);
    if (!AParams.Token.empty())
        transfer.AddHeader("Authorization", AParams.Token);
    if (AParams.BasicAutorization)
        transfer.BasicAuthentication(AParams.BasicAutorizationUser,
                                     AParams.BasicAutorizationPassWord);
}

}  // namespace HttpClientDetail

namespace TLibFunctions {

TRecResponse sendRequestIndy(TRecSendRequest& AParams) {
    using namespace HttpClientDetail;
    TAfterRequest after{AParams};
    if (AParams.TipoRequisicao == TTipoRequisicao::trDownload)
        return {};
    const std::string verb = VerbOf(AParams.TipoRequisicao);
    std::string url = BuildUrl(AParams);
    const std::string query = JoinedQuery(AParams.FQuery, false);
    if (!query.empty())
        url += "?" + query;

    TTransfer transfer(url);
    PrepareHttp11(transfer, AParams, url);

    const bool bodyVerb = verb == "POST" || verb == "PUT" || verb == "PATCH";
    if (bodyVerb || (verb == "DELETE" && !AParams.Body.empty())) {
        transfer.AddHeader("Content-Type", WithCharset(ContentTypeOf(AParams)));
        transfer.WithBody(verb.c_str(), AParams.Body);
    } else {
        transfer.WithoutBody(verb.c_str());
    }

    const std::string failure = transfer.Perform();
    if (!failure.empty())
        throw std::runtime_error(failure);
    return TRecResponse{transfer.Status(), transfer.Content(), ""};
}

TRecResponse SendRequestMultiPart(TRecSendRequest& AParams, const TMultipartFormData* AMultipart) {
    using namespace HttpClientDetail;
    TAfterRequest after{AParams};
    try {
        const std::string verb = VerbOf(AParams.TipoRequisicao);
        const std::string url = BuildUrl(AParams);

        TTransfer transfer(url);
        transfer.ConnectTimeout(ReadLimit(AParams.TimeOut));
        // The platform client's own response time-out, so that a silent peer cannot hold the
        // call for ever.
        transfer.ReadTimeout(60000);
        transfer.AddHeader("Accept", AcceptOf(AParams));
        transfer.AddHeader("Accept-Charset", "UTF-8");
        transfer.AddHeaders(AParams);
        if (!AParams.Token.empty())
            transfer.AddHeader("Authorization", AParams.Token);
        else if (AParams.BasicAutorization)
            transfer.AddHeader("Authorization",
                               "Basic " + StandardBase64(AParams.BasicAutorizationUser + ":" +
                                                         AParams.BasicAutorizationPassWord));

        std::ofstream file;
        switch (AParams.TipoRequisicao) {
            case TTipoRequisicao::trPost:
                if (AMultipart) {
                    transfer.WithMultipart("POST", *AMultipart);
                } else {
                    transfer.AddHeader("Content-Type", ContentTypeOf(AParams));
                    transfer.WithBody("POST", AParams.Body);
                }
                break;
            case TTipoRequisicao::trPut:
            case TTipoRequisicao::trPatch:
                transfer.AddHeader("Content-Type", ContentTypeOf(AParams));
                transfer.WithBody(verb.c_str(), "");
                break;
            case TTipoRequisicao::trDownload: {
                const std::filesystem::path target =
                    std::filesystem::path(AParams.FilePath) / AParams.FileName;
                if (AParams.FileName.empty())
                    throw std::runtime_error("Nome do arquivo do download não informado");
                file.open(target, std::ios::binary | std::ios::trunc);
                if (!file)
                    throw std::runtime_error("Não foi possível criar o arquivo " + target.string());
                transfer.ToFile(&file);
                transfer.Get();
                break;
            }
            default:
                transfer.WithoutBody(verb.c_str());
                break;
        }

        const std::string failure = transfer.Perform();
        if (!failure.empty())
            return TRecResponse{0, failure, ""};
        return TRecResponse{transfer.Status(), transfer.Content(),
                            transfer.HeaderValue("location")};
    } catch (const std::exception& e) {
        return TRecResponse{0, e.what(), ""};
    }
}

TRecResponse sendRequestIndyMultiPart(TRecSendRequest& AParams,
                                      const TMultipartFormData* AMultPartForm) {
    using namespace HttpClientDetail;
    TAfterRequest after{AParams};
    if (AParams.TipoRequisicao == TTipoRequisicao::trDownload)
        return {};
    const std::string verb = VerbOf(AParams.TipoRequisicao);
    const std::string url = BuildUrl(AParams);

    TTransfer transfer(url);
    PrepareHttp11(transfer, AParams, url);

    const bool bodyVerb = verb == "POST" || verb == "PUT" || verb == "PATCH";
    if (bodyVerb && AMultPartForm) {
        transfer.WithMultipart(verb.c_str(), *AMultPartForm);
    } else if (bodyVerb) {
        transfer.AddHeader("Content-Type", "application/x-www-form-urlencoded; charset=utf-8");
        transfer.WithBody(verb.c_str(), "");
    } else {
        transfer.WithoutBody(verb.c_str());
    }

    const std::string failure = transfer.Perform();
    if (!failure.empty())
        throw std::runtime_error(failure);
    TRecResponse response{transfer.Status(), transfer.Content(), ""};
    if (response.StatusCode >= 400) {
        const TJson error = TJsonText::Parse(response.Content);
        if (!error.is_discarded() && error.is_object())
            response.Content = error.dump(-1, ' ', false, TJson::error_handler_t::replace);
    }
    return response;
}

void doAfeterRequest(TRecSendRequest& AParams) {
    try {
        AParams.clear();
    } catch (...) {
    }
}

TRecResponse ClearParams(TRecSendRequest& AParams) {
    AParams.FHeader.reset();
    AParams.FParams.reset();
    return {};
}

bool isMultiPartForm(const TRequestView& AReq) {
    return TAscii::Lower(TAscii::Trim(AReq.HeaderValue("Content-Type"))).rfind("multipart/form-data", 0) == 0;
}

}  // namespace TLibFunctions
