#pragma once
#include <memory>
#include <string>

#include "domain/accounting/EncerramentoBalancoController.hpp"
#include "domain/accounting/LibValida.hpp"
#include "framework/Connection.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/ModelBase.hpp"

class TRequestContent;
class THorseRequest;

// Accounting engine: the controllers of this area whose resources are not built yet. When a
// resource is built, its controller moves to a module of its own and leaves this file.

class TExercicioController {
public:
    static void Registry();
};

class TNcspDemonstraLivrosController {
public:
    static void Registry();
};

class TPlanoContasPcaspController {
public:
    static void Registry();
};

class TConNcLivrosDiarioController {
public:
    static void Registry();
};

class TPlanoContasAssociativaController {
public:
    static void Registry();
};

class TConNotasLancamentosPcaspController {
public:
    static void Registry();
};

// The selections of the two year-opening imports, as their jobs bind them from the stored
// request. Their members come with the import resources.
struct TTransportaRestosselsDetalhesConciliacao : TModel<TTransportaRestosselsDetalhesConciliacao> {
    static const TModelTable& ModelTable();
};
struct TTransportaSaldoinicial : TModel<TTransportaSaldoinicial> {
    static const TModelTable& ModelTable();
};

// The restos carry-over and the opening-balance import. Not part of this version yet: both
// raise a clear message.
class TtransportaRestosSelController {
public:
    static void Registry();
    static TReturnError doSaveImportacao(TRequestContent& Req,
                                         TTransportaRestosselsDetalhesConciliacao& AModel,
                                         IConnection& Aconnection);
};

class TTransportaSaldoInicialController {
public:
    static void Registry();
    static TReturnError doSaveImportacao(TRequestContent& Req, TTransportaSaldoinicial& AModel,
                                         IConnection& Aconnection, const std::string& AidProtocol);
};
