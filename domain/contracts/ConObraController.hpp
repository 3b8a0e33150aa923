#pragma once

#include "domain/contracts/ConObraDAO.hpp"
#include "framework/ModelBase.hpp"

// The public works for the web front-end, under "api/v1/torvane/contabil/obra": the list, one
// work with its units, engineers and history ("/detalhe/"), the children's lists, the natures
// and work details, the save of a work with its children in one transaction (POST and PUT
// alike) and the deletes of a work (with its children) and of single children.
class TConObraController {
public:
    static void Registry();

    // Every rule of a work's save, all answered at once in their order: type, start month and
    // year, nature, description, execution, engineering service, the address where the service
    // or the state asks for it, the unit of a given quantity, the PCASP type and, in Mato
    // Grosso, the GEOOBRAS code. Status false with one entry per failure.
    static TReturnError validaObra(const TConObra& AModel, TConObraDAO& ADAO,
                                   TTipoAcaoGravar AAction);
};
