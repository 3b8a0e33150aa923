/*
 * Limits the segment list by the exercise found in the request's context.
 */
#include "generic_api/TiTipoSegmentoDAO.hpp"

#include "server/core/KvDadosCompetencia.hpp"

template class TBaseDAO<TTiTipoSegmentoModelClass, TTiTipoSegmentoArrayListClass>;

std::string TTiTipoSegmentoDAOClass::doGetSelectList() {
    TKvDadosCompetencia context = ContextOf(getHashCode());
    // With exercise 2024, rows of 2023 and 2024 are listed and those of 2025 are not.
    BindListValue("EXERCICIO", context.exercicio);
    return " SELECT CODIGO, EXE_ANO, DESCRICAO FROM TI_TIPO_SEGMENTO"
           " WHERE EXE_ANO <= :EXERCICIO ";
}
