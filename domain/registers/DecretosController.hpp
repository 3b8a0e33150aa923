#pragma once

// The decrees, "api/v1/torvane/contabil/decretos/": list, save, delete, and the decree's
// document: "preview/:id" and "upload/:id".
class TDecretosController {
public:
    static void Registry();
};
