#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// A movement of the funded debt (CON_MOV_DIVIDA): the debt contract it moves (number, year,
// type), its kind ("A" is an update, whose kind "mdivTipoAtualizacao" names), date and value.
// "id" identifies the row; "mdivCodigo" numbers the movements of an exercise. The ledger and
// book-entry links are read only; "usuario" and "datamod" are set by the save.
struct TConMovDivida : TModel<TConMovDivida> {
    int Fcdeventocontabil = kNullInt;
    int Fcont_ano = kNullInt;
    int Fcont_codigo = kNullInt;
    int Fcont_tipo = kNullInt;
    std::string Fdatamod;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Flvr_razao_patrimonial = kNullInt;
    int Fmdiv_codigo = kNullInt;
    std::string Fmdiv_data;
    std::string Fmdiv_tipo;
    std::string Fmdiv_tipo_atualizacao;
    double Fmdiv_valor = 0;
    int Fnclvr_lcto = kNullInt;
    int Fusuario = kNullInt;

    static const TModelTable& ModelTable();
};

using TConMovDividasList = TModelListOf<TConMovDivida>;
inline constexpr const char* kConMovDividasMember = "conMovDividas";
