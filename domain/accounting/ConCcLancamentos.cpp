#include "domain/accounting/ConCcLancamentos.hpp"

const TModelTable& TConCcLancamentos::ModelTable() {
    using T = TConCcLancamentos;
    static const TModelTable table = MakeModelTable<T>(
        "TConCcLancamentos", std::nullopt, std::nullopt,
        {Field(&T::Fccl_data, "ccl_data", "cclData", fstDate),
         JsonField(&T::Fccl_dia, "ccl_dia", "cclDia"),
         JsonField(&T::Fccl_historico, "ccl_historico", "cclHistorico"),
         JsonField(&T::Fccl_operacao, "ccl_operacao", "cclOperacao"),
         JsonField(&T::Fccl_valor, "ccl_valor", "cclValor"),
         JsonField(&T::Fcoc_codigo, "coc_codigo", "cocCodigo"),
         JsonField(&T::Fdesdobramento_fonte, "desdobramento_fonte", "desdobramentoFonte"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Ffonte_iduso, "fonte_iduso", "fonteIduso"),
         JsonField(&T::Ffonte_recursos, "fonte_recursos", "fonteRecursos"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_lvrdiario, "id_lvrdiario", "idLvrdiario"),
         JsonField(&T::Flvr_lanc_razao, "lvr_lanc_razao", "lvrLancRazao"),
         JsonField(&T::Fmes_mes, "mes_mes", "mesMes"),
         JsonField(&T::Fusuario, "usuario", "usuario")});
    return table;
}
