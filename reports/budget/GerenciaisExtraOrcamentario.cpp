// The extra-budget management reports: each account's statement by organ and unit over a span
// of months (tag 233) and the receipts and payments of each account type by bank account and
// funding source (tag 358).
#include <memory>
#include <stdexcept>
#include <string>

#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "reports/budget/BudgetPairs.hpp"

namespace TGerenciaisExtraOrcamentario {

// Both months are checked before a date is built, so a month of 0 or 13 ends in
// std::invalid_argument and the caller never gets half a period.
TPeriodo Periodo(int AExercicio, int AMes1, int AMes2) {
    if (AMes1 < 1 || AMes1 > 12)
        throw std::invalid_argument("Mês inicial inválido: " + std::to_string(AMes1));
    if (AMes2 < 1 || AMes2 > 12)
        throw std::invalid_argument("Mês final inválido: " + std::to_string(AMes2));
    const TDateTime inicio = TDateTime::Encode(AExercicio, AMes1, 1);
    // The last day of a month is the day before the first of the next one, which leaves month
    // lengths and leap years to the calendar: month 2 of 2024 encodes 1 March and steps back to 29
    // February. December is set directly because AMes2 + 1 would be 13, which is no month.
    const TDateTime fim = AMes2 == 12
                              ? TDateTime::Encode(AExercicio, 12, 31)
                              : TDateTime(TDateTime::Encode(AExercicio, AMes2 + 1, 1).Value - 1);
    return {inicio, fim};
}

}  // namespace TGerenciaisExtraOrcamentario

namespace TGerenciaisExtraOrcamentario {

// One test serves both the query and the print of tag 233, so the columns selected and the
// variables given to the template follow the same answer. Blanks around the letter are ignored; an
// empty value or a small "s" counts as no.
static bool SeparaFonte(const TFilterReport& AFilter) {
    return TAscii::Trim(AFilter.separarfonterecursos) == "S";
}

}  // namespace TGerenciaisExtraOrcamentario


// Builds the statement in one of two ways, by exercise: from 2014 on a stored procedure supplies
// the movements, before that three row sets are joined here. Both ways must return the same column
// names in the same order, since one template prints either result. Periodo runs first, so a bad
// month throws before the filter is changed.
std::shared_ptr<IDataSet> TReGerenciaisExtraOrcamentarioDAO::getDatasetMaster233() {
    TFilterReport& f = FRequest.Filter();
    // The period follows the months; the client's dates are replaced for the rest of the print.
    const auto periodo =
        TGerenciaisExtraOrcamentario::Periodo(FRequest.Exercicio, f.mes1, f.mes2);
    // f refers to the request's own filter, so these two lines change what later readers of the
    // request see. Months 1 and 2 of 2023 leave 01/01/2023 and 28/02/2023 there. The newer query
    // binds the date values themselves, not these strings.
    f.data_inicial = FormatDateTime("dd/mm/yyyy", periodo.Inicio);
    f.data_final = FormatDateTime("dd/mm/yyyy", periodo.Fim);
    // The same entities go out in two forms: as one delimited string for the procedure, and as an
    // IN list in each row set of the older query.
    const auto entities = TBudgetManagement::Entities(FRequest);
    // Organ codes are handled with width 2 and unit codes with width 3, the same widths as the
    // '00' and '000' that mark opening rows in the older query. That query compares them as text,
    // where '9' would sort after '10', so the width matters to the range.
    const std::string orgao1 = TBudgetValues::Code("orgao1", f.orgao1, 2);
    const std::string orgao2 = TBudgetValues::Code("orgao2", f.orgao2, 2);
    const std::string unidade1 = TBudgetValues::Code("unidade1", f.unidade1, 3);
    const std::string unidade2 = TBudgetValues::Code("unidade2", f.unidade2, 3);
    const bool separa = TGerenciaisExtraOrcamentario::SeparaFonte(f);
    TBudgetStatement s;
    if (FRequest.Exercicio >= 2014) {
        // Each date is bound once and the returned text is repeated wherever the date is needed,
        // so every comparison in the statement uses the same value.
        const std::string inicio = s.Bind(periodo.Inicio);
        const std::string fim = s.Bind(periodo.Fim);
        s << "SELECT TCE_CONTA, TCE_CODIGO, ORG_ORGAO, ORG_UNIDADE, GRUPO, CONTA, ORGAO,";
        // With separation on, the receipt source becomes a grouping column, while the payment
        // sources of a group are gathered into one list without repeats. With it off, typed nulls
        // take their places, so the columns still exist under the same names.
        s << (separa ? " FONTE_RECURSOS_RECEITA, CAST(LIST(DISTINCT FONTE_RECURSOS_PAGAMENTO)"
                       " AS VARCHAR(1000)) FONTE_RECURSOS_PAGAMENTO,"
                     : " CAST(NULL AS VARCHAR(40)) FONTE_RECURSOS_RECEITA,"
                       " CAST(NULL AS VARCHAR(1000)) FONTE_RECURSOS_PAGAMENTO,");
        // The balance depends on TCE_CONTA: with opening 100, receipts 30 and payments 20, type 0
        // gives 110 and other types give 90. Movements before the period feed INICIAL and later
        // ones their own column. For a period from 1 March, an INSCRICAO of 500 dated 10 February
        // with a payment of 200 on 5 March gives opening 500, receipt 0, payment 200. Rows with
        // TIPOINICIAL 'S' dated in January count their INICIAL even when the period itself starts
        // on 1 January, where the date test alone would drop them.
        s << " SUM(INICIAL) INICIAL, SUM(RECEITA) RECEITA, SUM(PAGAMENTO) PAGAMENTO,"
             " IIF(TCE_CONTA = 0, SUM(INICIAL) + SUM(RECEITA) - SUM(PAGAMENTO),"
             " SUM(INICIAL) - ABS(SUM(RECEITA)) + SUM(PAGAMENTO)) SALDO"
             " FROM (SELECT SP.GRUPO, SP.TCE_CODIGO || ' - ' || SP.DESCRICAO CONTA,"
             " SP.DESCRICAO_ORGAO ORGAO, SP.ORG_ORGAO, SP.ORG_UNIDADE,"
             " IIF(SP.TCE_CONTA = 1 AND SP.FONTE_RECURSOS_RECEITA IS NULL,"
             " SP.FONTE_RECURSOS_PAGAMENTO, SP.FONTE_RECURSOS_RECEITA) FONTE_RECURSOS_RECEITA,"
             " IIF(SP.MOV_NLANC_PAGAMENTO IS NULL, NULL,"
             " COALESCE(SP.FONTE_RECURSOS_PAGAMENTO, SP.FONTE_RECURSOS_RECEITA))"
             " FONTE_RECURSOS_PAGAMENTO,"
             " IIF(SP.DATA_RECEITA < " +
                 inicio + " OR (SP.TIPOINICIAL = 'S' AND EXTRACT(MONTH FROM SP.DATA_RECEITA) = 1),"
                          " COALESCE(SP.INICIAL, 0), 0)"
                          " + IIF(SP.DATA_RECEITA < " +
                 inicio + ", COALESCE(SP.INSCRICAO, 0), 0) - IIF(SP.DATA_PAGAMENTO < " + inicio +
                 ", COALESCE(SP.PAGAMENTO, 0), 0) INICIAL,"
                 " IIF(SP.DATA_RECEITA >= " +
                 inicio + ", COALESCE(SP.INSCRICAO, 0), 0) RECEITA,"
                          " IIF(SP.DATA_PAGAMENTO BETWEEN " +
                 inicio + " AND " + fim +
                 ", COALESCE(SP.PAGAMENTO, 0), 0) PAGAMENTO,"
                 " SP.TCE_CODIGO, SP.TCE_CONTA FROM " +
                 s.Call("CON_SEL_MOV_EXTRA_REFERENCIA",
                        {FRequest.Exercicio, periodo.Fim, TBudgetValues::Delimited(entities),
                         TBudgetValues::Integer("coc1", f.coc1),
                         TBudgetValues::Integer("coc2", f.coc2), orgao1, orgao2, unidade1,
                         unidade2}) +
                 " SP ORDER BY 1, 2, 3) X";
        // The numbers are positions in the outer SELECT. Position 8 is the receipt source, a key
        // only when sources are separated; position 9 is the aggregated list and can't be a key. A
        // column added before them shifts these numbers and those of the ORDER BY.
        s << (separa ? " GROUP BY 1, 2, 3, 4, 5, 6, 7, 8" : " GROUP BY 1, 2, 3, 4, 5, 6, 7");
        // Absolute values keep opposite signs from cancelling: an opening of 50 with receipts of
        // -50 adds up to 100 and the group stays. Only groups with all three sums at zero are left
        // out.
        s << " HAVING ABS(SUM(INICIAL)) + ABS(SUM(RECEITA)) + ABS(SUM(PAGAMENTO)) <> 0"
             " ORDER BY 1, 2, 7";
        return s.Query(FRequest.Connection());
    }
    // Before 2014: the receipts, the payments and the opening balances of the months.
    const std::string exercicio = s.Bind(FRequest.Exercicio);
    // The older query picks rows by exercise and month number, not by the dates of the period.
    // These texts are repeated in the receipts, the payments and the opening rows, which keeps the
    // three sets on the same months.
    const std::string mes1 = s.Bind(f.mes1);
    const std::string mes2 = s.Bind(f.mes2);
    // Called once for each of the three row sets, so each gets an entity list of its own instead
    // of sharing one text as the year and months do.
    const auto lista = [&] { return s.List(entities); };
    // Receipts and payments each fill one amount and leave the others zero, so UNION ALL can stack
    // them without counting anything twice. A receipt of 100 with 30 annulled enters as 70. A
    // payment counts by the amount linked to each receipt and takes that receipt's organ. Links
    // without a receipt fail that join and are added to the opening rows instead. There, debit
    // minus credit is negated unless VERSAO_ESTADO is 'MS', so a credit of 500 opens as 500.
    // Opening rows carry '00' and '000', which the outer filter lets through whatever organ range
    // was asked.
    s << "SELECT TCE_CONTA, TCE_CODIGO, ORG_ORGAO, ORG_UNIDADE, GRUPO,"
         " CODIGO || '  -  ' || NOME CONTA, ORGAO, CAST(NULL AS VARCHAR(40))"
         " FONTE_RECURSOS_RECEITA, CAST(NULL AS VARCHAR(1000)) FONTE_RECURSOS_PAGAMENTO,"
         " SUM(VALOR_INICIAL) INICIAL, SUM(VALOR_RECEITA) RECEITA,"
         " SUM(VALOR_PAGAMENTO) PAGAMENTO,"
         " SUM(VALOR_INICIAL) + SUM(VALOR_RECEITA) - SUM(VALOR_PAGAMENTO) SALDO FROM ("
         // The receipts of the months.
         " SELECT COALESCE(T.TCE_CONTA, 0) TCE_CONTA, M.TCE_CODIGO, 0 TIPO,"
         " IIF(P.PNL_C2 = '01', 'REALIZÁVEL ', 'CONSIGNAÇÃO') GRUPO,"
         " SUBSTRING(COALESCE(O.ORG_ORGAO, M.ORGAO) || '.' || COALESCE(O.ORG_UNIDADE, M.UNIDADE)"
         " || ' - ' || COALESCE(O.ORG_DESCRICAO, '') FROM 1 FOR 200) ORGAO,"
         " M.PNL_CODIGO CODIGO, P.PNL_DESCRICAO NOME, CAST(0 AS NUMERIC(18, 2)) VALOR_INICIAL,"
         " COALESCE(M.MOV_VALOR, 0) - COALESCE(M.MOV_VALOR_ANULADO, 0) VALOR_RECEITA,"
         " CAST(0 AS NUMERIC(18, 2)) VALOR_PAGAMENTO,"
         " COALESCE(O.ORG_ORGAO, M.ORGAO) ORG_ORGAO, COALESCE(O.ORG_UNIDADE, M.UNIDADE) ORG_UNIDADE"
         " FROM CON_LANC_MOV_EXTRA_RECEITA M"
         " LEFT JOIN TBO_ORGAO O ON (O.ORG_CODIGO = M.ORG_CODIGO AND O.EXE_ANO = M.EXE_ANO"
         " AND O.ENT_CODIGO = M.ENT_CODIGO)"
         " LEFT JOIN CON_TIPO_CONTA_EXTRA T ON (T.TCE_CODIGO = M.TCE_CODIGO)"
         " LEFT JOIN CON_PLN_CONTAS P ON (P.PNL_CODREDUZIDO = M.PNL_CODIGO"
         " AND P.ENT_CODIGO = M.ENT_CODIGO AND P.EXE_ANO = M.EXE_ANO)"
         " WHERE M.EXE_ANO = " +
             exercicio + " AND EXTRACT(MONTH FROM M.MOV_DATA) BETWEEN " + mes1 + " AND " + mes2 +
             " AND M.ENT_CODIGO IN (" + lista() +
             ")"
             // The payments of the months, by the receipts they settled.
             " UNION ALL SELECT COALESCE(T.TCE_CONTA, 0), PG.TCE_CODIGO, 1,"
             " IIF(P.PNL_C2 = '01', 'REALIZÁVEL ', 'CONSIGNAÇÃO'),"
             " SUBSTRING(COALESCE(O.ORG_ORGAO, R.ORGAO) || '.' || COALESCE(O.ORG_UNIDADE,"
             " R.UNIDADE) || ' - ' || COALESCE(O.ORG_DESCRICAO, '') FROM 1 FOR 200),"
             " PG.PNL_CODIGO, P.PNL_DESCRICAO, 0, 0, COALESCE(V.MOV_VALOR, 0),"
             " COALESCE(O.ORG_ORGAO, R.ORGAO), COALESCE(O.ORG_UNIDADE, R.UNIDADE)"
             " FROM CON_LANC_MOVIMENTO_EXTRA PG"
             " JOIN CON_LANC_MOV_EXTRA_VINC V ON (V.ID_MOVNLANCEXT = PG.ID)"
             " JOIN CON_LANC_MOV_EXTRA_RECEITA R ON (R.ID = V.ID_MOVNLANCREC)"
             " LEFT JOIN TBO_ORGAO O ON (O.ORG_CODIGO = R.ORG_CODIGO AND O.EXE_ANO = R.EXE_ANO"
             " AND O.ENT_CODIGO = R.ENT_CODIGO)"
             " LEFT JOIN CON_TIPO_CONTA_EXTRA T ON (T.TCE_CODIGO = PG.TCE_CODIGO)"
             " LEFT JOIN CON_PLN_CONTAS P ON (P.PNL_CODREDUZIDO = PG.PNL_CODIGO"
             " AND P.ENT_CODIGO = PG.ENT_CODIGO AND P.EXE_ANO = PG.EXE_ANO)"
             " WHERE PG.EXE_ANO = " +
             exercicio + " AND EXTRACT(MONTH FROM PG.MOV_DATA) BETWEEN " + mes1 + " AND " + mes2 +
             " AND PG.ENT_CODIGO IN (" + lista() +
             ")"
             // The opening balances of the realisable and consignment accounts, with the
             // payments that settled them.
             " UNION ALL SELECT IIF(P.PNL_C2 = '01', 1, 0), P.PNL_CODREDUZIDO, 2,"
             " IIF(P.PNL_C2 = '01', 'REALIZÁVEL ', 'CONSIGNAÇÃO'), ' Saldo Inicial',"
             " P.PNL_CODREDUZIDO, P.PNL_DESCRICAO,"
             " COALESCE((SELECT SUM(COALESCE(L.DEBITO, 0) - COALESCE(L.CREDITO, 0))"
             " FROM CON_NCLIVROS_DIARIO_CTAS_SALDOP L WHERE L.EXE_ANO = P.EXE_ANO"
             " AND L.ENT_CODIGO = P.ENT_CODIGO AND L.TCE_CODIGO = P.PNL_CODREDUZIDO"
             " AND L.LANCAMENTO_SALDO_ANTERIOR = 'S'), 0)"
             " * IIF(COALESCE((SELECT FIRST 1 I.VERSAO_ESTADO FROM INFO_CLIENTE I), '') = 'MS',"
             " 1, -1), 0,"
             " COALESCE((SELECT SUM(COALESCE(V.MOV_VALOR, 0) - COALESCE(V.MOV_VALOR_ANULADO, 0))"
             " FROM CON_LANC_MOVIMENTO_EXTRA PG"
             " JOIN CON_LANC_MOV_EXTRA_VINC V ON (V.ID_MOVNLANCEXT = PG.ID)"
             " WHERE V.ID_MOVNLANCREC IS NULL AND PG.EXE_ANO = P.EXE_ANO"
             " AND PG.ENT_CODIGO = P.ENT_CODIGO AND PG.PNL_CODIGO = P.PNL_CODREDUZIDO"
             " AND EXTRACT(MONTH FROM PG.MOV_DATA) BETWEEN " +
             mes1 + " AND " + mes2 +
             "), 0), '00', '000'"
             " FROM CON_PLN_CONTAS P WHERE P.EXE_ANO = " +
             exercicio + " AND P.ENT_CODIGO IN (" + lista() +
             ") AND P.PNL_C1 = '2' AND ((P.PNL_C2 = '01' AND P.PNL_C3 = '02')"
             " OR (P.PNL_C2 = '02' AND P.PNL_C3 = '03' AND P.PNL_C4 IN ('01', '02')))) X"
             " WHERE CODIGO BETWEEN " +
             s.Bind(TBudgetValues::Integer("conta1", f.conta1)) + " AND " +
             s.Bind(TBudgetValues::Integer("conta2", f.conta2)) + " AND (ORG_ORGAO BETWEEN " +
             s.Bind(orgao1) + " AND " + s.Bind(orgao2) +
             " OR ORG_ORGAO = '00') AND (ORG_UNIDADE BETWEEN " + s.Bind(unidade1) + " AND " +
             s.Bind(unidade2) +
             " OR ORG_UNIDADE = '000')"
             " GROUP BY TCE_CONTA, TCE_CODIGO, GRUPO, ORGAO, CODIGO, NOME, ORG_ORGAO, ORG_UNIDADE"
             " HAVING SUM(VALOR_INICIAL) <> 0 OR SUM(VALOR_RECEITA) <> 0"
             " OR SUM(VALOR_PAGAMENTO) <> 0"
             " ORDER BY 1, 2, 7";
    return s.Query(FRequest.Connection());
}

// Has no statement of its own: the whole request is handed on. The print of tag 233 attaches the
// result and derives its INCONSISTENTE flag from whether it holds rows.
std::shared_ptr<IDataSet> TReGerenciaisExtraOrcamentarioDAO::getDatasetMaster233Inconsistente() {
    return TExtraInconsistencias::Query(FRequest);
}

// Joins three row sets over the bank postings, two from receipts and one from payments, then adds
// them up by account type, bank account and source. The shared text pieces below keep the sets
// alike. Unlike tag 233, the period comes from the filter's own dates and not from months.
std::shared_ptr<IDataSet> TReGerenciaisExtraOrcamentarioDAO::getDatasetMaster358() {
    TFilterReport& f = FRequest.Filter();
    const auto entities = TBudgetManagement::Entities(FRequest);
    TBudgetStatement s;
    // The conditions every row set keeps, over the bank posting CC and the account type T.
    const auto conditions = [&] {
        // Each call binds its values anew, so the three row sets get the same limits under
        // separate parameters. Source use and source are joined before the range test: '1' and
        // '500' are compared as '1500'. If either is null the joined text is null too and counts
        // as '9999', so such postings appear only when the range reaches that code. A null
        // DESDOBRAMENTO_FONTE counts as 0.
        return " WHERE CC.EXE_ANO = " + s.Bind(FRequest.Exercicio) +
               " AND T.TCE_CODIGO BETWEEN " +
               s.Bind(TBudgetValues::Integer("conta1", f.conta1)) + " AND " +
               s.Bind(TBudgetValues::Integer("conta2", f.conta2)) + " AND CC.CCL_DATA BETWEEN " +
               s.Bind(TBudgetValues::Date(f.data_inicial)) + " AND " +
               s.Bind(TBudgetValues::Date(f.data_final)) + " AND CC.COC_CODIGO BETWEEN " +
               s.Bind(TBudgetValues::Integer("coc1", f.coc1)) + " AND " +
               s.Bind(TBudgetValues::Integer("coc2", f.coc2)) +
               " AND COALESCE(CC.FONTE_IDUSO || CC.FONTE_RECURSOS, '9999') BETWEEN " +
               s.Bind(TBudgetValues::Code("fonte1", f.fonte1, 4)) + " AND " +
               s.Bind(TBudgetValues::Code("fonte2", f.fonte2, 4)) +
               " AND COALESCE(CC.DESDOBRAMENTO_FONTE, 0) BETWEEN " +
               s.Bind(TBudgetValues::Integer("desdobramento1", f.desdobramento1)) + " AND " +
               s.Bind(TBudgetValues::Integer("desdobramento2", f.desdobramento2)) +
               " AND CC.ENT_CODIGO IN (" + s.List(entities) + ")";
    };
    // The current account is required, so a posting without one drops out; bank and agency are
    // optional and leave nulls. This text holds only joins and has to stand before conditions(),
    // which opens the WHERE.
    const std::string bank =
        " JOIN CON_CONTA_CORRENTE C ON (C.COC_CODIGO = CC.COC_CODIGO AND C.ENT_CODIGO ="
        " CC.ENT_CODIGO)"
        " LEFT JOIN CON_BANCO B ON (B.BAN_CODIGO = C.BAN_CODIGO)"
        " LEFT JOIN CON_AGENCIA A ON (A.AGE_CODIGO = C.AGE_CODIGO)";
    // A union matches columns by position, so each row set starts with this text, then gives its
    // two amounts, then the account text. The trailing comma here and the leading comma there
    // leave room for exactly those two amounts.
    const std::string columns =
        "T.TCE_CODIGO, T.TCE_DESCRICAO, T.PCASP_CODIGO, CC.COC_CODIGO, CC.FONTE_IDUSO,"
        " CC.FONTE_RECURSOS, CC.DESDOBRAMENTO_FONTE, ";
    // The outer query doesn't read HISTORICO and NUMERO, but they matter to the duplicate removal
    // between the receipt sets. Two postings of 100 numbered 7 and 8 stay two rows, while one
    // posting matched twice with equal values becomes one. Without them, distinct postings of
    // equal value could merge and lower the sums.
    const std::string account =
        ", CC.CCL_HISTORICO HISTORICO, CC.CCL_NLANC NUMERO, C.COC_CONTA,"
        " COALESCE(A.AGE_AGENCIA, C.COC_AGENCIA) AGENCIA, B.FEBRABAN";
    // The names used here come from the first row set, since the later ones give their amounts
    // without aliases. Each set puts zero in the amount it doesn't supply, so the two sums stay
    // apart.
    s << "SELECT TCE_CODIGO, TCE_DESCRICAO, PCASP_CODIGO, COC_CODIGO, FONTE_IDUSO,"
         " FONTE_RECURSOS, DESDOBRAMENTO_FONTE, SUM(INSCRICAO) INSCRICAO,"
         " SUM(PAGAMENTO) PAGAMENTO, COC_CONTA, AGENCIA, FEBRABAN FROM (";
    // The credits of the bank account by extra-budget receipts.
    s << "SELECT " + columns +
             "CC.CCL_VALOR INSCRICAO, CAST(0 AS NUMERIC(18, 2)) PAGAMENTO" + account +
             " FROM CON_CC_LANCAMENTOS CC"
             " JOIN CON_LANC_MOV_EXTRA_RECEITA R ON (R.ID_LVRDIARIO = CC.ID_LVRDIARIO)"
             " JOIN CON_TIPO_CONTA_EXTRA T ON (T.TCE_CODIGO = R.TCE_CODIGO)" +
             bank + conditions() + " AND CC.CCL_OPERACAO = 'CD'";
    // The debits booked by a receipt of the old ledger's kind.
    s << " UNION SELECT DISTINCT " + columns + "R.MOV_VALOR, 0" + account +
             " FROM CON_CC_LANCAMENTOS CC"
             " JOIN CON_LANC_MOV_EXTRA_RECEITA R ON (R.ID_LVRDIARIO = CC.ID_LVRDIARIO"
             " AND R.OLD_LVR_RAZAO IS NULL)"
             " JOIN CON_TIPO_CONTA_EXTRA T ON (T.TCE_CODIGO = R.TCE_CODIGO)" +
             bank + conditions() + " AND CC.CCL_OPERACAO = 'DB'";
    // The debits by extra-budget payments.
    s << " UNION ALL SELECT " + columns + "0, CC.CCL_VALOR" + account +
             " FROM CON_CC_LANCAMENTOS CC"
             " JOIN CON_LANC_MOVIMENTO_EXTRA E ON (E.ID_LVRDIARIO = CC.ID_LVRDIARIO)"
             " JOIN CON_TIPO_CONTA_EXTRA T ON (T.TCE_CODIGO = E.TCE_CODIGO)" +
             bank + conditions() + " AND CC.CCL_OPERACAO = 'DB'";
    // Every column of the outer SELECT that isn't summed must be repeated in this grouping. Adding
    // one there means adding it here and to the shared column texts.
    s << ") X GROUP BY TCE_CODIGO, TCE_DESCRICAO, PCASP_CODIGO, COC_CODIGO, FONTE_IDUSO,"
         " FONTE_RECURSOS, DESDOBRAMENTO_FONTE, COC_CONTA, AGENCIA, FEBRABAN"
         " ORDER BY TCE_CODIGO, COC_CODIGO, FONTE_IDUSO, FONTE_RECURSOS, DESDOBRAMENTO_FONTE";
    return s.Query(FRequest.Connection());
}

TBudgetPrint TReportReGerenciaisExtraOrcamentarioController::doPrint(
    const TBudgetRequest& ARequest) {
    // The table is built on the first print and kept for later ones. Its functions therefore
    // capture nothing and receive the request as an argument; a captured request would be that of
    // the first print.
    static const std::vector<TManagementReport> rows = {
        {233,
         [](const TBudgetRequest& R) {
             return TReGerenciaisExtraOrcamentarioDAO(R).getDatasetMaster233();
         },
         "Extrato_MovExtra_OrgaoUn.fr3",
         [](const TBudgetRequest& R, TBudgetPrint& APrint) {
             // Runs as a second query beside the master. The result is attached even when it has
             // no rows, and the flag then reads "N".
             auto inconsistencias =
                 TReGerenciaisExtraOrcamentarioDAO(R).getDatasetMaster233Inconsistente();
             const bool separa = TGerenciaisExtraOrcamentario::SeparaFonte(R.Filter());
             // The same answer on separation is given under two variable names, and both have to
             // be set together to stay in agreement.
             APrint.Query("frxCds_Padrao_1", inconsistencias)
                 .Variable("INCONSISTENTE", inconsistencias->DataSet().IsEmpty() ? "N" : "S")
                 .Variable("SEPARARFONTE", separa)
                 .Variable("SEPARAR_FONTE", separa);
         }},
        {358,
         [](const TBudgetRequest& R) {
             // This report needs no extra queries or variables, hence the nullptr in the last
             // place of its row.
             return TReGerenciaisExtraOrcamentarioDAO(R).getDatasetMaster358();
         },
         "Rel_ExtraOrcamentariaContaFonte.fr3", nullptr},
    };
    return TBudgetManagement::Print(ARequest, rows);
}
