/*
 * Builds the documents' list with its nature lookup, and deletes an agreement's documents through
 * the shared child delete. The filter passes through ColumnOf because it stands inside the derived
 * table, where only the aliases LD and TTC are known.
 */
#include "generic_api/ConConvenioDocumentosDAO.hpp"

#include "generic_api/ConConvenioDAO.hpp"

template class TBaseDAO<TConConvenioDocumentosModelClass, TConConvenioDocumentosArrayListClass>;

namespace ConConvenioDocumentosDAODetail {

// A stored column through the table's alias; the display fields through the lookup's column.
std::string ColumnOf(const TModelField& AField) {
    // The filter sees the bare description: a row listed as "03 - Edital" is compared as "Edital".
    if (AField.Column == "descricao")
        return "TTC.DESCRICAO";
    return "LD." + AField.Column;
}

}  // namespace ConConvenioDocumentosDAODetail

std::string TConConvenioDocumentosDAOClass::doGetSelectList() {
    using namespace ConConvenioDocumentosDAODetail;
    // OwnAgreementWhere names this parameter with or without a filter.
    BindListValue("CONVENIO_ENTIDADE", TConConvenioDAOClass::EntityOf(getHashCode()));
    const std::string where =
        TConConvenioDAOClass::OwnAgreementWhere(FilterInside(ColumnOf), "LD.ID_CONVENIO");
    return " SELECT  TMP.* FROM ( SELECT LD.ID, LD.ID_CONVENIO, LD.ID_NATUREZA_ARQUIVO,"
           " LD.NOME_ARQUIVO, LD.URL, LD.ID_REMESSA, " +
           std::string(TConConvenioDAOClass::kCodeAndDescription) +
           " DESCRICAO"
           " FROM CON_CONVENIO_DOCUMENTOS LD"
           " LEFT JOIN TI_NATUREZA_ARQUIVO TTC ON LD.ID_NATUREZA_ARQUIVO = TTC.ID" +
           where + " ) AS TMP ";
}

bool TConConvenioDocumentosDAOClass::deleteByIdConvenio(int AId) {
    return TConConvenioDAOClass::DeleteChildRows(Connection(), "CON_CONVENIO_DOCUMENTOS", AId);
}
