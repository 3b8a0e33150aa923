#include "generic_api/ConRequisicaoDAO.hpp"

#include "server/core/KvDadosCompetencia.hpp"

template class TBaseDAO<TConRequisicaoModelClass, TConRequisicaoArrayListClass>;

std::string TConRequisicaoDAOClass::doGetSelectList() {
    TKvDadosCompetencia context;
    GetDadosCompetencia(getHashCode(), context);
    BindListValue("REQUISICAO_ENTIDADE", context.entidade);
    return TBaseDAO::doGetSelectList() + " WHERE ENT_CODIGO = :REQUISICAO_ENTIDADE";
}
