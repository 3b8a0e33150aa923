#pragma once
#include <memory>

#include "framework/Connection.hpp"
#include "reports/legal/ConBgCobrancaDividaAtiva.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;

// The active-debt collection (CON_BG_COBRANCA_DIVIDA_ATIVA) of the request's exercise and
// entity, on the caller's connection; the caller owns the transaction.
class TConBgCobrancaDividaAtivaDAO {
public:
    explicit TConBgCobrancaDividaAtivaDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // Every line of every group of annex 26 in the request's exercise, with the request's
    // entity's values where stored (null values where not), the layout text's "[EXE_ANO]" and
    // "[EXE_ANO-1]" to "[EXE_ANO-5]" replaced by the exercise and the five before it; filtered,
    // ordered and paged by the query. nullptr when the layout has no line.
    std::shared_ptr<TConBgCobrancaDividaAtivaArrayList> getConBgCobrancaDividaAtiva(
        THorseRequest& Req);
    // Stores the line under its line and group and the request's exercise and entity (written
    // back into the line), replacing the row of that key; the action does not matter. A date
    // that is neither blank nor a pt-BR date fails with "Data inválida '<text>'".
    TConBgCobrancaDividaAtiva& AppendEditRecord(TConBgCobrancaDividaAtiva& AConBgCobrancaDividaAtiva,
                                                TTipoAcaoGravar ATipoAcaoGravar,
                                                THorseRequest& Req);
    // Deletes the rows of line Aid, in every group, of the request's exercise and entity;
    // whether a row went.
    bool DeleteRecordById(THorseRequest& Req, int Aid);

private:
    IConnection& FConnection;
};
