/*
 * Maps a revenue entry between its table columns, its C++ members and its JSON. One column list
 * describes the base record and feeds its model table, so a stored member is declared in a single
 * place. The detail type extends that record with arrays, texts and percentages that are not in
 * the column list; these are read and written by hand, under the same JSON names in FromJson and
 * Marshal. A new detail member therefore needs a line in both methods, while a new column needs
 * just its entry in the list.
 */
#include "domain/revenue/ConLancReceita.hpp"

#include "domain/commitments/CommitmentJson.hpp"
#include "framework/AmountRange.hpp"
#include "framework/LibRtti.hpp"

namespace ConLancReceitaDetail {

// A member that is absent, null or of another type gives an empty string and no error: the number
// 12 under a text name is read as "" and not as "12".
std::string TextOf(const TJson& AJson, const char* AMember) {
    const auto it = AJson.find(AMember);
    return it != AJson.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Accepts JSON numbers alone, so a percentage sent as the string "40" is read as 0.0, the same as
// a missing one. A number passes through TAmountRange::Of together with its member name.
double NumberOf(const TJson& AJson, const char* AMember) {
    const auto it = AJson.find(AMember);
    return it != AJson.end() && it->is_number() ? TAmountRange::Of(AMember, *it) : 0.0;
}

}  // namespace ConLancReceitaDetail

// Each entry ties a member to its column and to the way it is written; ReadOnly marks the values a
// save leaves alone, such as joined descriptions and the posting numbers. Two entries carry an
// extra argument: rec_historico a length of 500, and id_datcodigo its JSON name spelled out. The
// list is static, built on the first call and shared afterwards, so the returned reference stays
// valid and the contents must not depend on a request.
const std::vector<TEmpColumn>& TConLancReceita::Columns() {
    using T = TConLancReceita;
    using W = TEmpWrite;
    // REC_NLANC is set by the data access (the next number on insert), REC_USUARIO there too
    // when the body gives none. ID_LVRDIARIO and LVR_RAZAO_FINANCEIRO are the database's.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fcdeventocontabil, "cdeventocontabil", W::NullBelow1),
        EmpField(&T::Fcditens_lote, "cditens_lote", W::Text),
        EmpField(&T::Fcdlote, "cdlote", W::NullBelow1),
        EmpField(&T::Fcip_codigoimposto, "cip_codigoimposto", W::AsIs),
        EmpField(&T::Fcip_codigotipoimposto, "cip_codigotipoimposto", W::AsIs),
        EmpField(&T::Fcip_imposto, "cip_imposto", W::NullBelow1),
        EmpField(&T::Fcip_impostoano, "cip_impostoano", W::AsIs),
        EmpField(&T::Fcon_razao_patr, "con_razao_patr", W::ReadOnly),
        EmpField(&T::Fdatamod, "datamod", W::Today),
        EmpField(&T::Fdat_codigo, "dat_codigo", W::AsIs),
        EmpField(&T::Femp_ano, "emp_ano", W::NullBelow1),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::NullBelow1),
        EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
        EmpField(&T::Fid, "id", W::ReadOnly),
        EmpField(&T::Fid_acao_emergencial, "id_acao_emergencial", W::AsIs),
        EmpField(&T::Fid_convenio, "id_convenio", W::AsIs),
        EmpField(&T::Fid_receita, "id_receita", W::AsIs),
        EmpField(&T::Fliq_numero, "liq_numero", W::NullBelow1),
        EmpField(&T::Flvr_razao_codreduzido, "lvr_razao_codreduzido", W::ReadOnly),
        EmpField(&T::Flvr_razao_financeiro, "lvr_razao_financeiro", W::ReadOnly),
        EmpField(&T::Fmes_mes, "mes_mes", W::AsIs),
        EmpField(&T::Fmov_contrib_rpps, "mov_contrib_rpps", W::NullBelow1),
        EmpField(&T::Fmov_investimento, "mov_investimento", W::NullBelow1),
        EmpField(&T::Fnclvr_lcto, "nclvr_lcto", W::ReadOnly),
        EmpField(&T::Fnome_arquivo, "nome_arquivo", W::ReadOnly),
        EmpField(&T::Fold_lvr_razao, "old_lvr_razao", W::NullBelow1),
        EmpField(&T::Fop_numero, "op_numero", W::AsIs),
        EmpField(&T::Fpnl_codigo, "pnl_codigo", W::AsIs),
        EmpField(&T::Fproc_ano, "proc_ano", W::NullBelow1),
        EmpField(&T::Fproc_num, "proc_num", W::Text),
        EmpField(&T::Fprotocolo, "protocolo", W::ReadOnly),
        EmpField(&T::Frateio_fonte, "rateio_fonte", W::AsIs),
        EmpField(&T::Frec_anoprocesso_ressarc, "rec_anoprocesso_ressarc", W::AsIs),
        EmpField(&T::Frec_antec_receita, "rec_antec_receita", W::Text),
        EmpField(&T::Frec_credor, "rec_credor", W::AsIs),
        EmpField(&T::Frec_data, "rec_data", W::Date),
        EmpField(&T::Frec_dia, "rec_dia", W::AsIs),
        EmpField(&T::Frec_encargos, "rec_encargos", W::Amount),
        EmpField(&T::Frec_historico, "rec_historico", W::Text, 500),
        EmpField(&T::Frec_nlanc, "rec_nlanc", W::AsIs),
        EmpField(&T::Frec_nprocesso_ressarc, "rec_nprocesso_ressarc", W::AsIs),
        EmpField(&T::Frec_numero, "rec_numero", W::AsIs),
        EmpField(&T::Frec_num_dam, "rec_num_dam", W::Text),
        EmpField(&T::Frec_prev_orig_recurso, "rec_prev_orig_recurso", W::NullBelow1),
        EmpField(&T::Frec_prev_tipo_ug, "rec_prev_tipo_ug", W::NullBelow1),
        EmpField(&T::Frec_prev_ug, "rec_prev_ug", W::Text),
        EmpField(&T::Frec_tipo, "rec_tipo", W::Text),
        EmpField(&T::Frec_tipo_recebimento, "rec_tipo_recebimento", W::AsIs),
        EmpField(&T::Frec_tipo_ressarc, "rec_tipo_ressarc", W::AsIs),
        EmpField(&T::Frec_usuario, "rec_usuario", W::Text),
        EmpField(&T::Frec_valor, "rec_valor", W::Amount),
        EmpField(&T::Frec_valor_anulado, "rec_valor_anulado", W::ReadOnly),
        EmpField(&T::Frec_valor_liquido, "rec_valor_liquido", W::ReadOnly),
        EmpField(&T::Freo_codigo, "reo_codigo", W::AsIs),
        EmpField(&T::Ftce_codigo, "tce_codigo", W::NullBelow1),
        EmpField(&T::Ftipo_alienacao, "tipo_alienacao", W::Text),
        EmpField(&T::Ftipo_bens, "tipo_bens", W::Text),
        EmpField(&T::Fusuario, "usuario", W::User),
        EmpField(&T::Frubrica, "rubrica", W::ReadOnly),
        EmpField(&T::Fdescricao, "descricao", W::ReadOnly),
        EmpField(&T::Ftipo_alienacao_bens, "tipo_alienacao_bens", W::ReadOnly),
        EmpField(&T::Ftipo_receita, "tipo_receita", W::ReadOnly),
        EmpField(&T::Freceita_divida, "receita_divida", W::ReadOnly),
        EmpField(&T::Fid_datcodigo, "id_datcodigo", "idDatCodigo", W::AsIs),
        EmpField(&T::Ftce_descricao, "tce_descricao", W::ReadOnly),
        EmpField(&T::Fdat_descricao, "dat_descricao", W::ReadOnly),
        EmpField(&T::Fano_referencia, "ano_referencia", W::ReadOnly),
        EmpField(&T::Fconv_dataassinatura, "conv_dataassinatura", W::ReadOnly),
        EmpField(&T::Fexibe_financeiro, "exibe_financeiro", W::ReadOnly),
        EmpField(&T::Fid_lvrdiario, "id_lvrdiario", W::ReadOnly),
        EmpField(&T::Fcoc_codigo, "coc_codigo", W::ReadOnly),
        EmpField(&T::Fdresp_codigo, "dresp_codigo", W::ReadOnly),
        EmpField(&T::Fdesdobramento, "desdobramento", W::ReadOnly),
        EmpField(&T::Fdrgrp_codigo, "drgrp_codigo", W::ReadOnly),
        EmpField(&T::Fiduso, "iduso", W::ReadOnly),
        EmpField(&T::Ffonte, "fonte", W::ReadOnly),
        EmpField(&T::Fdestrec_codigo, "destrec_codigo", W::ReadOnly)};
    return columns;
}

const TModelTable& TConLancReceita::ModelTable() {
    // Built once from Columns(), on the first use, so the model and the save work from the same
    // entries and cannot drift apart.
    static const TModelTable table = EmpModelTable<TConLancReceita>("TConLancReceita", Columns());
    return table;
}

std::shared_ptr<TConLancReceitasDetalhe> TConLancReceitasDetalhe::FromJson(const TJson& AJson) {
    using namespace ConLancReceitaDetail;
    // Fills the members that the model table knows, which are those of the base record; the rest
    // of the method adds what the table does not cover.
    auto d = JsonToModel<TConLancReceitasDetalhe>(AJson);
    // A body that is an array, a plain value or null has no members to look up, so the detail is
    // returned with its own arrays, texts and percentages at their defaults.
    if (!AJson.is_object())
        return d;
    // These three lists are kept as JSON objects without a model behind them, so their members are
    // not checked or converted here.
    d->FdadosFinanceiros = TEmpJson::Objects(AJson, "dadosFinanceiros");
    d->FdadosFinanceirosRec = TEmpJson::Objects(AJson, "dadosFinanceirosRec");
    d->FitensLote = TEmpJson::Objects(AJson, "itensLote");
    // Unlike the lists above, each element becomes a TConCcLancamentos of its own, so later code
    // works with typed bank entries. The paging block that Marshal writes is not read back from
    // the body.
    d->FreceitaFinanceiro = TEmpJson::Items<TConCcLancamentos>(
        AJson, "receitaFinanceiro", [](const TJson& A) { return JsonToModel<TConCcLancamentos>(A); });
    d->FrecPrevTipoDescricao = TextOf(AJson, "recPrevTipoDescricao");
    d->FrecPrevOrigemDescricao = TextOf(AJson, "recPrevOrigemDescricao");
    d->FrecPrevDescricao = TextOf(AJson, "recPrevDescricao");
    d->FfonteLote = TextOf(AJson, "fonteLote");
    d->Ffonte100Lote = TextOf(AJson, "fonte100Lote");
    d->Ffonte2Lote = TextOf(AJson, "fonte2Lote");
    d->Ffonte1Lote = TextOf(AJson, "fonte1Lote");
    // A percentage of 0 can mean that 0 was sent or that nothing usable was; the two cannot be
    // told apart after this point.
    d->FpercFonte = NumberOf(AJson, "percFonte");
    d->FpercFonte1 = NumberOf(AJson, "percFonte1");
    d->FpercFonte2 = NumberOf(AJson, "percFonte2");
    return d;
}

// Adds an empty bank entry at the end and returns its position for the caller to fill: 0 on an
// empty list, 3 when three entries are there. Positions stay right while entries are only
// appended; removing an earlier entry shifts them.
int TConLancReceitasDetalhe::addFinanceiro() {
    FreceitaFinanceiro.push_back(std::make_shared<TConCcLancamentos>());
    return static_cast<int>(FreceitaFinanceiro.size()) - 1;
}

TJson TConLancReceitasDetalhe::Marshal() const {
    // The base members have to be written first: this assignment replaces the whole object, and
    // the detail members are then added to it. A detail name equal to a base name would overwrite
    // the base value.
    TJson json = TConLancReceita::Marshal();
    json["dadosFinanceiros"] = TJson(FdadosFinanceiros);
    json["paginacao"] = Fpaginacao.Marshal();
    json["dadosFinanceirosRec"] = TJson(FdadosFinanceirosRec);
    json["itensLote"] = TJson(FitensLote);
    // The typed bank entries are turned back into a JSON array under the name FromJson reads, so a
    // client can send back what it received.
    json["receitaFinanceiro"] = TEmpJson::Array(FreceitaFinanceiro);
    json["recPrevTipoDescricao"] = FrecPrevTipoDescricao;
    json["recPrevOrigemDescricao"] = FrecPrevOrigemDescricao;
    json["recPrevDescricao"] = FrecPrevDescricao;
    json["fonteLote"] = FfonteLote;
    json["fonte100Lote"] = Ffonte100Lote;
    json["fonte2Lote"] = Ffonte2Lote;
    json["fonte1Lote"] = Ffonte1Lote;
    // The texts and percentages are written even when empty or 0, so the client finds each of
    // these names in every answer.
    json["percFonte"] = FpercFonte;
    json["percFonte1"] = FpercFonte1;
    json["percFonte2"] = FpercFonte2;
    return json;
}
