// The print route end to end: the route answers with the protocol at once, a real child runs
// the shared setup and the dispatch by tag, and the client fetches the written file through the
// file-download route. Tag 4 prints the test server's report (tests/jobs/server/TestReport.cpp).
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"
#include "framework/Base64.hpp"
#include "framework/DateTime.hpp"
#include "reports/ReportTags.hpp"
#include "reports/engine/ReportOperations.hpp"
#include "server/RegisterRouters.hpp"

namespace print_job_tests {

using TJson = nlohmann::ordered_json;
using namespace std::chrono_literals;
namespace fs = std::filesystem;

const std::string kPrintRoute = "/api/v1/torvane/contabil/print/";

// The template of the test report, as a report's area would ship it.
const char* const kTemplate =
    R"json({"format": "torvane-report/1", "parent": "Padrao/frxTabela.fr3",
 "title": "Entidades",
 "table": {"dataset": "frxDBEntidades", "columns": [
   {"title": "Código", "expr": "frxDBEntidades.ENT_CODIGO", "width": 20, "align": "right"},
   {"title": "Nome", "expr": "frxDBEntidades.ENT_NOME", "width": 110},
   {"title": "CNPJ", "expr": "FORMATA_CPFCNPJ(frxDBEntidades.ENT_CNPJ)", "width": 40}]}})json";

// What a command printed on its standard output.
std::string Output(const std::string& ACommand) {
    std::string text;
    if (FILE* pipe = popen(ACommand.c_str(), "r")) {
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
        pclose(pipe);
    }
    return text;
}

class PrintJobTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (!Session)
            return;
        WriteTemplate();
        auto db = Session->Database();
        // The setup needs the entity's settings; the report prints the entities.
        db->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0) "
            "MATCHING (ID)");
        db->ExecuteSql(
            "UPDATE CON_ENTIDADE SET ENT_NOME = 'Prefeitura Municipal de Teste', "
            "ENT_CNPJ = '12345678000195' WHERE ENT_CODIGO = 1");
        db->ExecuteSql(
            "UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, ENT_CNPJ) "
            "VALUES (2, 'Camara Municipal de Teste', '98765432000110') MATCHING (ENT_CODIGO)");
        // The signatory of tag 4 for entity 1.
        db->ExecuteSql(
            "UPDATE OR INSERT INTO CON_ASSINATURAS (CODIGO, NOME, CARGO) "
            "VALUES (1, 'Maria Assinante da Silva', 'Prefeita Municipal') MATCHING (CODIGO)");
        db->ExecuteSql(
            "UPDATE OR INSERT INTO CON_ASSINATURAS_ENTIDADE (ID, CODIGO_ASSINATURA, ENT_CODIGO) "
            "VALUES (1, 1, 1) MATCHING (ID)");
        db->ExecuteSql(
            "UPDATE OR INSERT INTO CON_RELAT_ASSIN (ID, COD_RELATORIO, COD_ASSIN, SISTEMA, ORDEM) "
            "VALUES (1, 4, 1, 'C', 1) MATCHING (ID)");
    }

    static fs::path TemplateFile() {
        return Session->Server().Home / "Relatorios" / "VelmoraWeb" / "Teste" /
               "frxTesteEntidades.fr3";
    }
    static void WriteTemplate() {
        fs::create_directories(TemplateFile().parent_path());
        std::ofstream(TemplateFile()) << kTemplate;
    }

    // Posts the print request; the protocol as the route answered it.
    static TJson Print(const std::string& ABody, const std::string& AType = "application/json") {
        const TAnswer answer = Answer(Session->Client().Post(kPrintRoute, ABody, AType));
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
        return answer.Body["data"];
    }

    static TJson Protocol(const std::string& AId) {
        const TAnswer answer =
            Answer(Session->Client().Get("/api/v1/torvane/statusprotocol/" + AId));
        const TJson& list = answer.Body["data"]["protocoloRequisicoes"];
        return list.is_array() && !list.empty() ? list[0] : TJson();
    }

    // Polls until the protocol ends (2 or 4); every status seen on the way.
    static TJson WaitEnd(const std::string& AId, std::vector<int>* ASeen = nullptr) {
        const auto until = std::chrono::steady_clock::now() + 60s;
        TJson row;
        while (std::chrono::steady_clock::now() < until) {
            row = Protocol(AId);
            const int status = row.value("status", -1);
            if (ASeen && (ASeen->empty() || ASeen->back() != status))
                ASeen->push_back(status);
            if (status == 2 || status == 4)
                return row;
            std::this_thread::sleep_for(50ms);
        }
        ADD_FAILURE() << "o protocolo " << AId << " não terminou: " << row.dump() << "\n"
                      << Session->Server().Console();
        return row;
    }

    // The written file as the client fetches it, saved to a file of the test.
    static fs::path Fetch(const std::string& AName) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(10, 0);
        const auto res = client.Get("/api/v1/torvane/getFile?token=" + Session->Token() +
                                    "&arquivo=" + TLibFunctions::EncodeBase64(AName));
        EXPECT_TRUE(res);
        EXPECT_EQ(res ? res->status : 0, 200);
        const fs::path local = Session->Server().Home / ("baixado-" + AName);
        std::ofstream(local, std::ios::binary) << (res ? res->body : std::string());
        return local;
    }

    // The one-month-ahead end date of a protocol that ended today.
    static std::string EndDay() {
        return FormatDateTime("dd/mm/yyyy", IncMonth(TDateTime::Today(), 1));
    }
};

TEST_F(PrintJobTest, APrintAnswersAtOnceAndTheChildWritesThePdf) {
    const TJson launched = Print(TJson{
        {"tagRelatorio", 4},
        {"titleRelatorio", "Entidades"},
        {"dataFinal", "31/01/2024"}}.dump());
    ASSERT_EQ(launched.value("status", -1), 0) << launched.dump();
    const std::string id = launched["id"];
    std::vector<int> seen{0};
    const TJson row = WaitEnd(id, &seen);
    ASSERT_EQ(row.value("status", -1), 2) << row.dump() << Session->Server().Console();
    EXPECT_EQ(seen.back(), 2);
    EXPECT_EQ(row["responseContent"], id + ".pdf");
    EXPECT_EQ(row.value("dataFim", "").substr(0, 10), EndDay()) << row.dump();

    const fs::path pdf = Fetch(id + ".pdf");
    const std::string text = Output("pdftotext -layout '" + pdf.string() + "' -");
    for (const char* expected :
         {"Prefeitura Municipal de Teste", "Entidades", "Código", "Nome", "CNPJ",
          "Camara Municipal de Teste", "12.345.678/0001-95", "98.765.432/0001-10",
          "Maria Assinante da Silva", "Prefeita Municipal", "Página 1 de 1"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

// Tag 154, the creditor register printout of the creditors' area, on its own template.
TEST_F(PrintJobTest, TheCreditorSheetPrintsTheCreditorOfTheFilter) {
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ, CRE_CIDADE,"
        " CRE_ESTADO, CRE_RUA, CRE_NUM) VALUES (4401, 'Papelaria Impressa Ltda', 'J',"
        " '11.222.333/0001-81', 'Dourados', 'MS', 'Rua Marcelino Pires', 1200)");
    const TJson launched = Print(TJson{{"tagRelatorio", 154},
                                       {"titleRelatorio", "Cadastro de Credor"},
                                       {"cred1", 4401}}.dump());
    const TJson row = WaitEnd(launched.value("id", ""));
    ASSERT_EQ(row.value("status", -1), 2) << row.dump() << Session->Server().Console();
    const std::string text =
        Output("pdftotext -layout '" + Fetch(row["responseContent"]).string() + "' -");
    for (const char* expected :
         {"Prefeitura Municipal de Teste", "Cadastro de Credor", "4401", "Papelaria Impressa Ltda",
          "11.222.333/0001-81", "Rua Marcelino Pires, 1200", "Dourados / MS", "Página 1 de 1"})
        EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

TEST_F(PrintJobTest, ASpreadsheetIsWrittenWhenTheRequestAsksForIt) {
    const std::string id = Print(TJson{{"tagRelatorio", 4}, {"exportType", "etXLS"}}.dump())["id"];
    const TJson row = WaitEnd(id);
    ASSERT_EQ(row.value("status", -1), 2) << row.dump() << Session->Server().Console();
    EXPECT_EQ(row["responseContent"], id + ".xlsx");
    const fs::path xlsx = Fetch(id + ".xlsx");
    const std::string sheet =
        Output("unzip -p '" + xlsx.string() + "' xl/sharedStrings.xml xl/worksheets/sheet1.xml");
    EXPECT_NE(sheet.find("Camara Municipal de Teste"), std::string::npos) << sheet;
}

// The first tag with a report that no area registered yet (reports land one by one).
static int UnregisteredTag() {
    TRegisterRouters::RegisterReportOperations();
    for (const auto& range : TReportTags::Documented())
        for (int tag = range.First; tag <= range.Last; ++tag)
            if (!TReportOperations::Find(tag, "2024"))
                return tag;
    return 0;
}

// Every way a print fails ends its protocol at 4 with the failure's own text.
TEST_F(PrintJobTest, EveryFailureEndsTheProtocolWithItsMessage) {
    // A tag of the table whose report no area registered answers that it has no print; every
    // report of the table is registered at start (EntryPointTest), so no tag reaches that.
    const std::string unregistered = std::to_string(UnregisteredTag());
    struct TCase {
        const char* Name;
        std::string Body;
        std::string Type;
        std::string Message;
    };
    const std::string json = "application/json";
    const std::vector<TCase> cases = {
        {"tag 1 has no report", R"({"tagRelatorio": 1})", json, "Relatório não implementado"},
        {"negative tag", R"({"tagRelatorio": -5})", json, "Relatório não implementado"},
        {"tag above the table", R"({"tagRelatorio": 431})", json, "Relatório não implementado"},
        {"an output folder that leaves the files folder", R"({"tagRelatorio": 4, "path": "../x"})",
         json, "Caminho de saída inválido: ../x"},
        {"a body that is no object", "[1, 2]", json,
         "Não foi encontrado os parâmetros para a requisição."},
        {"a body that is no JSON", "imprimir", "text/plain",
         "Não foi encontrado os parâmetros para a requisição."},
    };
    std::vector<TCase> all = cases;
    if (unregistered != "0")
        all.push_back({"a report no area registered", R"({"tagRelatorio": )" + unregistered + "}",
                       json, "O relatório " + unregistered + " não tem impressão registrada neste servidor."});
    for (const auto& c : all) {
        SCOPED_TRACE(c.Name);
        const TJson launched = Print(c.Body, c.Type);
        EXPECT_EQ(launched.value("status", -1), 0);
        const TJson row = WaitEnd(launched.value("id", ""));
        EXPECT_EQ(row.value("status", -1), 4);
        EXPECT_EQ(row.value("responseContent", ""), c.Message) << row.dump();
    }
}

// A publication needs the administrator's repository: on a server whose REPOSITORIO setting is
// empty the print ends with the batch route's text and writes its file nowhere, neither at the
// root of the file system nor in the program's folder.
TEST_F(PrintJobTest, APublicationWithoutARepositoryIsRefusedAndWritesNothing) {
    const fs::path root = "/PUBLICACOES";
    const bool rootBefore = fs::exists(root);
    const auto published = [](const fs::path& AFolder) {
        std::error_code ec;
        if (!fs::exists(AFolder, ec))
            return false;
        for (auto it = fs::recursive_directory_iterator(
                 AFolder, fs::directory_options::skip_permission_denied, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
            if (it->path().filename() == "987654.pdf")
                return true;
        return false;
    };
    const TJson row = WaitEnd(Print(TJson{{"tagRelatorio", 4},
                                          {"exportType", "etPublicacao"},
                                          {"idRelPubicacao", 987654}}.dump())["id"]);
    EXPECT_EQ(row.value("status", -1), 4) << row.dump();
    EXPECT_EQ(row.value("responseContent", ""),
              "Pasta de repositório não configurada para a publicação.")
        << row.dump();
    EXPECT_EQ(fs::exists(root), rootBefore);
    EXPECT_FALSE(published(root));
    EXPECT_FALSE(published(Session->Server().Home));
}

TEST_F(PrintJobTest, AMissingTemplateFailsWithItsPath) {
    fs::remove(TemplateFile());
    const TJson row = WaitEnd(Print(R"({"tagRelatorio": 4})")["id"]);
    WriteTemplate();
    EXPECT_EQ(row.value("status", -1), 4);
    const std::string message = row.value("responseContent", "");
    EXPECT_EQ(message.rfind("Arquivo não encontrado no servidor: ", 0), 0u) << message;
    EXPECT_NE(message.find("Relatorios/VelmoraWeb/Teste/frxTesteEntidades.fr3"), std::string::npos)
        << message;
}

}  // namespace print_job_tests
