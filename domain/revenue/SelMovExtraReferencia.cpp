#include "domain/revenue/SelMovExtraReferencia.hpp"

const TModelTable& TSelMovExtraReferencia::ModelTable() {
    using T = TSelMovExtraReferencia;
    static const TModelTable table = MakeModelTable<T>(
        "TSelMovExtraReferencia", std::nullopt, std::nullopt,
        {JsonField(&T::Fcoc_codigo, "coc_codigo", "cocCodigo"),
         JsonField(&T::Fdisponivel, "disponivel", "disponivel"),
         JsonField(&T::Ffonte_recursos, "fonte_recursos", "fonteRecursos"),
         JsonField(&T::Fid_notas, "id_notas", "idNotas"),
         JsonField(&T::Fmov_historico, "mov_historico", "movHistorico"),
         JsonField(&T::Fmov_nlanc, "mov_nlanc", "movNlanc"),
         JsonField(&T::Fmov_valor, "mov_valor", "movValor"),
         JsonField(&T::Fmov_valor_anulado, "mov_valor_anulado", "movValorAnulado"),
         JsonField(&T::Fop_numero, "op_numero", "opNumero"),
         JsonField(&T::Fsaldoinicial, "saldoinicial", "saldoinicial"),
         JsonField(&T::Ftipoinicial, "tipoinicial", "tipoinicial"),
         JsonField(&T::Fvalor_utilizado, "valor_utilizado", "valorUtilizado"),
         JsonField(&T::Fvalor_vinculado, "valor_vinculado", "valorVinculado"),
         JsonField(&T::Fvalor_disponivel, "valor_disponivel", "valorDisponivel"),
         JsonField(&T::Ffonte_stn, "fonte_stn", "fonteStn")});
    return table;
}
