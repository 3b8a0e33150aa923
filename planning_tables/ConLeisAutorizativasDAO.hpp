#pragma once
#include <memory>

#include "generic_api/BaseDAO.hpp"
#include "planning_tables/ConLeisAutorizativasModel.hpp"

extern template class TBaseDAO<TConLeisAutorizativasModelClass,
                               TConLeisAutorizativasArrayListClass>;

// The generic data access of CON_LEIS_AUTORIZATIVAS; the e-Sfinge exports add their queries and
// stamps here.
//
// The annual budget law (LOA) export is consolidated: its queries and its stamp filter by the
// exercise only (AEntCodigo takes part in no statement), so one document carries every entity's
// budget of the year. The budget parts read only rows whose ID_REMESSA is still null.
class TConLeisAutorizativasDAOClass
    : public TBaseDAO<TConLeisAutorizativasModelClass, TConLeisAutorizativasArrayListClass> {
public:
    using TBaseDAO::TBaseDAO;

    // The exercise's budget law (nature 5 with its management condition), one row whatever
    // its stamp, with the year and two-digit month of its date.
    std::shared_ptr<IDataSet> getLOALeiOrcamento(int AexeAno);
    // The yearly appropriations (month 99) summed per type, unit, action, nature and destination.
    std::shared_ptr<IDataSet> getLOAFontesRecursos(int AexeAno, int AEntCodigo);
    // The yearly revenue forecasts summed per deduction kind, code, destination and budget unit.
    std::shared_ptr<IDataSet> getLOAPrevisaoReceitas(int AexeAno, int AEntCodigo);
    // The actions of the active appropriations with their function and project or activity.
    std::shared_ptr<IDataSet> getLOAProjetosAtividades(int AexeAno, int AEntCodigo);
    // The cross-cutting themes of one action (PPA_ACOES.ID).
    std::shared_ptr<IDataSet> getLOATemasTranversais(int AexeAno, int AEntCodigo, int AIdAcao);
    // The units with appropriations, and one unit per entity that has only revenue.
    std::shared_ptr<IDataSet> getLOAUnidadesOrcamentarias(int AexeAno, int AEntCodigo);
    // Stamps the exercise's unstamped revenue, appropriations, yearly forecasts and
    // appropriations, budget-law hearings and budget laws (module 3), one statement after the
    // other, with no transaction of its own.
    void setIdRemessa(int AIdRemessa, int AexeAno, int AEntCodigo);
};
