/*
 * Ties each member of a payable liquidation row to a column name and a JSON name, in a single
 * table built on first use. The DAO's select supplies the columns under these names, so the table
 * is where the SQL, the C++ row and the JSON meet.
 */
#include "domain/treasury/LiquidacaoDisponivelRemessa.hpp"

#include "framework/LibRtti.hpp"

const TModelTable& TLiquidacaoDisponivelRemessa::ModelTable() {
    using T = TLiquidacaoDisponivelRemessa;
    // The column names equal the select's aliases apart from case, so an alias renamed there must
    // be renamed here too. The two dates are held as strings and therefore carry fstDate to mark
    // them as dates.
    static const TModelTable table = MakeModelTable<T>(
        "TLiquidacaoDisponivelRemessa", std::nullopt, std::nullopt,
        {JsonField(&T::Fage_agencia, "age_agencia", "ageAgencia"),
         JsonField(&T::Fban_codigo, "ban_codigo", "banCodigo"),
         JsonField(&T::Fbeneficiario, "beneficiario", "beneficiario"),
         JsonField(&T::Fcodigo_barras, "codigo_barras", "codigoBarras"),
         JsonField(&T::Fconta_credor, "conta_credor", "contaCredor"),
         JsonField(&T::Fcre_codigo, "cre_codigo", "creCodigo"),
         JsonField(&T::Fcre_nome, "cre_nome", "creNome"),
         JsonField(&T::Fdes_codreduzido, "des_codreduzido", "desCodreduzido"),
         JsonField(&T::Fdisponivel, "disponivel", "disponivel"),
         JsonField(&T::Femp_ano, "emp_ano", "empAno"),
         JsonField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fid, "id", "id"),
         Field(&T::Fliq_data, "liq_data", "liqData", fstDate),
         Field(&T::Fliq_data_vencimento, "liq_data_vencimento", "liqDataVencimento", fstDate),
         JsonField(&T::Fliq_numero, "liq_numero", "liqNumero"),
         JsonField(&T::Fliq_valor, "liq_valor", "liqValor"),
         JsonField(&T::Foperacao, "operacao", "operacao"),
         JsonField(&T::Fpag_valor, "pag_valor", "pagValor"),
         JsonField(&T::Ftipo, "tipo", "tipo"),
         JsonField(&T::Ftp_boleto, "tp_boleto", "tpBoleto"),
         JsonField(&T::Fvalor_anulado, "valor_anulado", "valorAnulado"),
         JsonField(&T::Ffonte_recursos, "fonte_recursos", "fonteRecursos"),
         JsonField(&T::Fremessa, "remessa", "remessa"),
         JsonField(&T::Fcfg_selecionar, "cfg_selecionar", "cfgSelecionar"),
         JsonField(&T::Fprotocolo_web, "protocolo_web", "protocoloWeb")});
    // The table is a function-local static, so the reference stays valid until the program ends.
    return table;
}
