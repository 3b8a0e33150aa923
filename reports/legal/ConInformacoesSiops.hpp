#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// The SIOPS registration data of an exercise (CON_INFORMACOES_SIOPS, key "exeAno"): the municipal
// health fund (creation, legal instrument, CNPJ, address, bank account, person in charge,
// operation, share of own and transferred resources) and the health secretary.
struct TConInformacoesSiops : TModel<TConInformacoesSiops> {
    std::string Fbairro_secretario;
    std::string Fcep_secretario;
    std::string Fcomplemento_secretario;
    std::string Fcpf_secretario;
    std::string Femail_secretario;
    std::string Fendereco_secretario;
    int Fexe_ano = kNullInt;
    std::string Ffone_secretario;
    std::string Ffundo_agencia;
    std::string Ffundo_bairro;
    std::string Ffundo_banco;
    std::string Ffundo_cep;
    std::string Ffundo_cnpj;
    std::string Ffundo_complemento;
    std::string Ffundo_conta;
    std::string Ffundo_criacao;
    std::string Ffundo_domicilio;
    std::string Ffundo_endereco;
    std::string Ffundo_funcionamento;
    std::string Ffundo_instrumento;
    std::string Ffundo_numero;
    std::string Ffundo_resp_email;
    std::string Ffundo_resp_fone;
    std::string Ffundo_resp_nome;
    std::string Ffundo_tipo_cnpj;
    int Flocal_admin = kNullInt;
    std::string Fnome_gestor_fundo;
    std::string Fnome_secretario;
    std::string Fnumero_secretario;
    double Fperc_recursos_proprios = 0;
    double Fperc_recursos_transferidos = 0;
    std::string Fresp_fundo_nome;

    static const TModelTable& ModelTable();
};

using TConInformacoesSiopssList = TModelListOf<TConInformacoesSiops>;
inline constexpr const char* kConInformacoesSiopssMember = "conInformacoesSiopss";
