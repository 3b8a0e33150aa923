#pragma once
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// A per-diem paid to a servant for a trip (CON_DIARIA), a supporting document of a liquidation
// (ID_LIQUIDACAO). SOL_CODIGO numbers it within entity, exercise and origin
// (SISTEMA_INTEGRADO: "N" for a per-diem entered in this system); new numbers count the "N"
// rows only. Integers a body leaves out hold 0; dates are "dd/mm/yyyy" texts.
struct TConDiaria : TModel<TConDiaria> {
    std::string Faprovacao_prestacao_contas;
    int Fcdpessoa = 0;
    std::string Fcfpessd_datadocumentodiaria;
    std::string Fcfpessd_naturezadiaria;
    int Fcfpess_codigo = 0;
    std::string Fcfpess_nome;
    std::string Fcfpess_tipodiaria;
    std::string Fcg_pessoa;
    std::string Fdatamod;
    std::string Fdata_prestacao_contas;
    int Fdestino_internacional = 0;
    std::string Fdia_destino;
    std::string Fdia_dt_retorno;
    std::string Fdia_dt_saida;
    std::string Fdia_natureza;
    std::string Fdia_objetivo;
    std::string Fdia_origem;
    double Fdia_qtd = 0;
    double Fdia_valor = 0;
    int Femp_n_empenho = 0;
    int Fent_codigo = 0;
    int Fexe_ano = 0;
    int Fid = 0;
    int Fid_liquidacao = 0;
    int Fliq_numero = 0;
    std::string Fmeio_transporte;
    int Fmes = 0;
    std::string Fmot_naprov_prestacao_contas;
    int Fmun_ibge_destino = 0;
    int Fmun_ibge_origem = 0;
    std::string Forg_codigo;
    int Fpess_matricula = 0;
    std::string Fprovidencias_prestacao_contas;
    std::string Fsistema_integrado;
    int Fsol_codigo = 0;
    int Ftipo_servidor = 0;
    double Ftotal_valor_transporte = 0;
    std::string Fuf_destino;
    std::string Fuf_origem;
    std::string Funi_codigo;
    int Fusuario = 0;
    double Fvalor_prestacao_contas = 0;
    double Fvalor_transporte = 0;
    int Fcont_codigo_tyn = 0;
    std::string Fcont_nome_tyn;

    static const TModelTable& ModelTable();
    // In the order of the upsert.
    static const std::vector<TEmpColumn>& Columns();
};

using TConDiariasList = TModelListOf<TConDiaria>;
inline constexpr const char* kConDiariasMember = "ConDiarias";
