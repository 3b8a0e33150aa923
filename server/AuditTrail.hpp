#pragma once
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "framework/Json.hpp"

// The audit of successful writes: every PUT, POST and DELETE answered 200 or 201 becomes one
// record for the maker's audit gateway. The request's thread only collects what the record
// needs (TAuditRequest) and queues it; one worker thread builds, sends and, when the gateway
// does not accept it, keeps the record in the local audit store for a later attempt.

// What a write leaves for its record, taken on the request's thread (the request is gone when
// the worker builds the record).
struct TAuditRequest {
    std::string Method;
    std::string Path;
    std::string Body;  // the raw body text
    bool BodyExcerpted = false;  // Body is already TAuditRecord::Excerpt of the body
    bool Multipart = false;
    std::string MultipartContent;  // the first form field's value of a multipart body
    std::string ClientIP;
    std::vector<std::pair<std::string, std::string>> Params;
    std::vector<std::pair<std::string, std::string>> Query;
    std::vector<std::pair<std::string, std::string>> Headers;  // "Authorization" left out
    TJson Response;  // the handler's answer as JSON (a text answer that is no JSON: a string)
    int Status = 0;
    // From the request context.
    int Entidade = 0;
    int IdUsuario = 0;
    std::string User;
    // The request's whole "Authorization" value: the gateway's own credential. It goes out as
    // the HTTP header of the call and is never written into a record nor into the store.
    std::string Token;
};

// The record and its secrets.
class TAuditRecord {
public:
    // The record's members in the gateway's order: entidade, sistema, user, idusuario,
    // urlHorse, method, date, response, ClientIP, entcodigo, params, query, header, status,
    // then "body" (a body that is a JSON object) or "body," (the body's text). Secrets are
    // already removed.
    static TJson Build(const TAuditRequest& ARequest, int64_t ADate);

    // Whether a member of that name holds a credential. Letter case, "_", "-", "." and blanks
    // aside, the name is one of
    //   key, chave, hash, authorization
    // or contains one of
    //   password, passwd, senha, pwd, pws (USER_PWS, USER_PWSHASH), token, secret, apikey,
    //   accesskey, privatekey.
    static bool IsSecretName(const std::string& AName);
    // Removes, at any depth, the members whose names are secret; true when one was removed.
    static bool RemoveSecrets(TJson& AValue);

    // A body or answer text as a record keeps it: whole up to AuditBodyExcerptKB; a longer
    // one loses its secrets first (when it is JSON) and is then cut there, with a note of its
    // full size.
    static std::string Excerpt(const std::string& AText);

    // A local date and time as seconds since 1970-01-01 00:00, counted as if the local time
    // were UTC (what the gateway's "date" expects).
    static int64_t LocalSecondsAsUtc(std::chrono::system_clock::time_point AMoment);
};

// The local audit store: the records the gateway did not accept, oldest first, one line each
// in "Audit/log.log" of the program's folder, at most AuditStoreMaxMB (a record that would
// pass that is dropped, and the log says which). A line is a time prefix, then the record's
// compact JSON. Appends and the rewrite after a removal hold one process-wide lock, so that a
// concurrent append is never lost by a rewrite; the rewrite goes through a temporary file and
// a rename, so that a crash leaves either the old or the new store, never half of one.
class TAuditStore {
public:
    static std::filesystem::path File();
    // Appends a record (compact JSON, one line); false when the store is full and the record
    // was dropped. Throws std::runtime_error on a failed write.
    static bool Append(const std::string& ARecordText);
    // The entries, oldest first, each line whole (prefix included).
    static std::vector<std::string> Entries();
    // The record of an entry: its text from the first "{" on; empty when it has none.
    static std::string RecordText(const std::string& AEntry);
    // Removes the first entry equal to AEntry; an entry already removed (by another thread)
    // is no failure. Throws std::runtime_error on a failed rewrite (the store is unchanged).
    static void Remove(const std::string& AEntry);
    // Moves an entry that holds no record (a line cut by a crash) to "Audit/corrupt.log", so
    // that it no longer stops the resending of the entries after it.
    static void SetAside(const std::string& AEntry);
};

// The bounded queue and its one worker thread.
class TAuditTrail {
public:
    // Queues a write's record. The worker starts on first use. With the queue full (or the
    // worker stopping) the record goes straight to the local store: never lost, and the
    // request never waits for the gateway.
    static void Enqueue(TAuditRequest ARequest);
    // Ends the worker: what is still queued goes to the local store unsent, a send under way
    // ends (at most its time-out). Called once the listener no longer takes requests; a later
    // Enqueue starts a new worker.
    static void Stop();

    // The gateway's answer time limit.
    static constexpr int kSendTimeOutMs = 5000;
    // The default number of records the queue holds.
    static constexpr size_t kQueueCapacity = 1000;
    // Replaces the queue's capacity (0: every record goes to the store). Tests only.
    static void SetQueueCapacityForTests(size_t ACapacity);
};
