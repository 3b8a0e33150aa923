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
        KeyOf("P") + NotSkipped("P") + "), 0) AS SALDO FROM RDB$DATABASE";
    return sql;
}

double Read(IConnection& AConnection, const std::string& ASql, const TLiquidationKey& AKey,
            int ASkipPayment) {
    return TDocumentFlow::Money(
        TDocumentFlow::FirstValue(TDocumentFlow::Opened(AConnection, ASql,
                                                        {{"EXE", AKey.Exercicio},
                                                         {"ENT", AKey.Entidade},
                                                         {"EMP", AKey.Empenho},
                                                         {"ANO", AKey.EmpAno},
                                                         {"LIQ", AKey.Liquidacao},
                                                         {"SKIP", std::max(ASkipPayment, 0)}}),
                                  "SALDO"));
}

}  // namespace

double LiquidationOpen(IConnection& AConnection, const TLiquidationKey& AKey, int ASkipPayment) {
    return Read(AConnection, LiquidationSql(), AKey, ASkipPayment);
}

double Payable(IConnection& AConnection, const TLiquidationKey& AKey, int ASkipPayment) {
    return Read(AConnection, AKey.Liquidacao == 0 ? ProcessedSql() : LiquidationSql(), AKey,
                ASkipPayment);
}

}  // namespace TRestosBalances
