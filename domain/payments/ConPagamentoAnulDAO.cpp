/*
 * Reads, writes, checks and deletes the stored annulments of payments, and supplies the data of
 * their printed note and of their e-Sfinge export. A save prepares the statement from the model's
 * column table, then hands it to the shared Write, which picks between a change, an insert under a
 * given number and an insert under the next one. Deleting takes two calls: ValidaExclusao gathers
 * the reasons against it, and DeleteRecordById removes the row without asking again. The methods
 * share only the caller's connection; entity, exercise, month and user come from the request on
 * each call.
 */
#include "domain/payments/ConPagamentoAnulDAO.hpp"

#include <stdexcept>

#include "domain/commitments/NoteHeaders.hpp"
#include "domain/document_flow/ChildRows.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/document_flow/PaymentRules.hpp"
#include "domain/document_flow/PaymentSide.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/document_flow/Rules.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Numbering.hpp"
#include "framework/PostingMonths.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/ReportParams.hpp"

namespace TPaymentAnnulmentRows {

// Builds SQL text for the numbering scope, where nothing is bound, so it takes only an int.
// Equals("EXE_ANO", 2024) gives "EXE_ANO = 2024"; kNullInt gives "EXE_ANO IS NULL", since a
// comparison with "= NULL" would match no row.
std::string Equals(const char* AColumn, int AValue) {
    return std::string(AColumn) +
           (AValue == kNullInt ? std::string(" IS NULL") : " = " + std::to_string(AValue));
}

// The order of the tests matters: a change ignores AGiven and AScope, a given number ignores
// AScope, and only a new row with AGiven of 0 or less, or none, reaches the numbering.
void Write(IConnection& AConnection, const TTable& ATable, TModelBase& AModel,
           TEmpRecords::TWrite& AWrite, bool AIsNew, int AGiven, const std::string& AScope) {
    // Shared by the three paths, so that each of them copies the returned columns back into the
    // model. An empty AMatching makes the statement a plain insert, which fails on a duplicate key
    // where a matching one would overwrite the row.
    const auto run = [&](const char* AMatching) {
        TPaymentSide::TakeReturned(AModel, TEmpRecords::Run(AConnection, ATable.Name, AWrite,
                                                            AMatching, ATable.Returning));
    };
    if (!AIsNew)
        return run(ATable.Matching);
    if (AGiven > 0)
        return run("");
    // Numbers run separately within AScope, so two entities can both hold number 1 in the same
    // exercise.
    TNumbering::InsertWithNextNumber(
        AConnection, ATable.Name, ATable.Number,
        [&](int ANumber) {
            // The number is set inside the callback because the callback can run again with
            // another number after a collision; set once outside, the retry would send the taken
            // number again.
            AWrite.Set(ATable.Number, TFieldValue(ANumber));
            run("");
        },
        AScope);
}

}  // namespace TPaymentAnnulmentRows

namespace ConPagamentoAnulDAODetail {

// A change finds its row by number, exercise and entity, not by ID. ID is only returned, so a
// model sent without it, or with another one, still ends up holding the stored row's ID.
const TPaymentAnnulmentRows::TTable kRows{"CON_PAGAMENTO_ANUL", "PANU_NUMERO, EXE_ANO, ENT_CODIGO",
                                          "ID, PANU_NUMERO, ID_LVRDIARIO, LVR_RAZAO_FIN_ANU",
                                          "PANU_NUMERO"};

using TDocumentFlow::Cut;
using TDocumentFlow::FirstValue;
using TDocumentFlow::Money;
using TDocumentFlow::RequiredQueryInt;
using TDocumentFlow::RowInt;
using TPaymentAnnulmentRows::Equals;

// The names under which the list binds the request's entity and exercise and the
// installation's state.
const TChildRows::TTable kListScope{
    .Entity = "ROWS_ENT", .Exercise = "ROWS_EXE", .State = "ROWS_UF"};

// The annulments with their payment's liquidation, commitment, creditor, appropriation, source
// description and remittance: one row per stored annulment (the commitment's several funding
// sources are not joined). :ROWS_UF is the installation's state, :ROWS_EXE and :ROWS_ENT the
// request's exercise and entity.
constexpr const char* kBaseQuery =
    "SELECT PA.PANU_NUMERO, PA.PAG_NUMERO, PA.EMP_N_EMPENHO, PA.ENT_CODIGO, PA.EXE_ANO,"
    " PA.LIQ_NUMERO, PA.MES_ANULACAO, PA.DATA_ANULACAO, PA.PAG_VALOR_ANULADO, PA.PANU_MOTIVO,"
    " PA.LVR_RAZAO_ORC_ANU, PA.LVR_RAZAO_FIN_ANU, PA.LVR_RAZAO_PATR_ANU, PA.USUARIO,"
    " PA.DATAMOD, PA.CDEVENTOCONTABIL_ANU, PA.ID_LVRDIARIO, PA.ID_PAGAMENTO,"
    " PA.NCLVR_LCTO_ANU, PA.PROTOCOLO_ANU, PA.ID, PA.ID_REMESSA, PA.ID_LIQUIDACAOANUL,"
    " CE.CRE_CODIGO, CC.CRE_NOME, TD.DES_CODREDUZIDO, TD.DES_CARACTERIZACAO, OG.ORG_DESCRICAO,"
    " CL.LIQ_VALOR_LIQUIDO, CL.LIQ_PAGO, CE.EMP_DISPONIVEL,"
    " TD.DES_DOTACAO AS DOTACAO,"
    " TD.DES_ORGAO || '.' || TD.DES_UNIDADE AS ORG_UNIDADE,"
    " CE.EMP_NUM_LICITACAO || '/' || CE.EMP_ANO_LICITACAO AS LICITACAO,"
    " CE.COD_CONTRATO || '/' || CE.ANO_CONTRATO AS CONTRATO,"
    " TD.FONTE_IDUSO || TD.FONTE_RECURSOS AS FONTE, FR.DESCRICAO AS FONTE_DESCRICAO,"
    " CAST(CASE CE.EMP_TIPO_EMPENHO WHEN 1 THEN 'Ordinário' WHEN 2 THEN 'Global'"
    " WHEN 3 THEN 'Estimativa' END AS VARCHAR(20)) AS TIPO_EMPENHO,"
    " ER.WS_PROTOCOLO AS WS_PROTOCOLO_ESFINGE"
    " FROM CON_PAGAMENTO_ANUL PA"
    " JOIN CON_PAGAMENTO CP ON (PA.ID_PAGAMENTO = CP.ID)"
    " JOIN CON_LIQUIDACAO CL ON (CP.ID_LIQUIDACAO = CL.ID)"
    " JOIN CON_EMPENHO CE ON (CL.ID_EMPENHO = CE.ID)"
    " JOIN CON_CREDOR CC ON (CE.CRE_CODIGO = CC.CRE_CODIGO)"
    " JOIN TBO_DESPESA TD ON (CE.ID_DESPESA = TD.ID)"
    " LEFT JOIN TBO_FONTE_RECURSOS FR ON (TD.FONTE_RECURSOS = FR.CODIGO"
    " AND TD.EXE_ANO = FR.EXE_ANO AND FR.VERSAO_ESTADO = :ROWS_UF)"
    " LEFT JOIN TBO_ORGAO OG ON (TD.ID_ORGAO = OG.ID)"
    " LEFT JOIN ESFINGE_REMESSA ER ON (ER.ID = PA.ID_REMESSA)"
    " WHERE PA.ENT_CODIGO = :ROWS_ENT AND PA.EXE_ANO = :ROWS_EXE";

// The date comes first and the ID last: the ID separates rows that are equal in the other columns,
// which keeps their order the same from one page to the next.
constexpr const char* kOrder =
    " ORDER BY DATA_ANULACAO, PANU_NUMERO, EMP_N_EMPENHO, LIQ_NUMERO, PAG_NUMERO, ID";

}  // namespace ConPagamentoAnulDAODetail

// Takes the filter from the request's own query; the overload below lets a caller pass other keys
// while the request still sets the entity and exercise.
std::shared_ptr<TConPagamentoAnulArrayList> TConPagamentoAnulDAO::getConPagamentoAnul(
    TRequestRef Req) {
    return getConPagamentoAnul(Req, RequestQuery(Req));
}

std::shared_ptr<TConPagamentoAnulArrayList> TConPagamentoAnulDAO::getConPagamentoAnul(
    TRequestRef Req, const TQueryDict& AFilter) {
    using namespace ConPagamentoAnulDAODetail;
    // The last argument turns paging on. The view is tested first, so a request without one gets
    // the whole list and IsDetail is not asked about it.
    return TEmpRecords::List<TConPagamentoAnul>(
        Req, AFilter, FConnection, kBaseQuery, kConPagamentoAnulArrayMember,
        TChildRows::Scope(kListScope, Req), kOrder,
        // A detail read lists every row; the other lists are paged.
        Req.View() != nullptr && !TChildRows::IsDetail(Req));
}

// The caller's model is changed in place and returned, so the reference is valid only as long as
// that object. The number, exercise and entity that identify the row are read from the model; from
// the request's context only the user is used.
TConPagamentoAnul& TConPagamentoAnulDAO::AppendEditRecord(TConPagamentoAnul& AConPagamentoAnul,
                                                          TTipoAcaoGravar ATipoAcaoGravar,
                                                          TRequestRef Req) {
    using namespace ConPagamentoAnulDAODetail;
    TConPagamentoAnul& m = AConPagamentoAnul;
    // tpNone has to stop here: the test further down knows only tpPost, and would treat it as a
    // change.
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpNone)
        throw std::invalid_argument("Informe se a anulação do pagamento é incluída ou alterada.");
    const TKvDadosCompetencia dados = ContextOf(Req);
    const bool isNew = ATipoAcaoGravar == TTipoAcaoGravar::tpPost;
    // Values first: a bad date fails before a number is taken.
    TEmpRecords::TWrite write =
        TEmpRecords::Prepare(m, TConPagamentoAnul::Columns(), isNew, dados.idusuario);
    // The last argument limits the search for the next number. With exercise 2024 and entity 1 it
    // reads "EXE_ANO = 2024 AND ENT_CODIGO = 1"; it has no effect on a change or when the model
    // already carries a number above 0.
    TPaymentAnnulmentRows::Write(
        FConnection, kRows, m, write, isNew, m.Fpanu_numero,
        Equals("EXE_ANO", m.Fexe_ano) + " AND " + Equals("ENT_CODIGO", m.Fent_codigo));
    return m;
}

// The ID alone selects the row; entity, exercise, balances and period are compared only in
// ValidaExclusao, which therefore has to be called first.
bool TConPagamentoAnulDAO::DeleteRecordById(int Aid) {
    using namespace ConPagamentoAnulDAODetail;
    return TEmpRecords::DeleteWhere(FConnection, kRows.Name, "ID", Aid);
}

// Deleting an annulment makes its payment count as paid again, so the checks ask whether that
// amount still fits. They don't stop at the first refusal: one call can return several entries,
// and nothing is written.
TReturnError TConPagamentoAnulDAO::ValidaExclusao(TRequestRef Req, int Aid) {
    using namespace ConPagamentoAnulDAODetail;
    TReturnError result = TReturnError::New();
    TDocumentFlow::CheckRules(result, "undefined", [&](const auto& add) {
        // Read inside the guarded block, so that a failure to get the request's context also
        // becomes an entry of the result instead of an exception.
        const TKvDadosCompetencia dados = ContextOf(Req);
        // Only an annulment of the request's entity and exercise is considered: any other id
        // is checked as one without a stored annulment, which its date refuses.
        const auto stored =
            TDocumentFlow::OwnRow(FConnection, "*", "CON_PAGAMENTO_ANUL", Aid, dados);
        // Without a stored row the keys stay at kNullInt and the amount at 0. The sums below then
        // find no documents, and neither balance check adds an entry, because 0 is not greater
        // than 0.
        int exercicio = kNullInt, entidade = kNullInt, empenho = kNullInt, liquidacao = kNullInt;
        TPaymentRules::TMonthYear data;
        double valor = 0;
        std::string protocolo;
        if (stored) {
            TClientDataSet& row = stored->DataSet();
            exercicio = RowInt(row, "EXE_ANO");
            entidade = RowInt(row, "ENT_CODIGO");
            empenho = RowInt(row, "EMP_N_EMPENHO");
            liquidacao = RowInt(row, "LIQ_NUMERO");
            valor = Cut(Money(row.ValueByName("PAG_VALOR_ANULADO")));
            protocolo = TPaymentRules::Trimmed(row.ValueByName("PROTOCOLO_ANU"));
            data = TPaymentRules::MonthYearOfStored(row.ValueByName("DATA_ANULACAO"));
        }
        // Bound by name, so one entry serves each place where its parameter occurs in a statement.
        // The queries on the whole commitment leave out the last entry, as they have no :LIQ.
        const std::vector<std::pair<const char*, TFieldValue>> keys = {
            {"EXE", TFieldValue(exercicio)},
            {"ENT", TFieldValue(entidade)},
            {"EMP", TFieldValue(empenho)},
            {"LIQ", TFieldValue(liquidacao)}};
        // 1. The liquidation takes the payment back: what is paid of it must still fit in what
        // is liquidated (its own automatic annulments "P" not counted).
        auto liquidation = TDocumentFlow::Opened(
            FConnection,
            "SELECT (SELECT COALESCE(SUM(L.LIQ_VALOR), 0) FROM CON_LIQUIDACAO L"
            " WHERE L.EXE_ANO = :EXE AND L.ENT_CODIGO = :ENT AND L.EMP_N_EMPENHO = :EMP"
            " AND L.LIQ_NUMERO = :LIQ)"
            " - (SELECT COALESCE(SUM(A.LANU_VALOR), 0) FROM CON_LIQUIDACAO_ANULACAO A"
            " WHERE A.EXE_ANO = :EXE AND A.ENT_CODIGO = :ENT AND A.EMP_N_EMPENHO = :EMP"
            " AND A.LIQ_NUMERO = :LIQ AND COALESCE(A.ANULACAO_AUTOMATICA, '') <> 'P')"
            " AS LIQUIDADO,"
            " (SELECT COALESCE(SUM(P.PAG_VALOR), 0) FROM CON_PAGAMENTO P"
            " WHERE P.EXE_ANO = :EXE AND P.ENT_CODIGO = :ENT AND P.EMP_N_EMPENHO = :EMP"
            " AND P.LIQ_NUMERO = :LIQ)"
            " - (SELECT COALESCE(SUM(N.PAG_VALOR_ANULADO), 0) FROM CON_PAGAMENTO_ANUL N"
            " WHERE N.EXE_ANO = :EXE AND N.ENT_CODIGO = :ENT AND N.EMP_N_EMPENHO = :EMP"
            " AND N.LIQ_NUMERO = :LIQ) AS PAGO"
            " FROM RDB$DATABASE",
            {keys[0], keys[1], keys[2], keys[3]});
        const double liquidado = Cut(Money(FirstValue(liquidation, "LIQUIDADO")));
        const double pago = Cut(Money(FirstValue(liquidation, "PAGO")));
        // PAGO already has this annulment subtracted, so its value is added back. With 1000
        // liquidated, 1000 paid and 300 annulled, PAGO is 700 and the delete gives 1000, which is
        // allowed because equality passes. Had another 200 been paid since, 900 + 300 = 1200 would
        // exceed 1000 and be refused.
        if (Cut(pago + valor) > liquidado)
            add("PANU_NUMERO",
                "Não é possível excluir a anulação, porque a liquidação não possui saldo "
                "disponível suficiente para a operação.");
        // 2. The commitment's free balance (EMP_DISPONIVEL) is not compared: the delete pays
        // the liquidation again and spends nothing of the commitment (a fully liquidated one
        // has none free); what it may take is the liquidation's payable balance, checked above.
        // 3. A commitment carried over to the next year.
        auto commitment =
            TDocumentFlow::Opened(FConnection,
                                  "SELECT FIRST 1 E.EMP_RESTO FROM CON_EMPENHO E"
                                  " WHERE E.EXE_ANO = :EXE AND E.ENT_CODIGO = :ENT"
                                  " AND E.EMP_N_EMPENHO = :EMP",
                                  {keys[0], keys[1], keys[2]});
        // Null is tested before the text is read, and the text is trimmed so that padding doesn't
        // hide the "S". Null or another value lets the delete go on.
        const TFieldValue resto = FirstValue(commitment, "EMP_RESTO");
        if (!resto.IsNull() && TAscii::Trim(resto.AsString()) == "S")
            add("PANU_NUMERO",
                "Não é possível realizar essa operação, porque o empenho já foi transportado "
                "para o ano seguinte.");
        // 4. What the commitment's liquidations still have to pay.
        auto liquidations =
            TDocumentFlow::Opened(FConnection,
                                  "SELECT COALESCE(SUM(L.LIQ_VALOR_LIQUIDO), 0) AS LIQUIDO,"
                                  " COALESCE(SUM(L.LIQ_PAGO), 0) AS PAGO FROM CON_LIQUIDACAO L"
                                  " WHERE L.EXE_ANO = :EXE AND L.ENT_CODIGO = :ENT"
                                  " AND L.EMP_N_EMPENHO = :EMP",
                                  {keys[0], keys[1], keys[2]});
        // Unlike check 1, this covers all liquidations of the commitment and relies on their
        // stored totals instead of adding up payments. With 5000 liquidated and 4800 paid, 200 is
        // left: an annulment of 300 is refused, one of 200 passes.
        const double aPagar = Cut(Cut(Money(FirstValue(liquidations, "LIQUIDO"))) -
                                  Cut(Money(FirstValue(liquidations, "PAGO"))));
        if (valor > aPagar)
            add("PANU_NUMERO",
                "Não é possível excluir a anulação, porque o empenho não possui saldo disponível "
                "suficiente para a operação.");
        // 5 to 7. The month's protocol and the request's period.
        if (!protocolo.empty())
            add("PANU_NUMERO",
                "Não é possível excluir a anulação, pois a competência já foi protocolada.");
        // Writes its entry straight into result, not through add. It works from the stored
        // annulment's ID, so the date read above plays no part in it.
        TDocumentFlow::ClosedMonthOfStored(FConnection, TPostedDocuments::PaymentAnnulment, {Aid},
                                           result, "DATA_ANULACAO");
        if (data.Year != dados.exercicio)
            add("DATA_ANULACAO",
                "Você está tentando excluir uma Anulação de Pagamento com a data fora do "
                "exercício selecionado. Não é permitido excluir o lançamento de uma Anulação de "
                "Pagamento fora do exercício selecionado no momento.");
        // Tested apart from the year, so both entries can appear. With the request at March 2024,
        // a date in March 2023 gives only the year entry, one in April 2024 only this one, and one
        // in April 2023 both.
        if (data.Month != dados.competencia)
            add("DATA_ANULACAO",
                std::string("Atenção! você está tentando excluir uma Anulação de Pagamento com a "
                            "data no mês de ") +
                    MonthName(data.Month) +
                    " Não é permitido excluir o lançamento de uma Anulação de Pagamento fora do "
                    "mês selecionado no momento.");
    });
    return result;
}

// Adds the payment's value and the negated sum of its annulments: 1000 paid with annulments of 300
// and 200 gives 1000 - 500 = 500. The annulments already stored are all counted, so when one of
// them is being changed, its old value is already taken off the result.
double TConPagamentoAnulDAO::saldoDisponivel(int Aid) {
    using namespace ConPagamentoAnulDAODetail;
    auto rows = TDocumentFlow::Opened(
        FConnection,
        "SELECT SUM(VALOR) AS VALOR FROM ("
        "SELECT COALESCE(P.PAG_VALOR, 0) AS VALOR FROM CON_PAGAMENTO P"
        " WHERE P.ID = :ID1"
        " UNION ALL "
        "SELECT -COALESCE(SUM(A.PAG_VALOR_ANULADO), 0) FROM CON_PAGAMENTO_ANUL A"
        " WHERE A.ID_PAGAMENTO = :ID2)",
        {{"ID1", TFieldValue(Aid)}, {"ID2", TFieldValue(Aid)}});
    return Money(FirstValue(rows, "VALOR"));
}

std::shared_ptr<IDataSet> TConPagamentoAnulDAO::getNotaPagamentoAnulacaoReport(
    TReportParams& Aparams) {
    // The headers come first because the filter is built with them; they also supply the entity
    // and exercise bound below, while the three document numbers come from the filter.
    const TEmpNote::THeaders headers = TEmpNote::Required(Aparams);
    const TFilterReport& f = TEmpNote::Filter(Aparams, headers);
    return TDocumentFlow::Opened(
        FConnection,
        "SELECT * FROM CON_NOTA_OP_ANULACAO(:ENTIDADE, :EXERCICIO, :EMPENHO, :PAGAMENTO,"
        " :ANULACAO)",
        {{"ENTIDADE", TFieldValue(headers.Entidade)},
         {"EXERCICIO", TFieldValue(headers.Exercicio)},
         {"EMPENHO", TFieldValue(f.emp1)},
         {"PAGAMENTO", TFieldValue(f.pag1)},
         {"ANULACAO", TFieldValue(f.nanulacao1)}});
}

// The exercise is compared with both the request's and "empano", so the set is empty unless the
// two agree: exercise 2024 with empano 2023 finds nothing. PAG_NUMERO here carries the number of
// the payment order (OP_NUMERO), and a payment without an order gives no row, because the joins
// are inner.
std::shared_ptr<IDataSet> TConPagamentoAnulDAO::getEstornoPagamentoDTO(TRequestRef Req) {
    using namespace ConPagamentoAnulDAODetail;
    const int id = RequiredQueryInt(Req, "id");
    const int empAno = RequiredQueryInt(Req, "empano");
    const TKvDadosCompetencia dados = ContextOf(Req);
    return TDocumentFlow::Opened(
        FConnection,
        "SELECT PA.ID, PA.PANU_NUMERO, P.EMP_N_EMPENHO, P.EXE_ANO AS EMP_ANO,"
        " P.PAG_DATA, OP.OP_NUMERO AS PAG_NUMERO, PA.DATA_ANULACAO,"
        " PA.PAG_VALOR_ANULADO, TD.DES_ORGAO || TD.DES_UNIDADE AS ORGAO_UNIDADE"
        " FROM CON_PAGAMENTO_ANUL PA"
        " JOIN CON_PAGAMENTO P ON (PA.ID_PAGAMENTO = P.ID)"
        " JOIN CON_OP OP ON (OP.ID = P.ID_OP)"
        " JOIN CON_LIQUIDACAO L ON (L.ID = P.ID_LIQUIDACAO)"
        " JOIN CON_EMPENHO EMP ON (EMP.ID = L.ID_EMPENHO)"
        " JOIN TBO_DESPESA TD ON (TD.ID = EMP.ID_DESPESA)"
        " WHERE PA.ID_REMESSA IS NULL AND PA.ID = :ID AND PA.ENT_CODIGO = :ENT"
        " AND PA.EXE_ANO = :EXE AND PA.EXE_ANO = :EMP_ANO",
        {{"ID", TFieldValue(id)},
         {"ENT", TFieldValue(dados.entidade)},
         {"EXE", TFieldValue(dados.exercicio)},
         {"EMP_ANO", TFieldValue(empAno)}});
}

// Both updates run on each call and neither reports whether it found a row. The IS NULL conditions
// keep a remittance that is already stamped, so repeating the call doesn't replace it.
void TConPagamentoAnulDAO::setIdRemessa(int AIdRemessa, int Aid, int AEmpAno, int AEntCodigo,
                                        int AExeAno) {
    // The values are positional and must follow the order of the question marks. EXE_ANO is
    // compared twice, so this update takes effect only when AExeAno and AEmpAno are equal.
    FConnection.ExecuteSql(
        "UPDATE CON_PAGAMENTO_ANUL SET ID_REMESSA = ? WHERE EXE_ANO = ? AND ENT_CODIGO = ?"
        " AND ID_REMESSA IS NULL AND ID = ? AND EXE_ANO = ?",
        {AIdRemessa, AExeAno, AEntCodigo, Aid, AEmpAno});
    // Here the commitment's year has its own column, so the years may differ: with AExeAno 2024
    // and AEmpAno 2023 only this update can find a row. MES_ANULACAO limits it to payments that
    // hold an annulment.
    FConnection.ExecuteSql(
        "UPDATE CON_PAGAMENTO_RESTOS SET ID_REMESSA_ANUL = ? WHERE EXE_ANO = ?"
        " AND ENT_CODIGO = ? AND ID_REMESSA_ANUL IS NULL AND MES_ANULACAO IS NOT NULL"
        " AND ID = ? AND EMP_ANO = ?",
        {AIdRemessa, AExeAno, AEntCodigo, Aid, AEmpAno});
}
