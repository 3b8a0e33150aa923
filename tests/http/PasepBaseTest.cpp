// The PASEP of a month (the DARF of tag 88 and the controller's query 465 read the same amount):
// 1 % of the current revenues and of the transfers received, not of the other capital revenues
// nor of a transfer on which the Union already withheld the PASEP. Each nature is realised
// alone in a month of its own, through the revenue forecast's route.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace pasep_base_tests {

using TJson = nlohmann::ordered_json;

const std::string kV1 = "/api/v1/torvane/contabil/";

class PasepBaseTest : public testing_support::TSessionSuite {};

struct TNature {
    const char* Name;
    const char *Category, *Origin, *Species, *Rubric;
    int WithheldAtSource;  // reoDeducaoPasep
    bool InBase;
};

TEST_F(PasepBaseTest, TheBaseIsTheCurrentRevenueAndTheTransfersReceived) {
    const std::vector<TNature> natures = {
        {"a tax (current revenue)", "1", "1", "1", "2", 2, true},
        {"a current transfer", "1", "7", "5", "1", 2, true},
        {"a capital transfer", "2", "4", "1", "1", 2, true},
        {"a credit operation", "2", "1", "1", "1", 2, false},
        {"a sale of assets", "2", "2", "1", "1", 2, false},
        {"the FPM withheld at source", "1", "7", "1", "1", 1, false}};
    auto db = Session->Database();
    int month = 1;
    for (const TNature& n : natures) {
        SCOPED_TRACE(n.Name);
        const TAnswer revenue = Answer(Session->Client().Post(
            kV1 + "receita/",
            TJson{{"reoCateconomica", n.Category}, {"reoFonte", n.Origin},
                  {"reoSubfonte", n.Species}, {"reoRubrica", n.Rubric}, {"reoAlinea", "1"},
                  {"reoSubalinea", "1"}, {"reoSubalinea1", "0"}, {"reoSubalinea2", "0"},
                  {"reoDescricao", n.Name}, {"reoAnal", "S"}, {"reoNivel", 7},
                  {"reoDeducaoPasep", n.WithheldAtSource}, {"reoValorPrev", 100000}}
                .dump(),
            "application/json"));
        ASSERT_EQ(revenue.Status, 200) << revenue.Body.dump();
        const int id = revenue.Body["data"].value("id", 0);
        // 10.000,00 realised in the nature's month, 2.000,00 of it annulled.
        const std::string date = "2024-" + std::string(month < 10 ? "0" : "") +
                                 std::to_string(month) + "-10";
        db->ExecuteSql("INSERT INTO CON_LANC_RECEITA (ID, EXE_ANO, ENT_CODIGO, ID_RECEITA, MES_MES,"
                       " REC_DATA, REC_VALOR, REC_NLANC) VALUES (?, 2024, 1, ?, ?, ?, 10000, ?)",
                       {9100 + month, id, month, date, 9100 + month});
        db->ExecuteSql("INSERT INTO CON_LANC_RECEITA_ANULACAO (ID, ID_LANCRECEITA, RANU_DATA,"
                       " MES_MES, RANU_VALOR) VALUES (?, ?, ?, ?, 2000)",
                       {9200 + month, 9100 + month, date, month});
        const TAnswer pasep = Answer(Session->Client().Get(
            kV1 + "controlador/2024/" + std::to_string(month) + "/465"));
        ASSERT_EQ(pasep.Status, 200) << pasep.Body.dump();
        EXPECT_EQ(pasep.Body["data"]["controladorConsultasRecArray"][0].value("valor", -1.0),
                  n.InBase ? 80.0 : 0.0)
            << pasep.Body.dump();
        ++month;
    }
}

}  // namespace pasep_base_tests
