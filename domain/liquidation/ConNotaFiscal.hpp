#pragma once
#include "domain/liquidation/ConNotaFiscalServico.hpp"

// An invoice of a liquidation (CON_NOTA_FISCAL), tied to it by ID_LIQUIDACAO and by its natural
// key (entity, exercise, commitment, liquidation number). RETENCAO_INSS_REINF is -1 for a
// purchase of rural production (TInvoices::TInvoice).
inline constexpr TInvoices::TKind kConNotaFiscalKind{"TConNotaFiscal", false};
using TConNotaFiscal = TInvoices::TInvoice<kConNotaFiscalKind>;
using TConNotaFiscalsList = TModelListOf<TConNotaFiscal>;
inline constexpr const char* kConNotaFiscalsMember = "conNotaFiscals";

// An invoice with its service invoices ("notaServico"), as the liquidation body sends it and
// its detail answers it.
using TConNotaFiscalDetalhe =
    TInvoices::TInvoiceDetail<kConNotaFiscalKind, TConNotaFiscalServicosDetalhe>;
