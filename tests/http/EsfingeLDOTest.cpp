// The budget-guidelines law (LDO) sent to the e-Sfinge: the GET that assembles the exercise's
// law, hearings, actions, goals, asset sales, risks and waivers of every entity, sends them with
// the law's PDF from the repository and stamps what went. The service is the local stand-in.
#include <gtest/gtest.h>
#include <httplib.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "EsfingeStandIn.hpp"
#include "EsfingeSuite.hpp"
#include "Session.hpp"
#include "framework/Base64.hpp"

namespace esfinge_ldo_tests {

namespace fs = std::filesystem;
using esfinge_testing::IniLines;
using esfinge_testing::Json;
using esfinge_testing::TEsfingeStandIn;
using testing_support::TServerProcess;

const char* const kAssembler = "/api/v2/torvane/contabil/esfinge/leidiretrizesanual/2222";
const char* const kMemoria = "/api/v2/torvane/contabil/ldo_amf_mem_calculo";
const char* const kRemote = "/planejamento/leidiretrizesanual/enviar";
const char* const kFixed = "Não foi possível enviar a LDO para o sistema e-Sfinge";
const char* const kPdf = "%PDF-1.4 diretrizes 2024";

class EsfingeLDOTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Root() = fs::temp_directory_path() / ("torvane-ldo-" + std::to_string(getpid()));
        esfinge_testing::MakeRepository(Root());
        StandIn = new TEsfingeStandIn();
        Server = new TServerProcess(IniLines(*StandIn));
        Server->TemplateStatements = {testing_support::OpenedExercise(2022),
                                      testing_support::OpenedExercise(2023),
                                      testing_support::OpenedExercise(2024),
                                      testing_support::OpenedExercise(2025)};
        ASSERT_TRUE(esfinge_testing::StartAsAdmin(*Server, (Root() / "agent"))) << Server->Console();
        Token = esfinge_testing::AdminToken(*Server);
        ASSERT_FALSE(Token.empty()) << Server->Console();
        Sql({esfinge_testing::kProductionUg,
             "UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (2, 'Câmara')"
             " MATCHING (ENT_CODIGO)",
             "INSERT INTO TI_TIPO_COMUNICACAO (ID, CODIGO, DESCRICAO) VALUES (1, 5, 'Diário')",
             "INSERT INTO TI_TIPO_COMUNICACAO (ID, CODIGO, DESCRICAO) VALUES (2, 3, 'Sítio')",
             "INSERT INTO TI_UNIDADE_MEDIDA (UNMED_CODIGO, UNMED_DESCRICAO) VALUES (1,"
             " 'Atendimento/mês')",
             "INSERT INTO PPA_PRODUTO (ID, PROD_DESCRICAO, PROD_UNIDADE) VALUES (1, 'Consulta', 1)",
             "INSERT INTO TBO_PROGRAMA (PRO_CODIGO, EXE_ANO, ENT_CODIGO) VALUES (1, 2024, 1)",
             "INSERT INTO TBO_PROJAT (ID, PRJ_CODIGO, EXE_ANO, PRJ_DESCRICAO) VALUES (1, 1, 2024,"
             " 'Atenção básica')",
             "UPDATE OR INSERT INTO TBO_FUNCAO (FUN_CODIGO, FUN_FUNCAO) VALUES (10, '10')"
             " MATCHING (FUN_CODIGO)",
             "UPDATE OR INSERT INTO TBO_SUBFUNCAO (SUB_CODIGO, SUB_SUBFUNCAO) VALUES (301, '301')"
             " MATCHING (SUB_CODIGO)",
             "INSERT INTO PPA_ABERTURA (CODIGO, EXE_ANO, AB_INICIO, AB_FIM, ATIVO) VALUES (1, 2024,"
             " 2022, 2025, 'S')",
             "INSERT INTO TI_ALIENACAO_ATIVOS (CODIGO, EXE_ANO, DESCRICAO) VALUES (2, 2024,"
             " ' Alienação de bens móveis ')",
             "INSERT INTO TI_ALIENACAO_ATIVOS (CODIGO, EXE_ANO, DESCRICAO) VALUES (6, 2024, 'Outra')",
             "INSERT INTO TI_ALIENACAO_ATIVOS (CODIGO, EXE_ANO, DESCRICAO) VALUES (8, 2024,"
             " 'Despesas de capital')"});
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
        Sql({"DELETE FROM LEI", "DELETE FROM LEI_PUBLICACAO", "DELETE FROM PPA_AUDIENCIAS",
             "DELETE FROM PPA_ACOES", "DELETE FROM LDO_ALIENACAO_ATIVOS",
             "DELETE FROM LDO_RISCO_FISCAL", "DELETE FROM LDO_RENUNCIA_RECEITA",
             "DELETE FROM LDO_RECEITA", "DELETE FROM LDO_DESPESA",
             "DELETE FROM LDO_AMF_MEM_CALCULO"});
        fs::remove_all(Root() / "repositorio" / "ARQUIVOS");
        Fixture();
    }

    static fs::path& Root() {
        static fs::path root;
        return root;
    }
    static fs::path PdfFile() {
        return Root() / "repositorio" / "ARQUIVOS" / "S1" / "2023" / "LEIS" /
               "LEI_202399_00007.pdf";
    }
    static httplib::Client Client(const std::string& AExercicio = "2024") {
        httplib::Client client("127.0.0.1", Server->Port);
        client.set_read_timeout(30, 0);
        client.set_bearer_token_auth(Token);
        client.set_default_headers({{"entidade", "1"},
                                    {"idusuario", "1"},
                                    {"exercicio", AExercicio},
                                    {"competencia", "3"},
                                    {"sistema", "1"}});
        return client;
    }
    static std::shared_ptr<IConnection> Database() {
        return testing_support::ServerDatabase(Server->Home);
    }
    static void Sql(const std::vector<std::string>& AStatements) {
        auto db = Database();
        for (const std::string& sql : AStatements) db->ExecuteSql(sql);
    }
    static std::string Text(const std::string& ASql) {
        const auto row = Database()->GetValueFromSql(ASql);
        return row.empty() ? "" : row.begin()->second.AsString();
    }
    // "key=stamp ..." of a table, by key.
    static std::string Stamps(const std::string& ATable, const std::string& AKey,
                              const std::string& AStamp = "ID_REMESSA") {
        return Text("SELECT LIST(K || '=' || COALESCE(S, 'null'), ' ') FROM (SELECT " + AKey +
                    " K, " + AStamp + " S FROM " + ATable + " ORDER BY 1)");
    }
    static std::string AllStamps() {
        return "lei " + Stamps("LEI", "ID") + "; audiencias " + Stamps("PPA_AUDIENCIAS", "ID") +
               "; acoes " + Stamps("PPA_ACOES", "ID", "ID_REMESSA_LDO") + "; riscos " +
               Stamps("LDO_RISCO_FISCAL", "ID") + "; renuncias " +
               Stamps("LDO_RENUNCIA_RECEITA", "REN_CODIGO") + "; alienacoes " +
               Stamps("LDO_ALIENACAO_ATIVOS", "CODIGO || '.' || ENT_CODIGO") + "; receitas " +
               Stamps("LDO_RECEITA", "ID") + "; despesas " + Stamps("LDO_DESPESA", "ID") +
               "; memoria " +
               Stamps("LDO_AMF_MEM_CALCULO", "EXE_ANO || '.' || ENT_CODIGO || '.' || ID");
    }
    static int LogRows() { return std::stoi(Text("SELECT COUNT(*) FROM ESFINGE_REMESSA_LOG")); }

    // Two entities' LDO data of 2024, with rows of 2023, rows already sent and rows that the
    // queries leave out; the law's PDF in the repository.
    static void Fixture() {
        Sql({// Laws of nature 6: 2023 is the newest below 2024; 2024's own and a PPA law are not.
             "INSERT INTO LEI (ID, LEI_NUMERO, LEI_ANO, LEI_NATUREZA, LEI_DESCRICAO, ARQ_REPOSITORIO,"
             " SEQ_ARQUIVO, ENVIO_LEGISLATIVO, PROTOCOLO_LEGISLATIVO) VALUES (10, 12, 2023, 6,"
             " 'Diretrizes orçamentárias de 2024', 'S', 7, '2023-04-15', 'P-1/2023')",
             "INSERT INTO LEI (ID, LEI_NUMERO, LEI_ANO, LEI_NATUREZA) VALUES (11, 3, 2022, 6)",
             "INSERT INTO LEI (ID, LEI_NUMERO, LEI_ANO, LEI_NATUREZA) VALUES (12, 1, 2024, 6)",
             "INSERT INTO LEI (ID, LEI_NUMERO, LEI_ANO, LEI_NATUREZA) VALUES (13, 9, 2023, 7)",
             "INSERT INTO LEI_PUBLICACAO (ID, ID_LEI, ID_TIPO_COMUNICACAO, DATA_PUBLICACAO,"
             " DESCRICAO_VEICULO, URL) VALUES (1, 10, 1, '2023-05-02', 'Diário Oficial',"
             " 'https://dom.ms/ldo')",
             "INSERT INTO LEI_PUBLICACAO (ID, ID_LEI, DESCRICAO_VEICULO) VALUES (2, 10, 'Mural')",
             "INSERT INTO LEI_PUBLICACAO (ID, ID_LEI, DESCRICAO_VEICULO) VALUES (3, 11, 'Outra')",
             // Hearings: only the LDO module's of 2024 with a medium go.
             "INSERT INTO PPA_AUDIENCIAS (ID, EXE_ANO, ID_MODULO, ID_TIPO_COMUNICACAO, AU_DATA,"
             " AU_DATA_CONVOCACAO, AU_LOCAL, AU_DESCRICAO_VEICULO) VALUES (1, 2024, 2, 2,"
             " '2023-03-10', '2023-02-20', 'Câmara Municipal', 'Portal')",
             "INSERT INTO PPA_AUDIENCIAS (ID, EXE_ANO, ID_MODULO) VALUES (2, 2024, 2)",
             "INSERT INTO PPA_AUDIENCIAS (ID, EXE_ANO, ID_MODULO, ID_TIPO_COMUNICACAO) VALUES"
             " (3, 2024, 1, 2)",
             "INSERT INTO PPA_AUDIENCIAS (ID, EXE_ANO, ID_MODULO, ID_TIPO_COMUNICACAO) VALUES"
             " (4, 2023, 2, 2)",
             // Actions: 101 and 104 go (2024 is the plan's third year); 102 has no value, 103
             // went before, 105 is of 2023.
             "INSERT INTO PPA_ACOES (ID, EXE_ANO, ENT_CODIGO, PRO_CODIGO, ID_PROJAT, FUN_CODIGO,"
             " SUB_CODIGO, AC_CODIGO, ID_PRODUTO, AC_VALOR1, AC_VALOR2, AC_VALOR3, AC_VALOR4,"
             " AC_MET1, AC_MET2, AC_MET3, AC_MET4) VALUES (101, 2024, 1, 1, 1, 10, 301, 2001, 1,"
             " 100, 200, 300, NULL, 1, 2, 3, 4)",
             "INSERT INTO PPA_ACOES (ID, EXE_ANO, ENT_CODIGO, PRO_CODIGO, ID_PROJAT, FUN_CODIGO,"
             " SUB_CODIGO, AC_CODIGO, AC_VALOR1) VALUES (102, 2024, 2, 1, 1, 10, 301, 1001, 0)",
             "INSERT INTO PPA_ACOES (ID, EXE_ANO, ENT_CODIGO, PRO_CODIGO, ID_PROJAT, FUN_CODIGO,"
             " SUB_CODIGO, AC_CODIGO, AC_VALOR1, ID_REMESSA_LDO) VALUES (103, 2024, 1, 1, 1, 10,"
             " 301, 2002, 10, 55)",
             "INSERT INTO PPA_ACOES (ID, EXE_ANO, ENT_CODIGO, PRO_CODIGO, ID_PROJAT, FUN_CODIGO,"
             " SUB_CODIGO, AC_CODIGO, AC_VALOR3, AC_MET3) VALUES (104, 2024, 2, 1, 1, 10, 301,"
             " 1002, 50, 7.5)",
             "INSERT INTO PPA_ACOES (ID, EXE_ANO, ENT_CODIGO, PRO_CODIGO, ID_PROJAT, FUN_CODIGO,"
             " SUB_CODIGO, AC_CODIGO, AC_VALOR1) VALUES (105, 2023, 1, 1, 1, 10, 301, 2001, 10)",
             // Asset sales: code 2 two years in, code 8 one, code 6 no line of the annex.
             "INSERT INTO LDO_ALIENACAO_ATIVOS (CODIGO, EXE_ANO, ENT_CODIGO, ANO1, ANO2, ANO3)"
             " VALUES (2, 2024, 1, 100, 0, NULL)",
             "INSERT INTO LDO_ALIENACAO_ATIVOS (CODIGO, EXE_ANO, ENT_CODIGO, ANO1, ANO2, ANO3)"
             " VALUES (2, 2024, 2, 50, 20, NULL)",
             "INSERT INTO LDO_ALIENACAO_ATIVOS (CODIGO, EXE_ANO, ENT_CODIGO, ANO1, ANO2, ANO3)"
             " VALUES (8, 2024, 1, 0, NULL, 30)",
             "INSERT INTO LDO_ALIENACAO_ATIVOS (CODIGO, EXE_ANO, ENT_CODIGO, ANO1, ANO2, ANO3)"
             " VALUES (6, 2024, 1, 99, 99, 99)",
             // Risks: two of kind 1 in one item; one sent before; one of 2023.
             "INSERT INTO LDO_RISCO_FISCAL (ID, EXE_ANO, ENT_CODIGO, TIPO_PASSIVO_CONTINGENTE,"
             " RISCO, VALOR) VALUES (1, 2024, 1, 1, 'Demandas judiciais', 1000)",
             "INSERT INTO LDO_RISCO_FISCAL (ID, EXE_ANO, ENT_CODIGO, TIPO_PASSIVO_CONTINGENTE,"
             " RISCO, VALOR) VALUES (2, 2024, 2, 1, 'Precatórios', 500.25)",
             "INSERT INTO LDO_RISCO_FISCAL (ID, EXE_ANO, ENT_CODIGO, TIPO_PASSIVO_CONTINGENTE,"
             " RISCO, VALOR, ID_REMESSA) VALUES (3, 2024, 1, 2, 'Avais', 10, 77)",
             "INSERT INTO LDO_RISCO_FISCAL (ID, EXE_ANO, ENT_CODIGO, TIPO_PASSIVO_CONTINGENTE,"
             " RISCO, VALOR) VALUES (4, 2023, 1, 1, 'Antigo', 10)",
             // Waivers: one compensated, one not.
             "INSERT INTO LDO_RENUNCIA_RECEITA (REN_CODIGO, EXE_ANO, ENT_CODIGO, REN_SETOR,"
             " REN_PREV1, REN_COMPENSACAO, REN_COMPENSADO1) VALUES (1, 2024, 1, 'IPTU', 300,"
             " 'Aumento do ISS', 300)",
             "INSERT INTO LDO_RENUNCIA_RECEITA (REN_CODIGO, EXE_ANO, ENT_CODIGO, REN_SETOR,"
             " REN_PREV1) VALUES (2, 2024, 2, 'ITBI', 100)",
             // Only stamped.
             "INSERT INTO LDO_RECEITA (ID, EXE_ANO, ENT_CODIGO) VALUES (1, 2024, 1)",
             "INSERT INTO LDO_RECEITA (ID, EXE_ANO, ENT_CODIGO) VALUES (2, 2023, 1)",
             "INSERT INTO LDO_DESPESA (ID, EXE_ANO, ENT_CODIGO) VALUES (1, 2024, 2)"});
        // Fiscal goals, the memory of calculation each entity keeps through its route (the six
        // years of 2024's law are 2021 to 2026; the second, 2022, with its realised value):
        // kind 1 summed over both entities in 2022 and 2024; kind 2's zero goal of 2025 left
        // out; kind 3's negative goal of 2024 kept; a row of 2023 not read.
        Goal(1, {{"id", 1}, {"exeAno", 2024}, {"vlCorrenteAno2", 600}, {"vlConstanteAno2", 550},
                 {"vlRealizadoAno2", 800}, {"vlCorrenteAno4", 1000}, {"vlConstanteAno4", 900}});
        Goal(2, {{"id", 1}, {"exeAno", 2024}, {"vlCorrenteAno2", 100}, {"vlConstanteAno2", 50},
                 {"vlRealizadoAno2", 300.5}, {"vlCorrenteAno4", 500}, {"vlConstanteAno4", 400}});
        Goal(1, {{"id", 2}, {"exeAno", 2024}, {"vlCorrenteAno5", 0}, {"vlConstanteAno5", 5}});
        Goal(1, {{"id", 3}, {"exeAno", 2024}, {"vlCorrenteAno4", -10}});
        Goal(1, {{"id", 4}, {"exeAno", 2023}, {"vlCorrenteAno4", 77}}, "2023");
        fs::create_directories(PdfFile().parent_path());
        std::ofstream(PdfFile(), std::ios::binary) << kPdf;
    }
    // A row of the memory of calculation of entity AEntidade, saved through its route.
    static void Goal(int AEntidade, const Json& ARow, const std::string& AExercicio = "2024") {
        httplib::Client client("127.0.0.1", Server->Port);
        client.set_read_timeout(30, 0);
        client.set_bearer_token_auth(Token);
        client.set_default_headers({{"entidade", std::to_string(AEntidade)},
                                    {"idusuario", "1"},
                                    {"exercicio", AExercicio},
                                    {"competencia", "3"},
                                    {"sistema", "1"}});
        Json row = ARow;
        row["entCodigo"] = AEntidade;
        const auto res = client.Post(kMemoria, row.dump(), "application/json");
        ASSERT_TRUE(res);
        ASSERT_EQ(res->status, 200) << res->body;
    }
    static std::string Unsent() {
        return "lei 10=null 11=null 12=null 13=null; audiencias 1=null 2=null 3=null 4=null;"
               " acoes 101=null 102=null 103=55 104=null 105=null; riscos 1=null 2=null 3=77"
               " 4=null; renuncias 1=null 2=null; alienacoes 2.1=null 2.2=null 6.1=null"
               " 8.1=null; receitas 1=null 2=null; despesas 1=null; memoria 2023.1.4=null"
               " 2024.1.1=null 2024.1.2=null 2024.1.3=null 2024.2.1=null";
    }

    inline static TEsfingeStandIn* StandIn = nullptr;
    inline static TServerProcess* Server = nullptr;
    inline static std::string Token;
};

TEST_F(EsfingeLDOTest, TheExercisesLawIsSentWithEveryEntitysRowsAndStamped) {
    auto res = Client().Get(kAssembler);
    ASSERT_TRUE(res) << Server->Console();
    ASSERT_EQ(res->status, 200) << res->body << Server->Console();
    const auto sends = StandIn->CallsTo(kRemote);
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(sends[0].Base, "prod");
    Json body = Json::parse(sends[0].Body);
    // The actions come in the database's order.
    Json actions = body["acoes"];
    std::sort(actions.begin(), actions.end(),
              [](const Json& a, const Json& b) { return a["codigoAcao"] < b["codigoAcao"]; });
    EXPECT_EQ(actions.dump(),
              R"([{"codigoAcao":1002,"metasPrioridade":[{"descricaoUnidadeMedida":"",)"
              R"("quantidadeUnidadePrevista":"7.50","valorMetaFinanceiraPrevista":"50.00"}]},)"
              R"({"codigoAcao":2001,"metasPrioridade":[{"descricaoUnidadeMedida":"Atendimento/mês",)"
              R"("quantidadeUnidadePrevista":"3.00","valorMetaFinanceiraPrevista":"300.00"}]}])");
    body.erase("acoes");
    for (const char* list : {"alienacoes", "renunciaReceitasAumentoDespesas"}) {
        Json& items = body[list];
        std::sort(items.begin(), items.end(),
                  [](const Json& a, const Json& b) { return a.dump() < b.dump(); });
    }
    const std::string pdf = TLibFunctions::EncodeBase64(kPdf);
    EXPECT_EQ(body.dump(),
              R"({"numeroTextoJuridico":"12/2023","anoLDO":2024,)"
              R"("descricaoEmenta":"Diretrizes orçamentárias de 2024",)"
              R"("dataEnvioLegislativo":"2023-04-15T00:00:00.000Z",)"
              R"("numeroProtocoloLegislativo":"P-1/2023","dataDevolucaoLegislativo":"",)"
              R"("audiencias":[{"dataAudiencia":"2023-03-10T00:00:00.000Z",)"
              R"("dataPrimeiraConvocacao":"2023-02-20T00:00:00.000Z",)"
              R"("localAudiencia":"Câmara Municipal","nomeVeiculoComunicacao":"Portal",)"
              R"("tipoMeioComunicacao":3}],)"
              R"("metasFiscais":[{"tipoMetaFiscal":1,"anoMetaFiscal":2022,"valorMetaFiscal":"700.00",)"
              R"("valorConstanteMetaFiscal":"600.00","valorRealizadoAnosAnteriores":"1100.50"},)"
              R"({"tipoMetaFiscal":1,"anoMetaFiscal":2024,"valorMetaFiscal":"1500.00",)"
              R"("valorConstanteMetaFiscal":"1300.00","valorRealizadoAnosAnteriores":"0.00"},)"
              R"({"tipoMetaFiscal":3,"anoMetaFiscal":2024,"valorMetaFiscal":"-10.00",)"
              R"("valorConstanteMetaFiscal":"0.00","valorRealizadoAnosAnteriores":"0.00"}],)"
              R"("alienacoes":[{"anoAlienacao":2021,"numeroSequencial":2,)"
              R"("descricaoAlienacao":"Alienação de bens móveis","valorAlienacao":"20.00",)"
              R"("numeroLaudoAlienacao":""},{"anoAlienacao":2022,"numeroSequencial":2,)"
              R"("descricaoAlienacao":"Alienação de bens móveis","valorAlienacao":"150.00",)"
              R"("numeroLaudoAlienacao":""}],)"
              R"("aplicacoesAlienacoes":[{"anoAplicacaoAlienacao":2020,"numeroSequencial":8,)"
              R"("descricaoAplicacao":"Despesas de capital","valorAplicacao":"30.00"}],)"
              R"("renunciaReceitasAumentoDespesas":[{"numeroSequencial":1,)"
              R"("descricaoRenunciaAumentoDespesa":"IPTU","valorRenunciaAumentoDespesa":"300.00"},)"
              R"({"numeroSequencial":2,"descricaoRenunciaAumentoDespesa":"ITBI",)"
              R"("valorRenunciaAumentoDespesa":"100.00"}],)"
              R"("compensacaoRenunciaReceitaAumentoDespesas":[{"descricaoCompensacao":"Aumento do ISS",)"
              R"("numeroSequencial":1,"valorCompensacao":"300.00"}],)"
              R"("passivoContingenteOutrosRiscosFiscais":[{"descricaoPassivoContingente":"Precatórios",)"
              R"("tipoPassivoContingente":1,"valorPassivoContingente":"1500.25"}],)"
              R"("documentos":[{"arquivo":")" + pdf + R"(","nomeArquivo":"LEI_202399_00007.pdf"}],)"
              R"("publicidades":[{"dataPublicacao":"2023-05-02T00:00:00.000Z",)"
              R"("nomeVeiculoComunicacao":"Diário Oficial","numeroSequencial":1,)"
              R"("tipoMeioComunicacao":5,"urlPublicidade":"https://dom.ms/ldo"},)"
              R"({"dataPublicacao":"","nomeVeiculoComunicacao":"Mural","numeroSequencial":2,)"
              R"("tipoMeioComunicacao":null,"urlPublicidade":""}],)"
              R"("quantidadeRegistrosAcao":2,"quantidadeRegistrosAlienacaoAtivo":2,)"
              R"("quantidadeRegistrosAplicacaoAlienacaoAtivo":1,"quantidadeRegistrosAudiencia":1,)"
              R"("quantidadeRegistrosCompensacaoRenuncia":1,"quantidadeRegistrosDocumentos":1,)"
              R"("quantidadeRegistrosMetaFiscal":3,"quantidadeRegistrosMetaPrioridade":2,)"
              R"("quantidadeRegistrosPassivoContingente":1,"quantidadeRegistrosPublicidades":2,)"
              R"("quantidadeRegistrosRenunciaReceita":2})");
    // On the wire: escaped ASCII, the slash escaped too.
    EXPECT_NE(sends[0].Body.find(R"("https:\/\/dom.ms\/ldo")"), std::string::npos);
    EXPECT_NE(sends[0].Body.find(R"(or\u00E7ament\u00E1rias)"), std::string::npos);

    const Json answer = Json::parse(res->body);
    const std::string code = answer["data"]["modelArray"][0]["codigoRegistroInformacao"];
    const std::string r =
        Text("SELECT ID FROM ESFINGE_REMESSA WHERE WS_PROTOCOLO = '" + code + "'");
    ASSERT_FALSE(r.empty());
    EXPECT_EQ(AllStamps(),
              "lei 10=" + r + " 11=null 12=null 13=null; audiencias 1=" + r + " 2=" + r +
                  " 3=null 4=null; acoes 101=" + r + " 102=null 103=55 104=" + r +
                  " 105=null; riscos 1=" + r + " 2=" + r + " 3=77 4=null; renuncias 1=" + r +
                  " 2=" + r + "; alienacoes 2.1=" + r + " 2.2=" + r + " 6.1=" + r + " 8.1=" + r +
                  "; receitas 1=" + r + " 2=null; despesas 1=" + r +
                  "; memoria 2023.1.4=null 2024.1.1=" + r + " 2024.1.2=" + r + " 2024.1.3=" +
                  r + " 2024.2.1=" + r);

    // A second GET sends the law, hearings, goals and sales again, and of the stamped kinds
    // only what is new since: one risk, and action 102, which the first send left out for
    // want of a value and left unstamped.
    Sql({"INSERT INTO LDO_RISCO_FISCAL (ID, EXE_ANO, ENT_CODIGO, TIPO_PASSIVO_CONTINGENTE, RISCO,"
         " VALOR) VALUES (5, 2024, 2, 4, 'Novo risco', 42)",
         "UPDATE PPA_ACOES SET AC_VALOR1 = 15 WHERE ID = 102"});
    res = Client().Get(kAssembler);
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200) << res->body;
    ASSERT_EQ(StandIn->CallsTo(kRemote).size(), 2u);
    const Json again = Json::parse(StandIn->CallsTo(kRemote)[1].Body);
    EXPECT_EQ(again["numeroTextoJuridico"], "12/2023");
    EXPECT_EQ(again["quantidadeRegistrosAudiencia"], 1);
    EXPECT_EQ(again["quantidadeRegistrosPublicidades"], 2);
    EXPECT_EQ(again["quantidadeRegistrosMetaFiscal"], 3);
    EXPECT_EQ(again["quantidadeRegistrosAlienacaoAtivo"], 2);
    ASSERT_EQ(again["acoes"].size(), 1u) << again["acoes"].dump();
    EXPECT_EQ(again["acoes"][0]["codigoAcao"], 1001);
    EXPECT_EQ(again["renunciaReceitasAumentoDespesas"].dump(), "[]");
    EXPECT_EQ(again["compensacaoRenunciaReceitaAumentoDespesas"].dump(), "[]");
    EXPECT_EQ(again["passivoContingenteOutrosRiscosFiscais"].dump(),
              R"([{"descricaoPassivoContingente":"Novo risco","tipoPassivoContingente":4,)"
              R"("valorPassivoContingente":"42.00"}])");
    const std::string code2 =
        Json::parse(res->body)["data"]["modelArray"][0]["codigoRegistroInformacao"];
    const std::string r2 =
        Text("SELECT ID FROM ESFINGE_REMESSA WHERE WS_PROTOCOLO = '" + code2 + "'");
    ASSERT_FALSE(r2.empty());
    EXPECT_NE(r2, r);
    EXPECT_EQ(Stamps("LDO_RISCO_FISCAL", "ID"), "1=" + r + " 2=" + r + " 3=77 4=null 5=" + r2);
    EXPECT_EQ(Stamps("LEI", "ID"), "10=" + r + " 11=null 12=null 13=null");
    EXPECT_EQ(Stamps("PPA_ACOES", "ID", "ID_REMESSA_LDO"),
              "101=" + r + " 102=" + r2 + " 103=55 104=" + r + " 105=null");
}

TEST_F(EsfingeLDOTest, FailuresAndAnswersWithoutRemittanceStampNothing) {
    struct TCase {
        const char* Name;
        std::string Exercicio;
        std::vector<std::string> Before;  // statements run first
        bool RemovePdf;
        int Status;  // of the stand-in; 0 when nothing may be posted
        std::string Reply;
        int Answer;
        std::string Message;  // of the first error entry
    };
    const std::vector<TCase> cases = {
        {"refused", "2024", {}, false, 400, R"({"mensagem":"LDO recusada"})", 400, "LDO recusada"},
        {"accepted without remittance", "2024", {}, false, 200,
         R"({"codigoRegistroInformacao":"SEM"})", 200, ""},
        {"missing PDF", "2024", {}, true, 0, "", 400, "O Arquivo informado não é válido"},
        {"law without a file in the repository", "2024",
         {"UPDATE LEI SET ARQ_REPOSITORIO = NULL WHERE ID = 10"}, false, 0, "", 400,
         "O Arquivo informado não é válido"},
        {"no guidelines law before the exercise", "2022", {}, false, 0, "", 400,
         "Lei do LDO não encontrada"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        Sql(c.Before);
        if (c.RemovePdf)
            fs::remove(PdfFile());
        if (c.Status)
            StandIn->Send(c.Status, c.Reply);
        const int logs = LogRows();
        auto res = Client(c.Exercicio).Get(kAssembler);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.Answer) << res->body;
        EXPECT_EQ(StandIn->CallsTo(kRemote).size(), c.Status ? 1u : 0u);
        EXPECT_EQ(AllStamps(), Unsent());
        const Json answer = Json::parse(res->body);
        if (c.Answer == 400) {
            EXPECT_EQ(answer["error"], kFixed);
            ASSERT_EQ(answer["data"].size(), 1u) << res->body;
            EXPECT_EQ(answer["data"][0]["path"], "LDO");
            EXPECT_EQ(answer["data"][0]["message"], c.Message) << res->body;
            ASSERT_EQ(LogRows(), logs + 1);
            const bool lawFound = c.Exercicio == "2024";
            EXPECT_EQ(Text("SELECT EVENTO || '|' || ID_REGISTRO || '|' || COALESCE(IDENTIFICADOR, '')"
                           " FROM ESFINGE_REMESSA_LOG ORDER BY ID DESC ROWS 1"),
                      lawFound ? "LDO|10|12/2023" : "LDO|0|");
        } else {
            EXPECT_EQ(answer["data"]["modelArray"][0]["codigoRegistroInformacao"], "SEM");
            EXPECT_EQ(LogRows(), logs);
        }
    }
}

TEST_F(EsfingeLDOTest, AnActionsGoalIsThatOfThePlanYearTheExerciseIs) {
    struct TCase {
        const char* Name;
        std::string Exercicio;
        std::string Goals;  // "codigoAcao:metasPrioridade" of the actions sent, by code
    };
    // Plans opened 2022..2025 for 2025 (the fourth year) and 2022..2027 for 2026 (beyond it).
    Sql({"EXECUTE BLOCK AS BEGIN DELETE FROM CON_EXERCICIO WHERE EXE_ANO = 2026; INSERT INTO CON_EXERCICIO (EXE_ANO) VALUES (2026); END",
         "UPDATE OR INSERT INTO TBO_PROGRAMA (PRO_CODIGO, EXE_ANO, ENT_CODIGO) VALUES (2, 2025, 1)"
         " MATCHING (PRO_CODIGO)",
         "UPDATE OR INSERT INTO TBO_PROGRAMA (PRO_CODIGO, EXE_ANO, ENT_CODIGO) VALUES (3, 2026, 1)"
         " MATCHING (PRO_CODIGO)",
         "UPDATE OR INSERT INTO PPA_ABERTURA (CODIGO, EXE_ANO, AB_INICIO, AB_FIM, ATIVO) VALUES"
         " (1, 2025, 2022, 2025, 'S') MATCHING (CODIGO, EXE_ANO)",
         "UPDATE OR INSERT INTO PPA_ABERTURA (CODIGO, EXE_ANO, AB_INICIO, AB_FIM, ATIVO) VALUES"
         " (1, 2026, 2022, 2027, 'S') MATCHING (CODIGO, EXE_ANO)"});
    const std::string columns =
        "INSERT INTO PPA_ACOES (ID, EXE_ANO, ENT_CODIGO, PRO_CODIGO, ID_PROJAT, FUN_CODIGO,"
        " SUB_CODIGO, AC_CODIGO, ID_PRODUTO, AC_VALOR1, AC_VALOR2, AC_VALOR3, AC_VALOR4, AC_MET1,"
        " AC_MET2, AC_MET3, AC_MET4) VALUES ";
    const std::vector<TCase> cases = {
        // In 2025 an action without a fourth-year value is left out, whatever the other years.
        {"2025, the plan's fourth year", "2025",
         R"(3001:[{"descricaoUnidadeMedida":"Atendimento/mês","quantidadeUnidadePrevista":"4.00",)"
         R"("valorMetaFinanceiraPrevista":"40.00"}])"},
        {"2026, beyond the fourth year", "2026",
         R"(3003:[{"descricaoUnidadeMedida":"Atendimento/mês","quantidadeUnidadePrevista":"0.00",)"
         R"("valorMetaFinanceiraPrevista":"0.00"}])"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        Sql({"UPDATE LEI SET LEI_NATUREZA = 7 WHERE ID = 12",  // 2023's law is the newest
             columns + "(201, 2025, 1, 2, 1, 10, 301, 3001, 1, 10, 20, 30, 40, 1, 2, 3, 4)",
             columns + "(202, 2025, 2, 2, 1, 10, 301, 3002, 1, 10, 20, 30, 0, 1, 2, 3, 4)",
             columns + "(203, 2026, 1, 3, 1, 10, 301, 3003, 1, 10, 20, 30, 40, 1, 2, 3, 4)"});
        auto res = Client(c.Exercicio).Get(kAssembler);
        ASSERT_TRUE(res);
        ASSERT_EQ(res->status, 200) << res->body;
        const Json body = Json::parse(StandIn->CallsTo(kRemote).at(0).Body);
        std::string goals;
        for (const Json& action : body["acoes"])
            goals += std::to_string(action["codigoAcao"].get<int>()) + ":" +
                     action["metasPrioridade"].dump();
        EXPECT_EQ(goals, c.Goals);
        EXPECT_EQ(body["quantidadeRegistrosMetaPrioridade"], 1);
    }
}

TEST_F(EsfingeLDOTest, TheRequestsQueryNarrowsTheLawLookup) {
    // "leiNumero" names a member of the law: the 2022 law is taken, whose file is not there.
    const int logs = LogRows();
    auto res = Client().Get(std::string(kAssembler) + "?leiNumero=3");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 400) << res->body;
    EXPECT_EQ(Json::parse(res->body)["data"][0]["message"], "O Arquivo informado não é válido");
    ASSERT_EQ(LogRows(), logs + 1);
    EXPECT_EQ(Text("SELECT ID_REGISTRO || '|' || IDENTIFICADOR FROM ESFINGE_REMESSA_LOG"
                   " ORDER BY ID DESC ROWS 1"),
              "11|3/2022");
    EXPECT_TRUE(StandIn->CallsTo(kRemote).empty());
}

}  // namespace
