#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// A receipt (or a journal note's opening or monthly balance) an extra-budget movement may pay,
// as CON_SEL_MOV_EXTRA_REFERENCIA gives it, grouped: what is still available of it and, for a
// stored movement, what the movement used of it and what of that was annulled. "idNotas" lists
// the grouped numbers. Read only: nothing of it is stored.
struct TSelMovExtraReferencia : TModel<TSelMovExtraReferencia> {
    std::string Fcoc_codigo;
    int Fdisponivel = 0;
    std::string Ffonte_recursos;
    std::string Fid_notas;
    std::string Fmov_historico;
    int Fmov_nlanc = 0;
    double Fmov_valor = 0;
    double Fmov_valor_anulado = 0;
    std::string Fop_numero;
    int Fsaldoinicial = 0;
    std::string Ftipoinicial;
    double Fvalor_utilizado = 0;
    double Fvalor_vinculado = 0;
    double Fvalor_disponivel = 0;
    std::string Ffonte_stn;

    static const TModelTable& ModelTable();
};

using TSelMovExtraReferenciaArrayList = TModelListOf<TSelMovExtraReferencia>;
inline constexpr const char* kSelMovExtraReferenciaMember = "selMovExtraReferenciaArray";
