#pragma once
#include <memory>
#include <string>

#include "esfinge/EsfingeListEventosDAO.hpp"
#include "generic_api/BaseController.hpp"

class TRequestContent;
struct TTblProtocoloRequisicoes;

// "api/v2/torvane/contabil/esfinge_list_eventos": the pending e-Sfinge events grouped by kind,
// GET "/enviar/:codigoUG" that starts a send job, and the child-side entry of every "-esfinge"
// job, which hands the type code to the sender of its kind of record.
class TEsfingeListEventosControllerClass final
    : public TBaseController<TEsfingeListEventosControllerClass, TEsfingeListEventosArrayListClass,
                             TEsfingeListEventosModelClass, TEsfingeListEventosDAOClass> {
public:
    static void Registry();
    static void doSend(THorseRequest& Req, THorseResponse& Res);
    // The type code of the query "tipo": 0 (or no number) "AOC", 1 and 2 "EXE", 3 "LNC", 4
    // "CAR", any other number its trimmed text.
    static std::string TypeCodeOf(const std::string& ATipo);
    static std::shared_ptr<TTblProtocoloRequisicoes> doSendCallBack(THorseRequest& req);
    // The job: one send, or a batch over the pending list ("EXE", "AOC", "CAR"). A batch ends
    // with 2 "Processo finalizado" when every record went, or 4 with the failed records' "erros"
    // (result false); an empty batch ends with 2. A code no sender takes ends with 4.
    static TReturnError doSendProtocolo(IConnection& Aconnection, TRequestContent& ARequest,
                                        const std::string& AidProtocol,
                                        const std::string& AEventoAbrev);

private:
    // Sends one record through the sender of its code; false when no sender takes the code.
    // A sender that raises counts as a failed send (protocol 4 with its message).
    static bool doSendByEvento(IConnection& Aconnection, TRequestContent& ARequest,
                               const std::string& AidProtocol, const std::string& AEventoAbrev,
                               TReturnError& AResult);
};
extern template class TBaseController<TEsfingeListEventosControllerClass,
                                      TEsfingeListEventosArrayListClass,
                                      TEsfingeListEventosModelClass, TEsfingeListEventosDAOClass>;
