#pragma once
#include <atomic>
#include <cstdint>
#include <mutex>
#include <string>

#include "framework/ReopeningCode.hpp"

// Process-wide settings. Written during start-up (and by the status window while the server
// is stopped), read by every thread afterwards. The client-information values are written by
// the first request that loads them, so they are atomic.
enum class TRunMode { Service, Desktop, Job };

struct TSettings {
    std::string SystemName = "TORVANE_CONTABIL";
    int SystemCode = 1;
    int Port = 20010;
    std::string ServiceName;        // SystemName + "_" + 20010, never the configured port
    std::string UpdateServiceName;  // SystemName + "_UPDATE"
    std::string UpdaterExecutable;  // "TorvaneContabilUpdate.exe"
    bool PerUserLoginFb2 = true;
    bool ShowLogs = false;
    bool UseSwagger = false;
    bool UsePool = true;
    bool AutoStartGuardian = true;
    uint8_t Ambiente = 0;  // 0 production, 1 homologation
    std::string CustomPath;
    TRunMode RunMode = TRunMode::Service;
    std::string WatchedUpdateService;
    // The first command-line argument, trimmed: empty for the desktop server.
    std::string FirstArgument;

    // The two token-signing keys from "Vuvivova.ini"; empty when the file has none.
    std::string AccessTokenKey;
    std::string RefreshTokenKey;
    // The base text of the Firebird 3+ administrator password and the factory administrator
    // password of Firebird 2 servers ("DatabaseKeyBase", "FactoryPassword").
    std::string DatabaseKeyBase;
    std::string FactoryPassword = "masterkey";

    // The state of the installation a new database records in its client information
    // ("EstadoInstalacao", two letters; "MS" by default). A database that has its client
    // information keeps it.
    std::string InstallationState = "MS";

    // The local log server of the day's log databases and the action queue ("LogServer",
    // "host/port"; empty: the embedded engine in the program's folder) and its SYSDBA password
    // ("LogServerPassword").
    std::string LogServer;
    std::string LogServerPassword = "2c7e04a1d93b56f8e217c0a94d3f8b6e15a9c207";

    // The local socket hub ("HubUrl"), the access value sent with every message and expected
    // in every message the hub delivers ("HubAccessValue", 32 lower-case hexadecimal digits)
    // and the validator name of its call-backs ("HubValidatorName", 14 characters). Shared
    // with the hub's own configuration.
    std::string HubUrl = "http://127.0.0.1:20096";
    std::string HubAccessValue = "5b0e2c9a7d41f6385a9e0c7b2d14f6a8";
    std::string HubValidatorName = "TORVANESOCKHUB";

    // The maker's integration gateway, which relays calls to the installation's other servers
    // named by the headers "sistema" and "server" ("GatewayUrl"; none by default: such calls
    // then fail with a clear message).
    std::string GatewayUrl;

    // The maker's audit gateways, which receive a record of every successful write:
    // production ("AuditGatewayUrl", used when Ambiente is 0) and homologation
    // ("AuditGatewayHomologationUrl", Ambiente 1). None by default: the records then wait in
    // the local "Audit" store.
    std::string AuditGatewayUrl;
    std::string AuditGatewayHomologationUrl;

    // The public key (a PEM file; a relative path is taken from the program's folder) against
    // which a downloaded updater's detached signature must verify before the watchdog swaps it
    // in ("UpdaterPublicKey"; none by default: no swap).
    std::string UpdaterPublicKey;

    // Password recovery of the user resource: the web front-end that the reset link opens,
    // public ("RecoveryWebUrl") and for homologation ("RecoveryWebTestUrl", used when Ambiente
    // is 1); the maker's mail-sending service ("MailServiceUrl"); and the fixed text shared with
    // that service, from which each hour's token is made ("MailServiceTokenText", 26
    // characters ending in "|"). No addresses by default: recovery then fails with a clear
    // message.
    std::string RecoveryWebUrl;
    std::string RecoveryWebTestUrl;
    std::string MailServiceUrl;
    std::string MailServiceTokenText = "VelmoraWebRecuperaSenha26|";

    // The four-digit password of the counter-keys that release a closed accounting period
    // ("ReopeningCodePassword"); counter-keys made elsewhere for the installation use the same.
    std::string ReopeningCodePassword = TLibFunctions::kReopeningCodePassword;

    // The entity name (upper case) whose bank reconciliation prints on its own templates
    // "Conciliacao_BancariaT*.fr3" ("ReconciliationEntityName"; empty by default: no entity).
    std::string ReconciliationEntityName;

    // The audit court's e-Sfinge service: its production and homologation addresses
    // ("EsfingeUrlProducao", "EsfingeUrlHomologacao"; chosen by Ambiente) and the server's own
    // access code and password at the service ("EsfingeCodigoAcesso", "EsfingeSenha"), sent at
    // every login and never logged or answered. None by default: sends then fail.
    std::string EsfingeUrlProducao;
    std::string EsfingeUrlHomologacao;
    std::string EsfingeCodigoAcesso;
    std::string EsfingeSenha;

    // The port of the cheque-printer service, on this machine or on the host a bank's row
    // names ("PortaImpressoraCheque").
    int ChequePrinterPort = 20019;
    // The devices the entity setting "porta" of the raw cheque layouts may name
    // ("DispositivosImpressoraCheque": patterns such as "/dev/usb/lp*", separated by commas;
    // none by default). See TAllowedDevices.
    std::string ChequePrinterDevices;

    // What one client may send and hold ("Vuvivova.ini"): the seconds a request has for its
    // line and headers, the connections one address may keep open, the bytes of a body on an
    // open route (KB), on the other routes (MB) and of a multipart upload (MB).
    int HeaderTimeoutSeconds = 10;
    int MaxConnectionsPerClient = 200;
    int MaxOpenBodyKB = 16;
    int MaxBodyMB = 64;
    int MaxUploadMB = 512;
    // The seconds a job child may run before it is ended and its protocol fails
    // ("Vuvivova.ini"): a print, a book generation (its queue included), an e-Sfinge send, and
    // every other job.
    int PrintTimeLimitSeconds = 1800;
    int BookGenerationTimeLimitSeconds = 14400;
    int EsfingeSendTimeLimitSeconds = 7200;
    int JobTimeLimitSeconds = 14400;
    // The jobs (prints and every other child process) one user who is no administrator may
    // have running at once ("MaxJobsPerUser").
    int MaxJobsPerUser = 4;
    // The addresses besides loopback that may call the update notice and the socket-hub
    // message routes (comma-separated).
    std::string NotifyAllowedHosts;
    // The audit: the bytes of a body a record keeps (KB) and the size of the store of records
    // waiting for the gateway (MB).
    int AuditBodyExcerptKB = 16;
    int AuditStoreMaxMB = 64;
    // Failed logins: after LoginFailureLimit failures of one login, or
    // LoginAddressFailureLimit failures from one client address, that login or address is
    // refused with 429 for LoginBlockMinutes minutes ("LoginFailureLimit",
    // "LoginAddressFailureLimit", "LoginBlockMinutes"). A successful login clears its login's
    // count.
    int LoginFailureLimit = 5;
    int LoginAddressFailureLimit = 20;
    int LoginBlockMinutes = 5;
    // The proxies whose "X-Forwarded-For" names the client ("TrustedProxies", addresses
    // separated by commas; none by default: the connection's peer is the client).
    std::string TrustedProxies;

    std::atomic<int> InstallationEntityCode{0};

    // Copied from the client information once it is loaded; state code 0 means "not yet".
    std::atomic<int> ClientStateCode{0};
    std::atomic<int> ScriptVersion{0};
    std::atomic<int> DatabaseRelease{0};
    std::string Dec10540() const;
    void SetDec10540(const std::string& value);

    // Outside pieces of the maker's that an installation may configure in "Vuvivova.ini":
    // the daily-password library and the agent link's fixed text and insertion positions.
    std::string DailyPasswordLibrary() const;
    std::string AgentHashText() const;
    std::string AgentHashPositions() const;
    void SetMakerSettings(const std::string& ADailyPasswordLibrary,
                          const std::string& AAgentHashText,
                          const std::string& AAgentHashPositions);

private:
    mutable std::mutex FTextLock;
    std::string FDec10540;
    std::string FDailyPasswordLibrary;
    std::string FAgentHashText;
    std::string FAgentHashPositions;
};

TSettings& Settings();

// The version of the running program, "major.minor.release.build".
const std::string& ServerVersion();
// Every program of ours carries its version in its file after this marker, so that another
// program (the updater, the watchdog) can read it without running it.
const char* VersionBlockMarker();

// The pt-BR format settings of the process, used by every formatting and parsing of dates and
// numbers. The C locale of the process is never changed: these are read explicitly.
struct TFormatSettings {
    char ThousandSeparator = '.';
    char DecimalSeparator = ',';
    char DateSeparator = '/';
    std::string ShortDateFormat = "dd/mm/yyyy";
    char TimeSeparator = ':';
    std::string CurrencyString = "R$";
    int CurrencyFormat = 0;  // "R$1,00"
    int NegCurrFormat = 12;  // "R$ -1,00"
    const char* LongDayNames[7] = {"Domingo", "Segunda", "Terça", "Quarta",
                                   "Quinta",  "Sexta",   "Sábado"};
};

const TFormatSettings& FormatSettings();

// The word of an installation system's code ("CONTABIL" for 1 and 2, "FOLHA" for 3, ...; empty
// for a code that is none): TLibSystemSecurity::SystemWord.
std::string SystemWordOf(int ASystemCode);
