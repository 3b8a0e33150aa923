#pragma once
#include "domain/treasury/ConCotasFinanceiras.hpp"
#include "framework/ModelBase.hpp"

class TconCotasFinanceirasDAO;

// The monthly financial quotas: GET "api/v1/torvane/contabil/cotasfinanceiras/" lists a month
// of the request's exercise, POST "api/v1/torvane/contabil/cotasfinanceiras" saves a batch of
// quotas in one transaction.
class TconCotasFinanceirasController {
public:
    static void Registry();

    // Every rule of a batch, each refusal an entry: an element's category, value, month,
    // entity and exercise, and for each month of the batch its quotas' total within that
    // month's revenue estimate. Never raises.
    static TReturnError validaCotasFinanceiras(const TConCotasFinanceirassDetalhesLote& ABatch,
                                               TconCotasFinanceirasDAO& ADAO);
};
