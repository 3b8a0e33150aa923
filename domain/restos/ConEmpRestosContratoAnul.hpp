#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/commitments/ContractAnnulLines.hpp"
#include "framework/Json.hpp"
#include "framework/Paginate.hpp"

// The contract lines a restos commitment annulment gives back, with their items, and their
// tables (their data access, write and read are the commitments' TContractAnnulLines).

// An item of a contract line (CON_EMP_RESTOS_CONT_ANUL_ITENS). vl_anulacao travels in JSON only.
struct TConEmpRestosContAnulItens : TContratoAnulItensComum<TConEmpRestosContAnulItens> {
    static const TModelTable& ModelTable() {
        return EmpTableOf<TConEmpRestosContAnulItens>("TConEmpRestosContAnulItens");
    }
    // The columns and how the write stores them.
    static const std::vector<TEmpColumn>& Columns();
    static const TContractAnnulLines::TTable& StoredIn();
};

using TConEmpRestosContAnulItenss = std::vector<std::shared_ptr<TConEmpRestosContAnulItens>>;

// A contract line (CON_EMP_RESTOS_CONTRATO_ANUL): one row per annulment and line, of the
// commitment's year.
struct TConEmpRestosContratoAnul : TContratoAnulComum<TConEmpRestosContratoAnul> {
    int Femp_ano = kNullInt;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConEmpRestosContratoAnul>("TConEmpRestosContratoAnul");
    }
    // The columns and how the write stores them.
    static const std::vector<TEmpColumn>& Columns();
    static const TContractAnnulLines::TTable& StoredIn();
};

// A contract line with its items, as the client sends and receives it.
struct TConEmpRestosContratoAnulacaoDetalhe : TConEmpRestosContratoAnul {
    TPaginacao Fpaginacao;
    TConEmpRestosContAnulItenss FconEmpRestosContAnulItensArray;

    static std::shared_ptr<TConEmpRestosContratoAnulacaoDetalhe> FromJson(const TJson& AJson);

    TJson Marshal() const override;
};
using TConEmpRestosContratoAnulacaoDetalheArray =
    std::vector<std::shared_ptr<TConEmpRestosContratoAnulacaoDetalhe>>;
