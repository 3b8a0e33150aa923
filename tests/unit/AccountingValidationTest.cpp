// The accounting checks and text helpers: the pure ones as tables, the ones that read the
// database over a fresh database with the program's schema and a few rows that show each case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRequests.hpp"
#include "domain/accounting/LibValida.hpp"
#include "server/core/RequestContent.hpp"
#include "support/SchemaDatabaseTest.hpp"

namespace accounting_validation_tests {

using test_database::TEngine;

TEST(AccountingValidation, ReinfStatusCountsAsSentByItsLastTwoDigits) {
    struct TCase {
        int Status;
        bool Inserir;
        bool Sent;
    };
    const TCase cases[] = {
        {1092, false, true}, {1092, true, false}, {3000, true, true},  {3000, false, false},
        {9, false, true},    {1170, true, true},  {2191, false, true}, {1190, true, true},
        {1093, false, false}, {1200, false, false}, {1209, true, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Status) + (c.Inserir ? " inserindo" : ""));
        EXPECT_EQ(TLibValida::ReinfFiltroByStatus(c.Status, c.Inserir), c.Sent);
    }
}

// Only the first 11 (14) digits count, so digits after a valid number do not spoil it; a
// number of one repeated digit is refused although its check digits match.
TEST(AccountingValidation, CpfAndCnpjCheckTheirDigits) {
    struct TCase {
        const char* Number;
        bool Cpf;
        bool Cnpj;
    };
    const TCase cases[] = {
        {"529.982.247-25", true, false},
        {"529.982.247-24", false, false},
        {"111.111.111-11", false, false},
        {"5299822472599", true, false},
        {"11.222.333/0001-81", false, true},
        {"11.222.333/0001-80", false, false},
        {"00.000.000/0000-00", false, false},
        {"", false, false},
        {"sem dígitos", false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Number);
        EXPECT_EQ(TLibValida::cpf(c.Number), c.Cpf);
        EXPECT_EQ(TLibValida::cnpj(c.Number), c.Cnpj);
    }
}

TEST(AccountingValidation, DatabaseMessagesLoseTheirTechnicalPrefix) {
    const std::pair<std::string, std::string> cases[] = {
        {"EXCESSAO_FIREBIRD\r\nCON_SYS_USERS - Usuário já cadastrado.", "Usuário já cadastrado."},
        {"EXCESSAO_FIREBIRD\r\nCon_Pag_Restos_Fonte_Saldo - Saldo insuficiente.",
         "Saldo insuficiente."},
        {"Falha: EXCESSAO_FIREBIRD\r\nTBO_ORGAO - Órgão em uso. EXCESSAO_FIREBIRD\r\nFINANCEIRO"
         " - Sem saldo.",
         "Falha: Órgão em uso. Sem saldo."},
        // Another exception, another letter case or a bare line feed stay as they are.
        {"EXCESSAO_FIREBIRD\r\nOUTRA_EXCECAO - Valor inválido.",
         "EXCESSAO_FIREBIRD\r\nOUTRA_EXCECAO - Valor inválido."},
        {"EXCESSAO_FIREBIRD\r\nCON_PAG_RESTOS_FONTE_SALDO - x",
         "EXCESSAO_FIREBIRD\r\nCON_PAG_RESTOS_FONTE_SALDO - x"},
        {"EXCESSAO_FIREBIRD\nTBO_ORGAO - x", "EXCESSAO_FIREBIRD\nTBO_ORGAO - x"},
    };
    for (const auto& [message, expected] : cases) EXPECT_EQ(TLibValida::retornoMensagem(message), expected);
}

TEST(AccountingValidation, TextHelpers) {
    EXPECT_EQ(TLibValida::TrimStr("R$ (1.234,56)", false), "-1234,56");
    EXPECT_EQ(TLibValida::TrimStr("R$ (1.234,56)", true), "123456");
    EXPECT_EQ(TLibValida::TiraPontoTrocaVirgula("1.234.567,89"), "1234567.89");
    EXPECT_EQ(TLibValida::ClearHistorico("Empenho\r\n de\nmaterial\r"), "Empenho dematerial");
    EXPECT_EQ(TLibValida::LPad("12", 5, '0'), "00012");
    EXPECT_EQ(TLibValida::RPad("12", 5, '*'), "12***");
    EXPECT_EQ(TLibValida::LPad("123456", 5, '0'), "123456");
    EXPECT_EQ(TLibValida::RPad("123456", 5, '0'), "123456");
    EXPECT_TRUE(TLibValida::Verifica_NumRepetidos("7777", 4));
    EXPECT_FALSE(TLibValida::Verifica_NumRepetidos("7777", 3));
    EXPECT_TRUE(TLibValida::ContainsString("Liquidação de despesa", {"ANULAÇÃO", "AÇÃO"}, true));
    EXPECT_FALSE(TLibValida::ContainsString("Liquidação de despesa", {"AÇÃO"}, false));
    EXPECT_FALSE(TLibValida::ContainsString("Liquidação", {"", "pagamento"}, true));

    const std::pair<int, const char*> months[] = {
        {1, "FEVEREIRO/2023 - JANEIRO/2024"},
        {3, "ABRIL/2023 - MARÇO/2024"},
        {12, "JANEIRO/2024 - DEZEMBRO/2024"},
    };
    for (const auto& [mes, expected] : months) EXPECT_EQ(TLibValida::Periodo1ano(mes, 2024), expected);
}

class AccountingValidationDb : public test_database::TSchemaDatabaseTest {
protected:
    static THorseRequest Request() {
        return test_requests::LiveRequest({{"exercicio", "2024"}, {"entidade", "1"}});
    }
};

// The month-status rows of entity 1 in 2024: month 1 sent, month 2 with a protocol of blanks,
// month 3 never sent.
TEST_P(AccountingValidationDb, AMonthWithAProtocolRefusesChanges) {
    Db().ExecuteSql("INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES, PROTOCOLO)"
                    " VALUES (2024, 1, 1, 'TCE-2024-01')");
    Db().ExecuteSql("INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES, PROTOCOLO)"
                    " VALUES (2024, 1, 2, '   ')");
    Db().ExecuteSql("INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES)"
                    " VALUES (2024, 1, 3)");
    struct TCase {
        const char* Table;
        const char* Filter;
        bool NotSent;
    };
    const TCase cases[] = {
        {"CON_NCGERACAO_LIVROS", " and exe_ano = 2024 and ent_codigo = 1 and mes = 1", false},
        {"CON_NCGERACAO_LIVROS", " and exe_ano = 2024 and ent_codigo = 1 and mes = 2", true},
        {"CON_NCGERACAO_LIVROS", " and exe_ano = 2024 and ent_codigo = 1 and mes = 3", true},
        {"CON_NCGERACAO_LIVROS", " and exe_ano = 2024 and ent_codigo = 2 and mes = 1", true},
        // ">=" runs as " =": month 0 has no row, so nothing is sent.
        {"CON_NCGERACAO_LIVROS", " and exe_ano = 2024 and mes >= 0", true},
        {"CON_NCGERACAO_LIVROS", " and exe_ano = 2024 and mes >= 1", false},
        // No table: nothing to look at. A table or filter the database refuses: refused.
        {"", " and coluna_inexistente = 1", true},
        {"CON_TABELA_INEXISTENTE", "", false},
        {"CON_NCGERACAO_LIVROS", " and coluna_inexistente = 1", false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Table) + c.Filter);
        EXPECT_EQ(TLibValida::verifica_protocolo(c.Table, c.Filter, "", Db()), c.NotSent);
    }
}

// Commitment 10/2023 went on into 2025, 20/2023 is a restos commitment of 2024, 30/2023 one of
// entity 2 in 2024; the request is of entity 1 in 2024.
TEST_P(AccountingValidationDb, CommitmentsCarriedOverToRestos) {
    const char* rows[] = {"1, 2025, 1, 10, 2023", "2, 2024, 1, 20, 2023", "3, 2024, 2, 30, 2023"};
    for (const char* row : rows)
        Db().ExecuteSql(std::string("INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO,"
                                    " EMP_N_EMPENHO, EMP_ANO) VALUES (") +
                        row + ")");
    THorseRequest live = Request();
    TRequestContent snapshot(&live);
    struct TCase {
        int Empenho;
        int Ano;
        int Entidade;
        bool IntoLater;
        bool InThisExercise;
    };
    const TCase cases[] = {
        {10, 2023, 0, true, false},  {20, 2023, 0, false, true}, {10, 2022, 0, false, false},
        {30, 2023, 0, false, false}, {30, 2023, 2, false, true}, {20, 2023, 2, false, false},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Empenho) + "/" + std::to_string(c.Ano) + " entidade " +
                     std::to_string(c.Entidade));
        if (c.Entidade == 0) {
            EXPECT_EQ(TLibValida::VerificaTemEmpenhoTransportadoRestos(c.Empenho, c.Ano, Db(),
                                                                       live),
                      c.IntoLater);
        }
        EXPECT_EQ(TLibValida::VerificaTemEmpenhoTransportadoRestosNoExercicio(
                      c.Empenho, c.Ano, Db(), snapshot, c.Entidade),
                  c.InThisExercise);
    }
}

// Creditor 1 is a natural person with an R-4010 event of 2024-03; creditor 2 a legal person
// with an R-4020 event of 2024-01 and an R-4010 event, which does not count for it.
TEST_P(AccountingValidationDb, ReinfStatusOfACreditorFromAPeriodOn) {
    Db().ExecuteSql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA)"
                    " VALUES (1, 'Ana', 'F')");
    Db().ExecuteSql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA)"
                    " VALUES (2, 'Obras Ltda', 'J')");
    Db().ExecuteSql("INSERT INTO REINF_R4010 (ID, CRE_CODIGO, EVE_PERAPUR, STATUS)"
                    " VALUES (1, 1, '2024-03', 1092)");
    Db().ExecuteSql("INSERT INTO REINF_R4010 (ID, CRE_CODIGO, EVE_PERAPUR, STATUS)"
                    " VALUES (2, 2, '2024-05', 77)");
    Db().ExecuteSql("INSERT INTO REINF_R4020 (ID, CRE_CODIGO, EVE_PERAPUR, STATUS)"
                    " VALUES (1, 2, '2024-01', 3000)");
    struct TCase {
        int Credor;
        const char* Competencia;
        int Status;
    };
    const TCase cases[] = {
        {1, "2024-03", 1092}, {1, "2024-02", 1092}, {1, "2024-04", 0},
        {2, "2024-01", 3000}, {2, "2024-02", 0},    {3, "2024-01", 0},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Credor) + " " + c.Competencia);
        EXPECT_EQ(TLibValida::StatusReinfOn(Db(), c.Credor, c.Competencia), c.Status);
    }
}

TEST_P(AccountingValidationDb, ExpenseNatureRangeFromTwoReducedCodes) {
    const std::string insert =
        "UPDATE OR INSERT INTO TI_CATEGORIA (CAT_CODREDUZIDO, CAT_CATECONOMICA, CAT_SUBCATECONOMICA,"
        " CAT_ELEMENTO, CAT_SUBELEMENTO, CAT_ITEM, CAT_SUBITEM) VALUES ";
    Db().ExecuteSql(insert + "(101, '3', '3', '90', '30', '00', '00') MATCHING (CAT_CODREDUZIDO)");
    Db().ExecuteSql(insert + "(102, '4', '4', '90', '52', '00', '00') MATCHING (CAT_CODREDUZIDO)");
    struct TCase {
        int Nat1;
        int Nat2;
        const char* From;
        const char* To;
    };
    const TCase cases[] = {
        {101, 102, "3.3.90.30.00.00", "4.4.90.52.00.00"},
        {0, 0, "0", "z"},
        {101, 0, "3.3.90.30.00.00", "z"},
        {999999, 102, "0", "4.4.90.52.00.00"},
        {101, 101, "3.3.90.30.00.00", "3.3.90.30.00.00"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.Nat1) + " " + std::to_string(c.Nat2));
        std::string from = "x", to = "x";
        TLibValida::FiltroNaturezaDespesa(Db(), c.Nat1, c.Nat2, from, to);
        EXPECT_EQ(from, c.From);
        EXPECT_EQ(to, c.To);
    }
}

INSTANTIATE_TEST_SUITE_P(AccountingValidation, AccountingValidationDb,
                         ::testing::Values(TEngine::Embedded, TEngine::Server),
                         [](const auto& info) {
                             return std::string(test_database::EngineName(info.param));
                         });

}  // namespace accounting_validation_tests
