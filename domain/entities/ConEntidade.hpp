#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/entities/ConEntidadeHorario.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// An entity (CON_ENTIDADE): one public body whose accounts the server keeps. Its SQL is written
// by TConEntidadeDAO. Dates are pt-BR texts ("dd/mm/yyyy"), times "hh:mm:ss".
struct TConEntidade : TModel<TConEntidade> {
    int Fent_codigo = kNullInt;
    std::string Fent_nome;
    std::string Fent_endereco;
    int Fent_numero = kNullInt;
    std::string Fent_bairro;
    std::string Fent_complemento;
    std::string Fent_cep;
    std::string Fent_cidade;
    std::string Fent_uf;
    std::string Fent_fone;
    std::string Fent_fax;
    std::string Fent_cnpj;
    std::string Fent_insc_estadual;
    std::string Fent_id_pessoa_tce;
    int Fent_tipocotas = kNullInt;
    int Fent_bloqueiobanco = kNullInt;
    std::string Fent_email;
    std::string Fent_resolucao;
    int Fent_tipo_entidade = kNullInt;
    std::string Fent_web;
    std::string Fent_abrev;
    int Fpnl_codigo = kNullInt;
    int Fpnl_codigo2 = kNullInt;
    int Fent_receita = kNullInt;
    int Fusuario = kNullInt;
    std::string Fdatamod;
    std::string Fent_responsavel;
    std::string Fent_cpf_resp;
    int Fmun_codigo = kNullInt;
    std::string Fenviar_dados_aplic;
    std::string Fadministracao_direta;
    int Fentidade_externa_importada = kNullInt;
    std::string Fimportacao;
    int Fent_orgao_sicom = kNullInt;
    std::string Fdata_inico_gestor;
    std::string Fdata_final_gestor;
    std::string Flograresgestor;
    std::string Fsetorlogragestor;
    std::string Fcidadelogragestor;
    std::string Fufcidadelogragestor;
    std::string Fceplogragestor;
    std::string Fnomecontroleinterno;
    std::string Fcpfcontroleinterno;
    std::string Fnomerepresentante;
    std::string Fcpfrepresentante;
    std::string Ffiltro_entidades_marcado;
    std::string Fdata_inativacao;
    std::string Fcargogestor;
    std::string Ffonegestor;
    std::string Femailgestor;
    std::string Flograres;
    std::string Fsetorlogra;
    std::string Fcidadelogra;
    std::string Fufcidadelogra;
    std::string Fceplogra;
    std::string Ffonecontrole;
    std::string Femailcontrole;
    std::string Fdtinicio_controle;
    std::string Fdtfim_controle;
    int Fcon_escolaridaegestor = kNullInt;
    int Fcon_escolaridaecontrole = kNullInt;
    int Fcon_tiporesponsavel = kNullInt;
    int Ftipo_unidadeg = kNullInt;
    std::string Fhr_abertura;
    std::string Fhr_encerramento;
    std::string Fdata_geracao;
    std::string Fusuario_geracao;
    std::string Fmaquina_geracao;
    std::string Fdata_fundacao;
    std::string Fenviar_dados_portal;
    std::string Ftransporta_saldo;
    int Fidentificador_lrf = kNullInt;

    static const TModelTable& ModelTable();
};

// The body and the answer of the entity save: the entity and its hours.
struct TConEntHorario : TConEntidade {
    // Null items of the body stay null: they are answered as such and not saved.
    std::vector<std::shared_ptr<TConEntidadeHorario>> Fhorarios;

    // The entity's members and "horarios" of a JSON object. Integer members the object leaves
    // out hold 0, those it sends as null the no-value sentinel. Raises std::invalid_argument
    // for values that do not convert (a "horarios" that is no array among them).
    static std::shared_ptr<TConEntHorario> FromJson(const TJson& AJson);

    TJson Marshal() const override;
};

// The lists of entities answer their rows under "conEntidades".
using TConEntidadesList = TModelListOf<TConEntidade>;
inline constexpr const char* kConEntidadesMember = "conEntidades";

namespace ConEntidadeModel {
// Integer members of AModel whose JSON name AJson lacks (letter case ignored) become 0, as the
// older binder left them; members sent as null keep the sentinel the binder gave them.
void ZeroAbsentIntegers(TModelBase& AModel, const TJson& AJson);
}  // namespace ConEntidadeModel
