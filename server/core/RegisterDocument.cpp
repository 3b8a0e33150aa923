/*
 * Builds the paths of the registers' PDF documents and answers requests with the stored files. The
 * paths are text with "\" between folders; RepositoryFile turns one into a real file under the
 * configured folder, and the presence check and the sending both go through it. A place with two
 * candidate paths is first settled by StoredPath, whose choice is then sent like a plain path.
 * Failures are raised as std::runtime_error, so a caller needs a guard that answers them.
 */
#include "server/core/RegisterDocument.hpp"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "framework/DateTime.hpp"
#include "server/core/KvServer.hpp"

namespace TRegisterDocument {

namespace {

// Pads on the left and never cuts: 3 in width 2 gives "03", 123456 in width 5 stays whole.
std::string Padded(int AValue, size_t AWidth) {
    std::string text = std::to_string(AValue);
    if (text.size() < AWidth)
        text.insert(0, AWidth - text.size(), '0');
    return text;
}

}  // namespace

std::string AreaFolder(int AYear, const std::string& AArea) {
    return "ARQUIVOS\\S1\\" + std::to_string(AYear) + "\\" + AArea + "\\";
}

std::string FileName(const std::string& APrefix, int AYear, int AMonth, int ANumber) {
    return APrefix + std::to_string(AYear) + Padded(AMonth, 2) + "_" + Padded(ANumber, 5) +
           ".PDF";
}

// With folder "LEIS", prefix "LEI", 2024, 3 and 42 this gives
// ARQUIVOS\S1\2024\LEIS\LEI202403_00042.PDF.
std::string RelativePath(const std::string& AFolder, const std::string& APrefix, int AYear,
                         int AMonth, int ANumber) {
    return AreaFolder(AYear, AFolder) + FileName(APrefix, AYear, AMonth, ANumber);
}

TDocumentPlace EntityPlace(int AEntity, int AYear, const std::string& AArea,
                           const std::string& AFileName) {
    const std::string area = AreaFolder(AYear, AArea);
    return {area + "ENT_" + std::to_string(AEntity) + "\\" + AFileName, area + AFileName};
}

std::optional<std::string> StoredPath(const TDocumentPlace& APlace,
                                      const TLegacyOwner& ALegacyIsOwn) {
    const auto holds = [](const std::string& ARelative) {
        // The error_code form turns a file system error into "no file" instead of an exception;
        // RepositoryFile may still raise.
        std::error_code error;
        return std::filesystem::is_regular_file(RepositoryFile(ARelative), error);
    };
    if (holds(APlace.Path))
        return APlace.Path;
    // The empty check comes first because RepositoryFile raises on an empty path. Without an
    // ALegacyIsOwn function the legacy file is not used.
    if (!APlace.Legacy.empty() && holds(APlace.Legacy) && ALegacyIsOwn && ALegacyIsOwn())
        return APlace.Legacy;
    return std::nullopt;
}

std::string DatedPath(const std::string& AFolder, const std::string& APrefix,
                      const std::string& ADate, int ANumber) {
    if (ANumber <= 0)
        return "";
    // An unreadable date becomes day 0, so number 7 is then looked for in the 1899 folder as
    // <prefix>189912_00007.PDF.
    const TDateTime date = TryStrToDate(TAscii::Trim(ADate)).value_or(TDateTime(0.0));
    const auto parts = date.Decode();
    return RelativePath(AFolder, APrefix, parts.Year, parts.Month, ANumber);
}

std::filesystem::path RepositoryFile(const std::string& ARelativePath) {
    const std::string repository = TAscii::Trim(TKvServer::pathRepositorio());
    if (repository.empty())
        throw std::runtime_error(
            "A pasta do repositório (REPOSITORIO) não está configurada no agente.");
    std::string relative = ARelativePath;
    // Must precede the check below, so that a leading "\" is refused just like a leading "/".
    std::replace(relative.begin(), relative.end(), '\\', '/');
    if (relative.empty() || relative.front() == '/' ||
        relative.find("..") != std::string::npos)
        throw std::runtime_error("Caminho de arquivo inválido: " + ARelativePath);
    return std::filesystem::path(repository) / relative;
}

void SendDocument(THorseResponse& Res, const std::string& ARelativePath) {
    const std::filesystem::path file = RepositoryFile(ARelativePath);
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error))
        throw std::runtime_error(kNoFile);
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    // An empty file sets the fail state of bytes, not of in, so it is still answered, with an
    // empty body.
    if (in)
        bytes << in.rdbuf();
    if (!in || in.bad())
        throw std::runtime_error("Falha ao ler o arquivo " + ARelativePath);
    // Set after the read, so that a failure raised above leaves no PDF headers on the response.
    Res.SetHeader("Content-Type", "application/pdf");
    Res.SetHeader("Content-Disposition", "inline; filename=\"" + file.filename().string() + "\"");
    Res.Status(200).SendStream(bytes.str());
}

void SendDocument(THorseResponse& Res, const TDocumentPlace& APlace,
                  const TLegacyOwner& ALegacyIsOwn) {
    const auto stored = StoredPath(APlace, ALegacyIsOwn);
    if (!stored)
        throw std::runtime_error(kNoFile);
    SendDocument(Res, *stored);
}

}  // namespace TRegisterDocument
