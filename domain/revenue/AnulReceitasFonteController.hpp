#pragma once

// "api/v1/torvane/contabil/fontesreceitaanul/:idLancReceita/:idRanuCodigo": the sources of a
// revenue entry (its ID) with what an annulment (its ID, 0 for a new one) takes from each and
// what is still available; both of the request's entity and exercise.
class TAnulReceitasFonteController {
public:
    static void Registry();
};
