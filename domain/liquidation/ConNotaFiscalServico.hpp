#pragma once
#include "domain/liquidation/Invoices.hpp"

// The service rows of the current-year invoices and their processes (TInvoices).

// A process behind a principal (CON_NOTA_FISCAL_SERV_PROC_PR) or an additional
// (CON_NOTA_FISCAL_SERV_PROC_AD) contribution not withheld on a service invoice.
inline constexpr TInvoices::TKind kConNotaFiscalServProcPrKind{"TConNotaFiscalServProcPr", false};
inline constexpr TInvoices::TKind kConNotaFiscalServProcAdKind{"TConNotaFiscalServProcAd", false};
using TConNotaFiscalServProcPr = TInvoices::TServiceProcess<kConNotaFiscalServProcPrKind>;
using TConNotaFiscalServProcAd = TInvoices::TServiceProcess<kConNotaFiscalServProcAdKind>;

// A service invoice (CON_NOTA_FISCAL_SERVICO): one service type of an invoice with its EFD-Reinf
// R-2010 retention amounts. ID alone identifies it across entities and exercises; ID_NOTAFISCAL
// names the invoice (CON_NOTA_FISCAL), whose key the row repeats.
inline constexpr TInvoices::TKind kConNotaFiscalServicoKind{"TConNotaFiscalServico", false};
using TConNotaFiscalServico = TInvoices::TServiceInvoice<kConNotaFiscalServicoKind>;
inline constexpr const char* kConNotaFiscalServicosMember = "conNotaFiscalServicos";
using TConNotaFiscalServicosDetalhe =
    TInvoices::TServiceInvoiceDetail<kConNotaFiscalServicoKind, TConNotaFiscalServProcPr,
                                     TConNotaFiscalServProcAd>;
