#pragma once
#include <filesystem>
#include <optional>
#include <string>

class THorseRequest;
class THorseResponse;

// Hands out the files that jobs and reports leave in the program's "Files" folder and its
// subfolders: GET "api/v1/torvane/getFile?token=<access token>&arquivo=<Base64 of the file name
// as the job's protocol gives it>". The route is open to the authorization middleware; the
// handler checks the token itself. Its 404 answers are plain text.
class TDownloadFilesController {
public:
    static void Registry();

    static void getFile(THorseRequest& Req, THorseResponse& Res);

    // The file AName names inside AFolder, or nullopt when AName is not a relative path of
    // plain names ("relatorio.pdf", "sub/relatorio.pdf" or "sub\\relatorio.pdf", as a print into
    // a subfolder leaves it; no part empty, ".", "..", holding ":" or a control character) or
    // leads out of AFolder once links are resolved. No path is built from a refused name.
    static std::optional<std::filesystem::path> FileInFolder(const std::filesystem::path& AFolder,
                                                             const std::string& AName);
    // AName as a print's protocol holds it: its folders separated by "/".
    static std::string StoredName(const std::string& AName);
};
