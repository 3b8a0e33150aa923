#pragma once

#include "domain/treasury/ConContaCorrenteDAO.hpp"

class THorseRequest;

// The entity's bank accounts under "api/v1/torvane/contabil/contacorrente/": lists (the cash
// route "contaCaixa", the closed accounts "encerrarconta"), the detail with sources,
// adjustments and investments, the save of an account with its children in one transaction,
// the deletes, the closing and reactivation and the balance routes.
class TContaCorrenteController {
public:
    static void Registry();
};

// Every rule of an account's save, all at once; none on the cash route.
TReturnError validaContaCorrente(const TConContaCorrente& AConta, TConContaCorrenteDAO& ADAO,
                                 bool AContaCaixa, TTipoAcaoGravar AAction);
// Every rule of a closing, in order; a date that cannot be read or a database failure gives
// its message alone.
TReturnError validaEncerramento(const TConContaCorrente& AConta, THorseRequest& Req,
                                IConnection& AConnection);
