// The monthly commitment lists through the print job: the month's commitments, liquidations,
// payment notes and withholdings, the annulment lists, the unpaid commitments by month, and
// the commitments with their payments, each computed from commitments, annulments,
// liquidations and payments saved in the domain tables.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace commitment_lists_tests {

namespace fs = std::filesystem;
using TJson = nlohmann::ordered_json;

class CommitmentListsTest : public testing_support::TSessionSuite {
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
        for (const auto& [codigo, nome] :
             std::vector<std::pair<int, std::string>>{{15, "Alfa Construções"}, {16, "Beto Pereira"},
                                                      {17, "Gama Serviços"}})
            sql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_ATIVO)"
                " VALUES (?, ?, 'J', 'S')",
                {codigo, nome});
        // Appropriation 10 of unit 001 in both entities; 20 of unit 050 (inside '005'..'7' as
        // text, outside '005'..'007').
        const auto dotacao = [&](int AId, int AEntidade, int ACodigo, const char* AUnidade) {
            sql("INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
                " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2,"
                " DES_C3, DES_C4, DES_C5, DES_C6, FONTE_IDUSO, FONTE_RECURSOS, CAT_CODREDUZIDO)"
                " VALUES (?, ?, 2024, ?, '02', ?, '04', '122', '0001', '2001', '3', '3', '90',"
                " '30', '00', '00', 1, '500', 7)",
                {AId, AEntidade, ACodigo, std::string(AUnidade)});
        };
        dotacao(501, 1, 10, "001");
        dotacao(502, 1, 20, "050");
        dotacao(503, 2, 10, "001");
        // Commitments: 1/2024 in January, 2 in February with two sources, 3 in March in unit
        // 050; entity 2's 1 in February.
        const auto empenho = [&](int AId, int AEntidade, int ANumero, int ACredor, int ADespesa,
                                 const char* AData, const char* AValor, const char* AProcesso) {
            sql("INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CRE_CODIGO,"
                " DES_CODREDUZIDO, ID_DESPESA, EMP_DATA, EMP_VALOR, TDESP_CODIGO, EMP_TIPO_EMPENHO,"
                " EMP_HISTORICO, EMP_NRPROCESSO) VALUES (?, ?, ?, 2024, ?, ?, ?, ?, ?, 1, 1, ?, ?)",
                {AId, ANumero, AEntidade, ACredor, ADespesa == 502 ? 20 : 10, ADespesa,
                 std::string(AData), std::string(AValor),
                 "Histórico do empenho " + std::to_string(AId), std::string(AProcesso)});
        };
        const auto fonte = [&](int AId, int AEmpenho, int AEntidade, int ANumero, const char* AFonte,
                               const char* AValor) {
            sql("INSERT INTO CON_EMPENHO_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
                " IDUSO, FONTE, DESDOBRAMENTO, VALOR) VALUES (?, ?, ?, ?, 2024, 1, ?, 1, ?)",
                {AId, AEmpenho, ANumero, AEntidade, std::string(AFonte), std::string(AValor)});
        };
        empenho(1001, 1, 1, 15, 501, "2024-01-10", "1000", "PROC-A");
        fonte(1101, 1001, 1, 1, "500", "1000");
        empenho(1002, 1, 2, 16, 501, "2024-02-05", "500", "PROC-B");
        fonte(1102, 1002, 1, 2, "500", "300");
        fonte(1103, 1002, 1, 2, "501", "200");
        empenho(1003, 1, 3, 17, 502, "2024-03-07", "333.33", "PROC-C");
        fonte(1104, 1003, 1, 3, "500", "333.33");
        empenho(1004, 2, 1, 16, 503, "2024-02-10", "200", "PROC-D");
        fonte(1105, 1004, 2, 1, "500", "200");
        // Commitment 2 is for endemic-disease agents under contract CT-12/2023 (document 44),
        // entity 2's 1 without a contract; 3 is a global commitment.
        sql("UPDATE CON_EMPENHO SET EMP_AGENTE_ENDEMIAS = 1, ID_CONTRATO = 7, COD_CONTRATO = 'CT-12',"
            " ANO_CONTRATO = 2023, EMP_CDDOCUMENTO = 44 WHERE ID = 1002");
        sql("UPDATE CON_EMPENHO SET EMP_AGENTE_ENDEMIAS = 1 WHERE ID = 1004");
        sql("UPDATE CON_EMPENHO SET EMP_TIPO_EMPENHO = 2 WHERE ID = 1003");
        // February's annulments: 100 of commitment 1, 50 of 2, 20 of entity 2's 1.
        const auto anulacao = [&](int AId, int AEmpenho, int AEntidade, int ANumero, int ACodigo,
                                  const char* AData, const char* AValor) {
            sql("INSERT INTO CON_EMPENHO_ANULACAO (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO,"
                " EXE_ANO, ANU_CODIGO, ANU_DATA, ANU_VALOR, ANU_HISTORICO)"
                " VALUES (?, ?, ?, ?, 2024, ?, ?, ?, 'Anulação parcial')",
                {AId, AEmpenho, ANumero, AEntidade, ACodigo, std::string(AData), std::string(AValor)});
            sql("INSERT INTO CON_EMPENHO_ANULACAO_FONTE (ID, ID_EMPENHO_ANUL, EXE_ANO, IDUSO, FONTE,"
                " DESDOBRAMENTO, ANU_CODIGO, EMP_N_EMPENHO, ENT_CODIGO, VALOR_ANULACAO)"
                " VALUES (?, ?, 2024, 1, '500', 1, ?, ?, ?, ?)",
                {AId + 100, AId, ACodigo, ANumero, AEntidade, std::string(AValor)});
        };
        anulacao(3001, 1001, 1, 1, 1, "2024-02-15", "100");
        anulacao(3002, 1002, 1, 2, 2, "2024-02-20", "50");
        anulacao(3003, 1004, 2, 1, 1, "2024-02-21", "20");
        // Liquidations: 400 of commitment 1 in January; 500 of 2 in February from its two
        // sources, 50 of it annulled from both.
        sql("INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO,"
            " EXE_ANO, LIQ_DATA, LIQ_VALOR) VALUES (5001, 1001, 1, 1, 1, 2024, '2024-01-15', 400)");
        sql("INSERT INTO CON_LIQUIDACAO_FONTE (ID, ID_LIQUIDACAO, EXE_ANO, IDUSO, FONTE,"
            " DESDOBRAMENTO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, VALOR)"
            " VALUES (5101, 5001, 2024, 1, '500', 1, 1, 1, 1, 400)");
        sql("INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO,"
            " EXE_ANO, LIQ_DATA, LIQ_VALOR) VALUES (5002, 1002, 1, 2, 1, 2024, '2024-02-10', 500)");
        for (const auto& [id, fonteLiq, valor] : std::vector<std::tuple<int, const char*, const char*>>{
                 {5102, "500", "300"}, {5103, "501", "200"}})
            sql("INSERT INTO CON_LIQUIDACAO_FONTE (ID, ID_LIQUIDACAO, EXE_ANO, IDUSO, FONTE,"
                " DESDOBRAMENTO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, VALOR)"
                " VALUES (?, 5002, 2024, 1, ?, 1, 1, 2, 1, ?)",
                {id, std::string(fonteLiq), std::string(valor)});
        sql("INSERT INTO CON_LIQUIDACAO_ANULACAO (ID, ID_EMPENHO, ID_LIQUIDACAO, LANU_CODIGO,"
            " LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, LANU_DATA, LANU_VALOR)"
            " VALUES (5201, 1002, 5002, 1, 1, 2, 1, 2024, '2024-02-25', 50)");
        for (const auto& [id, fonteAnu, valor] : std::vector<std::tuple<int, int, const char*>>{
                 {5301, 500, "30"}, {5302, 501, "20"}})
            sql("INSERT INTO CON_LIQUIDACAO_ANULACAO_FONTE (ID, ID_LIQUIDACAOANUL, LANU_CODIGO,"
                " LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, IDUSO, FONTE, DESDOBRAMENTO,"
                " VALOR_ANULACAO) VALUES (?, 5201, 1, 1, 2, 1, 2024, 1, ?, 1, ?)",
                {id, fonteAnu, std::string(valor)});
        // Payments: 400 of commitment 1 in January (10 withheld), 200 of 2 in February, 50 of
        // entity 2's 1 in February.
        const auto pagamento = [&](int AId, int AEmpenho, int AEntidade, int ANumero, int ANemp,
                                   const char* AData, const char* AValor, const char* ARetido) {
            sql("INSERT INTO CON_PAGAMENTO (ID, ID_EMPENHO, PAG_NUMERO, EMP_N_EMPENHO, LIQ_NUMERO,"
                " ENT_CODIGO, EXE_ANO, PAG_DATA, PAG_VALOR, PAG_HISTORICO)"
                " VALUES (?, ?, ?, ?, 1, ?, 2024, ?, ?, ?)",
                {AId, AEmpenho, ANumero, ANemp, AEntidade, std::string(AData), std::string(AValor),
                 "Pagamento " + std::to_string(AId)});
            const double retido = ARetido ? std::stod(ARetido) : 0;
            sql("INSERT INTO CON_PAGAMENTO_FONTE (ID, ID_PAGAMENTO, PAG_NUMERO, EMP_N_EMPENHO,"
                " EXE_ANO, ENT_CODIGO, LIQ_NUMERO, SEQ, TIPO, COC_CODIGO, IDUSO, FONTE,"
                " DESDOBRAMENTO, VALOR) VALUES (?, ?, ?, ?, 2024, ?, 1, 1, 'F', 11, 1, 500, 1, ?)",
                {AId + 100, AId, ANumero, ANemp, AEntidade, std::stod(AValor) - retido});
            if (ARetido)
                sql("INSERT INTO CON_PAGAMENTO_FONTE (ID, ID_PAGAMENTO, PAG_NUMERO, EMP_N_EMPENHO,"
                    " EXE_ANO, ENT_CODIGO, LIQ_NUMERO, SEQ, TIPO, COD_REDUZIDO, VALOR)"
                    " VALUES (?, ?, ?, ?, 2024, ?, 1, 2, 'O', 3, ?)",
                    {AId + 200, AId, ANumero, ANemp, AEntidade, retido});
        };
        pagamento(6001, 1001, 1, 1, 1, "2024-01-20", "400", "10");
        pagamento(6002, 1002, 1, 2, 2, "2024-02-28", "200", nullptr);
        pagamento(6003, 1004, 2, 1, 1, "2024-02-12", "50", nullptr);
        // Restos 123/2022, processed: 300 carried in, 60 paid in February.
        sql("INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO,"
            " CRE_CODIGO, DES_CODREDUZIDO, DES_ORGAO, DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO,"
            " DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2, DES_C3, DES_C4, DES_C5, DES_C6,"
            " FONTE_IDUSO, FONTE_RECURSOS, EMP_DATA, EMP_VALOR, EMP_VALOR_PROCESSADO,"
            " RES_PROCESSADO, TDESP_CODIGO) VALUES (4001, 2024, 1, 123, 2022, 15, 10, '02', '001',"
            " '04', '122', '0001', '2001', '3', '3', '90', '30', '00', '00', 1, '500',"
            " '2022-05-05', 300, 300, 1, 1)");
        sql("INSERT INTO CON_EMPENHO_RESTOS_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, EMP_ANO, EXE_ANO,"
            " ENT_CODIGO, IDUSO, FONTE, DESDOBRAMENTO, VALOR, PROCESSADO) VALUES (4101, 4001, 123,"
            " 2022, 2024, 1, 1, '500', 1, 0, 300)");
        sql("INSERT INTO CON_PAGAMENTO_RESTOS (ID, ID_EMPENHO, PAG_NUMERO, PAG_DATA, PAG_VALOR,"
            " EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_ANO) VALUES (4401, 4001, 7, '2024-02-03', 60,"
            " 123, 1, 2024, 2022)");
        sql("INSERT INTO CON_PAGAMENTO_RESTOS_FONTE (ID, ID_PAGAMENTO, PAG_NUMERO, EMP_N_EMPENHO,"
            " EXE_ANO, EMP_ANO, ENT_CODIGO, SEQ, TIPO, COC_CODIGO, IDUSO, FONTE, DESDOBRAMENTO,"
            " VALOR) VALUES (4501, 4401, 7, 123, 2024, 2022, 1, 1, 'F', 11, 1, 500, 1, 60)");
        // What the payment paid of the processed share (liquidation 0).
        sql("INSERT INTO CON_PAGAMENTO_RESTOS_LIQUIDACAO (ID, ID_PAGAMENTO, ID_EMPENHO, PAG_NUMERO,"
            " EMP_N_EMPENHO, EMP_ANO, EXE_ANO, ENT_CODIGO, SEQ, LIQ_NUMERO, IDUSO, FONTE,"
            " DESDOBRAMENTO, LIQ_VALOR) VALUES (4601, 4401, 4001, 7, 123, 2022, 2024, 1, 1, 0, 1,"
            " 500, 1, 60)");
    }

    // A print with the request context AHeaders (entity 1, exercise 2024, competência 2 unless
    // given; an empty value leaves the header out).
    static TPrinted PrintWith(const TJson& ABody, std::map<std::string, std::string> AHeaders = {}) {
        std::map<std::string, std::string> headers = {
            {"entidade", "1"}, {"idusuario", "1"}, {"exercicio", "2024"}, {"competencia", "2"}};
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
                             ("torvane-lists-" + std::to_string(getpid()) + "-" +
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

    // How many calls of the stand-in ANome were recorded.
    static int64_t Calls(const std::string& ANome) {
        return Session->Database()
            ->GetValueFromSql("SELECT COUNT(*) AS N FROM TORVANE_CHAMADAS_SUBSTITUTAS WHERE NOME = '" +
                              ANome + "'")
            .at("N")
            .AsInteger();
    }

    static size_t Count(const std::string& AText, const std::string& AWhat) {
        size_t n = 0;
        for (size_t at = AText.find(AWhat); at != std::string::npos; at = AText.find(AWhat, at + 1)) ++n;
        return n;
    }

    static void Expect(const std::string& AText, const std::vector<const char*>& AListed,
                       const std::vector<const char*>& ALeft, const std::string& AWhere) {
        for (const char* t : AListed)
            EXPECT_NE(AText.find(t), std::string::npos) << AWhere << ": " << t << "\n" << AText;
        for (const char* t : ALeft)
            EXPECT_EQ(AText.find(t), std::string::npos) << AWhere << ": " << t << "\n" << AText;
    }
};

// Tag 5: the month of the competência when mes2 is 0; consolidated, the list's rows and the
// annulled amount of the whole list, the net under the totals.
TEST_F(CommitmentListsTest, MonthsCommitmentsWithTheAnnulledAmount) {
    struct TCase {
        const char* Name;
        TJson Filter;
        std::vector<const char*> Listed, Left;
    };
    const std::vector<TCase> cases = {
        {"mes2 0 at competência 2", {{"mes2", 0}},
         {"Fevereiro", "Beto Pereira", "500,00", "150,00", "350,00"},
         {"Alfa Construções", "Gama Serviços", "Consolidado"}},
        {"consolidated over 1 and 2",
         {{"mes2", 2}, {"consolidado", 1}, {"strentidadesselecionadas", "1,2"}},
         {"Consolidado", "700,00", "170,00", "530,00"}, {"Alfa Construções"}},
        {"not consolidated keeps the working entity",
         {{"mes2", 2}, {"consolidado", 0}, {"strentidadesselecionadas", "1,2"}},
         {"500,00", "150,00"}, {"700,00", "170,00", "Consolidado"}},
    };
    for (const TCase& c : cases) {
        TJson body = {{"tagRelatorio", 5}};
        body.update(c.Filter);
        Expect(Text(body), c.Listed, c.Left, c.Name);
    }
    EXPECT_NE(LastCall("CON_SEL_EMP_MES").find("2024,1,2,"), std::string::npos)
        << LastCall("CON_SEL_EMP_MES");
}

// The unit range is padded for every list procedure and for the annulled amount: '5' to '7'
// is '005' to '007', which leaves out unit 050.
TEST_F(CommitmentListsTest, UnitRangeIsPaddedInEveryCall) {
    struct TCase {
        int Tag;
        const char* Procedure;
    };
    for (const TCase& c : std::vector<TCase>{{5, "CON_SEL_EMP_MES"},
                                             {5, "CON_SEL_ANULACAO_MES"},
                                             {91, "CON_SEL_LIQ_MES"},
                                             {9, "CON_SEL_OPS"},
                                             {380, "CON_SEL_OPS_RETENCAO"}}) {
        const std::string text =
            Text({{"tagRelatorio", c.Tag}, {"mes2", 3}, {"unidade1", "5"}, {"unidade2", "7"}});
        EXPECT_NE(LastCall(c.Procedure).find(",005,007,"), std::string::npos)
            << c.Tag << " " << LastCall(c.Procedure);
        if (c.Tag == 5)
            EXPECT_EQ(text.find("Gama Serviços"), std::string::npos) << text;
    }
    const std::string wide = Text({{"tagRelatorio", 5}, {"mes2", 3}});
    EXPECT_NE(wide.find("Gama Serviços"), std::string::npos) << wide;
    EXPECT_NE(wide.find("333,33"), std::string::npos) << wide;
}

// Tag 9: the title names the month of the list; tipo_pag picks the kind (2 and 3 crossed), one
// outside 0 to 3 is refused; the orders by pag_ordem and sem_nop.
TEST_F(CommitmentListsTest, PaymentNotesOfTheMonth) {
    const std::string titulo = Text({{"tagRelatorio", 9}, {"mes2", 2}}, {{"competencia", "3"}});
    EXPECT_NE(titulo.find("Relação das Notas de Pagamentos emitidas no mês de Fevereiro"),
              std::string::npos)
        << titulo;
    EXPECT_EQ(titulo.find("Março"), std::string::npos) << titulo;
    struct TTipo {
        int TipoPag;
        std::vector<const char*> Listed, Left;
    };
    for (const TTipo& t : std::vector<TTipo>{{0, {"200,00", "60,00"}, {}},
                                             {1, {"200,00"}, {"60,00"}},
                                             {2, {}, {"200,00", "60,00"}},
                                             {3, {"60,00", "123/2022"}, {"200,00"}}})
        Expect(Text({{"tagRelatorio", 9}, {"mes2", 2}, {"tipoPag", t.TipoPag}}), t.Listed, t.Left,
               "tipoPag " + std::to_string(t.TipoPag));
    // The caption: the kind of payments, the split by source, the order by note.
    struct TLegenda {
        TJson Filter;
        const char* Listed;
        std::vector<const char*> Left;
    };
    for (const TLegenda& l : std::vector<TLegenda>{
             {{{"tipoPag", 0}}, "Pagamentos: todos", {"por fonte", "pela ordem"}},
             {{{"tipoPag", 2}}, "Pagamentos: restos a pagar não processados", {}},
             {{{"separarfonterecursos", "S"}}, "todos - por fonte de recursos", {}},
             {{{"semNop", 1}}, "todos - pela ordem das notas", {}},
             {{{"semNop", 2}}, "todos - pela ordem das notas", {}}}) {
        TJson body = {{"tagRelatorio", 9}, {"mes2", 2}};
        body.update(l.Filter);
        Expect(Text(body), {l.Listed}, l.Left, l.Filter.dump());
    }
    EXPECT_NE(Failure({{"tagRelatorio", 9}, {"tipoPag", 7}}).find("Valor inválido para tipoPag: '7'"),
              std::string::npos);
    // Consolidated: both entities' February payments, entity 2's too.
    Expect(Text({{"tagRelatorio", 9}, {"mes2", 2}, {"consolidado", 1},
                 {"strentidadesselecionadas", "1,2"}}),
           {"200,00", "50,00", "60,00"}, {}, "consolidado");
    // The order: pag_ordem 1 by creditor whatever sem_nop holds, else by sem_nop.
    struct TOrdem {
        int PagOrdem, SemNop;
        const char* Primeiro;
        const char* Segundo;
    };
    // Restos 123 (creditor 15, paid 03/02, note 7) and commitment 2 (creditor 16, 28/02, note 2).
    for (const TOrdem& o : std::vector<TOrdem>{{1, 2, "03/02/2024", "28/02/2024"},
                                               {0, 0, "03/02/2024", "28/02/2024"},
                                               {0, 2, "28/02/2024", "03/02/2024"}}) {
        const std::string text = Text({{"tagRelatorio", 9}, {"mes2", 2}, {"pagOrdem", o.PagOrdem},
                                       {"semNop", o.SemNop}});
        const size_t first = text.find(o.Primeiro);
        EXPECT_NE(first, std::string::npos) << text;
        EXPECT_LT(first, text.find(o.Segundo)) << o.PagOrdem << "/" << o.SemNop << text;
    }
    // The templates by concontrato and apresentaHistorico.
    struct TModelo {
        const char* ComContrato;
        bool Historico;
        const char* Listed;
        const char* Left;
    };
    for (const TModelo& m : std::vector<TModelo>{{"S", true, "PROC-B", "Pagamento 6002"},
                                                 {"N", true, "Pagamento 6002", "PROC-B"},
                                                 {"N", false, "Fonte", "Pagamento 6002"}})
        Expect(Text({{"tagRelatorio", 9}, {"mes2", 2}, {"concontrato", m.ComContrato},
                     {"apresentaHistorico", m.Historico}}),
               {m.Listed}, {m.Left}, std::string("concontrato ") + m.ComContrato);
}

// Tags 91 and 380: the month's liquidations and the payments' withholdings.
TEST_F(CommitmentListsTest, LiquidationsAndWithholdings) {
    const std::string liq = Text({{"tagRelatorio", 91}, {"mes2", 2}});
    Expect(liq, {"Relação das Liquidações do Mês de Fevereiro", "500,00", "450,00"}, {"400,00"},
           "91");
    const std::string separada = Text({{"tagRelatorio", 91}, {"mes2", 2}, {"separarfonterecursos", "S"}});
    Expect(separada, {"1500", "1501", "300,00", "30,00", "20,00"}, {}, "91 por fonte");
    const std::string ret = Text({{"tagRelatorio", 380}, {"dataInicial", "01/01/2024"},
                                  {"dataFinal", "31/01/2024"}});
    Expect(ret, {"Relação Detalhada de Pagamentos com Retenções", "390,00", "10,00"}, {"200,00"},
           "380");
    // Each payment's appropriation by its programme classification: organ.unit-function.
    // subfunction.programme.project/activity.
    Expect(ret, {"02.001-04.122.0001.2001"}, {"02.001-04.122.0001.2001-"}, "380 funcional");
    const std::string soRetencao = Text({{"tagRelatorio", 380}, {"retencaoAnexo10", "C"}});
    Expect(soRetencao, {"10,00"}, {"390,00", "200,00"}, "380 C");
}

// Tag 8: the month's commitment annulments, the history when asked; tags 184 and 189: each
// annulled source once, beside the liquidated source it took from.
TEST_F(CommitmentListsTest, AnnulmentLists) {
    struct TCase {
        const char* Name;
        TJson Body;
        std::vector<const char*> Listed, Left;
    };
    const std::vector<TCase> cases = {
        {"8", {{"tagRelatorio", 8}, {"mes2", 2}},
         {"Anulações de Empenhos do Mês de Fevereiro", "100,00", "150,00"},
         {"Anulação parcial", "170,00"}},
        {"8 com histórico", {{"tagRelatorio", 8}, {"mes2", 2}, {"pagOrdem", 1}},
         {"Anulação parcial"}, {}},
        {"8 consolidado", {{"tagRelatorio", 8}, {"mes2", 2}, {"consolidado", 1},
                           {"strentidadesselecionadas", "1,2"}},
         {"170,00", "Câmara de Teste"}, {}},
        {"184", {{"tagRelatorio", 184}, {"dataInicial", "01/02/2024"}, {"dataFinal", "29/02/2024"}},
         {"Período: 01/02/2024 a 29/02/2024", "1500", "1501", "300,00", "200,00", "50,00"},
         {"100,00"}},
        {"189", {{"tagRelatorio", 189}, {"dataInicial", "01/02/2024"}, {"dataFinal", "29/02/2024"}},
         {"05/02/2024", "500,00", "30,00", "20,00", "50,00"}, {"100,00"}},
        {"184 fora do período", {{"tagRelatorio", 184}, {"dataInicial", "01/03/2024"},
                                 {"dataFinal", "31/03/2024"}},
         {}, {"1501"}},
    };
    for (const TCase& c : cases) Expect(Text(c.Body), c.Listed, c.Left, c.Name);
    // Not consolidated: the working entity between commas, whatever the body's list.
    Text({{"tagRelatorio", 8}, {"mes2", 2}, {"strentidadesselecionadas", "1,2"}, {"unidade1", "5"},
          {"unidade2", "7"}});
    EXPECT_NE(LastCall("CON_SEL_ANULACAO_MES").find(",005,007,"), std::string::npos)
        << LastCall("CON_SEL_ANULACAO_MES");
    EXPECT_NE(LastCall("CON_SEL_ANULACAO_MES").find(",0,00,99,,1,,S"), std::string::npos)
        << LastCall("CON_SEL_ANULACAO_MES");
}

// Tags 7 and 92: the months with something to pay, each with its own unpaid commitments; the
// restos' row (MES 0) lists none, not the month before it again. Tag 94 by consolidado.
TEST_F(CommitmentListsTest, UnpaidCommitmentsByMonth) {
    const std::string tres = Text({{"tagRelatorio", 7}, {"mes1", 1}, {"mes2", 3}});
    Expect(tres, {"Relação dos Empenhos Não Pagos", "Janeiro", "Fevereiro", "Março",
                  "Restos a Pagar de exercícios anteriores", "500,00", "250,00", "333,33", "240,00",
                  "1.323,33"},
           {"Câmara de Teste"}, "7 de janeiro a março");
    EXPECT_EQ(Count(tres, "07/03/2024"), 1u) << tres;
    EXPECT_EQ(Count(tres, "10/01/2024"), 1u) << tres;
    EXPECT_LT(tres.find("Março"), tres.find("Restos a Pagar de exercícios anteriores")) << tres;
    EXPECT_NE(LastCall("CON_SEL_MESES_EMP").find(",0,0,,1,"), std::string::npos)
        << LastCall("CON_SEL_MESES_EMP");
    // No competência default here: mes2 0 reaches the month list as it is.
    Text({{"tagRelatorio", 7}, {"mes1", 1}, {"mes2", 0}});
    EXPECT_EQ(LastCall("CON_SEL_MESES_EMP").rfind("2024,1,1,0,", 0), 0u) << LastCall("CON_SEL_MESES_EMP");
    // By the end of January the annulment of February is not yet there.
    Expect(Text({{"tagRelatorio", 7}, {"mes1", 1}, {"mes2", 1}}), {"600,00"}, {"Fevereiro", "250,00"},
           "7 em janeiro");
    struct TModelo {
        int Tag, Consolidado;
        std::vector<const char*> Listed, Left;
    };
    for (const TModelo& m : std::vector<TModelo>{
             {92, 0, {"por Mês", "Total do mês", "250,00"}, {"Consolidado", "130,00"}},
             {92, 1, {"por Mês", "Consolidado", "Entidades: 1,2", "130,00", "380,00"}, {}},
             {7, 1, {"Consolidado", "130,00"}, {"Total do mês"}}}) {
        const std::string text = Text({{"tagRelatorio", m.Tag}, {"mes1", 1}, {"mes2", 2},
                                       {"consolidado", m.Consolidado},
                                       {"strentidadesselecionadas", "1,2"}});
        Expect(text, m.Listed, m.Left, std::to_string(m.Tag) + "/" + std::to_string(m.Consolidado));
    }
    struct TPagos {
        int Consolidado;
        const char* Faixa;
        std::vector<const char*> Listed, Left;
    };
    for (const TPagos& c : std::vector<TPagos>{
             {0, "2024,1,1,2,", {"Não Pagos e Pagos", "A pagar", "250,00"}, {"130,00", "Consolidado"}},
             {1, "2024,1,999,2,", {"Consolidado", "130,00", "250,00"}, {}}}) {
        const std::string text = Text({{"tagRelatorio", 94}, {"mes2", 2}, {"consolidado", c.Consolidado},
                                       {"strentidadesselecionadas", "1,2"}});
        Expect(text, c.Listed, c.Left, "94/" + std::to_string(c.Consolidado));
        EXPECT_EQ(LastCall("CON_SEL_EMP_NAOPAGO_PAGOS").rfind(c.Faixa, 0), 0u)
            << LastCall("CON_SEL_EMP_NAOPAGO_PAGOS");
    }
}

// Tag 43: the commitments of the period with their payments and the payments' sources;
// consolidated, each entity over its own commitments only.
TEST_F(CommitmentListsTest, CommitmentsOfAPeriodWithPaymentsAndSources) {
    const TJson periodo = {{"tagRelatorio", 43}, {"dataInicial", "01/01/2024"},
                           {"dataFinal", "31/12/2024"}};
    TJson sintetico = periodo;
    sintetico.update({{"sintetico", 1}, {"separarfonterecursos", "S"}});
    Expect(Text(sintetico),
           {"Relação de Empenhos por Período", "1.000,00", "20/01/2024", "Fonte 1500.001", "390,00",
            "10,00", "28/02/2024", "123/2022", "2.133,33"},
           {"Câmara de Teste"}, "43 sintético");
    // Analytic: no payments at all, asked once for the whole list, not once a commitment.
    const int64_t before = Calls("CON_SEL_PAG_CRED");
    Expect(Text(periodo), {"1.000,00", "333,33"}, {"20/01/2024", "Fonte 1500", "Pagamento"},
           "43 analítico");
    EXPECT_LE(Calls("CON_SEL_PAG_CRED") - before, 2);
    TJson consolidado = sintetico;
    consolidado.update({{"consolidado", 1}, {"strentidadesselecionadas", "1,2"}});
    const std::string porEntidade = Text(consolidado);
    Expect(porEntidade, {"Consolidado", "2 - Câmara de Teste", "Total da entidade", "12/02/2024",
                         "2.333,33"},
           {}, "43 consolidado");
    for (const char* data : {"10/01/2024", "05/02/2024", "10/02/2024", "12/02/2024"})
        EXPECT_EQ(Count(porEntidade, data), 1u) << data << porEntidade;
    EXPECT_LT(porEntidade.find("07/03/2024"), porEntidade.find("2 - Câmara de Teste")) << porEntidade;
    // The layouts by comHistorico, comCredor and semHistoricoCredor, alone and consolidated.
    struct TLayout {
        const char* Opcao;
        int Consolidado;
        std::vector<const char*> Listed, Left;
    };
    for (const TLayout& l : std::vector<TLayout>{
             {"comHistorico", 0, {"Histórico do empenho 1001", "Alfa Construções"}, {}},
             {"comCredor", 0, {"Alfa Construções"}, {"Histórico do empenho 1001"}},
             {"semHistoricoCredor", 0, {"1.000,00"}, {"Alfa Construções", "Histórico do empenho"}},
             {"comHistorico", 1, {"Histórico do empenho 1004", "Total da entidade"}, {}},
             {"comCredor", 1, {"Beto Pereira", "Total da entidade"}, {"Histórico do empenho"}},
             {"semHistoricoCredor", 1, {"Total da entidade"}, {"Beto Pereira", "Histórico do empenho"}}}) {
        TJson body = periodo;
        body.update({{l.Opcao, true}, {"consolidado", l.Consolidado}, {"strentidadesselecionadas", "1,2"}});
        Expect(Text(body), l.Listed, l.Left, std::string(l.Opcao) + "/" + std::to_string(l.Consolidado));
    }
    // The kind of commitments of the analytic list of the working entity, from tEmpRelatorio.
    struct TTipo {
        int Sintetico, TEmp;
        const char* Expected;
    };
    for (const TTipo& t : std::vector<TTipo>{{0, -1, ",0,N"}, {0, 0, ",1,N"}, {0, 1, ",2,N"},
                                             {0, 5, ",9,N"}, {1, 0, ",9,N"}}) {
        TJson body = periodo;
        body.update({{"sintetico", t.Sintetico}, {"tEmpRelatorio", t.TEmp}, {"tipoCredor1", 9}});
        Text(body);
        const std::string args = LastCall("CON_SEL_EMP_JUNTA");
        EXPECT_EQ(args.substr(args.size() - std::string(t.Expected).size()), t.Expected)
            << t.Sintetico << "/" << t.TEmp << ": " << args;
    }
    // The caption variables.
    struct TVariavel {
        TJson Filter;
        std::vector<const char*> Listed, Left;
    };
    for (const TVariavel& v : std::vector<TVariavel>{
             {{{"tipoCons", 0}}, {"Empenhos Geral"}, {"Por contrato", "Licitação"}},
             {{{"tipoCons", 1}}, {"Empenhos Pagos"}, {}},
             {{{"tipoCons", 2}}, {"Empenhos a Pagar"}, {}},
             {{{"tipoCons", 3}, {"ano1", "2020"}, {"ano2", "2023"}}, {"Empenhos - anos 2020 a 2023"}, {"123/2022"}},
             {{{"contrato1", "15"}}, {"Por contrato"}, {}},
             {{{"contrato1", "abc"}}, {}, {"Por contrato"}},
             {{{"nlicitacao", 5}, {"anoLicitacao", 2023}, {"tipolicitacao", 2}},
              {"Licitação: 5/2023 Modalidade: 2"}, {"1.000,00"}}}) {
        TJson body = periodo;
        body.update(v.Filter);
        if (v.Filter.contains("contrato1") && v.Filter["contrato1"] == "abc") {
            // Not a number: refused as the contract range, so no caption is printed at all.
            EXPECT_NE(Failure(body).find("Valor inválido para contrato1: 'abc'"), std::string::npos);
            continue;
        }
        Expect(Text(body), v.Listed, v.Left, v.Filter.dump());
    }
}

// The commitments selection's columns for the lists with payments, one row per commitment or
// per source: what is committed, paid and annulled from the exercise's start to the end date,
// the withholding, and the commitment's document, contract and marks.
TEST_F(CommitmentListsTest, CommitmentsSelectionAccumulatesToTheEndDate) {
    auto db = Session->Database();
    // 25 of commitment 2's payment annulled on 5 March.
    db->ExecuteSql("INSERT INTO CON_PAGAMENTO_ANUL (ID, PANU_NUMERO, ID_PAGAMENTO, PAG_NUMERO,"
                   " EMP_N_EMPENHO, LIQ_NUMERO, ENT_CODIGO, EXE_ANO, DATA_ANULACAO,"
                   " PAG_VALOR_ANULADO) VALUES (6901, 1, 6002, 1, 2, 1, 1, 2024, '2024-03-05', 25)");
    db->ExecuteSql("INSERT INTO CON_PAGAMENTO_ANUL_FONTE (ID, ID_PAGAMENTOANU, PANU_NUMERO,"
                   " PAG_NUMERO, EMP_N_EMPENHO, EXE_ANO, ENT_CODIGO, LIQ_NUMERO, SEQ, TIPO, IDUSO,"
                   " FONTE, DESDOBRAMENTO, ANULADO) VALUES (6911, 6901, 1, 1, 2, 2024, 1, 1, 1, 'F',"
                   " 1, 500, 1, 25)");
    struct TCaso {
        const char* Ate;
        const char* Separa;
        int Nemp;
        const char* Fonte;
        std::string Esperado;  // EMP_ACUM|PAGO_ACUM|PAGO_ANULACUM|RETENCAO
    };
    // PAGO_ACUM is what was paid net of the annulments, the withholding (10,00 of commitment 1)
    // included, as the commitment's execution counts it.
    for (const TCaso& c : std::vector<TCaso>{
             {"2024-01-31", "N", 1, "1500", "1000.00|400.00|0.00|10.00"},
             {"2024-12-31", "N", 1, "1500", "900.00|400.00|0.00|10.00"},
             {"2024-02-29", "N", 2, "1500", "450.00|200.00|0.00|0.00"},
             {"2024-12-31", "N", 2, "1500", "450.00|175.00|25.00|0.00"},
             {"2024-12-31", "S", 2, "1500", "250.00|175.00|25.00|0.00"},
             {"2024-12-31", "S", 2, "1501", "200.00|0.00|0.00|0.00"}}) {
        const std::string where = std::string(c.Ate) + "/" + c.Separa + "/" + std::to_string(c.Nemp) +
                                  "/" + c.Fonte;
        // LIST joins the rows, so a second row for the commitment and source shows.
        const auto row = db->GetValueFromSql(
            "SELECT LIST(CAST(EMP_ACUM AS VARCHAR(20)) || '|' || CAST(PAGO_ACUM AS VARCHAR(20)) ||"
            " '|' || CAST(PAGO_ANULACUM AS VARCHAR(20)) || '|' || CAST(RETENCAO AS VARCHAR(20)), ';')"
            " AS V FROM CON_SEL_EMP(1, 2024, '00', '99', '000', '999', 0, 999999, 0, 999999,"
            " '2024-01-01', '" + std::string(c.Ate) + "', 0, 0, ',1,', '" + c.Separa +
            "') WHERE NEMP = " + std::to_string(c.Nemp) + " AND FONTE_RECURSOS = '" + c.Fonte + "'");
        EXPECT_EQ(row.at("V").IsNull() ? std::string() : row.at("V").AsString(), c.Esperado) << where;
    }
    const auto marcas = db->GetValueFromSql(
        "SELECT EMP_CDDOCUMENTO || '|' || EMP_NRPROCESSO || '|' || COD_CONTRATO || '|' ||"
        " ANO_CONTRATO || '|' || ID_CONTRATO || '|' || EMP_AGENTE_ENDEMIAS || '|' || PRODUTOR_RURAL"
        " || '|' || IDUSO || FONTE AS V FROM CON_SEL_EMP(1, 2024, '00', '99', '000', '999', 0,"
        " 999999, 0, 999999, '2024-01-01', '2024-12-31', 0, 0, ',1,', 'N') WHERE NEMP = 2");
    EXPECT_EQ(marcas.at("V").AsString(), "44|PROC-B|CT-12|2023|7|1|N|1500");
    db->ExecuteSql("DELETE FROM CON_PAGAMENTO_ANUL_FONTE WHERE ID = 6911");
    db->ExecuteSql("DELETE FROM CON_PAGAMENTO_ANUL WHERE ID = 6901");
}

// Tag 143: the commitments by kind of commitment, each with its payments when synthetic (the
// payment sources never); consolidated, by entity.
TEST_F(CommitmentListsTest, CommitmentsByKindWithTheirPayments) {
    const TJson periodo = {{"tagRelatorio", 143}, {"dataInicial", "01/01/2024"},
                           {"dataFinal", "31/12/2024"}};
    struct TCaso {
        TJson Filtro;
        std::vector<const char*> Listed, Left;
        const char* Chamada;  // in the arguments CON_SEL_EMP logged
    };
    for (const TCaso& c : std::vector<TCaso>{
             {{{"sintetico", 1}},
              {"Relação de Empenhos por Tipo de Empenho", "Período: 01/01/2024 a 31/12/2024",
               "Tipo de empenho: Ordinário", "Tipo de empenho: Global", "Total do tipo de empenho",
               "1.500,00", "20/01/2024", "Pagamento 6001", "28/02/2024", "333,33", "1.833,33"},
              {"Câmara de Teste", "123/2022", "Fonte 1500", "Consolidado"},
              ",000,999,"},
             // Split by source: a row per source and still no payment sources.
             {{{"sintetico", 1}, {"separarfonterecursos", "S"}},
              {"300,00", "200,00", "Pagamento 6002", "1.833,33"}, {"Fonte 1500"}, ",0,,1,,S,N"},
             // Analytic: no payments.
             {TJson::object(), {"1.000,00", "1.833,33"}, {"Pagamento 6001", "20/01/2024"}, ",0,,1,,N,N"},
             {{{"tpcons1", 2}, {"tpcons2", 2}}, {"333,33", "Tipo de empenho: Global"},
              {"1.000,00", "Ordinário"}, ",N,N"},
             // The unit range padded: '1' to '7' is 001 to 007, unit 050 left out.
             {{{"unidade1", "1"}, {"unidade2", "7"}}, {"1.500,00"}, {"333,33"}, ",00,99,001,007,"},
             {{{"sintetico", 1}, {"consolidado", 1}, {"strentidadesselecionadas", "1,2"}},
              {"Consolidado", "Entidade 1 - ", "Entidade 2 - Câmara de Teste", "Total da entidade",
               "12/02/2024", "Global", "2.033,33"},
              {"123/2022"}, ",1,,1,2,,N,N"}}) {
        TJson body = periodo;
        body.update(c.Filtro);
        Expect(Text(body), c.Listed, c.Left, "143 " + c.Filtro.dump());
        EXPECT_NE(LastCall("CON_SEL_EMP").find(c.Chamada), std::string::npos)
            << c.Filtro.dump() << ": " << LastCall("CON_SEL_EMP");
    }
    TJson data = periodo;
    data["dataFinal"] = "31/13/2024";
    EXPECT_NE(Failure(data).find("Data inválida '31/13/2024'"), std::string::npos);
}

// Tag 406: the commitments for endemic-disease agents by contract, with their payments.
TEST_F(CommitmentListsTest, CommitmentsForEndemicDiseaseAgents) {
    const TJson periodo = {{"tagRelatorio", 406}, {"dataInicial", "01/01/2024"},
                           {"dataFinal", "31/12/2024"}, {"sintetico", 1}};
    struct TCaso {
        TJson Filtro;
        std::vector<const char*> Listed, Left;
    };
    for (const TCaso& c : std::vector<TCaso>{
             {TJson::object(),
              {"Relação de Empenhos dos Agentes de Combate às Endemias", "Contrato CT-12/2023",
               "PROC-B", "Beto Pereira", "500,00", "Pagamento 6002", "Total do contrato"},
              {"1.000,00", "Alfa Construções", "Sem contrato", "333,33"}},
             {{{"contrato1", "8"}, {"contrato2", "99"}}, {}, {"Contrato CT-12/2023", "500,00"}},
             // Split by source, the range kept to source 1501.
             {{{"separarfonterecursos", "S"}, {"fonte1", "1501"}, {"fonte2", "1501"}},
              {"200,00", "Contrato CT-12/2023"}, {"300,00", "500,00"}},
             {{{"consolidado", 1}, {"strentidadesselecionadas", "1,2"}},
              {"Sem contrato", "200,00", "Contrato CT-12/2023", "700,00", "Consolidado"},
              {"1.000,00"}}}) {
        TJson body = periodo;
        body.update(c.Filtro);
        Expect(Text(body), c.Listed, c.Left, "406 " + c.Filtro.dump());
    }
    const std::string consolidado = Text({{"tagRelatorio", 406}, {"consolidado", 1},
                                          {"strentidadesselecionadas", "1,2"},
                                          {"dataInicial", "01/01/2024"}, {"dataFinal", "31/12/2024"}});
    EXPECT_LT(consolidado.find("Sem contrato"), consolidado.find("Contrato CT-12/2023")) << consolidado;
    TJson contrato = periodo;
    contrato["contrato2"] = "x9";
    EXPECT_NE(Failure(contrato).find("Valor inválido para contrato2: 'x9'"), std::string::npos);
}

}  // namespace commitment_lists_tests
