#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// Legal grounds of the exercise (TI_FUNDAMENTACAO_LEGAL). MODALIDADE: "10" for the codes below 70,
// "11" for the others; the contract detail filters on it.
struct TTiFundamentacaoLegal : TModel<TTiFundamentacaoLegal> {
    int Fcodigo = kNullInt;
    std::string Fdescricao;
    std::string Fmodalidade;
    int Fexe_ano = kNullInt;

    static const TModelTable& ModelTable();
};

class TTiFundamentacaoLegalDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TTiFundamentacaoLegal> getFundamentacaoLegal(TRequestRef Req);
    TLookupResult<TTiFundamentacaoLegal> getFundamentacaoLegal(TRequestRef Req,
                                                               const TQueryDict& AFilter);
};
