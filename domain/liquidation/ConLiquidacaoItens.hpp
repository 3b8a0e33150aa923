#pragma once
#include <string>
#include <vector>

#include "domain/document_flow/ChildRows.hpp"

// A good or service of a liquidation with its expense breakdown, unit of measure, quantity and
// value, under the liquidation's ID (ID_LIQUIDACAO). ILIQ_CODIGO numbers the items within
// entity and exercise, across all liquidations; a row is one (number, liquidation number,
// commitment, entity, exercise). The current year's row (CON_LIQUIDACAO_ITENS) lists the
// descriptions of unit and breakdown, the restos row (CON_LIQUIDACAO_RESTOS_ITENS) holds the
// commitment's year.
template <class TSelf>
struct TLiquidacaoItensRow : TChildRows::TRow<TSelf> {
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

    // The columns both rows have, in the tables' order, AEmpAno before the commitment.
    static std::vector<TEmpColumn> Shared(std::vector<TEmpColumn> AEmpAno = {}) {
        using T = TLiquidacaoItensRow;
        using W = TEmpWrite;
        return TChildRows::Join(
            {{EmpField(&T::Fdatamod, "datamod", "datamod", W::Today),
              EmpField(&T::Fdesd_desdobramento, "desd_desdobramento", "desdDesdobramento", W::Text),
              EmpField(&T::Fdesd_elemento, "desd_elemento", "desdElemento", W::Text),
              EmpField(&T::Fdesd_subelemento, "desd_subelemento", "desdSubelemento", W::Text)},
             AEmpAno,
             {EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
              EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
              EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
              EmpField(&T::Fid, "id", "id", W::ReadOnly),
              EmpField(&T::Fid_liquidacao, "id_liquidacao", "idLiquidacao", W::AsIs),
              EmpField(&T::Filiq_codigo, "iliq_codigo", "iliqCodigo", W::AsIs),
              EmpField(&T::Filiq_quantidade, "iliq_quantidade", "iliqQuantidade", W::Amount),
              EmpField(&T::Filiq_uni_medida, "iliq_uni_medida", "iliqUniMedida", W::AsIs),
              EmpField(&T::Filiq_valor, "iliq_valor", "iliqValor", W::Amount),
              EmpField(&T::Fliq_numero, "liq_numero", "liqNumero", W::AsIs),
              EmpField(&T::Flvr_razao_financeiro, "lvr_razao_financeiro", "lvrRazaoFinanceiro",
                       W::AsIs),
              EmpField(&T::Fusuario, "usuario", "usuario", W::User)}});
    }
};

struct TConLiquidacaoItens : TLiquidacaoItensRow<TConLiquidacaoItens> {
    std::string Funmed_descricao;  // listed only
    std::string Fdesd_descricao;   // listed only

    static constexpr const char* kClassName = "TConLiquidacaoItens";
    static std::vector<TEmpColumn> MakeColumns() {
        using T = TConLiquidacaoItens;
        return TChildRows::Join({Shared(),
                                 {EmpField(&T::Funmed_descricao, "unmed_descricao",
                                           "unmedDescricao", TEmpWrite::ReadOnly),
                                  EmpField(&T::Fdesd_descricao, "desd_descricao", "desdDescricao",
                                           TEmpWrite::ReadOnly)}});
    }
};

using TConLiquidacaoItenssList = TModelListOf<TConLiquidacaoItens>;
inline constexpr const char* kConLiquidacaoItenssMember = "ConLiquidacaoItenss";
