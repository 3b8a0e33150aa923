/*
 * Maps an investment between its members, its database columns and its JSON names, and builds the
 * JSON of the detail and of the initial movement. ModelTable is the one description the generic
 * binding works from; the detail's FromJson and Marshal let it handle the plain members and add
 * the two child arrays themselves. TMovimentacaoinicial has no such table, so its ToJson writes
 * its keys by hand, with amounts rounded to cents and flags as text.
 */
#include "domain/pension/ConRppsInvestimento.hpp"

#include <cmath>

// Gives one entry per member: the member pointer, the column name and the JSON name. A member
// added to the struct but not listed here stays unknown to whatever works through the table.
const TModelTable& TConRppsInvestimento::ModelTable() {
    using T = TConRppsInvestimento;
    // A function-local static is built on the first call and shared afterwards, with
    // initialisation that is thread-safe in C++, so the returned reference stays valid until the
    // program ends. The two dates use Field with fstDate, since their members are plain strings
    // and the type alone would not mark them as dates.
    static const TModelTable table = MakeModelTable<T>(
        "TConRppsInvestimento", std::nullopt, std::nullopt,
        {JsonField(&T::Fcoc_codigo, "coc_codigo", "cocCodigo"),
         JsonField(&T::Fcoc_codigo_inv, "coc_codigo_inv", "cocCodigoInv"),
         JsonField(&T::Fcod_credorfundo, "cod_credorfundo", "codCredorfundo"),
         JsonField(&T::Fcod_credorinstituicao, "cod_credorinstituicao", "codCredorinstituicao"),
         Field(&T::Fdata_encerramento, "data_encerramento", "dataEncerramento", fstDate),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Fent_codigo, "ent_codigo", "entCodigo"),
         JsonField(&T::Fexe_ano, "exe_ano", "exeAno"),
         JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fid_tipoinvest, "id_tipoinvest", "idTipoinvest"),
         JsonField(&T::Finvs_agencia_risco, "invs_agencia_risco", "invsAgenciaRisco"),
         JsonField(&T::Finvs_ano, "invs_ano", "invsAno"),
         JsonField(&T::Finvs_ativoexterior, "invs_ativoexterior", "invsAtivoexterior"),
         JsonField(&T::Finvs_indice_ref, "invs_indice_ref", "invsIndiceRef"),
         JsonField(&T::Finvs_investidoresqualif, "invs_investidoresqualif",
                   "invsInvestidoresqualif"),
         JsonField(&T::Finvs_nivel_risco, "invs_nivel_risco", "invsNivelRisco"),
         JsonField(&T::Finvs_numinvestimento, "invs_numinvestimento", "invsNuminvestimento"),
         JsonField(&T::Finvs_observacaocarencia, "invs_observacaocarencia",
                   "invsObservacaocarencia"),
         JsonField(&T::Finvs_observacaocotizacao, "invs_observacaocotizacao",
                   "invsObservacaocotizacao"),
         JsonField(&T::Finvs_pl_fundos_perc, "invs_pl_fundos_perc", "invsPlFundosPerc"),
         JsonField(&T::Finvs_politica_invest, "invs_politica_invest", "invsPoliticaInvest"),
         JsonField(&T::Finvs_possuiprazocarencia, "invs_possuiprazocarencia",
                   "invsPossuiprazocarencia"),
         JsonField(&T::Finvs_possuiprazocotizacao, "invs_possuiprazocotizacao",
                   "invsPossuiprazocotizacao"),
         JsonField(&T::Finvs_possuitaxaingresso, "invs_possuitaxaingresso",
                   "invsPossuitaxaingresso"),
         JsonField(&T::Finvs_possuitaxaperformance, "invs_possuitaxaperformance",
                   "invsPossuitaxaperformance"),
         JsonField(&T::Finvs_possuitaxasaida, "invs_possuitaxasaida", "invsPossuitaxasaida"),
         JsonField(&T::Finvs_prazocarencia, "invs_prazocarencia", "invsPrazocarencia"),
         JsonField(&T::Finvs_prazocotizacao, "invs_prazocotizacao", "invsPrazocotizacao"),
         JsonField(&T::Finvs_rec_rpps_perc, "invs_rec_rpps_perc", "invsRecRppsPerc"),
         JsonField(&T::Finvs_taxaadministracao, "invs_taxaadministracao",
                   "invsTaxaadministracao"),
         JsonField(&T::Finvs_taxaingresso, "invs_taxaingresso", "invsTaxaingresso"),
         JsonField(&T::Finvs_taxaperformance, "invs_taxaperformance", "invsTaxaperformance"),
         JsonField(&T::Finvs_taxasaida, "invs_taxasaida", "invsTaxasaida"),
         JsonField(&T::Finvs_tipotaxaadministracao, "invs_tipotaxaadministracao",
                   "invsTipotaxaadministracao"),
         Field(&T::Finv_data, "inv_data", "invData", fstDate),
         JsonField(&T::Fipc_14, "ipc_14", "ipc14"),
         JsonField(&T::Fmovimento, "movimento", "movimento"),
         JsonField(&T::Fpcasp_codigo, "pcasp_codigo", "pcaspCodigo"),
         JsonField(&T::Frec_prev_orig_recurso, "rec_prev_orig_recurso", "recPrevOrigRecurso"),
         JsonField(&T::Frec_prev_tipo_ug, "rec_prev_tipo_ug", "recPrevTipoUg"),
         JsonField(&T::Frec_prev_ug, "rec_prev_ug", "recPrevUg"),
         JsonField(&T::Freo_codigo, "reo_codigo", "reoCodigo"),
         JsonField(&T::Fsaldo_disponivel, "saldo_disponivel", "saldoDisponivel"),
         JsonField(&T::Ftinv_codigo, "tinv_codigo", "tinvCodigo"),
         JsonField(&T::Fversao_estado, "versao_estado", "versaoEstado"),
         JsonField(&T::Ftinv_descricao, "tinv_descricao", "tinvDescricao"),
         JsonField(&T::Fcre_nome_fundo, "cre_nome_fundo", "creNomeFundo"),
         JsonField(&T::Fcre_nome_instituicao, "cre_nome_instituicao", "creNomeInstituicao"),
         JsonField(&T::Freo_descricao, "reo_descricao", "reoDescricao"),
         JsonField(&T::Fcoc_descricao, "coc_descricao", "cocDescricao"),
         JsonField(&T::Fpcasp_descricao, "pcasp_descricao", "pcaspDescricao"),
         JsonField(&T::FnomeEntidadeug, "nome_Entidadeug", "nomeEntidadeug"),
         JsonField(&T::Forigem_recurso, "origem_recurso", "origemRecurso"),
         JsonField(&T::Ftipo_recurso, "tipo_recurso", "tipoRecurso"),
         JsonField(&T::Fcoc_descricaoinv, "coc_descricaoinv", "cocDescricaoinv"),
         JsonField(&T::Fid_receita, "id_receita", "idReceita"),
         JsonField(&T::Fdescricao_segmento, "descricao_segmento", "descricaoSegmento"),
         JsonField(&T::Ftce_descricao, "tce_descricao", "tceDescricao"),
         JsonField(&T::Fperc_limite, "perc_limite", "percLimite"),
         JsonField(&T::Fid_tce, "id_tce", "idTce"),
         JsonField(&T::Ftipo_segmento, "tipo_segmento", "tipoSegmento")});
    // Returned by reference to the shared table, so callers must not expect a copy of their own.
    return table;
}

// Reads the body in two stages: the table-driven binder fills the investment's own members, then
// each child array is bound from the same JSON under its own key.
std::shared_ptr<TConRppsInvestimentoDetalhe> TConRppsInvestimentoDetalhe::FromJson(
    const TJson& AJson) {
    auto detail = JsonToModel<TConRppsInvestimentoDetalhe>(AJson);
    detail->FinvestimentoAjustes =
        TModelChildren::Bind<TConRppsInvestAjustes>(AJson, "investimentoAjustes");
    // The movement's own FromJson is passed as the reader because a movement carries a nested
    // list, its sources, while an adjustment is bound without a special reader.
    detail->FinvestimentoMovimentacao = TModelChildren::Bind<TConRppsInvestMovimentacaoDetalhe>(
        AJson, "investimentoMovimentacao", TConRppsInvestMovimentacaoDetalhe::FromJson);
    return detail;
}

// Mirrors FromJson: the same two keys are written as are read there, so a detail that was
// marshalled can be bound again. Fpaginacao is not added.
TJson TConRppsInvestimentoDetalhe::Marshal() const {
    // The base version is called by its qualified name; an unqualified call would come back to
    // this override and recurse without end.
    TJson json = TConRppsInvestimento::Marshal();
    json["investimentoAjustes"] = TModelChildren::Marshal(FinvestimentoAjustes);
    json["investimentoMovimentacao"] = TModelChildren::Marshal(FinvestimentoMovimentacao);
    return json;
}

namespace ConRppsInvestimentoDetail {

// An amount as the form shows it: a number cut to cents.
double Amount(double AValue) {
    // Rounds to the nearest cent, with halves away from zero: 10.126 becomes 1012.6, then 1013,
    // then 10.13, and -10.126 gives -10.13. The result is still a double, so it is the closest
    // binary value to the cents.
    return std::round(AValue * 100.0) / 100.0;
}

// Returns string literals, so the JSON holds a quoted text and not a boolean; a reader that tests
// the value for truth would take "false" as set.
const char* Mark(bool AValue) {
    return AValue ? "true" : "false";
}

}  // namespace ConRppsInvestimentoDetail

// Builds a fresh object on each call and leaves the struct untouched, so the stored amounts keep
// their full precision and only the answer is rounded.
TJson TMovimentacaoinicial::ToJson() const {
    using namespace ConRppsInvestimentoDetail;
    TJson json = TJson::object();
    json["invsNuminvestimento"] = invs_numinvestimento;
    json["invsAno"] = invs_ano;
    json["tinvCodigo"] = tinv_codigo;
    // The five amounts pass through Amount because they can carry more decimals than the form
    // shows; the sign is kept.
    json["aplicacao"] = Amount(aplicacao);
    json["desvalorizacao"] = Amount(desvalorizacao);
    json["valorizacao"] = Amount(valorizacao);
    json["resgateValor"] = Amount(resgate_valor);
    json["resgate"] = Amount(resgate);
    json["movimentoAnterior"] = Mark(movimento_anterior);
    json["contaaux"] = Mark(contaaux);
    json["abaaplicacao"] = Mark(abaaplicacao);
    json["abafonte"] = Mark(abafonte);
    // The protocol text goes out as it stands, empty when none was set.
    json["protocolo"] = protocolo;
    return json;
}
