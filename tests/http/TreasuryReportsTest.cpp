// The treasury bulletins and statements through the print job: the daily treasury bulletin, the
// bank balances, the cash bulletin and conference, the cash-flow forecast and the daily bank
// statement by account, each from banks, accounts, opening balances and bank postings saved in
// the domain tables (every stand-in computes from them).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "Session.hpp"

namespace treasury_reports_tests {

namespace fs = std::filesystem;
using TJson = nlohmann::ordered_json;

class TreasuryReportsTest : public testing_support::TSessionSuite {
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
        sql("UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME)"
            " VALUES (2, 'Câmara de Teste') MATCHING (ENT_CODIGO)");
        for (const auto& [codigo, nome] : std::vector<std::pair<int, std::string>>{
                 {1, "Banco do Brasil"}, {2, "Caixa Econômica"}, {3, "Banco Sem Saldo"}})
            sql("INSERT INTO CON_BANCO (BAN_CODIGO, BAN_NOME, FEBRABAN) VALUES (?, ?, ?)",
                {codigo, nome, "00" + std::to_string(codigo)});
        const auto conta = [&](int ACodigo, int AEntidade, int ABanco, const char* ADescricao,
                               const char* AEncerramento) {
            sql("INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, BAN_CODIGO, COC_DESCRICAO,"
                " COC_AGENCIA, COC_CONTA, COC_DTENCERRAMENTO, PCASP_CODIGO) VALUES (?, ?, ?, ?, '0001', ?, ?, '11111190000')",
                {ACodigo, AEntidade, ABanco, std::string(ADescricao),
                 std::to_string(ACodigo) + "-X",
                 AEncerramento ? TFieldValue(std::string(AEncerramento)) : TFieldValue()});
        };
        conta(11, 1, 1, "Movimento Geral", nullptr);
        conta(12, 1, 2, "Fundo Saúde", nullptr);
        conta(13, 1, 2, "Conta Encerrada", "2024-01-04");
        conta(14, 1, 3, "Conta Parada", nullptr);
        conta(21, 2, 1, "Conta da Câmara", nullptr);
        sql("INSERT INTO CON_BANCO (BAN_CODIGO, BAN_NOME) VALUES (4, 'Banco Encerrado')");
        conta(15, 1, 4, "Conta Antiga", "2023-12-31");
        const auto abertura = [&](TFieldValue AConta, int AEntidade, const char* AFonte,
                                  const char* ASaldo) {
            sql("INSERT INTO CON_CONTA_CORRENTE_FONTE (COC_CODIGO, ENT_CODIGO, EXE_ANO,"
                " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, SALDO_INICIAL)"
                " VALUES (?, ?, 2024, 1, ?, 0, ?)",
                {AConta, AEntidade, std::string(AFonte), std::string(ASaldo)});
        };
        abertura(11, 1, "500", "700");
        abertura(11, 1, "600", "300");
        abertura(12, 1, "500", "500");
        abertura(TFieldValue(), 1, "500", "100");  // the cash account
        abertura(21, 2, "500", "300");
        int numero = 0;
        const auto lancamento = [&](int AConta, int AEntidade, const char* AData,
                                    const char* AOperacao, const char* AValor,
                                    const char* AHistorico, const char* AFonte = "500") {
            sql("INSERT INTO CON_CC_LANCAMENTOS (EXE_ANO, ENT_CODIGO, COC_CODIGO, CCL_DATA,"
                " CCL_NLANC, CCL_OPERACAO, CCL_VALOR, CCL_HISTORICO, FONTE_IDUSO, FONTE_RECURSOS,"
                " DESDOBRAMENTO_FONTE, CCL_NUMERO_DOC)"
                " VALUES (2024, ?, ?, ?, ?, ?, ?, ?, 1, ?, 0, ?)",
                {AEntidade, AConta, std::string(AData), ++numero, std::string(AOperacao),
                 std::string(AValor), std::string(AHistorico), std::string(AFonte),
                 "DOC-" + std::to_string(numero)});
        };
        lancamento(13, 1, "2024-01-03", "CD", "10", "Rendimento da conta encerrada");
        lancamento(11, 1, "2024-01-05", "CD", "200", "Receita de ICMS", "600");
        lancamento(0, 1, "2024-01-05", "CD", "50", "Depósito em caixa");
        lancamento(0, 1, "2024-01-05", "DB", "20", "Pagamento em espécie");
        lancamento(21, 2, "2024-01-07", "CD", "40", "Repasse à câmara");
        lancamento(12, 1, "2024-01-08", "DB", "100", "Pagamento de fornecedor");
        lancamento(11, 1, "2024-01-09", "DB", "150", "Tarifa bancária");
        lancamento(11, 1, "2024-02-02", "CD", "999", "Receita de fevereiro");
        // Two postings of one cheque of entity 2.
        lancamento(21, 2, "2024-02-10", "DB", "30", "Cheque ao fornecedor A");
        lancamento(21, 2, "2024-02-10", "DB", "20", "Cheque ao fornecedor B");
        sql("UPDATE CON_CC_LANCAMENTOS SET CCL_NUMERO_CHEQUE = 555 WHERE ENT_CODIGO = 2"
            " AND CCL_DATA = '2024-02-10'");

        // The forecast: commitment 1 of creditor 15 with liquidations due on Wednesday 10/01
        // (400,00 of which 150,00 paid, and 100,00) and one due on 15/01 paid in whole;
        // revenue collected on 05/12/2023 and 05/01/2024.
        sql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_ATIVO)"
            " VALUES (15, 'Alfa Construções', 'J', 'S')");
        sql("INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CRE_CODIGO, EMP_DATA,"
            " EMP_VALOR, EMP_TIPO_EMPENHO, DES_CODREDUZIDO) VALUES (1001, 1, 1, 2024, 15,"
            " '2024-01-02', 1000, 1, 10)");
        sql("INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
            " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2,"
            " DES_C3, DES_C4, DES_C5, DES_C6, FONTE_IDUSO, FONTE_RECURSOS) VALUES (501, 1, 2024,"
            " 10, '02', '001', '04', '122', '0001', '2001', '3', '3', '90', '30', '00', '00', 1,"
            " '500')");
        const auto liquidacao = [&](int ANumero, const char* AData, const char* AVencimento,
                                    const char* AValor) {
            sql("INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO,"
                " EXE_ANO, LIQ_DATA, DATA_VENCIMENTO, LIQ_VALOR)"
                " VALUES (?, 1001, ?, 1, 1, 2024, ?, ?, ?)",
                {5000 + ANumero, ANumero, std::string(AData), std::string(AVencimento),
                 std::string(AValor)});
        };
        liquidacao(1, "2024-01-02", "2024-01-10", "400");
        liquidacao(2, "2024-01-03", "2024-01-10", "100");
        liquidacao(3, "2024-01-03", "2024-01-15", "50");
        const auto pagamento = [&](int ANumero, int ALiquidacao, const char* AValor) {
            sql("INSERT INTO CON_PAGAMENTO (ID, PAG_NUMERO, EMP_N_EMPENHO, LIQ_NUMERO, ENT_CODIGO,"
                " EXE_ANO, PAG_DATA, PAG_VALOR, PAG_HISTORICO) VALUES (?, ?, 1, ?, 1, 2024,"
                " '2024-01-04', ?, ?)",
                {6000 + ANumero, ANumero, ALiquidacao, std::string(AValor),
                 "Parcela " + std::to_string(ANumero) + " do contrato"});
        };
        pagamento(1, 1, "150");
        pagamento(2, 3, "50");
        for (const int ano : {2023, 2024})
            sql("INSERT INTO TBO_RECEITA (REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, REO_CATECONOMICA,"
                " REO_FONTE, REO_SUBFONTE, REO_RUBRICA, REO_ALINEA, REO_SUBALINEA, REO_DESCRICAO,"
                " REO_VALOR_PREV) VALUES (7, 1, ?, '1', '1', '1', '8', '01', '00', 'ICMS', 12000)",
                {ano});
        const auto receita = [&](int AId, int AAno, const char* AData, const char* AValor) {
            sql("INSERT INTO CON_LANC_RECEITA (ID, EXE_ANO, ENT_CODIGO, REO_CODIGO, REC_DATA,"
                " REC_VALOR, REC_NLANC) VALUES (?, ?, 1, 7, ?, ?, ?)",
                {AId, AAno, std::string(AData), std::string(AValor), AId});
        };
        receita(71, 2023, "2023-12-05", "300");
        receita(72, 2024, "2024-01-05", "500");

        // Restos 123/2022 (processed) paid 60,00 of which 20,00 annulled, with an invoice;
        // restos 124/2021 (not processed) paid 35,00.
        const auto resto = [&](int AId, int ANumero, int AAno, int AProcessado, int APagamento,
                               const char* AData, const char* AValor, const char* AAnulado) {
            sql("INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO,"
                " CRE_CODIGO, DES_ORGAO, DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA,"
                " DES_PROJAT, DES_C1, DES_C2, DES_C3, DES_C4, DES_C5, DES_C6, RES_PROCESSADO)"
                " VALUES (?, 2024, 1, ?, ?, 15, '02', '001', '04', '122', '0001', '2001', '3',"
                " '3', '90', '30', '00', '00', ?)",
                {AId, ANumero, AAno, AProcessado});
            sql("INSERT INTO CON_PAGAMENTO_RESTOS (ID, ID_EMPENHO, PAG_NUMERO, PAG_DATA, PAG_VALOR,"
                " EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_ANO, VALOR_ANULACAO) VALUES"
                " (?, ?, ?, ?, ?, ?, 1, 2024, ?, ?)",
                {AId + 400, AId, APagamento, std::string(AData), std::string(AValor), ANumero, AAno,
                 std::string(AAnulado)});
        };
        resto(4001, 123, 2022, 1, 1, "2024-01-26", "60", "20");
        resto(4002, 124, 2021, 0, 2, "2024-01-27", "35", "0");
        sql("INSERT INTO CON_LIQUIDACAO_RESTOS (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO,"
            " ENT_CODIGO, EXE_ANO, EMP_ANO, LIQ_DATA, LIQ_VALOR)"
            " VALUES (4601, 4001, 1, 123, 1, 2024, 2022, '2024-01-20', 60)");
        sql("INSERT INTO CON_NOTA_FISCAL_RESTOS (ID, ID_LIQUIDACAO, LIQ_NUMERO, EMP_N_EMPENHO,"
            " ENT_CODIGO, EXE_ANO, EMP_ANO, NOT_SERIE, NOT_NUMERO, CG_IDENTIFICACAO,"
            " NOT_VALOR_NOTA, NOT_VALOR_LIQUIDO, NOT_VALOR_DESCONTO)"
            " VALUES (4701, 4601, 1, 123, 1, 2024, 2022, 'A', '777', 'CG-1', 60, 55, 5)");
        sql("INSERT INTO CON_NOTA_FISCAL_PAG_RESTOS (ID, ID_PAGAMENTO, ENT_CODIGO, EXE_ANO,"
            " EMP_N_EMPENHO, EMP_ANO, LIQ_NUMERO, NOT_SERIE, NOT_NUMERO, PAG_NUMERO) VALUES"
            " (4801, 4401, 1, 2024, 123, 2022, 1, 'A', '777', 1)");
    }

    // A print with the request context AHeaders (entity 1, exercise 2024, competência 1 unless
    // given; an empty value leaves the header out).
    static TPrinted PrintWith(const TJson& ABody,
                              std::map<std::string, std::string> AHeaders = {}) {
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
        const fs::path pdf =
            fs::temp_directory_path() / ("torvane-treasury-" + std::to_string(getpid()) + "-" +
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
            << ABody.dump() << "\n"
            << printed.Protocol.dump() << Session->Server().Console();
        return printed.Text;
    }

    static std::string Failure(const TJson& ABody,
                               std::map<std::string, std::string> AHeaders = {}) {
        const TPrinted printed = PrintWith(ABody, std::move(AHeaders));
        EXPECT_EQ(printed.Protocol.value("status", -1), 4) << ABody.dump() << printed.Text;
        return printed.Protocol.value("responseContent", "");
    }

    // The arguments of every call of the stand-in ANome since AFrom (an id), in order.
    static std::vector<std::string> Calls(const std::string& ANome, int64_t AFrom) {
        auto rows = Session->Database()->GetDataSet(
            "SELECT ARGUMENTOS FROM TORVANE_CHAMADAS_SUBSTITUTAS WHERE NOME = :P1 AND ID > :P2"
            " ORDER BY ID",
            false);
        rows->addParameter("P1", ANome).addParameter("P2", AFrom);
        rows->open();
        std::vector<std::string> out;
        for (TClientDataSet& r = rows->DataSet(); !r.Eof(); r.Next())
            out.push_back(r.ValueByName("ARGUMENTOS").AsString());
        return out;
    }
    static int64_t LastCallId() {
        const auto row = Session->Database()->GetValueFromSql(
            "SELECT COALESCE(MAX(ID), 0) AS N FROM TORVANE_CHAMADAS_SUBSTITUTAS");
        return row.at("N").AsInteger();
    }

    static size_t Count(const std::string& AText, const std::string& AWhat) {
        size_t n = 0;
        for (size_t at = AText.find(AWhat); at != std::string::npos; at = AText.find(AWhat, at + 1))
            ++n;
        return n;
    }
    static bool Has(const std::string& AText, const std::string& APattern) {
        return std::regex_search(AText, std::regex(APattern));
    }
};

// The daily treasury bulletin: tags 14 and 134 print the same bulletin; unified, one row per day
// with a posting over the bank summary at the last day; consolidated with a blank list it is the
// working entity's bulletin, not an empty one.
TEST_F(TreasuryReportsTest, TreasuryBulletinUnified) {
    const TJson body = {{"tagRelatorio", 14}, {"unificado", 1}, {"dia1", 1}, {"dia2", 31}};
    const std::string text = Text(body);
    EXPECT_NE(text.find("Boletim Diário"), std::string::npos) << text;
    // Day 3: 1.600,00 opening, 10,00 in; day 5: 250,00 in, 20,00 out; days 8 and 9 out.
    EXPECT_TRUE(Has(text, R"(3\s+1\.600,00\s+10,00\s+0,00\s+1\.610,00)")) << text;
    EXPECT_TRUE(Has(text, R"(5\s+1\.610,00\s+250,00\s+20,00\s+1\.840,00)")) << text;
    EXPECT_TRUE(Has(text, R"(9\s+1\.740,00\s+0,00\s+150,00\s+1\.590,00)")) << text;
    EXPECT_EQ(text.find("999,00"), std::string::npos) << "February's posting" << text;
    // The banks at day 31: bank 1 1.050,00 (account 11), bank 2 410,00 (12 and the closed 13);
    // bank 3's zero balance is left out.
    EXPECT_TRUE(Has(text, R"(Banco do Brasil\s+1\.050,00)")) << text;
    EXPECT_TRUE(Has(text, R"(Caixa Econômica\s+410,00)")) << text;
    EXPECT_TRUE(Has(text, R"(Total em bancos\s+1\.460,00)")) << text;
    EXPECT_EQ(text.find("Banco Sem Saldo"), std::string::npos) << text;
    TJson other = body;
    other["tagRelatorio"] = 134;
    EXPECT_EQ(Text(other), text);

    struct TCase {
        const char* Name;
        int Consolidado;
        const char* Lista;
        const char* Entidades;  // the list the stand-ins get
        const char* Abertura;   // day 3's opening balance
    };
    for (const TCase& c : std::vector<TCase>{{"lista vazia", 1, " ", ",1,", "1.600,00"},
                                             {"sem consolidar", 0, "1,2", ",1,", "1.600,00"},
                                             {"consolidado", 1, "1, 2", ",1,2,", "1.900,00"}}) {
        SCOPED_TRACE(c.Name);
        const int64_t from = LastCallId();
        TJson b = body;
        b["consolidado"] = c.Consolidado;
        b["strentidadesselecionadas"] = c.Lista;
        const std::string printed = Text(b);
        EXPECT_TRUE(Has(printed, std::string(R"(3\s+)") + c.Abertura)) << printed;
        const auto junta = Calls("CON_BDT_JUNTA", from);
        const auto bancos = Calls("CON_BDT_BANCOS", from);
        ASSERT_EQ(junta.size(), 1u);
        ASSERT_FALSE(bancos.empty());
        EXPECT_EQ(junta[0], "1,2024,1,1,31," + std::to_string(c.Consolidado) + "," + c.Entidades);
        // Built from the first row: day 3's cash balance.
        EXPECT_NE(bancos[0].find(",1,31,"), std::string::npos) << bancos[0];
        EXPECT_NE(bancos[0].find("," + std::to_string(c.Consolidado) + "," + c.Entidades),
                  std::string::npos)
            << bancos[0];
    }
    // No bulletin row: the summary is built with the balance 0.
    const int64_t from = LastCallId();
    Text({{"tagRelatorio", 14}, {"unificado", 1}, {"dia1", 20}, {"dia2", 25}});
    const auto bancos = Calls("CON_BDT_BANCOS", from);
    ASSERT_EQ(bancos.size(), 1u);
    EXPECT_EQ(bancos[0], "1,2024,1,20,25,0.00,0,,1,");
}

// Day by day: a block per day with a posting, each bulletin row with the bank summary for its
// own balance at the end of its day; contazerada 1 keeps the banks without balance.
TEST_F(TreasuryReportsTest, TreasuryBulletinDayByDay) {
    const int64_t from = LastCallId();
    const std::string text = Text({{"tagRelatorio", 134}, {"dia1", 1}, {"dia2", 10}});
    for (const char* dia : {"Dia 3 de", "Dia 5 de", "Dia 8 de", "Dia 9 de"})
        EXPECT_EQ(Count(text, dia), 1u) << dia << "\n" << text;
    EXPECT_EQ(text.find("Dia 7 de"), std::string::npos) << "entity 2's day" << text;
    EXPECT_TRUE(
        Has(text, R"(Dia 5 de[^\n]*\n(.*\n)*?\s*5\s+1\.610,00\s+250,00\s+20,00\s+1\.840,00)"))
        << text;
    EXPECT_EQ(Count(text, "Resumo por banco"), 4u) << text;
    EXPECT_EQ(Count(text, "Banco Sem Saldo"), 0u) << text;
    const auto dias = Calls("CON_BDT_DIAS", from);
    ASSERT_FALSE(dias.empty());
    EXPECT_EQ(dias[0], "1,2024,1,1,10,0");
    // The rows of one day, and the summary at that day with that row's balance.
    const auto junta = Calls("CON_BDT_JUNTA", from);
    EXPECT_NE(std::find(junta.begin(), junta.end(), "1,2024,1,8,8,0,,1,"), junta.end());
    const auto bancos = Calls("CON_BDT_BANCOS", from);
    EXPECT_NE(std::find(bancos.begin(), bancos.end(), "1,2024,1,8,8,1740.00,0,,1,"), bancos.end());
    const std::string zeradas =
        Text({{"tagRelatorio", 134}, {"dia1", 1}, {"dia2", 10}, {"contazerada", 1}});
    EXPECT_EQ(Count(zeradas, "Banco Sem Saldo"), 4u) << zeradas;
    // Consolidated, the days of the listed entities: entity 2's day 7 has a block of its own.
    const std::string juntas = Text({{"tagRelatorio", 134},
                                     {"dia1", 1},
                                     {"dia2", 10},
                                     {"consolidado", 1},
                                     {"strentidadesselecionadas", "1,2"}});
    EXPECT_TRUE(
        Has(juntas, R"(Dia 7 de[^\n]*\n(.*\n)*?\s*7\s+2\.140,00\s+40,00\s+0,00\s+2\.180,00)"))
        << juntas;
}

// The cash bulletin: a date with two cash postings prints once, with both movements and the
// cash balance after each; only the working entity's when the print is not consolidated.
TEST_F(TreasuryReportsTest, CashBulletinPrintsEachDateOnce) {
    const int64_t from = LastCallId();
    const std::string text = Text({{"tagRelatorio", 39},
                                   {"dataInicial", "01/01/2024"},
                                   {"dataFinal", "31/01/2024"},
                                   {"strentidadesselecionadas", "1,2"}});
    EXPECT_NE(text.find("Boletim de Caixa"), std::string::npos) << text;
    EXPECT_EQ(Count(text, "Data: 05/01/2024"), 1u) << text;
    EXPECT_TRUE(Has(text, R"(1\s+DOC-3\s+Depósito em caixa\s+1500\s+50,00\s+0,00\s+150,00)"))
        << text;
    EXPECT_TRUE(Has(text, R"(2\s+DOC-4\s+Pagamento em espécie\s+1500\s+0,00\s+20,00\s+130,00)"))
        << text;
    EXPECT_TRUE(Has(text, R"(Total do dia\s+50,00\s+20,00)")) << text;
    EXPECT_EQ(text.find("Receita de ICMS"), std::string::npos) << "a bank posting" << text;
    const auto historico = Calls("CON_EXTRATO_CAIXA_DIARIO", from);
    ASSERT_FALSE(historico.empty());
    EXPECT_EQ(historico.back(), "1,2024,2024-01-05,0,,1,");
    // A period without cash movement: no date, no movement statement.
    const int64_t quiet = LastCallId();
    const std::string vazio =
        Text({{"tagRelatorio", 39}, {"dataInicial", "10/01/2024"}, {"dataFinal", "20/01/2024"}});
    EXPECT_EQ(vazio.find("Data: "), std::string::npos) << vazio;
    EXPECT_TRUE(Calls("CON_EXTRATO_CAIXA_DIARIO", quiet).empty());
}

// The cash conference: tags 6 and 133 print the same, one line per account at the date with the
// cash account first, titled "Conferência de Caixa"; an account closed before the date is left
// out.
TEST_F(TreasuryReportsTest, CashConference) {
    const TJson body = {{"tagRelatorio", 6}, {"dataFinal", "31/01/2024"}};
    const std::string text = Text(body);
    EXPECT_NE(text.find("Conferência de Caixa"), std::string::npos) << text;
    EXPECT_EQ(text.find("ReportTitle"), std::string::npos) << text;
    EXPECT_NE(text.find("31/01/2024"), std::string::npos) << text;
    EXPECT_TRUE(Has(text, R"(0\s+CAIXA\s+130,00)")) << text;
    EXPECT_TRUE(Has(text, R"(11\s+Movimento Geral\s+Banco do Brasil\s+0001\s+11-X\s+1\.050,00)"))
        << text;
    EXPECT_TRUE(Has(text, R"(12\s+Fundo Saúde\s+Caixa Econômica\s+0001\s+12-X\s+400,00)")) << text;
    EXPECT_TRUE(Has(text, R"(Total geral\s+1\.580,00)")) << text;
    EXPECT_EQ(text.find("Conta Encerrada"), std::string::npos) << text;
    EXPECT_EQ(text.find("Conta da Câmara"), std::string::npos) << text;
    TJson other = body;
    other["tagRelatorio"] = 133;
    EXPECT_EQ(Text(other), text);
    // Without a date: the conference of the whole range, February's posting included, headed
    // by the exercise's last day.
    const std::string semData = Text({{"tagRelatorio", 133}});
    EXPECT_NE(semData.find("Saldos em 31/12/2024"), std::string::npos) << semData;
    EXPECT_EQ(semData.find("2500"), std::string::npos) << semData;
    EXPECT_TRUE(Has(semData, R"(11\s+Movimento Geral[^\n]*2\.049,00)")) << semData;
}

// The bank balances, bank by bank at the date: closed accounts (and a bank with only closed
// ones) left out by default and kept on request; by source with the source range.
TEST_F(TreasuryReportsTest, BankBalances) {
    const TJson body = {{"tagRelatorio", 38}, {"dataFinal", "31/01/2024"}};
    const std::string text = Text(body);
    EXPECT_NE(text.find("Saldos em 31 de Janeiro de 2024"), std::string::npos) << text;
    EXPECT_TRUE(Has(
        text,
        R"(Banco 1 - Banco do Brasil\s+Conta[^\n]*\n\s*11\s+Movimento Geral\s+0001\s+11-X\s+1\.050,00\s+Total do banco\s+1\.050,00)"))
        << text;
    EXPECT_TRUE(Has(
        text,
        R"(Banco 2 - Caixa Econômica\s+Conta[^\n]*\n\s*12\s+Fundo Saúde\s+0001\s+12-X\s+400,00\s+Total do banco\s+400,00)"))
        << text;
    EXPECT_TRUE(Has(text, R"(Total geral\s+1\.450,00)")) << text;
    EXPECT_EQ(text.find("Conta Encerrada"), std::string::npos) << text;
    EXPECT_EQ(text.find("Banco Encerrado"), std::string::npos) << text;
    EXPECT_EQ(text.find("Conta da Câmara"), std::string::npos) << text;
    TJson kept = body;
    kept["contaencerradas"] = "1";
    const std::string todas = Text(kept);
    EXPECT_TRUE(
        Has(todas, R"(13\s+Conta Encerrada\s+0001\s+13-X\s+10,00\s+Total do banco\s+410,00)"))
        << todas;
    EXPECT_NE(todas.find("Banco 4 - Banco Encerrado"), std::string::npos) << todas;
    // "comvalor" 1 keeps the accounts without balance.
    TJson zeradas = body;
    zeradas["comvalor"] = "1";
    EXPECT_TRUE(Has(Text(zeradas), R"(14\s+Conta Parada\s+0001\s+14-X\s+0,00)"));
    EXPECT_EQ(text.find("Conta Parada"), std::string::npos) << text;
    EXPECT_TRUE(Has(todas, R"(Total geral\s+1\.460,00)")) << todas;

    struct TCase {
        const char* Fonte1;
        const char* Fonte2;
        std::vector<const char*> Listed, Left;
    };
    for (const TCase& c : std::vector<TCase>{{"0000",
                                              "9999",
                                              {R"(11\s+Movimento Geral[^\n]*1500\.0\s+550,00)",
                                               R"(11\s+Movimento Geral[^\n]*1600\.0\s+500,00)",
                                               R"(12\s+Fundo Saúde[^\n]*1500\.0\s+400,00)"},
                                              {}},
                                             {"1600",
                                              "1600",
                                              {R"(11\s+Movimento Geral[^\n]*1600\.0\s+500,00)"},
                                              {R"(1500\.0)", R"(Fundo Saúde)"}}}) {
        TJson b = body;
        b["separarfonterecursos"] = "S";
        b["fonte1"] = c.Fonte1;
        b["fonte2"] = c.Fonte2;
        const std::string printed = Text(b);
        SCOPED_TRACE(b.dump());
        EXPECT_NE(printed.find("Saldos Bancários por Fonte de Recursos"), std::string::npos)
            << printed;
        for (const char* t : c.Listed) EXPECT_TRUE(Has(printed, t)) << t << "\n" << printed;
        for (const char* t : c.Left) EXPECT_FALSE(Has(printed, t)) << t << "\n" << printed;
    }
    const int64_t from = LastCallId();
    Text({{"tagRelatorio", 38},
          {"dataFinal", "31/01/2024"},
          {"ban1", "2"},
          {"ban2", "2"},
          {"consolidado", 1},
          {"strentidadesselecionadas", "2, 1"}});
    const auto bancos = Calls("CON_BANCO_COC_LANCAMENTO", from);
    ASSERT_EQ(bancos.size(), 1u);
    EXPECT_EQ(bancos[0], "2,2,0,999999999,0,2024-01-31,3,1,1,,2,1,");
}

// The daily bank statement by account: a block per account and day it moved, each with only
// that day's movements; an account quiet in the period that moved before shows once, on the
// period's first day (when its closing does not leave it out); one that never moved never.
TEST_F(TreasuryReportsTest, DailyBankStatementByAccount) {
    const TJson body = {{"tagRelatorio", 429},
                        {"dataInicial", "04/01/2024"},
                        {"dataFinal", "28/02/2024"},
                        {"contaencerradas", "1"},
                        {"mes1", 2}};
    const std::string text = Text(body);
    EXPECT_NE(text.find("Demonstrativo de Quebra Diária"), std::string::npos) << text;
    EXPECT_NE(text.find("Mês: Fevereiro"), std::string::npos) << text;
    // The blocks in day order, each up to the next one.
    const std::vector<std::pair<std::string, std::vector<std::string>>> blocos = {
        {"04/01/2024 - Banco 002 Caixa Econômica - Agência 0001 - Conta 13-X - 13 Conta Encerrada",
         {"SALDO ANTERIOR"}},
        {"05/01/2024 - Banco 001 Banco do Brasil - Agência 0001 - Conta 11-X - 11 Movimento Geral",
         {"Receita de ICMS"}},
        {"08/01/2024 - Banco 002 Caixa Econômica - Agência 0001 - Conta 12-X - 12 Fundo Saúde",
         {"Pagamento de fornecedor"}},
        {"09/01/2024 - Banco 001 Banco do Brasil - Agência 0001 - Conta 11-X - 11 Movimento Geral",
         {"Tarifa bancária"}},
        {"02/02/2024 - Banco 001 Banco do Brasil - Agência 0001 - Conta 11-X - 11 Movimento Geral",
         {"Receita de fevereiro"}}};
    const std::vector<std::string> historicos = {
        "Rendimento da conta encerrada", "Receita de ICMS",
        "Pagamento de fornecedor",       "Tarifa bancária",
        "Receita de fevereiro",          "Depósito em caixa"};
    size_t at = 0;
    for (size_t i = 0; i < blocos.size(); ++i) {
        const size_t start = text.find(blocos[i].first, at);
        ASSERT_NE(start, std::string::npos) << blocos[i].first << "\n" << text;
        const size_t end =
            i + 1 < blocos.size() ? text.find(blocos[i + 1].first, start) : text.size();
        const std::string bloco = text.substr(start, end - start);
        for (const std::string& h : historicos) {
            const bool own = std::find(blocos[i].second.begin(), blocos[i].second.end(), h) !=
                             blocos[i].second.end();
            EXPECT_EQ(bloco.find(h) != std::string::npos, own) << h << "\n" << bloco;
        }
        at = start + 1;
    }
    EXPECT_TRUE(
        Has(text, R"(09/01/2024\s+7\s+DOC-7\s+Tarifa bancária\s+0,00\s+150,00\s+1\.050,00)"))
        << text;
    EXPECT_TRUE(Has(text, R"(04/01/2024\s+0\s+SALDO ANTERIOR\s+0,00\s+0,00\s+10,00)")) << text;
    EXPECT_EQ(text.find("Conta Parada"), std::string::npos) << text;
    EXPECT_EQ(text.find("Conta da Câmara"), std::string::npos) << text;
    // Closed before the period's end: left out by default.
    TJson aberto = body;
    aberto.erase("contaencerradas");
    const std::string abertas = Text(aberto);
    EXPECT_EQ(abertas.find("Conta Encerrada"), std::string::npos) << abertas;
    EXPECT_NE(abertas.find("Receita de fevereiro"), std::string::npos) << abertas;
    // "Mes_1" names months 1 to 12 only.
    for (const int mes : {0, 13}) {
        TJson b = body;
        b["mes1"] = mes;
        const std::string printed = Text(b);
        EXPECT_EQ(printed.find("Mês:"), std::string::npos) << mes << printed;
    }
    // One cheque's postings: a line each, or one line with the cheques grouped.
    TJson cheque = {{"tagRelatorio", 429},
                    {"dataInicial", "01/02/2024"},
                    {"dataFinal", "28/02/2024"},
                    {"consolidado", 1},
                    {"strentidadesselecionadas", "2"}};
    const std::string separados = Text(cheque);
    EXPECT_NE(separados.find("10/02/2024 - Banco 001 Banco do Brasil - Agência 0001 - Conta 21-X"),
              std::string::npos)
        << separados;
    EXPECT_TRUE(Has(separados, R"(Cheque ao fornecedor A\s+0,00\s+30,00)")) << separados;
    EXPECT_TRUE(Has(separados, R"(Cheque ao fornecedor B\s+0,00\s+20,00)")) << separados;
    EXPECT_EQ(separados.find("Movimento Geral"), std::string::npos) << "entity 1" << separados;
    cheque["agrupacheque"] = "S";
    const std::string agrupados = Text(cheque);
    EXPECT_TRUE(Has(agrupados, R"(555\s+CHEQUE 555\s+0,00\s+50,00)")) << agrupados;
    EXPECT_EQ(agrupados.find("fornecedor A"), std::string::npos) << agrupados;
    // By source: only the range's postings, and the source layout.
    TJson fonte = body;
    fonte["separarfonterecursos"] = "S";
    fonte["agrupacheque"] = "S";
    fonte["fonte1"] = "1600";
    fonte["fonte2"] = "1600";
    const std::string porFonte = Text(fonte);
    EXPECT_NE(porFonte.find("por Fonte de Recursos"), std::string::npos) << porFonte;
    EXPECT_TRUE(Has(porFonte, R"(Receita de ICMS\s+1600\.0\s+200,00)")) << porFonte;
    EXPECT_EQ(porFonte.find("Tarifa bancária"), std::string::npos) << porFonte;
}

// The cash-flow forecast: the payments still to make by due date beside the revenue of the month
// before, on a week × weekday grid; rows of one commitment, week and day are one.
TEST_F(TreasuryReportsTest, CashFlowForecast) {
    const std::string text = Text({{"tagRelatorio", 183}, {"mes2", 1}});
    EXPECT_NE(text.find("Relatório de Fluxo de Previsao de Caixa"), std::string::npos) << text;
    EXPECT_TRUE(
        Has(text, R"(Semana 2 - 01/2024\s+Empenho\s+Credor\s+DOM 07\s+SEG 08\s+TER 09\s+QUA 10)"))
        << text;
    // 250,00 still to pay of the first liquidation and 100,00 of the second, on Wednesday.
    EXPECT_TRUE(Has(
        text,
        R"(1/2024\s+Alfa Construções\s+0,00\s+0,00\s+0,00\s+350,00\s+0,00\s+0,00\s+0,00\s+350,00)"))
        << text;
    EXPECT_EQ(text.find("Semana 3 - 01/2024"), std::string::npos) << "the paid liquidation" << text;
    // December 2023's revenue on Tuesday the 5th, not January's.
    EXPECT_TRUE(Has(text, R"(Semana 2 - 12/2023[^\n]*\n[^\n]*TER 05)")) << text;
    EXPECT_TRUE(Has(text, R"(1\.1\.1\.8\.01\.00\s+ICMS\s+0,00\s+0,00\s+300,00)")) << text;
    EXPECT_EQ(text.find("500,00"), std::string::npos) << text;

    struct TCase {
        TJson Filter;
        std::map<std::string, std::string> Headers;
        const char* Despesa;
        const char* Receita;
    };
    for (const TCase& c : std::vector<TCase>{
             {{{"mes2", 1}}, {}, "1,1,2024,0,,1,", "1,12,2023,0,,1,"},
             {{{"mes2", 0}}, {{"competencia", "3"}}, "1,3,2024,0,,1,", "1,2,2024,0,,1,"},
             {{{"mes2", -2}}, {{"competencia", "1"}}, "1,1,2024,0,,1,", "1,12,2023,0,,1,"},
             {TJson::object(), {}, "1,12,2024,0,,1,", "1,11,2024,0,,1,"},
             {{{"mes2", 2}, {"consolidado", 1}, {"strentidadesselecionadas", "1,2"}},
              {},
              "1,2,2024,1,,1,2,",
              "1,1,2024,1,,1,2,"}}) {
        SCOPED_TRACE(c.Filter.dump());
        const int64_t from = LastCallId();
        TJson body = {{"tagRelatorio", 183}};
        body.update(c.Filter);
        Text(body, c.Headers);
        EXPECT_EQ(Calls("REL_PREVISAO_DESPESA", from), std::vector<std::string>{c.Despesa});
        EXPECT_EQ(Calls("REL_PREVISAO_RECEITA", from), std::vector<std::string>{c.Receita});
    }
}

// The daily payment bulletin: the period's payments by kind, the history only with
// "apresentaHistorico", the kind asked by "tipoOp", the restos block with its invoices.
TEST_F(TreasuryReportsTest, DailyPaymentBulletin) {
    const TJson body = {
        {"tagRelatorio", 48}, {"dataInicial", "01/01/2024"}, {"dataFinal", "31/01/2024"}};
    const int64_t from = LastCallId();
    const std::string text = Text(body);
    EXPECT_NE(text.find("Boletim Diário de Pagamento"), std::string::npos) << text;
    // The payments by kind (the payment selection's: 1 the exercise's, 2 processed restos, 3 the
    // others), each with its withholdings.
    EXPECT_TRUE(Has(text, R"(Orçamentário\s+Data\s+OP\s+Empenho\s+Credor\s+Valor\s+Retenção)"))
        << text;
    EXPECT_TRUE(Has(text, R"(04/01/2024\s+1\s+1\s+15 - Alfa Construções\s+150,00\s+0,00\s+150,00)"))
        << text;
    EXPECT_TRUE(Has(text, R"(Total Orçamentário\s+200,00)")) << text;
    EXPECT_TRUE(Has(text, R"(Restos a Pagar Processados\s+Data[^\n]*\n\s*26/01/2024\s+1\s+123/2022)"))
        << text;
    EXPECT_TRUE(Has(text, R"(Total Restos a Pagar Não Processados\s+35,00)")) << text;
    EXPECT_TRUE(Has(text, R"(Total geral dos pagamentos\s+295,00\s+0,00\s+295,00)")) << text;
    // The restos block: 60,00 paid of which 20,00 annulled.
    EXPECT_TRUE(
        Has(text, R"(26/01/2024\s+1\s+123/2022\s+P\s+15 - Alfa Construções\s+60,00\s+20,00\s+40,00)"))
        << text;
    EXPECT_EQ(text.find("Parcela 1 do contrato"), std::string::npos) << text;
    EXPECT_EQ(text.find("Nota fiscal"), std::string::npos) << "anuTipo not 1" << text;
    EXPECT_EQ(text.find("Entidade: "), std::string::npos) << "not consolidated" << text;
    const auto ops = Calls("CON_SEL_OPS", from);
    ASSERT_EQ(ops.size(), 1u);
    EXPECT_EQ(ops[0],
              "2024,1,1,00,99,000,999,0,z,0,999999999,0,999999999,0,999999999,"
              "2024-01-01,2024-01-31,0,0,48,,1,,N");
    const auto restos = Calls("CON_SEL_OPS_RESTOS", from);
    ASSERT_EQ(restos.size(), 1u);
    EXPECT_NE(restos[0].find(",0,0,9,,1,"), std::string::npos) << restos[0];

    TJson historico = body;
    historico["apresentaHistorico"] = true;
    historico["anuTipo"] = "1";
    historico["consolidado"] = 1;
    const std::string comHistorico = Text(historico);
    EXPECT_TRUE(Has(comHistorico, R"(Credor\s+Histórico)")) << comHistorico;
    EXPECT_NE(comHistorico.find("Parcela 1 do contrato"), std::string::npos) << comHistorico;
    EXPECT_NE(comHistorico.find("Nota fiscal A/777 - CG-1 - liquidação 1 de 20/01/2024"),
              std::string::npos)
        << comHistorico;
    EXPECT_EQ(Count(comHistorico, "Nota fiscal"), 1u) << "only restos 123's" << comHistorico;
    EXPECT_NE(comHistorico.find("Entidade: "), std::string::npos) << comHistorico;

    // "tipoOp" 2 asks TIPO_PAG 3 and 3 asks TIPO_PAG 2.
    struct TCase {
        int TipoOp;
        bool Orcamentario, Processados, NaoProcessados;
    };
    for (const TCase& c : std::vector<TCase>{{0, true, true, true},
                                             {1, true, false, false},
                                             {2, false, false, true},
                                             {3, false, true, false},
                                             {7, true, true, true}}) {
        TJson b = body;
        b["tipoOp"] = c.TipoOp;
        const std::string printed = Text(b);
        EXPECT_EQ(printed.find("Total Orçamentário") != std::string::npos, c.Orcamentario)
            << c.TipoOp << printed;
        EXPECT_EQ(printed.find("Total Restos a Pagar Processados") != std::string::npos,
                  c.Processados)
            << c.TipoOp << printed;
        EXPECT_EQ(printed.find("Total Restos a Pagar Não Processados") != std::string::npos,
                  c.NaoProcessados)
            << c.TipoOp << printed;
    }
}

// The restos paid in the month: the restos payments alone, their invoices with "anuTipo" 1, by
// processed or not; the payments are still selected (they settle the nature range).
TEST_F(TreasuryReportsTest, RestosPaid) {
    const int64_t from = LastCallId();
    const std::string text = Text({{"tagRelatorio", 95},
                                   {"dataInicial", "01/01/2024"},
                                   {"dataFinal", "31/01/2024"},
                                   {"anuTipo", "1"}});
    EXPECT_NE(text.find("Relação de Restos a Pagar Pagos no mês"), std::string::npos) << text;
    EXPECT_TRUE(Has(
        text, R"(26/01/2024\s+1\s+123/2022\s+P\s+15 - Alfa Construções\s+60,00\s+20,00\s+40,00)"))
        << text;
    EXPECT_TRUE(Has(
        text, R"(27/01/2024\s+2\s+124/2021\s+NP\s+15 - Alfa Construções\s+35,00\s+0,00\s+35,00)"))
        << text;
    EXPECT_NE(text.find("Nota fiscal A/777"), std::string::npos) << text;
    EXPECT_EQ(text.find("150,00"), std::string::npos) << "no payment of the exercise" << text;
    EXPECT_EQ(Calls("CON_SEL_OPS", from).size(), 1u);
    struct TCase {
        int TipoResto;
        bool Processado, NaoProcessado;
    };
    for (const TCase& c : std::vector<TCase>{{1, true, false}, {2, false, true}, {0, true, true}}) {
        const std::string printed = Text({{"tagRelatorio", 95},
                                          {"dataInicial", "01/01/2024"},
                                          {"dataFinal", "31/01/2024"},
                                          {"tipoResto", c.TipoResto}});
        EXPECT_EQ(printed.find("123/2022") != std::string::npos, c.Processado)
            << c.TipoResto << printed;
        EXPECT_EQ(printed.find("124/2021") != std::string::npos, c.NaoProcessado)
            << c.TipoResto << printed;
        EXPECT_EQ(printed.find("Nota fiscal"), std::string::npos) << printed;
    }
}

// The headers each pair requires and the refusals of the shared frame. A print without its
// month is refused by the print route before a job starts.
TEST_F(TreasuryReportsTest, HeaderMessagesAndRefusals) {
    struct TCase {
        TJson Body;
        std::map<std::string, std::string> Headers;
        const char* Refusal;
    };
    const TJson bdt = {{"tagRelatorio", 14}, {"unificado", 1}};
    const std::vector<TCase> cases = {
        {bdt, {{"competencia", "13"}}, "Valor inválido para competencia: '13'"},
        {{{"tagRelatorio", 14}, {"consolidado", 1}, {"strentidadesselecionadas", "1;2"}},
         {},
         "Lista de entidades inválida: 1;2"},
        {{{"tagRelatorio", 38}, {"dataFinal", "31/02/2025"}}, {}, "Data inválida '31/02/2025'"},
        {{{"tagRelatorio", 39}, {"dataInicial", "31/02/2025"}}, {}, "Data inválida '31/02/2025'"},
        {{{"tagRelatorio", 38}, {"coc1", "1 OR 1=1"}}, {}, "Valor inválido para coc1: '1 OR 1=1'"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Body.dump());
        const std::string refusal = Failure(c.Body, c.Headers);
        EXPECT_NE(refusal.find(c.Refusal), std::string::npos) << refusal;
    }
    for (const TJson& body : {bdt, TJson{{"tagRelatorio", 134}},
                              TJson{{"tagRelatorio", 183}, {"mes2", 0}}}) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_bearer_token_auth(Session->Token());
        client.set_default_headers({{"entidade", "1"}, {"idusuario", "1"}, {"exercicio", "2024"}});
        const TAnswer refused =
            Answer(client.Post("/api/v1/torvane/contabil/print/", body.dump(), "application/json"));
        EXPECT_EQ(refused.Status, 400) << body.dump();
        EXPECT_EQ(refused.Body.value("error", ""), "competencia não informada.") << body.dump();
    }
}

}  // namespace treasury_reports_tests
