#include "reports/engine/LibFastAssigned.hpp"

#include <chrono>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "framework/Ascii.hpp"
#include "framework/Base64.hpp"
#include "framework/DateTime.hpp"
#include "framework/Digests.hpp"
#include "framework/HttpClient.hpp"
#include "framework/IniFile.hpp"
#include "framework/Logs.hpp"
#include "framework/ProgramFolder.hpp"
#include "framework/SystemConfig.hpp"
#include "reports/engine/FastReport.hpp"
#include "reports/engine/ReportValue.hpp"

namespace LibFastAssignedDetail {

using TJson = nlohmann::ordered_json;
constexpr const char* kTag = "[TlibFastAssigned]";

struct TConfig {
    std::string ApiKey, Projeto, BancoUrl, Bucket, Email, Senha, AuthUrl, StorageUrl, Site,
        EncurtadorUrl, EncurtadorChave;
};

// The settings of the program's section of Vuvivova.ini, read on each print (a job is short).
TConfig Config() {
    const TIniFile ini(TProgramFolder::File("Vuvivova.ini"));
    std::string section = Settings().SystemName;
    for (auto pos = TAscii::Lower(section).find("x64"); pos != std::string::npos;
         pos = TAscii::Lower(section).find("x64"))
        section.erase(pos, 3);
    const auto read = [&](const char* AKey, const char* ADefault = "") {
        return TAscii::Trim(ini.ReadString(section, AKey, ADefault));
    };
    return {read("ValidacaoApiKey"),
            read("ValidacaoProjeto"),
            read("ValidacaoBancoUrl"),
            read("ValidacaoBucket"),
            read("ValidacaoEmail"),
            read("ValidacaoSenha"),
            read("ValidacaoAuthUrl", "https://identitytoolkit.googleapis.com"),
            read("ValidacaoStorageUrl", "https://firebasestorage.googleapis.com"),
            read("ValidacaoSite"),
            read("EncurtadorUrl"),
            read("EncurtadorChave")};
}

// What Prepare leaves for Written on the print's thread.
struct TPending {
    bool Armed = false;
    TConfig Config;
    std::string IdToken;
    std::vector<std::string> Segments;  // root, CNPJ, "Contabil", key
};
thread_local TPending gPending;

std::string Encode(std::string_view AText) {
    static const char* hex = "0123456789ABCDEF";
    std::string out;
    for (unsigned char c : AText) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
            c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

TRecResponse Send(TTipoRequisicao AMethod, const std::string& ABase, const std::string& AEndPoint,
                  const std::string& ABody, const std::string& AContentType = {},
                  const std::string& AToken = {}) {
    TRecSendRequest request = TRecSendRequest::New();
    request.TipoRequisicao = AMethod;
    request.BaseURL = ABase;
    request.EndPoint = AEndPoint;
    request.TerminarComBarra = false;
    request.Body = ABody;
    request.ContentType = AContentType;
    request.Token = AToken;
    request.TimeOut = 15000;
    return TLibFunctions::sendRequest(request);
}

TJson Parsed(const TRecResponse& AResponse) {
    return TJson::parse(AResponse.Content, nullptr, false);
}

// The database path of the record's segments: "/root/CNPJ/Contabil[/key]".
std::string DatabasePath(const std::vector<std::string>& ASegments) {
    std::string path;
    for (const auto& segment : ASegments) path += "/" + Encode(segment);
    return path;
}

// Signs in with the service account; the ID token, empty when refused or unreachable.
std::string Autentica(const TConfig& AConfig) {
    try {
        const TJson body = {{"email", AConfig.Email},
                            {"password", AConfig.Senha},
                            {"returnSecureToken", true}};
        const TRecResponse answer =
            Send(TTipoRequisicao::trPost, AConfig.AuthUrl,
                 "v1/accounts:signInWithPassword?key=" + Encode(AConfig.ApiKey), body.dump());
        const TJson json = Parsed(answer);
        if (answer.StatusCode != 200 || !json.is_object() || !json.contains("idToken") ||
            !json["idToken"].is_string())
            return {};
        return json["idToken"].get<std::string>();
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{kTag, std::string("Autenticação: ") + e.what()}, true);
        return {};
    }
}

std::string EncurtaUrl(const TConfig& AConfig, const std::string& AKey, const std::string& ALong) {
    if (AConfig.EncurtadorUrl.empty())
        return ALong;
    try {
        const TRecResponse answer =
            Send(TTipoRequisicao::trGet, AConfig.EncurtadorUrl,
                 "url/grava/" + TlibFastAssigned::HashEncurtador(AConfig.EncurtadorChave) + "/" +
                     AKey + "/http/" + TLibFunctions::EncodeBase64(ALong),
                 "");
        const TJson json = Parsed(answer);
        if (json.is_object() && json.contains("status") && json.contains("url") &&
            json["url"].is_string() && json["status"] != "erro" &&
            !json["url"].get<std::string>().empty())
            return json["url"].get<std::string>();
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{kTag, std::string("Encurtador: ") + e.what()}, true);
    }
    return ALong;
}

// A text of the template's own: "[" starts an expression there.
std::string Literal(const std::string& AText) {
    std::string out;
    for (char c : AText) {
        out.push_back(c);
        if (c == '[')
            out.push_back('[');
    }
    return out;
}

TJson* FindByName(TJson& AArray, const std::string& AName) {
    if (!AArray.is_array())
        return nullptr;
    for (auto& item : AArray)
        if (item.is_object() && item.value("name", "") == AName)
            return &item;
    return nullptr;
}

double Number(const TJson& AObject, const char* AKey, double ADefault) {
    return AObject.is_object() && AObject.contains(AKey) && AObject[AKey].is_number()
               ? AObject[AKey].get<double>()
               : ADefault;
}

// The QR code at the band's right edge and the footer line beside it.
void PlaceFooter(TJson& ATemplate, TJson& ABand, const std::string& ALink) {
    TJson& page = ATemplate["page"];
    if (!page.is_object())
        page = TJson::object();
    TJson& margins = page["margins"];
    if (!margins.is_object())
        margins = TJson::object();
    margins["bottom"] = 10;
    const bool landscape = page.value("orientation", "") == "landscape";
    double pageWidth = landscape ? 297 : 210;
    if (page.value("size", "A4") == "custom")
        pageWidth = Number(page, "width", pageWidth);
    const double bandWidth =
        pageWidth - Number(margins, "left", 10) - Number(margins, "right", 10);
    const double height = std::max(Number(ABand, "height", 0), 18.5);
    const double qrSize = 16;
    ABand["height"] = height;
    TJson& objects = ABand["objects"];
    if (!objects.is_array())
        objects = TJson::array();
    TJson qr = {{"type", "qrcode"},          {"name", "qrcValidate"},
                {"left", bandWidth - qrSize}, {"top", height - qrSize - 1},
                {"width", qrSize},            {"height", qrSize},
                {"text", Literal(ALink)}};
    TJson memo = {{"type", "text"},
                  {"name", "qrcMemoValidate"},
                  {"left", 0},
                  {"top", height - 4 - 2.6},
                  {"width", bandWidth - qrSize - 6},
                  {"height", 4},
                  {"text", Literal("Arquivo verificado digitalmente - " + ALink + " ")},
                  {"font", {{"size", 6}}},
                  {"link", Literal(ALink)},
                  {"align", "right"},
                  {"valign", "top"}};
    for (TJson* object : {&qr, &memo}) {
        if (TJson* existing = FindByName(objects, (*object)["name"]))
            *existing = *object;  // reused, not duplicated
        else
            objects.push_back(*object);
    }
}

std::string ReadFile(const std::string& APath) {
    std::ifstream in(APath, std::ios::binary);
    if (!in)
        throw std::runtime_error("Não foi possível ler o arquivo validado: " + APath);
    std::stringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

void ApagaRegistro(const TPending& APending) {
    try {
        Send(TTipoRequisicao::trDelete, APending.Config.BancoUrl,
             DatabasePath(APending.Segments) + ".json?auth=" + Encode(APending.IdToken), "");
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{kTag, std::string("Exclusão do registro: ") + e.what()},
                                 true);
    }
}

}  // namespace LibFastAssignedDetail

void TlibFastAssigned::Install() {
    TLibFastReport::StampPrepare.Bind(Prepare);
    TLibFastReport::StampWritten.Bind(Written);
}

std::string TlibFastAssigned::CaminhoRegistro(const std::vector<std::string>& ASegments) {
    return LibFastAssignedDetail::DatabasePath(ASegments);
}

std::string TlibFastAssigned::HashEncurtador(const std::string& AChave) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char stamp[16];
    std::strftime(stamp, sizeof stamp, "%Y%m%d%H", &local);
    return TLibFunctions::Md5(AChave + stamp);
}

void TlibFastAssigned::Prepare(nlohmann::ordered_json& ATemplate, const TReportParams& AParams) {
    using namespace LibFastAssignedDetail;
    gPending = TPending();
    TConfig config = Config();
    if (config.ApiKey.empty())
        return;
    TJson* band = FindByName(ATemplate["bands"], "PageFooter1");
    if (band == nullptr)
        return;
    const std::string token = Autentica(config);
    if (token.empty())
        return;

    std::vector<std::string> segments = {AParams.isMaquinaBrisden ? "Developer" : "Master",
                                         AParams.entCNPJ, "Contabil"};
    // The placeholder: its generated key ("name") names the record and the stored file.
    const TJson placeholder = {{"path", ""}, {"Size", ""}, {"DownloadUrl", ""}, {"MD5HashCode", ""}};
    const TRecResponse pushed =
        Send(TTipoRequisicao::trPost, config.BancoUrl,
             DatabasePath(segments) + ".json?auth=" + Encode(token), placeholder.dump());
    const TJson name = Parsed(pushed);
    if (pushed.StatusCode != 200 || !name.is_object() || !name.contains("name") ||
        !name["name"].is_string() || name["name"].get<std::string>().empty())
        throw TReportError("Falha ao registrar a validação do relatório: " + pushed.Content);
    segments.push_back(name["name"].get<std::string>());

    const std::string longLink = config.Site + DatabasePath(segments);
    PlaceFooter(ATemplate, *band, EncurtaUrl(config, segments.back(), longLink));
    gPending = {true, std::move(config), token, std::move(segments)};
}

void TlibFastAssigned::Written(const std::string& APdfFile, const TReportParams& /*AParams*/) {
    using namespace LibFastAssignedDetail;
    if (!gPending.Armed)
        return;
    TPending pending = std::move(gPending);
    gPending = TPending();

    // The file just written; read again once, after a pause, when it cannot be read at once.
    std::string bytes;
    try {
        bytes = ReadFile(APdfFile);
    } catch (const std::exception&) {
        for (int i = 0; i < 11; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(200));
        bytes = ReadFile(APdfFile);
    }
    const std::string hash = TLibFunctions::Md5(bytes);
    const std::string created = FormatDateTime("dd/mm/yyyy hh:nn:ss", TDateTime::Now());

    std::string objectName;
    for (size_t i = 0; i < pending.Segments.size(); ++i)
        objectName += (i > 0 ? "/" : "") + Encode(pending.Segments[i]);
    const std::string bucketPath = "v0/b/" + Encode(pending.Config.Bucket) + "/o";
    const TRecResponse stored =
        Send(TTipoRequisicao::trPost, pending.Config.StorageUrl,
             bucketPath + "?name=" + Encode(objectName), bytes, "application/pdf",
             "Bearer " + pending.IdToken);
    const TJson object = Parsed(stored);
    std::string downloadUrl;
    if (stored.StatusCode == 200 && object.is_object() && object.contains("downloadTokens") &&
        object["downloadTokens"].is_string() && !object["downloadTokens"].get<std::string>().empty())
        downloadUrl = pending.Config.StorageUrl + "/" + bucketPath + "/" + Encode(objectName) +
                      "?alt=media&token=" + object["downloadTokens"].get<std::string>();
    if (downloadUrl.empty()) {
        // Never stored: the placeholder would point at nothing.
        ApagaRegistro(pending);
        throw TReportError("Falha ao enviar o arquivo validado: " + stored.Content);
    }
    const TJson record = {
        {"Size", object.contains("size") && object["size"].is_string()
                     ? object["size"].get<std::string>()
                     : std::to_string(bytes.size())},
        {"DownloadUrl", downloadUrl},
        {"MD5HashCode", object.value("md5Hash", "")},
        {"MD5File", hash},
        {"DataCriacao", created}};
    try {
        const TRecResponse put =
            Send(TTipoRequisicao::trPut, pending.Config.BancoUrl,
                 DatabasePath(pending.Segments) + ".json?auth=" + Encode(pending.IdToken),
                 record.dump());
        if (put.StatusCode != 200)
            TLibFunctions::PrintLogs(
                Tlogs{kTag, "Falha ao gravar o registro da validação: " + put.Content}, true);
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(
            Tlogs{kTag, std::string("Falha ao gravar o registro da validação: ") + e.what()},
            true);
    }
}
