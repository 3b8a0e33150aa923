#pragma once
#include <memory>
#include <string>

#include "esfinge/EsfingeEmpenhoCorrecaoModel.hpp"
#include "generic_api/BaseDAO.hpp"

class TRequestContent;

// ESFINGE_EMPENHO_CORRECAO on the generic table API, and what the correction's send reads and
// writes of it.
class TEsfingeEmpenhoCorrecaoDAOClass
    : public TBaseDAO<TEsfingeEmpenhoCorrecaoModelClass, TEsfingeEmpenhoCorrecaoArrayListClass> {
public:
    using TBaseDAO::TBaseDAO;
    // The remittance column of a kind ("CONT", "LICIT", "CONV"); raises
    // "O tipo da correção é inválido." for any other.
    static std::string RemittanceColumn(const std::string& ATipo);
    // The correction of the query's "id" whose kind ("tipo") is not yet reported, with its
    // commitment's budget unit (ORG_UNIDADE).
    std::shared_ptr<IDataSet> getCorrecaoEmpenho(TRequestContent& Req);
    void setIdRemessa(int AIdRemessa, int AId, int AexeAno, const std::string& ATipo);
};
extern template class TBaseDAO<TEsfingeEmpenhoCorrecaoModelClass,
                               TEsfingeEmpenhoCorrecaoArrayListClass>;
