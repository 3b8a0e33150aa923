// The contract reports through the print job: the commitments by contract, the contract
// queries and the requisitions to liquidate, from contracts, amendments, appropriations,
// commitments, liquidations and payments saved in the domain tables (the stand-ins compute
// from them), and the internal-control system as a loopback stand-in.
#include <gtest/gtest.h>

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace contract_reports_tests {

using TJson = nlohmann::ordered_json;

class ContractReportsTest : public testing_support::TSessionSuite {
protected:
    static void Sql(const std::string& AText, std::vector<TFieldValue> AValues = {}) {
        Session->Database()->ExecuteSql(AText, AValues);
    }

    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        Sql("UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0)"
            " MATCHING (ENT_CODIGO)");
        Sql("UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (2, 'Câmara de Teste')"
            " MATCHING (ENT_CODIGO)");
        Sql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ, CRE_ATIVO)"
            " VALUES (15, 'Alfa Construções', 'J', '11111111000111', 'S')");
        Sql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CPF, CRE_ATIVO)"
            " VALUES (16, 'Beto Pereira', 'F', '22222222222', 'S')");
        const auto dotacao = [&](int AId, int AEntidade, int AAno, int ACodigo, const char* AOrgao) {
            Sql("INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
                " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2,"
                " DES_C3, DES_C4, DES_C5, DES_C6, FONTE_IDUSO, FONTE_RECURSOS, DES_CARACTERIZACAO)"
                " VALUES (?, ?, ?, ?, ?, '001', '04', '122', '0001', '2001', '3', '3', '90',"
                " '30', '00', '00', 1, '500', 'Material de consumo')",
                {AId, AEntidade, AAno, ACodigo, std::string(AOrgao)});
        };
        dotacao(501, 1, 2024, 10, "02");
        dotacao(502, 1, 2024, 11, "05");
        dotacao(503, 2, 2024, 10, "02");
        // Contract 1 (12/2024) of Alfa, contract 2 (7/2022) of Beto valued by its opening
        // balance, contract 3 (9/2024) of entity 2.
        const auto contrato = [&](int AId, const char* ANumero, int AAno, int AEntidade,
                                  int ACredor, const char* AData, const char* AVenc,
                                  const char* AValor, const char* ASaldo) {
            Sql("INSERT INTO CON_CONTRATO (ID, CONT_NUMERO, EXE_ANO, CONT_TIPO, ENT_CODIGO,"
                " CRED_CODIGO, CONT_DATA, CONT_DATA_VENC, CONT_VALOR, SALDO_INICIAL,"
                " CONT_OBJ_CONTRATO) VALUES (?, ?, ?, 1, ?, ?, ?, ?, ?, ?, 'Obra da escola')",
                {AId, std::string(ANumero), AAno, AEntidade, ACredor, std::string(AData),
                 std::string(AVenc), std::string(AValor), std::string(ASaldo)});
        };
        contrato(1, "12", 2024, 1, 15, "2024-01-05", "2024-06-30", "100000", "0");
        contrato(2, "7", 2022, 1, 16, "2022-02-01", "2023-12-31", "0", "1000");
        contrato(3, "9", 2024, 2, 16, "2024-01-02", "2024-12-31", "5000", "0");
        const auto empenho = [&](int AId, int ANumero, int AEntidade, int ACredor, int AContrato,
                                 const char* AValor, const char* AData, int ACodigo, int ADespesa) {
            Sql("INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CRE_CODIGO,"
                " DES_CODREDUZIDO, ID_DESPESA, EMP_DATA, EMP_VALOR, TDESP_CODIGO, EMP_TIPO_EMPENHO,"
                " EMP_HISTORICO, ID_CONTRATO) VALUES (?, ?, ?, 2024, ?, ?, ?, ?, ?, 1, 1,"
                " 'Execução do contrato', ?)",
                {AId, ANumero, AEntidade, ACredor, ACodigo, ADespesa, std::string(AData),
                 std::string(AValor), AContrato ? TFieldValue(AContrato) : TFieldValue()});
        };
        const auto fonte = [&](int AId, int AEmpenho, int ANumero, int AEntidade, int ADesdobra,
                               const char* AValor) {
            Sql("INSERT INTO CON_EMPENHO_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
                " IDUSO, FONTE, DESDOBRAMENTO, VALOR) VALUES (?, ?, ?, ?, 2024, 1, '500', ?, ?)",
                {AId, AEmpenho, ANumero, AEntidade, ADesdobra, std::string(AValor)});
        };
        // Commitment 1 on contract 1 in two splits; 2 on contract 1 after its due date; 3
        // without contract; 1 of entity 2 on contract 3.
        empenho(1001, 1, 1, 15, 1, "1000", "2024-01-10", 10, 501);
        fonte(1101, 1001, 1, 1, 1, "600");
        fonte(1102, 1001, 1, 1, 2, "400");
        empenho(1002, 2, 1, 15, 1, "500", "2024-07-01", 10, 501);
        fonte(1103, 1002, 2, 1, 1, "500");
        empenho(1003, 3, 1, 16, 0, "333", "2024-02-01", 10, 501);
        fonte(1104, 1003, 3, 1, 1, "333");
        empenho(1005, 1, 2, 16, 3, "200", "2024-01-14", 10, 503);
        fonte(1105, 1005, 1, 2, 1, "200");
        Sql("INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO,"
            " EXE_ANO, LIQ_DATA, LIQ_VALOR) VALUES (5001, 1001, 1, 1, 1, 2024, '2024-01-15', 400)");
        Sql("INSERT INTO CON_LIQUIDACAO_FONTE (ID, ID_LIQUIDACAO, EXE_ANO, IDUSO, FONTE,"
            " DESDOBRAMENTO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, VALOR)"
            " VALUES (5101, 5001, 2024, 1, '500', 1, 1, 1, 1, 400)");
        Sql("INSERT INTO CON_PAGAMENTO (ID, PAG_NUMERO, EMP_N_EMPENHO, LIQ_NUMERO, ENT_CODIGO,"
            " EXE_ANO, PAG_DATA, PAG_VALOR) VALUES (6001, 41, 1, 1, 1, 2024, '2024-01-20', 250)");
        Sql("INSERT INTO CON_PAGAMENTO_FONTE (ID, ID_PAGAMENTO, PAG_NUMERO, EMP_N_EMPENHO,"
            " EXE_ANO, ENT_CODIGO, LIQ_NUMERO, SEQ, TIPO, COC_CODIGO, IDUSO, FONTE,"
            " DESDOBRAMENTO, VALOR) VALUES (6101, 6001, 41, 1, 2024, 1, 1, 1, 'F', 11, 1, 500, 1, 250)");
        // An annulment of 100,00 of commitment 1's first split.
        Sql("INSERT INTO CON_EMPENHO_ANULACAO (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
            " ANU_CODIGO, ANU_DATA, ANU_VALOR) VALUES (3001, 1001, 1, 1, 2024, 1, '2024-01-18', 100)");
        Sql("INSERT INTO CON_EMPENHO_ANULACAO_FONTE (ID, ID_EMPENHO_ANUL, EXE_ANO, IDUSO, FONTE,"
            " DESDOBRAMENTO, ANU_CODIGO, EMP_N_EMPENHO, ENT_CODIGO, VALOR_ANULACAO)"
            " VALUES (3101, 3001, 2024, 1, '500', 1, 1, 1, 1, 100)");
        // Restos 123/2022 on contract 2, with a payment of 60,00 in the exercise.
        Sql("INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO,"
            " CRE_CODIGO, DES_CODREDUZIDO, DES_ORGAO, DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO,"
            " DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2, DES_C3, DES_C4, DES_C5, DES_C6,"
            " FONTE_IDUSO, FONTE_RECURSOS, EMP_DATA, EMP_VALOR, TDESP_CODIGO, EMP_TIPO_EMPENHO,"
            " ID_CONTRATO) VALUES (4001, 2024, 1, 123, 2022, 16, 10, '02', '001', '04', '122',"
            " '0001', '2001', '3', '3', '90', '30', '00', '00', 1, '500', '2022-05-05', 300, 1, 1, 2)");
        Sql("INSERT INTO CON_EMPENHO_RESTOS_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, EMP_ANO, EXE_ANO,"
            " ENT_CODIGO, IDUSO, FONTE, DESDOBRAMENTO, VALOR) VALUES (4101, 4001, 123, 2022, 2024, 1,"
            " 1, '500', 1, 300)");
        Sql("INSERT INTO CON_PAGAMENTO_RESTOS (ID, ID_EMPENHO, PAG_NUMERO, PAG_DATA, PAG_VALOR,"
            " EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_ANO) VALUES (4401, 4001, 77, '2024-01-26', 60,"
            " 123, 1, 2024, 2022)");
        Sql("INSERT INTO CON_PAGAMENTO_RESTOS_FONTE (ID, ID_PAGAMENTO, PAG_NUMERO, EMP_N_EMPENHO,"
            " EXE_ANO, EMP_ANO, ENT_CODIGO, SEQ, TIPO, COC_CODIGO, IDUSO, FONTE, DESDOBRAMENTO, VALOR)"
            " VALUES (4501, 4401, 77, 123, 2024, 2022, 1, 1, 'F', 11, 1, 500, 1, 60)");
    }

    static std::string Text(const TJson& ABody) {
        const TPrinted printed = Print(ABody);
        EXPECT_EQ(printed.Protocol.value("status", -1), 2)
            << ABody.dump() << "\n" << printed.Protocol.dump() << Session->Server().Console();
        return printed.Text;
    }

    static std::string Failure(const TJson& ABody) {
        const TPrinted printed = Print(ABody);
        EXPECT_EQ(printed.Protocol.value("status", -1), 4) << ABody.dump() << printed.Text;
        return printed.Protocol.value("responseContent", "");
    }

    // The arguments of the last call of the stand-in ANome.
    static std::string LastCall(const std::string& ANome) {
        const auto row = Session->Database()->GetValueFromSql(
            "SELECT FIRST 1 ARGUMENTOS FROM TORVANE_CHAMADAS_SUBSTITUTAS WHERE NOME = '" + ANome +
            "' ORDER BY ID DESC");
        return row.count("ARGUMENTOS") ? row.at("ARGUMENTOS").AsString() : std::string();
    }

    static bool Has(const std::string& AText, const std::string& AWhat) {
        return AText.find(AWhat) != std::string::npos;
    }
};

TEST_F(ContractReportsTest, CommitmentsByContractFollowOriginSplitAndEntities) {
    struct TCase {
        const char* Name;
        TJson Filter;
        std::vector<const char*> Listed, Left;
    };
    const std::vector<TCase> cases = {
        // Commitments of the exercise only: 1 and 2 of contract 12/2024, each payment read from
        // the exercise's payments; the commitment without contract and the restos left out.
        {"empenhos", {{"tEmpRelatorio", 0}},
         {"(Somente Empenhos)", "Contrato 12/2024 - Alfa Construções", " 1/2024 Ord", " 2/2024 Ord",
          "1.000,00", "100,00", "400,00", "250,00", "650,00", "41"},
         {"123/2022", "333,00", "Câmara", "Contrato 7/2022"}},
        // Restos only: 123/2022 of contract 7/2022, valued by its opening balance, paid from the
        // restos payments.
        {"restos", {{"tEmpRelatorio", 1}},
         {"(Somente Restos)", "Contrato 7/2022 - Beto Pereira", "1.000,00", "123/2022", "300,00",
          "60,00", "240,00", "77"},
         {" 1/2024 Ord", "Contrato 12/2024"}},
        // Both, no caption.
        {"ambos", {{"tEmpRelatorio", 2}}, {"123/2022", " 1/2024 Ord", " 2/2024 Ord"}, {"(Somente"}},
        // The split breaks commitment 1 into its two sources only for exactly "S".
        {"desdobrado", {{"tEmpRelatorio", 0}, {"separarfonterecursos", "S"}},
         {"600,00", "400,00"}, {"1.000,00 "}},
        {"s minúsculo", {{"tEmpRelatorio", 0}, {"separarfonterecursos", "s"}}, {"1.000,00"}, {"600,00"}},
        // Consolidated with both entities: entity 2's commitment on contract 9/2024.
        {"consolidado", {{"tEmpRelatorio", 0}, {"consolidado", 1}, {"strentidadesselecionadas", "1, 2"}},
         {"Contrato 9/2024", "200,00", "Contrato 12/2024"}, {}},
        // Consolidado 2 keeps the working entity for the range.
        {"consolidado 2", {{"tEmpRelatorio", 0}, {"consolidado", 2}, {"strentidadesselecionadas", "1,2"}},
         {"Contrato 12/2024"}, {"Contrato 9/2024"}},
        // A contract range of contract 3 alone, not consolidated: nothing of entity 1.
        {"faixa de contrato", {{"tEmpRelatorio", 2}, {"contrato1", "2"}, {"contrato2", "2"}},
         {"123/2022"}, {" 1/2024 Ord"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TJson body = {{"tagRelatorio", 157}, {"sintetico", 1}};
        body.update(c.Filter);
        const std::string text = Text(body);
        for (const char* what : c.Listed) EXPECT_TRUE(Has(text, what)) << what << "\n" << text;
        for (const char* what : c.Left) EXPECT_FALSE(Has(text, what)) << what << "\n" << text;
    }
    EXPECT_EQ(LastCall("SP_EMPENHO_CONTRATO"),
              "1,1,2024,00,99,000,999,0,999999999,0,999999999,0,1,99,2,2,,1,");
    // The synthetic list prints no payment line.
    const std::string sintetico = Text({{"tagRelatorio", 157}, {"sintetico", 0}});
    EXPECT_TRUE(Has(sintetico, " 1/2024 Ord")) << sintetico;
    EXPECT_FALSE(Has(sintetico, "Valor pago")) << sintetico;
}

TEST_F(ContractReportsTest, RangesTakeIntegersOnly) {
    struct TCase {
        int Tag;
        const char* Field;
        const char* Sent;
    };
    const std::vector<TCase> cases = {
        {157, "contrato1", "1 OR 1=1"},
        {157, "contrato2", "9)--"},
        {157, "ano1", "2024'"},
        {157, "desdobramento1", "1; DROP"},
        {157, "desdobramento2", "x"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Tag) + " " + c.Field);
        const std::string refusal = Failure({{"tagRelatorio", c.Tag}, {c.Field, c.Sent}});
        EXPECT_TRUE(Has(refusal, std::string("Valor inválido para ") + c.Field + ": '" + c.Sent + "'"))
            << refusal;
    }
}

}  // namespace contract_reports_tests
