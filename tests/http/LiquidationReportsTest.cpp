// The liquidation and payment reports through the print job: the liquidations to pay (158),
// the creditors with amounts to pay (200), the chronological order (425), the paid and
// liquidated expense (40, 198), the withholdings (149), the funding-source comparisons (263,
// 271, 272), the Mato Grosso budget check (87) and the extra-budget process cover (215, 216),
// from commitments, liquidations, invoices, payments, restos and movements saved in the domain
// tables (only the court's budget check reads a table of its own).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace liquidation_reports_tests {

namespace fs = std::filesystem;
using TJson = nlohmann::ordered_json;

class LiquidationReportsTest : public testing_support::TSessionSuite {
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
        sql("UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (2, 'Câmara de "
            "Teste')"
            " MATCHING (ENT_CODIGO)");
        const auto credor = [&](int ACodigo, const char* ANome, const char* APessoa,
                                const char* ADoc) {
            sql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ, CRE_CPF,"
                " CRE_ATIVO) VALUES (?, ?, ?, ?, ?, 'S')",
                {ACodigo, std::string(ANome), std::string(APessoa),
                 APessoa[0] == 'J' ? TFieldValue(std::string(ADoc)) : TFieldValue(),
                 APessoa[0] == 'F' ? TFieldValue(std::string(ADoc)) : TFieldValue()});
        };
        credor(0, "Credor Não Identificado", "J", "00000000000000");
        credor(21, "Construtora Liquida", "J", "21212121000121");
        credor(22, "Maria Quitada", "F", "22222222222");
        credor(23, "Fornecedor da Câmara", "J", "23232323000123");
        for (const int entidade : {1, 2})
            sql("INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
                " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2,"
                " DES_C3, DES_C4, DES_C5, DES_C6, FONTE_IDUSO, FONTE_RECURSOS, CAT_CODREDUZIDO,"
                " DES_VALOR_FIXA) VALUES (?, ?, 2024, 10, '02', '001', '04', '122', '0001', '2001',"
                " '3', '3', '90', '39', '00', '00', 1, '500', 7, 5000)",
                {600 + entidade, entidade});
        sql("INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
            " ORG_DESCRICAO) VALUES (701, 200, 2024, 1, '02', '000', 'Secretaria de Obras')");
        sql("INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
            " ORG_DESCRICAO) VALUES (702, 201, 2024, 1, '02', '001', 'Departamento de Vias')");
        sql("INSERT INTO TBO_FONTE_RECURSOS (CODIGO, EXE_ANO, VERSAO_ESTADO, DESCRICAO) VALUES"
            " ('500', 2024, 'MT', 'Recursos não Vinculados de Impostos')");
        const auto empenho = [&](int AId, int ANumero, int AEntidade, int ACredor,
                                 const char* AValor, const char* AData) {
            sql("INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CRE_CODIGO,"
                " DES_CODREDUZIDO, ID_DESPESA, EMP_DATA, EMP_VALOR, TDESP_CODIGO, EMP_TIPO_EMPENHO,"
                " EMP_HISTORICO) VALUES (?, ?, ?, 2024, ?, 10, ?, ?, ?, 1, 1, 'Obra da rua')",
                {AId, ANumero, AEntidade, ACredor, 600 + AEntidade, std::string(AData),
                 std::string(AValor)});
            sql("INSERT INTO CON_EMPENHO_FONTE (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
                " IDUSO, FONTE, DESDOBRAMENTO, VALOR) VALUES (?, ?, ?, ?, 2024, 1, '500', 1, ?)",
                {AId + 1000, AId, ANumero, AEntidade, std::string(AValor)});
        };
        empenho(1101, 1, 1, 21, "1000", "2024-01-05");
        empenho(1102, 2, 1, 22, "300", "2024-01-06");
        empenho(1103, 1, 2, 23, "200", "2024-01-07");
        empenho(1104, 3, 1, 0, "50", "2024-01-08");
        sql("UPDATE CON_EMPENHO SET EMP_REF = 1 WHERE ID = 1102");  // a reference commitment
        // Liquidations: ID, commitment (ID, number, entity), number, date, value, due date,
        // paid, history; then its source rows (split, value).
        struct TLiq {
            int Id, Empenho, Numero, Entidade, Liq;
            const char *Data, *Valor, *Vencimento, *Pago, *Historico;
            std::vector<std::pair<int, const char*>> Fontes;
        };
        for (const TLiq& l : std::vector<TLiq>{{5101,
                                                1101,
                                                1,
                                                1,
                                                1,
                                                "2024-01-10",
                                                "600",
                                                "2024-02-10",
                                                "400",
                                                "Primeira medição da obra",
                                                {{1, "600"}}},
                                               {5102,
                                                1101,
                                                1,
                                                1,
                                                2,
                                                "2024-01-20",
                                                "400",
                                                "2024-01-25",
                                                "0",
                                                "Segunda medição da obra",
                                                {{1, "250"}, {2, "150"}}},
                                               {5103,
                                                1102,
                                                2,
                                                1,
                                                1,
                                                "2024-01-15",
                                                "300",
                                                "2024-01-30",
                                                "300",
                                                "Serviço de limpeza",
                                                {{1, "300"}}},
                                               {5104,
                                                1103,
                                                1,
                                                2,
                                                1,
                                                "2024-01-12",
                                                "200",
                                                "2024-01-31",
                                                "0",
                                                "Material da câmara",
                                                {{1, "200"}}},
                                               {5105,
                                                1104,
                                                3,
                                                1,
                                                1,
                                                "2024-01-21",
                                                "50",
                                                nullptr,
                                                "0",
                                                "Sem credor",
                                                {{1, "50"}}}}) {
            sql("INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO,"
                " EXE_ANO, LIQ_DATA, LIQ_MES, LIQ_VALOR, DATA_VENCIMENTO, LIQ_PAGO, LIQ_HISTORICO)"
                " VALUES (?, ?, ?, ?, ?, 2024, ?, 1, ?, ?, ?, ?)",
                {l.Id, l.Empenho, l.Liq, l.Numero, l.Entidade, std::string(l.Data),
                 std::string(l.Valor),
                 l.Vencimento ? TFieldValue(std::string(l.Vencimento)) : TFieldValue(),
                 std::string(l.Pago), std::string(l.Historico)});
            int seq = 0;
            for (const auto& [desdobramento, valor] : l.Fontes)
                sql("INSERT INTO CON_LIQUIDACAO_FONTE (ID, ID_LIQUIDACAO, EXE_ANO, IDUSO, FONTE,"
                    " DESDOBRAMENTO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, VALOR)"
                    " VALUES (?, ?, 2024, 1, '500', ?, ?, ?, ?, ?)",
                    {l.Id * 10 + ++seq, l.Id, desdobramento, l.Liq, l.Numero, l.Entidade,
                     std::string(valor)});
        }
        sql("INSERT INTO CON_NOTA_FISCAL (ID, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO, LIQ_NUMERO,"
            " NOT_SERIE, NOT_NUMERO, NOT_VALOR_NOTA, ID_LIQUIDACAO) VALUES (9101, 1, 2024, 1, 2,"
            " 'A', 'NF-2002', 400, 5102)");
        // Payments: 400 of liquidation 1/1 (360 from the source, 40 withheld for the IRRF
        // account 901) and 300 of liquidation 2/1.
        const auto pagamento = [&](int AId, int ANumero, int AEmpenho, int AIdEmpenho, int AIdLiq,
                                   const char* AData, const char* AValor) {
            sql("INSERT INTO CON_PAGAMENTO (ID, ID_LIQUIDACAO, ID_EMPENHO, PAG_NUMERO, "
                "EMP_N_EMPENHO,"
                " LIQ_NUMERO, ENT_CODIGO, EXE_ANO, PAG_DATA, PAG_MES, PAG_VALOR)"
                " VALUES (?, ?, ?, ?, ?, 1, 1, 2024, ?, 1, ?)",
                {AId, AIdLiq, AIdEmpenho, ANumero, AEmpenho, std::string(AData),
                 std::string(AValor)});
        };
        pagamento(6101, 1, 1, 1101, 5101, "2024-01-25", "400");
        pagamento(6102, 2, 2, 1102, 5103, "2024-01-28", "300");
        const auto linha = [&](int AId, int APagamento, int ANumero, int AEmpenho,
                               const char* ATipo, int ACodReduzido, const char* AValor) {
            sql("INSERT INTO CON_PAGAMENTO_FONTE (ID, ID_PAGAMENTO, PAG_NUMERO, EMP_N_EMPENHO,"
                " EXE_ANO, ENT_CODIGO, LIQ_NUMERO, SEQ, TIPO, COC_CODIGO, IDUSO, FONTE,"
                " DESDOBRAMENTO, COD_REDUZIDO, VALOR) VALUES (?, ?, ?, ?, 2024, 1, 1, ?, ?, 11, 1,"
                " 500, 1, ?, ?)",
                {AId, APagamento, ANumero, AEmpenho, AId % 10, std::string(ATipo),
                 ACodReduzido ? TFieldValue(ACodReduzido) : TFieldValue(), std::string(AValor)});
        };
        linha(7101, 6101, 1, 1, "F", 0, "360");
        linha(7102, 6101, 1, 1, "E", 901, "40");
        linha(7103, 6102, 2, 2, "F", 0, "300");
        // Restos 77/2023 of creditor 21: liquidated 500 in January, 200 paid.
        sql("INSERT INTO CON_EMPENHO_RESTOS (ID, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO,"
            " CRE_CODIGO, DES_CODREDUZIDO, DES_ORGAO, DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO,"
            " DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2, DES_C3, DES_C4, DES_C5, DES_C6,"
            " FONTE_IDUSO, FONTE_RECURSOS, EMP_DATA, EMP_VALOR_PROCESSADO, TDESP_CODIGO)"
            " VALUES (4101, 2024, 1, 77, 2023, 21, 10, '02', '001', '04', '122', '0001', '2001',"
            " '3', '3', '90', '39', '00', '00', 1, '500', '2023-06-01', 500, 1)");
        sql("INSERT INTO CON_LIQUIDACAO_RESTOS (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO,"
            " ENT_CODIGO, EXE_ANO, EMP_ANO, LIQ_DATA, LIQ_VALOR, LIQ_PAGO, LIQ_HISTORICO)"
            " VALUES (4201, 4101, 1, 77, 1, 2024, 2023, '2024-01-18', 500, 200,"
            " 'Restos liquidado')");
        sql("INSERT INTO CON_LIQUIDACAO_RESTOS_FONTE (ID, ID_LIQUIDACAO, LIQ_NUMERO, EMP_N_EMPENHO,"
            " ENT_CODIGO, EXE_ANO, EMP_ANO, IDUSO, FONTE, DESDOBRAMENTO, VALOR) VALUES (4211, 4201,"
            " 1, 77, 1, 2024, 2023, 1, 500, 1, 500)");
        sql("INSERT INTO CON_NOTA_FISCAL_RESTOS (ID, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO,"
            " EXE_ANO, EMP_ANO, NOT_NUMERO, NOT_SERIE, ID_LIQUIDACAO, NOT_VALOR_NOTA)"
            " VALUES (4221, 1, 77, 1, 2024, 2023, 'NF-R77', 'B', 4201, 500)");
        sql("INSERT INTO CON_PAGAMENTO_RESTOS (ID, ID_EMPENHO, PAG_NUMERO, PAG_DATA, PAG_VALOR,"
            " EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_ANO) VALUES (4301, 4101, 5, '2024-01-22',"
            " 200, 77, 1, 2024, 2023)");
        sql("INSERT INTO CON_PAGAMENTO_RESTOS_LIQUIDACAO (ID, ID_PAGAMENTO, ID_EMPENHO, PAG_NUMERO,"
            " EMP_N_EMPENHO, EMP_ANO, EXE_ANO, ENT_CODIGO, SEQ, LIQ_NUMERO, IDUSO, FONTE,"
            " DESDOBRAMENTO, LIQ_VALOR) VALUES (4311, 4301, 4101, 5, 77, 2023, 2024, 1, 1, 1, 1,"
            " 500, 1, 200)");
        // The extra-budget account 901 and its movements (the third with an unknown creditor).
        sql("INSERT INTO CON_PLN_CONTAS_EXTRA (PNL_CODREDUZIDO, ENT_CODIGO, PNL_CODIGO_FORMATADO,"
            " PNL_DESCRICAO, PNL_TIPO) VALUES (901, 1, '2.1.8.8.1', 'IRRF a Recolher', 5)");
        const auto movimento = [&](int AId, int ANumero, const char* AData, const char* AValor,
                                   int ACredor, const char* AHistorico, bool AAnulado) {
            sql("INSERT INTO CON_LANC_MOVIMENTO_EXTRA (ID, ENT_CODIGO, EXE_ANO, MOV_NLANC, "
                "MOV_DATA,"
                " PNL_CODIGO, MOV_HISTORICO, MOV_VALOR, ORG_CODIGO, COD_CREDOR, DATA_ANULACAO,"
                " PAG_VALOR_ANULADO, ANU_MOTIVO) VALUES (?, 1, 2024, ?, ?, 901, ?, ?, 201, ?, ?, "
                "?, ?)",
                {AId, ANumero, std::string(AData), std::string(AHistorico), std::string(AValor),
                 ACredor, AAnulado ? TFieldValue(std::string("2024-01-29")) : TFieldValue(),
                 AAnulado ? TFieldValue(std::string(AValor)) : TFieldValue(),
                 AAnulado ? TFieldValue(std::string("Lançado em duplicidade")) : TFieldValue()});
        };
        movimento(8101, 1, "2024-01-26", "40", 21, "Recolhimento do IRRF de janeiro", false);
        movimento(8102, 2, "2024-01-27", "15", 22, "Recolhimento em duplicidade", true);
        movimento(8103, 3, "2024-01-27", "99", 99, "Movimento sem credor", false);
        // A revenue of forecast 10.000,00 on source 1500, 2.500,00 collected in January; the
        // bank account 11 of that source opening at 1.000,00.
        sql("INSERT INTO TBO_RECEITA (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, REO_DESCRICAO,"
            " REO_VALOR_PREV) VALUES (1301, 30, 1, 2024, 'IPTU', 10000)");
        sql("INSERT INTO TBO_RECEITA_FONTE (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, FONTE_IDUSO,"
            " FONTE_RECURSOS, PERC_FONTE) VALUES (1311, 30, 1, 2024, 1, '500', 100)");
        sql("INSERT INTO CON_LANC_RECEITA (ID, EXE_ANO, ENT_CODIGO, REO_CODIGO, REC_DATA, "
            "REC_VALOR,"
            " REC_NLANC) VALUES (1321, 2024, 1, 30, '2024-01-15', 2500, 1)");
        sql("INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, COC_CODIGO, ENT_CODIGO, EXE_ANO, "
            "FONTE_IDUSO,"
            " FONTE_RECURSOS, DESDOBRAMENTO_FONTE, SALDO_INICIAL) VALUES (1331, 11, 1, 2024, 1,"
            " '500', 1, 1000)");
        for (const auto& [id, operacao, valor, data] :
             std::vector<std::tuple<int, const char*, const char*, const char*>>{
                 {1341, "CD", "2500", "2024-01-15"},
                 {1342, "DB", "760", "2024-01-25"},
                 {1343, "CD", "300", "2023-12-31"}})
            sql("INSERT INTO CON_CC_LANCAMENTOS (ID, EXE_ANO, ENT_CODIGO, COC_CODIGO, FONTE_IDUSO,"
                " FONTE_RECURSOS, DESDOBRAMENTO_FONTE, CCL_OPERACAO, CCL_VALOR, CCL_DATA)"
                " VALUES (?, 2024, 1, 11, 1, '500', 1, ?, ?, ?)",
                {id, std::string(operacao), std::string(valor), std::string(data)});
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
            fs::temp_directory_path() /
            ("torvane-liq-" + std::to_string(getpid()) + "-" + std::to_string(++count) + ".pdf");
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

    // The arguments of the last call of the stand-in ANome.
    static std::string LastCall(const std::string& ANome) {
        const auto row = Session->Database()->GetValueFromSql(
            "SELECT FIRST 1 ARGUMENTOS FROM TORVANE_CHAMADAS_SUBSTITUTAS WHERE NOME = '" + ANome +
            "' ORDER BY ID DESC");
        return row.count("ARGUMENTOS") ? row.at("ARGUMENTOS").AsString() : std::string();
    }

    // Whether the stand-in ANome was called with exactly AArguments.
    static bool Called(const std::string& ANome, const std::string& AArguments) {
        const auto row = Session->Database()->GetValueFromSql(
            "SELECT COUNT(*) AS N FROM TORVANE_CHAMADAS_SUBSTITUTAS WHERE NOME = '" + ANome +
            "' AND ARGUMENTOS = '" + AArguments + "'");
        return row.count("N") && row.at("N").AsInteger() > 0;
    }

    static size_t Count(const std::string& AText, const std::string& AWhat) {
        size_t n = 0;
        for (size_t at = AText.find(AWhat); at != std::string::npos; at = AText.find(AWhat, at + 1))
            ++n;
        return n;
    }

    static void Expect(const std::string& AText, const std::vector<const char*>& AListed,
                       const std::vector<const char*>& ALeft, const std::string& AWhat) {
        for (const char* t : AListed)
            EXPECT_NE(AText.find(t), std::string::npos) << AWhat << ": " << t << "\n" << AText;
        for (const char* t : ALeft)
            EXPECT_EQ(AText.find(t), std::string::npos) << AWhat << ": " << t << "\n" << AText;
    }
};

const TJson kJaneiro = {{"dataInicial", "01/01/2024"}, {"dataFinal", "31/01/2024"}};

TJson Body(int ATag, const TJson& AMore = TJson::object()) {
    TJson body = {{"tagRelatorio", ATag}};
    body.update(kJaneiro);
    if (AMore.is_object())
        body.update(AMore);
    return body;
}

TEST_F(LiquidationReportsTest, LiquidationsToPayListEachCommitmentWithItsLiquidations) {
    // The defaults: the year's commitments only, with history, no payments (the empty call
    // gets its eighth argument).
    const std::string padrao = Text(Body(158));
    Expect(padrao,
           {"Relação de Liquidações a Pagar", "Empenho 1", "Empenho 2", "Empenho 3",
            "Construtora Liquida", "Primeira medição da obra",
            "Histórico:", "Credor Não Identificado"},
           {"Restos 77/2023", "Pagamento 1 em", "Entidade 1 -"}, "padrão");
    EXPECT_EQ(LastCall("CON_SEL_PAG_CRED"), "0,1999,0,1999,1999-01-01,1999-12-31,0,N");
    // Analytic: each liquidation its own payments, the payment of liquidation 1/1 once.
    const std::string pagos = Text(Body(158, {{"sintetico", 1}}));
    EXPECT_EQ(Count(pagos, "Pagamento 1 em 25/01/2024"), 1u) << pagos;
    EXPECT_EQ(Count(pagos, "Pagamento 2 em 28/01/2024"), 1u) << pagos;
    EXPECT_NE(LastCall("CON_SEL_PAG_CRED").find(",N"), std::string::npos);
    // Restos: their own liquidations, invoices read only when asked.
    const std::string restos = Text(Body(158, {{"tEmpRelatorio", 1}, {"sintetico", 1}}));
    Expect(restos, {"Restos 77/2023", "Restos liquidado", "Pagamento 5 em 22/01/2024"},
           {"Empenho 1", "NF-R77"}, "restos");
    Expect(Text(Body(158, {{"tEmpRelatorio", 1}, {"exibeNFLiquidacao", "S"}})), {"NF-R77"}, {},
           "restos com notas");
    // Invoices: plain under the commitment's liquidation; grouped by split, one line per split.
    Expect(padrao, {"Nota fiscal NF-2002 série A"}, {}, "notas simples");
    const std::string agrupadas =
        Text(Body(158, {{"exibeNFLiquidacao", "S"}, {"separarfonterecursos", "S"}}));
    EXPECT_EQ(Count(agrupadas, "Nota fiscal NF-2002"), 2u) << agrupadas;
    Expect(agrupadas, {"250,00", "150,00", "Desdobramento 2"}, {}, "notas por desdobramento");
    // Consolidated over two entities: each entity's commitments under it, each asked alone.
    const std::string consolidado =
        Text(Body(158, {{"consolidado", 1}, {"strentidadesselecionadas", "1,2"}}));
    Expect(consolidado,
           {"Entidade 1 -", "Entidade 2 - Câmara de Teste", "Material da câmara",
            "Fornecedor da Câmara"},
           {}, "consolidado");
    EXPECT_EQ(LastCall("SP_REL_LIQ_APAGAR").rfind("2,2024,", 0), 0u)
        << LastCall("SP_REL_LIQ_APAGAR");
    EXPECT_NE(LastCall("SP_REL_LIQ_APAGAR").find(",0,,1,2,,0,L"), std::string::npos)
        << LastCall("SP_REL_LIQ_APAGAR");
}

// An invoice whose liquidation has two splits, in an exercise of its own: a print split by
// source shows its part of each split, any other its own value. The history prints whole, also
// where the customer's column holds more than this install's (4000 characters).
TEST_F(LiquidationReportsTest, LiquidationsToPayPrintTheInvoiceAndTheHistoryWhole) {
    auto db = Session->Database();
    db->ExecuteSql("ALTER TABLE CON_LIQUIDACAO ALTER COLUMN LIQ_HISTORICO TYPE VARCHAR(4000)");
    std::string historico;
    for (int i = 1; i <= 200; ++i) {
        char item[16];
        std::snprintf(item, sizeof item, "item%03d ", i);
        historico += item;
    }
    for (const std::string& sql : std::vector<std::string>{
             "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
             " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2,"
             " DES_C3, DES_C4, DES_C5, DES_C6, FONTE_IDUSO, FONTE_RECURSOS, CAT_CODREDUZIDO,"
             " DES_VALOR_FIXA) VALUES (611, 1, 2025, 10, '02', '001', '04', '122', '0001', '2001',"
             " '3', '3', '90', '39', '00', '00', 1, '500', 7, 5000)",
             "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CRE_CODIGO,"
             " DES_CODREDUZIDO, ID_DESPESA, EMP_DATA, EMP_VALOR, TDESP_CODIGO, EMP_TIPO_EMPENHO,"
             " EMP_HISTORICO) VALUES (1201, 7, 1, 2025, 21, 10, 611, '2025-01-05', 1000, 1, 1,"
             " 'Obra da praça')",
             "INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO,"
             " EXE_ANO, LIQ_DATA, LIQ_MES, LIQ_VALOR, LIQ_PAGO, LIQ_HISTORICO) VALUES (5201, 1201,"
             " 1, 7, 1, 2025, '2025-01-10', 1, 1000, 0, '" + historico + "')",
             "INSERT INTO CON_LIQUIDACAO_FONTE (ID, ID_LIQUIDACAO, EXE_ANO, IDUSO, FONTE,"
             " DESDOBRAMENTO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, VALOR) VALUES (52011, 5201,"
             " 2025, 1, '500', 0, 1, 7, 1, 600)",
             "INSERT INTO CON_LIQUIDACAO_FONTE (ID, ID_LIQUIDACAO, EXE_ANO, IDUSO, FONTE,"
             " DESDOBRAMENTO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO, VALOR) VALUES (52012, 5201,"
             " 2025, 1, '500', 3, 1, 7, 1, 400)",
             "INSERT INTO CON_NOTA_FISCAL (ID, ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO, LIQ_NUMERO,"
             " NOT_SERIE, NOT_NUMERO, NOT_VALOR_NOTA, ID_LIQUIDACAO) VALUES (9201, 1, 2025, 7, 1,"
             " 'A', '7002', 1000, 5201)"})
        db->ExecuteSql(sql);
    const std::map<std::string, std::string> ano = {{"exercicio", "2025"}};
    const TJson janeiro = {{"dataInicial", "01/01/2025"}, {"dataFinal", "31/01/2025"},
                           {"exibeNFLiquidacao", "S"}};
    // The lines of the invoice (pdftotext keeps each printed line).
    const auto linhas = [](const std::string& AText) {
        std::vector<std::string> found;
        std::istringstream lines(AText);
        for (std::string line; std::getline(lines, line);)
            if (line.find("Nota fiscal 7002 série A") != std::string::npos)
                found.push_back(line);
        return found;
    };
    struct TCaso {
        const char* Nome;
        TJson Filtro;
        std::vector<const char*> Valores;
    };
    for (const TCaso& c : std::vector<TCaso>{
             {"sem desdobramento", TJson::object(), {"1.000,00"}},
             {"por desdobramento", {{"separarfonterecursos", "S"}}, {"600,00", "400,00"}}}) {
        TJson filtro = Body(158, janeiro);
        filtro.update(c.Filtro);
        const std::string text = Text(filtro, ano);
        const std::vector<std::string> notas = linhas(text);
        ASSERT_EQ(notas.size(), c.Valores.size()) << c.Nome << "\n" << text;
        for (size_t i = 0; i < notas.size(); ++i)
            EXPECT_NE(notas[i].find(c.Valores[i]), std::string::npos) << c.Nome << ": " << notas[i];
    }
    // The whole history of 1600 characters, its last item too.
    const std::string text = Text(Body(158, janeiro), ano);
    Expect(text, {"Histórico: item001", "item130", "item199", "item200"}, {},
           "histórico inteiro");
}

TEST_F(LiquidationReportsTest, LiquidationsToPayTemplatesAndConditions) {
    // The template by consolidation, history and split: what each prints tells it apart.
    struct TModelo {
        int Consolidado;
        const char* Historico;
        const char* Separar;
        bool Entidade, ComHistorico, Desdobramento;
    };
    for (const TModelo& m : std::vector<TModelo>{{0, "S", "S", false, false, true},
                                                 {0, "S", "N", false, false, false},
                                                 {0, "N", "S", false, true, true},
                                                 {0, "N", "N", false, true, false},
                                                 {1, "S", "S", true, false, true},
                                                 {1, "S", "N", true, false, false},
                                                 {1, "N", "S", true, true, true},
                                                 {1, "X", "0", true, true, false}}) {
        const std::string text = Text(Body(158, {{"consolidado", m.Consolidado},
                                                 {"historico", m.Historico},
                                                 {"separarfonterecursos", m.Separar}}));
        const std::string caso = std::to_string(m.Consolidado) + m.Historico + m.Separar;
        EXPECT_EQ(text.find("Entidade 1 -") != std::string::npos, m.Entidade) << caso << text;
        EXPECT_EQ(text.find("Histórico:") != std::string::npos, m.ComHistorico) << caso << text;
        EXPECT_EQ(text.find("Desdobramento 1") != std::string::npos, m.Desdobramento)
            << caso << text;
    }
    // The filter's conditions on the commitments and liquidations.
    struct TCaso {
        const char* Nome;
        TJson Filtro;
        std::vector<const char*> Listed, Left;
    };
    const std::vector<TCaso> casos = {
        {"tEmpRelatorio 2 é do exercício", {{"tEmpRelatorio", 2}}, {"Empenho 1"}, {"Restos 77"}},
        {"tEmpRelatorio 0", {{"tEmpRelatorio", 0}}, {"Empenho 1"}, {"Restos 77"}},
        {"elemento 00 a 31 não filtra", {{"elem1", "00"}, {"elem2", "31"}}, {"Empenho 1"}, {}},
        {"elemento 40 a 99 não filtra", {{"elem1", "40"}, {"elem2", "99"}}, {"Empenho 1"}, {}},
        {"elemento 40 a 50", {{"elem1", "40"}, {"elem2", "50"}}, {}, {"Empenho 1", "Empenho 2"}},
        {"elemento 39", {{"elem1", "39"}, {"elem2", "39"}}, {"Empenho 1"}, {}},
        {"liqApagar", {{"liqApagar", "S"}}, {"Empenho 1", "À PAGAR"}, {"Maria Quitada"}},
        {"liqParcelaApagar",
         {{"liqParcelaApagar", "S"}},
         {"Primeira medição da obra", "Segunda medição da obra"},
         {"Serviço de limpeza"}},
        {"desdobramento 2 a 2",
         {{"desdobramento1", "2"}, {"desdobramento2", "2"}},
         {},
         {"Empenho 1"}},
        {"desdobramento 2 a 2 consolidado",
         {{"desdobramento1", "2"},
          {"desdobramento2", "2"},
          {"consolidado", 1},
          {"strentidadesselecionadas", "1,2"}},
         {"Entidade 1 -"},
         {"Empenho 1"}},
        {"por data de pagamento",
         {{"tipodataRelatorio", "P"}},
         {"Por Data de Pagamento", "Primeira medição da obra", "Serviço de limpeza"},
         {"Segunda medição da obra"}},
    };
    for (const TCaso& c : casos) Expect(Text(Body(158, c.Filtro)), c.Listed, c.Left, c.Nome);
    // The order: by creditor before the number when asked.
    const std::string numero = Text(Body(158));
    EXPECT_LT(numero.find("Maria Quitada"), numero.find("Credor Não Identificado")) << numero;
    const std::string credor = Text(Body(158, {{"ordemCredor", true}}));
    EXPECT_LT(credor.find("Credor Não Identificado"), credor.find("Maria Quitada")) << credor;
    // Numeric texts are refused before they reach a statement.
    for (const auto& [campo, valor] : std::vector<std::pair<const char*, const char*>>{
             {"elem1", "3x"}, {"desdobramento1", "1;2"}, {"contrato2", "9 or 1"}}) {
        const std::string refusal = Failure(Body(158, {{campo, valor}}));
        EXPECT_NE(refusal.find(std::string("Valor inválido para ") + campo + ": '" + valor + "'"),
                  std::string::npos)
            << refusal;
    }
}

TEST_F(LiquidationReportsTest, CreditorsWithAmountsToPay) {
    // From 1 January whatever the start sent: 1.000,00 liquidated less 400,00 paid.
    const std::string text =
        Text({{"tagRelatorio", 200}, {"dataInicial", "01/03/2024"}, {"dataFinal", "31/12/2024"}});
    Expect(text,
           {"Credores com Valores Liquidados a Pagar", "Construtora Liquida", "1.000,00", "400,00",
            "600,00", "Credor Não Identificado", "50,00"},
           {"Maria Quitada", "Fornecedor da Câmara"}, "credores");
    // Creditor 21's two liquidations still to pay, 200,00 and 400,00, its amount exact.
    EXPECT_TRUE(
        Called("REL_LIQUIDACAO_APAGAR_CREDOR", "1,2024,21,0,600.00,,1,,2024-01-01,2024-12-31"));
    EXPECT_NE(text.find("200,00"), std::string::npos) << text;
    const std::string consolidado = Text({{"tagRelatorio", 200},
                                          {"consolidado", 1},
                                          {"strentidadesselecionadas", "1,2"},
                                          {"dataFinal", "31/12/2024"}});
    Expect(consolidado, {"Fornecedor da Câmara", "Construtora Liquida"}, {"Maria Quitada"},
           "consolidado");
    Expect(Text({{"tagRelatorio", 200}, {"cred1", 22}, {"cred2", 23}}), {},
           {"Construtora Liquida", "Maria Quitada"}, "faixa de credores");
    const std::string refusal =
        Failure({{"tagRelatorio", 200}, {"consolidado", 1}, {"strentidadesselecionadas", "1;2"}});
    EXPECT_NE(refusal.find("Lista de entidades inválida: 1;2"), std::string::npos) << refusal;
}

TEST_F(LiquidationReportsTest, ChronologicalOrderOfPayment) {
    // The payments made, in the order their liquidations fell due.
    const std::string pagamentos = Text(Body(425));
    Expect(pagamentos,
           {"Ordem Cronológica de Pagamentos", "Maria Quitada", "Construtora Liquida", "30/01/2024",
            "10/02/2024", "900,00"},
           {}, "pagamentos");
    EXPECT_LT(pagamentos.find("30/01/2024"), pagamentos.find("10/02/2024")) << pagamentos;
    EXPECT_EQ(LastCall("SP_ORDEM_CRONOLOGICA_PAGAMENTO"),
              "2024,2024-01-01,2024-01-31,00,99,000,999,0,999999999,0,999999999,0000,9999,0,"
              "999999999,0,,1,");
    // The amounts still to pay: the paid liquidation is not there; 25/01 before 10/02.
    const std::string apagar = Text(Body(425, {{"tipoCons", 2}}));
    Expect(apagar,
           {"Ordem Cronológica de Liquidações a Pagar", "Construtora Liquida", "200,00", "950,00"},
           {"Maria Quitada"}, "a pagar");
    EXPECT_LT(apagar.find("25/01/2024"), apagar.find("10/02/2024")) << apagar;
    EXPECT_NE(Failure(Body(425, {{"dataFinal", "32/01/2024"}})).find("Data inválida '32/01/2024'"),
              std::string::npos);
}

TEST_F(LiquidationReportsTest, PaidAndLiquidatedExpense) {
    const std::string pago = Text(Body(40));
    Expect(pago,
           {"Boletim da Despesa Paga", "Construtora Liquida", "Maria Quitada", "RESTOS", "900,00"},
           {}, "despesa paga");
    const std::string liquidada = Text(Body(198));
    Expect(liquidada,
           {"Relação da Despesa Liquidada", "Construtora Liquida", "Maria Quitada", "1.850,00"},
           {"Fornecedor da Câmara"}, "liquidada");
    Expect(Text(Body(198, {{"consolidado", 1}, {"strentidadesselecionadas", "1,2"}})),
           {"Fornecedor da Câmara"}, {}, "liquidada consolidada");
    Expect(Text(Body(198, {{"liq1", 2}, {"liq2", 2}})), {"Construtora Liquida"}, {"Maria Quitada"},
           "liquidação 2");
    Expect(Text(Body(198, {{"empenhoReferente", "S"}})), {"Construtora Liquida"}, {"Maria Quitada"},
           "sem os de referência");
    const std::string porData = Text(Body(198, {{"quebra", 1}}));
    EXPECT_LT(porData.find("10/01/2024"), porData.find("15/01/2024")) << porData;
}

TEST_F(LiquidationReportsTest, DetailedWithholdings) {
    const std::string juridica = Text(Body(149, {{"tipoPessoa", "J"}}));
    Expect(juridica,
           {"Extrato Detalhado de Retenções", "Retenções de IRRF", "Construtora Liquida",
            "IRRF a Recolher", "40,00"},
           {}, "jurídica");
    Expect(Text(Body(149, {{"tipoPessoa", "F"}})), {}, {"Construtora Liquida"}, "física");
    EXPECT_NE(Failure(Body(149, {{"tipoPessoa", "X"}})).find("Valor inválido para TipoPessoa: 'X'"),
              std::string::npos);
    // The account and entry ranges as the statement sends them.
    struct TCaso {
        TJson Filtro;
        const char* Argumentos;
    };
    for (const TCaso& c : std::vector<TCaso>{
             {{{"conta1", "901"}}, "2024,1,1,0,999999999,901,999999999,0,0,"},
             {{{"recnlanc1", 7}}, "2024,1,1,0,999999999,0,0,7,9999999,"},
             {{{"conta1", "901"}, {"recnlanc1", 7}},
              "2024,1,1,0,999999999,901,999999999,7,9999999,"},
             {{}, "2024,1,1,0,999999999,0,999999999,0,9999999,"},
             {{{"consolidado", 1}, {"strentidadesselecionadas", "1,2"}}, "2024,1,99,"}}) {
        Text(Body(149, c.Filtro));
        EXPECT_EQ(LastCall("CON_EXTRATO_RETENCAO_DET").rfind(c.Argumentos, 0), 0u)
            << c.Filtro.dump() << ": " << LastCall("CON_EXTRATO_RETENCAO_DET");
    }
    EXPECT_NE(Failure(Body(149, {{"conta2", "9x"}})).find("Valor inválido para conta2: '9x'"),
              std::string::npos);
}

TEST_F(LiquidationReportsTest, FundingSourceComparisons) {
    // Expense per source: one group per source and split, by organ and unit only when asked.
    struct TCaso {
        TJson Filtro;
        bool Orgao;
    };
    for (const TCaso& c : std::vector<TCaso>{{{}, false},
                                             {{{"orgao1", "02"}}, true},
                                             {{{"quebra", 1}}, true},
                                             {{{"unidade1", "001"}, {"orgao1", "00"}}, true}}) {
        const std::string text = Text(Body(263, c.Filtro));
        EXPECT_NE(text.find("5.000,00"), std::string::npos) << c.Filtro.dump() << text;
        EXPECT_EQ(text.find("02.001") != std::string::npos, c.Orgao) << c.Filtro.dump() << text;
    }
    Text(Body(263, {{"separarfonterecursos", "S"}}));
    EXPECT_EQ(LastCall("FNTR_DESP_REALIZADA_AUTORIZADA"),
              "2024,2024-01-01,2024-01-31,0000,9999,,1,,1");
    Expect(Text(Body(271)),
           {"Comparativo da Receita Prevista e Arrecadada por Fonte", "10.000,00", "2.500,00",
            "7.500,00"},
           {}, "receita");
    // Balance before the period 1.300,00, 2.500,00 in, 760,00 out: 3.040,00.
    Expect(Text(Body(272)),
           {"Resumo Financeiro por Fonte", "1.300,00", "2.500,00", "760,00", "3.040,00"}, {},
           "resumo");
    EXPECT_NE(Failure(Body(272, {{"coc1", "1a"}})).find("Valor inválido para coc1: '1a'"),
              std::string::npos);
}

TEST_F(LiquidationReportsTest, BudgetCheckOfTheMatoGrossoCourt) {
    const std::string janeiro = Text({{"tagRelatorio", 87}, {"mes2", 0}});
    // The revenue collected in January beside its budget account, which no book holds here.
    Expect(janeiro, {"Verificação do Balanço Orçamentário", "Até o mês 1", "Receita realizada", "2.500,00"},
           {"Até o mês 12"}, "mes2 0");
    EXPECT_EQ(LastCall("CON_BO_TCE_MT"), "1,2024,1,0,,1,");
    Expect(Text({{"tagRelatorio", 87}}), {"Até o mês 12", "Despesa empenhada", "Despesa paga"}, {},
           "ano");
    EXPECT_EQ(LastCall("CON_BO_TCE_MT"), "1,2024,12,0,,1,");
}

TEST_F(LiquidationReportsTest, ExtraBudgetProcessCover) {
    const std::string extra = Text({{"tagRelatorio", 215}});
    Expect(extra,
           {"PROCESSO DA DESPESA EXTRA-ORÇAMENTÁRIA", "Recolhimento do IRRF de janeiro",
            "IRRF a Recolher", "Departamento de Vias", "Construtora Liquida",
            "Lançado em duplicidade"},
           {"INTRA", "Movimento sem credor"}, "extra");
    EXPECT_EQ(Count(extra, "Lançamento nº"), 2u) << extra;
    EXPECT_GE(Count(extra, "\f"), 2u) << extra;  // a page per movement
    Expect(Text({{"tagRelatorio", 215}, {"rec1", 2}, {"rec2", 2}}), {"Recolhimento em duplicidade"},
           {"Recolhimento do IRRF de janeiro"}, "faixa");
    // Intra-budget: title and accounts from the same tag; this chart has no intra accounts.
    const std::string intra = Text({{"tagRelatorio", 216}});
    Expect(intra, {"PROCESSO DA DESPESA INTRA-ORÇAMENTÁRIA"}, {"Recolhimento do IRRF"}, "intra");
}

}  // namespace liquidation_reports_tests
