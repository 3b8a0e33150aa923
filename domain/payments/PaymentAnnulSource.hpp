#pragma once
#include <string>

#include "domain/commitments/CommitmentShared.hpp"

// The members that a source row of a payment annulment of the exercise
// (CON_PAGAMENTO_ANUL_FONTE) and of a restos payment (CON_PAGAMENTO_RESTOS_ANUL_FONTE) both
// have, declared once. Each model derives from it, declares only its own members and keeps its
// own column table, whose order is the order of its answers.
template <typename T>
struct TPagamentoAnulFonteComum : TFonteClassificada<TModel<T>> {
    double Fanulado = 0;
    std::string Fccl_numero_cheque;
    std::string Fccl_numero_doc;
    int Fcoc_codigo = kNullInt;
    int Fcod_reduzido = kNullInt;
    int Fdoc_codigo = kNullInt;
    int Fpag_numero = kNullInt;
    int Fseq = kNullInt;
    int Ftce_codigo = kNullInt;
    std::string Ftipo;
};
