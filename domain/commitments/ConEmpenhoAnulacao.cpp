/*
 * Maps the annulment, its funding sources, its contract lines and their items to named columns,
 * and turns the nested forms into and out of JSON. Each Columns function pairs struct members with
 * a column name and a TEmpWrite mode. The two Detalhe types read their flat members with
 * JsonToModel and then add their child arrays, so one FromJson call on an annulment builds the
 * whole tree: annulment, contract lines, items, and beside them the sources. Marshal walks the
 * same tree outwards, using the same member-name constants as FromJson, so what is written can be
 * read back.
 */
#include "domain/commitments/ConEmpenhoAnulacao.hpp"

#include "domain/commitments/CommitmentJson.hpp"
#include "framework/LibRtti.hpp"

// Code 4 has no case of its own: it shares the default branch with each code the switch does not
// list. So 3 gives the "3 - ..." text, while 4, 0 and 9 all give "4 - Estorno da despesa". A new
// motive needs its own case, or it will be shown as motive 4.
std::string AnulacaoMotivoTexto(int ACodigo) {
    switch (ACodigo) {
    case 1:
        return "1 - Ressarcimento de recursos aos cofres públicos (determinação do TCE)";
    case 2:
        return "2 - Ressarcimento de recursos aos cofres públicos (determinação do TCU)";
    case 3:
        return "3 - Ressarcimento de recursos aos cofres públicos (determinação da própria "
               "Unidade Gestora)";
    case 5:
        return "5 - Anulação do empenho por outros motivos";
    default:
        return "4 - Estorno da despesa";
    }
}

// A member added to the struct takes part in this mapping only once it has an entry here. Pointers
// such as &T::Fid reach members inherited from the common base as well, which is why names not
// declared in the struct itself appear in the list.
const std::vector<TEmpColumn>& TConEmpenhoAnulacao::Columns() {
    using T = TConEmpenhoAnulacao;
    using W = TEmpWrite;
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid and later calls do no work. EmpJoin puts three groups into one list: the annulment's
    // own columns, those of CommitmentListColumns, and two read-only ones at the end.
    static const std::vector<TEmpColumn> columns =
        EmpJoin({{
                     EmpField(&T::Fanulacao_automatica, "anulacao_automatica", W::Text),
                     EmpField(&T::Fanul_anoprocessotce, "anul_anoprocessotce", W::NullBelow1),
                     EmpField(&T::Fanul_codigomotivo, "anul_codigomotivo", W::AsIs),
                     EmpField(&T::Fanul_numprocessotce, "anul_numprocessotce", W::NullBelow1),
                     EmpField(&T::Fanu_codigo, "anu_codigo", W::AsIs),
                     EmpField(&T::Fanu_data, "anu_data", W::Date),
                     EmpField(&T::Fanu_dia, "anu_dia", W::AsIs),
                     EmpField(&T::Fanu_historico, "anu_historico", W::Text, 4000),
                     EmpField(&T::Fanu_tipo, "anu_tipo", W::AsIs),
                     EmpField(&T::Fanu_usuario, "anu_usuario", W::Text, 100),
                     EmpField(&T::Fanu_valor, "anu_valor", W::Amount),
                     EmpField(&T::Fcdeventocontabil, "cdeventocontabil", W::AsIs),
                     EmpField(&T::Fdatamod, "datamod", W::Today),
                     EmpField(&T::Fdes_saldo_anterior, "des_saldo_anterior", W::Amount),
                     EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::AsIs),
                     EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
                     EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
                     EmpField(&T::Fid, "id", W::ReadOnly),
                     EmpField(&T::Fid_empenho, "id_empenho", W::AsIs),
                     EmpField(&T::Flvr_razao_financeiro, "lvr_razao_financeiro", W::NullBelow1),
                     EmpField(&T::Flvr_razao_orc, "lvr_razao_orc", W::NullBelow1),
                     EmpField(&T::Flvr_razao_patr, "lvr_razao_patr", W::NullBelow1),
                     EmpField(&T::Fmes_mes, "mes_mes", W::AsIs),
                     EmpField(&T::Fnclvr_lcto, "nclvr_lcto", W::ReadOnly),
                     EmpField(&T::Fnclvr_lcto2, "nclvr_lcto2", W::ReadOnly),
                     EmpField(&T::Fpag_numero, "pag_numero", W::AsIs),
                     EmpField(&T::Fprotocolo, "protocolo", W::ReadOnly),
                     EmpField(&T::Fusuario, "usuario", W::User),
                     EmpField(&T::Fvalor_liq_anul, "valor_liq_anul", W::Amount),
                     EmpField(&T::Fvalor_liq_apag, "valor_liq_apag", W::Amount),
                     EmpField(&T::Fvalor_pag_anul, "valor_pag_anul", W::Amount),
                     EmpField(&T::Fanu_tipo_desc, "anu_tipo_desc", W::ReadOnly),
                 },
                 CommitmentListColumns(),
                 {EmpField(&T::Fws_protocolo_esfinge, "ws_protocolo_esfinge", W::ReadOnly),
                  EmpField(&T::Fid_remessa, "id_remessa", W::ReadOnly)}});
    return columns;
}

// A source points to its annulment twice, by number (anu_codigo) and by ID (id_empenho_anul). The
// controller's salvarFontesAnulacao sets both from the annulment before saving, so what a body
// gives for them does not count.
const std::vector<TEmpColumn>& TConEmpenhoAnulacaoFonte::Columns() {
    using T = TConEmpenhoAnulacaoFonte;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns =
        EmpJoin({{EmpField(&T::Fanu_codigo, "anu_codigo", W::AsIs)},
                 ClassificationColumns(W::AsIs, W::AsIs, 10),
                 KeyColumns(),
                 {EmpField(&T::Fid_empenho_anul, "id_empenho_anul", W::AsIs),
                  EmpField(&T::Fid_emp_fonte, "id_emp_fonte", W::AsIs),
                  EmpField(&T::Fvalor_anulacao, "valor_anulacao", W::Amount)},
                 DescriptionColumns("fonteDescricao")});
    return columns;
}

const std::vector<TEmpColumn>& TConEmpContratoAnulItens::Columns() {
    using T = TConEmpContratoAnulItens;
    using W = TEmpWrite;
    // Static because callers receive a reference: a plain local list would be gone when the
    // function returns.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fcditem, "cditem", W::AsIs),
        EmpField(&T::Fcdproduto, "cdproduto", W::AsIs),
        EmpField(&T::Fcdunidade, "cdunidade", W::AsIs),
        EmpField(&T::Fdescricao, "descricao", W::Text, 1000),
        EmpField(&T::Fdesc_unidade, "desc_unidade", W::Text, 100),
        EmpField(&T::Fid, "id", W::ReadOnly),
        EmpField(&T::Fid_contrato_empenho, "id_contrato_empenho", W::AsIs),
        EmpField(&T::Fquantidade, "quantidade", W::Amount),
        EmpField(&T::Fvl_anulacao, "vl_anulacao", W::Amount),
        EmpField(&T::Fvl_desconto, "vl_desconto", W::Amount),
        EmpField(&T::Fvl_total, "vl_total", W::Amount),
        EmpField(&T::Fvl_unitario, "vl_unitario", W::Amount)};
    return columns;
}

const std::vector<TEmpColumn>& TConEmpenhoContratoAnulacao::Columns() {
    using T = TConEmpenhoContratoAnulacao;
    using W = TEmpWrite;
    // The last two entries are ReadOnly although the controller uses both members: it copies the
    // annulment's date into Fanu_data and puts both into the integration message by hand. In the
    // annulment's own list, anu_data has the Date mode instead.
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fanu_id, "anu_id", W::AsIs),
        EmpField(&T::Fcdlicitacao, "cdlicitacao", W::AsIs),
        EmpField(&T::Fcdmemorando, "cdmemorando", W::AsIs),
        EmpField(&T::Fcont_ano, "cont_ano", W::AsIs),
        EmpField(&T::Fcont_numero, "cont_numero", W::TextOrEmpty),
        EmpField(&T::Fdata, "data", W::Date),
        EmpField(&T::Fdotacao, "dotacao", W::Text, 250),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
        EmpField(&T::Fid, "id", W::ReadOnly),
        EmpField(&T::Fid_contrato, "id_contrato", W::AsIs),
        EmpField(&T::Fid_empenho_anul, "id_empenho_anul", W::AsIs),
        EmpField(&T::Flanu_codigo, "lanu_codigo", W::AsIs),
        EmpField(&T::Flinha, "linha", W::AsIs),
        EmpField(&T::Fvalor, "valor", W::Amount),
        EmpField(&T::Fvalor_anulado, "valor_anulado", W::Amount),
        EmpField(&T::Fvalor_desconto, "valor_desconto", W::Amount),
        EmpField(&T::Fvalor_total, "valor_total", W::Amount),
        EmpField(&T::Fcdcontrato_licit, "cdcontrato_licit", W::ReadOnly),
        EmpField(&T::Fanu_data, "anu_data", W::ReadOnly)};
    return columns;
}

std::shared_ptr<TConEmpenhoContratoAnulacaoDetalhe> TConEmpenhoContratoAnulacaoDetalhe::FromJson(
    const TJson& AJson) {
    // JsonToModel makes the object and fills its flat members; the items are a nested array and
    // need the separate step below. Each array element becomes its own TConEmpContratoAnulItens.
    auto line = JsonToModel<TConEmpenhoContratoAnulacaoDetalhe>(AJson);
    line->FconEmpContratoAnulItensArray = TEmpJson::Items<TConEmpContratoAnulItens>(
        AJson, kAnulItensMember,
        [](const TJson& A) { return JsonToModel<TConEmpContratoAnulItens>(A); });
    return line;
}

TJson TConEmpenhoContratoAnulacaoDetalhe::Marshal() const {
    // The qualified call runs the base version for the flat members. An unqualified Marshal() here
    // would call this override again without end.
    TJson json = TConEmpenhoContratoAnulacao::Marshal();
    json[kAnulItensMember] = TEmpJson::Array(FconEmpContratoAnulItensArray);
    json["paginacao"] = Fpaginacao.Marshal();
    return json;
}

// Serves two callers. InsertUpdate passes a request body, which may carry the child arrays.
// Detalhe in the controller passes a marshalled list row, which is a flat annulment, and loads the
// children from the database afterwards.
std::shared_ptr<TConEmpenhoAnulacaoDetalhe> TConEmpenhoAnulacaoDetalhe::FromJson(
    const TJson& AJson) {
    auto annulment = JsonToModel<TConEmpenhoAnulacaoDetalhe>(AJson);
    // Contract lines go through their own FromJson rather than JsonToModel, since only that one
    // also reads the items under each line. The sources below have no children, so JsonToModel is
    // enough for them.
    annulment->FconEmpenhoContratoAnulacaoDetalheArray =
        TEmpJson::Items<TConEmpenhoContratoAnulacaoDetalhe>(
            AJson, kAnulContratoDetalheMember,
            [](const TJson& A) { return TConEmpenhoContratoAnulacaoDetalhe::FromJson(A); });
    annulment->FconEmpenhoAnulacaoFonteArray = TEmpJson::Items<TConEmpenhoAnulacaoFonte>(
        AJson, kAnulFonteMember,
        [](const TJson& A) { return JsonToModel<TConEmpenhoAnulacaoFonte>(A); });
    return annulment;
}

TJson TConEmpenhoAnulacaoDetalhe::Marshal() const {
    TJson json = TConEmpenhoAnulacao::Marshal();
    // The keys are the constants FromJson reads, so a changed name stays the same in both
    // directions. "paginacao" differs: it is written here, but FromJson has no step for it.
    json[kAnulContratoDetalheMember] = TEmpJson::Array(FconEmpenhoContratoAnulacaoDetalheArray);
    json["paginacao"] = Fpaginacao.Marshal();
    json[kAnulFonteMember] = TEmpJson::Array(FconEmpenhoAnulacaoFonteArray);
    return json;
}
