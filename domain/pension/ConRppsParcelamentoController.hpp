#pragma once
#include <string>
#include <vector>

#include "domain/pension/ConRppsParcelamento.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"

class THorseRequest;
class THorseResponse;

// The contribution-debt instalment agreements of the pension fund, under
// "api/v1/torvane/contabil/parcelamento/": the list, the agreements that a new agreement may take
// up ("novoparcelamento"), the detail with the instalments ("detalhe/"), the save, which
// generates the instalments again while nothing is paid, and the delete with its instalments.
// Nothing of it is posted: no answer carries a book-generation request. The statement of the
// agreements (tag 394) is TConRppsParcelamentoPrint.
class TConRppsParcelamentoController {
public:
    static void Registry();

    static void doList(THorseRequest& Req, THorseResponse& Res);
    static void doListNovoParcelamento(THorseRequest& Req, THorseResponse& Res);
    // The first agreement the query selects ("id", ...) with its instalments, the paging
    // headers applying to them; fails with "Parcelamento não localizado." when none.
    static void doListDetalhe(THorseRequest& Req, THorseResponse& Res);
    // POST and PUT: a parcCodigo below 1 is a new agreement (the id plays no part). Every check
    // answered at once before anything is written; the agreement, under the request's entity
    // and exercise, and (while parcValorpago is 0) its instalments are written in one
    // transaction, and the answer, the agreement as bound with the instalments it was sent,
    // follows the commit.
    static void doInsertUpdate(THorseRequest& Req, THorseResponse& Res);
    // Refused while the agreement is paid, cancelled or named by a journal note; otherwise the
    // agreement and its instalments without protocol go. An id of no agreement of the request's
    // entity answers "Parcelamento não localizado.".
    static void doDeleteRecord(THorseRequest& Req, THorseResponse& Res);

    // The principal and charges parts of each instalment, 1 to parc_qtdeparcelas: the regular
    // parts rounded (flag 1) or cut to cents, the last taking what the others leave of the
    // principal and charges cut to cents. Empty for a quantity below 1.
    struct TParte {
        double Principal = 0;
        double Juros = 0;
    };
    static std::vector<TParte> Partes(const TConRppsParcelamento& AParcelamento);

    // Every check of a save, with the JSON names of the body's members as paths; status true
    // exactly when nothing failed; an exception gives one entry "undefined".
    static TReturnError validaParcelamento(const TConRppsParcelamento& AParcelamento);
    // Empty, or why the quantity of instalments does not fit the amounts: a part of zero or
    // below where something is owed.
    static std::string validaValorParcelas(const TConRppsParcelamento& AParcelamento);
    // Inside the caller's transaction: the agreement's instalments without protocol deleted and
    // written again, one per month after the start date (a day the month lacks becomes its last
    // day); an instalment with a protocol is left as stored.
    static void gerarParcelas(const TConRppsParcelamento& AParcelamento, IConnection& AConnection,
                              TRequestRef Req);
};
