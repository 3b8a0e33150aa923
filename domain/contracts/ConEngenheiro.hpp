#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// An engineer who can be named on public works (CON_ENGENHEIRO). The CPF is compared exactly as
// stored: no mask is removed or added.
struct TConEngenheiro : TModel<TConEngenheiro> {
    int Feng_codigo = kNullInt;
    std::string Feng_cpf;
    std::string Feng_nome;
    std::string Feng_regcrea;

    static const TModelTable& ModelTable();
};

using TConEngenheirosList = TModelListOf<TConEngenheiro>;
inline constexpr const char* kConEngenheirosMember = "conEngenheiros";
