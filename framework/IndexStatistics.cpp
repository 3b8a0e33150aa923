/*
 * Recomputes the selectivity figures of the listed tables' active indexes. Both checks go through
 * Run: it first handles tables that have rows and an index without a figure; then, if counting was
 * asked for and TakeCount grants this call the turn, it compares each remaining table's row count
 * with the one stored by its last Recompute. TORVANE_ESTATISTICA_INDICES carries that state
 * between calls and processes: a row per recomputed table, plus the mark row whose time limits how
 * often tables are counted. Logged wraps Run for the server's own database and turns exceptions
 * into log lines.
 */
#include "framework/IndexStatistics.hpp"

#include <algorithm>
#include <atomic>
#include <map>
#include <set>

#include "framework/LibFunctionsDatabase.hpp"
#include "framework/Logs.hpp"

namespace TIndexStatistics {

namespace {

// Atomic because SetCheckInterval may store it while another thread reads it in TakeCount. It
// belongs to the process, while the mark's time is kept in the database.
std::atomic<long long> GCheckSeconds{600};

// The mark row of the last count.
const char* const kCountMark = "*";

// An identifier as Firebird quotes it.
std::string Quoted(const std::string& AName) {
    // An identifier cannot be bound as a parameter, so it is concatenated into the statement;
    // doubling inner quotes keeps it one identifier: A"B becomes "A""B".
    std::string out = "\"";
    for (char c : AName) {
        out += c;
        if (c == '"')
            out += '"';
    }
    return out + "\"";
}

// The query turns a null figure into 0, so Computed is false for both null and 0.
struct TIndex {
    std::string Name;
    bool Computed = false;  // RDB$STATISTICS above 0
};

// The active indexes of the listed tables that the database has, by table.
std::map<std::string, std::vector<TIndex>> IndexesByTable(IConnection& AConnection) {
    const std::set<std::string> listed(Tables().begin(), Tables().end());
    std::map<std::string, std::vector<TIndex>> out;
    // RDB$ names are blank-padded CHAR columns; without TRIM they might not equal the listed
    // names. The order matters for the indexes within a table, as the map sorts the tables itself.
    auto rows = AConnection.GetDataSet(
        "SELECT TRIM(I.RDB$RELATION_NAME) AS TABELA, TRIM(I.RDB$INDEX_NAME) AS INDICE,"
        " COALESCE(I.RDB$STATISTICS, 0) AS SELETIVIDADE FROM RDB$INDICES I"
        " WHERE COALESCE(I.RDB$SYSTEM_FLAG, 0) = 0 AND COALESCE(I.RDB$INDEX_INACTIVE, 0) = 0"
        " ORDER BY 1, 2");
    auto& data = rows->DataSet();
    for (data.First(); !data.Eof(); data.Next()) {
        const std::string table = data.ValueByName("TABELA").AsString();
        // Starting from the indexes found, not from the list, means that a listed table absent
        // from this database is never named in a later query.
        if (listed.count(table) == 0)
            continue;
        out[table].push_back(
            {data.ValueByName("INDICE").AsString(), data.ValueByName("SELETIVIDADE").AsFloat() > 0});
    }
    return out;
}

bool HasRows(IConnection& AConnection, const std::string& ATable) {
    // FIRST 1 ends the read at the first row found, so this stays cheap on a large table, where
    // COUNT(*) has to visit every row.
    return !AConnection.GetDataSet("SELECT FIRST 1 1 AS HA FROM " + Quoted(ATable))
                ->DataSet()
                .IsEmpty();
}

int64_t RowCount(IConnection& AConnection, const std::string& ATable) {
    return AConnection.GetDataSet("SELECT COUNT(*) AS LINHAS FROM " + Quoted(ATable))
        ->DataSet()
        .ValueByName("LINHAS")
        .AsInteger();
}

// Each index in a transaction of its own (the figure is computed as it commits); an index that
// another process is computing at the same moment is left to it.
void Recompute(IConnection& AConnection, const std::string& ATable,
               const std::vector<TIndex>& AIndexes, int64_t ARows,
               std::vector<std::string>& ADone) {
    // Takes all the table's indexes, including those that already have a figure, since one row
    // count is stored for the whole table. A lock conflict skips that index, which then stays out
    // of ADone; another error leaves before the count is stored.
    for (const TIndex& index : AIndexes) {
        try {
            AConnection.ExecuteSql("SET STATISTICS INDEX " + Quoted(index.Name));
            ADone.push_back(index.Name);
        } catch (const TDatabaseError& e) {
            if (!e.IsLockConflict())
                throw;
        }
    }
    // MATCHING keeps one row per table: a later computation overwrites the count. ARows is the
    // figure that Drifted later receives as AThen.
    AConnection.ExecuteSql(
        "UPDATE OR INSERT INTO TORVANE_ESTATISTICA_INDICES (TABELA, LINHAS, CALCULADO)"
        " VALUES (?, ?, CURRENT_TIMESTAMP) MATCHING (TABELA)",
        {ATable, ARows});
}

// Whether this call counts the rows: the mark's time is older than the interval (or there is
// none), and this call moved it; a process that moves it at the same moment counts instead.
bool TakeCount(IConnection& AConnection) {
    try {
        // Test and claim are one statement, so the number of updated rows tells whether this call
        // won the turn. With 600 seconds, a mark set at 12:00:00 refuses callers until 12:10:00;
        // with 0, its time is already old enough at the next call.
        if (AConnection.ExecuteSql(
                "UPDATE TORVANE_ESTATISTICA_INDICES SET CALCULADO = CURRENT_TIMESTAMP"
                " WHERE TABELA = ? AND (CALCULADO IS NULL OR"
                " CALCULADO <= DATEADD(-CAST(? AS INTEGER) SECOND TO CURRENT_TIMESTAMP))",
                {std::string(kCountMark), static_cast<int64_t>(CheckInterval().count())}) > 0)
            return true;
        // No updated row means either a recent mark or no mark at all; this look tells the two
        // apart, and only the second goes on to the insert.
        auto mark = AConnection.GetDataSet(
            "SELECT FIRST 1 TABELA FROM TORVANE_ESTATISTICA_INDICES WHERE TABELA = :TABELA",
            false);
        mark->addParameter("TABELA", std::string(kCountMark));
        if (!mark->open().DataSet().IsEmpty())
            return false;
        AConnection.ExecuteSql(
            "INSERT INTO TORVANE_ESTATISTICA_INDICES (TABELA, CALCULADO)"
            " VALUES (?, CURRENT_TIMESTAMP)",
            {std::string(kCountMark)});
        return true;
    } catch (const TDatabaseError& e) {
        // Both errors mean that another process is writing the same mark at this moment, so the
        // turn is refused instead of failing the caller.
        if (e.IsLockConflict() || e.IsUniqueViolation())
            return false;
        throw;
    }
}

// A count far enough from the one the statistics were computed at.
bool Drifted(int64_t ANow, int64_t AThen) {
    // With 1000 rows stored, it is true from 1600 (1000 + 500 + 100) upwards and from 499
    // downwards. The fixed 100 keeps small tables from being recomputed for a few rows: from 0, it
    // takes 100.
    return ANow >= AThen + AThen / 2 + 100 || ANow < AThen / 2;
}

std::vector<std::string> Run(IConnection& AConnection, bool ACount) {
    std::vector<std::string> done;
    const auto indexes = IndexesByTable(AConnection);
    std::set<std::string> handled;
    for (const auto& [table, list] : indexes) {
        const bool missing = std::any_of(list.begin(), list.end(),
                                         [](const TIndex& AIndex) { return !AIndex.Computed; });
        // The figure is tested first, so only tables lacking one cost a query. Empty tables are
        // passed over: their indexes would get no useful figure and would come up again at the
        // next call.
        if (missing && HasRows(AConnection, table)) {
            Recompute(AConnection, table, list, RowCount(AConnection, table), done);
            handled.insert(table);
        }
    }
    // ACount comes first because TakeCount moves the mark: a call that does not count must not use
    // up the turn. The mark is also moved only after the fill above has succeeded.
    if (!ACount || !TakeCount(AConnection))
        return done;
    std::map<std::string, int64_t> counted;
    {
        // The mark row is inserted without LINHAS, so the null filter keeps it out of the counts.
        auto rows = AConnection.GetDataSet(
            "SELECT TABELA, LINHAS FROM TORVANE_ESTATISTICA_INDICES WHERE LINHAS IS NOT NULL");
        auto& data = rows->DataSet();
        for (data.First(); !data.Eof(); data.Next())
            counted[data.ValueByName("TABELA").AsString()] =
                data.ValueByName("LINHAS").AsInteger();
    }
    for (const auto& [table, list] : indexes) {
        // These tables were counted and computed a moment ago in this same call.
        if (handled.count(table) != 0)
            continue;
        const int64_t now = RowCount(AConnection, table);
        const auto then = counted.find(table);
        // A table without a stored count is recomputed as soon as it has a row, even if its
        // indexes have figures; that stores the count later calls compare with.
        if (then == counted.end() ? now > 0 : Drifted(now, then->second))
            Recompute(AConnection, table, list, now, done);
    }
    return done;
}

void Logged(const char* APlace, bool ACount) {
    try {
        // Opened inside the try, so a failed connection is logged like a failed computation. The
        // clock starts afterwards and measures Run alone.
        auto connection = TLibFunctionsDatabase::newConnection();
        const auto start = std::chrono::steady_clock::now();
        const auto done = Run(*connection, ACount);
        // A call that found nothing to recompute leaves no log line.
        if (!done.empty()) {
            const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(
                                std::chrono::steady_clock::now() - start)
                                .count();
            TLibFunctions::PrintLogs(
                Tlogs{APlace, "Estatísticas recalculadas de " + std::to_string(done.size()) +
                                  " índices em " + std::to_string(ms) + " ms."},
                true);
        }
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(
            Tlogs{APlace, std::string("Estatísticas dos índices não recalculadas: ") + e.what()},
            true);
    }
}

}  // namespace

const std::vector<std::string>& Tables() {
    // Built once, at the first call, so the returned reference stays valid. Names are compared
    // exactly with those in RDB$INDICES, letter case included.
    static const std::vector<std::string> tables = {
        // The budget and its changes.
        "TBO_DESPESA", "TBO_RECEITA", "CON_DECRETOS", "CON_DECRETO_SUP", "CON_DECRETO_RED",
        "CON_SALDO_BLOQUEADO",
        // The documents of the year and of the restos.
        "CON_EMPENHO", "CON_EMPENHO_FONTE", "CON_EMPENHO_ANULACAO", "CON_EMPENHO_ANULACAO_FONTE",
        "CON_LIQUIDACAO", "CON_LIQUIDACAO_FONTE", "CON_LIQUIDACAO_ANULACAO",
        "CON_LIQUIDACAO_ANULACAO_FONTE", "CON_NOTA_FISCAL", "CON_PAGAMENTO", "CON_PAGAMENTO_FONTE",
        "CON_OP",
        "CON_PAGAMENTO_ANUL", "CON_PAGAMENTO_ANUL_FONTE", "CON_LANC_RECEITA",
        "CON_LANC_RECEITA_ANULACAO", "CON_LANC_MOVIMENTO_EXTRA", "CON_LANC_MOV_EXTRA_RECEITA",
        "CON_TRANSFERENCIA", "CON_EMPENHO_RESTOS", "CON_EMPENHO_RESTOS_ANULACAO",
        "CON_LIQUIDACAO_RESTOS", "CON_LIQUIDACAO_RESTOS_ANUL", "CON_PAGAMENTO_RESTOS",
        "CON_NOTAS_LANCAMENTOS_PCASP", "CON_NOTAS_LANCAMENTOS_PCASP_DET",
        // Their invoices and the source rows of the restos and of the annulments, which the saves'
        // balance checks, the execution ledger and the books read by their document.
        "CON_NOTA_FISCAL_ANUL", "CON_NOTA_FISCAL_RESTOS",
        "CON_EMPENHO_RESTOS_FONTE", "CON_EMPENHO_RESTOS_ANULACAO_FON",
        "CON_LIQUIDACAO_RESTOS_FONTE", "CON_LIQUIDACAO_RES_ANUL_FONTE",
        "CON_PAGAMENTO_RESTOS_FONTE", "CON_PAGAMENTO_RESTOS_ANUL_FONTE",
        "CON_PAGAMENTO_RESTOS_LIQUIDACAO", "CON_LANC_RECEITA_ANUL_FONTE",
        "CON_LANC_MOVIMENTO_EXT_ANU_FONT", "CON_LC_MV_EXTRA_REC_ANUL_FONTE",
        "CON_LANC_MOV_EXTRA_VINC",
        // The bank rows of every document.
        "CON_CC_LANCAMENTOS",
        "CON_RPPS_INVEST_MOVIMENTACAO",
        // The journal and its queue.
        "CON_NCLIVROS_DIARIO", "CON_NCLIVROS_DIARIO_CTAS_SALDOC", "CON_NCLIVROS_DIARIO_CTAS_SALDOO",
        "CON_NCLIVROS_DIARIO_CTAS_SALDOP", "CON_NCLISTA_GERACAO", "TORVANE_LIVRO_DOCUMENTO",
        // The balances.
        "CON_NCLIVROS_DIARIO_SALDO", "CON_NCDESPESAS", "CON_NCRECEITAS", "CON_SALDO_INICIAL",
        "CON_HISTORICOSALDO_INICIAL", "TORVANE_SALDO_BANCO_DIA", "TORVANE_SALDO_BANCO_MOV",
        "TORVANE_DOTACAO_EMPENHADO_MOV"};
    return tables;
}

void SetCheckInterval(std::chrono::seconds AInterval) {
    // A negative interval becomes 0, so the cutoff in TakeCount never lies in the future.
    GCheckSeconds = std::max<long long>(0, AInterval.count());
}

std::chrono::seconds CheckInterval() { return std::chrono::seconds(GCheckSeconds.load()); }

// Passing false leaves the mark and the stored counts unread; a table's rows are counted only when
// one of its indexes lacks a figure.
std::vector<std::string> FillMissing(IConnection& AConnection) { return Run(AConnection, false); }

std::vector<std::string> AfterChange(IConnection& AConnection) { return Run(AConnection, true); }

void AtStartUp() { Logged("[TIndexStatistics.AtStartUp]", false); }

void AfterBulkChange() { Logged("[TIndexStatistics.AfterBulkChange]", true); }

}  // namespace TIndexStatistics
