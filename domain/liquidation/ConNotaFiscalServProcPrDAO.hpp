#pragma once
#include "domain/liquidation/ConNotaFiscalServico.hpp"
#include "domain/liquidation/NotaFiscalServProcRows.hpp"

// The processes behind principal contributions not withheld (TNotaFiscalServProcRows::TDAO).
// The service invoices are scoped by entity alone, as their own updates and deletes are.
inline constexpr TNotaFiscalServProcRows::TScope kConNotaFiscalServProcPrScope{
    "CON_NOTA_FISCAL_SERV_PROC_PR", "CON_NOTA_FISCAL_SERVICO", false, "conNotaFiscalServProcPrs"};

class TConNotaFiscalServProcPrDAO
    : public TNotaFiscalServProcRows::TDAO<TConNotaFiscalServProcPr,
                                           kConNotaFiscalServProcPrScope> {
public:
    using TDAO::TDAO;
    auto getNotaFiscalServProcPr(TRequestRef Req) { return List(Req); }
};
