// The annual-accounts annex of the pension fund's investments (tag 327) over HTTP: the movements
// saved through their route print under the audit court's classification line of the
// investment's newest adjustment up to the exercise and under that line's parent, by kind of
// movement, with the balance they leave; an investment classified elsewhere, a later year's
// adjustment and another exercise's movements stay out.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "LegalPrint.hpp"

namespace pension_investments_annex_http_tests {

using TJson = nlohmann::ordered_json;

const std::string kMovimentos = "/api/v1/torvane/contabil/movimentacaoinvestimento/";

class PensionInvestmentsAnnexTest : public legal_print::TLegalSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (HasFatalFailure())
            return;
        auto db = Session->Database();
        // The registers a movement names: the investment type, two investments of 2023 with
        // their adjustments of 2024 (the first classified under line 2, the second under line
        // 5), the fund's accounts with their sources and the user.
        db->ExecuteSql(
            "INSERT INTO TI_TIPO_INVESTIMENTO (ID, EXE_ANO, TINV_CODIGO, TINV_DESCRICAO)"
            " VALUES (9801, 2024, 7, 'Fundo de renda fixa')");
        const std::string investment =
            "INSERT INTO CON_RPPS_INVESTIMENTO (ID, ENT_CODIGO, EXE_ANO, INVS_ANO,"
            " INVS_NUMINVESTIMENTO, TINV_CODIGO, DESCRICAO, ID_TIPOINVEST, REO_CODIGO,"
            " REC_PREV_ORIG_RECURSO, REC_PREV_TIPO_UG, REC_PREV_UG) VALUES ";
        db->ExecuteSql(investment +
                       "(9801, 1, 2023, 2023, 12, 7, 'Fundo RPPS', 9801, 71, 1, 2, '1')");
        db->ExecuteSql(investment +
                       "(9802, 1, 2023, 2023, 13, 7, 'Fundo DI', 9801, 71, 1, 2, '1')");
        const std::string adjustment =
            "INSERT INTO CON_RPPS_INVEST_AJUSTES (ID, ANO_MOVIMENTACAO, COC_CODIGO, ENT_CODIGO,"
            " EXE_ANO, ID_INVESTIMENTO, INVS_ANO, INVS_NUMINVESTIMENTO, PCASP_CODIGO, REO_CODIGO,"
            " TINV_CODIGO, VERSAO_ESTADO, ID_TCE) VALUES ";
        db->ExecuteSql(adjustment +
                       "(9801, 2024, 77, 1, 2023, 9801, 2023, 12, '98011', 71, 7, '', 2)");
        db->ExecuteSql(adjustment +
                       "(9802, 2024, 77, 1, 2023, 9802, 2023, 13, '98011', 71, 7, '', 5)");
        // An adjustment of a later year moves investment 12 to line 5: 2024 does not see it.
        db->ExecuteSql(adjustment +
                       "(9803, 2025, 77, 1, 2023, 9801, 2023, 12, '98011', 71, 7, '', 5)");
        db->ExecuteSql(
            "INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO, TIPO,"
            " ESPECIFICACAO) VALUES (2024, '98011', 'MS', 'A', 'Aplicações do RPPS')");
        for (const char* account : {"77", "78"})
            db->ExecuteSql(std::string("INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO,"
                                       " COC_DESCRICAO, PCASP_CODIGO) VALUES (") +
                           account + ", 1, 'Conta do RPPS', '11111190000')");
        db->ExecuteSql(
            "INSERT INTO CON_CONTA_CORRENTE_FONTE (COC_CODIGO, ENT_CODIGO, EXE_ANO, FONTE_IDUSO,"
            " FONTE_RECURSOS, DESDOBRAMENTO_FONTE, ATIVO) VALUES (77, 1, 2024, 1, '500', 0, 'S')");
        db->ExecuteSql(
            "INSERT INTO TBO_FONTERECURSOS (ID, EXE_ANO, IDUSO, COD_FONTE, COD_DESDOBRAMENTO,"
            " DESCRICAO, DESC_DESDOBRAMENTO) VALUES (9801, 2024, 1, '500', 0, 'Recursos do RPPS',"
            " 'Sem desdobramento')");
        db->ExecuteSql(
            "UPDATE OR INSERT INTO CON_SYS_USERS (USER_ID, USER_NAME, USER_NOME)"
            " VALUES (9801, 'ana', 'Ana Souza') MATCHING (USER_ID)");
        db->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0)"
            " MATCHING (ID)");
        for (const char* month : {"3", "0"})
            db->ExecuteSql(std::string("INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO,"
                                       " MES) VALUES (2024, 1, ") +
                           month + ")");
        // The audit court's classification of 2024: a group line and its child, and another.
        const struct {
            int Id, Linha, Pai;
            const char* Texto;
        } lines[] = {{9851, 1, 0, "Renda fixa"},
                     {9852, 2, 1, "Fundos de investimento em renda fixa"},
                     {9855, 5, 0, "Renda variável"}};
        for (const auto& l : lines)
            db->ExecuteSql(
                "INSERT INTO LRF_BG_ANEXO_ITENS (ID, EXE_ANO, ANEXO, TIPO_ANEXO, GRUPO, LINHA,"
                " LINHA_PAI, LINHA_FILHA, DESCRICAO) VALUES (?, 2024, 53, 3, 1, ?, ?, ?, ?)",
                {TFieldValue(l.Id), TFieldValue(l.Linha), TFieldValue(l.Pai),
                 TFieldValue(std::string(l.Pai > 0 ? "S" : "N")),
                 TFieldValue(std::string(l.Texto))});
    }

    // A movement of type ATipo and AValue of investment number ANumero, in March 2024; all but
    // a valuation or a devaluation move the money on one source row.
    static TJson Movement(int ATipo, double AValue, int ANumero = 12) {
        TJson sources = TJson::array();
        if (ATipo != 4 && ATipo != 5)
            sources.push_back({{"cocCodigo", 78},
                               {"fonteIduso", 1},
                               {"fonteRecursos", "500"},
                               {"desdobramentoFonte", 0},
                               {"drgrpCodigo", 1},
                               {"drespCodigo", 500},
                               {"destrecCodigo", "0000000"},
                               {"valor", AValue}});
        return TJson{{"movCodigo", 0},
                     {"idInvestimento", ANumero == 12 ? 9801 : 9802},
                     {"invsNuminvestimento", ANumero},
                     {"invsAno", 2023},
                     {"tinvCodigo", 7},
                     {"invarData", "10/03/2024"},
                     {"invarNumapr", 1},
                     {"invarAno", 2024},
                     {"invarTipooperacao", ATipo},
                     {"invarValortotal", AValue},
                     {"principal", 1},
                     {"mes", 3},
                     {"cocCodigo", 78},
                     {"usuario", ATipo < 0 ? TJson() : TJson(9801)},
                     {"movimentacaoFonte", sources}};
    }
    static void Save(const TJson& ABody) {
        auto client = Session->Client();
        const TAnswer saved =
            Answer(client.Post(kMovimentos, {{"exercicio", "2024"}, {"competencia", "3"}},
                               ABody.dump(), "application/json"));
        ASSERT_EQ(saved.Status, 200) << ABody.dump() << "\n" << saved.Body.dump();
    }
    // The amounts printed after ACaption on its line.
    static std::vector<std::string> Figures(const std::string& AText, const std::string& ACaption) {
        std::vector<std::string> figures;
        const size_t at = AText.find(ACaption);
        EXPECT_NE(at, std::string::npos) << ACaption << "\n" << AText;
        if (at == std::string::npos)
            return figures;
        const size_t from = at + ACaption.size();
        const std::string line = AText.substr(from, AText.find('\n', from) - from);
        static const std::regex number(R"(-?\d{1,3}(\.\d{3})*,\d\d)");
        for (std::sregex_iterator it(line.begin(), line.end(), number), end; it != end; ++it)
            figures.push_back(it->str());
        return figures;
    }
};

TEST_F(PensionInvestmentsAnnexTest, MovementsPrintUnderTheirClassificationAndItsParent) {
    // Investment 12: carried in with 1.000,00, then applied, redeemed, valued and devalued.
    for (const TJson& movement : {Movement(-2, 1000), Movement(2, 500), Movement(3, 200),
                                  Movement(4, 25.5), Movement(5, 10)})
        Save(movement);
    // Investment 13, classified under line 5: an application of its own.
    Save(Movement(2, 70, 13));
    // A movement of another exercise does not count.
    Session->Database()->ExecuteSql(
        "INSERT INTO CON_RPPS_INVEST_MOVIMENTACAO (MOV_CODIGO, EXE_ANO, ENT_CODIGO, INVS_ANO,"
        " INVS_NUMINVESTIMENTO, TINV_CODIGO, INVAR_TIPOOPERACAO, INVAR_DATA, INVAR_VALORTOTAL,"
        " MES) VALUES (1, 2023, 1, 2023, 12, 7, 2, '2023-05-02', 999, 5)");

    const TResult court = Printed({{"tagRelatorio", 327},
                                   {"titleRelatorio", "Anexo 53"},
                                   {"dataInicial", "01/01/2024"},
                                   {"dataFinal", "31/12/2024"},
                                   {"mes1", 1},
                                   {"mes2", 12},
                                   {"entidadeSelecionada", 1},
                                   {"exportType", "etPDF"}});
    ASSERT_EQ(court.Status, 2) << court.Message;
    EXPECT_EQ(court.Text.find("sua impressão"), std::string::npos) << court.Text;
    const std::vector<std::string> fund = {"1.000,00", "500,00", "200,00",
                                           "25,50",    "10,00",  "1.315,50"};
    const struct {
        const char* Line;
        std::vector<std::string> Printed;
    } cases[] = {
        {"Fundos de investimento em renda fixa", fund},
        {"Renda fixa", fund},
        {"Renda variável", {"0,00", "70,00", "0,00", "0,00", "0,00", "70,00"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Figures(court.Text, c.Line), c.Printed) << c.Line << "\n" << court.Text;
}

}  // namespace pension_investments_annex_http_tests
