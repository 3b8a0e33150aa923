// The annual budget law sent to the e-Sfinge: the GET that assembles the exercise's law with
// the unsent budget of every entity, sends it and stamps the sent rows, and the sender route
// that posts a ready document. The service is the local stand-in; the law's PDF lies in a
// temporary repository.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>

#include "EsfingeStandIn.hpp"
#include "EsfingeSuite.hpp"
#include "Session.hpp"
#include "framework/Base64.hpp"

namespace esfinge_loa_tests {

namespace fs = std::filesystem;
using esfinge_testing::IniLines;
using esfinge_testing::Json;
using esfinge_testing::TEsfingeStandIn;
using testing_support::TServerProcess;

// The two routes differ by the "contabil" segment: this one is a GET that takes the law from the
// database, the sender below is a POST that takes the document from the request. Both must end in
// a call to kRemote, so the tests count sends through that path.
const char* const kAssembler = "/api/v2/torvane/contabil/esfinge/leiorcamentariaanual/2222";
const char* const kSender = "/api/v2/torvane/esfinge/leiorcamentariaanual/2222";
const char* const kRemote = "/planejamento/leiorcamentariaanual/enviar";
// Expected in "error" whenever the assembling route answers 400. The particular reason stands
// apart in data[0].message, and the sender route has a different fixed text, so this constant
// cannot serve both.
const char* const kFixed = "Não foi possível enviar a LOA para o sistema e-Sfinge";
// SetUp writes these bytes to disk and the tests encode the same constant to Base64 for
// comparison, so a change here needs no change in the expected documents. The accented letter
// makes the content more than plain ASCII.
const char* const kPdf = "%PDF-1.4 lei orçamentária 2024";

class EsfingeLOATest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The process id keeps two test processes running at the same time from sharing, or
        // deleting, one another's folder.
        Root = fs::temp_directory_path() / ("torvane-loa-" + std::to_string(getpid()));
        esfinge_testing::MakeRepository(Root);
        // An output stream creates a file but not its folders, so without this step the law's PDF
        // in SetUp would silently not be written.
        fs::create_directories(LawFolder());
        StandIn = new TEsfingeStandIn();
        Server = new TServerProcess(IniLines(*StandIn));
        ASSERT_TRUE(esfinge_testing::StartAsAdmin(*Server, (Root / "agent"))) << Server->Console();
        Token = esfinge_testing::AdminToken(*Server);
        ASSERT_FALSE(Token.empty()) << Server->Console();
        auto db = Database();
        // Entity 1 is updated, the others inserted. Entity 1 leads to organ 10 and so to 501, the
        // expected codigoUnidadeGestora. Organ '02' and unit '001' give budget unit 2001. Entity 3
        // has units '000', '005' and '002', and 3002 is expected, so taking the first inserted row
        // would fail. Project codes 1003, 2001 and 3001 cover a project, an activity and neither.
        // Action 81 has no NATUREZA_POLITICA, which the document must show as 3.
        for (const char* sql : {
                 esfinge_testing::kProductionUg,
                 // Three entities: 1 and 2 with appropriations, 3 with revenue only.
                 "INSERT INTO TI_ORGAO_SICOM (CODIGO, IDENTIFICADOR_LRF) VALUES (10, 501)",
                 "INSERT INTO TI_ORGAO_SICOM (CODIGO, IDENTIFICADOR_LRF) VALUES (20, 502)",
                 "INSERT INTO TI_ORGAO_SICOM (CODIGO, IDENTIFICADOR_LRF) VALUES (30, 503)",
                 "UPDATE CON_ENTIDADE SET ENT_ORGAO_SICOM = 10 WHERE ENT_CODIGO = 1",
                 "INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_ORGAO_SICOM) VALUES (2, 20)",
                 "INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_ORGAO_SICOM) VALUES (3, 30)",
                 "INSERT INTO TI_TIPO_COMUNICACAO (ID, CODIGO, DESCRICAO) VALUES (903, 4,"
                 " 'Diário oficial')",
                 "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                 " ORG_UNIDADE, ORG_DESCRICAO) VALUES (71, 71, 2024, 1, '02', '001',"
                 " 'Secretaria de Educação')",
                 "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                 " ORG_UNIDADE, ORG_DESCRICAO) VALUES (72, 72, 2024, 2, '01', '002', 'Gabinete')",
                 "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                 " ORG_UNIDADE, ORG_DESCRICAO) VALUES (73, 73, 2024, 3, '03', '000', 'Instituto')",
                 "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                 " ORG_UNIDADE, ORG_DESCRICAO) VALUES (74, 74, 2024, 3, '03', '005', 'Fundo')",
                 "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                 " ORG_UNIDADE, ORG_DESCRICAO) VALUES (75, 75, 2024, 3, '03', '002',"
                 " 'Administração')",
                 "INSERT INTO TBO_PROJAT (ID, PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
                 " VALUES (61, 61, 2024, '2001', 'Manutenção')",
                 "INSERT INTO TBO_PROJAT (ID, PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
                 " VALUES (62, 62, 2024, '1003', 'Escola')",
                 "INSERT INTO TBO_PROJAT (ID, PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
                 " VALUES (63, 63, 2024, '3001', 'Reserva')",
                 "INSERT INTO PPA_ACOES (ID, ID_PROJAT) VALUES (81, 61)",
                 "INSERT INTO PPA_ACOES (ID, ID_PROJAT, NATUREZA_POLITICA) VALUES (82, 62, 1)",
                 "INSERT INTO PPA_ACOES (ID, ID_PROJAT, NATUREZA_POLITICA) VALUES (83, 63, 2)",
                 "INSERT INTO TI_PLANO_PRIMEIRA_INFANCIA (ID, MARCADOR) VALUES (1, 'Infância')",
                 "INSERT INTO TI_PLANO_PRIMEIRA_INFANCIA (ID, MARCADOR) VALUES (2, 'Saúde')",
                 "INSERT INTO PPA_ACOES_MARCADOR (ID_ACAO, ID_MARCADOR) VALUES (81, 1)",
                 "INSERT INTO PPA_ACOES_MARCADOR (ID_ACAO, ID_MARCADOR) VALUES (81, 2)"})
            db->ExecuteSql(sql);
    }
    static void TearDownTestSuite() {
        delete Server;
        delete StandIn;
        Server = nullptr;
        StandIn = nullptr;
        std::error_code ec;
        fs::remove_all(Root, ec);
    }
    // Besides the framework's call before each test, the table-driven failure test calls this by
    // hand for each case, so it must bring back the same starting state however often it runs.
    void SetUp() override {
        // Forgets the calls recorded so far; without it the counts of sends would add up from one
        // test or case to the next.
        StandIn->Reset();
        auto db = Database();
        // Publications go before the laws they refer to through ID_LEI. The remittance and log
        // tables are not in the list, so their rows pile up over the suite and tests must compare
        // differences, not totals.
        for (const char* table :
             {"CON_LEIS_AUTORIZATIVAS_PUBLICA", "CON_LEIS_AUTORIZATIVAS", "PPA_AUDIENCIAS",
              "TBO_DESPESA", "TBO_RECEITA", "CON_NCDESPESAS", "CON_NCRECEITAS"})
            db->ExecuteSql(std::string("DELETE FROM ") + table);
        // Opening the stream creates the file again if a case removed it. The name follows the law
        // row in Budget: date 2024-03-15 gives 202403 and SEQ_ARQUIVO 12 gives 00012. The
        // extension is upper case on disk but the sent document must show it in lower case. The
        // temporary stream closes at the end of the statement, before any request reads the file.
        std::ofstream(LawFolder() / "LEI_202403_00012.PDF", std::ios::binary) << kPdf;
    }

    static fs::path LawFolder() { return Root / "repositorio" / "ARQUIVOS" / "S1" / "2024" / "LEIS"; }
    // Builds a fresh client with the admin token and the context headers. The exercise is the one
    // header a test varies: "2023" asks for a year in which Budget puts no law. The token must
    // already be set by the suite's setup.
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
    // Meant for queries of one column, since it returns just the first entry of the row. No row
    // gives an empty string, which callers can test for, as the lookup of the remittance id does.
    static std::string Text(const std::string& ASql) {
        const auto row = Database()->GetValueFromSql(ASql);
        return row.empty() ? "" : row.begin()->second.AsString();
    }

    // The law of 2024 with two publications (one of an unknown medium), its hearings, and the
    // budget: appropriations, yearly appropriations and forecasts of the three entities, with
    // rows of other months, of 2023 and already sent (55) that stay out.
    static void Budget(const std::string& ARepositorio = "'S'") {
        auto db = Database();
        // ARepositorio is pasted into the statement as an SQL expression, so it brings its own
        // quotes: 'S' with quotes for a text, NULL without them. LEI_NLEI 45 and LEI_ANO 2024
        // become "45/2024" in the document.
        db->ExecuteSql(
            "INSERT INTO CON_LEIS_AUTORIZATIVAS (ID, LEI_NLEI, LEI_ANO, LEI_TIPO_DECRETO,"
            " LEI_NATUREZA, LEI_MODULO, LEI_CONDICAO_MANEJ, LEI_DATA, SEQ_ARQUIVO,"
            " ARQ_REPOSITORIO, LEI_DESCRICAO, ENVIO_LEGISLATIVO, PROTOCOLO_LEGISLATIVO)"
            " VALUES (501, 45, 2024, 1, 5, 3, 'Até 20%', '2024-03-15', 12, " +
            ARepositorio + ", 'Orçamento de 2024', '2023-09-30', 'P-77')");
        // The hearings differ in one respect each: 1 is complete, 2 has no medium and 3 belongs to
        // module 1. Hearing 2 stays out of the document yet is stamped; hearing 3 gets neither. In
        // the yearly tables month 99 with year 2024 is what the send takes, so the rows of month
        // 12 must appear in no sum. Changing a row here also means changing Unsent and the
        // expected documents.
        for (const char* sql : {
                 "INSERT INTO CON_LEIS_AUTORIZATIVAS_PUBLICA (ID, ID_LEI, ID_TIPO_COMUNICACAO,"
                 " DATA_PUBLICACAO, DESCRICAO_VEICULO, URL) VALUES (1, 501, 903, '2024-03-20',"
                 " 'Diário', 'https://diario.ms/45')",
                 "INSERT INTO CON_LEIS_AUTORIZATIVAS_PUBLICA (ID, ID_LEI, ID_TIPO_COMUNICACAO,"
                 " DESCRICAO_VEICULO) VALUES (2, 501, 999, 'Mural')",
                 "INSERT INTO PPA_AUDIENCIAS (ID, EXE_ANO, ID_MODULO, ID_TIPO_COMUNICACAO,"
                 " AU_DATA, AU_DATA_CONVOCACAO, AU_LOCAL, AU_DESCRICAO_VEICULO)"
                 " VALUES (1, 2024, 3, 903, '2023-08-10', '2023-07-31', 'Câmara', 'Rádio')",
                 "INSERT INTO PPA_AUDIENCIAS (ID, EXE_ANO, ID_MODULO) VALUES (2, 2024, 3)",
                 "INSERT INTO PPA_AUDIENCIAS (ID, EXE_ANO, ID_MODULO, ID_TIPO_COMUNICACAO)"
                 " VALUES (3, 2024, 1, 903)",
                 // Action 81 under two subfunctions, 82 once active and once inactive, 83 of a
                 // code that is neither project nor activity; 9005 was sent before.
                 "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, ID_ORGAO,"
                 " DES_ORGAO, DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROJAT, ID_ACAO,"
                 " AC_CODIGO) VALUES (9001, 1, 2024, 1, 71, '02', '001', '12', '361', '2001', 81,"
                 " 2001)",
                 "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, ID_ORGAO,"
                 " DES_ORGAO, DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROJAT, ID_ACAO,"
                 " AC_CODIGO) VALUES (9002, 1, 2024, 2, 71, '02', '001', '12', '365', '2001', 81,"
                 " 2001)",
                 "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, ID_ORGAO,"
                 " DES_ORGAO, DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROJAT, ID_ACAO,"
                 " AC_CODIGO) VALUES (9003, 2, 2024, 1, 72, '01', '002', '01', '031', '1003', 82,"
                 " 1003)",
                 "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, ID_ORGAO,"
                 " DES_ORGAO, DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROJAT, ID_ACAO,"
                 " AC_CODIGO, DATA_INATIVACAO) VALUES (9004, 2, 2024, 2, 72, '01', '002', '01',"
                 " '032', '1003', 82, 1003, '2024-02-01')",
                 "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, ID_ORGAO,"
                 " DES_ORGAO, DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROJAT, ID_ACAO,"
                 " AC_CODIGO, ID_REMESSA) VALUES (9005, 1, 2024, 3, 71, '02', '001', '10', '301',"
                 " '2001', 81, 2001, 55)",
                 "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, ID_ORGAO,"
                 " DES_ORGAO, DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROJAT, ID_ACAO,"
                 " AC_CODIGO) VALUES (9006, 1, 2024, 4, 71, '02', '001', '04', '122', '3001', 83,"
                 " 3001)",
                 "INSERT INTO TBO_RECEITA (REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO) VALUES (1, 1,"
                 " 2024)",
                 "INSERT INTO TBO_RECEITA (REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO) VALUES (1, 3,"
                 " 2024)",
                 // Two natures of one element, summed; a type left null.
                 "INSERT INTO CON_NCDESPESAS (ANO, MES, ENT_CODIGO, TIPO_DOTACAO, ORGAO, UNIDADE,"
                 " AC_CODIGO, CONTANATUREZA, DRGRP_CODIGO, DRESP_CODIGO, ORCADO) VALUES (2024, 99,"
                 " 1, '1', '02', '001', 2001, '33903900', 1, 500, 1000)",
                 "INSERT INTO CON_NCDESPESAS (ANO, MES, ENT_CODIGO, TIPO_DOTACAO, ORGAO, UNIDADE,"
                 " AC_CODIGO, CONTANATUREZA, DRGRP_CODIGO, DRESP_CODIGO, ORCADO) VALUES (2024, 99,"
                 " 1, '1', '02', '001', 2001, '33903999', 1, 500, 234.5)",
                 "INSERT INTO CON_NCDESPESAS (ANO, MES, ENT_CODIGO, ORGAO, UNIDADE, AC_CODIGO,"
                 " CONTANATUREZA, DRGRP_CODIGO, DRESP_CODIGO, ORCADO) VALUES (2024, 99, 2, '01',"
                 " '002', 1003, '44905200', 1, 501, 5000)",
                 "INSERT INTO CON_NCDESPESAS (ANO, MES, ENT_CODIGO, ORGAO, UNIDADE, AC_CODIGO,"
                 " CONTANATUREZA, ORCADO) VALUES (2024, 12, 1, '02', '001', 2001, '33903900', 7)",
                 "INSERT INTO CON_NCDESPESAS (ANO, MES, ENT_CODIGO, ORGAO, UNIDADE, AC_CODIGO,"
                 " CONTANATUREZA, ORCADO, ID_REMESSA) VALUES (2024, 99, 1, '02', '001', 2001,"
                 " '31900100', 9, 55)",
                 "INSERT INTO CON_NCDESPESAS (ANO, MES, ENT_CODIGO, ORGAO, UNIDADE, AC_CODIGO,"
                 " CONTANATUREZA, ORCADO) VALUES (2023, 99, 1, '02', '001', 2001, '33903900', 8)",
                 // A deduction stored negative; entity 3's unit comes from the stand-in function.
                 "INSERT INTO CON_NCRECEITAS (ANO, MES, ENT_CODIGO, TOPR_CODIGO, RUBRICA,"
                 " DRGRP_CODIGO, DRESP_CODIGO, ORCADO) VALUES (2024, 99, 1, 0, '1112500100', 1,"
                 " 500, 800)",
                 "INSERT INTO CON_NCRECEITAS (ANO, MES, ENT_CODIGO, TOPR_CODIGO, RUBRICA,"
                 " DRGRP_CODIGO, DRESP_CODIGO, ORCADO) VALUES (2024, 99, 1, 1, '1718100100', 1,"
                 " 540, -150.25)",
                 "INSERT INTO CON_NCRECEITAS (ANO, MES, ENT_CODIGO, TOPR_CODIGO, RUBRICA,"
                 " DRGRP_CODIGO, DRESP_CODIGO, ORCADO) VALUES (2024, 99, 3, 0, '1321000000', 1,"
                 " 800, 300)",
                 "INSERT INTO CON_NCRECEITAS (ANO, MES, ENT_CODIGO, TOPR_CODIGO, RUBRICA, ORCADO)"
                 " VALUES (2024, 12, 1, 0, '1112500100', 5)"})
            db->ExecuteSql(sql);
    }

    // The stamps of every table the send marks, in key order.
    static std::string Stamps() {
        // Each row becomes a piece such as D9001=null, joined by spaces. COALESCE is needed
        // because joining text with NULL gives NULL, and the piece would vanish from the list.
        // Revenue is named by entity since both rows share REO_CODREDUZIDO 1. Yearly rows of the
        // same month are ordered by ORCADO, which puts the already sent one of 9 before 234.5,
        // 1000 and 5000.
        return Text(
            "SELECT LIST(S, ' ') FROM ("
            "SELECT 'L' || ID || '=' || COALESCE(ID_REMESSA, 'null') S FROM"
            " (SELECT ID, ID_REMESSA FROM CON_LEIS_AUTORIZATIVAS ORDER BY ID)"
            " UNION ALL SELECT 'A' || ID || '=' || COALESCE(ID_REMESSA, 'null') FROM"
            " (SELECT ID, ID_REMESSA FROM PPA_AUDIENCIAS ORDER BY ID)"
            " UNION ALL SELECT 'D' || ID || '=' || COALESCE(ID_REMESSA, 'null') FROM"
            " (SELECT ID, ID_REMESSA FROM TBO_DESPESA ORDER BY ID)"
            " UNION ALL SELECT 'R' || ENT_CODIGO || '=' || COALESCE(ID_REMESSA, 'null') FROM"
            " (SELECT ENT_CODIGO, ID_REMESSA FROM TBO_RECEITA ORDER BY ENT_CODIGO)"
            " UNION ALL SELECT 'ND' || ANO || '/' || MES || '=' || COALESCE(ID_REMESSA, 'null')"
            " FROM (SELECT ANO, MES, ID_REMESSA FROM CON_NCDESPESAS ORDER BY ANO, MES, ORCADO)"
            " UNION ALL SELECT 'NR' || ANO || '/' || MES || '=' || COALESCE(ID_REMESSA, 'null')"
            " FROM (SELECT ANO, MES, ID_REMESSA FROM CON_NCRECEITAS ORDER BY ANO, MES, ORCADO))");
    }
    // What Stamps returns right after Budget, before any send. The 55 marks are the two rows sent
    // earlier, one appropriation and one yearly appropriation, and a failed send must leave them
    // as they are too.
    static std::string Unsent() {
        return "L501=null A1=null A2=null A3=null D9001=null D9002=null D9003=null D9004=null"
               " D9005=55 D9006=null R1=null R3=null ND2023/99=null ND2024/12=null"
               " ND2024/99=55 ND2024/99=null ND2024/99=null ND2024/99=null NR2024/12=null"
               " NR2024/99=null NR2024/99=null NR2024/99=null";
    }
    // The count runs over the whole suite, so it is useful only as a difference taken before and
    // after a request.
    static int LogRows() { return std::stoi(Text("SELECT COUNT(*) FROM ESFINGE_REMESSA_LOG")); }

    // The items of a member, as a sorted array (the database gives them in no fixed order).
    static std::string Sorted(const Json& AItems) {
        // The parameter is const, so a copy is sorted. The order is that of the dumped text, not
        // of the numbers, and the expected arrays must be written in that same order. The order of
        // members inside an item is not touched, so it is compared as well.
        Json items = AItems;
        std::sort(items.begin(), items.end(),
                  [](const Json& a, const Json& b) { return a.dump() < b.dump(); });
        return items.dump();
    }

    inline static fs::path Root;
    inline static TEsfingeStandIn* StandIn = nullptr;
    inline static TServerProcess* Server = nullptr;
    inline static std::string Token;
};

// The first GET checks the whole document, the stamps and the link between the answer and the
// stored remittance; the second, on the same rows, shows what a stamp keeps out.
TEST_F(EsfingeLOATest, TheLawAndTheUnsentBudgetOfEveryEntityAreSentAndStamped) {
    Budget();
    auto res = Client().Get(kAssembler);
    ASSERT_TRUE(res) << Server->Console();
    ASSERT_EQ(res->status, 200) << res->body << Server->Console();
    auto sends = StandIn->CallsTo(kRemote);
    ASSERT_EQ(sends.size(), 1u);
    EXPECT_EQ(sends[0].Base, "prod");
    Json body = Json::parse(sends[0].Body);

    // Action 2001 appears twice because its appropriations fall under subfunctions 361 and 365,
    // and each item repeats both markers. Action 1003 appears once, under 31: its inactive
    // appropriation under 32 is left out, and so is the sent one under 301. Code 3001 leaves both
    // descriptions empty.
    EXPECT_EQ(Sorted(body["projetosAtividades"]),
              R"([{"codigoAcao":1003,"funcao":1,"subFuncao":31,"descricaoProjetos":"1003 - Escola",)"
              R"("descricaoAtividades":"","naturezaPoliticaPublica":1,"temasTransversais":[]},)"
              R"({"codigoAcao":2001,"funcao":12,"subFuncao":361,"descricaoProjetos":"",)"
              R"("descricaoAtividades":"2001 - Manutenção","naturezaPoliticaPublica":3,)"
              R"("temasTransversais":[{"marcador":"Infância"},{"marcador":"Saúde"}]},)"
              R"({"codigoAcao":2001,"funcao":12,"subFuncao":365,"descricaoProjetos":"",)"
              R"("descricaoAtividades":"2001 - Manutenção","naturezaPoliticaPublica":3,)"
              R"("temasTransversais":[{"marcador":"Infância"},{"marcador":"Saúde"}]},)"
              R"({"codigoAcao":3001,"funcao":4,"subFuncao":122,"descricaoProjetos":"",)"
              R"("descricaoAtividades":"","naturezaPoliticaPublica":2,"temasTransversais":[]}])");
    // Natures 33903900 and 33903999 share category 3, group 3, modality 90 and element 39, so 1000
    // and 234.5 become one item of "1234.50". The missing TIPO_DOTACAO of the other row is sent as
    // 0. Values travel as text with two decimals.
    EXPECT_EQ(Sorted(body["fontesRecursos"]),
              R"([{"anoOrcamento":2024,"tipoDotacao":0,"codigoUnidadeOrcamentaria":1002,)"
              R"("codigoAcao":1003,"categoriaEconomica":4,"grupoNaturezaDespesa":4,)"
              R"("modalidadeAplicacao":90,"elemento":52,"grupoDestinacaoRecursos":1,)"
              R"("especificacaoDestinacaoRecursos":501,"valorOrcado":"5000.00"},)"
              R"({"anoOrcamento":2024,"tipoDotacao":1,"codigoUnidadeOrcamentaria":2001,)"
              R"("codigoAcao":2001,"categoriaEconomica":3,"grupoNaturezaDespesa":3,)"
              R"("modalidadeAplicacao":90,"elemento":39,"grupoDestinacaoRecursos":1,)"
              R"("especificacaoDestinacaoRecursos":500,"valorOrcado":"1234.50"}])");
    // The ten-digit RUBRICA is cut to its first eight digits: 1112500100 gives 11125001. The
    // deduction of -150.25 is sent without its sign, and tipoDeducaoReceita 1 tells it apart from
    // ordinary revenue.
    EXPECT_EQ(Sorted(body["previsaoReceitas"]),
              R"([{"codigoUnidadeOrcamentaria":2001,"tipoDeducaoReceita":0,)"
              R"("codigoEspecificacaoReceita":11125001,"grupoDestinacaoRecursos":1,)"
              R"("especificacaoDestinacaoRecursos":500,"valorOrcado":"800.00"},)"
              R"({"codigoUnidadeOrcamentaria":2001,"tipoDeducaoReceita":1,)"
              R"("codigoEspecificacaoReceita":17181001,"grupoDestinacaoRecursos":1,)"
              R"("especificacaoDestinacaoRecursos":540,"valorOrcado":"150.25"},)"
              R"({"codigoUnidadeOrcamentaria":3002,"tipoDeducaoReceita":0,)"
              R"("codigoEspecificacaoReceita":13210000,"grupoDestinacaoRecursos":1,)"
              R"("especificacaoDestinacaoRecursos":800,"valorOrcado":"300.00"}])");
    // With the three lists of no fixed order checked and removed, the rest can be compared as one
    // exact text, which also fixes the order of the members.
    body.erase("projetosAtividades");
    body.erase("fontesRecursos");
    body.erase("previsaoReceitas");
    const std::string pdf = TLibFunctions::EncodeBase64(kPdf);
    // The units are compared in place, so they must come by code: 1002, 2001, 3002. The
    // publication of medium 999 stays in, with a null type and an empty date. The themes count 4
    // is two markers on each of the two items of action 2001, not the number of different markers.
    EXPECT_EQ(body.dump(),
              R"({"numeroTextoJuridico":"45/2024","anoOrcamento":2024,)"
              R"("descricaoEmenta":"Orçamento de 2024",)"
              R"("dataEnvioLegislativo":"2023-09-30T00:00:00.000Z",)"
              R"("numeroProtocoloLegislativo":"P-77","dataDevolucaoLegislativo":"",)"
              R"("audiencias":[{"dataPrimeiraConvocacao":"2023-07-31T00:00:00.000Z",)"
              R"("dataAudiencia":"2023-08-10T00:00:00.000Z","localAudiencia":"Câmara",)"
              R"("tipoMeioComunicacao":4,"nomeVeiculoComunicacao":"Rádio"}],)"
              R"("unidadesOrcamentarias":[)"
              R"({"codigoUnidadeGestora":502,"codigoUnidadeOrcamentaria":1002,)"
              R"("descricaoUnidadeOrcamentaria":"Gabinete"},)"
              R"({"codigoUnidadeGestora":501,"codigoUnidadeOrcamentaria":2001,)"
              R"("descricaoUnidadeOrcamentaria":"Secretaria de Educação"},)"
              R"({"codigoUnidadeGestora":503,"codigoUnidadeOrcamentaria":3002,)"
              R"("descricaoUnidadeOrcamentaria":"Administração"}],)"
              R"("documentos":[{"nomeArquivo":"LEI_202403_00012.pdf","arquivo":")" +
                  pdf +
                  R"("}],"publicidades":[{"dataPublicacao":"2024-03-20T00:00:00.000Z",)"
                  R"("nomeVeiculoComunicacao":"Diário","numeroSequencial":1,)"
                  R"("tipoMeioComunicacao":4,"urlPublicidade":"https://diario.ms/45"},)"
                  R"({"dataPublicacao":"","nomeVeiculoComunicacao":"Mural","numeroSequencial":2,)"
                  R"("tipoMeioComunicacao":null,"urlPublicidade":""}],)"
                  R"("quantidadeRegistrosAudiencia":1,"quantidadeRegistrosDocumentos":1,)"
                  R"("quantidadeRegistrosFonteRecursos":2,"quantidadeRegistrosPrevisaoReceita":3,)"
                  R"("quantidadeRegistrosProjetoAtividade":4,"quantidadeRegistrosPublicidades":2,)"
                  R"("quantidadeRegistrosUnidadeOrcamentaria":3,)"
                  R"("quantidadeRegistrosTemasTransversais":4})");
    // On the wire: escaped ASCII, the URL's slashes escaped too.
    EXPECT_NE(sends[0].Body.find(R"("Or\u00E7amento de 2024")"), std::string::npos);
    // Parsing turns escaped and plain text into the same value, so the escapes can be checked only
    // on the raw body.
    EXPECT_NE(sends[0].Body.find(R"(https:\/\/diario.ms\/45)"), std::string::npos);

    // The code given to the caller is also stored in WS_PROTOCOLO, which leads to the remittance
    // whose ID the sent rows must carry.
    const std::string code =
        Json::parse(res->body)["data"]["modelArray"][0]["codigoRegistroInformacao"];
    const std::string id = Text("SELECT ID FROM ESFINGE_REMESSA WHERE WS_PROTOCOLO = '" + code + "'");
    ASSERT_FALSE(id.empty());
    const std::string r = "=" + id;
    // Hearing 2 and the inactive appropriation 9004 are stamped although the document does not
    // show them. Hearing 3, the other months, the year 2023 and the rows marked 55 keep what they
    // had.
    const std::string stamped =
        "L501" + r + " A1" + r + " A2" + r + " A3=null D9001" + r + " D9002" + r + " D9003" + r +
        " D9004" + r + " D9005=55 D9006" + r + " R1" + r + " R3" + r +
        " ND2023/99=null ND2024/12=null ND2024/99=55 ND2024/99" + r + " ND2024/99" + r +
        " ND2024/99" + r + " NR2024/12=null NR2024/99" + r + " NR2024/99" + r + " NR2024/99" + r;
    EXPECT_EQ(Stamps(), stamped);

    // A second GET sends the law again with only what is still unsent: the revenue-only unit.
    res = Client().Get(kAssembler);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200) << res->body;
    sends = StandIn->CallsTo(kRemote);
    ASSERT_EQ(sends.size(), 2u);
    // The law, its hearings and its publications are sent again in spite of their stamps, while
    // the stamped budget rows are gone. Unit 3002 is still listed although the revenue of entity 3
    // was stamped by the first send.
    body = Json::parse(sends[1].Body);
    EXPECT_EQ(body["numeroTextoJuridico"], "45/2024");
    EXPECT_EQ(body["quantidadeRegistrosAudiencia"], 1);
    EXPECT_EQ(body["quantidadeRegistrosPublicidades"], 2);
    EXPECT_EQ(body["fontesRecursos"].dump(), "[]");
    EXPECT_EQ(body["previsaoReceitas"].dump(), "[]");
    EXPECT_EQ(body["projetosAtividades"].dump(), "[]");
    EXPECT_EQ(body["quantidadeRegistrosTemasTransversais"], 0);
    EXPECT_EQ(body["unidadesOrcamentarias"].dump(),
              R"([{"codigoUnidadeGestora":503,"codigoUnidadeOrcamentaria":3002,)"
              R"("descricaoUnidadeOrcamentaria":"Administração"}])");
    // The second send must not overwrite anything: the law and the budget rows still carry the id
    // of the first remittance.
    EXPECT_EQ(Stamps(), stamped);
}

// Each case ends without a remittance, whether the service refuses, its answer leads to none, or
// the law cannot be assembled at all. The stamps must equal Unsent in all of them, so that the
// same rows can be sent later.
TEST_F(EsfingeLOATest, FailuresAndAnswersWithoutRemittanceStampNothing) {
    struct TCase {
        const char* Name;
        std::string Repositorio;  // ARQ_REPOSITORIO of the law
        bool RemoveFile;
        std::string Exercicio;
        int Status;  // of the stand-in; 0 sends nothing
        std::string Reply;
        int Answer;
        std::string Message;  // the first error entry
    };
    // The first two cases reach the service, so they set its reply. The other three stop earlier:
    // a null repository and a deleted file give the same message, and 2023 has no law because
    // Budget inserts one for 2024 alone.
    const std::vector<TCase> cases = {
        {"refused", "'S'", false, "2024", 400, R"({"mensagem":"LOA recusada"})", 400,
         "LOA recusada"},
        {"accepted without remittance", "'S'", false, "2024", 200,
         R"({"codigoRegistroInformacao":"SEM"})", 200, ""},
        {"law not in the repository", "NULL", false, "2024", 0, "", 400,
         "O Arquivo informado não é válido"},
        {"file missing", "'S'", true, "2024", 0, "", 400, "O Arquivo informado não é válido"},
        {"no law of the exercise", "'S'", false, "2023", 0, "", 400, "LOA não encontrada"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        // Called before Budget, since it empties the tables that Budget fills and a second insert
        // of the same ids would clash. It also writes the PDF again after the case that deletes
        // it.
        SetUp();
        Budget(c.Repositorio);
        // Must follow SetUp, which would otherwise put the file back before the request.
        if (c.RemoveFile)
            fs::remove(LawFolder() / "LEI_202403_00012.PDF");
        if (c.Status)
            StandIn->Send(c.Status, c.Reply);
        // Taken just before the request because earlier cases have already added log rows.
        const int logs = LogRows();
        auto res = Client(c.Exercicio).Get(kAssembler);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.Answer) << res->body;
        EXPECT_EQ(StandIn->CallsTo(kRemote).size(), c.Status ? 1u : 0u);
        EXPECT_EQ(Stamps(), Unsent());
        const Json answer = Json::parse(res->body);
        // A failure adds exactly one log row, even when nothing was sent. An accepted send adds
        // none and hands the service's code back to the caller, even if no row was stamped.
        if (c.Answer == 400) {
            EXPECT_EQ(answer["error"], kFixed);
            EXPECT_EQ(answer["data"][0]["message"], c.Message) << res->body;
            EXPECT_EQ(LogRows(), logs + 1);
        } else {
            EXPECT_EQ(answer["data"]["modelArray"][0]["codigoRegistroInformacao"], "SEM");
            EXPECT_EQ(LogRows(), logs);
        }
    }
}

// Nothing is read from the budget tables here: the document comes from the request, and the server
// completes it with missing members, counts and, where a document has no content, the file from
// the repository.
TEST_F(EsfingeLOATest, TheSenderRoutePostsAReadyDocumentAndReadsOnlyRepositoryFiles) {
    // The document already carries its content in "arquivo", so no file named lei.pdf has to
    // exist. The quantities are left out on purpose of the check below: the server must work them
    // out.
    const std::string filled =
        R"({"numeroTextoJuridico":"9/2024","anoOrcamento":2024,"projetosAtividades":)"
        R"([{"codigoAcao":7,"temasTransversais":[{"marcador":"A"},{"marcador":"B"}]}],)"
        R"("documentos":[{"nomeArquivo":"lei.pdf","arquivo":"QUJD"}]})";
    auto res = Client().Post(kSender, filled, "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200) << res->body;
    auto sends = StandIn->CallsTo(kRemote);
    ASSERT_EQ(sends.size(), 1u);
    const Json body = Json::parse(sends[0].Body);
    // Content that arrives ready is passed on unchanged, name included.
    EXPECT_EQ(body["documentos"].dump(), R"([{"nomeArquivo":"lei.pdf","arquivo":"QUJD"}])");
    // A missing number is sent as null, while a missing date, checked below, is sent as an empty
    // string. The member must really be there: indexing a const Json by an absent key is not
    // allowed.
    EXPECT_EQ(body["projetosAtividades"][0]["funcao"], nullptr);
    // The counts come from the lists themselves: one action, and two themes from its markers A and
    // B.
    EXPECT_EQ(body["quantidadeRegistrosProjetoAtividade"], 1);
    EXPECT_EQ(body["quantidadeRegistrosTemasTransversais"], 2);
    EXPECT_EQ(body["quantidadeRegistrosDocumentos"], 1);
    EXPECT_EQ(body["dataEnvioLegislativo"], "");

    // A document to read from the repository: only a path inside it is read.
    const fs::path outside = Root / "fora.pdf";
    // The file really exists, beside the repository folder and not in it, so a refusal below comes
    // from its place and not from its absence.
    std::ofstream(outside) << "segredo";
    // On failure this route gives the reason as a plain string in "data", unlike the assembling
    // route, which gives a list of messages. Data is not looked at when the answer is 200.
    struct TCase {
        std::string Body;
        int Answer;
        std::string Data;
    };
    // Paths use backslashes, doubled for JSON, and start from the repository folder. The first
    // asks for ".pdf" and must find the file stored as ".PDF". The third climbs from ARQUIVOS to
    // the repository and then to its parent, where fora.pdf lies, so it must be refused like the
    // absolute path. The last is valid JSON but a list instead of an object.
    const std::vector<TCase> cases = {
        {R"({"documentos":[{"nomeArquivo":"ARQUIVOS\\S1\\2024\\LEIS\\LEI_202403_00012.pdf"}]})",
         200, ""},
        {R"({"documentos":[{"nomeArquivo":")" + outside.string() + R"("}]})", 400,
         "O Arquivo informado não é válido"},
        {R"({"documentos":[{"nomeArquivo":"ARQUIVOS\\..\\..\\fora.pdf"}]})", 400,
         "O Arquivo informado não é válido"},
        {"[]", 400, "Dados invalidos."},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Body);
        StandIn->Reset();
        res = Client().Post(kSender, c.Body, "application/json");
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.Answer) << res->body;
        sends = StandIn->CallsTo(kRemote);
        // An ASSERT and not an EXPECT, because the next step reads sends[0], which does not exist
        // if the count is wrong.
        ASSERT_EQ(sends.size(), c.Answer == 200 ? 1u : 0u);
        if (c.Answer == 200) {
            // The folders are dropped from the name that is sent, and the file's bytes are added
            // in Base64.
            EXPECT_EQ(Json::parse(sends[0].Body)["documentos"].dump(),
                      R"([{"nomeArquivo":"LEI_202403_00012.pdf","arquivo":")" +
                          TLibFunctions::EncodeBase64(kPdf) + R"("}])");
        } else {
            const Json answer = Json::parse(res->body);
            EXPECT_EQ(answer["error"],
                      "Não foi possível enviar a lei orçamentária para o sistema Esfinge");
            EXPECT_EQ(answer["data"], c.Data) << res->body;
        }
    }
}

}  // namespace
