#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// One liquidation still payable in the exercise, as the remittance screen picks it: of a
// commitment of the year, of restos a pagar, or an unprocessed restos commitment (liqNumero
// 0). id is the creditor's default bank-account record; disponivel the bill's payment value
// when it has one, else liquidated - annulled - paid; remessa the remittance that last took
// it; cfgSelecionar false for a liquidation dated before today.
struct TLiquidacaoDisponivelRemessa : TModel<TLiquidacaoDisponivelRemessa> {
    std::string Fage_agencia;
    int Fban_codigo = kNullInt;
    std::string Fbeneficiario;
    std::string Fcodigo_barras;
    std::string Fconta_credor;
    int Fcre_codigo = kNullInt;
    std::string Fcre_nome;
    int Fdes_codreduzido = kNullInt;
    double Fdisponivel = 0;
    int Femp_ano = kNullInt;
    int Femp_n_empenho = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    std::string Fliq_data;
    std::string Fliq_data_vencimento;
    int Fliq_numero = kNullInt;
    double Fliq_valor = 0;
    std::string Foperacao;
    double Fpag_valor = 0;
    int Ftipo = kNullInt;
    std::string Ftp_boleto;
    double Fvalor_anulado = 0;
    std::string Ffonte_recursos;
    int Fremessa = kNullInt;
    bool Fcfg_selecionar = false;
    std::string Fprotocolo_web;

    static const TModelTable& ModelTable();
};

using TLiquidacaoDisponivelRemessaArrayList = TModelListOf<TLiquidacaoDisponivelRemessa>;
inline constexpr const char* kLiquidacaoDisponivelRemessaArrayMember =
    "liquidacaoDisponivelRemessaArray";
