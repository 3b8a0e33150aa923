// The control notes of bank transfers on a real database: written from the transfer's book
// entries (the customer's book procedure gives the rows the tests put in), rewritten in place,
// and deleted by transfer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRequests.hpp"
#include "domain/accounting/ConNotasLancamentosPcaspDAO.hpp"
#include "support/CustomerBookProcedures.hpp"
#include "support/SchemaDatabaseTest.hpp"

namespace transfer_control_notes_tests {

using test_database::TEngine;

class TransferNotesDb : public test_database::TSchemaDatabaseTest {
protected:
    // The transfer's entries come from the customer's own procedure (its fixture table): entries
    // of two sources in one transfer and accounts out of the chart, which no document gives.
    void SetUp() override {
        TSchemaDatabaseTest::SetUp();
        if (!IsSkipped())
            customer_book_procedures::Install(Db());
    }
    static THorseRequest Request() {
        return test_requests::LiveRequest({{"exercicio", "2024"}, {"entidade", "1"}, {"idusuario", "7"}});
    }
    // A book entry of transfer ATransfer (posting code 21) in book ABook.
    void Entry(int ATransfer, int ALancamento, const char* ABook, const char* AAccount,
               const char* ASource, const char* ADebit, const char* ACredit) {
        Db().ExecuteSql(
            "INSERT INTO TESTE_LIVROS_DIARIO (PROCEDIMENTO, FILTRO, EXE_ANO, ENT_CODIGO, ID_TABELA,"
            " LANCAMENTO, TIPO_LIVRO, TIPO_SALDO, ECTCE_CODIGO, FONTERECURSOS, DEBITO, CREDITO,"
            " DESTINACAO, TIPO_CALCULO_FINANC, DRGRP_CODIGO, DESTREC_CODIGO) VALUES ('NCSP_LIVROS_DIARIO',"
            " ?, 2024, 1, 21, ?, ?, 'D', ?, ?, ?, ?, '1', 'F', '', '')",
            {"AND A.TRANS_CODIGO = " + std::to_string(ATransfer), ALancamento, ABook, AAccount,
             ASource, ADebit, ACredit});
    }
    // "<note> <trans> <total> | <line>:<side>:<book>:<account>:<value>:<source>:<link ok>" per
    // line, by note and line.
    std::vector<std::string> Notes(const std::string& AWhere = "1 = 1") {
        std::vector<std::string> out;
        auto dataSet = Db().GetDataSet(
            "SELECT N.CODIGO, COALESCE(N.TRANS_CODIGO, 0) T, N.VALOR_TOTAL_NOTA, N.DESCRICAO, D.CODIGO L,"
            " D.TIPO_LANCAMENTO, D.TIPO_CONTA, D.ETCE_CODIGO, D.VALOR, D.FONTE_RECURSOS,"
            " IIF(D.ID_NOTALANC = N.ID, 'S', 'N') LIGADA FROM CON_NOTAS_LANCAMENTOS_PCASP N"
            " JOIN CON_NOTAS_LANCAMENTOS_PCASP_DET D ON D.ID_NOTA = N.CODIGO AND D.EXE_ANO = N.EXE_ANO"
            " AND D.ENT_CODIGO = N.ENT_CODIGO WHERE " + AWhere + " ORDER BY N.CODIGO, D.CODIGO");
        for (auto& r = dataSet->DataSet(); !r.Eof(); r.Next()) {
            std::string line;
            for (const char* c : {"CODIGO", "T", "VALOR_TOTAL_NOTA"}) line += r.ValueByName(c).AsString() + " ";
            line += "|";
            for (const char* c : {"L", "TIPO_LANCAMENTO", "TIPO_CONTA", "ETCE_CODIGO", "VALOR",
                                  "FONTE_RECURSOS", "LIGADA"})
                line += " " + r.ValueByName(c).AsString();
            out.push_back(line);
        }
        return out;
    }
    // A note typed by a user, and a control note of another transfer, each with one line.
    void OtherNotes() {
        for (auto [code, trans] : {std::pair{1, 0}, {2, 18}}) {
            Db().ExecuteSql("INSERT INTO CON_NOTAS_LANCAMENTOS_PCASP (CODIGO, EXE_ANO, ENT_CODIGO,"
                            " TRANS_CODIGO, VALOR_TOTAL_NOTA) VALUES (?, 2024, 1, ?, 9)",
                            {code, trans == 0 ? TFieldValue() : TFieldValue(trans)});
            Db().ExecuteSql("INSERT INTO CON_NOTAS_LANCAMENTOS_PCASP_DET (CODIGO, ID_NOTA, EXE_ANO,"
                            " ENT_CODIGO, ETCE_CODIGO, VALOR) VALUES (1, ?, 2024, 1, '999', 9)", {code});
        }
    }
};

TEST_P(TransferNotesDb, OneNotePerSourceWithOneLinePerEntryRewrittenInPlace) {
    OtherNotes();
    Entry(17, 1, "C", "711", "1500", "500", "0");
    Entry(17, 2, "C", "721", "1500", "", "500,00");
    Entry(17, 3, "O", "522", "1501", "500", "");
    Entry(17, 4, "P", "111", "1500", "500", "");   // the patrimonial book gives no line
    Entry(19, 5, "C", "711", "1500", "500", "");   // another transfer's entry
    THorseRequest request = Request();
    TConNotasLancamentosPcaspDAO dao(Db());
    // New notes take the numbers after those of the user's note and the other transfer's.
    const std::vector<std::string> expected = {
        "3 17 500 | 1 D C 711 500 1500 S", "3 17 500 | 2 C C 721 500 1500 S",
        "4 17 500 | 1 D O 522 500 1501 S"};
    for (int run = 1; run <= 2; ++run) {
        dao.gerarNotaTransferencia(request, "20/03/2024", 17, 2024, 1, 500);
        EXPECT_EQ(Notes("N.TRANS_CODIGO = 17"), expected) << "run " << run;
        EXPECT_EQ(Notes().size(), expected.size() + 2) << "run " << run;
    }
    const auto note = Db().GetValueFromSql(
        "SELECT DESCRICAO, OBSERVACAO, TIPO_PERIODO, TIPO_CAIXA, ENCERRA, TMC_CODIGO, USUARIO,"
        " DATA_LANCAMENTO FROM CON_NOTAS_LANCAMENTOS_PCASP WHERE CODIGO = 4");
    EXPECT_EQ(note.at("DESCRICAO").AsString(),
              " Transferência Bancária 17 - Lançamento das contas de controle na fonte 1501");
    EXPECT_EQ(note.at("OBSERVACAO").AsString(),
              "Transferência Bancária 17 - Lançamento das contas de controle na fonte 1501");
    for (auto [column, value] : {std::pair{"TIPO_PERIODO", 1}, {"TIPO_CAIXA", 1}, {"ENCERRA", 1},
                                 {"TMC_CODIGO", 2}, {"USUARIO", 7}})
        EXPECT_EQ(note.at(column).AsInteger(), value) << column;
    EXPECT_EQ(note.at("DATA_LANCAMENTO").AsString().substr(0, 10), "20/03/2024");
    EXPECT_THROW(
        {
            try {
                dao.gerarNotaTransferencia(request, "31/13/2024", 17, 2024, 1, 500);
            } catch (const std::exception& e) {
                EXPECT_STREQ(e.what(), "Data inválida '31/13/2024'");
                throw;
            }
        },
        std::exception);
}

TEST_P(TransferNotesDb, TheDeleteTakesOnlyTheTransfersNotesAndLines) {
    OtherNotes();
    Entry(17, 1, "C", "711", "1500", "500", "");
    THorseRequest request = Request();
    TConNotasLancamentosPcaspDAO dao(Db());
    dao.gerarNotaTransferencia(request, "20/03/2024", 17, 2024, 1, 500);
    struct TCase { int Transfer, Year; bool Deleted; };
    for (const TCase& c : {TCase{17, 2023, false}, TCase{0, 2024, false}, TCase{17, 2024, true},
                           TCase{17, 2024, false}})
        EXPECT_EQ(dao.DeleteRecordByIdTransferencia(c.Transfer, c.Year, 1), c.Deleted)
            << c.Transfer << "/" << c.Year;
    auto notes = Notes();
    EXPECT_EQ(notes.size(), 2u);
    for (const auto& n : notes) EXPECT_EQ(n.find(" 17 "), std::string::npos) << n;
}

INSTANTIATE_TEST_SUITE_P(TransferNotes, TransferNotesDb,
                         ::testing::Values(TEngine::Embedded, TEngine::Server),
                         [](const auto& info) {
                             return std::string(test_database::EngineName(info.param));
                         });

}  // namespace transfer_control_notes_tests
