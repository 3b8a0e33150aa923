#pragma once

class TConConfiguracoesController {
public:
    static void Registry();
};
