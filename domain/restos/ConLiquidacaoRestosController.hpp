#pragma once

#include "domain/restos/ConLiquidacaoRestos.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;
class TConLiquidacaoRestosDAO;

// The restos liquidations, "api/v1/torvane/contabil/liquidacaorestos": the list, the detail
// with every part, the save (validated; the liquidation and all its parts, on insert its
// withholdings and requisitions, and its queue rows, code 17, in one transaction) and the delete
// (after its checks, with its parts and withholdings, in one transaction). The procurement
// server is told of the requisitions last, just before the commit.
class TConLiquidacaoRestosController {
public:
    static void Registry();
};
