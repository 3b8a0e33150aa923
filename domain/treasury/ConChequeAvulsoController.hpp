#pragma once
#include "domain/treasury/ConChequeavulso.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/KvDadosCompetencia.hpp"

class TConChequeavulsoDAO;

// The single cheques under "api/v1/torvane/contabil/chequeavulso/": list, save (POST and PUT:
// an "id" updates that cheque of the entity, none inserts) and delete.
class TConChequeAvulsoController {
public:
    static void Registry();

    // Every rule of a save, each refusal an entry: date in the request's month and exercise,
    // account of the request's entity, creditor, cheque number free on that account, use,
    // value and entity. Never raises.
    static TReturnError validaChequeAvulso(const TConChequeavulso& AModel,
                                           TConChequeavulsoDAO& ADAO,
                                           const TKvDadosCompetencia& ADados);
};
