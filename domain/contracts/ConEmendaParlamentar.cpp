#include "domain/contracts/ConEmendaParlamentar.hpp"

#include <stdexcept>

const TModelTable& TConEmendaParlamentar::ModelTable() {
    using T = TConEmendaParlamentar;
    static const TModelTable table = MakeModelTable<T>(
        "TConEmendaParlamentar", std::nullopt, std::nullopt,
        {JsonField(&T::Fartigo_lei_autoriza, "artigo_lei_autoriza", "artigoLeiAutoriza"),
         JsonField(&T::Fautor_emenda, "autor_emenda", "autorEmenda"),
         Field(&T::Fdatamod, "datamod", "datamod", fstDate),
         Field(&T::Fdata_emenda, "data_emenda", "dataEmenda", fstDate),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fjustificativa, "justificativa", "justificativa"),
         JsonField(&T::Fnr_processo, "nr_processo", "nrProcesso"),
         JsonField(&T::Fnr_projeto, "nr_projeto", "nrProjeto"),
         JsonField(&T::Fnr_protocolo, "nr_protocolo", "nrProtocolo"),
         JsonField(&T::Fqtd_vereadores, "qtd_vereadores", "qtdVereadores"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fvalor_emenda, "valor_emenda", "valorEmenda"),
         JsonField(&T::Fvalor_prev_vereadores, "valor_prev_vereadores", "valorPrevVereadores"),
         JsonField(&T::Fvalor_rcl, "valor_rcl", "valorRcl")});
    return table;
}

int TConEmendaParlamentarDetalhe::addConEmendaDotacao() {
    FConEmendaDotacao.push_back(std::make_shared<TConEmendaDotacao>());
    return static_cast<int>(FConEmendaDotacao.size()) - 1;
}

std::shared_ptr<TConEmendaParlamentarDetalhe> TConEmendaParlamentarDetalhe::FromJson(
    const TJson& AJson) {
    auto record = JsonToModel<TConEmendaParlamentarDetalhe>(AJson);
    const auto items = AJson.find("conEmendaDotacao");
    if (items == AJson.end() || items->is_null())
        return record;
    if (!items->is_array())
        throw std::invalid_argument("O campo conEmendaDotacao deve ser uma lista.");
    for (const TJson& item : *items)
        if (!item.is_null())
            record->FConEmendaDotacao.push_back(JsonToModel<TConEmendaDotacao>(item));
    return record;
}

TJson TConEmendaParlamentarDetalhe::Marshal() const {
    TJson json = TConEmendaParlamentar::Marshal();
    json["paginacao"] = Fpaginacao.Marshal();
    TJson items = TJson::array();
    for (const auto& item : FConEmendaDotacao) items.push_back(item->Marshal());
    json["conEmendaDotacao"] = std::move(items);
    return json;
}
