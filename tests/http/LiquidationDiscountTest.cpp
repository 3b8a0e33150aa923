// The automatic annulment of the discount a new liquidation's invoices grant, through the
// liquidation save: an ordinary commitment annuls what its reference leaves over, any other the
// whole discount, with a liquidation annulment and its invoice annulments besides; the value is
// divided among the funding sources; the entity's setting turns it off; an update annuls nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace liquidation_discount_tests {

using TJson = nlohmann::ordered_json;

const std::string kRoot = "/api/v1/torvane/contabil/liquidacao";

// The tests share one session and database. The creditor, expense and commitment rows are inserted
// once for the suite, while SetUp clears what the saves wrote, so the checks can read whole tables
// without naming a liquidation.
class LiquidationDiscountTest : public testing_support::TSessionSuite {
protected:
    // The base class's set-up has to run first, because the inserts go through Session. The rows
    // form a chain: commitment 963 names creditor 960 and expense 962, which names 961, so each is
    // inserted after the rows it refers to.
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        auto db = Session->Database();
        for (const char* sql :
             {"INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
              " VALUES (960, 'Papelaria Épsilon', 'J', '11222333000181')",
              "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
              " ORG_UNIDADE, ORG_DESCRICAO) VALUES (961, 961, 2024, 1, '02', '001', 'Educação')",
              "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
              " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1, DES_C2,"
              " DES_C3, DES_C4, DES_C5, DES_C6, ID_ORGAO) VALUES (962, 1, 2024, 962, '02', '001',"
              " '12', '361', '0001', '2001', '3', '3', '90', '30', '00', '00', 961)",
              "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA,"
              " CRE_CODIGO, ID_DESPESA, EMP_VALOR, EMP_DISPONIVEL, EMP_DISP_LIQUIDADO,"
              " EMP_LIQUIDADO, EMP_TIPO_EMPENHO, EMP_REF) VALUES (963, 63, 1, 2024, '2024-01-05',"
              " 960, 962, 50000, 50000, 50000, 0, 1, 8)"})
            db->ExecuteSql(sql);
    }
    // Besides the framework's call before the test, the test calls this itself before each new
    // scenario. It leaves the balance columns of commitment 963 alone: the nine new liquidations
    // of 1000.00 saved here come to 9000, well within its 50000. A test that checks those balances
    // would have to reset them first.
    void SetUp() override {
        // Rows that point to others go first: annulment sources and invoice annulments before the
        // annulments, and those before the invoices and liquidations they name.
        for (const char* table :
             {"CON_LIQUIDACAO_ANULACAO_FONTE", "CON_NOTA_FISCAL_ANUL", "CON_LIQUIDACAO_ANULACAO",
              "CON_EMPENHO_ANULACAO_FONTE", "CON_EMPENHO_ANULACAO", "CON_LIQUIDACAO_FONTE",
              "CON_NOTA_FISCAL", "CON_LIQUIDACAO", "CON_NCLISTA_GERACAO", "CON_CONFIGURACOES"})
            Session->Database()->ExecuteSql(std::string("DELETE FROM ") + table);
        // This must follow the deletes, which empty CON_CONFIGURACOES. Without the row no discount
        // is annulled, and the cases that expect an annulment would read "null".
        Setting(0);
        Tipo(1);
    }
    // The type of commitment 63: the save reads it from the stored commitment.
    static void Tipo(int ATipo) {
        Session->Database()->ExecuteSql("UPDATE CON_EMPENHO SET EMP_TIPO_EMPENHO = ? WHERE ID = 963",
                                        {TFieldValue(ATipo)});
    }
    // 0 lets the automatic annulment happen and 1 turns it off. Matching on ID makes the call work
    // whether or not the row exists, so Setting(1) after SetUp changes row 961 instead of adding a
    // second one.
    static void Setting(int ANaoGerar) {
        Session->Database()->ExecuteSql(
            "UPDATE OR INSERT INTO CON_CONFIGURACOES (ID, ENT_CODIGO, NAO_GERAR_ANULACAO_DESCONTO)"
            " VALUES (961, 1, ?) MATCHING (ID)",
            {TFieldValue(ANaoGerar)});
    }

    // A new liquidation of 1000.00 of commitment 63 on one invoice of 1000.00 net 900.00 with a
    // discount of 100.00, its funding sources of the values ASources.
    static TJson Body(int ATipo, double AReferencia, const std::vector<double>& ASources) {
        // Each source gets its own fonte, counted up from 500 in the order of ASources: for 666.67
        // and 333.33 these are 500 and 501. The order matters, as the expected shares are listed
        // in it.
        TJson sources = TJson::array();
        int fonte = 500;
        for (double value : ASources)
            sources.push_back({{"iduso", 1}, {"fonte", fonte++}, {"desdobramento", 0},
                               {"drgrpCodigo", 1}, {"drespCodigo", 500},
                               {"destrecCodigo", "0000000"}, {"valor", value}});
        // liqValor is fixed at 1000, so the values in ASources have to add up to 1000. AReferencia
        // travels as empDispLiquidado, the reference from which an ordinary commitment's leftover
        // is worked out.
        return TJson{{"liqNumero", 0},
                     {"empNEmpenho", 63},
                     {"idEmpenho", 963},
                     {"liqData", "10/01/2024"},
                     {"liqMes", 1},
                     {"liqDia", 10},
                     {"liqValor", 1000},
                     {"liqDataatesto", "10/01/2024"},
                     {"liqHistorico", "Material escolar"},
                     {"empTipoEmpenho", ATipo},
                     {"empDispLiquidado", AReferencia},
                     {"liquidacaoFonte", sources},
                     {"notaFiscal",
                      TJson::array({{{"notNumero", "3001"},
                                     {"notSerie", "1"},
                                     {"notObjeto", "Cadernos"},
                                     {"notData", "09/01/2024"},
                                     {"notValorNota", 1000},
                                     {"notValorLiquido", 900},
                                     {"notValorDesconto", 100},
                                     {"creCodigo", 960}}})}};
    }
    // New liquidations and the update both go through this POST; what differs is the body, which
    // for the update carries the stored number and ids.
    static TAnswer Save(const TJson& ABody) {
        return Answer(Session->Client().Post(kRoot, ABody.dump(), "application/json"));
    }
    // Only the first column of the row is read, so queries join several columns into one with ||.
    // No row and a NULL value both give "null", and a NULL in any joined column makes the whole
    // text NULL.
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
};

TEST_F(LiquidationDiscountTest, TheDiscountOfANewLiquidationIsAnnulledOnItsSources) {
    struct TCase {
        const char* Name;
        int Tipo;
        double Referencia;
        std::vector<double> Sources;
        // "valor/sources" of the commitment's annulment, of the liquidation's ("null": none).
        std::string Empenho;
        std::string Liquidacao;
    };
    // The invoice leaves 1000 - 100 = 900 net, and an ordinary commitment annuls the reference
    // less that: 1000 gives 100, 950 gives 50, 900 gives nothing. Shares are cut to cents and the
    // last source takes the rest: 66.667 becomes 66.66, leaving 33.34.
    const std::vector<TCase> cases = {
        {"ordinário, sobra 100", 1, 1000, {1000}, "100.00/100.00", "null"},
        {"ordinário, sobra 50", 1, 950, {1000}, "50.00/50.00", "null"},
        {"ordinário, sem sobra", 1, 900, {1000}, "null", "null"},
        {"global", 2, 1000, {1000}, "100.00/100.00", "100.00/100.00"},
        {"global, fontes 666.67 e 333.33", 2, 1000, {666.67, 333.33}, "100.00/66.66 33.34",
         "100.00/66.66 33.34"},
        {"estimativa, três fontes", 3, 1000, {333.33, 333.33, 333.34}, "100.00/33.33 33.33 33.34",
         "100.00/33.33 33.33 33.34"},
    };
    // Gives an automatic annulment as its value, a slash and its source values in ID order, such
    // as "100.00/66.66 33.34". When no row is marked 'L' the query is empty and Text answers
    // "null", which is how a case states that nothing was annulled.
    const auto annulment = [](const char* ATable, const char* AValue, const char* ASources,
                              const char* AKey) {
        // Table and column names cannot be bound as parameters, so they are joined into the text.
        // The inner SELECT sorts the rows before LIST strings them together.
        return Text(std::string("SELECT A.") + AValue + " || '/' || (SELECT LIST(F.VALOR_ANULACAO, ' ')"
                    " FROM (SELECT VALOR_ANULACAO FROM " + ASources + " WHERE " + AKey +
                    " = A.ID ORDER BY ID) F) FROM " + ATable + " A WHERE A.ANULACAO_AUTOMATICA = 'L'");
    };
    for (const TCase& c : cases) {
        // Text reads a single row, so annulments of the previous case must be gone. Tipo comes
        // afterwards because SetUp puts the type back to 1.
        SetUp();
        Tipo(c.Tipo);
        const TAnswer saved = Save(Body(c.Tipo, c.Referencia, c.Sources));
        ASSERT_EQ(saved.Status, 200) << c.Name << ": " << saved.Body.dump();
        EXPECT_EQ(annulment("CON_EMPENHO_ANULACAO", "ANU_VALOR", "CON_EMPENHO_ANULACAO_FONTE",
                            "ID_EMPENHO_ANUL"),
                  c.Empenho)
            << c.Name;
        EXPECT_EQ(annulment("CON_LIQUIDACAO_ANULACAO", "LANU_VALOR",
                            "CON_LIQUIDACAO_ANULACAO_FONTE", "ID_LIQUIDACAOANUL"),
                  c.Liquidacao)
            << c.Name;
    }

    // The global one in full: the annulments' texts and keys, the invoice annulment, the
    // liquidation's balance. (The commitment annulment's store trims the history's closing
    // blanks.)
    SetUp();
    Tipo(2);
    const TAnswer saved = Save(Body(2, 1000, {1000}));
    ASSERT_EQ(saved.Status, 200) << saved.Body.dump();
    const std::string liquidation = saved.Body["data"]["id"].dump();
    const std::string invoice = saved.Body["data"]["notaFiscal"][0]["id"].dump();
    // The bars around the history make its exact end visible, including the closing quote and
    // comma.
    EXPECT_EQ(Text("SELECT ANU_TIPO || '/' || ANUL_CODIGOMOTIVO || '/' || EMP_N_EMPENHO || '/' ||"
                   " ANU_DATA || '|' || ANU_HISTORICO || '|' FROM CON_EMPENHO_ANULACAO"),
              "2/4/63/2024-01-10|Empenho 63 Liquidação 1 - Anulação de Empenho referente a "
              "desconto concedido na nota de liquidação de Empenho Global ' ,|");
    EXPECT_EQ(Text("SELECT LANU_CODIGO || '/' || ID_LIQUIDACAO || '/' || LANU_DATA || '/' ||"
                   " LIQ_MOTIVO FROM CON_LIQUIDACAO_ANULACAO"),
              "1/" + liquidation + "/2024-01-10/Anulação de Liquidação referente a desconto "
              "concedido na nota de liquidação de Empenho Global");
    // The invoice annulment carries the whole discount and the same LANU_CODIGO, 1, as the
    // liquidation annulment checked above.
    EXPECT_EQ(Text("SELECT N.ID_NOTAFISCAL || '/' || N.NOTA_VALOR_ANUL || '/' || N.NOT_NUMERO ||"
                   " '/' || N.LANU_CODIGO FROM CON_NOTA_FISCAL_ANUL N"),
              invoice + "/100.00/3001/1");
    EXPECT_EQ(Text("SELECT LIQ_VALOR_ANULADO || '/' || LIQ_VALOR_LIQUIDO FROM CON_LIQUIDACAO"),
              "100.00/900.00");
    // An update of the liquidation annuls nothing more.
    TJson change = saved.Body["data"];
    // The body is the data the first save answered, with its ids. SetUp is not called in between,
    // so each count must stay at the one annulment already made.
    EXPECT_EQ(Save(change).Status, 200);
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_EMPENHO_ANULACAO"), "1");
    EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_LIQUIDACAO_ANULACAO"), "1");

    // The entity's setting, or an entity without settings, annuls nothing.
    for (const bool withoutSettings : {false, true}) {
        // SetUp writes the setting as 0, so it has to run before the row is deleted or set to 1.
        SetUp();
        if (withoutSettings)
            Session->Database()->ExecuteSql("DELETE FROM CON_CONFIGURACOES");
        else
            Setting(1);
        Tipo(2);
        // The same body on a type 2 commitment was annulled in both tables above, so the zero
        // counts come from the settings alone.
        ASSERT_EQ(Save(Body(2, 1000, {1000})).Status, 200);
        EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_EMPENHO_ANULACAO"), "0");
        EXPECT_EQ(Text("SELECT COUNT(*) FROM CON_LIQUIDACAO_ANULACAO"), "0");
    }
}

}  // namespace liquidation_discount_tests
