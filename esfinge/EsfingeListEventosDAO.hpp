#pragma once
#include <memory>

#include "esfinge/EsfingeListEventosModel.hpp"
#include "generic_api/BaseDAO.hpp"

class TRequestContent;

// The pending e-Sfinge events of SP_ESFINGE_LIST_EVENTOS(entity, exercise, month, kind).
class TEsfingeListEventosDAOClass
    : public TBaseDAO<TEsfingeListEventosModelClass, TEsfingeListEventosArrayListClass> {
public:
    using TBaseDAO::TBaseDAO;
    // The kinds with their number of pending records; the query's "mes", "exercicio" and
    // "entidade" (whole numbers) replace the request context's, "tipo" gives the kind (0).
    std::string doGetSelectList() override;
    // The pending records one by one, ordered by kind, posting date and id, with the number of
    // records of their kind (QTD_EVENTOS): of the snapshot's context and its query "tipo"
    // (AFilter's "tipo" in the second form).
    std::shared_ptr<IDataSet> getListEventos(TRequestContent& Req);
    std::shared_ptr<IDataSet> getListEventos(TRequestContent& Req, const TQueryDict& AFilter);
};
extern template class TBaseDAO<TEsfingeListEventosModelClass, TEsfingeListEventosArrayListClass>;
