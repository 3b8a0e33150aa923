#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// One row of the statement of an appropriation (CON_EXTRATO_DOTACAO_VALORES): its budget values
// for one funding-source breakdown over a date range. "aEmp" is what is still available to
// commit, "bloqueio" what is blocked and not yet released, "atual" the current appropriation.
struct TConExtratoDotacaoValores : TModel<TConExtratoDotacaoValores> {
    double Fatual = 0;
    double Fa_emp = 0;
    double Fa_pagar = 0;
    double Fbloqueio = 0;
    int Fcod_reduzido = kNullInt;
    double Fcred_esp = 0;
    double Fcred_ext = 0;
    double Fdesbloqueio = 0;
    int Fdesdobramento = kNullInt;
    std::string Fdestrec_codigo;
    int Fdresp_codigo = kNullInt;
    int Fdrgrp_codigo = kNullInt;
    double Femp = 0;
    double Femp_anul = 0;
    std::string Ffonte_descricao;
    int Ffonte_iduso = kNullInt;
    int Ffonte_recursos = kNullInt;
    double Fliq = 0;
    double Fpago = 0;
    double Fprev = 0;
    double Fred = 0;
    double Fsupl = 0;
    std::string Fdesdobramento_descricao;

    static const TModelTable& ModelTable();
};

using TConExtratoDotacaoValoressList = TModelListOf<TConExtratoDotacaoValores>;
inline constexpr const char* kConExtratoDotacaoValoressMember = "conExtratoDotacaoValoress";
