#pragma once

#include "domain/budget/TboProjat.hpp"

// "api/v1/torvane/contabil/projat/": the projects and activities of the request's exercise:
// list, insert (ID below 1) or update, delete by ID (the database refuses a row still in use).
class TTboProjatController {
public:
    static void Registry();
    // Every rule of a save at once: the code not blank and of at least four characters, the
    // description and the objective not blank.
    static TReturnError validaProjat(const TTboProjat& AModel);
};
