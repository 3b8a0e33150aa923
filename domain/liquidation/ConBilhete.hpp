#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// A travel ticket bought for a servant (CON_BILHETE), a supporting document of a liquidation
// (ID_LIQUIDACAO), numbered by SOL_NUMERO within entity and exercise. Dates are "dd/mm/yyyy"
// texts and times "hh:mm:ss" texts; integers a body leaves out hold 0.
struct TConBilhete : TModel<TConBilhete> {
    std::string Fbil_destino;
    std::string Fbil_dt_chegada;
    std::string Fbil_dt_emisssao;  // three "s", as the column
    std::string Fbil_dt_saida;
    std::string Fbil_horachegada;
    std::string Fbil_horasaida;
    int Fbil_mes = 0;
    std::string Fbil_motivo;
    int Fbil_numero = 0;
    int Fbil_tipo_transporte = 0;
    int Fcdpessoa = 0;
    std::string Fcg_identificacao;
    std::string Fcg_pessoa;
    std::string Fdatamod;
    int Femp_n_empenho = 0;
    int Fent_codigo = 0;
    int Fexe_ano = 0;
    int Fid = 0;
    int Fid_liquidacao = 0;
    int Fliq_numero = 0;
    std::string Forg_codigo;
    int Fpess_matricula = 0;
    int Fsol_numero = 0;
    int Ftipo_servidor = 0;
    std::string Funi_codigo;
    int Fusuario = 0;

    static const TModelTable& ModelTable();
    // In the order of the upsert; the two times are written apart (TConBilheteDAO).
    static const std::vector<TEmpColumn>& Columns();
};

using TConBilhetesList = TModelListOf<TConBilhete>;
inline constexpr const char* kConBilhetesMember = "ConBilhetes";
