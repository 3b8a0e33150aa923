#pragma once
#include <string>

#include "framework/ReturnDefault.hpp"
#include "generic_api/BaseDAO.hpp"
#include "planning_tables/ConGestaoFiscalModel.hpp"

extern template class TBaseDAO<TConGestaoFiscalModelClass, TConGestaoFiscalArrayListClass>;
extern template class TBaseDAO<TConGestaoFiscalComponentesModelClass,
                               TConGestaoFiscalComponentesArrayListClass>;
extern template class TBaseDAO<TConGestaoFiscalPublicacaoModelClass,
                               TConGestaoFiscalPublicacaoArrayListClass>;

// The fiscal-management records; the e-Sfinge export adds its queries and stamp here.
class TConGestaoFiscalDAOClass
    : public TBaseDAO<TConGestaoFiscalModelClass, TConGestaoFiscalArrayListClass> {
public:
    using TBaseDAO::TBaseDAO;

    // Fails, with one "DELETE" entry, when record AId was already sent to e-Sfinge (it names
    // the remittance's protocol); a failed query fails with its text under "undefined".
    TReturnError verificaExclusao(int AId);
    // The same check over every record the request's filter selects, as a delete of that filter
    // would remove them: one entry per sent record.
    TReturnError verificaExclusaoSelecionados();

    // The e-Sfinge export: the first unsent record (ID, EXE_ANO, BIMESTRE) of the exercise and
    // entity, record AId only when AId > 0; a remittance id of 0 counts as unsent.
    std::shared_ptr<IDataSet> getGestaoFiscalDTO(int AExeAno, int AEntCodigo, int AId);
    // The e-Sfinge code of a communication type; kNullInt when there is no such type.
    int getCodigoTipoComunicacao(int AIdTipoComunicacao);
    // Stamps record AId of the exercise and entity with the remittance id.
    void setIdRemessa(int AIdRemessa, int AId, int AexeAno, int AEntCodigo);
};

// The components of a record, each with its catalogue row's code, name and mandatory flag.
class TConGestaoFiscalComponentesDAOClass
    : public TBaseDAO<TConGestaoFiscalComponentesModelClass,
                      TConGestaoFiscalComponentesArrayListClass> {
public:
    using TBaseDAO::TBaseDAO;

    std::string doGetSelectList() override;
    // Deletes the record's components; true when there were any. Raises "ID de exclusão não
    // informado." for an id below 1.
    bool deleteByGestaoFiscal(int AIdGestao);
};

// The publications of a record, with the report's text and the medium's code and name.
class TConGestaoFiscalPublicacaoDAOClass
    : public TBaseDAO<TConGestaoFiscalPublicacaoModelClass,
                      TConGestaoFiscalPublicacaoArrayListClass> {
public:
    using TBaseDAO::TBaseDAO;

    std::string doGetSelectList() override;
    bool deleteByGestaoFiscal(int AIdGestao);
};
