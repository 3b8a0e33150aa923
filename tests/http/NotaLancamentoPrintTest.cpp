// The printed PCASP journal note (report tag 278) through "print/" and the report job: the notes
// of the number range with their lines, linked to their note by its id.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace nota_lancamento_print_tests {

using TJson = nlohmann::ordered_json;

class NotaLancamentoPrintTest : public testing_support::TSessionSuite {
protected:
    // Note ACode of entity 1 / 2024 with id AId and one line per (account, side, value).
    static void Note(int ACode, int AId, const char* ADescription,
                     const std::vector<std::tuple<const char*, const char*, double>>& ALines) {
        auto db = Session->Database();
        db->ExecuteSql("INSERT INTO CON_NOTAS_LANCAMENTOS_PCASP (ID, CODIGO, EXE_ANO, ENT_CODIGO,"
                       " TIPO_PERIODO, TIPO_CAIXA, DATA_LANCAMENTO, DESCRICAO, VALOR_TOTAL_NOTA)"
                       " VALUES (?, ?, 2024, 1, 1, 1, '2024-03-20', ?, 500)",
                       {AId, ACode, ADescription});
        int line = 0;
        for (const auto& [account, side, value] : ALines)
            db->ExecuteSql("INSERT INTO CON_NOTAS_LANCAMENTOS_PCASP_DET (CODIGO, ID_NOTA, ID_NOTALANC,"
                           " EXE_ANO, ENT_CODIGO, ETCE_CODIGO, TIPO_CONTA, TIPO_SALDO,"
                           " TIPO_LANCAMENTO, VALOR, FONTE_RECURSOS, TIPO_CALC_FINANCEIRO)"
                           " VALUES (?, ?, ?, 2024, 1, ?, 'C', 'D', ?, ?, '1500', 'F')",
                           {++line, ACode, AId, account, side, value});
    }
};

TEST_F(NotaLancamentoPrintTest, TheNotesOfTheRangePrintWithTheirLinesAndTotals) {
    auto db = Session->Database();
    db->ExecuteSql("UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE) VALUES (1, 1, 0)"
                   " MATCHING (ID)");
    db->ExecuteSql("DELETE FROM CON_NOTAS_LANCAMENTOS_PCASP_DET");
    db->ExecuteSql("DELETE FROM CON_NOTAS_LANCAMENTOS_PCASP");
    Note(5, 9005, "Transferência entre contas", {{"711110000", "D", 500}, {"721110000", "C", 500}});
    Note(6, 9006, "Fora do intervalo", {{"722220000", "D", 77}});
    const TPrinted printed = Print({{"tagRelatorio", 278},
                                    {"titleRelatorio", "Nota de Lançamento"},
                                    {"entidadeSelecionada", 1},
                                    {"nlanc1", 5},
                                    {"nlanc2", 5},
                                    {"dataInicial", "01/03/2024"},
                                    {"dataFinal", "31/03/2024"}});
    ASSERT_EQ(printed.Protocol.value("status", -1), 2)
        << printed.Protocol.dump() << Session->Server().Console();
    for (const char* shown : {"NOTA DE LANÇAMENTO PCASP Nº 5", "20/03/2024", "Transferência entre contas",
                              "711110000", "721110000", "Controle", "Débito", "Crédito", "1500.0",
                              "500,00"})
        EXPECT_NE(printed.Text.find(shown), std::string::npos) << shown << "\n" << printed.Text;
    for (const char* hidden : {"Fora do intervalo", "722220000"})
        EXPECT_EQ(printed.Text.find(hidden), std::string::npos) << hidden << "\n" << printed.Text;
}

}  // namespace nota_lancamento_print_tests
