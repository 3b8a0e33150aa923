#pragma once

// Generic table API: the controllers of the route list. Built tables have modules of their own
// (included here, so the route list needs no change); the controllers whose resources are not
// built yet are declared below and register nothing. When a resource is built, its controller
// moves to a module of its own and leaves this file.

#include "generic_api/ConRequisicaoController.hpp"
#include "generic_api/TboSubfuncaoController.hpp"
#include "generic_api/TiDocumentoComprobatorioController.hpp"
#include "generic_api/TiModalidadeLicitacaoController.hpp"
#include "generic_api/TiTipoComunicacaoController.hpp"
#include "generic_api/TiTipoInstituicaoController.hpp"
#include "generic_api/TiTipoSegmentoController.hpp"

class TConSysUsersControllerClass {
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
