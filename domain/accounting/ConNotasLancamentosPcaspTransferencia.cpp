// The control notes of bank transfers: when a transfer posts its control accounts apart, its
// entries of the control ("C") and budget ("O") books become journal notes of their own, one per
// funding source, marked with the transfer's code (TRANS_CODIGO). Both operations run inside the
// caller's (the transfer save's) transaction and post nothing.
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/accounting/ConNotasLancamentosPcaspDAO.hpp"
#include "domain/creditors/CreditorValues.hpp"
#include "framework/Ascii.hpp"
#include "framework/Numbering.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConNotasTransferenciaDetail {

// The book procedure's text of a column; empty for null.
std::string Text(const TClientDataSet& ARow, const char* AColumn) {
    const TFieldValue value = ARow.ValueByName(AColumn);
    // Trimming makes a column holding only blanks count as empty too, so OrNull later turns it
    // into null.
    return value.IsNull() ? std::string() : TAscii::Trim(value.AsString());
}

// Optional codes are stored as null, not as empty text. The note lookup relies on this: IS NOT
// DISTINCT FROM matches null with null, but not null with ''.
TFieldValue OrNull(const std::string& AText) {
    return AText.empty() ? TFieldValue() : TFieldValue(AText);
}

// An amount of the book procedure (a number or its text, "1234.56" or "1.234,56"); 0 when empty.
double Amount(const TClientDataSet& ARow, const char* AColumn) {
    const TFieldValue value = ARow.ValueByName(AColumn);
    // A numeric variant is returned as it is. Null holds neither number type, so it falls through
    // to the text path, where Text gives "" and the result is 0.
    if (const auto* number = std::get_if<double>(&value.Variant()))
        return *number;
    if (const auto* number = std::get_if<int64_t>(&value.Variant()))
        return static_cast<double>(*number);
    const std::string text = Text(ARow, AColumn);
    if (text.empty())
        return 0;
    const auto parsed = TStrictNumber::ToDecimal(text);
    // Text that does not parse raises instead of counting as 0, because a 0 in CREDITO would
    // silently turn the entry into a debit.
    if (!parsed)
        throw std::invalid_argument("Valor inválido '" + text + "' na coluna " + AColumn +
                                    " do livro.");
    return *parsed;
}

// The note's or the line's first integer column of a query; 0 when there is no row.
int FirstInt(IConnection& AConnection, const std::string& ASql,
             const std::vector<std::pair<std::string, TFieldValue>>& AParams) {
    auto dataSet = AConnection.GetDataSet(ASql);
    for (const auto& [name, value] : AParams) dataSet->addParameter(name, value);
    dataSet->open();
    auto& rows = dataSet->DataSet();
    rows.First();
    // No row and a null value both give 0, which callers read as "not found" by testing for a
    // value above 0.
    return rows.Eof() || rows.Value(0).IsNull() ? 0 : static_cast<int>(rows.Value(0).AsInteger());
}

// The integers of a scope written into a statement by us.
std::string N(int AValue) { return std::to_string(AValue); }

}  // namespace ConNotasTransferenciaDetail

// Each book entry passes through two find-or-create steps, first its note and then its line within
// that note. Running it again for the same transfer therefore updates the rows it finds instead of
// adding a second set. Nothing is deleted here; that is left to DeleteRecordByIdTransferencia.
void TConNotasLancamentosPcaspDAO::gerarNotaTransferencia(TRequestRef Req,
                                                       const std::string& Atrans_data,
                                                       int Atrans_Codigo, int Aexe_ano,
                                                       int AentCodigo, double AtransValor) {
    using namespace ConNotasTransferenciaDetail;
    const TFieldValue date = TCreditorValues::PtBrDate(Atrans_data);
    TKvDadosCompetencia dados = ContextOf(Req);
    // The book is read for one day, one entity and one transfer, and rows of book 'P' are dropped.
    auto entries = FConnection.GetDataSet(
        "SELECT * FROM NCSP_LIVROS_DIARIO(:DATA_INICIAL, :DATA_FINAL, :ANO, '0', :ENTIDADES, 1, 0,"
        " '0', 0, :FILTRO, ',21,', 1) where TIPO_LIVRO <> 'P' ORDER BY LANCAMENTO ");
    // The same date is both ends of the period, and the entity travels as a list with a comma on
    // each side, so entity 5 is sent as ",5,".
    entries->addParameter("DATA_INICIAL", date)
        .addParameter("DATA_FINAL", date)
        .addParameter("ANO", Aexe_ano)
        .addParameter("ENTIDADES", "," + std::to_string(AentCodigo) + ",")
        .addParameter("FILTRO", " AND A.TRANS_CODIGO = " + std::to_string(Atrans_Codigo));
    entries->open();
    auto& rows = entries->DataSet();
    const std::string code = std::to_string(Atrans_Codigo);
    for (rows.First(); !rows.Eof(); rows.Next()) {
        // The source decides which note an entry joins. The lookup below goes through the note's
        // lines, so a note can be found only after its first line is stored. With sources 1500,
        // 1500 and 1700, the first entry creates a note and its line, the second finds that note,
        // and the third creates another. Writing the lines in a later pass would break this.
        const std::string source = Text(rows, "FONTERECURSOS");
        const std::string title =
            "Transferência Bancária " + code + " - Lançamento das contas de controle na fonte " + source;
        // The note: the transfer's own for this source, else a new number of the entity and
        // exercise (a plain insert, so a number taken meanwhile is never overwritten).
        int number = FirstInt(
            FConnection,
            "SELECT FIRST 1 C.ID_NOTA FROM CON_NOTAS_LANCAMENTOS_PCASP_DET C"
            " JOIN CON_NOTAS_LANCAMENTOS_PCASP J ON C.ID_NOTA = J.CODIGO AND C.EXE_ANO = J.EXE_ANO"
            " AND C.ENT_CODIGO = J.ENT_CODIGO WHERE C.EXE_ANO = :EXE AND C.ENT_CODIGO = :ENT"
            " AND J.TRANS_CODIGO = :TRANS AND C.FONTE_RECURSOS IS NOT DISTINCT FROM :FONTE",
            {{"EXE", Aexe_ano}, {"ENT", AentCodigo}, {"TRANS", Atrans_Codigo}, {"FONTE", OrNull(source)}});
        // These values follow the order of the placeholders in both the UPDATE and the INSERT, so
        // a new header column must be added to this list and to both statements at the same
        // position.
        const std::vector<TFieldValue> header = {date,        " " + title,    title,
                                                 AtransValor, dados.idusuario, Atrans_Codigo};
        const std::string headerSet =
            " TIPO_PERIODO = 1, TIPO_CAIXA = 1, DATA_LANCAMENTO = ?, DESCRICAO = ?, OBSERVACAO = ?,"
            " VALOR_TOTAL_NOTA = ?, USUARIO = ?, DATAMOD = CURRENT_DATE, ENCERRA = 1,"
            " TMC_CODIGO = '2', TRANS_CODIGO = ?";
        if (number > 0) {
            std::vector<TFieldValue> values = header;
            // The key comes last here because the WHERE placeholders follow those of SET; the
            // INSERT below puts it first.
            values.insert(values.end(), {number, Aexe_ano, AentCodigo});
            FConnection.ExecuteSql("UPDATE CON_NOTAS_LANCAMENTOS_PCASP SET" + headerSet +
                                       " WHERE CODIGO = ? AND EXE_ANO = ? AND ENT_CODIGO = ?",
                                   values);
        } else {
            number = TNumbering::InsertWithNextNumber(
                FConnection, "CON_NOTAS_LANCAMENTOS_PCASP", "CODIGO",
                [&](int ANumber) {
                    // The list is built afresh from ANumber on each call, so the callback holds no
                    // state from an earlier number.
                    std::vector<TFieldValue> values = {ANumber, Aexe_ano, AentCodigo};
                    values.insert(values.end(), header.begin(), header.end());
                    FConnection.ExecuteSql(
                        "INSERT INTO CON_NOTAS_LANCAMENTOS_PCASP (CODIGO, EXE_ANO, ENT_CODIGO,"
                        " TIPO_PERIODO, TIPO_CAIXA, DATA_LANCAMENTO, DESCRICAO, OBSERVACAO,"
                        " VALOR_TOTAL_NOTA, USUARIO, DATAMOD, ENCERRA, TMC_CODIGO, TRANS_CODIGO)"
                        " VALUES (?, ?, ?, 1, 1, ?, ?, ?, ?, ?, CURRENT_DATE, 1, '2', ?)",
                        values);
                },
                "EXE_ANO = " + N(Aexe_ano) + " AND ENT_CODIGO = " + N(AentCodigo));
        }
        // A line refers to its note twice: ID_NOTALANC takes this ID, while ID_NOTA takes the
        // note's CODIGO. The ID is read back because the steps above yield only the number.
        const int noteId = FirstInt(FConnection,
                                    "SELECT ID FROM CON_NOTAS_LANCAMENTOS_PCASP WHERE CODIGO = :C"
                                    " AND EXE_ANO = :EXE AND ENT_CODIGO = :ENT",
                                    {{"C", number}, {"EXE", Aexe_ano}, {"ENT", AentCodigo}});
        // The line: the note's line of this side and account, else the note's next number.
        const std::string account = Text(rows, "ECTCE_CODIGO");
        // Any non-zero credit makes a "C" line and everything else a "D" line: CREDITO 250 gives
        // "C", while 0 or null gives "D".
        const std::string side = Amount(rows, "CREDITO") != 0 ? "C" : "D";
        int line = FirstInt(FConnection,
                            "SELECT FIRST 1 CODIGO FROM CON_NOTAS_LANCAMENTOS_PCASP_DET"
                            " WHERE TIPO_LANCAMENTO = :LADO AND ETCE_CODIGO = :CONTA"
                            " AND EXE_ANO = :EXE AND ENT_CODIGO = :ENT AND ID_NOTA = :NOTA",
                            {{"LADO", side}, {"CONTA", account}, {"EXE", Aexe_ano},
                             {"ENT", AentCodigo}, {"NOTA", number}});
        // Twelve values in the order of lineColumns. A note ID that was not found is stored as
        // null, not as 0.
        const std::vector<TFieldValue> lineValues = {
            noteId > 0 ? TFieldValue(noteId) : TFieldValue(), account, Text(rows, "TIPO_LIVRO"),
            Text(rows, "TIPO_SALDO"), side, AtransValor, OrNull(source),
            OrNull(Text(rows, "DESTINACAO")), OrNull(Text(rows, "TIPO_CALCULO_FINANC")),
            OrNull(Text(rows, "DRGRP_CODIGO")), OrNull(Text(rows, "DRESP_CODIGO")),
            OrNull(Text(rows, "DESTREC_CODIGO"))};
        // Only the INSERT uses this list. The UPDATE spells out the same columns in the same
        // order, so a change here must be made there and in lineValues as well, along with the
        // placeholder count (four key values plus these twelve make sixteen).
        const std::string lineColumns =
            "ID_NOTALANC, ETCE_CODIGO, TIPO_CONTA, TIPO_SALDO, TIPO_LANCAMENTO, VALOR,"
            " FONTE_RECURSOS, DESDOBRAMENTO_FONTE, TIPO_CALC_FINANCEIRO, DRGRP_CODIGO,"
            " DRESP_CODIGO, DESTREC_CODIGO";
        if (line > 0) {
            std::vector<TFieldValue> values = lineValues;
            values.insert(values.end(), {line, number, Aexe_ano, AentCodigo});
            FConnection.ExecuteSql(
                "UPDATE CON_NOTAS_LANCAMENTOS_PCASP_DET SET ID_NOTALANC = ?, ETCE_CODIGO = ?,"
                " TIPO_CONTA = ?, TIPO_SALDO = ?, TIPO_LANCAMENTO = ?, VALOR = ?,"
                " FONTE_RECURSOS = ?, DESDOBRAMENTO_FONTE = ?, TIPO_CALC_FINANCEIRO = ?,"
                " DRGRP_CODIGO = ?, DRESP_CODIGO = ?, DESTREC_CODIGO = ? WHERE CODIGO = ?"
                " AND ID_NOTA = ? AND EXE_ANO = ? AND ENT_CODIGO = ?",
                values);
            // The entry's line already existed and is now updated, so the insert below must not
            // run for it.
            continue;
        }
        // A new line takes the next number within its note, never one another line holds.
        TNumbering::InsertWithNextNumber(
            FConnection, "CON_NOTAS_LANCAMENTOS_PCASP_DET", "CODIGO",
            [&](int ANumber) {
                std::vector<TFieldValue> values = {ANumber, number, Aexe_ano, AentCodigo};
                values.insert(values.end(), lineValues.begin(), lineValues.end());
                FConnection.ExecuteSql(
                    "INSERT INTO CON_NOTAS_LANCAMENTOS_PCASP_DET (CODIGO, ID_NOTA, EXE_ANO,"
                    " ENT_CODIGO, " + lineColumns +
                        ") VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                    values);
            },
            "ID_NOTA = " + N(number) + " AND EXE_ANO = " + N(Aexe_ano) +
                " AND ENT_CODIGO = " + N(AentCodigo));
    }
}

bool TConNotasLancamentosPcaspDAO::DeleteRecordByIdTransferencia(int ATransCodigo, int AexeAno,
                                                              int AentCodigo) {
    // Notes that belong to no transfer count as code 0 in the COALESCE below. Without this guard,
    // a call with 0 would delete all of those in the entity and exercise.
    if (ATransCodigo < 1)
        return false;
    // Lines go first because they are recognised through their note's TRANS_CODIGO; once the notes
    // were gone, EXISTS would match nothing and the lines would stay behind.
    FConnection.ExecuteSql(
        "DELETE FROM CON_NOTAS_LANCAMENTOS_PCASP_DET D WHERE D.EXE_ANO = ? AND D.ENT_CODIGO = ?"
        " AND EXISTS (SELECT 1 FROM CON_NOTAS_LANCAMENTOS_PCASP E WHERE E.CODIGO = D.ID_NOTA"
        " AND E.EXE_ANO = D.EXE_ANO AND E.ENT_CODIGO = D.ENT_CODIGO"
        " AND COALESCE(E.TRANS_CODIGO, 0) = ?)",
        {AexeAno, AentCodigo, ATransCodigo});
    // The result reflects the notes alone: true when at least one was deleted, false when the
    // transfer had none.
    return FConnection.ExecuteSql(
               "DELETE FROM CON_NOTAS_LANCAMENTOS_PCASP WHERE EXE_ANO = ? AND ENT_CODIGO = ?"
               " AND COALESCE(TRANS_CODIGO, 0) = ?",
               {AexeAno, AentCodigo, ATransCodigo}) > 0;
}
