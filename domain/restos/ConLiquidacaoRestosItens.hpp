#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// A good or service a restos liquidation pays (CON_LIQUIDACAO_RESTOS_ITENS), under the
// liquidation's ID (ID_LIQUIDACAO). ILIQ_CODIGO numbers the items within entity and exercise,
// across all restos liquidations.
struct TConLiquidacaoRestosItens : TModel<TConLiquidacaoRestosItens> {
    std::string Fdatamod;
    std::string Fdesd_desdobramento;
    std::string Fdesd_elemento;
    std::string Fdesd_subelemento;
    int Femp_ano = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_liquidacao = kNullInt;
    int Filiq_codigo = kNullInt;
    double Filiq_quantidade = 0;
    int Filiq_uni_medida = kNullInt;
    double Filiq_valor = 0;
    int Fliq_numero = kNullInt;
    int Flvr_razao_financeiro = kNullInt;
    int Fusuario = kNullInt;

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConLiquidacaoRestosItenssList = TModelListOf<TConLiquidacaoRestosItens>;
inline constexpr const char* kConLiquidacaoRestosItenssMember = "conLiquidacaoRestosItenss";
