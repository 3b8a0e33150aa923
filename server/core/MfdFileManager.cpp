#include "server/core/MfdFileManager.hpp"

#include <fstream>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Ascii.hpp"
#include "framework/Digests.hpp"
#include "framework/HttpClient.hpp"
#include "framework/Logs.hpp"
#include "framework/ProgramFolder.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/KvServer.hpp"
#include "server/http/HorseRequest.hpp"

namespace MfdFileManagerDetail {

namespace fs = std::filesystem;

const char* const kZeroSize = "arquivo com tamnaho zero.";
const char* const kBadFileName =
    "Nome de arquivo inválido: o nome não pode conter pastas, \"..\", unidade de disco nem "
    "caracteres de controle.";
const char* const kOutsideFile =
    "Nome de arquivo inválido: o arquivo de destino fica fora da pasta permitida.";
const char* const kBadInternalPath =
    "Pasta interna inválida: o caminho deve ficar dentro da pasta base, sem \"..\", unidade de "
    "disco, caminho absoluto nem caracteres de controle.";
const char* const kNoRepository =
    "A pasta do repositório (REPOSITORIO) não está configurada no agente.";

void Log(const std::string& AMessage) {
    TLibFunctions::PrintLogs(Tlogs{"[TMFDFile.Save]", AMessage}, Settings().ShowLogs);
}

std::string WithoutLeadingSlash(std::string AText) {
    if (!AText.empty() && AText.front() == '/')
        AText.erase(0, 1);
    return AText;
}

// The first plain form field of that name; empty when the form has none.
std::string FormField(const THorseRequest& AReq, const std::string& AName) {
    for (const auto& part : AReq.Parts)
        if (part.FileName.empty() && part.Name == AName)
            return part.Content;
    return "";
}

// A list in the platform's delimited-text form: commas separate, and so do blanks (any
// character up to " "); a double quote opens a name that may hold blanks and commas (a doubled
// quote inside is one quote). Positions are kept: "a,,b" has an empty second name.
std::vector<std::string> SplitDelimited(std::string_view AText) {
    std::vector<std::string> names;
    size_t i = 0;
    const auto blank = [&](size_t at) {
        return at < AText.size() && static_cast<unsigned char>(AText[at]) <= ' ';
    };
    while (blank(i)) ++i;
    while (i < AText.size()) {
        std::string name;
        if (AText[i] == '"') {
            ++i;
            while (i < AText.size()) {
                if (AText[i] == '"') {
                    if (i + 1 < AText.size() && AText[i + 1] == '"') {
                        name += '"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                name += AText[i++];
            }
        } else {
            while (i < AText.size() && !blank(i) && AText[i] != ',') name += AText[i++];
        }
        names.push_back(name);
        while (blank(i)) ++i;
        if (i < AText.size() && AText[i] == ',') {
            if (i + 1 == AText.size())
                names.emplace_back();
            do {
                ++i;
            } while (blank(i));
        }
    }
    return names;
}

int HexValue(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Valid "%XX" sequences decoded; anything else kept.
std::string PercentDecoded(std::string_view AText) {
    std::string out;
    for (size_t i = 0; i < AText.size(); ++i) {
        if (AText[i] == '%' && i + 2 < AText.size() && HexValue(AText[i + 1]) >= 0 &&
            HexValue(AText[i + 2]) >= 0) {
            out += static_cast<char>(HexValue(AText[i + 1]) * 16 + HexValue(AText[i + 2]));
            i += 2;
        } else {
            out += AText[i];
        }
    }
    return out;
}

// The text and what it reads as once percent-decoded (several rounds, for "%252e"): clients
// and the programs that later open these paths may decode them, so every form is checked.
std::vector<std::string> ReadingsOf(const std::string& AText) {
    std::vector<std::string> forms{AText};
    for (int round = 0; round < 3; ++round) {
        std::string decoded = PercentDecoded(forms.back());
        if (decoded == forms.back())
            break;
        forms.push_back(std::move(decoded));
    }
    return forms;
}

bool HasControl(std::string_view AText) {
    for (const char c : AText)
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F)
            return true;
    return false;
}

bool HasDrive(std::string_view AText) {
    return AText.size() >= 2 && AText[1] == ':' &&
           ((AText[0] >= 'A' && AText[0] <= 'Z') || (AText[0] >= 'a' && AText[0] <= 'z'));
}

// A name that stays a plain entry of the target folder in every reading.
bool IsPlainFileName(const std::string& AName) {
    if (TAscii::Trim(AName).empty())
        return false;
    for (const auto& form : ReadingsOf(AName)) {
        if (HasControl(form) || HasDrive(form) || form == "." || form == ".." ||
            form.find_first_of("/\\") != std::string::npos)
            return false;
    }
    return true;
}

// An "internalPath" (already trimmed and without its one leading "/") that stays below the
// base folder in every reading. "\" counts as a separator, as Windows clients send it.
bool IsInnerPath(const std::string& APath) {
    for (const auto& form : ReadingsOf(APath)) {
        if (HasControl(form) || HasDrive(form))
            return false;
        if (!form.empty() && (form.front() == '/' || form.front() == '\\'))
            return false;
        size_t start = 0;
        while (start <= form.size()) {
            const size_t end = std::min(form.find_first_of("/\\", start), form.size());
            if (form.substr(start, end - start) == "..")
                return false;
            start = end + 1;
        }
    }
    return true;
}

bool Inside(const fs::path& APath, const fs::path& ABase) {
    const fs::path relative = APath.lexically_relative(ABase);
    return !relative.empty() && *relative.begin() != "..";
}

struct TTarget {
    fs::path Folder;    // canonical, created
    std::string Error;  // why no file may be saved; empty when Folder is good
};

fs::path BaseFolder(TSavePathServer ASavePathServer) {
    if (ASavePathServer == TSavePathServer::spsTemporary)
        return TProgramFolder::File("tempFiles");
    const std::string repository = TAscii::Trim(TKvServer::pathRepositorio());
    return repository.empty() ? fs::path() : fs::path(repository);
}

// The target folder: the base folder with "internalPath" below it, created with its missing
// parents. Symbolic links are resolved before anything is created, so a link inside the base
// folder cannot carry the upload elsewhere.
TTarget ResolveTarget(const fs::path& ABase, const std::string& AInternalPath) {
    if (ABase.empty())
        return {{}, kNoRepository};
    if (!IsInnerPath(AInternalPath))
        return {{}, kBadInternalPath};
    std::error_code ec;
    fs::create_directories(ABase, ec);
    if (ec)
        return {{}, "Não foi possível criar a pasta " + ABase.string() + ": " + ec.message()};
    const fs::path base = fs::canonical(ABase, ec);
    if (ec)
        return {{}, "Não foi possível abrir a pasta " + ABase.string() + ": " + ec.message()};
    std::string inner = AInternalPath;
    for (char& c : inner)
        if (c == '\\')
            c = '/';
    const fs::path wanted = fs::weakly_canonical(base / inner, ec);
    if (ec || (wanted != base && !Inside(wanted, base)))
        return {{}, kBadInternalPath};
    fs::create_directories(wanted, ec);
    if (ec)
        return {{}, "Não foi possível criar a pasta " + wanted.string() + ": " + ec.message()};
    // A link swapped in while the folders were made still must not lead outside.
    const fs::path made = fs::canonical(wanted, ec);
    if (ec || (made != base && !Inside(made, base)))
        return {{}, kBadInternalPath};
    return {made, ""};
}

// Writes the content beside AFile and renames it over AFile: a failed write leaves an older
// file of that name intact, and a symbolic link of that name is replaced, never followed.
void WriteReplacing(const fs::path& AFile, const std::string& AContent) {
    std::string temp = (AFile.parent_path() / ".upload-XXXXXX").string();
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0)
        throw std::runtime_error("Não foi possível gravar o arquivo " + AFile.string() + ": " +
                                 std::strerror(errno));
    const auto fail = [&](int AError) {
        ::close(fd);
        ::unlink(temp.c_str());
        throw std::runtime_error("Não foi possível gravar o arquivo " + AFile.string() + ": " +
                                 std::strerror(AError));
    };
    ::fchmod(fd, 0644);
    size_t written = 0;
    while (written < AContent.size()) {
        const ssize_t n = ::write(fd, AContent.data() + written, AContent.size() - written);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            fail(errno);
        }
        written += static_cast<size_t>(n);
    }
    if (::fsync(fd) != 0)
        fail(errno);
    if (::close(fd) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        throw std::runtime_error("Não foi possível gravar o arquivo " + AFile.string() + ": " +
                                 std::strerror(error));
    }
    if (::rename(temp.c_str(), AFile.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        throw std::runtime_error("Não foi possível gravar o arquivo " + AFile.string() + ": " +
                                 std::strerror(error));
    }
}

// Puts the file the transport spooled in place of AFile: renamed when both are on one file
// system, copied (through WriteReplacing's temporary file) when not.
void MoveReplacing(const fs::path& AFile, const TSpooledFile& ASpooled) {
    const int fd = ::open(ASpooled.Path().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd >= 0) {
        ::fchmod(fd, 0644);
        const bool synced = ::fsync(fd) == 0;
        ::close(fd);
        if (synced && ::rename(ASpooled.Path().c_str(), AFile.c_str()) == 0)
            return;
    }
    std::ifstream in(ASpooled.Path(), std::ios::binary);
    std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (!in && !in.eof())
        throw std::runtime_error("Não foi possível ler o arquivo enviado " + AFile.string());
    WriteReplacing(AFile, content);
}

const char* const kOneFile =
    "Envie um único arquivo: o documento do registro é um arquivo só.";

}  // namespace MfdFileManagerDetail

TMFDFile& TMFDFile::callBackSucess(TSuccessHook AHook) {
    FcallBackSucess = std::move(AHook);
    return *this;
}

TMFDFile& TMFDFile::callBackError(TErrorHook AHook) {
    FcallBackError = std::move(AHook);
    return *this;
}

std::unique_ptr<TmfdFileManagerReturn> TMFDFile::Save(const THorseRequest& req,
                                                      TSavePathServer ASavePathServer) const {
    using namespace MfdFileManagerDetail;
    auto result = std::make_unique<TmfdFileManagerReturn>();
    if (!TLibFunctions::isMultiPartForm(req))
        return result;

    std::vector<const TMultipartPart*> files;
    for (const auto& part : req.Parts)
        if (!part.FileName.empty())
            files.push_back(&part);
    result->FfilesCount = static_cast<int>(files.size());

    const std::string internalPath =
        WithoutLeadingSlash(TAscii::Trim(FormField(req, "internalPath")));
    const TTarget target = ResolveTarget(BaseFolder(ASavePathServer), internalPath);
    if (!target.Error.empty())
        Log(target.Error + " internalPath: " + internalPath);

    const std::string fileNames = FormField(req, "FileNames");
    const std::vector<std::string> names =
        TAscii::Trim(fileNames).empty() ? std::vector<std::string>{} : SplitDelimited(fileNames);

    bool stop = false;
    for (size_t i = 0; i < files.size() && !stop; ++i) {
        const TMultipartPart& file = *files[i];
        TmfdFileManagerData& item = result->Add();
        item.FfileName = WithoutLeadingSlash(file.FileName);
        item.FinternalFile = target.Folder.string();
        item.Fstatus = true;
        if (i < names.size() && !TAscii::Trim(names[i]).empty())
            item.FfileName = WithoutLeadingSlash(names[i]);

        bool saved = false;
        try {
            if (!target.Error.empty())
                throw std::runtime_error(target.Error);
            if (file.Size() > 0) {
                if (!IsPlainFileName(item.FfileName))
                    throw std::runtime_error(kBadFileName);
                const fs::path destination = target.Folder / item.FfileName;
                std::error_code ec;
                const fs::path resolved = fs::weakly_canonical(destination, ec);
                if (ec || resolved.parent_path() != target.Folder)
                    throw std::runtime_error(kOutsideFile);
                if (file.Spooled)
                    MoveReplacing(destination, *file.Spooled);
                else
                    WriteReplacing(destination, file.Content);
                item.FinternalFile = destination.string();
                item.Fmd5String = TLibFunctions::GetMd5File(destination.string());
                ++result->FfilesOK;
                saved = true;
            } else {
                item.FstatusMessage = kZeroSize;
            }
        } catch (const std::exception& e) {
            item.Fstatus = false;
            item.FstatusMessage = e.what();
            if (target.Error.empty())
                Log(item.FstatusMessage + " fileName: " + item.FfileName);
        }
        // The hooks run outside the guard: their failures are the caller's own.
        if (saved) {
            if (FcallBackSucess)
                FcallBackSucess(item);
        } else if (FcallBackError) {
            FcallBackError(item, stop);
        }
    }
    result->Fstatus = result->FfilesOK == result->FfilesCount;
    return result;
}

std::unique_ptr<TmfdFileManagerReturn> TMFDFile::SaveAs(const THorseRequest& req,
                                                        TSavePathServer ASavePathServer,
                                                        const std::string& ARelativeFile) const {
    using namespace MfdFileManagerDetail;
    auto result = std::make_unique<TmfdFileManagerReturn>();
    if (!TLibFunctions::isMultiPartForm(req))
        return result;
    std::vector<const TMultipartPart*> files;
    for (const auto& part : req.Parts)
        if (!part.FileName.empty())
            files.push_back(&part);
    result->FfilesCount = static_cast<int>(files.size());

    std::string relative = ARelativeFile;
    for (char& c : relative)
        if (c == '\\')
            c = '/';
    const size_t slash = relative.rfind('/');
    const std::string folder = slash == std::string::npos ? std::string() : relative.substr(0, slash);
    const std::string name = slash == std::string::npos ? relative : relative.substr(slash + 1);

    for (size_t i = 0; i < files.size(); ++i) {
        const TMultipartPart& file = *files[i];
        TmfdFileManagerData& item = result->Add();
        item.FfileName = name;
        item.FshownFile = ARelativeFile;
        item.Fstatus = true;
        try {
            if (files.size() > 1)
                throw std::runtime_error(kOneFile);
            if (file.Size() == 0) {
                item.FstatusMessage = kZeroSize;
                continue;
            }
            if (!IsPlainFileName(name))
                throw std::runtime_error(kBadFileName);
            const TTarget target = ResolveTarget(BaseFolder(ASavePathServer), folder);
            if (!target.Error.empty()) {
                Log(target.Error + " pasta: " + folder);
                throw std::runtime_error(target.Error == kNoRepository || target.Error == kBadInternalPath
                                             ? target.Error
                                             : "Não foi possível criar a pasta " + folder +
                                                   " do repositório.");
            }
            const fs::path destination = target.Folder / name;
            std::error_code ec;
            const fs::path resolved = fs::weakly_canonical(destination, ec);
            if (ec || resolved.parent_path() != target.Folder)
                throw std::runtime_error(kOutsideFile);
            try {
                if (file.Spooled)
                    MoveReplacing(destination, *file.Spooled);
                else
                    WriteReplacing(destination, file.Content);
            } catch (const std::exception& e) {
                Log(e.what());
                throw std::runtime_error("Não foi possível gravar o arquivo " + ARelativeFile +
                                         ".");
            }
            item.FinternalFile = destination.string();
            item.Fmd5String = TLibFunctions::GetMd5File(destination.string());
            ++result->FfilesOK;
            if (FcallBackSucess)
                FcallBackSucess(item);
        } catch (const std::exception& e) {
            item.Fstatus = false;
            item.FstatusMessage = e.what();
        }
    }
    result->Fstatus = result->FfilesOK == result->FfilesCount;
    return result;
}
