#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// A line of the changes in equity of the annual accounts (annex 18, CON_BG_MUTACOES_PATRIMONIO):
// numbered by "id" within exercise and entity, it names its layout line ("linha") and carries
// the eight amounts and their "total". "descricao" is the line's layout text, read by the list
// and never written.
struct TConBgMutacoesPatrimonio : TModel<TConBgMutacoesPatrimonio> {
    int Fid = kNullInt;
    int Fexe_ano = kNullInt;
    int Fent_codigo = kNullInt;
    int Flinha = kNullInt;
    double Fpatrimonio_social = 0;
    double Fadiantamento = 0;
    double Freserva_capital = 0;
    double Fajustes = 0;
    double Freserva_lucros = 0;
    double Fdemais_reservas = 0;
    double Fresultados_acumulados = 0;
    double Facoes_cotas = 0;
    double Ftotal = 0;
    std::string Fdescricao;

    static const TModelTable& ModelTable();
    // The sum of the eight amounts as the table keeps them (each rounded to cents), in cents.
    long long SomaArmazenada() const;
};

using TConBgMutacoesPatrimonioArrayList = TModelListOf<TConBgMutacoesPatrimonio>;
inline constexpr const char* kConBgMutacoesPatrimonioMember = "conBgMutacoesPatrimonioArray";
