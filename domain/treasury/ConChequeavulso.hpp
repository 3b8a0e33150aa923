#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// A single cheque of CON_CHEQUEAVULSO: a cheque of a bank account written to a creditor
// outside the payment flow, kept to be listed and printed. (cheque, cocCodigo) names it
// naturally; the database gives it its ID. creNome, cocDescricao, cocConta and referencia (the
// use again, as the cheque print names it) are filled by the list only.
struct TConChequeavulso : TModel<TConChequeavulso> {
    int Fcheque = kNullInt;
    int Fcoc_codigo = kNullInt;
    int Fcre_codigo = kNullInt;
    std::string Fdata;
    int Fent_codigo = kNullInt;
    int Fid = kNullInt;
    std::string Futilizacao;
    double Fvalor = 0;
    std::string Fcre_nome;
    std::string Fcoc_descricao;
    std::string Fcoc_conta;
    std::string Freferencia;

    static const TModelTable& ModelTable();
};

using TConChequeavulsosList = TModelListOf<TConChequeavulso>;
inline constexpr const char* kConChequeavulsosMember = "conChequeavulsos";
