#include "domain/pension/ConRppsDespesasAdm.hpp"

#include "framework/ModelChildren.hpp"

namespace ConRppsDespesasAdmDetail {

constexpr const char* kLote = "conRppsDespesasAdmLote";

}  // namespace ConRppsDespesasAdmDetail

const TModelTable& TConRppsDespesasAdm::ModelTable() {
    using T = TConRppsDespesasAdm;
    static const TModelTable table = MakeModelTable<T>(
        "TConRppsDespesasAdm", std::nullopt, std::nullopt,
        {JsonField(&T::Fbcda_codigo, "bcda_codigo", "bcdaCodigo"),
         Field(&T::Fdatamod, "datamod", "datamod", fstDate),
         JsonField(&T::Fda_percentual, "da_percentual", "daPercentual"),
         JsonField(&T::Fda_valor, "da_valor", "daValor"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"), JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fdetalhado, "detalhado", "detalhado"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Flinha_pai, "linha_pai", "linhaPai"),
         JsonField(&T::Fgrupo, "grupo", "grupo"),
         JsonField(&T::Flinha_filha, "linha_filha", "linhaFilha")});
    return table;
}

std::shared_ptr<TConRppsDespesasAdmsLote> TConRppsDespesasAdmsLote::FromJson(const TJson& AJson) {
    auto batch = std::make_shared<TConRppsDespesasAdmsLote>();
    batch->FConRppsDespesasAdmLote =
        TModelChildren::Bind<TConRppsDespesasAdm>(AJson, ConRppsDespesasAdmDetail::kLote);
    return batch;
}

TJson TConRppsDespesasAdmsLote::Marshal() const {
    return TJson{
        {"paginacao", Fpaginacao.Marshal()},
        {ConRppsDespesasAdmDetail::kLote, TModelChildren::Marshal(FConRppsDespesasAdmLote)}};
}
