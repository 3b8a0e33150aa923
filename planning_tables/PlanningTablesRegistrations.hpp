#pragma once

// Planning and fiscal-management tables: the controllers of this area whose resources are not built
// yet. When a resource is built, its controller moves to a module of its own and leaves this file.

class TTboProgramaControllerClass {
public:
    static void Registry();
};

class TPpaAberturaControllerClass {
public:
    static void Registry();
};

class TPpaAudienciasControllerClass {
public:
    static void Registry();
};

class TLeiControllerClass {
public:
    static void Registry();
};

class TLeiPublicacaoControllerClass {
public:
    static void Registry();
};

class TPpaAcoesControllerClass {
public:
    static void Registry();
};

class TConLeisAutorizativasPublicaControllerClass {
public:
    static void Registry();
};

class TConLeisAutorizativasControllerClass {
public:
    static void Registry();
};

class TLdoAmfMemCalculoControllerClass {
public:
    static void Registry();
};

class TConGestaoFiscalControllerClass {
public:
    static void Registry();
};

class TTiComponentesLrfControllerClass {
public:
    static void Registry();
};

class TConEventosCalendarioControllerClass {
public:
    static void Registry();
};

class TPpaAcoesMetasRealizadasControllerClass {
public:
    static void Registry();
};
