/*
 * Reads, writes, annuls and deletes the links between extra-budget payments and the receipts or
 * journal notes they draw on. A save prepares the columns from the model, corrects those that
 * depend on the kind of link, runs the statement and copies the returned keys back into the
 * caller's object. Annulled amounts are kept on the same rows: one method sets a single link's
 * amount, one spreads a payment's annulment over its receipt links and one resets them. All
 * statements run on the connection given at construction, and nothing here commits.
 */
#include "domain/revenue/ConLancMovExtraVincDAO.hpp"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>
#include <string>

#include "domain/revenue/PaymentNoteReferences.hpp"
#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConLancMovExtraVincDAODetail {

constexpr const char* kTable = "CON_LANC_MOV_EXTRA_VINC";
// The leading space matters: AppendEditRecordAnul appends this text directly to the word
// RETURNING. Take() reads exactly these five columns, so the two must change together.
constexpr const char* kReturning = " ID, ID_MOVNLANCEXT, ID_MOVNLANCREC, MOV_NLANC_REC, MOV_NLANC_EXT";

// The links of the payments of exercise :VINC_EXE and entity :VINC_ENT.
constexpr const char* kBaseQuery =
    "SELECT L.MOV_NLANC_EXT, L.EXE_ANO_EXT, L.ENT_CODIGO_EXT, L.SEQUENCIA, L.MOV_NLANC_REC,"
    " L.EXE_ANO_REC, L.ENT_CODIGO_REC, L.MOV_VALOR, L.PLN_CODIGO, L.MOV_VALOR_ANULADO,"
    " L.TCE_CODIGO, L.FONTE_IDUSO, L.FONTE_RECURSOS, L.DESDOBRAMENTO_FONTE, L.ID_NOTA,"
    " L.DRGRP_CODIGO, L.DRESP_CODIGO, L.DESTREC_CODIGO, L.ID_MOVNLANCEXT, L.ID_MOVNLANCREC, L.ID,"
    " P.MOV_HISTORICO AS MOV_HISTORICOPAG, P.MOV_DATA AS MOV_DATAPAG,"
    " P.FONTE_IDUSO || P.FONTE_RECURSOS || '.' ||"
    " IIF(L.EXE_ANO_EXT < 2023, P.DESDOBRAMENTO_FONTE, P.DESTREC_CODIGO) AS FONTE_RECURSOSPAG,"
    " IIF(COALESCE(L.ID_NOTA, 0) > 0, 'Lançamento de Saldo Inicial/Mensal por Nota',"
    " LM.MOV_HISTORICO) AS MOV_HISTORICOREC,"
    " (SELECT FIRST 1 CC.COC_CODIGO FROM CON_CC_LANCAMENTOS CC WHERE CC.ENT_CODIGO ="
    " LM.ENT_CODIGO AND CC.EXE_ANO = LM.EXE_ANO AND CC.LVR_LANC_RAZAO = LM.LVR_RAZAO_FINANCEIRO)"
    " AS COC_CODIGO,"
    " LM.OP_NUMERO,"
    " IIF(COALESCE(L.ID_NOTA, 0) > 0,"
    " COALESCE((SELECT SUM(D.VALOR) FROM CON_NOTAS_LANCAMENTOS_PCASP_DET D WHERE D.ID_NOTA ="
    " L.ID_NOTA AND D.EXE_ANO = L.EXE_ANO_EXT AND D.ENT_CODIGO = L.ENT_CODIGO_EXT AND"
    " D.TCE_CODIGO = L.TCE_CODIGO), 0)"
    " - COALESCE((SELECT SUM(O.MOV_VALOR) FROM CON_LANC_MOV_EXTRA_VINC O WHERE O.EXE_ANO_EXT ="
    " L.EXE_ANO_EXT AND O.ENT_CODIGO_EXT = L.ENT_CODIGO_EXT AND O.TCE_CODIGO = L.TCE_CODIGO AND"
    " O.ID_NOTA = L.ID_NOTA), 0),"
    " COALESCE(LM.MOV_VALOR, 0) - COALESCE(L.MOV_VALOR, 0)) AS VALOR_DISPONIVEL"
    " FROM CON_LANC_MOV_EXTRA_VINC L"
    " JOIN CON_LANC_MOVIMENTO_EXTRA P ON (L.ID_MOVNLANCEXT = P.ID)"
    " LEFT JOIN CON_LANC_MOV_EXTRA_RECEITA LM ON (L.ID_MOVNLANCREC = LM.ID)"
    " WHERE L.EXE_ANO_EXT = :VINC_EXE AND L.ENT_CODIGO_EXT = :VINC_ENT";

// In SQL "= NULL" matches no row, hence the separate IS NULL form. Equals("EXE_ANO_EXT", 2024)
// gives "EXE_ANO_EXT = 2024".
std::string Equals(const char* AColumn, int AValue) {
    return AValue == kNullInt ? std::string(AColumn) + " IS NULL"
                              : std::string(AColumn) + " = " + std::to_string(AValue);
}

int Stored(const TFieldValue& AValue) {
    return TEmpRecords::IntOf(AValue);
}

// Copies the stored keys into the model after a write. With no returned row the model keeps what
// it had, which is how an annulment that matches no link leaves its object unchanged. SEQUENCIA is
// not among the returned columns, so the insert path sets that member itself.
void Take(TConLancMovExtraVinc& m, const std::shared_ptr<IDataSet>& AStored) {
    TClientDataSet& rows = AStored->DataSet();
    if (rows.IsEmpty())
        return;
    rows.First();
    m.Fid = Stored(rows.ValueByName("ID"));
    m.Fid_movnlancext = Stored(rows.ValueByName("ID_MOVNLANCEXT"));
    m.Fid_movnlancrec = Stored(rows.ValueByName("ID_MOVNLANCREC"));
    m.Fmov_nlanc_rec = Stored(rows.ValueByName("MOV_NLANC_REC"));
    m.Fmov_nlanc_ext = Stored(rows.ValueByName("MOV_NLANC_EXT"));
}

// An empty TFieldValue stands for SQL NULL, so the null marker of the model never reaches the
// database as a number. A 0 is not the marker and is passed on as 0.
TFieldValue NumberOrNull(int AValue) {
    return AValue == kNullInt ? TFieldValue() : TFieldValue(AValue);
}

}  // namespace ConLancMovExtraVincDAODetail

std::shared_ptr<TConLancMovExtraVincsList> TConLancMovExtraVincDAO::getConLancMovExtraVinc(
    TRequestRef Req) {
    return getConLancMovExtraVinc(Req, RequestQuery(Req));
}

// The exercise and entity come from the request's context and not from the filter, so a filter can
// narrow the list but is not what selects the year or entity.
std::shared_ptr<TConLancMovExtraVincsList> TConLancMovExtraVincDAO::getConLancMovExtraVinc(
    TRequestRef Req, const TQueryDict& AFilter) {
    using namespace ConLancMovExtraVincDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    // The names set here must match the :VINC_EXE and :VINC_ENT placeholders of kBaseQuery.
    scope.Set("VINC_EXE", dados.exercicio);
    scope.Set("VINC_ENT", dados.entidade);
    // For a note link, VALOR_DISPONIVEL is the note's total less what all its links for the same
    // year, entity and TCE_CODIGO took, the row itself included. A note of 500.00 with links of
    // 120.00 and 80.00 shows 300.00 on both rows.
    return TEmpRecords::List<TConLancMovExtraVinc>(Req, AFilter, FConnection, kBaseQuery,
                                                   kConLancMovExtraVincsMember, std::move(scope),
                                                   " ORDER BY SEQUENCIA", false);
}

TConLancMovExtraVinc& TConLancMovExtraVincDAO::AppendEditRecord(TConLancMovExtraVinc& ALink,
                                                                TTipoAcaoGravar ATipoAcaoGravar) {
    using namespace ConLancMovExtraVincDAODetail;
    TConLancMovExtraVinc& m = ALink;
    // Checked before anything is prepared, so another action fails without touching the database.
    if (ATipoAcaoGravar != TTipoAcaoGravar::tpPost && ATipoAcaoGravar != TTipoAcaoGravar::tpPut)
        throw std::invalid_argument("Informe se o vínculo do pagamento extra é incluído ou alterado.");
    try {
        TEmpRecords::TWrite write =
            TEmpRecords::Prepare(m, TConLancMovExtraVinc::Columns(), true, 0);
        // This one test decides which source columns are filled. With cocCodigo 15 and movNlancRec
        // 40 the row gets receipt number 40 and a null ID_NOTA; with cocCodigo 0 and idNota 7 it
        // gets ID_NOTA 7 and null receipt number, year and entity. These Set calls have to follow
        // Prepare, whose column list carries the same columns as they stand in the model.
        const bool receipt = m.Fcoc_codigo != kNullInt && m.Fcoc_codigo > 0;
        write.Set("MOV_NLANC_REC", receipt ? NumberOrNull(m.Fmov_nlanc_rec) : TFieldValue());
        write.Set("EXE_ANO_REC", receipt ? NumberOrNull(m.Fexe_ano_rec) : TFieldValue());
        write.Set("ENT_CODIGO_REC", receipt ? NumberOrNull(m.Fent_codigo_rec) : TFieldValue());
        write.Set("ID_NOTA", receipt ? TFieldValue() : NumberOrNull(m.Fid_nota));
        // A tpPut without a usable position, null or below 1, is not refused: it falls through to
        // the insert below and gets a new number.
        const bool kept = ATipoAcaoGravar == TTipoAcaoGravar::tpPut && m.Fsequencia != kNullInt &&
                          m.Fsequencia >= 1;
        if (kept) {
            write.Set("SEQUENCIA", TFieldValue(m.Fsequencia));
            // The four named columns identify the link by its payment and its position, not by ID,
            // so those members must be filled in for a change to reach the intended row.
            Take(m, TEmpRecords::Run(FConnection, kTable, write,
                                     "MOV_NLANC_EXT, EXE_ANO_EXT, ENT_CODIGO_EXT, SEQUENCIA",
                                     kReturning));
            return m;
        }
        // The next position within the payment; the payment's key refuses one a concurrent
        // save took, and the next is tried.
        m.Fsequencia = TNumbering::InsertWithNextNumber(
            FConnection, kTable, "SEQUENCIA",
            [&](int ANumber) {
                // The lambda can run more than once, so the number is set anew at each try while
                // the other prepared values stay. Take() is reached only when the insert did not
                // throw. The condition after the lambda limits the numbering to one payment, so
                // each payment counts its own links.
                write.Set("SEQUENCIA", TFieldValue(ANumber));
                Take(m, TEmpRecords::Run(FConnection, kTable, write, "", kReturning));
            },
            Equals("MOV_NLANC_EXT", m.Fmov_nlanc_ext) + " AND " +
                Equals("EXE_ANO_EXT", m.Fexe_ano_ext) + " AND " +
                Equals("ENT_CODIGO_EXT", m.Fent_codigo_ext));
        return m;
    } catch (const std::invalid_argument&) {
        throw;
    }
}

// The row is found by payment and receipt number, without SEQUENCIA. Only MOV_VALOR_ANULADO is
// written; the other members serve to find the row or are filled from it.
TConLancMovExtraVinc& TConLancMovExtraVincDAO::AppendEditRecordAnul(
    TConLancMovExtraVinc& ALink, TTipoAcaoGravar /*ATipoAcaoGravar*/) {
    using namespace ConLancMovExtraVincDAODetail;
    TConLancMovExtraVinc& m = ALink;
    auto stored = FConnection.GetDataSet(
        "UPDATE CON_LANC_MOV_EXTRA_VINC SET MOV_VALOR_ANULADO = :ANULADO"
        " WHERE MOV_NLANC_EXT = :EXT AND EXE_ANO_EXT = :EXE AND ENT_CODIGO_EXT = :ENT"
        " AND MOV_NLANC_REC = :REC RETURNING" + std::string(kReturning),
        false);
    // A null key is bound as NULL, and "=" against NULL is never true, so an incomplete key
    // updates nothing.
    stored->addParameter("ANULADO", m.Fmov_valor_anulado)
        .addParameter("EXT", NumberOrNull(m.Fmov_nlanc_ext))
        .addParameter("EXE", NumberOrNull(m.Fexe_ano_ext))
        .addParameter("ENT", NumberOrNull(m.Fent_codigo_ext))
        .addParameter("REC", NumberOrNull(m.Fmov_nlanc_rec))
        .open();
    Take(m, stored);
    return m;
}

bool TConLancMovExtraVincDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, ConLancMovExtraVincDAODetail::kTable, "ID", Aid);
}

// Takes the payment's number, year and entity, unlike the two methods below, which take its ID.
// The placeholders are positional, so the order of the three values must follow the statement.
bool TConLancMovExtraVincDAO::DeleteRecordByPagamento(int AMovNlanc, int AExeAno,
                                                      int AEntCodigo) {
    return FConnection.ExecuteSql(
               "DELETE FROM CON_LANC_MOV_EXTRA_VINC WHERE MOV_NLANC_EXT = ? AND"
               " EXE_ANO_EXT = ? AND ENT_CODIGO_EXT = ?",
               {AMovNlanc, AExeAno, AEntCodigo}) > 0;
}

// Deletes no row: the links stay and only their annulled amount is reset. Note links are reset
// too, whereas GiveBackAnnulled handles receipt links alone.
bool TConLancMovExtraVincDAO::DeleteRecordByAnulPagamento(int Aid) {
    return FConnection.ExecuteSql(
               "UPDATE CON_LANC_MOV_EXTRA_VINC SET MOV_VALOR_ANULADO = 0.00"
               " WHERE ID_MOVNLANCEXT = ?",
               {Aid}) > 0;
}

// Works out the distribution from zero on each call and overwrites the stored amounts, so
// AAnnulled is the payment's whole annulment and not an increment. Annulling 100.00 over links of
// 60.00, 30.00 and 50.00 gives 60.00, 30.00 and 10.00. An amount above the links' total is given
// only up to that total, and a negative one counts as 0.
std::map<int, double> TConLancMovExtraVincDAO::GiveBackAnnulled(int Aid, double AAnnulled) {
    auto rows = FConnection.GetDataSet(
        "SELECT ID, COALESCE(MOV_VALOR, 0) AS VALOR, COALESCE(MOV_VALOR_ANULADO, 0) AS ANULADO"
        " FROM CON_LANC_MOV_EXTRA_VINC WHERE ID_MOVNLANCEXT = :PAGAMENTO"
        " AND MOV_NLANC_REC IS NOT NULL ORDER BY SEQUENCIA, ID",
        false);
    rows->addParameter("PAGAMENTO", Aid).open();
    // In cents, as the columns keep them.
    long long rest = std::max(0LL, std::llround(AAnnulled * 100));
    std::vector<std::pair<int, long long>> changed;
    std::map<int, double> given;
    auto& data = rows->DataSet();
    for (data.First(); !data.Eof(); data.Next()) {
        const int id = static_cast<int>(data.ValueByName("ID").AsInteger());
        // Rounding is needed because 0.29 * 100 is slightly below 29 in a double and a plain cast
        // would yield 28. A negative link value counts as 0, so it can't raise the rest.
        const long long value =
            std::max(0LL, std::llround(data.ValueByName("VALOR").AsFloat() * 100));
        const long long give = std::min(rest, value);
        rest -= give;
        // Recorded for unchanged links and for those that get 0.00 as well, so the caller finds
        // every receipt link in the map.
        given[id] = static_cast<double>(give) / 100.0;
        // Compared in whole cents, so only a real difference leads to an update. Repeating the
        // call with the same amount writes nothing.
        if (give != std::llround(data.ValueByName("ANULADO").AsFloat() * 100))
            changed.emplace_back(id, give);
    }
    // The updates start once all rows have been read.
    for (const auto& [id, cents] : changed)
        FConnection.ExecuteSql(
            "UPDATE CON_LANC_MOV_EXTRA_VINC SET MOV_VALOR_ANULADO = ? WHERE ID = ?",
            {TFieldValue(static_cast<double>(cents) / 100.0), TFieldValue(id)});
    return given;
}

// Starts from the budget payment's order and looks for receipts with that order number, then sums
// the links that used them. Links of 80.00 and 20.00 with 30.00 annulled leave 70.00, so the group
// is returned; fully annulled ones are dropped by HAVING.
std::shared_ptr<IDataSet> TConLancMovExtraVincDAO::VerificaSePodeAnularPagamento(
    TRequestRef Req, int AidPagamento) {
    TKvDadosCompetencia dados = ContextOf(Req);
    // The inner join leaves out note links, whose receipt number is null. The two sums are
    // separate so that a null annulled amount does not remove its row's MOV_VALOR from the
    // balance. If the payment has no order, the subquery yields NULL and the result is empty.
    auto rows = FConnection.GetDataSet(
        "SELECT V.MOV_NLANC_EXT, R.PNL_CODIGO,"
        " COALESCE(SUM(V.MOV_VALOR), 0) - COALESCE(SUM(V.MOV_VALOR_ANULADO), 0) AS SALDO"
        " FROM CON_LANC_MOV_EXTRA_VINC V"
        " JOIN CON_LANC_MOV_EXTRA_RECEITA R ON (V.MOV_NLANC_REC = R.MOV_NLANC"
        " AND V.ENT_CODIGO_REC = R.ENT_CODIGO AND V.EXE_ANO_REC = R.EXE_ANO)"
        " WHERE R.ENT_CODIGO = :ENT AND R.EXE_ANO = :EXE AND R.OP_NUMERO ="
        " (SELECT FIRST 1 OP.OP_NUMERO FROM CON_PAGAMENTO CP JOIN CON_OP OP ON"
        " (OP.ID = CP.ID_OP) WHERE CP.ID = :PAGAMENTO)"
        " GROUP BY V.MOV_NLANC_EXT, R.PNL_CODIGO"
        " HAVING COALESCE(SUM(V.MOV_VALOR), 0) - COALESCE(SUM(V.MOV_VALOR_ANULADO), 0) > 0",
        false);
    rows->addParameter("ENT", dados.entidade)
        .addParameter("EXE", dados.exercicio)
        .addParameter("PAGAMENTO", AidPagamento)
        .open();
    return rows;
}

// Pure forwarding; it uses neither the connection nor any link row.
TEmpRecords::TQuery TConLancMovExtraVincDAO::getReferenciaPagamentoReport(
    const TReportParams& AParams, TClientDataSet& ARow) {
    return TPaymentNoteReferences::getReferenciaPagamentoReport(AParams, ARow);
}
