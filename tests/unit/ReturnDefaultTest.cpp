#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/ReturnDefault.hpp"
#include "framework/StatusInfo.hpp"
#include "server/http/HorseRequest.hpp"

// The unit tests are compiled together; a named namespace keeps these helpers apart.
namespace ReturnDefaultTests {

// A model whose JSON the test decides.
class TFixedModel : public IJsonMarshal {
public:
    explicit TFixedModel(TJson json) : FJson(std::move(json)) {}
    TJson Marshal() const override { return FJson; }

private:
    TJson FJson;
};

class TFailingModel : public IJsonMarshal {
public:
    TJson Marshal() const override { throw std::runtime_error("marshal failed"); }
};

// The same JSON text written without blanks, members in the order given.
std::string Compact(const std::string& json) {
    return TJson::parse(json).dump();
}

std::string Dump(const std::optional<TJson>& answer) {
    return answer ? answer->dump() : "<nothing>";
}

// A list request that asked for paging, with the totals the data access wrote back:
// 3 pages, 25 rows, page 1.
THorseRequest PagedRequest() {
    THorseRequest request;
    request.PathInfo = "/x";
    request.Headers["KV-Paginate"] = "true";
    request.Headers["total"] = "3";
    request.Headers["totalReg"] = "25";
    request.Headers["page"] = "1";
    return request;
}

THorseRequest UnpagedRequest() {
    THorseRequest request;
    request.PathInfo = "/x";
    return request;
}

// The update time is process-wide: every test starts and ends without one.
class ReturnDefaultTest : public ::testing::Test {
protected:
    void SetUp() override { TReturnDefault::ClearUpdateTime(); }
    void TearDown() override { TReturnDefault::ClearUpdateTime(); }
};

TEST(ReturnDefaultTranslation, EachRuleGivesItsMessage) {
    struct Case {
        std::string error;
        std::string expected;
    };
    const std::vector<Case> cases = {
        // 1: the marker and the one character after it are dropped, any letter case.
        {"Erro: EXCEPT_MSG_ERRO:Saldo insuficiente.", "Saldo insuficiente."},
        {"except_msg_erro Saldo\ninsuficiente", "Saldo\ninsuficiente"},
        {"EXCEPT_MSG_ERRO", ""},
        // 1 before 2.
        {"exception 12\nEXCEPT_MSG_ERRO=Conta bloqueada", "Conta bloqueada"},
        // 2: the second line of the raw text.
        {"exception 7\nA conta está bloqueada.\nAt procedure 'SP_X' line: 3",
         "A conta está bloqueada."},
        {"Exception 7", ""},
        {"Falha\nexception 7\nNo segundo", "Falha\nexception 7\nNo segundo"},
        {"exceptional value", "exceptional value"},
        // 3: the whole first line.
        {"Error writing data to the connection.\nsend_packet/send",
         "Foi detectado um erro de conexão com o Banco de Dados, verifique as configurações "
         "de rede!"},
        {"Error writing data to the connection. Retry",
         "Error writing data to the connection. Retry"},
        // 4 to 9.
        {"'1,2a' is not a valid floating point value", "Valor digitado inválido!"},
        {"'25:00' is not a valid time", "Hora Inválida!"},
        {"'31/02/2024' is not a valid date", "Data Inválida, para cancelar pressione ESC."},
        {"Invalid input value. Use Escape key to abandon changes",
         "Preencha corretamente ou pressione <ESC>!"},
        {"violation of PRIMARY or UNIQUE KEY constraint \"PK_CONTA\" on table \"CONTA\"",
         "Esse registro não pode ser salvo/alterado, pois existem duplicidades de chave."},
        {"violation of FOREIGN KEY constraint \"FK_LANC\" on table \"LANC\"",
         "Esse registro não pode ser excluído porque existem outros registros dependentes."},
        // 9 before 10.
        {"violation of FOREIGN KEY constraint\nToken unknown",
         "Esse registro não pode ser excluído porque existem outros registros dependentes."},
        // 10: the last line, not the second.
        {"Dynamic SQL Error\nSQL error code = -104\nToken unknown - line 1, column 8\nFROMM",
         "Conteúdo desconhecido: 'FROMM'."},
        {"Token unknown", "Conteúdo desconhecido: 'Token unknown'."},
        // A text longer than its column: the length Firebird gives, no English.
        {"arithmetic exception, numeric overflow, or string truncation\nstring right "
         "truncation\nexpected length 100, actual 102400",
         "Um texto informado excede o tamanho permitido: o limite é de 100 caracteres."},
        {"arithmetic exception, numeric overflow, or string truncation\nstring right truncation",
         "Um texto informado excede o tamanho permitido do seu campo."},
        // 11.
        {"There is no default printer currently selected",
         "Impressora selecionada não é valida ou não está Ativa!"},
        // 12: both spellings, and only the whole text.
        {"Falha catastrófica",
         "Não foi possível realizar esta operação. Houve um erro na conexão com o Banco de "
         "Dados. Feche o sistema e tente novamente. Se o problema persistir, contate o suporte "
         "técnico."},
        {"Falha CatastrÓfica",
         "Não foi possível realizar esta operação. Houve um erro na conexão com o Banco de "
         "Dados. Feche o sistema e tente novamente. Se o problema persistir, contate o suporte "
         "técnico."},
        {"Falha catastrófica.", "Falha catastrófica."},
        // 13.
        {"lock time-out on wait transaction\nobject TBL_CONTA is in use",
         "Para efetuar a restauração do Backup é necessário que todos os usuários saiam do "
         "sistema."},
        // Anything else.
        {"Campo obrigatório não informado", "Campo obrigatório não informado"},
        {"", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TReturnDefault::TranslateError(c.error), c.expected) << c.error;
    }
}

TEST_F(ReturnDefaultTest, TextFormWritesTheMembersInOrder) {
    const std::string foreignKey = "violation of FOREIGN KEY constraint \"FK_LANC\"";
    const std::string foreignKeyMessage =
        "Esse registro não pode ser excluído porque existem outros registros dependentes.";
    struct Case {
        bool status;
        std::string data;
        std::string error;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {true, "", "", R"({"status":true})"},
        {true, "   ", "", R"({"status":true})"},
        {true, "abc", "", R"({"status":true,"data":"abc"})"},
        {true, "[1, 2]", "", R"({"status":true,"data":[1,2]})"},
        {true, "12", "", R"({"status":true,"data":12})"},
        {true, R"({"b":1,"a":2})", "", R"({"status":true,"data":{"b":1,"a":2}})"},
        // A data text that is no JSON is translated like an error.
        {true, foreignKey, "", R"({"status":true,"data":")" + foreignKeyMessage + R"("})"},
        // With status true an error is not written.
        {true, "", "falhou", R"({"status":true})"},
        {false, "", "", R"({"status":false,"error":""})"},
        {false, "", "   ", R"({"status":false,"error":"   "})"},
        {false, "", foreignKey,
         R"({"status":false,"message":")" + foreignKeyMessage + R"(","error":")" +
             foreignKeyMessage +
             R"(","errorOriginal":"violation of FOREIGN KEY constraint \"FK_LANC\""})"},
        {false, "", R"({"message":"x"})",
         R"({"status":false,"message":"x","error":"{\"message\":\"x\"}","errorOriginal":"{\"message\":\"x\"}"})"},
        // A JSON error without a message gives no "message".
        {false, "", R"({"code":1})",
         R"({"status":false,"error":"{\"code\":1}","errorOriginal":"{\"code\":1}"})"},
        {false, "[1]", "falhou",
         R"({"status":false,"message":"falhou","error":"falhou","errorOriginal":"falhou","data":[1]})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Dump(TReturnDefault::getReturn(c.status, c.data, c.error)), Compact(c.expected))
            << c.data << " | " << c.error;
    }
}

TEST_F(ReturnDefaultTest, EveryCommonCallPicksItsForm) {
    THorseRequest request = PagedRequest();
    TFixedModel model(TJson::parse(R"({"id":1})"));
    const std::string pagingNumbers = R"("paginacao":{"total":3,"totalReg":25,"page":1})";
    const std::string pagingTexts = R"("paginacao":{"total":"3","page":"1","totalReg":"25"})";

    EXPECT_EQ(Dump(TReturnDefault::getReturn(true, "", "")), Compact(R"({"status":true})"));
    EXPECT_EQ(Dump(TReturnDefault::getReturn(request, true, TJson::array(), "")),
              Compact(R"({"status":true,"data":[],)" + pagingNumbers + "}"));
    EXPECT_EQ(Dump(TReturnDefault::getReturn(request, true, std::nullopt, "")),
              Compact(R"({"status":true,"data":{},)" + pagingNumbers + "}"));
    EXPECT_EQ(Dump(TReturnDefault::getReturn(request, true, &model, "")),
              Compact(R"({"status":true,"data":{"id":1,)" + pagingTexts + "}}"));
    EXPECT_EQ(Dump(TReturnDefault::getReturn(request, true, nullptr, "")),
              Compact(R"({"status":true,"data":{}})"));
    EXPECT_EQ(Dump(TReturnDefault::getReturn(nullptr, true, &model, "")),
              Compact(R"({"status":true,"data":{"id":1}})"));
}

TEST_F(ReturnDefaultTest, ValueFormPagesAtTheTopWithNumbers) {
    THorseRequest paged = PagedRequest();
    THorseRequest unpaged = UnpagedRequest();
    const std::string paging = R"("paginacao":{"total":3,"totalReg":25,"page":1})";
    struct Case {
        THorseRequest* request;
        std::string data;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {&paged, R"({"itens":[1],"paginacao":"x"})",
         R"({"status":true,"data":{"itens":[1]},)" + paging + "}"},
        // Only a scalar "paginacao" is a leftover; an object or array is content.
        {&paged, R"({"paginacao":5})", R"({"status":true,"data":{},)" + paging + "}"},
        {&paged, R"({"paginacao":true})", R"({"status":true,"data":{},)" + paging + "}"},
        {&paged, R"({"paginacao":null})", R"({"status":true,"data":{},)" + paging + "}"},
        {&paged, R"({"paginacao":{"a":1}})",
         R"({"status":true,"data":{"paginacao":{"a":1}},)" + paging + "}"},
        {&paged, R"({"paginacao":[1]})",
         R"({"status":true,"data":{"paginacao":[1]},)" + paging + "}"},
        {&unpaged, R"({"itens":[1],"paginacao":"x"})", R"({"status":true,"data":{"itens":[1]}})"},
        {nullptr, R"({"itens":[1]})", R"({"status":true,"data":{"itens":[1]}})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Dump(TReturnDefault::getReturn(c.request, true, TJson::parse(c.data), "")),
                  Compact(c.expected))
            << c.data;
    }
}

TEST_F(ReturnDefaultTest, ValueFormLeavesTheCallersValueAlone) {
    const TJson data = TJson::parse(R"({"itens":[1],"paginacao":"x"})");
    TReturnDefault::getReturn(nullptr, true, data, "");
    EXPECT_EQ(data.dump(), Compact(R"({"itens":[1],"paginacao":"x"})"));
}

TEST_F(ReturnDefaultTest, ObjectFormReplacesTheDataPagingWithTexts) {
    THorseRequest paged = PagedRequest();
    THorseRequest unpaged = UnpagedRequest();
    const std::string list = R"({"paginacao":{"total":9},"modelArray":[{"id":1}]})";
    struct Case {
        THorseRequest* request;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {&paged,
         R"({"status":true,"data":{"modelArray":[{"id":1}],"paginacao":{"total":"3","page":"1","totalReg":"25"}}})"},
        {&unpaged, R"({"status":true,"data":{"modelArray":[{"id":1}]}})"},
        {nullptr, R"({"status":true,"data":{"modelArray":[{"id":1}]}})"},
    };
    TFixedModel model(TJson::parse(list));
    for (const Case& c : cases) {
        EXPECT_EQ(Dump(TReturnDefault::getReturn(c.request, true, &model, "")),
                  Compact(c.expected));
    }
}

TEST_F(ReturnDefaultTest, ValueAndObjectFormsWriteTheErrorUntranslated) {
    const std::string foreignKey = "violation of FOREIGN KEY constraint";
    TFixedModel model(TJson::object());
    struct Case {
        bool status;
        std::string error;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {false, foreignKey,
         R"({"status":false,"error":"violation of FOREIGN KEY constraint","data":{}})"},
        {false, "   ", R"({"status":false,"error":"   ","data":{}})"},
        {true, foreignKey, R"({"status":true,"data":{}})"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Dump(TReturnDefault::getReturn(nullptr, c.status, std::nullopt, c.error)),
                  Compact(c.expected));
        EXPECT_EQ(Dump(TReturnDefault::getReturn(nullptr, c.status, &model, c.error)),
                  Compact(c.expected));
    }
}

TEST_F(ReturnDefaultTest, ObjectFormAnswersNothingWhenTheDataCannotBeWritten) {
    TFailingModel failing;
    TFixedModel notAnObject(TJson::array({1, 2}));
    EXPECT_FALSE(TReturnDefault::getReturn(nullptr, true, &failing, "").has_value());
    EXPECT_FALSE(TReturnDefault::getReturn(nullptr, true, &notAnObject, "").has_value());
}

TEST_F(ReturnDefaultTest, UpdateTimeClosesEveryEnvelope) {
    THorseRequest paged = PagedRequest();
    TFixedModel model(TJson::object());

    TReturnDefault::SetUpdateTime(10, 15, 0);
    EXPECT_EQ(Dump(TReturnDefault::getReturn(true, "", "")),
              Compact(R"({"status":true,"updateVersion":"10:15:00"})"));
    EXPECT_EQ(
        Dump(TReturnDefault::getReturn(paged, true, std::nullopt, "")),
        Compact(
            R"({"status":true,"data":{},"paginacao":{"total":3,"totalReg":25,"page":1},"updateVersion":"10:15:00"})"));
    EXPECT_EQ(
        Dump(TReturnDefault::getReturn(paged, true, &model, "")),
        Compact(
            R"({"status":true,"data":{"paginacao":{"total":"3","page":"1","totalReg":"25"}},"updateVersion":"10:15:00"})"));

    TReturnDefault::SetUpdateTime(9, 5, 7);
    EXPECT_EQ(Dump(TReturnDefault::getReturn(true, "", "")),
              Compact(R"({"status":true,"updateVersion":"09:05:07"})"));

    // Not a time of day: the last update time stays.
    TReturnDefault::SetUpdateTime(24, 0, 0);
    EXPECT_EQ(Dump(TReturnDefault::getReturn(true, "", "")),
              Compact(R"({"status":true,"updateVersion":"09:05:07"})"));

    // Midnight is the value of "no update".
    TReturnDefault::SetUpdateTime(0, 0, 0);
    EXPECT_EQ(Dump(TReturnDefault::getReturn(true, "", "")), Compact(R"({"status":true})"));
}

TEST_F(ReturnDefaultTest, NullSentinelBecomesNullOnlyAsAWholeValue) {
    struct Case {
        std::string data;
        std::string expectedData;
    };
    const std::vector<Case> cases = {
        {R"({"id":-987654321})", R"({"id":null})"},
        {R"({"nome":"ab-987654321"})", R"({"nome":"ab-987654321"})"},
        {R"({"codigo":"-987654321"})", R"({"codigo":null})"},
        {R"({"valor":-9876543210})", R"({"valor":-9876543210})"},
        {R"({"valor":-987654321.5})", R"({"valor":-987654321.5})"},
        {R"({"valor":987654321})", R"({"valor":987654321})"},
        // The same 64 bits read as unsigned.
        {R"({"valor":18446744072721897295})", R"({"valor":18446744072721897295})"},
        {R"({"itens":[{"id":-987654321},[-987654321],5]})", R"({"itens":[{"id":null},[null],5]})"},
        // The name of a member is no value.
        {R"({"-987654321":1})", R"({"-987654321":1})"},
    };
    for (const Case& c : cases) {
        TFixedModel model(TJson::parse(c.data));
        const std::string expected = R"({"status":true,"data":)" + c.expectedData + "}";
        EXPECT_EQ(Dump(TReturnDefault::getReturn(nullptr, true, &model, "")), Compact(expected))
            << c.data;
        EXPECT_EQ(Dump(TReturnDefault::getReturn(nullptr, true, TJson::parse(c.data), "")),
                  Compact(expected))
            << c.data;
        EXPECT_EQ(Dump(TReturnDefault::getReturn(true, c.data, "")), Compact(expected)) << c.data;
    }
    EXPECT_EQ(Dump(TReturnDefault::getReturn(true, "-987654321", "")),
              Compact(R"({"status":true,"data":null})"));
}

TEST(ReturnDefaultOtherService, MessageIsFoundWhereServicesPutIt) {
    struct Case {
        std::string answer;
        std::string expectedMessage;  // as JSON
    };
    const std::vector<Case> cases = {
        {R"({"message":"ok"})", R"("ok")"},
        {R"({"mensage":"m1"})", R"("m1")"},
        {R"({"mensagem":"m2"})", R"("m2")"},
        {R"({"message":"top","error":[{"mensage":"e1"},{"message":"e2"}]})", R"("e1")"},
        {R"({"erros":[{"mensagem":"e3"}],"message":"top"})", R"("e3")"},
        {R"({"error":[],"message":"top"})", R"("top")"},
        {R"({"error":[{"code":1}],"erros":[{"message":"e4"}]})", R"("e4")"},
        {R"({"status":404,"error":"Not Found","path":"/api/x"})",
         R"("URL não encontrada: /api/x")"},
        {R"({"error":"not found"})", R"("URL não encontrada.")"},
        {R"({"trace":"No message available"})",
         R"("Ocorreu um erro ao processar sua solicitação.")"},
        {R"({"a":1})", R"({"a":1})"},
        {R"([1,2])", R"([1,2])"},
        // Plain texts are read as JSON strings, escaped quotes kept.
        {"plain text", R"("plain text")"},
        {R"(say \"hi\")", R"("say \"hi\"")"},
        {"", R"("")"},
        // What does not read as JSON loses its JSON punctuation.
        {R"(say "hi")", R"("say hi")"},
        {R"({"broken":[1)", R"("broken:1")"},
    };
    for (const Case& c : cases) {
        const std::string expected = R"({"status":false,"message":)" + c.expectedMessage + "}";
        EXPECT_EQ(Dump(TReturnDefault::GetRetorno(false, c.answer, nullptr)), Compact(expected))
            << c.answer;
    }
}

TEST(ReturnDefaultOtherService, DataObjectTakesThePlaceOfTheText) {
    TFixedModel model(TJson::parse(R"({"message":"from the object"})"));
    EXPECT_EQ(Dump(TReturnDefault::GetRetorno(true, R"({"message":"from the text"})", &model)),
              Compact(R"({"status":true,"message":"from the object"})"));
}

TEST(StatusInfo, WritesItsFieldsInDeclarationOrder) {
    const TStatusInfo info("TorvaneContabilx64", "1.2.3.4", 1, 150, 7, false, 4321);
    const std::string expected =
        R"({"msg":"Server is alive!","osVersion":)" + TJson(info.FosVersion).dump() +
        R"(,"serverVersion":"TorvaneContabilx64: 1.2.3.4",)"
        R"("versionDetail":{"number":"1.2.3.4","plataforma":"x86","name":"TorvaneContabil"},)"
        R"("ambiente":{"id":1,"descricao":"Homologacao"},)"
        R"("baseVersion":"150-7","logAtivo":false,"idSac":4321})";
    EXPECT_EQ(info.Marshal().dump(), Compact(expected));
    // The probe answers without a request, so no paging enters its data.
    EXPECT_EQ(Dump(TReturnDefault::getReturn(nullptr, true, &info, "")),
              Compact(R"({"status":true,"data":)" + expected + "}"));
}

TEST(StatusInfo, OsVersionNamesTheRunningSystem) {
    utsname system{};
    ASSERT_EQ(uname(&system), 0);
    const TStatusInfo info("P", "1", 0, 0, 0, true, 0);
    EXPECT_EQ(info.FosVersion.rfind(std::string(system.sysname) + " " + system.release, 0), 0u)
        << info.FosVersion;
}

TEST(StatusInfo, NameLosesItsFirstX64InAnyCase) {
    struct Case {
        std::string program;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"TorvaneContabilx64", "TorvaneContabil"},
        {"X64Torvane", "Torvane"},
        {"Tx64x64", "Tx64"},
        {"Torvane", "Torvane"},
    };
    for (const Case& c : cases) {
        const TStatusInfo info(c.program, "1", 0, 0, 0, true, 0);
        EXPECT_EQ(info.FversionDetail.Fname, c.expected) << c.program;
        EXPECT_EQ(info.FserverVersion, c.program + ": 1");
    }
}

TEST(StatusInfo, AmbienteIsDescribed) {
    struct Case {
        int id;
        std::string expected;
    };
    const std::vector<Case> cases = {{0, "Producao"}, {1, "Homologacao"}, {2, ""}};
    for (const Case& c : cases) {
        const TStatusInfo info("P", "1", c.id, 0, 0, true, 0);
        EXPECT_EQ(info.Fambiente.Fid, c.id);
        EXPECT_EQ(info.Fambiente.Fdescricao, c.expected) << c.id;
    }
}

}  // namespace ReturnDefaultTests
