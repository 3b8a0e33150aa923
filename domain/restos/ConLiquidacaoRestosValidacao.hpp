#pragma once

#include "domain/restos/ConLiquidacaoRestos.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;
class TConLiquidacaoRestosDAO;

// The rules of a restos liquidation before it is stored (ConLiquidacaoRestosValidacao.cpp);
// the save (TConLiquidacaoRestosController) calls them.
class TConLiquidacaoRestosValidacao {
public:
    // Every rule the liquidation breaks, into AErrors (status false when there is one). Reads
    // the database, writes nothing; ADao is not used.
    static void validaLiquidacaoRestos(TConLiquidacaoRestosDetalhe& AModel,
                                       TConLiquidacaoRestosDAO& ADao, TReturnError& AErrors,
                                       THorseRequest& Req, TTipoAcaoGravar ATipoAcaoGravar,
                                       IConnection& AConnection);
};
