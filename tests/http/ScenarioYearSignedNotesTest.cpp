// The notes one signs, printed from the documents of the year of ScenarioYear.hpp: each has its
// title, its number, date and parties, the amount in figures and in words, and the signatories
// on its last page; one document to a page.
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "ScenarioYear.hpp"

namespace scenario_year {

class ScenarioYearSignedNotesTest : public TScenarioYearSuite {
protected:
    // Two signatories of the entity sign every note.
    static void SetUpTestSuite() {
        TScenarioYearSuite::SetUpTestSuite();
        if (HasFailure())
            return;
        auto db = Session->Database();
        db->ExecuteSql("INSERT INTO CON_ASSINATURAS (CODIGO, NOME, CARGO) VALUES"
                       " (71, 'Helena Prado', 'Prefeita Municipal')");
        db->ExecuteSql("INSERT INTO CON_ASSINATURAS (CODIGO, NOME, CARGO) VALUES"
                       " (72, 'Otávio Reis', 'Contador')");
        for (int code : {71, 72})
            db->ExecuteSql("INSERT INTO CON_ASSINATURAS_ENTIDADE (ID, CODIGO_ASSINATURA,"
                           " ENT_CODIGO) VALUES (?, ?, 1)",
                           {TFieldValue(code), TFieldValue(code)});
        // And 300,00 of C's liquidation is annulled, for the annulment's note.
        const TJson& c = Liquidation[1];
        Saved("anulação da liquidação de C",
              Send("POST", "liquidacaoanul",
                   {{"lanuCodigo", 0}, {"liqNumero", c["liqNumero"]},
                    {"empNEmpenho", c["empNEmpenho"]}, {"idLiquidacao", c["id"]},
                    {"idEmpenho", c["idEmpenho"]}, {"lanuData", "29/01/2024"}, {"lanuMes", 1},
                    {"lanuDia", 29}, {"lanuValor", 300}, {"liqMotivo", "Serviço não prestado"},
                    {"liquidacaoAnulacaoFonte",
                     TJson::array({{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                                    {"drgrpCodigo", 1}, {"drespCodigo", 500},
                                    {"destrecCodigo", "0000000"}, {"valorAnulacao", 300}}})}}));
        // And 34,57 of the INSS paid over is annulled, for the extra-budget annulment's note,
        // which names the organ of the movement's unit.
        db->ExecuteSql("INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                       " ORG_UNIDADE, ORG_DESCRICAO) VALUES (900, 900, 2024, 1, '02', '000',"
                       " 'Secretaria de Administração')");
        const int movement = Int("SELECT ID FROM CON_LANC_MOVIMENTO_EXTRA");
        TJson annulment =
            Saved("pagamento extra", Send("GET", "movimentoextra/detalhe/?id=" +
                                                     std::to_string(movement)));
        annulment["dataAnulacao"] = "30/01/2024";
        annulment["anuMotivo"] = "Repassado a maior";
        annulment["pagValorAnulado"] = 34.57;
        Saved("anulação do pagamento extra", Send("POST", "movimentoextra/anulacao", annulment));
        int id = 700;
        for (int tag : {15, 17, 19, 20, 21, 45, 47, 151, 152, 156, 211})
            for (int code : {71, 72})
                db->ExecuteSql("INSERT INTO CON_RELAT_ASSIN (ID, COD_RELATORIO, COD_ASSIN, SISTEMA,"
                               " ORDEM) VALUES (?, ?, ?, 'C', ?)",
                               {TFieldValue(++id), TFieldValue(tag), TFieldValue(code),
                                TFieldValue(code - 70)});
    }

    struct TNote {
        const char* What;
        int Tag;
        TJson Options;
        int Pages;
        std::vector<std::string> Texts;
        // Signed by the two signatories of the notes (the collection document is signed by the
        // treasury's own).
        bool Signed = true;
    };

    // The pages of a print ("Página 1 de 3": 3).
    static int Pages(const std::string& AText) {
        std::smatch m;
        return std::regex_search(AText, m, std::regex(R"(Página 1 de (\d+))")) ? std::stoi(m[1])
                                                                               : 0;
    }
};

// Each note of the year's documents: its title and number on every document's page, the amount
// in figures and in words, the two signatories under each document, one document to a page, and
// no template name nor a withholding payment's number below zero.
TEST_F(ScenarioYearSignedNotesTest, EachNoteIsADocumentOneSigns) {
    // The liquidation note has models for MS and MT only.
    UseState("MT");
    const std::vector<TNote> notes = {
        {"empenho", 15, TJson::object(), 3,
         {"NOTA DE EMPENHO", "Empenho nº 1/2024 de 15/01/2024", "Credor: 10 - Papelaria",
          "30.000,00", "Valor por extenso: Trinta Mil Reais.", "Oito Mil Reais."}},
        {"anulação de empenho", 20, TJson::object(), 1,
         {"NOTA DE ANULAÇÃO DE EMPENHO", "Anulação nº 1 do Empenho nº 2 - 18/01/2024",
          "Valor anulado: 1.245,79",
          "Um Mil, Duzentos e Quarenta e Cinco Reais e Setenta e Nove Centavos."}},
        // The year's two liquidations and the restos liquidation.
        {"liquidação", 47, TJson::object(), 3,
         {"NOTA DE LIQUIDAÇÃO", "Liquidação nº 1 do Empenho nº 1", "12.000,00",
          "Valor por extenso: Doze Mil Reais.", "Oito Mil Reais.",
          "Liquidação nº 1 do Empenho nº 152", "Valor por extenso: Um Mil Reais."}},
        {"anulação de liquidação", 151, TJson::object(), 1,
         {"NOTA DE ANULAÇÃO DE LIQUIDAÇÃO", "da Liquidação nº 1 do Empenho nº 3", "300,00",
          "Valor por extenso: Trezentos Reais."}},
        // The withholding's own order reads as what it pays, not by its number below zero.
        {"ordem de pagamento", 17, TJson::object(), 3,
         {"NOTA DE ORDEM DE PAGAMENTO", "Empenho nº 1 Liquidação nº 1 Pagamento das retenções",
          "Duzentos e Trinta e Quatro Reais e Cinquenta e Sete Centavos.",
          "Empenho nº 1 Liquidação nº 1 Pagamento nº 1", "Valor por extenso: Dez Mil Reais."}},
        {"anulação de pagamento", 152, TJson::object(), 1,
         {"NOTA DE ANULAÇÃO DE PAGAMENTO", "Anulação nº 1 do Pagamento nº 1 (OP 3)", "5.678,90",
          "Cinco Mil, Seiscentos e Setenta e Oito Reais e Noventa Centavos."}},
        // The restos of 2023 (dated in May of that year), "Tres" as the amounts spell it.
        {"restos", 19, {{"tEmpRelatorio", 1}, {"dataInicial", "01/01/2023"}}, 2,
         {"NOTA DE EMPENHO DE RESTOS A PAGAR", "Empenho de Restos nº 151/2023",
          "Dois Mil, Duzentos e Vinte e Dois Reais e Vinte e Dois Centavos.",
          "Empenho de Restos nº 152/2023", "Valor por extenso: Tres Mil Reais."}},
        {"anulação de restos", 21, TJson::object(), 1,
         {"NOTA DE ANULAÇÃO DE EMPENHO DE RESTOS A PAGAR",
          "Anulação nº 1 do Empenho de Restos nº 152/2023", "500,00",
          "Valor por extenso: Quinhentos Reais."}},
        {"anulação de receita", 156, TJson::object(), 1,
         {"NOTA DE ANULAÇÃO DE RECEITA", "Anulação de Receita nº 1 - 17/01/2024", "1.000,00",
          "Valor por extenso: Um Mil Reais."}},
        {"documento de arrecadação", 42,
         {{"tipoRec", "O"}, {"tipoDam", 0}, {"nlanc1", 1}, {"nlanc2", 9}, {"rec1", 0},
          {"rec2", 999}},
         1,
         {"DOCUMENTO DE ARRECADAÇÃO - DAM", "DAM nº 1", "40.000,00",
          "Valor por extenso: Quarenta Mil Reais."},
         false},
        {"anulação de pagamento extraorçamentário", 211,
         {{"rec1", 0}, {"rec2", 999999}, {"conta1", "0"}, {"conta2", "9999999"}}, 1,
         {"NOTA DE ANULAÇÃO DE PAGAMENTO EXTRAORÇAMENTÁRIO", "Anulação do Pagamento Extra nº 4",
          "34,57", "Valor por extenso: Trinta e Quatro Reais e Cinquenta e Sete Centavos."}},
        {"decreto", 45,
         {{"strentidadesselecionadas", "1"}, {"ndecreto", 1}, {"decNdecreto", 1},
          {"decTipo", 1}, {"entCodigo2", 1}},
         1, {"DECRETO Nº 1, DE 10/01/2024", "no valor de R$ 20.000,00 (vinte mil reais),"}},
    };
    for (const TNote& n : notes) {
        SCOPED_TRACE(std::to_string(n.Tag) + " " + n.What);
        const TResult printed = PrintOf(n.Tag, n.Options);
        ASSERT_EQ(printed.Status, 2) << printed.Message;
        EXPECT_EQ(Pages(printed.Text), n.Pages) << printed.Text;
        for (const std::string& text : n.Texts)
            EXPECT_NE(printed.Text.find(text), std::string::npos) << text << "\n" << printed.Text;
        // Every page carries its document's title and its signatories.
        const std::string title = n.Texts.front().substr(0, n.Texts.front().find(','));
        std::vector<std::string> repeated = {title};
        if (n.Signed)
            repeated.insert(repeated.end(), {"Helena Prado", "Prefeita Municipal", "Otávio Reis"});
        for (const std::string& text : repeated) {
            int count = 0;
            for (size_t at = printed.Text.find(text); at != std::string::npos;
                 at = printed.Text.find(text, at + text.size()))
                ++count;
            EXPECT_EQ(count, n.Pages) << text << "\n" << printed.Text;
        }
        for (const char* absent : {"Modelo", "nº -", "nº 0 "})
            EXPECT_EQ(printed.Text.find(absent), std::string::npos) << absent << "\n"
                                                                    << printed.Text;
    }
}

}  // namespace scenario_year
