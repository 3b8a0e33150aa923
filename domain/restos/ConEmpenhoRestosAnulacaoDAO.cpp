/*
 * Reads, writes and deletes the annulment rows of restos commitments, and works out the balances
 * that limit them. A save stores the row and hands back its id and number, which the child rows
 * need; a new row takes its number from the whole table, an updated one keeps its own. The rules
 * for a delete are gathered in one pass, so the user sees them together. The cancellable balance
 * is computed from the source, annulment, liquidation and payment rows at each call, and comes
 * with a text naming the share it belongs to.
 */
#include "domain/restos/ConEmpenhoRestosAnulacaoDAO.hpp"

#include <stdexcept>

#include "domain/commitments/NoteHeaders.hpp"
#include "domain/document_flow/ChildRows.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/document_flow/Rules.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Numbering.hpp"
#include "framework/PostingMonths.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/ReportParams.hpp"

namespace ConEmpenhoRestosAnulacaoDAODetail {

constexpr const char* kTable = "CON_EMPENHO_RESTOS_ANULACAO";
// The two values a save needs back: take copies them into the model, and the controller's child
// rows are linked through them.
constexpr const char* kReturning = "ID, ANU_CODIGO";

using TDocumentFlow::RowInt;
using TDocumentFlow::RowMoney;

// The annulments of :PF_ENT and :PF_EXE, once per funding source of their commitment, paged
// unless on the detail.
const TChildRows::TTable kList{
    .Name = kTable,
    .Member = kConEmpenhoRestosAnulacaoArrayMember,
    .List =
        "SELECT CEA.ANU_CODIGO, CEA.EMP_N_EMPENHO, CEA.EMP_ANO, CEA.ENT_CODIGO, CEA.EXE_ANO,"
        " CEA.MES_MES, CEA.ANU_DIA, CEA.ANU_TIPO, CEA.ANU_VALOR, CEA.ANU_VALOR_LIQ,"
        " CEA.ANU_VALOR_LIQ_LIQUIDO, CEA.ANU_USUARIO, CEA.LVR_RAZAO_FINANCEIRO,"
        " CEA.LVR_RAZAO_PATRIMONIAL, CEA.USUARIO, CEA.DATAMOD, CEA.ANU_DATA, CEA.OBS_CANCELAMENTO,"
        " CEA.INSUFICIENCIA, CEA.CDEVENTOCONTABIL, CEA.ID_REMESSA, CEA.DEC_NDECRETO, CEA.DEC_ANO,"
        " CEA.PROTOCOLO, CEA.ANULACAO_AUTOMATICA, CEA.ID_EMPENHO, CEA.ID,"
        " (SELECT FIRST 1 N.ID_NCLIVRO FROM CON_NCLIVROS_DIARIO N WHERE N.EXE_ANO = CEA.EXE_ANO"
        " AND N.ENT_CODIGO = CEA.ENT_CODIGO AND N.ID_TABELA = 19"
        " AND N.HISTORICO STARTING WITH 'ANULACAO EMPENHO DE RESTO N.' || CEA.EMP_N_EMPENHO || '/'"
        " || CEA.EMP_ANO || ' - ANU N. ' || CEA.ANU_CODIGO ORDER BY N.ID_NCLIVRO) AS NCLVR_LCTO,"
        " CE.COD_CONTRATO || '/' || CE.ANO_CONTRATO AS CONTRATO,"
        " CE.EMP_NUM_LICITACAO || '/' || CE.EMP_ANO_LICITACAO AS LICITACAO,"
        " CE.CRE_CODIGO, CC.CRE_NOME, CE.EMP_MOD_LICITACAO, CE.ID_CONTRATO, CE.EMP_VALOR,"
        " CE.EMP_LIQUIDADO, CE.EMP_PAGO,"
        " COALESCE(CE.EMP_DISPONIVEL, 0) - COALESCE(CE.EMP_PAGO, 0) AS EMP_DISP_LIQUIDADO,"
        " D.DES_DOTACAO_ELEMENTO || '.'"
        " || COALESCE(CE.DES_SUBELEMENTO, D.DES_C5, '00')"
        " || '-' || IIF(D.EXE_ANO > 2021, FO.DRGRP_CODIGO || FO.DRESP_CODIGO || '.'"
        " || FO.DESTREC_CODIGO, FO.IDUSO || FO.FONTE) AS DOTACAO,"
        " D.DES_CARACTERIZACAO,"
        " CAST(CASE CE.EMP_TIPO_EMPENHO WHEN 1 THEN 'Ordinário' WHEN 2 THEN 'Global'"
        " WHEN 3 THEN 'Estimativa' END AS VARCHAR(20)) AS TIPO_EMPENHO,"
        " CAST(NULL AS VARCHAR(250)) AS MLIC_DESCRICAO"
        " FROM CON_EMPENHO_RESTOS_ANULACAO CEA"
        " LEFT JOIN CON_EMPENHO_RESTOS CE ON (CEA.ID_EMPENHO = CE.ID)"
        " LEFT JOIN CON_EMPENHO_RESTOS_FONTE FO ON (CE.ID = FO.ID_EMPENHO)"
        " LEFT JOIN CON_CREDOR CC ON (CE.CRE_CODIGO = CC.CRE_CODIGO)"
        " LEFT JOIN TBO_DESPESA D ON (CE.ID_DESPESA = D.ID)"
        " WHERE CEA.EXE_ANO = :PF_EXE AND CEA.ENT_CODIGO = :PF_ENT",
    .Entity = "PF_ENT",
    .Exercise = "PF_EXE",
    .Order = " ORDER BY ANU_DATA, EMP_N_EMPENHO, EMP_ANO, ANU_CODIGO",
    .Paging = TChildRows::TPaging::NotOnDetail};

// What of the commitment is still owed, unprocessed (VALOR) and processed (PROCESSADO), over
// all its funding sources: its sources less its annulments, less its liquidations plus their
// annulments, less what was paid of its processed share without a liquidation.
constexpr const char* kSaldo =
    "SELECT SUM(S.VALOR) AS VALOR, SUM(S.PROCESSADO) AS PROCESSADO FROM ("
    " SELECT F.DESDOBRAMENTO, COALESCE(F.VALOR, 0) AS VALOR,"
    " COALESCE(F.PROCESSADO, 0) AS PROCESSADO FROM CON_EMPENHO_RESTOS_FONTE F"
    " WHERE F.EMP_N_EMPENHO = :N1 AND F.EMP_ANO = :A1 AND F.EXE_ANO = :X1 AND F.ENT_CODIGO = :E1"
    " UNION ALL"
    " SELECT AF.DESDOBRAMENTO, -COALESCE(AF.VALOR_ANULNPROC, 0), -COALESCE(AF.VALOR_ANULPROC, 0)"
    " FROM CON_EMPENHO_RESTOS_ANULACAO_FON AF"
    " WHERE AF.EMP_N_EMPENHO = :N2 AND AF.EMP_ANO = :A2 AND AF.EXE_ANO = :X2"
    " AND AF.ENT_CODIGO = :E2 AND COALESCE(AF.ID_EMPENHOANUL, 0) <> :SKIP"
    " UNION ALL"
    " SELECT LF.DESDOBRAMENTO, -COALESCE(LF.VALOR, 0), 0 FROM CON_LIQUIDACAO_RESTOS_FONTE LF"
    " WHERE LF.EMP_N_EMPENHO = :N3 AND LF.EMP_ANO = :A3 AND LF.EXE_ANO = :X3"
    " AND LF.ENT_CODIGO = :E3"
    " UNION ALL"
    " SELECT LA.DESDOBRAMENTO, COALESCE(LA.VALOR_ANULACAO, 0), 0"
    " FROM CON_LIQUIDACAO_RES_ANUL_FONTE LA"
    " WHERE LA.EMP_N_EMPENHO = :N4 AND LA.EMP_ANO = :A4 AND LA.EXE_ANO = :X4"
    " AND LA.ENT_CODIGO = :E4"
    " UNION ALL"
    " SELECT P.DESDOBRAMENTO, 0, -(COALESCE(P.LIQ_VALOR, 0) - COALESCE(P.LIQ_VALOR_ANULADO, 0))"
    " FROM CON_PAGAMENTO_RESTOS_LIQUIDACAO P"
    " WHERE P.EMP_N_EMPENHO = :N5 AND P.EMP_ANO = :A5 AND P.EXE_ANO = :X5"
    " AND P.ENT_CODIGO = :E5 AND NOT EXISTS (SELECT 1 FROM CON_LIQUIDACAO_RESTOS LR"
    " WHERE LR.EXE_ANO = P.EXE_ANO AND LR.ENT_CODIGO = P.ENT_CODIGO"
    " AND LR.EMP_N_EMPENHO = P.EMP_N_EMPENHO AND LR.EMP_ANO = P.EMP_ANO"
    " AND LR.LIQ_NUMERO = P.LIQ_NUMERO)) S";

// What a contract still has to give: its value (or opening balance) with its amendments, less
// what its appropriations took. :NUM is the contract number, :ANO its year.
constexpr const char* kSaldoContrato =
    "SELECT COALESCE((SELECT SUM(IIF(COALESCE(C.CONT_VALOR, 0) = 0, C.SALDO_INICIAL,"
    " C.CONT_VALOR)) FROM CON_CONTRATO C WHERE C.CONT_NUMERO = :NUM1 AND C.EXE_ANO = :ANO1), 0)"
    " + COALESCE((SELECT SUM(CASE WHEN A.NATUREZA IN ('V+', 'X+') THEN A.VALOR"
    " WHEN A.NATUREZA IN ('V-', 'X-') THEN -A.VALOR END) FROM CON_CONTRATO_ADITIVO A"
    " WHERE A.CONT_NUMERO = :NUM2 AND A.EXE_CONTRATO = :ANO2), 0)"
    " - COALESCE((SELECT SUM(CD.VALOR_CONTRATADO) FROM CON_CONTRATO_DOTACAO CD"
    " WHERE CD.CONT_NUMERO = :NUM3 AND CD.EXE_ANO = :ANO3), 0) AS SALDO"
    " FROM RDB$DATABASE";

}  // namespace ConEmpenhoRestosAnulacaoDAODetail

std::shared_ptr<TConEmpenhoRestosAnulacaoArrayList>
TConEmpenhoRestosAnulacaoDAO::getConEmpenhoRestosAnulacao(TRequestRef Req) {
    // The list joins the commitment's funding sources, so an annulment of a commitment with two
    // sources comes out as two rows that differ in DOTACAO. Code that adds up ANU_VALOR over the
    // list has to allow for that.
    return TChildRows::TDAO<TConEmpenhoRestosAnulacao>(FConnection,
                                                       ConEmpenhoRestosAnulacaoDAODetail::kList)
        .List(Req);
}

// Inserts or updates the annulment row alone and returns the same object it was given, now holding
// the stored id and number. Sources, contract lines and requisitions are left to the caller.
TConEmpenhoRestosAnulacao& TConEmpenhoRestosAnulacaoDAO::AppendEditRecord(
    TConEmpenhoRestosAnulacao& AConEmpenhoRestosAnulacao, TTipoAcaoGravar ATipoAcaoGravar,
    TRequestRef Req) {
    using namespace ConEmpenhoRestosAnulacaoDAODetail;
    TConEmpenhoRestosAnulacao& m = AConEmpenhoRestosAnulacao;
    // Refused before anything is prepared, since an action of tpNone would otherwise fall through
    // to the insert below.
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpNone)
        throw std::invalid_argument("Informe se a anulação do empenho é incluída ou alterada.");
    const TKvDadosCompetencia dados = ContextOf(Req);
    // A user name sent by the client is kept; only a blank one or this one literal text is
    // replaced by the user of the request.
    if (TAscii::Trim(m.Fanu_usuario).empty() || m.Fanu_usuario == "-987654321")
        m.Fanu_usuario = dados.user;
    TEmpRecords::TWrite write =
        TEmpRecords::Prepare(m, TConEmpenhoRestosAnulacao::Columns(), true, dados.idusuario);
    // The number is added by hand because its value depends on the branch taken below. Names and
    // Marks are parallel lists, so each column pushed on one needs its parameter pushed on the
    // other in the same position.
    write.Names.push_back("ANU_CODIGO");
    write.Marks.push_back(":ANU_CODIGO");
    // Brings the stored id and number back into the model. Both branches call it, so the caller
    // can use m.Fid and m.Fanu_codigo without asking which action ran.
    const auto take = [&m](const std::shared_ptr<IDataSet>& AStored) {
        m.Fid = TChildRows::Returned(AStored, "ID", m.Fid);
        m.Fanu_codigo = TChildRows::Returned(AStored, "ANU_CODIGO", m.Fanu_codigo);
    };
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPut) {
        // The row of its id, with the number it has.
        write.Names.push_back("ID");
        // Only an update names the ID, which is also the column Run is told to match on; an insert
        // leaves it out and the database assigns it.
        write.Marks.push_back(":ID");
        write.Set("ID", TFieldValue(m.Fid));
        write.Set("ANU_CODIGO", TFieldValue::IntegerOrNull(m.Fanu_codigo));
        // The update returns right after this and never reaches the numbering, so an annulment
        // numbered 12 is still number 12 after any later save.
        take(TEmpRecords::Run(FConnection, kTable, write, "ID", kReturning));
        return m;
    }
    // The next number of the whole table, taken again when a concurrent save stored it first.
    TNumbering::InsertWithNextNumber(FConnection, kTable, "ANU_CODIGO", [&](int ANumber) {
        // This callback can run more than once for the same insert. Only ANU_CODIGO is set again
        // on each attempt; the other parameters prepared above stay in write. If 41 was taken by a
        // concurrent save, the next attempt stores the same row under another number.
        write.Set("ANU_CODIGO", TFieldValue(ANumber));
        take(TEmpRecords::Run(FConnection, kTable, write, "", kReturning));
    });
    return m;
}

// Matches on the id alone and removes only the annulment's row. Entity and exercise are checked
// through StoredById, and the source and contract rows are deleted by the controller before this
// call.
bool TConEmpenhoRestosAnulacaoDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_EMPENHO_RESTOS_ANULACAO", "ID", Aid);
}

TConEmpenhoRestosAnulacaoDAO::TStored TConEmpenhoRestosAnulacaoDAO::StoredById(TRequestRef Req,
                                                                              int Aid) {
    using namespace ConEmpenhoRestosAnulacaoDAODetail;
    TStored stored;
    // OwnRow gets the request's context, so an annulment of another entity or exercise is reported
    // just like one that does not exist.
    const auto rows = TDocumentFlow::OwnRow(
        FConnection, "ANU_CODIGO, ID_EMPENHO, EMP_N_EMPENHO, EMP_ANO", kTable, Aid, ContextOf(Req));
    // Callers tell this case by Found, which becomes true only once a row has been read.
    if (!rows)
        return stored;
    // A reference into the data set held by rows, which has to stay alive while the columns are
    // read.
    TClientDataSet& row = rows->DataSet();
    stored.Found = true;
    stored.AnuCodigo = RowInt(row, "ANU_CODIGO");
    stored.IdEmpenho = RowInt(row, "ID_EMPENHO");
    stored.EmpNEmpenho = RowInt(row, "EMP_N_EMPENHO");
    stored.EmpAno = RowInt(row, "EMP_ANO");
    return stored;
}

// Gathers the reasons why an annulment must stay. The rules do not stop at the first hit: an
// annulment that is both protocolled and dated in another exercise gets both messages.
TReturnError TConEmpenhoRestosAnulacaoDAO::VerificaExclusao(TRequestRef Req, int Aid) {
    using namespace ConEmpenhoRestosAnulacaoDAODetail;
    TReturnError result;
    TDocumentFlow::CheckRules(result, "undefined", [&](const auto& add) {
        const TKvDadosCompetencia dados = ContextOf(Req);
        const auto stored = TDocumentFlow::FirstRow(
            FConnection,
            "SELECT A.ANULACAO_AUTOMATICA, A.PROTOCOLO, A.ANU_DATA, A.ANU_VALOR, E.EMP_RESTO,"
            " E.COD_CONTRATO, E.ANO_CONTRATO, E.ID AS ID_COMMITMENT"
            " FROM CON_EMPENHO_RESTOS_ANULACAO A LEFT JOIN CON_EMPENHO_RESTOS E"
            " ON (E.ID = A.ID_EMPENHO) WHERE A.ID = :ID",
            {{"ID", Aid}});
        // A missing annulment breaks no rule here; the delete answers it through its own not-found
        // message.
        if (!stored)
            return;
        TClientDataSet& row = stored->DataSet();
        // NULL and blank text both become an empty string, and padding is trimmed, so a
        // fixed-width "L " still equals "L" in the tests below.
        const auto text = [&row](const char* AColumn) {
            const TFieldValue value = row.ValueByName(AColumn);
            return value.IsNull() ? std::string() : TAscii::Trim(value.AsString());
        };
        // Such an annulment belongs to the discount on its liquidation note and cannot be removed
        // on its own.
        if (text("ANULACAO_AUTOMATICA") == "L")
            add("DELETE",
                "Esta anulação refere-se ao desconto concedido na nota de liquidação de "
                "Empenho Ordinário e não pode ser excluído.");
        if (!text("PROTOCOLO").empty())
            add("protocolo",
                "Esta liquidação não pode ser excluída, pois a competência já foi "
                "protocolada.");
        // The id is all that is passed, so the month tested is that of the stored annulment, not
        // one sent by the client.
        TDocumentFlow::ClosedMonthOfStored(FConnection, TPostedDocuments::RestosCommitmentAnnulment,
                                           {Aid}, result, "anu_data");
        const TFieldValue data = row.ValueByName("ANU_DATA");
        // A missing date counts as year 0, which matches no exercise and so blocks the delete. An
        // annulment dated 30/12/2023 is likewise refused while the request is on exercise 2024.
        const int ano = data.IsNull() ? 0 : data.AsDateTime().Decode().Year;
        if (ano != dados.exercicio)
            add("exe_ano",
                "Você está tentando excluir um registro com a data fora do exercício "
                "selecionado. Não é permitido excluir um registro fora do exercício "
                "selecionado no momento.");
        // Read from the commitment, not from the annulment: once the commitment has been carried
        // to the next year, giving value back to it here would no longer agree with what was
        // carried.
        if (text("EMP_RESTO") == "S")
            add("DELETE",
                "O empenho já foi transportado para o ano seguinte e não pode ser "
                "excluído.");
        if (const auto line = TDocumentFlow::FirstRow(
                FConnection,
                "SELECT FIRST 1 VALOR_ANULADO FROM CON_EMP_RESTOS_CONTRATO_ANUL"
                " WHERE ID_EMPENHO_ANUL = :ID ORDER BY ID",
                {{"ID", Aid}});
            line && RowMoney(line->DataSet(), "VALOR_ANULADO") > 0)
            add("DELETE",
                "Esta anulação refere-se a uma solicitação de anulação no sistema do "
                "Licitação e não pode ser excluída.");
        // A commitment without a contract has no contract balance to keep.
        const std::string contrato = text("COD_CONTRATO");
        // The commitment comes from a LEFT JOIN, so when it is missing its contract columns are
        // NULL, the text is empty and the contract test is skipped.
        const int anoContrato = RowInt(row, "ANO_CONTRATO");
        if (!contrato.empty() && anoContrato != kNullInt && anoContrato > 0) {
            // Each of the three subqueries has its own parameter names, so number and year are
            // bound three times with the same values. The query selects from RDB$DATABASE, which
            // has one row, so saldo is read without a test.
            const auto saldo = TDocumentFlow::FirstRow(FConnection, kSaldoContrato,
                                                       {{"NUM1", contrato},
                                                        {"ANO1", anoContrato},
                                                        {"NUM2", contrato},
                                                        {"ANO2", anoContrato},
                                                        {"NUM3", contrato},
                                                        {"ANO3", anoContrato}});
            // Deleting the annulment makes the commitment take its value again, so the contract
            // must still have that much. A contract of 10000 with amendments V+ 2000 and X- 500
            // and appropriations of 11000 has 500 left: an annulment of 800 is refused, one of 500
            // passes. A contract whose value is zero counts its opening balance instead.
            if (RowMoney(row, "ANU_VALOR") > RowMoney(saldo->DataSet(), "SALDO"))
                add("DELETE",
                    "Não foi possível realizar esta operação, porque no ano do empenho não "
                    "há valor reservado suficiente na dotação.");
        }
    });
    return result;
}

// Returns one share of what is owed, never the sum of both. Take sources of 1000 unprocessed and
// 200 processed, 300 annulled as unprocessed, 500 liquidated with 100 of that annulled, and 50
// paid without a liquidation. VALOR is 1000 - 300 - 500 + 100 = 300 and PROCESSADO is 200 - 50 =
// 150, so the result is 300 as "não processado"; the 150 is offered only once the 300 is used up.
double TConEmpenhoRestosAnulacaoDAO::saldoDisponivelCancelar(TRequestRef Req, int Aemp_n_empenho,
                                                             int Aemp_ano, std::string& tipo_resto,
                                                             int AExcluirAnulacao) {
    using namespace ConEmpenhoRestosAnulacaoDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    // Set before any return, so the caller gets a valid text even when the balance is 0. The
    // controller compares this exact wording when it splits the sources.
    tipo_resto = "não processado";
    auto rows = FConnection.GetDataSet(kSaldo, false);
    // The five parts of the UNION each have their own numbered copy of the four parameters. A part
    // added to kSaldo needs the next number there and a higher bound here.
    for (int i = 1; i <= 5; ++i) {
        const std::string n = std::to_string(i);
        rows->addParameter("N" + n, Aemp_n_empenho)
            .addParameter("A" + n, Aemp_ano)
            .addParameter("X" + n, dados.exercicio)
            .addParameter("E" + n, dados.entidade);
    }
    // A negative id is sent as 0. A positive one leaves that annulment's source rows out of the
    // subtraction, which gives an update its own earlier amount back.
    rows->addParameter("SKIP", AExcluirAnulacao > 0 ? AExcluirAnulacao : 0).open();
    TClientDataSet& row = rows->DataSet();
    if (row.IsEmpty())
        return 0;
    row.First();
    const double valor = RowMoney(row, "VALOR");
    const double processado = RowMoney(row, "PROCESSADO");
    // The unprocessed share comes first, whatever the processed one holds. A total at or below
    // zero falls through to the processed share.
    if (valor > 0)
        return valor;
    if (processado > 0) {
        tipo_resto = "processado";
        return processado;
    }
    // Neither share is positive. Negative totals also end here, so the result is never below zero.
    return 0;
}

std::shared_ptr<IDataSet> TConEmpenhoRestosAnulacaoDAO::getNotaEmpenhoRestosAnulacaoReport(
    TReportParams& Aparams) {
    // The headers are required before the filter is built, because the filter takes them as input.
    const TEmpNote::THeaders headers = TEmpNote::Required(Aparams);
    TFilterReport& f = TEmpNote::Filter(Aparams, headers);
    // Entity and exercise are each passed as both ends of their range, which keeps the note within
    // the request's own. The commitment year, commitment number and annulment number are true
    // ranges from the filter: 10 to 15 in the annulment numbers prints the notes between them.
    return TDocumentFlow::Opened(
        FConnection,
        "SELECT * FROM CON_NOTA_ANULACAO_RESTOS(:ENT1, :ENT2, :ANO1, :ANO2, :EMP1, :EMP2, :ANU1,"
        " :ANU2, :EXE1, :EXE2, 0)",
        {{"ENT1", headers.Entidade},
         {"ENT2", headers.Entidade},
         {"ANO1", f.emp_ano},
         {"ANO2", f.emp_ano2},
         {"EMP1", f.emp1},
         {"EMP2", f.emp2},
         {"ANU1", f.nanulacao1},
         {"ANU2", f.nanulacao2},
         {"EXE1", headers.Exercicio},
         {"EXE2", headers.Exercicio}});
}
