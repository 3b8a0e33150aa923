#pragma once
#include "domain/accounting/ConCcLancamentos.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

class TRequestContent;

// The bank postings served to the front-end under "api/v1/torvane/contabil/concclancamentos":
// the list, whether an account has postings, the save of one posting (a manual entry or
// another movement), ticking and the forecast date of one posting, the delete, and the start of
// the reconciliation job ("-conciliacaobancaria"), whose child calls doSaveConciliacao.
class TConCcLancamentosController {
public:
    static void Registry();
    // The reconciliation lot in the job's child: every item is checked first; when one is
    // refused nothing is written and the result carries every message (status false); otherwise
    // all items are written in one transaction. An empty lot writes nothing and fails with no
    // messages.
    static TReturnError doSaveConciliacao(const TRequestContent& Req,
                                          TConCcLancamentossDetalhesConciliacao& AModel,
                                          IConnection& Aconnection);
};

// The rules of a posting's save (the document type sets a non-manual posting's operation).
class THorseRequest;
TReturnError validaLancamento(TConCcLancamentos& AModel, THorseRequest& Req,
                              IConnection& AConnection);
