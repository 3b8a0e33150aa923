#include "domain/treasury/ConChequeavulso.hpp"

const TModelTable& TConChequeavulso::ModelTable() {
    using T = TConChequeavulso;
    static const TModelTable table = MakeModelTable<T>(
        "TConChequeavulso", std::nullopt, std::nullopt,
        {JsonField(&T::Fcheque, "cheque", "cheque"),
         JsonField(&T::Fcoc_codigo, "coc_codigo", "cocCodigo"),
         JsonField(&T::Fcre_codigo, "cre_codigo", "creCodigo"),
         Field(&T::Fdata, "data", "data", fstDate),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Futilizacao, "utilizacao", "utilizacao"),
         JsonField(&T::Fvalor, "valor", "valor"),
         JsonField(&T::Fcre_nome, "cre_nome", "creNome"),
         JsonField(&T::Fcoc_descricao, "coc_descricao", "cocDescricao"),
         JsonField(&T::Fcoc_conta, "coc_conta", "cocConta"),
         JsonField(&T::Freferencia, "referencia", "referencia")});
    return table;
}
