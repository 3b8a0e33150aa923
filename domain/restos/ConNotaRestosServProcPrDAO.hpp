#pragma once
#include "domain/liquidation/NotaFiscalServProcRows.hpp"
#include "domain/restos/ConNotaFiscalRestosServico.hpp"

// The processes behind the principal contributions not withheld on the service rows of restos
// invoices (TNotaFiscalServProcRows::TDAO), scoped by the service row's entity and exercise.
inline constexpr TNotaFiscalServProcRows::TScope kConNotaRestosServProcPrScope{
    "CON_NOTA_RESTOS_SERV_PROC_PR", "CON_NOTA_FISCAL_RESTOS_SERVICO", true,
    "conNotaRestosServProcPrs"};

using TConNotaRestosServProcPrDAO =
    TNotaFiscalServProcRows::TDAO<TConNotaRestosServProcPr, kConNotaRestosServProcPrScope>;
