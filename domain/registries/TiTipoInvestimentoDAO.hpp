#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// Investment types of the own pension regime, per exercise and state version
// (TI_TIPO_INVESTIMENTO). ID_TCE names the audit court's classification: an annex-53 line.
struct TTiTipoInvestimento : TModel<TTiTipoInvestimento> {
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_tce = kNullInt;
    double Fperc_limite = 0;
    int Ftinv_codigo = kNullInt;
    std::string Ftinv_descricao;
    int Ftipo_segmento = kNullInt;
    std::string Fversao_estado;
    std::string Ftce_descricao;

    static const TModelTable& ModelTable();
};

class TTiTipoInvestimentoDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    // The types of the exercise and the installation's state.
    TLookupResult<TTiTipoInvestimento> getTiTipoInvestimento(TRequestRef Req);
    // The audit court's classifications of the exercise, each once: only idTce and
    // tceDescricao are filled.
    TLookupResult<TTiTipoInvestimento> getTiTipo(TRequestRef Req);
};
