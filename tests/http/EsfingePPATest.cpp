// The multi-year plan and its alteration sent to the e-Sfinge: the GETs that assemble, send and
// stamp the exercise's plan (laws' PDFs read from a temporary repository), and the sender routes
// that post a ready document. The service is the local stand-in.
#include <gtest/gtest.h>
#include <httplib.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "../support/Files.hpp"
#include "EsfingeStandIn.hpp"
#include "EsfingeSuite.hpp"
#include "Session.hpp"

namespace esfinge_ppa_tests {

namespace fs = std::filesystem;
using esfinge_testing::IniLines;
using esfinge_testing::Json;
using esfinge_testing::TEsfingeStandIn;
using testing_support::TServerProcess;

const char* const kPPA = "/api/v2/torvane/contabil/esfinge/planoPluriAnual/2222";
const char* const kAlteracao = "/api/v2/torvane/contabil/esfinge/planoPluriAnualAlteracao/2222";
const char* const kPPARemote = "/planejamento/planoplurianual/enviar";
const char* const kAlteracaoRemote = "/planejamento/alteracaoplanoplurianual/enviar";
const char* const kPPAFixed = "Não foi possível enviar o PPA para o sistema e-Sfinge";
const char* const kAlteracaoFixed =
    "Não foi possível enviar a alteração do PPA para o sistema e-Sfinge";
// The plan law's PDF ("PDF" in Base64) and the altering law's ("ALT").
const char* const kPlanPdf = "ARQUIVOS/S1/2021/LEIS/LEI_202199_00007.pdf";
const char* const kAlteracaoPdf = "ARQUIVOS/S1/2021/LEIS/LEI_202199_00009.PDF";

class EsfingePPATest : public ::testing::Test {
protected:
    static fs::path& Root() {
        static fs::path root;
        return root;
    }
    static fs::path Repository() { return Root() / "repositorio"; }

    static void SetUpTestSuite() {
        Root() = fs::temp_directory_path() / ("torvane-esfinge-ppa-" + std::to_string(getpid()));
        fs::remove_all(Root());
        test_files::WriteWhole(Root() / "agent" / "ZoZUredidu.ini",
                               "[SERVIDOR]\nREPOSITORIO=" + Repository().string() + "\n");
        StandIn = new TEsfingeStandIn();
        Server = new TServerProcess(IniLines(*StandIn));
        // The plan runs 2022 to 2025; 2025 is no exercise of the database yet.
        Server->TemplateStatements = {"DELETE FROM CON_EXERCICIO WHERE EXE_ANO = 2025",
                                      testing_support::OpenedExercise(2022),
                                      testing_support::OpenedExercise(2023),
                                      testing_support::OpenedExercise(2024)};
        ASSERT_TRUE(esfinge_testing::StartAsAdmin(*Server, (Root() / "agent"))) << Server->Console();
        Token = esfinge_testing::AdminToken(*Server);
        ASSERT_FALSE(Token.empty()) << Server->Console();
        auto db = Database();
        for (const char* sql :
             {esfinge_testing::kProductionUg,
              "UPDATE OR INSERT INTO TI_TIPO_COMUNICACAO (ID, CODIGO, DESCRICAO)"
              " VALUES (3, 30, 'Jornal') MATCHING (ID)",
              "UPDATE OR INSERT INTO TI_ORGAO_SICOM (CODIGO, DESCRICAO, IDENTIFICADOR_LRF)"
              " VALUES (1, 'Prefeitura', 1111) MATCHING (CODIGO)",
              "UPDATE OR INSERT INTO TI_ORGAO_SICOM (CODIGO, DESCRICAO, IDENTIFICADOR_LRF)"
              " VALUES (2, 'Câmara', 2222) MATCHING (CODIGO)",
              "UPDATE CON_ENTIDADE SET ENT_ORGAO_SICOM = 1 WHERE ENT_CODIGO = 1",
              "INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, ENT_TIPO_ENTIDADE, IMPORTACAO,"
              " FILTRO_ENTIDADES_MARCADO, USUARIO, DATAMOD, ENT_ORGAO_SICOM)"
              " VALUES (2, 'CÂMARA', 2, 'N', 'S', 0, CURRENT_DATE, 2)",
              "INSERT INTO TI_UNIDADE_MEDIDA (UNMED_CODIGO, UNMED_DESCRICAO) VALUES (1,"
              " 'Atendimento/mês')",
              "INSERT INTO PPA_PRODUTO (ID, PROD_DESCRICAO, PROD_UNIDADE) VALUES (1, 'Consulta', "
              "1)",
              "INSERT INTO TI_PLANO_PRIMEIRA_INFANCIA (ID, MARCADOR) VALUES (1,"
              " 'Primeira infância')",
              "UPDATE OR INSERT INTO TBO_FUNCAO (FUN_CODIGO, FUN_FUNCAO) VALUES (10, '10')"
              " MATCHING (FUN_CODIGO)",
              "UPDATE OR INSERT INTO TBO_SUBFUNCAO (SUB_CODIGO, SUB_SUBFUNCAO, FUN_CODIGO)"
              " VALUES (301, '301', 10) MATCHING (SUB_CODIGO)",
              "INSERT INTO TBO_PROJAT (ID, PRJ_CODIGO, EXE_ANO, PRJ_DESCRICAO, PRJ_OBJETIVO)"
              " VALUES (1, 1, 2024, 'Atenção básica', 'Atender')"})
            db->ExecuteSql(sql);
    }
    static void TearDownTestSuite() {
        delete Server;
        delete StandIn;
        Server = nullptr;
        StandIn = nullptr;
        fs::remove_all(Root());
    }

    // The plan of 2024: an active opening (2022-2025, law 12/2021) and an inactive one of 2023;
    // hearings of module 1 with and without a medium and one of module 2; two plan laws and an
    // altering one, with publications (one of a medium without a row); two programmes; actions
    // of two entities, one without values and one already sent.
    void SetUp() override {
        StandIn->Reset();
        auto db = Database();
        for (const char* sql :
             {"DELETE FROM PPA_ACOES",
              "DELETE FROM TBO_PROGRAMA",
              "DELETE FROM PPA_ABERTURA",
              "DELETE FROM PPA_AUDIENCIAS",
              "DELETE FROM LEI_PUBLICACAO",
              "DELETE FROM LEI",
              "DELETE FROM LEI_ALTERACAOPPA",
              "INSERT INTO PPA_ABERTURA (CODIGO, EXE_ANO, AB_INICIO, AB_FIM, LEI, LEI_ANO, TIPO,"
              " ATIVO) VALUES (1, 2024, 2022, 2025, 12, 2021, 1, 'S')",
              "INSERT INTO PPA_ABERTURA (CODIGO, EXE_ANO, AB_INICIO, AB_FIM, TIPO, ATIVO)"
              " VALUES (1, 2023, 2018, 2021, 1, 'N')",
              "INSERT INTO PPA_AUDIENCIAS (ID, AU_CODIGO, EXE_ANO, AU_DATA, AU_LOCAL, ID_MODULO,"
              " ID_TIPO_COMUNICACAO, AU_DESCRICAO_VEICULO) VALUES (1, 1, 2024, '2021-05-17',"
              " 'Câmara', 1, 3, 'Diário')",
              "INSERT INTO PPA_AUDIENCIAS (ID, AU_CODIGO, EXE_ANO, AU_LOCAL, ID_MODULO)"
              " VALUES (2, 2, 2024, 'Escola', 1)",
              "INSERT INTO PPA_AUDIENCIAS (ID, AU_CODIGO, EXE_ANO, AU_LOCAL, ID_MODULO,"
              " ID_TIPO_COMUNICACAO) VALUES (3, 3, 2024, 'Ginásio', 2, 3)",
              "INSERT INTO LEI (ID, LEI_NUMERO, LEI_ANO, LEI_NATUREZA, LEI_DESCRICAO)"
              " VALUES (501, 5, 2018, 7, 'PPA anterior')",
              "INSERT INTO LEI (ID, LEI_NUMERO, LEI_ANO, LEI_NATUREZA, LEI_DESCRICAO,"
              " ARQ_REPOSITORIO, SEQ_ARQUIVO, ENVIO_LEGISLATIVO, PROTOCOLO_LEGISLATIVO)"
              " VALUES (502, 12, 2021, 7, 'Institui o PPA', 'S', 7, '2021-08-30', 'P-1')",
              "INSERT INTO LEI (ID, LEI_NUMERO, LEI_ANO, LEI_NATUREZA, LEI_DESCRICAO)"
              " VALUES (601, 30, 2023, 14, 'Altera o PPA')",
              "INSERT INTO LEI_PUBLICACAO (ID, ID_LEI, ID_TIPO_COMUNICACAO, DATA_PUBLICACAO,"
              " DESCRICAO_VEICULO, URL) VALUES (1, 502, 3, '2023-03-15', 'Diário Oficial',"
              " 'https://do.ms/1')",
              "INSERT INTO LEI_PUBLICACAO (ID, ID_LEI, ID_TIPO_COMUNICACAO, DESCRICAO_VEICULO,"
              " URL) VALUES (2, 502, 99, 'Site', 'x')",
              "INSERT INTO LEI_PUBLICACAO (ID, ID_LEI, ID_TIPO_COMUNICACAO, DATA_PUBLICACAO,"
              " DESCRICAO_VEICULO, URL) VALUES (3, 601, 3, '2023-03-15', 'Diário',"
              " 'https://a/b')",
              "INSERT INTO LEI_ALTERACAOPPA (LEI_NLEI, LEI_ANO, DESCRICAO, LEI_NATUREZA, ID,"
              " ARQ_REPOSITORIO, LEI_MODULO, SEQ_ARQUIVO) VALUES (12, 2021, 'Altera o PPA', 14,"
              " 601, 'S', 1, 9)",
              "INSERT INTO TBO_PROGRAMA (PRO_CODIGO, PRO_PROGRAMA, PRO_DESCRICAO, PRO_OBJETIVO,"
              " EXE_ANO, GRP_SEGURIDADE) VALUES (10, '0010', 'Saúde', 'Cuidar', 2024, 1)",
              "INSERT INTO TBO_PROGRAMA (PRO_CODIGO, PRO_PROGRAMA, PRO_DESCRICAO, PRO_OBJETIVO,"
              " EXE_ANO, GRP_SEGURIDADE) VALUES (11, '0011', 'Obras', 'Construir', 2024, 2)",
              "INSERT INTO PPA_ACOES (ID, EXE_ANO, ENT_CODIGO, PRO_CODIGO, FUN_CODIGO,"
              " SUB_CODIGO, ID_PROJAT, AC_CODIGO, ID_PRODUTO, AC_VALOR1, AC_VALOR2, AC_VALOR3,"
              " AC_VALOR4, AC_MET1, AC_MET2, AC_MET3, AC_MET4, TIPO_META, NATUREZA_POLITICA,"
              " STATUS_ALTERACAO, ID_REMESSA) VALUES"
              " (101, 2024, 1, 10, 10, 301, 1, 2001, 1, 100, 200, 300, 400, 1, 2, 3, 4, 1,"
              " NULL, 2, NULL)",
              "INSERT INTO PPA_ACOES (ID, EXE_ANO, ENT_CODIGO, PRO_CODIGO, FUN_CODIGO,"
              " SUB_CODIGO, ID_PROJAT, AC_CODIGO, ID_PRODUTO, AC_VALOR1, AC_VALOR2, AC_VALOR3,"
              " AC_VALOR4, AC_MET1, AC_MET2, AC_MET3, AC_MET4, TIPO_META, NATUREZA_POLITICA,"
              " STATUS_ALTERACAO, ID_REMESSA) VALUES"
              " (102, 2024, 2, 10, 10, 301, 1, 2002, 1, 50, 0, NULL, 0, 5, 0, 0, 0, 2, 1,"
              " NULL, NULL)",
              "INSERT INTO PPA_ACOES (ID, EXE_ANO, ENT_CODIGO, PRO_CODIGO, FUN_CODIGO,"
              " SUB_CODIGO, ID_PROJAT, AC_CODIGO, ID_PRODUTO, AC_VALOR1, AC_VALOR2, AC_VALOR3,"
              " AC_VALOR4, AC_MET1, AC_MET2, AC_MET3, AC_MET4, TIPO_META, NATUREZA_POLITICA,"
              " STATUS_ALTERACAO, ID_REMESSA) VALUES"
              " (103, 2024, 1, 11, 10, 301, 1, 2003, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, NULL, 1,"
              " NULL)",
              "INSERT INTO PPA_ACOES (ID, EXE_ANO, ENT_CODIGO, PRO_CODIGO, FUN_CODIGO,"
              " SUB_CODIGO, ID_PROJAT, AC_CODIGO, ID_PRODUTO, AC_VALOR1, AC_VALOR2, AC_VALOR3,"
              " AC_VALOR4, AC_MET1, AC_MET2, AC_MET3, AC_MET4, TIPO_META, NATUREZA_POLITICA,"
              " STATUS_ALTERACAO, ID_REMESSA) VALUES"
              " (104, 2024, 1, 10, 10, 301, 1, 2004, 1, 10, 10, 10, 10, 1, 1, 1, 1, 1, NULL, 1,"
              " 99)",
              "INSERT INTO PPA_ACOES_MARCADOR (ID_ACAO, ID_MARCADOR) VALUES (101, 1)"})
            db->ExecuteSql(sql);
        test_files::WriteWhole(Repository() / kPlanPdf, "PDF");
        test_files::WriteWhole(Repository() / kAlteracaoPdf, "ALT");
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
    static std::string Text(const std::string& ASql) {
        const auto row = Database()->GetValueFromSql(ASql);
        return row.empty() ? "" : row.begin()->second.AsString();
    }
    static int LogRows() { return std::stoi(Text("SELECT COUNT(*) FROM ESFINGE_REMESSA_LOG")); }
    // "<event>|<record>|<key>" of the latest error log row.
    static std::string LastLog() {
        return Text(
            "SELECT FIRST 1 EVENTO || '|' || ID_REGISTRO || '|' || IDENTIFICADOR"
            " FROM ESFINGE_REMESSA_LOG ORDER BY ID DESC");
    }
    // The stamps of the rows a plan send marks, ARemessa written as "R": openings (by
    // exercise), hearings, programmes, actions and laws.
    static std::string Stamps(const std::string& ARemessa = "") {
        std::string out;
        auto db = Database();
        for (const char* sql :
             {"SELECT 'A' || EXE_ANO, ID_REMESSA FROM PPA_ABERTURA ORDER BY EXE_ANO",
              "SELECT 'H' || ID, ID_REMESSA FROM PPA_AUDIENCIAS ORDER BY ID",
              "SELECT 'P' || PRO_CODIGO, ID_REMESSA FROM TBO_PROGRAMA ORDER BY PRO_CODIGO",
              "SELECT 'C' || ID, ID_REMESSA FROM PPA_ACOES ORDER BY ID",
              "SELECT 'L' || ID, ID_REMESSA FROM LEI ORDER BY ID"}) {
            auto query = db->GetDataSet(sql, false);
            TClientDataSet& rows = query->open().DataSet();
            for (rows.First(); !rows.Eof(); rows.Next()) {
                const std::string value =
                    rows.Value(1).IsNull() ? "null" : rows.Value(1).AsString();
                out += (out.empty() ? "" : " ") + rows.Value(0).AsString() + "=" +
                       (!ARemessa.empty() && value == ARemessa ? "R" : value);
            }
        }
        return out;
    }
    // The local remittance of an answer's first result.
    static std::string Remessa(const httplib::Result& ARes) {
        const std::string code =
            Json::parse(ARes->body)["data"]["modelArray"][0]["codigoRegistroInformacao"];
        return Text("SELECT ID FROM ESFINGE_REMESSA WHERE WS_PROTOCOLO = '" + code + "'");
    }
    static void SortBy(Json& AArray, const char* AMember) {
        std::stable_sort(AArray.begin(), AArray.end(), [&](const Json& a, const Json& b) {
            return a[AMember].dump() < b[AMember].dump();
        });
    }

    inline static TEsfingeStandIn* StandIn = nullptr;
    inline static TServerProcess* Server = nullptr;
    inline static std::string Token;
};

const char* const kUnstamped =
    "A2023=null A2024=null H1=null H2=null H3=null P10=null P11=null C101=null C102=null"
    " C103=null C104=99 L501=null L502=null L601=null";

TEST_F(EsfingePPATest, ThePlanOfEveryEntityIsSentAndItsRowsStamped) {
    auto res = Client().Get(kPPA);
    ASSERT_TRUE(res) << Server->Console();
    ASSERT_EQ(res->status, 200) << res->body << Server->Console();
    auto sends = StandIn->CallsTo(kPPARemote);
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(sends[0].Base, "prod");
    // Escaped ASCII on the wire, slashes plain in this document.
    EXPECT_NE(sends[0].Body.find(R"("localAudiencia":"C\u00E2mara")"), std::string::npos);
    EXPECT_NE(sends[0].Body.find(R"("urlPublicidade":"https://do.ms/1")"), std::string::npos);
    Json body = Json::parse(sends[0].Body);
    SortBy(body["programas"][0]["acoes"], "codigoAcao");
    const std::string periodos2001 =
        R"([{"anoAcao":2022,"quantidadeMeta":"1.00","valorMeta":"100.00"},)"
        R"({"anoAcao":2023,"quantidadeMeta":"2.00","valorMeta":"200.00"},)"
        R"({"anoAcao":2024,"quantidadeMeta":"3.00","valorMeta":"300.00"}])";
    const std::string periodos2002 =
        R"([{"anoAcao":2022,"quantidadeMeta":"5.00","valorMeta":"50.00"},)"
        R"({"anoAcao":2023,"quantidadeMeta":"0.00","valorMeta":"0.00"},)"
        R"({"anoAcao":2024,"quantidadeMeta":"0.00","valorMeta":"0.00"}])";
    const std::string meta =
        R"("descricaoMeta":"Consulta","descricaoUnidadeMedida":"Atendimento/mês",)"
        R"("metaCumulativa":"N",)";
    const std::string acao =
        R"("descricaoAcao":"Saúde","funcao":10,"iniciativa":"Atenção básica",)";
    const std::string classes =
        R"("objetivoEspecificoAcao":"Atender","produtoAcao":"Consulta","subFuncao":301,)";
    const std::string programas =
        R"([{"acoes":[{"codigoAcao":2001,"codigoUnidadeGestoraResponsavel":1111,)" + acao +
        R"("metasFisicasAcoes":[{)" + meta +
        R"("metaFinalPretendida":"10.00","periodoMetaFisicaAcao":)" + periodos2001 +
        R"(,"tipoMeta":1,"valorInicialApurado":"1.00"}],"naturezaPoliticaPublica":3,)" + classes +
        R"("temasTransversais":[{"marcador":"Primeira infância"}],"valorGlobalAcao":"1000.00"},)" +
        R"({"codigoAcao":2002,"codigoUnidadeGestoraResponsavel":2222,)" + acao +
        R"("metasFisicasAcoes":[{)" + meta +
        R"("metaFinalPretendida":"5.00","periodoMetaFisicaAcao":)" + periodos2002 +
        R"(,"tipoMeta":2,"valorInicialApurado":"5.00"}],"naturezaPoliticaPublica":1,)" + classes +
        R"("temasTransversais":[],"valorGlobalAcao":"50.00"}],)" +
        R"("codigoPrograma":10,"descricaoObjetivo":"Cuidar","descricaoPrograma":"Saúde",)"
        R"("indicativoFonteFinanciamentoFiscal":"N","indicativoFonteFinanciamentoSeguridadeSocial":"S",)"
        R"("valorGlobalPrograma":"1050.00"}])";
    const auto expected = [&](const std::string& AProgramas, const std::string& ACounts) {
        return Json::
            parse(R"({"anoFimPPA":2025,"anoInicioPPA":2022,"audiencias":[{"dataAudiencia":)"
                  R"("2021-05-17T00:00:00.000Z","dataPrimeiraConvocacao":"","localAudiencia":"Câmara",)"
                  R"("nomeVeiculoComunicacao":"Diário","tipoMeioComunicacao":30}],)"
                  R"("dataDevolucaoExecutivo":"","dataEnvioLegislativo":"2021-08-30T00:00:00.000Z",)"
                  R"("descricaoEmenta":"Institui o PPA","documentos":[{"arquivo":"UERG",)"
                  R"("nomeArquivo":"LEI_202199_00007.pdf"}],"numeroProtocoloLegislativo":"P-1",)"
                  R"("numeroTextoJuridico":"12/2021","programas":)" +
                  AProgramas +
                  R"(,"publicidades":[{"dataPublicacao":"2023-03-15T00:00:00.000Z",)"
                  R"("nomeVeiculoComunicacao":"Diário Oficial","numeroSequencial":1,)"
                  R"("tipoMeioComunicacao":30,"urlPublicidade":"https://do.ms/1"},)"
                  R"({"dataPublicacao":"","nomeVeiculoComunicacao":"Site","numeroSequencial":2,)"
                  R"("tipoMeioComunicacao":null,"urlPublicidade":"x"}],)" +
                  ACounts + "}")
                .dump();
    };
    EXPECT_EQ(
        body.dump(),
        expected(
            programas,
            R"("quantidadeRegistrosAcoes":2,"quantidadeRegistrosAudiencia":1,)"
            R"("quantidadeRegistrosDocumentos":1,"quantidadeRegistrosMetasFisicasAcoes":2,)"
            R"("quantidadeRegistrosPeriodosMetasFisicasAcoes":6,"quantidadeRegistrosPrograma":1,)"
            R"("quantidadeRegistrosPublicidades":2,"quantidadeRegistrosTemasTransversais":1)"));
    const std::string remessa = Remessa(res);
    ASSERT_FALSE(remessa.empty());
    const std::string stamped =
        "A2023=null A2024=R H1=R H2=R H3=null P10=R P11=R C101=R C102=R C103=R C104=99 L501=R"
        " L502=R L601=null";
    EXPECT_EQ(Stamps(remessa), stamped);

    // A second GET sends the opening, hearings, law and publications again, no programme.
    res = Client().Get(kPPA);
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200) << res->body;
    sends = StandIn->CallsTo(kPPARemote);
    ASSERT_EQ(sends.size(), 2u);
    EXPECT_EQ(
        Json::parse(sends[1].Body).dump(),
        expected(
            "[]",
            R"("quantidadeRegistrosAcoes":0,"quantidadeRegistrosAudiencia":1,)"
            R"("quantidadeRegistrosDocumentos":1,"quantidadeRegistrosMetasFisicasAcoes":0,)"
            R"("quantidadeRegistrosPeriodosMetasFisicasAcoes":0,"quantidadeRegistrosPrograma":0,)"
            R"("quantidadeRegistrosPublicidades":2,"quantidadeRegistrosTemasTransversais":0)"));
    EXPECT_EQ(Stamps(remessa), stamped);
}

TEST_F(EsfingePPATest, FailuresAndAnswersWithoutRemittanceStampNothing) {
    struct TCase {
        const char* Name;
        std::string Exercicio;
        std::string Prepare;  // SQL run first; "rm" removes the law's PDF
        int Status;           // of the stand-in; 0 sends nothing
        std::string Reply;
        int Answer;
        std::string Message;  // first error entry
        std::string Log;      // the error log row
    };
    const std::string lawMissing = "Arquivo PDF não encontrado para a Lei 12/2021";
    const std::vector<TCase> cases = {
        {"refused", "2024", "", 400, R"({"mensagem":"PPA recusado"})", 400, "PPA recusado",
         "PPA|2022|12/2021"},
        {"accepted without remittance", "2024", "", 200, R"({"codigoRegistroInformacao":"SEM"})",
         200, "", ""},
        {"PDF missing", "2024", "rm", 0, "", 400, lawMissing, "PPA|2022|12/2021"},
        {"law without PDF", "2024", "UPDATE LEI SET ARQ_REPOSITORIO = 'N' WHERE ID = 502", 0, "",
         400, lawMissing, "PPA|2022|12/2021"},
        {"no active opening", "2023", "", 0, "", 400, "PPA abertura não encontrada", "PPA|0|"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        if (c.Prepare == "rm")
            fs::remove(Repository() / kPlanPdf);
        else if (!c.Prepare.empty())
            Database()->ExecuteSql(c.Prepare);
        if (c.Status)
            StandIn->Send(c.Status, c.Reply);
        const int logs = LogRows();
        auto res = Client(c.Exercicio).Get(kPPA);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.Answer) << res->body;
        EXPECT_EQ(StandIn->CallsTo(kPPARemote).size(), c.Status ? 1u : 0u);
        EXPECT_EQ(Stamps(), kUnstamped);
        const Json answer = Json::parse(res->body);
        if (c.Answer == 400) {
            EXPECT_EQ(answer["error"], kPPAFixed);
            EXPECT_EQ(answer["data"][0]["message"], c.Message) << res->body;
            EXPECT_EQ(LogRows(), logs + 1);
            EXPECT_EQ(LastLog(), c.Log);
        } else {
            EXPECT_EQ(answer["data"]["modelArray"][0]["codigoRegistroInformacao"], "SEM");
            EXPECT_EQ(LogRows(), logs);
        }
    }
}

TEST_F(EsfingePPATest, TheAlterationIsSentFlatWithItsKindsOfChangeAndStamped) {
    auto res = Client().Get(kAlteracao);
    ASSERT_TRUE(res) << Server->Console();
    ASSERT_EQ(res->status, 200) << res->body << Server->Console();
    auto sends = StandIn->CallsTo(kAlteracaoRemote);
    ASSERT_EQ(sends.size(), 1u);
    // Slashes stay escaped; the publication's date goes as its day number.
    EXPECT_NE(sends[0].Body.find(R"("dataPublicacao":45000,)"), std::string::npos);
    EXPECT_NE(sends[0].Body.find(R"("urlPublicidade":"https:\/\/a\/b")"), std::string::npos);
    Json body = Json::parse(sends[0].Body);
    SortBy(body["alteracoesAcao"], "codigoAcao");
    SortBy(body["alteracoesMetaFisicaAcao"], "codigoAcao");
    const std::string acao =
        R"("funcao":10,"subFuncao":301,"descricaoAcao":"Saúde","iniciativa":"Atenção básica",)"
        R"("objetivoEspecificoAcao":"Atender","produtoAcao":"Consulta",)";
    const std::string meta =
        R"("descricaoMeta":"Consulta","descricaoUnidadeMedida":"Atendimento/mês",)"
        R"("metaCumulativa":"N",)";
    const auto periodo = [](int AAno, int AAcao, const char* AMeta, const char* ATipo,
                            const char* AValor) {
        return R"({"anoAcao":)" + std::to_string(AAno) + R"(,"anoInicioPPA":2022,"codigoAcao":)" +
               std::to_string(AAcao) +
               R"(,"descricaoUnidadeMedida":"Atendimento/mês","quantidadeMeta":")" + AMeta +
               R"(","tipoAtualizacao":")" + ATipo + R"(","valorMeta":")" + AValor + R"("})";
    };
    const auto expected = [&](const std::string& AData, const std::string& ACounts) {
        return Json::parse(R"({)" + AData +
                           R"("anoInicioPPA":2022,"descricaoEmenta":"Altera o PPA",)"
                           R"("numeroTextoJuridico":"12/2021",)" +
                           ACounts + "}")
            .dump();
    };
    const std::string documentos =
        R"("alteracoesDocumentos":[{"arquivo":"QUxU","nomeArquivo":"LEI_202199_00009.PDF"}],)";
    const std::string publicidades =
        R"("alteracoesPublicidades":[{"dataPublicacao":45000,"nomeVeiculoComunicacao":"Diário",)"
        R"("numeroSequencial":1,"tipoMeioComunicacao":30,"urlPublicidade":"https://a/b"}],)";
    EXPECT_EQ(
        body.dump(),
        expected(
            R"("alteracoesAcao":[{"tipoAtualizacao":2,"codigoAcao":2001,"codigoPrograma":10,)" +
                acao +
                R"("valorGlobalAcao":"1000.00","naturezaPoliticaPublica":3,"codigoUnidadeGestoraResponsavel":1111},)"
                R"({"tipoAtualizacao":0,"codigoAcao":2002,"codigoPrograma":10,)" +
                acao +
                R"("valorGlobalAcao":"50.00","naturezaPoliticaPublica":1,"codigoUnidadeGestoraResponsavel":2222},)"
                R"({"tipoAtualizacao":1,"codigoAcao":2003,"codigoPrograma":11,"funcao":10,"subFuncao":301,)"
                R"("descricaoAcao":"Obras","iniciativa":"Atenção básica","objetivoEspecificoAcao":"Atender",)"
                R"("produtoAcao":"Consulta","valorGlobalAcao":"0.00","naturezaPoliticaPublica":3,)"
                R"("codigoUnidadeGestoraResponsavel":1111}],)" +
                documentos + R"("alteracoesMetaFisicaAcao":[{"codigoAcao":2001,)" + meta +
                R"("metaFinalPretendida":"10.00","tipoAtualizacao":2,"tipoMeta":1,"valorInicialApurado":"1.00"},)"
                R"({"codigoAcao":2002,)" +
                meta +
                R"("metaFinalPretendida":"5.00","tipoAtualizacao":0,"tipoMeta":2,"valorInicialApurado":"5.00"}],)"
                R"("alteracoesMetaTransversal":[{"anoInicioPPA":2022,"codigoAcao":2001,)"
                R"("marcador":"Primeira infância","tipoAtualizacao":2}],)"
                R"("alteracoesPeriodoMetaFisicaAcao":[)" +
                periodo(2022, 2001, "1.00", "2", "100.00") + "," +
                periodo(2023, 2001, "2.00", "2", "200.00") + "," +
                periodo(2024, 2001, "3.00", "2", "300.00") + "," +
                periodo(2022, 2002, "5.00", "0", "50.00") + "," +
                periodo(2023, 2002, "0.00", "0", "0.00") + "," +
                periodo(2024, 2002, "0.00", "0", "0.00") + "]," +
                // Programme 10 has an action already sent: only programme 11 goes.
                R"("alteracoesProgramas":[{"codigoPrograma":11,"descricaoObjetivo":"Construir",)"
                R"("descricaoPrograma":"Obras","indicativoFonteFinanciamentoFiscal":"S",)"
                R"("indicativoFonteFinanciamentoSeguridadeSocial":"N","tipoAtualizacao":1,)"
                R"("valorGlobalPrograma":"0.00"}],)" +
                publicidades,
            R"("quantidadeRegistrosAlteracaoAcao":3,"quantidadeRegistrosAlteracaoDocumentos":1,)"
            R"("quantidadeRegistrosAlteracaoMetaFisicaAcao":2,"quantidadeRegistrosAlteracaoPrograma":1,)"
            R"("quantidadeRegistrosAlteracaoPublicidades":1,"quantidadeRegistrosAudiencia":0,)"
            R"("quantidadeRegistrosMarcadorMetasTransversal":1,"quantidadeRegistrosPeriodosMetasFisicasAcoes":6)"));
    const std::string remessa = Remessa(res);
    ASSERT_FALSE(remessa.empty());
    const std::string stamped =
        "A2023=null A2024=R H1=R H2=R H3=null P10=R P11=R C101=R C102=R C103=R C104=99"
        " L501=null L502=null L601=R";
    EXPECT_EQ(Stamps(remessa), stamped);

    // A second GET reads the law again and finds no unsent row.
    res = Client().Get(kAlteracao);
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200) << res->body;
    sends = StandIn->CallsTo(kAlteracaoRemote);
    ASSERT_EQ(sends.size(), 2u);
    EXPECT_EQ(
        Json::parse(sends[1].Body).dump(),
        expected(
            R"("alteracoesAcao":[],)" + documentos +
                R"("alteracoesMetaFisicaAcao":[],"alteracoesMetaTransversal":[],)"
                R"("alteracoesPeriodoMetaFisicaAcao":[],"alteracoesProgramas":[],)" +
                publicidades,
            R"("quantidadeRegistrosAlteracaoAcao":0,"quantidadeRegistrosAlteracaoDocumentos":1,)"
            R"("quantidadeRegistrosAlteracaoMetaFisicaAcao":0,"quantidadeRegistrosAlteracaoPrograma":0,)"
            R"("quantidadeRegistrosAlteracaoPublicidades":1,"quantidadeRegistrosAudiencia":0,)"
            R"("quantidadeRegistrosMarcadorMetasTransversal":0,"quantidadeRegistrosPeriodosMetasFisicasAcoes":0)"));
    EXPECT_EQ(Stamps(remessa), stamped);
}

TEST_F(EsfingePPATest, ARefusedAlterationStampsNothingAndIsLogged) {
    StandIn->Send(422, R"({"mensagem":"Alteração recusada"})");
    const int logs = LogRows();
    auto res = Client().Get(kAlteracao);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 400) << res->body;
    const Json answer = Json::parse(res->body);
    EXPECT_EQ(answer["error"], kAlteracaoFixed);
    EXPECT_EQ(answer["data"][0]["message"], "Alteração recusada") << res->body;
    EXPECT_EQ(StandIn->CallsTo(kAlteracaoRemote).size(), 1u);
    EXPECT_EQ(Stamps(), kUnstamped);
    EXPECT_EQ(LogRows(), logs + 1);
    EXPECT_EQ(LastLog(), "PPA ALTERACAO|601|12/2021");
}

// For 2025 only the plan's fourth year counts: an action without a fourth-year value is left out
// of the plan, and a goal is the fourth-year target (none when it is 0).
TEST_F(EsfingePPATest, In2025OnlyTheFourthYearCounts) {
    auto db = Database();
    for (const char* sql :
         {"INSERT INTO PPA_ABERTURA (CODIGO, EXE_ANO, AB_INICIO, AB_FIM, LEI, LEI_ANO, TIPO,"
          " ATIVO) VALUES (1, 2025, 2022, 2025, 12, 2021, 1, 'S')",
          "INSERT INTO TBO_PROGRAMA (PRO_CODIGO, PRO_PROGRAMA, PRO_DESCRICAO, PRO_OBJETIVO,"
          " EXE_ANO, GRP_SEGURIDADE) VALUES (20, '0020', 'Cultura', 'Promover', 2025, 3)",
          "INSERT INTO PPA_ACOES (ID, EXE_ANO, ENT_CODIGO, PRO_CODIGO, FUN_CODIGO, SUB_CODIGO,"
          " ID_PROJAT, AC_CODIGO, ID_PRODUTO, AC_VALOR1, AC_VALOR2, AC_VALOR3, AC_VALOR4,"
          " AC_MET1, AC_MET2, AC_MET3, AC_MET4, TIPO_META, STATUS_ALTERACAO) VALUES"
          " (201, 2025, 1, 20, 10, 301, 1, 3001, 1, 10, 10, 10, 0, 1, 1, 1, 0, 1, 1)",
          "INSERT INTO PPA_ACOES (ID, EXE_ANO, ENT_CODIGO, PRO_CODIGO, FUN_CODIGO, SUB_CODIGO,"
          " ID_PROJAT, AC_CODIGO, ID_PRODUTO, AC_VALOR1, AC_VALOR2, AC_VALOR3, AC_VALOR4,"
          " AC_MET1, AC_MET2, AC_MET3, AC_MET4, TIPO_META, STATUS_ALTERACAO) VALUES"
          " (202, 2025, 1, 20, 10, 301, 1, 3002, 1, 0, 0, 0, 40, 1, 2, 3, 4, 1, 1)"})
        db->ExecuteSql(sql);
    auto res = Client("2025").Get(kPPA);
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200) << res->body;
    auto sends = StandIn->CallsTo(kPPARemote);
    ASSERT_EQ(sends.size(), 1u);
    Json plan = Json::parse(sends[0].Body);
    ASSERT_EQ(plan["programas"].size(), 1u) << sends[0].Body;
    Json& programa = plan["programas"][0];
    EXPECT_EQ(programa["codigoPrograma"], 20);
    EXPECT_EQ(programa["valorGlobalPrograma"], "40.00");
    EXPECT_EQ(programa["indicativoFonteFinanciamentoFiscal"], "S");
    EXPECT_EQ(programa["indicativoFonteFinanciamentoSeguridadeSocial"], "S");
    ASSERT_EQ(programa["acoes"].size(), 1u);
    EXPECT_EQ(programa["acoes"][0]["codigoAcao"], 3002);
    ASSERT_EQ(programa["acoes"][0]["metasFisicasAcoes"].size(), 1u);
    const Json& meta = programa["acoes"][0]["metasFisicasAcoes"][0];
    EXPECT_EQ(meta["valorInicialApurado"], "4.00");
    EXPECT_EQ(meta["metaFinalPretendida"], "4.00");
    EXPECT_EQ(meta["periodoMetaFisicaAcao"].size(), 3u);

    // The plan's stamp took the year's actions: the alteration gets them back unsent.
    db->ExecuteSql("UPDATE PPA_ACOES SET ID_REMESSA = NULL WHERE EXE_ANO = 2025");
    res = Client("2025").Get(kAlteracao);
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200) << res->body;
    sends = StandIn->CallsTo(kAlteracaoRemote);
    ASSERT_EQ(sends.size(), 1u);
    const Json alteracao = Json::parse(sends[0].Body);
    EXPECT_EQ(alteracao["alteracoesAcao"].size(), 2u);
    EXPECT_EQ(alteracao["alteracoesMetaFisicaAcao"].dump(),
              Json::parse(R"([{"codigoAcao":3002,"descricaoMeta":"Consulta",)"
                          R"("descricaoUnidadeMedida":"Atendimento/mês","metaCumulativa":"N",)"
                          R"("metaFinalPretendida":"4.00","tipoAtualizacao":1,"tipoMeta":1,)"
                          R"("valorInicialApurado":"4.00"}])")
                  .dump());
    ASSERT_EQ(alteracao["alteracoesProgramas"].size(), 1u);
    EXPECT_EQ(alteracao["alteracoesProgramas"][0]["valorGlobalPrograma"], "70.00");
    EXPECT_EQ(alteracao["quantidadeRegistrosPeriodosMetasFisicasAcoes"], 6);
}

// The sender routes post a client's document; a file is only read from below the repository.
TEST_F(EsfingePPATest, TheSenderRoutesReadFilesOnlyFromTheRepository) {
    struct TCase {
        const char* Name;
        std::string Route;
        std::string Body;
        int Answer;
        std::string Data;  // the 400's data, or the file posted
    };
    const std::string ppa = "/api/v2/torvane/esfinge/planoPluriAnual/2222";
    const std::string alteracao = "/api/v2/torvane/esfinge/planoPluriAnualAlteracao/2222";
    const auto plan = [](const std::string& AFile) {
        return R"({"numeroTextoJuridico":"1/2024","documentos":[{"arquivo":"","nomeArquivo":")" +
               AFile + R"("}]})";
    };
    const auto altered = [](const std::string& AFile) {
        return R"({"alteracoesDocumentos":[{"arquivo":"","nomeArquivo":")" + AFile + R"("}]})";
    };
    const std::string planMissing = "Arquivo PDF não encontrado para a Lei 1/2024";
    const std::vector<TCase> cases = {
        {"plan file of the repository", ppa,
         plan(R"(ARQUIVOS\\S1\\2021\\LEIS\\LEI_202199_00007.pdf)"), 200,
         R"({"arquivo":"UERG","nomeArquivo":"LEI_202199_00007.pdf"})"},
        {"plan, absolute path", ppa, plan((Repository() / kPlanPdf).string()), 400, planMissing},
        {"plan, climbing out", ppa, plan(R"(..\\repositorio\\)" + std::string(kPlanPdf)), 400,
         planMissing},
        {"alteration file of the repository", alteracao,
         altered(R"(ARQUIVOS\\S1\\2021\\LEIS\\LEI_202199_00009.PDF)"), 200,
         R"({"arquivo":"QUxU","nomeArquivo":"LEI_202199_00009.PDF"})"},
        {"alteration, absolute path", alteracao, altered("/etc/hostname"), 400,
         "O Arquivo informado não é válido"},
        {"alteration without document", alteracao, "[]", 400, "Dados invalidos."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        StandIn->Reset();
        auto res = Client().Post(c.Route, c.Body, "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.Answer) << res->body;
        const auto sends = StandIn->CallsTo(c.Route == ppa ? kPPARemote : kAlteracaoRemote);
        if (c.Answer == 200) {
            ASSERT_EQ(sends.size(), 1u);
            const Json body = Json::parse(sends[0].Body);
            const Json& documents =
                c.Route == ppa ? body["documentos"] : body["alteracoesDocumentos"];
            EXPECT_EQ(documents.dump(), "[" + c.Data + "]");
            EXPECT_EQ(body[c.Route == ppa ? "quantidadeRegistrosDocumentos"
                                          : "quantidadeRegistrosAlteracaoDocumentos"],
                      1);
        } else {
            EXPECT_TRUE(sends.empty());
            const Json answer = Json::parse(res->body);
            EXPECT_EQ(answer["error"],
                      "Não foi possível enviar o plano pluri anual para o sistema Esfinge");
            EXPECT_EQ(answer["data"], c.Data) << res->body;
        }
    }
    EXPECT_EQ(Stamps(), kUnstamped);
}

}  // namespace
