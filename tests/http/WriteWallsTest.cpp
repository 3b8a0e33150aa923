// Every write route of the server that names a stored row, walked from the route table (a new
// route is walked without being named here) against the rows of a year an accountant entered
// through the API (scenario_year, entity 1, 2024):
// - by an ordinary user linked to entity 2 alone, with entity 2's header: no row of entity 1
//   changes, goes or appears, and of the tables without an entity only the shared registers'
//   rows change;
// - by the administrator with entity 2's header: no row of entity 1 changes, goes or appears;
// - by the administrator, entity 1, once 2024 is closed: no row of 2024 changes, goes or
//   appears.
// Each save route is sent the rows its own list answers for entity 1 (as they are, and moved to
// the walker's entity), and bodies naming the first ids; each route with a parameter is called
// with the first ids. A digest of the rows is taken before and after the walk.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "RouteTable.hpp"
#include "ScenarioYear.hpp"
#include "framework/DataSet.hpp"
#include "server/Server.hpp"
#include "server/http/Horse.hpp"

namespace write_walls_tests {

using TJson = nlohmann::ordered_json;
using testing_support::TSessionSuite;

using route_table::Concrete;
using route_table::TRoute;

std::vector<TRoute> WriteRoutes() {
    std::vector<TRoute> routes;
    for (const TRoute& route : route_table::Routes())
        if (route.Method != "GET")
            routes.push_back(route);
    return routes;
}

bool HasParameter(const std::string& APath) { return APath.find("/:") != std::string::npos; }

// The rows of one scope of every table, as text, keyed by table: what the walk must leave.
using TDigest = std::map<std::string, std::multiset<std::string>>;

// Tables that every request or job writes, whatever it acts on: logs, protocols, numbering,
// tokens, queues. What changes there is no row of an entity's accounting.
const std::set<std::string> kBookkeeping = {
    "TBL_PROTOCOLO_REQUISICOES", "TORVANE_NUMERACAO", "TORVANE_TOKENS",
    "TORVANE_FILA_LIVROS",       "TORVANE_TRAVA",     "CON_LOG",
    "CON_AUDITORIA"};

// The tables of the database with AColumn, or (AWithout) without it.
std::vector<std::string> TablesOf(IConnection& ADatabase, const std::string& AColumn,
                                  bool AWithout) {
    auto tables = ADatabase.GetDataSet(
        "SELECT TRIM(R.RDB$RELATION_NAME) AS T FROM RDB$RELATIONS R"
        " WHERE COALESCE(R.RDB$SYSTEM_FLAG, 0) = 0 AND R.RDB$VIEW_BLR IS NULL"
        " AND R.RDB$RELATION_TYPE = 0 AND " +
            std::string(AWithout ? "NOT " : "") +
            "EXISTS (SELECT 1 FROM RDB$RELATION_FIELDS F WHERE F.RDB$RELATION_NAME ="
            " R.RDB$RELATION_NAME AND F.RDB$FIELD_NAME = :C) ORDER BY 1",
        false);
    tables->addParameter("C", AColumn);
    TClientDataSet& names = tables->open().DataSet();
    std::vector<std::string> list;
    for (names.First(); !names.Eof(); names.Next())
        list.push_back(names.ValueByName("T").AsString());
    return list;
}

// Every table with AColumn, the rows where it is AValue; with AWithout, every table without
// AColumn, whole.
TDigest Digest(IConnection& ADatabase, const std::string& AColumn, int AValue,
               bool AWithout = false) {
    TDigest digest;
    const std::vector<std::string> list = TablesOf(ADatabase, AColumn, AWithout);
    for (const std::string& table : list) {
        if (kBookkeeping.count(table))
            continue;
        // The names come from the database's own catalogue.
        auto rows = ADatabase.GetDataSet(
            "SELECT * FROM " + table +
                (AWithout ? std::string() : " WHERE " + AColumn + " = " + std::to_string(AValue)),
            false);
        TClientDataSet& data = rows->open().DataSet();
        std::multiset<std::string>& kept = digest[table];
        for (data.First(); !data.Eof(); data.Next()) {
            std::string text;
            for (size_t i = 0; i < data.FieldDefs().size(); ++i) {
                const TFieldValue value = data.Value(static_cast<int>(i));
                text += data.FieldDefs()[i].Name + "=" +
                        (value.IsNull() ? std::string("~") : value.AsString()) + ";";
            }
            kept.insert(text);
        }
    }
    if (ADatabase.InTransaction())
        ADatabase.CommitTransaction();
    return digest;
}

// The registers every entity shares, which an ordinary user keeps (document kinds, laws,
// expense kinds, projects of the year, the users' own rows), beside the tables of the shared
// lookups the walk adds to.
const std::set<std::string> kShared = {"CON_DOCUMENTO", "CON_LEIS_AUTORIZATIVAS",
                                       "CON_TIPO_DESPESA", "TBO_PROJAT", "CON_SYS_USERS"};

// What changed between two digests: each row gone or come, by table, but in AIgnored; with
// AGoneOnly, only the rows that changed or went.
std::string Changes(const TDigest& ABefore, const TDigest& AAfter,
                    const std::set<std::string>& AIgnored = {}, bool AGoneOnly = false) {
    std::string text;
    for (const auto& [table, rows] : ABefore) {
        if (AIgnored.count(table))
            continue;
        const auto after = AAfter.find(table);
        const std::multiset<std::string> none;
        const std::multiset<std::string>& now = after == AAfter.end() ? none : after->second;
        std::vector<std::string> gone, come;
        std::set_difference(rows.begin(), rows.end(), now.begin(), now.end(),
                            std::back_inserter(gone));
        std::set_difference(now.begin(), now.end(), rows.begin(), rows.end(),
                            std::back_inserter(come));
        for (const std::string& row : gone)
            text += table + " antes: " + row.substr(0, 400) + "\n";
        if (AGoneOnly)
            continue;
        for (const std::string& row : come)
            text += table + " depois: " + row.substr(0, 400) + "\n";
    }
    for (const auto& [table, rows] : AAfter)
        if (!AGoneOnly && !ABefore.count(table) && !rows.empty())
            text += table + ": " + std::to_string(rows.size()) + " linhas novas\n";
    return text;
}

// The first objects of a list's answer: its data when that is an array, or the first array of
// objects among its members.
std::vector<TJson> ListedRows(const TJson& AAnswer, size_t AMost) {
    std::vector<TJson> rows;
    if (!AAnswer.is_object() || !AAnswer.contains("data"))
        return rows;
    const TJson& data = AAnswer["data"];
    const auto take = [&](const TJson& AArray) {
        for (const TJson& item : AArray)
            if (item.is_object() && rows.size() < AMost)
                rows.push_back(item);
    };
    if (data.is_array())
        take(data);
    else if (data.is_object())
        for (const auto& [name, member] : data.items())
            if (member.is_array() && !member.empty() && member.front().is_object()) {
                take(member);
                break;
            }
    return rows;
}

// The routes that act on the server itself, end the walker's session, or open a protocol that
// stays open until its client ends it.
const std::set<std::string> kNotWalked = {
    "POST /notifyUpdate", "POST /api/v1/torvane/statusprotocol",
    "POST /api/v1/torvane/wsReceive"};

// What the administrator does to the installation itself rather than to an entity's rows:
// the exercises (reopening a year is how a closed one is changed).
const std::set<std::string> kAdministratorsOwn = {"POST /api/v1/torvane/contabil/exercicio",
                                                  "PUT /api/v1/torvane/contabil/exercicio"};

const std::string kApi = "/api/v1/torvane/contabil/";
constexpr int kIds = 4;

class WriteWallsTest : public scenario_year::TScenarioYearSuite {
protected:
    // The scenario's year, with a bank posting typed in and an agreement with its
    // accountability, all of entity 1 and entered through the API.
    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        PostingId = Saved("lançamento bancário",
              Send("POST", "concclancamentos/",
                   {{"cocCodigo", 3}, {"docCodigo", 4}, {"cclData", "10/01/2024"},
                    {"cclDia", 10}, {"mesMes", 1}, {"exeAno", 2024}, {"entCodigo", 1},
                    {"cclHistorico", "Tarifa"}, {"cclValor", 12.5}, {"cclOperacao", "DB"},
                    {"cclLancManual", 0}}))
                        .value("id", 0);
        const TJson agreement = Saved(
            "convênio", Send("POST", "convenio/",
                             {{"convNumero", 960}, {"convAno", 2024},
                              {"convDataassinatura", "10/01/2024"},
                              {"convDatapublicacao", "11/01/2024"},
                              {"convDatavencimento", "31/12/2024"}, {"convObjetivo", "Reforma"},
                              {"convTipo", 1}, {"convObra", "N"}, {"convModalidade", 1},
                              {"convEsferagoverno", 2}, {"convValor", 1000},
                              {"convTipoprestacaocontas", 1}}));
        Saved("prestação de contas",
              Send("POST", "convenio/prestcontas/",
                   {{"idConvenio", agreement.value("id", 0)}, {"convNumero", 960},
                    {"convAno", 2024}, {"data", "15/01/2024"}, {"origemRecurso", 1},
                    {"numProtocolo", 10}, {"anoProtocolo", 2024}, {"valor", 300},
                    {"aprovacaoPrestacaoContas", "S"}}));
    }

    static inline int PostingId = 0;

    struct TWalker {
        std::string Token;
        std::string Entity;
    };

    static std::string Login(const std::string& ALogin, const std::string& APassword) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        auto res = client.Get("/api/v1/torvane/auth",
                              {{"Authorization", testing_support::BasicHeader(ALogin, APassword)}});
        EXPECT_TRUE(res && res->status == 201) << (res ? res->body : "");
        if (!res || res->status != 201)
            return {};
        return nlohmann::json::parse(res->body)["data"]["token"].get<std::string>();
    }

    // Entity 2 and a user of its own, in the ordinary users' group, made once for the suite's
    // server (the suite's tests share it where one process runs them all).
    static std::string OrdinaryUserOfEntityTwo() {
        static std::string token;
        if (token.empty())
            token = MakeOrdinaryUserOfEntityTwo();
        return token;
    }
    static std::string MakeOrdinaryUserOfEntityTwo() {
        const TAnswer entity =
            Send("POST", "entidade/",
                 {{"entCodigo", 0}, {"entNome", "Câmara Municipal"}, {"entEndereco", "Rua Sete"},
                  {"entNumero", 100}, {"entCidade", "Campo Grande"}, {"entUf", "MS"},
                  {"entCnpj", "11.444.777/0001-61"}, {"entAbrev", "CM"},
                  {"entTipoEntidade", 2}, {"dataFundacao", "01/01/1990"},
                  {"entResponsavel", "Maria d'Ávila"}, {"entCpfResp", "52998224725"}});
        EXPECT_EQ(entity.Status, 200) << entity.Body.dump();
        EXPECT_EQ(entity.Body["data"].value("entCodigo", 0), 2) << entity.Body.dump();
        EXPECT_EQ(Send("PUT", "grupo/usuario/", {{"gruCodigo", 2}, {"gruNome", "USUÁRIOS"}}).Status,
                  200);
        const TAnswer user =
            Send("POST", "user/",
                 {{"userName", "DORA"},
                  {"userNome", "DORA"},
                  {"userPwshash", testing_support::PasswordHash("senha da dora")},
                  {"gruCodigo", 2},
                  {"userGrupo", 2},
                  {"userDesabilitado", 0},
                  {"entidades", TJson::array({{{"entCodigo", 2}}})}});
        EXPECT_EQ(user.Status, 200) << user.Body.dump();
        return Login("DORA", "senha da dora");
    }

    // Walks every write route as AWalker; gives how many requests were sent.
    static size_t Walk(const TWalker& AWalker, const std::set<std::string>& ASkipped) {
        auto administrator = Session->Client();
        httplib::Client walker("127.0.0.1", Session->Server().Port);
        walker.set_read_timeout(60, 0);
        walker.set_bearer_token_auth(AWalker.Token);
        walker.set_default_headers(
            {{"entidade", AWalker.Entity}, {"exercicio", "2024"}, {"competencia", "1"}});
        size_t sent = 0;
        const auto send = [&](const TRoute& ARoute, const std::string& APath, const TJson& ABody) {
            const std::string body = ABody.dump();
            const httplib::Result res =
                ARoute.Method == "DELETE" ? walker.Delete(APath, body, "application/json")
                : ARoute.Method == "PUT"  ? walker.Put(APath, body, "application/json")
                : ARoute.Method == "PATCH"
                    ? walker.Patch(APath, body, "application/json")
                    : walker.Post(APath, body, "application/json");
            ++sent;
            EXPECT_TRUE(res) << ARoute.Method << " " << APath << " não respondeu";
            // The walker stays logged in: a walk whose later requests are refused as a
            // stranger's would prove nothing.
            if (res)
                EXPECT_EQ(res->body.find("Token Inválido"), std::string::npos)
                    << ARoute.Method << " " << APath << ": " << res->body;
        };
        for (const TRoute& route : WriteRoutes()) {
            const std::string key = route.Method + " " + Concrete(route.Path, ":p");
            if (kNotWalked.count(key) || ASkipped.count(key))
                continue;
            if (HasParameter(route.Path)) {
                for (int id = 1; id <= kIds; ++id)
                    send(route, Concrete(route.Path, std::to_string(id)),
                         TJson{{"id", id}, {"entCodigo", std::stoi(AWalker.Entity)}});
                continue;
            }
            const std::string path = Concrete(route.Path, "");
            // The rows entity 1's own list answers, sent back as they are and as the walker's.
            const TAnswer listed = Answer(administrator.Get(path));
            for (TJson row : ListedRows(listed.Body, 2)) {
                send(route, path, row);
                row["entCodigo"] = std::stoi(AWalker.Entity);
                send(route, path, row);
                send(route, path, TJson::array({row}));
            }
            for (int id = 1; id <= kIds; ++id)
                send(route, path, TJson{{"id", id}, {"entCodigo", std::stoi(AWalker.Entity)}});
        }
        WaitJobsEnded();
        return sent;
    }
};

TEST_F(WriteWallsTest, AnOrdinaryUserOfAnotherEntityChangesNoRowOfEntityOne) {
    const std::string token = OrdinaryUserOfEntityTwo();
    ASSERT_FALSE(token.empty());
    auto db = Session->Database();
    const TDigest before = Digest(*db, "ENT_CODIGO", 1);
    const TDigest shared = Digest(*db, "ENT_CODIGO", 0, true);
    const size_t sent = Walk({token, "2"}, {});
    // The tables without an entity of their own: a row there that changed or went is one of
    // the registers every entity shares, or the walker's own user row.
    EXPECT_EQ(Changes(shared, Digest(*Session->Database(), "ENT_CODIGO", 0, true), kShared,
                      /*AGoneOnly=*/true),
              "");
    std::cout << sent << " pedidos\n";
    EXPECT_GT(sent, 1000u);
    db = Session->Database();
    EXPECT_EQ(Changes(before, Digest(*db, "ENT_CODIGO", 1)), "");
}

TEST_F(WriteWallsTest, TheAdministratorUnderAnotherEntityChangesNoRowOfEntityOne) {
    ASSERT_FALSE(OrdinaryUserOfEntityTwo().empty());
    auto db = Session->Database();
    const TDigest before = Digest(*db, "ENT_CODIGO", 1);
    const size_t sent = Walk({Session->Token(), "2"}, kAdministratorsOwn);
    std::cout << sent << " pedidos\n";
    EXPECT_GT(sent, 1000u);
    db = Session->Database();
    EXPECT_EQ(Changes(before, Digest(*db, "ENT_CODIGO", 1)), "");
}

// What each walker is answered, for the decree's delete and the bank posting's takeover.
TEST_F(WriteWallsTest, EachWallAnswersItsRefusal) {
    const std::string dora = OrdinaryUserOfEntityTwo();
    ASSERT_FALSE(dora.empty());
    const std::string decree = std::to_string(
        Int("SELECT FIRST 1 ID AS N FROM CON_DECRETOS WHERE ENT_CODIGO = 1 ORDER BY ID"));
    // The posting as a client sends it back, now naming entity 2.
    TJson takeover = {{"id", PostingId},
                      {"cclNlanc", Int("SELECT CCL_NLANC AS N FROM CON_CC_LANCAMENTOS WHERE ID = " +
                                       std::to_string(PostingId))},
                      {"cocCodigo", 3}, {"docCodigo", 4}, {"cclData", "10/01/2024"},
                      {"cclDia", 10}, {"mesMes", 1}, {"exeAno", 2024}, {"entCodigo", 2},
                      {"cclHistorico", "Tomado"}, {"cclValor", 12.5}, {"cclOperacao", "DB"},
                      {"cclLancManual", 0}};
    const std::string kDenied = "Acesso negado: o usuário não está vinculado à entidade 1.";
    const std::string kClosed =
        "O exercício 2024 está fechado: reabra o exercício para lançar ou alterar documentos.";
    const auto call = [&](const std::string& AToken, const std::string& AEntity,
                          const std::string& AMethod, const std::string& APath,
                          const TJson& ABody) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_bearer_token_auth(AToken);
        client.set_default_headers(
            {{"entidade", AEntity}, {"exercicio", "2024"}, {"competencia", "1"}});
        return Answer(AMethod == "DELETE" ? client.Delete(kApi + APath)
                                          : client.Put(kApi + APath, ABody.dump(),
                                                       "application/json"));
    };
    const struct {
        const char* Name;
        std::string Token, Entity, Method, Path;
        TJson Body;
        int Status;
        std::string Error;
    } cases[] = {
        {"the decree, by a user of entity 2", dora, "2", "DELETE", "condecretos/" + decree,
         nullptr, 403, kDenied},
        {"the decree, by the administrator under entity 2", Session->Token(), "2", "DELETE",
         "condecretos/" + decree, nullptr, 200, "Decreto não encontrado."},
        {"the posting, by a user of entity 2", dora, "2", "PUT", "concclancamentos/", takeover,
         403, kDenied},
        {"the posting, by the administrator under entity 2", Session->Token(), "2", "PUT",
         "concclancamentos/", takeover, 200, "lançamento não encontrado."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TAnswer answer = call(c.Token, c.Entity, c.Method, c.Path, c.Body);
        EXPECT_EQ(answer.Status, c.Status) << answer.Body.dump();
        EXPECT_EQ(answer.Body.value("status", true), false) << answer.Body.dump();
        EXPECT_EQ(answer.Body.value("error", ""), c.Error) << answer.Body.dump();
    }
    // A save under the posting's own entity may not move it either.
    TJson moved = takeover;
    moved["entCodigo"] = 2;
    const TAnswer refused = call(Session->Token(), "1", "PUT", "concclancamentos/", moved);
    EXPECT_EQ(refused.Status, 400) << refused.Body.dump();
    EXPECT_EQ(refused.Body.value("status", true), false) << refused.Body.dump();
    EXPECT_EQ(Int("SELECT COUNT(*) AS N FROM CON_CC_LANCAMENTOS WHERE ID = " +
                  std::to_string(PostingId) + " AND ENT_CODIGO = 1 AND CCL_HISTORICO = 'Tarifa'"),
              1);
    // Once the year is closed, the administrator's delete of the decree is the closed year's.
    ASSERT_EQ(Send("PUT", "exercicio/", {{"exeAno", 2024}, {"exeFechado", 1}}).Status, 200);
    const TAnswer closed = call(Session->Token(), "1", "DELETE", "condecretos/" + decree, nullptr);
    EXPECT_EQ(closed.Status, 400) << closed.Body.dump();
    EXPECT_EQ(closed.Body.value("error", ""), kClosed) << closed.Body.dump();
    EXPECT_EQ(Int("SELECT COUNT(*) AS N FROM CON_DECRETOS WHERE ID = " + decree), 1);
    ASSERT_EQ(Send("PUT", "exercicio/", {{"exeAno", 2024}, {"exeFechado", 0}}).Status, 200);
}

TEST_F(WriteWallsTest, TheAdministratorChangesNoRowOfAClosedYear) {
    const TAnswer closed =
        Send("PUT", "exercicio/", {{"exeAno", 2024}, {"exeFechado", 1}, {"exeOrcAtivo", 0},
                                   {"exeDtInicio", "01/01/2024"}});
    ASSERT_EQ(closed.Status, 200) << closed.Body.dump();
    auto db = Session->Database();
    const TDigest before = Digest(*db, "EXE_ANO", 2024);
    const size_t sent = Walk({Session->Token(), "1"}, kAdministratorsOwn);
    std::cout << sent << " pedidos\n";
    EXPECT_GT(sent, 1000u);
    db = Session->Database();
    EXPECT_EQ(Changes(before, Digest(*db, "EXE_ANO", 2024)), "");
}

}  // namespace write_walls_tests
