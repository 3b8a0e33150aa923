#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// A payment receipt that supports the payment of a person (CON_RECIBO_PGTO), a supporting
// document of a liquidation (ID_LIQUIDACAO). COD_REC_PGTO numbers it within entity and exercise
// and is always given anew on insert; REC_NUMERO is the number printed on the receipt.
struct TConReciboPgto : TModel<TConReciboPgto> {
    std::string Fcg_identificacao;
    int Fcod_rec_pgto = 0;
    int Fcre_codigo = 0;
    std::string Fdatamod;
    int Femp_n_empenho = 0;
    int Fent_codigo = 0;
    int Fexe_ano = 0;
    int Fid = 0;
    int Fid_liquidacao = 0;
    int Fliq_numero = 0;
    std::string Forg_codigo;
    int Fpess_matricula = 0;
    std::string Frec_data;
    std::string Frec_descricao;
    std::string Frec_nautenticacao;
    int Frec_numero = 0;
    std::string Frec_tipo;
    double Frec_valor_bruto = 0;
    double Frec_valor_liquido = 0;
    std::string Funi_codigo;
    int Fusuario = 0;

    static const TModelTable& ModelTable();
    // In the order of the upsert.
    static const std::vector<TEmpColumn>& Columns();
};

using TConReciboPgtosList = TModelListOf<TConReciboPgto>;
inline constexpr const char* kConReciboPgtosMember = "ConReciboPgtos";
