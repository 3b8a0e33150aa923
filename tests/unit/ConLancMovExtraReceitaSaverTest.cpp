// The saver the payments hand their extra-budget withholdings to, on a real database: a receipt
// of a payment order is accepted (the screen refuses it), written inside the caller's
// transaction (the caller's rollback takes it away) under the request's entity and exercise,
// and a receipt the checks refuse writes nothing.
#include <gtest/gtest.h>

#include <string>

#include "TestRequests.hpp"
#include "domain/revenue/ConLancMovExtraReceitaController.hpp"
#include "server/core/RequestContent.hpp"
#include "support/SchemaDatabaseTest.hpp"

namespace extra_receipt_saver_tests {

using test_database::TEngine;

class ExtraReceiptSaverDb : public test_database::TSchemaDatabaseTest {
protected:
    void SetUp() override {
        SetUpWithExercise(2024);
        if (IsSkipped())
            return;
        Db().ExecuteSql("INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO)"
                        " VALUES (7, 'INSS retido')");
        Db().ExecuteSql("INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                        " ORG_UNIDADE, ORG_DESCRICAO) VALUES (30, 1, 2024, 1, '02', '01', 'Gabinete')");
    }
    static TJson Withholding() {
        return TJson{{"movNlanc", 0},      {"movTipo", "C"},         {"tceCodigo", 7},
                     {"orgCodigo", 1},     {"idOrgao", 30},          {"movData", "15/03/2024"},
                     {"movMes", 3},        {"movDia", 15},           {"movValor", 40},
                     {"movHistorico", "INSS"}, {"opNumero", 12},    {"oldLvrRazao", 99},
                     {"entCodigo", 5},     {"exeAno", 2020}};
    }
    int64_t Count(const std::string& AFrom) {
        return Db().GetValueFromSql("SELECT COUNT(*) AS N FROM " + AFrom)["N"].AsInteger();
    }
};

TEST_P(ExtraReceiptSaverDb, APaymentsWithholdingIsSavedInTheCallersTransaction) {
    THorseRequest live = test_requests::LiveRequest(
        {{"exercicio", "2024"}, {"entidade", "1"}, {"competencia", "3"}, {"idusuario", "7"}},
        "/api/v1/torvane/contabil/pagamento");
    TRequestContent request(&live);

    // Taken away with the caller's rollback: the saver starts and commits nothing.
    TJson undone = Withholding();
    ASSERT_TRUE(Db().Starttransaction());
    const TReturnError first = TConLancMovExtraReceitaController::doSave(request, undone, Db());
    EXPECT_TRUE(first.status) << first.error();
    EXPECT_EQ(undone["movNlanc"], 1) << undone.dump();
    Db().RollBackTransaction();
    EXPECT_EQ(Count("CON_LANC_MOV_EXTRA_RECEITA"), 0);

    TJson kept = Withholding();
    ASSERT_TRUE(Db().Starttransaction());
    const TReturnError saved = TConLancMovExtraReceitaController::doSave(request, kept, Db());
    ASSERT_TRUE(saved.status) << saved.error();
    ASSERT_TRUE(Db().CommitTransaction());
    const auto row = Db().GetValueFromSql(
        "SELECT MOV_NLANC, OP_NUMERO, OLD_LVR_RAZAO, ENT_CODIGO, EXE_ANO FROM"
        " CON_LANC_MOV_EXTRA_RECEITA");
    EXPECT_EQ(row.at("MOV_NLANC").AsInteger(), 1);
    EXPECT_EQ(row.at("OP_NUMERO").AsInteger(), 12);
    EXPECT_EQ(row.at("OLD_LVR_RAZAO").AsInteger(), 99);
    EXPECT_EQ(row.at("ENT_CODIGO").AsInteger(), 1);
    EXPECT_EQ(row.at("EXE_ANO").AsInteger(), 2024);

    // The other checks still hold: a withholding without a date is refused, nothing written.
    TJson blank = Withholding();
    blank["movData"] = "";
    ASSERT_TRUE(Db().Starttransaction());
    const TReturnError refused = TConLancMovExtraReceitaController::doSave(request, blank, Db());
    Db().RollBackTransaction();
    EXPECT_FALSE(refused.status);
    EXPECT_NE(refused.error().find("O Campo Data da Receita não pode ficar em branco."),
              std::string::npos)
        << refused.error();
    EXPECT_EQ(Count("CON_LANC_MOV_EXTRA_RECEITA"), 1);
}

const auto kEngines = ::testing::Values(TEngine::Embedded, TEngine::Server);
const auto kEngineName = [](const auto& info) {
    return std::string(test_database::EngineName(info.param));
};
INSTANTIATE_TEST_SUITE_P(ExtraReceiptSaver, ExtraReceiptSaverDb, kEngines, kEngineName);

}  // namespace extra_receipt_saver_tests
