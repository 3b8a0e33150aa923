// The bank book of a small year entered through the API: a revenue entry and its restitution, a
// liquidation with a budget withholding whose receipt row names no source, its payment and a
// payment annulment. The annulments write their bank rows and their deletes remove them, the
// withholding's receipt takes its revenue item's source, and the bank statement, the daily
// bulletin of two days and the balances by source print what the identity gives (opening +
// receipts - payments, annulments included).
#include <gtest/gtest.h>
#include <httplib.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "Session.hpp"

namespace bank_book_of_annulments_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/";

class BankBookOfAnnulmentsTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        auto db = Session->Database();
        // The registers the documents name: an organ, a creditor, a bank account with its opening
        // balance on source 1.500, and a revenue item whose money is of that source.
        for (const char* sql :
             {"INSERT INTO TBO_PROJAT (PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
              " VALUES (1, 2024, '2001', 'Manutenção')",
              "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
              " ORG_DESCRICAO) VALUES (10, 1, 2024, 1, '02', '01', 'Secretaria')",
              "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
              " VALUES (10, 'Papelaria', 'J', '11222333000181')",
              "INSERT INTO CON_BANCO (BAN_CODIGO, BAN_NOME, FEBRABAN) VALUES (7, 'Banco Sete',"
              " '001')",
              "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, BAN_CODIGO,"
              " CONTA_UNIDADEGESTORA, PCASP_CODIGO) VALUES (3, 1, 'Movimento', 7, 'S', '11111190000')",
              "INSERT INTO CON_TIPO_DESPESA (TDES_CODIGO, TDES_DESCRICAO) VALUES (1, 'Ordinário')",
              "INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, EXE_ANO, ENT_CODIGO, COC_CODIGO,"
              " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO,"
              " DESTREC_CODIGO, SALDO_INICIAL) VALUES (1, 2024, 1, 3, 1, '500', 0, 1, 500,"
              " '0000000', 10000)",
              "INSERT INTO TBO_RECEITA (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, REO_CATECONOMICA,"
              " REO_FONTE, REO_SUBFONTE, REO_RUBRICA, REO_ALINEA, REO_SUBALINEA, REO_SUBALINEA1,"
              " REO_SUBALINEA2, REO_DESCRICAO, REO_ANAL) VALUES (9701, 71, 1, 2024, '1', '1', '1', '2', '5',"
              " '0', '1', '0', 'ISS', 'S')",
              "INSERT INTO TBO_RECEITA_FONTE (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO,"
              " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, PERC_FONTE, DRGRP_CODIGO,"
              " DRESP_CODIGO, DESTREC_CODIGO) VALUES (9711, 71, 1, 2024, 1, '500', 0, 100, 1, 500,"
              " '0000000')",
              "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0)"
              " MATCHING (ENT_CODIGO)"})
            db->ExecuteSql(sql);
        const TJson appropriation = {
            {"exeAno", 2024}, {"entCodigo", 1}, {"desCodreduzido", 201}, {"desOrgao", "02"},
            {"desUnidade", "01"}, {"desFuncao", "04"}, {"desSubfuncao", "122"},
            {"desPrograma", "0001"}, {"desProjat", "2001"}, {"desC1", "3"}, {"desC2", "3"},
            {"desC3", "90"}, {"desC4", "30"}, {"desC5", "00"}, {"desC6", "00"},
            {"desCaracterizacao", "Material"}, {"fonteIduso", 1}, {"fonteRecursos", "500"},
            {"desdobramentoFonte", 0}, {"drgrpCodigo", 1}, {"drespCodigo", 500},
            {"destrecCodigo", "0000000"}, {"desValorFixa", 100000}, {"reoEstmesTotal", 100000},
            {"reoEstmes1", 100000}, {"idOrgao", 10}};
        const TAnswer saved = Answer(
            Session->Client().Put(kRoot + "despesa/", appropriation.dump(), "application/json"));
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    }

    static httplib::Headers Context() { return {{"exercicio", "2024"}, {"competencia", "3"}}; }
    static TJson Post(const std::string& APath, const TJson& ABody) {
        const TAnswer a =
            Answer(Session->Client().Post(kRoot + APath, Context(), ABody.dump(), "application/json"));
        EXPECT_EQ(a.Status, 200) << APath << " " << a.Body.dump() << Session->Server().Console();
        return a.Body.value("data", TJson());
    }
    static TAnswer Delete(const std::string& APath) {
        return Answer(Session->Client().Delete(kRoot + APath, Context()));
    }
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    // The bank rows tied to the journal entry of the row AId of ATable: operation, value and
    // source of each, in their order.
    static std::string BankRowsOf(const std::string& ATable, int AId) {
        return Text("SELECT LIST(R, ' | ') FROM (SELECT C.CCL_OPERACAO || ' ' || C.CCL_VALOR ||"
                    " ' ' || COALESCE(C.FONTE_IDUSO || '.' || C.FONTE_RECURSOS, 'sem fonte') AS R"
                    " FROM CON_CC_LANCAMENTOS C JOIN " + ATable + " D ON D.ID_LVRDIARIO ="
                    " C.ID_LVRDIARIO WHERE D.ID = " + std::to_string(AId) +
                    " AND C.COC_CODIGO = 3 ORDER BY C.ID)");
    }
    // The balance of account 3 by the identity: its opening, plus what came in, less what left.
    static std::string Identity() {
        return Text("SELECT CAST(CAST(10000 + SUM(IIF(CCL_OPERACAO = 'CD', CCL_VALOR, -CCL_VALOR))"
                    " AS NUMERIC(18,2)) AS VARCHAR(20)) FROM CON_CC_LANCAMENTOS"
                    " WHERE COC_CODIGO = 3 AND EXE_ANO = 2024");
    }

    // A print of ABody for March, the PDF's text.
    static std::string Printed(const TJson& ABody) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(30, 0);
        client.set_bearer_token_auth(Session->Token());
        client.set_default_headers(
            {{"entidade", "1"}, {"idusuario", "1"}, {"exercicio", "2024"}, {"competencia", "3"}});
        const TAnswer launched = Answer(client.Post(kRoot + "print/", ABody.dump(), "application/json"));
        EXPECT_EQ(launched.Status, 200) << launched.Body.dump();
        const TJson protocol = WaitProtocol(launched.Body["data"].value("id", ""));
        EXPECT_EQ(protocol.value("status", -1), 2) << protocol.dump() << Session->Server().Console();
        if (protocol.value("status", -1) != 2)
            return "";
        const auto file = client.Get("/api/v1/torvane/getFile?token=" + Session->Token() +
                                     "&arquivo=" +
                                     TLibFunctions::EncodeBase64(protocol.value("responseContent", "")));
        EXPECT_TRUE(file && file->status == 200);
        if (!file)
            return "";
        const std::filesystem::path pdf = std::filesystem::temp_directory_path() /
                                          ("torvane-bank-book-" + std::to_string(getpid()) + ".pdf");
        std::ofstream(pdf, std::ios::binary) << file->body;
        std::string text;
        if (FILE* pipe = popen(("pdftotext -layout '" + pdf.string() + "' -").c_str(), "r")) {
            char buffer[4096];
            for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) text.append(buffer, n);
            pclose(pipe);
        }
        std::filesystem::remove(pdf);
        return text;
    }
    static bool Has(const std::string& AText, const std::string& APattern) {
        return std::regex_search(AText, std::regex(APattern));
    }

    static TJson Source(const char* AValueKey, double AValue) {
        return TJson{{"fonte", 500},      {"iduso", 1},           {"desdobramento", 0},
                     {"destrecCodigo", "0000000"}, {"drespCodigo", 500}, {"drgrpCodigo", 1},
                     {AValueKey, AValue}};
    }
};

TEST_F(BankBookOfAnnulmentsTest, AnnulmentsMoveTheBankBookAndEveryReportClosesOnTheIdentity) {
    // Revenue of 1.000,00 on 05/03 into account 3, and a restitution of 100,00 on 06/03.
    const TJson entry = Post(
        "lancreceita/",
        {{"recNlanc", 0}, {"idReceita", 9701}, {"reoCodigo", 71}, {"recData", "05/03/2024"},
         {"mesMes", 3}, {"recDia", 5}, {"recValor", 1000}, {"recHistorico", "ISS de março"},
         {"recTipo", "N"},
         {"receitaFinanceiro",
          TJson::array({{{"cocCodigo", 3}, {"cclValor", 1000}, {"fonteIduso", 1},
                         {"fonteRecursos", 500}, {"desdobramentoFonte", 0}, {"drgrpCodigo", 1},
                         {"drespCodigo", 500}, {"destrecCodigo", "0000000"}}})}});
    ASSERT_TRUE(entry.is_object());
    const TJson restitution = Post(
        "lancreceitaanulacao/",
        {{"ranuCodigo", 0}, {"idLancreceita", entry["id"]}, {"recNlanc", entry["recNlanc"]},
         {"ranuData", "06/03/2024"}, {"mesMes", 3}, {"ranuDia", 6}, {"ranuValor", 100},
         {"ranuHistorico", "Devolução ao contribuinte"},
         {"receitaFinanceiro",
          TJson::array({{{"seq", 0}, {"cocCodigo", 3}, {"fonteIduso", 1}, {"fonteRecursos", 500},
                         {"desdobramentoFonte", 0}, {"drgrpCodigo", 1}, {"drespCodigo", 500},
                         {"destrecCodigo", "0000000"}, {"valorAnulado", 100}}})}});
    ASSERT_TRUE(restitution.is_object());
    const int restitutionId = restitution["id"];
    EXPECT_EQ(BankRowsOf("CON_LANC_RECEITA_ANULACAO", restitutionId), "DB 100.00 1.500");

    // A commitment of 600,00, 500,00 of it liquidated on 16/03 with a withholding of 20,00 whose receipt row
    // names no source, paid on 17/03 (480,00) and 80,00 of the payment annulled on 18/03.
    const TJson commitment = Post(
        "empenho/", {{"empData", "15/03/2024"}, {"desCodreduzido", 201}, {"desSubelemento", "01"},
                     {"creCodigo", 10}, {"tdespCodigo", 1}, {"empHistorico", "Material"},
                     {"empValor", 600}, {"empRef", 8},
                     {"empenhoFonte", TJson::array({Source("valor", 600)})}});
    ASSERT_TRUE(commitment.is_object());
    const TJson withholding = {
        {"reoCodigo", 71}, {"recValor", 20}, {"cocCodigo", 3},
        {"receitaFinanceiro",
         TJson::array({{{"cclOperacao", "CD"}, {"cocCodigo", 3}, {"cclValor", 20}}})}};
    const TJson liquidation = Post(
        "liquidacao",
        {{"liqNumero", 0}, {"empNEmpenho", commitment["empNEmpenho"]},
         {"idEmpenho", commitment["id"]}, {"liqData", "16/03/2024"},
         {"liqDataatesto", "16/03/2024"}, {"liqMes", 3}, {"liqDia", 16}, {"liqValor", 500},
         {"liqHistorico", "Entrega de março"}, {"empTipoEmpenho", 1},
         {"notaFiscal", TJson::array({{{"notNumero", "1"}, {"notSerie", "A"},
                                       {"notObjeto", "Papel"}, {"notData", "16/03/2024"},
                                       {"notValorNota", 500}, {"notValorLiquido", 500},
                                       {"notValorDesconto", 0}, {"creCodigo", 10}}})},
         {"liquidacaoFonte", TJson::array({Source("valor", 500)})},
         {"receita_orcamentaria", TJson::array({withholding})}});
    ASSERT_TRUE(liquidation.is_object());
    EXPECT_EQ(Text("SELECT LIST(C.CCL_OPERACAO || ' ' || C.CCL_VALOR || ' ' ||"
                   " COALESCE(C.FONTE_IDUSO || '.' || C.FONTE_RECURSOS, 'sem fonte'), ' | ')"
                   " FROM CON_CC_LANCAMENTOS C JOIN CON_LANC_RECEITA R ON R.ID_LVRDIARIO ="
                   " C.ID_LVRDIARIO WHERE R.LIQ_NUMERO IS NOT NULL AND R.LIQ_NUMERO > 0"),
              "CD 20.00 1.500");

    TJson paying = Source("valor", 480);
    paying["tipo"] = "F";
    paying["cocCodigo"] = 3;
    const int number = commitment["empNEmpenho"];
    const TJson payment = Post(
        "pagamento",
        {{"id", 0}, {"empNEmpenho", number}, {"idEmpenho", commitment["id"]},
         {"liqNumero", liquidation["liqNumero"]}, {"idLiquidacao", liquidation["id"]},
         {"pagData", "17/03/2024"}, {"pagMes", 3}, {"pagDia", 17}, {"pagValor", 480},
         {"pagHistorico", "Pagamento de março"},
         {"op", TJson::array({{{"empNNumero", number}, {"exeAno", 2024}, {"opTipo", 0},
                               {"liqNumero", liquidation["liqNumero"]}}})},
         {"fontePagamento", TJson::array({paying})},
         {"financeiro", TJson::array({{{"cocCodigo", 3}, {"cclValor", 480}, {"fonteIduso", 1},
                                       {"fonteRecursos", 500}, {"desdobramentoFonte", 0},
                                       {"mesMes", 3}, {"docCodigo", 1}}})}});
    ASSERT_TRUE(payment.is_object());
    const TJson annulment = Post(
        "pagamento/anulacao/",
        {{"idPagamento", payment["id"]}, {"empNEmpenho", number},
         {"pagNumero", payment["pagNumero"]}, {"liqNumero", payment["liqNumero"]},
         {"dataAnulacao", "18/03/2024"}, {"mesAnulacao", 3}, {"pagValorAnulado", 80},
         {"panuMotivo", "Pagamento a maior"},
         {"pagamentoFonteAnul",
          TJson::array({{{"tipo", "F"}, {"cocCodigo", 3}, {"iduso", 1}, {"fonte", 500},
                         {"desdobramento", 0}, {"drgrpCodigo", 1}, {"drespCodigo", 500},
                         {"destrecCodigo", "0000000"}, {"anulado", 80}}})}});
    ASSERT_TRUE(annulment.is_object());
    const int annulmentId = annulment["id"];
    EXPECT_EQ(BankRowsOf("CON_PAGAMENTO_ANUL", annulmentId), "CD 80.00 1.500");

    // 10.000,00 + 1.000,00 - 100,00 + 20,00 - 20,00 (the withholding received and its payment)
    // - 480,00 + 80,00; every row of the account has a source, so the balances by source add up
    // to the account's.
    ASSERT_EQ(Identity(), "10500.00");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_CC_LANCAMENTOS WHERE COC_CODIGO = 3 AND"
                   " (FONTE_RECURSOS IS NULL OR FONTE_IDUSO IS NULL)"),
              "0");
    EXPECT_EQ(Text("SELECT CAST(SALDO AS VARCHAR(20)) FROM TORVANE_SALDO_CONTA(2024, 1, 3,"
                   " '2024-12-31')"),
              "10500.00");

    // The bank statement closes on it, and its balances by source give it too.
    const std::string statement = Printed(
        {{"tagRelatorio", 4}, {"titleRelatorio", "Extrato"}, {"dataInicial", "01/03/2024"},
         {"dataFinal", "31/03/2024"}, {"ban1", "000"}, {"ban2", "999"}, {"coc1", "000"},
         {"coc2", "999"}, {"contabilizacao", "N"}, {"separarfonterecursos", "N"},
         {"mesmafolha", "1"}, {"entidadeSelecionada", 1}, {"demonstraInvestimentoVinc", "N"},
         {"fonte1", "0"}, {"fonte2", "9999"}, {"desdobramento1", "0"},
         {"desdobramento2", "9999999"}, {"tipofonte", "P"}});
    EXPECT_TRUE(Has(statement, R"(18/03/2024[^\n]*80,00[^\n]*10\.500,00)")) << statement;
    EXPECT_TRUE(Has(statement, R"(06/03/2024[^\n]*100,00[^\n]*10\.900,00)")) << statement;

    // The daily bulletin of the restitution's day and of the annulment's day.
    for (const auto& [day, pattern] :
         std::vector<std::pair<int, std::string>>{
             {6, R"(6\s+11\.000,00\s+0,00\s+100,00\s+10\.900,00)"},
             {18, R"(18\s+10\.420,00\s+80,00\s+0,00\s+10\.500,00)"}}) {
        SCOPED_TRACE(day);
        const std::string bulletin =
            Printed({{"tagRelatorio", 14}, {"unificado", 0}, {"dia1", day}, {"dia2", day}});
        EXPECT_TRUE(Has(bulletin, pattern)) << bulletin;
    }

    // Their deletes take their bank rows out again, and the account is back where it was.
    TAnswer deleted = Delete("pagamento/anulacao/" + std::to_string(annulmentId));
    ASSERT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_CC_LANCAMENTOS WHERE CCL_OPERACAO = 'CD' AND"
                   " CCL_VALOR = 80"),
              "0");
    deleted = Delete("lancreceitaanulacao/" + std::to_string(restitutionId));
    ASSERT_EQ(deleted.Status, 200) << deleted.Body.dump();
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_CC_LANCAMENTOS WHERE CCL_OPERACAO = 'DB' AND"
                   " CCL_VALOR = 100"),
              "0");
    EXPECT_EQ(Identity(), "10520.00");
}

}  // namespace bank_book_of_annulments_tests
