#include "domain/registers/ConMovDividaModel.hpp"

const TModelTable& TConMovDivida::ModelTable() {
    using T = TConMovDivida;
    static const TModelTable table = MakeModelTable<T>(
        "TConMovDivida", std::nullopt, std::nullopt,
        {JsonField(&T::Fcdeventocontabil, "cdeventocontabil", "cdeventocontabil"),
         JsonField(&T::Fcont_ano, "cont_ano", "contAno"),
         JsonField(&T::Fcont_codigo, "cont_codigo", "contCodigo"),
         JsonField(&T::Fcont_tipo, "cont_tipo", "contTipo"),
         JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Flvr_razao_patrimonial, "lvr_razao_patrimonial", "lvrRazaoPatrimonial"),
         JsonField(&T::Fmdiv_codigo, "mdiv_codigo", "mdivCodigo"),
         JsonField(&T::Fmdiv_data, "mdiv_data", "mdivData"),
         JsonField(&T::Fmdiv_tipo, "mdiv_tipo", "mdivTipo"),
         JsonField(&T::Fmdiv_tipo_atualizacao, "mdiv_tipo_atualizacao", "mdivTipoAtualizacao"),
         JsonField(&T::Fmdiv_valor, "mdiv_valor", "mdivValor"),
         JsonField(&T::Fnclvr_lcto, "nclvr_lcto", "nclvrLcto"),
         JsonField(&T::Fusuario, "usuario", "usuario")});
    return table;
}
