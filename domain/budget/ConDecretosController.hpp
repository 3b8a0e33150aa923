#pragma once
#include "domain/budget/ConDecretos.hpp"
#include "domain/budget/ConDecretosDAO.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;
class TRequestContent;

// The decrees of additional credit ("api/v1/torvane/contabil/condecretos"): lists, detail,
// the save with its lines posted to the books (posting code 7), the delete and the lookups of
// the decree form.
class TConDecretosController {
public:
    static void Registry();
    // Every rule a decree breaks, at once; completes the model (decree value, the lines' source
    // keys and revenue estimate). tpPut (an update) skips the checks of a new decree.
    static TReturnError validaDecreto(TCondecretosDetalhe& AModel, TConDecretosDAO& ADao,
                                      IConnection& AConnection, TTipoAcaoGravar ATipoAcaoGravar,
                                      THorseRequest& Req);
    // The batch change of publication data: it holds decrees, each with its id, publication
    // date and vehicle. Reads nothing from the database.
    static TReturnError validaDecretoLote(const TCondecretossDetalhesLote& AModel);
    // The batch in the "-decretolotes" child (body in ConDecretosLote): checks every decree,
    // then writes them all in one transaction, stamped with the requesting user.
    static TReturnError doSaveLote(const TRequestContent& Req, TCondecretossDetalhesLote& AModel,
                                   IConnection& Aconnection);
};
