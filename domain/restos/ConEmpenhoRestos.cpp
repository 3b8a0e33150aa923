/*
 * Maps a restos commitment to its table and converts the detail exchanged with the client from and
 * to JSON. Columns() says how each field is stored. FromJson fills the mapped fields first, then
 * cleans the dates and adds what the mapping does not cover: the funding sources, the payment
 * forecasts and three descriptions. Marshal starts from the mapped fields and adds those same
 * members under the same names. A new member of the detail therefore needs a step in both methods,
 * while a new column needs its field and an entry in Columns().
 */
#include "domain/restos/ConEmpenhoRestos.hpp"

#include "domain/commitments/CommitmentJson.hpp"
#include "domain/liquidation/LiquidationDates.hpp"
#include "framework/LibRtti.hpp"

// The write mode is chosen per column, not per type. Parts of the commitment's identity such as
// ent_codigo, exe_ano, emp_ano and emp_n_empenho go AsIs, while optional references such as
// id_contrato, obra_numero or id_convenio use NullBelow1. Check the mode of a neighbouring field
// before copying it: emp_liquidado is an Amount but emp_disp_liquidado is ReadOnly, and
// cod_contrato is TextKept but cod_cont_aditivo is NullBelow1.
const std::vector<TEmpColumn>& TConEmpenhoRestos::Columns() {
    using T = TConEmpenhoRestos;
    using W = TEmpWrite;
    // Each entry gives the column name as its own string, so it need not follow the spelling of
    // the field: Femp_Fonte is paired with "emp_fonte". The list is built once and then shared by
    // reference, so it must not depend on a particular commitment or request.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fano_contrato, "ano_contrato", W::NullBelow1),
        EmpField(&T::Fano_cont_aditivo, "ano_cont_aditivo", W::NullBelow1),
        EmpField(&T::Fano_conv_aditivo, "ano_conv_aditivo", W::NullBelow1),
        EmpField(&T::Fcdeventocontabil, "cdeventocontabil", W::ReadOnly),
        EmpField(&T::Fcdeventocontabilp, "cdeventocontabilp", W::ReadOnly),
        EmpField(&T::Fcdlote, "cdlote", W::NullBelow1),
        EmpField(&T::Fcod_contrato, "cod_contrato", W::TextKept),
        EmpField(&T::Fcod_cont_aditivo, "cod_cont_aditivo", W::NullBelow1),
        EmpField(&T::Fcod_conv_aditivo, "cod_conv_aditivo", W::NullBelow1),
        EmpField(&T::Fcre_codigo, "cre_codigo", W::AsIs),
        EmpField(&T::Fdatamod, "datamod", W::Today),
        EmpField(&T::Fdes_c1, "des_c1", W::Text),
        EmpField(&T::Fdes_c2, "des_c2", W::Text),
        EmpField(&T::Fdes_c3, "des_c3", W::Text),
        EmpField(&T::Fdes_c4, "des_c4", W::Text),
        EmpField(&T::Fdes_c5, "des_c5", W::Text),
        EmpField(&T::Fdes_c6, "des_c6", W::Text),
        EmpField(&T::Fdes_codreduzido, "des_codreduzido", W::AsIs),
        EmpField(&T::Fdes_funcao, "des_funcao", W::Text),
        EmpField(&T::Fdes_orgao, "des_orgao", W::Text),
        EmpField(&T::Fdes_programa, "des_programa", W::Text),
        EmpField(&T::Fdes_projat, "des_projat", W::Text),
        EmpField(&T::Fdes_subelemento, "des_subelemento", W::Text),
        EmpField(&T::Fdes_subfuncao, "des_subfuncao", W::Text),
        EmpField(&T::Fdes_unidade, "des_unidade", W::Text),
        EmpField(&T::Femp_ano, "emp_ano", W::AsIs),
        EmpField(&T::Femp_ano_licitacao, "emp_ano_licitacao", W::NullBelow1),
        EmpField(&T::Femp_ata_ano_lic, "emp_ata_ano_lic", W::NullBelow1),
        EmpField(&T::Femp_ata_mod_lic, "emp_ata_mod_lic", W::NullBelow1),
        EmpField(&T::Femp_ata_num_lic, "emp_ata_num_lic", W::NullBelow1),
        EmpField(&T::Femp_cddocumento, "emp_cddocumento", W::NullBelow1),
        EmpField(&T::Femp_cdlicitacao, "emp_cdlicitacao", W::NullBelow1),
        EmpField(&T::Femp_data, "emp_data", W::Date),
        EmpField(&T::Femp_data_conv, "emp_data_conv", W::Date),
        EmpField(&T::Femp_data_inscr, "emp_data_inscr", W::ReadOnly),
        EmpField(&T::Femp_dia, "emp_dia", W::AsIs),
        EmpField(&T::Femp_disponivel, "emp_disponivel", W::Amount),
        EmpField(&T::Femp_disp_liquidado, "emp_disp_liquidado", W::ReadOnly),
        EmpField(&T::Femp_gasto_pessoal, "emp_gasto_pessoal", W::AsIs),
        EmpField(&T::Femp_gasto_publicidade, "emp_gasto_publicidade", W::AsIs),
        EmpField(&T::Femp_historico, "emp_historico", W::Text),
        EmpField(&T::Femp_liquidado, "emp_liquidado", W::Amount),
        EmpField(&T::Femp_liq_liquido, "emp_liq_liquido", W::Amount),
        EmpField(&T::Femp_modalidade_movimento, "emp_modalidade_movimento", W::Text),
        EmpField(&T::Femp_mod_licitacao, "emp_mod_licitacao", W::NullBelow1),
        EmpField(&T::Femp_nrprocesso, "emp_nrprocesso", W::Text),
        EmpField(&T::Femp_num_licitacao, "emp_num_licitacao", W::NullBelow1),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::AsIs),
        EmpField(&T::Femp_pago, "emp_pago", W::Amount),
        EmpField(&T::Femp_proc_ano, "emp_proc_ano", W::NullBelow1),
        EmpField(&T::Femp_proc_num, "emp_proc_num", W::NullBelow1),
        EmpField(&T::Femp_ref, "emp_ref", W::AsIs),
        EmpField(&T::Femp_resto, "emp_resto", W::Text),
        EmpField(&T::Femp_saldo_anterior, "emp_saldo_anterior", W::Amount),
        EmpField(&T::Femp_sup_fundos, "emp_sup_fundos", W::AsIs),
        EmpField(&T::Femp_tipo_contrato, "emp_tipo_contrato", W::Text),
        EmpField(&T::Femp_tipo_empenho, "emp_tipo_empenho", W::AsIs),
        EmpField(&T::Femp_valor, "emp_valor", W::Amount),
        EmpField(&T::Femp_valor_processado, "emp_valor_processado", W::Amount),
        EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
        EmpField(&T::Ffonte_iduso, "fonte_iduso", W::AsIs),
        EmpField(&T::Ffonte_recursos, "fonte_recursos", W::Text),
        EmpField(&T::Fid, "id", W::ReadOnly),
        EmpField(&T::Fid_contrato, "id_contrato", W::NullBelow1),
        EmpField(&T::Fid_lote, "id_lote", W::NullBelow1),
        EmpField(&T::Fid_orgao, "id_orgao", W::NullBelow1),
        EmpField(&T::Flvr_razao_financeiro, "lvr_razao_financeiro", W::ReadOnly),
        EmpField(&T::Flvr_razao_orc, "lvr_razao_orc", W::ReadOnly),
        EmpField(&T::Fmes_mes, "mes_mes", W::AsIs),
        EmpField(&T::Fnclvr_lcto, "nclvr_lcto", W::ReadOnly),
        EmpField(&T::Fnclvr_lctop, "nclvr_lctop", W::ReadOnly),
        EmpField(&T::Fobra_ano, "obra_ano", W::NullBelow1),
        EmpField(&T::Fobra_numero, "obra_numero", W::NullBelow1),
        EmpField(&T::Fpnl_codigo, "pnl_codigo", W::NullBelow1),
        EmpField(&T::Fprotocolo, "protocolo", W::ReadOnly),
        EmpField(&T::Fprotocolop, "protocolop", W::ReadOnly),
        EmpField(&T::Fresto_sem_disp_caixa, "resto_sem_disp_caixa", W::AsIs),
        EmpField(&T::Fres_processado, "res_processado", W::AsIs),
        EmpField(&T::Ftce_codigo, "tce_codigo", W::NullBelow1),
        EmpField(&T::Ftdesp_codigo, "tdesp_codigo", W::AsIs),
        EmpField(&T::Ftipo_bem, "tipo_bem", W::Text),
        EmpField(&T::Ftipo_bens, "tipo_bens", W::AsIs),
        EmpField(&T::Ftipo_desp_real_previdencia, "tipo_desp_real_previdencia", W::NullBelow1),
        EmpField(&T::Fusuario, "usuario", W::User),
        EmpField(&T::Fcre_nome, "cre_nome", W::ReadOnly),
        EmpField(&T::Femp_Fonte, "emp_fonte", W::ReadOnly),
        EmpField(&T::Fdotacao, "dotacao", W::ReadOnly),
        EmpField(&T::Flicitacao, "licitacao", W::ReadOnly),
        EmpField(&T::Fcontrato, "contrato", W::ReadOnly),
        EmpField(&T::Fcre_pessoa, "cre_pessoa", W::ReadOnly),
        EmpField(&T::Fcre_portecredor, "cre_portecredor", W::ReadOnly),
        EmpField(&T::Fdes_caracterizacao, "des_caracterizacao", W::ReadOnly),
        EmpField(&T::Fid_obra, "id_obra", W::NullBelow1),
        EmpField(&T::Fid_despesa, "id_despesa", W::NullBelow1),
        EmpField(&T::Fid_convenio, "id_convenio", W::NullBelow1),
        EmpField(&T::Ftdes_descricao, "tdes_descricao", W::ReadOnly),
        EmpField(&T::Fsub_descricao, "sub_descricao", W::ReadOnly),
        EmpField(&T::Fdestrec_codigo, "destrec_codigo", W::ReadOnly),
        EmpField(&T::Fid_remessa, "id_remessa", W::ReadOnly),
        EmpField(&T::Fcpf_cnpj, "cpf_cnpj", W::ReadOnly),
        EmpField(&T::Forgao_unidade, "orgao_unidade", W::ReadOnly)};
    return columns;
}

// Works from the commitment down to its children and returns a new object owned by the caller.
// Nothing is read from or written to the database here, so the descriptions are just what the
// client sent.
std::shared_ptr<TConEmpenhoRestosDetalhe> TConEmpenhoRestosDetalhe::FromJson(const TJson& AJson) {
    // This must come first, since it creates the object the later steps correct and complete. It
    // covers only the mapped fields.
    auto d = JsonToModel<TConEmpenhoRestosDetalhe>(AJson);
    // The two dates cleaned here are the ones Columns() stores with the Date mode. The third date,
    // emp_data_inscr, is ReadOnly and is left as received.
    d->Femp_data = TLiquidationDates::Cleaned(d->Femp_data);
    d->Femp_data_conv = TLiquidationDates::Cleaned(d->Femp_data_conv);
    // A source needs no step beyond the mapping, so it is converted directly.
    d->FempenhoRestosFonte = TEmpJson::Items<TConEmpenhoRestosFonte>(
        AJson, "empenhoRestosFonte",
        [](const TJson& A) { return JsonToModel<TConEmpenhoRestosFonte>(A); });
    d->FempenhoPrevPag = TEmpJson::Items<TConPrevpagRestos>(
        AJson, "empenhoPrevPag", [](const TJson& A) {
            // A forecast carries a date of its own, so it cannot use the plain conversion the
            // sources use; without this step prev_data would reach the write as the client typed
            // it.
            auto forecast = JsonToModel<TConPrevpagRestos>(A);
            forecast->Fprev_data = TLiquidationDates::Cleaned(forecast->Fprev_data);
            return forecast;
        });
    // Reads an optional text member. A missing member, a null or a number such as 5 gives an empty
    // string instead of an exception, so a client may leave the descriptions out.
    const auto text = [&AJson](const char* AMember) {
        const auto it = AJson.find(AMember);
        // The end test must stay first, because the iterator may be read only when the member was
        // found.
        return it != AJson.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    // These three descriptions belong to the detail and have no entry in Columns(), so JsonToModel
    // does not fill them.
    d->Ftce_descricao = text("tceDescricao");
    d->Fmlic_descricao = text("mlicDescricao");
    d->Fobra_descricao = text("obraDescricao");
    return d;
}

TJson TConEmpenhoRestosDetalhe::Marshal() const {
    // The explicit base call gives the mapped fields; an unqualified Marshal() would be dispatched
    // to this override again and never end.
    TJson json = TConEmpenhoRestos::Marshal();
    // Pagination only travels outwards: FromJson has no step that reads it.
    json["paginacao"] = Fpaginacao.Marshal();
    json["empenhoRestosFonte"] = TEmpJson::Array(FempenhoRestosFonte);
    json["empenhoPrevPag"] = TEmpJson::Array(FempenhoPrevPag);
    // Written even when empty, so the client finds all three names in the answer.
    json["tceDescricao"] = Ftce_descricao;
    json["mlicDescricao"] = Fmlic_descricao;
    json["obraDescricao"] = Fobra_descricao;
    return json;
}
