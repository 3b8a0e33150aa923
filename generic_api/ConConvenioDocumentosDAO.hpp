#pragma once
#include <string>

#include "generic_api/BaseDAO.hpp"
#include "generic_api/ConConvenioDocumentosModel.hpp"

extern template class TBaseDAO<TConConvenioDocumentosModelClass,
                               TConConvenioDocumentosArrayListClass>;

class TConConvenioDocumentosDAOClass
    : public TBaseDAO<TConConvenioDocumentosModelClass, TConConvenioDocumentosArrayListClass> {
public:
    using TBaseDAO::TBaseDAO;

    // The documents with "descricao": the nature's code, two digits at least, " - " and its
    // description (null for a nature TI_NATUREZA_ARQUIVO lacks).
    // The filter stands inside, on the columns of the table and its lookup.
    std::string doGetSelectList() override;
    // Deletes every row of the agreement AId (above 0; raises "ID de exclusão não informado."
    // otherwise) in the connection's transaction; true when a row went.
    bool deleteByIdConvenio(int AId);
};
