#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentShared.hpp"
#include "domain/commitments/ContractLines.hpp"
#include "domain/restos/ConEmpenhoRestosAnulacaoFonDAO.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"

// The contract lines a restos commitment annulment gives back, with their items, and their
// tables (their data access, write and read are the commitments' TContractLines).

// An item of a contract line (CON_EMP_RESTOS_CONT_ANUL_ITENS). vl_anulacao travels in JSON only.
struct TConEmpRestosContAnulItens : TContratoAnulItensComum<TConEmpRestosContAnulItens> {
    static const TModelTable& ModelTable() {
        return EmpTableOf<TConEmpRestosContAnulItens>("TConEmpRestosContAnulItens");
    }
    // The columns and how the write stores them.
    static const std::vector<TEmpColumn>& Columns();
    static const TContractLines::TTable& StoredIn();
};

// A contract line (CON_EMP_RESTOS_CONTRATO_ANUL): one row per annulment and line, of the
// commitment's year.
struct TConEmpRestosContratoAnul : TContratoAnulComum<TConEmpRestosContratoAnul> {
    int Femp_ano = kNullInt;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConEmpRestosContratoAnul>("TConEmpRestosContratoAnul");
    }
    // The columns and how the write stores them.
    static const std::vector<TEmpColumn>& Columns();
    static const TContractLines::TTable& StoredIn();
};

// A contract line with its items, as the client sends and receives it.
struct TConEmpRestosContratoAnulacaoDetalhe : TConEmpRestosContratoAnul {
    TPaginacao Fpaginacao;
    std::vector<std::shared_ptr<TConEmpRestosContAnulItens>> FconEmpRestosContAnulItensArray;

    static std::shared_ptr<TConEmpRestosContratoAnulacaoDetalhe> FromJson(const TJson& AJson);

    TJson Marshal() const override;
};

// An annulment of a restos commitment (CON_EMPENHO_RESTOS_ANULACAO): it cancels all or part of
// what the commitment id_empenho still owes. Numbered anu_codigo over the whole table; the
// database gives ID. ANULACAO_AUTOMATICA 'L' marks one written for a discount on a
// liquidation note. The last group of members comes only from the list query.
struct TConEmpenhoRestosAnulacao : TEmpenhoAnulacaoComum<TConEmpenhoRestosAnulacao> {
    int Femp_ano = kNullInt;
    double Fanu_valor_liq = 0;
    double Fanu_valor_liq_liquido = 0;
    std::string Fobs_cancelamento;
    std::string Finsuficiencia;
    int Fdec_ndecreto = kNullInt;
    int Fdec_ano = kNullInt;
    int Flvr_razao_patrimonial = kNullInt;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConEmpenhoRestosAnulacao>("TConEmpenhoRestosAnulacao");
    }
    // The columns and how the write stores them.
    static const std::vector<TEmpColumn>& Columns();
};

using TConEmpenhoRestosAnulacaoArrayList = TModelListOf<TConEmpenhoRestosAnulacao>;
inline constexpr const char* kConEmpenhoRestosAnulacaoArrayMember = "conEmpenhoRestosAnulacaoArray";

// The annulment as the client sends and receives it: its funding-source rows and its contract
// lines with their items.
struct TConEmpenhoRestosAnulacaoDetalhe : TConEmpenhoRestosAnulacao {
    std::vector<std::shared_ptr<TConEmpRestosContratoAnulacaoDetalhe>>
        FconEmpRestosContratoAnulacaoDetalheArray;
    TPaginacao Fpaginacao;
    TConEmpenhoRestosAnulacaoFons FconEmpenhoRestosAnulacaoFonArray;

    // Raises std::invalid_argument for values that do not convert.
    static std::shared_ptr<TConEmpenhoRestosAnulacaoDetalhe> FromJson(const TJson& AJson);

    TJson Marshal() const override;
};
