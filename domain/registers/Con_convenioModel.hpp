#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/registers/Con_convenio_participanteModel.hpp"
#include "framework/Json.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// An agreement (convênio) as the v1 front-end reads and writes it: one row of CON_CONVENIO.
// CONV_NUMERO is text (the v2 API stores numbers such as "12/2026"); convNumero holds it only
// when it is made of digits, and is null otherwise. Dates travel as pt-BR "dd/mm/yyyy";
// convTipoDesc is computed by the list; id, nclvrLcto and protocolo are never written here.
struct TConConvenio : TModel<TConConvenio> {
    std::string Farq_repositorio;
    int Fcdeventocontabil = kNullInt;
    int Fcoc_codigo = kNullInt;
    int Fconv_ano = kNullInt;
    std::string Fconv_area;
    int Fconv_area_aplicacao = kNullInt;
    std::string Fconv_concedente;
    std::string Fconv_convenente;
    std::string Fconv_dataassinatura;
    std::string Fconv_dataofiencamin;
    std::string Fconv_datapublicacao;
    std::string Fconv_datavencimento;
    int Fconv_esferagoverno = kNullInt;
    int Fconv_modalidade = kNullInt;
    int Fconv_natureza = kNullInt;
    int Fconv_numero = kNullInt;
    std::string Fconv_numero_aditivo;
    std::string Fconv_numofiencamin;
    int Fconv_numparcela = kNullInt;
    std::string Fconv_numprotocolo;
    std::string Fconv_num_protocolo;
    std::string Fconv_objetivo;
    std::string Fconv_obra;
    std::string Fconv_origem;
    std::string Fconv_origem_recurso;
    double Fconv_partc_estadual = 0;
    double Fconv_partc_federal = 0;
    double Fconv_partc_municipal = 0;
    double Fconv_partc_nao_governamental = 0;
    double Fconv_prestacao_valor = 0;
    int Fconv_tipo = kNullInt;
    int Fconv_tipomoeda = kNullInt;
    int Fconv_tipoprestacaocontas = kNullInt;
    std::string Fconv_tipo_publicacao;
    double Fconv_valor = 0;
    std::string Fconv_veiccomunicacao;
    std::string Fdatamod;
    int Fent_codigo = kNullInt;
    int Flei_ano = kNullInt;
    int Flei_nlei = kNullInt;
    int Flei_tipo_decreto = kNullInt;
    int Fnclvr_lcto = kNullInt;
    std::string Fnmarquivo;
    int Fpnl_codigo_credito = kNullInt;
    int Fpnl_codigo_debito = kNullInt;
    std::string Fprotocolo;
    int Fseq_arquivo = kNullInt;
    int Fusuario = kNullInt;
    int Fid = kNullInt;
    std::string Fconv_tipo_desc;

    static const TModelTable& ModelTable();
};

// The body of a save and its answer: the agreement with its participants. Null items of a
// body stay null and are not saved.
struct TConConvenioDetalhe : TConConvenio {
    std::vector<std::shared_ptr<TConConvenioParticipante>> Fparticipantes;

    // The agreement's members and "participantes" of a JSON object. Raises
    // std::invalid_argument for values that do not convert ("participantes" that is no array
    // among them).
    static std::shared_ptr<TConConvenioDetalhe> FromJson(const TJson& AJson);

    TJson Marshal() const override;
};

using TConConveniosList = TModelListOf<TConConvenio>;
inline constexpr const char* kConConveniosMember = "conConvenios";
