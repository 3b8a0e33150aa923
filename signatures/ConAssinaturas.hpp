#pragma once
#include <memory>
#include <string>
#include <vector>

#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"
#include "signatures/ConAssinaturasEntidade.hpp"
#include "signatures/ConAssinaturasOrgao.hpp"
#include "signatures/ConAssinaturasPeriodo.hpp"
#include "signatures/ConRelatAssin.hpp"
#include "signatures/ConUniAssin.hpp"

// A signatory (CON_ASSINATURAS): who signs the entity's documents and reports, with personal and
// appointment data. Dates are "dd/mm/yyyy" texts, flags "S"/"N". A new signatory takes the
// greatest code plus one. The scanned signature (ASS_DIGITALIZADA) is no member: only the
// upload writes it and only the preview reads it. desc_escolaridade, identificador and
// desc_responsabilidade are read by the list only.
struct TConAssinaturas : TModel<TConAssinaturas> {
    int Fcodigo = kNullInt;
    std::string Fnome;
    std::string Fcargo;
    std::string Fdt_inicial;
    std::string Fdt_final;
    int Fusuario = kNullInt;
    std::string Fdatamod;
    std::string Fass_ordenador;
    std::string Fass_dtinicioexercicio;
    int Forg_codigo1 = kNullInt;
    std::string Fass_rg;
    std::string Fass_casado;
    std::string Fass_nomeconjugue;
    std::string Fass_cpfconjugue;
    std::string Fass_nomepai;
    std::string Fass_nomemae;
    std::string Fass_endereco;
    std::string Fass_complemento;
    std::string Fass_bairro;
    std::string Fass_cep;
    std::string Fass_fone;
    std::string Fass_celular;
    std::string Fass_email;
    int Fass_contrato_tyn = kNullInt;
    std::string Fass_nmcontrato_tyn;
    std::string Fass_cont_valido_tyn;
    std::string Fass_resp_liquidacao;
    int Fass_resp_mat_consumo = kNullInt;
    std::string Fass_resp_empenho;
    std::string Fass_resp_op;
    std::string Fass_cpf;
    std::string Fass_resp_sicom_bg;
    int Fass_resp_sicom = kNullInt;
    int Fass_tipo_gestor = kNullInt;
    int Fass_escolaridade = kNullInt;
    int Fass_tipo_responsabilidade = kNullInt;
    std::string Fass_crc;
    std::string Fportaria;
    std::string Fdesc_escolaridade;
    int Fidentificador = kNullInt;
    std::string Fdesc_responsabilidade;

    static const TModelTable& ModelTable();
};

using TConAssinaturassList = TModelListOf<TConAssinaturas>;
inline constexpr const char* kConAssinaturasMember = "assinaturas";

// A signatory with everything attached to it: the body of the save and the answer of the
// detail. The paging block is never sent.
struct TConAssinaturasDetalhe : TConAssinaturas {
    std::vector<std::shared_ptr<TConAssinaturasEntidade>> Fentidades;
    std::vector<std::shared_ptr<TConAssinaturasOrgao>> Forgaosicom;
    std::vector<std::shared_ptr<TConAssinaturasPeriodo>> Fperiodo;
    std::vector<std::shared_ptr<TConRelatAssin>> Frelatorios;
    std::vector<std::shared_ptr<TConUniAssin>> Frelatoriosorgao;
    TPaginacao Fpaginacao;

    // The signatory's members and its child arrays; raises std::invalid_argument as the binder.
    static std::shared_ptr<TConAssinaturasDetalhe> FromJson(const TJson& AJson);

    TJson Marshal() const override;
};
