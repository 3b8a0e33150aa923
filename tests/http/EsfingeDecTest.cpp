// The budget alteration sent to the e-Sfinge: GET "leiorcamentariaanualalteracao/:codigoUG"
// ("ndecreto2", "tipodecreto") and the pending "AOC" events start the "DEC" job, which sends one
// document per kind of the group's unsent decrees and stamps each. The service is the local
// stand-in; the decrees' PDFs lie in a temporary repository.
#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "../support/StandInHub.hpp"
#include "EsfingeStandIn.hpp"
#include "EsfingeSuite.hpp"
#include "Session.hpp"

namespace esfinge_dec_tests {

namespace fs = std::filesystem;
using esfinge_testing::IniLines;
using esfinge_testing::Json;
using esfinge_testing::TEsfingeStandIn;
using testing_support::TServerProcess;

const std::string kRoute = "/api/v2/torvane/contabil/esfinge/leiorcamentariaanualalteracao/2222";
const char* const kRemote = "/planejamento/alteracaoorcamentaria/enviar";

// The command lines of the "-esfinge" children seen while it watches.
class TCommandLines {
public:
    TCommandLines() {
        FWatching = std::thread([this] {
            while (!FStop) {
                Scan();
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        });
    }
    ~TCommandLines() {
        FStop = true;
        FWatching.join();
    }
    std::set<std::string> Seen() {
        std::lock_guard lock(FMutex);
        return FSeen;
    }

private:
    // The command line of the process, or what of it could be read before it ended: a process
    // may end between the listing of /proc and the read, which then fails with ESRCH (a stream
    // would throw on that).
    static std::string CommandLine(const char* APid) {
        const std::string path = std::string("/proc/") + APid + "/cmdline";
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return "";
        std::string line;
        char buffer[4096];
        ssize_t read = 0;
        while ((read = ::read(fd, buffer, sizeof buffer)) > 0)
            line.append(buffer, static_cast<size_t>(read));
        ::close(fd);
        return line;
    }

    void Scan() {
        DIR* proc = opendir("/proc");
        if (!proc)
            return;
        while (dirent* entry = readdir(proc)) {
            if (entry->d_name[0] < '0' || entry->d_name[0] > '9')
                continue;
            std::string line = CommandLine(entry->d_name);
            for (char& c : line)
                if (c == '\0')
                    c = ' ';
            if (line.find("-esfinge ") != std::string::npos) {
                std::lock_guard lock(FMutex);
                FSeen.insert(line);
            }
        }
        closedir(proc);
    }

    std::atomic<bool> FStop{false};
    std::mutex FMutex;
    std::set<std::string> FSeen;
    std::thread FWatching;
};

class EsfingeDecTest : public ::testing::Test {
protected:
    static fs::path& Root() {
        static fs::path root;
        return root;
    }
    static fs::path Decrees() {
        return Root() / "repositorio" / "ARQUIVOS" / "S1" / "2024" / "DECRETOS";
    }

    static void SetUpTestSuite() {
        Root() = fs::temp_directory_path() / ("torvane-esfdec-" + std::to_string(getpid()));
        esfinge_testing::MakeRepository(Root());
        fs::create_directories(Decrees());
        std::ofstream(Decrees() / "DECR_202403_00012.pdf") << "%PDF-1.4 decreto 12";
        std::ofstream(Decrees() / "DECR_202403_00013.pdf") << "%PDF-1.4 decreto 13";
        StandIn = new TEsfingeStandIn();
        Hub = new testing_support::TStandInHub();
        Server = new TServerProcess(IniLines(*StandIn) + "HubUrl=" + Hub->Url() + "\n");
        ASSERT_TRUE(esfinge_testing::StartAsAdmin(*Server, (Root() / "agent"))) << Server->Console();
        Token = esfinge_testing::AdminToken(*Server);
        ASSERT_FALSE(Token.empty()) << Server->Console();
        for (const char* sql : {
                 "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE)"
                 " VALUES (1, 1, 1) MATCHING (ID)",
                 esfinge_testing::kProductionUg,
                 "UPDATE OR INSERT INTO TI_ORGAO_SICOM (CODIGO, DESCRICAO, IDENTIFICADOR_LRF)"
                 " VALUES (9595, 'Órgão do teste', 2222) MATCHING (CODIGO)",
                 "UPDATE CON_ENTIDADE SET ENT_ORGAO_SICOM = 9595, TIPO_UNIDADEG = 2"
                 " WHERE ENT_CODIGO = 1",
                 "INSERT INTO TI_TIPO_COMUNICACAO (ID, CODIGO, DESCRICAO) VALUES (1, 5,"
                 " 'Imprensa oficial')",
                 // One law of two clauses: kind 1 (supplementary) and kind 2 (special).
                 "INSERT INTO CON_LEIS_AUTORIZATIVAS (ID, LEI_NLEI, LEI_ANO, LEI_TIPO_DECRETO,"
                 " LEI_DATA) VALUES (500, 12, 2024, 1, '2024-02-10')",
                 "INSERT INTO CON_LEIS_AUTORIZATIVAS (ID, LEI_NLEI, LEI_ANO, LEI_TIPO_DECRETO,"
                 " LEI_DATA) VALUES (501, 12, 2024, 2, '2024-02-10')",
                 "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                 " ORG_UNIDADE, ORG_DESCRICAO) VALUES (700, 1, 2024, 1, '02', '001',"
                 " 'Secretaria de Saúde')",
                 "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                 " ORG_UNIDADE, ORG_DESCRICAO) VALUES (701, 2, 2024, 1, '99', '999',"
                 " 'Reserva de contingência')",
                 "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                 " ORG_UNIDADE, ORG_DESCRICAO) VALUES (702, 3, 2024, 1, '03', '002',"
                 " 'Secretaria de Obras')",
                 "INSERT INTO TBO_PROJAT (ID, PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
                 " VALUES (800, 1, 2024, '2010', 'Manutenção da saúde')",
                 "INSERT INTO TBO_PROJAT (ID, PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
                 " VALUES (801, 2, 2024, '9999', 'Reserva')",
                 "INSERT INTO TBO_PROJAT (ID, PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
                 " VALUES (802, 3, 2024, '1005', 'Construção de posto')",
                 "INSERT INTO PPA_ACOES (ID, EXE_ANO, ENT_CODIGO, AC_CODIGO, TIPO_ACAO,"
                 " STATUS_ALTERACAO) VALUES (900, 2024, 1, 15, 2, 1)",
                 "INSERT INTO PPA_ACOES (ID, EXE_ANO, ENT_CODIGO, AC_CODIGO, TIPO_ACAO,"
                 " NATUREZA_POLITICA, STATUS_ALTERACAO) VALUES (901, 2024, 1, 16, 1, 2, 3)",
                 "INSERT INTO TI_PLANO_PRIMEIRA_INFANCIA (ID, MARCADOR) VALUES (1,"
                 " 'Primeira infância')",
                 "INSERT INTO PPA_ACOES_MARCADOR (ID_ACAO, ID_MARCADOR) VALUES (900, 1)"})
            Database()->ExecuteSql(sql);
    }
    static void TearDownTestSuite() {
        delete Server;
        delete Hub;
        delete StandIn;
        Server = nullptr;
        Hub = nullptr;
        StandIn = nullptr;
        std::error_code ec;
        fs::remove_all(Root(), ec);
    }

    // Group 40 of 2024: decree 4001 (kind 1, supplement 1000 on the new line 301 against a
    // reduction of the contingency reserve 302, sent before) and decree 4002 (kind 5, a special
    // credit of 1234.5 on the new line 303), both of March.
    void SetUp() override {
        StandIn->Reset();
        for (const char* sql : {
                 "DELETE FROM CON_DECRETO_SUP", "DELETE FROM CON_DECRETO_RED",
                 "DELETE FROM CON_DECRETOS", "DELETE FROM TBO_DESPESA",
                 "DELETE FROM ESFINGE_EVENTOS_PENDENTES",
                 "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, ID_ORGAO,"
                 " ID_ACAO, AC_CODIGO, DES_ORGAO, DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO,"
                 " DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2, DES_C3, DES_C4, DES_C5,"
                 " DRGRP_CODIGO, DRESP_CODIGO, DES_VALOR_FIXA) VALUES (3001, 1, 2024, 301, 700,"
                 " 900, 15, '02', '001', '10', '301', '0005', '2010', '3', '3', '90', '30', '00',"
                 " 1, 500, 0)",
                 "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, ID_ORGAO,"
                 " ID_ACAO, AC_CODIGO, DES_ORGAO, DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO,"
                 " DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2, DES_C3, DES_C4, DES_C5,"
                 " DRGRP_CODIGO, DRESP_CODIGO, DES_VALOR_FIXA, ID_REMESSA) VALUES (3002, 1,"
                 " 2024, 302, 701, 900, 15, '99', '999', '99', '999', '9999', '9999', '9', '9',"
                 " '99', '99', '99', 1, 500, 5000, 1)",
                 "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, ID_ORGAO,"
                 " ID_ACAO, AC_CODIGO, DES_ORGAO, DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO,"
                 " DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2, DES_C3, DES_C4, DES_C5,"
                 " DRGRP_CODIGO, DRESP_CODIGO, DES_VALOR_FIXA) VALUES (3003, 1, 2024, 303, 702,"
                 " 901, 16, '03', '002', '15', '451', '0007', '1005', '4', '4', '90', '51', '00',"
                 " 2, 700, 0)",
                 "INSERT INTO CON_DECRETOS (ID, DEC_NDECRETO, EXE_ANO, NDECRETO2, DEC_TIPO,"
                 " DEC_DATA, MES_MES, ENT_CODIGO, ID_LEI, JUSTIFICATIVA, ARQ_REPOSITORIO,"
                 " SEQ_ARQUIVO, URL, DATA_PUBLICACAO, VEIC_COMUNICACAO, ID_TIPO_COMUNICACAO)"
                 " VALUES (4001, 101, 2024, 40, 1, '2024-03-05', 3, 1, 500,"
                 " 'Suplementação da saúde', 'S', 12, 'https://diario/dec40', '2024-03-06',"
                 " 'Diário Oficial', 1)",
                 "INSERT INTO CON_DECRETOS (ID, DEC_NDECRETO, EXE_ANO, NDECRETO2, DEC_TIPO,"
                 " DEC_DATA, MES_MES, ENT_CODIGO, ID_LEI, JUSTIFICATIVA, ARQ_REPOSITORIO,"
                 " SEQ_ARQUIVO, URL, DATA_PUBLICACAO, VEIC_COMUNICACAO, ID_TIPO_COMUNICACAO)"
                 " VALUES (4002, 102, 2024, 40, 2, '2024-03-20', 3, 1, 501, 'Crédito especial',"
                 " 'S', 13, 'https://diario/dec40b', '2024-03-21', 'Mural', 9)",
                 "INSERT INTO CON_DECRETO_SUP (ID, ID_DECRETO, SUP_NLANC, SUP_CODRED, SUP_VALOR,"
                 " EXE_ANO, TIPO_DECRETO, ENT_CODIGO, MES_MES) VALUES (1, 4001, 1, 301, 1000,"
                 " 2024, 1, 1, 3)",
                 "INSERT INTO CON_DECRETO_RED (ID, ID_DECRETO, SUP_NLANC, SUP_CODRED, SUP_VALOR,"
                 " EXE_ANO, TIPO_DECRETO, ENT_CODIGO, MES_MES) VALUES (1, 4001, 1, 302, 1000,"
                 " 2024, 1, 1, 3)",
                 "INSERT INTO CON_DECRETO_SUP (ID, ID_DECRETO, SUP_NLANC, SUP_CODRED, SUP_VALOR,"
                 " EXE_ANO, TIPO_DECRETO, ENT_CODIGO, MES_MES) VALUES (2, 4002, 2, 303, 1234.5,"
                 " 2024, 2, 1, 3)"})
            Database()->ExecuteSql(sql);
    }

    static httplib::Client Client() {
        httplib::Client client("127.0.0.1", Server->Port);
        client.set_read_timeout(30, 0);
        client.set_bearer_token_auth(Token);
        client.set_default_headers({{"entidade", "1"},
                                    {"idusuario", "1"},
                                    {"exercicio", "2024"},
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
    static std::string Stamps() {
        return Text("SELECT LIST(R, ' ') FROM (SELECT 'D' || ID || '=' ||"
                    " COALESCE(ID_REMESSA, 'null') R FROM CON_DECRETOS ORDER BY ID)") +
               " " +
               Text("SELECT LIST(R, ' ') FROM (SELECT 'L' || ID || '=' ||"
                    " COALESCE(ID_REMESSA, 'null') R FROM TBO_DESPESA ORDER BY ID)");
    }
    static std::string Remittance(int AFromLast) {
        return Text("SELECT ID FROM ESFINGE_REMESSA ORDER BY ID DESC ROWS " +
                    std::to_string(AFromLast + 1) + " TO " + std::to_string(AFromLast + 1));
    }
    static int LogRows() { return std::stoi(Text("SELECT COUNT(*) FROM ESFINGE_REMESSA_LOG")); }

    // Starts the job through ARoute and gives its ended protocol row; AEnd is the text of a
    // finished protocol.
    static Json Run(const std::string& ARoute, const std::string& AEnd = "Finalizado") {
        auto started = Client().Get(ARoute);
        EXPECT_TRUE(started && started->status == 200)
            << (started ? started->body : "") << Server->Console();
        if (!started)
            return {};
        const std::string id = Json::parse(started->body)["data"].value("id", "");
        Protocols.push_back(id);
        return esfinge_testing::WaitForProtocol([] { return Client(); }, id, AEnd, *Server);
    }
    static Json Content(const Json& AProtocol) {
        return Json::parse(AProtocol.value("responseContent", ""), nullptr, false);
    }
    // The children of this suite's protocols were seen, none with the token or "-a".
    static void NoTokenOn(TCommandLines& AChildren) {
        size_t ours = 0;
        for (const std::string& line : AChildren.Seen()) {
            bool mine = false;
            for (const std::string& id : Protocols) mine = mine || line.find(id) != std::string::npos;
            if (!mine)
                continue;
            ++ours;
            EXPECT_EQ(line.find(Token), std::string::npos) << line;
            EXPECT_EQ(line.find(" -a "), std::string::npos) << line;
        }
        EXPECT_GT(ours, 0u);
    }
    static Json Bodies() {
        Json bodies = Json::array();
        for (const auto& call : StandIn->CallsTo(kRemote)) bodies.push_back(Json::parse(call.Body));
        return bodies;
    }

    inline static TEsfingeStandIn* StandIn = nullptr;
    inline static testing_support::TStandInHub* Hub = nullptr;
    inline static TServerProcess* Server = nullptr;
    inline static std::string Token;
    inline static std::vector<std::string> Protocols;
};

TEST_F(EsfingeDecTest, AGroupOfBothKindsGoesAsOneDocumentPerKindEachStamped) {
    TCommandLines children;
    const Json protocol = Run(kRoute + "?ndecreto2=40");
    ASSERT_EQ(protocol.value("status", -1), 2) << protocol.dump() << Server->Console();
    EXPECT_TRUE(Hub->Find("/", "40 enviada para o e-Sfinge", std::chrono::seconds(10)));
    const Json bodies = Bodies();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0].dump(),
              Json::parse(
                  R"({"alteracoesOrcamentarias":[)"
                  R"({"categoriaEconomica":3,"codigoAcao":15,"elemento":30,"especificacaoFontesRecursos":500,)"
                  R"("grupoFontesRecursos":1,"grupoNaturezaDespesa":3,"modalidadeAplicacao":90,"tipoAlteracao":1,)"
                  R"("unidadeOrcamentaria":2001,"valorAlteracao":"1000.00"},)"
                  R"({"categoriaEconomica":9,"codigoAcao":15,"elemento":99,"especificacaoFontesRecursos":500,)"
                  R"("grupoFontesRecursos":1,"grupoNaturezaDespesa":9,"modalidadeAplicacao":99,"tipoAlteracao":4,)"
                  R"("unidadeOrcamentaria":99999,"valorAlteracao":"1000.00"}],)"
                  R"("anoOrcamento":2024,"dataLeiAutorizativa":"2024-02-10T00:00:00.000Z",)"
                  R"("descricaoEmenta":"Suplementação da saúde",)"
                  R"("documentos":[{"arquivo":"JVBERi0xLjQgZGVjcmV0byAxMg==","nomeArquivo":"DECR_202403_00012.pdf"}],)"
                  R"("fontesRecursos":[{"codigoFonteRecursos":3,"valorFonteRecurso":"1000.00"},)"
                  R"({"codigoFonteRecursos":5,"valorFonteRecurso":"1000.00"}],)"
                  R"("indicativoLeiOriginal":"N","numeroLeiAutorizativa":"12/2024","numeroTextoJuridico":"40/2024",)"
                  R"("projetosAtividades":[{"codigoAcao":15,"descricaoAtividades":"2010 - Manutenção da saúde",)"
                  R"("descricaoProjetos":"","funcao":10,"naturezaPoliticaPublica":3,"subFuncao":301}],)"
                  R"("publicidades":[{"dataPublicacao":"2024-03-06T00:00:00.000Z","nomeVeiculoComunicacao":"Diário Oficial",)"
                  R"("numeroSequencial":1,"tipoMeioComunicacao":5,"urlPublicidade":"https://diario/dec40"}],)"
                  R"("quantidadeRegistrosAlteracaoOrcamentaria":2,"quantidadeRegistrosDocumentoAlteracaoOrcamentaria":1,)"
                  R"("quantidadeRegistrosFonteRecursosCreditoAdicionalAlteracaoOrcamentaria":2,)"
                  R"("quantidadeRegistrosProjetoAtividadeAlteracaoOrcamentaria":1,)"
                  R"("quantidadeRegistrosPublicidadeAlteracaoOrcamentaria":1,"quantidadeRegistrosTemasTransversais":1,)"
                  R"("quantidadeRegistrosUnidadeOrcamentariaAlteracaoOrcamentaria":1,)"
                  R"("temasTransversais":[{"codigoAcao":15,"marcador":"Primeira infância","tipoAtualizacao":1}],)"
                  R"("tipoTextoJuridico":1,)"
                  R"("unidadesOrcamentarias":[{"codigoUnidadeGestora":2222,"codigoUnidadeOrcamentaria":2001,)"
                  R"("descricaoUnidadeOrcamentaria":"Secretaria de Saúde"}]})")
                  .dump());
    // The other kind, with its own lists only; a communication type without a row goes as null.
    const Json& special = bodies[1];
    EXPECT_EQ(special["tipoTextoJuridico"], 5);
    EXPECT_EQ(special["descricaoEmenta"], "Crédito especial");
    EXPECT_EQ(special["documentos"].dump(),
              R"([{"arquivo":"JVBERi0xLjQgZGVjcmV0byAxMw==","nomeArquivo":"DECR_202403_00013.pdf"}])");
    EXPECT_EQ(special["alteracoesOrcamentarias"].size(), 1u);
    EXPECT_EQ(special["alteracoesOrcamentarias"][0]["tipoAlteracao"], 2);
    EXPECT_EQ(special["alteracoesOrcamentarias"][0]["unidadeOrcamentaria"], 3002);
    EXPECT_EQ(special["alteracoesOrcamentarias"][0]["valorAlteracao"], "1234.50");
    EXPECT_EQ(special["fontesRecursos"].dump(),
              R"([{"codigoFonteRecursos":4,"valorFonteRecurso":"1234.50"}])");
    EXPECT_EQ(special["projetosAtividades"][0]["descricaoProjetos"], "1005 - Construção de posto");
    EXPECT_EQ(special["projetosAtividades"][0]["naturezaPoliticaPublica"], 2);
    EXPECT_EQ(special["temasTransversais"].dump(), "[]");
    EXPECT_EQ(special["quantidadeRegistrosTemasTransversais"], 0);
    EXPECT_EQ(special["unidadesOrcamentarias"][0]["descricaoUnidadeOrcamentaria"], "Secretaria de Obras");
    EXPECT_TRUE(special["publicidades"][0]["tipoMeioComunicacao"].is_null());
    // Each kind carries its own remittance; the reserve line sent before keeps its stamp.
    EXPECT_EQ(Stamps(), "D4001=" + Remittance(1) + " D4002=" + Remittance(0) + " L3001=" +
                            Remittance(1) + " L3002=1 L3003=" + Remittance(0));

    // Sent: the group is not found again, and nothing is posted.
    StandIn->Reset();
    const Json again = Run(kRoute + "?ndecreto2=40");
    ASSERT_EQ(again.value("status", -1), 4) << again.dump();
    EXPECT_EQ(Content(again)["mensagem"],
              "Não foi possível enviar a alteração da lei orçamentária anual do decreto  para o"
              " sistema e-Sfinge");
    EXPECT_EQ(Content(again)["erros"][0]["message"], "Alteração LOA não encontrada");
    EXPECT_TRUE(StandIn->CallsTo(kRemote).empty());

    // The token went to no child's command line nor to any log line.
    const std::string console = Server->Console();
    EXPECT_EQ(console.find(Token), std::string::npos);
    EXPECT_NE(console.find("-t DEC"), std::string::npos) << console;
    EXPECT_NE(console.find("chamou a função DEC"), std::string::npos);
    NoTokenOn(children);
}

TEST_F(EsfingeDecTest, OutcomesOfAJob) {
    struct TCase {
        const char* Name;
        const char* Query;
        int ReplyStatus;  // 0: the stand-in's acceptance
        int Status;
        size_t Sends;
        const char* Decree;  // the decree text of the protocol's message
        const char* Error;   // the first entry of "erros"
        const char* Stamps;  // with R for the last remittance
    };
    const std::vector<TCase> cases{
        {"without ndecreto2", "", 0, 4, 0, "", "O query params ndecreto2 é obrigatório",
         "D4001=null D4002=null L3001=null L3002=1 L3003=null"},
        {"a kind that is neither 1 nor 5", "?ndecreto2=40&tipodecreto=7", 0, 4, 0, "",
         "Alteração LOA não encontrada", "D4001=null D4002=null L3001=null L3002=1 L3003=null"},
        {"one kind", "?ndecreto2=40&tipodecreto=5", 0, 2, 1, "40", "",
         "D4001=null D4002=R L3001=null L3002=1 L3003=R"},
        {"refused", "?ndecreto2=40&tipodecreto=1", 400, 4, 1, "40",
         "Alteração inválida", "D4001=null D4002=null L3001=null L3002=1 L3003=null"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        SetUp();
        if (c.ReplyStatus)
            StandIn->Send(c.ReplyStatus, R"({"mensagem":"Alteração inválida"})");
        const int logs = LogRows();
        const Json protocol = Run(kRoute + c.Query);
        ASSERT_EQ(protocol.value("status", -1), c.Status) << protocol.dump() << Server->Console();
        EXPECT_EQ(StandIn->CallsTo(kRemote).size(), c.Sends);
        std::string stamps = c.Stamps;
        for (size_t at = stamps.find('R'); at != std::string::npos; at = stamps.find('R'))
            stamps.replace(at, 1, Remittance(0));
        EXPECT_EQ(Stamps(), stamps);
        if (c.Status == 4) {
            EXPECT_EQ(LogRows(), logs + 1);
            EXPECT_EQ(Content(protocol)["mensagem"],
                      std::string("Não foi possível enviar a alteração da lei orçamentária anual"
                                  " do decreto ") +
                          c.Decree + " para o sistema e-Sfinge");
            EXPECT_EQ(Content(protocol)["erros"][0]["message"], c.Error) << protocol.dump();
        }
    }
}

TEST_F(EsfingeDecTest, AFailingBudgetLineStampEndsTheJobInState4) {
    Database()->ExecuteSql("CREATE EXCEPTION E_TESTE_LINHA_BLOQUEADA 'Linha de despesa bloqueada'");
    Database()->ExecuteSql("GRANT USAGE ON EXCEPTION E_TESTE_LINHA_BLOQUEADA TO PUBLIC");
    Database()->ExecuteSql(
        "CREATE TRIGGER TBO_DESPESA_TESTE_BLOQUEIO FOR TBO_DESPESA ACTIVE BEFORE UPDATE AS"
        " BEGIN IF (NEW.ID_REMESSA IS DISTINCT FROM OLD.ID_REMESSA) THEN"
        " EXCEPTION E_TESTE_LINHA_BLOQUEADA; END");
    const Json protocol = Run(kRoute + "?ndecreto2=40&tipodecreto=1");
    Database()->ExecuteSql("DROP TRIGGER TBO_DESPESA_TESTE_BLOQUEIO");
    Database()->ExecuteSql("DROP EXCEPTION E_TESTE_LINHA_BLOQUEADA");
    ASSERT_EQ(protocol.value("status", -1), 4) << protocol.dump() << Server->Console();
    EXPECT_EQ(StandIn->CallsTo(kRemote).size(), 1u);
    EXPECT_EQ(Content(protocol)["mensagem"],
              "Não foi possível enviar a alteração da lei orçamentária anual do decreto 40 para o"
              " sistema e-Sfinge");
    EXPECT_NE(Content(protocol)["erros"].dump().find("Linha de despesa bloqueada"),
              std::string::npos)
        << protocol.dump();
    // The decrees' stamp stands; the lines stay as they were.
    EXPECT_EQ(Stamps(), "D4001=" + Remittance(0) + " D4002=null L3001=null L3002=1 L3003=null");
    EXPECT_NE(Server->Console().find("[TEsfingeLOAAlteracaoController.doSendProtocolo]"),
              std::string::npos);
}

TEST_F(EsfingeDecTest, APendingAlterationEventSendsItsGroup) {
    Database()->ExecuteSql(
        "INSERT INTO ESFINGE_EVENTOS_PENDENTES (ENT_CODIGO, EXE_ANO, MES, TIPO, ORDEM, EVENTOS,"
        " EVENTO_ABREV, ID_EVENTO, EMP_ANO) VALUES (1, 2024, 3, 0, 1, 'Alteração orçamentária',"
        " 'AOC', 40, 2024)");
    TCommandLines children;
    const Json protocol =
        Run("/api/v2/torvane/contabil/esfinge_list_eventos/enviar/2222");
    ASSERT_EQ(protocol.value("status", -1), 2) << protocol.dump() << Server->Console();
    const Json bodies = Bodies();
    ASSERT_EQ(bodies.size(), 2u);
    EXPECT_EQ(bodies[0]["numeroTextoJuridico"], "40/2024");
    EXPECT_EQ(bodies[0]["tipoTextoJuridico"], 1);
    EXPECT_EQ(bodies[1]["tipoTextoJuridico"], 5);
    EXPECT_EQ(Stamps(), "D4001=" + Remittance(1) + " D4002=" + Remittance(0) + " L3001=" +
                            Remittance(1) + " L3002=1 L3003=" + Remittance(0));
    NoTokenOn(children);
}

}  // namespace
