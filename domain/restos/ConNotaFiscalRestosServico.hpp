#pragma once
#include "domain/liquidation/Invoices.hpp"

// The service rows of the restos liquidations' invoices and their processes (TInvoices).

// A process of the EFD-Reinf process table under which the principal
// (CON_NOTA_RESTOS_SERV_PROC_PR) or the additional (CON_NOTA_RESTOS_SERV_PROC_AD) contribution of
// a restos document's service row was not withheld; one row per service row, type and number.
inline constexpr TInvoices::TKind kConNotaRestosServProcPrKind{"TConNotaRestosServProcPr", true};
inline constexpr TInvoices::TKind kConNotaRestosServProcAdKind{"TConNotaRestosServProcAd", true};
using TConNotaRestosServProcPr = TInvoices::TServiceProcess<kConNotaRestosServProcPrKind>;
using TConNotaRestosServProcAd = TInvoices::TServiceProcess<kConNotaRestosServProcAdKind>;

// The service group of a restos liquidation's document with an INSS withholding
// (CON_NOTA_FISCAL_RESTOS_SERVICO), under the document's ID (ID_NOTAFISCAL): the withholding
// base, what was withheld and what was not.
inline constexpr TInvoices::TKind kConNotaFiscalRestosServicoKind{"TConNotaFiscalRestosServico",
                                                                  true};
using TConNotaFiscalRestosServico = TInvoices::TServiceInvoice<kConNotaFiscalRestosServicoKind>;
inline constexpr const char* kConNotaFiscalRestosServicosMember = "conNotaFiscalRestosServicos";
using TConNotaFiscalRestosServicosDetalhe =
    TInvoices::TServiceInvoiceDetail<kConNotaFiscalRestosServicoKind, TConNotaRestosServProcPr,
                                     TConNotaRestosServProcAd>;
