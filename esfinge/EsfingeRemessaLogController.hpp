#pragma once
#include <string>

#include "esfinge/EsfingeRemessaLogDAO.hpp"
#include "generic_api/BaseController.hpp"

// "api/v2/torvane/contabil/esfinge_remessa_log": the log of failed e-Sfinge sends, and its
// writer, which every sender calls with its failure.
class TEsfingeRemessaLogControllerClass final
    : public TBaseController<TEsfingeRemessaLogControllerClass, TEsfingeRemessaLogArrayListClass,
                             TEsfingeRemessaLogModelClass, TEsfingeRemessaLogDAOClass> {
public:
    // The error entries of a failed send ({"path": AEvento, "message": ...}): the messages of
    // the service's answer when AErro is a JSON object, else AErro itself; and one log row
    // (written on AConnection) with the record's id and key, the event word, the messages and
    // AErro unchanged. Never raises: a failure is logged and the entries gathered so far are
    // given.
    static TReturnError getErroRemessaLog(int AId, const std::string& AChaveRegistro,
                                          const std::string& AEvento, const std::string& AErro,
                                          IConnection& AConnection, TRequestRef AReq);
};
extern template class TBaseController<TEsfingeRemessaLogControllerClass,
                                      TEsfingeRemessaLogArrayListClass,
                                      TEsfingeRemessaLogModelClass, TEsfingeRemessaLogDAOClass>;
