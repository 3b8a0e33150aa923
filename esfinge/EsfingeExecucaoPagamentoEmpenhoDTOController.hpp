#pragma once
#include <memory>

class TRequestContent;
struct TTblProtocoloRequisicoes;

// The e-Sfinge export of a payment. A saved payment (one of a lot too) is handed to it through
// doSendCallBack; the send itself runs in a job child ("-esfinge <protocol> ... -t OPS"), which
// reads the payment by the query's "id" and "empano".
class TEsfingeExecucaoPagamentoEmpenhoDTOController {
public:
    // The export's own routes (none so far).
    static void Registry();
    // Records a request protocol of the snapshot (whose query holds the payment's "id" and
    // "empano") and starts the send as a job; returns the protocol row at once. The bearer
    // token is kept in the protocol row, never on the command line. Raises when the job
    // cannot be started.
    static std::shared_ptr<TTblProtocoloRequisicoes> doSendCallBack(const TRequestContent& req);
};
