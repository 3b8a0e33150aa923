#pragma once

// "api/v1/torvane/contabil/notas/explicativas/": the explanatory notes of the request's exercise
// and entity: list, insert or update by row id, delete by row id.
class TConNotasExplicativasController {
public:
    static void Registry();
};
