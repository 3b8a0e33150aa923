#pragma once

// Generic table API: the controllers of this area whose resources are not built yet. When a
// resource is built, its controller moves to a module of its own and leaves this file.

class TConSysUsersControllerClass {
public:
    static void Registry();
};

class TTboSubfuncaoControllerClass {
public:
    static void Registry();
};

class TTiTipoComunicacaoControllerClass {
public:
    static void Registry();
};

class TTiTipoSegmentoControllerClass {
public:
    static void Registry();
};

class TTiDocumentoComprobatorioControllerClass {
public:
    static void Registry();
};

class TTiModalidadeLicitacaoControllerClass {
public:
    static void Registry();
};

class TConRequisicaoControllerClass {
public:
    static void Registry();
};

class TConConvenioControllerClass {
public:
    static void Registry();
};

class TConConvenioDocumentosControllerClass {
public:
    static void Registry();
};

class TConConvenioParticipanteControllerClass {
public:
    static void Registry();
};

class TConConvenioPublicacoesControllerClass {
public:
    static void Registry();
};

class TConConvenioUnidadeGestoraControllerClass {
public:
    static void Registry();
};

class TConConvenioPartPublicacaoControllerClass {
public:
    static void Registry();
};

class TTiTipoInstituicaoControllerClass {
public:
    static void Registry();
};
