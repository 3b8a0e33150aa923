// Every route of the server, called once with the least a client can send (no query, an empty
// object as body, 1 for each path parameter, a number no record has for a delete): no answer,
// and no protocol of a job a route started, says that a part of the program is missing, and
// the server still answers afterwards.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "RouteTable.hpp"
#include "Session.hpp"
#include "server/Server.hpp"
#include "server/http/Horse.hpp"

namespace route_sweep_tests {

const char* const kMissing = "ainda não está disponível";

using route_table::Concrete;
using route_table::Routes;
using route_table::TRoute;

class RouteSweepTest : public testing_support::TSessionSuite {};
// A server of its own: the sweep above writes rows with the ids this one marks.
class EntitySweepTest : public testing_support::TSessionSuite {};

TEST_F(RouteSweepTest, NoRouteAnswersThatAPartIsMissing) {
    // Routes that act on the process itself (its updater and watchdog), end the session, or
    // open a protocol that stays open until its client ends it.
    const std::set<std::string> kept = {
        "POST /notifyUpdate",         "GET /stopGuardian",
        "GET /startGuardian",         "GET /api/v1/torvane/logoff",
        "GET /testProtocol",          "GET /api/v1/torvane/statusprotocol/start",
        "POST /api/v1/torvane/statusprotocol"};
    const std::vector<TRoute> routes = Routes();
    ASSERT_GT(routes.size(), 500u);
    auto client = Session->Client();
    client.set_read_timeout(60, 0);
    size_t called = 0;
    const auto started = std::chrono::steady_clock::now();
    for (const TRoute& route : routes) {
        const std::string path =
            Concrete(route.Path, route.Method == "DELETE" ? "987654" : "1");
        if (kept.count(route.Method + " " + path))
            continue;
        const httplib::Result res =
            route.Method == "GET"      ? client.Get(path)
            : route.Method == "DELETE" ? client.Delete(path)
            : route.Method == "PUT"    ? client.Put(path, "{}", "application/json")
                                       : client.Post(path, "{}", "application/json");
        ++called;
        ASSERT_TRUE(res) << route.Method << " " << path << " não respondeu\n"
                         << Session->Server().Console();
        EXPECT_EQ(res->body.find(kMissing), std::string::npos)
            << route.Method << " " << path << ": " << res->body;
        // A refusal or a failure is the envelope, but for the three plain texts the login, the
        // hub's messages and the file download answer by their own rules.
        const std::set<std::string> plain = {"GET /api/v1/torvane/auth",
                                             "POST /api/v1/torvane/wsReceive",
                                             "GET /api/v1/torvane/getFile"};
        if (res->status >= 400 && !plain.count(route.Method + " " + path)) {
            const auto body = nlohmann::json::parse(res->body, nullptr, false);
            EXPECT_TRUE(body.is_object() && body.value("status", true) == false)
                << route.Method << " " << path << ": " << res->status << " " << res->body;
        }
    }
    std::cout << called << " rotas em "
              << std::chrono::duration_cast<std::chrono::seconds>(
                     std::chrono::steady_clock::now() - started)
                     .count()
              << " s\n";
    WaitJobsEnded();
    EXPECT_EQ(Session->Database()
                  ->GetValueFromSql(
                      "SELECT CAST(LIST(ID || ' ' || COALESCE(STATUS, -1) || ' ' || COALESCE("
                      "SUBSTRING(REQUEST_CONTENT FROM MAXVALUE(1, POSITION('pathInfo' IN "
                      "REQUEST_CONTENT)) FOR 90), '-') || ' ' || COALESCE(SUBSTRING("
                      "RESPONSE_CONTENT FROM 1 FOR 200), '-'), ' | ') AS VARCHAR(8000)) AS L FROM "
                      "TBL_PROTOCOLO_REQUISICOES WHERE COALESCE(STATUS, 0) NOT IN (2, 4)")
                  .at("L")
                  .AsString(),
              "")
        << "protocolos que não terminaram";
    const auto reported = Session->Database()->GetValueFromSql(
        "SELECT COUNT(*) AS N FROM TBL_PROTOCOLO_REQUISICOES"
        " WHERE RESPONSE_CONTENT CONTAINING 'nesta vers'");
    EXPECT_EQ(reported.at("N").AsInteger(), 0);
    const auto alive = client.Get("/checkStatus");
    ASSERT_TRUE(alive);
    EXPECT_EQ(alive->status, 200);
}

// Every read route, called by a user linked to entity 1 alone, shows nothing of entity 2: its
// rows bear a mark in their texts (in its value, for a row without text) and the ids the routes
// are called with (1), so a list, a detail or a lookup that forgot the entity shows the mark.
TEST_F(EntitySweepTest, NoReadRouteShowsAnotherEntitysRows) {
    const std::string kMark = "MARCA DA ENTIDADE DOIS";
    const std::string kMarkValue = "731953.17";
    auto db = Session->Database();
    for (const std::string& sql : std::vector<std::string>{
             "INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, ENT_TIPO_ENTIDADE, IMPORTACAO,"
             " FILTRO_ENTIDADES_MARCADO, USUARIO, DATAMOD) VALUES (2, 'CAMARA', 2, 'N', 'S', 0,"
             " CURRENT_DATE)",
             "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO) "
             "VALUES (1, 2,"
             " '" +
                 kMark + "', '11111190000')",
             "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
             " ORG_DESCRICAO) VALUES (1, 1, 2024, 2, '02', '01', '" +
                 kMark + "')",
             "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
             " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2,"
             " DES_C3, DES_C4, DES_C5, DES_C6, DES_CARACTERIZACAO) VALUES (1, 2, 2024, 1, '02',"
             " '01', '04', '122', '0001', '2001', '3', '3', '90', '30', '00', '00', '" +
                 kMark + "')",
             "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA,"
             " ID_DESPESA, DES_CODREDUZIDO, EMP_VALOR, EMP_HISTORICO) VALUES (1, 1, 2, 2024,"
             " '2024-01-05', 1, 1, 100, '" +
                 kMark + "')",
             "INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO,"
             " EXE_ANO, LIQ_DATA, LIQ_VALOR, LIQ_HISTORICO) VALUES (1, 1, 1, 1, 2, 2024,"
             " '2024-01-06', 100, '" +
                 kMark + "')",
             "INSERT INTO CON_CONTRATO (ID, CONT_NUMERO, EXE_ANO, CONT_TIPO, ENT_CODIGO, CONT_DATA,"
             " CONT_OBJ_CONTRATO) VALUES (1, '1', 2024, 1, 2, '2024-01-10', '" +
                 kMark + "')",
             // A movement of the funded debt has no text: its value is the mark.
             "INSERT INTO CON_MOV_DIVIDA (ID, MDIV_CODIGO, ENT_CODIGO, EXE_ANO, MDIV_TIPO,"
             " MDIV_DATA, CONT_CODIGO, CONT_ANO, CONT_TIPO, MDIV_VALOR) VALUES (1, 1, 2, 2024, 'I',"
             " '2024-01-10', 1, 2024, 1, " +
                 kMarkValue + ")",
             "INSERT INTO REINF_R2010 (ID, ENT_CODIGO, STATUS, EVE_PERAPUR, WS_RECIBO) VALUES (1,"
             " 2, 1101, '2024-01', '" +
                 kMark + "')",
             "INSERT INTO REINF_R4010 (ID, ENT_CODIGO, STATUS, EVE_PERAPUR, WS_RECIBO) VALUES (1,"
             " 2, 1101, '2024-01', '" +
                 kMark + "')",
             "INSERT INTO REINF_R4020 (ID, ENT_CODIGO, STATUS, EVE_PERAPUR, WS_RECIBO) VALUES (1,"
             " 2, 1101, '2024-01', '" +
                 kMark + "')",
             "INSERT INTO REINF_R1070 (ID, ENT_CODIGO, STATUS, PRC_TPPROC, PRC_NRPROC,"
             " PRC_OBSERVACAO) VALUES (1, 2, 1101, 1, '1', '" +
                 kMark + "')"})
        db->ExecuteSql(sql);
    // Entity 2's documents of every kind, each with the mark in its history.
    const struct {
        const char* Table;
        const char* Columns;  // besides ID, ENT_CODIGO, EXE_ANO and the marked text
        const char* Values;
        const char* Text;
    } documents[] = {
        {"CON_EMPENHO_ANULACAO", "ANU_CODIGO, EMP_N_EMPENHO, ID_EMPENHO, ANU_DATA, ANU_VALOR",
         "1, 1, 1, '2024-01-07', 10", "ANU_HISTORICO"},
        {"CON_LIQUIDACAO_ANULACAO",
         "LANU_CODIGO, EMP_N_EMPENHO, LIQ_NUMERO, ID_LIQUIDACAO, ID_EMPENHO, LANU_DATA,"
         " LANU_VALOR",
         "1, 1, 1, 1, 1, '2024-01-07', 10", "LIQ_MOTIVO"},
        {"CON_PAGAMENTO",
         "PAG_NUMERO, EMP_N_EMPENHO, LIQ_NUMERO, ID_LIQUIDACAO, ID_EMPENHO, PAG_DATA, PAG_VALOR",
         "1, 1, 1, 1, 1, '2024-01-08', 10", "PAG_HISTORICO"},
        {"CON_LANC_RECEITA", "REC_NLANC, REO_CODIGO, REC_DATA, REC_VALOR", "1, 1, '2024-01-08', 10",
         "REC_HISTORICO"},
        {"CON_LANC_RECEITA_ANULACAO", "RANU_CODIGO, RANU_DATA, RANU_VALOR", "1, '2024-01-09', 1",
         "RANU_HISTORICO"},
        {"CON_LANC_MOVIMENTO_EXTRA", "MOV_NLANC, MOV_DATA, MOV_VALOR", "1, '2024-01-08', 10",
         "MOV_HISTORICO"},
        {"CON_LANC_MOV_EXTRA_RECEITA", "MOV_NLANC, MOV_DATA, MOV_VALOR", "1, '2024-01-08', 10",
         "MOV_HISTORICO"},
        {"CON_CC_LANCAMENTOS", "CCL_NLANC, COC_CODIGO, CCL_DATA, CCL_VALOR",
         "1, 1, '2024-01-08', 10", "CCL_HISTORICO"},
        {"CON_TRANSFERENCIA", "TRANS_CODIGO, TRANS_DATA, TRANS_VALOR", "1, '2024-01-08', 10",
         "TRANS_HISTORICO"},
        {"CON_SALDO_BLOQUEADO", "SBL_CODIGO, SBL_BLOQUIADO, SBL_DATA, SBL_VALOR",
         "1, 'S', '2024-01-08', 10", "SBL_HISTORICO"},
        {"CON_NOTAS_LANCAMENTOS_PCASP", "CODIGO", "1", "DESCRICAO"},
        {"CON_DECRETOS", "DEC_NDECRETO, DEC_DATA, DEC_TIPO", "1, '2024-01-08', 9", "JUSTIFICATIVA"},
        {"TBO_RECEITA", "REO_CODREDUZIDO", "1", "REO_DESCRICAO"},
        {"CON_ADIANTAMENTO", "SOL_NUMERO", "1", "ADT_OBJETIVO"},
        {"CON_RPPS_PARCELAMENTO", "PARC_CODIGO", "1", "HISTORICO"},
        {"CON_EMPENHO_RESTOS", "EMP_N_EMPENHO, EMP_ANO, EMP_DATA, EMP_VALOR",
         "1, 2023, '2023-05-05', 10", "EMP_HISTORICO"},
        {"CON_NOTA_FISCAL", "ID_LIQUIDACAO, EMP_N_EMPENHO, LIQ_NUMERO, NOT_NUMERO", "1, 1, 1, '1'",
         "NOT_OBJETO"},
    };
    for (const auto& d : documents) {
        try {
            db->ExecuteSql(std::string("INSERT INTO ") + d.Table + " (ID, ENT_CODIGO, EXE_ANO, " +
                           d.Columns + ", " + d.Text + ") VALUES (1, 2, 2024, " + d.Values + ", '" +
                           kMark + "')");
        } catch (const std::exception& e) {
            ADD_FAILURE() << d.Table << ": " << e.what();
        }
    }
    // An ordinary user, in the ordinary users' group.
    ASSERT_EQ(Answer(Session->Client().Put(
                         "/api/v1/torvane/contabil/grupo/usuario/",
                         nlohmann::ordered_json{{"gruCodigo", 2}, {"gruNome", "USUÁRIOS"}}.dump(),
                         "application/json"))
                  .Status,
              200);
    const TAnswer saved = Answer(Session->Client().Post(
        "/api/v1/torvane/contabil/user/",
        nlohmann::ordered_json{{"userName", "CAROL"},
                               {"userNome", "CAROL"},
                               {"userPwshash", testing_support::PasswordHash("senha da carol")},
                               {"gruCodigo", 2},
                               {"userGrupo", 2},
                               {"userDesabilitado", 0},
                               {"entidades", nlohmann::ordered_json::array({{{"entCodigo", 1}}})}}
            .dump(),
        "application/json"));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    httplib::Client login("127.0.0.1", Session->Server().Port);
    const auto logged = login.Get(
        "/api/v1/torvane/auth",
        {{"Authorization", testing_support::BasicHeader("CAROL", "senha da carol")}});
    ASSERT_TRUE(logged && logged->status == 201) << (logged ? logged->body : "");
    const std::string token =
        nlohmann::json::parse(logged->body)["data"]["token"].get<std::string>();

    httplib::Client carol("127.0.0.1", Session->Server().Port);
    carol.set_read_timeout(60, 0);
    carol.set_bearer_token_auth(token);
    carol.set_default_headers({{"entidade", "1"}, {"exercicio", "2024"}, {"competencia", "1"}});
    size_t called = 0;
    for (const TRoute& route : Routes()) {
        if (route.Method != "GET")
            continue;
        const std::string path = Concrete(route.Path, "1");
        if (path == "/stopGuardian" || path == "/startGuardian" || path == "/testProtocol" ||
            path == "/api/v1/torvane/logoff" || path == "/api/v1/torvane/statusprotocol/start")
            continue;
        const auto res = carol.Get(path);
        ++called;
        ASSERT_TRUE(res) << path << " não respondeu";
        EXPECT_EQ(res->body.find(kMark), std::string::npos) << path << ": " << res->body;
        EXPECT_EQ(res->body.find(kMarkValue), std::string::npos) << path << ": " << res->body;
    }
    EXPECT_GT(called, 300u);
    // The marks are there to be seen: entity 2's own requests show them.
    auto administrator = Session->Client();
    administrator.set_default_headers(
        {{"entidade", "2"}, {"exercicio", "2024"}, {"competencia", "1"}});
    for (const char* route :
         {"/api/v1/torvane/contabil/contacorrente/", "/api/v1/torvane/contabil/reinfr2010/",
          "/api/v1/torvane/contabil/reinf/evt4010/", "/api/v1/torvane/contabil/reinf/evt4020/",
          "/api/v1/torvane/contabil/reinfr1070/"}) {
        const auto own = administrator.Get(route);
        ASSERT_TRUE(own) << route;
        EXPECT_NE(own->body.find(kMark), std::string::npos) << route << ": " << own->body;
    }
    const auto movements = administrator.Get("/api/v1/torvane/contabil/movdivida/");
    ASSERT_TRUE(movements);
    EXPECT_NE(movements->body.find(kMarkValue), std::string::npos) << movements->body;
}

}  // namespace route_sweep_tests
