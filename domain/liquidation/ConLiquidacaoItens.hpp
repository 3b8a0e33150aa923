#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// A good or service of a liquidation (CON_LIQUIDACAO_ITENS) with its expense breakdown, unit of
// measure, quantity and value. ILIQ_CODIGO numbers the items within entity and exercise; a row
// is one (number, liquidation number, commitment, entity, exercise).
struct TConLiquidacaoItens : TModel<TConLiquidacaoItens> {
    std::string Fdatamod;
    std::string Fdesd_desdobramento;
    std::string Fdesd_elemento;
    std::string Fdesd_subelemento;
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
    std::string Funmed_descricao;  // listed only
    std::string Fdesd_descricao;   // listed only

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConLiquidacaoItenssList = TModelListOf<TConLiquidacaoItens>;
inline constexpr const char* kConLiquidacaoItenssMember = "ConLiquidacaoItenss";
