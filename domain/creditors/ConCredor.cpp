#include "domain/creditors/ConCredor.hpp"

#include <stdexcept>

#include "framework/LibRtti.hpp"

const TModelTable& TConCredor::ModelTable() {
    using T = TConCredor;
    static const TModelTable table = MakeModelTable<T>(
        "TConCredor", std::nullopt, std::nullopt,
        {
         JsonField(&T::Fage_codigo, "age_codigo", "ageCodigo"),
         JsonField(&T::Fbairro_ext, "bairro_ext", "bairroExt"),
         JsonField(&T::Fcep_ext, "cep_ext", "cepExt"),
         JsonField(&T::Fcidade_ext, "cidade_ext", "cidadeExt"),
         JsonField(&T::Fcofins, "cofins", "cofins"),
         JsonField(&T::Fcomplem_ext, "complem_ext", "complemExt"),
         JsonField(&T::Fcontribuinte_cprb, "contribuinte_cprb", "contribuinteCprb"),
         JsonField(&T::Fcprb, "cprb", "cprb"),
         JsonField(&T::Fcre_adm_publica, "cre_adm_publica", "creAdmPublica"),
         JsonField(&T::Fcre_agencia, "cre_agencia", "creAgencia"),
         JsonField(&T::Fcre_agencia_reinf, "cre_agencia_reinf", "creAgenciaReinf"),
         JsonField(&T::Fcre_ativo, "cre_ativo", "creAtivo"),
         JsonField(&T::Fcre_bairro, "cre_bairro", "creBairro"),
         JsonField(&T::Fcre_banco, "cre_banco", "creBanco"),
         JsonField(&T::Fcre_cei, "cre_cei", "creCei"),
         JsonField(&T::Fcre_cep, "cre_cep", "creCep"),
         JsonField(&T::Fcre_cidade, "cre_cidade", "creCidade"),
         JsonField(&T::Fcre_cidade_nat, "cre_cidade_nat", "creCidadeNat"),
         JsonField(&T::Fcre_cnpj, "cre_cnpj", "creCnpj"),
         JsonField(&T::Fcre_codigo, "cre_codigo", "creCodigo"),
         JsonField(&T::Fcre_complemento, "cre_complemento", "creComplemento"),
         JsonField(&T::Fcre_conjuge, "cre_conjuge", "creConjuge"),
         JsonField(&T::Fcre_conta, "cre_conta", "creConta"),
         JsonField(&T::Fcre_contato, "cre_contato", "creContato"),
         JsonField(&T::Fcre_cpf, "cre_cpf", "creCpf"),
         JsonField(&T::Fcre_dataaniversario, "cre_dataaniversario", "creDataaniversario"),
         JsonField(&T::Fcre_dataexpedicao, "cre_dataexpedicao", "creDataexpedicao"),
         JsonField(&T::Fcre_dt_alteracao, "cre_dt_alteracao", "creDtAlteracao"),
         JsonField(&T::Fcre_dt_cadastro, "cre_dt_cadastro", "creDtCadastro"),
         JsonField(&T::Fcre_email, "cre_email", "creEmail"),
         JsonField(&T::Fcre_estado, "cre_estado", "creEstado"),
         JsonField(&T::Fcre_estado_civil, "cre_estado_civil", "creEstadoCivil"),
         JsonField(&T::Fcre_fantasia, "cre_fantasia", "creFantasia"),
         JsonField(&T::Fcre_fax, "cre_fax", "creFax"),
         JsonField(&T::Fcre_fone, "cre_fone", "creFone"),
         JsonField(&T::Fcre_identifbeneficiario, "cre_identifbeneficiario", "creIdentifbeneficiario"),
         JsonField(&T::Fcre_ins_comercial, "cre_ins_comercial", "creInsComercial"),
         JsonField(&T::Fcre_ins_instadual, "cre_ins_instadual", "creInsInstadual"),
         JsonField(&T::Fcre_ins_municipal, "cre_ins_municipal", "creInsMunicipal"),
         JsonField(&T::Fcre_leiano_benef, "cre_leiano_benef", "creLeianoBenef"),
         JsonField(&T::Fcre_motivo_inativacao, "cre_motivo_inativacao", "creMotivoInativacao"),
         JsonField(&T::Fcre_mun_ibge, "cre_mun_ibge", "creMunIbge"),
         JsonField(&T::Fcre_nacionalidade, "cre_nacionalidade", "creNacionalidade"),
         JsonField(&T::Fcre_nlei_benef, "cre_nlei_benef", "creNleiBenef"),
         JsonField(&T::Fcre_nome, "cre_nome", "creNome"),
         JsonField(&T::Fcre_nomemae, "cre_nomemae", "creNomemae"),
         JsonField(&T::Fcre_nomepai, "cre_nomepai", "creNomepai"),
         JsonField(&T::Fcre_num, "cre_num", "creNum"),
         JsonField(&T::Fcre_orgexpedidor, "cre_orgexpedidor", "creOrgexpedidor"),
         JsonField(&T::Fcre_pessoa, "cre_pessoa", "crePessoa"),
         JsonField(&T::Fcre_pispasep, "cre_pispasep", "crePispasep"),
         JsonField(&T::Fcre_portecredor, "cre_portecredor", "crePortecredor"),
         JsonField(&T::Fcre_rg, "cre_rg", "creRg"),
         JsonField(&T::Fcre_rua, "cre_rua", "creRua"),
         JsonField(&T::Fcre_sexo, "cre_sexo", "creSexo"),
         JsonField(&T::Fcre_site, "cre_site", "creSite"),
         JsonField(&T::Fcre_tipoempresa, "cre_tipoempresa", "creTipoempresa"),
         JsonField(&T::Fcre_tipo_empresa, "cre_tipo_empresa", "creTipoEmpresa"),
         JsonField(&T::Fcre_uf_nat, "cre_uf_nat", "creUfNat"),
         JsonField(&T::Fcsll, "csll", "csll"),
         JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Fdsclograd, "dsclograd", "dsclograd"),
         JsonField(&T::Fdt_final, "dt_final", "dtFinal"),
         JsonField(&T::Fdt_inicial, "dt_inicial", "dtInicial"),
         JsonField(&T::Fempresa_prestadora, "empresa_prestadora", "empresaPrestadora"),
         JsonField(&T::Fenquadramento_mic_empresa, "enquadramento_mic_empresa", "enquadramentoMicEmpresa"),
         JsonField(&T::Festado_ext, "estado_ext", "estadoExt"),
         JsonField(&T::Fgilrat, "gilrat", "gilrat"),
         JsonField(&T::Fid_lei, "id_lei", "idLei"),
         JsonField(&T::Fid_pais, "id_pais", "idPais"),
         JsonField(&T::Fid_rend_ext, "id_rend_ext", "idRendExt"),
         JsonField(&T::Fid_tp_logradouro, "id_tp_logradouro", "idTpLogradouro"),
         JsonField(&T::Fid_trib_ext, "id_trib_ext", "idTribExt"),
         JsonField(&T::Findnif, "indnif", "indnif"),
         JsonField(&T::Finss, "inss", "inss"),
         JsonField(&T::Firpj, "irpj", "irpj"),
         JsonField(&T::Fnrlograd, "nrlograd", "nrlograd"),
         JsonField(&T::Fnumero_nif, "numero_nif", "numeroNif"),
         JsonField(&T::Foptante_simples_nacional, "optante_simples_nacional", "optanteSimplesNacional"),
         JsonField(&T::Fpis, "pis", "pis"),
         JsonField(&T::Fprodutor_rural, "produtor_rural", "produtorRural"),
         JsonField(&T::Fresidente_exterior, "residente_exterior", "residenteExterior"),
         JsonField(&T::Fret_codigo, "ret_codigo", "retCodigo"),
         JsonField(&T::Fsenar, "senar", "senar"),
         JsonField(&T::Ftelefone_ext, "telefone_ext", "telefoneExt"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Ftotal_empenho_credor, "total_empenho_credor", "totalEmpenhoCredor"),
         JsonField(&T::Fcpf_cnpj, "cpf_cnpj", "cpfCnpj"),
         JsonField(&T::Fdecricao_pessoa, "decricao_pessoa", "decricaopessoa")});
    return table;
}

namespace ConCredorDetail {

// "creTipoempresa" (the kind as text) and "creTipoEmpresa" (its code) differ in letter case
// only, and the binder takes a member of another case when its own is missing: the one that is
// missing is bound as null, so neither takes the other's value.
TJson WithBothKindsOfCompany(const TJson& AJson) {
    if (!AJson.is_object())
        return AJson;
    TJson json = AJson;
    for (const char* member : {"creTipoempresa", "creTipoEmpresa"})
        if (!json.contains(member))
            json[member] = nullptr;
    return json;
}

template <typename TChild>
void ReadChildren(const TJson& AJson, const char* AMember,
                  std::vector<std::shared_ptr<TChild>>& AChildren) {
    const auto items = AJson.find(AMember);
    if (items == AJson.end() || items->is_null())
        return;
    if (!items->is_array())
        throw std::invalid_argument(std::string("O campo ") + AMember + " deve ser uma lista.");
    for (const TJson& item : *items)
        AChildren.push_back(item.is_null() ? nullptr : JsonToModel<TChild>(item));
}

template <typename TChild>
TJson WriteChildren(const std::vector<std::shared_ptr<TChild>>& AChildren) {
    TJson items = TJson::array();
    for (const auto& child : AChildren) items.push_back(child ? child->Marshal() : TJson());
    return items;
}

}  // namespace ConCredorDetail

std::shared_ptr<TConCredorDetalhe> TConCredorDetalhe::FromJson(const TJson& AJson) {
    using namespace ConCredorDetail;
    auto record = JsonToModel<TConCredorDetalhe>(WithBothKindsOfCompany(AJson));
    ReadChildren(AJson, "credorFone", record->FcredorFone);
    ReadChildren(AJson, "credorSocio", record->FcredorSocio);
    ReadChildren(AJson, "credorCertidao", record->FcredorCertidao);
    ReadChildren(AJson, "credorConta", record->FcredorConta);
    return record;
}

TJson TConCredorDetalhe::Marshal() const {
    using namespace ConCredorDetail;
    TJson json = TConCredor::Marshal();
    json["credorFone"] = WriteChildren(FcredorFone);
    json["credorSocio"] = WriteChildren(FcredorSocio);
    json["credorCertidao"] = WriteChildren(FcredorCertidao);
    json["credorConta"] = WriteChildren(FcredorConta);
    return json;
}
