/*
 * Ties each agreement member to its column and JSON names, and converts the save body that carries
 * an agreement together with its participants. The plain fields go through the shared conversion
 * for the model; the participant list is no entry of the field table, so FromJson and Marshal
 * handle it by hand under the same "participantes" member. After FromJson an absent list and an
 * empty one look the same, and gravaParticipantes relies on that to leave the stored participants
 * alone.
 */
#include "domain/registers/Con_convenioModel.hpp"

#include <stdexcept>

const TModelTable& TConConvenio::ModelTable() {
    using T = TConConvenio;
    // Each entry gives the member, its column name and its JSON name. The table is a function
    // static, so it is built on the first call and the same object is returned afterwards. Two
    // pairs of names are easy to mix up: conv_numprotocolo is "convNumprotocolo" and
    // conv_num_protocolo is "convNumProtocolo", separate columns whose JSON names differ only in
    // the case of one letter.
    static const TModelTable table = MakeModelTable<T>(
        "TConConvenio", std::nullopt, std::nullopt,
        {JsonField(&T::Farq_repositorio, "arq_repositorio", "arqRepositorio"),
         JsonField(&T::Fcdeventocontabil, "cdeventocontabil", "cdeventocontabil"),
         JsonField(&T::Fcoc_codigo, "coc_codigo", "cocCodigo"),
         JsonField(&T::Fconv_ano, "conv_ano", "convAno"),
         JsonField(&T::Fconv_area, "conv_area", "convArea"),
         JsonField(&T::Fconv_area_aplicacao, "conv_area_aplicacao", "convAreaAplicacao"),
         JsonField(&T::Fconv_concedente, "conv_concedente", "convConcedente"),
         JsonField(&T::Fconv_convenente, "conv_convenente", "convConvenente"),
         JsonField(&T::Fconv_dataassinatura, "conv_dataassinatura", "convDataassinatura"),
         JsonField(&T::Fconv_dataofiencamin, "conv_dataofiencamin", "convDataofiencamin"),
         JsonField(&T::Fconv_datapublicacao, "conv_datapublicacao", "convDatapublicacao"),
         JsonField(&T::Fconv_datavencimento, "conv_datavencimento", "convDatavencimento"),
         JsonField(&T::Fconv_esferagoverno, "conv_esferagoverno", "convEsferagoverno"),
         JsonField(&T::Fconv_modalidade, "conv_modalidade", "convModalidade"),
         JsonField(&T::Fconv_natureza, "conv_natureza", "convNatureza"),
         JsonField(&T::Fconv_numero, "conv_numero", "convNumero"),
         JsonField(&T::Fconv_numero_aditivo, "conv_numero_aditivo", "convNumeroAditivo"),
         JsonField(&T::Fconv_numofiencamin, "conv_numofiencamin", "convNumofiencamin"),
         JsonField(&T::Fconv_numparcela, "conv_numparcela", "convNumparcela"),
         JsonField(&T::Fconv_numprotocolo, "conv_numprotocolo", "convNumprotocolo"),
         JsonField(&T::Fconv_num_protocolo, "conv_num_protocolo", "convNumProtocolo"),
         JsonField(&T::Fconv_objetivo, "conv_objetivo", "convObjetivo"),
         JsonField(&T::Fconv_obra, "conv_obra", "convObra"),
         JsonField(&T::Fconv_origem, "conv_origem", "convOrigem"),
         JsonField(&T::Fconv_origem_recurso, "conv_origem_recurso", "convOrigemRecurso"),
         JsonField(&T::Fconv_partc_estadual, "conv_partc_estadual", "convPartcEstadual"),
         JsonField(&T::Fconv_partc_federal, "conv_partc_federal", "convPartcFederal"),
         JsonField(&T::Fconv_partc_municipal, "conv_partc_municipal", "convPartcMunicipal"),
         JsonField(&T::Fconv_partc_nao_governamental, "conv_partc_nao_governamental",
                   "convPartcNaoGovernamental"),
         JsonField(&T::Fconv_prestacao_valor, "conv_prestacao_valor", "convPrestacaoValor"),
         JsonField(&T::Fconv_tipo, "conv_tipo", "convTipo"),
         JsonField(&T::Fconv_tipomoeda, "conv_tipomoeda", "convTipomoeda"),
         JsonField(&T::Fconv_tipoprestacaocontas, "conv_tipoprestacaocontas",
                   "convTipoprestacaocontas"),
         JsonField(&T::Fconv_tipo_publicacao, "conv_tipo_publicacao", "convTipoPublicacao"),
         JsonField(&T::Fconv_valor, "conv_valor", "convValor"),
         JsonField(&T::Fconv_veiccomunicacao, "conv_veiccomunicacao", "convVeiccomunicacao"),
         JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Flei_ano, "lei_ano", "leiAno"),
         JsonField(&T::Flei_nlei, "lei_nlei", "leiNlei"),
         JsonField(&T::Flei_tipo_decreto, "lei_tipo_decreto", "leiTipoDecreto"),
         JsonField(&T::Fnclvr_lcto, "nclvr_lcto", "nclvrLcto"),
         JsonField(&T::Fnmarquivo, "nmarquivo", "nmarquivo"),
         JsonField(&T::Fpnl_codigo_credito, "pnl_codigo_credito", "pnlCodigoCredito"),
         JsonField(&T::Fpnl_codigo_debito, "pnl_codigo_debito", "pnlCodigoDebito"),
         JsonField(&T::Fprotocolo, "protocolo", "protocolo"),
         JsonField(&T::Fseq_arquivo, "seq_arquivo", "seqArquivo"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fconv_tipo_desc, "conv_tipo_desc", "convTipoDesc")});
    return table;
}

// Converts the agreement's own members first, then appends the participants in the order of the
// body. A participant that does not convert makes the whole call fail, so no half-read record is
// returned.
std::shared_ptr<TConConvenioDetalhe> TConConvenioDetalhe::FromJson(const TJson& AJson) {
    auto record = JsonToModel<TConConvenioDetalhe>(AJson);
    const auto items = AJson.find("participantes");
    // Absent and null both leave Fparticipantes empty, which is no error: a client may save the
    // agreement's fields alone.
    if (items == AJson.end() || items->is_null())
        return record;
    if (!items->is_array())
        throw std::invalid_argument("O campo participantes deve ser uma lista.");
    // A null item becomes a null pointer instead of being dropped, so positions match the body:
    // [null, {"creCodigo": 5}] gives two entries, the first of them null.
    for (const TJson& item : *items)
        record->Fparticipantes.push_back(
            item.is_null() ? nullptr : JsonToModel<TConConvenioParticipante>(item));
    return record;
}

// The base call is qualified because an unqualified Marshal() would call this override again
// without end. "participantes" is written even when the list is empty, as [], so a reader of the
// answer finds an array there, with null for each null entry.
TJson TConConvenioDetalhe::Marshal() const {
    TJson json = TConConvenio::Marshal();
    TJson items = TJson::array();
    for (const auto& participante : Fparticipantes)
        items.push_back(participante ? participante->Marshal() : TJson());
    json["participantes"] = std::move(items);
    return json;
}
