// The budget revenue entries and the extra-budget receipts on a real database: numbering (also
// under concurrent saves), the write rules and the list read, and the clean-up of a
// liquidation's withholdings.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <thread>
#include <vector>

#include "TestRequests.hpp"
#include "domain/revenue/ConLancMovExtraReceitaDAO.hpp"
#include "domain/revenue/ConLancReceitaDAO.hpp"
#include "support/SchemaDatabaseTest.hpp"

namespace revenue_dao_tests {

using test_database::TEngine;

class RevenueDb : public test_database::TSchemaDatabaseTest {
protected:
    void SetUp() override {
        SetUpWithExercise(2024);
        if (IsSkipped())
            return;
        Db().ExecuteSql(
            "INSERT INTO TBO_RECEITA (ID, REO_CODREDUZIDO, ENT_CODIGO, EXE_ANO, REO_CATECONOMICA,"
            " REO_FONTE, REO_SUBFONTE, REO_RUBRICA, REO_ALINEA, REO_SUBALINEA, REO_SUBALINEA1,"
            " REO_SUBALINEA2, REO_DESCRICAO) VALUES (50, 500, 1, 2024, '1', '1', '1', '2', '50',"
            " '0', '1', '1', 'IPTU')");
        Db().ExecuteSql("INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO)"
                        " VALUES (7, 'INSS retido')");
        Db().ExecuteSql("INSERT INTO TBO_ORGAO (ID, ORG_CODIGO, EXE_ANO, ENT_CODIGO, ORG_ORGAO,"
                        " ORG_UNIDADE, ORG_DESCRICAO) VALUES (30, 1, 2024, 1, '02', '01', 'Gabinete')");
        Db().ExecuteSql("INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME) VALUES (2, 'Câmara')");
    }

    static THorseRequest Request(const std::string& APath = "/api/v1/torvane/contabil/lancreceita",
                                 const std::string& AYear = "2024") {
        return test_requests::LiveRequest({{"exercicio", AYear},
                                           {"entidade", "1"},
                                           {"competencia", "3"},
                                           {"idusuario", "7"}},
                                          APath);
    }
    static TConLancReceita Entry(int AEntidade = 1) {
        TConLancReceita e;
        e.Fexe_ano = 2024;
        e.Fent_codigo = AEntidade;
        e.Fmes_mes = 3;
        e.Frec_dia = 15;
        e.Frec_data = "15/03/2024";
        e.Freo_codigo = 500;
        e.Fid_receita = 50;
        e.Frec_historico = "Receita";
        e.Frec_valor = 100;
        e.Frec_usuario = "ANA";
        return e;
    }
    static TConLancMovExtraReceita Receipt(int AEntidade = 1, int AExercicio = 2024) {
        TConLancMovExtraReceita r;
        r.Fexe_ano = AExercicio;
        r.Fent_codigo = AEntidade;
        r.Fmov_mes = 3;
        r.Fmov_dia = 15;
        r.Fmov_data = "15/03/" + std::to_string(AExercicio);
        r.Fmov_historico = "Retido";
        r.Fmov_valor = 40;
        r.Fmov_tipo = "N";
        r.Ftce_codigo = 7;
        r.Fid_orgao = 30;
        return r;
    }
    int64_t Count(const std::string& AFrom) {
        return Db().GetValueFromSql("SELECT COUNT(*) AS N FROM " + AFrom)["N"].AsInteger();
    }
    std::map<std::string, TFieldValue> Row(const std::string& ATable, int AId) {
        return Db().GetValueFromSql("SELECT * FROM " + ATable + " WHERE ID = " + std::to_string(AId));
    }
    // A bank row of journal entry AIdLvrdiario (its number unique in the account).
    void BankRow(int AIdLvrdiario, int ANumero, int AEntidade = 1) {
        Db().ExecuteSql("INSERT INTO CON_CC_LANCAMENTOS (CCL_NLANC, COC_CODIGO, ENT_CODIGO, EXE_ANO,"
                        " CCL_VALOR, CCL_OPERACAO, ID_LVRDIARIO) VALUES (?, 5, ?, 2024, 10, 'CD', ?)",
                        {ANumero, AEntidade, AIdLvrdiario});
    }
    int64_t BankRows(int AIdLvrdiario) {
        return Count("CON_CC_LANCAMENTOS WHERE ID_LVRDIARIO = " + std::to_string(AIdLvrdiario));
    }
};

TEST_P(RevenueDb, EntriesAreNumberedWrittenAndListed) {
    THorseRequest request = Request();
    TConLancReceitaDAO dao(Db());
    std::vector<int> numbers;
    std::set<int> links;
    for (int entidade : {1, 1, 2, 1}) {
        auto entry = Entry(entidade);
        dao.AppendEditRecord(entry, TTipoAcaoGravar::tpPost, request);
        numbers.push_back(entry.Frec_nlanc);
        EXPECT_GT(entry.Fid, 0);
        links.insert(entry.Fid_lvrdiario);
        links.insert(entry.Flvr_razao_financeiro);
    }
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 1, 3}));
    EXPECT_EQ(links.size(), 8u) << "each entry its own journal and ledger links";

    // A change writes over the entry of its number; a number no entry has is inserted under it.
    auto change = Entry();
    change.Frec_nlanc = 2;
    change.Frec_historico = "  D'Ávila  ";
    change.Fproc_ano = 0;
    change.Fop_numero = 0;
    change.Femp_n_empenho = 0;
    change.Fcdlote = -987654321;
    change.Frec_usuario = "";
    dao.AppendEditRecord(change, TTipoAcaoGravar::tpPut, request);
    EXPECT_EQ(change.Frec_nlanc, 2);
    auto stored = Row("CON_LANC_RECEITA", change.Fid);
    EXPECT_EQ(stored["REC_HISTORICO"].AsString(), "D'Ávila");
    EXPECT_TRUE(stored["PROC_ANO"].IsNull());
    EXPECT_EQ(stored["OP_NUMERO"].AsInteger(), 0);
    EXPECT_TRUE(stored["EMP_N_EMPENHO"].IsNull());
    EXPECT_TRUE(stored["CDLOTE"].IsNull());
    EXPECT_EQ(stored["USUARIO"].AsInteger(), 7);
    auto missing = Entry();
    missing.Frec_nlanc = 9;
    dao.AppendEditRecord(missing, TTipoAcaoGravar::tpPut, request);
    EXPECT_EQ(missing.Frec_nlanc, 9);
    EXPECT_EQ(Count("CON_LANC_RECEITA WHERE ENT_CODIGO = 1"), 4);
    EXPECT_THROW(
        {
            auto bad = Entry();
            bad.Frec_data = "31/02/2024";
            dao.AppendEditRecord(bad, TTipoAcaoGravar::tpPost, request);
        },
        std::exception);

    // A withholding of liquidation 3 of commitment 10, with its payment order and bank row.
    Db().ExecuteSql("INSERT INTO CON_OP (ID, OP_NUMERO, EXE_ANO, ENT_CODIGO, OP_TIPO)"
                    " VALUES (1, 4, 2024, 1, 0)");
    auto withheld = Entry();
    withheld.Frec_tipo = "C";
    withheld.Fop_numero = 4;
    withheld.Femp_n_empenho = 10;
    withheld.Fliq_numero = 3;
    withheld.Femp_ano = 2024;
    dao.AppendEditRecord(withheld, TTipoAcaoGravar::tpPost, request);
    BankRow(withheld.Fid_lvrdiario, 1);

    THorseRequest list = Request("/api/v1/torvane/contabil/lancreceita/detalhe");
    list.Query["recNlanc"] = std::to_string(withheld.Frec_nlanc);
    auto found = dao.getConLancReceita(list);
    ASSERT_TRUE(found);
    ASSERT_EQ(found->Count(), 1);
    const TConLancReceita& e = *found->Items.front();
    EXPECT_EQ(e.Fid, withheld.Fid);
    EXPECT_EQ(e.Frec_data, "15/03/2024");
    EXPECT_EQ(e.Frubrica, "1.1.1.2.50.0.1.1.00.00");
    EXPECT_EQ(e.Fdescricao, "IPTU");
    EXPECT_EQ(e.Ftipo_receita, "Retenção ref. a Empenho/Liq nº 10/3");
    EXPECT_EQ(e.Fexibe_financeiro, "N");
    EXPECT_EQ(e.Frateio_fonte, 1);
    EXPECT_EQ(e.Fcoc_codigo, 5);
    EXPECT_EQ(e.Fmov_investimento, 0);
    EXPECT_DOUBLE_EQ(e.Frec_valor_liquido, 100);
    list.Query["recNlanc"] = "777";
    EXPECT_FALSE(dao.getConLancReceita(list));

    // The detail keeps its bank rows and the children of the screens.
    auto detail = TConLancReceitasDetalhe::FromJson(TJson::parse(
        R"({"recNlanc": 0, "recValor": 5.5, "receitaFinanceiro": [{"cocCodigo": 5, "cclOperacao": "CD"}],
            "itensLote": [{"item": 1}], "percFonte": 12.5})"));
    EXPECT_EQ(detail->FreceitaFinanceiro.size(), 1u);
    const TJson back = detail->Marshal();
    EXPECT_EQ(back["receitaFinanceiro"][0]["cocCodigo"], 5);
    EXPECT_EQ(back["itensLote"][0]["item"], 1);
    EXPECT_EQ(back["percFonte"], 12.5);
    EXPECT_EQ(back["recValor"], 5.5);

    // A protocolled entry is not deleted; the checks of a missing one name exercise and month.
    Db().ExecuteSql("UPDATE CON_LANC_RECEITA SET PROTOCOLO = 'P1' WHERE ID = ?", {missing.Fid});
    EXPECT_FALSE(dao.DeleteRecordById(missing.Fid));
    EXPECT_TRUE(dao.DeleteRecordById(change.Fid));
    const TReturnError none = dao.ValidaExclusao(request, 99999);
    EXPECT_FALSE(none.status);
    ASSERT_EQ(none.errorCount(), 2) << none.error();
    EXPECT_EQ(none.Ferror[0]["path"], "exe_ano");
    EXPECT_EQ(none.Ferror[1]["path"], "rec_mes");
    const TReturnError tied = dao.ValidaExclusao(request, withheld.Fid);
    ASSERT_EQ(tied.errorCount(), 1) << tied.error();
    EXPECT_EQ(tied.Ferror[0]["path"], "op_numero");
}

TEST_P(RevenueDb, ReceiptsAreNumberedWrittenAndListed) {
    THorseRequest request = Request("/api/v1/torvane/contabil/lancmovextrareceita");
    TConLancMovExtraReceitaDAO dao(Db());
    // Interference and ordinary receipts share one sequence.
    std::vector<int> numbers;
    for (int interferencia : {0, 2, 0}) {
        auto receipt = Receipt();
        receipt.Fent_interferencia = interferencia;
        dao.AppendEditRecord(receipt, TTipoAcaoGravar::tpPost, request);
        numbers.push_back(receipt.Fmov_nlanc);
        EXPECT_GT(receipt.Fid_lvrdiario, 0);
        EXPECT_GT(receipt.Flvr_razao_financeiro, 0);
    }
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3}));

    // From 2023 on the source is kept as its STN codes; the account is always the type's.
    struct Case {
        int exercicio;
        const char* dresp;
        const char* destrec;
    };
    for (const Case& c : {Case{2023, "150", "0000012"}, Case{2022, "99", "X"}}) {
        auto receipt = Receipt(1, c.exercicio);
        receipt.Ffonte_iduso = 1;
        receipt.Ffonte_recursos = "150";
        receipt.Fdesdobramento_fonte = 12;
        receipt.Fdrgrp_codigo = 8;
        receipt.Fdresp_codigo = 99;
        receipt.Fdestrec_codigo = "X";
        receipt.Fpnl_codigo = 1;
        dao.AppendEditRecord(receipt, TTipoAcaoGravar::tpPost, request);
        EXPECT_EQ(receipt.Fmov_nlanc, 1) << c.exercicio;
        auto row = Row("CON_LANC_MOV_EXTRA_RECEITA", receipt.Fid);
        EXPECT_EQ(row["DRESP_CODIGO"].AsString(), c.dresp) << c.exercicio;
        EXPECT_EQ(row["DESTREC_CODIGO"].AsString(), c.destrec) << c.exercicio;
        EXPECT_EQ(row["DRGRP_CODIGO"].AsInteger(), c.exercicio > 2022 ? 1 : 8);
        EXPECT_EQ(row["PNL_CODIGO"].AsInteger(), 7);
    }
    auto wrong = Receipt(1, 2023);
    wrong.Ffonte_recursos = "15A";
    EXPECT_THROW(dao.AppendEditRecord(wrong, TTipoAcaoGravar::tpPost, request), std::exception);

    // An update keeps the number; the annulment columns travel with the row.
    auto change = Receipt();
    change.Fmov_nlanc = 3;
    change.Fdata_anulacao = "20/03/2024";
    change.Fmes_anulacao = 3;
    change.Fmov_valor_anulado = 40;
    dao.AppendEditRecord(change, TTipoAcaoGravar::tpPut, request);
    EXPECT_EQ(change.Fmov_nlanc, 3);
    EXPECT_EQ(Count("CON_LANC_MOV_EXTRA_RECEITA WHERE EXE_ANO = 2024"), 3);

    // The path picks ordinary or interference receipts and, under "anulacao", annulled ones.
    const auto read = [&](const std::string& APath, bool AIgnoraAnulacao = false,
                          bool AIgnoraInterferencia = false) {
        THorseRequest list = Request(APath);
        const auto found = dao.getConLancMovExtraReceita(list, AIgnoraAnulacao, AIgnoraInterferencia);
        std::vector<int> got;
        for (const auto& r : found->Items) got.push_back(r->Fmov_nlanc);
        return got;
    };
    EXPECT_EQ(read("/lancmovextrareceita"), (std::vector<int>{1, 3}));
    EXPECT_EQ(read("/lancmovextrareceita/interferencia"), (std::vector<int>{2}));
    EXPECT_EQ(read("/lancmovextrareceita", false, true), (std::vector<int>{2}));
    EXPECT_EQ(read("/lancmovextrareceitaanulacao/detalhe/"), (std::vector<int>{3}));
    EXPECT_EQ(read("/lancmovextrareceitaanulacao/detalhe/", true), (std::vector<int>{1, 3}));
    THorseRequest one = Request("/lancmovextrareceita/interferencia");
    one.Query["movNlanc"] = "2";
    auto listed = dao.getConLancMovExtraReceita(one);
    ASSERT_EQ(listed->Count(), 1);
    EXPECT_EQ(listed->Items.front()->Forgao_unidade, "02.01");
    EXPECT_EQ(listed->Items.front()->Ftce_descricao, "INSS retido");
    EXPECT_EQ(listed->Items.front()->Fnome_ent_interferencia, "Câmara");
    one.Query["movNlanc"] = "777";
    EXPECT_EQ(dao.getConLancMovExtraReceita(one)->Count(), 0);

    // The detail keeps its bank rows, journal lines and the children of the screens.
    auto detail = TConLancMovExtraReceitasDetalhe::FromJson(TJson::parse(
        R"({"movNlanc": 0, "receitaFinanceiro": [{"cocCodigo": 5}], "pagamentoVinculado": [{"x": 1}],
            "lvrDiario": [{"lvrLcto": 3}]})"));
    const TJson back = detail->Marshal();
    EXPECT_EQ(back["receitaFinanceiro"][0]["cocCodigo"], 5);
    EXPECT_EQ(back["pagamentoVinculado"][0]["x"], 1);
    EXPECT_EQ(back["lvrDiario"][0]["lvrLcto"], 3);

    // Deletes and the checks before one.
    Db().ExecuteSql("UPDATE CON_LANC_MOV_EXTRA_RECEITA SET PROTOCOLO = 'P' WHERE MOV_NLANC = 1"
                    " AND EXE_ANO = 2024");
    EXPECT_FALSE(dao.DeleteRecordByReceita(1, 2024, 1));
    Db().ExecuteSql("INSERT INTO CON_LANC_MOVIMENTO_EXTRA (ID, MOV_NLANC, ENT_CODIGO, EXE_ANO)"
                    " VALUES (1, 6, 1, 2024)");
    Db().ExecuteSql("INSERT INTO CON_LANC_MOV_EXTRA_VINC (MOV_NLANC_EXT, EXE_ANO_EXT,"
                    " ENT_CODIGO_EXT, MOV_NLANC_REC, EXE_ANO_REC, ENT_CODIGO_REC, PLN_CODIGO)"
                    " VALUES (6, 2024, 1, 3, 2024, 1, 7)");
    const TReturnError checks = dao.ValidaExclusao(request, change.Fid);
    EXPECT_FALSE(checks.status);
    std::vector<std::string> messages;
    for (const auto& entry : checks.Ferror) {
        EXPECT_EQ(entry["path"], "DELETE");
        messages.push_back(entry["message"]);
    }
    EXPECT_EQ(messages,
              (std::vector<std::string>{
                  "A conta nº 7 está vinculada a um pagamento extra nº 6.",
                  "Não é possível excluir esta receita pois existe uma Anulação para este registro.",
                  "Não é possível excluir esta receita pois está vinculado ao pagamento extra "
                  "orçamentário 6."}));
    EXPECT_TRUE(dao.DeleteRecordById(change.Fid));
    EXPECT_FALSE(dao.DeleteRecordById(change.Fid));
}

// Saves at the same moment on their own connections, each in its own transaction, all get
// their own number.
TEST_P(RevenueDb, ConcurrentInsertsTakeDistinctNumbers) {
    constexpr int kThreads = 4, kEach = 3;
    std::vector<std::thread> threads;
    std::vector<std::string> failures(kThreads);
    for (int i = 0; i < kThreads; ++i) {
        threads.emplace_back([&, i] {
            try {
                auto connection = FDb->Connect();
                THorseRequest request = Request();
                connection->Starttransaction();
                for (int n = 0; n < kEach; ++n) {
                    auto entry = Entry();
                    TConLancReceitaDAO(*connection)
                        .AppendEditRecord(entry, TTipoAcaoGravar::tpPost, request);
                    auto receipt = Receipt();
                    TConLancMovExtraReceitaDAO(*connection)
                        .AppendEditRecord(receipt, TTipoAcaoGravar::tpPost, request);
                }
                connection->CommitTransaction();
            } catch (const std::exception& e) {
                failures[i] = e.what();
            }
        });
    }
    for (auto& thread : threads) thread.join();
    for (const auto& failure : failures) EXPECT_EQ(failure, "");
    for (const auto& [table, column] :
         {std::pair{"CON_LANC_RECEITA", "REC_NLANC"}, std::pair{"CON_LANC_MOV_EXTRA_RECEITA", "MOV_NLANC"}}) {
        auto row = Db().GetValueFromSql(std::string("SELECT COUNT(*) AS N, COUNT(DISTINCT ") +
                                        column + ") AS D, MAX(" + column + ") AS M FROM " + table);
        EXPECT_EQ(row["N"].AsInteger(), kThreads * kEach) << table;
        EXPECT_EQ(row["D"].AsInteger(), kThreads * kEach) << table;
        EXPECT_EQ(row["M"].AsInteger(), kThreads * kEach) << table;
    }
}

// The delete of liquidation 3 of commitment 10 removes its withholdings and their bank rows
// and nothing else.
TEST_P(RevenueDb, LiquidationCleanUpRemovesOnlyItsWithholdings) {
    THorseRequest request = Request();
    TConLancReceitaDAO entries(Db());
    TConLancMovExtraReceitaDAO receipts(Db());
    struct Made {
        int id, lvr;
    };
    int bank = 0;
    const auto entry = [&](int AEmp, int ALiq, const char* ATipo, int AEntidade = 1) {
        auto e = Entry(AEntidade);
        e.Frec_tipo = ATipo;
        e.Femp_n_empenho = AEmp;
        e.Fliq_numero = ALiq;
        e.Fop_numero = 4;
        entries.AppendEditRecord(e, TTipoAcaoGravar::tpPost, request);
        BankRow(e.Fid_lvrdiario, ++bank, AEntidade);
        return Made{e.Fid, e.Fid_lvrdiario};
    };
    const auto receipt = [&](int AEmp, int ALiq, const char* ATipo, int AEntidade = 1) {
        auto r = Receipt(AEntidade);
        r.Fmov_tipo = ATipo;
        r.Femp_n_empenho = AEmp;
        r.Fliq_numero = ALiq;
        r.Fop_numero = 4;
        receipts.AppendEditRecord(r, TTipoAcaoGravar::tpPost, request);
        BankRow(r.Fid_lvrdiario, ++bank, AEntidade);
        return Made{r.Fid, r.Fid_lvrdiario};
    };
    const Made own = entry(10, 3, "C"), protocolled = entry(10, 3, "C"), typed = entry(10, 3, "N"),
               other = entry(10, 4, "C"), otherEntity = entry(10, 3, "C", 2),
               noCommitment = entry(0, 3, "C");
    Db().ExecuteSql("UPDATE CON_LANC_RECEITA SET PROTOCOLO = 'P' WHERE ID = ?", {protocolled.id});
    const Made retained = receipt(10, 3, "C"), typedReceipt = receipt(10, 3, "N"),
               otherReceipt = receipt(11, 3, "C");

    // Alone, the last step leaves a withholding that still has its ledger link.
    EXPECT_FALSE(entries.DeleteRecordByRetencao(3, 10, 1, 2024, 2024));
    EXPECT_FALSE(receipts.DeleteRecordByRetencao(3, 10, 1, 2024, 2024));

    EXPECT_TRUE(entries.DeleteRecordByLivro(3, 10, 1, 2024, 2024));
    EXPECT_TRUE(entries.DeleteRecordByLivroReceita(3, 10, 1, 2024, 2024));
    EXPECT_TRUE(entries.DeleteRecordByRetencao(3, 10, 1, 2024, 2024));
    EXPECT_TRUE(receipts.DeleteRecordByLivro(3, 10, 1, 2024, 2024));
    EXPECT_TRUE(receipts.DeleteRecordByLivroReceita(3, 10, 1, 2024, 2024));
    EXPECT_TRUE(receipts.DeleteRecordByRetencao(3, 10, 1, 2024, 2024));
    // A second run finds nothing left.
    EXPECT_FALSE(entries.DeleteRecordByRetencao(3, 10, 1, 2024, 2024));
    EXPECT_FALSE(receipts.DeleteRecordByLivro(3, 10, 1, 2024, 2024));

    struct Expect {
        const char* table;
        Made row;
        bool kept;
        bool bankKept;
    };
    for (const Expect& x : {Expect{"CON_LANC_RECEITA", own, false, false},
                            Expect{"CON_LANC_RECEITA", protocolled, true, false},
                            Expect{"CON_LANC_RECEITA", typed, true, false},
                            Expect{"CON_LANC_RECEITA", other, true, true},
                            Expect{"CON_LANC_RECEITA", otherEntity, true, true},
                            Expect{"CON_LANC_RECEITA", noCommitment, true, true},
                            Expect{"CON_LANC_MOV_EXTRA_RECEITA", retained, false, false},
                            Expect{"CON_LANC_MOV_EXTRA_RECEITA", typedReceipt, true, false},
                            Expect{"CON_LANC_MOV_EXTRA_RECEITA", otherReceipt, true, true}}) {
        EXPECT_EQ(Count(std::string(x.table) + " WHERE ID = " + std::to_string(x.row.id)),
                  x.kept ? 1 : 0)
            << x.table << " " << x.row.id;
        EXPECT_EQ(BankRows(x.row.lvr), x.bankKept ? 1 : 0) << x.table << " " << x.row.id;
    }
    // The protocolled withholding stays, untied from its order and ledger; the typed one keeps
    // its links.
    auto kept = Row("CON_LANC_RECEITA", protocolled.id);
    EXPECT_TRUE(kept["OP_NUMERO"].IsNull());
    EXPECT_TRUE(kept["LVR_RAZAO_FINANCEIRO"].IsNull());
    EXPECT_EQ(Row("CON_LANC_RECEITA", typed.id)["OP_NUMERO"].AsInteger(), 4);
    EXPECT_EQ(Row("CON_LANC_MOV_EXTRA_RECEITA", typedReceipt.id)["OP_NUMERO"].AsInteger(), 4);
}

const auto kEngines = ::testing::Values(TEngine::Embedded, TEngine::Server);
const auto kEngineName = [](const auto& info) {
    return std::string(test_database::EngineName(info.param));
};
INSTANTIATE_TEST_SUITE_P(Revenue, RevenueDb, kEngines, kEngineName);

}  // namespace revenue_dao_tests
