#pragma once
#include "esfinge/EsfingeRemessaLogModel.hpp"
#include "generic_api/BaseDAO.hpp"

// ESFINGE_REMESSA_LOG on the generic table API, and the error log's own save.
class TEsfingeRemessaLogDAOClass
    : public TBaseDAO<TEsfingeRemessaLogModelClass, TEsfingeRemessaLogArrayListClass> {
public:
    using TBaseDAO::TBaseDAO;
    // One INSERT of the whole row, the two texts included, returning the new ID into the
    // model. Raises with the database's message.
    TEsfingeRemessaLogModelClass& doSaveLog();
};
extern template class TBaseDAO<TEsfingeRemessaLogModelClass, TEsfingeRemessaLogArrayListClass>;
