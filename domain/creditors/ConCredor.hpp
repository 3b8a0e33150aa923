#pragma once
#include <memory>
#include <string>
#include <vector>

#include "domain/creditors/ConCertidao.hpp"
#include "domain/creditors/ConCredorContaCorrente.hpp"
#include "domain/creditors/ConSocio.hpp"
#include "domain/creditors/SrvCredorFone.hpp"
#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"

// A creditor (CON_CREDOR): any natural ('F'), legal ('J') or payroll ('P') person the entities
// pay. The register has no entity column. Its SQL is written by TConCredorDAO; the last three
// members are computed by the list and never written. Dates travel as pt-BR "dd/mm/yyyy".
struct TConCredor : TModel<TConCredor> {
    int Fage_codigo = kNullInt;
    std::string Fbairro_ext;
    std::string Fcep_ext;
    std::string Fcidade_ext;
    int Fcofins = kNullInt;
    std::string Fcomplem_ext;
    int Fcontribuinte_cprb = kNullInt;
    int Fcprb = kNullInt;
    std::string Fcre_adm_publica;
    std::string Fcre_agencia;
    int Fcre_agencia_reinf = kNullInt;
    std::string Fcre_ativo;
    std::string Fcre_bairro;
    int Fcre_banco = kNullInt;
    std::string Fcre_cei;
    std::string Fcre_cep;
    std::string Fcre_cidade;
    std::string Fcre_cidade_nat;
    std::string Fcre_cnpj;
    int Fcre_codigo = kNullInt;
    std::string Fcre_complemento;
    std::string Fcre_conjuge;
    std::string Fcre_conta;
    std::string Fcre_contato;
    std::string Fcre_cpf;
    std::string Fcre_dataaniversario;
    std::string Fcre_dataexpedicao;
    std::string Fcre_dt_alteracao;
    std::string Fcre_dt_cadastro;
    std::string Fcre_email;
    std::string Fcre_estado;
    std::string Fcre_estado_civil;
    std::string Fcre_fantasia;
    std::string Fcre_fax;
    std::string Fcre_fone;
    int Fcre_identifbeneficiario = kNullInt;
    std::string Fcre_ins_comercial;
    std::string Fcre_ins_instadual;
    std::string Fcre_ins_municipal;
    int Fcre_leiano_benef = kNullInt;
    std::string Fcre_motivo_inativacao;
    int Fcre_mun_ibge = kNullInt;
    std::string Fcre_nacionalidade;
    int Fcre_nlei_benef = kNullInt;
    std::string Fcre_nome;
    std::string Fcre_nomemae;
    std::string Fcre_nomepai;
    int Fcre_num = kNullInt;
    std::string Fcre_orgexpedidor;
    std::string Fcre_pessoa;
    std::string Fcre_pispasep;
    int Fcre_portecredor = kNullInt;
    std::string Fcre_rg;
    std::string Fcre_rua;
    std::string Fcre_sexo;
    std::string Fcre_site;
    std::string Fcre_tipoempresa;
    int Fcre_tipo_empresa = kNullInt;
    std::string Fcre_uf_nat;
    int Fcsll = kNullInt;
    std::string Fdatamod;
    std::string Fdsclograd;
    std::string Fdt_final;
    std::string Fdt_inicial;
    int Fempresa_prestadora = kNullInt;
    std::string Fenquadramento_mic_empresa;
    std::string Festado_ext;
    int Fgilrat = kNullInt;
    int Fid_lei = kNullInt;
    int Fid_pais = kNullInt;
    int Fid_rend_ext = kNullInt;
    int Fid_tp_logradouro = kNullInt;
    int Fid_trib_ext = kNullInt;
    int Findnif = kNullInt;
    int Finss = kNullInt;
    int Firpj = kNullInt;
    std::string Fnrlograd;
    std::string Fnumero_nif;
    std::string Foptante_simples_nacional;
    int Fpis = kNullInt;
    std::string Fprodutor_rural;
    int Fresidente_exterior = kNullInt;
    std::string Fret_codigo;
    int Fsenar = kNullInt;
    std::string Ftelefone_ext;
    int Fusuario = kNullInt;
    double Ftotal_empenho_credor = 0;
    std::string Fcpf_cnpj;
    std::string Fdecricao_pessoa;

    static const TModelTable& ModelTable();
};

// The body of a save and the answer of the detail: the creditor with its phones, partners,
// certificates and bank accounts. Null items of a body stay null and are not saved.
struct TConCredorDetalhe : TConCredor {
    std::vector<std::shared_ptr<TSrvCredorFone>> FcredorFone;
    std::vector<std::shared_ptr<TConSocio>> FcredorSocio;
    std::vector<std::shared_ptr<TConCertidao>> FcredorCertidao;
    std::vector<std::shared_ptr<TConCredorContaCorrente>> FcredorConta;

    // The creditor's members and the four arrays of a JSON object. Raises std::invalid_argument
    // for values that do not convert (an array member that is no array among them).
    static std::shared_ptr<TConCredorDetalhe> FromJson(const TJson& AJson);

    TJson Marshal() const override;
};

using TConCredorArrayList = TModelListOf<TConCredor>;
inline constexpr const char* kConCredorMember = "conCredores";
