/*
 * Describes how the cancellation-item struct maps to the table ESFINGE_REMESSA_CANCEL_ITENS. Each
 * entry ties a member to its column name, a camelCase name, a field type and optional flags, and
 * the generic model code gets the result through ModelTable().
 */
#include "esfinge/EsfingeRemessaCancelItensModel.hpp"

const TModelTable& TEsfingeRemessaCancelItensModelClass::ModelTable() {
    using M = TEsfingeRemessaCancelItensModelClass;
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid; C++ makes this initialisation happen once even with concurrent callers. A
    // member added to the struct is unknown to the table until it has an entry here, and the
    // declared type must suit the member.
    static const TModelTable table = MakeModelTable<M>(
        "TEsfingeRemessaCancelItensModelClass", TTableName{"ESFINGE_REMESSA_CANCEL_ITENS", false}, TTableMatching{""},
        {Field(&M::Fid, "id", "id", fstInteger, pfKey | pfGenerated),
         Field(&M::Fid_cancelamento, "id_cancelamento", "idCancelamento", fstInteger, pfForeignKey),
         Field(&M::Fcodigo, "codigo", "codigo", fstInteger),
         Field(&M::Fidentificacao, "identificacao", "identificacao", fstString),
         Field(&M::Fdata_lanc, "data_lanc", "dataLanc", fstDate),
         Field(&M::Fid_remessa_origem, "id_remessa_origem", "idRemessaOrigem", fstInteger),
         Field(&M::Fid_remessa_online, "id_remessa_online", "idRemessaOnline", fstInteger),
         Field(&M::Fid_tabela, "id_tabela", "idTabela", fstInteger),
         Field(&M::Fent_codigo, "ent_codigo", "entCodigo", fstInteger),
         Field(&M::Fexe_ano, "exe_ano", "exeAno", fstInteger),
         Field(&M::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", fstInteger),
         Field(&M::Fliq_numero, "liq_numero", "liqNumero", fstInteger),
         Field(&M::Fpag_numero, "pag_numero", "pagNumero", fstInteger),
         Field(&M::Fanu_codigo, "anu_codigo", "anuCodigo", fstInteger),
         Field(&M::Fevento_abrev, "evento_abrev", "eventoAbrev", fstString),
         Field(&M::Fid_remessa, "id_remessa", "idRemessa", fstInteger),
         Field(&M::Fws_protocolo, "ws_protocolo", "wsProtocolo", fstString)});
    return table;
}
