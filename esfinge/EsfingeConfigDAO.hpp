#pragma once
#include <string>
#include <vector>

#include "esfinge/EsfingeConfigModel.hpp"
#include "generic_api/BaseDAO.hpp"

// One table and a condition on its rows, for the generic stamping of a remittance id.
struct TRecIdRemessaDado {
    std::string table;
    std::string clausula;
};
using TRecIdRemessaDados = std::vector<TRecIdRemessaDado>;

// ESFINGE_CONFIG on the generic table API, and the generic stamping of remittance ids.
class TEsfingeConfigDAOClass
    : public TBaseDAO<TEsfingeConfigModelClass, TEsfingeConfigArrayListClass> {
public:
    using TBaseDAO::TBaseDAO;

    // For each element, in order: "UPDATE <table> SET ID_REMESSA = <id> WHERE ID_REMESSA IS NULL
    // AND <clause>" (a clause that already begins with AND keeps its own). Rows already stamped
    // are never changed. The tables and clauses are the program's own, never a request's. A
    // failing statement raises, and the elements after it are not run. AexeAno and AEntCodigo
    // take no part.
    void setIdRemessa(int AIdRemessa, int AexeAno, int AEntCodigo,
                      const TRecIdRemessaDados& ADados);
    // The statement of one element (for the tests of the AND rule).
    static std::string StampStatement(int AIdRemessa, const TRecIdRemessaDado& ADado);
};
extern template class TBaseDAO<TEsfingeConfigModelClass, TEsfingeConfigArrayListClass>;
