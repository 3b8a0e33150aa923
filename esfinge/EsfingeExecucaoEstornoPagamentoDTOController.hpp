#pragma once
#include <memory>

class THorseRequest;
struct TTblProtocoloRequisicoes;

// The e-Sfinge export of a payment annulment. A saved annulment is handed to it through
// doSendCallBack; the send itself runs in a job child ("-esfinge <protocol> ... -t AOP"), which
// reads the annulment by the query's "id" and "empano" (TConPagamentoAnulDAO::
// getEstornoPagamentoDTO) and stamps its remittance (setIdRemessa).
class TEsfingeExecucaoEstornoPagamentoDTOController {
public:
    // The export's own routes (none so far).
    static void Registry();
    // Records a request protocol of Req (whose query holds the annulment's "id" and "empano")
    // and starts the send as a job; returns the protocol row at once. The bearer token is kept
    // in the protocol row, never on the command line. Raises when the job cannot be started.
    static std::shared_ptr<TTblProtocoloRequisicoes> doSendCallBack(THorseRequest& Req);
};
