// The document frame's posting after the commit (TSave::PostApart), as the payment annulment
// declares it: a posting that fails leaves the annulment stored and answered, without the
// book-generation request, and the next annulment is numbered after it; a posting that works
// answers its request.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace payment_annulment_posting_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/pagamento/anulacao/";

class PaymentAnnulmentPostingTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        // The entity's bank accounts its documents move money on.
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO,"
            " PCASP_CODIGO) VALUES (0, 1, 'Conta 0', '11111190000') MATCHING (COC_CODIGO)");
        auto db = Session->Database();
        // Payment 1 (900.00) of liquidation 1 (1000.00) of commitment 73, in March 2024.
        for (const std::string& sql : std::vector<std::string>{
                 "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
                 " VALUES (970, 'Papelaria Norte', 'J', '11222333000181')",
                 "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                 " ORG_UNIDADE, ORG_DESCRICAO) VALUES (971, 971, 2024, 1, '02', '001', 'Obras')",
                 "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
                 " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1,"
                 " DES_C2, DES_C3, DES_C4, DES_C5, DES_C6, ID_ORGAO, FONTE_IDUSO, FONTE_RECURSOS)"
                 " VALUES (972, 1, 2024, 972, '02', '001', '04', '122', '0001', '2001', '3', '3',"
                 " '90', '30', '00', '00', 971, '1', '500')",
                 "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA,"
                 " CRE_CODIGO, ID_DESPESA, EMP_VALOR, EMP_DISPONIVEL, EMP_DISP_LIQUIDADO,"
                 " EMP_LIQUIDADO, EMP_TIPO_EMPENHO) VALUES (973, 73, 1, 2024, '2024-01-05', 970,"
                 " 972, 5000, 5000, 5000, 0, 1)",
                 "INSERT INTO CON_EMPENHO_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO,"
                 " EXE_ANO, IDUSO, FONTE, DESDOBRAMENTO, DRGRP_CODIGO, DRESP_CODIGO,"
                 " DESTREC_CODIGO) VALUES (9731, 973, 73, 1, 2024, 1, 500, 0, 1, 500, '0000000')",
                 "INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES) VALUES (2024, 1, 3)",
                 "INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO,"
                 " ENT_CODIGO, EXE_ANO, LIQ_MES, LIQ_DIA, LIQ_DATA, LIQ_VALOR, LIQ_VALOR_LIQUIDO)"
                 " VALUES (9731, 973, 1, 73, 1, 2024, 3, 1, '2024-03-01', 1000, 1000)",
                 "INSERT INTO CON_OP (ID, OP_NUMERO, EXE_ANO, ENT_CODIGO, OP_TIPO, EMP_N_NUMERO,"
                 " EMP_ANO, LIQ_NUMERO, PAG_NUMERO) VALUES (9731, 71, 2024, 1, 0, 73, 2024, 1, 1)",
                 "INSERT INTO CON_PAGAMENTO (ID, ID_LIQUIDACAO, ID_EMPENHO, PAG_NUMERO,"
                 " EMP_N_EMPENHO, LIQ_NUMERO, ENT_CODIGO, EXE_ANO, PAG_DATA, PAG_VALOR, PAG_MES,"
                 " PAG_DIA, ID_OP) VALUES (9731, 9731, 973, 1, 73, 1, 1, 2024, '2024-03-05', 900,"
                 " 3, 5, 9731)"})
            db->ExecuteSql(sql);
    }

    // An annulment on 15/03/2024 of AValue of payment 1, from one funding source.
    static TAnswer Save(double AValue) {
        const TJson body{{"idPagamento", 9731},
                         {"empNEmpenho", 73},
                         {"pagNumero", 1},
                         {"liqNumero", 1},
                         {"dataAnulacao", "15/03/2024"},
                         {"mesAnulacao", 3},
                         {"pagValorAnulado", AValue},
                         {"panuMotivo", "Pagamento em duplicidade"},
                         {"pagamentoFonteAnul", TJson::array({{{"tipo", "F"},
                                                               {"cocCodigo", 0},
                                                               {"iduso", 1},
                                                               {"fonte", 500},
                                                               {"desdobramento", 0},
                                                               {"anulado", AValue}}})}};
        return Answer(
            Session->Client().Post(kRoot, {{"competencia", "3"}}, body.dump(), "application/json"));
    }
    static std::string Stored() {
        const auto row = Session->Database()->GetValueFromSql(
            "SELECT LIST(PANU_NUMERO || ':' || PAG_VALOR_ANULADO, ' ') FROM (SELECT PANU_NUMERO,"
            " PAG_VALOR_ANULADO FROM CON_PAGAMENTO_ANUL ORDER BY PANU_NUMERO)");
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "" : it->second.AsString();
    }
};

TEST_F(PaymentAnnulmentPostingTest, AFailedPostingLeavesTheAnnulmentStoredAndAnsweredWithoutBooks) {
    struct TCase {
        bool Refused;  // the book-generation queue refuses every row
        double Value;
        std::string Stored;  // the annulments stored afterwards, "number:value"
    };
    const std::vector<TCase> cases = {{true, 100, "1:100.00"}, {false, 50, "1:100.00 2:50.00"}};
    auto db = Session->Database();
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Refused ? "refused" : "posted");
        if (c.Refused) {
            db->ExecuteSql("CREATE EXCEPTION TESTE_POSTAGEM_RECUSADA 'postagem recusada'");
            db->ExecuteSql(
                "CREATE TRIGGER TESTE_POSTAGEM_RECUSADA_BI FOR CON_NCLISTA_GERACAO"
                " BEFORE INSERT AS BEGIN EXCEPTION TESTE_POSTAGEM_RECUSADA; END");
        }
        const TAnswer saved = Save(c.Value);
        if (c.Refused) {
            db->ExecuteSql("DROP TRIGGER TESTE_POSTAGEM_RECUSADA_BI");
            db->ExecuteSql("DROP EXCEPTION TESTE_POSTAGEM_RECUSADA");
        }
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
        const TJson& data = saved.Body["data"];
        EXPECT_EQ(data.contains("processoContabilizacao"), !c.Refused) << data.dump();
        EXPECT_EQ(Stored(), c.Stored);
    }
    // The refused posting left no queue row behind; the posted one did.
    const auto rows =
        db->GetValueFromSql("SELECT COUNT(*) FROM CON_NCLISTA_GERACAO WHERE ID_TABELA = 16");
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows.begin()->second.AsString(), "1");
}

}  // namespace payment_annulment_posting_tests
