#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// The lines of the annexes of the annual accounts of the exercise, with their account filters
// (LRF_BG_ANEXO_ITENS).
struct TLrfBgAnexoItens : TModel<TLrfBgAnexoItens> {
    int Fanexo = kNullInt;
    int Fdeduz_linha = kNullInt;
    std::string Fdescricao;
    std::string Fdesdobramento;
    std::string Fdetalhado;
    int Fexe_ano = kNullInt;
    std::string Ffiltro;
    int Ffiltro_exe = kNullInt;
    std::string Ffiltro_exe_balanco;
    std::string Ffiltro_exe_balanco_not;
    int Ffiltro_exe_not = kNullInt;
    std::string Ffiltro_not;
    std::string Ffiltro_nota;
    std::string Ffonte_recurso;
    std::string Ffuncao;
    int Fgrupo = kNullInt;
    int Fid = kNullInt;
    int Flinha = kNullInt;
    std::string Flinha_filha;
    int Flinha_pai = kNullInt;
    std::string Fnota_detalhada;
    std::string Fsubfuncao;
    int Ftam_filtro = kNullInt;
    int Ftam_filtro_not = kNullInt;
    int Ftipo_anexo = kNullInt;
    std::string Ftipo_detalhe;
    std::string Ftipo_governo;

    static const TModelTable& ModelTable();
};

class TLrfBgAnexoItensDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    TLookupResult<TLrfBgAnexoItens> getLrfBgAnexoItens(TRequestRef Req);
};
