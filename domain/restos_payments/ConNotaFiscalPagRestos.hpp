#pragma once
#include <string>
#include <vector>

#include "domain/document_flow/ChildRows.hpp"

// An invoice a restos payment pays (CON_NOTA_FISCAL_PAG_RESTOS), identified by its commitment,
// liquidation, series, number and payment number.
struct TConNotaFiscalPagRestos : TChildRows::TRow<TConNotaFiscalPagRestos> {
    int Femp_ano = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_pagamento = kNullInt;
    int Fliq_numero = kNullInt;
    std::string Fnot_data;
    std::string Fnot_numero;
    std::string Fnot_objeto;
    std::string Fnot_serie;
    double Fnot_valor = 0;
    double Fnot_valor_desconto = 0;
    double Fnot_valor_liquido = 0;
    int Fpag_numero = kNullInt;

    static constexpr const char* kClassName = "TConNotaFiscalPagRestos";
    static std::vector<TEmpColumn> MakeColumns() {
        using T = TConNotaFiscalPagRestos;
        using W = TEmpWrite;
        return {EmpField(&T::Femp_ano, "emp_ano", W::AsIs),
                EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::AsIs),
                EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
                EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
                EmpField(&T::Fid, "id", W::ReadOnly),
                EmpField(&T::Fid_pagamento, "id_pagamento", W::AsIs),
                EmpField(&T::Fliq_numero, "liq_numero", W::AsIs),
                EmpField(&T::Fnot_data, "not_data", W::Date),
                EmpField(&T::Fnot_numero, "not_numero", W::Text),
                EmpField(&T::Fnot_objeto, "not_objeto", W::Text, 1000),
                EmpField(&T::Fnot_serie, "not_serie", W::Text),
                EmpField(&T::Fnot_valor, "not_valor", W::Amount),
                EmpField(&T::Fnot_valor_desconto, "not_valor_desconto", W::Amount),
                EmpField(&T::Fnot_valor_liquido, "not_valor_liquido", W::Amount),
                EmpField(&T::Fpag_numero, "pag_numero", W::AsIs)};
    }
};

using TConNotaFiscalPagRestossList = TModelListOf<TConNotaFiscalPagRestos>;
inline constexpr const char* kConNotaFiscalPagRestossMember = "conNotaFiscalPagRestoss";
