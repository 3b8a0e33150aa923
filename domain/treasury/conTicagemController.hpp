#pragma once

class TLibFastReport;
struct TReportParams;

// The bank reconciliation listings of one account at a date under "api/v1/torvane/contabil/":
// "ticagem/:coccodigo/:tipo" (the rows), "ticagem/agrupada/:coccodigo/:tipo" (rows of a cheque
// grouped, each with its cheque's rows) and "ticagem/saldoconciliacao/:coccodigo/:tipo" (the
// balances); the date is the query's "data". And the printed reconciliation, report tag 13:
// one account after the other ("Conciliacao_Bancaria2.fr3": "CDS_Conta_Corrente",
// "ClntDS_Concialiacao_Bancaria") or banks with their accounts on one page ("mesmafolha" "1",
// "Conciliacao_Bancaria.fr3": "CDS_Banco" too); the entity the setting
// ReconciliationEntityName names prints on the "...T" templates.
class TconTicagemController {
public:
    static void Registry();
    static void doPrint(TLibFastReport& objReport, TReportParams& AReportParams);
    // Registers the print of its tag 13.
    static void RegisterReportOperations();
};
