// The month's accounting records sent to the e-Sfinge: GET "registroscontabeismunicipais/:codigoUG"
// starts the "LNC" job, which opens a package at the service, sends the month as one part,
// closes the package with the counts and marks the month. The service is the local stand-in.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <thread>
#include <vector>

#include "EsfingeStandIn.hpp"
#include "EsfingeSuite.hpp"
#include "Session.hpp"

namespace esfinge_registros_contabeis_tests {

namespace fs = std::filesystem;
using esfinge_testing::IniLines;
using esfinge_testing::Json;
using esfinge_testing::TEsfingeStandIn;
using testing_support::TServerProcess;

const std::string kRoute = "/api/v2/torvane/contabil/esfinge/registroscontabeismunicipais/2222";
// Three bytes whose Base64 text is "////".
const std::string kPdf = "\xff\xff\xff";

class EsfingeRegistrosContabeisTest : public ::testing::Test {
protected:
    static fs::path& Root() {
        static fs::path root;
        return root;
    }
    static fs::path ContractPdf() {
        return Root() / "repositorio" / "ARQUIVOS" / "S1" / "2023" / "CONTRATOS" /
               "CONT_15_2023_00007.pdf";
    }

    static void SetUpTestSuite() {
        Root() = fs::temp_directory_path() / ("torvane-lnc-" + std::to_string(getpid()));
        esfinge_testing::MakeRepository(Root());
        fs::create_directories(ContractPdf().parent_path());
        StandIn = new TEsfingeStandIn();
        Server = new TServerProcess(IniLines(*StandIn));
        ASSERT_TRUE(esfinge_testing::StartAsAdmin(*Server, (Root() / "agent"))) << Server->Console();
        Token = esfinge_testing::AdminToken(*Server);
        ASSERT_FALSE(Token.empty()) << Server->Console();
        // One bank account with a funding source in 2024, one of agency 9999 (never sent), a
        // debt contract of 2023 moved by a journal note of 2024, and two journal lines of March.
        for (const char* sql : {
                 "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE)"
                 " VALUES (1, 1, 1) MATCHING (ID)",
                 esfinge_testing::kProductionUg,
                 "UPDATE OR INSERT INTO CON_BANCO (BAN_CODIGO, BAN_NOME, FEBRABAN) VALUES"
                 " (9701, 'Banco do teste', '001') MATCHING (BAN_CODIGO)",
                 "UPDATE OR INSERT INTO CON_AGENCIA (AGE_CODIGO, AGE_AGENCIA, BAN_CODIGO) VALUES"
                 " (9701, '3582-X', 9701) MATCHING (AGE_CODIGO)",
                 "UPDATE OR INSERT INTO CON_AGENCIA (AGE_CODIGO, AGE_AGENCIA, BAN_CODIGO) VALUES"
                 " (9702, '9999', 9701) MATCHING (AGE_CODIGO)",
                 "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, COC_CONTA,"
                 " BAN_CODIGO, AGE_CODIGO, PCASP_CODIGO) VALUES (9701, 1, 'Movimento/FPM', '12345-6', 9701, 9701, '11111190000')",
                 "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, COC_CONTA,"
                 " BAN_CODIGO, AGE_CODIGO, PCASP_CODIGO) VALUES (9702, 1, 'Agência 9999', '777', 9701, 9702, '11111190000')",
                 "INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, COC_CODIGO, ENT_CODIGO, EXE_ANO)"
                 " VALUES (9701, 9701, 1, 2024)",
                 "INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, COC_CODIGO, ENT_CODIGO, EXE_ANO)"
                 " VALUES (9702, 9702, 1, 2024)",
                 "UPDATE OR INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
                 " VALUES (9701, 'Banco Credor', 'J', '11222333000181') MATCHING (CRE_CODIGO)",
                 "UPDATE OR INSERT INTO LEI (ID, LEI_NUMERO, LEI_ANO, LEI_DATA, LEI_DESCRICAO)"
                 " VALUES (9701, 45, 2023, '2023-05-02', 'Autoriza o financiamento')"
                 " MATCHING (ID)",
                 "INSERT INTO CON_CONTRATO (ID, CONT_NUMERO, EXE_ANO, CONT_DIVIDA, CONT_VALOR,"
                 " SALDO_INICIAL, CRED_CODIGO, ID_LEI, TDVPB_CODIGO, ARQ_REPOSITORIO, CONT_DATA)"
                 " VALUES (7, '15', 2023, 1, 1500, 0, 9701, 9701, 4, 'S', '2023-06-01')",
                 "INSERT INTO CON_NOTAS_LANCAMENTOS_PCASP (ID, CODIGO, EXE_ANO, ENT_CODIGO)"
                 " VALUES (9701, 9701, 2024, 1)",
                 "INSERT INTO CON_NOTAS_LANCAMENTOS_PCASP_DET (CODIGO, ID_NOTA, ID_NOTALANC,"
                 " EXE_ANO, ENT_CODIGO, ID_CONTRATO) VALUES (1, 9701, 9701, 2024, 1, 7)",
                 "INSERT INTO CON_NCLIVROS_DIARIO (ID_NCLIVRO, EXE_ANO, ENT_CODIGO, MES,"
                 " ID_LIVROSEQ) VALUES (9701, 2024, 1, 3, 31)",
                 "INSERT INTO CON_NCLIVROS_DIARIO_CTAS_SALDOC (ID_NCLIVRO, ID_NCLIVROCONTA,"
                 " EXE_ANO, ENT_CODIGO, MES, MCC_DATA, ECTCE_CODIGO, CREDITO, DEBITO, TMC_CODIGO,"
                 " ID_TABELA, TIPO_CALCULO_FINANC) VALUES (9701, 1, 2024, 1, 3, '2024-03-05',"
                 " '111110101000', 1500, NULL, '1', 2, 'F')",
                 "INSERT INTO CON_NCLIVROS_DIARIO_CTAS_SALDOC (ID_NCLIVRO, ID_NCLIVROCONTA,"
                 " EXE_ANO, ENT_CODIGO, MES, MCC_DATA, ECTCE_CODIGO, CREDITO, DEBITO, TMC_CODIGO,"
                 " ID_TABELA, TIPO_CALCULO_FINANC) VALUES (9701, 2, 2024, 1, 3, '2024-03-05',"
                 " '211110101000', NULL, 1234.5, '6', 2, 'F')"})
            Database()->ExecuteSql(sql);
    }
    static void TearDownTestSuite() {
        delete Server;
        delete StandIn;
        Server = nullptr;
        StandIn = nullptr;
        std::error_code ec;
        fs::remove_all(Root(), ec);
    }
    void SetUp() override {
        StandIn->Reset();
        std::ofstream(ContractPdf(), std::ios::binary) << kPdf;
        for (const char* sql : {"UPDATE CON_CONTA_CORRENTE SET ID_REMESSA = NULL",
                                "UPDATE CON_CONTRATO SET ID_REMESSA = NULL",
                                "UPDATE CON_NCLIVROS_DIARIO_CTAS_SALDOC SET ID_REMESSA = NULL"})
            Database()->ExecuteSql(sql);
    }

    static httplib::Client Client(const std::string& AExercicio = "2024",
                                  const std::string& ACompetencia = "3") {
        httplib::Client client("127.0.0.1", Server->Port);
        client.set_read_timeout(30, 0);
        client.set_bearer_token_auth(Token);
        client.set_default_headers({{"entidade", "1"},
                                    {"idusuario", "1"},
                                    {"exercicio", AExercicio},
                                    {"competencia", ACompetencia},
                                    {"sistema", "1"}});
        return client;
    }
    static std::shared_ptr<IConnection> Database() {
        return testing_support::ServerDatabase(Server->Home);
    }
    static std::string Text(const std::string& ASql) {
        const auto row = Database()->GetValueFromSql(ASql);
        return row.empty() ? "" : row.begin()->second.AsString();
    }
    // The stamps of the account, the contract and the journal lines, "-" for none.
    static std::string Marks() {
        return Text("SELECT COALESCE((SELECT LIST(COALESCE(ID_REMESSA, '-')) FROM CON_CONTA_CORRENTE"
                    " WHERE COC_CODIGO = 9701), '') || ' ' || COALESCE((SELECT ID_REMESSA FROM"
                    " CON_CONTRATO WHERE ID = 7), '-') || ' ' || (SELECT LIST(DISTINCT"
                    " COALESCE(ID_REMESSA, '-')) FROM CON_NCLIVROS_DIARIO_CTAS_SALDOC) FROM"
                    " RDB$DATABASE");
    }
    // The service calls of the package, as "path?query" below the environment's base.
    static std::vector<std::string> PackageCalls() {
        std::vector<std::string> calls;
        for (const auto& call : StandIn->Calls())
            if (call.Path.rfind("/autenticacao/", 0) != 0)
                calls.push_back(call.Target.substr(call.Base.size() + 1));
        return calls;
    }

    static Json Run(const std::function<httplib::Client()>& AClient) {
        return esfinge_testing::RunJob(AClient, kRoute, "Finalizado", *Server);
    }
    static Json Content(const Json& AProtocol) {
        return Json::parse(AProtocol.value("responseContent", ""), nullptr, false);
    }

    inline static TEsfingeStandIn* StandIn = nullptr;
    inline static TServerProcess* Server = nullptr;
    inline static std::string Token;
};

TEST_F(EsfingeRegistrosContabeisTest, TheMonthGoesAsOnePackageAndIsMarked) {
    StandIn->Send(200, R"({"chavePacote":"PAC/1"})");
    const Json protocol = Run([] { return Client(); });
    ASSERT_EQ(protocol.value("status", -1), 2) << protocol.dump() << Server->Console();
    ASSERT_EQ(PackageCalls(), (std::vector<std::string>{
                                  "/registroscontabeis/iniciarEnvio?anoMes=202403",
                                  "/registroscontabeis/enviarParcial?chavePacote=PAC/1",
                                  "/registroscontabeis/finalizarEnvio/"}));
    const auto calls = StandIn->CallsTo("/registroscontabeis/");
    EXPECT_EQ(calls[0].Body, "");
    // The part: the month alone, in an array; the Base64 text keeps its solidus escaped.
    EXPECT_NE(calls[1].Body.find(R"("arquivo":"\/\/\/\/","nomeArquivo":"CONT_15_2023_00007.pdf")"),
              std::string::npos)
        << calls[1].Body;
    EXPECT_NE(calls[1].Body.find(R"("nomeConta":"Movimento\/FPM")"), std::string::npos);
    const Json part = Json::parse(calls[1].Body);
    ASSERT_TRUE(part.is_array() && part.size() == 1) << calls[1].Body;
    const Json& month = part[0];
    EXPECT_EQ(month["aplicacoesFinanceiras"], Json::array());
    EXPECT_EQ(month["conciliacoesBancarias"], Json::array());
    EXPECT_EQ(month["saldosBancarios"], Json::array());
    EXPECT_EQ(month["contasBancarias"].dump(),
              R"([{"codigoAgencia":35820,"codigoBanco":1,"codigoConta":"0000000012345-6","nomeConta":"Movimento/FPM"}])"_json
                  .dump())
        << "agency 9999 is never sent";
    const Json& debt = month["dividas"][0];
    EXPECT_EQ(debt["dataContrato"], "2023-06-01T00:00:00.000Z");
    EXPECT_EQ(debt["valorContratado"], "1500.00");
    EXPECT_EQ(debt["numeroCnpjContratado"], "11222333000181");
    ASSERT_EQ(month["lancamentosContabeis"].size(), 2u);
    EXPECT_EQ(month["lancamentosContabeis"][0]["valorLancamento"], "1500.00");
    EXPECT_EQ(month["lancamentosContabeis"][0]["tipoLancamento"], 1);
    EXPECT_EQ(month["lancamentosContabeis"][1]["valorLancamento"], "1234.50");
    EXPECT_EQ(month["lancamentosContabeis"][1]["indicativoEstornoLancamento"], "S");
    EXPECT_EQ(month["lancamentosContabeis"][1]["dataLancamento"], "2024-03-05T00:00:00.000Z");
    // The closing: the counts, the key written plainly.
    EXPECT_EQ(calls[2].Body,
              R"({"chavePacote":"PAC/1","quantidadeAplicacaoFinanceiraPU":0,)"
              R"("quantidadeConciliacaoBancaria":0,"quantidadeContaBancaria":1,)"
              R"("quantidadeDivida":1,"quantidadeDocumentoDivida":1,)"
              R"("quantidadeLancamentoContabilPU":2,"quantidadeSaldosBancarios":0})");
    const std::string remittance = Text("SELECT MAX(ID) FROM ESFINGE_REMESSA");
    EXPECT_EQ(Marks(), remittance + " " + remittance + " " + remittance);
    EXPECT_EQ(Server->Console().find(Token), std::string::npos);

    // Marked: the next send carries the journal lines only.
    StandIn->Reset();
    StandIn->Send(200, R"({"chavePacote":"PAC-2"})");
    ASSERT_EQ(Run([] { return Client(); }).value("status", -1), 2);
    const Json second = Json::parse(StandIn->CallsTo("/registroscontabeis/enviarParcial")[0].Body);
    EXPECT_EQ(second[0]["contasBancarias"], Json::array());
    EXPECT_EQ(second[0]["dividas"], Json::array());
    EXPECT_EQ(second[0]["lancamentosContabeis"].size(), 2u);
}

TEST_F(EsfingeRegistrosContabeisTest, OutcomesOfThePackageExchange) {
    const std::string openingRefused =
        R"({"mensagem":"Existe remessa em aberto para a unidade","objetoErro":["'PAC-OLD'"]})";
    struct TCase {
        const char* Name;
        std::vector<std::pair<int, std::string>> Replies;  // in order; then the defaults
        bool RemovePdf;
        int Status;
        std::vector<std::string> Calls;
        bool Marked;
        const char* Error;  // within the error list; "" for none
    };
    const std::vector<TCase> cases{
        {"open package cancelled and a new one asked",
         {{400, openingRefused}, {200, "{}"}, {200, R"({"chavePacote":"PAC-2"})"}},
         false, 2,
         {"/registroscontabeis/iniciarEnvio?anoMes=202403",
          "/servicosGerais/cancelarEnvioParcial?chavePacote=PAC-OLD",
          "/registroscontabeis/iniciarEnvio?anoMes=202403",
          "/registroscontabeis/enviarParcial?chavePacote=PAC-2",
          "/registroscontabeis/finalizarEnvio/"},
         true, ""},
        {"open package twice",
         {{400, openingRefused}, {200, "{}"}, {400, openingRefused}, {200, "{}"}},
         false, 4,
         {"/registroscontabeis/iniciarEnvio?anoMes=202403",
          "/servicosGerais/cancelarEnvioParcial?chavePacote=PAC-OLD",
          "/registroscontabeis/iniciarEnvio?anoMes=202403",
          "/servicosGerais/cancelarEnvioParcial?chavePacote=PAC-OLD"},
         false, "Não foi possível obter a chave do Pacote."},
        {"no key twice",
         {{200, R"({"outro":1})"}, {200, R"({"outro":1})"}},
         false, 4,
         {"/registroscontabeis/iniciarEnvio?anoMes=202403",
          "/registroscontabeis/iniciarEnvio?anoMes=202403"},
         false, "Não foi possível obter a chave do Pacote."},
        {"part refused naming the unit: closed all the same",
         {{200, R"({"chavePacote":"PAC-3"})"}, {400, R"({"mensagem":"Unidade GESTORA já enviou"})"}},
         false, 2,
         {"/registroscontabeis/iniciarEnvio?anoMes=202403",
          "/registroscontabeis/enviarParcial?chavePacote=PAC-3",
          "/registroscontabeis/finalizarEnvio/"},
         true, ""},
        {"part refused for another reason: package cancelled",
         {{200, R"({"chavePacote":"PAC-4"})"}, {400, R"({"mensagem":"Conta inválida"})"}},
         false, 4,
         {"/registroscontabeis/iniciarEnvio?anoMes=202403",
          "/registroscontabeis/enviarParcial?chavePacote=PAC-4",
          "/servicosGerais/cancelarEnvioParcial?chavePacote=PAC-4"},
         false, "Conta inválida"},
        {"missing contract PDF: no package", {}, true, 4, {}, false,
         "O Arquivo informado não é válido"},
        {"closing accepted without remittance id",
         {{200, R"({"chavePacote":"PAC-5"})"}, {200, "{}"}, {200, R"({"codigoRegistroInformacao":"X"})"}},
         false, 2,
         {"/registroscontabeis/iniciarEnvio?anoMes=202403",
          "/registroscontabeis/enviarParcial?chavePacote=PAC-5",
          "/registroscontabeis/finalizarEnvio/"},
         false, ""},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        for (const auto& [status, body] : c.Replies) StandIn->Send(status, body);
        if (c.RemovePdf)
            fs::remove(ContractPdf());
        const int logRows = std::stoi(Text("SELECT COUNT(*) FROM ESFINGE_REMESSA_LOG"));
        const Json protocol = Run([] { return Client(); });
        EXPECT_EQ(protocol.value("status", -1), c.Status) << protocol.dump();
        EXPECT_EQ(PackageCalls(), c.Calls);
        const std::string remittance = Text("SELECT MAX(ID) FROM ESFINGE_REMESSA");
        EXPECT_EQ(Marks(), c.Marked ? remittance + " " + remittance + " " + remittance : "- - -");
        const Json content = Content(protocol);
        if (c.Status == 4) {
            EXPECT_EQ(content["mensagem"], "Não foi possível enviar os registros contabeis da"
                                           " competência 202403 para o sistema e-Sfinge");
            EXPECT_NE(content["erros"].dump().find(c.Error), std::string::npos)
                << content.dump();
            EXPECT_EQ(std::stoi(Text("SELECT COUNT(*) FROM ESFINGE_REMESSA_LOG")), logRows + 1);
        }
    }
}

TEST_F(EsfingeRegistrosContabeisTest, AMonthThatGivesNoNumberFailsBeforeAnyCall) {
    const Json protocol = Run([] { return Client("0", "0"); });
    ASSERT_EQ(protocol.value("status", -1), 4) << protocol.dump();
    EXPECT_EQ(Content(protocol)["mensagem"],
              "Não foi possível enviar os registros contabeis da competência 0 para o sistema"
              " e-Sfinge");
    EXPECT_NE(Content(protocol)["erros"].dump().find("A compet"), std::string::npos);
    EXPECT_TRUE(PackageCalls().empty());
    EXPECT_EQ(Text("SELECT ID_REGISTRO FROM ESFINGE_REMESSA_LOG WHERE ID ="
                   " (SELECT MAX(ID) FROM ESFINGE_REMESSA_LOG)"),
              "0");
}

}  // namespace
