#pragma once
#include <string>

#include "generic_api/BaseDAO.hpp"
#include "generic_api/ConConvenioParticipanteModel.hpp"

extern template class TBaseDAO<TConConvenioParticipanteModelClass,
                               TConConvenioParticipanteArrayListClass>;

class TConConvenioParticipanteDAOClass
    : public TBaseDAO<TConConvenioParticipanteModelClass, TConConvenioParticipanteArrayListClass> {
public:
    using TBaseDAO::TBaseDAO;

    // The participants with the creditor's document and name where they have none of their own,
    // and "tipo": "01 - Concedente" for participation 1, "02 - Convenente" for any other.
    // The filter stands inside, on the columns of the table and its lookup.
    std::string doGetSelectList() override;
    // Deletes every row of the agreement AId (above 0; raises "ID de exclusão não informado."
    // otherwise) in the connection's transaction; true when a row went.
    bool deleteByIdConvenio(int AId);
};
