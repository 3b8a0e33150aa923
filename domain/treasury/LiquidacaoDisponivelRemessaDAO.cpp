/*
 * Builds one SQL derived table of everything still payable in an exercise and reads it in two
 * ways. The list method puts the default bank account, the balance test and the request's filters
 * around it; the other method asks the same table for the amount available on a single item. Both
 * take the amount from one shared expression, so the figure on the screen and the one read later
 * follow the same rule. The fragments depend on fixed aliases: E, L, EF and LF inside the
 * candidates, and L for the derived table itself.
 */
#include "domain/treasury/LiquidacaoDisponivelRemessaDAO.hpp"

#include <stdexcept>

#include "domain/creditors/CreditorValues.hpp"
#include "domain/treasury/TreasuryRequest.hpp"
#include "framework/Ascii.hpp"
#include "framework/Filters.hpp"

namespace LiquidacaoDisponivelRemessaDAODetail {

namespace db = TLibFunctionsDatabase;

// The amounts of the three selects share one type, so that the union keeps cents.
std::string Amount(const std::string& AExpression) {
    // Rounding to two decimals here also keeps the later subtractions exact, so the test for a
    // balance above 0.00 is not upset by binary fractions.
    return "CAST(" + AExpression + " AS NUMERIC(18, 2))";
}

// The list method filters on the first four characters of this text, so the order of the parts
// matters. If one part is NULL, the whole concatenation is NULL.
std::string Fonte() {
    return "CAST(EF.DRGRP_CODIGO || EF.DRESP_CODIGO || '.' || EF.DESTREC_CODIGO AS VARCHAR(40))"
           " AS FONTE_RECURSOS";
}

// The remittance that last took the liquidation (its item with the highest ID).
std::string Remessa(bool ARestos, const char* ALiqNumero) {
    // ALiqNumero is SQL text, either a column or the literal 0. Restos also compare EMP_ANO,
    // because commitment 15 of two different years can stand in the same exercise. The result is
    // NULL when no remittance took the item.
    return std::string(
               "(SELECT FIRST 1 RBI.ID_REMESSA FROM CON_REMESSA_BANCO_ITENS RBI"
               " WHERE RBI.EMP_N_EMPENHO = E.EMP_N_EMPENHO AND RBI.EXE_ANO = E.EXE_ANO"
               " AND RBI.ENT_CODIGO = E.ENT_CODIGO AND RBI.LIQ_NUMERO = ") +
           ALiqNumero + (ARestos ? " AND RBI.EMP_ANO = E.EMP_ANO" : "") +
           " ORDER BY RBI.ID DESC) AS REMESSA";
}

// The candidates: liquidations of the year, liquidations of restos (both in the window
// :DT_INI - :DT_FIM when AWindow) and unprocessed restos commitments, of :EXE and :ENT.
std::string Candidates(bool AWindow) {
    // Without the window the names :DT_INI and :DT_FIM do not occur in the text, so the caller has
    // no dates to bind.
    const std::string window = AWindow ? " AND L.LIQ_DATA BETWEEN :DT_INI AND :DT_FIM" : "";
    // LF comes from a LEFT JOIN. With no bill, TIPO is NULL, the comparison with 0 is not true and
    // the label becomes 'Fatura', while VALOR_PAGAMENTO stays NULL, which makes the available
    // amount fall back to the balance.
    const std::string bill =
        "CAST(IIF(LF.TIPO = 0, 'Boleto', 'Fatura') AS VARCHAR(10)) AS TP_BOLETO, LF.TIPO, " +
        Amount("LF.VALOR_PAGAMENTO") +
        " AS VALOR_PAGAMENTO, LF.DATA_VENCIMENTO, CAST(LF.CODIGO_BARRAS AS VARCHAR(100))"
        " AS CODIGO_BARRAS, CAST(LF.BENEFICIARIO AS VARCHAR(250)) AS BENEFICIARIO, ";
    // Annulments and payments are summed in subqueries because joining them would repeat each
    // amount for every source or bill row. Paid is payments less their annulments: with 1000
    // liquidated, 100 annulled, 300 paid and 50 of that reversed, PAG_VALOR is 250 and 650
    // remains. DISTINCT merges only rows equal in every column, so two differing sources still
    // give two rows.
    const std::string year =
        "SELECT DISTINCT E.EMP_N_EMPENHO, L.LIQ_NUMERO, E.ENT_CODIGO, E.EXE_ANO,"
        " L.EXE_ANO AS EMP_ANO, L.LIQ_DATA, CAST(L.PROTOCOLO_WEB AS VARCHAR(100))"
        " AS PROTOCOLO_WEB, " +
        Amount("COALESCE(L.LIQ_VALOR, 0)") +
        " AS LIQ_VALOR, E.CRE_CODIGO, C.CRE_NOME,"
        " E.DES_CODREDUZIDO, " +
        Amount(
            "COALESCE((SELECT SUM(A.LANU_VALOR) FROM CON_LIQUIDACAO_ANULACAO A"
            " WHERE A.ID_LIQUIDACAO = L.ID), 0)") +
        " AS VALOR_ANULADO, " +
        Amount(
            "COALESCE((SELECT SUM(P.PAG_VALOR) FROM CON_PAGAMENTO P"
            " WHERE P.EMP_N_EMPENHO = L.EMP_N_EMPENHO AND P.ENT_CODIGO = L.ENT_CODIGO"
            " AND P.EXE_ANO = L.EXE_ANO AND P.LIQ_NUMERO = L.LIQ_NUMERO), 0)"
            " - COALESCE((SELECT SUM(PA.PAG_VALOR_ANULADO) FROM CON_PAGAMENTO_ANUL PA"
            " WHERE PA.EMP_N_EMPENHO = L.EMP_N_EMPENHO AND PA.ENT_CODIGO = L.ENT_CODIGO"
            " AND PA.EXE_ANO = L.EXE_ANO AND PA.LIQ_NUMERO = L.LIQ_NUMERO), 0)") +
        " AS PAG_VALOR, " + bill + Fonte() + ", " + Remessa(false, "L.LIQ_NUMERO") +
        " FROM CON_EMPENHO E"
        " INNER JOIN CON_CREDOR C ON C.CRE_CODIGO = E.CRE_CODIGO"
        " INNER JOIN CON_EMPENHO_FONTE EF ON E.ID = EF.ID_EMPENHO"
        " INNER JOIN CON_LIQUIDACAO L ON E.ID = L.ID_EMPENHO"
        " LEFT JOIN CON_LIQUIDACAO_FATURA LF ON LF.ID_LIQUIDACAO = L.ID"
        " WHERE E.EXE_ANO = :EXE AND E.ENT_CODIGO = :ENT" +
        window + " AND L.LIQ_VALOR_LIQUIDO > L.LIQ_PAGO";
    // Here a payment row holds its own annulled value. The COALESCE inside the second SUM matters:
    // if no row had an annulled value, that SUM would be NULL, the difference NULL, and a payment
    // of 200 would count as 0 paid.
    const std::string restos =
        "SELECT DISTINCT E.EMP_N_EMPENHO, L.LIQ_NUMERO, E.ENT_CODIGO, E.EXE_ANO,"
        " L.EMP_ANO, L.LIQ_DATA, CAST(L.PROTOCOLO_WEB AS VARCHAR(100)) AS PROTOCOLO_WEB, " +
        Amount("COALESCE(L.LIQ_VALOR, 0)") +
        " AS LIQ_VALOR, E.CRE_CODIGO, C.CRE_NOME,"
        " E.DES_CODREDUZIDO, " +
        Amount(
            "COALESCE((SELECT SUM(A.LANU_VALOR) FROM CON_LIQUIDACAO_RESTOS_ANUL A"
            " WHERE A.ID_LIQUIDACAO = L.ID), 0)") +
        " AS VALOR_ANULADO, " +
        Amount(
            "COALESCE((SELECT SUM(P.LIQ_VALOR) - SUM(COALESCE(P.LIQ_VALOR_ANULADO, 0))"
            " FROM CON_PAGAMENTO_RESTOS_LIQUIDACAO P"
            " WHERE P.EMP_N_EMPENHO = L.EMP_N_EMPENHO AND P.ENT_CODIGO = L.ENT_CODIGO"
            " AND P.EXE_ANO = L.EXE_ANO AND P.EMP_ANO = L.EMP_ANO"
            " AND P.LIQ_NUMERO = L.LIQ_NUMERO), 0)") +
        " AS PAG_VALOR, " + bill + Fonte() + ", " + Remessa(true, "L.LIQ_NUMERO") +
        " FROM CON_EMPENHO_RESTOS E"
        " INNER JOIN CON_CREDOR C ON C.CRE_CODIGO = E.CRE_CODIGO"
        " INNER JOIN CON_EMPENHO_RESTOS_FONTE EF ON E.ID = EF.ID_EMPENHO"
        " INNER JOIN CON_LIQUIDACAO_RESTOS L ON E.ID = L.ID_EMPENHO"
        " LEFT JOIN CON_LIQUIDACAO_RESTOS_FATURA LF ON LF.ID_LIQUIDACAO = L.ID"
        " WHERE E.EXE_ANO = :EXE AND E.ENT_CODIGO = :ENT" +
        window + " AND L.LIQ_LIQUIDO > L.LIQ_PAGO";
    // The commitment itself stands in for a liquidation, with number 0 and its own date. The NOT
    // EXISTS leaves out payments whose number belongs to a restos liquidation, since the previous
    // select already deducts those. The typed NULLs keep the bill columns aligned with the other
    // two selects. The date window does not apply to this branch.
    const std::string unprocessed =
        "SELECT DISTINCT E.EMP_N_EMPENHO, 0 AS LIQ_NUMERO, E.ENT_CODIGO, E.EXE_ANO, E.EMP_ANO,"
        " E.EMP_DATA AS LIQ_DATA, CAST(NULL AS VARCHAR(100)) AS PROTOCOLO_WEB, " +
        Amount("COALESCE(E.EMP_VALOR_PROCESSADO, 0)") +
        " AS LIQ_VALOR, E.CRE_CODIGO,"
        " C.CRE_NOME, E.DES_CODREDUZIDO, " +
        Amount(
            "COALESCE((SELECT SUM(A.ANU_VALOR) FROM CON_EMPENHO_RESTOS_ANULACAO A"
            " WHERE A.EMP_N_EMPENHO = E.EMP_N_EMPENHO AND A.ENT_CODIGO = E.ENT_CODIGO"
            " AND A.EXE_ANO = E.EXE_ANO AND A.EMP_ANO = E.EMP_ANO), 0)") +
        " AS VALOR_ANULADO, " +
        Amount(
            "COALESCE((SELECT SUM(P.LIQ_VALOR) - SUM(COALESCE(P.LIQ_VALOR_ANULADO, 0))"
            " FROM CON_PAGAMENTO_RESTOS_LIQUIDACAO P"
            " WHERE P.EMP_N_EMPENHO = E.EMP_N_EMPENHO AND P.ENT_CODIGO = E.ENT_CODIGO"
            " AND P.EXE_ANO = E.EXE_ANO AND P.EMP_ANO = E.EMP_ANO AND NOT EXISTS (SELECT 1"
            " FROM CON_LIQUIDACAO_RESTOS LR WHERE LR.EXE_ANO = P.EXE_ANO"
            " AND LR.ENT_CODIGO = P.ENT_CODIGO AND LR.EMP_N_EMPENHO = P.EMP_N_EMPENHO"
            " AND LR.EMP_ANO = P.EMP_ANO AND LR.LIQ_NUMERO = P.LIQ_NUMERO)), 0)") +
        " AS PAG_VALOR, CAST('Fatura' AS VARCHAR(10)) AS TP_BOLETO, CAST(NULL AS INTEGER)"
        " AS TIPO, CAST(NULL AS NUMERIC(18, 2)) AS VALOR_PAGAMENTO, CAST(NULL AS DATE)"
        " AS DATA_VENCIMENTO, CAST(NULL AS VARCHAR(100)) AS CODIGO_BARRAS,"
        " CAST(NULL AS VARCHAR(250)) AS BENEFICIARIO, " +
        Fonte() + ", " + Remessa(true, "0") +
        " FROM CON_EMPENHO_RESTOS E"
        " INNER JOIN CON_CREDOR C ON C.CRE_CODIGO = E.CRE_CODIGO"
        " INNER JOIN CON_EMPENHO_RESTOS_FONTE EF ON EF.EMP_N_EMPENHO = E.EMP_N_EMPENHO"
        " AND EF.EXE_ANO = E.EXE_ANO AND EF.ENT_CODIGO = E.ENT_CODIGO AND EF.EMP_ANO = E.EMP_ANO"
        " WHERE E.EXE_ANO = :EXE AND E.ENT_CODIGO = :ENT AND E.RES_PROCESSADO = 0"
        " AND E.EMP_LIQ_LIQUIDO > E.EMP_PAGO";
    // A union matches columns by position, so a column added to one select must be added at the
    // same place in the other two. The caller has to alias the result as L, the name the
    // available-amount expression uses.
    return "(" + year + " UNION ALL " + restos + " UNION ALL " + unprocessed + ")";
}

// What remains: the bill's payment value when it has one, else liquidated - annulled - paid.
constexpr const char* kDisponivel =
    "CAST(COALESCE(L.VALOR_PAGAMENTO, (L.LIQ_VALOR - L.VALOR_ANULADO) - L.PAG_VALOR, 0)"
    " AS DOUBLE PRECISION)";

std::string Query(TRequestRef Req, const std::string& AName) {
    return TTreasuryRequest::QueryTextNoCase(Req, AName);
}

}  // namespace LiquidacaoDisponivelRemessaDAODetail

// Both dates are required and are checked before the context is read or any SQL is built. The SQL
// text and the bound values then grow together, each filter adding to both, until the list is
// opened.
std::shared_ptr<TLiquidacaoDisponivelRemessaArrayList>
TLiquidacaoDisponivelRemessaDAO::getLiquidacaoDisponivelRemessa(TRequestRef Req) {
    using namespace LiquidacaoDisponivelRemessaDAODetail;
    if (!TTreasuryRequest::QueryHas(Req, "dtinicial"))
        throw std::runtime_error("O Query Params dtinicial é obrigatório.");
    if (!TTreasuryRequest::QueryHas(Req, "dtfinal"))
        throw std::runtime_error("O Query Params dtfinal é obrigatório.");
    const TKvDadosCompetencia dados = ContextOf(Req);
    db::TBoundValues values;
    values.Set("EXE", dados.exercicio);
    values.Set("ENT", dados.entidade);
    values.Set("DT_INI", TCreditorValues::PtBrDate(Query(Req, "dtinicial")));
    values.Set("DT_FIM", TCreditorValues::PtBrDate(Query(Req, "dtfinal")));
    // Only the exact value "1" asks for bills; an absent parameter or another value lists the
    // items without a barcode.
    const bool bills = Query(Req, "boletofaturas") == "1";
    // Bills are kept even when the creditor has no default account, leaving the account columns
    // NULL; the other items need one and are dropped by the INNER JOIN. The balance test ignores
    // the bill's value: a bill of 500 on a liquidation already fully paid does not appear. A NULL
    // LIQ_DATA makes CFG_SELECIONAR true, because the comparison is then not true.
    std::string sql =
        "SELECT L.EMP_N_EMPENHO, L.LIQ_NUMERO, L.EXE_ANO, L.EMP_ANO,"
        " COALESCE(L.DATA_VENCIMENTO, L.LIQ_DATA) AS LIQ_DATA_VENCIMENTO, L.LIQ_DATA,"
        " L.PROTOCOLO_WEB, CAST(L.LIQ_VALOR AS DOUBLE PRECISION) AS LIQ_VALOR, L.CRE_CODIGO,"
        " L.CRE_NOME, CC.COC_CONTA AS CONTA_CREDOR, L.DES_CODREDUZIDO,"
        " CAST(L.VALOR_ANULADO AS DOUBLE PRECISION) AS VALOR_ANULADO,"
        " CAST(L.PAG_VALOR AS DOUBLE PRECISION) AS PAG_VALOR, " +
        std::string(kDisponivel) +
        " AS DISPONIVEL, L.TP_BOLETO, L.CODIGO_BARRAS, L.BENEFICIARIO, CC.BAN_CODIGO,"
        " CC.OPERACAO, CC.AGE_AGENCIA, CC.ID, L.TIPO, L.FONTE_RECURSOS, L.REMESSA,"
        " IIF(L.LIQ_DATA < CURRENT_DATE, FALSE, TRUE) AS CFG_SELECIONAR"
        " FROM " +
        Candidates(true) + " L " + (bills ? "LEFT" : "INNER") +
        " JOIN (SELECT CCC.ID, CCC.CRE_CODIGO, CCC.BAN_CODIGO, CCC.COC_CONTA, CCC.OPERACAO,"
        " CA.AGE_AGENCIA FROM CON_CREDOR_CONTA_CORRENTE CCC"
        " INNER JOIN CON_AGENCIA CA ON CA.AGE_CODIGO = CCC.AGE_CODIGO WHERE CCC.PADRAO = 1) CC"
        " ON CC.CRE_CODIGO = L.CRE_CODIGO"
        " WHERE ((L.LIQ_VALOR - L.VALOR_ANULADO) - COALESCE(L.PAG_VALOR, 0)) > 0.00"
        " AND L.CODIGO_BARRAS IS " +
        (bills ? "NOT NULL" : "NULL");
    // Captures the SQL and the values by reference, so each call extends both. An empty parameter
    // adds nothing, and an empty condition is skipped because a bare AND would break the
    // statement.
    const auto filter = [&](const char* AKey, const char* AColumn, bool ANumeric) {
        const std::string value = Query(Req, AKey);
        if (value.empty())
            return;
        const std::string condition = db::MakeFilter(AColumn, value, ANumeric, false, values);
        if (!condition.empty())
            sql += " AND " + condition;
    };
    filter("empenhos", "L.EMP_N_EMPENHO", true);
    filter("credor", "L.CRE_CODIGO", true);
    // The order of the tests matters: "-1" means having a protocol at all, and it contains the "-"
    // that would otherwise send it to the general filter. Text with "-", ";" or "*" goes to that
    // filter; plain text is searched anywhere in the protocol, ignoring case, so "123" finds
    // "A1234".
    const std::string protocolo = Query(Req, "protocolo");
    if (protocolo == "-1")
        sql += " AND L.PROTOCOLO_WEB IS NOT NULL";
    else if (protocolo.find_first_of("-;*") != std::string::npos)
        filter("protocolo", "L.PROTOCOLO_WEB", false);
    else if (!protocolo.empty())
        sql += " AND L.PROTOCOLO_WEB CONTAINING " + values.Add(protocolo);
    // This is an equality on four characters, not a prefix search of free length: "1234" finds
    // "1234.5", but "123" does not.
    const std::string fonte = Query(Req, "fonte");
    if (!fonte.empty())
        sql += " AND SUBSTRING(L.FONTE_RECURSOS FROM 1 FOR 4) = " + values.Add(fonte);
    return TTreasuryRequest::OpenList<TLiquidacaoDisponivelRemessa>(
        FConnection, Req, sql, values, false, kLiquidacaoDisponivelRemessaArrayMember);
}

// Gives the available amount of one item, with no date window, account join or balance test, so it
// can answer for an item the list leaves out. For a liquidation of the year, AEmpAno must be the
// exercise, because that select returns L.EXE_ANO as EMP_ANO.
double TLiquidacaoDisponivelRemessaDAO::Disponivel(TRequestRef Req, int AEmpNEmpenho,
                                                   int ALiqNumero, int AEmpAno,
                                                   const std::string& ACodigoBarras) {
    using namespace LiquidacaoDisponivelRemessaDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    const std::string barras = TAscii::Trim(ACodigoBarras);
    // A blank barcode selects the rows without one. MAX reduces an item repeated per source to one
    // figure: two rows of 650 give 650, where a sum would give 1300.
    auto data = FConnection.GetDataSet(
        "SELECT MAX(" + std::string(kDisponivel) + ") AS DISPONIVEL FROM " + Candidates(false) +
            " L WHERE L.EMP_N_EMPENHO = :EMP AND L.LIQ_NUMERO = :LIQ AND L.EMP_ANO = :EMP_ANO"
            " AND " +
            (barras.empty() ? std::string("L.CODIGO_BARRAS IS NULL")
                            : std::string("L.CODIGO_BARRAS = :BARRAS")),
        false);
    data->addParameter("EXE", dados.exercicio)
        .addParameter("ENT", dados.entidade)
        .addParameter("EMP", AEmpNEmpenho)
        .addParameter("LIQ", ALiqNumero)
        .addParameter("EMP_ANO", AEmpAno)
        .addParameter("BARRAS", barras);
    data->open();
    TClientDataSet& rows = data->DataSet();
    if (rows.IsEmpty())
        return 0;
    rows.First();
    const TFieldValue value = rows.ValueByName("DISPONIVEL");
    // MAX over no rows still returns one row, holding NULL, so an unknown item gives 0 just like
    // one with nothing left.
    if (value.IsNull())
        return 0;
    // The expression is cast to DOUBLE PRECISION to arrive as a double; a value held as another
    // type would fall through to 0.
    if (const auto* number = std::get_if<double>(&value.Variant()))
        return *number;
    return 0;
}
