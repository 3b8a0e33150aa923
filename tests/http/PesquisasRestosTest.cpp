#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "Session.hpp"
#include "framework/ClientData.hpp"

// The restos searches and the extra-budget selections of
// "api/v1/torvane/contabil/pesquisas", over the stand-ins of the customers' procedures.
namespace pesquisas_restos_tests {

using TJson = nlohmann::ordered_json;

const std::string kPrefix = "/api/v1/torvane/contabil/pesquisas/";

class PesquisasRestosTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        auto db = Session->Database();
        for (const std::string& sql : kFixture) db->ExecuteSql(sql);
    }

    // A request in the context of entity 1, exercise 2024 and the given month.
    static TAnswer Get(const std::string& APath, int AMonth = 1, int AExercise = 2024) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(10, 0);
        client.set_bearer_token_auth(Session->Token());
        return Answer(client.Get(kPrefix + APath, {{"entidade", "1"},
                                                   {"idusuario", "1"},
                                                   {"exercicio", std::to_string(AExercise)},
                                                   {"competencia", std::to_string(AMonth)}}));
    }
    static std::vector<TJson> Rows(const TAnswer& AAnswer, const char* AMember) {
        std::vector<TJson> rows;
        if (AAnswer.Body.is_object() && AAnswer.Body["data"].is_object() &&
            AAnswer.Body["data"].contains(AMember))
            for (const TJson& row : AAnswer.Body["data"][AMember]) rows.push_back(row);
        return rows;
    }
    static std::set<int> Ints(const std::vector<TJson>& ARows, const char* AMember) {
        std::set<int> values;
        for (const TJson& row : ARows) values.insert(row[AMember].get<int>());
        return values;
    }

    inline static const std::vector<std::string> kFixture = {
        "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME) VALUES (801, 'Construtora Sul')",
        "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME) VALUES (802, 'Gráfica Norte')",
        // Restos commitments 100 (creditor 801, from 2022) and 200 (802, from 2023).
        "INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO,"
        " CRE_CODIGO, DES_CODREDUZIDO, DES_ORGAO, DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO,"
        " DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2, DES_C3, DES_C4, DES_C5) VALUES (10, 2024, 1,"
        " 100, 2022, 801, 33, '02', '01', '04', '122', '0002', '2001', '3', '3', '90', '39',"
        " '01')",
        "INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO,"
        " CRE_CODIGO, DES_CODREDUZIDO, DES_ORGAO, DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO,"
        " DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2, DES_C3, DES_C4, DES_SUBELEMENTO) VALUES"
        " (20, 2024, 1, 200, 2023, 802, 34, '02', '01', '04', '122', '0002', '2001', '3', '3',"
        " '90', '30', '16')",
        // Commitment 100 carries 100.00 unprocessed and 10.00 processed of source 1 500 0.
        "INSERT INTO CON_EMPENHO_RESTOS_FONTE (ID, ID_EMPENHO, DRESP_CODIGO, DRGRP_CODIGO,"
        " DESTREC_CODIGO, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO, IDUSO, FONTE,"
        " DESDOBRAMENTO, VALOR, PROCESSADO) VALUES (1, 10, 1, 2, '0000', 2024, 1, 100, 2022, 1,"
        " 500, 0, 100, 10)",
        "INSERT INTO TBO_DESDOBRAMENTO_FONTE (CODIGO, EXE_ANO, VERSAO_ESTADO, DESCRICAO)"
        " SELECT 0, 2024, V.VERSAO, 'Recursos livres' FROM (SELECT 'MS' AS VERSAO FROM"
        " RDB$DATABASE UNION SELECT 'MT' FROM RDB$DATABASE UNION SELECT COALESCE((SELECT FIRST 1"
        " VERSAO_ESTADO FROM INFO_CLIENTE ORDER BY ID), '') FROM RDB$DATABASE) V",
        "INSERT INTO CON_EMPENHO_RESTOS_FONTE (ID, ID_EMPENHO, DRESP_CODIGO, DRGRP_CODIGO,"
        " DESTREC_CODIGO) VALUES (2, 20, 1, 2, '0000')",
        // Commitment 100: liquidation 1 in two shares, liquidation 2 annulled whole, the
        // processed balance of its source (liquidation 0); commitment 200: liquidation 3.
        "INSERT INTO CON_LIQUIDACAO_RESTOS (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO,"
        " ENT_CODIGO, EXE_ANO, EMP_ANO, LIQ_DATA, LIQ_VALOR, LIQ_HISTORICO) VALUES (901, 10, 1,"
        " 100, 1, 2024, 2022, '2024-03-05', 75, 'Medição')",
        "INSERT INTO CON_LIQUIDACAO_RESTOS_FONTE (ID, ID_LIQUIDACAO, LIQ_NUMERO, EMP_N_EMPENHO,"
        " ENT_CODIGO, EXE_ANO, EMP_ANO, IDUSO, FONTE, DESDOBRAMENTO, VALOR) VALUES (9011, 901, 1,"
        " 100, 1, 2024, 2022, 1, 500, 0, 50)",
        "INSERT INTO CON_LIQUIDACAO_RESTOS_FONTE (ID, ID_LIQUIDACAO, LIQ_NUMERO, EMP_N_EMPENHO,"
        " ENT_CODIGO, EXE_ANO, EMP_ANO, IDUSO, FONTE, DESDOBRAMENTO, VALOR) VALUES (9012, 901, 1,"
        " 100, 1, 2024, 2022, 1, 501, 0, 25)",
        "INSERT INTO CON_LIQUIDACAO_RESTOS (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO,"
        " ENT_CODIGO, EXE_ANO, EMP_ANO, LIQ_DATA, LIQ_VALOR) VALUES (902, 10, 2, 100, 1, 2024,"
        " 2022, '2024-04-01', 40)",
        "INSERT INTO CON_LIQUIDACAO_RESTOS_FONTE (ID, ID_LIQUIDACAO, LIQ_NUMERO, EMP_N_EMPENHO,"
        " ENT_CODIGO, EXE_ANO, EMP_ANO, IDUSO, FONTE, DESDOBRAMENTO, VALOR) VALUES (9021, 902, 2,"
        " 100, 1, 2024, 2022, 1, 500, 0, 40)",
        "INSERT INTO CON_LIQUIDACAO_RESTOS_ANUL (ID, LANU_CODIGO, LIQ_NUMERO, EMP_N_EMPENHO,"
        " ENT_CODIGO, EXE_ANO, EMP_ANO, ID_LIQUIDACAO, LANU_VALOR) VALUES (9022, 1, 2, 100, 1,"
        " 2024, 2022, 902, 40)",
        "INSERT INTO CON_LIQUIDACAO_RES_ANUL_FONTE (ID, ID_LIQUIDACAOANUL, LANU_CODIGO,"
        " LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_ANO, IDUSO, FONTE, DESDOBRAMENTO,"
        " VALOR_ANULACAO) VALUES (9023, 9022, 1, 2, 100, 1, 2024, 2022, 1, 500, 0, 40)",
        "INSERT INTO CON_LIQUIDACAO_RESTOS (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO,"
        " ENT_CODIGO, EXE_ANO, EMP_ANO, LIQ_DATA, LIQ_VALOR) VALUES (903, 20, 3, 200, 1, 2024,"
        " 2023, '2024-06-20', 80)",
        "INSERT INTO CON_LIQUIDACAO_RESTOS_FONTE (ID, ID_LIQUIDACAO, LIQ_NUMERO, EMP_N_EMPENHO,"
        " ENT_CODIGO, EXE_ANO, EMP_ANO, IDUSO, FONTE, DESDOBRAMENTO, VALOR) VALUES (9031, 903, 3,"
        " 200, 1, 2024, 2023, 2, 700, 0, 80)",
        "INSERT INTO CON_PAGAMENTO_RESTOS (ID, ID_EMPENHO, PAG_DATA) VALUES (1, 10, '2024-03-01')",
        "INSERT INTO CON_PAGAMENTO_RESTOS (ID, ID_EMPENHO, PAG_DATA) VALUES (2, 10, '2024-03-20')",
        "INSERT INTO CON_REMESSA_BANCO_ITENS (ID, ID_REMESSA, EMP_N_EMPENHO, EXE_ANO, ENT_CODIGO,"
        " LIQ_NUMERO, EMP_ANO) VALUES (1, 41, 100, 2024, 1, 1, 2022)",
        "INSERT INTO CON_REMESSA_BANCO_ITENS (ID, ID_REMESSA, EMP_N_EMPENHO, EXE_ANO, ENT_CODIGO,"
        " LIQ_NUMERO, EMP_ANO) VALUES (2, 42, 100, 2024, 1, 1, 2022)",
        // Account movement: account type 1001 receives 4,00 (source 1.500) on 10/01/2024 and
        // 6,00 (source 1.501) on 30/06/2024 in entity 1, 20,00 on 31/12/2024 in entity 2, and
        // 100,00 in entity 2's 2023, which 2024 does not take in.
        "INSERT INTO CON_LANC_MOV_EXTRA_RECEITA (ID, MOV_NLANC, EXE_ANO, ENT_CODIGO, TCE_CODIGO,"
        " MOV_DATA, MOV_HISTORICO, MOV_VALOR, MOV_TIPO, FONTE_IDUSO, FONTE_RECURSOS,"
        " DESDOBRAMENTO_FONTE) VALUES (701, 701, 2024, 1, 1001, '2024-01-10', 'Caução', 4, 'N',"
        " 1, '500', 0)",
        "INSERT INTO CON_LANC_MOV_EXTRA_RECEITA (ID, MOV_NLANC, EXE_ANO, ENT_CODIGO, TCE_CODIGO,"
        " MOV_DATA, MOV_HISTORICO, MOV_VALOR, MOV_TIPO, FONTE_IDUSO, FONTE_RECURSOS,"
        " DESDOBRAMENTO_FONTE) VALUES (702, 702, 2024, 1, 1001, '2024-06-30', 'Caução', 6, 'N',"
        " 1, '501', 0)",
        "INSERT INTO CON_LANC_MOV_EXTRA_RECEITA (ID, MOV_NLANC, EXE_ANO, ENT_CODIGO, TCE_CODIGO,"
        " MOV_DATA, MOV_HISTORICO, MOV_VALOR, MOV_TIPO, FONTE_IDUSO, FONTE_RECURSOS,"
        " DESDOBRAMENTO_FONTE) VALUES (703, 703, 2024, 2, 1001, '2024-12-31', 'Caução', 20, 'N',"
        " 1, '500', 0)",
        "INSERT INTO CON_LANC_MOV_EXTRA_RECEITA (ID, MOV_NLANC, EXE_ANO, ENT_CODIGO, TCE_CODIGO,"
        " MOV_DATA, MOV_HISTORICO, MOV_VALOR, MOV_TIPO) VALUES (704, 704, 2023, 2, 1001,"
        " '2023-05-05', 'Caução', 100, 'N')",
        // Entries: an annulled extra-budget payment, a never annulled one, an interference
        // received (its type, 9001 below, is an interference) annulled.
        "INSERT INTO CON_LANC_MOVIMENTO_EXTRA (ID, MOV_NLANC, EXE_ANO, ENT_CODIGO, MOV_HISTORICO,"
        " MOV_VALOR, DATA_ANULACAO) VALUES (501, 501, 2024, 1, 'Pagamento anulado', 10,"
        " '2024-02-01')",
        "INSERT INTO CON_LANC_MOVIMENTO_EXTRA (ID, MOV_NLANC, EXE_ANO, ENT_CODIGO, MOV_HISTORICO,"
        " MOV_VALOR) VALUES (502, 502, 2024, 1, 'Pagamento', 20)",
        "INSERT INTO CON_LANC_MOV_EXTRA_RECEITA (ID, MOV_NLANC, EXE_ANO, ENT_CODIGO, TCE_CODIGO,"
        " MOV_HISTORICO, MOV_VALOR, DATA_ANULACAO) VALUES (601, 601, 2024, 1, 9001,"
        " 'Interferência', 30, '2024-02-02')",
        // Accounts: interference accounts 71 (active), 72 (deactivated on 31/01/2024) and 73
        // (deactivated on 30/01/2024); extra-budget accounts of 2024; bank accounts.
        "INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, INTERFINAN) VALUES (9001, 1)",
        "INSERT INTO CON_PLN_CONTAS_EXTRA (PNL_CODREDUZIDO, ENT_CODIGO, PNL_CODIGO_FORMATADO,"
        " PNL_DESCRICAO, PNL_TIPO) VALUES (71, 1, '4.5.1.1', 'Interferência ativa', 9001)",
        "INSERT INTO CON_PLN_CONTAS_EXTRA (PNL_CODREDUZIDO, ENT_CODIGO, PNL_CODIGO_FORMATADO,"
        " PNL_DESCRICAO, PNL_TIPO, DATA_INATIVACAO) VALUES (72, 1, '4.5.1.2', 'No fim do mês',"
        " 9001, '2024-01-31')",
        "INSERT INTO CON_PLN_CONTAS_EXTRA (PNL_CODREDUZIDO, ENT_CODIGO, PNL_CODIGO_FORMATADO,"
        " PNL_DESCRICAO, PNL_TIPO, DATA_INATIVACAO) VALUES (73, 1, '4.5.1.3', 'Na véspera',"
        " 9001, '2024-01-30')",
        // Extra-budget accounts 81 (consignments), 82 (outside the PCASP groups) and 83, whose
        // type posts outside the groups but, from its 2024 adjustment on, to a realizable one.
        "INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, PCASP_CODIGO, TCE_DUODECIMO,"
        " TCE_OBRIG_PATR) VALUES (9081, '218810101', 0, 0)",
        "INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, PCASP_CODIGO) VALUES (9082, '311110101')",
        "INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, PCASP_CODIGO) VALUES (9083, '311110101')",
        "INSERT INTO CON_TIPO_CONTA_EXTRA_AJUSTES (TCE_CODIGO, EXE_ANO, PCASP_CODIGO)"
        " VALUES (9083, 2024, '113810101')",
        // In 2025 the consignments' type too posts outside the groups: no account is offered.
        "INSERT INTO CON_TIPO_CONTA_EXTRA_AJUSTES (TCE_CODIGO, EXE_ANO, PCASP_CODIGO)"
        " VALUES (9081, 2025, '311110102')",
        "INSERT INTO CON_PLN_CONTAS_EXTRA (PNL_CODREDUZIDO, ENT_CODIGO, PNL_CODIGO_FORMATADO,"
        " PNL_DESCRICAO, PNL_TIPO) VALUES (81, 1, '2.1.8.8', 'Consignações', 9081)",
        "INSERT INTO CON_PLN_CONTAS_EXTRA (PNL_CODREDUZIDO, ENT_CODIGO, PNL_CODIGO_FORMATADO,"
        " PNL_DESCRICAO, PNL_TIPO) VALUES (82, 1, '3.1.1.1', 'Fora do PCASP', 9082)",
        "INSERT INTO CON_PLN_CONTAS_EXTRA (PNL_CODREDUZIDO, ENT_CODIGO, PNL_CODIGO_FORMATADO,"
        " PNL_DESCRICAO, PNL_TIPO) VALUES (83, 1, '1.1.3.8', 'Ajustada em 2024', 9083)",
        "INSERT INTO CON_BANCO (BAN_CODIGO, BAN_NOME) VALUES (1, 'Banco do Brasil')",
        "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, COC_AGENCIA,"
        " COC_CONTA, BAN_CODIGO, CONTA_UNIDADEGESTORA, PCASP_CODIGO) VALUES (91, 1, 'Movimento', '1234',"
        " '5678-9', 1, 'S', '11111190000')",
        "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, COC_AGENCIA,"
        " COC_CONTA, BAN_CODIGO, CONTA_UNIDADEGESTORA, PCASP_CODIGO) VALUES (92, 1, 'Outra unidade', '1234',"
        " '1111-1', 1, 'N', '11111190000')",
    };
};

// Every route: a fixture row, nothing found, and a failure with the route's own text.
TEST_F(PesquisasRestosTest, EveryRouteAnswersItsRowsAndItsTexts) {
    struct Case {
        std::string found;
        const char* member;
        std::string nothing;
        int nothingStatus;
        std::string nothingError;  // 400 only
        std::string failing;
        std::string failureText;
        std::string failureError;
    };
    const std::vector<Case> cases = {
        // every selection code gives the exercise's restos: 2025 has none
        {"restos/credor?tag=7", "conEmpenhoRestosCredors", "restos/credor?tag=8", 200, "",
         "restos/credor", "Falha ao requisitar a pesquisa", "O query params tag é obrigatório"},
        {"restos/credor/lote", "conEmpenhoRestosCredors", "restos/credor/lote?credores=999", 200,
         "", "restos/credor/lote?data1=31/13/2024", "Falha ao requisitar a pesquisa",
         "Data inválida '31/13/2024'"},
        {"restos/saldoliquidacao?idempenho=10&liqNumero=1", "spConLiquidacaorestoss",
         "restos/saldoliquidacao?idempenho=99&liqNumero=1", 200, "",
         "restos/saldoliquidacao?idempenho=0",
         "Falha ao requisitar o saldo de liquidação de restos",
         "O query params liqNumero é obrigatório"},
        {"conselmovextra?conta1=1000&conta2=1002", "conSelMovExtras",
         "conselmovextra?conta1=2000&conta2=2002", 400,
         "Não foi encontrado nenhum registro para a conta selecionada.",
         "conselmovextra?conta1=1000", "Falha ao requisitar os dados da conta selecionada ",
         "O query params conta2 é obrigatório"},
        {"contaextraanulacao?tagrelatorio=211", "selLancmovextraArray",
         "contaextraanulacao?tagrelatorio=209", 400,
         "Não foi encontrado nenhum registro para o filtro de Nota de Anulação de Receita "
         "Extra-Orçamentária.",
         "contaextraanulacao", "Falha ao requisitar o filtro de ",
         "O query params tagrelatorio é obrigatório"},
        {"contapagamentoanulacao?tagrelatorio=100", "tiClassificacaoExtraArray",
         "contapagamentoanulacao?tagrelatorio=49", 400,
         // asked for in exercise 2025, whose types post outside the groups
         "Não foi encontrado nenhum registro para o filtro  das contas de Extra-Orçamentários .",
         "contapagamentoanulacao?tagrelatorio=x", "Falha ao requisitar o filtro ",
         "O parâmetro tagrelatorio deve ser um número inteiro: 'x'"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.found);
        const TAnswer found = Get(c.found);
        EXPECT_EQ(found.Status, 200) << found.Body.dump();
        EXPECT_FALSE(Rows(found, c.member).empty()) << found.Body.dump();

        const bool nextExercise = c.nothing.find("tagrelatorio=49") != std::string::npos ||
                                  c.nothing.find("tag=8") != std::string::npos;
        const TAnswer nothing = Get(c.nothing, 1, nextExercise ? 2025 : 2024);
        EXPECT_EQ(nothing.Status, c.nothingStatus) << nothing.Body.dump();
        if (c.nothingStatus == 200) {
            EXPECT_EQ(nothing.Body["status"], true);
            EXPECT_EQ(nothing.Body["data"], TJson::object());
        } else {
            EXPECT_EQ(nothing.Body["status"], false);
            EXPECT_EQ(nothing.Body["error"], c.nothingError);
        }

        const TAnswer failing = Get(c.failing);
        EXPECT_EQ(failing.Status, 400);
        EXPECT_EQ(failing.Body["data"], c.failureText) << failing.Body.dump();
        EXPECT_EQ(failing.Body["error"], c.failureError);
    }
}

TEST_F(PesquisasRestosTest, OrdinaryRestosSearchChecksItsTagAndReadsTheEntitysRows) {
    const TAnswer answer = Get("restos/credor?tag=7");
    const std::vector<TJson> rows = Rows(answer, "conEmpenhoRestosCredors");
    // One row per source of the entity's restos commitments, with what the documents did.
    ASSERT_EQ(rows.size(), 2u) << answer.Body.dump();
    EXPECT_EQ(Ints(rows, "nempenho"), (std::set<int>{100, 200}));
    for (const TJson& row : rows) {
        if (row["nempenho"] != 100)
            continue;
        EXPECT_EQ(row["credor"], "Construtora Sul");
        EXPECT_EQ(row["codcredor"], 801);
        EXPECT_EQ(row["empAno"], 2022);
        EXPECT_EQ(row["fonteRecursos"], "1500");
        EXPECT_EQ(row["valor"], 110.0);  // unprocessed and processed
        // processed 10, liquidations of the source 50 + 40, less the 40 annulled
        EXPECT_EQ(row["valorLiquidado"], 60.0);
        EXPECT_EQ(row["valorPago"], 0.0);
        EXPECT_EQ(row["valorApagar"], 60.0);
        EXPECT_EQ(row["liqNumero"], 2);  // the latest liquidation
        EXPECT_EQ(row["liqData"], "01/04/2024");
        EXPECT_EQ(row["dotacao"], "02.01-04.122.0002.2001-3.3.90.39.01");
    }
    for (const char* tag : {"0", "-1"}) {
        const TAnswer refused = Get(std::string("restos/credor?tag=") + tag);
        EXPECT_EQ(refused.Status, 400);
        EXPECT_EQ(refused.Body["error"], "O valor informado para a tag é inválido.");
    }
}

TEST_F(PesquisasRestosTest, LotSearchListsEachLiquidationWithItsPaymentAndRemittance) {
    const TAnswer all = Get("restos/credor/lote");
    const std::vector<TJson> rows = Rows(all, "conEmpenhoRestosCredors");
    // The liquidation annulled whole (0.00 to pay) is left out.
    ASSERT_EQ(rows.size(), 4u) << all.Body.dump();
    EXPECT_EQ(Ints(rows, "nliquidacao"), (std::set<int>{0, 1, 3}));
    for (const TJson& row : rows) {
        if (row["nempenho"] == 100 && row["nliquidacao"] == 1) {
            // Two shares of one liquidation: both count the group.
            EXPECT_EQ(row["cclNumero"], "2210002");
            EXPECT_EQ(row["remessa"], 42);
            EXPECT_EQ(row["dataDagamento"], "20/03/2024");
            EXPECT_EQ(row["dotacao"], "02.01-04.122.0002.2001-3.3.90.39.01");
            EXPECT_EQ(row["credor"], "Construtora Sul");
            EXPECT_EQ(row["codcredor"], nullptr) << "the creditor code is not answered";
            EXPECT_EQ(row["idLiquidacao"], 901);
            EXPECT_TRUE(row["fonte"] == "1500" || row["fonte"] == "1501") << row.dump();
        }
        if (row["nempenho"] == 200) {
            EXPECT_EQ(row["cclNumero"], "2320001");
            EXPECT_EQ(row["remessa"], nullptr);
            EXPECT_EQ(row["dataDagamento"], "");
            EXPECT_EQ(row["dotacao"], "02.01-04.122.0002.2001-3.3.90.30.16");
            EXPECT_EQ(row["idLiquidacao"], 903);
            EXPECT_EQ(row["fonte"], "2700");
        }
    }
    struct Case {
        const char* query;
        std::set<int> liquidations;
    };
    const std::vector<Case> cases = {
        {"?data1=01/03/2024&data2=31/03/2024", {0, 1}},
        {"?data1=01/03/2024", {0}},  // an open bound is never true: only liquidation 0
        {"?credores=802", {3}},
        {"?empenhos=100&remessas=42", {1}},
        {"?empenhos=100-150", {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const TAnswer answer = Get(std::string("restos/credor/lote") + c.query);
        EXPECT_EQ(Ints(Rows(answer, "conEmpenhoRestosCredors"), "nliquidacao"), c.liquidations)
            << answer.Body.dump();
    }
}

TEST_F(PesquisasRestosTest, LiquidationBalanceChecksTheCommitmentAfterReadingBoth) {
    const TAnswer answer = Get("restos/saldoliquidacao?idempenho=10&liqNumero=1");
    const std::vector<TJson> rows = Rows(answer, "spConLiquidacaorestoss");
    ASSERT_EQ(rows.size(), 1u) << answer.Body.dump();
    EXPECT_EQ(rows[0]["fonte"], 500);
    EXPECT_EQ(rows[0]["valor"], 100.0);
    // Liquidation 1 itself took 50 of the source; liquidation 2 took 40, annulled whole.
    EXPECT_EQ(rows[0]["liqValor"], 50.0);
    EXPECT_EQ(rows[0]["liquidado"], 0.0);
    EXPECT_EQ(rows[0]["anulLiq"], 40.0);
    EXPECT_EQ(rows[0]["aliquidar"], 100.0);
    EXPECT_EQ(rows[0]["descricao"], "Recursos livres");
    // A new liquidation has the unprocessed value less liquidation 1's 75.
    const TAnswer fresh = Get("restos/saldoliquidacao?idempenho=10&liqNumero=0");
    const std::vector<TJson> freshRows = Rows(fresh, "spConLiquidacaorestoss");
    ASSERT_EQ(freshRows.size(), 1u) << fresh.Body.dump();
    EXPECT_EQ(freshRows[0]["aliquidar"], 25.0);
    EXPECT_EQ(freshRows[0]["liqValor"], 0.0);
    const TAnswer refused = Get("restos/saldoliquidacao?idempenho=0&liqNumero=1");
    EXPECT_EQ(refused.Body["error"], "O valor informado para o idempenho é inválido.");
}

TEST_F(PesquisasRestosTest, AccountMovementTakesItsDefaultsAndTheGivenEntities) {
    struct Case {
        const char* query;
        std::set<int> balances;
    };
    const std::vector<Case> cases = {
        // the exercise's whole year, entity 1 alone, options N, S, N: the balance at its end
        {"", {10}},
        {"&separarFonte=%20%20&demonstrarNota=%20&contabilizado=", {10}},
        {"&entidades=,1,2,", {10, 20}},
        // a balance per funding source
        {"&separarFonte=S", {4, 6}},
        // the balance at the period's end: in January entity 2 has not moved yet
        {"&data1=01/02/2024&data2=12/31/2024&entidades=,1,2,", {10, 20}},
        {"&data1=01/01/2024&data2=01/31/2024&entidades=,1,2,", {4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.query);
        const TAnswer answer = Get(std::string("conselmovextra?conta1=1001&conta2=1001") + c.query);
        std::set<int> balances;
        for (const TJson& row : Rows(answer, "conSelMovExtras"))
            balances.insert(static_cast<int>(row["saldo"].get<double>()));
        EXPECT_EQ(balances, c.balances) << answer.Body.dump();
    }
    // A code that is no number is refused by the procedure.
    const TAnswer refused = Get("conselmovextra?conta1=abc&conta2=1");
    EXPECT_EQ(refused.Status, 400);
    EXPECT_EQ(refused.Body["data"], "Falha ao requisitar os dados da conta selecionada ");
}

TEST_F(PesquisasRestosTest, ReportTagsChooseEntriesAndAccounts) {
    struct EntryCase {
        const char* tag;
        std::set<int> entries;
    };
    for (const EntryCase& c : std::vector<EntryCase>{{"211", {501}},       // annulled only
                                                     {"215", {501, 502}},  // every entry
                                                     {"210", {601}}}) {    // interferences
        SCOPED_TRACE(c.tag);
        const TAnswer answer = Get(std::string("contaextraanulacao?tagrelatorio=") + c.tag);
        EXPECT_EQ(Ints(Rows(answer, "selLancmovextraArray"), "nlanc"), c.entries)
            << answer.Body.dump();
    }
    // Any other tag reads the receipts with an empty title: entity 1 has none in 2023.
    const TAnswer other = Get("contaextraanulacao?tagrelatorio=300", 1, 2023);
    EXPECT_EQ(other.Body["error"], "Não foi encontrado nenhum registro para o filtro de .");

    struct AccountCase {
        const char* tag;
        int exercise;
        std::set<int> accounts;
    };
    // January 2024: the interference account deactivated on the month end itself is offered,
    // the one deactivated the day before is not (outside MS every account of the chart is one);
    // from 2019 on only PCASP 2188 or 1138 (83 by its adjustment of 2024); in 2018 every account
    // of the chart active in January.
    const bool mt = TLibFunctions::getVersaoEstado() == "MT";
    const bool ms = TLibFunctions::getVersaoEstado() == "MS";
    for (const AccountCase& c : std::vector<AccountCase>{{"210", 2024,
                                                          ms ? std::set<int>{71, 72}
                                                             : std::set<int>{71, 72, 81, 82, 83}},
                                                         {"49", 2024, {81, 83}},
                                                         {"49", 2018,
                                                          mt ? std::set<int>{81}
                                                             : std::set<int>{71, 72, 73, 81, 82, 83}},
                                                         {"213", 2024, {91}}}) {
        SCOPED_TRACE(std::string(c.tag) + "/" + std::to_string(c.exercise));
        const TAnswer answer =
            Get(std::string("contapagamentoanulacao?tagrelatorio=") + c.tag, 1, c.exercise);
        const std::vector<TJson> rows = Rows(answer, "tiClassificacaoExtraArray");
        EXPECT_EQ(Ints(rows, "pnlCodreduzido"), c.accounts) << answer.Body.dump();
        if (c.accounts == std::set<int>{91}) {
            EXPECT_EQ(rows[0]["pnlCodigoFormatado"], "Ag. 1234 - C/c: 5678-9");
        }
    }
    const TAnswer banks = Get("contapagamentoanulacao?tagrelatorio=100", 1, 2025);
    EXPECT_EQ(Rows(banks, "tiClassificacaoExtraArray").size(), 1u) << "bank accounts have no year";
}

}  // namespace pesquisas_restos_tests
