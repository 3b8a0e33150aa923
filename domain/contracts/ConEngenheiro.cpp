#include "domain/contracts/ConEngenheiro.hpp"

const TModelTable& TConEngenheiro::ModelTable() {
    using T = TConEngenheiro;
    static const TModelTable table = MakeModelTable<T>(
        "TConEngenheiro", std::nullopt, std::nullopt,
        {JsonField(&T::Feng_codigo, "eng_codigo", "engCodigo"),
         JsonField(&T::Feng_cpf, "eng_cpf", "engCpf"),
         JsonField(&T::Feng_nome, "eng_nome", "engNome"),
         JsonField(&T::Feng_regcrea, "eng_regcrea", "engRegcrea")});
    return table;
}
