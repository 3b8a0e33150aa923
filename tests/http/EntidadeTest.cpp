#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"
#include "framework/Connection.hpp"

namespace entidade_tests {

using TJson = nlohmann::ordered_json;

const std::string kBase = "/api/v1/torvane/contabil/";
const char* const kSaveFailure = "Não foi possível salvar a Entidade";

// A body that passes every rule of the entity validation.
TJson ValidBody(const std::string& AName) {
    return TJson{{"entCodigo", 0},
                 {"entNome", AName},
                 {"entEndereco", "Rua Sete"},
                 {"entNumero", 100},
                 {"entCidade", "Campo Grande"},
                 {"entUf", "MS"},
                 {"entCnpj", "11.222.333/0001-81"},
                 {"entAbrev", "PM"},
                 {"entTipoEntidade", 2},
                 {"dataFundacao", "01/01/1990"},
                 {"entResponsavel", "Maria d'Ávila"},
                 {"entCpfResp", "52998224725"}};
}

TJson Hour(int AId, int AStatus, const std::string& AStart) {
    return TJson{{"id", AId},
                 {"status", AStatus},
                 {"ageManhaIncio", AStart},
                 {"ageManhaTermino", "12:00"},
                 {"ageTardeInicio", "13:30"},
                 {"ageTardeTermino", "18:00:15"}};
}

class EntidadeTest : public testing_support::TSessionSuite {
protected:
    static TAnswer Get(const std::string& APath, const httplib::Headers& AHeaders = {}) {
        return Answer(Session->Client().Get(kBase + APath, AHeaders));
    }
    static TAnswer Send(const std::string& AMethod, const TJson& ABody) {
        auto client = Session->Client();
        const std::string path = kBase + "entidade/";
        const std::string body = ABody.dump();
        return Answer(AMethod == "PUT" ? client.Put(path, body, "application/json")
                                       : client.Post(path, body, "application/json"));
    }
    static int64_t Count(const std::string& ASql) {
        return Session->Database()->GetValueFromSql(ASql)["N"].AsInteger();
    }
    static int64_t Entities() { return Count("SELECT COUNT(*) N FROM CON_ENTIDADE"); }
    static int64_t Hours() { return Count("SELECT COUNT(*) N FROM CON_ENTIDADE_HORARIO"); }
    static int64_t NextCode() {
        return Count("SELECT COALESCE(MAX(ENT_CODIGO), 0) + 1 N FROM CON_ENTIDADE");
    }
    static std::vector<std::string> Paths(const TJson& AErrors) {
        std::vector<std::string> paths;
        for (const TJson& entry : AErrors) paths.push_back(entry["path"]);
        return paths;
    }

};


TEST_F(EntidadeTest, InsertTakesTheNextCodeWithItsHoursAndPutUpdates) {
    const int64_t code = NextCode();
    TJson body = ValidBody("Câmara Municipal");
    body["horarios"] = {Hour(1, 1, "08:00"), Hour(2, 0, "07:00"), nullptr};
    TAnswer saved = Send("POST", body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    EXPECT_EQ(saved.Body["data"]["entCodigo"], code);
    EXPECT_EQ(saved.Body["data"]["horarios"].size(), 3u);
    EXPECT_EQ(saved.Body["data"]["horarios"][0]["entCodigo"], code);

    // The hours keep their times; status 0 stores none.
    TAnswer hours = Get("entidade/horario/?entCodigo=" + std::to_string(code) + "&orderBy=id");
    ASSERT_EQ(hours.Status, 200) << hours.Body.dump();
    const TJson& rows = hours.Body["data"]["conEntidadeHorarios"];
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["ageManhaIncio"], "08:00:00");
    EXPECT_EQ(rows[0]["ageTardeInicio"], "13:30:00");
    EXPECT_EQ(rows[0]["ageTardeTermino"], "18:00:15");
    EXPECT_EQ(rows[1]["ageManhaIncio"], "");
    EXPECT_EQ(rows[1]["ageTardeTermino"], "");

    const int64_t before = Entities();
    body = ValidBody("Câmara Municipal de Dourados");
    body["entCodigo"] = code;
    body["entNumero"] = nullptr;
    TAnswer updated = Send("PUT", body);
    ASSERT_EQ(updated.Status, 200) << updated.Body.dump();
    EXPECT_EQ(Entities(), before);

    TAnswer detail = Get("entidade/" + std::to_string(code));
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    EXPECT_EQ(detail.Body["data"]["entNome"], "Câmara Municipal de Dourados");
    EXPECT_EQ(detail.Body["data"]["entResponsavel"], "Maria d'Ávila");
    EXPECT_EQ(detail.Body["data"]["dataFundacao"], "01/01/1990");
    EXPECT_TRUE(detail.Body["data"]["entNumero"].is_null());
    EXPECT_EQ(detail.Body["data"]["importacao"], "N");
    EXPECT_EQ(detail.Body["data"]["usuario"], 1);
}

TEST_F(EntidadeTest, ListFiltersAndPages) {
    for (const char* name : {"Fundo Paginado A", "Fundo Paginado B", "Fundo Paginado C"})
        ASSERT_EQ(Send("POST", ValidBody(name)).Status, 200);

    TAnswer page = Get("entidade/?entNome=CONTAINING('paginado')&orderBy=entNome desc",
                       {{"KV-Paginate", "true"}, {"offset", "2"}, {"page", "1"}});
    ASSERT_EQ(page.Status, 200) << page.Body.dump();
    const TJson& rows = page.Body["data"]["conEntidades"];
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]["entNome"], "Fundo Paginado C");
    EXPECT_EQ(rows[1]["entNome"], "Fundo Paginado B");
    EXPECT_EQ(page.Body["data"]["paginacao"]["totalReg"], "3");
    EXPECT_EQ(page.Body["data"]["paginacao"]["total"], "2");

    TAnswer none = Get("entidade/?entNome=EQUALS('ninguém')");
    ASSERT_EQ(none.Status, 200);
    EXPECT_EQ(none.Body["data"], TJson::object());
}

TEST_F(EntidadeTest, AnswersWhenNothingIsFound) {
    struct TCase {
        std::string Path;
        int Status;
        std::string Data;
        std::string Error;
    };
    const TCase cases[] = {
        {"entidade/999999", 400, "", "Não há dados para essa entidade."},
        {"entidade/abc", 400, "Falha ao requisitar a Entidade.", ""},
        {"entidade/horario/?entCodigo=999999", 400, "", "Não há horários para essa entidade."},
        {"entidade/integracao?elemento=&orgao=01", 400, "Falha ao requisitar a Entidade",
         "O Query Params unidade é Obrigatório"},
        {"entidadeByUser/", 400, "Falha ao requisitar a Entidade por usuario",
         "Filtro codUser é obrigatório"},
    };
    for (const TCase& c : cases) {
        TAnswer answer = Get(c.Path);
        EXPECT_EQ(answer.Status, c.Status) << c.Path;
        EXPECT_EQ(answer.Body["status"], false) << c.Path;
        if (!c.Data.empty()) {
            EXPECT_EQ(answer.Body["data"], c.Data) << c.Path << answer.Body.dump();
        }
        if (!c.Error.empty()) {
            EXPECT_EQ(answer.Body["error"], c.Error) << c.Path << answer.Body.dump();
        }
    }
}

TEST_F(EntidadeTest, ListsByUserAndIntegration) {
    TAnswer mine = Get("entidadeByUser/?codUser=1");
    ASSERT_EQ(mine.Status, 200) << mine.Body.dump();
    ASSERT_EQ(mine.Body["data"]["conEntidades"].size(), 1u);
    EXPECT_EQ(mine.Body["data"]["conEntidades"][0]["entCodigo"], 1);

    auto database = Session->Database();
    // An appropriation is known by its reduced code within its exercise and entity.
    for (const char* row : {"1, 1, 1, 2024, '02', '01', '39'", "2, 2, 1, 2024, '02', '01', '30'",
                            "3, 3, 1, 2023, '02', '02', '39'"})
        database->ExecuteSql(
            std::string("INSERT INTO TBO_DESPESA (ID, DES_CODREDUZIDO, ENT_CODIGO, EXE_ANO,"
                        " DES_ORGAO, DES_UNIDADE, DES_C4) VALUES (") +
            row + ")");
    struct TCase {
        std::string Query;
        size_t Rows;
    };
    for (const TCase& c :
         {TCase{"elemento=39&orgao=02&unidade=01", 1}, TCase{"elemento=&orgao=02&unidade=01", 1},
          TCase{"elemento=39&orgao=02&unidade=02", 0},
          TCase{"elemento=99&orgao=02'--&unidade=01", 0}}) {
        TAnswer answer = Get("entidade/integracao?" + c.Query);
        ASSERT_EQ(answer.Status, 200) << c.Query << answer.Body.dump();
        if (c.Rows == 0) {
            EXPECT_EQ(answer.Body["data"], TJson::object()) << c.Query;
        } else {
            EXPECT_EQ(answer.Body["data"]["conEntidades"].size(), c.Rows) << c.Query;
        }
    }
}

TEST_F(EntidadeTest, ValidationAnswersEveryFailingRuleAndWritesNothing) {
    const int64_t before = Entities();
    TJson body = ValidBody("");
    body["entCnpj"] = "";
    body["entNumero"] = 0;
    TAnswer answer = Send("POST", body);
    ASSERT_EQ(answer.Status, 400);
    EXPECT_EQ(answer.Body["status"], false);
    ASSERT_TRUE(answer.Body["data"].is_array()) << answer.Body.dump();
    EXPECT_EQ(Paths(answer.Body["data"]),
              (std::vector<std::string>{"entCnpj", "entNome", "entNumero"}));
    EXPECT_EQ(answer.Body["data"][0]["message"], "O campo C.N.P.J está em branco.");
    EXPECT_EQ(answer.Body["data"][1]["message"], "O campo Descrição está em branco.");
    EXPECT_EQ(answer.Body["data"][2]["message"], "O campo Número está em branco.");

    body = ValidBody("Fundo Inválido");
    body["entCnpj"] = "11111111111111";
    answer = Send("POST", body);
    ASSERT_EQ(answer.Status, 400);
    ASSERT_EQ(answer.Body["data"].size(), 1u) << answer.Body.dump();
    EXPECT_EQ(answer.Body["data"][0]["path"], "entCnpj");
    EXPECT_EQ(answer.Body["data"][0]["message"], "O campo C.N.P.J está inválido.");

    // Integers the body leaves out count as 0, those sent as null pass.
    body = ValidBody("Fundo Sem Tipo");
    body.erase("entTipoEntidade");
    body["entNumero"] = nullptr;
    answer = Send("POST", body);
    ASSERT_EQ(answer.Status, 400);
    EXPECT_EQ(Paths(answer.Body["data"]), (std::vector<std::string>{"entTipoEntidade"}));

    auto client = Session->Client();
    auto raw = client.Post(kBase + "entidade/", "[1,2]", "application/json");
    ASSERT_TRUE(raw);
    EXPECT_EQ(raw->status, 400);
    EXPECT_EQ(TJson::parse(raw->body)["data"], kSaveFailure);
    EXPECT_EQ(Entities(), before);
}

TEST_F(EntidadeTest, AFailingHourLeavesNeitherTheEntityNorAnyHour) {
    // A time that does not read, and a row the database refuses after two statements ran.
    struct TCase {
        TJson Bad;
        std::string Error;
    };
    for (const TCase& c :
         {TCase{Hour(2, 1, "25:99"), "Hora inválida '25:99'"},
          TCase{TJson{{"id", nullptr}, {"status", 0}}, "\"CON_ENTIDADE_HORARIO\".\"ID\""}}) {
        const TJson& bad = c.Bad;
        const int64_t entities = Entities();
        const int64_t hours = Hours();
        TJson body = ValidBody("Autarquia Incompleta");
        body["horarios"] = {Hour(1, 1, "08:00"), bad};
        TAnswer answer = Send("POST", body);
        EXPECT_EQ(answer.Status, 400) << bad.dump();
        EXPECT_EQ(answer.Body["data"], kSaveFailure) << answer.Body.dump();
        EXPECT_NE(answer.Body["error"].get<std::string>().find(c.Error), std::string::npos)
            << answer.Body.dump();
        EXPECT_EQ(Entities(), entities) << bad.dump();
        EXPECT_EQ(Hours(), hours) << bad.dump();
    }
}

TEST_F(EntidadeTest, UnitTypeFlagOfTheRequestsEntity) {
    struct TCase {
        const char* Tipo;
        bool Flag;
    };
    for (const TCase& c :
         {TCase{"7", false}, TCase{"2", false}, TCase{"1", true}, TCase{"NULL", true}}) {
        Session->Database()->ExecuteSql(std::string("UPDATE CON_ENTIDADE SET TIPO_UNIDADEG = ") +
                                        c.Tipo + " WHERE ENT_CODIGO = 1");
        TAnswer answer = Get("entidadetipounidade/");
        ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
        EXPECT_EQ(answer.Body["data"]["Entidade Consolidacao"], c.Flag) << c.Tipo;
    }
}

TEST_F(EntidadeTest, ConsolidationAndSiblingServerLists) {
    TAnswer month = Get("entidadeConsolidacao/?entCodigo=1");
    ASSERT_EQ(month.Status, 200) << month.Body.dump();
    ASSERT_EQ(month.Body["data"]["conEntidades"].size(), 1u);
    EXPECT_EQ(month.Body["data"]["conEntidades"][0]["filtroEntidadesMarcado"], "S");

    EXPECT_EQ(Get("entidade/torvane/").Body["data"], TJson::object());
    Session->Database()->ExecuteSql(
        "INSERT INTO ENTIDADE_TORVANE (ENT_CODIGO, SRV_CODIGO, ID_SISTEMA, IP, PORTA) "
        "VALUES (1, 77, 8, '10.0.0.5;10.0.0.6', 20096)");
    TAnswer servers = Get("entidade/torvane/?idSistema=8");
    ASSERT_EQ(servers.Status, 200) << servers.Body.dump();
    const TJson& row = servers.Body["data"]["conEntidadeVuvivova"].at(0);
    EXPECT_GT(row["id"].get<int>(), 0);
    EXPECT_EQ(row["ip"], "10.0.0.5;10.0.0.6");
    EXPECT_EQ(row["kvIp"], "");
    EXPECT_TRUE(row["kvPorta"].is_null());
}

// Runs last: the state code stays for the rest of the server's life.
TEST_F(EntidadeTest, ManagerTermRuleFollowsTheClientStateLoadedFromInfoCliente) {
    TJson reversed = ValidBody("Prefeitura Gestor");
    reversed["dataInicioGestor"] = "01/02/2024";
    reversed["dataFinalGestor"] = "01/01/2024";
    TJson ordered = reversed;
    ordered["dataInicioGestor"] = "01/01/2024";
    ordered["dataFinalGestor"] = "31/12/2024";

    EXPECT_EQ(Send("POST", reversed).Status, 200) << "no state yet";

    // The client information is read once, at start: the server starts again to see MS.
    Session->Database()->ExecuteSql("UPDATE INFO_CLIENTE SET VERSAO_ESTADO = 'MS' WHERE ID = 1");
    Session->Server().Signal(SIGTERM);
    ASSERT_EQ(Session->Server().WaitExit(), 0);
    ASSERT_TRUE(Session->Server().StartListening()) << Session->Server().Console();
    TAnswer refused = Send("POST", reversed);
    ASSERT_EQ(refused.Status, 400) << refused.Body.dump();
    EXPECT_EQ(Paths(refused.Body["data"]), (std::vector<std::string>{"dataInicioGestor"}));
    EXPECT_EQ(refused.Body["data"][0]["message"],
              "O campo Data de Término deve ser maior ou igual a Data de Início.");
    EXPECT_EQ(Send("POST", ordered).Status, 200);
}

}  // namespace entidade_tests
