#include "generic_api/ConConvenioUnidadeGestoraDAO.hpp"

#include "generic_api/ConConvenioDAO.hpp"

template class TBaseDAO<TConConvenioUnidadeGestoraModelClass,
                        TConConvenioUnidadeGestoraArrayListClass>;

namespace ConConvenioUnidadeGestoraDAODetail {

// A stored column through the table's alias; the display fields through the lookup's column.
std::string ColumnOf(const TModelField& AField) {
    if (AField.Column == "nome_ug")
        return "ESF.NOME_UG";
    return "CUG." + AField.Column;
}

}  // namespace ConConvenioUnidadeGestoraDAODetail

std::string TConConvenioUnidadeGestoraDAOClass::doGetSelectList() {
    using namespace ConConvenioUnidadeGestoraDAODetail;
    BindListValue("CONVENIO_ENTIDADE", TConConvenioDAOClass::EntityOf(getHashCode()));
    const std::string where =
        TConConvenioDAOClass::OwnAgreementWhere(FilterInside(ColumnOf), "CUG.ID_CONVENIO");
    return " SELECT  TMP.* FROM ( SELECT CUG.ID, CUG.ID_CONVENIO, CUG.COD_UG, CUG.ID_REMESSA, "
           "ESF.NOME_UG"
           " FROM CON_CONVENIO_UNIDADE_GESTORA CUG"
           " LEFT JOIN ESFINGE_CONFIG ESF ON ESF.COD_UG = CUG.COD_UG" +
           where + " ) AS TMP ";
}

bool TConConvenioUnidadeGestoraDAOClass::deleteByIdConvenio(int AId) {
    return TConConvenioDAOClass::DeleteChildRows(Connection(), "CON_CONVENIO_UNIDADE_GESTORA", AId);
}
