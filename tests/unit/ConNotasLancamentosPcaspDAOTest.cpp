// The PCASP journal notes and their lines on a real database: numbering, write rules, the
// checks before a delete, the reversal's balance and copy, and the ledger update of a note.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "TestRequests.hpp"
#include "domain/accounting/ConNotasLancamentosPcaspDAO.hpp"
#include "domain/accounting/ConNotasLancamentosPcaspDetDAO.hpp"
#include "support/CustomerBookProcedures.hpp"
#include "support/SchemaDatabaseTest.hpp"

namespace con_notas_lancamentos_pcasp_dao_tests {

using test_database::TEngine;

class NotesDb : public test_database::TSchemaDatabaseTest {
protected:
    void SetUp() override {
        SetUpWithExercise(2024);
        if (IsSkipped())
            return;
    }
    static THorseRequest Request(const std::string& AMonth = "3",
                                 const std::string& AYear = "2024") {
        return test_requests::LiveRequest({{"exercicio", AYear},
                                           {"entidade", "1"},
                                           {"competencia", AMonth},
                                           {"idusuario", "7"}});
    }
    static TConNotasLancamentosPcasp Note(int ACodigo = 0) {
        TConNotasLancamentosPcasp n;
        n.Fcodigo = ACodigo;
        n.Fexe_ano = 2024;
        n.Fent_codigo = 1;
        n.Ftipo_periodo = 1;
        n.Ftipo_caixa = 1;
        n.Fdata_lancamento = "15/03/2024";
        n.Fdescricao = "Nota";
        n.Fvalor_total_nota = 100;
        n.Ftmc_codigo = 5;
        return n;
    }
    static TConNotasLancamentosPcaspDet Line(const TConNotasLancamentosPcasp& ANote,
                                             const std::string& ASide, double AValue) {
        TConNotasLancamentosPcaspDet l;
        l.Fid_nota = ANote.Fcodigo;
        l.Fid_notalanc = ANote.Fid;
        l.Fexe_ano = ANote.Fexe_ano;
        l.Fent_codigo = ANote.Fent_codigo;
        l.Fetce_codigo = ASide == "D" ? "1.1.1.1" : "2.1.1.1";
        l.Ftipo_conta = "P";
        l.Ftipo_saldo = ASide;
        l.Ftipo_lancamento = ASide;
        l.Fvalor = AValue;
        return l;
    }
    // A note saved with its lines (side and amount).
    TConNotasLancamentosPcasp Saved(THorseRequest& ARequest,
                                    const std::vector<std::pair<std::string, double>>& ALines,
                                    int ACodigo = 0, int ATce = 0) {
        auto note = Note(ACodigo);
        TConNotasLancamentosPcaspDAO(Db()).AppendEditRecord(note, TTipoAcaoGravar::tpPost, ARequest);
        TConNotasLancamentosPcaspDetDAO lines(Db());
        for (const auto& [side, value] : ALines) {
            auto line = Line(note, side, value);
            line.Ftce_codigo = ATce;
            line.Ffonte_recursos = "1500";
            lines.AppendEditRecord(line, TTipoAcaoGravar::tpPost);
        }
        return note;
    }
    std::map<std::string, TFieldValue> NoteRow(int ACodigo) {
        return Db().GetValueFromSql("SELECT * FROM CON_NOTAS_LANCAMENTOS_PCASP WHERE CODIGO = " +
                                    std::to_string(ACodigo) + " AND EXE_ANO = 2024 AND ENT_CODIGO = 1");
    }
    // "codigo side value idnotalanc" of the lines of note ACodigo.
    std::vector<std::string> Lines(int ACodigo) {
        auto rows = Db().GetDataSet(
            "SELECT CODIGO, TIPO_LANCAMENTO, VALOR, ID_NOTALANC FROM CON_NOTAS_LANCAMENTOS_PCASP_DET"
            " WHERE ID_NOTA = " + std::to_string(ACodigo) + " ORDER BY CODIGO");
        std::vector<std::string> out;
        for (auto& r = rows->DataSet(); !r.Eof(); r.Next())
            out.push_back(r.ValueByName("CODIGO").AsString() + " " +
                          r.ValueByName("TIPO_LANCAMENTO").AsString() + " " +
                          r.ValueByName("VALOR").AsString() + " " +
                          r.ValueByName("ID_NOTALANC").AsString());
        return out;
    }
};

TEST_P(NotesDb, NewNotesTakeTheNextNumberAndAGivenNumberUpdatesItsNote) {
    THorseRequest request = Request();
    TConNotasLancamentosPcaspDAO dao(Db());
    std::vector<int> numbers;
    for (int given : {0, 0, 5, 0}) {
        auto note = Note(given);
        dao.AppendEditRecord(note, TTipoAcaoGravar::tpPost, request);
        numbers.push_back(note.Fcodigo);
        EXPECT_GT(note.Fid, 0);
        EXPECT_GT(note.Flvr_financeiro, 0);
    }
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 5, 6}));

    // A body's number writes over the note of that number, which keeps its ID; entity and
    // exercise are the request's, never the body's.
    const int id = NoteRow(5)["ID"].AsInteger();
    auto again = Note(5);
    again.Fent_codigo = 9;
    again.Fexe_ano = 2030;
    again.Fdescricao = "  D'Ávila  ";
    dao.AppendEditRecord(again, TTipoAcaoGravar::tpPost, request);
    EXPECT_EQ(again.Fid, id);
    EXPECT_EQ(NoteRow(5)["DESCRICAO"].AsString(), "D'Ávila");
    EXPECT_EQ(Db().GetValueFromSql("SELECT COUNT(*) N FROM CON_NOTAS_LANCAMENTOS_PCASP"
                                   " WHERE ENT_CODIGO <> 1 OR EXE_ANO <> 2024")["N"].AsInteger(), 0);
}

TEST_P(NotesDb, OptionalColumnsFollowTheirNullRules) {
    THorseRequest request = Request();
    struct Case {
        int encerra, cdlote;
        std::string descricao;
        bool encerraNull, cdloteNull, descricaoNull;
    };
    const Case cases[] = {{0, 0, "", false, true, true}, {-1, 3, "x", true, false, false}};
    int codigo = 0;
    for (const Case& c : cases) {
        auto note = Note(++codigo);
        note.Fencerra = c.encerra;
        note.Fcdlote = c.cdlote;
        note.Fdescricao = c.descricao;
        note.Fusuario = 55;  // the request's user is written instead
        TConNotasLancamentosPcaspDAO(Db()).AppendEditRecord(note, TTipoAcaoGravar::tpPut, request);
        auto row = NoteRow(codigo);
        EXPECT_EQ(row["ENCERRA"].IsNull(), c.encerraNull) << codigo;
        EXPECT_EQ(row["CDLOTE"].IsNull(), c.cdloteNull) << codigo;
        EXPECT_EQ(row["DESCRICAO"].IsNull(), c.descricaoNull) << codigo;
        EXPECT_EQ(row["USUARIO"].AsInteger(), 7);
    }
    EXPECT_EQ(NoteRow(1)["ENCERRA"].AsInteger(), 0);

    auto bad = Note();
    bad.Fdata_lancamento = "31/02/2024";
    EXPECT_THROW(TConNotasLancamentosPcaspDAO(Db()).AppendEditRecord(bad, TTipoAcaoGravar::tpPost,
                                                                     request),
                 std::exception);
}

TEST_P(NotesDb, LinesAreNumberedWithinTheirNoteAndDeriveTheirFundingSource) {
    THorseRequest request = Request();
    auto note = Saved(request, {{"D", 100}, {"C", 100}});
    TConNotasLancamentosPcaspDetDAO lines(Db());
    auto third = Line(note, "D", 5);
    lines.AppendEditRecord(third, TTipoAcaoGravar::tpPost);
    EXPECT_EQ(third.Fcodigo, 3);
    EXPECT_EQ(Lines(note.Fcodigo).size(), 3u);

    struct Case {
        int year;
        std::string fonte;
        int desdobramento;
        std::string group, spec, detail, desdobramentoStored;
    };
    const Case cases[] = {{2023, "1500", 12, "1", "500", "0000012", "12"},
                          {2022, "1500", 12, "4", "44", "kept", "12"},
                          {2023, "X500", 0, "", "500", "0000000", "0"},
                          {2022, "1500", -1, "4", "44", "kept", ""}};
    int n = 100;
    for (const Case& c : cases) {
        TConNotasLancamentosPcaspDet line = Line(note, "D", 1);
        line.Fexe_ano = c.year;
        line.Fid_nota = ++n;
        line.Ffonte_recursos = c.fonte;
        line.Fdesdobramento_fonte = c.desdobramento;
        line.Fdrgrp_codigo = 4;
        line.Fdresp_codigo = 44;
        line.Fdestrec_codigo = "kept";
        line.Fcoc_codigo = 0;
        lines.AppendEditRecord(line, TTipoAcaoGravar::tpPost);
        auto row = Db().GetValueFromSql(
            "SELECT DRGRP_CODIGO, DRESP_CODIGO, DESTREC_CODIGO, DESDOBRAMENTO_FONTE, COC_CODIGO"
            " FROM CON_NOTAS_LANCAMENTOS_PCASP_DET WHERE ID = " + std::to_string(line.Fid));
        EXPECT_EQ(row["DRGRP_CODIGO"].AsString(), c.group) << c.fonte << " " << c.year;
        EXPECT_EQ(row["DRESP_CODIGO"].AsString(), c.spec) << c.fonte << " " << c.year;
        EXPECT_EQ(row["DESTREC_CODIGO"].AsString(), c.detail) << c.fonte << " " << c.year;
        EXPECT_EQ(row["DESDOBRAMENTO_FONTE"].AsString(), c.desdobramentoStored) << c.desdobramento;
        EXPECT_EQ(row["COC_CODIGO"].AsString(), "0");
    }

    // A line without bank account lists it as the no-value integer.
    Db().ExecuteSql("UPDATE CON_NOTAS_LANCAMENTOS_PCASP_DET SET COC_CODIGO = NULL WHERE CODIGO = 3");
    auto listed = TConNotasLancamentosPcaspDetDAO(Db()).getConNotasLancamentosPcaspDet(request);
    ASSERT_TRUE(listed);
    ASSERT_EQ(listed->Count(), 3);
    EXPECT_EQ(listed->Items[2]->Fcoc_codigo, kNullInt);

    EXPECT_TRUE(lines.DeleteRecordByIdNota(note.Fid));
    EXPECT_FALSE(lines.DeleteRecordByIdNota(note.Fid));
    EXPECT_TRUE(Lines(note.Fcodigo).empty());
}

TEST_P(NotesDb, EveryReasonNotToDeleteANoteComesInOneAnswer) {
    THorseRequest request = Request();
    auto free = Saved(request, {{"D", 100}, {"C", 100}});
    auto bound = Saved(request, {{"D", 100}, {"C", 100}});
    Db().ExecuteSql("UPDATE CON_NOTAS_LANCAMENTOS_PCASP SET PROTOCOLO = 'P-1',"
                    " DATA_LANCAMENTO = '2024-05-10', ID_LOTE = 4, TRANS_CODIGO = 8,"
                    " CODIGO_NOTA_ESTORNO = 12 WHERE ID = ?", {bound.Fid});
    Db().ExecuteSql("INSERT INTO CON_LANC_MOV_EXTRA_VINC (MOV_NLANC_EXT, EXE_ANO_EXT,"
                    " ENT_CODIGO_EXT, ID_NOTA, MOV_VALOR) VALUES (31, 2024, 1, ?, 10)",
                    {bound.Fcodigo});
    TConNotasLancamentosPcaspDAO dao(Db());

    TReturnError ok = dao.VerificaExclusaoNota(request, free.Fid);
    EXPECT_TRUE(ok.status);
    EXPECT_EQ(ok.errorCount(), 0);

    TReturnError refused = dao.VerificaExclusaoNota(request, bound.Fid);
    EXPECT_FALSE(refused.status);
    std::vector<std::pair<std::string, std::string>> got;
    for (const auto& entry : refused.Ferror)
        got.emplace_back(entry["path"].get<std::string>(), entry["message"].get<std::string>());
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"protocolo", "Esta Nota de lançamentos não pode ser excluída, pois a competência já foi "
                      "protocolada."},
        {"DATA_LANCAMENTO", "Atenção! você está tentando excluir um registro com a data no mês de "
                            "Maio Não é permitido excluir um registro fora do mês selecionado no "
                            "momento."},
        {"DELETE", "Não é possível excluir uma Nota de Lançamento vinculada a Lote."},
        {"DELETE", "Não é possível excluir uma Nota de Lançamento vinculada a Transferência."},
        {"DELETE", "Não é possível excluir uma Nota de Lançamento vinculada uma nota de Estorno 12"},
        {"DELETE", "Não é possível excluir Nota vinculada a Pagamento Extra.Por favor exclua o "
                   "Pagamento Extra cód. 31 para prosseguir."}};
    EXPECT_EQ(got, expected);

    // Another exercise selected: the year check joins the month check.
    THorseRequest nextYear = Request("3", "2025");
    TReturnError outside = dao.VerificaExclusaoNota(nextYear, free.Fid);
    ASSERT_EQ(outside.errorCount(), 1);
    EXPECT_EQ(outside.Ferror[0]["path"], "exe_ano");

    EXPECT_TRUE(dao.DeleteRecordById(free.Fid));
    EXPECT_FALSE(dao.DeleteRecordById(free.Fid));
}

TEST_P(NotesDb, TheReversalBalanceNeedsOneTceCodeAndSourceAndNoReversalYet) {
    THorseRequest request = Request();
    TConNotasLancamentosPcaspDAO dao(Db());
    // side / normal balance of each line, TCE code, paid amount linked, reversal number
    struct Case {
        std::vector<std::tuple<std::string, std::string, double, int>> lines;  // side, normal, value, tce
        double paid;
        int estorno;
        double expected;
    };
    const Case cases[] = {
        {{{"D", "D", 100, 5}}, 0, 0, 100},
        {{{"C", "D", 100, 5}}, 0, 0, 100},
        {{{"D", "D", 100, 5}, {"C", "C", 100, 5}}, 0, 0, 200},
        {{{"D", "D", 100, 5}, {"C", "D", 100, 5}}, 0, 0, 0},
        {{{"D", "D", 100, 5}}, 80, 0, 20},
        {{{"D", "D", 100, 5}}, 100, 0, 0},
        {{{"D", "D", 100, 5}, {"D", "D", 100, 6}}, 0, 0, 0},
        {{{"D", "D", 100, 5}}, 0, 12, 0},
        {{{"D", "D", 100, 0}}, 0, 0, 0}};
    int index = 0;
    for (const Case& c : cases) {
        ++index;
        auto note = Note();
        dao.AppendEditRecord(note, TTipoAcaoGravar::tpPost, request);
        for (const auto& [side, normal, value, tce] : c.lines) {
            auto line = Line(note, side, value);
            line.Ftipo_saldo = normal;
            line.Ftce_codigo = tce;
            line.Ffonte_recursos = "1500";
            TConNotasLancamentosPcaspDetDAO(Db()).AppendEditRecord(line, TTipoAcaoGravar::tpPost);
        }
        if (c.paid > 0)
            Db().ExecuteSql("INSERT INTO CON_LANC_MOV_EXTRA_VINC (MOV_NLANC_EXT, EXE_ANO_EXT,"
                            " ENT_CODIGO_EXT, ID_NOTA, TCE_CODIGO, FONTE_IDUSO, FONTE_RECURSOS,"
                            " MOV_VALOR) VALUES (1, 2024, 1, ?, 5, '', '1500', ?)",
                            {note.Fcodigo, c.paid});
        if (c.estorno > 0)
            dao.setCodigoEstorno(request, note.Fcodigo, c.estorno);
        EXPECT_DOUBLE_EQ(dao.saldodisponivelEstorno(request, note.Fcodigo), c.expected)
            << "case " << index;
    }
}

TEST_P(NotesDb, AReversalCopiesEachLineWithItsShareAndLinksToTheReversal) {
    THorseRequest request = Request();
    TConNotasLancamentosPcaspDAO notes(Db());
    TConNotasLancamentosPcaspDetDAO lines(Db());
    struct Case {
        std::vector<std::pair<std::string, double>> origin;
        double amount;
        std::vector<std::string> expected;  // "codigo side value" of the reversal's lines
    };
    const Case cases[] = {
        {{{"D", 100}, {"C", 100}}, 40, {"1 C 40", "2 D 40"}},
        {{{"D", 60}, {"D", 40}, {"C", 100}}, 33.33, {"1 C 19,99", "2 C 13,34", "3 D 33,33"}},
        {{{"D", 100}, {"C", 70}, {"C", 30}}, 100, {"1 C 100", "2 D 70", "3 D 30"}}};
    for (const Case& c : cases) {
        auto origin = Saved(request, c.origin);
        auto reversal = Note();
        reversal.Ftmc_codigo = 6;
        reversal.Fcodigo_nota_origem = origin.Fcodigo;
        reversal.Fvalor_total_nota = c.amount;
        notes.AppendEditRecord(reversal, TTipoAcaoGravar::tpPost, request);
        EXPECT_TRUE(notes.setCodigoEstorno(request, origin.Fcodigo, reversal.Fcodigo));
        EXPECT_TRUE(lines.setInsereItensEstorno(request, origin.Fcodigo, reversal.Fcodigo, c.amount));
        std::vector<std::string> expected;
        for (const std::string& line : c.expected)
            expected.push_back(line + " " + std::to_string(reversal.Fid));
        EXPECT_EQ(Lines(reversal.Fcodigo), expected) << c.amount;
        EXPECT_EQ(NoteRow(origin.Fcodigo)["CODIGO_NOTA_ESTORNO"].AsInteger(), reversal.Fcodigo);

        // The reversal's lines are found through its ID, as its detail and delete find them.
        EXPECT_TRUE(lines.DeleteRecordByIdNota(reversal.Fid));
        EXPECT_TRUE(notes.SetLimpaCampoEstorno(request, origin.Fcodigo));
        EXPECT_TRUE(NoteRow(origin.Fcodigo)["CODIGO_NOTA_ESTORNO"].IsNull());
    }
    EXPECT_FALSE(lines.setInsereItensEstorno(request, 999, 998, 10));
    EXPECT_FALSE(notes.setCodigoEstorno(request, 999, 998));
}

class LedgerDb : public NotesDb {
protected:
    // The book rows come from the customer's own procedure (its fixture table).
    void SetUp() override {
        NotesDb::SetUp();
        if (!IsSkipped())
            customer_book_procedures::Install(Db());
    }
    // One book row the procedure gives for note ACodigo.
    void BookRow(int ACodigo, const std::string& ABook, int AOrder, const std::string& AAccount,
                 const std::map<std::string, std::string>& AExtra = {}) {
        std::map<std::string, TFieldValue> columns = {
            {"PROCEDIMENTO", "NCSP_LIVROS_DIARIO"},
            {"FILTRO", " and a.codigo = " + std::to_string(ACodigo)},
            {"NCLVR_LCTO", 700}, {"EXE_ANO", 2024}, {"ENT_CODIGO", 1}, {"MES", 3},
            {"TMC_CODIGO", 5}, {"MCC_DATA", "2024-03-15"}, {"ID_TABELA", 33},
            {"TIPO_LIVRO", ABook}, {"IDLIVROCONTA", AOrder}, {"ECTCE_CODIGO", AAccount},
            {"DEBITO", "10.5"}, {"CREDITO", "0"}};
        for (const auto& [name, value] : AExtra) columns[name] = value;
        std::string names, marks;
        std::vector<TFieldValue> values;
        for (const auto& [name, value] : columns) {
            names += (names.empty() ? "" : ", ") + name;
            marks += marks.empty() ? "?" : ", ?";
            values.push_back(value);
        }
        Db().ExecuteSql("INSERT INTO TESTE_LIVROS_DIARIO (" + names + ") VALUES (" + marks + ")",
                        values);
    }
    // "book:line account" of the stored lines of entry 700.
    std::vector<std::string> Stored() {
        std::vector<std::string> out;
        for (const char* book : {"C", "O", "P"}) {
            auto rows = Db().GetDataSet(std::string("SELECT ID_NCLIVROCONTA, ECTCE_CODIGO FROM"
                                                    " CON_NCLIVROS_DIARIO_CTAS_SALDO") +
                                        book + " WHERE ID_NCLIVRO = 700 ORDER BY ID_NCLIVROCONTA");
            for (auto& r = rows->DataSet(); !r.Eof(); r.Next())
                out.push_back(std::string(book) + ":" + r.ValueByName("ID_NCLIVROCONTA").AsString() +
                              " " + r.ValueByName("ECTCE_CODIGO").AsString());
        }
        return out;
    }
};

TEST_P(LedgerDb, TheLedgerUpdateNumbersLinesPerBookAndARerunLeavesNoStaleLines) {
    THorseRequest request = Request();
    // A note without lines of its own: the procedure gives only the rows put in here.
    auto note = Saved(request, {});
    // Given out of order: each book's lines follow IDLIVROCONTA.
    BookRow(note.Fcodigo, "P", 2, "P2");
    BookRow(note.Fcodigo, "C", 1, "C1");
    BookRow(note.Fcodigo, "O", 1, "O1");
    BookRow(note.Fcodigo, "P", 1, "P1");
    BookRow(note.Fcodigo, "C", 2, "C2");
    TConNotasLancamentosPcaspDAO dao(Db());
    dao.atualizaNCSP(request, note.Fcodigo);
    EXPECT_EQ(Stored(), (std::vector<std::string>{"C:1 C1", "C:2 C2", "O:1 O1", "P:1 P1", "P:2 P2"}));
    const std::string args = Db().GetValueFromSql(
        "SELECT FIRST 1 ARGUMENTOS FROM TORVANE_CHAMADAS_SUBSTITUTAS WHERE NOME = 'NCSP_LIVROS_DIARIO'"
        " ORDER BY ID DESC")["ARGUMENTOS"].AsString();
    EXPECT_EQ(args, "2024-03-15, 2024-03-15, 2024, 0, ,1,, 1, 0, 0, 0,  and a.codigo = " +
                        std::to_string(note.Fcodigo) + ", ,33,, 2");

    // Run again with fewer rows: the lines the procedure no longer gives are gone.
    Db().ExecuteSql("DELETE FROM TESTE_LIVROS_DIARIO WHERE ECTCE_CODIGO IN ('C2', 'O1', 'P2')");
    dao.atualizaNCSP(request, note.Fcodigo);
    EXPECT_EQ(Stored(), (std::vector<std::string>{"C:1 C1", "P:1 P1"}));

    // A note of another number, or one the procedure gives nothing for, writes nothing.
    dao.atualizaNCSP(request, 999);
    EXPECT_EQ(Stored().size(), 2u);
}

TEST_P(LedgerDb, TheLedgerUpdateWorksOutTheColumnsItDoesNotCopy) {
    THorseRequest request = Request();
    auto note = Saved(request, {});  // the procedure gives only the rows put in here
    Db().ExecuteSql("UPDATE CON_NOTAS_LANCAMENTOS_PCASP SET TIPO_PERIODO = 0 WHERE ID = ?", {note.Fid});
    Db().ExecuteSql("DELETE FROM TORVANE_CHAMADAS_SUBSTITUTAS");
    BookRow(note.Fcodigo, "P", 1, "P1",
            {{"NRCONTRATO", "00000000015/2024"}, {"HISTORICO", "linha 1\r\nlinha 2"},
             {"DESCRICAO_TABELA", "  NOTA  "}, {"TMC_CODIGO", "3"}, {"ID_TABELA", "3"}});
    BookRow(note.Fcodigo, "P", 2, "P2", {{"ID_TABELA", "3"}, {"SUBLIVRO", "4"}});
    TConNotasLancamentosPcaspDAO(Db()).atualizaNCSP(request, note.Fcodigo);
    auto rows = Db().GetDataSet(
        "SELECT MES, CONT_NUMERO, CONT_ANO, HISTORICO, DESCRICAO_TABELA, SUBLIVRO, CONTA_DO_APLIC,"
        " DEBITO, USUARIO, ID_CONTRATO FROM CON_NCLIVROS_DIARIO_CTAS_SALDOP WHERE ID_NCLIVRO = 700"
        " ORDER BY ID_NCLIVROCONTA");
    auto& r = rows->DataSet();
    ASSERT_FALSE(r.IsEmpty());
    r.First();
    EXPECT_EQ(r.ValueByName("MES").AsInteger(), 98);
    EXPECT_EQ(r.ValueByName("CONT_NUMERO").AsString(), "00000000015");
    EXPECT_EQ(r.ValueByName("CONT_ANO").AsInteger(), 2024);
    EXPECT_EQ(r.ValueByName("HISTORICO").AsString(), "linha 1linha 2");
    EXPECT_EQ(r.ValueByName("DESCRICAO_TABELA").AsString(), "NOTA");
    EXPECT_EQ(r.ValueByName("SUBLIVRO").AsString(), "1");
    EXPECT_TRUE(r.ValueByName("CONTA_DO_APLIC").IsNull());
    EXPECT_DOUBLE_EQ(r.ValueByName("DEBITO").AsFloat(), 10.5);
    EXPECT_EQ(r.ValueByName("USUARIO").AsInteger(), 7);
    r.Next();
    ASSERT_FALSE(r.Eof());
    EXPECT_EQ(r.ValueByName("MES").AsInteger(), 3);
    EXPECT_TRUE(r.ValueByName("CONT_NUMERO").IsNull());
    EXPECT_TRUE(r.ValueByName("CONT_ANO").IsNull());
    EXPECT_EQ(r.ValueByName("SUBLIVRO").AsString(), "4");
    // An opening-period note asks for period kind 1 and table code 3.
    const std::string args = Db().GetValueFromSql(
        "SELECT FIRST 1 ARGUMENTOS FROM TORVANE_CHAMADAS_SUBSTITUTAS ORDER BY ID DESC")["ARGUMENTOS"]
                                 .AsString();
    EXPECT_NE(args.find(", 2024, 1, ,1,,"), std::string::npos) << args;
    EXPECT_NE(args.find(", ,3,, 2"), std::string::npos) << args;
}

const auto kEngines = ::testing::Values(TEngine::Embedded, TEngine::Server);
const auto kEngineName = [](const auto& info) {
    return std::string(test_database::EngineName(info.param));
};
INSTANTIATE_TEST_SUITE_P(Notes, NotesDb, kEngines, kEngineName);
INSTANTIATE_TEST_SUITE_P(Ledger, LedgerDb, kEngines, kEngineName);

}  // namespace con_notas_lancamentos_pcasp_dao_tests
