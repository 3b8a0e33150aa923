#pragma once
// The bank balances by source as the server reads them (TORVANE_SALDO_FONTE, from the days and
// moves it keeps of the postings) against the same balances summed from the documents
// themselves (the opening balances by source and every posting): at the end of every day that
// has a posting and of each exercise, for every entity, they must be the same rows.
#include <string>

#include "framework/Connection.hpp"

namespace test_support {

// "" when the kept balances equal the documents'; else the rows that differ (kept | documents).
inline std::string BankDaysDifference(IConnection& ADatabase) {
    static const char* const kSql =
        "WITH P AS ("
        " SELECT L.EXE_ANO EXE, L.CCL_DATA ATE FROM CON_CC_LANCAMENTOS L"
        "  WHERE L.EXE_ANO IS NOT NULL AND L.CCL_DATA IS NOT NULL"
        " UNION SELECT F.EXE_ANO, CAST(F.EXE_ANO || '-12-31' AS DATE) FROM CON_CONTA_CORRENTE_FONTE F"
        "  WHERE F.EXE_ANO IS NOT NULL"
        " UNION SELECT L.EXE_ANO, CAST(L.EXE_ANO || '-12-31' AS DATE) FROM CON_CC_LANCAMENTOS L"
        "  WHERE L.EXE_ANO IS NOT NULL),"
        " E AS (SELECT ',' || LIST(DISTINCT X.ENT, ',') || ',' LISTA FROM ("
        "  SELECT ENT_CODIGO ENT FROM CON_CC_LANCAMENTOS"
        "  UNION SELECT ENT_CODIGO FROM CON_CONTA_CORRENTE_FONTE) X WHERE X.ENT IS NOT NULL),"
        " K AS (SELECT P.EXE, P.ATE, S.ENT_CODIGO ENT, S.COC_CODIGO COC, S.FONTE_IDUSO IDUSO,"
        "  S.FONTE_RECURSOS FONTE, S.DESDOBRAMENTO_FONTE DESD, S.DESTREC_CODIGO DESTREC,"
        "  S.SALDO_INICIAL INICIAL, S.SALDO SALDO"
        "  FROM P CROSS JOIN E JOIN TORVANE_SALDO_FONTE(P.EXE, E.LISTA, NULL, P.ATE) S ON 1 = 1),"
        " U AS (SELECT F.EXE_ANO EXE, F.ENT_CODIGO ENT, COALESCE(F.COC_CODIGO, 0) COC,"
        "  F.FONTE_IDUSO IDUSO, CAST(F.FONTE_RECURSOS AS VARCHAR(10)) FONTE,"
        "  COALESCE(F.DESDOBRAMENTO_FONTE, 0) DESD, CAST(F.DESTREC_CODIGO AS VARCHAR(10)) DESTREC,"
        "  CAST(NULL AS DATE) DIA, 0 KIND, COALESCE(F.SALDO_INICIAL, 0) INICIAL,"
        "  COALESCE(F.SALDO_INICIAL, 0) VALOR FROM CON_CONTA_CORRENTE_FONTE F"
        "  WHERE F.ENT_CODIGO IS NOT NULL"
        " UNION ALL SELECT L.EXE_ANO, L.ENT_CODIGO, COALESCE(L.COC_CODIGO, 0), L.FONTE_IDUSO,"
        "  CAST(L.FONTE_RECURSOS AS VARCHAR(10)), COALESCE(L.DESDOBRAMENTO_FONTE, 0),"
        "  CAST(L.DESTREC_CODIGO AS VARCHAR(10)), L.CCL_DATA, 1, 0,"
        "  IIF(L.CCL_OPERACAO = 'CD', L.CCL_VALOR, -L.CCL_VALOR) FROM CON_CC_LANCAMENTOS L"
        "  WHERE L.ENT_CODIGO IS NOT NULL),"
        " R AS (SELECT P.EXE, P.ATE, U.ENT, U.COC, U.IDUSO, U.FONTE, U.DESD, U.DESTREC,"
        "  SUM(U.INICIAL) INICIAL, SUM(U.VALOR) SALDO"
        "  FROM P JOIN U ON U.EXE = P.EXE AND (U.KIND = 0 OR U.DIA <= P.ATE)"
        "  GROUP BY 1, 2, 3, 4, 5, 6, 7, 8)"
        " SELECT CAST(LIST(COALESCE(K.EXE, R.EXE) || ' ' || COALESCE(K.ATE, R.ATE) || ' '"
        "  || COALESCE(K.ENT, R.ENT) || '/' || COALESCE(K.COC, R.COC) || '/'"
        "  || COALESCE(COALESCE(K.IDUSO, R.IDUSO), '-') || '/'"
        "  || COALESCE(COALESCE(K.FONTE, R.FONTE), '-') || '/' || COALESCE(K.DESD, R.DESD) || '/'"
        "  || COALESCE(COALESCE(K.DESTREC, R.DESTREC), '-') || ': '"
        "  || COALESCE(K.INICIAL, 'none') || ' ' || COALESCE(K.SALDO, 'null') || ' | '"
        "  || COALESCE(R.INICIAL, 'none') || ' ' || COALESCE(R.SALDO, 'null'), '; ')"
        "  AS VARCHAR(8000)) DIFERENCAS"
        " FROM K FULL JOIN R ON K.EXE = R.EXE AND K.ATE = R.ATE AND K.ENT = R.ENT"
        "  AND K.COC = R.COC AND K.IDUSO IS NOT DISTINCT FROM R.IDUSO"
        "  AND K.FONTE IS NOT DISTINCT FROM R.FONTE AND K.DESD = R.DESD"
        "  AND K.DESTREC IS NOT DISTINCT FROM R.DESTREC"
        " WHERE K.EXE IS NULL OR R.EXE IS NULL OR K.SALDO IS DISTINCT FROM R.SALDO"
        "  OR K.INICIAL IS DISTINCT FROM R.INICIAL";
    const TFieldValue differences = ADatabase.GetValueFromSql(kSql).at("DIFERENCAS");
    return differences.IsNull() ? std::string() : differences.AsString();
}

}  // namespace test_support
