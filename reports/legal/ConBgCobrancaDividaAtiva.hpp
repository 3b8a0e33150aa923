#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/Json.hpp"
#include "framework/JsonMarshal.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// A line of the active-debt collection of the annual accounts (annex 26,
// CON_BG_COBRANCA_DIVIDA_ATIVA), one per layout line and group of an exercise and entity: the
// legal act behind the actions (date, law or decree, value), the movement of the active debt
// and the composition of its balance. "linhaPai", "descricao" (its year placeholders replaced),
// "negrito" and "detalhado" come from the layout and are never written.
struct TConBgCobrancaDividaAtiva : TModel<TConBgCobrancaDividaAtiva> {
    int Flinha = kNullInt;
    int Fgrupo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fent_codigo = kNullInt;
    std::string Fdata;
    std::string Flei_decreto;
    double Fvalor_acoes = 0;
    double Fvalores_obtidos = 0;
    double Fvalor_movimentacao = 0;
    double Fprincipal = 0;
    double Fcorrecao = 0;
    double Fmulta = 0;
    double Fjuros = 0;
    double Ftotal = 0;
    double Fpercentual = 0;
    int Flinha_pai = kNullInt;
    std::string Fdescricao;
    std::string Fnegrito;
    std::string Fdetalhado;

    static const TModelTable& ModelTable();
};

using TConBgCobrancaDividaAtivaArrayList = TModelListOf<TConBgCobrancaDividaAtiva>;
inline constexpr const char* kConBgCobrancaDividaAtivaMember = "conBgCobrancaDividaAtivaArray";

// The whole grid sent back as one save, under "conBgCobrancaDividaAtivaItens"; each line answers
// with an empty "paginacao" of its own.
struct TConBgCobrancaDividaAtivaItensDetalhesLote : IJsonMarshal {
    TPaginacao Fpaginacao;
    std::vector<std::shared_ptr<TConBgCobrancaDividaAtiva>> FConBgCobrancaDividaAtivaItens;

    // The batch of a JSON object (absent or null member: no lines). Raises
    // std::invalid_argument for a member that is no list and for values that do not convert.
    static std::shared_ptr<TConBgCobrancaDividaAtivaItensDetalhesLote> FromJson(const TJson& AJson);

    TJson Marshal() const override;
};
