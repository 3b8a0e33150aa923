#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// Work programmes (TBO_FUNCIONAL) of the entity and exercise.
struct TTboFuncional : TModel<TTboFuncional> {
    std::string Fdatamod;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    std::string Ffunc_descricao;
    int Ffunc_mes = kNullInt;
    std::string Ffunc_programa;
    std::string Ffunc_projat;
    std::string Ffunc_subfuncao;
    int Ffun_codreduzido = kNullInt;
    std::string Ffun_funcao;
    int Fusuario = kNullInt;
    double Fvalor_no_ano = 0;
    int Forg_codigo = kNullInt;
    std::string Fcodigo_formatado;
    int Fac_codigo = kNullInt;
    std::string Forgao_unidade;

    static const TModelTable& ModelTable();
};

class TTboFuncionalDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TTboFuncional> getTboFuncional(TRequestRef Req);
    TLookupResult<TTboFuncional> getTboFuncional(TRequestRef Req, const TQueryDict& AFilter);
};
