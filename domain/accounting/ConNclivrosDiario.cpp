/*
 * Describes journal entries and their account lines to the model framework, and turns an entry
 * with its lines into one JSON object. Each table pairs a member with a lower-case underscored
 * name and a camel-case one, such as the idNclivro that the detail query filters by. The line
 * table is written once as a template and instantiated for the letters C, O and P. The detail type
 * appends lines through one shared helper, and its Marshal adds the three line arrays to what the
 * entry's own Marshal gives.
 */
#include "domain/accounting/ConNclivrosDiario.hpp"

const TModelTable& TConNclivrosDiario::ModelTable() {
    using T = TConNclivrosDiario;
    // A function-local static is built on the first call, once even when several threads arrive
    // together. Later calls return the same object, so a caller may keep the reference.
    static const TModelTable table = MakeModelTable<T>(
        "TConNclivrosDiario", std::nullopt, std::nullopt,
        {JsonField(&T::Fcdevento, "cdevento", "cdevento"),
         JsonField(&T::Fconta_gerada, "conta_gerada", "contaGerada"),
         JsonField(&T::Fdata, "data", "data"),
         JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fent_codigo2, "ent_codigo2", "entCodigo2"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fhistorico, "historico", "historico"),
         JsonField(&T::Fid_livroseq, "id_livroseq", "idLivroseq"),
         JsonField(&T::Fid_nclivro, "id_nclivro", "idNclivro"),
         JsonField(&T::Fid_tabela, "id_tabela", "idTabela"),
         JsonField(&T::Flivro_protocolo, "livro_protocolo", "livroProtocolo"),
         JsonField(&T::Flvr_lanc_razao, "lvr_lanc_razao", "lvrLancRazao"),
         JsonField(&T::Fmes, "mes", "mes"),
         JsonField(&T::Fnclvr_lcto2, "nclvr_lcto2", "nclvrLcto2"),
         JsonField(&T::Fprotocolo, "protocolo", "protocolo"),
         JsonField(&T::Ftabela, "tabela", "tabela"),
         JsonField(&T::Ftmc_codigo_enc, "tmc_codigo_enc", "tmcCodigoEnc"),
         JsonField(&T::Fusuario, "usuario", "usuario"),
         JsonField(&T::Fvalor, "valor", "valor")});
    return table;
}

// One definition serves the three letters, with T standing for the type being instantiated. A
// member added to the line struct needs a row here and another in ColumnsOf of the line DAO; with
// only one of them it would be exchanged but not stored, or the reverse.
template <char Letter>
const TModelTable& TConNclivrosDiarioCtasSaldo<Letter>::ModelTable() {
    using T = TConNclivrosDiarioCtasSaldo<Letter>;
    // Each letter has a static table of its own, because every instantiation is a separate
    // function. The tables differ in the type behind the member pointers and in the name, which
    // for 'P' is "TConNclivrosDiarioCtasSaldoP".
    static const TModelTable table = MakeModelTable<T>(
        std::string("TConNclivrosDiarioCtasSaldo") + Letter, std::nullopt, std::nullopt,
        {JsonField(&T::Fagencia, "agencia", "agencia"),
         JsonField(&T::Fajus_tipo_vp, "ajus_tipo_vp", "ajusTipoVp"),
         JsonField(&T::Fajus_vp, "ajus_vp", "ajusVp"),
         JsonField(&T::Fbanco, "banco", "banco"),
         JsonField(&T::Fcdeventocontabil, "cdeventocontabil", "cdeventocontabil"),
         JsonField(&T::Fcdtce_contacorrente, "cdtce_contacorrente", "cdtceContacorrente"),
         JsonField(&T::Fchave_sicom, "chave_sicom", "chaveSicom"),
         JsonField(&T::Fcoc_codigo, "coc_codigo", "cocCodigo"),
         JsonField(&T::Fcoc_tipo_conta, "coc_tipo_conta", "cocTipoConta"),
         JsonField(&T::Fcodigo_ug, "codigo_ug", "codigoUg"),
         JsonField(&T::Fcompoe_dc, "compoe_dc", "compoeDc"),
         JsonField(&T::Fcontacor, "contacor", "contacor"),
         JsonField(&T::Fcontacorrente, "contacorrente", "contacorrente"),
         JsonField(&T::Fcontanatureza, "contanatureza", "contanatureza"),
         JsonField(&T::Fcontanatureza_original, "contanatureza_original", "contanaturezaOriginal"),
         JsonField(&T::Fconta_do_aplic, "conta_do_aplic", "contaDoAplic"),
         JsonField(&T::Fcont_ano, "cont_ano", "contAno"),
         JsonField(&T::Fcont_numero, "cont_numero", "contNumero"),
         JsonField(&T::Fcpf_cnpj_credor, "cpf_cnpj_credor", "cpfCnpjCredor"),
         JsonField(&T::Fcredito, "credito", "credito"),
         JsonField(&T::Fdatamod, "datamod", "datamod"),
         JsonField(&T::Fdebito, "debito", "debito"),
         JsonField(&T::Fdescricao_tabela, "descricao_tabela", "descricaoTabela"),
         JsonField(&T::Fdesdobramento, "desdobramento", "desdobramento"),
         JsonField(&T::Fdespesa_mde_asp, "despesa_mde_asp", "despesaMdeAsp"),
         JsonField(&T::Fdestinacao, "destinacao", "destinacao"),
         JsonField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo"),
         JsonField(&T::Fdes_funcao, "des_funcao", "desFuncao"),
         JsonField(&T::Fdes_subelemento, "des_subelemento", "desSubelemento"),
         JsonField(&T::Fdotacao_orcamentario, "dotacao_orcamentario", "dotacaoOrcamentario"),
         JsonField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo"),
         JsonField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo"),
         JsonField(&T::Fectce_codigo, "ectce_codigo", "ectceCodigo"),
         JsonField(&T::Femp_ano, "emp_ano", "empAno"),
         JsonField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho"),
         JsonField(&T::Fem_liquidacao, "em_liquidacao", "emLiquidacao"),
         JsonField(&T::Fencerra, "encerra", "encerra"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fent_interfinan, "ent_interfinan", "entInterfinan"),
         JsonField(&T::Fesprc_codigo, "esprc_codigo", "esprcCodigo"),
         JsonField(&T::Fesprc_codigo_original, "esprc_codigo_original", "esprcCodigoOriginal"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Ffonterecursos, "fonterecursos", "fonterecursos"),
         JsonField(&T::Fhistorico, "historico", "historico"),
         JsonField(&T::Fid_contrato, "id_contrato", "idContrato"),
         JsonField(&T::Fid_nclivro, "id_nclivro", "idNclivro"),
         JsonField(&T::Fid_nclivroconta, "id_nclivroconta", "idNclivroconta"),
         JsonField(&T::Fid_tabela, "id_tabela", "idTabela"),
         JsonField(&T::Finvar_corte, "invar_corte", "invarCorte"),
         JsonField(&T::Finvar_inicial, "invar_inicial", "invarInicial"),
         JsonField(&T::Finvar_perda, "invar_perda", "invarPerda"),
         JsonField(&T::Finvar_tipooperacao, "invar_tipooperacao", "invarTipooperacao"),
         JsonField(&T::Flancamento_saldo_anterior, "lancamento_saldo_anterior",
                   "lancamentoSaldoAnterior"),
         JsonField(&T::Fmcc_data, "mcc_data", "mccData"),
         JsonField(&T::Fmdiv_tipo, "mdiv_tipo", "mdivTipo"),
         JsonField(&T::Fmdiv_tipo_atualizacao, "mdiv_tipo_atualizacao", "mdivTipoAtualizacao"),
         JsonField(&T::Fmes, "mes", "mes"),
         JsonField(&T::Fnome_arquivo, "nome_arquivo", "nomeArquivo"),
         JsonField(&T::Fnrcontrato, "nrcontrato", "nrcontrato"),
         JsonField(&T::Fnrconvenio, "nrconvenio", "nrconvenio"),
         JsonField(&T::Fobra, "obra", "obra"),
         JsonField(&T::Forg_orgao, "org_orgao", "orgOrgao"),
         JsonField(&T::Fpagamento_doc, "pagamento_doc", "pagamentoDoc"),
         JsonField(&T::Fparcmov_numparcela, "parcmov_numparcela", "parcmovNumparcela"),
         JsonField(&T::Fparc_ano, "parc_ano", "parcAno"),
         JsonField(&T::Fparc_codigo, "parc_codigo", "parcCodigo"),
         JsonField(&T::Fprogramatrabalho, "programatrabalho", "programatrabalho"),
         JsonField(&T::Fresto_sem_disp_caixa, "resto_sem_disp_caixa", "restoSemDispCaixa"),
         JsonField(&T::Fsaldoanterior_credito, "saldoanterior_credito", "saldoanteriorCredito"),
         JsonField(&T::Fsaldoanterior_debito, "saldoanterior_debito", "saldoanteriorDebito"),
         JsonField(&T::Fsublivro, "sublivro", "sublivro"),
         JsonField(&T::Ftce_codigo, "tce_codigo", "tceCodigo"),
         JsonField(&T::Ftipo_arquivo, "tipo_arquivo", "tipoArquivo"),
         JsonField(&T::Ftipo_calculo_financ, "tipo_calculo_financ", "tipoCalculoFinanc"),
         JsonField(&T::Ftipo_cod_contacorrente, "tipo_cod_contacorrente", "tipoCodContacorrente"),
         JsonField(&T::Ftipo_livro, "tipo_livro", "tipoLivro"),
         JsonField(&T::Ftipo_saldo, "tipo_saldo", "tipoSaldo"),
         JsonField(&T::Ftmc_codigo, "tmc_codigo", "tmcCodigo"),
         JsonField(&T::Ftmc_codigo_enc, "tmc_codigo_enc", "tmcCodigoEnc"),
         JsonField(&T::Ftmovf_codigo, "tmovf_codigo", "tmovfCodigo"),
         JsonField(&T::Ftopr_codigo, "topr_codigo", "toprCodigo"),
         JsonField(&T::Ftrans_tipo, "trans_tipo", "transTipo"),
         JsonField(&T::Fusuario, "usuario", "usuario")});
    return table;
}

// The header declares these three as extern, so other files count on the definitions made here. An
// explicit instantiation covers only the members defined above it, which is why these lines must
// stay below ModelTable. A further letter would need its own line here and in the header.
template struct TConNclivrosDiarioCtasSaldo<'C'>;
template struct TConNclivrosDiarioCtasSaldo<'O'>;
template struct TConNclivrosDiarioCtasSaldo<'P'>;

namespace ConNclivrosDiarioDetail {

// Shared body of the three add methods. The new line goes to the end, so its index equals the size
// before the call: 0 for an empty array, 2 when two lines are already there.
template <typename T>
int AddLine(std::vector<std::shared_ptr<T>>& ALines) {
    // The line starts with its default members, kNullInt in the integers and 0 in the amounts, so
    // its keys are unset until someone fills them.
    ALines.push_back(std::make_shared<T>());
    return static_cast<int>(ALines.size()) - 1;
}

// Keeps order and count, so a position in the JSON array is also the index in ALines.
template <typename T>
TJson LinesJson(const std::vector<std::shared_ptr<T>>& ALines) {
    // Starting from an explicit array makes a book without lines come out as [] instead of losing
    // its array form.
    TJson items = TJson::array();
    // An empty pointer becomes an empty JSON value and keeps its place. BindLines would leave that
    // element out if the JSON came back in a save.
    for (const auto& line : ALines) items.push_back(line ? line->Marshal() : TJson());
    return items;
}

}  // namespace ConNclivrosDiarioDetail

// The index is valid for the C array only, until that array is cleared.
int TConNcLivrosDiarioDetalhe::addConNclivrosDiarioCtasSaldoC() {
    return ConNclivrosDiarioDetail::AddLine(FConNclivrosDiarioCtasSaldoC);
}

// Counts the O lines alone: the first one gets index 0 even when C lines are already present.
int TConNcLivrosDiarioDetalhe::addConNclivrosDiarioCtasSaldoO() {
    return ConNclivrosDiarioDetail::AddLine(FConNclivrosDiarioCtasSaldoO);
}

// Appending may move the vector's storage, so hold a copy of the shared_ptr across calls, not a
// reference to the vector's element.
int TConNcLivrosDiarioDetalhe::addConNclivrosDiarioCtasSaldoP() {
    return ConNclivrosDiarioDetail::AddLine(FConNclivrosDiarioCtasSaldoP);
}

// Being an override, it also runs when the detail is handled through a reference to its base
// entry, so the lines are not lost there.
TJson TConNcLivrosDiarioDetalhe::Marshal() const {
    using namespace ConNclivrosDiarioDetail;
    // The qualified name picks the entry's own version; without it this method would call itself
    // without end. The entry's fields stay at the top level, beside the arrays.
    TJson json = TConNclivrosDiario::Marshal();
    // InsertUpdate binds the lines from these same three names, so a detail that was read can be
    // sent back as a save. If a name changed on one side alone, BindLines would find no array and
    // the lines would be skipped without an error.
    json["conNclivrosDiarioCtasSaldoC"] = LinesJson(FConNclivrosDiarioCtasSaldoC);
    json["conNclivrosDiarioCtasSaldoO"] = LinesJson(FConNclivrosDiarioCtasSaldoO);
    json["conNclivrosDiarioCtasSaldoP"] = LinesJson(FConNclivrosDiarioCtasSaldoP);
    // Fpaginacao is not added here; only the entry and its lines are.
    return json;
}
