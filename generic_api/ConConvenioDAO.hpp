#pragma once
#include <string_view>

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

    // The display text of a classification joined as TTC in the child lists, "03 - Edital": the
    // code padded to two digits (never cut: 123 stays "123"); null when the join found no row.
    static constexpr const char* kCodeAndDescription =
        "CASE WHEN TTC.CODIGO BETWEEN 0 AND 9 THEN '0' || TTC.CODIGO"
        " ELSE CAST(TTC.CODIGO AS VARCHAR(11)) END || ' - ' || TTC.DESCRICAO";
};
