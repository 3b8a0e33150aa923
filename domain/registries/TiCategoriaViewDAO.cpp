/*
 * Lists the rows of TI_CATEGORIA_VIEW through ReadLookup, read only. The spec supplies a fixed
 * SELECT, and ModelTable ties its eleven columns to the model's fields and JSON names, so a column
 * added to one has to be added to the other.
 */
#include "domain/registries/TiCategoriaViewDAO.hpp"

const TModelTable& TTiCategoriaView::ModelTable() {
    using T = TTiCategoriaView;
    // Initialised once, on the first call; later calls return the same table.
    static const TModelTable table = MakeModelTable<T>(
        "TTiCategoriaView", std::nullopt, std::nullopt,
        {JsonField(&T::Fcat_analitica, "cat_analitica", "catAnalitica"),
         JsonField(&T::Fcat_cateconomica, "cat_cateconomica", "catCateconomica"),
         JsonField(&T::Fcat_codreduzido, "cat_codreduzido", "catCodreduzido"),
         JsonField(&T::Fcat_descricao, "cat_descricao", "catDescricao"),
         JsonField(&T::Fcat_elemento, "cat_elemento", "catElemento"),
         JsonField(&T::Fcat_item, "cat_item", "catItem"),
         JsonField(&T::Fcat_subcateconomica, "cat_subcateconomica", "catSubcateconomica"),
         JsonField(&T::Fcat_subelemento, "cat_subelemento", "catSubelemento"),
         JsonField(&T::Fcat_subitem, "cat_subitem", "catSubitem"),
         JsonField(&T::Fcodigo_formatado, "codigo_formatado", "codigoFormatado"),
         JsonField(&T::Fcodigo_formatado2, "codigo_formatado2", "codigoFormatado2")});
    return table;
}

namespace TiCategoriaViewDAODetail {

const TLookupSpec kGetTiCategoriaView{
    .Member = "tiCategoriaViewArray",
    .Shape = TLookupShape::Derived,
    .Alias = "T",
    .CountKey = "CAT_CODREDUZIDO",
    .Build = [](const TLookupContext&) {
        // DISTINCT works on all eleven columns together: identical rows collapse into one, but two
        // rows with the same CAT_CODREDUZIDO and different descriptions both remain. No exercise
        // or entity is bound here.
        return TLookupSql{
            .Source =
                "SELECT DISTINCT CAT_CODREDUZIDO, CAT_CATECONOMICA, CAT_SUBCATECONOMICA, "
                "CAT_ELEMENTO,"
                " CAT_SUBELEMENTO, CAT_ITEM, CAT_SUBITEM, CAT_DESCRICAO, CAT_ANALITICA,"
                " CODIGO_FORMATADO, CODIGO_FORMATADO2 FROM TI_CATEGORIA_VIEW"};
    }};

}  // namespace TiCategoriaViewDAODetail

TLookupResult<TTiCategoriaView> TTiCategoriaViewDAO::getTiCategoriaView(TRequestRef Req) {
    return ReadLookup<TTiCategoriaView>(TiCategoriaViewDAODetail::kGetTiCategoriaView, Connection(),
                                        Req);
}
