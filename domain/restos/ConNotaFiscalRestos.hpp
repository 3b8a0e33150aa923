#pragma once
#include "domain/restos/ConNotaFiscalRestosServico.hpp"

// A fiscal document of a restos liquidation (CON_NOTA_FISCAL_RESTOS): one row per liquidation,
// series and number. RETENCAO_INSS_REINF 1 marks a document with an INSS withholding reported
// to EFD-Reinf, which then has service rows (TInvoices::TInvoice).
inline constexpr TInvoices::TKind kConNotaFiscalRestosKind{"TConNotaFiscalRestos", true};
using TConNotaFiscalRestos = TInvoices::TInvoice<kConNotaFiscalRestosKind>;
inline constexpr const char* kConNotaFiscalRestossMember = "conNotaFiscalRestoss";

// The document with its service rows (and their process rows), as a restos liquidation carries
// it.
using TConNotaFiscalRestosDetalhe =
    TInvoices::TInvoiceDetail<kConNotaFiscalRestosKind, TConNotaFiscalRestosServicosDetalhe>;
