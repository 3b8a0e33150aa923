#pragma once
#include <string>

#include "generic_api/BaseDAO.hpp"
#include "generic_api/ConConvenioPublicacoesModel.hpp"

extern template class TBaseDAO<TConConvenioPublicacoesModelClass,
                               TConConvenioPublicacoesArrayListClass>;

class TConConvenioPublicacoesDAOClass
    : public TBaseDAO<TConConvenioPublicacoesModelClass, TConConvenioPublicacoesArrayListClass> {
public:
    using TBaseDAO::TBaseDAO;

    // The publications with "descricao" of the medium kind as the documents have it, and
    // "reaberturaPrazo" as "Sim" for a stored 'S' and "Não" for anything else.
    // The filter stands inside, on the columns of the table and its lookup.
    std::string doGetSelectList() override;
    // A row the list answered carries "Sim" or "Não" for the deadline reopening: those store
    // as 'S' and 'N', so a listed row sent back keeps its meaning.
    TModelBase& doSave() override;
    // Deletes every row of the agreement AId (above 0; raises "ID de exclusão não informado."
    // otherwise) in the connection's transaction; true when a row went.
    bool deleteByIdConvenio(int AId);
};
