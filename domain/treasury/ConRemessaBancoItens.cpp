/*
 * Ties each member of a remittance item to its column name and its JSON name in one table. Generic
 * model code can then read rows, apply filters and write JSON without knowing the type.
 */
#include "domain/treasury/ConRemessaBancoItens.hpp"

#include "framework/LibRtti.hpp"

const TModelTable& TConRemessaBancoItens::ModelTable() {
    using T = TConRemessaBancoItens;
    // The table is a function-local static: the first call builds it, later calls return the same
    // object, and the reference stays valid until the program ends. The three dates are
    // std::string members just like the agency or the account, so the compiler cannot tell them
    // apart. fstDate is what marks them as dates, and a new date member needs it too.
    static const TModelTable table = MakeModelTable<T>(
        "TConRemessaBancoItens", std::nullopt, std::nullopt,
        {JsonField(&T::Fban_codigo, "ban_codigo", "banCodigo"),
         JsonField(&T::Fcre_agencia, "cre_agencia", "creAgencia"),
         JsonField(&T::Fcre_codigo, "cre_codigo", "creCodigo"),
         JsonField(&T::Fcre_conta, "cre_conta", "creConta"),
         Field(&T::Fdata_pagamento, "data_pagamento", "dataPagamento", fstDate),
         JsonField(&T::Femp_ano, "emp_ano", "empAno"),
         JsonField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_conta_credor, "id_conta_credor", "idContaCredor"),
         JsonField(&T::Fid_remessa, "id_remessa", "idRemessa"),
         Field(&T::Fliq_data_vencimento, "liq_data_vencimento", "liqDataVencimento", fstDate),
         JsonField(&T::Fliq_disponivel, "liq_disponivel", "liqDisponivel"),
         JsonField(&T::Fliq_numero, "liq_numero", "liqNumero"),
         JsonField(&T::Fliq_valor, "liq_valor", "liqValor"),
         JsonField(&T::Foperacao, "operacao", "operacao"),
         JsonField(&T::Fvalor_pago, "valor_pago", "valorPago"),
         JsonField(&T::Fcodigo_barras, "codigo_barras", "codigoBarras"),
         JsonField(&T::Ftipo_boleto, "tipo_boleto", "tipoBoleto"),
         JsonField(&T::Fdescontos, "descontos", "descontos"),
         JsonField(&T::Facrescimos, "acrescimos", "acrescimos"),
         Field(&T::Fliq_data, "liq_data", "liqData", fstDate),
         JsonField(&T::Fprotocolo_web, "protocolo_web", "protocoloWeb")});
    return table;
}
