#pragma once

// The routes of the SIOPS registration data ("informacoessiops/").
class TConInformacoesSiopsController {
public:
    static void Registry();
};
