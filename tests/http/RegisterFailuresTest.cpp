#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <nlohmann/json.hpp>
#include <string>

#include "Session.hpp"

namespace register_failures_tests {

using TJson = nlohmann::ordered_json;

const std::string kApi = "/api/v1/torvane/contabil/";
const std::string kBadFilter = "=NUMBER_EQUALS(abc)";

// The failures of the register resources: each handler answers 400 with its own failure text as
// data and the cause as error, and logs the cause under its own tag (the front-end shows the
// texts, the support reads the tags).
class RegisterFailuresTest : public testing_support::TSessionSuite {};

TEST_F(RegisterFailuresTest, EveryHandlerAnswersItsTextAndLogsItsTag) {
    struct TCase {
        const char* Method;
        std::string Path;
        TJson Body;
        std::string Failure;
        std::string Error;  // empty: any cause
        std::string Tag;
    };
    const TCase cases[] = {
        {"GET", "naturezalei/?codigo" + kBadFilter, nullptr,
         "Falha ao requisitar a Natureza da Lei", "Parâmetros inválidos",
         "[TTiNaturezaLeiController.doList]"},
        {"GET", "naturezalei/leiincisos?codigo" + kBadFilter, nullptr,
         "Falha ao requisitar a Natureza da Lei", "Parâmetros inválidos",
         "[TTiNaturezaLeiController.doListLeiIncisos]"},
        {"POST",
         "naturezalei/",
         {{"codigo", true}},
         "Não foi possível salvar a Natureza da Lei",
         "",
         "[TTiNaturezaLeiController.doInsertUpdate]"},
        {"DELETE", "naturezalei/x1", nullptr, "Falha ao excluir a Natureza da Lei.",
         "Código de natureza da lei inválido: 'x1'", "[TTiNaturezaLeiController.doDeleteRecord]"},

        {"GET", "sicomsubtipo/?codigo" + kBadFilter, nullptr,
         "Falha ao requisitar o Subtipo do SICOM", "Parâmetros inválidos",
         "[TSicomSubtipoController.doList]"},
        {"PUT",
         "sicomsubtipo/",
         {{"codigo", true}},
         "Não foi possível salvar o Subtipo SICOM",
         "",
         "[TSicomSubtipoController.doInsertUpdate]"},
        {"DELETE", "sicomsubtipo/x2", nullptr, "Falha ao excluir o Subtipo SICOM.",
         "Código de subtipo SICOM inválido: 'x2'", "[TSicomSubtipoController.doDeleteRecord]"},

        {"GET", "credor/periodo/?perCodigo" + kBadFilter, nullptr,
         "Falha ao requisitar o Período de Inatividade do Credor", "Parâmetros inválidos",
         "[TConCredorPeridoInativoController.doList]"},
        {"POST",
         "credor/periodo/",
         {{"perCodigo", true}},
         "Não foi possível salvar o Período de Inatividade do Credor",
         "",
         "[TConCredorPeridoInativo.doInsertUpdate]"},
        {"DELETE", "credor/periodo/x3", nullptr,
         "Falha ao excluir o Período de Inatividade do Credor.",
         "Código de período de inatividade inválido: 'x3'",
         "[TConCredorPeridoInativo.doDeleteRecord]"},

        {"POST",
         "configuracoes/",
         {{"id", true}},
         "Não foi possível salvar as Configurações",
         "",
         "[TConConfiguracoesController.doInsertUpdate]"},

        {"GET", "entidade/?entCodigo" + kBadFilter, nullptr, "Falha ao requisitar a Entidade",
         "Parâmetros inválidos", "[TEntidadeController.doList]"},
        {"GET", "entidade/torvane/?entCodigo" + kBadFilter, nullptr,
         "Falha ao requisitar o Torvane da Entidade", "Parâmetros inválidos",
         "[TEntidadeController.doListTorvane]"},

        {"GET", "user/?userId" + kBadFilter, nullptr, "Falha ao requisitar o Usuário",
         "Parâmetros inválidos", "[TUserController.getUser]"},
    };
    auto client = Session->Client();
    for (const TCase& c : cases) {
        SCOPED_TRACE(std::string(c.Method) + " " + c.Path);
        const std::string path = kApi + c.Path;
        const std::string body = c.Body.dump();
        const std::string method = c.Method;
        const TAnswer answer =
            Answer(method == "GET"    ? client.Get(path)
                   : method == "POST" ? client.Post(path, body, "application/json")
                   : method == "PUT"  ? client.Put(path, body, "application/json")
                                      : client.Delete(path));
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body["status"], false);
        EXPECT_EQ(answer.Body["data"], c.Failure) << answer.Body.dump();
        const std::string error = answer.Body.value("error", "");
        if (c.Error.empty())
            EXPECT_FALSE(error.empty()) << answer.Body.dump();
        else
            EXPECT_EQ(error, c.Error);
        EXPECT_TRUE(Session->Server().WaitConsole(c.Tag + " " + error, std::chrono::seconds(30)))
            << Session->Server().Console();
    }
}

}  // namespace register_failures_tests
