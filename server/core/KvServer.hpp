#pragma once
#include <filesystem>
#include <string>
#include <string_view>

class TClientDataSet;

// The kind of file given to TKvServer::UpdateFile; it does not change what the update does.
enum class TTypeFile { tfExe, tfFr3, tfNone };

// The link to the maker's local agent and its configuration file "ZoZUredidu.ini".
//
// The agent is a REST server of the installation; its address comes from "path.ini"
// (TVars::IPKvServer, TVars::PortKvServer) and every call is a GET of
// "http://host:port/datasnap/rest/TKvClienteServer/<method path>/" with Basic authentication:
// the system name and the time-based password of TLibFunctions::HashSenha.
//
// The configuration file is read from the folder named by the environment variable
// TORVANE_AGENT_DIR, by default the program's folder, as flat "name=value" lines (the first
// line with a name wins; names compare without regard to letter case). The process keeps one
// copy of it, made on first need and dropped by clear().
class TKvServer {
public:
    // Loads the copy of the configuration file when there is none yet.
    static void IniServidor();
    // Drops the copy; the next reader reads the file again.
    static void clear();
    // Where the configuration file is looked for.
    static std::filesystem::path ConfigFileName();

    // ENT_CODIGO of the file; when it is 0 or no number, the agent's answer (0 when that is no
    // number). Agent failures reach the caller, except that with no agent address in
    // "path.ini" there is nobody to ask and the answer is 0.
    static int getCodigoEntidade();
    // REPOSITORIO of the file, empty when absent.
    static std::string pathRepositorio();

    // Sets the active database string and Firebird version. With ACustomPath false the string
    // is the file's value for this system's code (which also fills an empty customPath
    // setting); with ACustomPath true it is the customPath setting. A "|" suffix gives the
    // version (2 by default). With neither, the embedded database "TORVANE_CONTABIL.FDB" of
    // the program's folder, without host, Firebird 3. Failures are logged and leave the
    // string empty.
    static void pathDatabase(bool ACustomPath);
    // The active database string ("host/port:path", or a bare path for the embedded one) and
    // its Firebird major version.
    static std::string DatabaseString();
    static int DatabaseVersion();

    // Brings AArquivoCliente up to date from the repository file AArquivoServidor (a Windows
    // path of the repository, "\" or "/" as separators): true when a new copy was downloaded
    // and verified by its MD5. The local file must lie inside the program's folder. With
    // AVerifyDateFile false an existing local file is never replaced. The verified copy
    // replaces the file by a rename; when that fails it stays beside it as the name + ".new".
    // Failures are logged (when Aprintlog) and answer false.
    static bool UpdateFile(const std::string& AArquivoServidor,
                           const std::string& AArquivoCliente, bool AVerifyDateFile,
                           TTypeFile ATypeFile, bool Aprintlog);
    // UpdateFile with the date comparison on, for a file that must pass a check of the
    // caller's before it goes into place (the updater, whose signature the watchdog checks):
    // a newer, MD5-verified copy is only staged as AArquivoCliente + ".new", dated as the
    // repository's file, and AArquivoCliente itself is never touched; executables are staged
    // as well. True when such a copy waits there.
    static bool StageNewerFile(const std::string& AArquivoServidor,
                               const std::string& AArquivoCliente, bool Aprintlog);
    // Downloads the repository file into ADestino (inside the program's folder), MD5-verified,
    // whatever is there already (a detached signature beside a staged copy). True when
    // fetched; false, logged when Aprintlog, when the repository lacks it or the copy fails.
    static bool FetchFile(const std::string& AArquivoServidor, const std::string& ADestino,
                          bool Aprintlog);

    // A data text of the agent ("GetDadosSource"), decoded. Failures reach the caller.
    static std::string GetSourceData(const std::string& ASource);
    // Sends a person record to the maker's registry; the answer is ignored. Failures reach the
    // caller.
    static void PostCredor(const std::string& User, const std::string& Dados);

    // Looks the CPF/CNPJ up in the maker's person registry ("consultacredor/<system>/<1 when
    // Inserindo, else 0>/b64/<encoded CNPJ>") and loads the XML data packet of the answer into
    // cds (framework/DataPacket; nested datasets such as the person's TELEFONES included).
    // The dataset is emptied first, fields and rows: with no person (a data result of 10
    // characters or fewer, or empty once decoded) it stays without fields and rows. Agent and
    // packet failures reach the caller. With no dataset, logs "O ClientDataSet usado como
    // parâmetro é inválido!" and does nothing.
    static void ConsultaCredor(TClientDataSet* cds, bool Inserindo, const std::string& CNPJ);
    // Loads the agent's data packet for Value ("GetDadosSource/<encoded Value>") into cds, as
    // ConsultaCredor does (a data result of 11 characters or more is a packet). True unless
    // something failed: no dataset (logged as above), the agent, or the packet (the failure is
    // logged when ShowLogs is on).
    static bool ConsultaSourceXML(TClientDataSet* cds, const std::string& Value);
    // The same, where a failure reaches the caller with its pt-BR reason (no address of the
    // agent, no password, no answer, a packet that does not read).
    static void LoadSourceXML(TClientDataSet& cds, const std::string& Value);

    // Whether this is one of the maker's machines: the marker file (TORVANE_MAKER_MARKER,
    // default "/etc/torvane/KV.INI") exists and the machine-check endpoint
    // (TORVANE_MACHINE_CHECK_URL + "/checkMaquina"; none configured means no) answers 200 to
    // this machine's name and volume serial.
    static bool IsMaquinaBrisden();

    // A text as it goes inside a URL path: Base64 with each "/" written "!kv!", and back.
    // DecodeText throws std::invalid_argument for a text that is no such encoding.
    static std::string EncodeText(std::string_view AText);
    static std::string DecodeText(std::string_view AText);

    // The result cut out of the agent's answer {"result":[...]} by position.
    // String result: characters 13 to the 4th-last, trimmed.
    static std::string StringResult(std::string_view AAnswer);
    // Numeric result: characters 12 to the 3rd-last, trimmed.
    static std::string NumericResult(std::string_view AAnswer);
    // Data result: without the first 13 and the last 4 characters.
    static std::string DataResult(std::string_view AAnswer);
};
