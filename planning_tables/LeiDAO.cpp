#include "planning_tables/LeiDAO.hpp"

#include <stdexcept>

template class TBaseDAO<TLeiModelClass, TLeiArrayListClass>;

std::shared_ptr<IDataSet> TLeiDAOClass::getLeiAlteracaoPPA(int AexeAno) {
    auto rows = Connection().GetDataSet(
        "SELECT DISTINCT L.ID, PA.LEI, PA.LEI_ANO, L.DESCRICAO, PA.AB_INICIO,"
        " L.ARQ_REPOSITORIO, L.LEI_MODULO, L.SEQ_ARQUIVO"
        " FROM PPA_ABERTURA PA JOIN LEI_ALTERACAOPPA L ON PA.LEI = L.LEI_NLEI"
        " AND PA.LEI_ANO = L.LEI_ANO"
        " WHERE PA.ATIVO = 'S' AND L.LEI_NATUREZA IN (14, 15) AND PA.EXE_ANO = :EXE_ANO",
        false);
    rows->addParameter("EXE_ANO", TFieldValue(AexeAno)).open();
    return rows;
}
