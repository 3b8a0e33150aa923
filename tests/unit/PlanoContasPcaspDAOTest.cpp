// The PCASP chart reader and save, and the re-posting of an extra-budget account type's books
// when its PCASP code of an exercise changes, on a real database with fixture rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRequests.hpp"
#include "domain/registers/Con_tipo_conta_extraDAO.hpp"
#include "domain/registers/Plano_contaspcaspDAO.hpp"
#include "framework/SystemConfig.hpp"
#include "support/BookQueueKeys.hpp"
#include "support/SchemaDatabaseTest.hpp"

namespace plano_contas_pcasp_dao_tests {

using test_database::TEngine;

class StateCode {
public:
    explicit StateCode(int ACode) : FSaved(Settings().ClientStateCode.exchange(ACode)) {}
    ~StateCode() { Settings().ClientStateCode = FSaved; }

private:
    int FSaved;
};

class PcaspDb : public test_database::TSchemaDatabaseTest {
protected:
    static THorseRequest Request(int AExercicio, TQueryDict AQuery = {}) {
        THorseRequest request = test_requests::LiveRequest(
            {{"exercicio", std::to_string(AExercicio)}, {"entidade", "1"}},
            "/api/v1/torvane/contabil/planocontaspcasp/");
        request.Query = std::move(AQuery);
        return request;
    }
    // The codes the reader gives, in its order.
    std::vector<std::string> Codes(int AExercicio, TQueryDict AQuery = {}) {
        THorseRequest request = Request(AExercicio, std::move(AQuery));
        std::vector<std::string> codes;
        if (auto list = TPlanoContasPcaspDAO(Db()).getPlanoContasPcasp(request))
            for (const auto& account : list->Items) codes.push_back(account->Fetce_codigo);
        return codes;
    }
    void Account(int AYear, const std::string& ACode, const std::string& AVersion,
                 const std::string& AKind = "", int AStandard = 0, int AMs = 0) {
        Db().ExecuteSql(
            "INSERT INTO PLANO_CONTASPCASP (EXE_ANO, ETCE_CODIGO, VERSAO_ESTADO, EQUIVALENCIA,"
            " TIPO_CONTA, TIPO_COD_CONTACORRENTE, TIPO_COD_CONTACORRENTEMS, ESPECIFICACAO)"
            " VALUES (?, ?, ?, 'N', ?, ?, ?, ?)",
            {AYear, ACode, AVersion, AKind.empty() ? TFieldValue() : TFieldValue(AKind),
             AStandard == 0 ? TFieldValue() : TFieldValue(AStandard),
             AMs == 0 ? TFieldValue() : TFieldValue(AMs), "Conta " + ACode});
    }
};

TEST_P(PcaspDb, ReadsOnlyTheInstallationsStateVersionAndExercise) {
    Account(2024, "113810000", "MS");
    Account(2024, "113100000", "MT");
    Account(2024, "111110000", "");
    Account(2023, "113820000", "MS");
    const struct {
        int State;
        std::vector<std::string> Codes;
    } cases[] = {{50, {"113810000"}}, {51, {"113100000"}}, {0, {"111110000"}}};
    for (const auto& c : cases) {
        StateCode state(c.State);
        EXPECT_EQ(Codes(2024), c.Codes) << c.State;
    }
}

TEST_P(PcaspDb, SelectionKeysChooseTheAccountsOfAKind) {
    for (const char* code : {"218810101", "113810000", "113200000", "351000000", "412000000",
                             "123100000", "124100000", "115100000", "114110000", "114410000",
                             "111110000", "211000000"})
        for (const char* version : {"MS", "MT"})
            Account(2024, code, version, std::string(code) == "211000000" ? "P" : "");
    struct TCase {
        const char* What;
        int State;
        TQueryDict Query;
        std::vector<std::string> Codes;
    };
    const std::vector<TCase> cases = {
        {"retention", 50, {{"indextceconta", "0"}}, {"218810101"}},
        {"realizable in MS", 50, {{"indextceconta", "1"}}, {"113810000"}},
        {"realizable elsewhere", 51, {{"indextceconta", "1"}}, {"113200000", "113810000"}},
        {"transfer", 51, {{"indextceconta", "2"}}, {"351000000", "412000000"}},
        {"fixed asset", 50, {{"indextceconta", "3"}}, {"123100000", "124100000"}},
        {"investments by account kind", 50, {{"indextceconta", "4"}}, {"211000000"}},
        {"stock", 50, {{"indextceconta", "5"}}, {"115100000"}},
        {"a kind without rule, or no number", 50, {{"indextceconta", "x"}}, {"218810101"}},
        {"investment replaces the kind", 50,
         {{"indextceconta", "0"}, {"investimentorpps", ""}}, {"114110000", "114410000"}},
        {"financial 0", 50, {{"financeirorpps", "0"}}, {"111110000", "114110000", "114410000"}},
        {"financial 1", 50, {{"financeirorpps", "1"}}, {"111110000"}},
        {"financial 2 keeps the earlier key", 50,
         {{"indextceconta", "5"}, {"financeirorpps", "2"}}, {"115100000"}},
        {"a filter of the model", 50, {{"etceCodigo", "115100000"}}, {"115100000"}},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.What);
        StateCode state(c.State);
        EXPECT_EQ(Codes(2024, c.Query), c.Codes);
    }
    StateCode state(50);
    EXPECT_EQ(Codes(2024).size(), 12u);
}

TEST_P(PcaspDb, MatoGrossoDoSulFrom2024ReadsItsOwnCurrentAccountKind) {
    Account(2023, "218810101", "MS", "", 1, 31);
    Account(2024, "218810101", "MS", "", 1, 31);
    Account(2024, "218810101", "MT", "", 2, 32);
    const struct {
        int State;
        int Year;
        int Kind;
    } cases[] = {{50, 2024, 31}, {50, 2023, 1}, {51, 2024, 2}};
    for (const auto& c : cases) {
        StateCode state(c.State);
        THorseRequest request = Request(c.Year);
        auto list = TPlanoContasPcaspDAO(Db()).getPlanoContasPcasp(request);
        ASSERT_TRUE(list) << c.State << " " << c.Year;
        EXPECT_EQ(list->Items.front()->Ftipo_cod_contacorrente, c.Kind) << c.State << " " << c.Year;
    }
}

TEST_P(PcaspDb, SaveMatchesYearCodeVersionAndEquivalence) {
    TPlanoContasPcaspDAO dao(Db());
    TPlanoContaspcasp account;
    account.Fexe_ano = 2024;
    account.Fetce_codigo = "115100000";
    account.Fversao_estado = "MS";
    account.Fequivalencia = "N";
    account.Fespecificacao = " Estoques ";
    account.Fnivel = 5;
    account.Ftipo_cod_contacorrente = 0;
    dao.AppendEditRecord(account, TTipoAcaoGravar::tpPost);
    ASSERT_GT(account.Fid, 0);
    const int id = account.Fid;
    account.Fid = id + 100;  // the id a body carries does not choose the row
    account.Fespecificacao = "Estoques de materiais";
    dao.AppendEditRecord(account, TTipoAcaoGravar::tpPut);
    EXPECT_EQ(account.Fid, id);
    const auto row = Db().GetValueFromSql(
        "SELECT COUNT(*) AS N, MAX(ESPECIFICACAO) AS E, MAX(TIPO_COD_CONTACORRENTE) AS K"
        " FROM PLANO_CONTASPCASP");
    EXPECT_EQ(row.at("N").AsInteger(), 1);
    EXPECT_EQ(row.at("E").AsString(), "Estoques de materiais");
    EXPECT_TRUE(row.at("K").IsNull());
    EXPECT_TRUE(dao.DeleteRecordById(id));
    EXPECT_FALSE(dao.DeleteRecordById(id));
}

// Type 5 of entity 1 posted under 218810101 in 2024 (its stored adjustment); it moves to
// 218810199. Entries 1 (month 1) and 2 (month 2) are open; entry 3 has a protocol; month 3 was
// sent to the audit court (entry 4); entry 5 is already posted under the new code.
class RepostingDb : public PcaspDb {
protected:
    void SetUp() override {
        PcaspDb::SetUp();
        if (IsSkipped())
            return;
        Db().ExecuteSql("INSERT INTO CON_TIPO_CONTA_EXTRA (TCE_CODIGO, TCE_DESCRICAO) VALUES (5, 'INSS')");
        Db().ExecuteSql("INSERT INTO CON_TIPO_CONTA_EXTRA_AJUSTES (TCE_CODIGO, EXE_ANO, ENT_CODIGO,"
                        " PCASP_CODIGO) VALUES (5, 2024, 1, '218810101')");
        Db().ExecuteSql("INSERT INTO CON_NCGERACAO_LIVROS (EXE_ANO, ENT_CODIGO, MES, PROTOCOLO)"
                        " VALUES (2024, 1, 3, 'TCE-123')");
        const struct {
            int Entry;
            int Month;
            const char* Protocol;
            const char* Code;
        } lines[] = {{1, 1, "", "218810101"},
                     {2, 2, nullptr, "218810101"},
                     {3, 2, "P-9", "218810101"},
                     {4, 3, "", "218810101"},
                     {5, 4, "", "218810199"}};
        for (const auto& line : lines) {
            Db().ExecuteSql("INSERT INTO CON_NCLIVROS_DIARIO (ID_NCLIVRO, EXE_ANO, ENT_CODIGO, PROTOCOLO)"
                            " VALUES (?, 2024, 1, ?)",
                            {line.Entry, line.Protocol ? TFieldValue(line.Protocol) : TFieldValue()});
            Db().ExecuteSql("INSERT INTO CON_NCLIVROS_DIARIO_CTAS_SALDOP (ID_NCLIVRO, EXE_ANO,"
                            " ENT_CODIGO, MES, TCE_CODIGO, ECTCE_CODIGO, ID_TABELA, MCC_DATA)"
                            " VALUES (?, 2024, 1, ?, 5, ?, 40, ?)",
                            {line.Entry, line.Month, line.Code,
                             "2024-0" + std::to_string(line.Month) + "-15"});
        }
        // Two lines of one entry give one queued month.
        Db().ExecuteSql("INSERT INTO CON_NCLIVROS_DIARIO_CTAS_SALDOP (ID_NCLIVRO, EXE_ANO, ENT_CODIGO,"
                        " MES, TCE_CODIGO, ECTCE_CODIGO, ID_TABELA, MCC_DATA)"
                        " VALUES (1, 2024, 1, 1, 5, '218810101', 40, '2024-01-15')");
        Db().ExecuteSql("INSERT INTO CON_NOTAS_LANCAMENTOS_PCASP (CODIGO, EXE_ANO, ENT_CODIGO, PROTOCOLO)"
                        " VALUES (1, 2024, 1, NULL)");
        Db().ExecuteSql("INSERT INTO CON_NOTAS_LANCAMENTOS_PCASP (CODIGO, EXE_ANO, ENT_CODIGO, PROTOCOLO)"
                        " VALUES (2, 2024, 1, 'P-1')");
        // Lines numbered within their note, as every saved line is.
        for (const auto& [note, line] : {std::pair{1, 1}, std::pair{1, 2}, std::pair{2, 1}})
            Db().ExecuteSql("INSERT INTO CON_NOTAS_LANCAMENTOS_PCASP_DET (ID_NOTA, CODIGO, EXE_ANO,"
                            " ENT_CODIGO, TCE_CODIGO, ETCE_CODIGO)"
                            " VALUES (?, ?, 2024, 1, 5, '218810101')",
                            {note, line});
    }
    std::string Column(const std::string& ASql) {
        const auto row = Db().GetValueFromSql(ASql);
        return row.at("V").IsNull() ? "" : row.at("V").AsString();
    }
};

TEST_P(RepostingDb, QueuesTheOpenMonthsDeletesTheirEntriesAndMovesTheNotes) {
    TConTipoContaExtraDAO dao(Db());
    const std::string code = "218810199";
    EXPECT_TRUE(dao.insere_Registros_contabilizar_conta(5, 2024, code));
    EXPECT_EQ(Column("SELECT LIST(MES || ':' || ID_TABELA || ':' || " +
                     std::string(book_queue_keys::kDocument) +
                     " || ':' || COALESCE(FEITO, '-'), '|') AS V FROM (SELECT * FROM"
                     " CON_NCLISTA_GERACAO ORDER BY MES)"),
              "1:40:ent_codigo=1 exe_ano=2024:-|"
              "2:40:ent_codigo=1 exe_ano=2024:-");
    EXPECT_TRUE(dao.removelivroscontabilizacao(5, 2024, code));
    EXPECT_EQ(Column("SELECT LIST(ID_NCLIVRO, ',') AS V FROM (SELECT ID_NCLIVRO FROM"
                     " CON_NCLIVROS_DIARIO ORDER BY ID_NCLIVRO)"),
              "3,4,5");
    // Nothing left to move: a second run changes nothing.
    EXPECT_FALSE(dao.removelivroscontabilizacao(5, 2024, code));
    EXPECT_FALSE(dao.insere_Registros_contabilizar_conta(5, 2024, code));

    EXPECT_TRUE(dao.setNotaLancamento(5, 2024, code));
    EXPECT_EQ(Column("SELECT LIST(ID_NOTA || '=' || ETCE_CODIGO, ',') AS V FROM (SELECT * FROM"
                     " CON_NOTAS_LANCAMENTOS_PCASP_DET ORDER BY ID_NOTA, ETCE_CODIGO)"),
              "1=218810199,1=218810199,2=218810101");
    EXPECT_FALSE(dao.setNotaLancamento(5, 2024, code));

    // Another class of account reads another table; a code that is no number is refused.
    EXPECT_FALSE(dao.removelivroscontabilizacao(5, 2024, "521100000"));
    EXPECT_THROW(dao.removelivroscontabilizacao(5, 2024, "x1"), std::runtime_error);
}

TEST_P(RepostingDb, ClassificationAndCurrentAccountOfTheExercise) {
    StateCode state(50);
    Account(2024, "218810101", "MS", "", 1, 31);
    Account(2024, "113810000", "MS", "", 6, 0);
    Db().ExecuteSql("UPDATE CON_TIPO_CONTA_EXTRA SET PCASP_CODIGO = '113810000' WHERE TCE_CODIGO = 5");
    TConTipoContaExtraDAO dao(Db());
    THorseRequest adjusted = Request(2024, {{"tceCodigo", " 5 "}});
    EXPECT_EQ(dao.getClassificacaoPcasp(adjusted), "218810101");
    EXPECT_EQ(dao.getTipoContaCorrente(adjusted), 31);
    // Without an adjustment of the exercise: no classification, the type's own account's kind.
    Db().ExecuteSql("DELETE FROM CON_TIPO_CONTA_EXTRA_AJUSTES");
    EXPECT_EQ(dao.getClassificacaoPcasp(adjusted), "");
    EXPECT_EQ(dao.getTipoContaCorrente(adjusted), 6);
    THorseRequest none = Request(2024);
    EXPECT_EQ(dao.getTipoContaCorrente(none), 0);
}

INSTANTIATE_TEST_SUITE_P(Chart, PcaspDb, ::testing::Values(TEngine::Embedded, TEngine::Server),
                         [](const auto& info) {
                             return std::string(test_database::EngineName(info.param));
                         });
INSTANTIATE_TEST_SUITE_P(Books, RepostingDb, ::testing::Values(TEngine::Embedded, TEngine::Server),
                         [](const auto& info) {
                             return std::string(test_database::EngineName(info.param));
                         });

}  // namespace plano_contas_pcasp_dao_tests
