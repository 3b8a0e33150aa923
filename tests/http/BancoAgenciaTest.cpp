#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <csignal>
#include <future>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"

// The banks ("api/v1/torvane/contabil/banco/") and the bank agencies ("agencia/").
namespace banco_agencia_tests {

using TJson = nlohmann::ordered_json;

const std::string kBanco = "/api/v1/torvane/contabil/banco/";
const std::string kAgencia = "/api/v1/torvane/contabil/agencia/";

struct TError {
    std::string Path;
    std::string Message;
};

class BancoAgenciaTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        auto db = Session->Database();
        db->ExecuteSql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME) VALUES (801, 'Credor')");
        // The creditors' bank accounts belong to the creditor register; a database without
        // them gets the columns the agency's delete rule reads.
        const auto exists = db->GetValueFromSql(
            "SELECT COUNT(*) AS N FROM RDB$RELATIONS"
            " WHERE RDB$RELATION_NAME = 'CON_CREDOR_CONTA_CORRENTE'");
        if (exists.at("N").AsInteger() == 0)
            db->ExecuteSql(
                "CREATE TABLE CON_CREDOR_CONTA_CORRENTE (ID INTEGER, CRE_CODIGO INTEGER,"
                " BAN_CODIGO INTEGER, AGE_CODIGO INTEGER, COC_CONTA VARCHAR(20))");
        if (exists.at("N").AsInteger() == 0)
            db->ExecuteSql("GRANT ALL ON CON_CREDOR_CONTA_CORRENTE TO ROLE SUBADMIN");
    }

    static TAnswer Send(const std::string& ARoute, const std::string& AMethod,
                        const TJson& ABody) {
        auto client = Session->Client();
        const std::string body = ABody.dump();
        return Answer(AMethod == "POST" ? client.Post(ARoute, body, "application/json")
                                        : client.Put(ARoute, body, "application/json"));
    }
    static TAnswer Get(const std::string& ARoute, const std::string& AQuery,
                       const httplib::Headers& AHeaders = {}) {
        return Answer(Session->Client().Get(ARoute + AQuery, AHeaders));
    }
    static TAnswer Delete(const std::string& ARoute, const std::string& AId) {
        return Answer(Session->Client().Delete(ARoute + AId));
    }
    static int Count(const std::string& ASql) {
        return static_cast<int>(Session->Database()->GetValueFromSql(ASql)["N"].AsInteger());
    }
    static void ExpectErrors(const TAnswer& AAnswer, const std::vector<TError>& AErrors) {
        EXPECT_EQ(AAnswer.Status, 400);
        EXPECT_EQ(AAnswer.Body["status"], false);
        const TJson& errors = AAnswer.Body["data"];
        ASSERT_TRUE(errors.is_array()) << AAnswer.Body.dump();
        ASSERT_EQ(errors.size(), AErrors.size()) << AAnswer.Body.dump();
        for (size_t i = 0; i < AErrors.size(); ++i) {
            EXPECT_EQ(errors[i]["path"], AErrors[i].Path);
            EXPECT_EQ(errors[i]["message"], AErrors[i].Message);
        }
    }
    static int NewBank(const std::string& AFebraban, const std::string& ANome) {
        const TAnswer saved = Send(kBanco, "POST", {{"febraban", AFebraban}, {"banNome", ANome}});
        EXPECT_EQ(saved.Status, 200) << saved.Body.dump();
        return saved.Body["data"]["banCodigo"].get<int>();
    }
    static TJson Agency(int ABank, const std::string& ANumber) {
        return {{"banCodigo", ABank},  {"febraban", "001"}, {"ageNome", "Centro"},
                {"ageAgencia", ANumber}, {"ageDigito", "X"}};
    }
};

TEST_F(BancoAgenciaTest, BankInsertUpdateListAndDelete) {
    // The first bank of an empty table takes code 1; 0 and null integers are stored as null,
    // other values (negative ones too) as sent.
    const TAnswer inserted = Send(kBanco, "POST",
                                  {{"banCodigo", 0},
                                   {"febraban", "001"},
                                   {"banNome", "Banco do Brasil"},
                                   {"chValorL", 3},
                                   {"chValorC", 0},
                                   {"chValorT", nullptr},
                                   {"chContaT", -2},
                                   {"leiNumero", 1234},
                                   {"leiAno", 0},
                                   {"dataCriacao", "12/10/1808"}});
    ASSERT_EQ(inserted.Status, 200) << inserted.Body.dump();
    EXPECT_EQ(inserted.Body["data"]["banCodigo"], 1);
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_BANCO WHERE BAN_CODIGO = 1"
                    " AND CH_VALOR_L = 3 AND CH_VALOR_C IS NULL AND CH_VALOR_T IS NULL"
                    " AND CH_CONTA_T = -2 AND LEI_NUMERO = 1234 AND LEI_ANO IS NULL"
                    " AND USUARIO IS NULL AND DATA_CRIACAO = '1808-10-12'"),
              1);

    // Update by code; the list filters by the model's names.
    ASSERT_EQ(Send(kBanco, "PUT",
                   {{"banCodigo", 1}, {"febraban", "001"}, {"banNome", "Banco do Brasil S.A."}})
                  .Status,
              200);
    const int second = NewBank("104", "Caixa");
    EXPECT_EQ(second, 2);
    const TAnswer list = Get(kBanco, "?febraban=001");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    const TJson& rows = list.Body["data"]["conBancos"];
    ASSERT_EQ(rows.size(), 1u) << list.Body.dump();
    EXPECT_EQ(rows[0]["banNome"], "Banco do Brasil S.A.");
    EXPECT_EQ(rows[0]["chValorL"], nullptr);  // the update sent no layout
    EXPECT_EQ(rows[0]["datamod"], "");
    const TAnswer none = Get(kBanco, "?febraban=999");
    EXPECT_EQ(none.Status, 200);
    EXPECT_EQ(none.Body["data"], TJson::object());

    // Paged: one bank per page, two pages.
    const TAnswer page =
        Get(kBanco, "?orderBy=banCodigo", {{"KV-Paginate", "true"}, {"offset", "1"}, {"page", "2"}});
    ASSERT_EQ(page.Status, 200) << page.Body.dump();
    ASSERT_EQ(page.Body["data"]["conBancos"].size(), 1u) << page.Body.dump();
    EXPECT_EQ(page.Body["data"]["conBancos"][0]["banCodigo"], second);
    EXPECT_EQ(page.Body["data"]["paginacao"]["totalReg"], "2") << page.Body.dump();

    // Delete, then the same again, then a code that is no integer.
    const TAnswer deleted = Delete(kBanco, std::to_string(second));
    EXPECT_EQ(deleted.Status, 200);
    EXPECT_EQ(deleted.Body["data"], "Banco excluído.") << deleted.Body.dump();
    const TAnswer missing = Delete(kBanco, std::to_string(second));
    EXPECT_EQ(missing.Status, 200);
    EXPECT_EQ(missing.Body["status"], false);
    EXPECT_EQ(missing.Body["error"], "Banco não encontrado.");
    const TAnswer malformed = Delete(kBanco, "abc");
    EXPECT_EQ(malformed.Status, 400);
    EXPECT_EQ(malformed.Body["data"], "Falha ao excluir o banco.");

    // A creation date that is no date fails the save and writes nothing.
    const TAnswer wrongDate =
        Send(kBanco, "POST", {{"febraban", "237"}, {"banNome", "Bradesco"}, {"dataCriacao", "31/02/2020"}});
    EXPECT_EQ(wrongDate.Status, 400);
    EXPECT_EQ(wrongDate.Body["data"], "Não foi possível salvar o Banco");
    EXPECT_EQ(wrongDate.Body["error"], "Data inválida '31/02/2020'") << wrongDate.Body.dump();
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_BANCO WHERE FEBRABAN = '237'"), 0);
}

TEST_F(BancoAgenciaTest, BankRulesNameEveryFieldAtOnce) {
    const int stored = NewBank("341", "Itaú");
    struct Case {
        const char* what;
        TJson body;
        std::vector<TError> errors;
    };
    const std::vector<Case> cases = {
        {"empty body",
         TJson::object(),
         {{"febraban", "O campo Febraban está em branco."},
          {"banNome", "O campo Nome está em branco."}}},
        {"blanks only",
         {{"febraban", "   "}, {"banNome", "  "}},
         {{"febraban", "O campo Febraban está em branco."},
          {"banNome", "O campo Nome está em branco."}}},
        {"a new bank with a stored code, compared trimmed",
         {{"febraban", " 341 "}, {"banNome", "Outro"}},
         {{"febraban", "Já existe um banco com esse Febraban."}}},
        {"another bank's code and no name",
         {{"banCodigo", stored + 50}, {"febraban", "341"}},
         {{"febraban", "Já existe um banco com esse Febraban."},
          {"banNome", "O campo Nome está em branco."}}},
    };
    const int before = Count("SELECT COUNT(*) AS N FROM CON_BANCO");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ExpectErrors(Send(kBanco, "POST", c.body), c.errors);
    }
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_BANCO"), before);
    // The bank itself keeps its own code.
    EXPECT_EQ(
        Send(kBanco, "PUT", {{"banCodigo", stored}, {"febraban", "341"}, {"banNome", "Itaú Unibanco"}})
            .Status,
        200);
}

TEST_F(BancoAgenciaTest, ReferencesKeepBanksAndAgencies) {
    auto db = Session->Database();
    const int bank = NewBank("756", "Sicoob");
    const TAnswer agency = Send(kAgencia, "POST", Agency(bank, "3001-2"));
    ASSERT_EQ(agency.Status, 200) << agency.Body.dump();
    const int code = agency.Body["data"]["ageCodigo"].get<int>();
    db->ExecuteSql("UPDATE CON_CREDOR SET CRE_BANCO = ? WHERE CRE_CODIGO = 801", {bank});
    db->ExecuteSql(
        "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, BAN_CODIGO, AGE_CODIGO, PCASP_CODIGO)"
        " VALUES (801, 1, NULL, ?, '11111190000')",
        {code});
    db->ExecuteSql(
        "INSERT INTO CON_CREDOR_CONTA_CORRENTE (CRE_CODIGO, BAN_CODIGO, AGE_CODIGO, COC_CONTA)"
        " VALUES (801, ?, ?, '1234')",
        {bank, code});

    // The creditor first, then the agencies, then the creditor's bank account.
    ExpectErrors(Delete(kBanco, std::to_string(bank)),
                 {{"DELETE", "O sistema não pode permitir a exclusão do registro porque está "
                             "associado a um Credor."},
                  {"DELETE", "O Sistema não pode permitir a exclusão do Registro porque contém "
                             "Agências."},
                  {"DELETE", "O Sistema não pode permitir a exclusão do Registro porque está "
                             "vinculado na conta corrente de um Credor."}});
    // The entity's account first, then the creditor's.
    ExpectErrors(Delete(kAgencia, std::to_string(code)),
                 {{"undefined", "O Sistema não pode permitir a exclusão do registro porque está "
                                "vinculado na conta corrente."},
                  {"undefined", "O Sistema não pode permitir a exclusão do registro porque está "
                                "vinculado na conta corrente do credor."}});
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_AGENCIA WHERE AGE_CODIGO = " +
                    std::to_string(code)),
              1);

    db->ExecuteSql("DELETE FROM CON_CONTA_CORRENTE WHERE COC_CODIGO = 801");
    db->ExecuteSql("DELETE FROM CON_CREDOR_CONTA_CORRENTE WHERE CRE_CODIGO = 801");
    db->ExecuteSql("UPDATE CON_CREDOR SET CRE_BANCO = NULL WHERE CRE_CODIGO = 801");
    const TAnswer agencyGone = Delete(kAgencia, std::to_string(code));
    EXPECT_EQ(agencyGone.Status, 200);
    EXPECT_EQ(agencyGone.Body["data"], "Agência excluída.") << agencyGone.Body.dump();
    const TAnswer again = Delete(kAgencia, std::to_string(code));
    EXPECT_EQ(again.Body["status"], false);
    EXPECT_EQ(again.Body["error"], "Agência não encontrada.");
    // A bank named only by a creditor's bank account stays: the account would no longer list
    // with its creditor, and the creditor's next save would drop it.
    db->ExecuteSql(
        "INSERT INTO CON_CREDOR_CONTA_CORRENTE (CRE_CODIGO, BAN_CODIGO, COC_CONTA)"
        " VALUES (801, ?, '99')",
        {bank});
    ExpectErrors(Delete(kBanco, std::to_string(bank)),
                 {{"DELETE", "O Sistema não pode permitir a exclusão do Registro porque está "
                             "vinculado na conta corrente de um Credor."}});
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_BANCO WHERE BAN_CODIGO = " +
                    std::to_string(bank)),
              1);
    db->ExecuteSql("DELETE FROM CON_CREDOR_CONTA_CORRENTE WHERE CRE_CODIGO = 801");
    const TAnswer bankGone = Delete(kBanco, std::to_string(bank));
    EXPECT_EQ(bankGone.Status, 200);
    EXPECT_EQ(bankGone.Body["status"], true) << bankGone.Body.dump();
}

TEST_F(BancoAgenciaTest, AgencyListsNumberAndDigitWithItsBank) {
    const int bank = NewBank("033", "Santander");
    // The number as typed and the digit of the form: a number typed with its digit after a "-"
    // keeps it; one typed without it is stored with the form's digit and lists both as typed.
    struct Case {
        const char* stored;
        const char* typedDigit;
        const char* number;
        const char* digit;
        const char* column;
    };
    const std::vector<Case> cases = {{"1234-5", "X", "1234", "5", "1234-5"},
                                     {"1234", "5", "1234", "5", "1234-5"},
                                     {"1.234", "X", "1234", "X", "1.234-X"},
                                     {"7", " 0 ", "7", "0", "7-0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " / " + c.typedDigit);
        TJson body = Agency(bank, c.stored);
        body["ageDigito"] = c.typedDigit;
        body["usuario"] = 999;
        body["datamod"] = "01/01/2000";
        body["ageMes"] = 3;
        body["ageAno"] = std::string(c.stored) == "7" ? 0 : 2024;
        const TAnswer saved = Send(kAgencia, "POST", body);
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
        const int code = saved.Body["data"]["ageCodigo"].get<int>();
        const TAnswer list = Get(kAgencia, "?ageCodigo=" + std::to_string(code));
        ASSERT_EQ(list.Status, 200) << list.Body.dump();
        const TJson& row = list.Body["data"]["conAgencias"][0];
        EXPECT_EQ(row["ageAgencia"], c.number);
        EXPECT_EQ(row["ageDigito"], c.digit);
        // What the bank accounts and reports read: the number with its digit.
        EXPECT_EQ(Session->Database()->GetValueFromSql(
                      "SELECT AGE_AGENCIA AS A FROM CON_AGENCIA WHERE AGE_CODIGO = " +
                      std::to_string(code))["A"]
                      .AsString(),
                  c.column);
        EXPECT_EQ(row["febraban"], "033");
        EXPECT_EQ(row["banNome"], "Santander");
        EXPECT_EQ(row["enviarPlanejamento"], body["ageAno"] != 0);
        // The stored user and date are the request's and the day's, whatever the body said.
        EXPECT_EQ(row["usuario"], 1);
        EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_AGENCIA WHERE AGE_CODIGO = " +
                        std::to_string(code) + " AND DATAMOD = CURRENT_DATE"),
                  1);
    }
    // An agency without a bank is stored with a null bank and never listed.
    const TAnswer orphan = Send(kAgencia, "POST", Agency(0, "9999-9"));
    ASSERT_EQ(orphan.Status, 200) << orphan.Body.dump();
    const std::string code = std::to_string(orphan.Body["data"]["ageCodigo"].get<int>());
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_AGENCIA WHERE AGE_CODIGO = " + code +
                    " AND BAN_CODIGO IS NULL"),
              1);
    const TAnswer list = Get(kAgencia, "?ageCodigo=" + code);
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    EXPECT_EQ(list.Body["data"], TJson::object()) << list.Body.dump();
}

TEST_F(BancoAgenciaTest, AgencyRulesOutsideMatoGrosso) {
    struct Case {
        const char* what;
        TJson body;
        std::vector<TError> errors;
    };
    TJson flagged = Agency(1, "1234-5");
    flagged["enviarPlanejamento"] = true;  // month and year are only asked in Mato Grosso
    const std::vector<Case> cases = {
        {"empty body",
         TJson::object(),
         {{"febraban", "O campo Febraban está em branco. Favor preenchê-lo."},
          {"ageNome", "O campo Nome está em branco. Favor preenchê-lo."},
          {"ageAgencia", "O campo Agência está em branco. Favor preenchê-lo."},
          {"ageDigito", "O campo Dígito da Agência está em branco. Favor preenchê-lo."}}},
        {"flagged without month and year", flagged, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const TAnswer answer = Send(kAgencia, "POST", c.body);
        if (c.errors.empty())
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        else
            ExpectErrors(answer, c.errors);
    }
}

// A concurrent insert took the next code without committing yet: the save waits on the key,
// takes the following code and leaves the other bank as it was.
TEST_F(BancoAgenciaTest, ANewBankNeverOverwritesAConcurrentInsert) {
    auto other = Session->Database();
    const int next = Count("SELECT COALESCE(MAX(BAN_CODIGO), 0) + 1 AS N FROM CON_BANCO");
    ASSERT_TRUE(other->Starttransaction());
    other->ExecuteSql("INSERT INTO CON_BANCO (BAN_CODIGO, FEBRABAN, BAN_NOME) VALUES (?, '070', 'BRB')",
                      {next});
    auto saved = std::async(std::launch::async, [] {
        return Send(kBanco, "POST", {{"febraban", "077"}, {"banNome", "Inter"}});
    });
    ASSERT_EQ(saved.wait_for(std::chrono::milliseconds(400)), std::future_status::timeout)
        << "the save must wait for the key";
    ASSERT_TRUE(other->CommitTransaction());
    const TAnswer answer = saved.get();
    ASSERT_EQ(answer.Status, 200) << answer.Body.dump();
    EXPECT_EQ(answer.Body["data"]["banCodigo"], next + 1);
    EXPECT_EQ(Count("SELECT COUNT(*) AS N FROM CON_BANCO WHERE BAN_CODIGO = " +
                    std::to_string(next) + " AND BAN_NOME = 'BRB'"),
              1);
}

// On a Mato Grosso installation an agency flagged for sending to APLIC needs its month and year.
class AgenciaMatoGrossoTest : public BancoAgenciaTest {
protected:
    static void SetUpTestSuite() {
        BancoAgenciaTest::SetUpTestSuite();
        // The state is read once, at start: the server starts again to see it.
        Session->Database()->ExecuteSql("UPDATE INFO_CLIENTE SET VERSAO_ESTADO = 'MT' WHERE ID = 1");
        Session->Server().Signal(SIGTERM);
        ASSERT_EQ(Session->Server().WaitExit(), 0);
        ASSERT_TRUE(Session->Server().StartListening({}, std::chrono::seconds(60)))
            << Session->Server().Console();
    }
};

TEST_F(AgenciaMatoGrossoTest, FlaggedAgencyNeedsMonthAndYear) {
    struct Case {
        const char* what;
        bool flagged;
        int month;
        int year;
        std::vector<TError> errors;
    };
    const std::vector<Case> cases = {
        {"flagged, neither",
         true,
         0,
         0,
         {{"ageMes", "O campo Mês de Envio para o APLIC está em branco. Favor preenchê-lo."},
          {"ageAno", "O campo Ano de Envio para o APLIC está em branco. Favor preenchê-lo."}}},
        {"flagged, no year",
         true,
         5,
         -1,
         {{"ageAno", "O campo Ano de Envio para o APLIC está em branco. Favor preenchê-lo."}}},
        {"flagged, both", true, 5, 2024, {}},
        {"not flagged", false, 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TJson body = Agency(1, "4321-0");
        body["enviarPlanejamento"] = c.flagged;
        body["ageMes"] = c.month;
        body["ageAno"] = c.year;
        const TAnswer answer = Send(kAgencia, "POST", body);
        if (c.errors.empty())
            EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        else
            ExpectErrors(answer, c.errors);
    }
}

}  // namespace banco_agencia_tests
