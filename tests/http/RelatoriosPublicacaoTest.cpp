// The publication of reports: the publishable reports of the catalogue, the publication menu
// from the agent's list (its group-4 rule), and the batch job "-publicarelatorios" with its
// progress at the hub and its files in the agent's repository folder; and the default filter
// body of a published report by its tag.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "../support/StandInHub.hpp"
#include "Session.hpp"
#include "framework/SystemConfig.hpp"
#include "reports/RelatoriosPublicacao.hpp"
#include "reports/RelatoriosPublicacaoController.hpp"
#include "server/core/KvServer.hpp"
#include "server/core/RequestContent.hpp"

namespace relatorios_publicacao_tests {

namespace fs = std::filesystem;
using TJson = nlohmann::ordered_json;
using namespace std::chrono_literals;

// Ends with a slash because Get and Publish append their path directly; an empty path asks for the
// catalogue's publishable reports.
const std::string kRoute = "/api/v1/torvane/contabil/relatoriosPublicacao/";

// One row of the agent's list "kvsXMLLista".
struct TListRow {
    // The member order matters: the rows are written as brace lists in the suite setup, and
    // Sistema, Tag and IdGrupo are neighbouring integers that could be swapped without a compile
    // error.
    int Sistema, Tag, IdGrupo;
    std::string Grupo, Descricao;
    int Id;
};

// Escapes text for an attribute in double quotes. Working character by character avoids escaping
// an ampersand that a previous replacement produced: "PCASP" in quotes becomes &quot;PCASP&quot;
// and is not touched again. The bytes of accented UTF-8 letters match none of the three characters
// and pass through.
std::string Attribute(const std::string& AText) {
    std::string out;
    for (char c : AText) out += c == '"' ? "&quot;" : c == '&' ? "&amp;" : c == '<' ? "&lt;" : std::string(1, c);
    return out;
}

// Rows carry their values as attributes, so the names written here must equal the attrname entries
// in the metadata below. Row order is kept, and the menu test depends on it.
std::string Packet(const std::vector<TListRow>& ARows) {
    std::string rows;
    for (const auto& r : ARows)
        rows += "<ROW SISTEMA=\"" + std::to_string(r.Sistema) + "\" TAGRELATORIO=\"" +
                std::to_string(r.Tag) + "\" IDGRUPO=\"" + std::to_string(r.IdGrupo) +
                "\" GRUPO=\"" + Attribute(r.Grupo) + "\" DESCRICAO=\"" + Attribute(r.Descricao) +
                "\" ID=\"" + std::to_string(r.Id) + "\"/>";
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><DATAPACKET Version=\"2.0\"><METADATA>"
           "<FIELDS><FIELD attrname=\"SISTEMA\" fieldtype=\"i4\"/>"
           "<FIELD attrname=\"TAGRELATORIO\" fieldtype=\"i4\"/>"
           "<FIELD attrname=\"IDGRUPO\" fieldtype=\"i4\"/>"
           "<FIELD attrname=\"GRUPO\" fieldtype=\"string\" WIDTH=\"200\"/>"
           "<FIELD attrname=\"DESCRICAO\" fieldtype=\"string\" WIDTH=\"200\"/>"
           "<FIELD attrname=\"ID\" fieldtype=\"i4\"/></FIELDS><PARAMS/></METADATA><ROWDATA>" +
           rows + "</ROWDATA></DATAPACKET>";
}

// The local agent: the data packet of "kvsXMLLista"; any other call gets an empty result.
class TStandInAgent {
public:
    // The handler captures this and reads FPacket on the server's thread, so the packet is stored
    // before the thread starts and is not changed afterwards.
    explicit TStandInAgent(std::string APacket) : FPacket(std::move(APacket)) {
        // The pattern matches any GET path. Calls other than the list still get a well-formed
        // result with an empty string instead of a 404.
        FServer.Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
            std::string data;
            if (req.path.find("/GetDadosSource/") != std::string::npos)
                data = TKvServer::EncodeText(FPacket);
            res.set_content("{\"result\":[[\"" + data + "\"]]}", "application/json");
        });
        // Binding comes before the thread starts, so Port is known as soon as the constructor ends
        // and can be written to path.ini. The wait below makes sure the server is running by then.
        Port = FServer.bind_to_any_port("127.0.0.1");
        FThread = std::thread([this] { FServer.listen_after_bind(); });
        while (!FServer.is_running()) std::this_thread::sleep_for(1ms);
    }
    ~TStandInAgent() {
        // Stopping makes listen_after_bind return, which lets the join finish. Joining first would
        // wait forever, and destroying a thread that is still joinable ends the program.
        FServer.stop();
        FThread.join();
    }
    int Port = 0;

private:
    std::string FPacket;
    httplib::Server FServer;
    std::thread FThread;
};

// One server process, one hub and one agent serve the whole suite. What the tests share is the
// publication folder and the agent's ini, so a test clears the folder before it publishes and puts
// the ini back after changing it.
class RelatoriosPublicacaoTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id gives each run its own root, and a leftover from an earlier process with
        // the same id is removed first.
        Root = fs::temp_directory_path() / ("torvane-publicacao-" + std::to_string(getpid()));
        fs::remove_all(Root);
        fs::create_directories(Root / "agent");
        fs::create_directories(Repository());
        WriteAgentIni(true);
        Hub = new testing_support::TStandInHub();
        // The rows are chosen for the menu rules: system 2 and tag 0 must be dropped, tag 500 lies
        // in group 4, and tag 428 returns to group 2 after the row of group 3, so that group
        // occurs twice without being adjacent.
        Agent = new TStandInAgent(Packet({
            {1, 283, 2, "Gerenciais", "Inconsistências \"PCASP\"", 11},
            {2, 36, 2, "Gerenciais", "De outro sistema", 12},
            {1, 0, 2, "Gerenciais", "Sem relatório", 13},
            {1, 36, 3, "Tesouraria", "Extrato de Caixa", 14},
            {1, 500, 4, "Anual", "Balanço Anual", 15},
            {1, 428, 2, "Gerenciais", "Envios", 16},
        }));
        // Hub must exist by now because its port goes into the server's configuration.
        Server = new testing_support::TServerProcess(
            "ShowLogs=1\nHubUrl=http://127.0.0.1:" + std::to_string(Hub->Port) +
            "\nHubAccessValue=a1b2c3d4e5f60718293a4b5c6d7e8f90\nHubValidatorName=VALIDADORTESTE\n"
            "AgentHashText=ABCDEFGHIJKLMNOPQRS\nAgentHashPositions=1,3,10,20,30,40\n");
        // The server finds the agent through this file, which needs the agent's port and the
        // server's home folder. Hence it is written after both objects are created and before the
        // server starts listening.
        fs::create_directories(Server->Home / "Brisden" / "Utilitarios");
        std::ofstream(Server->Home / "Brisden" / "Utilitarios" / "path.ini")
            << "[SISTEMA]\nIP=127.0.0.1\nPORTA=" << Agent->Port << "\n";
        ASSERT_TRUE(Server->StartListening(
            {{"TORVANE_ADMIN_LOGIN", testing_support::kAdminLogin},
             {"TORVANE_ADMIN_PASSWORD", testing_support::kAdminPassword},
             {"TORVANE_AGENT_DIR", (Root / "agent").string()}}))
            << Server->Console();
        httplib::Client client("127.0.0.1", Server->Port);
        auto res = client.Get("/api/v1/torvane/auth",
                              {{"Authorization", testing_support::BasicHeader(
                                                     testing_support::kAdminLogin,
                                                     testing_support::kAdminPassword)}});
        // Fatal, since the body is parsed for the token next and a null result must not be
        // dereferenced.
        ASSERT_TRUE(res && res->status == 201) << Server->Console();
        Token = TJson::parse(res->body)["data"]["token"];

        auto db = testing_support::ServerDatabase(Server->Home);
        // Sets the entity's kind of unit to 1, the value against which the unit lists of the
        // reports below are matched: "1,2" admits the entity and "5" does not.
        db->ExecuteSql("UPDATE CON_ENTIDADE SET TIPO_UNIDADEG = 1 WHERE ENT_CODIGO = 1");
        db->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE)"
            " VALUES (1, 1, 0) MATCHING (ENT_CODIGO)");
        // The captions test the shortening: "L.R.F -> Bimestral" is expected as "Bimestral", while
        // "Anual", without an arrow, stays whole.
        for (const auto& [code, name] : std::vector<std::pair<int, std::string>>{
                 {2, "Gerenciais -> Contábeis"}, {3, "L.R.F -> Bimestral"}, {4, "Anual"}})
            db->ExecuteSql("INSERT INTO CON_RELATORIO_GRUPO (CODIGO, DESCRICAO) VALUES (?, ?)",
                           {code, name});
        // A null AEntidade is stored as a database null, not as an empty text. Reports with a null
        // list, such as 283, are offered to the entity as well.
        const auto report = [&](int ACodigo, const char* ADescricao, int AGrupo,
                                const char* AEntidade, const char* ASistema, const char* AEstado) {
            db->ExecuteSql(
                "INSERT INTO CON_RELATORIOS (CODIGO, DESCRICAO, GRUPO, ORDEM, ENTIDADE, SISTEMA,"
                " VERSAO_ESTADO) VALUES (?, ?, ?, 1, ?, ?, ?)",
                {ACodigo, std::string(ADescricao), AGrupo,
                 AEntidade ? TFieldValue(std::string(AEntidade)) : TFieldValue(),
                 std::string(ASistema), std::string(AEstado)});
        };
        // The first three reports must be listed. The other three each differ in a single column
        // (unit list, system or state), so that one filter failing shows up as one extra report.
        // Tag 428 is left out on purpose: the menu test needs a tag the catalogue lacks.
        report(283, "Inconsistências", 2, nullptr, "C", "00");
        report(36, "Extrato de Caixa", 3, "1,2", "C", "00");
        report(500, "Balanço Anual", 4, nullptr, "C", "00");
        report(501, "Só das autarquias", 3, "5", "C", "00");
        report(502, "Da folha", 3, nullptr, "F", "00");
        report(503, "Do Mato Grosso", 3, nullptr, "C", "MT");
        db->ExecuteSql(
            "INSERT INTO CON_NCLIVROS_INCONSISTENCIAS (EXE_ANO, ENT_CODIGO, MES, TIPO, DESCRICAO,"
            " ERRO, CODIGO, TIPO_REL_PCASP, REFERENCIA) VALUES"
            " (2024, 1, 1, 'Livro Diário', 'Achado publicado', 1, 5, 1, 'Ref')");
    }
    static void TearDownTestSuite() {
        // The server goes first because it is the one that calls the agent and the hub. After an
        // early failure in the setup some pointers may still be null, and deleting a null pointer
        // does nothing.
        delete Server;
        delete Agent;
        delete Hub;
        Server = nullptr;
        Agent = nullptr;
        Hub = nullptr;
        // With an error code the removal does not throw, so a file that cannot be deleted does not
        // fail the suite.
        std::error_code ec;
        fs::remove_all(Root, ec);
    }

    static fs::path Repository() { return Root / "repositorio"; }
    // The 77 is the ENT_CODIGO written by WriteAgentIni, so the two must change together. The
    // month has no leading zero: Published(1) ends in 77/1/2024/1.
    static fs::path Published(int AMonth) {
        return Repository() / "PUBLICACOES" / "1" / "77" / "1" / "2024" / std::to_string(AMonth);
    }
    // Opening the stream truncates the file, so each call replaces the whole ini. The server is
    // not restarted after a call, so a test can take the repository away and give it back while it
    // runs.
    static void WriteAgentIni(bool AWithRepository) {
        std::ofstream ini(Root / "agent" / "ZoZUredidu.ini");
        ini << "[SERVIDOR]\nENT_CODIGO=77\n";
        if (AWithRepository)
            ini << "REPOSITORIO=" << Repository().string() << "\n";
    }

    // The context defaults to competência 1 of 2024, which is why the publication tests look in
    // Published(1). The menu test passes other values to reach the rule for group 4.
    static httplib::Client Client(int ACompetencia = 1, int AExercicio = 2024) {
        httplib::Client client("127.0.0.1", Server->Port);
        client.set_read_timeout(20, 0);
        client.set_bearer_token_auth(Token);
        client.set_default_headers({{"entidade", "1"},
                                    {"idusuario", "1"},
                                    {"exercicio", std::to_string(AExercicio)},
                                    {"competencia", std::to_string(ACompetencia)}});
        return client;
    }
    static TJson Get(const std::string& APath, int ACompetencia = 1, int AExercicio = 2024) {
        auto res = Client(ACompetencia, AExercicio).Get(kRoute + APath);
        EXPECT_TRUE(res && res->status == 200) << (res ? res->body : "") << Server->Console();
        // Parsing without exceptions turns a malformed answer into a discarded value, and a
        // missing answer becomes null, so the caller's own checks report the problem.
        return res ? TJson::parse(res->body, nullptr, false) : TJson();
    }

    // Posts the publication of AItems; the protocol row once it ended.
    static TJson Publish(const TJson& AItems) {
        // The inner braces form one key and value pair, so the outer value is an object whose
        // single member is the list, even when the list is empty.
        auto res = Client().Post(kRoute + "publicaRelatorios",
                                 TJson{{"relatoriosPublicacaoLista", AItems}}.dump(),
                                 "application/json");
        EXPECT_TRUE(res && res->status == 200) << (res ? res->body : "");
        if (!res)
            return {};
        const std::string id = TJson::parse(res->body)["data"].value("id", "");
        // A steady clock is not moved by changes to the system time. The 90 seconds cover the
        // whole batch, which prints its reports within one protocol.
        const auto until = std::chrono::steady_clock::now() + 90s;
        TJson row;
        while (std::chrono::steady_clock::now() < until) {
            auto status = Client().Get("/api/v1/torvane/statusprotocol/" + id);
            if (status && status->status == 200) {
                const TJson list = TJson::parse(status->body)["data"]["protocoloRequisicoes"];
                // The status route answers with a list of protocols; the first entry is the one
                // asked for by id.
                row = list.is_array() && !list.empty() ? list[0] : TJson();
                const int state = row.value("status", -1);
                // The batch moves the protocol to 2 after each report: only its last text ends it.
                if (state == 4 || (state == 2 && row.value("responseContent", "") ==
                                                     "Publicação de relatórios concluída"))
                    return row;
            }
            std::this_thread::sleep_for(100ms);
        }
        // Reached when the deadline passes. The last row seen goes into the message and back to
        // the caller, whose status checks then fail with context.
        ADD_FAILURE() << "a publicação não terminou: " << row.dump() << Server->Console();
        return row;
    }

    // AId becomes the name of the published file, so ids must differ within one list while tags
    // may repeat. The group, the description and the entity list are fixed, as the tests vary just
    // the tag, the id and the mark.
    static TJson Item(int ATag, int AId, const char* AEnviar = "S") {
        return {{"idgrupo", 2},     {"grupo", "Gerenciais"}, {"tagRelatorio", ATag},
                {"descricao", "R"}, {"enviar", AEnviar},     {"idRelPubicacao", AId},
                {"consolidado", 0}, {"strentidadesselecionadas", "1"}};
    }

    inline static fs::path Root;
    inline static testing_support::TStandInHub* Hub = nullptr;
    inline static TStandInAgent* Agent = nullptr;
    inline static testing_support::TServerProcess* Server = nullptr;
    inline static std::string Token;
};

TEST_F(RelatoriosPublicacaoTest, PublishableReportsOfTheEntity) {
    const TJson list = Get("");
    const TJson& rows = list["data"]["relatoriosPublicacaoArray"];
    ASSERT_TRUE(rows.is_array()) << list.dump();
    std::map<int, std::string> groups;
    // Keying by tag sorts the rows, so the comparison covers the set of reports and their captions
    // but not the order in which they came.
    for (const auto& row : rows) groups[row["tagRelatorio"].get<int>()] = row["grupo"];
    // Another kind of unit, another system and another state stay out; captions shortened.
    EXPECT_EQ(groups, (std::map<int, std::string>{
                          {36, "Bimestral"}, {283, "Contábeis"}, {500, "Anual"}}))
        << list.dump();
    EXPECT_EQ(rows[0]["enviar"], "S");
}

TEST_F(RelatoriosPublicacaoTest, MenuFromTheAgentList) {
    // Reduces a menu to one line per node, such as "Gerenciais: 283", so that grouping, order and
    // content are compared together. In the menu tagRelatorio is a string, unlike the integer of
    // the catalogue list.
    const auto tags = [](const TJson& AMenu) {
        std::vector<std::string> out;
        for (const auto& group : AMenu["data"]["children"]) {
            std::string line = group["grupo"].get<std::string>() + ":";
            for (const auto& item : group["children"])
                line += " " + item["tagRelatorio"].get<std::string>();
            out.push_back(line);
        }
        return out;
    };
    // Not-adjacent rows of one group make two nodes; group 4 only at competência 12 of 2015 on.
    const TJson january = Get("lista", 1);
    EXPECT_EQ(tags(january),
              (std::vector<std::string>{"Gerenciais: 283", "Tesouraria: 36", "Gerenciais: 428"}))
        << january.dump();
    // The Anual node falls between Tesouraria and the second Gerenciais, its place in the agent's
    // list, so the menu keeps the agent's order.
    EXPECT_EQ(tags(Get("lista", 12)),
              (std::vector<std::string>{"Gerenciais: 283", "Tesouraria: 36", "Anual: 500",
                                        "Gerenciais: 428"}));
    // Same month as before but a year earlier than the rule's start, which separates the year
    // condition from the month condition.
    EXPECT_EQ(tags(Get("lista", 12, 2014)),
              (std::vector<std::string>{"Gerenciais: 283", "Tesouraria: 36", "Gerenciais: 428"}));

    const TJson& item = january["data"]["children"][0]["children"][0];
    // The quotes were escaped in the packet and come back as plain characters, so this also checks
    // the decoding of the attribute.
    EXPECT_EQ(item["descricao"], "Inconsistências \"PCASP\"");
    EXPECT_EQ(item["idRelPubicacao"], "11");
    // For tag 283 idGrupo and grupoMenu are both 2, yet they have different sources: the agent's
    // row and the catalogue. The last check of this test, on tag 428, tells them apart.
    EXPECT_EQ(item["idGrupo"], 2);
    EXPECT_EQ(item["grupoMenu"], 2);
    EXPECT_EQ(item["consolidado"], 0);
    EXPECT_EQ(item["strentidadesselecionadas"], "1");
    EXPECT_EQ(item["validarRelatorio"], false);
    EXPECT_EQ(item["enviar"], "S");
    // A tag the catalogue lacks has group 0.
    EXPECT_EQ(january["data"]["children"][2]["children"][0]["grupoMenu"], 0);
}

TEST_F(RelatoriosPublicacaoTest, BatchPublishesTheMarkedReports) {
    // Clearing the folder first makes the count of files at the end exact, whichever tests ran
    // before.
    fs::remove_all(Published(1));
    // Four items with one not marked leave three, the total in the progress messages. Tag 36
    // appears twice, under 22 unmarked and 24 marked, so the mark must be applied per item and not
    // per tag.
    const TJson done = Publish(
        TJson::array({Item(283, 21), Item(36, 22, "N"), Item(428, 23), Item(36, 24)}));
    EXPECT_EQ(done.value("status", -1), 2) << done.dump() << Server->Console();
    EXPECT_EQ(done.value("responseContent", ""), "Publicação de relatórios concluída");
    // The hub is asked for each text with a wait of up to ten seconds, as the messages arrive from
    // the server independently of the polling.
    for (const char* text : {"Gerando Anexo 1 de 3", "Gerando Anexo 2 de 3", "Gerando Anexo 3 de 3",
                             "Geração finalizada"})
        EXPECT_TRUE(Hub->Find("/", text, 10s)) << text;
    for (const char* file : {"21.pdf", "23.pdf", "24.pdf"})
        EXPECT_TRUE(fs::exists(Published(1) / file)) << file;
    EXPECT_FALSE(fs::exists(Published(1) / "22.pdf"));
    size_t count = 0;
    for ([[maybe_unused]] const auto& entry : fs::directory_iterator(Published(1))) ++count;
    // An exact count catches files with unexpected names, which the checks by name would miss.
    EXPECT_EQ(count, 3u);
}

// The message of a failed job: its record holds {"Error": message}.
static std::string Failure(const TJson& AProtocol) {
    // A concluded protocol holds plain text rather than JSON. It parses to a discarded value,
    // which is not an object, so the result is an empty string and no exception is thrown.
    const TJson content = TJson::parse(AProtocol.value("responseContent", ""), nullptr, false);
    return content.is_object() ? content.value("Error", "") : std::string();
}

TEST_F(RelatoriosPublicacaoTest, EmptyAndUnmarkedListsAndNoRepository) {
    // An empty list is an error, whereas a list whose items are all unmarked concludes normally
    // without creating the folder.
    const TJson empty = Publish(TJson::array());
    EXPECT_EQ(empty.value("status", -1), 4) << empty.dump();
    EXPECT_EQ(Failure(empty), "Não enviou a lista de publicação de relatórios.");

    fs::remove_all(Published(1));
    const TJson unmarked = Publish(TJson::array({Item(283, 31, "N")}));
    EXPECT_EQ(unmarked.value("status", -1), 2) << unmarked.dump();
    EXPECT_EQ(unmarked.value("responseContent", ""), "Publicação de relatórios concluída");
    EXPECT_FALSE(fs::exists(Published(1)));

    // Without the agent's repository nothing is printed beside the program; a list with no
    // report marked needs no repository and ends as concluded.
    WriteAgentIni(false);
    const TJson unmarkedNowhere = Publish(TJson::array({Item(283, 33, "N")}));
    const TJson nowhere = Publish(TJson::array({Item(283, 32)}));
    // The repository is restored before the results are checked, so the ini is whole again for the
    // next test whatever the outcome. Both publications have ended by now because Publish waits
    // for them.
    WriteAgentIni(true);
    EXPECT_EQ(unmarkedNowhere.value("status", -1), 2) << unmarkedNowhere.dump();
    EXPECT_EQ(unmarkedNowhere.value("responseContent", ""), "Publicação de relatórios concluída");
    EXPECT_EQ(nowhere.value("status", -1), 4) << nowhere.dump();
    EXPECT_EQ(Failure(nowhere), "Pasta de repositório não configurada para a publicação.");
    // Guards against a fallback to a relative path, which would put the reports under the server's
    // own folder.
    EXPECT_FALSE(fs::exists(Server->Home / "PUBLICACOES"));
}

// The default filter body of a published report, by tag, for competência 2 of 2024.
TEST(RelatoriosPublicacaoFilterTest, DefaultBodyByTag) {
    // Built by hand, since the filter body is computed from the header values alone and needs
    // neither server nor database.
    TRequestContent context;
    context.header["exercicio"] = "2024";
    // Without a leading zero, which is why the first day below is expected as "01/2/2024" while
    // the last day, "29/02/2024", has two digits.
    context.header["competencia"] = "2";
    context.header["entidade"] = "1";
    struct TCase {
        int Tag;
        std::string Abrev;
        int BalanceteRpps, BalOrcModelo2;
        int StateCode;  // 51 Mato Grosso
        TJson Expected;  // the members that differ from the defaults below
    };
    // By default both dates are the last day of the competência, 29 February as 2024 is a leap
    // year, and both months are 2. A case lists just its deviations, so a new default belongs here
    // and not in each row.
    const TJson defaults = {
        {"dataInicial", "29/02/2024"}, {"dataFinal", "29/02/2024"}, {"mesmafolha", "1"},
        {"anuTipo", "0"}, {"contaEncerradas", ""}, {"separarfonterecursos", "N"}, {"tipoRel", ""},
        {"FiltroBFModeloReduzido", ""}, {"quebra", 0}, {"mes1", 2}, {"mes2", 2}, {"ordem", 0},
        {"TipoAdministracao", 0}, {"tipoPag", 0}, {"semNop", 0}, {"modeloRel", 0},
        {"TipoResto", 0}, {"anoexercicio", 2024}, {"sintetico", 0}, {"unificado", 0},
        {"tipoCons", 0}, {"pagOrdem", 0}, {"ano1", "0"}, {"apresentaHistorico", false},
        {"exportType", "etPublicacao"}, {"entidadeSelecionada", 1}, {"anoSelecionado", 2024},
        {"mesSelecionado", 2}, {"ignoreSocket", true}};
    // Tag 10 shows the combined conditions: modeloRel is 3 for state 51, or for RPPS with its flag
    // set, and stays 0 for RPPS with the flag at 0. The tag itself may change too: 116 becomes 159
    // when BalOrcModelo2 is 116, and 131 becomes 3 with tipoRel A, where 3 itself has M.
    const std::vector<TCase> cases = {
        {1, "", 0, 0, 0, {{"tagRelatorio", 1}}},
        {3, "", 0, 0, 0, {{"tagRelatorio", 3}, {"anuTipo", "1"}, {"tipoRel", "M"}}},
        {7, "", 0, 0, 0, {{"tagRelatorio", 7}, {"mes1", 1}}},
        {8, "", 0, 0, 0, {{"tagRelatorio", 8}, {"ordem", 1}}},
        {9, "", 0, 0, 0,
         {{"tagRelatorio", 9}, {"dataInicial", "01/2/2024"}, {"semNop", 1}, {"tipoRel", "TC"}}},
        {10, "", 0, 0, 0, {{"tagRelatorio", 10}, {"FiltroBFModeloReduzido", "N"}}},
        {10, "", 0, 0, 51,
         {{"tagRelatorio", 10}, {"FiltroBFModeloReduzido", "N"}, {"modeloRel", 3}}},
        {10, "RPPS", 1, 0, 0,
         {{"tagRelatorio", 10}, {"FiltroBFModeloReduzido", "N"}, {"modeloRel", 3}}},
        {10, "RPPS", 0, 0, 0, {{"tagRelatorio", 10}, {"FiltroBFModeloReduzido", "N"}}},
        {13, "", 0, 0, 0, {{"tagRelatorio", 13}, {"contaEncerradas", "0"}, {"ano1", "2024"}}},
        {23, "", 0, 0, 0, {{"tagRelatorio", 23}, {"dataInicial", "01/2/2024"}}},
        {99, "", 0, 0, 0, {{"tagRelatorio", 99}, {"dataInicial", "01/2/2024"}}},
        {63, "", 0, 0, 0, {{"tagRelatorio", 63}, {"anuTipo", "1"}}},
        {84, "", 0, 0, 0,
         {{"tagRelatorio", 84}, {"dataInicial", "01/01/2024"}, {"dataFinal", "31/12/2024"}}},
        {170, "", 0, 0, 0,
         {{"tagRelatorio", 170}, {"dataInicial", "01/01/2024"}, {"dataFinal", "31/12/2024"},
          {"anuTipo", "1"}}},
        {116, "", 0, 0, 0, {{"tagRelatorio", 116}, {"anuTipo", "1"}}},
        {116, "", 0, 116, 0, {{"tagRelatorio", 159}, {"anuTipo", "1"}}},
        {131, "", 0, 0, 0, {{"tagRelatorio", 3}, {"anuTipo", "1"}, {"tipoRel", "A"}}},
    };
    // The state code is a setting of the whole test process. It is saved here and put back after
    // the loop so that tests running later see the original value.
    const int saved = Settings().ClientStateCode.load();
    for (const TCase& c : cases) {
        Settings().ClientStateCode = c.StateCode;
        TrelatoriosPublicacao item;
        item.Ftag_relatorio = c.Tag;
        item.FidRelPubicacao = 40;
        item.Fenviar = "S";
        const TJson body = TrelatoriosPublicacaoController::stringSetParametrosFiltroDefault(
            c.Abrev, c.BalanceteRpps, c.BalOrcModelo2, item, context);
        // Merging over a copy leaves the defaults intact for the next case. For tag 7, mes1
        // becomes 1 while mes2 remains 2, giving January to February.
        TJson expected = defaults;
        expected.update(c.Expected);
        // Just the expected keys are compared, so extra members in the body do not fail the test.
        // A missing key reads as null and thus differs from the expected value.
        for (const auto& [key, value] : expected.items())
            EXPECT_EQ(body.value(key, TJson()), value) << c.Tag << " " << key;
        EXPECT_EQ(body["idRelPubicacao"], 40) << c.Tag;
    }
    Settings().ClientStateCode = saved;
}

// The treasury bulletins print for publication too: the cash conference (tags 6 and 133) and the
// daily treasury bulletin (14, 134) go to the publication folder under their ids.
TEST_F(RelatoriosPublicacaoTest, TreasuryBulletinsPublishUnderTheirIds) {
    fs::remove_all(Published(1));
    // Four tags with four ids, so a report that wrote over another's file would leave one of the
    // names below missing.
    const TJson done =
        Publish(TJson::array({Item(6, 41), Item(133, 42), Item(14, 43), Item(134, 44)}));
    EXPECT_EQ(done.value("status", -1), 2) << done.dump() << Server->Console();
    for (const char* file : {"41.pdf", "42.pdf", "43.pdf", "44.pdf"})
        EXPECT_TRUE(fs::exists(Published(1) / file)) << file;
    std::string text;
    const fs::path conferencia = Published(1) / "41.pdf";
    // One of the four is opened to check its content, because the existence of a file says nothing
    // about what was printed in it.
    if (FILE* pipe = popen(("pdftotext -layout '" + conferencia.string() + "' -").c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            text.append(buffer, n);
        pclose(pipe);
    }
    EXPECT_NE(text.find("Conferência de Caixa"), std::string::npos) << text;
}

// The restos balances, the restos list and the restos by year of origin publish too.
TEST_F(RelatoriosPublicacaoTest, RestosReportsPublish) {
    // Ids 41 to 43 are also used by the treasury bulletins test. Without this removal its files
    // could satisfy the checks below.
    fs::remove_all(Published(1));
    const TJson done = Publish(TJson::array({Item(84, 41), Item(18, 42), Item(182, 43)}));
    EXPECT_EQ(done.value("status", -1), 2) << done.dump() << Server->Console();
    for (const char* file : {"41.pdf", "42.pdf", "43.pdf"})
        EXPECT_TRUE(fs::exists(Published(1) / file)) << file << Server->Console();
}

}  // namespace relatorios_publicacao_tests

namespace relatorios_publicacao_tests {

// A monthly commitment list published: the file under the publication folder, named after the
// published report's id, holds the list of the competência's month.
TEST_F(RelatoriosPublicacaoTest, MonthsCommitmentsListIsPublishedUnderItsId) {
    fs::remove_all(Published(1));
    // Publish uses the default context, competência 1, and the item carries no month. The
    // "Janeiro" in the heading checked below can therefore only come from that context.
    const TJson done = Publish(TJson::array({Item(5, 31)}));
    EXPECT_EQ(done.value("status", -1), 2) << done.dump() << Server->Console();
    const fs::path file = Published(1) / "31.pdf";
    // Fatal, because without the file the text would be empty and the heading check would just
    // repeat the same failure.
    ASSERT_TRUE(fs::exists(file)) << Server->Console();
    std::string text;
    if (FILE* pipe = popen(("pdftotext -layout '" + file.string() + "' -").c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
        pclose(pipe);
    }
    EXPECT_NE(text.find("Relação dos Empenhos do Mês de Janeiro"), std::string::npos) << text;
    fs::remove_all(Published(1));
}

}  // namespace relatorios_publicacao_tests
