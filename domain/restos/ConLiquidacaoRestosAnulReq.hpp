#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/restos/ConLiqRestosAnulReqItem.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"

// A procurement requisition a restos liquidation annulment gives back
// (CON_LIQUIDACAO_RESTOS_ANUL_REQ), under the annulment's ID (ID_ANULACAO). One row per
// (annulment number, liquidation number, commitment, entity, exercise, commitment year,
// requisition code). The requisitions of an annulment add up to its amount.
struct TConLiquidacaoRestosAnulReq : TModel<TConLiquidacaoRestosAnulReq> {
    int Farredondarvalor = kNullInt;
    int Fcdlicitacao = kNullInt;
    int Fcdrequisicao = kNullInt;
    std::string Fdtrequisicao;
    int Femp_ano = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_anulacao = kNullInt;
    int Flanu_codigo = kNullInt;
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

using TConLiquidacaoRestosAnulReqArrayList = TModelListOf<TConLiquidacaoRestosAnulReq>;
inline constexpr const char* kConLiquidacaoRestosAnulReqArrayMember =
    "ConLiquidacaoRestosAnulReqArray";

inline constexpr const char* kConLiqRestosAnulReqItemArrayKey = "conLiqRestosAnulReqItemArray";

// A requisition with its products, as the annulment detail carries it. It owns its items; its
// paging block is never filled and answers null.
struct TConLiquidacaoRestosAnulReqDetalhe : TConLiquidacaoRestosAnulReq {
    std::shared_ptr<TPaginacao> Fpaginacao;
    std::vector<std::shared_ptr<TConLiqRestosAnulReqItem>> FconLiqRestosAnulReqItemArray;

    // The requisition's members and items of a JSON object. Raises std::invalid_argument for
    // values that do not convert.
    static std::shared_ptr<TConLiquidacaoRestosAnulReqDetalhe> FromJson(const TJson& AJson);

    int addConLiqRestosAnulReqItemArray();
    void clearConLiqRestosAnulReqItemArray() { FconLiqRestosAnulReqItemArray.clear(); }
    TPaginacao* getPaginacao() const { return Fpaginacao.get(); }
    TJson Marshal() const override;
};
