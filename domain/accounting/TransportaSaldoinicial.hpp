#pragma once
#include <string>

#include "framework/ModelBase.hpp"

// The body of the opening-balance import's start request. The job only binds it: the import
// reads the balances from the database, not from the body.
struct TTransportaSaldoinicial : TModel<TTransportaSaldoinicial> {
    int Fano_anterior = kNullInt;
    int Fcoc_codigo = kNullInt;
    int Fdesdobramento_fonte = kNullInt;
    std::string Fdestrec_codigo;
    int Fdresp_codigo = kNullInt;
    int Fdrgrp_codigo = kNullInt;
    int Ffonte_iduso = kNullInt;
    int Ffonte_recursos = kNullInt;
    int Fid = kNullInt;
    int Fimportar_saldoini = kNullInt;
    std::string Fprotocolo;
    double Fsaldo_exercicio = 0;
    double Fsaldo_inicial = 0;
    int Ftem_desdobramento = kNullInt;
    int Ftem_inconsistencia = kNullInt;
    std::string Fversao_estado;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;

    static const TModelTable& ModelTable();
};
