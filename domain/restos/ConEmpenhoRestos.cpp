#include "domain/restos/ConEmpenhoRestos.hpp"

#include "domain/commitments/CommitmentJson.hpp"
#include "domain/liquidation/LiquidationDates.hpp"
#include "framework/LibRtti.hpp"

const std::vector<TEmpColumn>& TConEmpenhoRestos::Columns() {
    using T = TConEmpenhoRestos;
    using W = TEmpWrite;
    static const std::vector<TEmpColumn> columns = {
        EmpField(&T::Fano_contrato, "ano_contrato", "anoContrato", W::NullBelow1),
        EmpField(&T::Fano_cont_aditivo, "ano_cont_aditivo", "anoContAditivo", W::NullBelow1),
        EmpField(&T::Fano_conv_aditivo, "ano_conv_aditivo", "anoConvAditivo", W::NullBelow1),
        EmpField(&T::Fcdeventocontabil, "cdeventocontabil", "cdeventocontabil", W::ReadOnly),
        EmpField(&T::Fcdeventocontabilp, "cdeventocontabilp", "cdeventocontabilp", W::ReadOnly),
        EmpField(&T::Fcdlote, "cdlote", "cdlote", W::NullBelow1),
        EmpField(&T::Fcod_contrato, "cod_contrato", "codContrato", W::TextKept),
        EmpField(&T::Fcod_cont_aditivo, "cod_cont_aditivo", "codContAditivo", W::NullBelow1),
        EmpField(&T::Fcod_conv_aditivo, "cod_conv_aditivo", "codConvAditivo", W::NullBelow1),
        EmpField(&T::Fcre_codigo, "cre_codigo", "creCodigo", W::AsIs),
        EmpField(&T::Fdatamod, "datamod", "datamod", W::Today),
        EmpField(&T::Fdes_c1, "des_c1", "desC1", W::Text),
        EmpField(&T::Fdes_c2, "des_c2", "desC2", W::Text),
        EmpField(&T::Fdes_c3, "des_c3", "desC3", W::Text),
        EmpField(&T::Fdes_c4, "des_c4", "desC4", W::Text),
        EmpField(&T::Fdes_c5, "des_c5", "desC5", W::Text),
        EmpField(&T::Fdes_c6, "des_c6", "desC6", W::Text),
        EmpField(&T::Fdes_codreduzido, "des_codreduzido", "desCodreduzido", W::AsIs),
        EmpField(&T::Fdes_funcao, "des_funcao", "desFuncao", W::Text),
        EmpField(&T::Fdes_orgao, "des_orgao", "desOrgao", W::Text),
        EmpField(&T::Fdes_programa, "des_programa", "desPrograma", W::Text),
        EmpField(&T::Fdes_projat, "des_projat", "desProjat", W::Text),
        EmpField(&T::Fdes_subelemento, "des_subelemento", "desSubelemento", W::Text),
        EmpField(&T::Fdes_subfuncao, "des_subfuncao", "desSubfuncao", W::Text),
        EmpField(&T::Fdes_unidade, "des_unidade", "desUnidade", W::Text),
        EmpField(&T::Femp_ano, "emp_ano", "empAno", W::AsIs),
        EmpField(&T::Femp_ano_licitacao, "emp_ano_licitacao", "empAnoLicitacao", W::NullBelow1),
        EmpField(&T::Femp_ata_ano_lic, "emp_ata_ano_lic", "empAtaAnoLic", W::NullBelow1),
        EmpField(&T::Femp_ata_mod_lic, "emp_ata_mod_lic", "empAtaModLic", W::NullBelow1),
        EmpField(&T::Femp_ata_num_lic, "emp_ata_num_lic", "empAtaNumLic", W::NullBelow1),
        EmpField(&T::Femp_cddocumento, "emp_cddocumento", "empCddocumento", W::NullBelow1),
        EmpField(&T::Femp_cdlicitacao, "emp_cdlicitacao", "empCdlicitacao", W::NullBelow1),
        EmpField(&T::Femp_data, "emp_data", "empData", W::Date),
        EmpField(&T::Femp_data_conv, "emp_data_conv", "empDataConv", W::Date),
        EmpField(&T::Femp_data_inscr, "emp_data_inscr", "empDataInscr", W::ReadOnly),
        EmpField(&T::Femp_dia, "emp_dia", "empDia", W::AsIs),
        EmpField(&T::Femp_disponivel, "emp_disponivel", "empDisponivel", W::Amount),
        EmpField(&T::Femp_disp_liquidado, "emp_disp_liquidado", "empDispLiquidado", W::ReadOnly),
        EmpField(&T::Femp_gasto_pessoal, "emp_gasto_pessoal", "empGastoPessoal", W::AsIs),
        EmpField(&T::Femp_gasto_publicidade, "emp_gasto_publicidade", "empGastoPublicidade", W::AsIs),
        EmpField(&T::Femp_historico, "emp_historico", "empHistorico", W::Text),
        EmpField(&T::Femp_liquidado, "emp_liquidado", "empLiquidado", W::Amount),
        EmpField(&T::Femp_liq_liquido, "emp_liq_liquido", "empLiqLiquido", W::Amount),
        EmpField(&T::Femp_modalidade_movimento, "emp_modalidade_movimento", "empModalidadeMovimento", W::Text),
        EmpField(&T::Femp_mod_licitacao, "emp_mod_licitacao", "empModLicitacao", W::NullBelow1),
        EmpField(&T::Femp_nrprocesso, "emp_nrprocesso", "empNrprocesso", W::Text),
        EmpField(&T::Femp_num_licitacao, "emp_num_licitacao", "empNumLicitacao", W::NullBelow1),
        EmpField(&T::Femp_n_empenho, "emp_n_empenho", "empNEmpenho", W::AsIs),
        EmpField(&T::Femp_pago, "emp_pago", "empPago", W::Amount),
        EmpField(&T::Femp_proc_ano, "emp_proc_ano", "empProcAno", W::NullBelow1),
        EmpField(&T::Femp_proc_num, "emp_proc_num", "empProcNum", W::NullBelow1),
        EmpField(&T::Femp_ref, "emp_ref", "empRef", W::AsIs),
        EmpField(&T::Femp_resto, "emp_resto", "empResto", W::Text),
        EmpField(&T::Femp_saldo_anterior, "emp_saldo_anterior", "empSaldoAnterior", W::Amount),
        EmpField(&T::Femp_sup_fundos, "emp_sup_fundos", "empSupFundos", W::AsIs),
        EmpField(&T::Femp_tipo_contrato, "emp_tipo_contrato", "empTipoContrato", W::Text),
        EmpField(&T::Femp_tipo_empenho, "emp_tipo_empenho", "empTipoEmpenho", W::AsIs),
        EmpField(&T::Femp_valor, "emp_valor", "empValor", W::Amount),
        EmpField(&T::Femp_valor_processado, "emp_valor_processado", "empValorProcessado", W::Amount),
        EmpField(&T::Fent_codigo, "ent_codigo", "entCodigo", W::AsIs),
        EmpField(&T::Fexe_ano, "exe_ano", "exeAno", W::AsIs),
        EmpField(&T::Ffonte_iduso, "fonte_iduso", "fonteIduso", W::AsIs),
        EmpField(&T::Ffonte_recursos, "fonte_recursos", "fonteRecursos", W::Text),
        EmpField(&T::Fid, "id", "id", W::ReadOnly),
        EmpField(&T::Fid_contrato, "id_contrato", "idContrato", W::NullBelow1),
        EmpField(&T::Fid_lote, "id_lote", "idLote", W::NullBelow1),
        EmpField(&T::Fid_orgao, "id_orgao", "idOrgao", W::NullBelow1),
        EmpField(&T::Flvr_razao_financeiro, "lvr_razao_financeiro", "lvrRazaoFinanceiro", W::ReadOnly),
        EmpField(&T::Flvr_razao_orc, "lvr_razao_orc", "lvrRazaoOrc", W::ReadOnly),
        EmpField(&T::Fmes_mes, "mes_mes", "mesMes", W::AsIs),
        EmpField(&T::Fnclvr_lcto, "nclvr_lcto", "nclvrLcto", W::ReadOnly),
        EmpField(&T::Fnclvr_lctop, "nclvr_lctop", "nclvrLctop", W::ReadOnly),
        EmpField(&T::Fobra_ano, "obra_ano", "obraAno", W::NullBelow1),
        EmpField(&T::Fobra_numero, "obra_numero", "obraNumero", W::NullBelow1),
        EmpField(&T::Fpnl_codigo, "pnl_codigo", "pnlCodigo", W::NullBelow1),
        EmpField(&T::Fprotocolo, "protocolo", "protocolo", W::ReadOnly),
        EmpField(&T::Fprotocolop, "protocolop", "protocolop", W::ReadOnly),
        EmpField(&T::Fresto_sem_disp_caixa, "resto_sem_disp_caixa", "restoSemDispCaixa", W::AsIs),
        EmpField(&T::Fres_processado, "res_processado", "resProcessado", W::AsIs),
        EmpField(&T::Ftce_codigo, "tce_codigo", "tceCodigo", W::NullBelow1),
        EmpField(&T::Ftdesp_codigo, "tdesp_codigo", "tdespCodigo", W::AsIs),
        EmpField(&T::Ftipo_bem, "tipo_bem", "tipoBem", W::Text),
        EmpField(&T::Ftipo_bens, "tipo_bens", "tipoBens", W::AsIs),
        EmpField(&T::Ftipo_desp_real_previdencia, "tipo_desp_real_previdencia", "tipoDespRealPrevidencia", W::NullBelow1),
        EmpField(&T::Fusuario, "usuario", "usuario", W::User),
        EmpField(&T::Fcre_nome, "cre_nome", "creNome", W::ReadOnly),
        EmpField(&T::Femp_Fonte, "emp_fonte", "empFonte", W::ReadOnly),
        EmpField(&T::Fdotacao, "dotacao", "dotacao", W::ReadOnly),
        EmpField(&T::Flicitacao, "licitacao", "licitacao", W::ReadOnly),
        EmpField(&T::Fcontrato, "contrato", "contrato", W::ReadOnly),
        EmpField(&T::Fcre_pessoa, "cre_pessoa", "crePessoa", W::ReadOnly),
        EmpField(&T::Fcre_portecredor, "cre_portecredor", "crePortecredor", W::ReadOnly),
        EmpField(&T::Fdes_caracterizacao, "des_caracterizacao", "desCaracterizacao", W::ReadOnly),
        EmpField(&T::Fid_obra, "id_obra", "idObra", W::NullBelow1),
        EmpField(&T::Fid_despesa, "id_despesa", "idDespesa", W::NullBelow1),
        EmpField(&T::Fid_convenio, "id_convenio", "idConvenio", W::NullBelow1),
        EmpField(&T::Ftdes_descricao, "tdes_descricao", "tdesDescricao", W::ReadOnly),
        EmpField(&T::Fsub_descricao, "sub_descricao", "subDescricao", W::ReadOnly),
        EmpField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo", W::ReadOnly),
        EmpField(&T::Fid_remessa, "id_remessa", "idRemessa", W::ReadOnly),
        EmpField(&T::Fcpf_cnpj, "cpf_cnpj", "cpfCnpj", W::ReadOnly),
        EmpField(&T::Forgao_unidade, "orgao_unidade", "orgaoUnidade", W::ReadOnly)};
    return columns;
}

std::shared_ptr<TConEmpenhoRestosDetalhe> TConEmpenhoRestosDetalhe::FromJson(const TJson& AJson) {
    auto d = JsonToModel<TConEmpenhoRestosDetalhe>(AJson);
    d->Femp_data = TLiquidationDates::Cleaned(d->Femp_data);
    d->Femp_data_conv = TLiquidationDates::Cleaned(d->Femp_data_conv);
    d->FempenhoRestosFonte = TEmpJson::Items<TConEmpenhoRestosFonte>(
        AJson, "empenhoRestosFonte",
        [](const TJson& A) { return JsonToModel<TConEmpenhoRestosFonte>(A); });
    d->FempenhoPrevPag = TEmpJson::Items<TConPrevpagRestos>(
        AJson, "empenhoPrevPag", [](const TJson& A) {
            auto forecast = JsonToModel<TConPrevpagRestos>(A);
            forecast->Fprev_data = TLiquidationDates::Cleaned(forecast->Fprev_data);
            return forecast;
        });
    const auto text = [&AJson](const char* AMember) {
        const auto it = AJson.find(AMember);
        return it != AJson.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    d->Ftce_descricao = text("tceDescricao");
    d->Fmlic_descricao = text("mlicDescricao");
    d->Fobra_descricao = text("obraDescricao");
    return d;
}

TJson TConEmpenhoRestosDetalhe::Marshal() const {
    TJson json = TConEmpenhoRestos::Marshal();
    json["paginacao"] = Fpaginacao.Marshal();
    json["empenhoRestosFonte"] = TEmpJson::Array(FempenhoRestosFonte);
    json["empenhoPrevPag"] = TEmpJson::Array(FempenhoPrevPag);
    json["tceDescricao"] = Ftce_descricao;
    json["mlicDescricao"] = Fmlic_descricao;
    json["obraDescricao"] = Fobra_descricao;
    return json;
}
