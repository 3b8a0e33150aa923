#pragma once
#include <string>
#include <string_view>

#include "framework/RequestRef.hpp"
#include "generic_api/BaseDAO.hpp"
#include "generic_api/ConConvenioModel.hpp"

extern template class TBaseDAO<TConConvenioModelClass, TConConvenioArrayListClass>;

// The agreements' list is the generated SELECT of every column, of the request's entity alone.
class TConConvenioDAOClass : public TBaseDAO<TConConvenioModelClass, TConConvenioArrayListClass> {
public:
    using TBaseDAO::TBaseDAO;

    // Another entity's agreements are neither listed nor found by the detail.
    std::string doGetSelectList() override;

    // Deletes the rows of the agreement AIdConvenio from one of its child tables
    // (CON_CONVENIO_*), in whatever transaction AConnection has open; true when a row went.
    // An id of 0 or below raises "ID de exclusão não informado." before the database is asked.
    static bool DeleteChildRows(IConnection& AConnection, std::string_view AChildTable,
                                int AIdConvenio);

    // The child tables are their agreement's entity's. "O convênio N não pertence à entidade
    // E.": the refusal of another entity's agreement, on the agreements and on their children.
    static std::string NotOwned(int AIdConvenio, int AEntity);
    // The request's entity, the one whose agreements a list reads.
    static int EntityOf(TRequestRef ARequest);
    // The condition that the agreement AIdColumn names is the list's entity's, whose code the
    // list binds as ":CONVENIO_ENTIDADE" (BindListValue).
    static std::string OwnAgreementCondition(const std::string& AIdColumn);
    // A child list's own " WHERE <filter>" (FilterInside's, maybe empty) with that condition.
    static std::string OwnAgreementWhere(const std::string& AFilterWhere,
                                         const std::string& AIdColumn);
    // Raises NotOwned when the agreement AIdConvenio is another entity's than AEntity. An
    // agreement that does not exist (or no id) is left to the table's foreign key.
    static void RequireOwnAgreement(IConnection& AConnection, int AIdConvenio, int AEntity);
    // Raises NotOwned for the first agreement, of the rows of the child table AChildTable that
    // ACondition (a literal condition on its columns) selects, that is not AEntity's.
    static void RequireOwnChildRows(IConnection& AConnection, std::string_view AChildTable,
                                    const std::string& ACondition, int AEntity);

    // The display text of a classification joined as TTC in the child lists, "03 - Edital": the
    // code padded to two digits (never cut: 123 stays "123"); null when the join found no row.
    static constexpr const char* kCodeAndDescription =
        "CASE WHEN TTC.CODIGO BETWEEN 0 AND 9 THEN '0' || TTC.CODIGO"
        " ELSE CAST(TTC.CODIGO AS VARCHAR(11)) END || ' - ' || TTC.DESCRICAO";
};
