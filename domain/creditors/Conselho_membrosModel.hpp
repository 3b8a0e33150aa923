#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// A membership of a municipal council (CONSELHO_MEMBROS): the person by CPF, the kind of
// member (1 = public servant, who needs the registration number), the representation, the
// term and the document that backs the membership. That document is a PDF in the document
// repository named after SEQ_ARQUIVO; ARQ_REPOSITORIO is "S" once it was uploaded, "N" when
// there is none. "cmTipoDescricao" is read by the list only.
struct TConselhoMembros : TModel<TConselhoMembros> {
    std::string Farq_repositorio;
    int Fcm_codigo = kNullInt;
    std::string Fcpf;
    std::string Fdatadocumento;
    std::string Fdatamod;
    std::string Fdatavigencia;
    std::string Fdata_inicio;
    std::string Fdocumento;
    int Fid = kNullInt;
    int Fmcmunic_identifictipo = kNullInt;
    std::string Fmembros_bairro;
    std::string Fmembros_cep;
    std::string Fmembros_complemento;
    std::string Fmembros_email;
    std::string Fmembros_endereco;
    std::string Fmembros_fone;
    std::string Fmembros_numero;
    int Fmembros_segmento = kNullInt;
    std::string Fnome;
    int Fpess_matricula = kNullInt;
    std::string Frepresent;
    std::string Frepresentatividade;
    int Fseq_arquivo = kNullInt;
    std::string Ftipo;
    std::string Ftipodocumento;
    int Fusuario = kNullInt;
    std::string Fcm_tipo_descricao;

    static const TModelTable& ModelTable();
};

using TConselhoMembrossList = TModelListOf<TConselhoMembros>;
inline constexpr const char* kConselhoMembrossMember = "conselhoMembross";
