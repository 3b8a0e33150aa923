#pragma once
#include "esfinge/EsfingeEmpenhoCorrecaoDAO.hpp"
#include "generic_api/BaseController.hpp"

// "api/v2/torvane/contabil/esfinge_empenho_correcao": the corrections of a sent commitment's
// links. A save rewrites the commitment's columns of every pending kind in its transaction, and
// once committed starts one "COR" job per pending kind.
class TEsfingeEmpenhoCorrecaoControllerClass final
    : public TBaseController<TEsfingeEmpenhoCorrecaoControllerClass,
                             TEsfingeEmpenhoCorrecaoArrayListClass,
                             TEsfingeEmpenhoCorrecaoModelClass, TEsfingeEmpenhoCorrecaoDAOClass> {
public:
    // The kinds of the stored row are judged, not the body: a body that leaves a remittance out
    // does not make a reported kind pending again.
    static void AfterSave(THorseRequest& req, TEsfingeEmpenhoCorrecaoModelClass& Amodel,
                          IConnection& AConnection);
    // Starts the jobs of the pending kinds; a job that cannot start is logged and the save
    // stands.
    static void AfterCommit(THorseRequest& req, TEsfingeEmpenhoCorrecaoModelClass& Amodel);

private:
    // ARow: the stored row, whose dates are written as they are.
    static void doAtualizaEmpenho(const TEsfingeEmpenhoCorrecaoModelClass& Amodel,
                                  const TClientDataSet& ARow,
                                  const std::vector<std::string>& APendentes,
                                  IConnection& AConnection);
};
extern template class TBaseController<
    TEsfingeEmpenhoCorrecaoControllerClass, TEsfingeEmpenhoCorrecaoArrayListClass,
    TEsfingeEmpenhoCorrecaoModelClass, TEsfingeEmpenhoCorrecaoDAOClass>;
