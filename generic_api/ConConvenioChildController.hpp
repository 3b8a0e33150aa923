#pragma once
#include <string>

#include "generic_api/BaseController.hpp"
#include "generic_api/ConConvenioDAO.hpp"
#include "server/core/KvDadosCompetencia.hpp"

// The generic routes of a child table of the agreements (its rows keyed by ID_CONVENIO): the rows
// are their agreement's entity's, as the agreements are the request's entity's. The list reads
// the rows of the entity's agreements alone (the DAO's doGetSelectList adds
// TConConvenioDAOClass::OwnAgreementCondition); a save whose "idConvenio" names another entity's
// agreement is refused ("O convênio N não pertence à entidade E."), and so is, whole and before
// anything goes, a delete whose condition takes in a row of one.
template <typename TController, typename TArrayList, typename TModel, typename TDAO>
class TConConvenioChildController : public TBaseController<TController, TArrayList, TModel, TDAO> {
public:
    static void BeforeSave(THorseRequest& req, TModel& AModel, IConnection& AConnection) {
        TConConvenioDAOClass::RequireOwnAgreement(AConnection, AModel.Fid_convenio,
                                                  RequestEntity(req));
    }

    static void BeforeDelete(THorseRequest& req, IConnection& AConnection) {
        // The same condition the delete runs with; the generic check refused an empty one.
        TConConvenioDAOClass::RequireOwnChildRows(
            AConnection, TModel::ModelTable().TableName->TableName,
            TGenericDAO::FilterCondition(TModel::ModelTable(), req), RequestEntity(req));
    }

private:
    static int RequestEntity(THorseRequest& req) {
        TKvDadosCompetencia context = ContextOf(req);
        return context.entidade;
    }
};
