#include "reports/SpRelatoriosFiltros.hpp"

const TModelTable& TSpRelatoriosFiltros::ModelTable() {
    using T = TSpRelatoriosFiltros;
    static const TModelTable table = MakeModelTable<T>(
        "TSpRelatoriosFiltros", std::nullopt, std::nullopt,
        {JsonField(&T::Ffiltro, "filtro", "filtro"),
         JsonField(&T::Ffiltro_check, "filtro_check", "filtroCheck"),
         JsonField(&T::Ffil_codigo, "fil_codigo", "filCodigo"),
         JsonField(&T::Ffil_descricao, "fil_descricao", "filDescricao"),
         JsonField(&T::Ffil_ordem, "fil_ordem", "filOrdem"),
         JsonField(&T::Fgrupo, "grupo", "grupo"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Frel_descricao, "rel_descricao", "relDescricao"),
         JsonField(&T::Fsistema, "sistema", "sistema"),
         JsonField(&T::Ftag_relatorio, "tag_relatorio", "tagRelatorio"),
         JsonField(&T::Fversao_estado, "versao_estado", "versaoEstado"),
         JsonField(&T::Fdescricao_grupo, "descricao_grupo", "descricaoGrupo")});
    return table;
}
