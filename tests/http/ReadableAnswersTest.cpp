// Answers a user can read: a refused request is answered with the pt-BR envelope that names
// the field and its limit (or the setting that is missing), never with an engine's or a
// library's own text, and nothing is written or started.
#include <gtest/gtest.h>
#include <httplib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "Session.hpp"

namespace readable_answers_tests {

using TJson = nlohmann::ordered_json;

const std::string kContabil = "/api/v1/torvane/contabil/";
const std::string kGeneric = "/api/v2/torvane/contabil/";

class ReadableAnswersTest : public testing_support::TSessionSuite {
protected:
    static TAnswer Post(const std::string& APath, const TJson& ABody) {
        return Answer(Session->Client().Post(APath, ABody.dump(), "application/json"));
    }
    static int64_t Count(const std::string& ASql) {
        return Session->Database()->GetValueFromSql(ASql)["N"].AsInteger();
    }
    static int64_t Protocols() { return Count("SELECT COUNT(*) N FROM TBL_PROTOCOLO_REQUISICOES"); }
    // No machine path and no English engine text in a refusal.
    static void ExpectReadable(const TAnswer& AAnswer) {
        const std::string text = AAnswer.Body.dump();
        for (const char* foreign : {"/tmp", "/work", "truncation", "filesystem", "Invalid JSON"})
            EXPECT_EQ(text.find(foreign), std::string::npos) << foreign << " in " << text;
    }
};

// A text longer than its column names the limit, whichever way the save writes it.
TEST_F(ReadableAnswersTest, ATextLongerThanItsColumnNamesTheLimit) {
    const std::string huge(100 * 1024, 'x');
    struct TCase {
        const char* What;
        std::string Path;
        TJson Body;
        std::string Message;
        std::string Stored;  // counts the rows the save would have written
        TJson Entries = TJson();  // the entries of the answer's data, when it has them
    };
    const TCase cases[] = {
        {"a generic table (values as literals)", kGeneric + "tbo_subfuncao",
         {{"subCodigo", 951}, {"subSubfuncao", "951"}, {"subDescricao", huge}, {"funCodigo", 12},
          {"mde", "S"}, {"tipoEnsino", "F"}, {"relatorioGastos", "N"}, {"demonstraDemMde", "S"}},
         "Falha ao Atualizar o registro",
         "SELECT COUNT(*) N FROM TBO_SUBFUNCAO WHERE SUB_CODIGO = 951",
         TJson::parse(R"([{"path": "subDescricao", "message": "O campo subDescricao excede o tamanho permitido: o limite é de 200 caracteres."}])")},
        {"a standard description (bound values)", kContabil + "historico/",
         {{"hipDescricao", huge}, {"hipTipoHistorico", 1}},
         "O campo hipDescricao excede o tamanho permitido: o limite é de 1000 caracteres.",
         "SELECT COUNT(*) N FROM CON_HISTORICO_PADRAO WHERE CHAR_LENGTH(HIP_DESCRICAO) > 1000"},
        {"a parameter named as its column", kContabil + "planocontaspcasp/",
         {{"tipo", "XYZ"}, {"titulo", "T1"}},
         "O campo tipo excede o tamanho permitido: o limite é de 1 caracteres.",
         "SELECT COUNT(*) N FROM PLANO_CONTASPCASP WHERE TITULO = 'T1'"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        const TAnswer answer = Post(c.Path, c.Body);
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body.value("status", true), false);
        EXPECT_EQ(answer.Body.value("message", ""), c.Message) << answer.Body.dump();
        if (!c.Entries.is_null()) {
            EXPECT_EQ(answer.Body["data"], c.Entries);
        }
        ExpectReadable(answer);
        EXPECT_EQ(Count(c.Stored), 0);
    }
}

// Refusals of values a request sent name what it was sent as, in the envelope with status 400:
// a query parameter, the exercise header, the agent's reason for a list it could not give.
TEST_F(ReadableAnswersTest, RefusalsNameWhatTheRequestSent) {
    const std::string year = "O campo exercicio deve ser um ano de 1900 a 2500.";
    struct TCase {
        std::string Method, Path;
        std::string Exercise;  // the header "exercicio"
        std::string Message;
    };
    const TCase cases[] = {
        {"GET", kContabil + "relatoriosPublicacao/lista", "2024",
         "Não foi possível ler a lista de relatórios do agente: Endereço do agente local não "
         "configurado em path.ini."},
        {"GET", kContabil + "vidozi/document/", "2024", "O Query Params dateDocument é obrigatório"},
        {"GET", kContabil + "vidozi/document/?dateDocument=32/13/2024", "2024",
         "O parâmetro dateDocument deve ser uma data (dd/mm/aaaa): '32/13/2024'"},
        {"GET", kContabil + "vidozi/document/?dateDocument=15/03/2024&numberDocument=1x", "2024",
         "Filtro inválido para numberDocument: '1x'"},
        {"GET", kContabil + "relatorios/menu?codAssin=x", "2024",
         "O parâmetro codAssin deve ser um número inteiro: 'x'"},
        // A number of a lookup, of the shared list's filter, of a generic table's and of a list
        // of its own.
        {"GET", kContabil + "pesquisas/tipocontacorrente?idConta=abc", "2024",
         "O parâmetro idConta deve ser um número inteiro: 'abc'"},
        {"GET", kContabil + "assinaturas/entidade?codigoAssinatura=99999999999", "2024",
         "O parâmetro codigoAssinatura deve ser um número inteiro: '99999999999'"},
        {"GET", kContabil + "agencia?banCodigo=1;abc", "2024",
         "O parâmetro banCodigo deve ser um número inteiro: '1;abc'"},
        {"GET", kGeneric + "tbo_subfuncao?funCodigo=1-x", "2024",
         "O parâmetro funCodigo deve ser um número inteiro: '1-x'"},
        {"GET", kContabil + "bloqueio?sblCodigo=abc", "2024",
         "O parâmetro sblCodigo deve ser um número inteiro: 'abc'"},
        {"GET", kContabil + "empenho/?empNEmpenho=1x", "2024",
         "O parâmetro empNEmpenho deve ser um número inteiro: '1x'"},
        {"GET", kContabil + "entidadeConsolidacao/", "-1", year},
        {"GET", "/api/v1/torvane/contabil/condecretos/lote/", "1899", year},
        {"POST", kContabil + "bloqueio/", "20x4", year},
        {"GET", kContabil + "relatorios/menu", "99999", year},
        // A save that leaves a column the table requires empty names the member to send.
        {"POST", kContabil + "competencia/", "2024",
         "O campo exeAno está em branco. Favor preenchê-lo."},
        {"POST", kContabil + "planocontaspcasp/", "2024",
         "O campo exeAno está em branco. Favor preenchê-lo."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Method + " " + c.Path + " " + c.Exercise);
        httplib::Client client = Session->Client();
        client.set_default_headers({{"entidade", "1"}, {"idusuario", "1"},
                                    {"exercicio", c.Exercise}, {"competencia", "1"}});
        const TAnswer answer = Answer(c.Method == "GET"
                                          ? client.Get(c.Path)
                                          : client.Post(c.Path, "{}", "application/json"));
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body.value("status", true), false);
        EXPECT_EQ(answer.Body.value("message", ""), c.Message) << answer.Body.dump();
    }
    // The exercise of the system's years, and numbers, ranges and operators in a filter, read
    // as before.
    for (const std::string& path :
         {kContabil + "entidadeConsolidacao/", kContabil + "agencia?banCodigo=1-9;*3",
          kGeneric + "tbo_subfuncao?funCodigo=GREATER(10)", kContabil + "pesquisas/tipocontacorrente?idConta=0",
          // A key of a member the list's own query has no column for.
          kContabil + "competencia?mes=1", kContabil + "lancreceita?fonte=1",
          kContabil + "lancreceita?drespCodigo=1", kContabil + "lancreceita?destrecCodigo=1"}) {
        const TAnswer answer = Answer(Session->Client().Get(path));
        EXPECT_EQ(answer.Status, 200) << path << " " << answer.Body.dump();
    }
}

// A number a filter compares is refused before any statement when the database could not
// compare it with the field, naming the field and its range; one inside it is read, and a
// member the search has no column for is named instead of the database's words.
TEST_F(ReadableAnswersTest, AFilterNumberBeyondItsFieldsRangeNamesTheRange) {
    const std::string integers = "deve estar entre -2147483648 e 2147483647: '";
    const std::string amounts = "deve estar entre -99999999999999.99 e 99999999999999.99: '";
    const std::string noColumn =
        "O filtro valorNoAno não se aplica a esta pesquisa: ela não tem esse campo.";
    struct TCase {
        std::string Path;
        std::string Message;  // empty: read (200)
    };
    const TCase cases[] = {
        {"pesquisas/fonterecursos/?codDesdobramento=99999999999",
         "O parâmetro codDesdobramento " + integers + "99999999999'"},
        {"pesquisas/fonterecursos/?iduso=1;-2147483649",
         "O parâmetro iduso " + integers + "-2147483649'"},
        {"pesquisas/fonterecursos/?exeAno=2024-99999999999999999999999",
         "O parâmetro exeAno " + integers + "99999999999999999999999'"},
        {"pesquisas/programatrabalho/?valorNoAno=100000000000000",
         "O parâmetro valorNoAno " + amounts + "100000000000000'"},
        {"pesquisas/programatrabalho/?valorNoAno=-999999999999999999999.5",
         "O parâmetro valorNoAno " + amounts + "-999999999999999999999.5'"},
        {"pesquisas/receitaslote/?percFonte=1;99999999999999999",
         "O parâmetro percFonte " + amounts + "99999999999999999'"},
        {"agencia?banCodigo=2147483648", "O parâmetro banCodigo " + integers + "2147483648'"},
        {"pesquisas/fonterecursos/?codDesdobramento=2147483647", ""},
        {"pesquisas/fonterecursos/?codDesdobramento=-2147483648;0", ""},
        {"pesquisas/receitaslote/?percFonte=99999999999999.99", ""},
        {"pesquisas/receitaslote/?percFonte=-99999999999999", ""},
        // Inside its range, a member the search answers but has no column for is named.
        {"pesquisas/programatrabalho/?valorNoAno=99999999999999.99", noColumn},
        {"pesquisas/programatrabalho/?funFuncao=12&valorNoAno=1", noColumn},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Path);
        const TAnswer answer = Answer(Session->Client().Get(kContabil + c.Path));
        ExpectReadable(answer);
        EXPECT_EQ(answer.Body.dump().find("overflow"), std::string::npos) << answer.Body.dump();
        if (c.Message.empty()) {
            EXPECT_NE(answer.Status, 500) << answer.Body.dump();
            EXPECT_EQ(answer.Body.dump().find("Dynamic SQL"), std::string::npos);
            continue;
        }
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body.value("status", true), false);
        EXPECT_EQ(answer.Body.value("message", ""), c.Message) << answer.Body.dump();
    }
}

// A request line longer than the server reads is refused with the envelope, not an empty 414,
// and the connection serves the next request.
TEST_F(ReadableAnswersTest, AnAddressTooLongIsAnsweredWithTheEnvelope) {
    httplib::Client client = Session->Client();
    const std::string huge(100 * 1024, 'x');
    const TAnswer answer =
        Answer(client.Get(kContabil + "pesquisas/fonterecursos/?descricao=" + huge));
    EXPECT_EQ(answer.Status, 414) << answer.Body.dump();
    EXPECT_EQ(answer.Body.value("status", true), false);
    EXPECT_EQ(answer.Body.value("message", ""),
              "O endereço da requisição excede o tamanho permitido: o limite é de 8192 "
              "caracteres. Envie menos filtros ou filtros mais curtos.")
        << answer.Body.dump();
    ExpectReadable(answer);
    EXPECT_EQ(Answer(client.Get(kContabil + "pesquisas/fonterecursos/")).Status, 200);
}

// A body that is no JSON is answered with the envelope too.
TEST_F(ReadableAnswersTest, ABodyThatIsNoJsonIsAnsweredWithTheEnvelope) {
    for (const char* body : {"{\"a\": ", "[1, 2", "{'a': 1}"}) {
        SCOPED_TRACE(body);
        const TAnswer answer =
            Answer(Session->Client().Post(kContabil + "historico/", body, "application/json"));
        EXPECT_EQ(answer.Status, 400);
        EXPECT_EQ(answer.Body.value("message", ""), "O corpo da requisição não é um JSON válido.");
        ExpectReadable(answer);
    }
}

// A print of a period no report covers is refused before any job starts.
TEST_F(ReadableAnswersTest, APrintOfAnImpossiblePeriodIsRefused) {
    const std::string month = "O campo mesSelecionado deve ser um mês de 1 a 12 (ou 0, 98 ou 99).";
    const std::string dates = "O campo dataInicial não pode ser posterior ao campo dataFinal.";
    struct TCase {
        TJson Body;
        std::string Message;  // empty: accepted
    };
    const TCase cases[] = {
        {{{"mesSelecionado", -5}}, month},
        {{{"mesSelecionado", 13}}, month},
        {{{"mesSelecionado", "97"}}, month},
        {{{"mesSelecionado", 100}}, month},
        {{{"dataInicial", "01/03/2024"}, {"dataFinal", "28/02/2024"}}, dates},
        {{{"mesSelecionado", 3}, {"dataInicial", "31/12/2024"}, {"dataFinal", "01/01/2024"}},
         dates},
    };
    const int64_t before = Protocols();
    for (const TCase& c : cases) {
        TJson body = c.Body;
        body["tagRelatorio"] = 283;
        SCOPED_TRACE(body.dump());
        const TAnswer answer = Post(kContabil + "print/", body);
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body.value("message", ""), c.Message) << answer.Body.dump();
        EXPECT_EQ(answer.Body.value("data", ""), "Não foi possível iniciar a impressão");
    }
    // An exercise that is no year, in the header or in the body.
    const struct {
        std::string Header;
        TJson Body;
        std::string Message;
    } exercises[] = {
        {"-1", TJson::object(), "O campo exercicio deve ser um ano de 1900 a 2500."},
        {"20x4", TJson::object(), "O campo exercicio deve ser um ano de 1900 a 2500."},
        {"2024", {{"exeAno", "-1"}}, "O campo exeAno deve ser um ano de 1900 a 2500."},
    };
    for (const auto& c : exercises) {
        TJson body = c.Body;
        body["tagRelatorio"] = 283;
        SCOPED_TRACE(c.Header + " " + body.dump());
        httplib::Client client = Session->Client();
        client.set_default_headers({{"entidade", "1"}, {"idusuario", "1"},
                                    {"exercicio", c.Header}, {"competencia", "1"}});
        const TAnswer answer = Answer(
            client.Post(kContabil + "print/", body.dump(), "application/json"));
        EXPECT_EQ(answer.Status, 400) << answer.Body.dump();
        EXPECT_EQ(answer.Body.value("message", ""), c.Message) << answer.Body.dump();
    }
    EXPECT_EQ(Protocols(), before);
    // The documented month codes and a period in order start their print.
    for (const TJson& body :
         {TJson{{"tagRelatorio", 283}, {"mesSelecionado", 99}},
          TJson{{"tagRelatorio", 283}, {"mesSelecionado", 0}, {"dataInicial", "01/01/2024"},
                {"dataFinal", "01/01/2024"}}}) {
        SCOPED_TRACE(body.dump());
        const TAnswer answer = Post(kContabil + "print/", body);
        EXPECT_EQ(answer.Status, 200) << answer.Body.dump();
    }
    EXPECT_EQ(Protocols(), before + 2);
    WaitJobsEnded();
}

// The protocol of a print of ABody, once it ended (status 2 or 4).
static TJson PrintedProtocol(testing_support::TSession* Session, const TJson& ABody) {
    const auto launched = Session->Client().Post(kContabil + "print/", ABody.dump(),
                                                 "application/json");
    if (!launched || launched->status != 200) {
        ADD_FAILURE() << (launched ? launched->body : "sem resposta");
        return {};
    }
    const std::string id = TJson::parse(launched->body)["data"].value("id", "");
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    TJson row;
    while (std::chrono::steady_clock::now() < until) {
        const auto status = Session->Client().Get("/api/v1/torvane/statusprotocol/" + id);
        if (status && status->status == 200) {
            const TJson list = TJson::parse(status->body)["data"]["protocoloRequisicoes"];
            row = list.is_array() && !list.empty() ? list[0] : TJson();
            const int state = row.value("status", -1);
            if (state == 2 || state == 4)
                return row;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ADD_FAILURE() << "a impressão não terminou: " << row.dump();
    return row;
}

// A program folder of its own (TORVANE_HOME) without the templates: each template is read from
// those shipped beside the executable, unless the program folder has its own copy, which wins;
// a template missing from both is named by its place in the program folder alone.
TEST_F(ReadableAnswersTest, TemplatesMissingFromTheProgramFolderAreReadFromThoseShipped) {
    namespace fs = std::filesystem;
    const fs::path templates = Session->Server().Home / "Relatorios" / "VelmoraWeb";
    Session->Database()->ExecuteSql("UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO)"
                                    " VALUES (1, 1) MATCHING (ENT_CODIGO)");
    fs::remove_all(Session->Server().Home / "Relatorios");
    const TJson body = {{"tagRelatorio", 283}, {"entidadeSelecionada", 1}, {"mesSelecionado", 1}};
    struct TCase {
        const char* What;
        std::string ProgramCopy;  // the program folder's copy of the template; empty: none
        int Status;
        std::string Content;  // a text the protocol's answer holds (status 4)
    };
    const TCase cases[] = {
        {"no copy: the shipped one", "", 2, ""},
        {"a copy of the program folder wins", "{\"format\": \"outro\"}", 4,
         "Modelo de relatório inválido (Rel_Inconsistencia_PCASP.fr3, /format)"},
        {"a parent missing everywhere",
         "{\"format\": \"torvane-report/1\", \"parent\": \"Padrao/nao_existe.fr3\"}", 4,
         "Arquivo não encontrado no servidor: Relatorios/VelmoraWeb/Padrao/nao_existe.fr3"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        fs::remove_all(Session->Server().Home / "Relatorios");
        if (!c.ProgramCopy.empty()) {
            fs::create_directories(templates);
            std::ofstream(templates / "Rel_Inconsistencia_PCASP.fr3") << c.ProgramCopy;
        }
        const TJson protocol = PrintedProtocol(Session, body);
        EXPECT_EQ(protocol.value("status", -1), c.Status) << protocol.dump();
        const std::string answer = protocol.value("responseContent", "");
        if (!c.Content.empty()) {
            EXPECT_NE(answer.find(c.Content), std::string::npos) << answer;
        }
        if (c.Status == 4) {
            EXPECT_EQ(answer.find(Session->Server().Home.string()), std::string::npos) << answer;
        }
    }
    fs::remove_all(Session->Server().Home / "Relatorios");
    WaitJobsEnded();
}

// A print whose folder or file name the file system cannot hold says which member names it and
// its limit, without the machine's folders.
TEST_F(ReadableAnswersTest, APrintPathTooLongNamesTheMemberAndItsLimit) {
    Session->Database()->ExecuteSql("UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO)"
                                    " VALUES (1, 1) MATCHING (ENT_CODIGO)");
    const std::string message =
        "Não foi possível gravar o arquivo do relatório: a pasta (\"path\") ou o nome do arquivo "
        "informado é inválido ou longo demais (até 255 caracteres por nome).";
    for (const std::string& path : {std::string(300, 'a'), "sub/" + std::string(256, 'b')}) {
        SCOPED_TRACE(path.size());
        const TJson protocol = PrintedProtocol(
            Session, {{"tagRelatorio", 283}, {"entidadeSelecionada", 1}, {"path", path}});
        EXPECT_EQ(protocol.value("status", -1), 4) << protocol.dump();
        EXPECT_EQ(protocol.value("responseContent", ""), message) << protocol.dump();
    }
    WaitJobsEnded();
}

}  // namespace readable_answers_tests
