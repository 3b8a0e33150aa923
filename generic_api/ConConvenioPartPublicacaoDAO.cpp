#include "generic_api/ConConvenioPartPublicacaoDAO.hpp"

#include "generic_api/ConConvenioDAO.hpp"

template class TBaseDAO<TConConvenioPartPublicacaoModelClass,
                        TConConvenioPartPublicacaoArrayListClass>;

bool TConConvenioPartPublicacaoDAOClass::deleteByIdConvenio(int AId) {
    return TConConvenioDAOClass::DeleteChildRows(Connection(), "CON_CONVENIO_PART_PUBLICACAO", AId);
}
