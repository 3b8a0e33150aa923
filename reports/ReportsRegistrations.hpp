#pragma once

// Report engine: the controllers of this area whose resources are not built yet. When a resource is
// built, its controller moves to a module of its own and leaves this file.

class TConRelatoriosController {
public:
    static void Registry();
};

class TPrintReportController {
public:
    static void Registry();
};

class TSpRelatoriosFiltrosController {
public:
    static void Registry();
};

class TControladorConsultasController {
public:
    static void Registry();
};

class TrelatoriosPublicacaoController {
public:
    static void Registry();
};
