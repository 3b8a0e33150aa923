#pragma once
#include <string>

#include "generic_api/BaseDAO.hpp"
#include "generic_api/ConConvenioPartPublicacaoModel.hpp"

extern template class TBaseDAO<TConConvenioPartPublicacaoModelClass,
                               TConConvenioPartPublicacaoArrayListClass>;

class TConConvenioPartPublicacaoDAOClass
    : public TBaseDAO<TConConvenioPartPublicacaoModelClass,
                      TConConvenioPartPublicacaoArrayListClass> {
public:
    using TBaseDAO::TBaseDAO;

    // The generated SELECT of every column, of the request's entity's agreements alone.
    std::string doGetSelectList() override;
    // Deletes every row of the agreement AId (above 0; raises "ID de exclusão não informado."
    // otherwise) in the connection's transaction; true when a row went.
    bool deleteByIdConvenio(int AId);
};
