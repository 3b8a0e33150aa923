/*
 * Holds one row of CON_LEIS_AUTORIZATIVAS in memory, with a companion list type for several rows.
 * Integers start at kNullInt, so an unset number stays distinct from a stored 0, while amounts
 * start at 0 and texts start empty. ModelTable supplies the description that lets the generic data
 * access work on these fields.
 */
#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// CON_LEIS_AUTORIZATIVAS: Authorising laws of the budget; the annual budget law is the row of
// nature 5.
struct TConLeisAutorizativasModelClass : TModel<TConLeisAutorizativasModelClass> {
    int Flei_nlei = kNullInt;
    int Flei_ano = kNullInt;
    int Flei_tipo_decreto = kNullInt;
    std::string Flei_data;
    std::string Flei_tipo;
    std::string Flei_tipo_credito;
    std::string Flei_descricao;
    int Flei_tipo_valor = kNullInt;
    // Unlike the integers, the amounts have no null marker: a row without a value and one holding
    // zero look the same here.
    double Flei_valor = 0;
    double Flei_total_orcamento = 0;
    double Flei_total_liberado = 0;
    double Flei_total_utilizado = 0;
    double Flei_percaro = 0;
    int Flei_mes = kNullInt;
    int Fusuario = kNullInt;
    std::string Fdatamod;
    std::string Flei_esferaorigem;
    std::string Flei_tipoaplic;
    int Flei_numeroalterada = kNullInt;
    int Flei_anoalterada = kNullInt;
    std::string Flei_dataaprovacao;
    int Fseq_arquivo = kNullInt;
    int Flei_modulo = kNullInt;
    int Flei_tipoaplicacao = kNullInt;
    std::string Flei_obsaplicacao;
    int Flei_natureza = kNullInt;
    std::string Flei_texto;
    std::string Flei_datapublicacao;
    std::string Flei_veiccomunicacao;
    std::string Flei_condicao_manej;
    int Flei_codveiccomunicacao = kNullInt;
    std::string Farquivo_tipo;
    int Fperc_padrao = kNullInt;
    int Fcod_tipo = kNullInt;
    int Fcod_inciso = kNullInt;
    std::string Farq_repositorio;
    double Flei_total_disponivel = 0;
    int Fconsome_margem = kNullInt;
    std::string Fenvio_legislativo;
    std::string Fprotocolo_legislativo;
    std::string Fdevolucao_legislativo;
    // kNullInt until a row or a caller supplies the key.
    int Fid = kNullInt;

    static const TModelTable& ModelTable();
};

using TConLeisAutorizativasArrayListClass = TModelList<TConLeisAutorizativasModelClass>;
