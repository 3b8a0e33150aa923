/*
 * Holds one adjustment in memory, its integers starting at kNullInt until a value is set.
 */
#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// A PCASP adjustment of a contract (CON_CONTRATO_AJUSTES): the account adjusted.
struct TConContratoAjustes : TModel<TConContratoAjustes> {
    int Fcont_ano = kNullInt;
    std::string Fcont_numero;
    int Fcont_tipo = kNullInt;
    int Fexe_ano = kNullInt;
    // Overwritten by the DAO's save with the stored row's ID, whatever it held before.
    int Fid = kNullInt;
    int Fid_contrato = kNullInt;
    std::string Fpcasp_codigo;

    static const TModelTable& ModelTable();
};

using TConContratoAjustessList = TModelListOf<TConContratoAjustes>;
inline constexpr const char* kTConContratoAjustessListMember = "conContratoAjustess";
