#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// One shortfall of the appropriation balance check of payroll lots
// (IPC_LOTE_VALIDA_SALDO_TEMP): the appropriation has less than the payroll system's lots need.
struct TIpcLoteValida : TModel<TIpcLoteValida> {
    double Fvlr_diferenca = 0;
    double Fvlr_dotacao = 0;
    std::string Flotes;
    double Fvlr_tyn = 0;
    int Fent_codigo = kNullInt;
    std::string Fdotacao;
    std::string Ffonte;
    std::string Fent_nome;  // not a column
    int Fdes_codreduzido = kNullInt;
    int Fusuario = kNullInt;
    std::string Fdesdobramento;
    int Fexe_ano = kNullInt;
    int Fcompetencia = kNullInt;
    int Fid = kNullInt;

    static const TModelTable& ModelTable();
};

using TIpcLoteValidaArrayList = TModelListOf<TIpcLoteValida>;
inline constexpr const char* kIpcLoteValidaArrayMember = "ipcLoteValidaArray";
