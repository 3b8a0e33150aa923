#include "domain/reinf/ReinfR4000.hpp"

#include "framework/LibRtti.hpp"
#include "framework/ModelChildren.hpp"

const TModelTable& TReinfR4000::ModelTable() {
    using T = TReinfR4000;
    static const TModelTable table = MakeModelTable<T>(
        "TReinfR4000", std::nullopt, std::nullopt,
        {JsonField(&T::Fcpf_cnpj, "cpf_cnpj", "cpfCnpj"),
         JsonField(&T::Fcre_codigo, "cre_codigo", "creCodigo"),
         JsonField(&T::Fcre_nome, "cre_nome", "creNome"),
         JsonField(&T::Fcre_pessoa, "cre_pessoa", "crePessoa"),
         JsonField(&T::Feve_indretif, "eve_indretif", "eveIndretif"),
         JsonField(&T::Fevt_id, "evt_id", "evtId"), JsonField(&T::Fstatus, "status", "status"),
         JsonField(&T::Fws_recibo, "ws_recibo", "wsRecibo"),
         JsonField(&T::Fevento, "evento", "evento"),
         JsonField(&T::Fcgf_selecionar, "cgf_selecionar", "cgfSelecionar")});
    return table;
}

const TModelTable& TReinfR4000Detalhe::ModelTable() {
    using T = TReinfR4000Detalhe;
    static const TModelTable table =
        MakeModelTable<T>("TReinfR4000Detalhe", std::nullopt, std::nullopt,
                          {JsonField(&T::Fmes, "mes", "mes"),
                           JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo")});
    return table;
}

std::shared_ptr<TReinfR4000Detalhe> TReinfR4000Detalhe::FromJson(const TJson& AJson) {
    auto detail = JsonToModel<TReinfR4000Detalhe>(AJson);
    detail->FReinfR4000Array = TModelChildren::Bind<TReinfR4000>(AJson, kReinfR4000ArrayMember);
    return detail;
}

TJson TReinfR4000Detalhe::Marshal() const {
    TJson json = TModelBase::Marshal();
    json[kReinfR4000ArrayMember] = TModelChildren::Marshal(FReinfR4000Array);
    return json;
}
