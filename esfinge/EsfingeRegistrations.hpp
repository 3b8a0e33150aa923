#pragma once
#include <memory>
#include <string>

#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

class THorseRequest;
class TRequestContent;
struct TTblProtocoloRequisicoes;

// e-Sfinge exports: the controllers of this area whose resources are not built yet. When a resource
// is built, its controller moves to a module of its own and leaves this file.

class TEsfingePPAController {
public:
    static void Registry();
};

class TEsfingePPAAlteracaoController {
public:
    static void Registry();
};

class TEsfingeLOAController {
public:
    static void Registry();
};

class TEsfingeLDOController {
public:
    static void Registry();
};

class TEsfingeExecucaoEmpenhoDTOController {
public:
    static void Registry();
};

class TEsfingeExecucaoEstornoEmpenhoDTOController {
public:
    static void Registry();
};

class TEsfingeLOAAlteracaoController {
public:
    static void Registry();
};

class TEsfingeRemessaLogControllerClass {
public:
    static void Registry();
};

class TEsfingeRegistrosContabeisMunicipaisController {
public:
    static void Registry();
};

class TEsfingeListEventosControllerClass {
public:
    static void Registry();
    // Sends the events of one type of a protocol's request to the audit court. Not part of this
    // version yet: raises a clear message.
    static TReturnError doSendProtocolo(IConnection& AConnection, TRequestContent& AContext,
                                        const std::string& AidProtocol,
                                        const std::string& ATipoEvento);
};

class TEsfingeGestaoFiscalDTOController {
public:
    static void Registry();
    // Records a request protocol of Req (whose query holds the fiscal-management record's "id")
    // and starts the record's send as a job; returns the protocol row. Not in this version
    // yet: raises a clear message.
    static std::shared_ptr<TTblProtocoloRequisicoes> doSendCallBack(THorseRequest& Req);
};

class TEsfingeMetasFisicasRealizadasController {
public:
    static void Registry();
};

class TEsfingeRemessaCancelamentoControllerClass {
public:
    static void Registry();
};

class TEsfingeRemessaCancelItensControllerClass {
public:
    static void Registry();
};

class TEsfingeCancelarPorCodigoRegistroInformacaoControllerClass {
public:
    static void Registry();
};

class TEsfingeEmpenhoCorrecaoControllerClass {
public:
    static void Registry();
};

class TEsfingeCorrecaoEmpenhoDTOController {
public:
    static void Registry();
};
