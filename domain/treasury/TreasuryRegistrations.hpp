#pragma once
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

class TRequestContent;
class THorseRequest;

// Treasury and bank accounts: the controllers of this area whose resources are not built yet. When
// a resource is built, its controller moves to a module of its own and leaves this file.

// A bank reconciliation lot, as the "-conciliacaobancaria" job binds it from the stored
// request. Its members come with the bank-entry resource.
struct TConCcLancamentossDetalhesConciliacao : TModel<TConCcLancamentossDetalhesConciliacao> {
    static const TModelTable& ModelTable();
};

class TConCcLancamentosController {
public:
    static void Registry();
    // Validates and stores a reconciliation lot. Not part of this version yet: raises a clear
    // message.
    static TReturnError doSaveConciliacao(const TRequestContent& Req,
                                          TConCcLancamentossDetalhesConciliacao& AModel,
                                          IConnection& Aconnection);
};

class TConDocumentoController {
public:
    static void Registry();
};

class TConTransferenciaController {
public:
    static void Registry();
};

class TconTicagemController {
public:
    static void Registry();
};

class TselChequesCredorController {
public:
    static void Registry();
};

class TspRelChequesOpController {
public:
    static void Registry();
};

class TConChequeAvulsoController {
public:
    static void Registry();
};

class TconPrevReceitaController {
public:
    static void Registry();
};

class TConPreChequeController {
public:
    static void Registry();
};

class TconCotasFinanceirasController {
public:
    static void Registry();
};

class TconRemanCotaFinController {
public:
    static void Registry();
};

class TConRemessaBancoController {
public:
    static void Registry();
};

