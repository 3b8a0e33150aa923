#pragma once
#include <memory>

#include "esfinge/EsfingeRemessaCancelItensModel.hpp"
#include "generic_api/BaseDAO.hpp"

class TRequestContent;

// ESFINGE_REMESSA_CANCEL_ITENS on the generic table API, and what the cancellation job reads
// and writes of it.
class TEsfingeRemessaCancelItensDAOClass
    : public TBaseDAO<TEsfingeRemessaCancelItensModelClass,
                      TEsfingeRemessaCancelItensArrayListClass> {
public:
    using TBaseDAO::TBaseDAO;
    // The item of the query's "id" (required) whose request has no remittance yet, with the
    // request's justification: JUSTIFICATIVA, ID, ID_CANCELAMENTO, WS_PROTOCOLO.
    std::shared_ptr<IDataSet> getCancelamentoRemessa(TRequestContent& Req);
    void setIdRemessa(int AIdRemessa, int AId);
};
extern template class TBaseDAO<TEsfingeRemessaCancelItensModelClass,
                               TEsfingeRemessaCancelItensArrayListClass>;
