#pragma once

class TEntidadeController {
public:
    static void Registry();
};
