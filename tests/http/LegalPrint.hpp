#pragma once
// The print of a legal report through the job, as its tests read it: the PDF's text, the
// protocol's failure and the calls the stand-ins logged.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace legal_print {

class TLegalSuite : public testing_support::TSessionSuite {
protected:
    using TJson = nlohmann::ordered_json;

    // The installation's state ("MS", "MT"), read by the server when it starts: it restarts.
    static void UseState(const char* AState) {
        if (Session == nullptr)
            return;
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO INFO_CLIENTE (ID, VERSAO_ESTADO) VALUES (1, ?) MATCHING (ID)",
            {TFieldValue(std::string(AState))});
        testing_support::TServerProcess& server = Session->Server();
        server.Signal(SIGTERM);
        ASSERT_EQ(server.WaitExit(), 0) << server.Console();
        ASSERT_TRUE(server.StartListening()) << server.Console();
    }

    struct TResult {
        int Status = -1;
        std::string Message;
        std::string Text;
        std::string Pdf;  // the printed file as it came
    };

    static TResult Printed(const TJson& ABody, int AExercicio = 2024, int ACompetencia = 6) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(20, 0);
        client.set_bearer_token_auth(Session->Token());
        client.set_default_headers({{"entidade", "1"},
                                    {"idusuario", "1"},
                                    {"exercicio", std::to_string(AExercicio)},
                                    {"competencia", std::to_string(ACompetencia)}});
        const TAnswer launched = Answer(client.Post("/api/v1/torvane/contabil/print/", ABody.dump(),
                                                    "application/json"));
        EXPECT_EQ(launched.Status, 200) << launched.Body.dump();
        const TJson protocol = WaitProtocol(launched.Body["data"].value("id", ""));
        TResult result;
        result.Status = protocol.value("status", -1);
        const std::string file = protocol.value("responseContent", "");
        if (result.Status != 2) {
            result.Message = protocol.dump();
            return result;
        }
        httplib::Client files("127.0.0.1", Session->Server().Port);
        const auto got = files.Get("/api/v1/torvane/getFile?token=" + Session->Token() +
                                   "&arquivo=" + TLibFunctions::EncodeBase64(file));
        EXPECT_TRUE(got && got->status == 200);
        if (!got)
            return result;
        result.Pdf = got->body;
        static int count = 0;
        const std::filesystem::path pdf = std::filesystem::temp_directory_path() /
                             ("torvane-legal-" + std::to_string(getpid()) + "-" + std::to_string(++count) + ".pdf");
        std::ofstream(pdf, std::ios::binary) << got->body;
        if (FILE* pipe = popen(("pdftotext -layout '" + pdf.string() + "' -").c_str(), "r")) {
            char buffer[4096];
            for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.Text.append(buffer, n);
            pclose(pipe);
        }
        if (!std::getenv("TORVANE_TEST_KEEP_PDF"))
            std::filesystem::remove(pdf);
        return result;
    }

    static std::vector<std::string> Calls() {
        auto data = Session->Database()->GetDataSet(
            "SELECT NOME, COALESCE(ARGUMENTOS, '') AS A FROM TORVANE_CHAMADAS_SUBSTITUTAS ORDER BY ID");
        std::vector<std::string> calls;
        for (auto& rows = data->DataSet(); !rows.Eof(); rows.Next())
            calls.push_back(rows.ValueByName("NOME").AsString() + "(" + rows.ValueByName("A").AsString() + ")");
        return calls;
    }

    static TJson Body(int ATag, const TJson& AOptions = TJson::object()) {
        TJson body = {{"tagRelatorio", ATag}, {"titleRelatorio", "Relatório"},
                      {"dataInicial", "01/06/2024"}, {"dataFinal", "30/06/2024"}};
        if (AOptions.is_object())
            body.update(AOptions);
        return body;
    }

    static size_t At(const std::string& AText, const std::string& AWhat) {
        const size_t at = AText.find(AWhat);
        EXPECT_NE(at, std::string::npos) << AWhat << "\n" << AText;
        return at;
    }
};

}  // namespace legal_print
