#include "domain/pension/ConRppsInvestAjustes.hpp"

const TModelTable& TConRppsInvestAjustes::ModelTable() {
    using T = TConRppsInvestAjustes;
    static const TModelTable table = MakeModelTable<T>(
        "TConRppsInvestAjustes", std::nullopt, std::nullopt,
        {JsonField(&T::Fano_movimentacao, "ano_movimentacao", "anoMovimentacao"),
         JsonField(&T::Fcoc_codigo, "coc_codigo", "cocCodigo"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"), JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_investimento, "id_investimento", "idInvestimento"),
         JsonField(&T::Finvs_ano, "invs_ano", "invsAno"),
         JsonField(&T::Finvs_numinvestimento, "invs_numinvestimento", "invsNuminvestimento"),
         JsonField(&T::Fpcasp_codigo, "pcasp_codigo", "pcaspCodigo"),
         JsonField(&T::Freo_codigo, "reo_codigo", "reoCodigo"),
         JsonField(&T::Ftinv_codigo, "tinv_codigo", "tinvCodigo"),
         JsonField(&T::Fversao_estado, "versao_estado", "versaoEstado"),
         JsonField(&T::Freo_descricao, "reo_descricao", "reoDescricao"),
         JsonField(&T::Fpcasp_descricao, "pcasp_descricao", "pcaspDescricao"),
         JsonField(&T::Fcoc_descricao, "coc_descricao", "cocDescricao"),
         JsonField(&T::Fid_tce, "id_tce", "idTce"),
         JsonField(&T::Ftipo_segmento, "tipo_segmento", "tipoSegmento"),
         JsonField(&T::Ftinv_descricao, "tinv_descricao", "tinvDescricao"),
         JsonField(&T::Fperc_limite, "perc_limite", "percLimite"),
         JsonField(&T::Ftce_descricao, "tce_descricao", "tceDescricao"),
         JsonField(&T::Fdescricao_segmento, "descricao_segmento", "descricaoSegmento")});
    return table;
}
