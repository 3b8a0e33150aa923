/*
 * Reads, writes, deletes and reverses the lines of PCASP journal notes in
 * CON_NOTAS_LANCAMENTOS_PCASP_DET, on the connection the object was given. Listing confines a
 * fixed SELECT to the request's exercise and entity and lets the filter work on top of it. Writing
 * first derives the funding-source codes, then builds one statement from the model's column list,
 * and the stored ID and line number flow back into the caller's object. Reversing works in whole
 * cents: it reads the origin's lines, shares out the amount, and inserts one mirrored line for
 * each. The notes themselves are only read here, so a reversal's note has to be stored before its
 * lines.
 */
#include "domain/accounting/ConNotasLancamentosPcaspDetDAO.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Ascii.hpp"
#include "framework/Filters.hpp"
#include "framework/ModelList.hpp"
#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConNotasLancamentosPcaspDetDAODetail {

namespace db = TLibFunctionsDatabase;

std::string Joined(const std::vector<std::string>& AItems) {
    std::string out;
    for (const std::string& item : AItems) out += (out.empty() ? "" : ", ") + item;
    return out;
}

// The columns a reversal copies from the origin's line as they are.
const char* const kCopiedTail =
    "EMP_N_EMPENHO, EMP_ANO, EMP_N_EMPENHO_RESTO, OP_NUMERO, DES_CODREDUZIDO, REO_CODREDUZIDO,"
    " CONT_NUMERO, CONT_ANO, CONV_NUMERO, CONV_ANO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE,"
    " CRE_CODIGO, OBRA_NUMERO, OBRA_ANO, COC_CODIGO, MAT_BENS, PAT_BENS, IMPOSTO, TAXA,"
    " CONTR_ESPECIAL, ATRIBUTOSF, TIPO_CALC_FINANCEIRO, TCE_CODIGO, DEC_NDECRETO,"
    " PROGRAMA_TRABALHO, LEI_NUMERO, LEI_ANO, OPERACAO_RECEITA, MOV_FINANCEIRO,"
    " MODALIDADE_BAIXA, ANO_INSCRICAO, CODIGO_UG, ORG_CODIGO, DESOBRIGATCECOD, DESPESA_MDE_ASP,"
    " COMPOE_DC, PARC_CODIGO, PARCMOV_NUMPARCELA, PARC_ANO, DESOBRIGACONTCOD, MDIV_TIPO,"
    " MDIV_TIPO_ATUALIZACAO, DESOBRIGAPARC, PARCMOV_TIPO, DRGRP_CODIGO, DRESP_CODIGO,"
    " DESTREC_CODIGO, PARC_CODIGO_PARC, PARC_ANO_PARC";

// The digits of a text as an integer; 0 when it holds anything else (or nothing).
int DigitsOrZero(const std::string& AText) {
    // The empty text needs no special treatment by callers: a source of one character passes ""
    // for its code and gets 0.
    if (AText.empty())
        return 0;
    int value = 0;
    for (const char c : AText) {
        // A sign or an inner blank counts as a foreign character too, so "-50" and "5 0" both give
        // 0 rather than a partial number.
        if (c < '0' || c > '9')
            return 0;
        // "500" builds up as 5, 50, 500. The callers pass at most three characters, which keeps
        // the value far inside the range of int.
        value = value * 10 + (c - '0');
    }
    return value;
}

// Rounds instead of cutting, because a decimal amount is rarely exact in binary: 0.29 * 100 comes
// out just below 29, and a plain cast would lose a cent.
long long Cents(double AValue) {
    return std::llround(AValue * 100.0);
}

}  // namespace ConNotasLancamentosPcaspDetDAODetail

std::shared_ptr<TConNotasLancamentosPcaspDetsList>
TConNotasLancamentosPcaspDetDAO::getConNotasLancamentosPcaspDet(TRequestRef Req) {
    return getConNotasLancamentosPcaspDet(Req, RequestQuery(Req));
}

// The given filter takes the place of the request's query, while the request still supplies
// exercise and entity. This lets the note detail ask for the lines of one note without its own
// query keys reaching the lines.
std::shared_ptr<TConNotasLancamentosPcaspDetsList>
TConNotasLancamentosPcaspDetDAO::getConNotasLancamentosPcaspDet(TRequestRef Req,
                                                                const TQueryDict& AFilter) {
    using namespace ConNotasLancamentosPcaspDetDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    db::TBoundValues scope;
    scope.Set("ND_EXE", dados.exercicio);
    scope.Set("ND_ENT", dados.entidade);
    // The scope stands inside the inner SELECT, so a filter can narrow the exercise and entity but
    // not leave them. A null COC_CODIGO leaves as -987654321, which fails the detail's test for a
    // bank account (0 or more).
    const std::string inner =
        " SELECT N.CODIGO, N.ID_NOTA, N.EXE_ANO, N.ENT_CODIGO, N.ETCE_CODIGO, N.TIPO_CONTA,"
        " N.TIPO_SALDO, N.TIPO_LANCAMENTO, N.TIPO_COD_CONTACORRENTE, N.VALOR, N.EMP_N_EMPENHO,"
        " N.EMP_ANO, N.EMP_N_EMPENHO_RESTO, N.OP_NUMERO, N.DES_CODREDUZIDO, N.REO_CODREDUZIDO,"
        " N.CONT_NUMERO, N.CONT_ANO, N.CONV_NUMERO, N.CONV_ANO, N.FONTE_RECURSOS, N.CRE_CODIGO,"
        " N.OBRA_NUMERO, N.OBRA_ANO, coalesce(N.COC_CODIGO,-987654321) COC_CODIGO, N.MAT_BENS,"
        " N.PAT_BENS, N.IMPOSTO, N.TAXA, N.CONTR_ESPECIAL, N.DESDOBRAMENTO_FONTE,"
        " N.TIPO_CALC_FINANCEIRO, N.ATRIBUTOSF, N.TCE_CODIGO, N.DEC_NDECRETO,"
        " N.PROGRAMA_TRABALHO, N.LEI_NUMERO, N.LEI_ANO, N.ANO_INSCRICAO, N.OPERACAO_RECEITA,"
        " N.MOV_FINANCEIRO, N.MODALIDADE_BAIXA, N.CODIGO_UG, N.ORG_CODIGO, N.DESOBRIGATCECOD,"
        " N.DESPESA_MDE_ASP, N.COMPOE_DC, N.PARC_CODIGO, N.PARCMOV_NUMPARCELA, N.PARC_ANO,"
        " N.DESOBRIGACONTCOD, N.MDIV_TIPO, N.MDIV_TIPO_ATUALIZACAO, N.DESOBRIGAPARC,"
        " N.PARCMOV_TIPO, N.DRGRP_CODIGO, N.DRESP_CODIGO, N.DESTREC_CODIGO, N.PARC_CODIGO_PARC,"
        " N.PARC_ANO_PARC, N.ID_CONTRATO, N.DESOBRIGA_COCCONTA, N.ID_NOTALANC, N.ID,"
        " N.ID_MODALIDADEBAIXA, N.ID_MOVFINANCEIRA, N.ID_OPERACAORECEITA, N.ID_ORGAO"
        " FROM CON_NOTAS_LANCAMENTOS_PCASP_DET N"
        " WHERE N.EXE_ANO = :ND_EXE AND N.ENT_CODIGO = :ND_ENT";
    const TQueryDict* query = &AFilter;
    // The default order keeps the lines of a note together and in line-number order.
    return db::OpenModelList<TConNotasLancamentosPcaspDet>(
        Req, FConnection, inner, kConNotasLancamentosPcaspDetsMember, query, std::move(scope),
        " ORDER BY TMP.ID_NOTA, TMP.CODIGO");
}

TConNotasLancamentosPcaspDet& TConNotasLancamentosPcaspDetDAO::AppendEditRecord(
    TConNotasLancamentosPcaspDet& AConNotasLancamentosPcaspDet, TTipoAcaoGravar ATipoAcaoGravar) {
    using namespace ConNotasLancamentosPcaspDetDAODetail;
    TConNotasLancamentosPcaspDet& m = AConNotasLancamentosPcaspDet;
    // Refused before the line is touched, so a failed call leaves the caller's object as it was.
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpNone)
        throw std::invalid_argument("Informe se a linha da nota de lançamento é incluída ou alterada.");

    // From 2023 on the funding source carries its group (first digit) and its "especificação"
    // code (next three, DRESP_CODIGO), and the breakdown its detail code of seven digits.
    const std::string fonte = TAscii::Trim(m.Ffonte_recursos);
    // A blank source, or an exercise up to 2022, skips the derivation and writes the three codes
    // as the caller set them.
    if (m.Fexe_ano > 2022 && !fonte.empty()) {
        // For "1500" the group becomes 1 and the code 500. A source of just "1" gives group 1 and
        // code 0, and the detail then leaves out its national-treasury lookup, which wants a code
        // above 0.
        m.Fdrgrp_codigo = DigitsOrZero(fonte.substr(0, 1));
        m.Fdresp_codigo = DigitsOrZero(fonte.size() > 1 ? fonte.substr(1, 3) : "");
        // A line without a breakdown (below 0, the column's null) has no detail code either.
        if (m.Fdesdobramento_fonte < 0) {
            m.Fdestrec_codigo.clear();
        } else {
            char detail[32];
            // Pads with zeros on the left to seven digits: 12 becomes "0000012".
            std::snprintf(detail, sizeof detail, "%.7d", m.Fdesdobramento_fonte);
            m.Fdestrec_codigo = detail;
        }
    }

    std::vector<std::string> names, marks;
    std::vector<std::pair<std::string, TFieldValue>> values;
    for (const TNoteColumn& column : TConNotasLancamentosPcaspDet::Columns()) {
        // Read-only columns stay out of the statement altogether, so rewriting an existing line
        // leaves their stored values alone.
        if (column.Rule == TNoteWrite::ReadOnly)
            continue;
        // Upper case makes the comparison with "CODIGO" in the write step hold however the column
        // list spells the name.
        const std::string name = TAscii::Upper(column.Line.Column);
        names.push_back(name);
        marks.push_back(":" + name);
        values.emplace_back(name, TNoteValues::Written(m, column));
    }
    // The plain INSERT cannot replace an existing line, which is what a freshly drawn number
    // needs. The other form rewrites the line with the same number, note, exercise and entity, or
    // inserts it if there is none. The number comes in as an argument because the values were
    // collected before it was known.
    const auto write = [&](bool AInsert, int ANumber) {
        auto stored = FConnection.GetDataSet(
            std::string(AInsert ? "INSERT INTO" : "UPDATE OR INSERT INTO") +
                " CON_NOTAS_LANCAMENTOS_PCASP_DET (" + Joined(names) + ") VALUES (" +
                Joined(marks) + ")" +
                (AInsert ? "" : " MATCHING (CODIGO, ID_NOTA, EXE_ANO, ENT_CODIGO)") +
                " RETURNING ID, CODIGO",
            false);
        for (const auto& [name, value] : values)
            stored->addParameter(name, name == "CODIGO" ? TFieldValue(ANumber) : value);
        stored->open();
        TClientDataSet& rows = stored->DataSet();
        if (rows.IsEmpty())
            return;
        // The database's own ID and number go back into the model; without a returned row both
        // keep their previous values.
        rows.First();
        m.Fid = static_cast<int>(rows.ValueByName("ID").AsInteger());
        m.Fcodigo = static_cast<int>(rows.ValueByName("CODIGO").AsInteger());
    };
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost && m.Fcodigo < 1) {
        // Numbers count separately for each note, exercise and entity, so every note has its own
        // sequence of lines.
        const std::string scope = "ID_NOTA = " + std::to_string(m.Fid_nota) +
                                  " AND EXE_ANO = " + std::to_string(m.Fexe_ano) +
                                  " AND ENT_CODIGO = " + std::to_string(m.Fent_codigo);
        TNumbering::InsertWithNextNumber(
            FConnection, "CON_NOTAS_LANCAMENTOS_PCASP_DET", "CODIGO",
            [&](int ANumber) { write(true, ANumber); }, scope);
    } else {
        write(false, m.Fcodigo);
    }
    return m;
}

bool TConNotasLancamentosPcaspDetDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql("DELETE FROM CON_NOTAS_LANCAMENTOS_PCASP_DET WHERE ID = ?",
                                  {TFieldValue(Aid)}) > 0;
}

// Goes by the note's ID in ID_NOTALANC, not by its number in ID_NOTA, which identifies a note only
// together with exercise and entity.
bool TConNotasLancamentosPcaspDetDAO::DeleteRecordByIdNota(int Aid) {
    return FConnection.ExecuteSql(
               "DELETE FROM CON_NOTAS_LANCAMENTOS_PCASP_DET WHERE ID_NOTALANC = ?",
               {TFieldValue(Aid)}) > 0;
}

bool TConNotasLancamentosPcaspDetDAO::setInsereItensEstorno(TRequestRef Req, int Acodigo,
                                                            int AnovoCodigo, double valor) {
    using namespace ConNotasLancamentosPcaspDetDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    // Reads one column of a note found by number within the request's exercise and entity. The
    // column name goes into the SQL text, so it must stay a literal from this method. An unknown
    // note gives an empty value.
    const auto noteValue = [&](int ACodigo, const char* AColumn) {
        auto note = FConnection.GetDataSet(
            std::string("SELECT ") + AColumn +
                " FROM CON_NOTAS_LANCAMENTOS_PCASP WHERE CODIGO = :CODIGO"
                " AND EXE_ANO = :EXE AND ENT_CODIGO = :ENT",
            false);
        note->addParameter("CODIGO", ACodigo)
            .addParameter("EXE", dados.exercicio)
            .addParameter("ENT", dados.entidade)
            .open();
        TClientDataSet& row = note->DataSet();
        if (row.IsEmpty())
            return TFieldValue();
        row.First();
        return row.ValueByName(AColumn);
    };
    // The reversal's lines are the reversal's: linked to its ID as well as its number.
    const TFieldValue reversalId = noteValue(AnovoCodigo, "ID");
    const long long totalCents = Cents(noteValue(Acodigo, "VALOR_TOTAL_NOTA").AsFloat());
    const long long amountCents = Cents(valor);

    auto origin = FConnection.GetDataSet(
        "SELECT ID, VALOR, TIPO_LANCAMENTO FROM CON_NOTAS_LANCAMENTOS_PCASP_DET"
        " WHERE EXE_ANO = :EXE AND ENT_CODIGO = :ENT AND ID_NOTA = :NOTA ORDER BY CODIGO",
        false);
    origin->addParameter("EXE", dados.exercicio)
        .addParameter("ENT", dados.entidade)
        .addParameter("NOTA", Acodigo)
        .open();
    struct TLine {
        int Id;
        long long Cents;
        bool Debit;
        long long Share = 0;
    };
    std::vector<TLine> lines;
    TClientDataSet& rows = origin->DataSet();
    // All lines are held in memory before the first insert, since the shares depend on the totals
    // of both sides. Any type other than "D" counts as credit, matching the IIF in the INSERT.
    for (rows.First(); !rows.Eof(); rows.Next())
        lines.push_back({static_cast<int>(rows.ValueByName("ID").AsInteger()),
                         Cents(rows.ValueByName("VALOR").AsFloat()),
                         TAscii::Trim(rows.ValueByName("TIPO_LANCAMENTO").AsString()) == "D"});
    if (lines.empty())
        return false;

    // Each line reverses its share of the amount: line x amount / note total, cut to
    // cents; the last line of each side takes what its side still lacks, so that a
    // reversal of a balanced note is balanced whatever its lines are.
    long long sideCents[2] = {0, 0};
    for (const TLine& line : lines) sideCents[line.Debit ? 1 : 0] += line.Cents;
    // A note total of zero or less cannot serve as divisor, so the larger side stands in for it.
    long long base = totalCents;
    if (base <= 0)
        base = std::max(sideCents[0], sideCents[1]);
    std::map<int, size_t> lastOfSide;
    long long given[2] = {0, 0};
    for (size_t i = 0; i < lines.size(); ++i) {
        TLine& line = lines[i];
        // The division cuts towards zero. Reversing 10.00 of a 100.00 note with debits of 33.33,
        // 33.33 and 33.34 gives 333 cents three times, 999 in all.
        line.Share = base > 0 ? line.Cents * amountCents / base : amountCents;
        given[line.Debit ? 1 : 0] += line.Share;
        lastOfSide[line.Debit ? 1 : 0] = i;
    }
    // In that example the side is due 10000 * 1000 / 10000 = 1000 cents, so its last line rises
    // from 333 to 334. Without a positive base every line already carries the full amount and
    // nothing is corrected.
    if (base > 0)
        for (const auto& [side, index] : lastOfSide)
            lines[index].Share += sideCents[side] * amountCents / base - given[side];

    // The copy keeps the line numbers, exercise and entity of the origin. The same column constant
    // serves the insert list and the select list, so the two cannot drift apart.
    const std::string sql =
        std::string(
            "INSERT INTO CON_NOTAS_LANCAMENTOS_PCASP_DET (CODIGO, ID_NOTA, EXE_ANO,"
            " ENT_CODIGO, ETCE_CODIGO, TIPO_CONTA, TIPO_SALDO, TIPO_LANCAMENTO,"
            " TIPO_COD_CONTACORRENTE, VALOR, ") +
        kCopiedTail +
        ", ID_NOTALANC) SELECT CODIGO, :NOVO, EXE_ANO, ENT_CODIGO, ETCE_CODIGO, TIPO_CONTA,"
        " TIPO_SALDO, IIF(tipo_lancamento = 'D', 'C', 'D'), TIPO_COD_CONTACORRENTE,"
        " CAST(:VALOR AS NUMERIC(18,2)), " +
        kCopiedTail +
        ", CAST(:ID_NOTALANC AS INTEGER) FROM CON_NOTAS_LANCAMENTOS_PCASP_DET WHERE ID = :ID";
    int inserted = 0;
    for (const TLine& line : lines)
        inserted += FConnection.ExecuteSql(
            sql, {TFieldValue(AnovoCodigo), TFieldValue(static_cast<double>(line.Share) / 100.0),
                  reversalId, TFieldValue(line.Id)});
    return inserted > 0;
}
