#pragma once
#include <string>

#include "generic_api/BaseDAO.hpp"
#include "reports/legal/ConBgAplicacaoFundebModel.hpp"

extern template class TBaseDAO<TConBgAplicacaoFundebModel, TConBgAplicacaoFundebArrayList>;

// The FUNDEB applications of the request's exercise and entity: the list adds the type's text,
// the unit's symbol (TI_UNIDADE_MEDIDA_SICOM) and the account's text (ESPECIFICACAO)
// (PLANO_CONTASPCASP of the row's exercise), null where nothing matches; a delete removes only
// the request's exercise and entity's rows that the query selects.
class TConBgAplicacaoFundebDAO
    : public TBaseDAO<TConBgAplicacaoFundebModel, TConBgAplicacaoFundebArrayList> {
public:
    using TBaseDAO::TBaseDAO;

    std::string doGetSelectList() override;
    std::string doGetDefaultOrder() override { return " ORDER BY TMP.ID "; }
    bool doDelete() override;
};
