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

}  // namespace ConEmpenhoDetail

const std::vector<TEmpColumn>& TConEmpenho::Columns() {
    using T = TConEmpenho;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fano_contrato, "ano_contrato", W::NullBelow1),
        EmpField(&T::Fano_cont_aditivo, "ano_cont_aditivo", W::NullBelow1),
        EmpField(&T::Fano_conv_aditivo, "ano_conv_aditivo", W::NullBelow1),
        EmpField(&T::Fbcda_codigo, "bcda_codigo", W::NullBelow1),
        EmpField(&T::Fcdeventocontabil, "cdeventocontabil", W::NullBelow1),
        EmpField(&T::Fcdlote, "cdlote", W::NullBelow1),
        EmpField(&T::Fcod_contrato, "cod_contrato", W::TextKept),
        EmpField(&T::Fcod_cont_aditivo, "cod_cont_aditivo", W::NullBelow1),
        EmpField(&T::Fcod_conv_aditivo, "cod_conv_aditivo", W::NullBelow1),
        EmpField(&T::Fconc_ano, "conc_ano", W::NullBelow1),
        EmpField(&T::Fconc_numero, "conc_numero", W::NullBelow1),
        EmpField(&T::Fconc_tipo, "conc_tipo", W::NullBelow1),
        EmpField(&T::Fcre_codigo, "cre_codigo", W::AsIs),
        EmpField(&T::Fdatamod, "datamod", W::Today),
        EmpField(&T::Fdes_codreduzido, "des_codreduzido", W::AsIs),
        EmpField(&T::Fdes_subelemento, "des_subelemento", W::Text),
        EmpField(&T::Femp_ano_licitacao, "emp_ano_licitacao", W::NullBelow1),
        EmpField(&T::Femp_ata_ano_lic, "emp_ata_ano_lic", W::NullBelow1),
        EmpField(&T::Femp_ata_mod_lic, "emp_ata_mod_lic", W::NullBelow1),
        EmpField(&T::Femp_ata_num_lic, "emp_ata_num_lic", W::NullBelow1),
        EmpField(&T::Femp_causa_licitacao, "emp_causa_licitacao", W::Text),
        EmpField(&T::Femp_cddocumento, "emp_cddocumento", W::NullBelow1),
        EmpField(&T::Femp_cdlicitacao, "emp_cdlicitacao", W::NullBelow1),
        EmpField(&T::Femp_consumo_imediato, "emp_consumo_imediato", W::AsIs),
        EmpField(&T::Femp_data, "emp_data", W::Date),
        EmpField(&T::Femp_data_conv, "emp_data_conv", W::Date),
        EmpField(&T::Femp_data_licitacao, "emp_data_licitacao", W::Date),
        EmpField(&T::Femp_dia, "emp_dia", W::AsIs),
        EmpField(&T::Femp_disponivel, "emp_disponivel", W::InsertOnly),
        EmpField(&T::Femp_disp_liquidado, "emp_disp_liquidado", W::ReadOnly),
        EmpField(&T::Femp_fundamentocompradireta, "emp_fundamentocompradireta", W::NullBelow1),
        EmpField(&T::Femp_gasto_pessoal, "emp_gasto_pessoal", W::AsIs),
        EmpField(&T::Femp_gasto_publicidade, "emp_gasto_publicidade", W::AsIs),
        EmpField(&T::Femp_historico, "emp_historico", W::Text),
        EmpField(&T::Femp_licit_fundamentolegal, "emp_licit_fundamentolegal", W::NullBelow1),
        EmpField(&T::Femp_licit_razao_escolha, "emp_licit_razao_escolha", W::Text),
        EmpField(&T::Femp_liquidado, "emp_liquidado", W::InsertOnly),
        EmpField(&T::Femp_liquidado_apagar, "emp_liquidado_apagar", W::InsertOnly),
        EmpField(&T::Femp_merc_ser, "emp_merc_ser", W::NullBelow1),
        EmpField(&T::Femp_mod_licitacao, "emp_mod_licitacao", W::NullBelow1),
        EmpField(&T::Femp_nrprocesso, "emp_nrprocesso", W::Text),
        EmpField(&T::Femp_num_licitacao, "emp_num_licitacao", W::NullBelow1),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", W::AsIs),
        EmpField(&T::Femp_pago, "emp_pago", W::InsertOnly),
        EmpField(&T::Femp_proc_ano, "emp_proc_ano", W::NullBelow1),
        EmpField(&T::Femp_proc_num, "emp_proc_num", W::Text),
        EmpField(&T::Femp_ref, "emp_ref", W::NullBelow0),
        EmpField(&T::Femp_resto, "emp_resto", W::Text),
        EmpField(&T::Femp_saldo_anterior, "emp_saldo_anterior", W::InsertOnly),
        EmpField(&T::Femp_sup_fundos, "emp_sup_fundos", W::AsIs),
        EmpField(&T::Femp_tipo_contrato, "emp_tipo_contrato", W::Text),
        EmpField(&T::Femp_tipo_empenho, "emp_tipo_empenho", W::AsIs),
        EmpField(&T::Femp_tipo_pessoal, "emp_tipo_pessoal", W::AsIs),
        EmpField(&T::Femp_valor, "emp_valor", W::Amount),
        EmpField(&T::Fem_liquidacao, "em_liquidacao", W::AsIs),
        EmpField(&T::Fent_codigo, "ent_codigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", W::AsIs),
        EmpField(&T::Fid, "id", W::ReadOnly),
        EmpField(&T::Fid_acao_emergencial, "id_acao_emergencial", W::NullBelow1),
        EmpField(&T::Fid_convenio, "id_convenio", W::NullBelow1),
        EmpField(&T::Filiq_tiposervicoengenharia, "iliq_tiposervicoengenharia", W::AsIs),
        EmpField(&T::Flvr_razao_orc, "lvr_razao_orc", W::Null),
        EmpField(&T::Fmes_mes, "mes_mes", W::AsIs),
        EmpField(&T::Fnclvr_lcto, "nclvr_lcto", W::ReadOnly),
        EmpField(&T::Fnclvr_lcto2, "nclvr_lcto2", W::ReadOnly),
        EmpField(&T::Fobra_ano, "obra_ano", W::NullBelow1),
        EmpField(&T::Fobra_numero, "obra_numero", W::NullBelow1),
        EmpField(&T::Fpess_matricula, "pess_matricula", W::NullBelow1),
        EmpField(&T::Fpnl_codigo, "pnl_codigo", W::NullBelow1),
        EmpField(&T::Fprotocolo, "protocolo", W::ReadOnly),
        EmpField(&T::Frec_numero, "rec_numero", W::NullBelow1),
        EmpField(&T::Ftce_codigo, "tce_codigo", W::NullBelow1),
        EmpField(&T::Ftdesp_codigo, "tdesp_codigo", W::AsIs),
        EmpField(&T::Ftipo_bem, "tipo_bem", W::Text),
        EmpField(&T::Ftipo_bens, "tipo_bens", W::AsIs),
        EmpField(&T::Ftipo_desp_real_previdencia, "tipo_desp_real_previdencia", W::NullBelow1),
        EmpField(&T::Ftipo_ensino, "tipo_ensino", W::AsIs),
        EmpField(&T::Fusuario, "usuario", W::User),
        EmpField(&T::Fid_despesa, "id_despesa", W::NullBelow1),
        EmpField(&T::Flicitacao, "licitacao", W::ReadOnly),
        EmpField(&T::Fcontrato, "contrato", W::ReadOnly),
        EmpField(&T::Fcre_nome, "cre_nome", W::ReadOnly),
        EmpField(&T::Ffonte, "fonte", W::ReadOnly),
        EmpField(&T::Fid_contrato, "id_contrato", W::NullBelow1),
        EmpField(&T::Fid_obra, "id_obra", W::NullBelow1),
        EmpField(&T::Femp_agente_endemias, "emp_agente_endemias", W::AsIs),
        EmpField(&T::Fcre_pessoa, "cre_pessoa", W::ReadOnly),
        EmpField(&T::Fcre_portecredor, "cre_portecredor", W::ReadOnly),
        EmpField(&T::Fdotacao, "dotacao", W::ReadOnly),
        EmpField(&T::Fid_lote, "id_lote", W::NullBelow1),
        EmpField(&T::Fcdmemorando, "cdmemorando", W::NullBelow1),
        EmpField(&T::Femp_data_vigencia, "emp_data_vigencia", W::Date),
        EmpField(&T::Fid_emenda, "id_emenda", W::NullBelow1),
        EmpField(&T::Ftotal_empenho_credor, "total_empenho_credor", W::ReadOnly),
        EmpField(&T::Fid_categoria_contrato, "id_categoria_contrato", W::ZeroBelow1),
        EmpField(&T::Fws_protocolo_esfinge, "ws_protocolo_esfinge", W::ReadOnly),
        EmpField(&T::Fid_remessa, "id_remessa", W::ReadOnly),
        EmpField(&T::Fcont_nr_esfinge, "cont_nr_esfinge", W::Text),
        EmpField(&T::Flicit_nr_esfinge, "licit_nr_esfinge", W::Text),
        EmpField(&T::Fid_aditivo_contrato, "id_aditivo_contrato", W::ZeroBelow1),
        EmpField(&T::Femp_sem_contrato, "emp_sem_contrato", W::ZeroBelow1),
        EmpField(&T::Forgao_unidade, "orgao_unidade", W::ReadOnly),
        EmpField(&T::Ftem_requisicao, "tem_requisicao", W::ReadOnly)};
    return columns;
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
        d->FempenhoFolha = TEmpJson::Objects(AJson, "empenhoFolha");
        d->FempenhoRescisao = TEmpJson::Objects(AJson, "empenhoRescisao");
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
