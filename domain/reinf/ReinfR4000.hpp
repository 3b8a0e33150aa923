#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// The R-4000 assessment of a month: one row per creditor with income-tax withholding in the
// month (from SP_REINF_R4000_LIST), with the state of its current event, and the launch body
// that sends the rows back with the ones to generate selected.

// One creditor of the month. evento is "R-4010" for a natural person (cre_pessoa "F"), else
// "R-4020"; cgf_selecionar says whether the row is to be generated (the listing preselects the
// creditors whose event was not sent).
struct TReinfR4000 : TModel<TReinfR4000> {
    std::string Fcpf_cnpj;
    int Fcre_codigo = kNullInt;
    std::string Fcre_nome;
    std::string Fcre_pessoa;
    int Feve_indretif = kNullInt;
    int Fevt_id = kNullInt;
    int Fstatus = kNullInt;
    std::string Fws_recibo;
    std::string Fevento;
    bool Fcgf_selecionar = false;

    static const TModelTable& ModelTable();
};

using TReinfR4000ArrayList = TModelListOf<TReinfR4000>;
inline constexpr const char* kReinfR4000ArrayMember = "reinfR4000Array";

// The launch body: the month, the entity whose events are generated and the listed rows.
struct TReinfR4000Detalhe : TModel<TReinfR4000Detalhe> {
    int Fmes = kNullInt;
    int Fent_codigo = kNullInt;
    std::vector<std::shared_ptr<TReinfR4000>> FReinfR4000Array;

    static const TModelTable& ModelTable();
    // The body with its rows; raises std::invalid_argument as the binder does.
    static std::shared_ptr<TReinfR4000Detalhe> FromJson(const TJson& AJson);
    TJson Marshal() const override;
};
