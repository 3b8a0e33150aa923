#pragma once
#include "domain/treasury/ConPrevReceita.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/KvDadosCompetencia.hpp"

class TConPrevReceitaDAO;

// The revenue forecast entries under "api/v1/torvane/contabil/lancreceitaprev/": the list (and
// "realizada", the entries open or realised up to a date), save (POST and PUT: a "preNlanc"
// rewrites that entry, none takes the next number), realisation ("realizada/:id") and delete,
// all within the request's entity and exercise.
class TconPrevReceitaController {
public:
    static void Registry();

    // Every rule of a save, each refusal an entry; fills the month and day the record lacks
    // from its date. The revenue account must be one of the record's entity and exercise.
    // Never raises.
    static TReturnError validaPrevReceita(TConPrevReceita& AModel, TConPrevReceitaDAO& ADAO,
                                          const TKvDadosCompetencia& ADados);
};
