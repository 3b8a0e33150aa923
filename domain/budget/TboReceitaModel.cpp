/*
 * Maps the revenue and its funding sources between database columns, C++ fields and JSON names,
 * and nests the sources inside the detailed revenue. The two ModelTable methods hold the mappings;
 * the list reads take them from the model type to fill rows and to translate the request's filter
 * and order. TTboReceitaDetalhe adds the "fontes" list on top of the revenue: FromJson fills it
 * from a body, addFontes and Model grow and reach it by index, and Marshal writes it back.
 */
#include "domain/budget/TboReceitaModel.hpp"

#include <stdexcept>

// Each entry ties a field to its column name and then to its JSON name. The JSON name is also the
// key that clients use to filter and order the lists, so renaming it changes both the body and the
// accepted query. A field with no entry here is unknown to everything that works from the table.
const TModelTable& TTboReceita::ModelTable() {
    using T = TTboReceita;
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid and can be held. C++ guarantees that concurrent first calls build it once.
    static const TModelTable table = MakeModelTable<T>(
        "TTboReceita", std::nullopt, std::nullopt,
        {JsonField(&T::Fcdeventocontabil, "cdeventocontabil", "cdeventocontabil"),
         JsonField(&T::Fcip_imposto, "cip_imposto", "cipImposto"),
         JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Fdata_legislacao, "data_legislacao", "dataLegislacao"),
         JsonField(&T::Fentidade_externa_importada, "entidade_externa_importada",
                   "entidadeExternaImportada"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Flvr_lancto_orcamentario, "lvr_lancto_orcamentario",
                   "lvrLanctoOrcamentario"),
         JsonField(&T::Fnclvr_lcto, "nclvr_lcto", "nclvrLcto"),
         JsonField(&T::Fprotocolo, "protocolo", "protocolo"),
         JsonField(&T::Freo_alinea, "reo_alinea", "reoAlinea"),
         JsonField(&T::Freo_anal, "reo_anal", "reoAnal"),
         JsonField(&T::Freo_ano1, "reo_ano1", "reoAno1"),
         JsonField(&T::Freo_ano2, "reo_ano2", "reoAno2"),
         JsonField(&T::Freo_ano3, "reo_ano3", "reoAno3"),
         JsonField(&T::Freo_ano4, "reo_ano4", "reoAno4"),
         JsonField(&T::Freo_calc_fundef, "reo_calc_fundef", "reoCalcFundef"),
         JsonField(&T::Freo_calc_saude, "reo_calc_saude", "reoCalcSaude"),
         JsonField(&T::Freo_camara, "reo_camara", "reoCamara"),
         JsonField(&T::Freo_cateconomica, "reo_cateconomica", "reoCateconomica"),
         JsonField(&T::Freo_codespeficacao, "reo_codespeficacao", "reoCodespeficacao"),
         JsonField(&T::Freo_codreduzido, "reo_codreduzido", "reoCodreduzido"),
         JsonField(&T::Freo_datamodificacao, "reo_datamodificacao", "reoDatamodificacao"),
         JsonField(&T::Freo_deducao, "reo_deducao", "reoDeducao"),
         JsonField(&T::Freo_deducao_pasep, "reo_deducao_pasep", "reoDeducaoPasep"),
         JsonField(&T::Freo_descricao, "reo_descricao", "reoDescricao"),
         JsonField(&T::Freo_det5, "reo_det5", "reoDet5"),
         JsonField(&T::Freo_det6, "reo_det6", "reoDet6"),
         JsonField(&T::Freo_educacao, "reo_educacao", "reoEducacao"),
         JsonField(&T::Freo_educacao_percentual, "reo_educacao_percentual",
                   "reoEducacaoPercentual"),
         JsonField(&T::Freo_estmes1, "reo_estmes1", "reoEstmes1"),
         JsonField(&T::Freo_estmes10, "reo_estmes10", "reoEstmes10"),
         JsonField(&T::Freo_estmes11, "reo_estmes11", "reoEstmes11"),
         JsonField(&T::Freo_estmes12, "reo_estmes12", "reoEstmes12"),
         JsonField(&T::Freo_estmes2, "reo_estmes2", "reoEstmes2"),
         JsonField(&T::Freo_estmes3, "reo_estmes3", "reoEstmes3"),
         JsonField(&T::Freo_estmes4, "reo_estmes4", "reoEstmes4"),
         JsonField(&T::Freo_estmes5, "reo_estmes5", "reoEstmes5"),
         JsonField(&T::Freo_estmes6, "reo_estmes6", "reoEstmes6"),
         JsonField(&T::Freo_estmes7, "reo_estmes7", "reoEstmes7"),
         JsonField(&T::Freo_estmes8, "reo_estmes8", "reoEstmes8"),
         JsonField(&T::Freo_estmes9, "reo_estmes9", "reoEstmes9"),
         JsonField(&T::Freo_fonte, "reo_fonte", "reoFonte"),
         JsonField(&T::Freo_fundef_percentual, "reo_fundef_percentual", "reoFundefPercentual"),
         JsonField(&T::Freo_grp_seguridade, "reo_grp_seguridade", "reoGrpSeguridade"),
         JsonField(&T::Freo_legislacao, "reo_legislacao", "reoLegislacao"),
         JsonField(&T::Freo_nivel, "reo_nivel", "reoNivel"),
         JsonField(&T::Freo_pasep, "reo_pasep", "reoPasep"),
         JsonField(&T::Freo_redutor, "reo_redutor", "reoRedutor"),
         JsonField(&T::Freo_rendas, "reo_rendas", "reoRendas"),
         JsonField(&T::Freo_rubrica, "reo_rubrica", "reoRubrica"),
         JsonField(&T::Freo_saude_percentual, "reo_saude_percentual", "reoSaudePercentual"),
         JsonField(&T::Freo_subalinea, "reo_subalinea", "reoSubalinea"),
         JsonField(&T::Freo_subalinea1, "reo_subalinea1", "reoSubalinea1"),
         JsonField(&T::Freo_subalinea2, "reo_subalinea2", "reoSubalinea2"),
         JsonField(&T::Freo_subfonte, "reo_subfonte", "reoSubfonte"),
         JsonField(&T::Freo_usuario, "reo_usuario", "reoUsuario"),
         JsonField(&T::Freo_valor_anulado, "reo_valor_anulado", "reoValorAnulado"),
         JsonField(&T::Freo_valor_arrec, "reo_valor_arrec", "reoValorArrec"),
         JsonField(&T::Freo_valor_prev, "reo_valor_prev", "reoValorPrev"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Frubrica, "rubrica", "rubrica"),
         JsonField(&T::Freo_descricao_formatada, "reo_descricao_formatada",
                   "reoDescricaoFormatada"),
         JsonField(&T::Ftipo_alienacao_bens, "tipo_alienacao_bens", "tipoAlienacaoBens"),
         JsonField(&T::Freceita_divida, "receita_divida", "receitaDivida")});
    return table;
}

// Covers more than the stored columns. The entries from coc_codigo on are not among the columns
// that AppendEditRecord of TTboReceitaFonteDAO writes: values sent for them in a body are not
// stored. Most of them are filled by getFonteReceitaContaCorrente, whose select names its results
// to match, such as COC_CODIGO and FONTE_STN.
const TModelTable& TTboReceitaFonte::ModelTable() {
    using T = TTboReceitaFonte;
    // The column names here must agree with the aliases in the selects, and a new computed column
    // needs both an alias there and an entry here to reach the JSON.
    static const TModelTable table = MakeModelTable<T>(
        "TTboReceitaFonte", std::nullopt, std::nullopt,
        {JsonField(&T::Fdesdobramento_fonte, "desdobramento_fonte", "desdobramentoFonte"),
         JsonField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo"),
         JsonField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo"),
         JsonField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Ffonte_iduso, "fonte_iduso", "fonteIduso"),
         JsonField(&T::Ffonte_recursos, "fonte_recursos", "fonteRecursos"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fperc_fonte, "perc_fonte", "percFonte"),
         JsonField(&T::Fperc_fonte_previsto, "perc_fonte_previsto", "percFontePrevisto"),
         JsonField(&T::Freo_codreduzido, "reo_codreduzido", "reoCodreduzido"),
         JsonField(&T::Fvalor_prev, "valor_prev", "valorPrev"),
         JsonField(&T::Fversao_estado_fonte, "versao_estado_fonte", "versaoEstadoFonte"),
         JsonField(&T::Fcoc_codigo, "coc_codigo", "cocCodigo"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Fdesc_desdobramento, "desc_desdobramento", "descDesdobramento"),
         JsonField(&T::Fcodigo, "codigo", "codigo"),
         JsonField(&T::Ffonte_stn, "fonte_stn", "fonteStn"),
         JsonField(&T::Fvalor_fonte, "valor_fonte", "valorFonte"),
         JsonField(&T::Fcoc_descricao, "coc_descricao", "cocDescricao"),
         JsonField(&T::Fpnl_codreduzido, "pnl_codreduzido", "pnlCodreduzido")});
    return table;
}

// Reads the revenue's own fields first and then its sources. Sources keep the order of the body,
// but a null item takes no place: [a, null, b] gives two sources, with b at index 1.
std::shared_ptr<TTboReceitaDetalhe> TTboReceitaDetalhe::FromJson(const TJson& AJson) {
    auto record = JsonToModel<TTboReceitaDetalhe>(AJson);
    // A body without "fontes", one with null and one with an empty list all add no sources, so the
    // caller cannot tell them apart from the record.
    const auto items = AJson.find("fontes");
    if (items == AJson.end() || items->is_null())
        return record;
    // An object or a text under "fontes" is refused with an exception instead of being read as no
    // sources, which would silently lose what the client sent.
    if (!items->is_array())
        throw std::invalid_argument("O campo fontes deve ser uma lista.");
    // A null item carries no source: it is left out, as if the body had not sent it.
    for (const TJson& item : *items)
        if (!item.is_null())
            record->Ffontes.push_back(JsonToModel<TTboReceitaFonte>(item));
    return record;
}

// Appends an empty source and returns its index, which Model accepts: the first call on an empty
// list returns 0, the next 1.
int TTboReceitaDetalhe::addFontes() {
    Ffontes.push_back(std::make_shared<TTboReceitaFonte>());
    return static_cast<int>(Ffontes.size()) - 1;
}

// Returns the source as the base type, sharing ownership with the list, so changes made through it
// show up in Marshal.
std::shared_ptr<TModelBase> TTboReceitaDetalhe::Model(int Aindex) const {
    // The checked access throws std::out_of_range for an index past the end. A negative one does
    // the same, because the cast turns -1 into a huge unsigned number.
    return Ffontes.at(static_cast<size_t>(Aindex));
}

// Extends the revenue's own JSON with "fontes" and "paginacao". Each source is dereferenced
// without a test, so Ffontes must not hold a null pointer; FromJson leaves null items out and
// addFontes always creates an object.
TJson TTboReceitaDetalhe::Marshal() const {
    // The qualified call is needed: a plain Marshal() would call this same method again without
    // end.
    TJson json = TTboReceita::Marshal();
    // Starting from an explicit array makes a revenue without sources come out as [] and not as
    // null, so clients can always loop over it.
    TJson items = TJson::array();
    for (const auto& fonte : Ffontes) items.push_back(fonte->Marshal());
    json["fontes"] = std::move(items);
    json["paginacao"] = Fpaginacao.Marshal();
    return json;
}
