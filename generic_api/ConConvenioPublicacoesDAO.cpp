/*
 * Lists publications with their medium kind, turns the reopening text back into its stored letter
 * on save, and deletes by agreement. The list and doSave mirror each other, so a change to the
 * words shown in one needs the same change in the other.
 */
#include "generic_api/ConConvenioPublicacoesDAO.hpp"

#include "generic_api/ConConvenioDAO.hpp"

template class TBaseDAO<TConConvenioPublicacoesModelClass, TConConvenioPublicacoesArrayListClass>;

namespace ConConvenioPublicacoesDAODetail {

// A stored column through the table's alias; the display fields through the lookup's column.
std::string ColumnOf(const TModelField& AField) {
    if (AField.Column == "descricao")
        return "TTC.DESCRICAO";
    // The reopening is thus filtered by its stored letter, not by the word shown.
    return "LP." + AField.Column;
}

}  // namespace ConConvenioPublicacoesDAODetail

std::string TConConvenioPublicacoesDAOClass::doGetSelectList() {
    using namespace ConConvenioPublicacoesDAODetail;
    BindListValue("CONVENIO_ENTIDADE", TConConvenioDAOClass::EntityOf(getHashCode()));
    const std::string where =
        TConConvenioDAOClass::OwnAgreementWhere(FilterInside(ColumnOf), "LP.ID_CONVENIO");
    return " SELECT  TMP.* FROM ( SELECT LP.ID, LP.ID_CONVENIO, LP.ID_REMESSA, "
           "LP.ID_TIPO_COMUNICACAO,"
           " LP.DATA_PUBLICACAO, LP.DESCRICAO_VEICULO, LP.URL, " +
           std::string(TConConvenioDAOClass::kCodeAndDescription) +
           " DESCRICAO,"
           " CASE WHEN LP.REABERTURA_PRAZO = 'S' THEN 'Sim' ELSE 'Não' END REABERTURA_PRAZO"
           " FROM CON_CONVENIO_PUBLICACOES LP"
           " LEFT JOIN TI_TIPO_COMUNICACAO TTC ON LP.ID_TIPO_COMUNICACAO = TTC.ID" +
           where + " ) AS TMP ";
}

TModelBase& TConConvenioPublicacoesDAOClass::doSave() {
    // The reference changes the model itself, so the base save below writes the letter. The
    // comparison is exact: "S", "N", an empty text or "sim" goes on unchanged.
    std::string& reopening = getModel().Freabertura_prazo;
    if (reopening == "Sim")
        reopening = "S";
    else if (reopening == "Não")
        reopening = "N";
    return TBaseDAO::doSave();
}

bool TConConvenioPublicacoesDAOClass::deleteByIdConvenio(int AId) {
    return TConConvenioDAOClass::DeleteChildRows(Connection(), "CON_CONVENIO_PUBLICACOES", AId);
}
