#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/liquidation/ConLiquidacaoAnulReqItem.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"

// A procurement requisition a liquidation annulment gives back (CON_LIQUIDACAO_ANUL_REQUISICAO),
// under the annulment's ID (ID_ANULACAO). One row per (annulment number, liquidation number,
// commitment, entity, exercise, requisition code); the procurement process is no part of the key.
struct TConLiquidacaoAnulRequisicao : TModel<TConLiquidacaoAnulRequisicao> {
    int Farredondarvalor = kNullInt;
    int Fcdlicitacao = kNullInt;
    int Fcdrequisicao = kNullInt;
    std::string Fdtrequisicao;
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

using TConLiquidacaoAnulRequisicaoArrayList = TModelListOf<TConLiquidacaoAnulRequisicao>;
inline constexpr const char* kConLiquidacaoAnulRequisicaoArrayMember =
    "ConLiquidacaoAnulRequisicaoArray";

inline constexpr const char* kConLiquidacaoAnulReqItemArrayKey = "conLiquidacaoAnulReqItemArray";

// An annulment requisition with its items, as the annulment detail carries it. It owns its
// items; its paging block is never filled and answers null.
struct TConLiquidacaoAnulRequisicaoDetalhe : TConLiquidacaoAnulRequisicao {
    std::vector<std::shared_ptr<TConLiquidacaoAnulReqItem>> FconLiquidacaoAnulReqItemArray;
    std::shared_ptr<TPaginacao> Fpaginacao;

    // The requisition's members and items of a JSON object. Raises std::invalid_argument for
    // values that do not convert.
    static std::shared_ptr<TConLiquidacaoAnulRequisicaoDetalhe> FromJson(const TJson& AJson);

    // Appends a new empty item; its index.
    int addConLiquidacaoAnulReqItemArray();
    void clearConLiquidacaoAnulReqItemArray() { FconLiquidacaoAnulReqItemArray.clear(); }
    TPaginacao* getPaginacao() const { return Fpaginacao.get(); }
    TJson Marshal() const override;
};
