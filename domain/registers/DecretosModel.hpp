#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// One decree of the entity (DECRETOS), resting on a law named by number and year and by its
// identifier idLei (LEI.ID). It may alter or revoke another decree (decrTipo above 0 with
// decrNumeroalt/decrAnoalt). Its PDF document lies in the repository under the year and month
// of decrData and seqArquivo. "idDecreto" travels in the JSON shape only.
struct TDecretos : TModel<TDecretos> {
    int Fano_criacao = kNullInt;
    std::string Farq_repositorio;
    std::string Fdatamod;
    std::string Fdata_publicacao;
    int Fdecr_ano = kNullInt;
    int Fdecr_anoalt = kNullInt;
    std::string Fdecr_data;
    int Fdecr_numero = kNullInt;
    int Fdecr_numeroalt = kNullInt;
    int Fdecr_tipo = kNullInt;
    int Fid = kNullInt;
    int Fid_decreto = kNullInt;
    int Fid_lei = kNullInt;
    int Flei_ano = kNullInt;
    int Flei_anoalt = kNullInt;
    int Flei_numero = kNullInt;
    int Flei_numeroalt = kNullInt;
    int Fmes_criacao = kNullInt;
    int Fseq_arquivo = kNullInt;
    int Fusuario = kNullInt;
    std::string Fveic_comunicacao;

    static const TModelTable& ModelTable();
};

using TDecretossList = TModelListOf<TDecretos>;
inline constexpr const char* kDecretossMember = "decretoss";
