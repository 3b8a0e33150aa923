#include "domain/pension/ConRppsRemservValor.hpp"

#include "framework/ModelChildren.hpp"

namespace ConRppsRemservValorDetail {

constexpr const char* kLote = "conRppsRemservValorLote";

}  // namespace ConRppsRemservValorDetail

const TModelTable& TConRppsRemservValor::ModelTable() {
    using T = TConRppsRemservValor;
    static const TModelTable table = MakeModelTable<T>(
        "TConRppsRemservValor", std::nullopt, std::nullopt,
        {JsonField(&T::Fcodigo, "codigo", "codigo"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"), JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_remservidor, "id_remservidor", "idRemservidor"),
         JsonField(&T::Fmes, "mes", "mes"), JsonField(&T::Fvalor, "valor", "valor"),
         JsonField(&T::Fdescricao, "descricao", "descricao")});
    return table;
}

std::shared_ptr<TConRppsRemservValorsLote> TConRppsRemservValorsLote::FromJson(const TJson& AJson) {
    auto batch = std::make_shared<TConRppsRemservValorsLote>();
    batch->FConRppsRemservValorLote =
        TModelChildren::Bind<TConRppsRemservValor>(AJson, ConRppsRemservValorDetail::kLote);
    return batch;
}

TJson TConRppsRemservValorsLote::Marshal() const {
    return TJson{
        {"paginacao", Fpaginacao.Marshal()},
        {ConRppsRemservValorDetail::kLote, TModelChildren::Marshal(FConRppsRemservValorLote)}};
}
