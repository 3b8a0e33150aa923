#pragma once
#include <memory>

#include "framework/Connection.hpp"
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

    // The budget alteration (decrees of additional credit of one group ANdecreto2). A decree's
    // kind is 5 for DEC_TIPO 2, 5, 6 and 7 and 1 for the others; the lists read one kind only.
    // The header: one row per kind (ATipoDecreto 0: every kind) of the group's unsent decrees
    // with an authorising law.
    std::shared_ptr<IDataSet> getLOALeiOrcamentoAlteracao(int AexeAno, int ANdecreto2,
                                                          int ATipoDecreto);
    // The changed appropriations of the unsent decrees, summed per kind of change and line.
    std::shared_ptr<IDataSet> getLOAAltrecaoOrcamentaria(int AId, int AexeAno, int AMes,
                                                         int ATipoDecreto);
    // The sources of the credit with their amounts.
    std::shared_ptr<IDataSet> getLOAFontesRecursosAlteracao(int AId, int AexeAno, int AMes,
                                                            int ATipoDecreto);
    // What the alteration creates: the projects and activities, the cross-cutting themes of
    // their actions and (through decrees of month AMes) the budget units, read from budget lines
    // not yet sent whose project/activity or organ has no sent line.
    std::shared_ptr<IDataSet> getLOAProjetosAtividadesAlteracao(int AId, int AexeAno, int AMes,
                                                                int ATipoDecreto);
    std::shared_ptr<IDataSet> getLOATemasTranversaisAlteracao(int AexeAno, int AId, int AMes,
                                                              int ATipoDecreto);
    std::shared_ptr<IDataSet> getLOAUnidadesOrcamentariasAlteracao(int AId, int AexeAno, int AMes,
                                                                   int ATipoDecreto);
    // The group's publications (rows with an address), with the communication type's code.
    std::shared_ptr<IDataSet> getLOAPublicidadesAlteracao(int AId, int AexeAno, int AMes,
                                                          int ATipoDecreto);
    // Stamps the group's unsent decrees of the kind, then the budget lines their supplements
    // created (no value fixed by the budget law). Each statement stands alone; a failure of
    // either is raised.
    void setIdRemessaAlteracaoLOA(int AIdRemessa, int AexeAno, int ADecreto, int ATipoDecreto);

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
