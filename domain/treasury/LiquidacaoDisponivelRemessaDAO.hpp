#pragma once
#include <memory>
#include <string>

#include "domain/treasury/LiquidacaoDisponivelRemessa.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"

// The liquidations still payable in the request's entity and exercise, for a bank remittance:
// liquidations of commitments of the year and of restos a pagar dated in the window, and
// unprocessed restos commitments (liquidation number 0) whatever their date. Reads only.
class TLiquidacaoDisponivelRemessaDAO {
public:
    explicit TLiquidacaoDisponivelRemessaDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The query's "dtinicial" and "dtfinal" (required, pt-BR dates) are the window;
    // "boletofaturas" "1" lists the bills (with a barcode; the creditor's default account when
    // there is one), anything else the account credits (no barcode, with the creditor's default
    // account). "empenhos" and "credor" are filter expressions, "protocolo" "-1" keeps those
    // with a web protocol (an expression with "-", ";" or "*" filters, another text is
    // contained), "fonte" the first four characters of the source. Other keys filter by the
    // row's JSON names; paged by the request. nullptr when none.
    std::shared_ptr<TLiquidacaoDisponivelRemessaArrayList> getLiquidacaoDisponivelRemessa(
        TRequestRef Req);
    // What is still available to pay on one liquidation of the request's entity and exercise,
    // computed as the list does but without its window: the bill's payment value (of the bill
    // with that barcode; none given: no bill with a barcode), else liquidated - annulled - paid.
    // 0 when no such liquidation is payable.
    double Disponivel(TRequestRef Req, int AEmpNEmpenho, int ALiqNumero, int AEmpAno,
                      const std::string& ACodigoBarras);

private:
    IConnection& FConnection;
};
