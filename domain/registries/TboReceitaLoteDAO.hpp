#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// The revenue rubrics offered to a revenue lot, with the split of their funding sources among
// free resources, education and health.
struct TTboReceitaLote : TModel<TTboReceitaLote> {
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    std::string Ffonte;
    std::string Ffonte1;
    std::string Ffonte2;
    double Fperc_fonte = 0;
    double Fperc_fonte1 = 0;
    double Fperc_fonte2 = 0;
    int Fcdrubrica = kNullInt;
    std::string Freo_descricao;
    std::string Frubrica;
    std::string Ffonte100;

    static const TModelTable& ModelTable();
};

class TTboReceitaLoteDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TTboReceitaLote> getTboReceitaLote(TRequestRef Req);
    std::string getSQLBase(TRequestRef Req);
};
