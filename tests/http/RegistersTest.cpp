#include <gtest/gtest.h>
#include <httplib.h>

#include <signal.h>

#include <nlohmann/json.hpp>
#include <thread>
#include <string>
#include <vector>

#include "Session.hpp"

namespace registers_tests {

using TJson = nlohmann::ordered_json;

const std::string kNatureza = "/api/v1/torvane/contabil/naturezalei/";
const std::string kSubtipo = "/api/v1/torvane/contabil/sicomsubtipo/";
const char* const kCommitFails = "FALHA NO COMMIT";

// The law natures and SICOM subtypes registers over HTTP.
class RegistersTest : public testing_support::TSessionSuite {
protected:
    // The server starts again once the commit trigger exists: an attachment reads the database's
    // triggers when it opens, and the pooled ones of the first start predate it.
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        ArmCommitFailure();
        Session->Server().Signal(SIGTERM);
        ASSERT_EQ(Session->Server().WaitExit(), 0);
        ASSERT_TRUE(Session->Server().StartListening()) << Session->Server().Console();
    }

    static TAnswer Get(const std::string& APath) { return Answer(Session->Client().Get(APath)); }
    static TAnswer Post(const std::string& APath, const TJson& ABody) {
        return Answer(Session->Client().Post(APath, ABody.dump(), "application/json"));
    }
    static TAnswer Put(const std::string& APath, const TJson& ABody) {
        return Answer(Session->Client().Put(APath, ABody.dump(), "application/json"));
    }
    static TAnswer Delete(const std::string& APath) {
        return Answer(Session->Client().Delete(APath));
    }
    static int64_t Count(const std::string& ASql) {
        return Session->Database()->GetValueFromSql("SELECT COUNT(*) N FROM " + ASql)["N"].AsInteger();
    }
    static std::vector<int> Codes(const TAnswer& AAnswer, const std::string& AMember) {
        std::vector<int> codes;
        if (AAnswer.Body["data"].contains(AMember))
            for (const TJson& row : AAnswer.Body["data"][AMember]) codes.push_back(row["codigo"]);
        return codes;
    }

    // A database trigger that fails the commit of any transaction that holds a row described
    // "FALHA NO COMMIT": the write itself succeeds, only its commit is refused.
    static void ArmCommitFailure() {
        auto database = Session->Database();
        database->ExecuteSql("CREATE OR ALTER EXCEPTION E_TESTE_COMMIT 'commit recusado pelo teste'");
        database->ExecuteSql(
            "CREATE OR ALTER TRIGGER TESTE_FALHA_COMMIT ACTIVE ON TRANSACTION COMMIT POSITION 0 AS "
            "BEGIN "
            "  IF (EXISTS(SELECT 1 FROM TI_NATUREZA_LEI WHERE DESCRICAO = 'FALHA NO COMMIT') OR "
            "      EXISTS(SELECT 1 FROM SICOM_SUBTIPO WHERE DESCRICAO = 'FALHA NO COMMIT')) THEN "
            "    EXCEPTION E_TESTE_COMMIT; "
            "END");
    }
};

TEST_F(RegistersTest, LawNaturesInsertUpdateListAndDelete) {
    // New codes follow the highest stored one; a code given is used as it is.
    TAnswer first = Post(kNatureza, TJson{{"codigo", 0}, {"descricao", "  Lei Ordinária  "}});
    ASSERT_EQ(first.Status, 200) << first.Body.dump();
    const int code = first.Body["data"]["codigo"];
    EXPECT_GE(code, 1);
    EXPECT_EQ(first.Body["data"]["descricao"], "Lei Ordinária");
    TAnswer next = Post(kNatureza, TJson{{"descricao", "Decreto"}});
    ASSERT_EQ(next.Status, 200) << next.Body.dump();
    EXPECT_EQ(next.Body["data"]["codigo"], code + 1);
    for (int fixed : {5, 12, 15, 7})
        ASSERT_EQ(Put(kNatureza, TJson{{"codigo", fixed}, {"descricao", "Natureza " + std::to_string(fixed)}}).Status, 200);
    TAnswer changed = Post(kNatureza, TJson{{"codigo", 7}, {"descricao", "Inciso alterado"}});
    ASSERT_EQ(changed.Status, 200);
    EXPECT_EQ(Session->Database()
                  ->GetValueFromSql("SELECT DESCRICAO FROM TI_NATUREZA_LEI WHERE CODIGO = 7")["DESCRICAO"]
                  .AsString(),
              "Inciso alterado");

    // "/leiincisos" only 5, 12 and 15, with the query filter on top; "/" every nature.
    EXPECT_EQ(Codes(Get(kNatureza + "leiincisos?orderBy=codigo"), "tiNaturezaLeis"),
              (std::vector<int>{5, 12, 15}));
    EXPECT_EQ(Codes(Get(kNatureza + "leiincisos?codigo=12-20&orderBy=codigo"), "tiNaturezaLeis"),
              (std::vector<int>{12, 15}));
    EXPECT_EQ(Codes(Get(kNatureza + "?orderBy=codigo"), "tiNaturezaLeis").size(), 6u);
    TAnswer none = Get(kNatureza + "?codigo=999");
    EXPECT_EQ(none.Status, 200);
    EXPECT_EQ(none.Body["data"], TJson::object());

    struct TCase {
        std::string Path;
        int Status;
        bool Ok;
        const char* Text;  // data when Ok, error when not (or data of a 400)
    };
    const TCase deletes[] = {
        {kNatureza + "7", 200, true, "Natureza da Lei excluída."},
        {kNatureza + "7", 200, false, "Natureza da Lei não encontrada."},
        {kNatureza + "abc", 400, false, "Falha ao excluir a Natureza da Lei."},
    };
    for (const TCase& c : deletes) {
        TAnswer answer = Delete(c.Path);
        EXPECT_EQ(answer.Status, c.Status) << c.Path << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], c.Ok) << c.Path;
        EXPECT_EQ(answer.Body[c.Ok || c.Status == 400 ? "data" : "error"], c.Text) << answer.Body.dump();
    }
    EXPECT_EQ(Count("TI_NATUREZA_LEI WHERE CODIGO = 7"), 0);
}

TEST_F(RegistersTest, ConcurrentNewLawNaturesEachKeepTheirOwnCode) {
    std::vector<std::thread> threads;
    std::vector<int> statuses(8);
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([&, i] {
            statuses[i] = Post(kNatureza, TJson{{"descricao", "Concorrente " + std::to_string(i)}}).Status;
        });
    for (auto& thread : threads) thread.join();
    for (int status : statuses) EXPECT_EQ(status, 200);
    EXPECT_EQ(Count("TI_NATUREZA_LEI WHERE DESCRICAO STARTING WITH 'Concorrente '"), 8);
}

TEST_F(RegistersTest, SicomSubtypesValidateNumberAndRefuseDeletesInUse) {
    TAnswer invalid = Post(kSubtipo, TJson{{"codigo", 0}, {"tipoSicom", 0}, {"descricao", "   "}});
    EXPECT_EQ(invalid.Status, 400);
    EXPECT_EQ(invalid.Body["data"],
              TJson::parse(R"([{"path":"tipoSicom","message":"O campo Tipo de Lançamento é obrigatório."},)"
                           R"({"path":"descricao","message":"O campo Descrição é obrigatório."}])"))
        << invalid.Body.dump();
    EXPECT_EQ(Count("SICOM_SUBTIPO"), 0);

    // SICOM codes are numbered within the launch type.
    std::vector<std::pair<int, int>> stored;
    for (int type : {2, 2, 1}) {
        TAnswer saved = Post(kSubtipo, TJson{{"codigo", 0}, {"tipoSicom", type}, {"descricao", "Repasse"}});
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
        stored.emplace_back(saved.Body["data"]["codigo"], saved.Body["data"]["codSicom"]);
    }
    EXPECT_EQ(stored[1].first, stored[0].first + 1);
    EXPECT_EQ(stored[0].second, 1);
    EXPECT_EQ(stored[1].second, 2);
    EXPECT_EQ(stored[2].second, 1);

    TAnswer put = Put(kSubtipo, TJson{{"codigo", stored[0].first}, {"tipoSicom", 2}, {"codSicom", 40},
                                      {"descricao", "Repasse alterado"}});
    ASSERT_EQ(put.Status, 200) << put.Body.dump();
    EXPECT_EQ(put.Body["data"]["codSicom"], 40);

    TAnswer list = Get(kSubtipo + "?orderBy=codigo");
    ASSERT_EQ(list.Status, 200);
    ASSERT_EQ(list.Body["data"]["sicomSubtipos"].size(), 3u);
    EXPECT_EQ(list.Body["data"]["sicomSubtipos"][0]["tipoSicomDescricao"], "Transferências Financeiras");
    EXPECT_EQ(list.Body["data"]["sicomSubtipos"][2]["tipoSicomDescricao"], "Depósitos/Consignações");

    Session->Database()->ExecuteSql(
        "INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO, TIPO_LANCAMENTO_SICOM) VALUES (1, 'ISS', " +
        std::to_string(stored[2].first) + ")");
    TAnswer inUse = Delete(kSubtipo + std::to_string(stored[2].first));
    EXPECT_EQ(inUse.Status, 400);
    EXPECT_EQ(inUse.Body["data"][0]["path"], "undefined") << inUse.Body.dump();
    EXPECT_EQ(inUse.Body["data"][0]["message"],
              "O sistema não pode permitir a exclusão do registro porque está associado a um Tipo de Conta Extra.");
    EXPECT_EQ(Count("SICOM_SUBTIPO"), 3);

    TAnswer deleted = Delete(kSubtipo + std::to_string(stored[1].first));
    EXPECT_EQ(deleted.Status, 200);
    EXPECT_EQ(deleted.Body["data"], "Subtipo SICOM excluído.");
    TAnswer missing = Delete(kSubtipo + std::to_string(stored[1].first));
    EXPECT_EQ(missing.Status, 200);
    EXPECT_EQ(missing.Body["status"], false);
    EXPECT_EQ(missing.Body["error"], "Subtipo SICOM não encontrado.");
    TAnswer notANumber = Delete(kSubtipo + "abc");
    EXPECT_EQ(notANumber.Status, 400);
    EXPECT_EQ(notANumber.Body["data"], "Falha ao excluir o Subtipo SICOM.");
}

TEST_F(RegistersTest, AWriteWhoseCommitFailsIsAnsweredAsAFailure) {
    TAnswer natureza = Post(kNatureza, TJson{{"codigo", 90}, {"descricao", kCommitFails}});
    TAnswer subtipo = Post(kSubtipo, TJson{{"codigo", 0}, {"tipoSicom", 2}, {"descricao", kCommitFails}});

    EXPECT_EQ(natureza.Status, 400) << natureza.Body.dump();
    EXPECT_EQ(natureza.Body["status"], false);
    EXPECT_EQ(natureza.Body["data"], "Não foi possível salvar a Natureza da Lei");
    EXPECT_EQ(subtipo.Status, 400) << subtipo.Body.dump();
    EXPECT_EQ(subtipo.Body["data"], "Não foi possível salvar o Subtipo SICOM");
    EXPECT_EQ(Count("TI_NATUREZA_LEI WHERE DESCRICAO = 'FALHA NO COMMIT'"), 0);
    EXPECT_EQ(Count("SICOM_SUBTIPO WHERE DESCRICAO = 'FALHA NO COMMIT'"), 0);
}

}  // namespace registers_tests
