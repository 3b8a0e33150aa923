#include "generic_api/ConRequisicaoDAO.hpp"

#include "server/core/KvDadosCompetencia.hpp"

template class TBaseDAO<TConRequisicaoModelClass, TConRequisicaoArrayListClass>;

std::string TConRequisicaoDAOClass::doGetSelectList() {
    TKvDadosCompetencia context = ContextOf(getHashCode());
    BindListValue("REQUISICAO_ENTIDADE", context.entidade);
    return TBaseDAO::doGetSelectList() + " WHERE ENT_CODIGO = :REQUISICAO_ENTIDADE";
}
