#pragma once

// "api/v1/torvane/contabil/movdivida/": the movements of the funded debt: list, insert or update
// by row id, delete by row id.
class TConMovDividaController {
public:
    static void Registry();
};
