#pragma once
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "framework/Json.hpp"
#include "server/core/WebSocketMessage.hpp"

// The variant a message is shown with; tivNone sends none.
enum class TtypeInfoVariantMessage { tivNone = 0, tivInfo, tivSucess, tivWarning, tivDanger };

// One message to the hub.
struct TSendParams {
    int codSystem = -1;      // -1: the link's own system code; 0: no "sistema"
    int InternalEntity = 0;  // sent when above 0
    TtypeMessage typeMessage = TtypeMessage::tmPrivate;
    std::string sendTo;
    std::string body;  // normally JSON text
    TtypeProcesso TypeProcesso = TtypeProcesso::tpInfo;
    TtypeInfoVariantMessage VariantType = TtypeInfoVariantMessage::tivInfo;
    bool Owns = false;  // not read by the link
    std::string protocol;
    std::string path;
    bool armazena = false;
    std::string alias;
    std::string prefixUser;

    static TSendParams New() { return {}; }
};

// The body of the registration with the hub.
class TregisterSocketModelClass {
public:
    std::string FregisterName;
    int FregisterSystem = 0;
    int FregisterEntity = 0;
    int FregisterPort = 0;
    std::string FcallbackRoute;
    std::string FcallbackMethod = "POST";

    TJson ToJson() const;
};

// A handler of messages the hub delivers: sender (always null), its own key, the message's
// kind and the message text.
using TonReceiveMessage =
    std::function<void(void* ASender, const std::string& AKeyValue, TtypeMessage ATtypeMessage,
                       const std::string& Amessage)>;

// The link with the local socket hub: registration, posts and the messages it delivers.
// One object is shared by every thread of the process. Posting never happens on the caller's
// thread: SendMessage queues the message text and the link's own sender thread registers
// (when needed) and posts, with the hub's time-out and the retry rule, so that no request or
// job waits on the hub. Destroying the link stops that thread promptly; what is still queued
// is dropped.
class TKvSocket {
public:
    // What names the link at the hub: the entity code and the label.
    struct TIdentity {
        int Entidade = 0;
        std::string User;
    };

    TKvSocket(int ACodigoSac, int ACodSistema, int AEntidade, std::string AUser, int ACallbackPort,
              std::string ACallBackToute, int AinternalEntity);
    // The same, with the entity code and the label found by AResolveIdentity on the sender
    // thread before anything is registered or posted (finding the entity code may ask the
    // local agent, which the creating thread must not wait for). A failure keeps AEntidade
    // and AUser.
    TKvSocket(int ACodigoSac, int ACodSistema, int AEntidade, std::string AUser, int ACallbackPort,
              std::string ACallBackToute, int AinternalEntity,
              std::function<TIdentity()> AResolveIdentity);
    ~TKvSocket();
    TKvSocket(const TKvSocket&) = delete;
    TKvSocket& operator=(const TKvSocket&) = delete;

    // Registers with the hub unless already registered, on the caller's thread (the sender
    // thread uses it; tests call it directly). Failures go to the information callback.
    void registerSocket();
    // Asks the sender thread to register; returns at once.
    void RequestRegistration();
    // Queues the message; the sender thread builds its hub message and posts it. Returns at
    // once. At most 1000 messages wait; past that the oldest is dropped (logged).
    void SendMessage(const TSendParams& Aparams);
    // The JSON text of the hub message of a record.
    std::string BuildMessage(const TSendParams& Aparams) const;
    // A message the hub delivered: logged and passed to every handler.
    void ReceiveMessage(const std::string& AText);
    void addReceiveMessage(const std::string& AKey, TonReceiveMessage AReceiveMessage);
    void removeReceiveMessage(const std::string& AKey);

    // Waits until nothing is queued, registering or being posted, or the limit passes; true
    // when everything was handed over (posted, or dropped after its last failure). A failed
    // post ends the wait at once (false): the hub is down, and its retries take longer than
    // any caller should wait.
    bool WaitUntilSent(std::chrono::milliseconds ALimit);
    // Stops the sender thread (an interrupted wait ends at once); queued messages are dropped.
    void Stop();

    // The information callback; the server writes each text as a one-item log line.
    void SetOnLogInfo(std::function<void(const std::string&)> AOnLoginfo);

    bool Registred() const;
    int CountSend() const;
    TIdentity Identity() const;

    // Replaces the 3000 ms wait after a failed post; nullopt restores it. Tests only.
    static void SetRetryWaitForTests(std::optional<std::chrono::milliseconds> AWait);

private:
    void Run(std::function<TIdentity()> AResolveIdentity);
    void Resolve(const std::function<TIdentity()>& AResolveIdentity);
    void Post(const std::string& AMessage);
    void LogInfo(const std::string& AText) const;
    // Waits on the link's condition; false when the link was stopped meanwhile.
    bool WaitFor(std::chrono::milliseconds ADuration);

    TregisterSocketModelClass FRegisterSocket;
    int FCodigoSac;
    int FCodSistema;
    int Fentidade;
    std::string Fuser;
    std::string FUrl;  // the hub's base address (setting HubUrl at creation)
    std::string FAccess;
    int FinternalEntity;
    int FCallbackPort;
    std::string FcallbackRoute;

    mutable std::mutex FLock;
    std::condition_variable FChanged;
    std::map<std::string, TonReceiveMessage> FReceiveMessage;
    std::function<void(const std::string&)> FonLoginfo;
    int FcountSend = 0;
    bool FRegistred = false;
    bool FRegistrationWanted = false;
    bool FBusy = false;
    bool FFailing = false;  // in the wait after a failed post
    bool FStopped = false;
    std::deque<TSendParams> FQueue;
    std::thread FSender;
};
