/*
 * Builds the participants' list, filling gaps from the creditor, and deletes an agreement's
 * participants through the shared child delete.
 */
#include "generic_api/ConConvenioParticipanteDAO.hpp"

#include "generic_api/ConConvenioDAO.hpp"

template class TBaseDAO<TConConvenioParticipanteModelClass, TConConvenioParticipanteArrayListClass>;

namespace ConConvenioParticipanteDAODetail {

// A null participation also reads as "02 - Convenente", since a null never equals 1 and falls to
// the ELSE.
constexpr const char* kTipo =
    "CASE WHEN LP.TIPO_PARTICIPACAO = 1 THEN '01 - Concedente' ELSE '02 - Convenente' END";

// A stored column through the table's alias; the display fields through the lookup's column.
std::string ColumnOf(const TModelField& AField) {
    // A WHERE cannot use the alias TIPO of its own SELECT, so the filter repeats the whole
    // expression.
    if (AField.Column == "tipo")
        return kTipo;
    return "LP." + AField.Column;
}

}  // namespace ConConvenioParticipanteDAODetail

std::string TConConvenioParticipanteDAOClass::doGetSelectList() {
    using namespace ConConvenioParticipanteDAODetail;
    BindListValue("CONVENIO_ENTIDADE", TConConvenioDAOClass::EntityOf(getHashCode()));
    const std::string where =
        TConConvenioDAOClass::OwnAgreementWhere(FilterInside(ColumnOf), "LP.ID_CONVENIO");
    // The creditor's value is used only where the participant's own is null: CRE_CPF when
    // CRE_PESSOA is 'F', otherwise CRE_CNPJ. The LEFT JOIN keeps participants without a creditor.
    return " SELECT  TMP.* FROM ( SELECT LP.ID, LP.COD_UG, LP.ID_CONVENIO, LP.CRE_CODIGO,"
           " COALESCE(LP.CPF_CNPJ, CASE WHEN CC.CRE_PESSOA = 'F' THEN CC.CRE_CPF"
           " ELSE CC.CRE_CNPJ END) CPF_CNPJ,"
           " COALESCE(LP.NOME_PARTICIPANTE, CC.CRE_NOME) NOME_PARTICIPANTE,"
           " LP.TIPO_PARTICIPACAO, " +
           std::string(kTipo) +
           " TIPO, LP.CONV_VALORPARTICIPACAO, LP.CONV_PERCPARTICIPACAO, LP.ID_REMESSA,"
           " LP.WS_PROTOCOLO"
           " FROM CON_CONVENIO_PARTICIPANTE LP"
           " LEFT JOIN CON_CREDOR CC ON LP.CRE_CODIGO = CC.CRE_CODIGO" +
           where + " ) AS TMP ";
}

bool TConConvenioParticipanteDAOClass::deleteByIdConvenio(int AId) {
    return TConConvenioDAOClass::DeleteChildRows(Connection(), "CON_CONVENIO_PARTICIPANTE", AId);
}
