#include "domain/commitments/ConEmpenho.hpp"

#include <utility>

#include "domain/commitments/CommitmentJson.hpp"

namespace ConEmpenhoDetail {

const std::pair<const char*, std::string TConEmpenhoDetalhe::*> kTexts[] = {
    {"tceDescricao", &TConEmpenhoDetalhe::Ftce_descricao},
    {"tdesDescricao", &TConEmpenhoDetalhe::Ftdes_descricao},
    {"pnlDescricao", &TConEmpenhoDetalhe::Fpnl_Descricao},
    {"subDescricao", &TConEmpenhoDetalhe::Fsub_descricao},
    {"projetoAtividade", &TConEmpenhoDetalhe::Fprojeto_atividade},
    {"secretaria", &TConEmpenhoDetalhe::Fsecretaria},
    {"fundamentacaoLegal", &TConEmpenhoDetalhe::Ffundamentacao_legal},
    {"obraDescricao", &TConEmpenhoDetalhe::Fobra_descricao},
    {"nmtipodespesa", &TConEmpenhoDetalhe::Fnmtipodespesa},
    {"desCaracterizacao", &TConEmpenhoDetalhe::Fdes_caracterizacao},
    {"elemento", &TConEmpenhoDetalhe::Felemento},
    {"mlicDescricao", &TConEmpenhoDetalhe::Fmlic_descricao},
    {"desSubfuncao", &TConEmpenhoDetalhe::Fdes_subfuncao}};

std::vector<TJson> Objects(const TJson& AJson, const char* AMember) {
    std::vector<TJson> out;
    const auto it = AJson.find(AMember);
    if (it != AJson.end() && it->is_array())
        for (const TJson& item : *it)
            if (item.is_object())
                out.push_back(item);
    return out;
}

}  // namespace ConEmpenhoDetail

const std::vector<TEmpColumn>& TConEmpenho::Columns() {
    using T = TConEmpenho;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fano_contrato, "ano_contrato", "anoContrato", W::NullBelow1),
        EmpField(&T::Fano_cont_aditivo, "ano_cont_aditivo", "anoContAditivo", W::NullBelow1),
        EmpField(&T::Fano_conv_aditivo, "ano_conv_aditivo", "anoConvAditivo", W::NullBelow1),
        EmpField(&T::Fbcda_codigo, "bcda_codigo", "bcdaCodigo", W::NullBelow1),
        EmpField(&T::Fcdeventocontabil, "cdeventocontabil", "cdeventocontabil", W::NullBelow1),
        EmpField(&T::Fcdlote, "cdlote", "cdlote", W::NullBelow1),
        EmpField(&T::Fcod_contrato, "cod_contrato", "codContrato", W::TextKept),
        EmpField(&T::Fcod_cont_aditivo, "cod_cont_aditivo", "codContAditivo", W::NullBelow1),
        EmpField(&T::Fcod_conv_aditivo, "cod_conv_aditivo", "codConvAditivo", W::NullBelow1),
        EmpField(&T::Fconc_ano, "conc_ano", "concAno", W::NullBelow1),
        EmpField(&T::Fconc_numero, "conc_numero", "concNumero", W::NullBelow1),
        EmpField(&T::Fconc_tipo, "conc_tipo", "concTipo", W::NullBelow1),
        EmpField(&T::Fcre_codigo, "cre_codigo", "creCodigo", W::AsIs),
        EmpField(&T::Fdatamod, "datamod", "datamod", W::Today),
        EmpField(&T::Fdes_codreduzido, "des_codreduzido", "desCodreduzido", W::AsIs),
        EmpField(&T::Fdes_subelemento, "des_subelemento", "desSubelemento", W::Text),
        EmpField(&T::Femp_ano_licitacao, "emp_ano_licitacao", "empAnoLicitacao", W::NullBelow1),
        EmpField(&T::Femp_ata_ano_lic, "emp_ata_ano_lic", "empAtaAnoLic", W::NullBelow1),
        EmpField(&T::Femp_ata_mod_lic, "emp_ata_mod_lic", "empAtaModLic", W::NullBelow1),
        EmpField(&T::Femp_ata_num_lic, "emp_ata_num_lic", "empAtaNumLic", W::NullBelow1),
        EmpField(&T::Femp_causa_licitacao, "emp_causa_licitacao", "empCausaLicitacao", W::Text),
        EmpField(&T::Femp_cddocumento, "emp_cddocumento", "empCddocumento", W::NullBelow1),
        EmpField(&T::Femp_cdlicitacao, "emp_cdlicitacao", "empCdlicitacao", W::NullBelow1),
        EmpField(&T::Femp_consumo_imediato, "emp_consumo_imediato", "empConsumoImediato", W::AsIs),
        EmpField(&T::Femp_data, "emp_data", "empData", W::Date),
        EmpField(&T::Femp_data_conv, "emp_data_conv", "empDataConv", W::Date),
        EmpField(&T::Femp_data_licitacao, "emp_data_licitacao", "empDataLicitacao", W::Date),
        EmpField(&T::Femp_dia, "emp_dia", "empDia", W::AsIs),
        EmpField(&T::Femp_disponivel, "emp_disponivel", "empDisponivel", W::InsertOnly),
        EmpField(&T::Femp_disp_liquidado, "emp_disp_liquidado", "empDispLiquidado", W::ReadOnly),
        EmpField(&T::Femp_fundamentocompradireta, "emp_fundamentocompradireta", "empFundamentocompradireta", W::NullBelow1),
        EmpField(&T::Femp_gasto_pessoal, "emp_gasto_pessoal", "empGastoPessoal", W::AsIs),
        EmpField(&T::Femp_gasto_publicidade, "emp_gasto_publicidade", "empGastoPublicidade", W::AsIs),
        EmpField(&T::Femp_historico, "emp_historico", "empHistorico", W::Text),
        EmpField(&T::Femp_licit_fundamentolegal, "emp_licit_fundamentolegal", "empLicitFundamentolegal", W::NullBelow1),
        EmpField(&T::Femp_licit_razao_escolha, "emp_licit_razao_escolha", "empLicitRazaoEscolha", W::Text),
        EmpField(&T::Femp_liquidado, "emp_liquidado", "empLiquidado", W::InsertOnly),
        EmpField(&T::Femp_liquidado_apagar, "emp_liquidado_apagar", "empLiquidadoApagar", W::InsertOnly),
        EmpField(&T::Femp_merc_ser, "emp_merc_ser", "empMercSer", W::NullBelow1),
        EmpField(&T::Femp_mod_licitacao, "emp_mod_licitacao", "empModLicitacao", W::NullBelow1),
        EmpField(&T::Femp_nrprocesso, "emp_nrprocesso", "empNrprocesso", W::Text),
        EmpField(&T::Femp_num_licitacao, "emp_num_licitacao", "empNumLicitacao", W::NullBelow1),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
        EmpField(&T::Femp_pago, "emp_pago", "empPago", W::InsertOnly),
        EmpField(&T::Femp_proc_ano, "emp_proc_ano", "empProcAno", W::NullBelow1),
        EmpField(&T::Femp_proc_num, "emp_proc_num", "empProcNum", W::Text),
        EmpField(&T::Femp_ref, "emp_ref", "empRef", W::NullBelow0),
        EmpField(&T::Femp_resto, "emp_resto", "empResto", W::Text),
        EmpField(&T::Femp_saldo_anterior, "emp_saldo_anterior", "empSaldoAnterior", W::InsertOnly),
        EmpField(&T::Femp_sup_fundos, "emp_sup_fundos", "empSupFundos", W::AsIs),
        EmpField(&T::Femp_tipo_contrato, "emp_tipo_contrato", "empTipoContrato", W::Text),
        EmpField(&T::Femp_tipo_empenho, "emp_tipo_empenho", "empTipoEmpenho", W::AsIs),
        EmpField(&T::Femp_tipo_pessoal, "emp_tipo_pessoal", "empTipoPessoal", W::AsIs),
        EmpField(&T::Femp_valor, "emp_valor", "empValor", W::Amount),
        EmpField(&T::Fem_liquidacao, "em_liquidacao", "emLiquidacao", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fid_acao_emergencial, "id_acao_emergencial", "idAcaoEmergencial", W::NullBelow1),
        EmpField(&T::Fid_convenio, "id_convenio", "idConvenio", W::NullBelow1),
        EmpField(&T::Filiq_tiposervicoengenharia, "iliq_tiposervicoengenharia", "iliqTiposervicoengenharia", W::AsIs),
        EmpField(&T::Flvr_razao_orc, "lvr_razao_orc", "lvrRazaoOrc", W::Null),
        EmpField(&T::Fmes_mes, "mes_mes", "mesMes", W::AsIs),
        EmpField(&T::Fnclvr_lcto, "nclvr_lcto", "nclvrLcto", W::ReadOnly),
        EmpField(&T::Fnclvr_lcto2, "nclvr_lcto2", "nclvrLcto2", W::ReadOnly),
        EmpField(&T::Fobra_ano, "obra_ano", "obraAno", W::NullBelow1),
        EmpField(&T::Fobra_numero, "obra_numero", "obraNumero", W::NullBelow1),
        EmpField(&T::Fpess_matricula, "pess_matricula", "pessMatricula", W::NullBelow1),
        EmpField(&T::Fpnl_codigo, "pnl_codigo", "pnlCodigo", W::NullBelow1),
        EmpField(&T::Fprotocolo, "protocolo", "protocolo", W::ReadOnly),
        EmpField(&T::Frec_numero, "rec_numero", "recNumero", W::NullBelow1),
        EmpField(&T::Ftce_codigo, "tce_codigo", "tceCodigo", W::NullBelow1),
        EmpField(&T::Ftdesp_codigo, "tdesp_codigo", "tdespCodigo", W::AsIs),
        EmpField(&T::Ftipo_bem, "tipo_bem", "tipoBem", W::Text),
        EmpField(&T::Ftipo_bens, "tipo_bens", "tipoBens", W::AsIs),
        EmpField(&T::Ftipo_desp_real_previdencia, "tipo_desp_real_previdencia", "tipoDespRealPrevidencia", W::NullBelow1),
        EmpField(&T::Ftipo_ensino, "tipo_ensino", "tipoEnsino", W::AsIs),
        EmpField(&T::Fusuario, "usuario", "usuario", W::User),
        EmpField(&T::Fid_despesa, "id_despesa", "idDespesa", W::NullBelow1),
        EmpField(&T::Flicitacao, "licitacao", "licitacao", W::ReadOnly),
        EmpField(&T::Fcontrato, "contrato", "contrato", W::ReadOnly),
        EmpField(&T::Fcre_nome, "cre_nome", "creNome", W::ReadOnly),
        EmpField(&T::Ffonte, "fonte", "fonte", W::ReadOnly),
        EmpField(&T::Fid_contrato, "id_contrato", "idContrato", W::NullBelow1),
        EmpField(&T::Fid_obra, "id_obra", "idObra", W::NullBelow1),
        EmpField(&T::Femp_agente_endemias, "emp_agente_endemias", "empAgenteEndemias", W::AsIs),
        EmpField(&T::Fcre_pessoa, "cre_pessoa", "crePessoa", W::ReadOnly),
        EmpField(&T::Fcre_portecredor, "cre_portecredor", "crePortecredor", W::ReadOnly),
        EmpField(&T::Fdotacao, "dotacao", "dotacao", W::ReadOnly),
        EmpField(&T::Fid_lote, "id_lote", "idLote", W::NullBelow1),
        EmpField(&T::Fcdmemorando, "cdmemorando", "cdmemorando", W::NullBelow1),
        EmpField(&T::Femp_data_vigencia, "emp_data_vigencia", "empDataVigencia", W::Date),
        EmpField(&T::Fid_emenda, "id_emenda", "idEmenda", W::NullBelow1),
        EmpField(&T::Ftotal_empenho_credor, "total_empenho_credor", "totalEmpenhoCredor", W::ReadOnly),
        EmpField(&T::Fid_categoria_contrato, "id_categoria_contrato", "idCategoriaContrato", W::ZeroBelow1),
        EmpField(&T::Fws_protocolo_esfinge, "ws_protocolo_esfinge", "wsProtocoloEsfinge", W::ReadOnly),
        EmpField(&T::Fid_remessa, "id_remessa", "idRemessa", W::ReadOnly),
        EmpField(&T::Fcont_nr_esfinge, "cont_nr_esfinge", "contNrEsfinge", W::Text),
        EmpField(&T::Flicit_nr_esfinge, "licit_nr_esfinge", "licitNrEsfinge", W::Text),
        EmpField(&T::Fid_aditivo_contrato, "id_aditivo_contrato", "idAditivoContrato", W::ZeroBelow1),
        EmpField(&T::Femp_sem_contrato, "emp_sem_contrato", "empSemContrato", W::ZeroBelow1),
        EmpField(&T::Forgao_unidade, "orgao_unidade", "orgaoUnidade", W::ReadOnly),
        EmpField(&T::Ftem_requisicao, "tem_requisicao", "temRequisicao", W::ReadOnly)};    return columns;
}

std::shared_ptr<TConEmpenhoDetalhe> TConEmpenhoDetalhe::FromJson(const TJson& AJson) {
    using namespace ConEmpenhoDetail;
    auto d = JsonToModel<TConEmpenhoDetalhe>(AJson);
    d->FempenhoContrato = TEmpJson::Items<TConEmpenhoContratoDetalhe>(
        AJson, "empenhoContrato",
        [](const TJson& A) { return TConEmpenhoContratoDetalhe::FromJson(A); });
    d->FempenhoFonte = TEmpJson::Items<TConEmpenhoFonte>(
        AJson, "empenhoFonte", [](const TJson& A) { return JsonToModel<TConEmpenhoFonte>(A); });
    d->FempenhoPrevPag = TEmpJson::Items<TConPrevpag>(
        AJson, "empenhoPrevPag", [](const TJson& A) { return JsonToModel<TConPrevpag>(A); });
    d->FempenhoRequisicao = TEmpJson::Items<TConRequisicaoDetalhe>(
        AJson, "empenhoRequisicao",
        [](const TJson& A) { return TConRequisicaoDetalhe::FromJson(A); });
    d->FempenhoReserva = TEmpJson::Items<TConEmpenhoReserva>(
        AJson, "empenhoReserva",
        [](const TJson& A) { return JsonToModel<TConEmpenhoReserva>(A); });
    d->FempenhoLiberacao = TEmpJson::Items<TConSaldoBloqueado>(
        AJson, "empenhoLiberacao",
        [](const TJson& A) { return JsonToModel<TConSaldoBloqueado>(A); });
    d->FempenhoContaFonteArray = TEmpJson::Items<TConEmpenhoContaFonte>(
        AJson, "empenhoContaFonteArray",
        [](const TJson& A) { return JsonToModel<TConEmpenhoContaFonte>(A); });
    if (AJson.is_object()) {
        d->FempenhoFolha = Objects(AJson, "empenhoFolha");
        d->FempenhoRescisao = Objects(AJson, "empenhoRescisao");
        for (const auto& [name, member] : kTexts) {
            const auto it = AJson.find(name);
            if (it != AJson.end() && it->is_string())
                (*d).*member = it->get<std::string>();
        }
    }
    return d;
}

TJson TConEmpenhoDetalhe::Marshal() const {
    using namespace ConEmpenhoDetail;
    TJson json = TConEmpenho::Marshal();
    json["empenhoContrato"] = TEmpJson::Array(FempenhoContrato);
    json["empenhoFonte"] = TEmpJson::Array(FempenhoFonte);
    json["empenhoPrevPag"] = TEmpJson::Array(FempenhoPrevPag);
    json["empenhoRequisicao"] = TEmpJson::Array(FempenhoRequisicao);
    json["empenhoReserva"] = TEmpJson::Array(FempenhoReserva);
    json["empenhoLiberacao"] = TEmpJson::Array(FempenhoLiberacao);
    json["paginacao"] = Fpaginacao.Marshal();
    json["empenhoFolha"] = TJson(FempenhoFolha);
    json["empenhoRescisao"] = TJson(FempenhoRescisao);
    for (const auto& [name, member] : kTexts) json[name] = (*this).*member;
    json["empenhoContaFonteArray"] = TEmpJson::Array(FempenhoContaFonteArray);
    return json;
}
