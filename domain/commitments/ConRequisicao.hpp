#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"

// A purchase requisition a commitment pays for (CON_REQUISICAO): CODIGO is its key, numbered
// over the whole table; (EMP_N_EMPENHO, EXE_ANO, ENT_CODIGO, CDREQUISICAO) its natural key.
// STATUS is 'A' while the commitment is annulled.
struct TConRequisicao : TModel<TConRequisicao> {
    int Fcdrequisicao = kNullInt;
    int Fcodigo = kNullInt;
    std::string Fdata;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid_empenho = kNullInt;
    std::string Fnrrequisicao;
    std::string Futilizacao;
    double Fvalor = 0;
    double Fvalor_desconto = 0;
    double Fvalor_total = 0;
    std::string Fstatus;
    int Farredondarvalor = kNullInt;

    static const TModelTable& ModelTable() { return EmpTableOf<TConRequisicao>("TConRequisicao"); }
    static const std::vector<TEmpColumn>& Columns();
};

using TConRequisicaosList = TModelListOf<TConRequisicao>;
inline constexpr const char* kConRequisicaosMember = "conRequisicaos";

// An item line of a requisition (CON_REQUISICAO_ITEM), keyed by (LINHA, COD_REQUISICAO).
// VALOR_DESCONTO is a percentage of the line total; a stored VALOR_TOTAL of 0 is computed when
// read.
struct TConRequisicaoItem : TModel<TConRequisicaoItem> {
    int Fcod_requisicao = kNullInt;
    std::string Fdesc_item;
    std::string Fdesc_unidade;
    int Flinha = kNullInt;
    double Fquantidade = 0;
    double Fvalor_desconto = 0;
    double Fv_unitario = 0;
    double Fvalor_total = 0;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConRequisicaoItem>("TConRequisicaoItem");
    }
    static const std::vector<TEmpColumn>& Columns();
};

using TConRequisicaoItemsList = TModelListOf<TConRequisicaoItem>;
inline constexpr const char* kConRequisicaoItemsMember = "conRequisicaoItems";

// A requisition with its items ("requisicaoItens").
struct TConRequisicaoDetalhe : TConRequisicao {
    std::vector<std::shared_ptr<TConRequisicaoItem>> FrequisicaoItens;
    TPaginacao Fpaginacao;

    // The requisition's members and items of a JSON object. Raises std::invalid_argument for
    // values that do not convert.
    static std::shared_ptr<TConRequisicaoDetalhe> FromJson(const TJson& AJson);

    TJson Marshal() const override;
};

inline constexpr const char* kRequisicaoItensMember = "requisicaoItens";
