#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// One law of the entity (LEI). A law is named by its number and year and identified by ID; it
// may alter or revoke another law (leiTipo above 0 with leiNumeroAlterada/leiAnoAlterada). Its
// PDF document lies in the repository under the year and month of leiData and seqArquivo.
// "leiOrigemDescricao" and "descricao" (the nature's) are read by the list only.
struct TLei : TModel<TLei> {
    std::string Farq_repositorio;
    std::string Fdatamod;
    int Fid = kNullInt;
    int Flei_ano = kNullInt;
    int Flei_ano_alterada = kNullInt;
    int Flei_ano_envio = kNullInt;
    int Flei_codveiccomunicacao = kNullInt;
    std::string Flei_data;
    std::string Flei_datapublicacao;
    std::string Flei_descricao;
    int Flei_finalidade = kNullInt;
    int Flei_mes = kNullInt;
    int Flei_natureza = kNullInt;
    int Flei_numero = kNullInt;
    int Flei_numero_alterada = kNullInt;
    int Flei_origem = kNullInt;
    std::string Flei_origem_descricao;
    std::string Flei_texto;
    int Flei_tipo = kNullInt;
    std::string Flei_veiccomunicacao;
    int Fseq_arquivo = kNullInt;
    int Fusuario = kNullInt;
    std::string Fdescricao;

    static const TModelTable& ModelTable();
};

using TLeisList = TModelListOf<TLei>;
inline constexpr const char* kLeisMember = "leis";
