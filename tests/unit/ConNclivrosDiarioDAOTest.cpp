// The journal's save and delete on a real database.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "TestRequests.hpp"
#include "framework/DateTime.hpp"
#include "domain/accounting/ConNclivrosDiarioDAO.hpp"
#include "support/SchemaDatabaseTest.hpp"

namespace con_nclivros_diario_dao_tests {

using test_database::TEngine;

class JournalDb : public test_database::TSchemaDatabaseTest {
protected:
    static THorseRequest Request() {
        return test_requests::LiveRequest(
            {{"exercicio", "2024"}, {"entidade", "1"}, {"idusuario", "7"}});
    }
    static TConNclivrosDiario Entry(int AId) {
        TConNclivrosDiario e;
        e.Fid_nclivro = AId;
        e.Fent_codigo = 1;
        e.Fexe_ano = 2024;
        e.Fmes = 3;
        e.Fdata = "15/03/2024";
        e.Fhistorico = "Empenho 12";
        e.Fvalor = 10.5;
        e.Fcdevento = -1;
        e.Ftabela = "CON_EMPENHO";
        e.Fid_tabela = 2;
        e.Fusuario = 99;
        e.Fent_codigo2 = 0;
        e.Fnclvr_lcto2 = -3;
        e.Fid_livroseq = 55;
        e.Fconta_gerada = "S";
        return e;
    }
    std::map<std::string, TFieldValue> Row(int AId) {
        return Db().GetValueFromSql(
            "SELECT HISTORICO, CDEVENTO, USUARIO, ENT_CODIGO2, NCLVR_LCTO2, ID_LIVROSEQ,"
            " CONTA_GERADA, DATA FROM CON_NCLIVROS_DIARIO WHERE ENT_CODIGO = 1 AND EXE_ANO = 2024"
            " AND ID_NCLIVRO = " + std::to_string(AId));
    }
};

TEST_P(JournalDb, ANewEntryTakesAFreshIdAndNeverOverwritesAnother) {
    // Rows written with ids the generator has not given yet, as the book procedures may.
    for (int id = 1; id <= 3; ++id)
        Db().ExecuteSql("INSERT INTO CON_NCLIVROS_DIARIO (ID_NCLIVRO, EXE_ANO, ENT_CODIGO, HISTORICO)"
                        " VALUES (?, 2024, 1, 'antigo')", {id});
    THorseRequest request = Request();
    TConNclivrosDiarioDAO dao(Db());
    for (int given : {0, -5}) {
        auto entry = Entry(given);
        dao.AppendEditRecord(entry, TTipoAcaoGravar::tpPost, request);
        EXPECT_GT(entry.Fid_nclivro, 3) << given;
    }
    EXPECT_EQ(Db().GetValueFromSql("SELECT COUNT(*) N FROM CON_NCLIVROS_DIARIO WHERE"
                                   " HISTORICO = 'antigo'")["N"].AsInteger(), 3);
    EXPECT_EQ(Db().GetValueFromSql("SELECT COUNT(*) N FROM CON_NCLIVROS_DIARIO")["N"].AsInteger(), 5);
}

TEST_P(JournalDb, TheSaveWritesItsFixedValuesAlsoOnAnUpdate) {
    Db().ExecuteSql("INSERT INTO CON_NCLIVROS_DIARIO (ID_NCLIVRO, EXE_ANO, ENT_CODIGO, ID_LIVROSEQ,"
                    " CONTA_GERADA) VALUES (40, 2024, 1, 9, 'S')");
    THorseRequest request = Request();
    auto entry = Entry(40);
    TConNclivrosDiarioDAO(Db()).AppendEditRecord(entry, TTipoAcaoGravar::tpPut, request);
    EXPECT_EQ(entry.Fid_nclivro, 40);
    auto row = Row(40);
    EXPECT_EQ(row["HISTORICO"].AsString(), "Empenho 12");
    EXPECT_EQ(row["CDEVENTO"].AsInteger(), 0);
    EXPECT_EQ(row["USUARIO"].AsInteger(), 7);
    EXPECT_TRUE(row["ENT_CODIGO2"].IsNull());
    EXPECT_TRUE(row["NCLVR_LCTO2"].IsNull());
    EXPECT_EQ(row["ID_LIVROSEQ"].AsInteger(), 0);
    EXPECT_EQ(row["CONTA_GERADA"].AsString(), "N");

    auto bad = Entry(41);
    bad.Fdata = "31/02/2024x";
    EXPECT_THROW(TConNclivrosDiarioDAO(Db()).AppendEditRecord(bad, TTipoAcaoGravar::tpPut, request),
                 std::exception);

    auto list = TConNclivrosDiarioDAO(Db()).getConNclivrosDiario(request);
    ASSERT_TRUE(list);
    ASSERT_EQ(list->Count(), 1);
    EXPECT_EQ(list->Items[0]->Fhistorico, "Empenho 12");
    EXPECT_EQ(list->Items[0]->Fdata, "15/03/2024");

    EXPECT_TRUE(TConNclivrosDiarioDAO(Db()).DeleteRecordById(request, 40));
    EXPECT_FALSE(TConNclivrosDiarioDAO(Db()).getConNclivrosDiario(request));
    EXPECT_FALSE(TConNclivrosDiarioDAO(Db()).DeleteRecordById(request, 40));
}

TEST_P(JournalDb, TheRemittanceStampOfDecemberTakesTheClosingAndKeepsTheFirstNumber) {
    for (auto [id, month] : {std::pair{1, 11}, {2, 12}, {3, 98}})
        Db().ExecuteSql("INSERT INTO CON_NCLIVROS_DIARIO (ID_NCLIVRO, EXE_ANO, ENT_CODIGO, MES)"
                        " VALUES (?, 2024, 1, ?)", {id, month});
    Db().ExecuteSql("INSERT INTO CON_NCLIVROS_DIARIO_CTAS_SALDOP (ID_NCLIVRO, EXE_ANO, ENT_CODIGO,"
                    " MES) VALUES (3, 2024, 1, 98)");
    // A posting table of the catalogue without its protocol column: that statement fails, the
    // others still run and the caller gets one exception.
    if (Db().GetValueFromSql("SELECT COUNT(*) N FROM RDB$RELATIONS WHERE RDB$RELATION_NAME ="
                              " 'TI_GERACAO_LIVROS'")["N"].AsInteger() > 0)
        Db().ExecuteSql("INSERT INTO TI_GERACAO_LIVROS (CODIGO, TABELA, DESC_LIVRO)"
                        " VALUES (50, 'CON_NCLIVROS_DIARIO', 'NCLVR_LCTO_X')");
    TConNclivrosDiarioDAO dao(Db());
    for (int number : {500, 600})
        EXPECT_THROW(dao.setIdRemessa(number, 2024, 12, 1, " ana "), std::runtime_error);
    const std::vector<std::string> expected = {"1 - - -", "2 500 600 2", "3 500 600 3"};
    std::vector<std::string> got;
    auto rows = Db().GetDataSet(
        "SELECT ID_NCLIVRO, ID_REMESSA, PROTOCOLO, LIVRO_PROTOCOLO FROM CON_NCLIVROS_DIARIO"
        " ORDER BY ID_NCLIVRO");
    auto text = [](const TFieldValue& v) { return v.IsNull() ? std::string("-") : v.AsString(); };
    for (auto& r = rows->DataSet(); !r.Eof(); r.Next())
        got.push_back(text(r.ValueByName("ID_NCLIVRO")) + " " + text(r.ValueByName("ID_REMESSA")) +
                      " " + text(r.ValueByName("PROTOCOLO")) + " " +
                      text(r.ValueByName("LIVRO_PROTOCOLO")));
    EXPECT_EQ(got, expected);
    EXPECT_EQ(Db().GetValueFromSql("SELECT ID_REMESSA FROM CON_NCLIVROS_DIARIO_CTAS_SALDOP")
                  ["ID_REMESSA"].AsInteger(), 500);
}

TEST_P(JournalDb, TheMonthsEntriesForTheAuditCourt) {
    for (auto [id, month] : {std::pair{1, 0}, {2, 1}, {3, 98}})
        Db().ExecuteSql("INSERT INTO CON_NCLIVROS_DIARIO (ID_NCLIVRO, EXE_ANO, ENT_CODIGO, MES,"
                        " ID_LIVROSEQ) VALUES (?, 2024, 1, ?, ?)", {id, month, id * 10});
    // Line: entry, table, month, date, credit, debit, movement, posting code.
    struct Line { int Entry; const char* Table; int Month; const char* Date; TFieldValue Credit, Debit; const char* Movement; int Code; };
    const std::vector<Line> lines = {
        {1, "P", 0, "2023-12-31", TFieldValue(), 10.0, "1", 39},
        {2, "O", 1, "2024-01-20", 5.0, TFieldValue(), "6", 2},
        {3, "C", 98, "2024-12-31", 7.0, TFieldValue(), "1", 2},
    };
    for (const auto& l : lines)
        Db().ExecuteSql(std::string("INSERT INTO CON_NCLIVROS_DIARIO_CTAS_SALDO") + l.Table +
                            " (ID_NCLIVRO, ID_NCLIVROCONTA, EXE_ANO, ENT_CODIGO, MES, MCC_DATA,"
                            " ECTCE_CODIGO, CREDITO, DEBITO, TMC_CODIGO, ID_TABELA,"
                            " TIPO_CALCULO_FINANC) VALUES (?, 1, 2024, 1, ?, CAST(? AS DATE),"
                            " '111110101000', ?, ?, ?, ?, 'F')",
                        {l.Entry, l.Month, std::string(l.Date), l.Credit, l.Debit,
                         std::string(l.Movement), l.Code});
    THorseRequest request = test_requests::LiveRequest(
        {{"exercicio", "2024"}, {"entidade", "1"}, {"competencia", "1"}});
    TConNclivrosDiarioDAO dao(Db());
    auto entries = dao.getLancamentoContabilPlanoUnicoDTO(request);
    std::vector<std::string> got;
    for (auto& r = entries->DataSet(); !r.Eof(); r.Next())
        got.push_back(r.ValueByName("NUMEROCONTROLE").AsString() + " " +
                      FormatDateTime("dd/mm/yyyy", r.ValueByName("DATALANCAMENTO").AsDateTime()) + " " +
                      r.ValueByName("CONTACONTABIL").AsString() + " " +
                      r.ValueByName("TIPOLANCAMENTO").AsString() + " " +
                      r.ValueByName("MOVIMENTOCONTABIL").AsString() + " " +
                      r.ValueByName("ESTORNOLANCAMENTO").AsString());
    EXPECT_EQ(got, (std::vector<std::string>{"10 01/01/2024 111110101 2 1 N",
                                             "20 20/01/2024 111110101 1 2 S"}));
    EXPECT_TRUE(dao.getAplicacaoFinanceiraPlanoUnicoDTO(request)->DataSet().IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Journal, JournalDb, ::testing::Values(TEngine::Embedded, TEngine::Server),
                         [](const auto& info) {
                             return std::string(test_database::EngineName(info.param));
                         });

}  // namespace con_nclivros_diario_dao_tests
