#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// A municipal council (CONSELHO_MUNICIPAL): its type (a two-digit code of the fixed list of
// council types), the number and year of its law, its start date, address and the person
// responsible, and once it is extinguished (INATIVAR 1) the date and the document of the
// extinction. Dates travel as pt-BR "dd/mm/yyyy"; "cmTipoDescricao" is read by the list only.
struct TConselhoMunicipal : TModel<TConselhoMunicipal> {
    int Fcm_codigo = kNullInt;
    std::string Fcm_datainicio;
    std::string Fcm_natureza;
    std::string Fcm_tipo;
    std::string Fcm_tipo_descricao;
    std::string Fconselho_bairro;
    std::string Fconselho_cep;
    std::string Fconselho_complemento;
    std::string Fconselho_endereco;
    int Fconselho_instrumento = kNullInt;
    std::string Fconselho_numero;
    int Fconselho_reuniao = kNullInt;
    std::string Fdatamod;
    std::string Fdatavigencia;
    std::string Fdocumento;
    int Flei_ano = kNullInt;
    int Flei_numero = kNullInt;
    std::string Fresp_email;
    std::string Fresp_fone;
    std::string Fresp_nome;
    int Fseq_arquivo = kNullInt;
    std::string Ftipodocumento;
    int Fusuario = kNullInt;
    int Finativar = 0;

    static const TModelTable& ModelTable();
};

using TConselhoMunicipalsList = TModelListOf<TConselhoMunicipal>;
inline constexpr const char* kConselhoMunicipalsMember = "conselhoMunicipals";

// The council type's code and name ("04 - Saúde") computed from AColumn, the council's CM_TIPO
// in a query: one CASE over the fixed list, null for a code outside it.
std::string ConselhoTipoDescricaoSql(const std::string& AColumn);
