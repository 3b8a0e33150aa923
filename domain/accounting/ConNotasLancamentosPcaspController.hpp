#pragma once

#include "domain/accounting/ConNotasLancamentosPcasp.hpp"
#include "framework/Connection.hpp"

class THorseRequest;
class TRequestContent;

// The manual PCASP journal notes for the web front-end, eight routes under
// "api/v1/torvane/contabil/notalancamento": list, detail, balance left to reverse, save (POST
// and PUT), re-save with ledger update, reversal and delete. A save validates the whole note
// first, then writes the note, its lines (with the control-account lines a cash line asks for)
// and its bank posting in one transaction and queues its month for book generation.
class TConNotasLancamentosPcaspController {
public:
    static void Registry();

    // Stores the note's lines under the stored note, completing contract and organ codes, fills
    // the note's bank posting from its last financial cash line and adds the control-account
    // lines. True.
    static bool gerarLancamentosFinanceirosNota(TConNotasLancamentosPcaspDetalhe& ANota,
                                                IConnection& Aconnection, THorseRequest& Req);
    // Stores the note's bank postings under its ledger link, date and user. True.
    static bool gravarLancamentosFinanceirosNota(TConNotasLancamentosPcaspDetalhe& ANota,
                                                 IConnection& Aconnection, TRequestContent& Req);
};
