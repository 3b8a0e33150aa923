#pragma once
#include <string>

#include "generic_api/BaseDAO.hpp"
#include "generic_api/ConRequisicaoModel.hpp"

extern template class TBaseDAO<TConRequisicaoModelClass, TConRequisicaoArrayListClass>;

// The requisitions' list is the generated SELECT of every column, of the request's entity alone.
class TConRequisicaoDAOClass
    : public TBaseDAO<TConRequisicaoModelClass, TConRequisicaoArrayListClass> {
public:
    using TBaseDAO::TBaseDAO;

    // Another entity's requisitions are not listed.
    std::string doGetSelectList() override;
};
