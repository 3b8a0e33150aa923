#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/commitments/CommitmentColumns.hpp"
#include "framework/ModelList.hpp"

// An inscription in the active debt (CON_DATIVA_INSCRICAO): an amount owed to the entity,
// inscribed for collection, with its revenue, years, debtor, type and process number.
// DAT_CODIGO numbers the inscriptions within exercise and entity. The book columns are read
// only: others fill them. An integer the body lacks reads 0; one sent as null is stored as null.
struct TConDativaInscricao : TModel<TConDativaInscricao> {
    int Fano_inscricao = 0;
    int Fano_referencia = 0;
    int Fcdeventocontabil = 0;
    std::string Fcg_identificacao;
    int Fcre_codigo = 0;
    std::string Fdatamod;
    int Fdat_codigo = 0;
    std::string Fdat_descricao;
    std::string Fdat_nrprocesso;
    double Fdat_saldo_inicial = 0;
    int Fdat_tipo = 0;
    std::string Fdat_tipo_inscricao;
    double Fdat_valor = 0;
    int Fent_codigo = 0;
    int Fexe_ano = 0;
    int Fid = 0;
    int Fid_receita = 0;
    int Flvr_razao_patr = 0;
    int Fmes = 0;
    int Fnclvr_lcto = 0;
    std::string Fpcasp_codigo;
    std::string Fpln_codigo_tce_mt_credito;
    std::string Fpln_codigo_tce_mt_debito;
    std::string Fprotocolo;
    std::string Freo_codigo_formatado;
    int Freo_codreduzido = 0;
    int Fusuario = 0;
    std::string Freo_descricao;

    static const TModelTable& ModelTable();
    static const std::vector<TEmpColumn>& Columns();
};

using TConDativaInscricaosList = TModelListOf<TConDativaInscricao>;
inline constexpr const char* kConDativaInscricaosMember = "conDativaInscricaos";
