#pragma once
// A stand-in of the local socket hub for the tests of the hub link: a small HTTP server on
// loopback.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// The hub's side: records each POST (path and body) and answers with the status set for its
// path; a hanging path answers only when released.
class TStandInHub {
public:
    struct TSeen {
        std::string Path, Body;
    };

    TStandInHub() {
        const auto serve = [this](const httplib::Request& req, httplib::Response& res) {
            std::unique_lock lock(FLock);
            FSeen.push_back({req.path, req.body});
            FChanged.notify_all();
            if (FHanging.count(req.path) > 0)
                FChanged.wait_for(lock, std::chrono::seconds(5), [this] { return FReleased; });
            const auto status = FStatus.find(req.path);
            res.status = status == FStatus.end() ? 200 : status->second;
            res.set_content(res.status >= 300 ? "recusada" : "ok", "text/plain");
        };
        FServer.Post("/register", serve);
        FServer.Post("/", serve);
        Port = FServer.bind_to_any_port("127.0.0.1");
        FThread = std::thread([this] { FServer.listen_after_bind(); });
        while (!FServer.is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ~TStandInHub() {
        Release();
        FServer.stop();
        FThread.join();
    }

    std::string Url() const { return "http://127.0.0.1:" + std::to_string(Port); }
    void Answer(const std::string& APath, int AStatus) {
        std::lock_guard lock(FLock);
        FStatus[APath] = AStatus;
    }
    void Hang(const std::string& APath) {
        std::lock_guard lock(FLock);
        FHanging[APath] = true;
    }
    void Release() {
        std::lock_guard lock(FLock);
        FReleased = true;
        FChanged.notify_all();
    }
    // Waits until at least ACount requests arrived; what arrived.
    std::vector<TSeen> Seen(size_t ACount = 0, std::chrono::milliseconds ALimit = std::chrono::seconds(30)) {
        std::unique_lock lock(FLock);
        FChanged.wait_for(lock, ALimit, [&] { return FSeen.size() >= ACount; });
        return FSeen;
    }
    size_t Count(const std::string& APath) {
        std::lock_guard lock(FLock);
        size_t count = 0;
        for (const auto& seen : FSeen) count += seen.Path == APath;
        return count;
    }

    // The first request to APath whose body holds AText, waiting for it up to ALimit.
    std::optional<TSeen> Find(const std::string& APath, const std::string& AText,
                              std::chrono::milliseconds ALimit = std::chrono::seconds(30)) {
        std::unique_lock lock(FLock);
        std::optional<TSeen> found;
        FChanged.wait_for(lock, ALimit, [&] {
            for (const auto& seen : FSeen)
                if (seen.Path == APath && seen.Body.find(AText) != std::string::npos) {
                    found = seen;
                    return true;
                }
            return false;
        });
        return found;
    }

    int Port = 0;

private:
    httplib::Server FServer;
    std::thread FThread;
    std::mutex FLock;
    std::condition_variable FChanged;
    std::vector<TSeen> FSeen;
    std::map<std::string, int> FStatus;
    std::map<std::string, bool> FHanging;
    bool FReleased = false;
};

}  // namespace testing_support
