// The budget reports through the print job: the appropriation statement by project and
// activity (50, 127, 235), the previous-years expense (82) and the expense structure (96), the
// decrees (93), the laws with their decrees (204), the blocked balances (98, 181) and the
// expense by funding source (207, 208). The stand-ins compute their rows from the domain tables
// the fixture fills; the calls they log show the arguments a report passed.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace budget_reports_tests {

namespace fs = std::filesystem;
using TJson = nlohmann::ordered_json;

class BudgetReportsTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        const auto sql = [&](const std::string& AText, const std::vector<TFieldValue>& AParams = {}) {
            db->ExecuteSql(AText, AParams);
        };
        sql("UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE)"
            " VALUES (1, 1, 0) MATCHING (ENT_CODIGO)");
        sql("UPDATE CON_ENTIDADE SET ENT_ABREV = 'PM', ENT_TIPO_ENTIDADE = 1 WHERE ENT_CODIGO = 1");
        sql("UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, ENT_ABREV, ENT_TIPO_ENTIDADE)"
            " VALUES (2, 'Câmara de Teste', 'CM', 2) MATCHING (ENT_CODIGO)");
        for (int year : {2022, 2023, 2024})
            sql("UPDATE OR INSERT INTO CON_EXERCICIO (EXE_ANO) VALUES (?) MATCHING (EXE_ANO)", {year});
        const auto category = [&](int ACode, const char* AC1, const char* AC2, const char* AC3,
                                  const char* AC4, const char* ADescricao) {
            sql("INSERT INTO TI_CATEGORIA (CAT_CODREDUZIDO, CAT_CATECONOMICA, CAT_SUBCATECONOMICA,"
                " CAT_ELEMENTO, CAT_SUBELEMENTO, CAT_ITEM, CAT_SUBITEM, CAT_DESCRICAO,"
                " CAT_ANALITICA) VALUES (?, ?, ?, ?, ?, '00', '00', ?, 'S')",
                {ACode, AC1, AC2, AC3, AC4, ADescricao});
        };
        category(301, "3", "3", "90", "30", "Material de consumo");
        category(302, "3", "1", "90", "11", "Vencimentos e vantagens");
        category(303, "4", "4", "90", "52", "Equipamentos e material permanente");
        for (const char* state : {"", "MS", "MT"})
            for (int year : {2022, 2023, 2024})
                for (const char* code : {"500", "501"})
                    sql("INSERT INTO TBO_FONTE_RECURSOS (CODIGO, EXE_ANO, VERSAO_ESTADO, DESCRICAO)"
                        " VALUES (?, ?, ?, ?)",
                        {code, year, state,
                         std::string(code) == "500" ? "Recursos livres" : "Recursos vinculados"});
        sql("INSERT INTO TBO_PROJAT (ID, PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
            " VALUES (1, 1, 2024, '2001', 'Manutenção da Secretaria')");
        sql("INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
            " ORG_DESCRICAO) VALUES (1, 1, 2024, 1, '02', '000', 'Secretaria de Administração')");
        sql("INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
            " ORG_DESCRICAO) VALUES (2, 2, 2024, 1, '02', '001', 'Departamento de Compras')");
        sql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME) VALUES (1, 'Papelaria Central')");
    }

    // An appropriation of AExercicio and AEntidade (organ 02, unit 001, 04.122.0001.2001).
    static void Appropriation(int AId, int ACodigo, int ACategoria, const std::string& AValor,
                              int AExercicio = 2024, int AEntidade = 1, const char* AFonte = "500",
                              int ADesdobramento = 0, const char* ABloqueado = "0") {
        static const std::map<int, std::vector<const char*>> natures = {
            {301, {"3", "3", "90", "30"}}, {302, {"3", "1", "90", "11"}}, {303, {"4", "4", "90", "52"}}};
        const auto& n = natures.at(ACategoria);
        Session->Database()->ExecuteSql(
            "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
            " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2,"
            " DES_C3, DES_C4, DES_C5, DES_C6, CAT_CODREDUZIDO, DES_VALOR_FIXA, FONTE_IDUSO,"
            " FONTE_RECURSOS, DESDOBRAMENTO_FONTE, DES_CARACTERIZACAO, DESP_TOTAL_ORC_ATUALIZADO,"
            " DESP_SALDO_BLOQUEADO) VALUES (?, ?, ?, ?, '02', '001', '04', '122', '0001', '2001',"
            " ?, ?, ?, ?, '00', '00', ?, ?, 1, ?, ?, ?, ?, ?)",
            {AId, AEntidade, AExercicio, ACodigo, n[0], n[1], n[2], n[3], ACategoria, AValor, AFonte,
             ADesdobramento, "Dotação " + std::to_string(ACodigo), AValor, std::string(ABloqueado)});
    }

    // A commitment of appropriation ACodigo (of 2024, entity 1) with id AId and number ANumero.
    static void Commitment(int AId, int ANumero, int ACodigo, int ADespesaId, const char* AData,
                           const char* AValor, int AEntidade = 1) {
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CRE_CODIGO,"
            " DES_CODREDUZIDO, ID_DESPESA, EMP_DATA, EMP_VALOR, EMP_HISTORICO)"
            " VALUES (?, ?, ?, 2024, 1, ?, ?, ?, ?, 'Compra de material')",
            {AId, ANumero, AEntidade, ACodigo, ADespesaId, std::string(AData), std::string(AValor)});
    }

    static void Annulment(int AId, int AEmpenhoId, int ANumero, const char* AData, const char* AValor) {
        Session->Database()->ExecuteSql(
            "INSERT INTO CON_EMPENHO_ANULACAO (ID, ANU_CODIGO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
            " ANU_DATA, ANU_VALOR, ID_EMPENHO) VALUES (?, ?, ?, 1, 2024, ?, ?, ?)",
            {AId, AId, ANumero, std::string(AData), std::string(AValor), AEmpenhoId});
    }

    // The print of ABody for the exercise AExercicio: the ended protocol and the PDF's text.
    static TPrinted PrintAs(const TJson& ABody, int AExercicio = 2024) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(30, 0);
        client.set_bearer_token_auth(Session->Token());
        client.set_default_headers({{"entidade", "1"},
                                    {"idusuario", "1"},
                                    {"exercicio", std::to_string(AExercicio)},
                                    {"competencia", "12"}});
        const TAnswer launched = Answer(client.Post("/api/v1/torvane/contabil/print/",
                                                    ABody.dump(), "application/json"));
        EXPECT_EQ(launched.Status, 200) << launched.Body.dump();
        TPrinted printed;
        printed.Protocol = WaitProtocol(launched.Body["data"].value("id", ""));
        if (printed.Protocol.value("status", -1) != 2)
            return printed;
        const std::string path = printed.Protocol.value("responseContent", "");
        if (path.size() < 4 || path.substr(path.size() - 4) != ".pdf")
            return printed;
        httplib::Client files("127.0.0.1", Session->Server().Port);
        const auto file = files.Get("/api/v1/torvane/getFile?token=" + Session->Token() +
                                    "&arquivo=" + TLibFunctions::EncodeBase64(path));
        EXPECT_TRUE(file && file->status == 200);
        if (!file)
            return printed;
        static int count = 0;
        const fs::path pdf = fs::temp_directory_path() /
                             ("torvane-budget-" + std::to_string(getpid()) + "-" +
                              std::to_string(++count) + ".pdf");
        std::ofstream(pdf, std::ios::binary) << file->body;
        if (FILE* pipe = popen(("pdftotext -layout '" + pdf.string() + "' -").c_str(), "r")) {
            char buffer[4096];
            for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                printed.Text.append(buffer, n);
            pclose(pipe);
        }
        if (!std::getenv("TORVANE_TEST_KEEP_PDF"))
            fs::remove(pdf);
        return printed;
    }

    // The text of a print that must succeed.
    static std::string Printed(const TJson& ABody, int AExercicio = 2024) {
        const TPrinted printed = PrintAs(ABody, AExercicio);
        EXPECT_EQ(printed.Protocol.value("status", -1), 2)
            << ABody.dump() << "\n" << printed.Protocol.dump() << Session->Server().Console();
        return printed.Text;
    }

    // The failure message of a print that must fail.
    static std::string Refused(const TJson& ABody) {
        const TPrinted printed = PrintAs(ABody);
        EXPECT_EQ(printed.Protocol.value("status", -1), 4) << ABody.dump() << printed.Text;
        return printed.Protocol.dump();
    }

    // The arguments of the last call of the stand-in AName.
    static std::string LastCall(const std::string& AName) {
        auto rows = Session->Database()->GetDataSet(
            "SELECT FIRST 1 ARGUMENTOS FROM TORVANE_CHAMADAS_SUBSTITUTAS WHERE NOME = '" + AName +
            "' ORDER BY ID DESC");
        TClientDataSet& data = rows->DataSet();
        return data.IsEmpty() ? std::string() : data.ValueByName("ARGUMENTOS").AsString();
    }

    static int Count(const std::string& AText, const std::string& AWhat) {
        int n = 0;
        for (size_t at = AText.find(AWhat); at != std::string::npos; at = AText.find(AWhat, at + 1))
            ++n;
        return n;
    }

    static TJson Body(int ATag, const TJson& AOptions = TJson::object()) {
        TJson body = {{"tagRelatorio", ATag},          {"titleRelatorio", "Relatório"},
                      {"dataInicial", "01/01/2024"},   {"dataFinal", "31/12/2024"},
                      {"entidadeSelecionada", 1},      {"exportType", "etPDF"}};
        body.update(AOptions);
        return body;
    }
};

// ---------------------------------------------------------------------------------------------
// Appropriation statement by project and activity.

class ExtratoDotProjatTest : public BudgetReportsTest {
protected:
    static void SetUpTestSuite() {
        BudgetReportsTest::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        Appropriation(101, 1001, 301, "10000");
        Appropriation(102, 1002, 302, "5000");
        Commitment(201, 1, 1001, 101, "2024-01-10", "1000");
        Commitment(202, 2, 1001, 101, "2024-01-20", "500");
    }
    static TJson Extrato(int ATag, const TJson& AOptions = TJson::object()) {
        TJson body = Body(ATag, {{"desp1", 1001}, {"desp2", 1002}});
        body.update(AOptions);
        return body;
    }
};

TEST_F(ExtratoDotProjatTest, SyntheticListsEachAppropriationWithItsFigures) {
    const std::string text = Printed(Extrato(50));
    EXPECT_NE(text.find("Extrato Dotação por Projeto Atividade."), std::string::npos) << text;
    EXPECT_NE(text.find("1001 02.001.04.122.0001.2001.3.3.90.30"), std::string::npos) << text;
    EXPECT_NE(text.find("1002 02.001.04.122.0001.2001.3.1.90.11"), std::string::npos) << text;
    EXPECT_NE(text.find("Material de consumo"), std::string::npos) << text;
    EXPECT_NE(text.find("Manutenção da Secretaria"), std::string::npos) << text;
    // Fixed 15.000,00 in all; 1.500,00 committed, all of appropriation 1001.
    EXPECT_NE(text.find("15.000,00"), std::string::npos) << text;
    EXPECT_NE(text.find("1.500,00"), std::string::npos) << text;
}

}  // namespace budget_reports_tests
