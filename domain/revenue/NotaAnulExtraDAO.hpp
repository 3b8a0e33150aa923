#pragma once
#include <memory>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/Connection.hpp"
#include "reports/engine/ReportPrint.hpp"

// The data of the annulment notes of extra-budget receipts (report tags 209 and 210, rows of
// CON_LANC_MOV_EXTRA_RECEITA) and of extra-budget payments (211 and 212, rows of
// CON_LANC_MOVIMENTO_EXTRA): the first tag of each pair the accounts without the interfinancial
// mark (INTERFINAN of CON_TIPO_CONTA_EXTRA), the second those with it. Values are bound.
class TNotaAnulExtraDAO : public TReportDataAccess {
public:
    using TReportDataAccess::TReportDataAccess;

    // The annulled rows of the stored request's exercise and entity (only while the entity is
    // among the filter's selected ones, the entity alone unless consolidated), numbered "rec1" to
    // "rec2" on the accounts "conta1" to "conta2", opened; a payment needs its creditor. For the
    // receipts a bound that is no integer reads 0 / 9999999; for the payments it fails.
    std::shared_ptr<IDataSet> getRelDamReceitaReport(TReportParams& Aparams);
    // The counterpart rows (COD_CONTA, DESCRICAO, VALOR_LANCAMENTO) of a note row's financial
    // ledger posting ALvrRazaoFinanceiro: VALIDA_CONTRAPARTIDA_RECEITA for the receipts,
    // VALIDA_CONTRAPARTIDA_DESPESA for the payments.
    TEmpRecords::TQuery getFinanceiroRelDamReceitaReport(TReportParams& Aparams,
                                                         const TFieldValue& ALvrRazaoFinanceiro);

    // Whether the filter's tag prints receipts (209, 210) rather than payments.
    static bool Receitas(const TReportParams& Aparams);
};
