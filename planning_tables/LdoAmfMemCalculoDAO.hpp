#pragma once
#include <memory>
#include <vector>

#include "generic_api/BaseDAO.hpp"
#include "planning_tables/LdoAmfMemCalculoModel.hpp"

extern template class TBaseDAO<TLdoAmfMemCalculoModelClass, TLdoAmfMemCalculoArrayListClass>;

// The generic data access of LDO_AMF_MEM_CALCULO; the e-Sfinge exports add their queries and stamps
// here. The guidelines law's queries read the exercise's rows of every entity (the document is
// consolidated): AEntCodigo is not used by any of them.
class TLdoAmfMemCalculoDAOClass
    : public TBaseDAO<TLdoAmfMemCalculoModelClass, TLdoAmfMemCalculoArrayListClass> {
public:
    using TBaseDAO::TBaseDAO;

    // The plan actions not yet sent with a guidelines law (ID_REMESSA_LDO null) whose four
    // yearly values sum above zero (in 2025 their fourth year too): ID_ACAO, CODIGOACAO.
    std::shared_ptr<IDataSet> getLDOAcoes(int AexeAno, int AEntCodigo);
    // The priority goal of one action: its goal and value of the plan year that the exercise is
    // (AC_META, AC_VALOR, UNMED_DESCRICAO); no row when the exercise is no year of the plan
    // opened for it. ATipoAcao is not used.
    std::shared_ptr<IDataSet> getLDOMetaPrioridade(int AexeAno, int AEntCodigo, int AAcaoID,
                                                   int ATipoAcao);
    // The fiscal goals the database computes (SP_LDO_META_FISCAL), those with a goal value.
    std::shared_ptr<IDataSet> getLDOMetaFiscal(int AexeAno, int AEntCodigo);
    // The sales of assets of the three years before the previous one, per code and year.
    std::shared_ptr<IDataSet> getLDOAlienacaoAtivo(int AexeAno, int AEntCodigo);
    // The use of the sales' proceeds, likewise.
    std::shared_ptr<IDataSet> getLDOAplicacaoAlienacaoAtivo(int AexeAno, int AEntCodigo);
    // The unsent contingent liabilities, one row per kind (summed value, greatest description).
    std::shared_ptr<IDataSet> getLDOPassivoContingente(int AexeAno, int AEntCodigo);
    // The unsent revenue waivers and expense increases.
    std::shared_ptr<IDataSet> getLDORenunciaReceita(int AexeAno, int AEntCodigo);
    // Their compensation: the unsent waivers with a compensated value above zero.
    std::shared_ptr<IDataSet> getLDOCompensacaoRenunciaReceita(int AexeAno, int AEntCodigo);
    // Stamps what the guidelines law of the exercise sent, statement by statement and without a
    // transaction: the exercise's unstamped LDO rows, the guidelines-law hearings, the actions
    // (ID_REMESSA_LDO) the send carried, AAcoes (an action of the year it left out, one with
    // no value or whose program is missing, stays unstamped for a later send) and the law AIdLei.
    void setIdRemessa(int AIdRemessa, int AIdLei, const std::vector<int>& AAcoes, int AexeAno,
                      int AEntCodigo);

private:
    std::shared_ptr<IDataSet> OpenForYear(const std::string& ASql, int AexeAno);
};
