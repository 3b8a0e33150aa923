/*
 * Carries an extra-budget account type between JSON and its struct, together with the yearly
 * adjustments of the detail form. The table ties members of the type to their external names, and
 * the detail form adds the "ajustes" list around it by hand. FromJson reads the type first and the
 * list second, and Marshal writes them in the same order under the same key, so what one writes
 * the other can read.
 */
#include "domain/registers/Con_tipo_conta_extraModel.hpp"

#include <stdexcept>

#include "framework/LibRtti.hpp"

const TModelTable& TConTipoContaExtra::ModelTable() {
    using T = TConTipoContaExtra;
    // Built on the first call and kept for the life of the program, so the returned reference
    // stays valid. Each entry pairs a member with its snake-case and camel-case names; a new
    // member needs its own line here.
    static const TModelTable table = MakeModelTable<T>(
        "TConTipoContaExtra", std::nullopt, std::nullopt,
        {JsonField(&T::Farea, "area", "area"),
         JsonField(&T::Fclt_estatutario, "clt_estatutario", "cltEstatutario"),
         JsonField(&T::Fcre_codigo, "cre_codigo", "creCodigo"),
         JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Fdata_inativacao, "data_inativacao", "dataInativacao"),
         JsonField(&T::Fexercicio_atual, "exercicio_atual", "exercicioAtual"),
         JsonField(&T::Finterfinan, "interfinan", "interfinan"),
         JsonField(&T::Fpcasp_codigo, "pcasp_codigo", "pcaspCodigo"),
         JsonField(&T::Fpln_cod_tce_mt, "pln_cod_tce_mt", "plnCodTceMt"),
         JsonField(&T::Ftce_codigo, "tce_codigo", "tceCodigo"),
         JsonField(&T::Ftce_conta, "tce_conta", "tceConta"),
         JsonField(&T::Ftce_descricao, "tce_descricao", "tceDescricao"),
         JsonField(&T::Ftce_duodecimo, "tce_duodecimo", "tceDuodecimo"),
         JsonField(&T::Ftce_imobilizado, "tce_imobilizado", "tceImobilizado"),
         JsonField(&T::Ftce_lote, "tce_lote", "tceLote"),
         JsonField(&T::Ftce_obrig_patr, "tce_obrig_patr", "tceObrigPatr"),
         JsonField(&T::Ftce_realizavel, "tce_realizavel", "tceRealizavel"),
         JsonField(&T::Ftce_retencao, "tce_retencao", "tceRetencao"),
         JsonField(&T::Ftce_tipoconta, "tce_tipoconta", "tceTipoconta"),
         JsonField(&T::Ftce_tipoprevidencia, "tce_tipoprevidencia", "tceTipoprevidencia"),
         JsonField(&T::Ftdbg_codigo, "tdbg_codigo", "tdbgCodigo"),
         JsonField(&T::Ftipo_imobilizado, "tipo_imobilizado", "tipoImobilizado"),
         JsonField(&T::Ftipo_lancamento_sicom, "tipo_lancamento_sicom", "tipoLancamentoSicom"),
         JsonField(&T::Ftipo_realizavel, "tipo_realizavel", "tipoRealizavel"),
         JsonField(&T::Ftipo_repasse, "tipo_repasse", "tipoRepasse"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Ftipo_conta_descricao, "tipo_conta_descricao", "tipoContaDescricao"),
         JsonField(&T::Finterferencia, "interferencia", "interferencia"),
         JsonField(&T::Fusuario_alteracao, "usuario_alteracao", "usuarioAlteracao"),
         JsonField(&T::Fdescricao_Sicom, "descricao_Sicom", "descricaoSicom"),
         JsonField(&T::Fdescricao_Pcasp, "descricao_Pcasp", "descricaoPcasp"),
         JsonField(&T::Fcre_nome, "cre_nome", "creNome")});
    return table;
}

std::shared_ptr<TConTipoContaExtraDetalhe> TConTipoContaExtraDetalhe::FromJson(
    const TJson& AJson) {
    auto record = JsonToModel<TConTipoContaExtraDetalhe>(AJson);
    const auto items = AJson.find("ajustes");
    // A missing or null list gives the same result as an empty one: a record with no adjustments.
    if (items == AJson.end() || items->is_null())
        return record;
    if (!items->is_array())
        throw std::invalid_argument("O campo ajustes deve ser uma lista.");
    // Skipped nulls close the gap: [null, a, b] gives a at index 0 and b at index 1.
    for (const TJson& item : *items)
        if (!item.is_null())
            record->Fajustes.push_back(JsonToModel<TConTipoContaExtraAjustes>(item));
    return record;
}

// With two adjustments held, the new one is the third and the answer is 2. The index holds until
// the list is cleared or reordered.
size_t TConTipoContaExtraDetalhe::addAjustes() {
    Fajustes.push_back(std::make_shared<TConTipoContaExtraAjustes>());
    return Fajustes.size() - 1;
}

TJson TConTipoContaExtraDetalhe::Marshal() const {
    // The qualified call runs the base version; an unqualified one would call this override again
    // without end.
    TJson json = TConTipoContaExtra::Marshal();
    TJson items = TJson::array();
    // Each pointer is dereferenced, so code that fills Fajustes directly must not store a null
    // one.
    for (const auto& item : Fajustes) items.push_back(item->Marshal());
    json["ajustes"] = std::move(items);
    return json;
}
