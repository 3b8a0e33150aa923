#include "server/AuditTrail.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "framework/Ascii.hpp"
#include "framework/HttpClient.hpp"
#include "framework/Logs.hpp"
#include "framework/ProgramFolder.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/Vars.hpp"

namespace fs = std::filesystem;

namespace AuditTrailDetail {

const char* const kAuditPath = "/api/v2/logs/audit";

// The credential names, compared after Normalized. Whole names first, then parts of names.
const char* const kSecretNames[] = {"key", "chave", "hash", "authorization"};
const char* const kSecretParts[] = {"password", "passwd", "senha",  "pwd",       "pws",
                                    "token",    "secret", "apikey", "accesskey", "privatekey"};

std::string Normalized(const std::string& AName) {
    std::string name;
    for (char c : TAscii::Lower(AName))
        if (c != '_' && c != '-' && c != '.' && c != ' ')
            name += c;
    return name;
}

// Texts that are not valid UTF-8 become replacement characters rather than failing the record.
std::string Compact(const TJson& AValue) {
    return AValue.dump(-1, ' ', false, TJson::error_handler_t::replace);
}

// A text that is JSON loses its secrets (and then its layout); any other text stays as it is.
std::string WithoutSecrets(const std::string& AText) {
    TJson parsed = TJsonText::Parse(AText);
    if (parsed.is_discarded() || !TAuditRecord::RemoveSecrets(parsed))
        return AText;
    return Compact(parsed);
}

// One object of string members; the empty text when there are none.
TJson Pairs(const std::vector<std::pair<std::string, std::string>>& APairs) {
    if (APairs.empty())
        return "";
    TJson object = TJson::object();
    for (const auto& [name, value] : APairs) object[name] = value;
    TAuditRecord::RemoveSecrets(object);
    return object;
}

size_t ExcerptLimit() {
    return static_cast<size_t>(Settings().AuditBodyExcerptKB) * 1024;
}

std::string LocalTimeText(std::chrono::system_clock::time_point AMoment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(AMoment);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[80];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", local.tm_mday,
                  local.tm_mon + 1, local.tm_year + 1900, local.tm_hour, local.tm_min,
                  local.tm_sec);
    return text;
}

void Log(const std::string& AText) {
    TLibFunctions::PrintLogs(Tlogs{AText}, true);
}

}  // namespace AuditTrailDetail

// ---------------------------------------------------------------------------------------------
// The record

bool TAuditRecord::IsSecretName(const std::string& AName) {
    using namespace AuditTrailDetail;
    const std::string name = Normalized(AName);
    for (const char* whole : kSecretNames)
        if (name == whole)
            return true;
    for (const char* part : kSecretParts)
        if (name.find(part) != std::string::npos)
            return true;
    return false;
}

bool TAuditRecord::RemoveSecrets(TJson& AValue) {
    bool removed = false;
    if (AValue.is_object()) {
        for (auto it = AValue.begin(); it != AValue.end();) {
            if (IsSecretName(it.key())) {
                it = AValue.erase(it);
                removed = true;
            } else {
                removed = RemoveSecrets(*it) || removed;
                ++it;
            }
        }
    } else if (AValue.is_array()) {
        for (TJson& item : AValue) removed = RemoveSecrets(item) || removed;
    }
    return removed;
}

std::string TAuditRecord::Excerpt(const std::string& AText) {
    using namespace AuditTrailDetail;
    const size_t limit = ExcerptLimit();
    if (AText.size() <= limit)
        return AText;
    std::string text = WithoutSecrets(AText);
    if (text.size() <= limit)
        return text;
    size_t cut = limit;
    // Not inside a UTF-8 sequence.
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    text.resize(cut);
    return text + "... [cortado: " + std::to_string(AText.size()) + " bytes]";
}

int64_t TAuditRecord::LocalSecondsAsUtc(std::chrono::system_clock::time_point AMoment) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(AMoment);
    std::tm local{};
    localtime_r(&seconds, &local);
    return static_cast<int64_t>(timegm(&local));
}

TJson TAuditRecord::Build(const TAuditRequest& ARequest, int64_t ADate) {
    using namespace AuditTrailDetail;
    TJson record = TJson::object();
    record["entidade"] = std::to_string(ARequest.Entidade);
    record["sistema"] = std::to_string(Settings().SystemCode);
    record["user"] = ARequest.User;
    record["idusuario"] = std::to_string(ARequest.IdUsuario);
    record["urlHorse"] = ARequest.Path;
    record["method"] = ARequest.Method;
    record["date"] = ADate;
    TJson response = ARequest.Response;
    RemoveSecrets(response);
    const std::string responseText = Compact(response);
    if (responseText.size() > ExcerptLimit())
        record["response"] = Excerpt(responseText);
    else
        record["response"] = std::move(response);
    record["ClientIP"] = ARequest.ClientIP;
    record["entcodigo"] = Settings().InstallationEntityCode.load();
    record["params"] = Pairs(ARequest.Params);
    record["query"] = Pairs(ARequest.Query);
    // The collector leaves "Authorization" out; the name is secret in any letter case too.
    record["header"] = Pairs(ARequest.Headers);
    record["status"] = ARequest.Status;
    if (ARequest.Multipart) {
        record["body"] = TJson{{"contentType", "multiPartForm"},
                               {"content", Excerpt(WithoutSecrets(ARequest.MultipartContent))}};
        return record;
    }
    if (ARequest.BodyExcerpted || ARequest.Body.size() > ExcerptLimit()) {
        record["body,"] = ARequest.BodyExcerpted ? ARequest.Body : Excerpt(ARequest.Body);
        return record;
    }
    TJson body = TJsonText::Parse(ARequest.Body);
    if (!ARequest.Body.starts_with("[") && body.is_object()) {
        RemoveSecrets(body);
        record["body"] = std::move(body);
    } else {
        // A body that is no object travels as its text; a JSON array with secrets in it is
        // written again without them.
        record["body,"] = WithoutSecrets(ARequest.Body);
    }
    return record;
}

// ---------------------------------------------------------------------------------------------
// The local store

namespace AuditTrailDetail {

// Every append and rewrite of the store, from any thread of the process.
std::mutex& StoreLock() {
    static std::mutex lock;
    return lock;
}

std::string Failure(const std::string& AWhat, const fs::path& AFile) {
    return AWhat + " " + AFile.string() + ": " + std::strerror(errno);
}

// Call with the store lock held. The whole text reaches the disk before it returns.
void WriteAll(int AFile, const std::string& AText, const fs::path& APath) {
    size_t written = 0;
    while (written < AText.size()) {
        const ssize_t n = ::write(AFile, AText.data() + written, AText.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw std::runtime_error(Failure("Falha ao gravar o arquivo de auditoria", APath));
        written += static_cast<size_t>(n);
    }
    if (::fsync(AFile) != 0)
        throw std::runtime_error(Failure("Falha ao gravar o arquivo de auditoria", APath));
}

// Call with the store lock held. A line cut by a crash gets its end first, so that the new
// line is not glued to it.
void AppendLine(const fs::path& APath, const std::string& ALine) {
    std::error_code ec;
    fs::create_directories(APath.parent_path(), ec);
    const int file = ::open(APath.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    if (file < 0)
        throw std::runtime_error(Failure("Falha ao abrir o arquivo de auditoria", APath));
    try {
        std::string text = ALine + "\n";
        struct stat info {};
        char last = '\n';
        if (::fstat(file, &info) == 0 && info.st_size > 0 &&
            ::pread(file, &last, 1, info.st_size - 1) == 1 && last != '\n')
            text.insert(text.begin(), '\n');
        WriteAll(file, text, APath);
    } catch (...) {
        ::close(file);
        throw;
    }
    ::close(file);
}

// Call with the store lock held.
std::vector<std::string> ReadLines(const fs::path& APath) {
    std::vector<std::string> lines;
    std::ifstream in(APath, std::ios::binary);
    std::string line;
    while (std::getline(in, line))
        if (!line.empty())
            lines.push_back(line);
    return lines;
}

// Call with the store lock held: the new store replaces the old one in one rename.
void Rewrite(const fs::path& APath, const std::vector<std::string>& ALines) {
    const fs::path temporary = APath.string() + ".tmp";
    const int file =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (file < 0)
        throw std::runtime_error(Failure("Falha ao abrir o arquivo de auditoria", temporary));
    std::string text;
    for (const std::string& line : ALines) text += line + "\n";
    try {
        WriteAll(file, text, temporary);
    } catch (...) {
        ::close(file);
        throw;
    }
    ::close(file);
    if (std::rename(temporary.c_str(), APath.c_str()) != 0)
        throw std::runtime_error(Failure("Falha ao substituir o arquivo de auditoria", APath));
}

// Removes the first line equal to ALine; true when there was one. Call with the lock held.
bool RemoveLine(const fs::path& APath, const std::string& ALine) {
    std::vector<std::string> lines = ReadLines(APath);
    for (auto it = lines.begin(); it != lines.end(); ++it) {
        if (*it == ALine) {
            lines.erase(it);
            Rewrite(APath, lines);
            return true;
        }
    }
    return false;
}

}  // namespace AuditTrailDetail

fs::path TAuditStore::File() {
    return TProgramFolder::File("Audit/log.log");
}

bool TAuditStore::Append(const std::string& ARecordText) {
    using namespace AuditTrailDetail;
    const std::string line =
        "[" + LocalTimeText(std::chrono::system_clock::now()) + "] " + ARecordText;
    const uintmax_t limit = static_cast<uintmax_t>(Settings().AuditStoreMaxMB) * 1024 * 1024;
    std::lock_guard lock(StoreLock());
    std::error_code ec;
    const uintmax_t size = fs::file_size(File(), ec);
    if (!ec && size + line.size() + 1 > limit)
        return false;
    AppendLine(File(), line);
    return true;
}

std::vector<std::string> TAuditStore::Entries() {
    std::lock_guard lock(AuditTrailDetail::StoreLock());
    return AuditTrailDetail::ReadLines(File());
}

std::string TAuditStore::RecordText(const std::string& AEntry) {
    const auto brace = AEntry.find('{');
    return brace == std::string::npos ? std::string() : AEntry.substr(brace);
}

void TAuditStore::Remove(const std::string& AEntry) {
    std::lock_guard lock(AuditTrailDetail::StoreLock());
    AuditTrailDetail::RemoveLine(File(), AEntry);
}

void TAuditStore::SetAside(const std::string& AEntry) {
    using namespace AuditTrailDetail;
    std::lock_guard lock(StoreLock());
    // Kept first, removed after: a failure in between leaves the entry twice, never nowhere.
    AppendLine(TProgramFolder::File("Audit/corrupt.log"), AEntry);
    RemoveLine(File(), AEntry);
}

// ---------------------------------------------------------------------------------------------
// Sending

namespace AuditTrailDetail {

// The gateway of the environment: homologation for Ambiente 1, production otherwise.
std::string GatewayUrl() {
    const auto& settings = Settings();
    return settings.Ambiente == 1 ? settings.AuditGatewayHomologationUrl
                                  : settings.AuditGatewayUrl;
}

// True when the gateway accepted the record (200 or 201). Without a gateway nothing is sent:
// the record waits in the store.
bool Deliver(const std::string& ARecordText, const std::string& AToken) {
    const std::string url = GatewayUrl();
    if (url.empty())
        return false;
    TRecSendRequest request = TRecSendRequest::New();
    request.TipoRequisicao = TTipoRequisicao::trPost;
    request.BaseURL = url;
    request.EndPoint = kAuditPath;
    request.TerminarComBarra = false;
    request.Token = AToken;
    request.Body = ARecordText;
    request.TimeOut = TAuditTrail::kSendTimeOutMs;
    try {
        const TRecResponse response = TLibFunctions::sendRequest(request, false);
        if (response.StatusCode == 200 || response.StatusCode == 201)
            return true;
        Log("[TAuditTrail.Deliver] O gateway de auditoria recusou o registro: status " +
            std::to_string(response.StatusCode));
    } catch (const std::exception& e) {
        Log(std::string("[TAuditTrail.Deliver] Gateway de auditoria indisponível: ") + e.what());
    }
    return false;
}

// The stored records, oldest first, each sent with the token of the request whose record was
// just accepted: the store never holds a token. The first one refused stops the round; the
// rest waits for the next accepted record. Another round may have sent and removed an entry
// meanwhile: the gateway then gets it twice, which it accepts.
void ResendStored(const std::string& AToken) {
    for (const std::string& entry : TAuditStore::Entries()) {
        const std::string record = TAuditStore::RecordText(entry);
        if (!TJsonText::Parse(record).is_object()) {
            Log("[TAuditTrail.ResendStored] Registro de auditoria ilegível separado em "
                "Audit/corrupt.log");
            TAuditStore::SetAside(entry);
            continue;
        }
        if (!Deliver(record, AToken))
            return;
        TAuditStore::Remove(entry);
    }
}

// A record that cannot reach the store is written to the log (its bodies are excerpts), so
// that it is not lost; one that finds the store full is dropped, and the log says which.
void Keep(const std::string& ARecordText, const TAuditRequest& ARequest) {
    try {
        if (!TAuditStore::Append(ARecordText))
            TLibFunctions::PrintLogs(
                Tlogs{"[TAuditTrail.Keep]",
                      "Arquivo de auditoria " + TAuditStore::File().string() + " cheio (" +
                          std::to_string(Settings().AuditStoreMaxMB) +
                          " MB): registro descartado de " + ARequest.Method + " " + ARequest.Path +
                          " (usuário " + ARequest.User + ")"},
                true);
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"[TAuditTrail.Keep]", e.what(), ARecordText}, true);
    }
}

std::string RecordOf(const TAuditRequest& ARequest) {
    const int64_t date = TAuditRecord::LocalSecondsAsUtc(std::chrono::system_clock::now());
    return Compact(TAuditRecord::Build(ARequest, date));
}

void Process(const TAuditRequest& ARequest) {
    try {
        const std::string record = RecordOf(ARequest);
        if (!Deliver(record, ARequest.Token)) {
            Keep(record, ARequest);
            return;
        }
        ResendStored(ARequest.Token);
    } catch (const std::exception& e) {
        Log(std::string("[TAuditTrail.Process] ") + e.what());
    }
}

void KeepUnsent(const TAuditRequest& ARequest) {
    try {
        Keep(RecordOf(ARequest), ARequest);
    } catch (const std::exception& e) {
        Log(std::string("[TAuditTrail.KeepUnsent] ") + e.what());
    }
}

struct TQueue {
    std::mutex Lock;
    std::condition_variable Wake;
    std::deque<TAuditRequest> Items;
    std::thread Worker;
    bool Running = false;
    bool Stopping = false;
    size_t Capacity = TAuditTrail::kQueueCapacity;
};

// Never destroyed: a worker that Stop was not asked to end (a process that ends otherwise)
// must not meet a destroyed queue, nor its joinable thread end the process.
TQueue& Queue() {
    static TQueue* queue = new TQueue();
    return *queue;
}

void Work() {
    auto& queue = Queue();
    std::unique_lock lock(queue.Lock);
    while (true) {
        queue.Wake.wait(lock, [&] { return queue.Stopping || !queue.Items.empty(); });
        if (queue.Stopping) {
            std::deque<TAuditRequest> unsent = std::move(queue.Items);
            queue.Items.clear();
            lock.unlock();
            for (const TAuditRequest& item : unsent) KeepUnsent(item);
            return;
        }
        TAuditRequest item = std::move(queue.Items.front());
        queue.Items.pop_front();
        lock.unlock();
        Process(item);
        lock.lock();
    }
}

}  // namespace AuditTrailDetail

void TAuditTrail::Enqueue(TAuditRequest ARequest) {
    using namespace AuditTrailDetail;
    // A queued record holds no more of a body than it will write.
    if (!ARequest.BodyExcerpted && ARequest.Body.size() > ExcerptLimit()) {
        ARequest.Body = TAuditRecord::Excerpt(ARequest.Body);
        ARequest.BodyExcerpted = true;
    }
    auto& queue = Queue();
    {
        std::lock_guard lock(queue.Lock);
        if (!queue.Stopping && queue.Items.size() < queue.Capacity) {
            if (!queue.Running) {
                queue.Worker = TVars::AddThreadMonitor(std::thread(Work));
                queue.Running = true;
            }
            queue.Items.push_back(std::move(ARequest));
            queue.Wake.notify_one();
            return;
        }
    }
    KeepUnsent(ARequest);
}

void TAuditTrail::Stop() {
    auto& queue = AuditTrailDetail::Queue();
    std::thread worker;
    {
        std::lock_guard lock(queue.Lock);
        if (!queue.Running)
            return;
        queue.Stopping = true;
        worker = std::move(queue.Worker);
        queue.Wake.notify_all();
    }
    if (worker.joinable())
        worker.join();
    std::lock_guard lock(queue.Lock);
    queue.Running = false;
    queue.Stopping = false;
}

void TAuditTrail::SetQueueCapacityForTests(size_t ACapacity) {
    auto& queue = AuditTrailDetail::Queue();
    std::lock_guard lock(queue.Lock);
    queue.Capacity = ACapacity;
}
