#include "domain/payments/ValidaContrapartidaDespesaDAO.hpp"

#include <string>

#include "domain/commitments/NoteHeaders.hpp"
#include "domain/document_flow/PaymentSide.hpp"
#include "domain/liquidation/ConAdiantamentoDAO.hpp"
#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "server/core/ReportParams.hpp"
#include "server/http/HorseRequest.hpp"

namespace ValidaContrapartidaDespesaDAODetail {

constexpr const char* kProcedure = "VALIDA_CONTRAPARTIDA_DESPESA";

// The payment's own counterpart: the first four parameters, the rest keep their defaults.
constexpr const char* kPaymentCall =
    "VALIDA_CONTRAPARTIDA_DESPESA(:LVR_RAZAO, :EXERCICIO, :ENTIDADE, :OP_NUMERO)";

using TPaymentSide::RouteInt;

// The payment note's parameters of the master row ARow: its financial journal entry, the
// exercise, its entity and, from 2014 on, its order number (null before: the whole entry).
TEmpRecords::TQuery PaymentQuery(const TReportParams& Aparams, TClientDataSet& ARow,
                                 std::string ASql) {
    const TEmpNote::THeaders headers = TEmpNote::Required(Aparams);
    TEmpRecords::TQuery query;
    query.Sql = std::move(ASql);
    query.Values.Set("LVR_RAZAO", TEmpNote::RowInt(ARow, "LVR_RAZAO_FINANCEIRO"));
    query.Values.Set("EXERCICIO", headers.Exercicio);
    query.Values.Set("ENTIDADE", TEmpNote::RowInt(ARow, "ENT_CODIGO"));
    query.Values.Set("OP_NUMERO", headers.Exercicio < 2014
                                      ? TFieldValue()
                                      : TFieldValue(TEmpNote::RowInt(ARow, "NUMERO_OP")));
    return query;
}

// The procedure's columns for the route's values, as a select the list reads as a derived
// table; its parameters are added to AValues.
std::string SQLBase(THorseRequest& Req, TLibFunctionsDatabase::TBoundValues& AValues) {
    // Every value is read before the statement is built: a bad one never reaches the database.
    const int lvrRazao = RouteInt(Req, "lvrRazaoFinanceiro");
    const int exeAno = RouteInt(Req, "exeAno");
    const int entCodigo = RouteInt(Req, "entCodigo");
    const int opNumero = RouteInt(Req, "opNumero");
    const std::string anulacao = Req.Param("anulacao");
    const int panuNumero = RouteInt(Req, "panuNumero");
    std::string columns;
    for (const TModelField& field : TValidaContrapartidaDespesa::ModelTable().Fields)
        columns += (columns.empty() ? " " : ", ") + TAscii::Upper(field.Column);
    return "SELECT" + columns + " FROM " + kProcedure + "(" + AValues.Set("VCD_LVR", lvrRazao) +
           ", " + AValues.Set("VCD_EXE", exeAno) + ", " + AValues.Set("VCD_ENT", entCodigo) + ", " +
           AValues.Set("VCD_OP", opNumero) + ", " + AValues.Set("VCD_ANULACAO", anulacao) + ", " +
           AValues.Set("VCD_PANU", panuNumero) + ")";
}

}  // namespace ValidaContrapartidaDespesaDAODetail

const TModelTable& TValidaContrapartidaDespesa::ModelTable() {
    using T = TValidaContrapartidaDespesa;
    static const TModelTable table = MakeModelTable<T>(
        "TValidaContrapartidaDespesa", std::nullopt, std::nullopt,
        {JsonField(&T::Fcod_conta, "cod_conta", "codConta"),
         JsonField(&T::Fpcasp_codigo, "pcasp_codigo", "pcaspCodigo"),
         JsonField(&T::Fcod_reduzido, "cod_reduzido", "codReduzido"),
         JsonField(&T::Ftce_tipo_conta, "tce_tipo_conta", "tceTipoConta"),
         JsonField(&T::Flvr_financeiro_retencao, "lvr_financeiro_retencao",
                   "lvrFinanceiroRetencao"),
         JsonField(&T::Flivro_financerio, "livro_financerio", "livroFinancerio"),
         JsonField(&T::Fconta_receita, "conta_receita", "contaReceita"),
         JsonField(&T::Fesprc_codigo, "esprc_codigo", "esprcCodigo"),
         JsonField(&T::Fcredor_contaextra, "credor_contaextra", "credorContaextra"),
         JsonField(&T::Fc1, "c1", "c1"),
         JsonField(&T::Fc2, "c2", "c2"),
         JsonField(&T::Fc3, "c3", "c3"),
         JsonField(&T::Fc4, "c4", "c4"),
         JsonField(&T::Fdescricao, "descricao", "descricao"),
         JsonField(&T::Fcodigo_doc, "codigo_doc", "codigoDoc"),
         JsonField(&T::Fcodigo_formatado, "codigo_formatado", "codigoFormatado"),
         JsonField(&T::Fdescricao_doc, "descricao_doc", "descricaoDoc"),
         JsonField(&T::Fncheque, "ncheque", "ncheque"),
         JsonField(&T::Fvalor_lancamento, "valor_lancamento", "valorLancamento"),
         JsonField(&T::Ftotal, "total", "total"),
         JsonField(&T::Fccl_nlanc, "ccl_nlanc", "cclNlanc"),
         JsonField(&T::Fccl_historico, "ccl_historico", "cclHistorico"),
         JsonField(&T::Fcod_funcionario, "cod_funcionario", "codFuncionario"),
         JsonField(&T::Ffuncionario, "funcionario", "funcionario"),
         JsonField(&T::Fassinatura1, "assinatura1", "assinatura1"),
         JsonField(&T::Fcargo1, "cargo1", "cargo1"),
         JsonField(&T::Fassinatura2, "assinatura2", "assinatura2"),
         JsonField(&T::Fcargo2, "cargo2", "cargo2"),
         JsonField(&T::Fnum_dam, "num_dam", "numDam"),
         JsonField(&T::Fcc_credor, "cc_credor", "ccCredor"),
         JsonField(&T::Fconta_credor, "conta_credor", "contaCredor"),
         JsonField(&T::Fdoc_tipodocumento, "doc_tipodocumento", "docTipodocumento"),
         JsonField(&T::Frec_prev_orig_recurso, "rec_prev_orig_recurso", "recPrevOrigRecurso"),
         JsonField(&T::Frec_prev_ug, "rec_prev_ug", "recPrevUg"),
         JsonField(&T::Frec_prev_tipo_ug, "rec_prev_tipo_ug", "recPrevTipoUg"),
         JsonField(&T::Fnm_entidade_ug, "nm_entidade_ug", "nmEntidadeUg"),
         JsonField(&T::Fnm_tipo_entidade, "nm_tipo_entidade", "nmTipoEntidade"),
         JsonField(&T::Fnm_tipo_recurso, "nm_tipo_recurso", "nmTipoRecurso"),
         JsonField(&T::Ffonte_recursos, "fonte_recursos", "fonteRecursos"),
         JsonField(&T::Fdesdobramento_fonte, "desdobramento_fonte", "desdobramentoFonte"),
         JsonField(&T::Ffonte_iduso, "fonte_iduso", "fonteIduso"),
         JsonField(&T::Fcdeventocontabil, "cdeventocontabil", "cdeventocontabil"),
         JsonField(&T::Fdescricao_evento, "descricao_evento", "descricaoEvento"),
         JsonField(&T::Fagencia, "agencia", "agencia"),
         JsonField(&T::Frec_nlanc, "rec_nlanc", "recNlanc"),
         JsonField(&T::Fpgto_numero, "pgto_numero", "pgtoNumero"),
         JsonField(&T::Ftipo_operacao, "tipo_operacao", "tipoOperacao"),
         JsonField(&T::Fdrgrp_codigo, "drgrp_codigo", "drgrpCodigo"),
         JsonField(&T::Fdresp_codigo, "dresp_codigo", "drespCodigo"),
         JsonField(&T::Fcoc_codigo, "coc_codigo", "cocCodigo"),
         JsonField(&T::Fcoc_descricao, "coc_descricao", "cocDescricao"),
         JsonField(&T::Fdestrec_codigo, "destrec_codigo", "destrecCodigo")});
    return table;
}

std::shared_ptr<TValidaContrapartidaDespesasList>
TvalidaContrapartidaDespesaDAO::getvalidaContrapartidaDespesa(THorseRequest& Req) {
    return getvalidaContrapartidaDespesa(Req, RequestQuery(Req));
}

std::shared_ptr<TValidaContrapartidaDespesasList>
TvalidaContrapartidaDespesaDAO::getvalidaContrapartidaDespesa(THorseRequest& Req,
                                                              const TQueryDict& AFilter) {
    using namespace ValidaContrapartidaDespesaDAODetail;
    TLibFunctionsDatabase::TBoundValues scope;
    const std::string base = SQLBase(Req, scope);
    return TEmpRecords::List<TValidaContrapartidaDespesa>(
        Req, AFilter, FConnection, base, kValidaContrapartidaDespesasMember, std::move(scope), {},
        TLiqDocumento::Paged(Req));
}

TEmpRecords::TQuery TvalidaContrapartidaDespesaDAO::getValidaContrapartidaDespesaReport(
    const TReportParams& Aparams, TClientDataSet& ARow) {
    const TEmpNote::THeaders headers = TEmpNote::Required(Aparams);
    TEmpRecords::TQuery query;
    query.Sql =
        "SELECT COD_REDUZIDO, COD_CONTA, DESCRICAO, DESCRICAO_DOC, NCHEQUE,"
        " SUM(VALOR_LANCAMENTO) AS VALOR_LANCAMENTO"
        " FROM VALIDA_CONTRAPARTIDA_DESPESA(:COD_LANC, :EXERCICIO, :ENTIDADE, :OP_NUMERO, 'A',"
        " :PANU_NUMERO)"
        " GROUP BY COD_REDUZIDO, COD_CONTA, DESCRICAO, DESCRICAO_DOC, NCHEQUE";
    query.Values.Set("COD_LANC", TEmpNote::RowInt(ARow, "COD_LANC"));
    query.Values.Set("EXERCICIO", headers.Exercicio);
    query.Values.Set("ENTIDADE", headers.Entidade);
    query.Values.Set("OP_NUMERO", TEmpNote::RowInt(ARow, "OP_NUMERO"));
    query.Values.Set("PANU_NUMERO", TEmpNote::RowInt(ARow, "PANU_NUMERO"));
    return query;
}

TEmpRecords::TQuery TvalidaContrapartidaDespesaDAO::getDadosFinanceiroReport(
    const TReportParams& Aparams, TClientDataSet& ARow) {
    using namespace ValidaContrapartidaDespesaDAODetail;
    return PaymentQuery(
        Aparams, ARow,
        std::string("SELECT COD_REDUZIDO, COD_CONTA, COALESCE(AGENCIA, '') || '-' || DESCRICAO"
                    " AS DESCRICAO, DESCRICAO_DOC, NCHEQUE, FUNCIONARIO,"
                    " SUM(VALOR_LANCAMENTO) AS VALOR_LANCAMENTO FROM ") +
            kPaymentCall +
            " WHERE C2 = '01' "
            "     AND C3 = '01' "
            " GROUP BY COD_REDUZIDO, COD_CONTA, DESCRICAO, DESCRICAO_DOC, NCHEQUE, AGENCIA,"
            " FUNCIONARIO");
}

TEmpRecords::TQuery TvalidaContrapartidaDespesaDAO::getDadosConsignacaoReport(
    const TReportParams& Aparams, TClientDataSet& ARow) {
    using namespace ValidaContrapartidaDespesaDAODetail;
    return PaymentQuery(Aparams, ARow,
                        std::string("SELECT * FROM ") + kPaymentCall +
                            " WHERE (C1 = '2' AND C2 = '04')"
                            " OR (C1 = '2' AND C2 = '02' AND C3 = '03' AND C4 IN ('01', '02'))"
                            " OR (C1 = '2' AND C2 = '01' AND C3 = '02')");
}

TEmpRecords::TQuery TvalidaContrapartidaDespesaDAO::getDadosFonteRecReport(
    const TReportParams& Aparams, TClientDataSet& ARow) {
    using namespace ValidaContrapartidaDespesaDAODetail;
    TEmpRecords::TQuery query = PaymentQuery(
        Aparams, ARow,
        std::string("SELECT F.FONTE_IDUSO || F.FONTE_RECURSOS AS FONTE_RECURSOS,"
                    " F.DESDOBRAMENTO_FONTE, D.DESCRICAO,"
                    " SUM(F.VALOR_LANCAMENTO) AS VALOR_LANCAMENTO FROM ") +
            kPaymentCall +
            " F JOIN TBO_DESDOBRAMENTO_FONTE D ON (F.DESDOBRAMENTO_FONTE = D.CODIGO"
            " AND D.EXE_ANO = :EXERCICIO AND D.VERSAO_ESTADO = :VERSAO)"
            " GROUP BY F.FONTE_IDUSO, F.FONTE_RECURSOS, F.DESDOBRAMENTO_FONTE, D.DESCRICAO");
    query.Values.Set("VERSAO", TLibFunctions::getVersaoEstado());
    return query;
}
