#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// An item of a contract line a restos commitment annulment gives back
// (CON_EMP_RESTOS_CONT_ANUL_ITENS). vl_anulacao travels in JSON only.
struct TConEmpRestosContAnulItens : TModel<TConEmpRestosContAnulItens> {
    int Fid_contrato_empenho = kNullInt;
    int Fcditem = kNullInt;
    int Fcdproduto = kNullInt;
    std::string Fdescricao;
    int Fcdunidade = kNullInt;
    std::string Fdesc_unidade;
    double Fquantidade = 0;
    double Fvl_unitario = 0;
    double Fvl_desconto = 0;
    double Fvl_total = 0;
    int Fid = kNullInt;
    double Fvl_anulacao = 0;

    static const TModelTable& ModelTable();
    // The columns and how the write stores them.
    static const std::vector<TEmpColumn>& Columns();
};

using TConEmpRestosContAnulItenss = std::vector<std::shared_ptr<TConEmpRestosContAnulItens>>;
using TConEmpRestosContAnulItensArrayList = TModelListOf<TConEmpRestosContAnulItens>;
inline constexpr const char* kConEmpRestosContAnulItensArrayMember = "conEmpRestosContAnulItenss";
