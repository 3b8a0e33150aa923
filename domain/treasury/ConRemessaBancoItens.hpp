#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// One liquidation a bank remittance pays (CON_REMESSA_BANCO_ITENS), with the creditor's
// account or the bill's barcode. liqNumero 0 is an unprocessed restos commitment paid without
// a liquidation; empAno is the exercise for commitments of the year, the year of origin for
// restos. liqDisponivel is what the screen showed as still payable when it was picked.
struct TConRemessaBancoItens : TModel<TConRemessaBancoItens> {
    int Fban_codigo = kNullInt;
    std::string Fcre_agencia;
    int Fcre_codigo = kNullInt;
    std::string Fcre_conta;
    std::string Fdata_pagamento;
    int Femp_ano = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_conta_credor = kNullInt;
    int Fid_remessa = kNullInt;
    std::string Fliq_data_vencimento;
    double Fliq_disponivel = 0;
    int Fliq_numero = kNullInt;
    double Fliq_valor = 0;
    std::string Foperacao;
    double Fvalor_pago = 0;
    std::string Fcodigo_barras;
    int Ftipo_boleto = kNullInt;
    double Fdescontos = 0;
    double Facrescimos = 0;
    std::string Fliq_data;
    std::string Fprotocolo_web;

    static const TModelTable& ModelTable();
};

using TConRemessaBancoItensArrayList = TModelListOf<TConRemessaBancoItens>;
inline constexpr const char* kConRemessaBancoItensArrayMember = "conRemessaBancoItensArray";
