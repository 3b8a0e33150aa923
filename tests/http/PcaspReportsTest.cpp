// The PCASP books and statements through the print job: each tag's call as its stand-in logged
// it (the filter's writes: tipo, the trial-balance kind, the month, the blanks), the journal,
// the trial balance and the checks over book lines saved in the books' tables, and the closing
// term.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace pcasp_tests {

namespace fs = std::filesystem;
using TJson = nlohmann::ordered_json;

class PcaspReportsTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        db->ExecuteSql("UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE)"
                       " VALUES (1, 1, 0) MATCHING (ENT_CODIGO)");
        db->ExecuteSql("UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (2, 'Câmara')"
                       " MATCHING (ENT_CODIGO)");
        // The chart of 2024: two patrimonial accounts, their group heads and one budget account.
        const auto conta = [&](const char* ACodigo, const char* AEspecificacao, const char* ASaldo) {
            db->ExecuteSql("UPDATE OR INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO,"
                           " EQUIVALENCIA, ESPECIFICACAO, TIPO_SALDO, TIPO_CONTA, NIVEL)"
                           " VALUES (2024, ?, '', 'N', ?, ?, 'A', 7) MATCHING (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO)",
                           {std::string(ACodigo), std::string(AEspecificacao), std::string(ASaldo)});
        };
        conta("111110100", "Caixa e bancos (F)", "D");
        conta("211110100", "Salários a pagar (P/F)", "C");
        conta("311000000", "Pessoal e encargos", "D");
        conta("311110100", "Vencimentos", "D");
        conta("621200000", "Receita realizada", "C");
    }

    static void Clear() {
        auto db = Session->Database();
        for (const char* table : {"CON_NCLIVROS_DIARIO_CTAS_SALDOP", "CON_NCLIVROS_DIARIO_CTAS_SALDOO",
                                  "CON_NCLIVROS_DIARIO_CTAS_SALDOC", "CON_NCLIVROS_DIARIO",
                                  "TORVANE_CHAMADAS_SUBSTITUTAS"})
            db->ExecuteSql(std::string("DELETE FROM ") + table);
    }

    // A book entry with its lines: AId is the book's key and its number shown to users.
    struct TLinha {
        const char* Tabela;  // P, O or C
        const char* Conta;
        const char* Saldo;   // D or C
        const char* Debito;
        const char* Credito;
    };
    static void Livro(int AId, int AMes, const char* AData, const char* AHistorico,
                      std::vector<TLinha> ALinhas, int AIdTabela = 1, int AEntidade = 1,
                      const char* AFinanceiro = "F") {
        auto db = Session->Database();
        db->ExecuteSql("INSERT INTO CON_NCLIVROS_DIARIO (ID_NCLIVRO, EXE_ANO, ENT_CODIGO, MES, DATA,"
                       " TABELA, ID_LIVROSEQ) VALUES (?, 2024, ?, ?, ?, 'CON_EMPENHO', ?)",
                       {AId, AEntidade, AMes, std::string(AData), AId});
        for (const TLinha& l : ALinhas)
            db->ExecuteSql(std::string("INSERT INTO CON_NCLIVROS_DIARIO_CTAS_SALDO") + l.Tabela +
                               " (ID_NCLIVRO, EXE_ANO, ENT_CODIGO, MES, MCC_DATA, ECTCE_CODIGO, HISTORICO,"
                               " TIPO_SALDO, DEBITO, CREDITO, DESCRICAO_TABELA, TIPO_CALCULO_FINANC,"
                               " TIPO_LIVRO, ID_TABELA) VALUES (?, 2024, ?, ?, ?, ?, ?, ?, ?, ?, 'Empenho', ?, ?, ?)",
                           {AId, AEntidade, AMes, std::string(AData), std::string(l.Conta),
                            std::string(AHistorico), std::string(l.Saldo), std::string(l.Debito),
                            std::string(l.Credito), std::string(AFinanceiro), std::string(l.Tabela),
                            AIdTabela});
    }

    struct TResult {
        int Status = -1;
        std::string Message;
        std::string Text;
    };

    static TResult Printed(const TJson& ABody, int AExercicio = 2024, int ACompetencia = 6) {
        httplib::Client client("127.0.0.1", Session->Server().Port);
        client.set_read_timeout(20, 0);
        client.set_bearer_token_auth(Session->Token());
        client.set_default_headers({{"entidade", "1"},
                                    {"idusuario", "1"},
                                    {"exercicio", std::to_string(AExercicio)},
                                    {"competencia", std::to_string(ACompetencia)}});
        const TAnswer launched = Answer(client.Post("/api/v1/torvane/contabil/print/", ABody.dump(),
                                                    "application/json"));
        EXPECT_EQ(launched.Status, 200) << launched.Body.dump();
        const TJson protocol = WaitProtocol(launched.Body["data"].value("id", ""));
        TResult result;
        result.Status = protocol.value("status", -1);
        const std::string file = protocol.value("responseContent", "");
        if (result.Status != 2) {
            result.Message = protocol.dump();
            return result;
        }
        httplib::Client files("127.0.0.1", Session->Server().Port);
        const auto got = files.Get("/api/v1/torvane/getFile?token=" + Session->Token() +
                                   "&arquivo=" + TLibFunctions::EncodeBase64(file));
        EXPECT_TRUE(got && got->status == 200);
        if (!got)
            return result;
        static int count = 0;
        const fs::path pdf = fs::temp_directory_path() /
                             ("torvane-pcasp-" + std::to_string(getpid()) + "-" + std::to_string(++count) + ".pdf");
        std::ofstream(pdf, std::ios::binary) << got->body;
        if (FILE* pipe = popen(("pdftotext -layout '" + pdf.string() + "' -").c_str(), "r")) {
            char buffer[4096];
            for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;) result.Text.append(buffer, n);
            pclose(pipe);
        }
        if (!std::getenv("TORVANE_TEST_KEEP_PDF"))
            fs::remove(pdf);
        return result;
    }

    static std::vector<std::string> Calls() {
        auto data = Session->Database()->GetDataSet(
            "SELECT NOME, COALESCE(ARGUMENTOS, '') AS A FROM TORVANE_CHAMADAS_SUBSTITUTAS ORDER BY ID");
        std::vector<std::string> calls;
        for (auto& rows = data->DataSet(); !rows.Eof(); rows.Next())
            calls.push_back(rows.ValueByName("NOME").AsString() + "(" + rows.ValueByName("A").AsString() + ")");
        return calls;
    }

    static TJson Body(int ATag, const TJson& AOptions = TJson::object()) {
        TJson body = {{"tagRelatorio", ATag}, {"titleRelatorio", "Relatório"},
                      {"dataInicial", "01/06/2024"}, {"dataFinal", "30/06/2024"}};
        if (AOptions.is_object())
            body.update(AOptions);
        return body;
    }

    static size_t At(const std::string& AText, const std::string& AWhat) {
        const size_t at = AText.find(AWhat);
        EXPECT_NE(at, std::string::npos) << AWhat << "\n" << AText;
        return at;
    }
};

// Every tag's first call as its stand-in logged it, and the captions of its template: the
// month from the competência, the entity rule, tipo flipped for the balance sheet, the
// trial-balance kinds, the blanks that become "T", "0" and 9999999999999, the header entity
// for annex 18 when none is selected.
TEST_F(PcaspReportsTest, EveryTagCallsItsSourceWithTheFilterItWrote) {
    struct TCase {
        int Tag;
        int Exercicio;
        TJson Options;
        std::string Call;
        std::vector<std::string> Texts;
    };
    const std::vector<TCase> cases = {
        {22, 2015, {}, "NCSP_LIVROS_RAZAO(2015, 0, 2024-06-01, 2024-06-30, 1, ,1,, 0, 0, 0000, 9999, 0, 0, 999999999)",
         {"LIVRO RAZÃO SINTÉTICO", "Período 01/06/2024 à 30/06/2024 - Mensal"}},
        {257, 2024, {{"sintetico", 1}, {"tipo", 1}, {"contatce1", "2"}, {"separarfonterecursos", "S"}},
         "NCSP_LIVROS_RAZAO(2024, 1, 2024-06-01, 2024-06-30, 2, ,1,, 0, 1, 0000, 9999, 0, 0, 999999999)",
         {"LIVRO RAZÃO SINTÉTICO POR FONTE DE RECURSOS", "Carga Inicial", "ABERTURA DE EXERCÍCIO - ANO: 2024"}},
        {63, 2015, {{"mes2", 0}}, "DCASP_BAL_ORC(1, 6, 2015, ,1,)", {"BALANÇO ORÇAMENTÁRIO", "até Junho"}},
        {259, 2024, {{"consolidado", 0}, {"strentidadesselecionadas", "1,2"}}, "DCASP_BAL_ORC(1, 12, 2024, ,1,)",
         {"BALANÇO ORÇAMENTÁRIO", "até Dezembro"}},
        {116, 2024, {{"consolidado", 1}, {"strentidadesselecionadas", " 1, 2 "}}, "DCASP_BAL_ORC(1, 12, 2024, ,1,2,)", {}},
        {66, 2016, {{"mes2", 3}}, "DCASP_BAL_FIN(1, 3, 2016, ,1,)", {"BALANÇO FINANCEIRO", "até Março"}},
        // tipo flipped: 0 → 1, 1 → 0, and 2 is read as 0 first.
        {67, 2024, {{"tipo", 0}}, "DCASP_BAL_PATR(1, 12, 2024, ,1,, 1, 0)", {"BALANÇO PATRIMONIAL", " - NORMAL"}},
        {258, 2024, {{"tipo", 1}, {"relEncerramento", 1}}, "DCASP_BAL_PATR(1, 12, 2024, ,1,, 0, 1)", {}},
        {258, 2024, {{"tipo", 2}, {"relEncerramento", 1}}, "DCASP_BAL_PATR(1, 12, 2024, ,1,, 1, 1)", {" - ENCERRAMENTO"}},
        {70, 2024, {{"descricaobalanco", true}}, "DCASP_VAR_PATR(1, 12, 2024, ,1,, 0)", {"DEMONSTRAÇÃO DAS VARIAÇÕES PATRIMONIAIS"}},
        {261, 2024, {}, "DCASP_VAR_PATR(1, 12, 2024, ,1,, 1)", {}},
        {262, 2015, {}, "DCASP_BAL_DFC(1, 12, 2015, ,1,)", {"DEMONSTRAÇÃO DOS FLUXOS DE CAIXA"}},
        {265, 2024, {}, "DCASP_COMPENSACAO(1, 12, 2024, ,1,)", {"CONTAS DE COMPENSAÇÃO"}},
        {266, 2024, {{"separarfonterecursos", "S"}}, "DCASP_SUP_DEF_FINANC_PATR(1, 12, 2024, ,1,, 0, 1)",
         {"SUPERÁVIT/DÉFICIT FINANCEIRO"}},
        {267, 2024, {}, "DCASP_BAL_ORC_ANEXO1(1, 12, 2024, ,1,)", {"RESTOS A PAGAR NÃO PROCESSADOS"}},
        {268, 2024, {}, "DCASP_BAL_ORC_ANEXO2(1, 12, 2024, ,1,)", {"RESTOS A PAGAR PROCESSADOS"}},
        {269, 2024, {}, "SP_TI_EVENTO_CONTABIL(2024, 1)", {"EVENTOS CONTÁBEIS"}},
        {270, 2024, {}, "NCSP_LIVROS_MCCT_NOTAS(01/01/2024, 2024-06-30, 2024, 0, ,1,, 0, 9999999999999, 0, 999999999)",
         {"NOTAS EXPLICATIVAS"}},
        {279, 2024, {{"mes2", 4}}, "DCASP_SUPERAVIT_FINANCEIRO(2024, 4, ,1,)", {"ATIVOS E PASSIVOS FINANCEIROS"}},
        // The trial-balance kinds: 0 the month, 1 the opening (month 1), 2 the budget (month 0,
        // kind -1), 3 the closing (December, kind 2); blanks are every book and every account.
        {280, 2024, {{"tipoBalancete", 0}, {"mes2", 5}, {"tiposistematce", " "}},
         "DCASP_BALANCETE(5, 2024, 0, ,1,, 0, N, 0)", {"BALANCETE CONTÁBIL", "Maio"}},
        {280, 2024, {{"tipoBalancete", 1}, {"tiposistematce", "P"}, {"demonstrarLiquidacao", 1}},
         "DCASP_BALANCETE(1, 2024, 1, ,1,, P, S, 0)", {"Janeiro"}},
        {280, 2024, {{"tipoBalancete", 2}}, "DCASP_BALANCETE(0, 2024, -1, ,1,, 0, N, 0)", {"BALANCETE CONTÁBIL"}},
        {280, 2024, {{"tipoBalancete", 3}, {"relEncerramento", 1}}, "DCASP_BALANCETE(12, 2024, 2, ,1,, 0, N, 1)",
         {"Dezembro ENCERRAMENTO"}},
        // The map reads month 0 unless tipo is 1.
        {349, 2024, {}, "NCSP_RELACAO_MAPA(2024, 0, ,1,)", {"MAPA DE CONTROLE"}},
        {349, 2024, {{"tipo", 1}, {"mes2", 7}}, "NCSP_RELACAO_MAPA(2024, 7, ,1,)", {}},
        {369, 2024, {}, "NCSP_INCONSISTENCIA_DDR(12, 2024, ,1,)", {"DESTINAÇÃO DE RECURSOS"}},
        {370, 2024, {}, "NCSP_INCONSISTENCIA_72X82114(2024, 12, ,1,, 1)", {"7.2 X 8.2.1.1.4"}},
        {375, 2024, {{"relEncerramento", 1}}, "NCSP_INCONSISTENCIA_DDR_FONTE(2024, 1, 12, 1)",
         {"CONTROLE POR FONTE"}},
        {378, 2024, {}, "NCSP_INCONSISTENCIA_ANEXO17(2024, 12, ,1,, 1)", {"ANEXO 17 X CONTABILIZADO"}},
        {422, 2024, {}, "SP_LRF_BG_ANEXO17_DETALHE(2024, ,1,, 12, webserver)", {"ANEXO 18 - DETALHADO"}},
        {422, 2024, {{"entidadeSelecionada", 2}}, "SP_LRF_BG_ANEXO17_DETALHE(2024, ,2,, 12, webserver)", {}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE("tag " + std::to_string(c.Tag) + " " + std::to_string(c.Exercicio) + " " + c.Options.dump());
        Clear();
        const TResult printed = Printed(Body(c.Tag, c.Options), c.Exercicio);
        ASSERT_EQ(printed.Status, 2) << printed.Message;
        const auto calls = Calls();
        ASSERT_FALSE(calls.empty());
        EXPECT_EQ(calls.front(), c.Call);
        for (const std::string& text : c.Texts) At(printed.Text, text);
    }
    // The second run of annex 17 against the books takes 2 as its last argument.
    const auto calls = [] {
        Clear();
        EXPECT_EQ(Printed(Body(378)).Status, 2);
        return Calls();
    }();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "NCSP_INCONSISTENCIA_ANEXO17(2024, 12, ,1,, 2)"), calls.end());
}

// A list not of codes is refused before any statement.
TEST_F(PcaspReportsTest, EntityListOfCodesOnly) {
    Clear();
    const TResult printed = Printed(Body(259, {{"consolidado", 1}, {"strentidadesselecionadas", "1;2"}}));
    EXPECT_EQ(printed.Status, 4);
    EXPECT_NE(printed.Message.find("Lista de entidades inválida: 1;2"), std::string::npos) << printed.Message;
    EXPECT_TRUE(Calls().empty());
}

}  // namespace pcasp_tests
