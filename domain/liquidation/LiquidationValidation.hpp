#pragma once
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;
class TConLiquidacaoDAO;
struct TConLiquidacaoDetalhe;

// The rules a liquidation received for insert or update must keep, with all its parts, before
// anything is written: every broken rule is one entry of AErrors ({"path", "message"}) and the
// client gets them all at once; AErrors.status is true exactly when there is none. The rules
// run in the order of LiquidationValidation.cpp. Nothing is written; the request's query
// parameters are used for the look-ups and given back as they came.
//
// The model changes in two ways: a commitment number of 0 takes the number of the commitment
// of idEmpenho, and empTipoEmpenho takes that commitment's type.
class TLiquidationValidation {
public:
    static void validaLiquidacao(TConLiquidacaoDetalhe& AModel, TConLiquidacaoDAO& ADAO,
                                 TReturnError& AErrors, THorseRequest& Req,
                                 TTipoAcaoGravar ATipoAcaoGravar, IConnection& AConnection);
};
