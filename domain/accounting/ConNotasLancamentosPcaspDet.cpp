/*
 * Describes the line of an accounting note as a table of columns, and turns its detailed form into
 * JSON and back. Columns() is the single source: ModelTable() is derived from it, so a field added
 * there reaches the model table without a second list. The detailed form builds on the plain line,
 * adding paging, a list of current-account entries and descriptive texts to the base class's JSON.
 */
#include "domain/accounting/ConNotasLancamentosPcaspDet.hpp"

// Each entry ties a member to its database column, its JSON name and the rule for writing it. Two
// similar columns must not be confused: the note's queries join id_notalanc to the note's ID,
// while id_nota is compared with the note's number and so needs exercise and entity beside it.
const std::vector<TNoteColumn>& TConNotasLancamentosPcaspDet::Columns() {
    using T = TConNotasLancamentosPcaspDet;
    using W = TNoteWrite;
    // Built on the first call and shared by all later ones, so callers receive a reference to one
    // constant list. The fields coc_codigo, compoe_dc and desdobramento_fonte carry NullBelow0
    // where other whole-number fields carry NullBelow1; the two rules part at the value 0, so do
    // not align them for the sake of uniformity.
    static const std::vector<TNoteColumn> columns = {
        NoteField(&T::Fano_inscricao, "ano_inscricao", "anoInscricao", W::NullBelow1),
        NoteField(&T::Fatributosf, "atributosf", "atributosf", W::Text),
        NoteField(&T::Fcoc_codigo, "coc_codigo", "cocCodigo", W::NullBelow0),
        NoteField(&T::Fcodigo, "codigo", "codigo", W::Number),
        NoteField(&T::Fcodigo_ug, "codigo_ug", "codigoUg", W::Text),
        NoteField(&T::Fcompoe_dc, "compoe_dc", "compoeDc", W::NullBelow0),
        NoteField(&T::Fcontr_especial, "contr_especial", "contrEspecial", W::Text),
        NoteField(&T::Fcont_ano, "cont_ano", "contAno", W::NullBelow1),
        NoteField(&T::Fcont_numero, "cont_numero", "contNumero", W::Text),
        NoteField(&T::Fconv_ano, "conv_ano", "convAno", W::NullBelow1),
        NoteField(&T::Fconv_numero, "conv_numero", "convNumero", W::Text),
        NoteField(&T::Fcre_codigo, "cre_codigo", "creCodigo", W::NullBelow1),
        NoteField(&T::Fdec_ndecreto, "dec_ndecreto", "decNdecreto", W::NullBelow1),
        NoteField(&T::Fdesdobramento_fonte, "desdobramento_fonte", "desdobramentoFonte",
                  W::NullBelow0),
        NoteField(&T::Fdesobrigacontcod, "desobrigacontcod", "desobrigacontcod", W::NullBelow1),
        NoteField(&T::Fdesobrigaparc, "desobrigaparc", "desobrigaparc", W::NullBelow1),
        NoteField(&T::Fdesobrigatcecod, "desobrigatcecod", "desobrigatcecod", W::NullBelow1),
        NoteField(&T::Fdesobriga_cocconta, "desobriga_cocconta", "desobrigaCocconta",
                  W::NullBelow1),
        NoteField(&T::Fdespesa_mde_asp, "despesa_mde_asp", "despesaMdeAsp", W::NullBelow1),
        NoteField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo", W::Text),
        NoteField(&T::Fdes_codreduzido, "des_codreduzido", "desCodreduzido", W::NullBelow1),
        NoteField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo", W::NullBelow1),
        NoteField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo", W::NullBelow1),
        NoteField(&T::Femp_ano, "emp_ano", "empAno", W::NullBelow1),
        NoteField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::NullBelow1),
        NoteField(&T::Femp_n_empenho_resto, "emp_n_empenho_resto", "empNEmpenhoResto",
                  W::NullBelow1),
        NoteField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        NoteField(&T::Fetce_codigo, "etce_codigo", "etceCodigo", W::Text),
        NoteField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        NoteField(&T::Ffonte_recursos, "fonte_recursos", "fonteRecursos", W::Text),
        NoteField(&T::Fid, "id", "id", W::ReadOnly),
        NoteField(&T::Fid_contrato, "id_contrato", "idContrato", W::NullBelow1),
        NoteField(&T::Fid_modalidadebaixa, "id_modalidadebaixa", "idModalidadebaixa",
                  W::NullBelow1),
        NoteField(&T::Fid_movfinanceira, "id_movfinanceira", "idMovfinanceira", W::NullBelow1),
        NoteField(&T::Fid_nota, "id_nota", "idNota", W::AsIs),
        NoteField(&T::Fid_notalanc, "id_notalanc", "idNotalanc", W::NullBelow1),
        NoteField(&T::Fid_operacaoreceita, "id_operacaoreceita", "idOperacaoreceita",
                  W::NullBelow1),
        NoteField(&T::Fid_orgao, "id_orgao", "idOrgao", W::NullBelow1),
        NoteField(&T::Fimposto, "imposto", "imposto", W::Text),
        NoteField(&T::Flei_ano, "lei_ano", "leiAno", W::NullBelow1),
        NoteField(&T::Flei_numero, "lei_numero", "leiNumero", W::NullBelow1),
        NoteField(&T::Fmat_bens, "mat_bens", "matBens", W::Text),
        NoteField(&T::Fmdiv_tipo, "mdiv_tipo", "mdivTipo", W::Text),
        NoteField(&T::Fmdiv_tipo_atualizacao, "mdiv_tipo_atualizacao", "mdivTipoAtualizacao",
                  W::Text),
        NoteField(&T::Fmodalidade_baixa, "modalidade_baixa", "modalidadeBaixa", W::NullBelow1),
        NoteField(&T::Fmov_financeiro, "mov_financeiro", "movFinanceiro", W::NullBelow1),
        NoteField(&T::Fobra_ano, "obra_ano", "obraAno", W::NullBelow1),
        NoteField(&T::Fobra_numero, "obra_numero", "obraNumero", W::NullBelow1),
        NoteField(&T::Foperacao_receita, "operacao_receita", "operacaoReceita", W::NullBelow1),
        NoteField(&T::Fop_numero, "op_numero", "opNumero", W::NullBelow1),
        NoteField(&T::Forg_codigo, "org_codigo", "orgCodigo", W::NullBelow1),
        NoteField(&T::Fparcmov_numparcela, "parcmov_numparcela", "parcmovNumparcela",
                  W::NullBelow1),
        NoteField(&T::Fparcmov_tipo, "parcmov_tipo", "parcmovTipo", W::Text),
        NoteField(&T::Fparc_ano, "parc_ano", "parcAno", W::NullBelow1),
        NoteField(&T::Fparc_ano_parc, "parc_ano_parc", "parcAnoParc", W::NullBelow1),
        NoteField(&T::Fparc_codigo, "parc_codigo", "parcCodigo", W::NullBelow1),
        NoteField(&T::Fparc_codigo_parc, "parc_codigo_parc", "parcCodigoParc", W::NullBelow1),
        NoteField(&T::Fpat_bens, "pat_bens", "patBens", W::Text),
        NoteField(&T::Fprograma_trabalho, "programa_trabalho", "programaTrabalho", W::Text),
        NoteField(&T::Freo_codreduzido, "reo_codreduzido", "reoCodreduzido", W::NullBelow1),
        NoteField(&T::Ftaxa, "taxa", "taxa", W::Text),
        NoteField(&T::Ftce_codigo, "tce_codigo", "tceCodigo", W::NullBelow1),
        NoteField(&T::Ftipo_calc_financeiro, "tipo_calc_financeiro", "tipoCalcFinanceiro",
                  W::Text),
        NoteField(&T::Ftipo_cod_contacorrente, "tipo_cod_contacorrente", "tipoCodContacorrente",
                  W::NullBelow1),
        NoteField(&T::Ftipo_conta, "tipo_conta", "tipoConta", W::Text),
        NoteField(&T::Ftipo_lancamento, "tipo_lancamento", "tipoLancamento", W::Text),
        NoteField(&T::Ftipo_saldo, "tipo_saldo", "tipoSaldo", W::Text),
        NoteField(&T::Fvalor, "valor", "valor", W::Amount),
        NoteField(&T::Ftmovf_codigo, "tmovf_codigo", "tmovfCodigo", W::ReadOnly),
        NoteField(&T::FlancaContascontrole, "lancaContascontrole", "lancaContascontrole",
                  W::ReadOnly)};
    return columns;
}

// Calls Columns() while building its own static table, which makes sure the column list exists
// first, whatever order the program initialises its files in. The table is built once and then
// shared.
const TModelTable& TConNotasLancamentosPcaspDet::ModelTable() {
    static const TModelTable table =
        NoteModelTable<TConNotasLancamentosPcaspDet>("TConNotasLancamentosPcaspDet", Columns());
    return table;
}

// The conversion is asked for the detailed type, not the plain line, so the result can also hold
// the members that only the detailed form has.
std::shared_ptr<TConNotasLancamentosPcaspDetsDetalhe> TConNotasLancamentosPcaspDetsDetalhe::FromJson(
    const TJson& AJson) {
    return JsonToModel<TConNotasLancamentosPcaspDetsDetalhe>(AJson);
}

// Adds an empty entry for the caller to fill and returns its zero-based position: 0 on an empty
// list, 2 when two entries are already there. The position holds only as long as no earlier entry
// is removed or moved.
int TConNotasLancamentosPcaspDetsDetalhe::addContaCorrente() {
    FContaCorrente.push_back(std::make_shared<TTiContaCorrente>());
    return static_cast<int>(FContaCorrente.size()) - 1;
}

// Starts from the plain line's JSON and sets the extra members on top. A key that the base class
// already uses would be overwritten, so new names here must differ from the JSON names in
// Columns().
TJson TConNotasLancamentosPcaspDetsDetalhe::Marshal() const {
    TJson json = TConNotasLancamentosPcaspDet::Marshal();
    json["paginacao"] = Fpaginacao.Marshal();
    // Created as an array from the start, so a line without entries gives an empty list and not
    // null.
    TJson rules = TJson::array();
    // Every pointer is followed without a test, so the list must never hold a null one;
    // addContaCorrente keeps this by always adding a new object.
    for (const auto& rule : FContaCorrente) rules.push_back(rule->Marshal());
    json[kContaCorrenteMember] = std::move(rules);
    // Pairs each JSON key with the address of a member, so no text is copied until it is written
    // to the JSON. The addresses point into this object and are used only during the call. Keys go
    // out exactly as listed, toprDecricao for Ftopr_descricao among them, so changing one changes
    // what readers of the JSON receive.
    const std::pair<const char*, const std::string*> texts[] = {
        {"rubrica", &Frubrica},
        {"reoDescricao", &Freo_descricao},
        {"cocDescricao", &Fcoc_descricao},
        {"creNome", &Fcre_nome},
        {"dotacao", &Fdotacao},
        {"desCaracterizacao", &Fdes_caracterizacao},
        {"empHistorico", &Femp_historico},
        {"funcDescricao", &Ffunc_descricao},
        {"descricaoContrato", &Fdescricao_contrato},
        {"convObjetivo", &Fconv_objetivo},
        {"tceDescricao", &Ftce_descricao},
        {"descFonte", &Fdesc_fonte},
        {"descDesdobramento", &Fdesc_desdobramento},
        {"orgDescricao", &Forg_descricao},
        {"leiDescricao", &Flei_descricao},
        {"orgaounidade", &Forgaounidade},
        {"tmovfDescricao", &Ftmovf_descricao},
        {"toprDecricao", &Ftopr_descricao},
        {"mbdaDescricao", &Fmbda_descricao},
        {"decretoDescricao", &Fdecreto_descricao},
        {"obraDescricao", &Fobra_descricao},
        {"drespDescricao", &Fdresp_descricao},
        {"destrecDescricao", &Fdestrec_descricao},
        {"entidade", &Fentidade},
        {"empHistoricoRestos", &Femp_historico_restos}};
    // Every text is written even when empty, so a reader finds all these keys in each line and
    // sees an empty text where there is no description.
    for (const auto& [name, text] : texts) json[name] = *text;
    return json;
}
