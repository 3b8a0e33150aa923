// The treasury reports of one query through the print job: the bank accounts (201), the closed
// accounts (124), the transfers (90), the cheques (239), the advances' documents (206), the PASEP
// DARF (88), the debit notice (353), the payments due (381) and the month's revenue (11), over
// rows of the domain tables.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "Session.hpp"
#include "reports/budget_treasury/dao/TreasuryListsDAO.hpp"

namespace treasury_lists_tests {

using TJson = nlohmann::ordered_json;

class TreasuryListsTest : public testing_support::TSessionSuite {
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
        sql("UPDATE CON_ENTIDADE SET ENT_CNPJ = '11222333000181' WHERE ENT_CODIGO = 1");
        sql("UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (2, 'Câmara de Teste')"
            " MATCHING (ENT_CODIGO)");
        sql("INSERT INTO CON_BANCO (BAN_CODIGO, BAN_NOME, FEBRABAN) VALUES (1, 'Banco do Brasil',"
            " '001')");
        sql("INSERT INTO CON_AGENCIA (AGE_CODIGO, AGE_AGENCIA, AGE_NOME, BAN_CODIGO) VALUES (1,"
            " '1234-5', 'Agência Centro', 1)");
        sql("INSERT INTO PLANO_CONTASPCASP (ID, EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO, ESPECIFICACAO)"
            " VALUES (1, 2024, '111110201', 'MT', 'Bancos conta movimento')");
        for (const auto& [fonte, descricao] : std::vector<std::pair<const char*, const char*>>{
                 {"500", "Recursos livres"}, {"501", "Outros recursos livres"}})
            sql("INSERT INTO TBO_FONTERECURSOS (ID, EXE_ANO, IDUSO, COD_FONTE, COD_DESDOBRAMENTO,"
                " VERSAO_ESTADO, DESCRICAO) VALUES (?, 2024, 1, ?, 0, 'MT', ?)",
                {std::string(fonte) == "500" ? 1 : 2, std::string(fonte), std::string(descricao)});
        const auto conta = [&](int ACodigo, int AEntidade, const char* ADescricao,
                               TFieldValue AEncerramento, std::vector<const char*> AFontes) {
            sql("INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, COC_CONTA,"
                " BAN_CODIGO, AGE_CODIGO, PCASP_CODIGO, COC_DTENCERRAMENTO) VALUES (?, ?, ?, ?, 1,"
                " 1, '111110201', ?)",
                {ACodigo, AEntidade, std::string(ADescricao), "9" + std::to_string(ACodigo) + "-0",
                 AEncerramento});
            for (const char* fonte : AFontes)
                sql("INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, COC_CODIGO, ENT_CODIGO, EXE_ANO,"
                    " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, VERSAO_ESTADO,"
                    " DRGRP_CODIGO, DRESP_CODIGO) VALUES (?, ?, ?, 2024, 1, ?, 0, 'MT', 1, ?)",
                    {ACodigo * 10 + (std::string(fonte) == "500" ? 0 : 1), ACodigo, AEntidade,
                     std::string(fonte), std::stoi(fonte)});
        };
        conta(1, 1, "Movimento geral", TFieldValue(), {"500", "501"});
        conta(2, 1, "Encerrada em fevereiro", std::string("2024-02-28"), {"500"});
        conta(3, 1, "Encerrada no fim de fevereiro", std::string("2024-02-29"), {"500"});
        conta(4, 2, "Conta da Câmara", TFieldValue(), {"500"});
        // Bank postings: a transfer from account 1 to account 3, two cheques (one given back)
        // and the debit a notice is printed for.
        const auto posting = [&](int AId, int AConta, const char* AOperacao, const char* AValor,
                                 const char* AData, TFieldValue ACheque, int ANlanc, int ALvr,
                                 const char* AHistorico) {
            sql("INSERT INTO CON_CC_LANCAMENTOS (ID, EXE_ANO, ENT_CODIGO, CCL_VALOR, COC_CODIGO,"
                " FONTE_IDUSO, FONTE_RECURSOS, CCL_DATA, CCL_OPERACAO, CCL_NUMERO_CHEQUE,"
                " CCL_NLANC, ID_LVRDIARIO, CCL_HISTORICO, CCL_NUMERO_DOC) VALUES (?, 2024, 1, ?, ?,"
                " 1, '500', ?, ?, ?, ?, ?, ?, 'DOC-9')",
                {AId, std::string(AValor), AConta, std::string(AData), std::string(AOperacao),
                 ACheque, ANlanc, ALvr, std::string(AHistorico)});
        };
        posting(1, 1, "DB", "700", "2024-02-10", TFieldValue(), 1, 901, "Transferência");
        posting(2, 3, "CD", "700", "2024-02-10", TFieldValue(), 1, 901, "Transferência");
        posting(3, 1, "DB", "300", "2024-02-12", 1001, 2, 902, "Cheque ao fornecedor");
        posting(4, 1, "DB", "50", "2024-02-13", 1002, 3, 903, "Cheque devolvido");
        posting(5, 1, "CD", "50", "2024-02-14", 1002, 4, 904, "Estorno do cheque");
        posting(6, 1, "DB", "123.45", "2024-02-15", TFieldValue(), 77, 905, "Tarifa bancária");
        sql("INSERT INTO CON_TRANSFERENCIA (ID, TRANS_CODIGO, TRANS_TIPO, ENT_CODIGO, EXE_ANO,"
            " TRANS_DATA, TRANS_HISTORICO, TRANS_VALOR, ID_LVRDIARIO) VALUES (1, 5, 0, 1, 2024,"
            " '2024-02-10', 'Transferência entre contas', 700, 901)");
        sql("UPDATE CON_CONTA_CORRENTE_FONTE SET SALDO_INICIAL = 1000 WHERE ID = 10");
        sql("UPDATE CON_CC_LANCAMENTOS SET CCL_TICAGEM_DATA = '2024-02-28' WHERE ID = 2");
        // An advance accounted for with a receipt and a document numbered with letters.
        sql("INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME) VALUES (31, 'Servidor Viajante')");
        sql("INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CRE_CODIGO,"
            " EMP_DATA, EMP_VALOR) VALUES (41, 12, 1, 2024, 31, '2024-02-01', 500)");
        sql("INSERT INTO CON_EMPENHO_FONTE (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, IDUSO, FONTE,"
            " DESDOBRAMENTO, ID_EMPENHO, VALOR, DRGRP_CODIGO, DRESP_CODIGO) VALUES (46, 12, 1,"
            " 2024, 1, '500', 0, 41, 500, 1, 500)");
        sql("INSERT INTO CON_EMPENHO_CONTA_FONTE (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
            " COC_CODIGO, ID_EMPENHO) VALUES (47, 12, 1, 2024, 1, 41)");
        // A commitment paid from account 2 whose source was annulled in full.
        sql("INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, CRE_CODIGO,"
            " EMP_DATA, EMP_VALOR) VALUES (71, 13, 1, 2024, 31, '2024-02-02', 200)");
        sql("INSERT INTO CON_EMPENHO_FONTE (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, IDUSO, FONTE,"
            " DESDOBRAMENTO, ID_EMPENHO, VALOR, DRGRP_CODIGO, DRESP_CODIGO) VALUES (72, 13, 1,"
            " 2024, 1, '500', 0, 71, 200, 1, 500)");
        sql("INSERT INTO CON_EMPENHO_CONTA_FONTE (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
            " COC_CODIGO, ID_EMPENHO) VALUES (73, 13, 1, 2024, 2, 71)");
        sql("INSERT INTO CON_EMPENHO_ANULACAO (ID, ID_EMPENHO, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO,"
            " ANU_CODIGO, ANU_VALOR, ANU_DATA) VALUES (74, 71, 13, 1, 2024, 1, 200, '2024-02-03')");
        sql("INSERT INTO CON_EMPENHO_ANULACAO_FONTE (ID, ID_EMPENHO_ANUL, EXE_ANO, IDUSO, FONTE,"
            " DESDOBRAMENTO, ANU_CODIGO, EMP_N_EMPENHO, ENT_CODIGO, VALOR_ANULACAO) VALUES (75,"
            " 74, 2024, 1, '500', 0, 1, 13, 1, 200)");
        sql("INSERT INTO CON_LIQUIDACAO (ID, ID_EMPENHO, LIQ_NUMERO, EMP_N_EMPENHO, ENT_CODIGO,"
            " EXE_ANO, LIQ_VALOR) VALUES (42, 41, 1, 12, 1, 2024, 500)");
        sql("INSERT INTO CON_ADIANTAMENTO (ID, SOL_NUMERO, EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO,"
            " ADT_DATA, ADT_VALOR, DATA_PRESTACAO_CONTAS, ID_LIQUIDACAO) VALUES (43, 7, 2024, 1,"
            " 12, '2024-02-01', 500, '2024-02-20', 42)");
        const auto documento = [&](int AId, const char* ANumero, TFieldValue ATipo,
                                   const char* AValor) {
            sql("INSERT INTO CON_ADIANTAMENTO_DOC (ID, ID_ADIANTAMENTO, PCADDOC_NUMDOCUMENTO,"
                " PCADDOC_TIPODOCUMENTO, PCADDOC_CREDOR, VALOR) VALUES (?, 43, ?, ?, 'Hotel Bom"
                " Sono', ?)",
                {AId, std::string(ANumero), ATipo, std::string(AValor)});
        };
        documento(44, "123", 2, "180");
        documento(45, "NF-A", 7, "95.5");
        // February's revenue, a current revenue of which the PASEP is 1 %.
        sql("INSERT INTO TBO_RECEITA (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, REO_DESCRICAO,"
            " REO_CATECONOMICA, REO_FONTE) VALUES (51, 1, 1, 2024, 'IPTU', '1', '1')");
        sql("INSERT INTO CON_LANC_RECEITA (ID, EXE_ANO, ENT_CODIGO, ID_RECEITA, REC_DATA,"
            " REC_VALOR, MES_MES) VALUES (52, 2024, 1, 51, '2024-02-05', 12345, 2)");
        // A revenue entry of March in lot 9, an annulment of February's, and the revenue's
        // source.
        sql("INSERT INTO CON_LANC_RECEITA (ID, EXE_ANO, ENT_CODIGO, ID_RECEITA, REC_DATA,"
            " REC_VALOR, MES_MES, CDLOTE, REC_NLANC, REC_HISTORICO) VALUES (54, 2024, 1, 51,"
            " '2024-03-01', 100.10, 3, 9, 8, 'IPTU de março')");
        sql("INSERT INTO CON_LANC_RECEITA_ANULACAO (ID, RANU_CODIGO, ENT_CODIGO, EXE_ANO,"
            " RANU_DATA, RANU_VALOR, RANU_HISTORICO, ID_LANCRECEITA) VALUES (55, 1, 1, 2024,"
            " '2024-02-20', 345.67, 'Estorno de IPTU', 52)");
        sql("INSERT INTO TBO_RECEITA_FONTE (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, FONTE_IDUSO,"
            " FONTE_RECURSOS, DESDOBRAMENTO_FONTE) VALUES (56, 1, 1, 2024, 1, '500', 0)");
        // An investment of the pension regime and its movements of the exercise.
        sql("INSERT INTO CON_RPPS_INVESTIMENTO (ID, ENT_CODIGO, EXE_ANO, INVS_ANO,"
            " INVS_NUMINVESTIMENTO, DESCRICAO, COC_CODIGO_INV) VALUES (61, 1, 2024, 2023, 3,"
            " 'Fundo de renda fixa', 9)");
        for (const auto& [id, operacao, valor] : std::vector<std::tuple<int, int, const char*>>{
                 {62, 1, "10000"}, {63, 2, "2000"}, {64, 3, "500"}, {65, 4, "120.50"}, {66, -5, "20"}})
            sql("INSERT INTO CON_RPPS_INVEST_MOVIMENTACAO (ID, MOV_CODIGO, ENT_CODIGO, EXE_ANO,"
                " ID_INVESTIMENTO, INVAR_TIPOOPERACAO, INVAR_VALORTOTAL, INVAR_DATA) VALUES (?, ?,"
                " 1, 2024, 61, ?, ?, '2024-02-01')",
                {id, id, operacao, std::string(valor)});
        // The pension regime's amounts due of February.
        sql("INSERT INTO TI_TIPO_CONTRIBUICAO (TCONTRIB_CODIGO, TCONTRIB_DESCRICAO) VALUES (1,"
            " 'Contribuição patronal')");
        for (const auto& [codigo, valor, pago] : std::vector<std::tuple<int, const char*, const char*>>{
                 {1, "1000", "600"}, {2, "250", "250"}})
            sql("INSERT INTO CON_RPPS_VALOR_DEVIDO (CPD_CODIGO, EXE_ANO, ENT_CODIGO, CPD_DATA,"
                " TCONTRIB_CODIGO, CPD_VALOR, CPD_VALORPAGO, CPD_VALOR_ANUL, MES) VALUES (?, 2024, 1,"
                " '2024-02-10', 1, ?, ?, 0, 2)",
                {codigo, std::string(valor), std::string(pago)});
    }

    static TJson Body(int ATag, const TJson& AOptions = TJson::object()) {
        TJson body = {{"tagRelatorio", ATag},        {"titleRelatorio", ""},
                      {"dataInicial", "01/01/2024"}, {"dataFinal", "31/12/2024"},
                      {"exportType", "etPDF"}};
        body.update(AOptions);
        return body;
    }
    // The text of a print that must succeed, in February of 2024.
    static std::string Printed(const TJson& ABody) {
        const TPrinted printed = PrintIn(ABody);
        EXPECT_EQ(printed.Protocol.value("status", -1), 2) << ABody.dump() << printed.Protocol.dump();
        return printed.Text;
    }
    static TPrinted PrintIn(const TJson& ABody, const char* ACompetencia = "2") {
        auto client = Session->Client();
        client.set_default_headers({{"entidade", "1"},
                                    {"idusuario", "1"},
                                    {"exercicio", "2024"},
                                    {"competencia", ACompetencia}});
        const TAnswer launched =
            Answer(client.Post("/api/v1/torvane/contabil/print/", ABody.dump(), "application/json"));
        EXPECT_EQ(launched.Status, 200) << launched.Body.dump();
        TPrinted printed;
        printed.Protocol = WaitProtocol(launched.Body["data"].value("id", ""));
        const std::string path = printed.Protocol.value("responseContent", "");
        if (printed.Protocol.value("status", -1) != 2 || path.size() < 4 ||
            path.substr(path.size() - 4) != ".pdf")
            return printed;
        const auto file = client.Get("/api/v1/torvane/getFile?token=" + Session->Token() +
                                     "&arquivo=" + TLibFunctions::EncodeBase64(path));
        EXPECT_TRUE(file && file->status == 200);
        if (!file)
            return printed;
        static int count = 0;
        const std::filesystem::path pdf =
            std::filesystem::temp_directory_path() /
            ("torvane-lists-" + std::to_string(getpid()) + "-" + std::to_string(++count) + ".pdf");
        std::ofstream(pdf, std::ios::binary) << file->body;
        if (FILE* pipe = popen(("pdftotext -layout '" + pdf.string() + "' -").c_str(), "r")) {
            char buffer[4096];
            for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
                printed.Text.append(buffer, n);
            pclose(pipe);
        }
        if (!std::getenv("TORVANE_TEST_KEEP_PDF"))
            std::filesystem::remove(pdf);
        return printed;
    }
    static std::string LastCall(const std::string& AName) {
        auto rows = Session->Database()->GetDataSet(
            "SELECT FIRST 1 ARGUMENTOS FROM TORVANE_CHAMADAS_SUBSTITUTAS WHERE NOME = :NOME"
            " ORDER BY ID DESC",
            false);
        rows->addParameter("NOME", AName).open();
        TClientDataSet& data = rows->DataSet();
        return data.IsEmpty() ? std::string() : data.ValueByName("ARGUMENTOS").AsString();
    }
    static bool Has(const std::string& AText, const std::string& AWhat) {
        return AText.find(AWhat) != std::string::npos;
    }
};

// The bank accounts: once per source, the header entity's alone unless consolidated, and the
// accounts closed before the competência month's last day (29/02/2024) left out.
TEST_F(TreasuryListsTest, BankAccounts) {
    const std::string text = Printed(Body(201));
    for (const char* what : {"Relação de Conta-Correntes", "Movimento geral", "1500.0", "1501.0",
                             "Encerrada no fim de fevereiro", "111110201", "Agência", "001"})
        EXPECT_TRUE(Has(text, what)) << what << "\n" << text;
    EXPECT_FALSE(Has(text, "Encerrada em fevereiro")) << text;
    EXPECT_FALSE(Has(text, "Conta da Câmara")) << text;

    const std::string todas = Printed(
        Body(201, {{"contaencerradas", "1"}, {"consolidado", 1}, {"strentidadesselecionadas", "1,2"}}));
    EXPECT_TRUE(Has(todas, "Encerrada em fevereiro")) << todas;
    EXPECT_TRUE(Has(todas, "Conta da Câmara")) << todas;
    const std::string fonte = Printed(Body(201, {{"fonte1", "1501"}, {"fonte2", "1501"}}));
    EXPECT_FALSE(Has(fonte, "1500.0")) << fonte;
    EXPECT_TRUE(Has(fonte, "1501.0")) << fonte;
}

// Closed accounts, transfers, cheques and the advances' documents.
TEST_F(TreasuryListsTest, TreasuryLists) {
    const std::string encerradas = Printed(Body(124));
    EXPECT_TRUE(Has(encerradas, "Encerrada") || Has(encerradas, "92-0")) << encerradas;
    EXPECT_TRUE(Has(encerradas, "28/02/2024") && Has(encerradas, "29/02/2024")) << encerradas;
    EXPECT_FALSE(Has(encerradas, "91-0")) << encerradas;

    const std::string transf = Printed(Body(90));
    EXPECT_TRUE(Has(transf, "Transferência entre contas") && Has(transf, "700,00")) << transf;
    EXPECT_FALSE(Has(Printed(Body(90, {{"coc1", "2"}, {"coc2", "2"}})), "700,00"));
    EXPECT_TRUE(Has(Printed(Body(90, {{"coc1", "3"}, {"coc2", "3"}})), "700,00"));

    const std::string cheques = Printed(Body(239));
    EXPECT_TRUE(Has(cheques, "1001") && Has(cheques, "1002") && Has(cheques, "350,00")) << cheques;
    EXPECT_FALSE(Has(cheques, "Tarifa")) << cheques;
    const std::string um = Printed(Body(239, {{"numerocheque", "1001"}}));
    EXPECT_TRUE(Has(um, "1001") && !Has(um, "1002")) << um;
    const std::string anulados = Printed(Body(239, {{"chequeanulado", "1"}}));
    EXPECT_TRUE(Has(anulados, "1002") && !Has(anulados, "Cheque ao fornecedor")) << anulados;

    const std::string docs = Printed(Body(206));
    EXPECT_TRUE(Has(docs, "2-Recibo") && Has(docs, "Servidor Viajante") && Has(docs, "180,00"))
        << docs;
    EXPECT_FALSE(Has(docs, "NF-A")) << docs;
    const std::string letras =
        Printed(Body(206, {{"adiantdoc2", "99999999999999999999999999999999999999999999"}}));
    EXPECT_TRUE(Has(letras, "NF-A") && Has(letras, "9-Outro Documento")) << letras;
}

// The DARF, the debit notice and the payments due.
TEST_F(TreasuryListsTest, DarfNoticeAndPaymentsDue) {
    // The PASEP is 1 % of the month's revenue realised, net of what was given back.
    const std::string darf = Printed(Body(88));
    for (const char* what : {"DARF", "3703", "29/02/2024", "25/03/2024", "119,99",
                             "11.222.333/0001-81", "02 PERÍODO DE APURAÇÃO", "10 VALOR TOTAL"})
        EXPECT_TRUE(Has(darf, what)) << what << "\n" << darf;

    const std::string aviso = Printed(Body(353, {{"nlanc1", 77}}));
    for (const char* what : {"AVISO DE DÉBITO", "Tarifa bancária", "123,45", "1234-5", "91-0"})
        EXPECT_TRUE(Has(aviso, what)) << what << "\n" << aviso;

    const std::string sintetico = Printed(Body(381));
    EXPECT_TRUE(Has(sintetico, "1.250,00") && Has(sintetico, "400,00")) << sintetico;
    const std::string analitico = Printed(Body(381, {{"sintetico", 1}}));
    EXPECT_TRUE(Has(analitico, "1.000,00") && Has(analitico, "250,00")) << analitico;
    const std::string um = Printed(Body(381, {{"sintetico", 1}, {"cpdcodigo", 2}, {"cpdano", 2024}}));
    EXPECT_FALSE(Has(um, "1.000,00")) << um;
}

// A contribution due entered through the API, with its type, prints in the statement of the
// payments due.
TEST_F(TreasuryListsTest, AContributionDueEnteredPrints) {
    auto client = Session->Client();
    const TAnswer type = Answer(client.Post(
        "/api/v2/torvane/contabil/ti_tipo_contribuicao/",
        TJson{{"tcontribCodigo", 8}, {"tcontribDescricao", "Contribuição do servidor"}}.dump(),
        "application/json"));
    ASSERT_EQ(type.Status, 200) << type.Body.dump();
    const TAnswer due = Answer(client.Post(
        "/api/v2/torvane/contabil/con_rpps_valor_devido/",
        TJson{{"cpdCodigo", 9}, {"exeAno", 2024}, {"entCodigo", 1}, {"cpdData", "12/02/2024"},
              {"tcontribCodigo", 8}, {"cpdValor", 777.77}, {"cpdValorpago", 0}, {"mes", 2},
              {"cpdContribuicaocomp", "02/2024"}}
            .dump(),
        "application/json"));
    ASSERT_EQ(due.Status, 200) << due.Body.dump();
    const std::string analitico = Printed(Body(381, {{"sintetico", 1}, {"cpdcodigo", 9},
                                                    {"cpdano", 2024}}));
    EXPECT_TRUE(Has(analitico, "777,77")) << analitico;
    EXPECT_FALSE(Has(analitico, "1.000,00")) << analitico;
    Session->Database()->ExecuteSql("DELETE FROM CON_RPPS_VALOR_DEVIDO WHERE CPD_CODIGO = 9");
    Session->Database()->ExecuteSql("DELETE FROM TI_TIPO_CONTRIBUICAO WHERE TCONTRIB_CODIGO = 8");
}

// The financial balance by source at the month's end: the bank balance of the source, what the
// commitments still owe, the availability; the source's detail by the exercise's rule.
TEST_F(TreasuryListsTest, FinancialBalanceBySource) {
    const std::string fevereiro = Printed(Body(361, {{"mes2", 2}}));
    for (const char* what : {"1500.0000", "576,55", "500,00", "76,55", "1501.0000"})
        EXPECT_TRUE(Has(fevereiro, what)) << what << "\n" << fevereiro;
    const std::string janeiro = Printed(Body(361, {{"mes2", 1}, {"fonte1", "1500"},
                                                   {"fonte2", "1500"}}));
    EXPECT_TRUE(Has(janeiro, "1.000,00") && !Has(janeiro, "1501.0000")) << janeiro;
    EXPECT_EQ(LastCall("SP_SALDO_FINANCEIRO_FONTE"), "1, 2024, ,1,");

    const struct {
        int Exercicio;
        int Detalhe;
        const char* Texto;
    } cases[] = {{2022, 12, "012"},     {2022, 5, "005"},        {2023, 12, "1200"},
                 {2023, 1234567, "4567"}, {2024, 1, "1000"},     {2024, 1000001, "0001"}};
    for (const auto& c : cases) {
        auto rows = Session->Database()->GetDataSet(
            "SELECT " + TTreasuryListsDAO::DetalheFonte(c.Exercicio, "S.DESDOBRAMENTO") +
                " FROM (SELECT CAST(:D AS INTEGER) DESDOBRAMENTO FROM RDB$DATABASE) S",
            false);
        rows->addParameter("D", c.Detalhe).open();
        EXPECT_EQ(rows->DataSet().Value(0).AsString(), c.Texto) << c.Exercicio << " " << c.Detalhe;
    }
}

// The bank availability by source at the month's end, per entity: by source and account, by
// account and by source; the header entity's alone unless consolidated.
TEST_F(TreasuryListsTest, BankAvailabilityBySource) {
    const std::string text = Printed(Body(374, {{"mes2", 2}}));
    for (const char* what : {"Por fonte, banco, agência e conta", "Por conta", "Por fonte",
                             "-123,45", "700,00", "576,55", "Movimento geral", "1234-5"})
        EXPECT_TRUE(Has(text, what)) << what << "\n" << text;
    EXPECT_FALSE(Has(text, "Câmara de Teste")) << text;
    EXPECT_EQ(LastCall("SP_REL_DISP_BANCARIA_FONTE"), "2024, 2, ,1,");
    const std::string janeiro = Printed(Body(374, {{"mes2", 1}}));
    EXPECT_TRUE(Has(janeiro, "1.000,00") && !Has(janeiro, "576,55")) << janeiro;
    const std::string todas =
        Printed(Body(374, {{"mes2", 2}, {"consolidado", 1}, {"strentidadesselecionadas", "1,2"}}));
    EXPECT_TRUE(Has(todas, "Câmara de Teste")) << todas;
}

// The cash availability by source (the month from the competência when `mes2` is 0) and the
// detailed investment statement.
TEST_F(TreasuryListsTest, CashAvailabilityAndInvestments) {
    const std::string caixa = Printed(Body(389, {{"mes2", 0}}));
    for (const char* what : {"1500", "Recursos livres", "576,55", "1501"})
        EXPECT_TRUE(Has(caixa, what)) << what << "\n" << caixa;
    EXPECT_EQ(LastCall("SP_REL_DISPONIBILIDADE_BANCARIA"), "2024, 2, ,1,");
    const std::string invest = Printed(Body(401, {{"consolidado", 1},
                                                  {"strentidadesselecionadas", "1,2"}}));
    for (const char* what : {"Fundo de renda fixa", "10.000,00", "2.000,00", "500,00", "120,50",
                             "20,00", "11.600,50"})
        EXPECT_TRUE(Has(invest, what)) << what << "\n" << invest;
    EXPECT_EQ(LastCall("SP_INVESTIMENTO_SALDO_DETALHADO"), "2024, 1");
}

// The commitment control by bank account and source: the account's balance in the source (its
// opening 1.000,00 included, as the availability by source gives it) against what its
// commitments owe; the accounts without commitments only unless asked so.
TEST_F(TreasuryListsTest, CommitmentControlByAccountAndSource) {
    const std::string text = Printed(Body(421));
    for (const char* what : {"91-0", "-123,45", "500,00", "-623,45", "93-0", "700,00", "576,55"})
        EXPECT_TRUE(Has(text, what)) << what << "\n" << text;
    // Only the accounts that carry commitments: the fully annulled one of account 2 drops out.
    const std::string dinamico = Printed(Body(421, {{"bolfiltrochkdinamico", true}}));
    EXPECT_TRUE(Has(dinamico, "91-0") && !Has(dinamico, "93-0")) << dinamico;
    EXPECT_FALSE(Has(dinamico, "92-0")) << dinamico;
    const std::string fonte = Printed(Body(421, {{"fonte1", "1501"}, {"fonte2", "1501"}}));
    EXPECT_FALSE(Has(fonte, "500,00")) << fonte;
}

// The month's revenue: entries and annulments of the period with exact totals, by lot and by
// source.
TEST_F(TreasuryListsTest, RevenueOfTheMonth) {
    const std::string ano = Printed(Body(11));
    for (const char* what : {"Receitas arrecadadas", "IPTU de março", "Anulações de receita",
                             "Estorno de IPTU", "12.445,10", "345,67", "12.099,43"})
        EXPECT_TRUE(Has(ano, what)) << what << "\n" << ano;
    const std::string fevereiro =
        Printed(Body(11, {{"dataInicial", "01/02/2024"}, {"dataFinal", "29/02/2024"}}));
    EXPECT_TRUE(Has(fevereiro, "12.345,00") && Has(fevereiro, "11.999,33")) << fevereiro;
    EXPECT_FALSE(Has(fevereiro, "IPTU de março")) << fevereiro;
    const std::string lote = Printed(Body(11, {{"loteEmpenho1", 9}, {"loteEmpenho2", 9}}));
    EXPECT_TRUE(Has(lote, "100,10") && !Has(lote, "12.345,00")) << lote;
    const std::string fonte = Printed(Body(11, {{"separarfonterecursos", "S"},
                                                {"fonte1", "1500"}, {"fonte2", "1500"}}));
    EXPECT_TRUE(Has(fonte, "1500.0") && Has(fonte, "12.445,10")) << fonte;
    const std::string outra = Printed(Body(11, {{"separarfonterecursos", "S"},
                                                {"fonte1", "1501"}, {"fonte2", "1501"}}));
    EXPECT_FALSE(Has(outra, "IPTU")) << outra;
    EXPECT_TRUE(Has(outra, "0,00")) << outra;
}

// Every one of them as a spreadsheet too; values that are not what the statements take are
// refused.
TEST_F(TreasuryListsTest, FormatsAndRefusals) {
    for (int tag : {201, 124, 90, 239, 206, 361, 389, 401, 421, 88, 353, 381, 11, 374}) {
        const TPrinted printed = PrintIn(Body(tag, {{"exportType", "etXLS"}}));
        EXPECT_EQ(printed.Protocol.value("status", -1), 2) << tag << printed.Protocol.dump();
    }
    const std::vector<std::tuple<int, TJson, const char*>> refusals = {
        {201, {{"coc1", "1) or (1=1"}}, "Valor inválido para coc1: '1) or (1=1'"},
        {201, {{"consolidado", 1}, {"strentidadesselecionadas", "1) or (1=1"}},
         "Lista de entidades inválida: 1) or (1=1"},
        {201, {{"Classificacao1", "1'"}}, "Valor inválido para Classificacao1: '1''"},
        {239, {{"numerocheque", "x"}}, "Valor inválido para numero_Cheque: 'x'"},
        {90, {{"dataInicial", "31/02/2024"}}, "Data inválida '31/02/2024'"},
    };
    for (const auto& [tag, options, message] : refusals) {
        const TPrinted printed = PrintIn(Body(tag, options));
        EXPECT_EQ(printed.Protocol.value("status", -1), 4) << tag << options.dump();
        EXPECT_TRUE(Has(printed.Protocol.dump(), message)) << printed.Protocol.dump();
    }
}

}  // namespace treasury_lists_tests
