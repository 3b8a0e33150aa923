// A liquidation changed while annulments of it are saved, and its annulments deleted meanwhile,
// over HTTP: the saves run one after the other on the commitment's and the liquidation's rows,
// taken in one order, so none waits for the engine's lock timeout, none is answered 503 and
// none is run again after a conflict; the balances the database keeps add up afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace liquidation_change_with_annulments_tests {

using TJson = nlohmann::ordered_json;
using std::chrono::steady_clock;

const std::string kLiquidation = "/api/v1/torvane/contabil/liquidacao";
const std::string kAnnulment = "/api/v1/torvane/contabil/liquidacaoanul";
const std::string kBalanceMessage =
    "O valor da anulação não pode ser superior ao saldo disponível da liquidação.";
// What a save logs when its writes met another transaction's and it was run again.
const std::string kRetried = "nova tentativa após conflito";

class LiquidationChangeWithAnnulmentsTest : public testing_support::TSessionSuite {
protected:
    static void SetUpTestSuite() {
        TSessionSuite::SetUpTestSuite();
        auto db = Session->Database();
        for (const std::string& sql : std::vector<std::string>{
                 "INSERT INTO CON_CREDOR (CRE_CODIGO, CRE_NOME, CRE_PESSOA, CRE_CNPJ)"
                 " VALUES (960, 'Construtora Épsilon', 'J', '11222333000181')",
                 "INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                 " ORG_UNIDADE, ORG_DESCRICAO) VALUES (961, 961, 2024, 1, '02', '001', 'Obras')",
                 "INSERT INTO TBO_DESPESA (ID, ENT_CODIGO, EXE_ANO, DES_CODREDUZIDO, DES_ORGAO,"
                 " DES_UNIDADE, DES_FUNCAO, DES_SUBFUNCAO, DES_PROGRAMA, DES_PROJAT, DES_C1,"
                 " DES_C2, DES_C3, DES_C4, DES_C5, DES_C6, ID_ORGAO) VALUES (962, 1, 2024, 962,"
                 " '02', '001', '04', '122', '0001', '2001', '3', '3', '90', '30', '00', '00', 961)",
                 "INSERT INTO CON_EMPENHO (ID, EMP_N_EMPENHO, ENT_CODIGO, EXE_ANO, EMP_DATA,"
                 " CRE_CODIGO, ID_DESPESA, EMP_VALOR, EMP_DISPONIVEL, EMP_DISP_LIQUIDADO,"
                 " EMP_LIQUIDADO, EMP_TIPO_EMPENHO, EMP_REF) VALUES (963, 63, 1, 2024,"
                 " '2024-01-05', 960, 962, 5000, 5000, 5000, 0, 1, NULL)"})
            db->ExecuteSql(sql);
    }
    void SetUp() override {
        WaitJobsEnded();
        auto db = Session->Database();
        for (const char* table :
             {"CON_LIQUIDACAO_ANULACAO", "CON_LIQUIDACAO_ANULACAO_FONTE", "CON_NOTA_FISCAL_ANUL",
              "CON_LIQUIDACAO_ANUL_REQUISICAO", "CON_LIQUIDACAO_ANUL_REQ_ITEM", "CON_LIQUIDACAO",
              "CON_LIQUIDACAO_FONTE", "CON_NCLISTA_GERACAO", "CON_NCGERACAO_LIVROS"})
            db->ExecuteSql(std::string("DELETE FROM ") + table);
        db->ExecuteSql("UPDATE CON_EMPENHO SET EMP_DISPONIVEL = 5000, EMP_DISP_LIQUIDADO = 5000,"
                       " EMP_LIQUIDADO = 0 WHERE ID = 963");
    }

    // An answer and how long it took.
    struct TTimed {
        TAnswer Answer;
        double Seconds = 0;
    };
    // A client that waits longer than any save may: a save that waits is measured, not cut.
    static TTimed Send(bool APut, const std::string& APath, const TJson& ABody) {
        auto client = Session->Client();
        client.set_read_timeout(120, 0);
        const httplib::Headers month{{"competencia", "3"}};
        const auto start = steady_clock::now();
        TAnswer answer = Answer(APut ? client.Put(APath + "/", month, ABody.dump(), "application/json")
                                     : client.Post(APath, month, ABody.dump(), "application/json"));
        return {answer, std::chrono::duration<double>(steady_clock::now() - start).count()};
    }
    static TTimed Remove(int AId) {
        auto client = Session->Client();
        client.set_read_timeout(120, 0);
        const auto start = steady_clock::now();
        TAnswer answer = Answer(
            client.Delete(kAnnulment + "/" + std::to_string(AId), {{"competencia", "3"}}));
        return {answer, std::chrono::duration<double>(steady_clock::now() - start).count()};
    }

    // Liquidation 1 of commitment 63 worth AValue on 10/03/2024, one funding source of it all.
    static TJson Liquidation(double AValue, int ANumber = 0) {
        return TJson{{"liqNumero", ANumber},
                     {"empNEmpenho", 63},
                     {"idEmpenho", 963},
                     {"liqData", "10/03/2024"},
                     {"liqDataatesto", "10/03/2024"},
                     {"liqMes", 3},
                     {"liqDia", 10},
                     {"liqValor", AValue},
                     {"liqHistorico", "Medição de março"},
                     {"empTipoEmpenho", 1},
                     {"empDispLiquidado", 5000},
                     {"liquidacaoFonte",
                      TJson::array({{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                                     {"valor", AValue}, {"drgrpCodigo", 1}, {"drespCodigo", 0},
                                     {"destrecCodigo", "1"}}})}};
    }
    // A new annulment of AValue of liquidation ALiquidation on 15/03/2024.
    static TJson Annulment(int ALiquidation, double AValue) {
        return TJson{{"lanuCodigo", 0},
                     {"liqNumero", 1},
                     {"empNEmpenho", 63},
                     {"idLiquidacao", ALiquidation},
                     {"idEmpenho", 963},
                     {"lanuData", "15/03/2024"},
                     {"lanuMes", 3},
                     {"lanuDia", 15},
                     {"lanuValor", AValue},
                     {"liqMotivo", "Serviço não prestado"},
                     {"liquidacaoAnulacaoFonte",
                      TJson::array({{{"iduso", 1}, {"fonte", 500}, {"desdobramento", 0},
                                     {"drgrpCodigo", 1}, {"drespCodigo", 500},
                                     {"destrecCodigo", "0000000"}, {"valorAnulacao", AValue}}})}};
    }
    static std::string Text(const std::string& ASql) {
        const auto row = Session->Database()->GetValueFromSql(ASql);
        const auto it = row.begin();
        return it == row.end() || it->second.IsNull() ? "null" : it->second.AsString();
    }
    static std::string Money(double AValue) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f", AValue);
        return text;
    }
};

struct TCase {
    const char* Name;
    int Changes;      // changes of the liquidation, each to the same new value
    int Annulments;   // new annulments of 100,00 each
    int Deletes;      // annulments stored before, deleted meanwhile
    int Rounds;       // the whole race again, from a fresh liquidation
    double Bound;     // seconds any one answer may take: one save waits for all the others
};

// The liquidation is saved at 1000,00 (with the annulments to delete, 100,00 each, stored
// through the route), then its changes to 1200,00, its new annulments and the deletes are sent
// at once. Every answer comes within its case's bound (one of each: below the engine's ten-second
// wait for a lock; many: far below what their waits for each other took); each is 200 or, for an annulment beyond what the liquidation had open when its turn came, the balance
// refusal; no save is run again after a conflict. Afterwards the liquidation is worth 1200,00,
// and what it, its commitment and its annulment rows hold agrees with the annulments that stood.
TEST_F(LiquidationChangeWithAnnulmentsTest, ParallelChangesAnnulmentsAndDeletesWaitLittleAndAddUp) {
    const std::vector<TCase> cases{
        {"one change and one annulment", 1, 1, 0, 4, 5},
        {"one change, one annulment and one delete", 1, 1, 1, 3, 5},
        {"twelve changes and twelve annulments", 12, 12, 0, 1, 40},
        {"eight of each", 8, 8, 8, 1, 40},
    };
    for (const TCase& c : cases) {
        for (int round = 0; round < c.Rounds; ++round) {
            SCOPED_TRACE(std::string(c.Name) + ", round " + std::to_string(round + 1));
            SetUp();
            const TTimed saved = Send(false, kLiquidation, Liquidation(1000));
            ASSERT_EQ(saved.Answer.Status, 200) << saved.Answer.Body.dump();
            const int id = saved.Answer.Body["data"]["id"];
            ASSERT_EQ(saved.Answer.Body["data"]["liqNumero"], 1);
            std::vector<int> stored;
            for (int i = 0; i < c.Deletes; ++i) {
                const TTimed annulled = Send(false, kAnnulment, Annulment(id, 100));
                ASSERT_EQ(annulled.Answer.Status, 200) << annulled.Answer.Body.dump();
                stored.push_back(annulled.Answer.Body["data"]["id"]);
            }
            const std::size_t console = Session->Server().Console().size();

            const int total = c.Changes + c.Annulments + c.Deletes;
            std::vector<TTimed> timed(static_cast<std::size_t>(total));
            AllAtOnce(total, [&](int i) {
                TTimed& mine = timed[static_cast<std::size_t>(i)];
                if (i < c.Changes)
                    mine = Send(true, kLiquidation, Liquidation(1200, 1));
                else if (i < c.Changes + c.Annulments)
                    mine = Send(false, kAnnulment, Annulment(id, 100));
                else
                    mine = Remove(stored[static_cast<std::size_t>(i - c.Changes - c.Annulments)]);
                return mine.Answer;
            });

            int annulled = 0;
            for (int i = 0; i < total; ++i) {
                const TTimed& t = timed[static_cast<std::size_t>(i)];
                const std::string body = t.Answer.Body.dump();
                const std::string said = std::to_string(t.Answer.Status) + " " +
                                         (t.Answer.Body.is_object()
                                              ? t.Answer.Body.value("error", "")
                                              : std::string());
                EXPECT_LT(t.Seconds, c.Bound) << "answer " << i << ": " << said;
                const bool annulment = i >= c.Changes && i < c.Changes + c.Annulments;
                if (annulment && t.Answer.Status == 200) {
                    ++annulled;
                    continue;
                }
                if (annulment) {
                    EXPECT_EQ(t.Answer.Status, 400) << said;
                    EXPECT_NE(body.find(kBalanceMessage), std::string::npos) << said;
                    continue;
                }
                EXPECT_EQ(t.Answer.Status, 200) << "answer " << i << ": " << said;
            }
            const std::string said = Session->Server().Console().substr(console);
            const std::size_t retried = said.find(kRetried);
            EXPECT_EQ(retried, std::string::npos)
                << said.substr(retried == std::string::npos ? 0 : retried, 400);

            // Whatever the order, the liquidation never gave back more than it was worth.
            const double back = 100.0 * annulled;
            EXPECT_LE(back, 1200);
            EXPECT_GE(annulled, std::min(c.Annulments, 10 - c.Deletes)) << annulled;
            const double net = 1200 - back;
            EXPECT_EQ(Text("SELECT LIQ_VALOR || '/' || LIQ_VALOR_ANULADO || '/' || LIQ_VALOR_LIQUIDO"
                           " FROM CON_LIQUIDACAO WHERE ID = " + std::to_string(id)),
                      "1200.00/" + Money(back) + "/" + Money(net));
            EXPECT_EQ(Text("SELECT COUNT(*) || '/' || SUM(LANU_VALOR) || '/' ||"
                           " COUNT(DISTINCT LANU_CODIGO) FROM CON_LIQUIDACAO_ANULACAO"),
                      std::to_string(annulled) + "/" + Money(back) + "/" +
                          std::to_string(annulled));
            EXPECT_EQ(Text("SELECT EMP_LIQUIDADO || '/' || EMP_DISP_LIQUIDADO || '/' ||"
                           " EMP_DISPONIVEL FROM CON_EMPENHO WHERE ID = 963"),
                      Money(net) + "/" + Money(5000 - net) + "/" + Money(5000 - net));
        }
    }
}

}  // namespace liquidation_change_with_annulments_tests
