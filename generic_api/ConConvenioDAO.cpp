#include "generic_api/ConConvenioDAO.hpp"

#include <stdexcept>
#include <string>

#include "server/core/KvDadosCompetencia.hpp"

template class TBaseDAO<TConConvenioModelClass, TConConvenioArrayListClass>;

std::string TConConvenioDAOClass::doGetSelectList() {
    TKvDadosCompetencia context;
    GetDadosCompetencia(getHashCode(), context);
    BindListValue("CONVENIO_ENTIDADE", context.entidade);
    return TBaseDAO::doGetSelectList() + " WHERE ENT_CODIGO = :CONVENIO_ENTIDADE";
}

bool TConConvenioDAOClass::DeleteChildRows(IConnection& AConnection, std::string_view AChildTable,
                                           int AIdConvenio) {
    if (AIdConvenio <= 0)
        throw std::invalid_argument("ID de exclusão não informado.");
    return AConnection.ExecuteSql(
               "DELETE FROM " + std::string(AChildTable) + " WHERE ID_CONVENIO = :ID_CONVENIO",
               {TFieldValue(AIdConvenio)}) > 0;
}
