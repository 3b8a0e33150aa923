#pragma once
#include <string>

#include "framework/ModelBase.hpp"
#include "generic_api/ModelListBase.hpp"

// LEI: Laws of the multi-year planning cycle; LEI_NATUREZA tells the exports which law is which.
struct TLeiModelClass : TModel<TLeiModelClass> {
    int Flei_numero = kNullInt;
    int Flei_ano = kNullInt;
    int Flei_mes = kNullInt;
    int Flei_ano_envio = kNullInt;
    int Flei_origem = kNullInt;
    int Flei_tipo = kNullInt;
    int Flei_numero_alterada = kNullInt;
    int Flei_ano_alterada = kNullInt;
    std::string Flei_data;
    int Fseq_arquivo = kNullInt;
    int Flei_finalidade = kNullInt;
    int Fusuario = kNullInt;
    std::string Fdatamod;
    std::string Flei_descricao;
    int Flei_natureza = kNullInt;
    std::string Flei_texto;
    std::string Flei_datapublicacao;
    std::string Flei_veiccomunicacao;
    int Flei_codveiccomunicacao = kNullInt;
    std::string Farq_repositorio;
    std::string Fenvio_legislativo;
    std::string Fprotocolo_legislativo;
    std::string Fdevolucao_legislativo;
    int Fid = kNullInt;

    static const TModelTable& ModelTable();
};

using TLeiArrayListClass = TModelList<TLeiModelClass>;
