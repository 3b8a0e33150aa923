#include "generic_api/ConConvenioDAO.hpp"

#include <stdexcept>
#include <string>

template class TBaseDAO<TConConvenioModelClass, TConConvenioArrayListClass>;

bool TConConvenioDAOClass::DeleteChildRows(IConnection& AConnection, std::string_view AChildTable,
                                           int AIdConvenio) {
    if (AIdConvenio <= 0)
        throw std::invalid_argument("ID de exclusão não informado.");
    return AConnection.ExecuteSql(
               "DELETE FROM " + std::string(AChildTable) + " WHERE ID_CONVENIO = :ID_CONVENIO",
               {TFieldValue(AIdConvenio)}) > 0;
}
