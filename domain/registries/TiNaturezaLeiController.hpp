#pragma once

// "api/v1/torvane/contabil/naturezalei": the natures of law: list, the list of the natures of
// law clauses ("/leiincisos"), insert or update, delete by code.
class TTiNaturezaLeiController {
public:
    static void Registry();
};
