#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// Budget functions (TBO_FUNCAO).
struct TTboFuncao : TModel<TTboFuncao> {
    std::string Fdatamod;
    int Ffun_codigo = kNullInt;
    std::string Ffun_descricao;
    std::string Ffun_funcao;
    int Fusuario = kNullInt;

    static const TModelTable& ModelTable();
};

class TTboFuncaoDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TTboFuncao> getTboFuncao(TRequestRef Req);
    // True when a subfunction ASubFuncao of the function AFuncao is of early-childhood
    // education (TIPO_ENSINO "I").
    bool funcaoDeEducacao(const std::string& AFuncao, const std::string& ASubFuncao);
};
