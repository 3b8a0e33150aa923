// The cheques of a bank account ("chequesCredor/"), their print (report tag 350) in every model
// of the setting "modelo", and the payment orders of a cheque ("relchequesop/", tag 226).
#include <gtest/gtest.h>
#include <httplib.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"
#include "domain/treasury/selChequesCredorDAO.hpp"
#include "server/core/RequestContent.hpp"
#include "unit/TestRequests.hpp"

namespace cheques_tests {

using TJson = nlohmann::ordered_json;

// Ends in a slash, so the tests append route paths without a leading one.
const std::string kRoot = "/api/v1/torvane/contabil/";
// Expected for the models 0 and 6. The tests compare it in full with the protocol's
// "responseContent", so accents and the final full stop count.
const char* const kSemModelo =
    "Não foi definido um modelo para impressão de cheques na configuração.";
// Expected when a service print fails (models 1 and 5) and when model 2 is given a port outside
// the folder.
const char* const kErroA = "Erro ao imprimir o cheque.";
// Model 3's text for a port outside the folder. It differs from kErroA only by the missing "o", so
// the two can't be swapped.
const char* const kErroB = "Erro ao imprimir cheque.";
// Kept apart from the text that follows it: in one literal, "\x1BB001" would draw the hex digits
// after 1B into the escape.
const std::string kEsc = "\x1B";

// The cheque-printer service: a plain HTTP/1.1 listener on the loopback that records every call
// with its request target as sent (still percent-encoded) and answers with the status set.
class TChequePrinterStandIn {
public:
    struct TCall {
        std::string Method;
        std::string Target;
        std::string Body;
        std::string Authorization;
    };

    // Binds to port 0, so the system picks a free port, and getsockname() reads the number back
    // into Port. The socket already listens when the constructor ends, so a connection made before
    // the thread reaches accept() waits in the queue instead of being refused.
    TChequePrinterStandIn() {
        FSocket = socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        setsockopt(FSocket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(FSocket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        listen(FSocket, 8);
        socklen_t length = sizeof address;
        getsockname(FSocket, reinterpret_cast<sockaddr*>(&address), &length);
        Port = ntohs(address.sin_port);
        // Started last and in the body: the thread uses the mutex, the call list and the status,
        // which are declared after FServing and are constructed by now.
        FServing = std::thread([this] { Serve(); });
    }
    // The shutdown makes the accept() that Serve() waits in return an error, which ends its loop
    // and lets join() return. Without the join, destroying a running std::thread would end the
    // test process.
    ~TChequePrinterStandIn() {
        shutdown(FSocket, SHUT_RDWR);
        close(FSocket);
        FServing.join();
    }
    // The status holds for the calls that follow until Reset() puts 200 back. A call already
    // recorded keeps the status it took.
    void Answer(int AStatus) {
        std::lock_guard lock(FMutex);
        FStatus = AStatus;
    }
    // Returns a copy made under the lock, so a test can go through it while the serving thread may
    // still append.
    std::vector<TCall> Calls() {
        std::lock_guard lock(FMutex);
        return FCalls;
    }
    // Forgets the calls and the status set by Answer(), but keeps the port, so the settings file
    // stays valid.
    void Reset() {
        std::lock_guard lock(FMutex);
        FCalls.clear();
        FStatus = 200;
    }

    // Written once, before the thread starts, and so read without the lock.
    int Port = 0;

private:
    // Runs in FServing and takes one connection at a time, one request on each, until accept()
    // fails.
    void Serve() {
        for (;;) {
            const int client = accept(FSocket, nullptr, nullptr);
            if (client < 0)
                return;
            // Limits each recv() to five seconds. A client that stalls ends the read loop below,
            // so the thread can't hang there and block the destructor's join.
            timeval timeout{5, 0};
            setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
            std::string data;
            char buffer[4096];
            size_t headerEnd = std::string::npos;
            size_t total = 0;
            // A request may arrive in several pieces, and the client keeps the connection open
            // while it waits for the answer, so the end must be computed. With a head of 200 bytes
            // and "Content-Length: 50", the total is 200 + 4 + 50 = 254 bytes.
            for (ssize_t n; (n = recv(client, buffer, sizeof buffer, 0)) > 0;) {
                data.append(buffer, static_cast<size_t>(n));
                // Searches for the blank line only until it is found, so a blank line inside the
                // body can't move the end of the head.
                if (headerEnd == std::string::npos &&
                    (headerEnd = data.find("\r\n\r\n")) != std::string::npos)
                    total = headerEnd + 4 + ContentLength(data.substr(0, headerEnd));
                if (headerEnd != std::string::npos && data.size() >= total)
                    break;
            }
            TCall call;
            // The first line is split at blanks into method and target. The target isn't decoded,
            // which lets the tests compare the percent-encoding itself.
            std::istringstream line(data.substr(0, data.find("\r\n")));
            line >> call.Method >> call.Target;
            call.Authorization = Header(data.substr(0, headerEnd), "authorization");
            if (headerEnd != std::string::npos)
                call.Body = data.substr(headerEnd + 4);
            int status = 0;
            {
                // The call is recorded and its status taken under one lock, before the answer goes
                // out. Once the client has its answer, Calls() already holds the call, so tests
                // needn't wait. The block ends the lock before the send.
                std::lock_guard lock(FMutex);
                FCalls.push_back(call);
                status = FStatus;
            }
            // The length 2 is that of the "{}" body. "Connection: close" tells the client not to
            // reuse a connection that is closed right after the answer.
            const std::string answer = "HTTP/1.1 " + std::to_string(status) +
                                       " X\r\nContent-Type: application/json\r\n"
                                       "Content-Length: 2\r\nConnection: close\r\n\r\n{}";
            // MSG_NOSIGNAL turns a client that has already gone into a plain error. Otherwise the
            // write could raise SIGPIPE, whose default action ends the whole test process.
            send(client, answer.data(), answer.size(), MSG_NOSIGNAL);
            close(client);
        }
    }
    // AName must be given in lower case, as only the name found in the line is lowered. The first
    // match wins, and a missing header gives "". getline() leaves a "\r" at the end of a line,
    // which the trim has to remove for the exact comparison of the bearer token.
    static std::string Header(const std::string& AHead, const std::string& AName) {
        std::istringstream lines(AHead);
        for (std::string line; std::getline(lines, line);) {
            const size_t colon = line.find(':');
            if (colon != std::string::npos && TAscii::Lower(line.substr(0, colon)) == AName)
                return TAscii::Trim(line.substr(colon + 1));
        }
        return "";
    }
    // A request without the header, such as a GET with no body, counts as 0 and so ends at its
    // blank line.
    static size_t ContentLength(const std::string& AHead) {
        const std::string value = Header(AHead, "content-length");
        return value.empty() ? 0 : std::stoul(value);
    }

    int FSocket = -1;
    std::thread FServing;
    // Guards FCalls and FStatus, which the test's thread and the serving thread share.
    std::mutex FMutex;
    std::vector<TCall> FCalls;
    int FStatus = 200;
};

// A port on which nothing listens.
int ClosedPort() {
    // The system chooses a free port for the bind and the number is read back. The socket never
    // listens and is closed again, so a connection to that port is refused as long as no other
    // process takes it.
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

// The session, the database rows and the printer service are shared by the whole suite, while
// SetUp() clears postings, bank hosts and recorded calls before each test. The model and port
// written by Settings() are not reset, so a test that prints has to set them itself, and one that
// changes the settings file has to put it back.
class ChequesCredorTest : public testing_support::TSessionSuite {
protected:
    // Bank 1 ("001") has a cheque layout, bank 2 ("002") none. Accounts 7 (bank 1) and 8 (bank
    // 2) are entity 1's, 9 entity 2's. The entity's city is "São Paulo".
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        // A fatal assertion only leaves the function it stands in. The base's failure must be
        // asked for here, or the lines below would go on with a session that may not exist.
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        // Creditor 10 and the city carry an accent, and the creditor a slash, on purpose: the
        // outputs treat them differently. The name becomes "Jo%C3%A3o%20da%20Silva%2FME" in the
        // service's path, "Joao da SilvaME" in layout A and "Jo\xE3o da Silva/ME" in layout B.
        for (const char* sql : {
                 "INSERT INTO CON_BANCO (BAN_CODIGO, BAN_NOME, FEBRABAN, CH_VALOR_L, CH_VALOR_C)"
                 " VALUES (1, 'Banco Um', '001', 10, 20)",
                 "INSERT INTO CON_BANCO (BAN_CODIGO, BAN_NOME, FEBRABAN) VALUES (2, 'Banco Dois',"
                 " '002')",
                 "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, BAN_CODIGO,"
                 " CONTA_UNIDADEGESTORA, COC_AGENCIA, COC_CONTA, COC_INICIO_CONTROLE,"
                 " COC_ASSINATURA1, COC_CARGO1, COC_ASSINATURA2, COC_CARGO2, PCASP_CODIGO) VALUES (7, 1,"
                 " 'Movimento', 1, 'S', '0001', '777-7', '2024-01-01', 'Ana Prefeita', 'Prefeita',"
                 " 'Bruno Tesoureiro', 'Tesoureiro', '11111190000')",
                 "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, BAN_CODIGO,"
                 " CONTA_UNIDADEGESTORA, COC_CONTA, COC_INICIO_CONTROLE, PCASP_CODIGO) VALUES (8, 1, 'Sem leiaute',"
                 " 2, 'S', '888-8', '2024-01-01', '11111190000')",
                 "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, BAN_CODIGO,"
                 " CONTA_UNIDADEGESTORA, COC_CONTA, COC_INICIO_CONTROLE, PCASP_CODIGO) VALUES (9, 2, 'Outra',"
                 " 1, 'S', '999-9', '2024-01-01', '11111190000')",
                 "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME) VALUES (10, 'João da Silva/ME')",
                 "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME) VALUES (11, 'Maria Souza')",
                 "UPDATE CON_ENTIDADE SET ENT_CIDADE = 'São Paulo' WHERE ENT_CODIGO = 1",
                 "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0)"
                 " MATCHING (ID)"})
            db->ExecuteSql(sql);
        Printer = new TChequePrinterStandIn();
        Ini = Session->Server().Home / "Vuvivova.ini";
        // Must be read before the first PrinterPort(), which rebuilds the file from this text.
        // Read later, it would already hold the lines added there.
        OriginalIni = testing_support::ReadFile(Ini);
        PrinterPort(Printer->Port);
    }
    static void TearDownTestSuite() {
        // If the set-up returned early, Printer is still null and the delete does nothing.
        delete Printer;
        Printer = nullptr;
        TSessionSuite::TearDownTestSuite();
    }
    // The bank's SERVER goes back to NULL because ChequePrinterService sets it in its last case.
    // Left in place, it would change the target of the prints in later tests.
    void SetUp() override {
        Session->Database()->ExecuteSql("DELETE FROM CON_CC_LANCAMENTOS");
        Session->Database()->ExecuteSql("UPDATE CON_BANCO SET SERVER = NULL");
        Printer->Reset();
    }

    // The port of the cheque-printer service the print's child reads from the settings file,
    // and the devices the raw layouts may write to.
    static void PrinterPort(int APort, const std::string& ADevices = "/dev/null") {
        // Truncates and writes the whole text again, so repeated calls replace the two keys
        // instead of piling them up. The temporary stream closes at the end of the statement, so
        // the file is complete before the next print starts.
        std::ofstream(Ini, std::ios::trunc)
            << OriginalIni << "PortaImpressoraCheque=" << APort << "\n"
            << "DispositivosImpressoraCheque=" << ADevices << "\n";
    }

    // AData must be in ISO form, unlike the dd/mm/yyyy of the requests, since the month column is
    // cut from its characters 5 and 6: "2024-03-05" gives "03", stored as 3. The year column is
    // fixed at 2024, so dates should stay in that year.
    static void Posting(int AEnt, int ACoc, int ANlanc, const std::string& AData, int ACheque,
                        int ACredor, const char* AValor, int AImpresso,
                        const char* AOperacao = "DB") {
        // The amount goes in as text and is cast by the database, so no binary rounding touches
        // the cents.
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_CC_LANCAMENTOS (EXE_ANO, ENT_CODIGO, COC_CODIGO, CCL_NLANC, CCL_DATA,"
            " MES_MES, CCL_OPERACAO, CCL_VALOR, CCL_NUMERO_CHEQUE, CC_CREDOR, CCL_CHEQUE_IMPR,"
            " CCL_HISTORICO) VALUES (2024, ?, ?, ?, CAST(? AS DATE), ?, ?, CAST(? AS NUMERIC(18,2)),"
            " ?, ?, ?,"
            " ?)",
            {AEnt, ACoc, ANlanc, AData, std::stoi(AData.substr(5, 2)), AOperacao,
             std::string(AValor), ACheque, ACredor, AImpresso,
             "Cheque " + std::to_string(ACheque)});
    }

    // Only updates, relying on the configuration row that SetUpTestSuite() inserts for entity 1.
    // APorta is read according to the model: a port name in the path for 1 and 5, a file or device
    // for 2 and 3, and left empty by the tests of model 4.
    static void Settings(int AModelo, const std::string& APorta, int ALayout = 1) {
        Session->Database()->ExecuteSql(
            "UPDATE CON_CONFIGURACOES SET MODELO = ?, PORTA = ?, IMP_CHEQUE_VERTICAL = ?"
            " WHERE ENT_CODIGO = 1",
            {AModelo, APorta, ALayout});
    }

    // Postings of cheque ACheque on account ACoc marked printed.
    static int Marked(int ACheque, int ACoc = 7) {
        // Counts postings rather than cheques and doesn't filter by entity, so it also sees
        // account 9 of entity 2. The print tests give a cheque one posting per account, hence
        // their expected 0 or 1.
        auto row = Session->Database()->GetValueFromSql(
            "SELECT COUNT(*) N FROM CON_CC_LANCAMENTOS WHERE CCL_CHEQUE_IMPR = 1 AND"
            " CCL_NUMERO_CHEQUE = " +
            std::to_string(ACheque) + " AND COC_CODIGO = " + std::to_string(ACoc));
        return static_cast<int>(row["N"].AsInteger());
    }

    // The cheque of 1.234,56 on account 7 to creditor 10, dated 05/03/2024.
    static TJson Cheque(const TJson& AChanges = TJson::object()) {
        // The amount is sent with a comma for thousands and a dot for decimals, the reverse of the
        // "1.234,56" that the report shows.
        TJson body = {{"tagRelatorio", 350},     {"titleRelatorio", "Cheque"},
                      {"entidadeSelecionada", 1}, {"coc1", "7"},
                      {"cred1", 10},              {"dataInicial", "05/03/2024"},
                      {"valor", "1,234.56"},      {"numerocheque", "100"},
                      {"tipoCheque", "C"},        {"referencia", "Pagamento de março"}};
        // Replaces just the keys given: {{"cred1", 0}, {"valor", "12.50"}} changes two fields and
        // leaves the other eight.
        body.update(AChanges);
        return body;
    }

    // A print posted to APath ("print/" with a query of its own), its ended protocol row.
    static TJson PrintAt(const std::string& APath, const TJson& ABody) {
        // The 200 only says that the print was launched. Its outcome is in the protocol row: the
        // tests expect status 2 for a finished print and 4 for a failed one, with the reason in
        // "responseContent".
        const TAnswer launched =
            Answer(Session->Client().Post(kRoot + APath, ABody.dump(), "application/json"));
        // EXPECT and not ASSERT, because a fatal assertion can't be used in a function that
        // returns a value.
        EXPECT_EQ(launched.Status, 200) << launched.Body.dump();
        return WaitProtocol(launched.Body["data"].value("id", ""));
    }

    // A file of "Files/cheques" with a name of this test process.
    static std::string PortFile(const std::string& AName) {
        // A bare name without a folder, as it goes into the port setting. The same name under
        // ChequesFolder() finds the file that was written.
        return "teste-" + std::to_string(getpid()) + "-" + AName + ".prn";
    }
    static std::filesystem::path ChequesFolder() {
        return Session->Server().Home / "Files" / "cheques";
    }

    // The lengths of the runs of "*" in a text, in order.
    static std::vector<size_t> AsteriskRuns(const std::string& AText) {
        // "ab**c*" gives {2, 1}. A run that reaches the end of the text has no end position, so
        // the text's size stands in for it, and the next find() from npos ends the loop.
        std::vector<size_t> runs;
        for (size_t at = AText.find('*'); at != std::string::npos;
             at = AText.find('*', at)) {
            const size_t end = AText.find_first_not_of('*', at);
            runs.push_back((end == std::string::npos ? AText.size() : end) - at);
            at = end;
        }
        return runs;
    }

    // Owned by the suite: made in SetUpTestSuite() and deleted in TearDownTestSuite().
    inline static TChequePrinterStandIn* Printer = nullptr;
    inline static std::filesystem::path Ini;
    inline static std::string OriginalIni;
};

// One row per cheque, creditor and printed mark from the 1st of the month to the date; the detail
// gives each cheque its postings of the request's month, and none to cheque 0.
TEST_F(ChequesCredorTest, ListingAndDetail) {
    // Postings 1 and 2 share cheque, creditor and mark, so they make one row of 50.00 + 25.50 =
    // 75.50 with the later date. Posting 3 differs in creditor, and 4 and 5 in their mark, so each
    // has its own row. With cheque 0 that makes five rows, and the last three postings must not
    // show.
    Posting(1, 7, 1, "2024-03-02", 100, 10, "50.00", 0);
    Posting(1, 7, 2, "2024-03-05", 100, 10, "25.50", 0);
    Posting(1, 7, 3, "2024-03-05", 100, 11, "10.00", 0);
    Posting(1, 7, 4, "2024-03-10", 101, 10, "5.00", 1);
    Posting(1, 7, 5, "2024-03-11", 101, 10, "3.00", 0);
    Posting(1, 7, 6, "2024-03-12", 0, 11, "7.00", 0);
    Posting(1, 7, 7, "2024-03-16", 102, 10, "1.00", 0);  // after the date
    Posting(1, 7, 8, "2024-02-29", 103, 10, "1.00", 0);  // the month before
    Posting(2, 9, 1, "2024-03-05", 200, 10, "9.00", 0);  // entity 2's account

    // Puts a row into one text, so a failure shows whole rows. Amounts are cut to five characters:
    // 75.5 becomes "75.50" and 7 becomes "7.000". The defaults -1 and "?" make a missing field
    // visible.
    const auto shape = [](const TJson& ARows) {
        std::vector<std::string> rows;
        for (const TJson& r : ARows)
            rows.push_back(std::to_string(r.value("cclNumeroCheque", -1)) + "/" +
                           std::to_string(r.value("creCodigo", -1)) + "/" +
                           std::to_string(r.value("impresso", -1)) + "/" +
                           r.value("cclData", "?") + "/" +
                           std::to_string(r.value("cclValor", 0.0)).substr(0, 5) + "/" +
                           r.value("credor", "?"));
        return rows;
    };
    const TAnswer list =
        Answer(Session->Client().Get(kRoot + "chequesCredor/7?dataFinal=15/03/2024"));
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    std::vector<std::string> rows = shape(list.Body["data"]["selChequesCredors"]);
    // Fatal, because front() on an empty list below would be undefined.
    ASSERT_EQ(rows.size(), 5u) << list.Body.dump();
    // Has to come before the sort, which destroys the order the service gave.
    EXPECT_EQ(rows.front().substr(0, 2), "0/");  // ordered by cheque number
    // From here on order doesn't count, so the test doesn't fix which creditor of a cheque comes
    // first.
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, (std::vector<std::string>{"0/11/0/12/03/2024/7.000/Maria Souza",
                                              "100/10/0/05/03/2024/75.50/João da Silva/ME",
                                              "100/11/0/05/03/2024/10.00/Maria Souza",
                                              "101/10/0/11/03/2024/3.000/João da Silva/ME",
                                              "101/10/1/10/03/2024/5.000/João da Silva/ME"}));

    // The request's order is applied over the grouping.
    const TAnswer ordered = Answer(Session->Client().Get(
        kRoot + "chequesCredor/7?dataFinal=15/03/2024&orderBy=cclValor%20desc"));
    ASSERT_EQ(ordered.Status, 200) << ordered.Body.dump();
    // 75.5 is a sum and larger than any single posting, so finding it first shows that the order
    // works on the grouped totals. It is exact in binary, so the plain comparison holds.
    EXPECT_EQ(ordered.Body["data"]["selChequesCredors"][0].value("cclValor", 0.0), 75.5);

    // Another entity's account lists nothing for this entity.
    const TAnswer other =
        Answer(Session->Client().Get(kRoot + "chequesCredor/9?dataFinal=15/03/2024"));
    ASSERT_EQ(other.Status, 200) << other.Body.dump();
    // Account 9 does have a posting on 05/03, inside the dates, so an empty answer comes from the
    // entity and not from a lack of data.
    EXPECT_TRUE(other.Body["data"].empty()) << other.Body.dump();

    // The detail takes its month from the "competencia" header. set_default_headers() replaces the
    // whole set, so entity, user and year are given again along with it.
    httplib::Client march = Session->Client();
    march.set_default_headers(
        {{"entidade", "1"}, {"idusuario", "1"}, {"exercicio", "2024"}, {"competencia", "3"}});
    const TAnswer detail = Answer(march.Get(kRoot + "chequesCredor/detalhe/7?dataFinal=15/03/2024"));
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    // A multiset, because cheque 100 has a row for creditor 10 and one for creditor 11 and both
    // yield the same text. A set would merge them and hide a missing row.
    std::multiset<std::string> postings;
    for (const TJson& r : detail.Body["data"]["listagemCheque"]) {
        std::vector<std::string> amounts;
        for (const TJson& p : r["cheques"])
            amounts.push_back(std::to_string(p.value("cclValor", 0.0)).substr(0, 5));
        // Sorted as text so that the order of the postings within a cheque doesn't matter.
        std::sort(amounts.begin(), amounts.end());
        std::string values;
        for (const std::string& amount : amounts) values += " " + amount;
        postings.insert(std::to_string(r.value("cclNumeroCheque", -1)) + "/" +
                        std::to_string(r.value("impresso", -1)) + ":" + values);
    }
    // A cheque's postings are all those of its number and printed mark, whoever they pay.
    EXPECT_EQ(postings, (std::multiset<std::string>{"0/0:", "100/0: 10.00 25.50 50.00",
                                                    "100/0: 10.00 25.50 50.00", "101/0: 3.000",
                                                    "101/1: 5.000"}))
        << detail.Body.dump();
}

// The inputs of both routes: missing or bad ones refused with their texts.
// The chosen cheques of a print: only the listed numbers of the account in the filter's dates,
// one row per cheque and creditor with its total, its date split for the cheque and the
// account's signatories; no filter is refused.
TEST_F(ChequesCredorTest, ChosenChequesOfAPrint) {
    // Cheque 101 lies within the dates but is left out of the list asked for below, so its absence
    // shows that the list filters.
    Posting(1, 7, 1, "2024-03-02", 100, 10, "50.00", 0);
    Posting(1, 7, 2, "2024-03-05", 100, 10, "25.50", 0);
    Posting(1, 7, 3, "2024-03-05", 100, 11, "10.00", 0);
    Posting(1, 7, 4, "2024-03-10", 101, 10, "5.00", 0);
    Posting(1, 7, 5, "2024-03-11", 102, 10, "3.00", 0);
    // The request is built in memory and the DAO is called directly, so this test covers the query
    // without starting a print.
    THorseRequest live = test_requests::LiveRequest(
        {{"entidade", "1"}, {"exercicio", "2024"}, {"competencia", "3"}, {"idusuario", "1"}},
        "/api/v1/torvane/report", "POST");
    TRequestContent request(&live);
    auto db = Session->Database();
    TselChequesCredorDAO dao(*db);
    // Compares amounts as text with two decimals, so a tiny rounding difference in a double can't
    // fail the test.
    const auto Cents = [](double AValue) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", AValue);
        return std::string(text);
    };
    // Sets the filter as the body of the shared request, runs the query and turns each row into
    // text. The date arrives split for the cheque: 05/03/2024 gives "5-3-24", without leading
    // zeros and with a two-digit year.
    const auto rows = [&](const std::string& ALista) {
        request.body = TJson{{"coc1", "7"}, {"dataInicial", "01/03/2024"},
                             {"dataFinal", "31/03/2024"}, {"listaCheques", ALista}}
                           .dump();
        auto data = dao.getChequeReport(request, true);
        std::vector<std::string> out;
        // The data set belongs to the result, which has to stay alive until the loop ends.
        for (TClientDataSet& d = data->DataSet(); !d.Eof(); d.Next())
            out.push_back(d.ValueByName("CCL_NUMERO_CHEQUE").AsString() + "/" +
                          d.ValueByName("CREDOR").AsString() + "/" +
                          Cents(d.ValueByName("CCL_VALOR").AsFloat()) + "/" +
                          d.ValueByName("DIA").AsString() + "-" +
                          d.ValueByName("MES").AsString() + "-" +
                          d.ValueByName("ANO").AsString() + "/" +
                          d.ValueByName("COC_ASSINATURA2").AsString() + "/" +
                          d.ValueByName("BAN_NOME").AsString());
        return out;
    };
    // The list is given in reverse and with a blank after the comma, yet the rows come by cheque
    // number: neither the order nor the spacing of the list counts.
    EXPECT_EQ(rows("102, 100"),
              (std::vector<std::string>{
                  "100/João da Silva/ME/75.50/5-3-24/Bruno Tesoureiro/Banco Um",
                  "100/Maria Souza/10.00/5-3-24/Bruno Tesoureiro/Banco Um",
                  "102/João da Silva/ME/3.00/11-3-24/Bruno Tesoureiro/Banco Um"}));
    // An empty list selects nothing, rather than all cheques in the dates.
    EXPECT_TRUE(rows("").empty());
    // This text is not JSON, so there is no filter to read from it.
    request.body = "nada";
    try {
        dao.getChequeReport(request, true);
        // Without this line a call that doesn't throw would pass unnoticed.
        ADD_FAILURE() << "um pedido sem filtro foi aceito";
    } catch (const std::exception& e) {
        EXPECT_STREQ(e.what(), "Não foi encontrado os parâmetros para a requisição.");
    }
}

// Both routes refuse with 400 but differ in their envelope: the listing puts a fixed text in
// "data", the detail has none.
TEST_F(ChequesCredorTest, ListingRefusals) {
    struct TCase {
        const char* Path;
        const char* Data;  // the envelope's "data" (null when the answer has none)
        const char* Error;
    };
    const char* const list = "Falha ao requisitar os dados da validação do financeiro";
    // Covers a date that is missing, one that is well formed but not in the calendar (31
    // February), one with the wrong separators, and an account that is no number.
    const std::vector<TCase> cases = {
        {"chequesCredor/7", list, "O Query Params dataFinal é obrigatório"},
        {"chequesCredor/7?dataFinal=31/02/2024", list, "Data inválida '31/02/2024'"},
        {"chequesCredor/x?dataFinal=15/03/2024", list, "'x' não é um valor inteiro válido."},
        {"chequesCredor/detalhe/7", nullptr, "O parâmetro query dataFinal deve ser informado."},
        {"chequesCredor/detalhe/7?dataFinal=15-03-2024", nullptr, "Data inválida '15-03-2024'"},
    };
    for (const TCase& c : cases) {
        const TAnswer answer = Answer(Session->Client().Get(kRoot + c.Path));
        EXPECT_EQ(answer.Status, 400) << c.Path << " " << answer.Body.dump();
        EXPECT_EQ(answer.Body.value("error", ""), c.Error) << c.Path << " " << answer.Body.dump();
        // Skipped for the detail route: value() throws when "data" is present but isn't text, for
        // example null.
        if (c.Data != nullptr) {
            EXPECT_EQ(answer.Body.value("data", ""), c.Data) << c.Path;
        }
    }
}

// Models 1 and 5 send the cheque to the service: the path values percent-encoded, the amount
// third, the date as seconds since 1970; the bank's row as body with the layout; the user's
// token as bearer. The cheque is marked only after the service took it.
TEST_F(ChequesCredorTest, ChequePrinterService) {
    Posting(1, 7, 1, "2024-03-05", 100, 10, "1234.56", 0);
    // The segments are port, bank code, amount, creditor, city and date. The slash in the
    // creditor's name must travel as %2F, or it would split the segment in two. The date is
    // midnight UTC: 5 March 2024 is day 19787 since 1970, and 19787 x 86400 = 1709596800.
    const std::string path = "COM%201/001/1234.56/Jo%C3%A3o%20da%20Silva%2FME/S%C3%A3o%20Paulo/"
                             "1709596800";
    struct TCase {
        const char* Name;
        int Modelo;
        const char* Server;  // the bank's SERVER
        const char* Method;
        std::string Target;
    };
    // With a host of its own the bank's target has no "/printRD" prefix, while the port still
    // comes from the settings file, so the call reaches the same listener.
    const std::vector<TCase> cases = {
        {"with the layout", 1, nullptr, "POST", "/printRD/" + path},
        {"without the layout", 5, nullptr, "GET", "/printRD/" + path},
        {"on the bank's host", 1, "127.0.0.1", "POST", "/" + path},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case starts unmarked. Otherwise the mark left by the first print would satisfy the
        // check at the end of the later ones.
        Session->Database()->ExecuteSql("UPDATE CON_CC_LANCAMENTOS SET CCL_CHEQUE_IMPR = 0");
        Session->Database()->ExecuteSql("UPDATE CON_BANCO SET SERVER = ? WHERE BAN_CODIGO = 1",
                                        {c.Server == nullptr ? TFieldValue() : TFieldValue(c.Server)});
        Printer->Reset();
        Settings(c.Modelo, "COM 1");
        const TJson protocol = PrintAt("print/", Cheque());
        EXPECT_EQ(protocol.value("status", -1), 2) << protocol.dump();
        const auto calls = Printer->Calls();
        // Fatal, because calls[0] is read next. Exactly one call also shows that the cheque isn't
        // sent twice.
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].Method, c.Method);
        EXPECT_EQ(calls[0].Target, c.Target);
        EXPECT_EQ(calls[0].Authorization, "Bearer " + Session->Token());
        if (c.Modelo == 1) {
            // With exceptions off, invalid JSON gives a discarded value, which is no object, so
            // the next line fails and shows the body received.
            const TJson body = TJson::parse(calls[0].Body, nullptr, false);
            ASSERT_TRUE(body.is_object()) << calls[0].Body;
            EXPECT_EQ(body.value("ban_codigo", ""), "1");
            EXPECT_EQ(body.value("febraban", ""), "001");
            EXPECT_EQ(body.value("ch_valor_l", ""), "10");
            EXPECT_EQ(body.value("ch_valor_c", ""), "20");
            // The default "?" tells a missing "server" from the empty text expected for a NULL
            // column.
            EXPECT_EQ(body.value("server", "?"), c.Server == nullptr ? "" : c.Server);
            // Numbers travel as text too, like the "10" and "20" of the layout's columns.
            for (const auto& [name, value] : body.items())
                EXPECT_TRUE(value.is_string()) << name;
        } else {
            EXPECT_TRUE(calls[0].Body.empty());
        }
        EXPECT_EQ(Marked(100), 1);
    }
}

// A service that refuses the cheque, one that is not there and a bank without a layout fail the
// print, and the cheque stays unmarked.
TEST_F(ChequesCredorTest, ChequePrinterServiceFailures) {
    Posting(1, 7, 1, "2024-03-05", 100, 10, "1234.56", 0);
    // The same cheque on account 8 gives the second print something to mark. Without it the final
    // count of 0 there would prove nothing.
    Posting(1, 8, 1, "2024-03-05", 100, 10, "1234.56", 0);
    Settings(1, "COM1");
    Printer->Answer(500);
    TJson protocol = PrintAt("print/", Cheque());
    EXPECT_EQ(protocol.value("status", -1), 4) << protocol.dump();
    EXPECT_EQ(protocol.value("responseContent", ""), kErroA);
    // The service was asked once, and its refusal is not followed by another attempt.
    EXPECT_EQ(Printer->Calls().size(), 1u);

    // Puts the answer back to 200, so the next failure can't come from the 500 set above.
    Printer->Reset();
    // Model 5 doesn't send the layout, yet a bank without one still fails the print, and before
    // the service is called.
    Settings(5, "COM1");
    protocol = PrintAt("print/", Cheque({{"coc1", "8"}}));  // bank 2 has no cheque layout
    EXPECT_EQ(protocol.value("status", -1), 4) << protocol.dump();
    EXPECT_EQ(protocol.value("responseContent", ""), kErroA);
    EXPECT_TRUE(Printer->Calls().empty());

    PrinterPort(ClosedPort());
    protocol = PrintAt("print/", Cheque());
    // The settings can go back at once, as PrintAt() returns only after the print has ended.
    PrinterPort(Printer->Port);
    EXPECT_EQ(protocol.value("status", -1), 4) << protocol.dump();
    EXPECT_EQ(protocol.value("responseContent", ""), kErroA);
    EXPECT_EQ(Marked(100, 7), 0);
    EXPECT_EQ(Marked(100, 8), 0);
}

// The raw layouts write their exact bytes in code page 1252 to a file of "Files/cheques", a
// request's own "entCodigo" and "creCodigo" notwithstanding; a port outside the folder is refused.
TEST_F(ChequesCredorTest, RawLayouts) {
    Posting(1, 7, 1, "2024-03-05", 100, 10, "1234.56", 0);
    // In layout A a field is an escape and a letter, with "$" closing the texts and the amount.
    // Accents are folded and the slash is dropped. The amount's whole part is padded to 11 digits:
    // 1234.56 becomes 00000001234.56.
    const std::string layoutA = kEsc + "B001" + kEsc + "FJoao da SilvaME$" + kEsc +
                                "CSao Paulo$" + kEsc + "D05032024" + kEsc + "V00000001234.56$";
    // Layout B keeps accents as single bytes of code page 1252, ends its fields with CR LF and
    // doesn't pad the amount. The pieces are joined with "+" because a hex escape swallows hex
    // digits after it: "\xA2" followed by "Banco" in one literal would read the B and the a as
    // part of the escape.
    const std::string layoutB = kEsc + "\xA0" + "Jo\xE3o da Silva/ME\r\n" + kEsc + "\xA1" +
                                "S\xE3o Paulo\r\n" + kEsc + "\xA2" + "Banco Um\r\n" + kEsc +
                                "\xA3" + "1234.56\r\n" + kEsc + "\xA4" + "05032024\r\n" + kEsc +
                                "\xB0";
    struct TCase {
        const char* Name;
        int Modelo;
        TJson Changes;
        std::string Path;  // "print/" with its query
        std::string Bytes;
    };
    // The third case names entity 2 and creditor 11 in the query and must still give the bytes of
    // the first. In the last one creditor 0 leaves the F field in place but empty, so the fields
    // after it keep their order.
    const std::vector<TCase> cases = {
        {"layout A", 2, TJson::object(), "print/", layoutA},
        {"layout B", 3, TJson::object(), "print/", layoutB},
        {"layout A, the request holding both entries", 2, TJson::object(),
         "print/?entCodigo=2&creCodigo=11", layoutA},
        {"layout A without a creditor, twelve fifty", 2, {{"cred1", 0}, {"valor", "12.50"}},
         "print/",
         kEsc + "B001" + kEsc + "F$" + kEsc + "CSao Paulo$" + kEsc + "D05032024" + kEsc +
             "V00000000012.50$"},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        const TCase& c = cases[i];
        SCOPED_TRACE(c.Name);
        Session->Database()->ExecuteSql("UPDATE CON_CC_LANCAMENTOS SET CCL_CHEQUE_IMPR = 0");
        // One file per case, so the bytes left by one case can't pass for those of the next.
        const std::string file = PortFile(std::to_string(i));
        Settings(c.Modelo, file);
        const TJson protocol = PrintAt(c.Path, Cheque(c.Changes));
        ASSERT_EQ(protocol.value("status", -1), 2) << protocol.dump();
        EXPECT_EQ(testing_support::ReadFile(ChequesFolder() / file), c.Bytes);
        EXPECT_EQ(Marked(100), 1);
        std::filesystem::remove(ChequesFolder() / file);
    }

    // A character device is written as named.
    Session->Database()->ExecuteSql("UPDATE CON_CC_LANCAMENTOS SET CCL_CHEQUE_IMPR = 0");
    // The device is on the list that PrinterPort() writes by default. Nothing can be read back
    // from it, so the status and the mark have to do.
    Settings(3, "/dev/null");
    const TJson device = PrintAt("print/", Cheque());
    EXPECT_EQ(device.value("status", -1), 2) << device.dump();
    EXPECT_EQ(Marked(100), 1);

    // A device the installation's list does not name is never opened, whatever the list allows
    // beside it (a link to it included), and the print says which setting lists devices.
    // In /tmp: the port column takes 50 characters, which a test folder in memory can exceed.
    const std::filesystem::path link = "/tmp/torvane-lp-" + std::to_string(getpid());
    // A link left behind under the same name would make create_symlink() throw. remove() takes
    // away the link itself, not the device.
    std::filesystem::remove(link);
    std::filesystem::create_symlink("/dev/zero", link);
    PrinterPort(Printer->Port, "/dev/null," + link.string());
    // The first device is the target of a listed link but isn't listed itself, the second has no
    // tie to the list, and the link is listed by name but leads to an unlisted device. All three
    // must be refused.
    for (const std::string& porta : {std::string("/dev/zero"), std::string("/dev/tty"),
                                     link.string()}) {
        SCOPED_TRACE(porta);
        Session->Database()->ExecuteSql("UPDATE CON_CC_LANCAMENTOS SET CCL_CHEQUE_IMPR = 0");
        Settings(3, porta);
        const TJson refused = PrintAt("print/", Cheque());
        EXPECT_EQ(refused.value("status", -1), 4) << refused.dump();
        // The message repeats the port as configured: for the link it shows the link's path and
        // not the device behind it.
        EXPECT_EQ(refused.value("responseContent", ""),
                  "O dispositivo " + porta +
                      " não está entre os dispositivos permitidos para a impressora de cheques"
                      " (DispositivosImpressoraCheque do Vuvivova.ini).");
        EXPECT_EQ(Marked(100), 0);
    }
    std::filesystem::remove(link);
    // Puts back the default list, without the link just removed.
    PrinterPort(Printer->Port);

    // Another entity's account gives the print none of its data and none of its postings.
    Posting(2, 9, 1, "2024-03-05", 100, 10, "1234.56", 0);
    // The cheque number is the one used on account 7, so only the account and its entity set this
    // print apart.
    const std::string other = PortFile("outra");
    Settings(2, other);
    const TJson otherProtocol = PrintAt("print/", Cheque({{"coc1", "9"}}));
    ASSERT_EQ(otherProtocol.value("status", -1), 2) << otherProtocol.dump();
    // The print ends normally, but the bank field is empty: "B" is followed directly by the escape
    // of the next field instead of by "001".
    EXPECT_EQ(testing_support::ReadFile(ChequesFolder() / other).substr(0, 3), kEsc + "B" + kEsc);
    EXPECT_EQ(Marked(100, 9), 0);
    std::filesystem::remove(ChequesFolder() / other);

    const std::string outside = "fora-" + std::to_string(getpid()) + ".prn";
    // The program folder named absolutely, through a short link to it (the port column takes 50
    // characters).
    const std::filesystem::path home = "/tmp/torvane-home-" + std::to_string(getpid());
    std::filesystem::remove(home);
    std::filesystem::create_directory_symlink(Session->Server().Home, home);
    // Both raw models are tried, each with its own error text, against a relative way out of the
    // folder and an absolute one.
    for (const auto& [modelo, error] : {std::pair{2, kErroA}, std::pair{3, kErroB}}) {
        for (const std::string& porta : {"../" + outside, (home / outside).string()}) {
            SCOPED_TRACE(porta);
            Session->Database()->ExecuteSql("UPDATE CON_CC_LANCAMENTOS SET CCL_CHEQUE_IMPR = 0");
            Settings(modelo, porta);
            const TJson protocol = PrintAt("print/", Cheque());
            EXPECT_EQ(protocol.value("status", -1), 4) << protocol.dump();
            EXPECT_EQ(protocol.value("responseContent", ""), error);
            // "../" climbs from "Files/cheques" to "Files", while the absolute path leads to the
            // program folder. Both places are checked for either port, so a file created before
            // the refusal would show.
            EXPECT_FALSE(std::filesystem::exists(Session->Server().Home / "Files" / outside));
            EXPECT_FALSE(std::filesystem::exists(Session->Server().Home / outside));
            EXPECT_EQ(Marked(100), 0);
        }
    }
    std::filesystem::remove(home);
}

// The report layout: the cheque template for type "C" (marked), the counterfoil for "CC" in any
// model and for another type (not marked), with the print's variables and the amount in words
// on two lines padded with "*".
TEST_F(ChequesCredorTest, ReportLayout) {
    Posting(1, 7, 1, "2024-03-05", 100, 10, "1234.56", 0);
    struct TCase {
        const char* Name;
        int Modelo;
        TJson Changes;
        const char* Heading;
        int Marked;
    };
    const std::vector<TCase> cases = {
        {"cheque", 4, TJson::object(), "CHEQUE", 1},
        {"type CC in model 2", 2, {{"tipoCheque", "CC"}}, "CONTRA-CHEQUE", 0},
        {"no type in model 4", 4, {{"tipoCheque", ""}}, "CONTRA-CHEQUE", 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        Session->Database()->ExecuteSql("UPDATE CON_CC_LANCAMENTOS SET CCL_CHEQUE_IMPR = 0");
        // The port is empty because these cases go through the report. That holds for model 2 as
        // well, whose type "CC" prints the counterfoil instead of writing raw bytes.
        Settings(c.Modelo, "", 1);
        const TPrinted printed = Print(Cheque(c.Changes));
        ASSERT_EQ(printed.Protocol.value("status", -1), 2) << printed.Protocol.dump();
        const std::string& t = printed.Text;
        // "CONTRA-CHEQUE" contains "CHEQUE", so a search for the shorter heading would succeed on
        // both templates. The test asks whether the longer one is there.
        EXPECT_EQ(t.find("CONTRA-CHEQUE") != std::string::npos,
                  std::string(c.Heading) == "CONTRA-CHEQUE")
            << t;
        // The same texts are expected in all three cases, so both templates must show them. The
        // "1" after "Leiaute" is the third argument of Settings().
        for (const char* shown :
             {"Banco 001 - Conta 777-7 Movimento - Cheque nº 100 - R$ 1.234,56",
              "Pague-se a João da Silva/ME", "5 de Março de 2024", "Referência: Pagamento de março",
              "Ana Prefeita - Prefeita / Bruno Tesoureiro - Tesoureiro",
              "Leiaute: 1 - Financeiro - Cheque",
              "Um Mil, Duzentos e Trinta e Quatro Reais e Cinquenta e Seis Centavos."})
            EXPECT_NE(t.find(shown), std::string::npos) << shown << "\n" << t;
        EXPECT_EQ(Marked(100), c.Marked);
    }
}

// The amount in words: none for zero (a line of 85 "*" after a blank, then 102 "*"); words of 85
// characters or more fill the first line and their rest starts the second, padded to 96.
TEST_F(ChequesCredorTest, AmountInWordsLines) {
    // No posting is inserted: the amount comes from the request, and the print ends well without a
    // matching cheque in the database.
    Settings(4, "");
    struct TCase {
        const char* Valor;
        std::vector<size_t> Runs;
    };
    // The first line holds 85 characters of words and padding: 84 + 1 or 0 + 85. At 85 no room is
    // left, so no run appears there, and the second line is a blank and 95 "*", 96 in all, instead
    // of the 102 of the shorter amounts.
    const std::vector<TCase> cases = {
        {"0.00", {85, 102}},
        {"14454.54", {1, 102}},  // 84 characters: one "*" after the blank
        {"16454.54", {95}},      // 85 characters: the words alone, then a blank and 95 "*"
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Valor);
        const TPrinted printed = Print(Cheque({{"valor", c.Valor}}));
        ASSERT_EQ(printed.Protocol.value("status", -1), 2) << printed.Protocol.dump();
        // Compares all runs of the whole text, so an asterisk anywhere else in the template would
        // also fail it.
        EXPECT_EQ(AsteriskRuns(printed.Text), c.Runs) << printed.Text;
    }
}

// Prints that cannot print: no model or an unknown one, an amount or a date that is no value.
TEST_F(ChequesCredorTest, PrintRefusals) {
    // Gives the prints a cheque they could mark, so that the count of 0 below means something.
    Posting(1, 7, 1, "2024-03-05", 100, 10, "1234.56", 0);
    struct TCase {
        int Modelo;
        TJson Changes;
        std::string Error;
    };
    // 0 and 6 are the numbers just below and above the models 1 to 5.
    const std::vector<TCase> cases = {
        {0, TJson::object(), kSemModelo},
        {6, TJson::object(), kSemModelo},
        {4, {{"valor", "12a"}}, "'12a' não é um valor numérico válido."},
        {2, {{"dataInicial", "31/02/2024"}}, "Data inválida '31/02/2024'"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Modelo);
        // A file name that the raw model accepts, so the failure of model 2 comes from the date
        // and not from the port.
        Settings(c.Modelo, PortFile("recusa"));
        const TJson protocol = PrintAt("print/", Cheque(c.Changes));
        EXPECT_EQ(protocol.value("status", -1), 4) << protocol.dump();
        EXPECT_EQ(protocol.value("responseContent", ""), c.Error);
        EXPECT_EQ(Marked(100), 0);
    }
}

// The payment orders of a cheque: the listing by the query's cheque number and date within the
// request's entity, its refusals, and tag 226 (a filter without a cheque number asks for 0).
class RelChequesOpTest : public testing_support::TSessionSuite {
protected:
    // The rows are written once for the suite, since its tests only read them.
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        db->ExecuteSql("UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE)"
                       " VALUES (1, 1, 0) MATCHING (ID)");
        // Writes one payment order. The row carries the names of bank and creditor itself, so no
        // bank, account or creditor is inserted for this suite.
        const auto row = [&](int AEnt, const char* AData, int ACheque, int ANop,
                             const char* ACredor, const char* AValor) {
            db->ExecuteSql(
                "INSERT INTO CON_REL_CHEQUES_OP (EXE_ANO, ENT_CODIGO, COC_CODIGO, DATA_LANC,"
                " CHEQUE, TIPO, NOP, CC_CODIGO, FEBRABAN, BAN_NOME, COC_CONTA, COC_AGENCIA,"
                " CRE_CODIGO, CRE_NOME, CRE_CPF_CNPJ, CRE_CIDADE, CRE_ESTADO, EMP_N_EMPENHO,"
                " EMP_ANO, LIQ_NUMERO, PAG_NUMERO, VALOR, DESCONTO) VALUES (2024, ?, 7, CAST(? AS DATE), ?,"
                " 'OP', ?, 1, '001', 'Banco Um', '777-7', '0001', 10, ?, '123.456.789-09',"
                " 'Campinas', 'SP', 5, 2024, 1, 1, CAST(? AS NUMERIC(18,2)), 0)",
                {AEnt, std::string(AData), ACheque, ANop, std::string(ACredor),
                 std::string(AValor)});
        };
        // Two orders match cheque 100 from 01/03 on for entity 1. The other three each miss in one
        // respect, the date, the cheque number or the entity, and have a name of their own, so a
        // row that slips through shows which filter let it pass.
        row(1, "2024-03-05", 100, 12, "Papelaria Central", "300.00");
        row(1, "2024-03-06", 100, 13, "Oficina Boa Vista", "45.10");
        row(1, "2024-02-20", 100, 11, "Antes da data", "1.00");
        row(1, "2024-03-05", 0, 14, "Sem cheque", "2.00");
        row(2, "2024-03-05", 100, 15, "Outra entidade", "3.00");
    }
};

TEST_F(RelChequesOpTest, ListingAndRefusals) {
    const TAnswer list = Answer(Session->Client().Get(
        kRoot + "relchequesop/7/100?dataInicial=01/03/2024&numero_cheque=100"));
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    std::vector<std::string> rows;
    for (const TJson& r : list.Body["data"]["spRelChequesOps"])
        rows.push_back(std::to_string(r.value("nop", -1)) + " " + r.value("creNome", "?") + " " +
                       r.value("dataLanc", "?") + " " + r.value("banNome", "?"));
    // Compared without sorting, so the order of the two rows is part of what is expected.
    EXPECT_EQ(rows, (std::vector<std::string>{"12 Papelaria Central 05/03/2024 Banco Um",
                                              "13 Oficina Boa Vista 06/03/2024 Banco Um"}))
        << list.Body.dump();

    struct TCase {
        const char* Path;
        const char* Error;
    };
    // The path carries the cheque number 100 in all three cases, yet leaving it out of the query
    // is refused: the path's number doesn't take its place.
    const std::vector<TCase> cases = {
        {"relchequesop/7/100?dataInicial=01/03/2024", "O Query Params numeroCheque é obrigatório"},
        {"relchequesop/7/100?numero_cheque=100", "O Query Params dataInicial é obrigatório"},
        {"relchequesop/7/100?dataInicial=32/03/2024&numero_cheque=100",
         "Data inválida '32/03/2024'"},
    };
    for (const TCase& c : cases) {
        const TAnswer answer = Answer(Session->Client().Get(kRoot + c.Path));
        EXPECT_EQ(answer.Status, 400) << c.Path << " " << answer.Body.dump();
        EXPECT_EQ(answer.Body.value("data", ""), "Falha ao requisitar a relação de op por cheques");
        EXPECT_EQ(answer.Body.value("error", ""), c.Error) << c.Path;
    }
}

// The total 345,10 is 300.00 + 45.10 and stands in no single row. Had the order before the date or
// that of entity 2 been added, the sum would be another.
TEST_F(RelChequesOpTest, Print) {
    struct TCase {
        const char* Name;
        TJson Filter;
        std::vector<std::string> Shown;
        std::vector<std::string> Hidden;
    };
    const std::vector<TCase> cases = {
        {"cheque 100",
         {{"numerocheque", "100"}},
         {"Papelaria Central", "Oficina Boa Vista", "345,10", "Banco Um"},
         {"Antes da data", "Sem cheque", "Outra entidade"}},
        {"no cheque number", TJson::object(), {"Sem cheque"}, {"Papelaria Central"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TJson body = {{"tagRelatorio", 226}, {"titleRelatorio", "Cheque de OP"},
                      {"entidadeSelecionada", 1}, {"coc1", "7"}, {"dataInicial", "01/03/2024"}};
        // An empty filter changes nothing, so the second case goes out with no "numerocheque" at
        // all and prints the order stored under cheque 0.
        body.update(c.Filter);
        const TPrinted printed = Print(body);
        ASSERT_EQ(printed.Protocol.value("status", -1), 2) << printed.Protocol.dump();
        for (const std::string& shown : c.Shown)
            EXPECT_NE(printed.Text.find(shown), std::string::npos) << shown << "\n" << printed.Text;
        for (const std::string& hidden : c.Hidden)
            EXPECT_EQ(printed.Text.find(hidden), std::string::npos) << hidden << "\n" << printed.Text;
    }
}

}  // namespace cheques_tests
