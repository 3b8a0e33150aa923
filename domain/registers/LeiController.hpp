#pragma once

// The laws, "api/v1/torvane/contabil/lei/": list, save, delete (refused while a contract or a
// decree names the law), and the law's document: "preview/:id" and "upload/:id".
class TLeiController {
public:
    static void Registry();
};
