#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../support/QueryText.hpp"
#include "Session.hpp"
#include "framework/Connection.hpp"

namespace gestao_fiscal_tests {

using TJson = nlohmann::ordered_json;
using TParams = testing_support::TQueryParams;

const std::string kRoute = "/api/v2/torvane/contabil/con_gestao_fiscal";
const char* const kSummarised = "01 - Relatório Resumido da Execução Orçamentária";

TJson Component(int AId, double AValue, const char* AObrigatorio = "S",
                const char* ANome = "Receita corrente") {
    return {{"idComponenteLrf", AId},
            {"valorComponente", AValue},
            {"obrigatorio", AObrigatorio},
            {"nome", ANome}};
}

TJson Publication(int ATipo, const char* AVeiculo = "Diário Oficial") {
    return {{"tipoRelatorioFiscal", ATipo},
            {"idTipoComunicacao", 1},
            {"dataPublicacao", "10/03/2024"},
            {"descricaoVeiculo", AVeiculo},
            {"url", "https://diario/rreo"}};
}

// A record of exercise 2041 and entity 1 with one component and one summarised-report
// publication.
TJson Record(int ABimestre) {
    return {{"exeAno", 2041},
            {"entCodigo", 1},
            {"bimestre", ABimestre},
            {"datamod", "10/03/2024"},
            {"usuario", 1},
            {"componentes", {Component(801, 10.5)}},
            {"publicacao", {Publication(1)}}};
}

class GestaoFiscalTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        std::shared_ptr<IConnection> db = Session->Database();
        db->ExecuteSql(
            "INSERT INTO TI_TIPO_COMUNICACAO (ID, CODIGO, DESCRICAO) VALUES (1, 5, "
            "'Imprensa oficial')");
        db->ExecuteSql(
            "INSERT INTO TI_COMPONENTES_LRF (ID, CODIGO, PODER, OBRIGATORIO, NOME) VALUES "
            "(801, 6040, 'EX', 'S', 'Receita corrente')");
        db->ExecuteSql(
            "INSERT INTO TI_COMPONENTES_LRF (ID, CODIGO, PODER, OBRIGATORIO, NOME) VALUES "
            "(802, 6101, 'EX', 'N', 'Despesa com pessoal')");
        db->ExecuteSql("INSERT INTO ESFINGE_REMESSA (ID, WS_PROTOCOLO) VALUES (1, 'PROT-2041')");
    }

    static TAnswer Post(const TJson& ABody) {
        return Answer(Session->Client().Post(kRoute, ABody.dump(), "application/json"));
    }
    static TAnswer Get(const std::string& APath, const TParams& AQuery) {
        return Answer(Session->Client().Get(kRoute + APath + testing_support::QueryString(AQuery)));
    }
    static TAnswer Delete(const TParams& AQuery) {
        return Answer(Session->Client().Delete(kRoute + testing_support::QueryString(AQuery)));
    }
    static int64_t Count(const std::string& ASql) {
        return Session->Database()->GetValueFromSql(ASql)["N"].AsInteger();
    }
    static int64_t Children(int AId) {
        const std::string id = std::to_string(AId);
        return Count(
            "SELECT (SELECT COUNT(*) FROM CON_GESTAO_FISCAL_COMPONENTES WHERE "
            "ID_GESTAO_FISCAL = " +
            id +
            ") + (SELECT COUNT(*) FROM "
            "CON_GESTAO_FISCAL_PUBLICACAO WHERE ID_GESTAO_FISCAL = " +
            id + ") N FROM RDB$DATABASE");
    }
    static int Save(const TJson& ABody) {
        TAnswer saved = Post(ABody);
        EXPECT_EQ(saved.Status, 200) << saved.Body.dump();
        return saved.Body["data"].value("id", 0);
    }
    static bool Exists(int AId) {
        return Count("SELECT COUNT(*) N FROM CON_GESTAO_FISCAL WHERE ID = " +
                     std::to_string(AId)) == 1;
    }
};

TEST_F(GestaoFiscalTest, SaveChecksTheChildrenOfTheBody) {
    struct TCase {
        const char* Name;
        TJson Body;
        int Status;
        std::vector<std::pair<std::string, std::string>> Entries;  // path, message
    };
    TJson noChildren = Record(1);
    noChildren.erase("componentes");
    noChildren.erase("publicacao");
    TJson onlyManagementReport = Record(2);
    onlyManagementReport["publicacao"] = {Publication(2)};
    TJson noPublication = Record(3);
    noPublication["publicacao"] = TJson::array();
    TJson mandatoryWithoutValue = Record(4);
    mandatoryWithoutValue["componentes"] = {Component(801, 0), Component(802, 0, "N")};
    TJson lowerCaseFlag = Record(5);
    lowerCaseFlag["componentes"] = {Component(801, 0, "s")};
    TJson noComponents = Record(6);
    noComponents["componentes"] = TJson::array();
    TJson blankYear = Record(7);
    blankYear["exeAno"] = nullptr;
    blankYear.erase("componentes");

    const TCase cases[] = {
        {"no children",
         noChildren,
         400,
         {{"", "Por favor, informe os componentes da Gestão Fiscal"},
          {"", "Por favor, informe a Publicação da Gestão Fiscal"}}},
        {"only the management report",
         onlyManagementReport,
         400,
         {{"tipoRelatorioFiscal",
           "A publicidade do relatório resumido da execução orçamentária é obrigatório."}}},
        {"no publication",
         noPublication,
         400,
         {{"tipoRelatorioFiscal",
           "A publicidade do relatório resumido da execução orçamentária é obrigatório."}}},
        {"a mandatory component without value",
         mandatoryWithoutValue,
         400,
         {{"", "O valor do componente Receita corrente é obrigatório."}}},
        {"the record's required fields come first",
         blankYear,
         400,
         {{"exeAno", "O campo exeAno está em branco."}}},
        {"a lower-case flag is no mandatory component", lowerCaseFlag, 200, {}},
        {"no components", noComponents, 200, {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TAnswer saved = Post(c.Body);
        ASSERT_EQ(saved.Status, c.Status) << saved.Body.dump();
        const int bimestre = c.Body["bimestre"];
        const int64_t stored =
            Count("SELECT COUNT(*) N FROM CON_GESTAO_FISCAL WHERE EXE_ANO = 2041 AND BIMESTRE = " +
                  std::to_string(bimestre));
        if (c.Status == 200) {
            EXPECT_EQ(stored, 1);
            EXPECT_FALSE(saved.Body["data"].contains("componentes"));
            continue;
        }
        EXPECT_EQ(stored, 0);
        EXPECT_EQ(saved.Body.value("error", ""), "Falha ao Atualizar o registro");
        std::vector<std::pair<std::string, std::string>> entries;
        for (const TJson& entry : saved.Body["data"])
            entries.emplace_back(entry.value("path", ""), entry.value("message", ""));
        EXPECT_EQ(entries, c.Entries) << saved.Body.dump();
    }
}

TEST_F(GestaoFiscalTest, ASaveOfTheSameBimesterReplacesTheChildrenAndTheDetailShowsThem) {
    TJson body = Record(1);
    body["exeAno"] = 2042;
    body["componentes"] = {Component(801, 10.5), Component(802, 3)};
    body["publicacao"] = {Publication(1), Publication(2, "Jornal")};
    const int id = Save(body);
    ASSERT_GT(id, 0);
    EXPECT_EQ(Children(id), 4);
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_GESTAO_FISCAL_COMPONENTES WHERE ID <= 0"), 0);

    body["componentes"] = {Component(801, 99.9)};
    body["publicacao"] = {Publication(1, "Portal")};
    EXPECT_EQ(Save(body), id) << "the same exercise, entity and bimester is the same record";
    EXPECT_EQ(Count("SELECT COUNT(*) N FROM CON_GESTAO_FISCAL WHERE EXE_ANO = 2042"), 1);

    TAnswer detail = Get("/detalhe", {{"id", std::to_string(id)}});
    ASSERT_EQ(detail.Status, 200) << detail.Body.dump();
    const TJson& data = detail.Body["data"];
    EXPECT_EQ(data["id"], id);
    EXPECT_EQ(data["bimestre"], 1);
    ASSERT_EQ(data["componentes"].size(), 1u) << data.dump();
    EXPECT_EQ(data["componentes"][0]["idComponenteLrf"], 801);
    EXPECT_EQ(data["componentes"][0]["codigoComponente"], 6040);
    EXPECT_EQ(data["componentes"][0]["nome"], "Receita corrente");
    EXPECT_DOUBLE_EQ(data["componentes"][0]["valorComponente"].get<double>(), 99.9);
    ASSERT_EQ(data["publicacao"].size(), 1u) << data.dump();
    EXPECT_EQ(data["publicacao"][0]["descricaoVeiculo"], "Portal");
    EXPECT_EQ(data["publicacao"][0]["relatorioFiscalDescricao"], kSummarised);
    EXPECT_EQ(data["publicacao"][0]["tipoComunicacao"], "05-Imprensa oficial");

    // A record without children answers empty arrays; one that does not exist, the texts.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_GESTAO_FISCAL (ID, EXE_ANO, ENT_CODIGO, BIMESTRE) VALUES (9100, 2043, "
        "1, 2)");
    TAnswer bare = Get("/detalhe", {{"id", "9100"}});
    ASSERT_EQ(bare.Status, 200) << bare.Body.dump();
    EXPECT_EQ(bare.Body["data"]["componentes"], TJson::array());
    EXPECT_EQ(bare.Body["data"]["publicacao"], TJson::array());
    TAnswer missing = Get("/detalhe", {{"id", "999999"}});
    EXPECT_EQ(missing.Status, 400);
    EXPECT_EQ(missing.Body["data"], "Falha ao requisitar a Gestão Fiscal");
    EXPECT_EQ(missing.Body.value("error", ""), "Gestão Fiscal não localizada.");
}

TEST_F(GestaoFiscalTest, SavesAndStartsTheRecordsSendAfterTheCommit) {
    SendsToEsfinge(true);
    TJson body = Record(3);
    body["exeAno"] = 2044;
    TAnswer saved = Post(body);
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int id = saved.Body["data"].value("id", 0);
    // Committed, children included, and its e-Sfinge send started once committed.
    EXPECT_TRUE(Exists(id));
    EXPECT_EQ(Children(id), 2);
    EXPECT_TRUE(Session->Server().WaitConsole("chamou a função LRF"))
        << Session->Server().Console();
    SendsToEsfinge(false);
}

TEST_F(GestaoFiscalTest, DeleteRefusesSentRecordsInAnySelectionAndTakesTheChildren) {
    TJson body = Record(4);
    body["exeAno"] = 2045;
    const int unsent = Save(body);
    body["bimestre"] = 5;
    const int sent = Save(body);
    ASSERT_GT(unsent, 0);
    ASSERT_GT(sent, 0);
    Session->Database()->ExecuteSql("UPDATE CON_GESTAO_FISCAL SET ID_REMESSA = 1 WHERE ID = ?",
                                    {TFieldValue(sent)});
    const std::string low = std::to_string(std::min(unsent, sent));
    const std::string high = std::to_string(std::max(unsent, sent));

    struct TCase {
        const char* Name;
        TParams Query;
        std::string Message;
    };
    const std::string refusal =
        "A Gestão Fiscal não pode ser excluída, pois já foi enviada para o e-Sfinge pela remessa "
        "PROT-2041.";
    const TCase refused[] = {
        {"no id", {{"exeAno", "2045"}}, "O Query Params id é obrigatório"},
        {"a sent record", {{"id", std::to_string(sent)}}, refusal},
        {"a list holding one", {{"id", low + ";" + high}}, refusal},
        {"a range holding one", {{"id", low + "-" + high}}, refusal},
    };
    for (const TCase& c : refused) {
        SCOPED_TRACE(c.Name);
        TAnswer answer = Delete(c.Query);
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body.value("error", ""), "Falha ao excluir o registro.");
        if (c.Query.front().first != "id") {
            EXPECT_EQ(answer.Body["data"], c.Message);
        } else {
            EXPECT_EQ(answer.Body["data"][0].value("message", ""), c.Message) << answer.Body.dump();
        }
        EXPECT_TRUE(Exists(sent));
        EXPECT_TRUE(Exists(unsent));
    }

    TAnswer deleted = Delete({{"id", std::to_string(unsent)}});
    EXPECT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_FALSE(Exists(unsent));
    EXPECT_EQ(Children(unsent), 0) << "the children go with the record";
    EXPECT_TRUE(Exists(sent));
    EXPECT_EQ(Children(sent), 2);
}

}  // namespace gestao_fiscal_tests
