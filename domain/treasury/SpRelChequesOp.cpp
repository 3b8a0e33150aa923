#include "domain/treasury/SpRelChequesOp.hpp"

const TModelTable& TSpRelChequesOp::ModelTable() {
    using T = TSpRelChequesOp;
    static const TModelTable table = MakeModelTable<T>(
        "TSpRelChequesOp", std::nullopt, std::nullopt,
        {JsonField(&T::Fban_nome, "ban_nome", "banNome"),
         JsonField(&T::Fcc_codigo, "cc_codigo", "ccCodigo"),
         JsonField(&T::Fcheque, "cheque", "cheque"),
         JsonField(&T::Fcoc_agencia, "coc_agencia", "cocAgencia"),
         JsonField(&T::Fcoc_conta, "coc_conta", "cocConta"),
         JsonField(&T::Fcoc_descricao, "coc_descricao", "cocDescricao"),
         JsonField(&T::Fcre_cep, "cre_cep", "creCep"),
         JsonField(&T::Fcre_cidade, "cre_cidade", "creCidade"),
         JsonField(&T::Fcre_codigo, "cre_codigo", "creCodigo"),
         JsonField(&T::Fcre_cpf_cnpj, "cre_cpf_cnpj", "creCpfCnpj"),
         JsonField(&T::Fcre_endereco, "cre_endereco", "creEndereco"),
         JsonField(&T::Fcre_estado, "cre_estado", "creEstado"),
         JsonField(&T::Fcre_nome, "cre_nome", "creNome"),
         JsonField(&T::Fcre_tipo_logradouro, "cre_tipo_logradouro", "creTipoLogradouro"),
         Field(&T::Fdata_lanc, "data_lanc", "dataLanc", fstDate),
         JsonField(&T::Fdesconto, "desconto", "desconto"),
         JsonField(&T::Fdiscriminacao, "discriminacao", "discriminacao"),
         JsonField(&T::Femp_ano, "emp_ano", "empAno"),
         JsonField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho"),
         JsonField(&T::Ffebraban, "febraban", "febraban"),
         JsonField(&T::Ffuncional, "funcional", "funcional"),
         JsonField(&T::Fliq_numero, "liq_numero", "liqNumero"),
         JsonField(&T::Fnop, "nop", "nop"),
         JsonField(&T::Fpag_numero, "pag_numero", "pagNumero"),
         JsonField(&T::Ftipo, "tipo", "tipo"),
         JsonField(&T::Fvalor, "valor", "valor")});
    return table;
}
