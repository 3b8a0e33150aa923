#include "domain/registers/Plano_contaspcaspModel.hpp"

const TModelTable& TPlanoContaspcasp::ModelTable() {
    using T = TPlanoContaspcasp;
    static const TModelTable table = MakeModelTable<T>(
        "TPlanoContaspcasp", std::nullopt, std::nullopt,
        {
#define TORVANE_LINE(name, json) JsonField(&T::F##name, #name, json),
            TORVANE_PLANO_PCASP_TEXTS(TORVANE_LINE)
#undef TORVANE_LINE
                JsonField(&T::Fetce_codigo, "etce_codigo", "etceCodigo"),
            JsonField(&T::Fexe_ano, "exe_ano", "exeAno"), JsonField(&T::Fid, "id", "id"),
            JsonField(&T::Fid_ic, "id_ic", "idIc"), JsonField(&T::Fnivel, "nivel", "nivel"),
            JsonField(&T::Ftipo_cod_contacorrente, "tipo_cod_contacorrente", "tipoCodContacorrente"),
            JsonField(&T::Ftipo_encerramento, "tipo_encerramento", "tipoEncerramento"),
            JsonField(&T::Fanalitica, "analitica", "analitica"),
            JsonField(&T::Ftipo_cod_contacorrentep, "tipo_cod_contacorrentep",
                      "tipoCodContacorrentep"),
            JsonField(&T::Ftipo_cod_contacorrentef, "tipo_cod_contacorrentef",
                      "tipoCodContacorrentef")});
    return table;
}

size_t TPlanoContaspcaspsDetalhe::addContaCorrente() {
    FContaCorrente.push_back(std::make_shared<TTiContaCorrente>());
    return FContaCorrente.size() - 1;
}

TJson TPlanoContaspcaspsDetalhe::Marshal() const {
    TJson json = TPlanoContaspcasp::Marshal();
    TJson items = TJson::array();
    for (const auto& item : FContaCorrente) items.push_back(item->Marshal());
    json["contaCorrente"] = std::move(items);
    return json;
}
