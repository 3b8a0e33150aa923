#pragma once
#include <string>

#include "generic_api/BaseController.hpp"
#include "reports/legal/ConBgAplicacaoFundebDAO.hpp"

// "api/v2/torvane/contabil/con_bg_aplicacao_fundeb": the generic list, save and delete of the
// FUNDEB applications, all within the request's exercise and entity, and GET "/tipoAplicacao",
// the six application types (no connection, no request context).
class TConBgAplicacaoFundebController final
    : public TBaseController<TConBgAplicacaoFundebController, TConBgAplicacaoFundebArrayList,
                             TConBgAplicacaoFundebModel, TConBgAplicacaoFundebDAO> {
public:
    static void Registry();

    // The request's exercise and entity are the row's, whatever the body names (both are
    // matching columns: left to the body, a save would write another entity's row). A record
    // without an id is written with id 0, which the database replaces by a new number.
    static void BeforeSave(THorseRequest& req, TConBgAplicacaoFundebModel& AModel,
                           IConnection& AConnection);

    static void doListAplicacao(THorseRequest& Req, THorseResponse& Res);

    // The generic documentation, with the list's request-context headers and the types' route.
    static void registerSwagger(const std::string& ABasePath);
};
extern template class TBaseController<TConBgAplicacaoFundebController,
                                      TConBgAplicacaoFundebArrayList, TConBgAplicacaoFundebModel,
                                      TConBgAplicacaoFundebDAO>;
