#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// Revenue operation types (TI_OPERACAO_RECEITA) of the exercise.
struct TTiOperacaoReceita : TModel<TTiOperacaoReceita> {
    int Fcodigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    std::string Ftopr_codigo;
    std::string Ftopr_descricao;

    static const TModelTable& ModelTable();
};

class TTiOperacaoReceitaDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TTiOperacaoReceita> getTiOperacaoReceita(TRequestRef Req);
    TLookupResult<TTiOperacaoReceita> getTiOperacaoReceita(TRequestRef Req,
                                                           const TQueryDict& AFilter);
};
