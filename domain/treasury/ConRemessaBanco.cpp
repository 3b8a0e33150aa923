/*
 * Maps a bank remittance to its names and converts it, together with its items, from and to JSON.
 * FromJson fills the header through the table and then reads the item array by hand; Marshal goes
 * the other way, starting from the header's JSON and adding paging and items to it.
 */
#include "domain/treasury/ConRemessaBanco.hpp"

#include <stdexcept>

#include "framework/LibRtti.hpp"

const TModelTable& TConRemessaBanco::ModelTable() {
    using T = TConRemessaBanco;
    // envio_data is a std::string in the struct, so its entry names fstDate to have it treated as
    // a date.
    static const TModelTable table = MakeModelTable<T>(
        "TConRemessaBanco", std::nullopt, std::nullopt,
        {JsonField(&T::Fcoc_codigo, "coc_codigo", "cocCodigo"),
         JsonField(&T::Fconvenio, "convenio", "convenio"),
         JsonField(&T::Fdatamod, "datamod", "datamod"),
         Field(&T::Fenvio_data, "envio_data", "envioData", fstDate),
         JsonField(&T::Fenvio_num_seq, "envio_num_seq", "envioNumSeq"),
         JsonField(&T::Fenvio_seq_diario, "envio_seq_diario", "envioSeqDiario"),
         JsonField(&T::Fid, "id", "id"), JsonField(&T::Fsegmento_j, "segmento_j", "segmentoJ"),
         JsonField(&T::Fseguimento_num, "seguimento_num", "seguimentoNum"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fvalor_remessa, "valor_remessa", "valorRemessa"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno")});
    return table;
}

std::shared_ptr<TConRemessaBancoDetalhe> TConRemessaBancoDetalhe::FromJson(const TJson& AJson) {
    auto record = JsonToModel<TConRemessaBancoDetalhe>(AJson);
    const auto items = AJson.find("conRemessaBancoItensArray");
    if (items == AJson.end() || items->is_null())
        return record;
    if (!items->is_array())
        throw std::invalid_argument("O campo conRemessaBancoItensArray deve ser uma lista.");
    // Entries that are not objects are skipped without an error: an array of one object, a 5 and a
    // null gives one item.
    for (const TJson& item : *items)
        if (item.is_object())
            record->FconRemessaBancoItensArray.push_back(JsonToModel<TConRemessaBancoItens>(item));
    return record;
}

int TConRemessaBancoDetalhe::addConRemessaBancoItensArray() {
    FconRemessaBancoItensArray.push_back(std::make_shared<TConRemessaBancoItens>());
    // The index of the item just added, so 0 for the first and 2 when two were there before.
    return static_cast<int>(FconRemessaBancoItensArray.size()) - 1;
}

TJson TConRemessaBancoDetalhe::Marshal() const {
    TJson json = TConRemessaBanco::Marshal();
    TJson items = TJson::array();
    // Null entries are left out, and a remittance without items gives an empty array rather than
    // null.
    for (const auto& item : FconRemessaBancoItensArray)
        if (item)
            items.push_back(item->Marshal());
    json["paginacao"] = Fpaginacao.Marshal();
    json["conRemessaBancoItensArray"] = std::move(items);
    return json;
}
