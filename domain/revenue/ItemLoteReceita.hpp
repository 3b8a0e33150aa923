#pragma once
#include <memory>
#include <string>

#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// The tax-lot items of a revenue entry imported from the tax-administration system's lots:
// the instalments that make up the entry, summed by tax and tax year. Only read.
struct TItemLoteReceita : TModel<TItemLoteReceita> {
    int Fanoimposto = kNullInt;
    std::string Fimposto;
    double Fvalorparcela = 0;

    static const TModelTable& ModelTable();
};

// The rows with the paging block: {"itemLoteReceitas": [...], "paginacao": {...}}.
using TItemLoteReceitasList = TModelListOf<TItemLoteReceita>;
inline constexpr const char* kItemLoteReceitasMember = "itemLoteReceitas";
