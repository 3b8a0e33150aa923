#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/restos/ConLiquidacaoRestosReqItem.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"

// A procurement requisition a restos liquidation settles (CON_LIQUIDACAO_RESTOS_REQ), under the
// liquidation's ID (ID_LIQUIDACAO). One row per liquidation number, commitment year, commitment,
// entity, exercise, procurement process and requisition code.
struct TConLiquidacaoRestosReq : TModel<TConLiquidacaoRestosReq> {
    int Farredondarvalor = kNullInt;
    int Fcdlicitacao = kNullInt;
    int Fcdrequisicao = kNullInt;
    std::string Fdtrequisicao;
    int Femp_ano = kNullInt;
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

using TConLiquidacaoRestosReqArrayList = TModelListOf<TConLiquidacaoRestosReq>;
inline constexpr const char* kConLiquidacaoRestosReqArrayMember = "ConLiquidacaoRestosReqArray";

inline constexpr const char* kConLiquidacaoRestosReqItemArrayKey =
    "conLiquidacaoRestosReqItemArray";

// A requisition with its products, as a restos liquidation carries it. It owns its items; its
// paging block is never filled.
struct TConLiquidacaoRestosReqDetalhe : TConLiquidacaoRestosReq {
    std::shared_ptr<TPaginacao> Fpaginacao;
    std::vector<std::shared_ptr<TConLiquidacaoRestosReqItem>> FconLiquidacaoRestosReqItemArray;

    // The requisition's members and items of a JSON object. Raises std::invalid_argument for
    // values that do not convert.
    static std::shared_ptr<TConLiquidacaoRestosReqDetalhe> FromJson(const TJson& AJson);

    int AddConLiquidacaoRequisicaoItemArray();
    void ClearConLiquidacaoRequisicaoItemArray() { FconLiquidacaoRestosReqItemArray.clear(); }
    TJson Marshal() const override;
};
