#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/document_flow/ChildRows.hpp"
#include "domain/document_flow/PaymentSide.hpp"
#include "framework/ModelList.hpp"

// The accountability of a benefit (CON_BENEFICIOS): financial aid paid through a commitment of
// expense element 3.3.90.48, accounted for by the beneficiary (the commitment's creditor). One
// record per commitment and beneficiary; CODIGO is one sequence over the whole table. The
// search of commitments still without a record fills the same model, its code 0. The
// commitment's date and value and the creditor's name are read with the lists only.
struct TConBeneficios : TPaymentSide::TAccountable<TChildRows::TRow<TConBeneficios>> {
    int Fcodigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fent_codigo = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fid_empenho = kNullInt;
    int Fcdpessoa = kNullInt;
    // Read with the lists only.
    std::string Femp_data;
    std::string Femp_valor;
    std::string Fcre_nome;

    static constexpr const char* kClassName = "TConBeneficios";
    static std::vector<TEmpColumn> MakeColumns() {
        using T = TConBeneficios;
        using W = TEmpWrite;
        return EmpJoin(
            {{EmpField(&T::Fcodigo, "codigo", W::AsIs), EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
              EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
              EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::AsIs),
              EmpField(&T::Fid_empenho, "id_empenho", W::AsIs),
              EmpField(&T::Fcdpessoa, "cdpessoa", W::AsIs)},
             AccountabilityColumns(),
             {EmpField(&T::Femp_data, "emp_data", W::ReadOnly),
              EmpField(&T::Femp_valor, "emp_valor", W::ReadOnly),
              EmpField(&T::Fcre_nome, "cre_nome", W::ReadOnly)}});
    }
};

using TConBeneficiossList = TModelListOf<TConBeneficios>;
inline constexpr const char* kConBeneficiossMember = "conBeneficioss";
