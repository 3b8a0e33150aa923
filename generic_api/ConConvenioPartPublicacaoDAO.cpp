/*
 * Limits the generated list to the entity's agreements and deletes one agreement's pairs through
 * the shared child delete.
 */
#include "generic_api/ConConvenioPartPublicacaoDAO.hpp"

#include "generic_api/ConConvenioDAO.hpp"

template class TBaseDAO<TConConvenioPartPublicacaoModelClass,
                        TConConvenioPartPublicacaoArrayListClass>;

std::string TConConvenioPartPublicacaoDAOClass::doGetSelectList() {
    BindListValue("CONVENIO_ENTIDADE", TConConvenioDAOClass::EntityOf(getHashCode()));
    // The column carries the full table name, so the subquery compares the outer row's agreement.
    return TBaseDAO::doGetSelectList() + " WHERE " +
           TConConvenioDAOClass::OwnAgreementCondition("CON_CONVENIO_PART_PUBLICACAO.ID_CONVENIO");
}

bool TConConvenioPartPublicacaoDAOClass::deleteByIdConvenio(int AId) {
    return TConConvenioDAOClass::DeleteChildRows(Connection(), "CON_CONVENIO_PART_PUBLICACAO", AId);
}
