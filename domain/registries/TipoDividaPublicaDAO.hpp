#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// Types of public debt of the installation's state, in every exercise (TI_TIPO_DIVIDA_PUBLICA);
// the contract detail looks its type up here.
struct TTiTipoDividaPublica : TModel<TTiTipoDividaPublica> {
    int Fdiv_codigo = kNullInt;
    std::string Fdiv_descricao;
    std::string Fversao_estado;

    static const TModelTable& ModelTable();
};

class TTipoDividaPublicaDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TTiTipoDividaPublica> getTipoDividaPublica(TRequestRef Req);
    TLookupResult<TTiTipoDividaPublica> getTipoDividaPublica(TRequestRef Req,
                                                             const TQueryDict& AFilter);
};
