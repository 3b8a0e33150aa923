#pragma once
#include <string>

#include "generic_api/BaseDAO.hpp"
#include "generic_api/ConConvenioUnidadeGestoraModel.hpp"

extern template class TBaseDAO<TConConvenioUnidadeGestoraModelClass,
                               TConConvenioUnidadeGestoraArrayListClass>;

class TConConvenioUnidadeGestoraDAOClass
    : public TBaseDAO<TConConvenioUnidadeGestoraModelClass,
                      TConConvenioUnidadeGestoraArrayListClass> {
public:
    using TBaseDAO::TBaseDAO;

    // The units with their names from ESFINGE_CONFIG (empty when it lacks the code).
    // The filter stands inside, on the columns of the table and its lookup.
    std::string doGetSelectList() override;
    // Deletes every row of the agreement AId (above 0; raises "ID de exclusão não informado."
    // otherwise) in the connection's transaction; true when a row went.
    bool deleteByIdConvenio(int AId);
};
