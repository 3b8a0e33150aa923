#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// One payment order that a cheque of a bank account pays, as SP_REL_CHEQUES_OP gives it: the
// account and bank, the creditor with its address, the commitment, liquidation and payment
// numbers and the values. Dates are "dd/mm/yyyy".
struct TSpRelChequesOp : TModel<TSpRelChequesOp> {
    std::string Fban_nome;
    int Fcc_codigo = kNullInt;
    int Fcheque = kNullInt;
    std::string Fcoc_agencia;
    std::string Fcoc_conta;
    std::string Fcoc_descricao;
    std::string Fcre_cep;
    std::string Fcre_cidade;
    int Fcre_codigo = kNullInt;
    std::string Fcre_cpf_cnpj;
    std::string Fcre_endereco;
    std::string Fcre_estado;
    std::string Fcre_nome;
    std::string Fcre_tipo_logradouro;
    std::string Fdata_lanc;
    double Fdesconto = 0;
    std::string Fdiscriminacao;
    int Femp_ano = kNullInt;
    int Femp_n_empenho = kNullInt;
    std::string Ffebraban;
    std::string Ffuncional;
    int Fliq_numero = kNullInt;
    int Fnop = kNullInt;
    int Fpag_numero = kNullInt;
    std::string Ftipo;
    double Fvalor = 0;

    static const TModelTable& ModelTable();
};

using TSpRelChequesOpsList = TModelListOf<TSpRelChequesOp>;
inline constexpr const char* kSpRelChequesOpsMember = "spRelChequesOps";
