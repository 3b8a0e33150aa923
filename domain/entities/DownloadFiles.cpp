#include "domain/entities/DownloadFiles.hpp"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <vector>

#include "framework/Ascii.hpp"
#include "framework/Base64.hpp"
#include "framework/Logs.hpp"
#include "framework/ProgramFolder.hpp"
#include "framework/SystemConfig.hpp"
#include "framework/LibFunctionsDatabase.hpp"
#include "server/core/AuthorizationControllerClass.hpp"
#include "server/core/EntityAccessMiddleware.hpp"
#include "server/http/Horse.hpp"
#include "server/http/HorseRequest.hpp"
#include "server/http/HorseResponse.hpp"
#include "server/core/RegisterResource.hpp"

namespace DownloadFilesDetail {

constexpr const char* kTag = "[TDownloadFilesController.getFile]";
constexpr const char* kNotFound = "Arquivo não encontrado: ";

bool IsPlainName(const std::string& AName) {
    if (AName.empty() || AName == "." || AName == "..")
        return false;
    return std::none_of(AName.begin(), AName.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return c == '/' || c == '\\' || c == ':' || byte < 0x20 || byte == 0x7F;
    });
}

// The names of AName's folders and file, cut at "/" or "\\" (a print into a subfolder gives
// "sub/N.pdf"); nullopt unless each one is a plain name, so that an absolute path, a drive, ".."
// and an empty part ("a//b", a leading or trailing separator) are refused.
std::optional<std::vector<std::string>> RelativeParts(const std::string& AName) {
    std::vector<std::string> parts;
    size_t start = 0;
    for (;;) {
        const size_t end = AName.find_first_of("/\\", start);
        std::string part = AName.substr(start, end == std::string::npos ? end : end - start);
        if (!IsPlainName(part))
            return std::nullopt;
        parts.push_back(std::move(part));
        if (end == std::string::npos)
            return parts;
        start = end + 1;
    }
}

// APath lies below AFolder (both already resolved).
bool IsInside(const std::filesystem::path& AFolder, const std::filesystem::path& APath) {
    auto folder = AFolder.begin();
    auto path = APath.begin();
    for (; folder != AFolder.end(); ++folder, ++path) {
        if (path == APath.end() || *folder != *path)
            return false;
    }
    return path != APath.end();
}

// The query value of AName; empty when it is not there.
std::string Query(const THorseRequest& Req, const char* AName) {
    return Req.Query.count(AName) ? Req.QueryValue(AName) : std::string();
}

// The file name the client encoded. Clients put the Base64 text into the query unescaped: the
// query decoder turns its "+" into blanks (Base64 has none, so they are put back) and drops the
// "=" padding after the value's first "=" (so it is restored). nullopt when it does not decode.
std::optional<std::string> DecodedName(const std::string& AArquivo) {
    std::string text = AArquivo;
    std::replace(text.begin(), text.end(), ' ', '+');
    while (text.size() % 4 != 0) text += '=';
    try {
        return TLibFunctions::DecodeBase64(text);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

std::string ContentType(const std::filesystem::path& APath) {
    static const std::map<std::string, std::string> types = {
        {".pdf", "application/pdf"},
        {".txt", "text/plain"},
        {".log", "text/plain"},
        {".csv", "text/csv"},
        {".htm", "text/html"},
        {".html", "text/html"},
        {".xml", "application/xml"},
        {".json", "application/json"},
        {".rtf", "application/rtf"},
        {".xls", "application/vnd.ms-excel"},
        {".xlsx", "application/vnd.openxmlformats-officedocument.spreadsheetml.sheet"},
        {".doc", "application/msword"},
        {".docx", "application/vnd.openxmlformats-officedocument.wordprocessingml.document"},
        {".png", "image/png"},
        {".jpg", "image/jpeg"},
        {".jpeg", "image/jpeg"},
        {".gif", "image/gif"},
        {".bmp", "image/bmp"},
        {".zip", "application/zip"}};
    const auto it = types.find(TAscii::Lower(APath.extension().string()));
    return it == types.end() ? "application/octet-stream" : it->second;
}

// The name inside the quotes of Content-Disposition.
std::string QuotedFileName(const std::string& AName) {
    std::string quoted;
    for (char c : AName) {
        if (c == '"')
            quoted += '\\';
        quoted += c;
    }
    return quoted;
}

// The users of the protocols whose result is the file AName (a print's output); empty when no
// protocol produced it.
std::vector<int> ProtocolOwners(const std::string& AName) {
    auto connection = TLibFunctionsDatabase::newConnection();
    auto rows = connection->GetDataSet(
        "SELECT USER_ID FROM TBL_PROTOCOLO_REQUISICOES WHERE RESPONSE_CONTENT = :NAME", false);
    rows->addParameter("NAME", AName).open();
    std::vector<int> owners;
    TClientDataSet& data = rows->DataSet();
    for (data.First(); !data.Eof(); data.Next()) {
        const TFieldValue user = data.ValueByName("USER_ID");
        owners.push_back(user.IsNull() ? 0 : static_cast<int>(user.AsInteger()));
    }
    return owners;
}

// A file a protocol produced is its owner's, and the administrators': the token's user must
// be one of them. Files no protocol names are served to every valid token, as before.
bool MayReceive(THorseRequest& Req, const std::string& AName) {
    const std::vector<int> owners = ProtocolOwners(AName);
    if (owners.empty())
        return true;
    // The route is open: the access check left the token to this handler, which verified it.
    TEntityAccess::Resolve(Req);
    const std::optional<TRequestUser> user = TEntityAccess::RequestUser(Req);
    if (!user || !user->Enabled)
        return false;
    return user->Administrator ||
           std::find(owners.begin(), owners.end(), user->UserId) != owners.end();
}

void NotFound(THorseResponse& Res, const std::string& AWhat) {
    Res.Status(404).Send(kNotFound + AWhat);
}

}  // namespace DownloadFilesDetail

void TDownloadFilesController::Registry() {
    TRegisterResource::AddRoutes({
        {TRouteMethod::Get, "api/v1/torvane/getFile", getFile},
    });
}

std::optional<std::filesystem::path> TDownloadFilesController::FileInFolder(
    const std::filesystem::path& AFolder, const std::string& AName) {
    using namespace DownloadFilesDetail;
    const std::optional<std::vector<std::string>> parts = RelativeParts(AName);
    if (!parts)
        return std::nullopt;
    std::error_code error;
    const std::filesystem::path folder = std::filesystem::weakly_canonical(AFolder, error);
    if (error)
        return std::nullopt;
    std::filesystem::path file = AFolder;
    for (const std::string& part : *parts) file /= part;
    const std::filesystem::path resolved = std::filesystem::weakly_canonical(file, error);
    if (error || !IsInside(folder, resolved))
        return std::nullopt;
    return file;
}

std::string TDownloadFilesController::StoredName(const std::string& AName) {
    std::string name = AName;
    std::replace(name.begin(), name.end(), '\\', '/');
    return name;
}

void TDownloadFilesController::getFile(THorseRequest& Req, THorseResponse& Res) {
    using namespace DownloadFilesDetail;
    std::string token = TAscii::Trim(Query(Req, "token"));
    if (token.empty()) {
        Res.Status(404).Send("Nenhum token informado.");
        return;
    }
    if (TAscii::Lower(token).rfind("bearer ", 0) == 0)
        token = TAscii::Trim(token.substr(7));
    if (!TServerHorseAuthorization::AutenticateToken(Req, Res, "", token))
        return;
    // The verified token names the user, as the authorisation check leaves it on other routes.
    Req.SetHeader("authorization", "Bearer " + token);
    Req.TokenVerified = true;

    const std::string arquivo = Query(Req, "arquivo");
    if (arquivo.empty()) {
        Res.Status(404).Send("Nenhum arquivo informado.");
        return;
    }
    const std::optional<std::string> name = DecodedName(arquivo);
    const std::optional<std::filesystem::path> path =
        name ? FileInFolder(TProgramFolder::File("Files"), *name) : std::nullopt;
    if (!path) {
        TLibFunctions::PrintLogs(Tlogs{kTag, "Nome de arquivo recusado:", name.value_or(arquivo)},
                                 Settings().ShowLogs);
        return NotFound(Res, name.value_or(arquivo));
    }
    std::error_code error;
    // The answer names the file as it was asked for, never the server's folders.
    if (!std::filesystem::is_regular_file(*path, error))
        return NotFound(Res, *name);
    try {
        if (!MayReceive(Req, StoredName(*name)))
            return TEntityAccess::AnswerRefusal(
                Res, "o arquivo é o resultado de um protocolo de outro usuário.");
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{kTag, e.what()}, Settings().ShowLogs);
        return TEntityAccess::AnswerRefusal(Res, "não foi possível conferir o dono do arquivo.");
    }

    std::ifstream in(*path, std::ios::binary);
    std::ostringstream bytes;
    if (in)
        bytes << in.rdbuf();
    if (!in || in.bad()) {
        TLibFunctions::PrintLogs(Tlogs{kTag, "Falha ao ler o arquivo:", path->string()},
                                 Settings().ShowLogs);
        return NotFound(Res, *name);
    }
    Res.SetHeader("Content-Type", ContentType(*path));
    Res.SetHeader("Content-Disposition",
                  "inline; filename=\"" + QuotedFileName(path->filename().string()) + "\"");
    Res.SetHeader("X-Content-Type-Options", "nosniff");
    Res.Status(200).SendStream(bytes.str());
}
