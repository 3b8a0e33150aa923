#pragma once
#include <string>

#include "generic_api/BaseDAO.hpp"
#include "generic_api/TiModalidadeLicitacaoModel.hpp"

extern template class TBaseDAO<TTiModalidadeLicitacaoModelClass,
                               TTiModalidadeLicitacaoArrayListClass>;

class TTiModalidadeLicitacaoDAOClass
    : public TBaseDAO<TTiModalidadeLicitacaoModelClass, TTiModalidadeLicitacaoArrayListClass> {
public:
    using TBaseDAO::TBaseDAO;

    // Only the modalities of the installation's state version (INFO_CLIENTE); none while the
    // installation has no state version. Saves and deletes reach every state version.
    std::string doGetSelectList() override;
};
