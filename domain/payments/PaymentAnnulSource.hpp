#pragma once
#include <string>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelBase.hpp"

// The members that a source row of a payment annulment of the exercise
// (CON_PAGAMENTO_ANUL_FONTE) and of a restos payment (CON_PAGAMENTO_RESTOS_ANUL_FONTE) both
// have, declared once. Each model derives from it, declares only its own members and keeps its
// own column table, whose order is the order of its answers.
template <typename T>
struct TPagamentoAnulFonteComum : TModel<T> {
    double Fanulado = 0;
    std::string Fccl_numero_cheque;
    std::string Fccl_numero_doc;
    int Fcoc_codigo = kNullInt;
    int Fcod_reduzido = kNullInt;
    int Fdesdobramento = kNullInt;
    std::string Fdestrec_codigo;
    int Fdoc_codigo = kNullInt;
    int Fdrgrp_codigo = kNullInt;
    int Fdresp_codigo = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Ffonte = kNullInt;
    int Fid = kNullInt;
    int Fiduso = kNullInt;
    int Fpag_numero = kNullInt;
    int Fseq = kNullInt;
    int Ftce_codigo = kNullInt;
    std::string Ftipo;
};
