#include "planning_tables/PpaAcoesMetasRealizadasDAO.hpp"

#include <stdexcept>

template class TBaseDAO<TPpaAcoesMetasRealizadasModelClass, TPpaAcoesMetasRealizadasArrayListClass>;

std::shared_ptr<IDataSet> TPpaAcoesMetasRealizadasDAOClass::getMetaFisicaRealizadaDTO(int AExercicio) {
    auto rows = Connection().GetDataSet(
        "SELECT AMR.ID, AMR.ID_ACAO, AMR.AC_CODIGO, AMR.VALOR_META, AMR.META_REALIZADA,"
        " AMR.ID_REMESSA, PPA.TIPO_ACAO, TUM.UNMED_DESCRICAO"
        " FROM PPA_ACOES_METAS_REALIZADAS AMR"
        " JOIN PPA_ACOES PPA ON AMR.ID_ACAO = PPA.ID"
        " JOIN PPA_PRODUTO PP ON PP.ID = PPA.ID_PRODUTO"
        " JOIN TI_UNIDADE_MEDIDA TUM ON TUM.UNMED_CODIGO = PP.PROD_UNIDADE"
        " WHERE AMR.EXE_ANO = :EXE_ANO AND COALESCE(AMR.ID_REMESSA, 0) = 0",
        false);
    rows->addParameter("EXE_ANO", TFieldValue(AExercicio)).open();
    return rows;
}

void TPpaAcoesMetasRealizadasDAOClass::setIdRemessa(int AIdRemessa, int AExercicio, int) {
    Connection().ExecuteSql(
        "UPDATE PPA_ACOES_METAS_REALIZADAS P SET P.ID_REMESSA = ?"
        " WHERE P.EXE_ANO = ? AND COALESCE(P.ID_REMESSA, 0) = 0",
        {TFieldValue(AIdRemessa), TFieldValue(AExercicio)});
}
