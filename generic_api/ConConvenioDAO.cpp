/*
 * Limits agreements and their child rows to one entity, either through a condition added to list
 * queries or through checks that throw. The condition names the parameter :CONVENIO_ENTIDADE, so a
 * list that uses it also binds that value. RequireOwnChildRows collects agreement ids and leaves
 * the comparison to RequireOwnAgreement. DeleteChildRows compares no entity itself, so a caller
 * that needs the check makes it first.
 */
#include "generic_api/ConConvenioDAO.hpp"

#include <stdexcept>
#include <string>

#include "server/core/KvDadosCompetencia.hpp"

template class TBaseDAO<TConConvenioModelClass, TConConvenioArrayListClass>;

std::string TConConvenioDAOClass::doGetSelectList() {
    BindListValue("CONVENIO_ENTIDADE", EntityOf(getHashCode()));
    // The condition is appended as plain text, so the base SELECT has to end without a WHERE of
    // its own.
    return TBaseDAO::doGetSelectList() + " WHERE ENT_CODIGO = :CONVENIO_ENTIDADE";
}

std::string TConConvenioDAOClass::NotOwned(int AIdConvenio, int AEntity) {
    return "O convênio " + std::to_string(AIdConvenio) + " não pertence à entidade " +
           std::to_string(AEntity) + ".";
}

int TConConvenioDAOClass::EntityOf(TRequestRef ARequest) {
    TKvDadosCompetencia context = ContextOf(ARequest);
    return context.entidade;
}

std::string TConConvenioDAOClass::OwnAgreementWhere(const std::string& AFilterWhere,
                                                    const std::string& AIdColumn) {
    // The 7 characters of kWhere are cut from the filter by length, so a filter must start with
    // exactly this text: " WHERE A = 1 OR B = 2" becomes " WHERE (A = 1 OR B = 2) AND EXISTS
    // (...)".
    static const std::string kWhere = " WHERE ";
    if (AFilterWhere.empty())
        return kWhere + OwnAgreementCondition(AIdColumn);
    // The filter's own condition stays whole: its ORs do not reach the entity's condition.
    return kWhere + "(" + AFilterWhere.substr(kWhere.size()) + ") AND " +
           OwnAgreementCondition(AIdColumn);
}

std::string TConConvenioDAOClass::OwnAgreementCondition(const std::string& AIdColumn) {
    // AIdColumn needs its table or alias: a bare name that CON_CONVENIO also has would bind to
    // OWN_CV, not to the outer row.
    return "EXISTS (SELECT 1 FROM CON_CONVENIO OWN_CV WHERE OWN_CV.ID = " + AIdColumn +
           " AND OWN_CV.ENT_CODIGO = :CONVENIO_ENTIDADE)";
}

void TConConvenioDAOClass::RequireOwnAgreement(IConnection& AConnection, int AIdConvenio,
                                               int AEntity) {
    if (AIdConvenio == kNullInt)
        return;
    std::shared_ptr<IDataSet> stored =
        AConnection.GetDataSet("SELECT ENT_CODIGO FROM CON_CONVENIO WHERE ID = :ID", false);
    stored->addParameter("ID", AIdConvenio).open();
    TClientDataSet& rows = stored->DataSet();
    // An agreement stored with a null entity is refused like another entity's.
    for (rows.First(); !rows.Eof(); rows.Next())
        if (rows.ValueByName("ENT_CODIGO").IsNull() ||
            rows.ValueByName("ENT_CODIGO").AsInteger() != AEntity)
            throw std::invalid_argument(NotOwned(AIdConvenio, AEntity));
}

void TConConvenioDAOClass::RequireOwnChildRows(IConnection& AConnection,
                                               std::string_view AChildTable,
                                               const std::string& ACondition, int AEntity) {
    // The condition names the child table's columns bare: the agreements are read apart.
    std::shared_ptr<IDataSet> named =
        AConnection.GetDataSet("SELECT DISTINCT ID_CONVENIO FROM " + std::string(AChildTable) +
                               " WHERE " + ACondition + " ORDER BY ID_CONVENIO");
    TClientDataSet& rows = named->DataSet();
    // Child rows of agreements 9, 4 and 4 give two checks, 4 and then 9; rows without an agreement
    // are passed over.
    for (rows.First(); !rows.Eof(); rows.Next())
        if (!rows.ValueByName("ID_CONVENIO").IsNull())
            RequireOwnAgreement(AConnection,
                                static_cast<int>(rows.ValueByName("ID_CONVENIO").AsInteger()),
                                AEntity);
}

bool TConConvenioDAOClass::DeleteChildRows(IConnection& AConnection, std::string_view AChildTable,
                                           int AIdConvenio) {
    if (AIdConvenio <= 0)
        throw std::invalid_argument("ID de exclusão não informado.");
    // An agreement without child rows gives false, which is no error.
    return AConnection.ExecuteSql(
               "DELETE FROM " + std::string(AChildTable) + " WHERE ID_CONVENIO = :ID_CONVENIO",
               {TFieldValue(AIdConvenio)}) > 0;
}
