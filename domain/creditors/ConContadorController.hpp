#pragma once

// "api/v1/torvane/contabil/contador/": the accountants of the database with their periods of
// office and the entities they serve: list, detail, the two child lists, the save of the
// accountant with its children, and the deletes of an accountant, a period and a link.
class TContadorController {
public:
    static void Registry();
};
