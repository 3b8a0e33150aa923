#include "domain/registries/ConEmpenhoCredorDAO.hpp"

#include <cstdint>
#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Filters.hpp"
#include "framework/StrictNumber.hpp"

const TModelTable& TConEmpenhoCredor::ModelTable() {
    using T = TConEmpenhoCredor;
    static const TModelTable table = MakeModelTable<T>(
        "TConEmpenhoCredor", std::nullopt, std::nullopt,
        {JsonField(&T::Fnro_licitacao, "nro_licitacao", "nroLicitacao"),
         JsonField(&T::Fhistorico, "historico", "historico"),
         JsonField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo"),
         JsonField(&T::Fdata_pagamento, "data_pagamento", "dataPagamento"),
         JsonField(&T::Fdata_maxima, "data_maxima", "dataMaxima"),
         JsonField(&T::Femp_n_empenho_restos, "emp_n_empenho_restos", "empNEmpenhoRestos"),
         JsonField(&T::Fvalor, "valor", "valor"),
         JsonField(&T::Fnempenho, "nempenho", "nempenho"),
         JsonField(&T::Ffonte_recursos, "fonte_recursos", "fonteRecursos"),
         JsonField(&T::Ffonte_stn, "fonte_stn", "fonteStn"),
         JsonField(&T::Fvalor_anul, "valor_anul", "valorAnul"),
         JsonField(&T::Fvalor_pago, "valor_pago", "valorPago"),
         JsonField(&T::Fmes, "mes", "mes"),
         JsonField(&T::Fdotacao, "dotacao", "dotacao"),
         JsonField(&T::Fcodcredor, "codcredor", "codcredor"),
         JsonField(&T::Fdata_minima, "data_minima", "dataMinima"),
         JsonField(&T::Fnliquidacao, "nliquidacao", "nliquidacao"),
         JsonField(&T::Femp_ano, "emp_ano", "empAno"),
         JsonField(&T::Fdes_codreduzido, "des_codreduzido", "desCodreduzido"),
         JsonField(&T::Fnumero_contrato, "numero_contrato", "numeroContrato"),
         Field(&T::Fliq_data, "liq_data", "liqData", fstDate),
         JsonField(&T::Fdesdobramento_fonte, "desdobramento_fonte", "desdobramentoFonte"),
         JsonField(&T::Fcredor, "credor", "credor"),
         JsonField(&T::Fccl_numero, "ccl_numero", "cclNumero"),
         JsonField(&T::Fdia, "dia", "dia"),
         JsonField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo"),
         JsonField(&T::Ffonte, "fonte", "fonte"),
         JsonField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo"),
         JsonField(&T::Femp_data, "emp_data", "empData"),
         JsonField(&T::Fmlic_descricao, "mlic_descricao", "mlicDescricao"),
         JsonField(&T::Femp_mod_licitacao, "emp_mod_licitacao", "empModLicitacao"),
         JsonField(&T::Ffonte_descricao, "fonte_descricao", "fonteDescricao"),
         JsonField(&T::Fdresp_descricao, "dresp_descricao", "drespDescricao"),
         JsonField(&T::Fdestrec_descricao, "destrec_descricao", "destrecDescricao"),
         JsonField(&T::Fdesc_desdobramento, "desc_desdobramento", "descDesdobramento"),
         JsonField(&T::Femp_cdlicitacao, "emp_cdlicitacao", "empCdlicitacao"),
         JsonField(&T::Fcdcontrato_licit, "cdcontrato_licit", "cdcontratoLicit"),
         JsonField(&T::Fid_empenho, "id_empenho", "idEmpenho"),
         JsonField(&T::Fid_empenho_fonte, "id_empenho_fonte", "idEmpenhoFonte"),
         JsonField(&T::Fid_contrato, "id_contrato", "idContrato"),
         JsonField(&T::Fdes_caracterizacao, "des_caracterizacao", "desCaracterizacao"),
         JsonField(&T::Fvalor_apagar, "valor_apagar", "valorApagar"),
         JsonField(&T::Fvalor_liquidado, "valor_liquidado", "valorLiquidado"),
         JsonField(&T::Fid_liquidacao, "id_liquidacao", "idLiquidacao"),
         JsonField(&T::Ftipo_empenho, "tipo_empenho", "tipoEmpenho"),
         JsonField(&T::Fvalor_empenhado, "valor_empenhado", "valorEmpenhado"),
         JsonField(&T::Femp_pago, "emp_pago", "empPago"),
         JsonField(&T::Forg_descricao, "org_descricao", "orgDescricao"),
         JsonField(&T::Forgao_unidade, "orgao_unidade", "orgaoUnidade"),
         JsonField(&T::Fid_obra, "id_obra", "idObra"),
         JsonField(&T::Fcfg_rescisao, "cfg_rescisao", "cfgRescisao"),
         JsonField(&T::Fcfg_recibo_servidor, "cfg_recibo_servidor", "cfgReciboServidor"),
         JsonField(&T::Fcfg_recibo_eventual, "cfg_recibo_eventual", "cfgReciboEventual"),
         JsonField(&T::Fcfg_diaria, "cfg_diaria", "cfgDiaria"),
         JsonField(&T::Fcfg_folha, "cfg_folha", "cfgFolha"),
         JsonField(&T::Fcfg_bilhete, "cfg_bilhete", "cfgBilhete"),
         JsonField(&T::Fcfg_itens, "cfg_itens", "cfgItens"),
         JsonField(&T::Fcfg_notafiscal, "cfg_notafiscal", "cfgNotafiscal"),
         JsonField(&T::Fcfg_elemento, "cfg_elemento", "cfgElemento"),
         JsonField(&T::Fcfg_emp_nrprocesso, "cfg_emp_nrprocesso", "cfgEmpNrprocesso"),
         JsonField(&T::Fcfg_emp_tipo_pessoal, "cfg_emp_tipo_pessoal", "cfgEmpTipoPessoal"),
         JsonField(&T::Fcfg_adiantamento, "cfg_adiantamento", "cfgAdiantamento"),
         JsonField(&T::Fsub_descricao, "sub_descricao", "subDescricao"),
         JsonField(&T::Fcfg_contribuinte_cprb, "cfg_contribuinte_cprb", "cfgContribuinteCprb"),
         JsonField(&T::Fcfg_produtor_rural, "cfg_produtor_rural", "cfgProdutorRural"),
         JsonField(&T::Fcfg_cre_pessoa, "cfg_cre_pessoa", "cfgCrePessoa"),
         JsonField(&T::Fcnpjcpf, "cnpjcpf", "cnpjcpf"),
         JsonField(&T::Fsub_elemento, "sub_elemento", "subElemento"),
         JsonField(&T::Forg_codigo, "org_codigo", "orgCodigo"),
         JsonField(&T::Fid_orgao, "id_orgao", "idOrgao"),
         JsonField(&T::Femp_tipo_empenho, "emp_tipo_empenho", "empTipoEmpenho"),
         JsonField(&T::Femp_disp_liquidado, "emp_disp_liquidado", "empDispLiquidado"),
         JsonField(&T::Fcdrequisicao, "cdrequisicao", "cdrequisicao"),
         JsonField(&T::Fcfg_ir, "cfg_ir", "cfgIr"),
         JsonField(&T::Fcfg_cre_agencia_reinf, "cfg_cre_agencia_reinf", "cfgCreAgenciaReinf"),
         JsonField(&T::Fcfg_itens_contrato, "cfg_itens_contrato", "cfgItensContrato"),
         JsonField(&T::Fid_categoria_contrato, "id_categoria_contrato", "idCategoriaContrato"),
         JsonField(&T::Fliq_data_controle, "liq_data_controle", "liqDataControle"),
         JsonField(&T::Femp_consumo_imediato, "emp_consumo_imediato", "empConsumoImediato"),
         JsonField(&T::Fid_remessa, "id_remessa", "idRemessa"),
         JsonField(&T::Fid_remessa_esfinge, "id_remessa_esfinge", "idRemessaEsfinge"),
         JsonField(&T::Fws_protocolo_esfinge, "ws_protocolo_esfinge", "wsProtocoloEsfinge"),
         JsonField(&T::Fremessa, "remessa", "remessa")});
    return table;
}

namespace ConEmpenhoCredorDAODetail {

// Every column of the procedure's rows that the model reads.
constexpr const char* kColumns =
    "NRO_LICITACAO, HISTORICO, DRESP_CODIGO, DATA_PAGAMENTO, DATA_MAXIMA, "
    "EMP_N_EMPENHO_RESTOS, VALOR, NEMPENHO, FONTE_RECURSOS, FONTE_STN, VALOR_ANUL, "
    "VALOR_PAGO, MES, DOTACAO, CODCREDOR, DATA_MINIMA, NLIQUIDACAO, EMP_ANO, "
    "DES_CODREDUZIDO, NUMERO_CONTRATO, LIQ_DATA, DESDOBRAMENTO_FONTE, CREDOR, "
    "CCL_NUMERO, DIA, DESTREC_CODIGO, FONTE, DRGRP_CODIGO, EMP_DATA, MLIC_DESCRICAO, "
    "EMP_MOD_LICITACAO, FONTE_DESCRICAO, DRESP_DESCRICAO, DESTREC_DESCRICAO, "
    "DESC_DESDOBRAMENTO, EMP_CDLICITACAO, CDCONTRATO_LICIT, ID_EMPENHO, "
    "ID_EMPENHO_FONTE, ID_CONTRATO, DES_CARACTERIZACAO, VALOR_APAGAR, "
    "VALOR_LIQUIDADO, ID_LIQUIDACAO, TIPO_EMPENHO, VALOR_EMPENHADO, EMP_PAGO, "
    "ORG_DESCRICAO, ORGAO_UNIDADE, ID_OBRA, CFG_RESCISAO, CFG_RECIBO_SERVIDOR, "
    "CFG_RECIBO_EVENTUAL, CFG_DIARIA, CFG_FOLHA, CFG_BILHETE, CFG_ITENS, "
    "CFG_NOTAFISCAL, CFG_ELEMENTO, CFG_EMP_NRPROCESSO, CFG_EMP_TIPO_PESSOAL, "
    "CFG_ADIANTAMENTO, SUB_DESCRICAO, CFG_CONTRIBUINTE_CPRB, CFG_PRODUTOR_RURAL, "
    "CFG_CRE_PESSOA, CNPJCPF, SUB_ELEMENTO, ORG_CODIGO, ID_ORGAO, EMP_TIPO_EMPENHO, "
    "EMP_DISP_LIQUIDADO, CDREQUISICAO, CFG_IR, CFG_CRE_AGENCIA_REINF, "
    "CFG_ITENS_CONTRATO, ID_CATEGORIA_CONTRATO, LIQ_DATA_CONTROLE, "
    "EMP_CONSUMO_IMEDIATO, ID_REMESSA, ID_REMESSA_ESFINGE, WS_PROTOCOLO_ESFINGE";

int Tag(const TLookupContext& AContext) {
    return AContext.ReportTag();
}

// A bound date of the period: null when absent; the client writes dates as pt-BR text.
TFieldValue PeriodDate(const TLookupContext& AContext, const char* AName) {
    const std::string text = TAscii::Trim(AContext.QueryValue(AName));
    if (text.empty())
        return TFieldValue();
    const auto date = TryStrToDate(text);
    if (!date)
        throw std::invalid_argument("Data inválida '" + text + "'");
    return TFieldValue(*date);
}

// " AND " and the filter-grammar condition of the query value AName on AColumn, when given.
std::string Condition(const TLookupContext& AContext, const char* AName, const char* AColumn) {
    const std::string value = TAscii::Trim(AContext.QueryValue(AName));
    if (value.empty())
        return {};
    return " AND " + TLibFunctionsDatabase::MakeFilter(AColumn, value, false, false);
}

TLookupSql Build(const TLookupContext& C) {
    const int tag = Tag(C);
    TLookupSql sql;
    sql.Values = {{"TAG", tag},
                  {"EXE_ANO", C.Dados.exercicio},
                  {"ENT_CODIGO", C.Dados.entidade},
                  {"DATA1", PeriodDate(C, "data1")},
                  {"DATA2", PeriodDate(C, "data2")}};
    sql.Source = std::string("SELECT ") + kColumns +
                 " FROM CON_EMPENHO_CREDOR(:TAG, :EXE_ANO, :ENT_CODIGO, :DATA1, :DATA2)"
                 " WHERE 1=1 " +
                 Condition(C, "empenhos", "NEMPENHO") + Condition(C, "credores", "CODCREDOR") +
                 Condition(C, "remessas", "ID_REMESSA");
    if (!C.QueryValue("esfinge").empty())
        sql.Source += " AND COALESCE(ID_REMESSA_ESFINGE,0) > 0";
    return sql;
}

const TLookupSpec kEmpenhoCredor{.Member = "conEmpenhoCredor",
                                 .DetailGuard = false,
                                 .CountKey = "NEMPENHO",
                                 .Build = Build};

}  // namespace ConEmpenhoCredorDAODetail

TLookupResult<TConEmpenhoCredor> TConEmpenhoCredorDAO::getConEmpenhoCredor(TRequestRef Req) {
    return ReadLookup<TConEmpenhoCredor>(ConEmpenhoCredorDAODetail::kEmpenhoCredor, Connection(),
                                         Req);
}
