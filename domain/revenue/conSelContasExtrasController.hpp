#pragma once

// The pick list of extra-budget accounts, GET "api/v1/torvane/contabil/conselcontasextras"
// with the required query parameter "tipo" (the kind of selection); other query keys filter.
class TconSelContasExtrasController {
public:
    static void Registry();
};
