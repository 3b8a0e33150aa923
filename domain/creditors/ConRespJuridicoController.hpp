#pragma once

// "api/v1/torvane/contabil/juridico/": the legal officers of the database with the entities
// they serve: list, detail, link list, the save of an officer with its links, and the deletes of
// an officer and of a link.
class TRespJuridicoController {
public:
    static void Registry();
};
