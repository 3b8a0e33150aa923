/*
 * Instantiates the modality DAO's base and supplies a select limited to one state version.
 */
#include "generic_api/TiModalidadeLicitacaoDAO.hpp"

#include "framework/ClientData.hpp"

template class TBaseDAO<TTiModalidadeLicitacaoModelClass, TTiModalidadeLicitacaoArrayListClass>;

std::string TTiModalidadeLicitacaoDAOClass::doGetSelectList() {
    // No state version binds null, which equals no row.
    const std::string state = TLibFunctions::getVersaoEstado();
    // The bound name must match the :VERSAO_ESTADO marker in the text returned below.
    BindListValue("VERSAO_ESTADO", state.empty() ? TFieldValue() : TFieldValue(state));
    return " SELECT MLIC_CODIGO, MLIC_DESCRICAO, VERSAO_ESTADO, MLICR_CODIGO"
           " FROM TI_MODALIDADE_LICITACAO WHERE VERSAO_ESTADO = :VERSAO_ESTADO ";
}
