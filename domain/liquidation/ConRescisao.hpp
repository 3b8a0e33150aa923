#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// A termination document (CON_RESCISAO): the termination pay of one servant (PESS_MATRICULA),
// one row per servant, entity and exercise, charged to a commitment. A liquidation holds it
// through ID_LIQUIDACAO and LIQ_NUMERO, both null while none does.
struct TConRescisao : TModel<TConRescisao> {
    std::string Fdatamod;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_liquidacao = kNullInt;
    int Fliq_numero = kNullInt;
    std::string Forg_codigo;
    int Fpess_matricula = kNullInt;
    std::string Fres_dt_pgto;
    double Fres_valor_bruto = 0;
    double Fres_valor_liquido = 0;
    double Frpess_valordesconto = 0;
    std::string Funi_codigo;
    int Fusuario = kNullInt;
    int Fid_empenho = kNullInt;

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConRescisaosList = TModelListOf<TConRescisao>;
inline constexpr const char* kConRescisaosMember = "ConRescisaos";
