#pragma once
#include <memory>

#include "generic_api/BaseDAO.hpp"
#include "planning_tables/PpaAcoesModel.hpp"

extern template class TBaseDAO<TPpaAcoesModelClass, TPpaAcoesArrayListClass>;

// The generic data access of PPA_ACOES; the e-Sfinge exports add their queries and stamps here.
// The plan documents cover every entity of the database: their queries select by exercise (and
// programme or action) only, AEntCodigo is not used; an action is unsent while ID_REMESSA is
// null.
class TPpaAcoesDAOClass : public TBaseDAO<TPpaAcoesModelClass, TPpaAcoesArrayListClass> {
public:
    using TBaseDAO::TBaseDAO;

    // The multi-year plan: the programmes of the exercise's unsent actions with a value (for
    // 2025 also in the fourth year), their actions, an action's markers, its goal and the
    // goal's yearly targets over the plan's years.
    std::shared_ptr<IDataSet> getPPAPrograma(int AexeAno, int AEntCodigo);
    std::shared_ptr<IDataSet> getPPAProgramaAcoes(int AexeAno, int AEntCodigo, int AprogramaID);
    std::shared_ptr<IDataSet> getPPATemasTransversais(int AexeAno, int AEntCodigo, int ATipoAcao,
                                                      int AAcaoID);
    std::shared_ptr<IDataSet> getPPAProgramaAcoesMetas(int AexeAno, int AEntCodigo, int ATipoAcao,
                                                       int AAcaoID);
    std::shared_ptr<IDataSet> getPPAPeriodosAcoesMetas(int AexeAno, int AEntCodigo, int ATipoAcao,
                                                       int AAcaoID);
    // Stamps the exercise's unsent opening, hearings, programmes and actions and the unsent
    // plan laws up to the exercise, one statement each.
    void setIdRemessa(int AIdRemessa, int AexeAno, int AEntCodigo);

    // The alteration of the plan: the same sections flat, each row with its kind of change
    // (STATUS_ALTERACAO, 0 for none).
    std::shared_ptr<IDataSet> getPPAAlteracaoPrograma(int AexeAno, int AEntCodigo);
    std::shared_ptr<IDataSet> getPPAAlteracaoProgramaAcoes(int AexeAno, int AEntCodigo);
    std::shared_ptr<IDataSet> getPPAAlteracaoTemasTransversais(int AexeAno, int AEntCodigo);
    std::shared_ptr<IDataSet> getPPAAlteracaoProgramaAcoesMetas(int AexeAno, int AEntCodigo);
    std::shared_ptr<IDataSet> getPPAAlteracaoMetasPeriodoAcao(int AexeAno, int AEntCodigo);
    // As setIdRemessa, with the plan-alteration laws (natures 14 and 15).
    void setIdRemessaAlteracao(int AIdRemessa, int AexeAno, int AEntCodigo);

private:
    std::shared_ptr<IDataSet> Open(const std::string& ASql, int AexeAno, int AKey = 0);
    void Stamp(int AIdRemessa, int AexeAno, const char* ALaws);
};
