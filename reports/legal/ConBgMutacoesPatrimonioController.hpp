#pragma once

#include "framework/ModelBase.hpp"
#include "reports/legal/ConBgMutacoesPatrimonio.hpp"

// The changes in equity of the annual accounts ("bg/mutacoespatrimonio"): list, save of one
// row, delete by id, all under the request's exercise and entity.
class TConBgMutacoesPatrimonioController {
public:
    static void Registry();

    // The line is required, and the total, cut to cents, must equal the sum of the eight
    // amounts cut to cents; both entries can come together. Status true when nothing failed.
    static TReturnError validaMutacoesPatrimonio(const TConBgMutacoesPatrimonio& AMutacoes);
};
