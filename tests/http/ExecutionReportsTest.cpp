// The execution reports through the print job: the frame's prologue and refusals, and each
// pair's rows from commitments, annulments, liquidations, payments and restos saved in the
// domain tables (the stand-ins compute from them; only the APLIC files come from their table).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace execution_reports_tests {

namespace fs = std::filesystem;
using TJson = nlohmann::ordered_json;

class ExecutionReportsTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        const auto sql = [&](const std::string& AText, std::vector<TFieldValue> AValues = {}) {
            db->ExecuteSql(AText, AValues);
        };
        sql("UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0)"
            " MATCHING (ENT_CODIGO)");
        sql("UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (2, 'Câmara de Teste')"
            " MATCHING (ENT_CODIGO)");
        const auto credor = [&](int ACodigo, const char* ANome, const char* APessoa,
                                const char* ADoc, int APorte, const char* ASimples) {
            sql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ, CRE_CPF,"
                " CRE_PORTECREDOR, OPTANTE_SIMPLES_NACIONAL, CRE_ATIVO) VALUES (?, ?, ?, ?, ?, ?, ?, 'S')",
                {ACodigo, std::string(ANome), std::string(APessoa),
                 std::string(APessoa)[0] == 'J' ? TFieldValue(std::string(ADoc)) : TFieldValue(),
                 std::string(APessoa)[0] == 'F' ? TFieldValue(std::string(ADoc)) : TFieldValue(),
                 APorte, ASimples ? TFieldValue(std::string(ASimples)) : TFieldValue()});
        };
        credor(15, "Alfa Construções", "J", "11111111000111", 3, "S");
        credor(16, "Beto Pereira", "F", "22222222222", 4, nullptr);
        credor(17, "Alfa Filial", "J", "11111111000111", 5, nullptr);
        credor(18, "Gama Sem Documento", "J", "", 0, nullptr);
        const auto dotacao = [&](int AId, int AAno) {
            sql("INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
                " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2,"
                " DES_C3, DES_C4, DES_C5, DES_C6, FONTE_IDUSO, FONTE_RECURSOS, CAT_CODREDUZIDO)"
                " VALUES (?, 1, ?, 10, '02', '001', '04', '122', '0001', '2001', '3', '3', '90',"
                " '30', '00', '00', 1, '500', 7)",
                {AId, AAno});
        };
        dotacao(501, 2024);
        dotacao(502, 2022);
        sql("UPDATE OR INSERT INTO TBO_FUNCAO (FUN_CODIGO, FUN_FUNCAO, FUN_DESCRICAO) VALUES (4,"
            " '04', 'Administração') MATCHING (FUN_CODIGO)");
        const auto empenho = [&](int AId, int ANumero, int AAno, int ACredor, const char* AValor,
                                 const char* AData, int ADespesa, int AEntidade = 1) {
            sql("INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CRE_CODIGO,"
                " DES_CODREDUZIDO, ID_DESPESA, EMP_DATA, EMP_VALOR, TDESP_CODIGO, EMP_TIPO_EMPENHO,"
                " EMP_HISTORICO, EMP_NRPROCESSO) VALUES (?, ?, ?, ?, ?, 10, ?, ?, ?, 1, 1,"
                " 'Aquisição de material', ?)",
                {AId, ANumero, AEntidade, AAno, ACredor, ADespesa, std::string(AData),
                 std::string(AValor), "PROC-" + std::to_string(AId)});
            sql("INSERT INTO CON_EMPENHO_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
                " IDUSO, FONTE, DESDOBRAMENTO, VALOR) VALUES (?, ?, ?, ?, ?, 1, '500', 1, ?)",
                {AId + 1000, AId, ANumero, AEntidade, AAno, std::string(AValor)});
        };
        dotacao(503, 2023);
        empenho(1001, 1, 2024, 15, "1000", "2024-01-10", 501);
        empenho(1002, 2, 2024, 16, "500", "2024-01-12", 501);
        empenho(1003, 3, 2024, 15, "0", "2024-01-13", 501);
        empenho(1004, 1, 2022, 15, "700", "2022-03-01", 502);
        empenho(1005, 1, 2024, 16, "200", "2024-01-14", 501, 2);
        empenho(1006, 4, 2024, 15, "100", "2024-01-14", 501);
        empenho(1007, 5, 2024, 17, "80", "2024-01-14", 501);
        empenho(1008, 6, 2024, 18, "90", "2024-01-14", 501);
        empenho(1009, 1, 2023, 15, "600", "2023-02-01", 503);
        // Annulment 15 of entity 2 too.
        sql("INSERT INTO CON_EMPENHO_ANULACAO (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
            " ANU_CODIGO, ANU_DATA, ANU_VALOR) VALUES (3050, 1005, 1, 2, 2024, 15, '2024-01-19', 50)");
        sql("INSERT INTO CON_EMPENHO_ANULACAO_FONTE (ID, ID_EMPENHO_ANUL, EXE_ANO, IDUSO, FONTE,"
            " DESDOBRAMENTO, ANU_CODIGO, EMP_N_EMPENHO, ENT_CODIGO, VALOR_ANULACAO)"
            " VALUES (3150, 3050, 2024, 1, '500', 1, 15, 1, 2, 50)");
        // Two annulments of 100,00 of commitment 1.
        for (const int codigo : {15, 16}) {
            sql("INSERT INTO CON_EMPENHO_ANULACAO (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
                " ANU_CODIGO, ANU_DATA, ANU_VALOR) VALUES (?, 1001, 1, 1, 2024, ?, '2024-01-18', 100)",
                {3000 + codigo, codigo});
            sql("INSERT INTO CON_EMPENHO_ANULACAO_FONTE (ID, ID_EMPENHO_ANUL, EXE_ANO, IDUSO, FONTE,"
                " DESDOBRAMENTO, ANU_CODIGO, EMP_N_EMPENHO, ENT_CODIGO, VALOR_ANULACAO)"
                " VALUES (?, ?, 2024, 1, '500', 1, ?, 1, 1, 100)",
                {3100 + codigo, 3000 + codigo, codigo});
        }
        sql("INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO,"
            " EXE_ANO, LIQ_DATA, LIQ_VALOR) VALUES (5001, 1001, 1, 1, 1, 2024, '2024-01-15', 400)");
        sql("INSERT INTO CON_LIQUIDACAO_FONTE (ID, ID_LIQUIDACAO, EXE_ANO, IDUSO, FONTE,"
            " DESDOBRAMENTO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, VALOR)"
            " VALUES (5101, 5001, 2024, 1, '500', 1, 1, 1, 1, 400)");
        const auto pagamento = [&](int AId, int AEmpenho, int ANumero, const char* AValor,
                                   const char* AFonte, const char* ARetencao) {
            sql("INSERT INTO CON_PAGAMENTO (ID, PAG_NUMERO, EMP_N_EMPENHO, LIQ_NUMERO, ENT_CODIGO,"
                " EXE_ANO, PAG_DATA, PAG_VALOR) VALUES (?, ?, ?, 1, 1, 2024, ?, ?)",
                {AId, ANumero, AEmpenho, AEmpenho == 4 ? "2024-01-21" : "2024-01-20",
                 std::string(AValor)});
            sql("INSERT INTO CON_PAGAMENTO_FONTE (ID, ID_PAGAMENTO, PAG_NUMERO, EMP_N_EMPENHO,"
                " EXE_ANO, ENT_CODIGO, LIQ_NUMERO, SEQ, TIPO, COC_CODIGO, IDUSO, FONTE,"
                " DESDOBRAMENTO, VALOR) VALUES (?, ?, ?, ?, 2024, 1, 1, 1, 'F', 11, 1, 500, 1, ?)",
                {AId + 100, AId, ANumero, AEmpenho, std::string(AFonte)});
            if (ARetencao)
                sql("INSERT INTO CON_PAGAMENTO_FONTE (ID, ID_PAGAMENTO, PAG_NUMERO, EMP_N_EMPENHO,"
                    " EXE_ANO, ENT_CODIGO, LIQ_NUMERO, SEQ, TIPO, COD_REDUZIDO, VALOR)"
                    " VALUES (?, ?, ?, ?, 2024, 1, 1, 2, 'O', 3, ?)",
                    {AId + 200, AId, ANumero, AEmpenho, std::string(ARetencao)});
        };
        sql("INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO,"
            " EXE_ANO, LIQ_DATA, LIQ_VALOR) VALUES (5002, 1006, 1, 4, 1, 2024, '2024-01-15', 100)");
        pagamento(6001, 1, 1, "250", "240", "10");
        pagamento(6002, 3, 9, "77.77", "77.77", nullptr);
        pagamento(6003, 4, 2, "100", "100", nullptr);
        // Restos 123/2022: an annulment of 30,00 and a payment of 60,00 of which 20,00 annulled;
        // an annulled payment of the exercise's commitment 123 that is not the restos one's.
        sql("INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO,"
            " CRE_CODIGO, DES_CODREDUZIDO, DES_ORGAO, DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO,"
            " DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2, DES_C3, DES_C4, DES_C5, DES_C6,"
            " FONTE_IDUSO, FONTE_RECURSOS, EMP_DATA, EMP_VALOR, TDESP_CODIGO)"
            " VALUES (4001, 2024, 1, 123, 2022, 16, 10, '02', '001', '04', '122', '0001', '2001',"
            " '3', '3', '90', '30', '00', '00', 1, '500', '2022-05-05', 300, 1)");
        sql("INSERT INTO CON_EMPENHO_RESTOS_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, EMP_ANO, EXE_ANO,"
            " ENT_CODIGO, IDUSO, FONTE, DESDOBRAMENTO, VALOR) VALUES (4101, 4001, 123, 2022, 2024, 1,"
            " 1, '500', 1, 300)");
        sql("INSERT INTO CON_EMPENHO_RESTOS_ANULACAO (ID, ID_EMPENHO, ANU_CODIGO, ANU_DATA,"
            " EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_ANO, ANU_VALOR) VALUES (4201, 4001, 1,"
            " '2024-01-25', 123, 1, 2024, 2022, 30)");
        sql("INSERT INTO CON_EMPENHO_RESTOS_ANULACAO_FON (ID, ID_EMPENHOANUL, ANU_CODIGO,"
            " EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_ANO, IDUSO, FONTE, DESDOBRAMENTO,"
            " VALOR_ANULACAO) VALUES (4301, 4201, 1, 123, 1, 2024, 2022, 1, '500', 1, 30)");
        sql("INSERT INTO CON_PAGAMENTO_RESTOS (ID, ID_EMPENHO, PAG_NUMERO, PAG_DATA, PAG_VALOR,"
            " EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_ANO, DATA_ANULACAO, VALOR_ANULACAO)"
            " VALUES (4401, 4001, 1, '2024-01-26', 60, 123, 1, 2024, 2022, '2024-01-28', 20)");
        sql("INSERT INTO CON_PAGAMENTO_ANUL (ID, PAG_NUMERO, EMP_N_EMPENHO, LIQ_NUMERO, ENT_CODIGO,"
            " EXE_ANO, PAG_VALOR_ANULADO, DATA_ANULACAO, PANU_NUMERO) VALUES (4501, 1, 123, 1, 1,"
            " 2024, 999.99, '2024-01-28', 1)");
        // Inactivity periods of creditor 15.
        const auto inativo = [&](int ACodigo, const char* AInicio, const char* AFim,
                                 const char* AMotivo) {
            sql("INSERT INTO CON_CREDOR_PERIODO_INATIVO (PER_CODIGO, PER_CRE_CODIGO, PER_DATAINICIAL,"
                " PER_DATAFINAL, PER_MOTIVO) VALUES (?, 15, ?, ?, ?)",
                {ACodigo, std::string(AInicio),
                 AFim ? TFieldValue(std::string(AFim)) : TFieldValue(), std::string(AMotivo)});
        };
        inativo(1, "2024-02-01", nullptr, "Aberto no período");
        inativo(2, "2023-06-01", nullptr, "Aberto antes");
        inativo(3, "2024-03-01", "2024-04-01", "Fechado no período");
        inativo(4, "2024-11-01", "2025-02-01", "Termina depois");
        sql("INSERT INTO CON_DEVOLUCAO_ADIANTAMENTO (ID, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO,"
            " DANU_DATA, DANU_VALOR, DANU_MOTIVO) VALUES (7001, 1, 2024, 1, '2024-01-22', 33.33,"
            " 'Sobra de adiantamento')");
        sql("INSERT INTO CON_FOLHA (ID, FOL_CODIGO, ENT_CODIGO, EXE_ANO, FOL_MES, ORG_CODIGO,"
            " UNI_CODIGO, FOL_DESCRICAO, FOL_VALOR_BRUTO) VALUES (8001, 1, 1, 2024, 1, 2, 1,"
            " 'Folha de janeiro', 1500)");
        sql("INSERT INTO CON_FOLHA (ID, FOL_CODIGO, ENT_CODIGO, EXE_ANO, FOL_MES, ORG_CODIGO,"
            " UNI_CODIGO, FOL_DESCRICAO, FOL_VALOR_BRUTO) VALUES (8002, 2, 1, 2024, 5, 2, 1,"
            " 'Folha de maio', 1600)");
        for (const int entidade : {1, 2}) {
            sql("INSERT INTO CON_DIARIA (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, DIA_DESTINO,"
                " DIA_DT_SAIDA, DIA_VALOR) VALUES (?, 2024, ?, 1, ?, '2024-01-05', 120)",
                {9000 + entidade, entidade, "Destino da entidade " + std::to_string(entidade)});
            sql("INSERT INTO CON_ADIANTAMENTO (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, ADT_DATA,"
                " ADT_VALOR, ADT_OBJETIVO) VALUES (?, 2024, ?, 1, '2024-01-06', 80, ?)",
                {9100 + entidade, entidade, "Objetivo da entidade " + std::to_string(entidade)});
        }
        sql("INSERT INTO TORVANE_APLIC_GERAR_ARQUIVO_TXT (ID, ENT_CODIGO, EXE_ANO, MES, PERIODO,"
            " ARQUIVO, DESCRICAO) VALUES (1, 1, 2024, 1, 'Janeiro', 'EMPENHO.TXT', 'Empenhos')");
    }

    // A print with the request context AHeaders (entity 1, exercise 2024, competência 1 unless
    // given; an empty value leaves the header out).
    static TPrinted PrintWith(const TJson& ABody, std::map<std::string, std::string> AHeaders = {}) {
        std::map<std::string, std::string> headers = {
            {"entidade", "1"}, {"idusuario", "1"}, {"exercicio", "2024"}, {"competencia", "1"}};
        for (const auto& [name, value] : AHeaders) headers[name] = value;
        httplib::Headers sent;
        for (const auto& [name, value] : headers)
            if (!value.empty())
                sent.emplace(name, value);
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(10, 0);
        client.set_bearer_token_auth(Session->Token());
        client.set_default_headers(sent);
        const TAnswer launched = Answer(
            client.Post("/api/v1/torvane/contabil/print/", ABody.dump(), "application/json"));
        EXPECT_EQ(launched.Status, 200) << launched.Body.dump();
        TPrinted printed;
        printed.Protocol = WaitProtocol(launched.Body["data"].value("id", ""));
        if (printed.Protocol.value("status", -1) != 2)
            return printed;
        httplib::Client files("127.0.0.1", Session->Server().Port);
        const auto file =
            files.Get("/api/v1/torvane/getFile?token=" + Session->Token() + "&arquivo=" +
                      TLibFunctions::EncodeBase64(printed.Protocol.value("responseContent", "")));
        EXPECT_TRUE(file && file->status == 200);
        if (!file)
            return printed;
        static int count = 0;
        const fs::path pdf = fs::temp_directory_path() /
                             ("torvane-exec-" + std::to_string(getpid()) + "-" +
                              std::to_string(++count) + ".pdf");
        std::ofstream(pdf, std::ios::binary) << file->body;
        if (FILE* pipe = popen(("pdftotext -layout '" + pdf.string() + "' -").c_str(), "r")) {
            char buffer[4096];
            for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                printed.Text.append(buffer, n);
            pclose(pipe);
        }
        if (!std::getenv("TORVANE_TEST_KEEP_PDF"))
            fs::remove(pdf);
        return printed;
    }

    static std::string Text(const TJson& ABody, std::map<std::string, std::string> AHeaders = {}) {
        const TPrinted printed = PrintWith(ABody, std::move(AHeaders));
        EXPECT_EQ(printed.Protocol.value("status", -1), 2)
            << ABody.dump() << "\n" << printed.Protocol.dump() << Session->Server().Console();
        return printed.Text;
    }

    static std::string Failure(const TJson& ABody, std::map<std::string, std::string> AHeaders = {}) {
        const TPrinted printed = PrintWith(ABody, std::move(AHeaders));
        EXPECT_EQ(printed.Protocol.value("status", -1), 4) << ABody.dump() << printed.Text;
        return printed.Protocol.value("responseContent", "");
    }

    // The arguments of the last call of the stand-in ANome.
    static std::string LastCall(const std::string& ANome) {
        const auto row = Session->Database()->GetValueFromSql(
            "SELECT FIRST 1 ARGUMENTOS FROM TORVANE_CHAMADAS_SUBSTITUTAS WHERE NOME = '" + ANome +
            "' ORDER BY ID DESC");
        return row.count("ARGUMENTOS") ? row.at("ARGUMENTOS").AsString() : std::string();
    }

    static size_t Count(const std::string& AText, const std::string& AWhat) {
        size_t n = 0;
        for (size_t at = AText.find(AWhat); at != std::string::npos; at = AText.find(AWhat, at + 1)) ++n;
        return n;
    }
};

TEST_F(ExecutionReportsTest, FramePrologueAndRefusals) {
    struct TCase {
        const char* Name;
        TJson Body;
        std::map<std::string, std::string> Headers;
        const char* Refusal;  // empty: prints
    };
    const std::vector<TCase> cases = {
        {"ano com letra", {{"tagRelatorio", 424}, {"ano1", "19x0"}}, {},
         "Valor inválido para ano1: '19x0'"},
        {"lista injetada", {{"tagRelatorio", 424}, {"consolidado", 1},
                            {"strentidadesselecionadas", "1) OR (1=1"}},
         {}, "Lista de entidades inválida: 1) OR (1=1"},
        {"quebra fora das colunas", {{"tagRelatorio", 202}, {"quebraRelatorio", "EMP_DATA; DROP"}},
         {}, "Valor inválido para quebraRelatorio: 'EMP_DATA; DROP'"},
        {"ordem fora das colunas", {{"tagRelatorio", 202}, {"ordenaRelatorio", "CRE_NOME, 1"}},
         {}, "Valor inválido para ordenaRelatorio: 'CRE_NOME, 1'"},
        {"data inválida", {{"tagRelatorio", 244}, {"dataInicial", "31/02/2024"}}, {},
         "Data inválida '31/02/2024'"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const std::string refusal = Failure(c.Body, c.Headers);
        EXPECT_NE(refusal.find(c.Refusal), std::string::npos) << refusal;
    }
    // The entity list the selection gets: the working entity unless consolidated with a list.
    struct TLista {
        int Consolidado;
        const char* Lista;
        const char* Argumento;
    };
    for (const TLista& l : std::vector<TLista>{{0, "1,2", ",1,"}, {1, " ", ",1,"}, {1, "1, 2", ",1,2,"}}) {
        Text({{"tagRelatorio", 424}, {"consolidado", l.Consolidado},
              {"strentidadesselecionadas", l.Lista}});
        EXPECT_NE(LastCall("CON_SEL_EMP_JUNTA").find(std::string(",") + std::to_string(l.Consolidado) +
                                                     "," + l.Argumento),
                  std::string::npos)
            << l.Lista << ": " << LastCall("CON_SEL_EMP_JUNTA");
    }
    // A quote in a bound text is a value like any other: no rows, no database error.
    const std::string quoted = Text({{"tagRelatorio", 424}, {"orgao1", "0'1"}, {"orgao2", "0'1"}});
    EXPECT_EQ(quoted.find("Alfa Construções"), std::string::npos) << quoted;
    // mes2 0 is the competência month: payroll of January only.
    const std::string folha = Text({{"tagRelatorio", 103}, {"mes2", 0}});
    EXPECT_NE(folha.find("Folha de janeiro"), std::string::npos) << folha;
    EXPECT_EQ(folha.find("Folha de maio"), std::string::npos) << folha;
}

TEST_F(ExecutionReportsTest, CreditorLists) {
    const std::string cadastro = Text({{"tagRelatorio", 83}, {"cred1", 16}, {"cred2", 16}});
    for (const char* nome : {"Alfa Construções", "Beto Pereira", "Gama Sem Documento"})
        EXPECT_NE(cadastro.find(nome), std::string::npos) << nome << "\n" << cadastro;
    const std::string periodos =
        Text({{"tagRelatorio", 244}, {"dataInicial", "01/01/2024"}, {"dataFinal", "31/12/2024"}});
    EXPECT_NE(periodos.find("Aberto no período"), std::string::npos) << periodos;
    EXPECT_NE(periodos.find("Fechado no período"), std::string::npos) << periodos;
    EXPECT_EQ(periodos.find("Aberto antes"), std::string::npos) << periodos;
    EXPECT_EQ(periodos.find("Termina depois"), std::string::npos) << periodos;
    struct TCase {
        TJson Filter;
        std::vector<const char*> Listed, Left;
    };
    const std::vector<TCase> cases = {
        {{}, {"Alfa Construções", "Beto Pereira", "MEI - Microempreendedor Individual", "Optante"}, {}},
        {{{"intPorteCredor", 3}}, {"Alfa Construções"}, {"Beto Pereira"}},
        {{{"strSimplesOptante", "N"}}, {"Beto Pereira"}, {"Alfa Construções"}},
        {{{"strSimplesOptante", "S"}}, {"Alfa Construções"}, {"Beto Pereira"}},
    };
    for (const TCase& c : cases) {
        TJson body = {{"tagRelatorio", 415}, {"dataInicial", "01/01/2024"}, {"dataFinal", "31/12/2024"}};
        if (c.Filter.is_object())
            body.update(c.Filter);
        const std::string text = Text(body);
        for (const char* nome : c.Listed) EXPECT_NE(text.find(nome), std::string::npos) << body.dump() << text;
        for (const char* nome : c.Left) EXPECT_EQ(text.find(nome), std::string::npos) << body.dump() << text;
    }
}

TEST_F(ExecutionReportsTest, CommitmentsByCreditorPrintEachCommitmentsOwnPayments) {
    const std::string text = Text({{"tagRelatorio", 16}, {"sintetico", 1}, {"tEmpRelatorio", 0},
                                   {"dataInicial", "01/01/2024"}, {"dataFinal", "31/12/2024"}});
    EXPECT_NE(text.find("Empenhos por Credor"), std::string::npos) << text;
    EXPECT_NE(text.find("Alfa Construções-15"), std::string::npos) << text;
    EXPECT_NE(text.find("1.000,00"), std::string::npos) << text;
    // Commitment 1's payment once; commitment 3 (committed 0) lists no payment at all, neither
    // its own nor commitment 1's again.
    EXPECT_EQ(Count(text, "250,00"), 1u) << text;
    EXPECT_EQ(Count(text, "20/01/2024"), 1u) << text;
    EXPECT_NE(LastCall("CON_SEL_PAG_CRED").find("1,2024,"), std::string::npos);
}

TEST_F(ExecutionReportsTest, CommitmentsByExpenseTypeArguments) {
    struct TCase {
        int TEmp;
        int Expected;  // tipo_credor1 reaching the selection; the body sends 9
    };
    for (const TCase& c : std::vector<TCase>{{-1, 0}, {0, 1}, {1, 2}, {5, 9}}) {
        Text({{"tagRelatorio", 51}, {"tEmpRelatorio", c.TEmp}, {"tipoCredor1", 9}});
        const std::string args = LastCall("CON_SEL_EMP_JUNTA");
        EXPECT_NE(args.find(", ,1,," + std::to_string(c.Expected) + ",S"), std::string::npos)
            << c.TEmp << ": " << args;
    }
    // The kind of list: anything but "C" prints as "F"; "C" orders by creditor. With the
    // analytic option each commitment lists its payments.
    const std::string f = Text({{"tagRelatorio", 51}, {"tipoRel", "X"}, {"sintetico", 1}});
    EXPECT_NE(f.find("Empenhos por tipo de despesa"), std::string::npos) << f;
    EXPECT_EQ(f.find("por credor"), std::string::npos) << f;
    EXPECT_NE(f.find("Pagamento 1"), std::string::npos) << f;
    EXPECT_NE(f.find("250,00"), std::string::npos) << f;
    const std::string c = Text({{"tagRelatorio", 51}, {"tipoRel", "C"}});
    EXPECT_NE(c.find("por credor"), std::string::npos) << c;
    EXPECT_EQ(c.find("Pagamento 1"), std::string::npos) << c;  // sintetico 0: no commitment's payments
}

TEST_F(ExecutionReportsTest, AnnulmentsByPeriod) {
    const std::string text = Text({{"tagRelatorio", 178}, {"tEmpRelatorio", 2}});
    EXPECT_NE(text.find("Anulações de Empenhos por Período"), std::string::npos) << text;
    EXPECT_NE(text.find("123/2022"), std::string::npos) << text;  // restos number/year
    // The summary by function: commitment 1 once (1.000,00) and restos 123 (300,00), not
    // once per annulment.
    EXPECT_NE(text.find("1.300,00"), std::string::npos) << text;
    EXPECT_EQ(text.find("2.300,00"), std::string::npos) << text;
    EXPECT_NE(text.find("230,00"), std::string::npos) << text;  // 100 + 100 + 30 annulled
    struct TCase {
        TJson Filter;
        std::vector<const char*> Listed, Left;
    };
    // The annulment numbers are words of their own: the footer's stamp (month.day.hour.minute,
    // "12.31.15.20") holds "1.15" on some days and minutes.
    const std::vector<TCase> cases = {
        {{{"consolidado", 1}, {"strentidadesselecionadas", "1,2"}},
         {" 2.15 ", " 1.15 ", " 1.16 "},
         {}},
        {{{"consolidado", 0}, {"strentidadesselecionadas", "1,2"}}, {" 15 "}, {" 2.15 ", " 1.15 "}},
        {{{"tEmpRelatorio", 0}}, {"1.000,00"}, {"123/2022"}},
        {{{"tEmpRelatorio", 1}}, {"123/2022"}, {"1.000,00"}},
    };
    for (const TCase& c : cases) {
        TJson body = {{"tagRelatorio", 178}, {"tEmpRelatorio", 2}};
        body.update(c.Filter);
        const std::string printed = Text(body);
        for (const char* t : c.Listed) EXPECT_NE(printed.find(t), std::string::npos) << body.dump() << printed;
        for (const char* t : c.Left) EXPECT_EQ(printed.find(t), std::string::npos) << body.dump() << printed;
    }
}

TEST_F(ExecutionReportsTest, DetailedCommitmentLists) {
    const std::string todos = Text({{"tagRelatorio", 202}, {"tEmpRelatorio", 2}});
    EXPECT_NE(todos.find("Relação Detalhada de Empenhos Emitidos"), std::string::npos) << todos;
    EXPECT_NE(todos.find("Restos a Pagar"), std::string::npos) << todos;
    EXPECT_NE(todos.find("1.770,00"), std::string::npos) << todos;  // the exercise's committed
    // Restos 123: its own payment annulment (20,00), not the exercise's 999,99.
    EXPECT_NE(todos.find("20,00"), std::string::npos) << todos;
    EXPECT_EQ(todos.find("999,99"), std::string::npos) << todos;
    struct TExercicio {
        const char* Ano;
        const char* Detalhamento;
    };
    for (const TExercicio& e : std::vector<TExercicio>{{"2022", " 001 "}, {"2023", " 0001 "}}) {
        const std::string text = Text({{"tagRelatorio", 202}, {"tEmpRelatorio", 0}},
                                      {{"exercicio", e.Ano}});
        EXPECT_NE(text.find(e.Detalhamento), std::string::npos) << e.Ano << text;
    }
    // By what was paid and liquidated: 1 liquidated 400 paid 250, 3 paid 77,77 without a
    // liquidation, 4 liquidated and paid 100, 2 neither.
    struct TCase {
        int Tipo;
        std::vector<const char*> Listed, Left;
    };
    for (const TCase& c : std::vector<TCase>{
             {1, {"PROC-1001", "PROC-1003", "PROC-1006"}, {"PROC-1002"}},
             {2, {"PROC-1001", "PROC-1006"}, {"PROC-1002", "PROC-1003"}},
             {3, {"PROC-1001"}, {"PROC-1002", "PROC-1003", "PROC-1006"}},
             {0, {"PROC-1001", "PROC-1002", "PROC-1003", "PROC-1006"}, {}}}) {
        const std::string text =
            Text({{"tagRelatorio", 202}, {"tEmpRelatorio", 0}, {"tipoPagEmpenho", c.Tipo}});
        for (const char* n : c.Listed) EXPECT_NE(text.find(n), std::string::npos) << c.Tipo << text;
        for (const char* n : c.Left) EXPECT_EQ(text.find(n), std::string::npos) << c.Tipo << text;
    }
    // Tag 236 by document: creditor 15's CNPJ brings its branch 17, not the one without one.
    const std::string credor = Text({{"tagRelatorio", 236}, {"cred1", 15}, {"cred2", 15}});
    EXPECT_NE(credor.find("Relação Detalhada de Empenhos Emitidos por Credor"), std::string::npos);
    EXPECT_NE(credor.find("PROC-1007"), std::string::npos) << credor;
    EXPECT_NE(credor.find("PROC-1001"), std::string::npos) << credor;
    EXPECT_EQ(credor.find("PROC-1008"), std::string::npos) << credor;
    EXPECT_EQ(credor.find("PROC-1002"), std::string::npos) << credor;
    // Sorted by the column asked, descending.
    const std::string ordenado = Text({{"tagRelatorio", 202}, {"tEmpRelatorio", 0},
                                       {"ordenaRelatorio", "emp_n_empenho desc"}});
    EXPECT_LT(ordenado.find("PROC-1008"), ordenado.find("PROC-1001")) << ordenado;
    const std::string devolucao = Text({{"tagRelatorio", 205}});
    EXPECT_NE(devolucao.find("Relação de Devolução de Adiantamento"), std::string::npos);
    EXPECT_NE(devolucao.find("Sobra de adiantamento"), std::string::npos) << devolucao;
    EXPECT_NE(devolucao.find("33,33"), std::string::npos) << devolucao;
}

TEST_F(ExecutionReportsTest, BankAccountAndAplicLists) {
    const std::string contas = Text({{"tagRelatorio", 424}, {"tipoCons", 3}});
    EXPECT_NE(contas.find("Conta corrente 11"), std::string::npos) << contas;
    EXPECT_NE(contas.find("1.000,00"), std::string::npos) << contas;
    // Allowances and advances: the working entity, or every entity when consolidated.
    for (const int consolidado : {0, 1}) {
        const std::string diarias = Text({{"tagRelatorio", 101}, {"consolidado", consolidado}});
        const std::string adiantamentos = Text({{"tagRelatorio", 102}, {"consolidado", consolidado}});
        EXPECT_NE(diarias.find("Destino da entidade 1"), std::string::npos) << diarias;
        EXPECT_EQ(diarias.find("Destino da entidade 2") != std::string::npos, consolidado == 1) << diarias;
        EXPECT_NE(adiantamentos.find("Objetivo da entidade 1"), std::string::npos) << adiantamentos;
        EXPECT_EQ(adiantamentos.find("Objetivo da entidade 2") != std::string::npos, consolidado == 1)
            << adiantamentos;
        EXPECT_NE(diarias.find(consolidado == 1 ? "240,00" : "120,00"), std::string::npos) << diarias;
    }
    struct TCase {
        const char* Periodo;
        const char* Argumentos;
    };
    for (const TCase& c : std::vector<TCase>{{"M", "1,2024,0"}, {"C", "1,2024,1"}, {"m", "0,2024,0"}}) {
        const std::string text = Text({{"tagRelatorio", 188}, {"periodoAplic", c.Periodo}});
        EXPECT_EQ(LastCall("APLIC_GERAR_ARQUIVO_TXT"), c.Argumentos) << c.Periodo;
        EXPECT_NE(text.find("EMPENHO.TXT"), std::string::npos) << text;
    }
}

}  // namespace execution_reports_tests
