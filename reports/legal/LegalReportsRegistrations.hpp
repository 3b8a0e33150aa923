#pragma once

// Legal reports and annual-accounts inputs: the controllers of this area whose resources are not
// built yet. When a resource is built, its controller moves to a module of its own and leaves this
// file.

class TConBgMutacoesPatrimonioController {
public:
    static void Registry();
};

class TConBgSubanexoCovid19Controller {
public:
    static void Registry();
};

class TConBgCobrancaDividaAtivaController {
public:
    static void Registry();
};

class TConBgAlunosFundebController {
public:
    static void Registry();
};

class TConBgAplicacaoFundebController {
public:
    static void Registry();
};
