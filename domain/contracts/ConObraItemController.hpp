#pragma once

// "api/v1/torvane/contabil/obra/item/": the public-works items: list with the unit and the
// type's label, insert or update, delete by code.
class TConObraItemController {
public:
    static void Registry();
};
