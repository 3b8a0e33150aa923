// The notes of a commitment liquidated and paid through the API, on a database that holds only
// its registers (an appropriation, a creditor, a bank account): the liquidation note (tag 47),
// the note of its annulment in part (tag 151) and the payment-order note (tag 17) print what was
// saved.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "Session.hpp"

namespace saved_payment_notes_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/";

class SavedPaymentNotesTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        if (::testing::Test::HasFatalFailure())
            return;
        auto db = Session->Database();
        for (const char* sql :
             {"INSERT INTO TBO_PROJAT (PRJ_CODIGO, EXE_ANO, PRJ_PROJAT, PRJ_DESCRICAO)"
              " VALUES (1, 2024, '2001', 'Manutenção')",
              "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO, ORG_UNIDADE,"
              " ORG_DESCRICAO) VALUES (10, 1, 2024, 1, '02', '001', 'Secretaria')",
              "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ, CRE_PORTECREDOR)"
              " VALUES (10, 'Papelaria Central', 'J', '11222333000181', 1)",
              "INSERT INTO CON_CONTA_CORRENTE (COC_CODIGO, ENT_CODIGO, COC_DESCRICAO, PCASP_CODIGO) VALUES"
              " (3, 1, 'Movimento', '11111190000')",
              "INSERT INTO CON_CONTA_CORRENTE_FONTE (ID, EXE_ANO, ENT_CODIGO, COC_CODIGO,"
              " FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE, DRGRP_CODIGO, DRESP_CODIGO,"
              " DESTREC_CODIGO, SALDO_INICIAL) VALUES (3, 2024, 1, 3, 1, '500', 0, 1, 500,"
              " '0000', 100000)",
              "INSERT INTO CON_TIPO_DESPESA (TDES_CODIGO, TDES_DESCRICAO) VALUES (1, 'Ordinário')",
              "UPDATE OR INSERT INTO INFO_CLIENTE (ID, VERSAO_ESTADO) VALUES (1, 'MS')"
              " MATCHING (ID)",
              "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, ESFINGE, PAG_ORDEM)"
              " VALUES (1, 1, 0, 1) MATCHING (ENT_CODIGO)"})
            db->ExecuteSql(sql);
        for (const char* version : {"", "MS"})
            db->ExecuteSql(
                "INSERT INTO TBO_DESDOBRAMENTO_FONTE (CODIGO, EXE_ANO, VERSAO_ESTADO, DESCRICAO)"
                " VALUES (0, 2024, ?, 'Recursos livres')",
                {TFieldValue(std::string(version))});
        const TJson appropriation = {
            {"exeAno", 2024}, {"entCodigo", 1}, {"desCodreduzido", 201}, {"desOrgao", "02"},
            {"desUnidade", "001"}, {"desFuncao", "04"}, {"desSubfuncao", "122"},
            {"desPrograma", "0001"}, {"desProjat", "2001"}, {"desC1", "3"}, {"desC2", "3"},
            {"desC3", "90"}, {"desC4", "30"}, {"desC5", "00"}, {"desC6", "00"},
            {"desCaracterizacao", "Material"}, {"fonteIduso", 1}, {"fonteRecursos", "500"},
            {"desdobramentoFonte", 0}, {"drgrpCodigo", 1}, {"drespCodigo", 500},
            {"destrecCodigo", "0000"}, {"desValorFixa", 100000.0}, {"reoEstmesTotal", 100000.0},
            {"reoEstmes1", 100000.0}, {"idOrgao", 10}};
        const TAnswer saved = Answer(Session->Client().Put(kRoot + "despesa/", appropriation.dump(),
                                                           "application/json"));
        ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    }

    static TAnswer Post(const std::string& ARoute, const TJson& ABody, const char* AMonth) {
        return Answer(Session->Client().Post(kRoot + ARoute,
                                             {{"exercicio", "2024"}, {"competencia", AMonth}},
                                             ABody.dump(), "application/json"));
    }
};

TEST_F(SavedPaymentNotesTest, ALiquidatedAnnulledAndPaidCommitmentPrintsEachOfItsNotes) {
    const TAnswer commitment =
        Post("empenho/",
             {{"empData", "15/01/2024"}, {"desCodreduzido", 201}, {"desSubelemento", "01"},
              {"creCodigo", 10}, {"tdespCodigo", 1}, {"empHistorico", "Material de expediente"},
              {"empValor", 1500.0}, {"empRef", 8},
              {"empenhoFonte", TJson::array({{{"fonte", 500}, {"iduso", 1}, {"desdobramento", 0},
                                              {"destrecCodigo", "0000"}, {"drespCodigo", 500},
                                              {"drgrpCodigo", 1}, {"valor", 1500.0}}})}},
             "1");
    ASSERT_EQ(commitment.Status, 200) << commitment.Body.dump();
    const int emp = commitment.Body["data"]["empNEmpenho"].get<int>();
    const int idEmpenho = commitment.Body["data"]["id"].get<int>();

    const TAnswer liquidation =
        Post("liquidacao",
             {{"liqNumero", 0}, {"empNEmpenho", emp}, {"idEmpenho", idEmpenho},
              {"liqData", "10/03/2024"}, {"liqDataatesto", "10/03/2024"}, {"liqMes", 3},
              {"liqDia", 10}, {"liqValor", 1234.56}, {"liqHistorico", "Entrega de março"},
              {"empTipoEmpenho", 1}, {"empDispLiquidado", 1500},
              {"liquidacaoFonte",
               TJson::array({{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                              {"valor", 1234.56}, {"drgrpCodigo", 1}, {"drespCodigo", 500},
                              {"destrecCodigo", "0000"}}})},
              {"notaFiscal",
               TJson::array({{{"notNumero", "NF-7781"}, {"notSerie", "A"},
                              {"notObjeto", "Papel"}, {"notData", "09/03/2024"},
                              {"notValorNota", 1234.56}, {"notValorLiquido", 1234.56},
                              {"notValorDesconto", 0}, {"creCodigo", 10}}})}},
             "3");
    ASSERT_EQ(liquidation.Status, 200) << liquidation.Body.dump();
    const int liq = liquidation.Body["data"]["liqNumero"].get<int>();
    const int idLiquidacao = liquidation.Body["data"]["id"].get<int>();

    const TAnswer payment =
        Post("pagamento",
             {{"id", 0}, {"empNEmpenho", emp}, {"idEmpenho", idEmpenho}, {"liqNumero", liq},
              {"idLiquidacao", idLiquidacao}, {"pagData", "20/03/2024"}, {"pagMes", 3},
              {"pagDia", 20}, {"pagValor", 1000.5}, {"pagHistorico", "Pagamento parcial"},
              {"op", TJson::array({{{"empNNumero", emp}, {"exeAno", 2024}, {"opTipo", 0},
                                    {"liqNumero", liq}}})},
              {"fontePagamento",
               TJson::array({{{"tipo", "F"}, {"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                              {"cocCodigo", 3}, {"drgrpCodigo", 1}, {"drespCodigo", 500},
                              {"destrecCodigo", "0000"}, {"valor", 1000.5}}})},
              {"financeiro",
               TJson::array({{{"cocCodigo", 3}, {"cclValor", 1000.5}, {"fonteIduso", 1},
                              {"fonteRecursos", 500}, {"desdobramentoFonte", 0}, {"mesMes", 3},
                              {"docCodigo", 1}}})}},
             "3");
    ASSERT_EQ(payment.Status, 200) << payment.Body.dump();
    const int op = payment.Body["data"]["op"][0]["opNumero"].get<int>();

    // What was liquidated and not paid is annulled in part.
    const TAnswer annulment =
        Post("liquidacaoanul",
             {{"lanuCodigo", 0}, {"liqNumero", liq}, {"empNEmpenho", emp},
              {"idLiquidacao", idLiquidacao}, {"idEmpenho", idEmpenho},
              {"lanuData", "25/03/2024"}, {"lanuMes", 3}, {"lanuDia", 25}, {"lanuValor", 34.06},
              {"liqMotivo", "Entrega incompleta"},
              {"liquidacaoAnulacaoFonte",
               TJson::array({{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                              {"drgrpCodigo", 1}, {"drespCodigo", 500},
                              {"destrecCodigo", "0000"}, {"valorAnulacao", 34.06}}})}},
             "3");
    ASSERT_EQ(annulment.Status, 200) << annulment.Body.dump();
    const int anu = annulment.Body["data"]["lanuCodigo"].get<int>();

    const std::string empText = std::to_string(emp);
    const TPrinted liqNote = Print({{"tagRelatorio", 47}, {"entidadeSelecionada", 1},
                                    {"emp1", emp}, {"emp2", emp}, {"tipoLiquidacao", 1}});
    ASSERT_EQ(liqNote.Protocol.value("status", -1), 2)
        << liqNote.Protocol.dump() << Session->Server().Console();
    for (const std::string& shown :
         {"Liquidação nº " + std::to_string(liq) + " do Empenho nº " + empText,
          std::string("10/03/2024"), std::string("Liquidação Normal"),
          std::string("Credor: 10 - Papelaria Central"),
          std::string("Dotação: 02.001-04.122.0001.2001-3.3.90.30.00.00"),
          std::string("Elemento: 3.3.90.30 Subelemento: 01"), std::string("1.234,56"),
          std::string("Histórico: Entrega de março"), std::string("Fonte 1500.0 Recursos livres"),
          std::string("Nota fiscal NF-7781 série A")})
        EXPECT_NE(liqNote.Text.find(shown), std::string::npos) << shown << "\n" << liqNote.Text;

    const TPrinted anuNote =
        Print({{"tagRelatorio", 151}, {"entidadeSelecionada", 1}, {"nanulacao1", anu}});
    ASSERT_EQ(anuNote.Protocol.value("status", -1), 2)
        << anuNote.Protocol.dump() << Session->Server().Console();
    for (const std::string& shown :
         {"Anulação nº " + std::to_string(anu) + " da Liquidação nº " + std::to_string(liq) +
              " do Empenho nº " + empText,
          std::string("25/03/2024"), std::string("Papelaria Central"), std::string("1.234,56"),
          std::string("34,06"), std::string("Entrega incompleta"),
          std::string("Fonte 1500.0 Recursos livres")})
        EXPECT_NE(anuNote.Text.find(shown), std::string::npos) << shown << "\n" << anuNote.Text;

    const TPrinted opNote =
        Print({{"tagRelatorio", 17}, {"entidadeSelecionada", 1}, {"op1", op}, {"op2", op}});
    ASSERT_EQ(opNote.Protocol.value("status", -1), 2)
        << opNote.Protocol.dump() << Session->Server().Console();
    for (const std::string& shown :
         {"Ordem de Pagamento nº " + std::to_string(op), std::string("20/03/2024"),
          "Empenho nº " + empText + " Liquidação nº " + std::to_string(liq) + " Pagamento nº 1",
          std::string("Credor: 10 - Papelaria Central CPF/CNPJ: 11222333000181"),
          std::string("Órgão: 02 Unidade: 001"), std::string("1.000,50"),
          std::string("Fonte 1500.0 Recursos livres"), std::string("Movimento"),
          std::string("Nota fiscal NF-7781 série A")})
        EXPECT_NE(opNote.Text.find(shown), std::string::npos) << shown << "\n" << opNote.Text;
    // A payment from an account without a document number names none: every "nº" is followed by
    // one space and its number, not by the gap before the next column or the line's end.
    for (size_t at = opNote.Text.find("nº"); at != std::string::npos;
         at = opNote.Text.find("nº", at + 1)) {
        const std::string after = opNote.Text.substr(at + std::string("nº").size(), 2);
        EXPECT_TRUE(after.size() == 2 && after[0] == ' ' && !std::isspace(after[1]))
            << opNote.Text;
    }
    // Another order's range prints none of it.
    const TPrinted other =
        Print({{"tagRelatorio", 17}, {"entidadeSelecionada", 1}, {"op1", op + 1}, {"op2", op + 9}});
    ASSERT_EQ(other.Protocol.value("status", -1), 2) << other.Protocol.dump();
    EXPECT_EQ(other.Text.find("Papelaria Central"), std::string::npos) << other.Text;
}

}  // namespace saved_payment_notes_tests
