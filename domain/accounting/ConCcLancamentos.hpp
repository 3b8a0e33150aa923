#pragma once
#include <string>

#include "framework/ModelBase.hpp"

// One bank-account posting (CON_CC_LANCAMENTOS) as a journal note carries it: the note's
// "financeiro" lines, which the treasury writes and removes for the note. Dates are pt-BR text.
struct TConCcLancamentos : TModel<TConCcLancamentos> {
    std::string Fccl_data;
    int Fccl_dia = kNullInt;
    std::string Fccl_historico;
    std::string Fccl_operacao;
    double Fccl_valor = 0;
    int Fcoc_codigo = kNullInt;
    int Fdesdobramento_fonte = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Ffonte_iduso = kNullInt;
    int Ffonte_recursos = kNullInt;
    int Fid = kNullInt;
    int Fid_lvrdiario = kNullInt;
    int Flvr_lanc_razao = kNullInt;
    int Fmes_mes = kNullInt;
    int Fusuario = kNullInt;

    static const TModelTable& ModelTable();
};
