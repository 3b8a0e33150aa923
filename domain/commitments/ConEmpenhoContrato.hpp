#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/commitments/ContractLines.hpp"
#include "framework/Json.hpp"
#include "framework/ModelList.hpp"

// An item of a contract line that a commitment commits (CON_EMPENHO_CONTRATO_ITENS), matched on
// its link, item, product and unit.
struct TConEmpenhoContratoItens : TContratoItemComum<TConEmpenhoContratoItens> {
    static const TModelTable& ModelTable() {
        return EmpTableOf<TConEmpenhoContratoItens>("TConEmpenhoContratoItens");
    }
    static const std::vector<TEmpColumn>& Columns();
    static const TContractLines::TTable& StoredIn();
};

using TConEmpenhoContratoItenssList = TModelListOf<TConEmpenhoContratoItens>;
inline constexpr const char* kConEmpenhoContratoItenssMember = "conEmpenhoContratoItenss";

// A contract line of the procurement system that a commitment covers (CON_EMPENHO_CONTRATO):
// one line of a contract and memorandum at most once per commitment. cdcontrato_licit and
// emp_data travel in bodies only.
struct TConEmpenhoContrato : TContratoLinhaComum<TConEmpenhoContrato> {
    int Fid_empenho = kNullInt;
    int Fcdcontrato_licit = kNullInt;
    std::string Femp_data;

    static const TModelTable& ModelTable() {
        return EmpTableOf<TConEmpenhoContrato>("TConEmpenhoContrato");
    }
    static const std::vector<TEmpColumn>& Columns();
    static const TContractLines::TTable& StoredIn();
};

using TConEmpenhoContratosList = TModelListOf<TConEmpenhoContrato>;
inline constexpr const char* kConEmpenhoContratosMember = "conEmpenhoContratos";

// A contract link with its items ("empContratoItens").
struct TConEmpenhoContratoDetalhe : TConEmpenhoContrato {
    std::vector<std::shared_ptr<TConEmpenhoContratoItens>> FempContratoItens;
    TPaginacao Fpaginacao;

    // The link's members and items of a JSON object. Raises std::invalid_argument for values
    // that do not convert.
    static std::shared_ptr<TConEmpenhoContratoDetalhe> FromJson(const TJson& AJson);

    TJson Marshal() const override;
};

inline constexpr const char* kEmpContratoItensMember = "empContratoItens";
