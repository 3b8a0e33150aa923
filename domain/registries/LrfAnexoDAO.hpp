#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// The LRF annexes due for the request's entity in its exercise, one row per annex and period
// (LRF_ANEXO with LRF_ANEXO_PERIODO, the entity's settings and budget-unit type). Periods are
// numbered on one scale: bimesters 1 to 6, quadrimesters 7 to 9, semesters 10 and 11.
struct TLrfAnexo : TModel<TLrfAnexo> {
    int Fconsolidado = kNullInt;
    std::string Fdescricao;
    int Fenvio = kNullInt;
    int Fexe_ano = kNullInt;
    std::string Finformacaoadicional;
    std::string Fnome_arquivo;
    std::string Fnota_detalhada;
    int Fnumero = kNullInt;
    int Fordem = kNullInt;
    int Fpor_ug = kNullInt;
    int Ftipo = kNullInt;
    std::string Ftipo_ug;
    std::string Ftipo_periodo;
    std::string Funidadegestora;
    std::string Fsem_movimento;
    int Fperiodo = kNullInt;

    static const TModelTable& ModelTable();
};

class TLrfAnexoDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    // Reads the integer query parameters "consolidado", "tipo" and "porUg" (absent: 0).
    TLookupResult<TLrfAnexo> getLrfAnexo(TRequestRef Req);
};
