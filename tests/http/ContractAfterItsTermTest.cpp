// A contract whose term has ended stays on the contract screen: its list, its detail in both
// forms and its closing term, entered through the amendments' route once the term is over.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>

#include "Session.hpp"

namespace contract_after_its_term_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/contrato/";

class ContractAfterItsTermTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        // The appropriation rule compares the request's exercise (2024) with the current year.
        setenv("TORVANE_TEST_CURRENT_YEAR", "2024", 1);
        TSessionSuite::SetUpTestSuite();
        unsetenv("TORVANE_TEST_CURRENT_YEAR");
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        for (const char* sql : {
                 "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ITENS_CONTRATO)"
                 " VALUES (1, 1, 0) MATCHING (ID)",
                 "INSERT INTO TI_CONTRATO_ASSUNTO (CODIGO, ASSUNTO) VALUES (1, 'Obras')",
                 "INSERT INTO TI_TIPO_CONTRATO (CONT_CODIGO, VERSAO, CONT_DESCRICAO)"
                 " VALUES (1, '00', 'Serviços')",
                 "UPDATE OR INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ,"
                 " CRE_CPF) VALUES (1, 'Construtora Alfa', 'J', '11222333000181', '')"
                 " MATCHING (CRE_CODIGO)",
                 "UPDATE OR INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO,"
                 " DES_ORGAO, DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT,"
                 " DES_C1, DES_C2, DES_C3, DES_C4, DES_C5, DES_C6) VALUES (9101, 1, 2024, 101,"
                 " '02', '001', '04', '122', '0001', '2001', '3', '3', '90', '39', '00', '00')",
             })
            db->ExecuteSql(sql);
    }

    // A contract of 2024 signed on 02/02/2024 whose term ended on 31/12/2024.
    static TJson Ended(const std::string& ANumero) {
        return {{"id", 0},
                {"contNumero", ANumero},
                {"exeAno", 2024},
                {"contTipo", 1},
                {"contTipoAplic", 1},
                {"contDataHomologacao", "01/02/2024"},
                {"contData", "02/02/2024"},
                {"contDataInscricao", "03/02/2024"},
                {"contDataVenc", "31/12/2024"},
                {"contDoeDataPublicacao", "04/02/2024"},
                {"contObjContrato", "Reforma da escola"},
                {"credCodigo", 1},
                {"contValor", 1000.0},
                {"saldoInicial", 0},
                {"contCodMoeda", 1},
                {"contDivida", 0},
                {"cdlicitacao", 1},
                {"cdcontratoLicit", 1},
                {"contLicitNumero", 1},
                {"contLicitAno", 2024},
                {"contLicitModalidade", 1},
                {"contDotacao",
                 TJson::array({{{"sequencia", 1}, {"desCodreduzido", 101},
                                {"exeAnoDotacao", 2024}, {"entCodigo", 1},
                                {"valorContratado", 500.0}, {"origem", "C"},
                                {"idDespesa", 9101}}})}};
    }
    static TAnswer Get(const std::string& APath) {
        return Answer(Session->Client().Get(kRoot + APath));
    }
    static TAnswer Post(const std::string& APath, const TJson& ABody) {
        return Answer(Session->Client().Post(kRoot + APath, ABody.dump(), "application/json"));
    }
};

TEST_F(ContractAfterItsTermTest, AnEndedContractIsListedDetailedAndTakesItsClosingTerm) {
    const TAnswer saved = Post("", Ended("71"));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const int id = saved.Body["data"]["id"];
    const std::string key = std::to_string(id);

    // Both forms of the detail answer it, with its own dates.
    for (const std::string form : {"detalhe/", "aditivo/"}) {
        SCOPED_TRACE(form);
        const TAnswer shown = Get(form + "?id=" + key);
        ASSERT_EQ(shown.Status, 200) << shown.Body.dump();
        EXPECT_EQ(shown.Body["data"]["nrContrato"], "71/2024");
        EXPECT_EQ(shown.Body["data"]["contData"], "02/02/2024");
        EXPECT_EQ(shown.Body["data"]["contDataVenc"], "31/12/2024");
    }
    const TAnswer list = Get("?contNumero=71");
    ASSERT_EQ(list.Status, 200) << list.Body.dump();
    ASSERT_EQ(list.Body["data"]["conContratos"].size(), 1u) << list.Body.dump();
    EXPECT_EQ(list.Body["data"]["conContratos"][0]["id"], id);

    // Its closing term at its due date, entered after the term: stored and shown by the detail.
    const TJson closing = {{"natureza", "TE"}, {"numAditivo", 1}, {"exeAditivo", 2024},
                           {"dataVencimento", "31/12/2024"}};
    const TAnswer closed = Post("aditivo/", {{"id", id}, {"contAditivo", {closing}}});
    ASSERT_EQ(closed.Status, 200) << closed.Body.dump();
    const TAnswer after = Get("aditivo/?id=" + key);
    ASSERT_EQ(after.Status, 200) << after.Body.dump();
    ASSERT_EQ(after.Body["data"]["contAditivo"].size(), 1u) << after.Body.dump();
    EXPECT_EQ(after.Body["data"]["contAditivo"][0]["natureza"], "TE");
    EXPECT_EQ(after.Body["data"]["contAditivo"][0]["dataVencimento"], "31/12/2024");
    EXPECT_EQ(after.Body["data"]["cfgContratoAditivado"], true);

    // A second contract of the same number is still refused: the duplicate check sees it too.
    const TAnswer again = Post("", Ended("71"));
    EXPECT_EQ(again.Status, 400) << again.Body.dump();
    EXPECT_NE(again.Body.dump().find("Este contrato já existe, não pode ser incluído novamente."),
              std::string::npos)
        << again.Body.dump();
}

}  // namespace contract_after_its_term_tests
