#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// One selectable extra-budget account of the entity, as the database's procedure
// CON_SEL_CONTAS_EXTRAS gives it: its group, codes, chart accounts and the flags of its type.
// Read only.
struct TConSelContasextras : TModel<TConSelContasextras> {
    std::string Fdata_inativacao;
    std::string Fdescricao;
    std::string Fdescricao_grupo;
    int Fentidade = kNullInt;
    std::string Fgrupo;
    int Finativar_conta = kNullInt;
    int Fordem = kNullInt;
    std::string Fpcasp_codigo;
    std::string Fpln_cod_tce_mt;
    std::string Fpnl_codigo_formatado;
    int Fpnl_codreduzido = kNullInt;
    int Fpnl_consolidado = kNullInt;
    int Fpnl_tipo = kNullInt;
    int Fpnl_tipo_sicom = kNullInt;
    int Ftce_duodecimo = kNullInt;
    int Ftce_obrig_patr = kNullInt;
    int Ftipo_conta_corrente = kNullInt;

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConSelContasextrassList = TModelListOf<TConSelContasextras>;
inline constexpr const char* kConSelContasextrassMember = "conSelContasextrass";
