#pragma once
#include <string>
#include <vector>

#include "generic_api/BaseDAO.hpp"
#include "planning_tables/TiComponentesLrfModel.hpp"

extern template class TBaseDAO<TTiComponentesLrfModelClass, TTiComponentesLrfArrayListClass>;

// The catalogue's list is the entry form of a fiscal-management record: the components of the
// query's "poder" (required) and "bimestre" (required, 1 to 6; not a number counts as 1) whose
// codes the bimester's set for that power holds, each with the value the record of the query's
// "idGestaoFiscal" stores for it (0 when that record has none, or without a record). Ordered by
// code unless the query orders. Saves and deletes edit the catalogue itself.
class TTiComponentesLrfDAOClass
    : public TBaseDAO<TTiComponentesLrfModelClass, TTiComponentesLrfArrayListClass> {
public:
    using TBaseDAO::TBaseDAO;

    std::string doGetSelectList() override;
    std::string doGetDefaultOrder() override { return " ORDER BY TMP.CODIGO "; }

    // The component codes of a bimester (1 to 6) for the legislature ("LG") or for every other
    // power; empty outside 1 to 6.
    static const std::vector<int>& CodesOf(int ABimestre, bool ALegislativo);
};
