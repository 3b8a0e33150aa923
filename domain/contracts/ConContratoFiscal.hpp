#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// A supervisor of a contract (CON_CONTRATO_FISCAL) and the period of the supervision.
struct TConContratoFiscal : TModel<TConContratoFiscal> {
    std::string Fart;
    std::string Fcrea;
    std::string Fdt_fim;
    std::string Fdt_inicio;
    int Fid = kNullInt;
    int Fid_contrato = kNullInt;
    std::string Fnome_fiscal;
    std::string Ftipo;

    static const TModelTable& ModelTable();
};

using TConContratoFiscalArrayList = TModelListOf<TConContratoFiscal>;
inline constexpr const char* kTConContratoFiscalArrayListMember = "conContratoFiscalArray";
