#pragma once
#include "domain/liquidation/NotaFiscalServProcRows.hpp"
#include "domain/restos/ConNotaFiscalRestosServico.hpp"

// The processes behind the additional contributions not withheld on the service rows of restos
// invoices (TNotaFiscalServProcRows::TDAO), scoped by the service row's entity and exercise.
inline constexpr TNotaFiscalServProcRows::TScope kConNotaRestosServProcAdScope{
    "CON_NOTA_RESTOS_SERV_PROC_AD", "CON_NOTA_FISCAL_RESTOS_SERVICO", true,
    "conNotaRestosServProcAds"};

using TConNotaRestosServProcAdDAO =
    TNotaFiscalServProcRows::TDAO<TConNotaRestosServProcAd, kConNotaRestosServProcAdScope>;
