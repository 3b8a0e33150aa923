#pragma once
#include "domain/treasury/ConRemanCotaFin.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/KvDadosCompetencia.hpp"

// The reallocations of financial quotas under
// "api/v1/torvane/contabil/remancotasfinanceira/": list, detail with the items, save (POST and
// PUT: a "codigo" rewrites that reallocation and replaces its items, none takes the next
// number) and delete with the items, all within the request's entity and exercise.
class TconRemanCotaFinController {
public:
    static void Registry();

    // Every rule of a save, each refusal an entry: items with a type and a category whose
    // reductions equal their supplements and are not zero, a date in the request's month and
    // exercise. Sets the record's valor (the reductions' total) and mes. Never raises.
    static TReturnError validaRemanejamento(TConRemanCotaFinDetalhe& AModel,
                                            const TKvDadosCompetencia& ADados);
};
