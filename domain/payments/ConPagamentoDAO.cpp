/*
 * Builds the SQL for payments of commitments and runs it on the connection it was given. The paged
 * list has one base query with two forms, the plain one and the one for payments that can still be
 * annulled. Both write methods meet in one helper and differ in the set of columns they pass.
 * Deletion takes two calls: ValidaExclusao collects the reasons against it, while DeleteRecordById
 * itself tests nothing but the protocol, so the first has to run before the second. The e-Sfinge
 * reads return a payment until setIdRemessa stamps it.
 */
#include "domain/payments/ConPagamentoDAO.hpp"

#include "domain/commitments/NoteHeaders.hpp"
#include "domain/creditors/CreditorValues.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/payments/PaymentRecords.hpp"
#include "framework/Ascii.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/PostingMonths.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/ReportParams.hpp"

namespace ConPagamentoDAODetail {

constexpr const char* kTable = "CON_PAGAMENTO";
constexpr const char* kNotFound = "Pagamento não encontrado.";

// The columns a lot writes: all but the inciso and its justification, which stay as stored.
const std::vector<TEmpColumn>& LotColumns() {
    // Built once, on the first call, by filtering the model's own list: a column added to
    // TConPagamento is written by lots too, unless it is excluded here.
    static const std::vector<TEmpColumn> columns = [] {
        std::vector<TEmpColumn> kept;
        // The comparison is by exact column name, so the two names must be spelled as Columns()
        // spells them; a name that differed in case would pass the filter and overwrite the stored
        // inciso.
        for (const TEmpColumn& column : TConPagamento::Columns())
            if (column.Line.Column != "id_tipo_inciso" &&
                column.Line.Column != "justificativa_inciso")
                kept.push_back(column);
        return kept;
    }();
    return columns;
}

using TDocumentFlow::FirstValue;
using TDocumentFlow::Opened;
using TDocumentFlow::RequiredQueryInt;

// Shared by the writes and by the deletion rules, so both act on the same table and report a
// missing payment with the same text.
const TPaymentRecords::TTable kPayments{kTable, "o pagamento", kNotFound,
                                        TPostedDocuments::Payment};

// The payment's columns with those of its order, commitment, creditor, appropriation, source
// and liquidation; :PG_UF is the installation's state.
std::string BaseQuery(bool AAnular) {
    // The joins are all inner: a payment without an order, or whose funding source has no row for
    // the exercise and the state :PG_UF, is left out of the list instead of showing blanks. A
    // commitment type other than 1, 2 or 3 gives a null TIPO_EMPENHO.
    std::string sql =
        "SELECT CO.OP_NUMERO, CP.EMP_N_EMPENHO, CP.PAG_NUMERO, CP.LIQ_NUMERO, CP.PAG_DATA,"
        " CP.ENT_CODIGO, CP.EXE_ANO, CP.PAG_HISTORICO, CP.PAG_VALOR, CP.PAG_MES, CP.PAG_DIA,"
        " CP.LVR_RAZAO_ORC, CP.LVR_RAZAO_FINANCEIRO, CP.LVR_RAZAO_PATR, CP.MES_ANULACAO,"
        " CP.DATA_ANULACAO, CP.PAG_VALOR_ANULADO, CP.PANU_MOTIVO, CP.LVR_RAZAO_ORC_ANU,"
        " CP.LVR_RAZAO_FIN_ANU, CP.LVR_RAZAO_PATR_ANU, CP.USUARIO, CP.DATAMOD,"
        " CP.CDEVENTOCONTABIL, CP.CDEVENTOCONTABIL_ANU, CP.NCLVR_LCTO, CP.NCLVR_LCTO_ANU,"
        " CP.LVR_RAZAO_RET, CP.PROTOCOLO, CP.PROTOCOLO_ANU, CP.NUM_LAUDO_MEDICAO,"
        " CP.DT_INICIO_LAUDO_MED, CP.DT_FIM_LAUDO_MED, CP.VALOR_LAUDO_MED, CP.TIPO_PAGAMENTO,"
        " CP.ID_EMPENHO, CP.ID_LVRDIARIO, CP.ID_LIQUIDACAO, CP.ID, CE.CRE_CODIGO, CC.CRE_NOME,"
        " TD.DES_CODREDUZIDO, TD.DES_CARACTERIZACAO,"
        " TD.DES_DOTACAO AS DOTACAO,"
        " TD.DES_ORGAO || '.' || TD.DES_UNIDADE AS ORG_UNIDADE, OG.ORG_DESCRICAO,"
        " CE.EMP_NUM_LICITACAO || '/' || CE.EMP_ANO_LICITACAO AS LICITACAO,"
        " CE.COD_CONTRATO || '/' || CE.ANO_CONTRATO AS CONTRATO,"
        " TD.FONTE_IDUSO || TD.FONTE_RECURSOS AS FONTE, FR.DESCRICAO AS FONTE_DESCRICAO,"
        " CAST(CASE CE.EMP_TIPO_EMPENHO WHEN 1 THEN 'Ordinário' WHEN 2 THEN 'Global'"
        " WHEN 3 THEN 'Estimativa' END AS VARCHAR(20)) AS TIPO_EMPENHO,"
        " CL.LIQ_VALOR_LIQUIDO, CL.LIQ_PAGO, CE.EMP_DISPONIVEL,"
        " COALESCE(CL.LIQ_PAGO, 0) AS EMP_PAGO,";
    // SALDO_DISPONIVEL has two meanings. In the annulment form it is what is left of this payment;
    // in the plain form it is what the liquidation still owes, repeated on each of its payments:
    // with 1000 liquidated and 600 paid, every payment of that liquidation shows 400.
    sql += AAnular ? " CPF.SALDO_DISPONIVEL,"
                   : " COALESCE(CL.LIQ_VALOR_LIQUIDO, 0) - COALESCE(CL.LIQ_PAGO, 0)"
                     " AS SALDO_DISPONIVEL,";
    sql +=
        " CP.ID_TIPO_INCISO, CP.JUSTIFICATIVA_INCISO, CP.ID_REMESSA"
        " FROM CON_PAGAMENTO CP"
        " JOIN CON_LIQUIDACAO CL ON (CP.ID_LIQUIDACAO = CL.ID)"
        " JOIN CON_EMPENHO CE ON (CL.ID_EMPENHO = CE.ID)"
        " JOIN CON_CREDOR CC ON (CE.CRE_CODIGO = CC.CRE_CODIGO)"
        " JOIN TBO_DESPESA TD ON (CE.ID_DESPESA = TD.ID)"
        " JOIN TBO_FONTE_RECURSOS FR ON (TD.EXE_ANO = FR.EXE_ANO"
        " AND TD.FONTE_RECURSOS = FR.CODIGO AND FR.VERSAO_ESTADO = :PG_UF)"
        " JOIN TBO_ORGAO OG ON (TD.ID_ORGAO = OG.ID)"
        " JOIN CON_OP CO ON (CP.ID_OP = CO.ID)";
    // The inner join doubles as the filter. Source rows of 700 and 300 with 250 annulled leave 750
    // and the payment is listed; with 1000 annulled the sum is 0, HAVING drops the group and the
    // payment disappears from the list.
    if (AAnular)
        // What is left to annul of each payment: its source rows less its annulments.
        sql +=
            " JOIN (SELECT X.ID_PAGAMENTO, SUM(X.VALOR) AS SALDO_DISPONIVEL FROM ("
            "SELECT F.ID_PAGAMENTO, F.VALOR FROM CON_PAGAMENTO_FONTE F"
            " WHERE F.EXE_ANO = :PG_EXE AND F.ENT_CODIGO = :PG_ENT"
            " UNION ALL "
            "SELECT CPA.ID_PAGAMENTO, -COALESCE(CPAF.ANULADO, 0) FROM CON_PAGAMENTO_ANUL CPA"
            " JOIN CON_PAGAMENTO_ANUL_FONTE CPAF ON (CPA.ID = CPAF.ID_PAGAMENTOANU)"
            " WHERE CPA.EXE_ANO = :PG_EXE AND CPA.ENT_CODIGO = :PG_ENT) X"
            " GROUP BY X.ID_PAGAMENTO HAVING SUM(X.VALOR) > 0.00) CPF"
            " ON (CP.ID = CPF.ID_PAGAMENTO)";
    // Entity and exercise use the same placeholder names here and in the annulment subquery, so
    // one set of bound values serves both forms.
    sql += " WHERE CP.ENT_CODIGO = :PG_ENT AND CP.EXE_ANO = :PG_EXE";
    // The refund is matched by liquidation, not by payment: one refund of advance hides every
    // payment of that liquidation from the annulment list.
    if (AAnular)
        sql +=
            " AND NOT EXISTS (SELECT DA.DANU_CODIGO FROM CON_DEVOLUCAO_ADIANTAMENTO DA"
            " WHERE DA.ID_LIQUIDACAO = CP.ID_LIQUIDACAO)";
    return sql;
}

// Payment m written by AColumns under the request's user (TPaymentRecords::Write).
TConPagamento& Write(IConnection& AConnection, TConPagamento& m, TTipoAcaoGravar AAction,
                     TRequestRef Req, const std::vector<TEmpColumn>& AColumns) {
    // The user comes from the request, but entity and exercise come from the model, so the caller
    // fills Fent_codigo and Fexe_ano before writing.
    return TPaymentRecords::Write(AConnection, kPayments, m, AColumns, AAction,
                                  ContextOf(Req).idusuario, TEmpRecords::IntOf(m.Fent_codigo),
                                  TEmpRecords::IntOf(m.Fexe_ano), "");
}

// These are output column names, not prefixed ones: OP_NUMERO comes from the order and the others
// from the payment, and payments of one order stay together.
constexpr const char* kOrder =
    " ORDER BY OP_NUMERO, EMP_N_EMPENHO, PAG_NUMERO, LIQ_NUMERO, PAG_DATA";

}  // namespace ConPagamentoDAODetail

// Filters by the request's own query. The other overload takes the filter from its caller, while
// entity, exercise and path still come from Req.
std::shared_ptr<TConPagamentosList> TConPagamentoDAO::getConPagamento(TRequestRef Req) {
    return getConPagamento(Req, RequestQuery(Req));
}

std::shared_ptr<TConPagamentosList> TConPagamentoDAO::getConPagamento(TRequestRef Req,
                                                                      const TQueryDict& AFilter) {
    using namespace ConPagamentoDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    // The path is searched for the text anywhere in it. A request without a view has no path to
    // test and gets the plain list.
    const bool anular = Req.View() != nullptr &&
                        Req.View()->Path().find("listpagamentoanular") != std::string::npos;
    // These three names are the placeholders of BaseQuery; renaming one there means renaming it
    // here.
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("PG_EXE", dados.exercicio);
    scope.Set("PG_ENT", dados.entidade);
    scope.Set("PG_UF", TLibFunctions::getVersaoEstado());
    // The last argument asks for paging, which is on for both forms of this list.
    return TEmpRecords::List<TConPagamento>(Req, AFilter, FConnection, BaseQuery(anular),
                                            kConPagamentosMember, std::move(scope), kOrder, true);
}

TConPagamento& TConPagamentoDAO::AppendEditRecord(TConPagamento& AConPagamento,
                                                  TTipoAcaoGravar ATipoAcaoGravar,
                                                  TRequestRef Req) {
    using namespace ConPagamentoDAODetail;
    return Write(FConnection, AConPagamento, ATipoAcaoGravar, Req, TConPagamento::Columns());
}

TConPagamento& TConPagamentoDAO::AppendEditRecordLote(TConPagamento& AConPagamento,
                                                      TTipoAcaoGravar ATipoAcaoGravar,
                                                      TRequestRef Req) {
    using namespace ConPagamentoDAODetail;
    // Takes the same path as AppendEditRecord; the reduced column set is what leaves the stored
    // inciso and its justification untouched.
    return Write(FConnection, AConPagamento, ATipoAcaoGravar, Req, LotColumns());
}

bool TConPagamentoDAO::DeleteRecordById(int Aid) {
    using namespace ConPagamentoDAODetail;
    // A null and an empty PROTOCOLO both count as not protocolled. The condition sits in the
    // DELETE itself, so it holds even when the caller has not validated. False does not tell an
    // unknown ID from a protocolled payment. The statement names neither entity nor exercise: the
    // ID alone selects the row.
    return FConnection.ExecuteSql(
               "DELETE FROM CON_PAGAMENTO WHERE ID = ? AND COALESCE(PROTOCOLO, '') = ''", {Aid}) >
           0;
}

TReturnError TConPagamentoDAO::ValidaExclusao(TRequestRef Req, int Aid) {
    using namespace ConPagamentoDAODetail;
    // The common rules come first and the annulment rule adds to the same result, so the user
    // receives all the reasons together instead of one per attempt.
    TReturnError result = TPaymentRecords::DeleteRules(FConnection, kPayments, Req, Aid, kNotFound);
    // Its annulments are rows of their own that count against the liquidation's payments: a
    // payment that went without them would leave the liquidation payable beyond its value.
    if (TDocumentFlow::FirstRow(FConnection,
                                "SELECT FIRST 1 ID FROM CON_PAGAMENTO_ANUL WHERE ID_PAGAMENTO = :ID",
                                {{"ID", Aid}}))
        result.add(nullptr, "pag_valor_anulado",
                   "Este pagamento não pode ser excluído, pois possui anulação. Primeiro você "
                   "deve excluir a anulação.");
    // Computed again from the count because the annulment reason may have been added after
    // DeleteRules set its own status.
    result.status = result.errorCount() == 0;
    return result;
}

bool TConPagamentoDAO::DeleteRecordByLiquidacao(int Aliq_numero, int Aemp_n_empenho,
                                                int Aent_codigo, int Aexe_ano) {
    using namespace ConPagamentoDAODetail;
    // Zero and negative numbers select the withholding payments: of the numbers 1, 2, -1 and -2 of
    // one liquidation, -1 and -2 go and 1 and 2 stay. The values are bound by position, commitment
    // before liquidation and exercise before entity, which is not the order of the parameters.
    return FConnection.ExecuteSql(
               "DELETE FROM CON_PAGAMENTO L WHERE L.PAG_NUMERO <= 0 AND L.EMP_N_EMPENHO = ?"
               " AND L.LIQ_NUMERO = ? AND L.EXE_ANO = ? AND L.ENT_CODIGO = ?",
               {Aemp_n_empenho, Aliq_numero, Aexe_ano, Aent_codigo}) > 0;
}

std::shared_ptr<IDataSet> TConPagamentoDAO::getNotaPagamentoReport(TReportParams& Aparams) {
    using namespace ConPagamentoDAODetail;
    // The headers are resolved first because the filter is built with them and the procedure takes
    // entity and exercise from them.
    const TEmpNote::THeaders headers = TEmpNote::Required(Aparams);
    TFilterReport& f = TEmpNote::Filter(Aparams, headers);
    // The order kind of the note: 2 stays 2, 3 gives 1, the others 0.
    const int tipoOp = f.tipo_op == 2 ? 2 : f.tipo_op == 3 ? 1 : 0;
    // A row without an organ, unit or category is compared as '00', '000' or 0. A range starting
    // at '00' therefore keeps it and one starting at '01' drops it, whereas a bare null would fail
    // every BETWEEN.
    std::string sql =
        "SELECT * FROM CON_NOTA_OP_EMPENHO(:ENTIDADE, :EXERCICIO, :OP1, :OP2, :DATA1, :DATA2,"
        " :TIPO_OP, :CONSOLIDADO)"
        " WHERE COALESCE(DES_ORG, '00') BETWEEN :ORG1 AND :ORG2"
        " AND COALESCE(DES_UNID, '000') BETWEEN :UNID1 AND :UNID2"
        " AND COALESCE(COD_CAT, 0) BETWEEN :NAT1 AND :NAT2";
    // A blank interval adds no condition, so the ranges above decide alone.
    if (!TAscii::Trim(f.StrIntervaloFiltro).empty()) {
        // Built of numbers only by the literal helper.
        const std::string interval =
            TLibFunctions::FormataStringSqlIntervalo("EMP_NUMERO", f.StrIntervaloFiltro);
        // The helper may find nothing usable in the text; without this test the statement would
        // end in a bare AND.
        if (!interval.empty())
            sql += " AND " + interval;
    }
    // The flag only changes which number leads: commitments with their orders, or orders with
    // their commitments. The payment date stays second in both.
    sql += f.ordemempenhopagamento ? " order by emp_numero,pag_data, numero_op"
                                   : " order by numero_op, pag_data, emp_numero";
    // Organ and unit are compared as text, so their bounds need the width of the stored codes, 2
    // and 3 characters: as text '5' sorts after '10', while '05' sorts before it.
    return Opened(FConnection, sql,
                  {{"ENTIDADE", TFieldValue(headers.Entidade)},
                   {"EXERCICIO", TFieldValue(headers.Exercicio)},
                   {"OP1", TFieldValue(f.op1)},
                   {"OP2", TFieldValue(f.op2)},
                   {"DATA1", TCreditorValues::PtBrDate(f.data_inicial)},
                   {"DATA2", TCreditorValues::PtBrDate(f.data_final)},
                   {"TIPO_OP", TFieldValue(tipoOp)},
                   {"CONSOLIDADO", TFieldValue(f.consolidado)},
                   {"ORG1", TFieldValue(TEmpNote::Code(f.orgao1, "orgao1", 2))},
                   {"ORG2", TFieldValue(TEmpNote::Code(f.orgao2, "orgao2", 2))},
                   {"UNID1", TFieldValue(TEmpNote::Code(f.unidade1, "unidade1", 3))},
                   {"UNID2", TFieldValue(TEmpNote::Code(f.unidade2, "unidade2", 3))},
                   {"NAT1", TFieldValue(f.natdesp1)},
                   {"NAT2", TFieldValue(f.natdesp2)}});
}

// Sums four kinds of source rows in two columns and subtracts one from the other. With 1000
// liquidated, 100 of it annulled, 600 paid and 50 of the payments annulled, LIQ_VALOR adds up to
// 900 and VALOR to 550, which leaves 350 payable.
double TConPagamentoDAO::saldoDisponivel(TRequestRef Req, int Aliqnumero, int Aempenho) {
    using namespace ConPagamentoDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    // One condition serves the four branches because each gives its table the alias F; a branch
    // with another alias would not run.
    const char* where =
        " WHERE F.EMP_N_EMPENHO = :EMP AND F.EXE_ANO = :EXE AND F.ENT_CODIGO = :ENT"
        " AND F.LIQ_NUMERO = :LIQ";
    // UNION ALL is essential: two source rows of 300 are equal lines here, and a plain UNION would
    // merge them and count 300 instead of 600. Annulments enter with a negative sign in the column
    // of what they reduce.
    const std::string sql =
        std::string("SELECT  SUM(LIQ_VALOR) - SUM(VALOR) VALOR FROM (") +
        "SELECT CAST(-F.ANULADO AS NUMERIC(18, 2)) AS VALOR,"
        " CAST(0 AS NUMERIC(18, 2)) AS LIQ_VALOR FROM CON_PAGAMENTO_ANUL_FONTE F" +
        where + " UNION ALL SELECT F.VALOR, 0 FROM CON_PAGAMENTO_FONTE F" + where +
        " UNION ALL SELECT 0, F.VALOR FROM CON_LIQUIDACAO_FONTE F" + where +
        " UNION ALL SELECT 0, -COALESCE(F.VALOR_ANULACAO, 0)"
        " FROM CON_LIQUIDACAO_ANULACAO_FONTE F" +
        where + ") X";
    return TDocumentFlow::Money(FirstValue(Opened(FConnection, sql,
                                                  {{"EMP", Aempenho},
                                                   {"EXE", dados.exercicio},
                                                   {"ENT", dados.entidade},
                                                   {"LIQ", Aliqnumero}}),
                                           "VALOR"));
}

bool TConPagamentoDAO::doValidaOrdemCronologicaByLiquidacao(int AExeAno, int AEntCodigo,
                                                            int Aempenho, int Aliqnumero) {
    using namespace ConPagamentoDAODetail;
    // The earliest date is taken over all open liquidations of the same use and source, and only
    // the outer query narrows to the one being paid. With the commitment and liquidation
    // conditions moved inside, the window would see just that liquidation and the order could
    // never be broken.
    auto rows =
        Opened(FConnection,
               "SELECT T.LIQ_DATA, T.LIQ_DATA_CONTROLE FROM ("
               "SELECT L.EMP_N_EMPENHO, L.LIQ_NUMERO, L.LIQ_DATA, EF.IDUSO || EF.FONTE AS FONTE,"
               " EF.DESDOBRAMENTO,"
               " MIN(L.LIQ_DATA) OVER (PARTITION BY EF.IDUSO, EF.FONTE) AS LIQ_DATA_CONTROLE"
               " FROM CON_EMPENHO E"
               " JOIN CON_EMPENHO_FONTE EF ON (EF.EMP_N_EMPENHO = E.EMP_N_EMPENHO"
               " AND EF.ENT_CODIGO = E.ENT_CODIGO AND EF.EXE_ANO = E.EXE_ANO)"
               " JOIN CON_CREDOR C ON (C.CRE_CODIGO = E.CRE_CODIGO)"
               " JOIN CON_LIQUIDACAO L ON (L.EMP_N_EMPENHO = E.EMP_N_EMPENHO"
               " AND L.EXE_ANO = E.EXE_ANO AND L.ENT_CODIGO = E.ENT_CODIGO)"
               " JOIN CON_ENTIDADE ET ON (ET.ENT_CODIGO = E.ENT_CODIGO)"
               " WHERE E.EXE_ANO = :EXE AND E.ENT_CODIGO = :ENT"
               " AND E.ID_CATEGORIA_CONTRATO IS NOT NULL"
               " AND L.LIQ_VALOR_LIQUIDO > L.LIQ_PAGO) T"
               " WHERE T.EMP_N_EMPENHO = :EMP AND T.LIQ_NUMERO = :LIQ",
               {{"EXE", TFieldValue(AExeAno)},
                {"ENT", TFieldValue(AEntCodigo)},
                {"EMP", TFieldValue(Aempenho)},
                {"LIQ", TFieldValue(Aliqnumero)}});
    // No open liquidation of a commitment under contract: nothing to keep in order.
    const TFieldValue controle = FirstValue(rows, "LIQ_DATA_CONTROLE");
    const TFieldValue liquidacao = FirstValue(rows, "LIQ_DATA");
    // Nulls also end here when the liquidation is already paid in full, because the inner query
    // keeps only those with a value above what was paid.
    if (controle.IsNull() || liquidacao.IsNull())
        return true;
    // With open liquidations of 3 May and 10 May in one source, paying the later one compares 3
    // May with 10 May and gives false; paying the earlier one gives true. Liquidations of the same
    // date may be paid in either order.
    return !(controle.AsDateTime() < liquidacao.AsDateTime());
}

std::shared_ptr<IDataSet> TConPagamentoDAO::getPagamentoEmpenhoDTO(TRequestRef Req) {
    using namespace ConPagamentoDAODetail;
    const int id = RequiredQueryInt(Req, "id");
    const TKvDadosCompetencia dados = ContextOf(Req);
    // PAG_NUMERO in this result is the number of the order, not that of the payment. EMP_ANO
    // repeats the payment's exercise, since this table holds payments of the exercise and restos
    // have their own. A payment that already has a remittance returns no row.
    return Opened(FConnection,
                  "SELECT P.ID, P.EMP_N_EMPENHO, P.PAG_DATA, OP.OP_NUMERO AS PAG_NUMERO,"
                  " CASE WHEN TD.DES_C4 IN ('41', '42') THEN 4 WHEN TD.DES_C4 = '43' THEN 3"
                  " WHEN TD.DES_C4 = '48' THEN 9 ELSE -987654321 END AS TIPO_RECURSO,"
                  " P.PAG_VALOR, L.DATA_VENCIMENTO, P.DATA_INCISO, P.DATA_PRESTACAO_CONTAS,"
                  " TD.DES_ORGAO || TD.DES_UNIDADE AS ORGAO_UNIDADE, P.EXE_ANO AS EMP_ANO"
                  " FROM CON_PAGAMENTO P"
                  " JOIN CON_OP OP ON (OP.ID = P.ID_OP)"
                  " JOIN CON_LIQUIDACAO L ON (L.ID = P.ID_LIQUIDACAO)"
                  " JOIN CON_EMPENHO EMP ON (EMP.ID = L.ID_EMPENHO)"
                  " JOIN TBO_DESPESA TD ON (TD.ID = EMP.ID_DESPESA)"
                  " WHERE P.ID_REMESSA IS NULL AND P.EXE_ANO = :EXE AND P.ENT_CODIGO = :ENT"
                  " AND P.ID = :ID",
                  {{"EXE", TFieldValue(dados.exercicio)},
                   {"ENT", TFieldValue(dados.entidade)},
                   {"ID", TFieldValue(id)}});
}

std::shared_ptr<IDataSet> TConPagamentoDAO::getDesembolsoPlanoUnicoDTO(TRequestRef Req) {
    using namespace ConPagamentoDAODetail;
    // The ID does not say which table the payment is in, so the commitment year is required with
    // it.
    const int id = RequiredQueryInt(Req, "id");
    const int empAno = RequiredQueryInt(Req, "empano");
    const TKvDadosCompetencia dados = ContextOf(Req);
    // This piece and the next wrap a table name, which lets the exercise and the restos read by
    // the same text. A payment with a positive number takes the credit of the journal line, one
    // numbered zero or below takes the debit.
    const char* lines =
        "SELECT P.ID, NDP.ECTCE_CODIGO, NDP.CDTCE_CONTACORRENTE,"
        " IIF(P.PAG_NUMERO > 0, NDP.CREDITO, NDP.DEBITO) AS VALOR_DESEMBOLSO FROM ";
    // Begins with the alias P because the table name is placed directly before it; the conditions
    // and the columns above rely on that alias.
    const char* journal =
        " P JOIN CON_NCLIVROS_DIARIO_CTAS_SALDOP NDP ON (NDP.ID_NCLIVRO = P.NCLVR_LCTO"
        " AND NDP.ENT_CODIGO = P.ENT_CODIGO AND NDP.EXE_ANO = P.EXE_ANO)"
        " WHERE P.ID_REMESSA IS NULL AND P.EXE_ANO = :EXE AND P.ENT_CODIGO = :ENT"
        " AND P.ID = :ID";
    // The year picks the branch: in exercise 2024, empano 2024 finds the payment in CON_PAGAMENTO
    // and empano 2022 the one in CON_PAGAMENTO_RESTOS. Accounts are cut to nine characters before
    // grouping, so 40 on '12345678901' and 60 on '12345678902' with the same current account come
    // out as one row of 100. Zero lines are dropped before the sum.
    const std::string sql =
        std::string(
            "SELECT ID, ECTCE_CODIGO, CDTCE_CONTACORRENTE,"
            " COALESCE(SUM(VALOR_DESEMBOLSO), 0) AS VALOR_DESEMBOLSO FROM ("
            "SELECT ID, LEFT(ECTCE_CODIGO, 9) AS ECTCE_CODIGO, CDTCE_CONTACORRENTE,"
            " VALOR_DESEMBOLSO FROM (") +
        lines + "CON_PAGAMENTO" + journal + " AND P.EXE_ANO = :EMP_ANO UNION ALL " + lines +
        "CON_PAGAMENTO_RESTOS" + journal +
        " AND P.EMP_ANO = :EMP_ANO) U WHERE U.VALOR_DESEMBOLSO <> 0.00) M"
        " GROUP BY ID, ECTCE_CODIGO, CDTCE_CONTACORRENTE";
    return Opened(FConnection, sql,
                  {{"EXE", TFieldValue(dados.exercicio)},
                   {"ENT", TFieldValue(dados.entidade)},
                   {"ID", TFieldValue(id)},
                   {"EMP_ANO", TFieldValue(empAno)}});
}

void TConPagamentoDAO::setIdRemessa(int AIdRemessa, int Aid, int AEmpAno, int AEntCodigo,
                                    int AExeAno) {
    using namespace ConPagamentoDAODetail;
    // EXE_ANO is compared with both years, so this statement touches a row only when the
    // commitment is of the same exercise. The null test keeps the first remittance: a second call
    // for the same payment changes nothing.
    FConnection.ExecuteSql(
        "UPDATE CON_PAGAMENTO E SET E.ID_REMESSA = ? WHERE E.EXE_ANO = ?"
        " AND E.ENT_CODIGO = ? AND E.ID_REMESSA IS NULL AND E.ID = ? AND E.EXE_ANO = ?",
        {AIdRemessa, AExeAno, AEntCodigo, Aid, AEmpAno});
    // The restos counterpart. Both statements run on every call and the years decide which one
    // finds a row: for exercise 2024 and commitment year 2022 only this one can.
    FConnection.ExecuteSql(
        "UPDATE CON_PAGAMENTO_RESTOS E SET E.ID_REMESSA = ? WHERE E.EXE_ANO = ?"
        " AND E.ENT_CODIGO = ? AND E.ID_REMESSA IS NULL AND E.ID = ? AND E.EMP_ANO = ?",
        {AIdRemessa, AExeAno, AEntCodigo, Aid, AEmpAno});
}
