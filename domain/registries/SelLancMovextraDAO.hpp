#pragma once
#include <string>

#include "domain/registries/LookupPattern.hpp"

// The extra-budget entries offered to the annulment notes and expense-process covers, as the
// database's procedures SEL_LANC_MOVEXTRA and SEL_LANC_INTERFER give them.
struct TSelLancmovextra : TModel<TSelLancmovextra> {
    std::string Fanu_motivo;
    int Fcdeventocontabil = kNullInt;
    int Fcdeventocontabil_anu = kNullInt;
    int Fcod_reduzido = kNullInt;
    std::string Fdata;
    std::string Fdata_anulacao;
    std::string Fdescricao;
    std::string Fdescricao_evento;
    std::string Femp_n_empenho;
    std::string Fgrupo;
    int Flivro_financeiro = kNullInt;
    int Fmes_anulacao = kNullInt;
    int Fmod_usuario_id_anul = 0;  // no column: always 0
    double Fmov_saldo_utilizado = 0;
    std::string Fmov_tipo;
    int Fnclvr_lcto_anu = kNullInt;
    int Fnlanc = kNullInt;
    int Fop_numero = kNullInt;
    std::string Forgao;
    std::string Funidade;
    double Fvalor_anulado = 0;
    double Fvalor_lancamento = 0;
    static const TModelTable& ModelTable();
};

class TselLancMovextraDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;
    // Query "tagrelatorio" (required): the report, which chooses the entry kind, the procedure
    // and whether only annulled entries are offered.
    TLookupResult<TSelLancmovextra> getselLancMovextra(TRequestRef Req);
};
