#pragma once
#include "domain/liquidation/ConNotaFiscalServico.hpp"
#include "domain/liquidation/NotaFiscalServProcRows.hpp"

// The processes behind additional contributions not withheld (TNotaFiscalServProcRows::TDAO).
// The service invoices are scoped by entity alone, as their own updates and deletes are.
inline constexpr TNotaFiscalServProcRows::TScope kConNotaFiscalServProcAdScope{
    "CON_NOTA_FISCAL_SERV_PROC_AD", "CON_NOTA_FISCAL_SERVICO", false, "conNotaFiscalServProcAds"};

using TConNotaFiscalServProcAdDAO =
    TNotaFiscalServProcRows::TDAO<TConNotaFiscalServProcAd, kConNotaFiscalServProcAdScope>;
