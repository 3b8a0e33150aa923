#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// The audit court's classification of investments: the child lines of annex 53 of the
// exercise (LRF_BG_ANEXO_ITENS), numbered by LINHA.
struct TTiClassificacaoInvestTce : TModel<TTiClassificacaoInvestTce> {
    int Fid_tce = kNullInt;
    std::string Ftce_descricao;

    static const TModelTable& ModelTable();
};

class TtiClassificacaoInvestTceDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TTiClassificacaoInvestTce> gettiClassificacaoInvestTce(TRequestRef Req);
};
