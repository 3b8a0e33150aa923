/*
 * Runs two searches over the restos commitments, both returning rows of the same model. Each
 * public method hands ReadLookup a constant spec, the connection and the request; the spec's Build
 * function turns the request's context into SQL text plus the named values that its placeholders
 * need. The ordinary search leaves the selection to a database procedure, keyed by the tag. The
 * lot search wraps a larger query and narrows it with an optional period and optional filters.
 * ModelTable ties the column names of both result sets to the fields of the model, so a column
 * renamed in the SQL must be renamed there too.
 */
#include "domain/registries/ConEmpenhoRestosCredorDAO.hpp"

#include <cstdint>
#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Filters.hpp"
#include "framework/StrictNumber.hpp"

// Serves both searches, so it holds the union of their columns. The ordinary search delivers the
// liquidation number as LIQ_NUMERO (Fliq_numero), the lot search as NLIQUIDACAO (Fnliquidacao),
// and each leaves the other field at kNullInt.
const TModelTable& TConEmpenhoRestosCredor::ModelTable() {
    using T = TConEmpenhoRestosCredor;
    // A function-local static: built on the first call and shared by the later ones. Each entry
    // gives the member, the column name and the JSON name, and the column name matches the SQL's
    // apart from case. Fliq_data is the one entry declared through Field with fstDate; the other
    // date columns, such as data_pagamento, go through JsonField like plain text.
    static const TModelTable table = MakeModelTable<T>(
        "TConEmpenhoRestosCredor", std::nullopt, std::nullopt,
        {JsonField(&T::Fcdcontrato_licit, "cdcontrato_licit", "cdcontratoLicit"),
         JsonField(&T::Fcfg_contribuinte_cprb, "cfg_contribuinte_cprb", "cfgContribuinteCprb"),
         JsonField(&T::Fcfg_cre_pessoa, "cfg_cre_pessoa", "cfgCrePessoa"),
         JsonField(&T::Fcfg_elemento, "cfg_elemento", "cfgElemento"),
         JsonField(&T::Fcfg_emp_nrprocesso, "cfg_emp_nrprocesso", "cfgEmpNrprocesso"),
         JsonField(&T::Fcfg_emp_tipo_pessoal, "cfg_emp_tipo_pessoal", "cfgEmpTipoPessoal"),
         JsonField(&T::Fcfg_itens, "cfg_itens", "cfgItens"),
         JsonField(&T::Fcfg_notafiscal, "cfg_notafiscal", "cfgNotafiscal"),
         JsonField(&T::Fcfg_produtor_rural, "cfg_produtor_rural", "cfgProdutorRural"),
         JsonField(&T::Fcnpjcpf, "cnpjcpf", "cnpjcpf"),
         JsonField(&T::Fcodcredor, "codcredor", "codcredor"),
         JsonField(&T::Fcredor, "credor", "credor"),
         JsonField(&T::Fdesc_desdobramento, "desc_desdobramento", "descDesdobramento"),
         JsonField(&T::Fdesdobramento_fonte, "desdobramento_fonte", "desdobramentoFonte"),
         JsonField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo"),
         JsonField(&T::Fdestrec_descricao, "destrec_descricao", "destrecDescricao"),
         JsonField(&T::Fdes_codreduzido, "des_codreduzido", "desCodreduzido"),
         JsonField(&T::Fdia, "dia", "dia"),
         JsonField(&T::Fdotacao, "dotacao", "dotacao"),
         JsonField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo"),
         JsonField(&T::Fdresp_descricao, "dresp_descricao", "drespDescricao"),
         JsonField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo"),
         JsonField(&T::Femp_ano, "emp_ano", "empAno"),
         JsonField(&T::Femp_cdlicitacao, "emp_cdlicitacao", "empCdlicitacao"),
         JsonField(&T::Femp_data, "emp_data", "empData"),
         JsonField(&T::Femp_mod_licitacao, "emp_mod_licitacao", "empModLicitacao"),
         JsonField(&T::Femp_pago, "emp_pago", "empPago"),
         JsonField(&T::Ffonte, "fonte", "fonte"),
         JsonField(&T::Ffonte_descricao, "fonte_descricao", "fonteDescricao"),
         JsonField(&T::Ffonte_recursos, "fonte_recursos", "fonteRecursos"),
         JsonField(&T::Ffonte_stn, "fonte_stn", "fonteStn"),
         JsonField(&T::Fhistorico, "historico", "historico"),
         JsonField(&T::Fid_contrato, "id_contrato", "idContrato"),
         JsonField(&T::Fid_empenho, "id_empenho", "idEmpenho"),
         JsonField(&T::Fid_empenho_fonte, "id_empenho_fonte", "idEmpenhoFonte"),
         JsonField(&T::Fid_liquidacao, "id_liquidacao", "idLiquidacao"),
         JsonField(&T::Fid_obra, "id_obra", "idObra"),
         JsonField(&T::Fid_orgao, "id_orgao", "idOrgao"),
         JsonField(&T::Fliq_numero, "liq_numero", "liqNumero"),
         JsonField(&T::Fmes, "mes", "mes"),
         JsonField(&T::Fnempenho, "nempenho", "nempenho"),
         JsonField(&T::Fnro_licitacao, "nro_licitacao", "nroLicitacao"),
         JsonField(&T::Fnumero_contrato, "numero_contrato", "numeroContrato"),
         JsonField(&T::Forgao_unidade, "orgao_unidade", "orgaoUnidade"),
         JsonField(&T::Forg_codigo, "org_codigo", "orgCodigo"),
         JsonField(&T::Forg_descricao, "org_descricao", "orgDescricao"),
         JsonField(&T::Fsub_descricao, "sub_descricao", "subDescricao"),
         JsonField(&T::Fsub_elemento, "sub_elemento", "subElemento"),
         JsonField(&T::Ftipo_empenho, "tipo_empenho", "tipoEmpenho"),
         JsonField(&T::Fvalor, "valor", "valor"),
         JsonField(&T::Fvalor_apagar, "valor_apagar", "valorApagar"),
         JsonField(&T::Fvalor_liquidado, "valor_liquidado", "valorLiquidado"),
         JsonField(&T::Fvalor_pago, "valor_pago", "valorPago"),
         Field(&T::Fliq_data, "liq_data", "liqData", fstDate),
         JsonField(&T::Femp_disponivel, "emp_disponivel", "empDisponivel"),
         JsonField(&T::Fpag_numero, "pag_numero", "pagNumero"),
         JsonField(&T::Fid_pagamento, "id_pagamento", "idPagamento"),
         JsonField(&T::Fcfg_ir, "cfg_ir", "cfgIr"),
         JsonField(&T::Fcfg_cre_agencia_reinf, "cfg_cre_agencia_reinf", "cfgCreAgenciaReinf"),
         JsonField(&T::Fcfg_itens_contrato, "cfg_itens_contrato", "cfgItensContrato"),
         JsonField(&T::Fid_categoria_contrato, "id_categoria_contrato", "idCategoriaContrato"),
         JsonField(&T::Femp_consumo_imediato, "emp_consumo_imediato", "empConsumoImediato"),
         JsonField(&T::Fdata_pagamento, "data_pagamento", "dataDagamento"),
         JsonField(&T::Fdata_maxima, "data_maxima", "dataMaxima"),
         JsonField(&T::Fdata_minima, "data_minima", "dataMinima"),
         JsonField(&T::Fnliquidacao, "nliquidacao", "nliquidacao"),
         JsonField(&T::Fremessa, "remessa", "remessa"),
         JsonField(&T::Fccl_numero, "ccl_numero", "cclNumero")});
    return table;
}

namespace ConEmpenhoRestosCredorDAODetail {

// The columns of the procedure's rows that the ordinary search reads.
constexpr const char* kColumns =
    "CDCONTRATO_LICIT, CFG_CONTRIBUINTE_CPRB, CFG_CRE_PESSOA, CFG_ELEMENTO, "
    "CFG_EMP_NRPROCESSO, CFG_EMP_TIPO_PESSOAL, CFG_ITENS, CFG_NOTAFISCAL, "
    "CFG_PRODUTOR_RURAL, CNPJCPF, CODCREDOR, CREDOR, DESC_DESDOBRAMENTO, "
    "DESDOBRAMENTO_FONTE, DESTREC_CODIGO, DESTREC_DESCRICAO, DES_CODREDUZIDO, DIA, DOTACAO, "
    "DRESP_CODIGO, DRESP_DESCRICAO, DRGRP_CODIGO, EMP_ANO, EMP_CDLICITACAO, EMP_DATA, "
    "EMP_MOD_LICITACAO, EMP_PAGO, FONTE, FONTE_DESCRICAO, FONTE_RECURSOS, FONTE_STN, "
    "HISTORICO, ID_CONTRATO, ID_EMPENHO, ID_EMPENHO_FONTE, ID_LIQUIDACAO, ID_OBRA, ID_ORGAO, "
    "LIQ_NUMERO, MES, NEMPENHO, NRO_LICITACAO, NUMERO_CONTRATO, ORGAO_UNIDADE, ORG_CODIGO, "
    "ORG_DESCRICAO, SUB_DESCRICAO, SUB_ELEMENTO, TIPO_EMPENHO, VALOR, VALOR_APAGAR, "
    "VALOR_LIQUIDADO, VALOR_PAGO, LIQ_DATA, EMP_DISPONIVEL, PAG_NUMERO, ID_PAGAMENTO, "
    "CFG_IR, CFG_CRE_AGENCIA_REINF, CFG_ITENS_CONTRATO, ID_CATEGORIA_CONTRATO, "
    "EMP_CONSUMO_IMEDIATO";

// The lot search: each liquidation of the exercise's restos commitments whose value is not
// zero at two decimals (one row per row of SP_CON_PAGAMENTO_RES_LIQUIDACAO), with the
// commitment's funding source and creditor. The outer level carries A's use code and source
// code once more as FONTE, and leaves the creditor code out (the lots filter on it only).
constexpr const char* kLoteInner =
    "SELECT SP.EMP_N_EMPENHO AS NEMPENHO, SP.LIQ_NUMERO AS NLIQUIDACAO, SP.EMP_ANO AS EMP_ANO,"
    " ER.DES_DOTACAO_ELEMENTO || '.' ||"
    " COALESCE(ER.DES_SUBELEMENTO, ER.DES_C5, '00') AS DOTACAO,"
    " SP.LIQ_DATA AS LIQ_DATA, CC.CRE_CODIGO AS CODCREDOR, CC.CRE_NOME AS CREDOR,"
    " SP.LIQ_VALOR AS VALOR, SP.LIQ_HISTORICO AS HISTORICO,"
    " ER.DES_CODREDUZIDO AS DES_CODREDUZIDO, SP.IDUSO || SP.FONTE AS FONTE_RECURSOS,"
    " CAST(NULL AS VARCHAR(20)) AS FONTE_STN, ERF.DRESP_CODIGO AS DRESP_CODIGO,"
    " ERF.DRGRP_CODIGO AS DRGRP_CODIGO, ERF.DESTREC_CODIGO AS DESTREC_CODIGO,"
    " SP.DESDOBRAMENTO AS DESDOBRAMENTO_FONTE, SP.FONTE AS FONTE,"
    " SP.VALOR_N_PROCESSADO AS VALOR_N_PROCESSADO, SP.VALOR_PROCESSADO AS VALOR_PROCESSADO,"
    " SP.VALOR_PAGO AS VALOR_PAGO, SP.LIQ_PAG AS LIQ_PAG,"
    " SP.LIQ_VALOR AS VALOR_LIQUIDADO, SP.LIQ_VALOR AS VALOR_APAGAR,"
    // the size of the group of rows of one liquidation, not a sequence within it
    " RIGHT(ER.EMP_ANO, 2) || SP.EMP_N_EMPENHO || LPAD(COUNT(*) OVER (PARTITION BY"
    " SP.EMP_ANO, SP.EMP_N_EMPENHO, SP.LIQ_NUMERO), 2, '0') AS CCL_NUMERO,"
    " CAST(NULL AS DATE) AS DATA_MAXIMA, CAST(NULL AS DATE) AS DATA_MINIMA,"
    " CAST(NULL AS INTEGER) AS ID_CATEGORIA_CONTRATO,"
    " (SELECT MAX(PR.PAG_DATA) FROM CON_PAGAMENTO_RESTOS PR WHERE PR.ID_EMPENHO = ER.ID)"
    " AS DATA_PAGAMENTO,"
    " (SELECT FIRST 1 RBI.ID_REMESSA FROM CON_REMESSA_BANCO_ITENS RBI"
    " WHERE RBI.EMP_N_EMPENHO = ER.EMP_N_EMPENHO AND RBI.EXE_ANO = ER.EXE_ANO"
    " AND RBI.ENT_CODIGO = ER.ENT_CODIGO AND RBI.LIQ_NUMERO = SP.LIQ_NUMERO"
    " AND RBI.EMP_ANO = SP.EMP_ANO ORDER BY RBI.ID DESC) AS REMESSA,"
    " ER.ID AS ID_EMPENHO, COALESCE(SP.ID_LIQUIDACAO, 0) AS ID_LIQUIDACAO"
    " FROM CON_EMPENHO_RESTOS ER"
    " JOIN CON_EMPENHO_RESTOS_FONTE ERF ON ERF.ID_EMPENHO = ER.ID"
    " JOIN CON_CREDOR CC ON ER.CRE_CODIGO = CC.CRE_CODIGO"
    " CROSS JOIN SP_CON_PAGAMENTO_RES_LIQUIDACAO(ER.EXE_ANO, ER.ENT_CODIGO, ER.EMP_N_EMPENHO,"
    " ER.EMP_ANO) SP"
    " WHERE ER.EXE_ANO = :EXE_ANO AND ER.ENT_CODIGO = :ENT_CODIGO"
    " AND CAST(SP.LIQ_VALOR AS NUMERIC(18, 2)) <> 0"
    " ORDER BY SP.LIQ_NUMERO";

// Reads from the inner query as A, because the WHERE of the outer level can then use computed
// aliases such as REMESSA. The inner window count also runs before the outer filters, so they
// don't change CCL_NUMERO: commitment 45 of 2023 with two rows for the liquidation gives "23",
// "45" and "02", that is "234502", whatever the filters leave. Columns not listed here, such as
// VALOR_PAGO and LIQ_PAG, stop at the inner level.
constexpr const char* kLoteColumns =
    "A.NEMPENHO, A.NLIQUIDACAO, A.EMP_ANO, A.DOTACAO, A.LIQ_DATA, A.CREDOR, A.VALOR,"
    " A.HISTORICO, A.DES_CODREDUZIDO, A.FONTE_RECURSOS, A.FONTE_STN, A.DRESP_CODIGO,"
    " A.DRGRP_CODIGO, A.DESTREC_CODIGO, A.DESDOBRAMENTO_FONTE, A.FONTE_RECURSOS AS FONTE,"
    " A.CCL_NUMERO, A.DATA_MAXIMA, A.DATA_MINIMA, A.DATA_PAGAMENTO, A.ID_CATEGORIA_CONTRATO,"
    " A.REMESSA, A.ID_EMPENHO, A.ID_LIQUIDACAO, A.VALOR_LIQUIDADO, A.VALOR_APAGAR";

// The selection code of the ordinary search; the lot search doesn't call this and works without a
// tag.
int Tag(const TLookupContext& AContext) {
    return AContext.ReportTag();
}

// A bound of the liquidation date: null when absent; the client writes dates as pt-BR text.
TFieldValue PeriodDate(const std::string& AText) {
    // The caller has already trimmed the text, so a bound made only of blanks arrives here empty
    // and becomes null as well.
    if (AText.empty())
        return TFieldValue();
    // TryStrToDate reports unreadable text through an empty result, which lets the error quote
    // what was typed: "abc" gives "Data inválida 'abc'".
    const auto date = TryStrToDate(AText);
    if (!date)
        throw std::invalid_argument("Data inválida '" + AText + "'");
    // Bound as a date value rather than as text, so the database doesn't have to interpret the
    // pt-BR day and month order.
    return TFieldValue(*date);
}

// " AND " and the filter-grammar condition of the query value AName on AColumn, when given.
std::string Condition(const TLookupContext& AContext, const char* AName, const char* AColumn) {
    // Trimmed first, so a parameter holding only blanks counts as not given and adds no condition.
    const std::string value = TAscii::Trim(AContext.QueryValue(AName));
    if (value.empty())
        return {};
    // The leading " AND " needs a WHERE that already has a condition before it. The result is
    // finished SQL text, so a filter adds no entry to the statement's Values. AColumn must be a
    // column of the derived table A, since the text is appended at the outer level.
    return " AND " + TLibFunctionsDatabase::MakeFilter(AColumn, value, true, false);
}

// The procedure takes tag, exercise and entity by position, and the three named values fill those
// places. Period and filter parameters of the request aren't read here and have no effect on this
// SQL. To return one more column, add it to kColumns, to the model and to ModelTable.
TLookupSql BuildOrdinary(const TLookupContext& C) {
    const int tag = Tag(C);
    return TLookupSql{
        .Source = std::string("SELECT ") + kColumns +
                  " FROM CON_EMPENHO_RESTOS_CREDOR(:TAG, :EXE_ANO, :ENT_CODIGO)",
        .Values = {{"TAG", tag}, {"EXE_ANO", C.Dados.exercicio}, {"ENT_CODIGO", C.Dados.entidade}}};
}

// Starts from the whole exercise of the entity and appends conditions in step with their values.
// The period texts are read first because their presence decides whether the date condition exists
// at all.
TLookupSql BuildLote(const TLookupContext& C) {
    const std::string data1 = TAscii::Trim(C.QueryValue("data1"));
    const std::string data2 = TAscii::Trim(C.QueryValue("data2"));
    TLookupSql sql;
    // Both placeholders sit inside kLoteInner, so these two values are needed whichever conditions
    // follow.
    sql.Values = {{"EXE_ANO", C.Dados.exercicio}, {"ENT_CODIGO", C.Dados.entidade}};
    // WHERE 1=1 is true for every row; it is there so that each later condition can simply begin
    // with " AND ", whether none, one or all of them are appended.
    sql.Source = std::string("SELECT ") + kLoteColumns + " FROM (" + kLoteInner + ") A WHERE 1=1 ";
    // With both texts empty the condition is left out and rows of any date pass, those without a
    // date included. With 01/03/2024 and 31/03/2024, both ends count: a liquidation of 31/03
    // passes, one of 02/04 doesn't unless its number is 0. The parentheses keep the OR from
    // spreading over the filters appended afterwards.
    if (!data1.empty() || !data2.empty()) {
        // An open bound compares with null: only the rows of liquidation 0 pass then.
        sql.Source += " AND (A.LIQ_DATA BETWEEN :DATA1 AND :DATA2 OR A.NLIQUIDACAO = 0)";
        // Both values are added together, even when one text is empty, because the condition above
        // always contains both placeholders. An unreadable date throws here, before the statement
        // is returned.
        sql.Values.emplace_back("DATA1", PeriodDate(data1));
        sql.Values.emplace_back("DATA2", PeriodDate(data2));
    }
    // The filters combine with AND, with each other and with the period. REMESSA holds only the
    // latest remittance of the liquidation, by highest item ID: with item 10 in remittance 3 and
    // item 14 in remittance 5 the row carries 5, so a filter on 3 doesn't find it.
    sql.Source += Condition(C, "empenhos", "A.NEMPENHO") + Condition(C, "credores", "A.CODCREDOR") +
                  Condition(C, "remessas", "A.REMESSA");
    return sql;
}

// Differs from kLote only in its Build function. CountKey names a result column, so the NEMPENHO
// alias must stay in kColumns and in kLoteColumns for the two specs to hold.
const TLookupSpec kOrdinary{.Member = "conEmpenhoRestosCredors",
                            .DetailGuard = false,
                            .CountKey = "NEMPENHO",
                            .Build = BuildOrdinary};

// Can be a shared constant because BuildLote takes all that varies from the context it is given
// and keeps nothing between requests.
const TLookupSpec kLote{.Member = "conEmpenhoRestosCredors",
                        .DetailGuard = false,
                        .CountKey = "NEMPENHO",
                        .Build = BuildLote};

}  // namespace ConEmpenhoRestosCredorDAODetail

// Returns the rows as the procedure gives them: the SQL adds no WHERE and no ORDER BY of its own,
// so a change of selection or order belongs in the procedure or in BuildOrdinary.
TLookupResult<TConEmpenhoRestosCredor> TConEmpenhoRestosCredorDAO::getConEmpenhoRestosCredor(
    TRequestRef Req) {
    return ReadLookup<TConEmpenhoRestosCredor>(ConEmpenhoRestosCredorDAODetail::kOrdinary,
                                               Connection(), Req);
}

// Fvalor, Fvalor_liquidado and Fvalor_apagar all come from LIQ_VALOR here and are equal in each
// row, while Fvalor_pago isn't selected and stays 0, also for a liquidation that was paid. Callers
// shouldn't read these fields as they would after the ordinary search.
TLookupResult<TConEmpenhoRestosCredor> TConEmpenhoRestosCredorDAO::getConEmpenhoRestosCredorLote(
    TRequestRef Req) {
    return ReadLookup<TConEmpenhoRestosCredor>(ConEmpenhoRestosCredorDAODetail::kLote, Connection(),
                                               Req);
}
