#pragma once

// "api/v1/torvane/contabil/sicomsubtipo": SICOM subtypes: list, insert or update with
// validation, delete unless an extra-budget account type names the subtype.
class TSicomSubtipoController {
public:
    static void Registry();
};
