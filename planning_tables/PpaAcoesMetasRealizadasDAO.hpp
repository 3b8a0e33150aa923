#pragma once
#include <memory>

#include "generic_api/BaseDAO.hpp"
#include "planning_tables/PpaAcoesMetasRealizadasModel.hpp"

extern template class TBaseDAO<TPpaAcoesMetasRealizadasModelClass,
                               TPpaAcoesMetasRealizadasArrayListClass>;

// The generic data access of PPA_ACOES_METAS_REALIZADAS; the e-Sfinge exports add their queries and
// stamps here. A row is unsent while its ID_REMESSA is null or 0 (a save that leaves the member
// out writes 0).
class TPpaAcoesMetasRealizadasDAOClass
    : public TBaseDAO<TPpaAcoesMetasRealizadasModelClass, TPpaAcoesMetasRealizadasArrayListClass> {
public:
    using TBaseDAO::TBaseDAO;

    // The unsent achieved goals of the exercise with their action's kind and unit of measure.
    std::shared_ptr<IDataSet> getMetaFisicaRealizadaDTO(int AExercicio);
    // Stamps the exercise's unsent rows with the remittance id (AEntidade is not used: the
    // document covers every entity).
    void setIdRemessa(int AIdRemessa, int AExercicio, int AEntidade);
};
