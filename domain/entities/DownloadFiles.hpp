#pragma once
#include <filesystem>
#include <optional>
#include <string>

class THorseRequest;
class THorseResponse;

// Hands out the files that jobs and reports leave in the program's "Files" folder:
// GET "api/v1/torvane/getFile?token=<access token>&arquivo=<Base64 of the file name>". The route
// is open to the authorization middleware; the handler checks the token itself. Its 404 answers
// are plain text.
class TDownloadFilesController {
public:
    static void Registry();

    static void getFile(THorseRequest& Req, THorseResponse& Res);

    // The file AName names inside AFolder, or nullopt when AName is not a plain file name
    // (empty, ".", "..", holding "/", "\\", ":" or a control character) or leads out of
    // AFolder once links are resolved. No path is built from a refused name.
    static std::optional<std::filesystem::path> FileInFolder(const std::filesystem::path& AFolder,
                                                             const std::string& AName);
};
