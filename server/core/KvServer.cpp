#include "server/core/KvServer.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "framework/ActiveDatabase.hpp"
#include "framework/AgentPassword.hpp"
#include "framework/Ascii.hpp"
#include "framework/Base64.hpp"
#include "framework/ClientData.hpp"
#include "framework/DataPacket.hpp"
#include "framework/DataSet.hpp"
#include "framework/DateTime.hpp"
#include "framework/Digests.hpp"
#include "framework/HttpClient.hpp"
#include "framework/Json.hpp"
#include "framework/Logs.hpp"
#include "framework/ProgramFolder.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/Vars.hpp"

namespace fs = std::filesystem;

namespace KvServerDetail {

const char* const ConfigFileBaseName = "ZoZUredidu.ini";
const char* const EmbeddedDatabaseFile = "TORVANE_CONTABIL.FDB";
const int EmbeddedDatabaseVersion = 3;
const char* const DefaultMakerMarker = "/etc/torvane/KV.INI";
// More parts than this is no answer of a sane agent; it would only exhaust memory.
const int MaxParts = 65536;
const int MaxDownloadWorkers = 8;
const int MachineCheckTimeOut = 5000;

// ---------------------------------------------------------------------------------------------
// The copy of the configuration file: its "name=value" pairs in file order, names in lower case.

using TPairs = std::vector<std::pair<std::string, std::string>>;

std::mutex gConfigLock;
std::optional<TPairs> gConfig;

TPairs ReadConfigFile(const fs::path& AFile) {
    TPairs pairs;
    std::ifstream in(AFile, std::ios::binary);
    bool first = true;
    for (std::string line; std::getline(in, line); first = false) {
        if (first && line.rfind("\xEF\xBB\xBF", 0) == 0)
            line.erase(0, 3);
        const std::string trimmed = TAscii::Trim(line);
        if (trimmed.empty() || trimmed.front() == '[')
            continue;
        const size_t equals = trimmed.find('=');
        if (equals == std::string::npos)
            continue;
        std::string name = TAscii::Lower(TAscii::Trim(trimmed.substr(0, equals)));
        if (name.empty())
            continue;
        pairs.emplace_back(std::move(name), TAscii::Trim(trimmed.substr(equals + 1)));
    }
    return pairs;
}

// Caller holds gConfigLock.
void LoadConfigLocked() {
    if (gConfig)
        return;
    std::error_code ec;
    const fs::path file = TKvServer::ConfigFileName();
    gConfig = fs::is_regular_file(file, ec) ? ReadConfigFile(file) : TPairs{};
}

std::optional<std::string> ConfigValue(const std::string& AName) {
    std::lock_guard lock(gConfigLock);
    LoadConfigLocked();
    const std::string name = TAscii::Lower(AName);
    for (const auto& [key, value] : *gConfig) {
        if (key == name)
            return value;
    }
    return std::nullopt;
}

// ---------------------------------------------------------------------------------------------
// The agent call

bool AgentConfigured() {
    return !TAscii::Trim(TVars::IPKvServer()).empty() && TVars::PortKvServer() > 0;
}

void LogIfShowLogs(const Tlogs& ALogs);

// The answer's text; the HTTP status is not looked at. Throws when the agent has no address,
// when the password cannot be made and when the agent does not answer ("O agente local não
// respondeu em <host>:<port>.", the transport's text logged).
std::string CallAgent(const std::string& AMethodPath) {
    const std::string host = TAscii::Trim(TVars::IPKvServer());
    const int port = TVars::PortKvServer();
    if (host.empty() || port <= 0)
        throw std::runtime_error("Endereço do agente local não configurado em path.ini.");
    const std::string user = Settings().SystemName;
    auto request = TRecSendRequest::New();
    request.BaseURL =
        "http://" + host + ":" + std::to_string(port) + "/datasnap/rest/TKvClienteServer/";
    request.EndPoint = AMethodPath;
    request.BasicAutorization = true;
    request.BasicAutorizationUser = user;
    request.BasicAutorizationPassWord = TLibFunctions::HashSenha(user, TDateTime::Now());
    try {
        return TLibFunctions::sendRequest(request).Content;
    } catch (const std::exception& e) {
        // The transport's own text goes to the log; the caller gets the reason in pt-BR.
        LogIfShowLogs({"[TKvServer.CallAgent]", e.what()});
        throw std::runtime_error("O agente local não respondeu em " + host + ":" +
                                 std::to_string(port) + ".");
    }
}

// AText without its first AHead and last ATail characters; empty when it is not that long.
std::string Cut(std::string_view AText, size_t AHead, size_t ATail) {
    if (AText.size() <= AHead + ATail)
        return {};
    return std::string(AText.substr(AHead, AText.size() - AHead - ATail));
}

// ---------------------------------------------------------------------------------------------
// Data packets

const char* const InvalidDataSetText = "O ClientDataSet usado como parâmetro é inválido!";

// A data result this short is no packet ("no person", an empty answer).
const size_t MinPacketResult = 11;

// Loads the packet of an agent answer into ADataSet: the data result, when it has at least
// MinPacketResult characters, is an encoded path text of the packet's XML.
void LoadAgentPacket(TClientDataSet& ADataSet, const std::string& AAnswer) {
    const std::string data = TKvServer::DataResult(AAnswer);
    if (data.size() < MinPacketResult)
        return;
    std::string packet;
    try {
        packet = TKvServer::DecodeText(data);
    } catch (const std::exception&) {
        throw std::runtime_error("Resposta inválida do agente local: o pacote de dados não está "
                                 "codificado em Base64.");
    }
    if (!packet.empty())
        TLibFunctions::LoadDataPacket(ADataSet, packet);
}

// ---------------------------------------------------------------------------------------------
// File update

// "\" + the repository path with "/" as "\", each "\\" then made one "\" in one pass.
std::string RemotePath(const std::string& AArquivoServidor) {
    std::string path = "\\" + AArquivoServidor;
    std::replace(path.begin(), path.end(), '/', '\\');
    std::string remote;
    for (size_t i = 0; i < path.size(); ++i) {
        remote += path[i];
        if (path[i] == '\\' && i + 1 < path.size() && path[i + 1] == '\\')
            ++i;
    }
    return remote;
}

// The local file as a path inside the program's folder; nullopt for any other place.
std::optional<fs::path> InsideProgramFolder(const std::string& AArquivoCliente) {
    if (TAscii::Trim(AArquivoCliente).empty())
        return std::nullopt;
    std::error_code ec;
    const fs::path base = fs::weakly_canonical(fs::absolute(TProgramFolder::Path(), ec), ec);
    if (ec)
        return std::nullopt;
    const fs::path target = fs::weakly_canonical(fs::absolute(AArquivoCliente, ec), ec);
    if (ec)
        return std::nullopt;
    const fs::path relative = target.lexically_relative(base);
    if (relative.empty() || relative == "." || *relative.begin() == "..")
        return std::nullopt;
    return target;
}

// The local modification time of a file, 0 when there is none.
TDateTime FileDate(const fs::path& AFile) {
    struct stat status {};
    if (::stat(AFile.c_str(), &status) != 0)
        return TDateTime();
    std::tm local{};
    if (!::localtime_r(&status.st_mtim.tv_sec, &local))
        return TDateTime();
    const auto date = TDateTime::TryEncode(
        local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
        std::min(local.tm_sec, 59), static_cast<int>(status.st_mtim.tv_nsec / 1000000));
    return date.value_or(TDateTime());
}

// Access and modification times of a file set to a local date and time. Linux keeps no
// creation time that a program can set.
bool SetFileDate(const fs::path& AFile, TDateTime ADate) {
    const std::optional<int64_t> unixTime = LocalToUnixTime(ADate);
    if (!unixTime)
        return false;
    const time_t seconds = static_cast<time_t>(*unixTime);
    timespec times[2];
    times[0].tv_sec = times[1].tv_sec = seconds;
    times[0].tv_nsec = times[1].tv_nsec = static_cast<long>(ADate.Decode().Millisecond) * 1000000L;
    return ::utimensat(AT_FDCWD, AFile.c_str(), times, 0) == 0;
}

struct TProperties {
    TDateTime Date;
    int Parts = 0;
};

// "YYYYMMDDHHNNSS", one separator, the part count. Both 0 when they do not convert.
TProperties ParseProperties(const std::string& AProperties) {
    auto number = [&](size_t AAt, size_t ALength) -> std::optional<int> {
        const std::string text = AProperties.substr(AAt, ALength);
        if (text.size() != ALength ||
            !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
            return std::nullopt;
        return std::stoi(text);
    };
    const auto year = number(0, 4), month = number(4, 2), day = number(6, 2),
               hour = number(8, 2), minute = number(10, 2), second = number(12, 2);
    if (!year || !month || !day || !hour || !minute || !second || AProperties.size() < 16)
        return {};
    const auto date = TDateTime::TryEncode(*year, *month, *day, *hour, *minute, *second);
    const auto parts = TStrictNumber::ToInt64(AProperties.substr(15));
    if (!date || !parts || *parts < 0 || *parts > MaxParts)
        return {};
    return {*date, static_cast<int>(*parts)};
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

// The file's bytes from its parts; nullopt when a part is no hexadecimal text.
std::optional<std::string> DownloadParts(const std::string& AEncodedRemote, int ACount) {
    std::vector<std::string> parts(static_cast<size_t>(std::max(ACount, 0)));
    std::atomic<int> next{0};
    auto work = [&] {
        for (int index; (index = next.fetch_add(1)) < ACount;) {
            try {
                std::string answer =
                    CallAgent("GetFile/" + std::to_string(index + 1) + "/" + AEncodedRemote);
                if (TAscii::Upper(answer).find("RESULT") == std::string::npos)
                    answer = "{\"result\":[\"" + answer + "\"]}";
                parts[static_cast<size_t>(index)] = std::move(answer);
            } catch (...) {
                // The part stays empty and the MD5 check rejects the copy.
            }
        }
    };
    std::vector<std::thread> workers;
    try {
        for (int i = 0; i < std::min(ACount, MaxDownloadWorkers); ++i) workers.emplace_back(work);
    } catch (...) {
        next = ACount;
        for (auto& worker : workers) worker.join();
        throw;
    }
    for (auto& worker : workers) worker.join();

    std::string bytes;
    for (const std::string& part : parts) {
        if (part.size() <= 15)
            continue;
        const std::string_view hex = std::string_view(part).substr(12, part.size() - 15);
        if (hex.size() % 2 != 0)
            return std::nullopt;
        for (size_t i = 0; i < hex.size(); i += 2) {
            const int high = HexDigit(hex[i]), low = HexDigit(hex[i + 1]);
            if (high < 0 || low < 0)
                return std::nullopt;
            bytes += static_cast<char>(high * 16 + low);
        }
    }
    return bytes;
}

bool WriteFile(const fs::path& AFile, const std::string& ABytes) {
    std::ofstream out(AFile, std::ios::binary | std::ios::trunc);
    out.write(ABytes.data(), static_cast<std::streamsize>(ABytes.size()));
    out.close();
    return static_cast<bool>(out);
}

std::atomic<unsigned> gTempCounter{0};
// The swaps of verified copies into place go one at a time.
std::mutex gSwapLock;

bool IsExecutableName(const fs::path& AFile) {
    const std::string name = TAscii::Lower(AFile.filename().string());
    return name.size() >= 4 && name.compare(name.size() - 4, 4, ".exe") == 0;
}

void LogShown(const Tlogs& ALogs) {
    TLibFunctions::PrintLogs(ALogs, true);
}

void LogIfShowLogs(const Tlogs& ALogs) {
    TLibFunctions::PrintLogs(ALogs, Settings().ShowLogs);
}

// Downloads a copy and verifies it by the repository's MD5. It is written under a name of its
// own beside ALocal, so that only a verified copy ever bears the name it is meant for; that
// temporary file, or nullopt when the copy failed (logged when Aprintlog).
std::optional<fs::path> DownloadVerified(const fs::path& ALocal, const fs::path& ALogName,
                                         const std::string& AEncodedRemote,
                                         const std::string& ARemoteMd5,
                                         const TProperties& AProperties, bool Aprintlog) {
    std::error_code ec;
    fs::create_directories(ALocal.parent_path(), ec);
    if (Aprintlog)
        LogIfShowLogs({"Efetuando Download...", ALogName.string()});

    const std::optional<std::string> bytes = DownloadParts(AEncodedRemote, AProperties.Parts);
    const fs::path temp = ALocal.string() + ".new." + std::to_string(::getpid()) + "." +
                          std::to_string(gTempCounter.fetch_add(1));
    if (!bytes || !WriteFile(temp, *bytes)) {
        fs::remove(temp, ec);
        if (Aprintlog)
            LogIfShowLogs({"[TKvServer.UpdateFile]",
                           "Download incompleto ou inválido: " + ALocal.string()});
        return std::nullopt;
    }
    if (TLibFunctions::GetMd5File(temp.string()) != ARemoteMd5) {
        fs::remove(temp, ec);
        if (Aprintlog)
            LogIfShowLogs({"[TKvServer.UpdateFile]",
                           "A cópia baixada não confere com o MD5 do servidor: " +
                               ALocal.string()});
        return std::nullopt;
    }
    return temp;
}

// The verified temporary copy renamed to ATarget. Caller holds gSwapLock.
void MoveVerified(const fs::path& ATemp, const fs::path& ATarget) {
    std::error_code ec;
    fs::rename(ATemp, ATarget, ec);
    if (ec) {
        fs::remove(ATemp, ec);
        throw std::runtime_error("Não foi possível gravar " + ATarget.string());
    }
}

// Downloads, verifies and puts the new copy in place; the result as UpdateFile answers it.
bool ReplaceFile(const fs::path& ALocal, const std::string& AEncodedRemote,
                 const std::string& ARemoteMd5, const TProperties& AProperties, bool Aprintlog) {
    std::error_code ec;
    const fs::path newFile = ALocal.string() + ".new";
    const std::optional<fs::path> temp =
        DownloadVerified(ALocal, newFile, AEncodedRemote, ARemoteMd5, AProperties, Aprintlog);
    if (!temp)
        return false;
    if (IsExecutableName(ALocal)) {
        // No code signature travels with a file here, so an executable from the agent is never
        // put in place by this path; the watchdog stages the updater and checks its detached
        // signature itself (StageNewerFile).
        fs::remove(*temp, ec);
        if (Aprintlog)
            LogShown({"[TKvServer.UpdateFile]",
                      "Assinatura do executável não verificada; cópia descartada: " +
                          ALocal.string()});
        return false;
    }

    std::lock_guard lock(gSwapLock);
    MoveVerified(*temp, newFile);
    if (!SetFileDate(newFile, AProperties.Date)) {
        if (Aprintlog)
            LogShown({"Erro.", "Erro ao atualizar o Arquivo!"});
        return true;
    }
    // A rename replaces the old file at once, also one that a running process holds open.
    fs::rename(newFile, ALocal, ec);
    if (ec && Aprintlog)
        LogShown({"Erro ao atualizar o Arquivo! ",
                  "O Arquivo pode estar sendo utilizado em outro processo."});
    return true;
}

// Downloads and verifies the new copy and leaves it as ALocal + ".new", dated as the
// repository's file; ALocal itself is not touched.
bool StageFile(const fs::path& ALocal, const std::string& AEncodedRemote,
               const std::string& ARemoteMd5, const TProperties& AProperties, bool Aprintlog) {
    const fs::path newFile = ALocal.string() + ".new";
    const std::optional<fs::path> temp =
        DownloadVerified(ALocal, newFile, AEncodedRemote, ARemoteMd5, AProperties, Aprintlog);
    if (!temp)
        return false;
    std::lock_guard lock(gSwapLock);
    MoveVerified(*temp, newFile);
    if (!SetFileDate(newFile, AProperties.Date) && Aprintlog)
        LogShown({"Erro.", "Erro ao atualizar o Arquivo!"});
    return true;
}

// Downloads and verifies a copy into ATarget, whatever was there.
bool FetchFile(const fs::path& ATarget, const std::string& AEncodedRemote,
               const std::string& ARemoteMd5, const TProperties& AProperties, bool Aprintlog) {
    const std::optional<fs::path> temp =
        DownloadVerified(ATarget, ATarget, AEncodedRemote, ARemoteMd5, AProperties, Aprintlog);
    if (!temp)
        return false;
    std::lock_guard lock(gSwapLock);
    MoveVerified(*temp, ATarget);
    return true;
}

// What becomes of a verified copy: put in place (UpdateFile), staged as ".new"
// (StageNewerFile) or fetched into its target without looking at what is there (FetchFile).
enum class TUpdateMode { Replace, Stage, Fetch };

bool UpdateWith(const std::string& AArquivoServidor, const std::string& AArquivoCliente,
                bool AVerifyDateFile, bool Aprintlog, TUpdateMode AMode) {
    const std::string remote = RemotePath(AArquivoServidor);
    if (remote.back() == '\\')
        return false;
    const std::optional<fs::path> local = InsideProgramFolder(AArquivoCliente);
    if (!local) {
        if (Aprintlog)
            LogShown({"[TKvServer.UpdateFile]",
                      "Arquivo local fora da pasta do programa: " + AArquivoCliente});
        return false;
    }
    try {
        const std::string encoded = TKvServer::EncodeText(remote);
        std::error_code ec;
        std::optional<std::string> remoteMd5;
        if (AMode != TUpdateMode::Fetch && fs::is_regular_file(*local, ec)) {
            if (!AVerifyDateFile)
                return false;
            remoteMd5 = TKvServer::StringResult(CallAgent("Md5Arquivo/" + encoded));
            if (*remoteMd5 == TLibFunctions::GetMd5File(local->string()))
                return false;
        }
        if (!remoteMd5)
            remoteMd5 = TKvServer::StringResult(CallAgent("Md5Arquivo/" + encoded));

        const std::string answer = CallAgent("PropertsFile/" + encoded);
        std::string properties;
        if (TAscii::ContainsNoCase(answer, "result")) {
            properties = TKvServer::StringResult(answer);
        } else {
            std::remove_copy(answer.begin(), answer.end(), std::back_inserter(properties), '"');
        }
        if (properties.size() < 14) {
            if (Aprintlog)
                LogIfShowLogs({"Atenção.", AArquivoServidor, "Arquivo não encontrado no servidor!"});
            return false;
        }
        const TProperties parsed = ParseProperties(properties);
        switch (AMode) {
        case TUpdateMode::Replace:
            if (FileDate(*local) >= parsed.Date)
                return false;
            return ReplaceFile(*local, encoded, *remoteMd5, parsed, Aprintlog);
        case TUpdateMode::Stage:
            if (FileDate(*local) >= parsed.Date)
                return false;
            return StageFile(*local, encoded, *remoteMd5, parsed, Aprintlog);
        case TUpdateMode::Fetch:
            return FetchFile(*local, encoded, *remoteMd5, parsed, Aprintlog);
        }
        return false;
    } catch (const std::exception& e) {
        if (Aprintlog)
            LogShown({"Failed to initialize connection to the kvCliente server", e.what()});
        return false;
    }
}

std::string EnvOr(const char* AName, const std::string& ADefault) {
    const char* value = std::getenv(AName);
    return value && *value ? std::string(value) : ADefault;
}

std::string JsonText(const std::string& AText) {
    return TJson(AText).dump(-1, ' ', false, TJson::error_handler_t::replace);
}

}  // namespace KvServerDetail

// ---------------------------------------------------------------------------------------------

fs::path TKvServer::ConfigFileName() {
    using namespace KvServerDetail;
    const char* folder = std::getenv("TORVANE_AGENT_DIR");
    const fs::path base =
        folder && *folder ? fs::path(folder) : TProgramFolder::Path();
    return base / ConfigFileBaseName;
}

void TKvServer::IniServidor() {
    using namespace KvServerDetail;
    std::lock_guard lock(gConfigLock);
    LoadConfigLocked();
}

void TKvServer::clear() {
    using namespace KvServerDetail;
    std::lock_guard lock(gConfigLock);
    gConfig.reset();
}

int TKvServer::getCodigoEntidade() {
    using namespace KvServerDetail;
    const auto value = ConfigValue("ENT_CODIGO");
    const int code = value ? TStrictNumber::ToIntDef(*value, 0) : 0;
    if (code != 0)
        return code;
    if (!AgentConfigured()) {
        LogIfShowLogs({"[TKvServer.getCodigoEntidade]",
                       "Agente local não configurado em path.ini: código da entidade 0."});
        return 0;
    }
    return TStrictNumber::ToIntDef(NumericResult(CallAgent("getCodigoEntidade")), 0);
}

std::string TKvServer::pathRepositorio() {
    using namespace KvServerDetail;
    return ConfigValue("REPOSITORIO").value_or("");
}

void TKvServer::pathDatabase(bool ACustomPath) {
    using namespace KvServerDetail;
    std::string active;
    int version = 2;
    try {
        IniServidor();
        auto& settings = Settings();
        if (ACustomPath && !TAscii::Trim(settings.CustomPath).empty()) {
            active = settings.CustomPath;
        } else {
            active = ConfigValue(std::to_string(settings.SystemCode)).value_or("");
            if (!TAscii::Trim(active).empty() && settings.CustomPath.empty())
                settings.CustomPath = active;
        }
        if (TAscii::Trim(active).empty()) {
            active = TProgramFolder::File(EmbeddedDatabaseFile).string();
            version = EmbeddedDatabaseVersion;
        }
        const size_t bar = active.find('|');
        if (bar != std::string::npos) {
            version = TStrictNumber::ToIntDef(TAscii::Trim(active.substr(bar + 1)), 2);
            active = active.substr(0, bar);
        }
        active = TAscii::Trim(active);
    } catch (const std::exception& e) {
        LogIfShowLogs({"[TKvServer.pathDatabase]:", e.what()});
        active.clear();
        version = 2;
    }
    TActiveDatabase::Set(std::move(active), version);
}

std::string TKvServer::DatabaseString() {
    return TActiveDatabase::String();
}

int TKvServer::DatabaseVersion() {
    return TActiveDatabase::Version();
}

bool TKvServer::UpdateFile(const std::string& AArquivoServidor,
                           const std::string& AArquivoCliente, bool AVerifyDateFile,
                           TTypeFile ATypeFile, bool Aprintlog) {
    using namespace KvServerDetail;
    return UpdateWith(AArquivoServidor, AArquivoCliente, AVerifyDateFile, Aprintlog,
                      TUpdateMode::Replace);
}

bool TKvServer::StageNewerFile(const std::string& AArquivoServidor,
                               const std::string& AArquivoCliente, bool Aprintlog) {
    using namespace KvServerDetail;
    return UpdateWith(AArquivoServidor, AArquivoCliente, true, Aprintlog, TUpdateMode::Stage);
}

bool TKvServer::FetchFile(const std::string& AArquivoServidor, const std::string& ADestino,
                          bool Aprintlog) {
    using namespace KvServerDetail;
    return UpdateWith(AArquivoServidor, ADestino, false, Aprintlog, TUpdateMode::Fetch);
}

std::string TKvServer::GetSourceData(const std::string& ASource) {
    using namespace KvServerDetail;
    return DecodeText(DataResult(CallAgent("GetDadosSource/" + EncodeText(ASource))));
}

void TKvServer::PostCredor(const std::string& User, const std::string& Dados) {
    using namespace KvServerDetail;
    CallAgent("postcredor/0/" + std::to_string(Settings().SystemCode) + "/" + EncodeText(User) +
              "/" + EncodeText(Dados));
}

void TKvServer::ConsultaCredor(TClientDataSet* cds, bool Inserindo, const std::string& CNPJ) {
    using namespace KvServerDetail;
    if (!cds) {
        LogShown({"TKvServer.ConsultaCredor", InvalidDataSetText});
        return;
    }
    cds->SetFieldDefs({});
    LoadAgentPacket(*cds,
                    CallAgent("consultacredor/" + std::to_string(Settings().SystemCode) + "/" +
                              (Inserindo ? "1" : "0") + "/b64/" + EncodeText(CNPJ)));
}

void TKvServer::LoadSourceXML(TClientDataSet& cds, const std::string& Value) {
    using namespace KvServerDetail;
    cds.SetFieldDefs({});
    LoadAgentPacket(cds, CallAgent("GetDadosSource/" + EncodeText(Value)));
}

bool TKvServer::ConsultaSourceXML(TClientDataSet* cds, const std::string& Value) {
    using namespace KvServerDetail;
    if (!cds) {
        LogShown({"TKvServer.ConsultaSourceXML", InvalidDataSetText});
        return false;
    }
    try {
        LoadSourceXML(*cds, Value);
        return true;
    } catch (const std::exception& e) {
        LogIfShowLogs({"[TKvServer.ConsultaSourceXML]", e.what()});
        return false;
    }
}

bool TKvServer::IsMaquinaBrisden() {
    using namespace KvServerDetail;
    try {
        std::error_code ec;
        if (!fs::exists(EnvOr("TORVANE_MAKER_MARKER", DefaultMakerMarker), ec))
            return false;
        const std::string address = TAscii::Trim(EnvOr("TORVANE_MACHINE_CHECK_URL", ""));
        if (address.empty())
            return false;
        auto request = TRecSendRequest::New();
        request.TipoRequisicao = TTipoRequisicao::trPost;
        request.BaseURL = address;
        request.EndPoint = "checkMaquina";
        request.TerminarComBarra = false;
        request.ContentType = "application/json";
        request.Accept = "*/*";
        request.TimeOut = MachineCheckTimeOut;
        request.Body = "{\"hostname\":" + JsonText(TAscii::Trim(TLibFunctions::GetComputerName())) +
                       ", \"volume\":" + JsonText(TLibFunctions::GetVolumeSerial()) + "}";
        return TLibFunctions::sendRequest(request).StatusCode == 200;
    } catch (...) {
        return false;
    }
}

std::string TKvServer::EncodeText(std::string_view AText) {
    const std::string base64 = TLibFunctions::EncodeBase64(AText);
    std::string encoded;
    for (char c : base64) {
        if (c == '/')
            encoded += "!kv!";
        else
            encoded += c;
    }
    return encoded;
}

std::string TKvServer::DecodeText(std::string_view AText) {
    std::string base64;
    for (size_t i = 0; i < AText.size();) {
        if (AText.substr(i, 4) == "!kv!") {
            base64 += '/';
            i += 4;
        } else {
            base64 += AText[i++];
        }
    }
    return TLibFunctions::DecodeBase64(base64);
}

std::string TKvServer::StringResult(std::string_view AAnswer) {
    using namespace KvServerDetail;
    return TAscii::Trim(Cut(AAnswer, 12, 3));
}

std::string TKvServer::NumericResult(std::string_view AAnswer) {
    using namespace KvServerDetail;
    return TAscii::Trim(Cut(AAnswer, 11, 2));
}

std::string TKvServer::DataResult(std::string_view AAnswer) {
    using namespace KvServerDetail;
    return Cut(AAnswer, 13, 4);
}
