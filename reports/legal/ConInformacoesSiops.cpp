/*
 * Maps the SIOPS record for the model framework. A single table ties a struct member to its
 * lower-case column name and its camelCase JSON key, so reading rows and exchanging JSON can share
 * one description. The table is built on first use and then shared by later callers.
 */
#include "reports/legal/ConInformacoesSiops.hpp"

// Hands out a reference to a function-local static, so callers must not expect a fresh table per
// call. Initialisation happens once, even when several threads make the first call together.
const TModelTable& TConInformacoesSiops::ModelTable() {
    using T = TConInformacoesSiops;
    // An entry names the member, then the column, then the JSON key: Fexe_ano pairs with "exe_ano"
    // and "exeAno". The validation reports errors under these same JSON keys, so a key renamed
    // here must be renamed there too. A new stored field also needs its column, placeholder and
    // value in the DAO's save.
    static const TModelTable table = MakeModelTable<T>(
        "TConInformacoesSiops", std::nullopt, std::nullopt,
        {JsonField(&T::Fbairro_secretario, "bairro_secretario", "bairroSecretario"),
         JsonField(&T::Fcep_secretario, "cep_secretario", "cepSecretario"),
         JsonField(&T::Fcomplemento_secretario, "complemento_secretario", "complementoSecretario"),
         JsonField(&T::Fcpf_secretario, "cpf_secretario", "cpfSecretario"),
         JsonField(&T::Femail_secretario, "email_secretario", "emailSecretario"),
         JsonField(&T::Fendereco_secretario, "endereco_secretario", "enderecoSecretario"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Ffone_secretario, "fone_secretario", "foneSecretario"),
         JsonField(&T::Ffundo_agencia, "fundo_agencia", "fundoAgencia"),
         JsonField(&T::Ffundo_bairro, "fundo_bairro", "fundoBairro"),
         JsonField(&T::Ffundo_banco, "fundo_banco", "fundoBanco"),
         JsonField(&T::Ffundo_cep, "fundo_cep", "fundoCep"),
         JsonField(&T::Ffundo_cnpj, "fundo_cnpj", "fundoCnpj"),
         JsonField(&T::Ffundo_complemento, "fundo_complemento", "fundoComplemento"),
         JsonField(&T::Ffundo_conta, "fundo_conta", "fundoConta"),
         JsonField(&T::Ffundo_criacao, "fundo_criacao", "fundoCriacao"),
         JsonField(&T::Ffundo_domicilio, "fundo_domicilio", "fundoDomicilio"),
         JsonField(&T::Ffundo_endereco, "fundo_endereco", "fundoEndereco"),
         JsonField(&T::Ffundo_funcionamento, "fundo_funcionamento", "fundoFuncionamento"),
         JsonField(&T::Ffundo_instrumento, "fundo_instrumento", "fundoInstrumento"),
         JsonField(&T::Ffundo_numero, "fundo_numero", "fundoNumero"),
         JsonField(&T::Ffundo_resp_email, "fundo_resp_email", "fundoRespEmail"),
         JsonField(&T::Ffundo_resp_fone, "fundo_resp_fone", "fundoRespFone"),
         JsonField(&T::Ffundo_resp_nome, "fundo_resp_nome", "fundoRespNome"),
         JsonField(&T::Ffundo_tipo_cnpj, "fundo_tipo_cnpj", "fundoTipoCnpj"),
         JsonField(&T::Flocal_admin, "local_admin", "localAdmin"),
         JsonField(&T::Fnome_gestor_fundo, "nome_gestor_fundo", "nomeGestorFundo"),
         JsonField(&T::Fnome_secretario, "nome_secretario", "nomeSecretario"),
         JsonField(&T::Fnumero_secretario, "numero_secretario", "numeroSecretario"),
         JsonField(&T::Fperc_recursos_proprios, "perc_recursos_proprios", "percRecursosProprios"),
         JsonField(&T::Fperc_recursos_transferidos, "perc_recursos_transferidos", "percRecursosTransferidos"),
         JsonField(&T::Fresp_fundo_nome, "resp_fundo_nome", "respFundoNome")});
    // The reference stays valid until the program ends, because the table has static storage.
    return table;
}
