#pragma once

// Revenue and extra-budget movements: the controllers of this area whose resources are not built
// yet. When a resource is built, its controller moves to a module of its own and leaves this file.

class TConLancMovimentoExtraController {
public:
    static void Registry();
};
