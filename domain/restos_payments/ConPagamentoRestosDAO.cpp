/*
 * Reads, writes, annuls and deletes the payments of restos commitments with SQL on a connection
 * the caller owns. The validation methods collect reasons from the stored rows and change nothing,
 * so they have to run before the statements that delete or clear those same rows. An annulment is
 * no row of its own: it lives in columns of the payment row, with its amounts repeated on the
 * source and liquidation rows, so undoing one takes DeleteRecordByIdAnul and LimpaValoresAnulados
 * together. Numbering and the delete rules come from the shared payment helpers, driven by the
 * kPayments description.
 */
#include "domain/restos_payments/ConPagamentoRestosDAO.hpp"

#include <cmath>
#include <stdexcept>

#include "domain/document_flow/ChildRows.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/document_flow/PaymentRules.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/document_flow/Rules.hpp"
#include "domain/payments/PaymentRecords.hpp"
#include "domain/restos/RestosBalances.hpp"
#include "framework/ClientData.hpp"
#include "framework/LibRtti.hpp"
#include "framework/PostingMonths.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConPagamentoRestosDAODetail {

constexpr const char* kTable = "CON_PAGAMENTO_RESTOS";
constexpr const char* kNotFound = "Pagamento de Restos não encontrado.";

using TDocumentFlow::Money;
using TDocumentFlow::Opened;
using TDocumentFlow::RowInt;
using TPaymentRules::Trimmed;

// Handed to both the write and the delete rules of the shared payment code, so the table, the
// wording of the messages and the kind of posted document stay the same in both.
const TPaymentRecords::TTable kPayments{kTable, "o pagamento de restos", kNotFound,
                                        TPostedDocuments::RestosPayment};
// These names must match the placeholders in BaseQuery, since Scope binds the request's entity and
// exercise under them.
const TChildRows::TTable kListScope{.Entity = "PR_ENT", .Exercise = "PR_EXE"};

// The payments with their order, commitment, creditor and organ; :PR_ENT and :PR_EXE are the
// request's entity and exercise (kListScope). A payment without an order is in no list.
std::string BaseQuery(bool AAnulacao) {
    // COUNT(*) OVER () repeats the number of matching rows on each row, so the total arrives with
    // the data and needs no second query. The joins are inner ones: a payment whose commitment,
    // creditor or organ row is absent drops out too, not just one without an order. The texts
    // joined with || are null when either half is null, and a commitment type other than 1, 2 or 3
    // gives a null TIPO_EMPENHO.
    std::string sql =
        "SELECT CO.OP_NUMERO, CP.EMP_N_EMPENHO, CP.PAG_NUMERO, CP.PAG_DATA, CP.ENT_CODIGO,"
        " CP.EXE_ANO, CP.EMP_ANO, CP.PAG_HISTORICO, CP.PAG_VALOR, CP.PAG_MES, CP.PAG_DIA,"
        " CP.LVR_RAZAO_ORC, CP.LVR_RAZAO_FINANCEIRO, CP.MES_ANULACAO, CP.DATA_ANULACAO,"
        " CP.VALOR_ANULACAO, CP.OBS_CANCELAMENTO, CP.LVR_RAZAO_ORC_ANU, CP.LVR_RAZAO_FIN_ANU,"
        " CP.USUARIO, CP.DATAMOD, CP.CDEVENTOCONTABIL, CP.CDEVENTOCONTABIL_ANU, CP.NCLVR_LCTO,"
        " CP.NCLVR_LCTO_ANU, CP.LVR_RAZAO_RET, CP.PROTOCOLO, CP.PROTOCOLO_ANU,"
        " CP.NUM_LAUDO_MEDICAO, CP.DT_INICIO_LAUDO_MED, CP.DT_FIM_LAUDO_MED, CP.VALOR_LAUDO_MED,"
        " CP.ID_EMPENHO, CP.ID_LVRDIARIO, CP.ID, CP.ID_LVRDIARIO_ANUL, CE.CRE_CODIGO,"
        " CC.CRE_NOME, CE.DES_CODREDUZIDO,"
        " CE.DES_DOTACAO AS DOTACAO,"
        " CE.DES_ORGAO || '.' || CE.DES_UNIDADE AS ORG_UNIDADE, OG.ORG_DESCRICAO,"
        " CE.EMP_NUM_LICITACAO || '/' || CE.EMP_ANO_LICITACAO AS LICITACAO,"
        " CE.COD_CONTRATO || '/' || CE.ANO_CONTRATO AS CONTRATO,"
        " CAST(CASE CE.EMP_TIPO_EMPENHO WHEN 1 THEN 'Ordinário' WHEN 2 THEN 'Global'"
        " WHEN 3 THEN 'Estimativa' END AS VARCHAR(20)) AS TIPO_EMPENHO,"
        " CE.EMP_DISPONIVEL, COUNT(*) OVER () AS QTD_REG"
        " FROM CON_PAGAMENTO_RESTOS CP"
        " JOIN CON_EMPENHO_RESTOS CE ON (CP.ID_EMPENHO = CE.ID)"
        " JOIN CON_CREDOR CC ON (CE.CRE_CODIGO = CC.CRE_CODIGO)"
        " JOIN CON_OP CO ON (CP.ID_OP = CO.ID)"
        " JOIN TBO_ORGAO OG ON (CE.ID_ORGAO = OG.ID)"
        " WHERE CP.ENT_CODIGO = :PR_ENT AND CP.EXE_ANO = :PR_EXE";
    // The text must still end inside its WHERE clause here, because this condition is simply
    // appended. A filled DATA_ANULACAO is what marks a payment as annulled.
    if (AAnulacao)
        sql += " AND CP.DATA_ANULACAO IS NOT NULL";
    return sql;
}

}  // namespace ConPagamentoRestosDAODetail

std::shared_ptr<TConPagamentoRestossList> TConPagamentoRestosDAO::getConPagamento(TRequestRef Req) {
    using namespace ConPagamentoRestosDAODetail;
    // A request without a view counts as the plain list, so the path is never read through a null
    // pointer.
    const bool anulacao =
        Req.View() != nullptr && Req.View()->Path().find("anulacao") != std::string::npos;
    return TEmpRecords::List<TConPagamentoRestos>(Req, FConnection, BaseQuery(anulacao),
                                                  kConPagamentoRestossMember,
                                                  TChildRows::Scope(kListScope, Req), {}, true);
}

TConPagamentoRestos& TConPagamentoRestosDAO::AppendEditRecord(
    TConPagamentoRestos& AConPagamentoRestos, TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req) {
    using namespace ConPagamentoRestosDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    TConPagamentoRestos& m = AConPagamentoRestos;
    // The extra condition brings in the commitment's year, so that a number is counted within
    // commitment number and year together. It is joined in as SQL text, and IntOf makes sure that
    // only an integer can end up there.
    return TPaymentRecords::Write(
        FConnection, kPayments, m, TConPagamentoRestos::Columns(), ATipoAcaoGravar, dados.idusuario,
        dados.entidade, dados.exercicio,
        " AND EMP_ANO = " + std::to_string(TEmpRecords::IntOf(m.Femp_ano)));
}

bool TConPagamentoRestosDAO::DeleteRecordById(TRequestRef Req, int Aid) {
    using namespace ConPagamentoRestosDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    // A null and an empty PROTOCOLO both count as not protocolled. The test sits in the statement
    // itself, so it holds whether or not ValidaExclusao ran first; false therefore means either
    // that no such row exists or that it is protocolled.
    return FConnection.ExecuteSql(
               "DELETE FROM CON_PAGAMENTO_RESTOS WHERE ID = ? AND ENT_CODIGO = ?"
               " AND EXE_ANO = ? AND COALESCE(PROTOCOLO, '') = ''",
               {Aid, dados.entidade, dados.exercicio}) > 0;
}

TReturnError TConPagamentoRestosDAO::ValidaExclusao(TRequestRef Req, int Aid) {
    using namespace ConPagamentoRestosDAODetail;
    return TPaymentRecords::DeleteRules(FConnection, kPayments, Req, Aid, nullptr);
}

bool TConPagamentoRestosDAO::DeleteRecordByLiquidacao(int Aemp_n_empenho, int Aent_codigo,
                                                      int Aexe_ano, int Aemp_ano,
                                                      int Aliq_numero) {
    using namespace ConPagamentoRestosDAODetail;
    // PAG_NUMERO <= 0 keeps ordinary payments out, and the EXISTS ties each liquidation row to its
    // payment by the full five-part key, as the payment number repeats across commitments. The
    // values are bound in the order of the question marks (commitment, its year, exercise, entity,
    // liquidation), which differs from the parameter order of the method; all are int, so the
    // compiler would not notice a swap.
    return FConnection.ExecuteSql(
               "DELETE FROM CON_PAGAMENTO_RESTOS P WHERE P.PAG_NUMERO <= 0"
               " AND P.EMP_N_EMPENHO = ? AND P.EMP_ANO = ? AND P.EXE_ANO = ?"
               " AND P.ENT_CODIGO = ? AND EXISTS (SELECT 1"
               " FROM CON_PAGAMENTO_RESTOS_LIQUIDACAO L WHERE L.PAG_NUMERO = P.PAG_NUMERO"
               " AND L.EMP_N_EMPENHO = P.EMP_N_EMPENHO AND L.EMP_ANO = P.EMP_ANO"
               " AND L.EXE_ANO = P.EXE_ANO AND L.ENT_CODIGO = P.ENT_CODIGO"
               " AND L.LIQ_NUMERO = ?)",
               {Aemp_n_empenho, Aemp_ano, Aexe_ano, Aent_codigo, Aliq_numero}) > 0;
}

// The action is ignored: annulling is always an UPDATE of an existing payment row, which must
// already have its id in the model.
TConPagamentoRestos& TConPagamentoRestosDAO::AppendEditRecordAnul(
    TConPagamentoRestos& AConPagamentoRestos, TTipoAcaoGravar, TRequestRef Req) {
    using namespace ConPagamentoRestosDAODetail;
    TConPagamentoRestos& m = AConPagamentoRestos;
    const TKvDadosCompetencia dados = ContextOf(Req);
    // Values first: a bad date fails before anything is written.
    const auto column = [](const char* AName) -> const TEmpColumn& {
        for (const TEmpColumn& c : TConPagamentoRestos::Columns())
            if (c.Line.Column == AName)
                return c;
        // Reached only when a name asked for below is not in the column list, which is a
        // programming mistake and not bad input; hence logic_error, unlike the invalid_argument
        // used for a payment that is not found.
        throw std::logic_error(AName);
    };
    const TFieldValue data = TEmpRecords::Written(m, column("data_anulacao"));
    const TFieldValue obs = TEmpRecords::Written(m, column("obs_cancelamento"));
    // The new values replace an earlier annulment instead of adding to it. The month is converted
    // in the argument list, so it too is checked before the statement is sent. An event of
    // kNullInt goes in as an empty value, so that the marker number never reaches the table.
    const int changed = FConnection.ExecuteSql(
        "UPDATE CON_PAGAMENTO_RESTOS SET MES_ANULACAO = ?, DATA_ANULACAO = ?,"
        " OBS_CANCELAMENTO = ?, VALOR_ANULACAO = ?, CDEVENTOCONTABIL_ANU = ?"
        " WHERE ID = ? AND ENT_CODIGO = ? AND EXE_ANO = ?",
        {TEmpRecords::Written(m, column("mes_anulacao")), data, obs, TFieldValue(m.Fvalor_anulacao),
         m.Fcdeventocontabil_anu == kNullInt ? TFieldValue() : TFieldValue(m.Fcdeventocontabil_anu),
         TFieldValue(m.Fid), TFieldValue(dados.entidade), TFieldValue(dados.exercicio)});
    // No row changed means that the id does not exist within this entity and exercise, so the
    // caller gets an exception and not a model that looks saved.
    if (changed == 0)
        throw std::invalid_argument(kNotFound);
    return m;
}

bool TConPagamentoRestosDAO::DeleteRecordByIdAnul(TRequestRef Req, int Aid) {
    using namespace ConPagamentoRestosDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    // Emptying DATA_ANULACAO takes the payment out of the annulled list, while the value goes to
    // 0.00 and not to null. ValidaExclusaoAnul has to run earlier, because it reads the date and
    // value that are wiped here and is where PROTOCOLO_ANU is checked. The amounts on the source
    // and liquidation rows are left to LimpaValoresAnulados.
    return FConnection.ExecuteSql(
               "UPDATE CON_PAGAMENTO_RESTOS SET DATA_ANULACAO = NULL, OBS_CANCELAMENTO = NULL,"
               " CDEVENTOCONTABIL_ANU = NULL, ID_LVRDIARIO_ANUL = NULL, VALOR_ANULACAO = 0.00"
               " WHERE ID = ? AND ENT_CODIGO = ? AND EXE_ANO = ?",
               {Aid, dados.entidade, dados.exercicio}) > 0;
}

TReturnError TConPagamentoRestosDAO::ValidaExclusaoAnul(TRequestRef Req, int Aid) {
    using namespace ConPagamentoRestosDAODetail;
    // The checks add to one result without returning early, so the user can see several reasons at
    // once.
    return TDocumentFlow::Rules([&](TReturnError& result) {
        const TKvDadosCompetencia dados = ContextOf(Req);
        auto row = TDocumentFlow::OwnRow(FConnection, "*", kTable, Aid, dados);
        std::string protocolo;
        TPaymentRules::TMonthYear date;
        int idEmpenho = kNullInt;
        double valorAnulacao = 0;
        // Without a row the defaults stand: no protocol, an empty date, and an idEmpenho of
        // kNullInt that skips the balance checks further down.
        if (row) {
            TClientDataSet& stored = row->DataSet();
            protocolo = Trimmed(stored.ValueByName("PROTOCOLO_ANU"));
            date = TPaymentRules::MonthYearOfStored(stored.ValueByName("DATA_ANULACAO"));
            idEmpenho = TEmpRecords::IntOf(stored.ValueByName("ID_EMPENHO"));
            valorAnulacao = Money(stored.ValueByName("VALOR_ANULACAO"));
        }
        if (!protocolo.empty())
            result.add(nullptr, "protocolo_anu",
                       "Esta anulação de pagamento não pode ser excluído, pois a competência já "
                       "foi protocolada.");
        TDocumentFlow::ClosedMonthOfStored(FConnection, TPostedDocuments::RestosPaymentAnnulment,
                                           {TFieldValue(Aid)}, result, "data_anulacao");
        TPaymentRules::StoredDate(result, date, dados, "uma anulação de Pagamento");
        if (idEmpenho != kNullInt) {
            // The annulled value is back in the commitment's balance: paid again, it cannot
            // come back out. Amounts compare as currency (four decimals).
            const auto currency = [](double A) { return std::llround(A * 10000.0); };
            bool repaid = false;
            // Removing the annulment makes the value paid again, so it must still fit. With 100.00
            // available and 80.00 paid, an annulled 30.00 gives 110.00 and is refused, while 20.00
            // gives exactly 100.00 and passes. Comparing rounded whole numbers keeps binary
            // fractions from deciding: 80.10 + 20.20 and 100.30 both become 1003000.
            if (auto commitment = TDocumentFlow::FirstRow(
                    FConnection,
                    "SELECT EMP_PAGO, EMP_DISPONIVEL FROM CON_EMPENHO_RESTOS WHERE ID = :ID",
                    {{"ID", idEmpenho}}))
                repaid = currency(TDocumentFlow::RowMoney(commitment->DataSet(), "EMP_PAGO") +
                                  valorAnulacao) >
                         currency(TDocumentFlow::RowMoney(commitment->DataSet(), "EMP_DISPONIVEL"));
            // Nor may a liquidation the payment paid be left with less than nothing once
            // what was annulled of it is paid again (a retention payment's annulment annulled
            // the liquidation with it, and its removal gives that back too).
            auto paid = Opened(FConnection,
                               "SELECT EXE_ANO, ENT_CODIGO, EMP_N_EMPENHO, EMP_ANO, LIQ_NUMERO,"
                               " PAG_NUMERO, LIQ_VALOR_ANULADO FROM CON_PAGAMENTO_RESTOS_LIQUIDACAO"
                               " WHERE ID_PAGAMENTO = :ID AND COALESCE(LIQ_VALOR_ANULADO, 0) > 0",
                               {{"ID", TFieldValue(Aid)}});
            TClientDataSet& p = paid->DataSet();
            // Runs only while nothing was found, so a commitment already over its total skips the
            // liquidation reads, and the first liquidation that fails ends the loop.
            for (p.First(); !repaid && !p.Eof(); p.Next()) {
                const TRestosBalances::TLiquidationKey key{
                    RowInt(p, "EXE_ANO"), RowInt(p, "ENT_CODIGO"), RowInt(p, "EMP_N_EMPENHO"),
                    RowInt(p, "EMP_ANO"), RowInt(p, "LIQ_NUMERO")};
                // For a retention payment (negative number) the liquidation's own annulment
                // disappears with this one, so its present balance would give a false refusal.
                // Rows with liquidation 0 are still checked.
                if (key.Liquidacao != 0 && RowInt(p, "PAG_NUMERO") < 0)
                    continue;
                // What is payable now must cover what would be paid again: 50.00 left against
                // 60.00 annulled is refused, 60.00 against 60.00 passes.
                repaid = currency(TRestosBalances::Payable(FConnection, key)) <
                         currency(Money(p.ValueByName("LIQ_VALOR_ANULADO")));
            }
            // Both balance checks lead to this single message, so it is added at most once.
            if (repaid)
                result.add(nullptr, "pag_mes",
                           "Não é possível excluir esta anulação, já foi feito pagamento com "
                           "o valor anulado.");
            const int numero = TEmpRecords::IntOf(TDocumentFlow::FirstValue(
                Opened(FConnection,
                       "SELECT FIRST 1 P.PAG_NUMERO FROM CON_PAGAMENTO_RESTOS P"
                       " JOIN CON_PAGAMENTO_RESTOS_LIQUIDACAO PL ON (P.ID = PL.ID_PAGAMENTO)"
                       " WHERE P.ID_EMPENHO = :EMP AND PL.LIQ_NUMERO IN (SELECT A.LIQ_NUMERO"
                       " FROM CON_LIQUIDACAO_RESTOS_ANUL A"
                       " JOIN CON_LIQUIDACAO_RESTOS L ON (A.ID_LIQUIDACAO = L.ID)"
                       " WHERE L.ID_EMPENHO = :EMP)",
                       {{"EMP", idEmpenho}}),
                "PAG_NUMERO"));
            if (numero != kNullInt && numero > 0)
                result.add(nullptr, "LIQ_NUMERO",
                           "Não é possível excluir esta anulação, pois existe anulação de "
                           "liquidação vinculada.");
        }
    });
}

std::shared_ptr<TConPagamentoRestos> TConPagamentoRestosDAO::getStoredPayment(TRequestRef Req,
                                                                               int Aid) {
    using namespace ConPagamentoRestosDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    // The LEFT JOIN keeps a payment that has no order, which BaseQuery would drop; its order
    // number then comes back null.
    auto row =
        TDocumentFlow::FirstRow(FConnection,
                                "SELECT P.*, CO.OP_NUMERO FROM CON_PAGAMENTO_RESTOS P"
                                " LEFT JOIN CON_OP CO ON (CO.ID = P.ID_OP)"
                                " WHERE P.ID = :ID AND P.ENT_CODIGO = :ENT AND P.EXE_ANO = :EXE",
                                {{"ID", Aid}, {"ENT", dados.entidade}, {"EXE", dados.exercicio}});
    if (!row)
        return nullptr;
    auto payment = std::make_shared<TConPagamentoRestos>();
    // The record is filled by column name from P.*, so the order's number needs its own column in
    // the SELECT.
    TDAOFunctions::FillRecord(*payment, row->DataSet());
    return payment;
}

bool TConPagamentoRestosDAO::ConsignacaoVinculada(TRequestRef Req, int Aid, int& AMovNlancExt,
                                                  std::string& APnlCodigo) {
    using namespace ConPagamentoRestosDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    // The payment leads to its order, the order number to the extra-budget receipts, and those to
    // the payments linked with them. A group counts only while its linked value exceeds what was
    // annulled: 100.00 less 40.00 leaves 60.00 and is found, 100.00 less 100.00 is not. HAVING
    // repeats the whole expression because the SALDO alias cannot be used there. A payment without
    // an order makes the subquery null, which matches nothing.
    auto rows =
        Opened(FConnection,
               "SELECT V.MOV_NLANC_EXT, R.PNL_CODIGO,"
               " COALESCE(SUM(V.MOV_VALOR), 0) - COALESCE(SUM(V.MOV_VALOR_ANULADO), 0) AS SALDO"
               " FROM CON_LANC_MOV_EXTRA_VINC V"
               " JOIN CON_LANC_MOV_EXTRA_RECEITA R ON (V.MOV_NLANC_REC = R.MOV_NLANC"
               " AND V.ENT_CODIGO_REC = R.ENT_CODIGO AND V.EXE_ANO_REC = R.EXE_ANO)"
               " WHERE R.ENT_CODIGO = :ENT AND R.EXE_ANO = :EXE AND R.OP_NUMERO ="
               " (SELECT FIRST 1 OP.OP_NUMERO FROM CON_PAGAMENTO_RESTOS CP JOIN CON_OP OP ON"
               " (OP.ID = CP.ID_OP) WHERE CP.ID = :PAGAMENTO AND CP.ENT_CODIGO = :ENT"
               " AND CP.EXE_ANO = :EXE)"
               " GROUP BY V.MOV_NLANC_EXT, R.PNL_CODIGO"
               " HAVING COALESCE(SUM(V.MOV_VALOR), 0) - COALESCE(SUM(V.MOV_VALOR_ANULADO), 0) > 0",
               {{"ENT", TFieldValue(dados.entidade)},
                {"EXE", TFieldValue(dados.exercicio)},
                {"PAGAMENTO", TFieldValue(Aid)}});
    // On false both output parameters keep whatever the caller had in them.
    if (rows->DataSet().IsEmpty())
        return false;
    AMovNlancExt = TEmpRecords::IntOf(TDocumentFlow::FirstValue(rows, "MOV_NLANC_EXT"));
    APnlCodigo = Trimmed(TDocumentFlow::FirstValue(rows, "PNL_CODIGO"));
    return true;
}

void TConPagamentoRestosDAO::LimpaValoresAnulados(int Aid) {
    using namespace ConPagamentoRestosDAODetail;
    // Each statement takes the payment's id as its one parameter. This has to come after
    // ValidaExclusaoAnul, which looks for liquidation rows with LIQ_VALOR_ANULADO above 0 and
    // would find none once they are reset.
    for (const char* sql :
         {"UPDATE CON_PAGAMENTO_RESTOS_FONTE SET ANULADO = 0.00 WHERE ID_PAGAMENTO = ?",
          "UPDATE CON_PAGAMENTO_RESTOS_LIQUIDACAO SET LIQ_VALOR_ANULADO = 0.00"
          " WHERE ID_PAGAMENTO = ?",
          "DELETE FROM CON_PAGAMENTO_RESTOS_ANUL_FONTE WHERE ID_PAGAMENTO = ?"})
        FConnection.ExecuteSql(sql, {Aid});
}

std::vector<std::pair<int, int>> TConPagamentoRestosDAO::ExcluiAnulacoesAutomaticas(
    const TConPagamentoRestos& APayment) {
    using namespace ConPagamentoRestosDAODetail;
    std::vector<std::pair<int, int>> removed;
    // The liquidations are found through the payment's own liquidation rows, so this must run
    // before those rows are deleted. The model needs its commitment number and year, exercise,
    // entity and id filled. Only annulments marked 'P' are taken; others on the same liquidations
    // stay.
    auto rows = Opened(FConnection,
                       "SELECT A.ID, A.LIQ_NUMERO, A.LANU_CODIGO FROM CON_LIQUIDACAO_RESTOS_ANUL A"
                       " WHERE A.ANULACAO_AUTOMATICA = 'P' AND A.EMP_N_EMPENHO = :EMP"
                       " AND A.EMP_ANO = :EMP_ANO AND A.EXE_ANO = :EXE AND A.ENT_CODIGO = :ENT"
                       " AND A.LIQ_NUMERO IN (SELECT L.LIQ_NUMERO"
                       " FROM CON_PAGAMENTO_RESTOS_LIQUIDACAO L WHERE L.ID_PAGAMENTO = :PAGAMENTO)",
                       {{"EMP", TFieldValue(APayment.Femp_n_empenho)},
                        {"EMP_ANO", TFieldValue(APayment.Femp_ano)},
                        {"EXE", TFieldValue(APayment.Fexe_ano)},
                        {"ENT", TFieldValue(APayment.Fent_codigo)},
                        {"PAGAMENTO", TFieldValue(APayment.Fid)}});
    TClientDataSet& data = rows->DataSet();
    for (data.First(); !data.Eof(); data.Next()) {
        const int id = TEmpRecords::IntOf(data.ValueByName("ID"));
        // The numbers are noted before the row goes, as the caller cannot read them from the table
        // afterwards.
        removed.emplace_back(TEmpRecords::IntOf(data.ValueByName("LIQ_NUMERO")),
                             TEmpRecords::IntOf(data.ValueByName("LANU_CODIGO")));
        // Source rows go first because they point to the annulment by its id; the other order
        // would leave them without a parent, or fail where a foreign key guards it.
        FConnection.ExecuteSql(
            "DELETE FROM CON_LIQUIDACAO_RES_ANUL_FONTE WHERE ID_LIQUIDACAOANUL = ?", {id});
        FConnection.ExecuteSql("DELETE FROM CON_LIQUIDACAO_RESTOS_ANUL WHERE ID = ?", {id});
    }
    // Empty when the payment had no automatic annulments; the pairs come in no fixed order, since
    // the query sets none.
    return removed;
}
