#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/liquidation/ConLiquidacaoRequisicaoItem.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"

// A procurement requisition a liquidation consumes (CON_LIQUIDACAO_REQUISICAO), under the
// liquidation's ID (ID_LIQUIDACAO). One row per (liquidation number, commitment, entity,
// exercise, procurement process, requisition code); the totals of a liquidation's
// requisitions make its value.
struct TConLiquidacaoRequisicao : TModel<TConLiquidacaoRequisicao> {
    int Farredondarvalor = kNullInt;
    int Fcdlicitacao = kNullInt;
    int Fcdrequisicao = kNullInt;
    std::string Fdtrequisicao;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_liquidacao = kNullInt;
    int Fliq_numero = kNullInt;
    std::string Fnrrequisicao;
    std::string Fstatus;
    std::string Futilizacao;
    double Fvalor = 0;
    double Fvalor_desconto = 0;
    double Fvalor_total = 0;

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConLiquidacaoRequisicaoArrayList = TModelListOf<TConLiquidacaoRequisicao>;
inline constexpr const char* kConLiquidacaoRequisicaoArrayMember = "ConLiquidacaoRequisicaoArray";

inline constexpr const char* kConLiquidacaoRequisicaoItemArrayKey =
    "conLiquidacaoRequisicaoItemArray";

// A requisition with its items, as the liquidation detail carries it. It owns its items; its
// paging block is never filled and answers null.
struct TConLiquidacaoRequisicaoDetalhe : TConLiquidacaoRequisicao {
    std::vector<std::shared_ptr<TConLiquidacaoRequisicaoItem>> FconLiquidacaoRequisicaoItemArray;
    std::shared_ptr<TPaginacao> Fpaginacao;

    // The requisition's members and items of a JSON object. Raises std::invalid_argument for
    // values that do not convert.
    static std::shared_ptr<TConLiquidacaoRequisicaoDetalhe> FromJson(const TJson& AJson);

    // Appends a new empty item; its index.
    int AddConLiquidacaoRequisicaoItemArray();
    void ClearConLiquidacaoRequisicaoItemArray() { FconLiquidacaoRequisicaoItemArray.clear(); }
    TPaginacao* getPaginacao() const { return Fpaginacao.get(); }
    TJson Marshal() const override;
};
