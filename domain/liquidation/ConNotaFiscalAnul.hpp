#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// The annulled part of one invoice of a liquidation (CON_NOTA_FISCAL_ANUL), under the
// annulment's ID (ID_LIQUIDACAOANUL). Within an annulment an invoice is known by its series and
// number; ID_NOTAFISCAL names the CON_NOTA_FISCAL row, whose object, date and net value the list
// reads.
struct TConNotaFiscalAnul : TModel<TConNotaFiscalAnul> {
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_liquidacaoanul = kNullInt;
    int Flanu_codigo = kNullInt;
    int Fliq_numero = kNullInt;
    double Fnota_valor_anul = 0;
    std::string Fnot_numero;
    std::string Fnot_serie;
    // Read with the list only.
    std::string Fnot_objeto;
    double Fvalor_disponivel = 0;
    std::string Fnot_data;
    double Fnot_valor_nota = 0;
    // An integral identifier the front-end sends as a number.
    double Fid_notafiscal = 0;

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConNotaFiscalAnulsList = TModelListOf<TConNotaFiscalAnul>;
inline constexpr const char* kConNotaFiscalAnulsMember = "ConNotaFiscalAnuls";
