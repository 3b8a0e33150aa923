#include "domain/registers/ConTituloModel.hpp"

const TModelTable& TConTitulo::ModelTable() {
    using T = TConTitulo;
    static const TModelTable table = MakeModelTable<T>(
        "TConTitulo", std::nullopt, std::nullopt,
        {JsonField(&T::Ftit_dataemissao, "tit_dataemissao", "titDataemissao"),
         JsonField(&T::Ftit_numfinal, "tit_numfinal", "titNumfinal"),
         JsonField(&T::Ftit_numinicial, "tit_numinicial", "titNuminicial"),
         JsonField(&T::Ftit_prazoresgate, "tit_prazoresgate", "titPrazoresgate"),
         JsonField(&T::Ftit_tipo, "tit_tipo", "titTipo"),
         JsonField(&T::Ftit_valor, "tit_valor", "titValor"),
         JsonField(&T::Ftit_tipo_descricao, "tit_tipo_descricao", "titTipoDescricao")});
    return table;
}
