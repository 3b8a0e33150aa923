#include "domain/restos/RestosBalances.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "domain/document_flow/Reads.hpp"

namespace TRestosBalances {

namespace {

// The rows of alias A under the key (:EXE, :ENT, :EMP, :ANO and, when ALiquidation, :LIQ).
std::string KeyOf(const char* AAlias, bool ALiquidation = true) {
    const std::string a = AAlias;
    return " WHERE " + a + ".EXE_ANO = :EXE AND " + a + ".ENT_CODIGO = :ENT AND " + a +
           ".EMP_N_EMPENHO = :EMP AND " + a + ".EMP_ANO = :ANO" +
           (ALiquidation ? " AND " + a + ".LIQ_NUMERO = :LIQ" : std::string());
}

// The payment rows of alias A that are not of the payment being changed (:SKIP, 0 for none).
std::string NotSkipped(const char* AAlias) {
    return std::string(" AND (:SKIP = 0 OR ") + AAlias + ".ID_PAGAMENTO IS DISTINCT FROM :SKIP)";
}

const std::string& LiquidationSql() {
    static const std::string sql =
        "SELECT COALESCE((SELECT SUM(R.LIQ_VALOR) FROM CON_LIQUIDACAO_RESTOS R" + KeyOf("R") +
        "), 0)"
        " - COALESCE((SELECT SUM(A.LANU_VALOR) FROM CON_LIQUIDACAO_RESTOS_ANUL A" +
        KeyOf("A") +
        " AND COALESCE(TRIM(A.ANULACAO_AUTOMATICA), '') = ''), 0)"
        " - COALESCE((SELECT SUM(P.LIQ_VALOR) - SUM(COALESCE(P.LIQ_VALOR_ANULADO, 0))"
        " FROM CON_PAGAMENTO_RESTOS_LIQUIDACAO P" +
        KeyOf("P") + " AND P.PAG_NUMERO > 0" + NotSkipped("P") +
        "), 0)"
        " - COALESCE((SELECT SUM(N.LIQ_VALOR) FROM CON_PAGAMENTO_RESTOS_LIQUIDACAO N" +
        KeyOf("N") + " AND N.PAG_NUMERO < 0" + NotSkipped("N") +
        "), 0)"
        " AS SALDO FROM RDB$DATABASE";
    return sql;
}

// The payment rows of alias A that pay the processed share: those that name no restos
// liquidation of their exercise (liquidation 0, or a liquidation of the commitment's own year
// carried in with it).
std::string OfProcessedShare(const char* AAlias) {
    const std::string a = AAlias;
    return " AND NOT EXISTS (SELECT 1 FROM CON_LIQUIDACAO_RESTOS LR WHERE LR.EXE_ANO = " + a +
           ".EXE_ANO AND LR.ENT_CODIGO = " + a + ".ENT_CODIGO AND LR.EMP_N_EMPENHO = " + a +
           ".EMP_N_EMPENHO AND LR.EMP_ANO = " + a + ".EMP_ANO AND LR.LIQ_NUMERO = " + a +
           ".LIQ_NUMERO)";
}

const std::string& ProcessedSql() {
    static const std::string sql =
        "SELECT COALESCE((SELECT SUM(F.PROCESSADO) FROM CON_EMPENHO_RESTOS_FONTE F" +
        KeyOf("F", false) +
        "), 0)"
        " - COALESCE((SELECT SUM(AF.VALOR_ANULPROC) FROM CON_EMPENHO_RESTOS_ANULACAO_FON AF" +
        KeyOf("AF", false) +
        "), 0)"
        " - COALESCE((SELECT SUM(P.LIQ_VALOR) - SUM(COALESCE(P.LIQ_VALOR_ANULADO, 0))"
        " FROM CON_PAGAMENTO_RESTOS_LIQUIDACAO P" +
        KeyOf("P", false) + OfProcessedShare("P") + NotSkipped("P") +
        "), 0) AS SALDO FROM RDB$DATABASE";
    return sql;
}

// Whether liquidation :LIQ is a restos liquidation of the exercise.
const std::string& IsRestosLiquidationSql() {
    static const std::string sql =
        "SELECT COUNT(*) AS SALDO FROM CON_LIQUIDACAO_RESTOS R" + KeyOf("R");
    return sql;
}

// What liquidation :LIQ of the commitment's own year (:ANO) has left to pay: what it had open
// at that year's close (its sources less their annulments, less its payments net of their
// annulments), less what the restos payments of the later exercises up to :EXE paid of it
// (each row that names no restos liquidation of its own exercise), net of their annulments.
// NULL when that year has no such liquidation.
const std::string& CarriedSql() {
    static const std::string year =
        " WHERE F.EMP_N_EMPENHO = :EMP AND F.EXE_ANO = :ANO AND F.ENT_CODIGO = :ENT"
        " AND F.LIQ_NUMERO = :LIQ";
    static const std::string sql =
        "SELECT IIF(NOT EXISTS (SELECT 1 FROM CON_LIQUIDACAO L WHERE L.EMP_N_EMPENHO = :EMP"
        " AND L.EXE_ANO = :ANO AND L.ENT_CODIGO = :ENT AND L.LIQ_NUMERO = :LIQ), NULL,"
        " COALESCE((SELECT SUM(F.VALOR) FROM CON_LIQUIDACAO_FONTE F" + year + "), 0)"
        " - COALESCE((SELECT SUM(F.VALOR_ANULACAO) FROM CON_LIQUIDACAO_ANULACAO_FONTE F" +
        year + "), 0)"
        " - COALESCE((SELECT SUM(F.VALOR) FROM CON_PAGAMENTO_FONTE F" + year + "), 0)"
        " + COALESCE((SELECT SUM(F.ANULADO) FROM CON_PAGAMENTO_ANUL_FONTE F" + year + "), 0)"
        " - COALESCE((SELECT SUM(COALESCE(P.LIQ_VALOR, 0) - COALESCE(P.LIQ_VALOR_ANULADO, 0))"
        " FROM CON_PAGAMENTO_RESTOS_LIQUIDACAO P WHERE P.ENT_CODIGO = :ENT"
        " AND P.EMP_N_EMPENHO = :EMP AND P.EMP_ANO = :ANO AND P.LIQ_NUMERO = :LIQ"
        " AND P.EXE_ANO > :ANO AND P.EXE_ANO <= :EXE" +
        OfProcessedShare("P") + NotSkipped("P") + "), 0)) AS SALDO FROM RDB$DATABASE";
    return sql;
}

TFieldValue Value(IConnection& AConnection, const std::string& ASql, const TLiquidationKey& AKey,
                  int ASkipPayment) {
    return TDocumentFlow::FirstValue(TDocumentFlow::Opened(AConnection, ASql,
                                                           {{"EXE", AKey.Exercicio},
                                                            {"ENT", AKey.Entidade},
                                                            {"EMP", AKey.Empenho},
                                                            {"ANO", AKey.EmpAno},
                                                            {"LIQ", AKey.Liquidacao},
                                                            {"SKIP", std::max(ASkipPayment, 0)}}),
                                     "SALDO");
}

double Read(IConnection& AConnection, const std::string& ASql, const TLiquidationKey& AKey,
            int ASkipPayment) {
    return TDocumentFlow::Money(Value(AConnection, ASql, AKey, ASkipPayment));
}

}  // namespace

double LiquidationOpen(IConnection& AConnection, const TLiquidationKey& AKey, int ASkipPayment) {
    return Read(AConnection, LiquidationSql(), AKey, ASkipPayment);
}

bool PaysProcessedShare(IConnection& AConnection, const TLiquidationKey& AKey) {
    return AKey.Liquidacao == 0 || Read(AConnection, IsRestosLiquidationSql(), AKey, 0) == 0;
}

double ProcessedOpen(IConnection& AConnection, const TLiquidationKey& AKey, int ASkipPayment) {
    return Read(AConnection, ProcessedSql(), AKey, ASkipPayment);
}

double Payable(IConnection& AConnection, const TLiquidationKey& AKey, int ASkipPayment) {
    if (!PaysProcessedShare(AConnection, AKey))
        return LiquidationOpen(AConnection, AKey, ASkipPayment);
    const double processed = ProcessedOpen(AConnection, AKey, ASkipPayment);
    if (AKey.Liquidacao == 0)
        return processed;
    // A liquidation of the commitment's own year: what it has left, within the share.
    const TFieldValue carried = Value(AConnection, CarriedSql(), AKey, ASkipPayment);
    if (carried.IsNull())
        return 0;
    return std::min(processed, TDocumentFlow::Money(carried));
}

}  // namespace TRestosBalances
