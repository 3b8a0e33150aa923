/*
 * Reads and writes the refund rows and works out how much of a payment can still be refunded. Both
 * lists are limited to one entity and exercise and fill the same model, one from stored refunds
 * and the other from payments that still have a balance. The write returns database-assigned
 * values onto the caller's model, where the controller picks them up for the dependent rows. The
 * balance is computed from payment sources and their annulments, not from the refund table, so it
 * depends on those source rows being written with each refund.
 */
#include "domain/payments/ConDevolucaoAdiantamentoDAO.hpp"

#include <string>

#include "domain/commitments/CommitmentColumns.hpp"
#include "domain/document_flow/ChildRows.hpp"
#include "domain/document_flow/PaymentSide.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/liquidation/ConAdiantamentoDAO.hpp"
#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConDevolucaoAdiantamentoDAODetail {

// The base class receives this table, and the numbering of new refunds takes its name from there.
const TChildRows::TTable kRows{.Name = "CON_DEVOLUCAO_ADIANTAMENTO"};
// A refund's number is counted per entity and exercise, so the three columns together identify the
// row a change writes.
const char* const kMatching = "DANU_CODIGO, ENT_CODIGO, EXE_ANO";
// The columns each write hands back to the model. The ledger posting and journal entry are needed
// right after the first write, when the bank postings and annulments are tied to them.
const char* const kReturning = "ID, DANU_CODIGO, DANU_LVR_RAZAO_FINANCEIRO, ID_LVRDIARIO";

// organ.unit-function.subfunction.programme.project-c1.c2.c3.c4.sub-element of the
// appropriation DESP, the sub-element the commitment E's, else the appropriation's, else "00".
const std::string kDotacao =
    " DESP.DES_DOTACAO_ELEMENTO || '.' ||"
    " COALESCE(E.DES_SUBELEMENTO, DESP.DES_C5, '00')";

}  // namespace ConDevolucaoAdiantamentoDAODetail

TConDevolucaoAdiantamentoDAO::TConDevolucaoAdiantamentoDAO(IConnection& Aconnection)
    : TDAO(Aconnection, ConDevolucaoAdiantamentoDAODetail::kRows) {}

// The payment is reached through the annulment when there is one, else through the refund's own
// payment ID. The advance's number is a subquery rather than a join, so a liquidation with several
// advances does not repeat the refund.
std::shared_ptr<TConDevolucaoAdiantamentoArrayList>
TConDevolucaoAdiantamentoDAO::getConDevolucaoAdiantamento(TRequestRef Req) {
    using namespace ConDevolucaoAdiantamentoDAODetail;
    // Every stored refund lists, also one whose annulment, payment, advance or commitment is
    // missing: the joins are outer, and the advance's number is that of the liquidation's
    // first advance.
    return TLiqDocumento::List<TConDevolucaoAdiantamento>(
        Req, FConnection,
        "SELECT PA.PAG_VALOR, PA.PAG_DATA, D.PANU_NUMERO, D.PAG_NUMERO, D.EMP_N_EMPENHO,"
        " D.ENT_CODIGO, D.EXE_ANO, D.LIQ_NUMERO,"
        " (SELECT FIRST 1 A.SOL_NUMERO FROM CON_ADIANTAMENTO A"
        " WHERE A.ID_LIQUIDACAO = PA.ID_LIQUIDACAO ORDER BY A.ID) SOL_NUMERO,"
        " D.DANU_CODIGO, D.DANU_DATA, D.DANU_TIPO_DOC, D.DANU_VALOR,"
        " D.DANU_LVR_RAZAO_FINANCEIRO, D.DANU_MOTIVO, D.USUARIO, D.DATAMOD, D.LANU_CODIGO,"
        " D.ANU_CODIGO, D.NUM_DOCUMENTO, D.ID_EMPENHO, D.ID_LVRDIARIO,"
        " D.ID_LIQUIDACAOANUL, D.ID_LIQUIDACAO, D.ID, D.ID_EMPENHO_ANUL, D.ID_PAGAMENTO,"
        " D.ID_PAGAMENTOANUL, P.DATA_ANULACAO, PA.PAG_HISTORICO, E.DES_CODREDUZIDO," +
            kDotacao +
            " AS DOTACAO, DESP.DES_CARACTERIZACAO"
            " FROM CON_DEVOLUCAO_ADIANTAMENTO D"
            " LEFT JOIN CON_PAGAMENTO_ANUL P ON P.ID = D.ID_PAGAMENTOANUL"
            " LEFT JOIN CON_PAGAMENTO PA ON PA.ID = COALESCE(P.ID_PAGAMENTO, D.ID_PAGAMENTO)"
            " LEFT JOIN CON_EMPENHO E ON E.ID = D.ID_EMPENHO"
            " LEFT JOIN TBO_DESPESA DESP ON DESP.ID = E.ID_DESPESA"
            " WHERE D.ENT_CODIGO = :LIQ_ENT AND D.EXE_ANO = :LIQ_EXE",
        kConDevolucaoAdiantamentoArrayMember);
}

// Lists payments of advances with something left to refund. Payments enter with their value and
// annulments with theirs negated, and the sum per payment must stay above 0: a payment of 1000
// annulled by 300 lists with 700, and one annulled by 300 and 700 drops out.
std::shared_ptr<TConDevolucaoAdiantamentoArrayList>
TConDevolucaoAdiantamentoDAO::getConDevolucaoAdiantamentoPesquisa(TRequestRef Req) {
    using namespace ConDevolucaoAdiantamentoDAODetail;
    // A payment of a liquidation with several advances counts once.
    const std::string advance =
        " WHERE EXISTS (SELECT 1 FROM CON_ADIANTAMENTO A WHERE A.ID_LIQUIDACAO = ";
    // The advance fragment is left open, and each half closes it with its own liquidation column.
    // Annulments take commitment and liquidation IDs from their payment so that both halves fall
    // into one group. Each half has NULL where the other has a date or history; MAX ignores NULL
    // and so keeps the value present. UNION ALL matches columns by position, so both halves must
    // change together.
    return TLiqDocumento::List<TConDevolucaoAdiantamento>(
        Req, FConnection,
        "SELECT X.PAG_NUMERO, X.EMP_N_EMPENHO, X.ENT_CODIGO, X.EXE_ANO, X.LIQ_NUMERO,"
        " X.ID_EMPENHO, X.ID_LIQUIDACAO, X.ID_PAGAMENTO, MAX(X.PAG_DATA) PAG_DATA,"
        " SUM(X.PAG_VALOR) PAG_VALOR, MAX(X.DATA_ANULACAO) DATA_ANULACAO,"
        " MAX(X.PAG_HISTORICO) PAG_HISTORICO, MAX(X.DES_CARACTERIZACAO) DES_CARACTERIZACAO,"
        " MAX(X.DES_CODREDUZIDO) DES_CODREDUZIDO, MAX(X.DOTACAO) DOTACAO FROM ("
        "SELECT P.PAG_NUMERO, P.EMP_N_EMPENHO, P.ENT_CODIGO, P.EXE_ANO, P.LIQ_NUMERO,"
        " P.PAG_DATA, P.PAG_VALOR, CAST(NULL AS DATE) DATA_ANULACAO, P.PAG_HISTORICO,"
        " P.ID_EMPENHO, P.ID_LIQUIDACAO, P.ID AS ID_PAGAMENTO," +
            kDotacao +
            " AS DOTACAO, DESP.DES_CARACTERIZACAO, DESP.DES_CODREDUZIDO"
            " FROM CON_PAGAMENTO P"
            " JOIN CON_EMPENHO E ON E.ID = P.ID_EMPENHO"
            " JOIN TBO_DESPESA DESP ON DESP.ID = E.ID_DESPESA" +
            advance +
            "P.ID_LIQUIDACAO)"
            " AND P.ENT_CODIGO = :LIQ_ENT AND P.EXE_ANO = :LIQ_EXE AND P.PAG_NUMERO > 0"
            " UNION ALL "
            "SELECT P.PAG_NUMERO, P.EMP_N_EMPENHO, P.ENT_CODIGO, P.EXE_ANO, P.LIQ_NUMERO,"
            " CAST(NULL AS DATE), -COALESCE(P.PAG_VALOR_ANULADO, 0), P.DATA_ANULACAO,"
            " CAST(NULL AS VARCHAR(1000)), PA.ID_EMPENHO, PA.ID_LIQUIDACAO, P.ID_PAGAMENTO," +
            kDotacao +
            ", DESP.DES_CARACTERIZACAO, DESP.DES_CODREDUZIDO"
            " FROM CON_PAGAMENTO_ANUL P"
            " JOIN CON_PAGAMENTO PA ON PA.ID = P.ID_PAGAMENTO"
            " JOIN CON_EMPENHO E ON E.ID = PA.ID_EMPENHO"
            " JOIN TBO_DESPESA DESP ON DESP.ID = E.ID_DESPESA" +
            advance +
            "PA.ID_LIQUIDACAO)"
            " AND P.ENT_CODIGO = :LIQ_ENT AND P.EXE_ANO = :LIQ_EXE AND P.PAG_NUMERO > 0"
            ") X GROUP BY X.PAG_NUMERO, X.EMP_N_EMPENHO, X.ENT_CODIGO, X.EXE_ANO, X.LIQ_NUMERO,"
            " X.ID_EMPENHO, X.ID_LIQUIDACAO, X.ID_PAGAMENTO HAVING SUM(X.PAG_VALOR) > 0",
        kConDevolucaoAdiantamentoArrayMember);
}

// Sums the payment's financial sources and subtracts its annulled ones: a source of 1000 with
// annulments of 200 and 300 gives 500. The result is 0 when the query returns no row.
double TConDevolucaoAdiantamentoDAO::saldoDisponivelCancelar(TRequestRef Req, int Aliqnumero,
                                                             int APagnumero, int Aempenho) {
    // Entity and exercise come from the request, so the three numbers are looked up only within
    // them.
    const TKvDadosCompetencia dados = ContextOf(Req);
    // UNION ALL matters here: two annulments of 100 each must both count, and a plain UNION would
    // merge the equal rows into one.
    const auto rows = TDocumentFlow::FirstRow(
        FConnection,
        "SELECT SUM(X.VALOR) AS SALDO FROM ("
        "SELECT -COALESCE(F.ANULADO, 0) AS VALOR FROM CON_PAGAMENTO_ANUL_FONTE F"
        " WHERE F.TIPO = 'F' AND F.EMP_N_EMPENHO = :EMP AND F.EXE_ANO = :EXE"
        " AND F.ENT_CODIGO = :ENT AND F.PAG_NUMERO = :PAG"
        " UNION ALL "
        "SELECT COALESCE(F.VALOR, 0) FROM CON_PAGAMENTO_FONTE F"
        " WHERE F.TIPO = 'F' AND F.EMP_N_EMPENHO = :EMP AND F.EXE_ANO = :EXE"
        " AND F.ENT_CODIGO = :ENT AND F.LIQ_NUMERO = :LIQ AND F.PAG_NUMERO = :PAG) X",
        {{"EMP", TFieldValue(Aempenho)},
         {"EXE", TFieldValue(dados.exercicio)},
         {"ENT", TFieldValue(dados.entidade)},
         {"PAG", TFieldValue(APagnumero)},
         {"LIQ", TFieldValue(Aliqnumero)}});
    return rows ? TDocumentFlow::RowMoney(rows->DataSet(), "SALDO") : 0;
}

// Writes the refund and returns the same object, now holding the values the database gave back. A
// change keeps its number; a new refund tries the number it came with, if any, and otherwise takes
// the next one.
TConDevolucaoAdiantamento& TConDevolucaoAdiantamentoDAO::AppendEditRecord(
    TConDevolucaoAdiantamento& AConDevolucaoAdiantamento, TTipoAcaoGravar ATipoAcaoGravar,
    TRequestRef Req) {
    using namespace ConDevolucaoAdiantamentoDAODetail;
    TConDevolucaoAdiantamento& m = AConDevolucaoAdiantamento;
    const TKvDadosCompetencia dados = ContextOf(Req);
    // Values first: a bad date fails before a number is taken.
    TEmpRecords::TWrite write =
        TLiqDocumento::Prepare(m, TConDevolucaoAdiantamento::Columns(), dados.idusuario);
    // The refund under ANumber: a plain INSERT, or through AMatching.
    const auto insert = [&](int ANumber, const char* AMatching = "") {
        // The prepared values are reused on each attempt and just the number is replaced, so a
        // retry with another number needs no new preparation.
        write.Set("DANU_CODIGO", TFieldValue(ANumber));
        TPaymentSide::TakeReturned(m, Run(write, AMatching, kReturning));
    };
    // Written by matching on number, entity and exercise, so the caller must have set the right
    // number beforehand.
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPut) {
        insert(m.Fdanu_codigo, kMatching);
        return m;
    }
    // A requested number is honoured while it is free. If 12 is asked for and already taken, the
    // insert fails on the unique key and the code below assigns the next number instead.
    if (m.Fdanu_codigo > 0) {
        try {
            insert(m.Fdanu_codigo);
            return m;
        } catch (const TDatabaseError& e) {
            // Any other database error is passed on, since a different number would not cure it.
            if (!e.IsUniqueViolation())
                throw;
        }
    }
    // Calls the insert above with a number counted within the refund's exercise and entity; the
    // number used reaches the model through the returned columns.
    TNumbering::InsertWithNextNumber(FConnection, FTable.Name, "DANU_CODIGO", insert,
                                     TChildRows::InExercise(m.Fexe_ano, m.Fent_codigo));
    return m;
}
