#include "domain/creditors/ConCredorContaCorrente.hpp"

#include "framework/LibRtti.hpp"

const TModelTable& TConCredorContaCorrente::ModelTable() {
    using T = TConCredorContaCorrente;
    static const TModelTable table = MakeModelTable<T>(
        "TConCredorContaCorrente", std::nullopt, std::nullopt,
        {JsonField(&T::Fage_codigo, "age_codigo", "ageCodigo"),
         JsonField(&T::Fban_codigo, "ban_codigo", "banCodigo"),
         JsonField(&T::Fcoc_conta, "coc_conta", "cocConta"),
         JsonField(&T::Fcre_codigo, "cre_codigo", "creCodigo"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Foperacao, "operacao", "operacao"),
         JsonField(&T::Fpadrao, "padrao", "padrao"),
         JsonField(&T::Fage_agencia, "age_agencia", "ageAgencia"),
         JsonField(&T::Fage_nome, "age_nome", "ageNome"),
         JsonField(&T::Ffebraban, "febraban", "febraban"),
         JsonField(&T::Fban_nome, "ban_nome", "banNome")});
    return table;
}
