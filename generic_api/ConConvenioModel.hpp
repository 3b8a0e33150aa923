/*
 * Holds one agreement in memory and names the list type for many. Integers start at the kNullInt
 * marker, texts empty and amounts at 0, so an amount of 0 does not show by itself whether one was
 * given. The DAO and the controller take both types as template arguments.
 */
#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// CON_CONVENIO: agreements (convênios). A save matches on entity, number and year, and writes
// only the members its body carried; the child tables (CON_CONVENIO_*) point to ID.
struct TConConvenioModelClass : TModel<TConConvenioModelClass> {
    // Kept as text, so "007" and "7" are different numbers when a save looks for its match.
    std::string Fconv_numero;
    int Fconv_ano = kNullInt;
    // BeforeSave sets this from the request, whatever the body sent.
    int Fent_codigo = kNullInt;
    int Fconv_tipo = kNullInt;
    int Fconv_modalidade = kNullInt;
    int Fconv_esferagoverno = kNullInt;
    int Fconv_tipomoeda = kNullInt;
    // The dates are carried as text, and this struct does not check their form.
    std::string Fconv_dataassinatura;
    std::string Fconv_datavencimento;
    std::string Fconv_objetivo;
    std::string Fconv_datapublicacao;
    double Fconv_valor = 0;
    int Fconv_numparcela = kNullInt;
    int Fconv_tipoprestacaocontas = kNullInt;
    int Fcoc_codigo = kNullInt;
    int Fpnl_codigo_debito = kNullInt;
    int Fpnl_codigo_credito = kNullInt;
    // The user and the date after it are stamped before a save.
    int Fusuario = kNullInt;
    std::string Fdatamod;
    std::string Fconv_convenente;
    std::string Fconv_concedente;
    std::string Fconv_area;
    int Flei_nlei = kNullInt;
    int Flei_ano = kNullInt;
    int Flei_tipo_decreto = kNullInt;
    std::string Fconv_numero_aditivo;
    std::string Fconv_origem_recurso;
    std::string Fconv_num_protocolo;
    double Fconv_prestacao_valor = 0;
    std::string Fconv_tipo_publicacao;
    std::string Fconv_veiccomunicacao;
    std::string Fconv_origem;
    std::string Fconv_numofiencamin;
    std::string Fconv_dataofiencamin;
    std::string Fconv_numprotocolo;
    double Fconv_partc_federal = 0;
    double Fconv_partc_estadual = 0;
    double Fconv_partc_municipal = 0;
    double Fconv_partc_nao_governamental = 0;
    std::string Fconv_obra;
    int Fconv_natureza = kNullInt;
    std::string Farquivo;
    std::string Fnmarquivo;
    int Fseq_arquivo = kNullInt;
    int Fconv_area_aplicacao = kNullInt;
    int Fcdeventocontabil = kNullInt;
    int Fnclvr_lcto = kNullInt;
    std::string Farq_repositorio;
    std::string Fprotocolo;
    int Fid_lei = kNullInt;
    // The key that the children's ID_CONVENIO points to; Fid_convenio below is a separate member.
    int Fid = kNullInt;
    int Fid_convenio = kNullInt;
    std::string Fconv_numero_superior;
    int Fconv_ano_superior = kNullInt;
    std::string Fconv_responsavel_juridico;
    std::string Fconv_dataautorizacao;
    int Fid_convenio_licit = kNullInt;
    int Fid_remessa = kNullInt;
    std::string Fws_protocolo;

    static const TModelTable& ModelTable();
};

using TConConvenioArrayListClass = TModelList<TConConvenioModelClass>;
