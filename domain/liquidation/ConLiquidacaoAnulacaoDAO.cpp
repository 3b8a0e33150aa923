/*
 * Reads, writes, checks and removes the annulments of liquidations on the connection the caller
 * lends. Questions about one liquidation go through OfLiquidation, which binds the request's
 * entity and exercise, and take their answer from the first row. VerificaExclusaoLiquidacaoAnul
 * gathers the reasons against a delete and removes nothing; DeleteRecordById removes the row and
 * repeats just the protocol test, so the checks have to run first. Automatic annulments go through
 * DeleteWhere, which takes their child rows too. For the export, getEstornoLiquidacaoDTO finds an
 * annulment without a remittance until setIdRemessa stamps it.
 */
#include "domain/liquidation/ConLiquidacaoAnulacaoDAO.hpp"

#include <stdexcept>

#include "domain/budget/IntegrationCalls.hpp"
#include "domain/document_flow/ChildRows.hpp"
#include "domain/document_flow/LiquidationAnnulment.hpp"
#include "domain/document_flow/LiquidationRules.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/document_flow/Rules.hpp"
#include "domain/liquidation/LiquidationAnnulmentRows.hpp"
#include "framework/Base64.hpp"
#include "framework/HttpClient.hpp"
#include "framework/Json.hpp"
#include "framework/PostingMonths.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConLiquidacaoAnulacaoDAODetail {

constexpr const char* kTable = "CON_LIQUIDACAO_ANULACAO";
// The payroll and HR system, whose server keeps the reversals of the requisitions.
constexpr int kTynSystem = 3;

using TDocumentFlow::Cut;
using TDocumentFlow::FirstValue;
using TDocumentFlow::Money;
using TDocumentFlow::Opened;
using TDocumentFlow::RequiredQueryInt;
using TDocumentFlow::RowInt;
using TDocumentFlow::RowMoney;
using TPaymentRules::Trimmed;

// The annulments with their commitment, creditor, appropriation and remittance; :LA_UF unused
// here, :LA_EXE and :LA_ENT the request's exercise and entity.
constexpr const char* kBaseQuery =
    "SELECT L.LANU_CODIGO, L.LIQ_NUMERO, L.EMP_N_EMPENHO, L.ENT_CODIGO, L.EXE_ANO, L.LIQ_MOTIVO,"
    " L.LANU_DIA, L.LANU_MES, L.LANU_VALOR, L.LVR_RAZAO_ORC, L.LVR_RAZAO_FIN, L.LVR_RAZAO_PATR,"
    " L.USUARIO, L.DATAMOD, L.LANU_DATA, L.CDEVENTOCONTABIL, L.NCLVR_LCTO, L.PROTOCOLO,"
    " L.ANULACAO_AUTOMATICA, L.ID_EMPENHO, L.ID_LIQUIDACAO, L.ID, L.ID_REMESSA,"
    " E.ID_DESPESA, E.CRE_CODIGO, C.CRE_NOME, TD.DES_CODREDUZIDO, TD.DES_CARACTERIZACAO,"
    " E.DES_SUBELEMENTO,"
    " TD.DES_DOTACAO AS DOTACAO,"
    " TD.DES_ORGAO || '.' || TD.DES_UNIDADE AS ORG_UNIDADE,"
    " CAST(CASE E.EMP_TIPO_EMPENHO WHEN 1 THEN 'Ordinário' WHEN 2 THEN 'Global'"
    " WHEN 3 THEN 'Estimativa' END AS VARCHAR(20)) AS TIPO_EMPENHO,"
    " (SELECT FIRST 1 S.SUB_DESCRICAO FROM TI_SUBELEMENTO S WHERE S.SUB_ELEMENTO = TD.DES_C4"
    " AND S.SUB_SUBELEMENTO = E.DES_SUBELEMENTO) AS SUB_DESCRICAO,"
    " IIF(E.EMP_REF = 8, TRUE, FALSE) AS CFG_NOTAFISCAL,"
    " C.CRE_PESSOA AS CFG_CRE_PESSOA, C.PRODUTOR_RURAL AS CFG_PRODUTOR_RURAL,"
    " C.CONTRIBUINTE_CPRB AS CFG_CONTRIBUINTE_CPRB,"
    " IIF(EXISTS(SELECT 1 FROM CON_PAGAMENTO P WHERE P.ID_LIQUIDACAO = L.ID_LIQUIDACAO"
    " AND P.PAG_NUMERO < 0), TRUE, FALSE) AS CFG_POSSUI_RETENCAO,"
    " ER.WS_PROTOCOLO AS WS_PROTOCOLO_ESFINGE"
    " FROM CON_LIQUIDACAO_ANULACAO L"
    " JOIN CON_EMPENHO E ON (L.ID_EMPENHO = E.ID)"
    " JOIN CON_CREDOR C ON (E.CRE_CODIGO = C.CRE_CODIGO)"
    " JOIN TBO_DESPESA TD ON (E.ID_DESPESA = TD.ID)"
    " LEFT JOIN ESFINGE_REMESSA ER ON (ER.ID = L.ID_REMESSA)"
    " WHERE L.EXE_ANO = :LA_EXE AND L.ENT_CODIGO = :LA_ENT";

// ASql of liquidation ALiqNumero of commitment AEmpenho in the request's entity and exercise,
// bound as :LIQ, :EMP, :ENT and :EXE, opened.
std::shared_ptr<IDataSet> OfLiquidation(IConnection& AConnection, TRequestRef Req, int ALiqNumero,
                                        int AEmpenho, const char* ASql) {
    // Entity and exercise come from the request, not from the caller's arguments, so the same two
    // numbers can name another liquidation under another entity or year. ASql has to use these
    // four names; it may repeat one, as the balance query does in each part of its union.
    const TKvDadosCompetencia dados = ContextOf(Req);
    return Opened(AConnection, ASql,
                  {{"ENT", dados.entidade},
                   {"EXE", dados.exercicio},
                   {"EMP", AEmpenho},
                   {"LIQ", ALiqNumero}});
}

// The date of AColumn in the first of ARows; the empty date when it is null or there is none.
TDateTime DateOf(const std::shared_ptr<IDataSet>& ARows, const char* AColumn) {
    // The time of day is dropped so that callers compare whole days: a stored 10 March 14:30 comes
    // back as 10 March.
    const TFieldValue value = FirstValue(ARows, AColumn);
    return value.IsNull() ? TDateTime() : value.AsDateTime().DateOnly();
}

// Removes the annulments that ACondition (on CON_LIQUIDACAO_ANULACAO A, with one "?" for
// AValue) selects, their children first: funding sources, invoice annulments, requisition items
// and requisitions. True when an annulment went.
bool DeleteWhere(IConnection& AConnection, const std::string& ACondition, int AValue) {
    // The same condition text serves here and in the last DELETE, because both give the table the
    // alias A. It must hold exactly one "?", since each statement is run with a single value.
    const std::string annulments = " (SELECT A.ID FROM CON_LIQUIDACAO_ANULACAO A WHERE " +
                                   ACondition + ")";
    // The order matters. Every child is found through the annulment rows, so those must still
    // exist here, and the items are found through their requisitions, so they go before them. With
    // the requisitions deleted first, the inner SELECT would come back empty and the items would
    // stay behind.
    for (const std::string& sql :
         {"DELETE FROM CON_LIQUIDACAO_ANULACAO_FONTE WHERE ID_LIQUIDACAOANUL IN" + annulments,
          "DELETE FROM CON_NOTA_FISCAL_ANUL WHERE ID_LIQUIDACAOANUL IN" + annulments,
          "DELETE FROM CON_LIQUIDACAO_ANUL_REQ_ITEM WHERE ID_REQUISICAO IN (SELECT R.ID FROM"
          " CON_LIQUIDACAO_ANUL_REQUISICAO R WHERE R.ID_ANULACAO IN" +
              annulments + ")",
          "DELETE FROM CON_LIQUIDACAO_ANUL_REQUISICAO WHERE ID_ANULACAO IN" + annulments})
        AConnection.ExecuteSql(sql, {TFieldValue(AValue)});
    // Only this count decides the result; child rows removed above do not make it true. The
    // condition is evaluated again here, so whatever other rows it looks at must not be removed in
    // between.
    return AConnection.ExecuteSql("DELETE FROM CON_LIQUIDACAO_ANULACAO A WHERE " + ACondition,
                                  {TFieldValue(AValue)}) > 0;
}

// Whether the payroll and HR server reports the reversal of requisition ACdRequisicao of the
// annulment's liquidation; its date and justification into ADate and AReason. A status other
// than 200 and 201 raises the answer's text.
bool Estornada(IConnection& AConnection, THorseRequest& Req, int ACdRequisicao, int AEmpenho,
               int AExeAno, int AEntCodigo, int ALiqNumero, std::string& ADate,
               std::string& AReason) {
    // Every value is an integer of the stored rows.
    const std::string sql =
        "SELECT SRE.EST_DATA, REPLACE(SRE.EST_JUSTIFICATIVA, '''', '') AS EST_JUSTIFICATIVA"
        " FROM SIS_REQUISICAO_ESTORNO SRE"
        " JOIN SISREQUISICAO SR ON (SRE.CDREQUISICAO=SR.CDREQUISICAO)"
        " WHERE SRE.CDREQUISICAO = " + std::to_string(ACdRequisicao) +
        " AND SRE.EMP_NUM = " + std::to_string(AEmpenho) +
        " AND SRE.EMP_ANO = " + std::to_string(AExeAno) +
        " AND SR.ANO = " + std::to_string(AExeAno) +
        " AND SRE.EMP_ENT = " + std::to_string(AEntCodigo) +
        " AND SRE.LIQ_NUMERO = " + std::to_string(ALiqNumero);
    // The call carries no bound parameters, which is why the values stand in the SQL text itself.
    // Keep them integers: a text value added to that statement would need quoting of its own.
    const std::string body =
        TJson{{"command", TLibFunctions::EncodeBase64(sql)}, {"exportFieldsTypes", true}}.dump();
    TRecSendRequest call =
        TIntegrationCalls::MakeParams(TTipoRequisicao::trPost, "/api/v1/torvane/execute", body,
                                      AConnection, AEntCodigo, kTynSystem, Req);
    // The entry is added to the headers MakeParams has already prepared, so this has to come after
    // it. The list may be absent, and then the request goes out without this entry.
    if (call.FHeader)
        call.FHeader->push_back("type=edtOpen");
    call.TerminarComBarra = false;
    const TRecResponse response = TLibFunctions::sendRequest(call);
    if (response.StatusCode != 200 && response.StatusCode != 201)
        throw std::runtime_error(response.Content.empty()
                                     ? "O servidor do sistema Tyn não respondeu (HTTP " +
                                           std::to_string(response.StatusCode) + ")."
                                     : response.Content);
    // An answer that is not an object, or has no "data" array with an object in first place,
    // counts as "not reversed" and leaves ADate and AReason as they were. Text that is no JSON at
    // all is a matter for Parse, before this test.
    const TJson answer = TJsonText::Parse(response.Content);
    if (!answer.is_object() || !answer.contains("data") || !answer["data"].is_array() ||
        answer["data"].empty() || !answer["data"][0].is_object())
        return false;
    // Only the first row is used, so when a requisition has several reversals on record the
    // message shows the date and justification of one of them.
    const TJson& row = answer["data"][0];
    // Column names are accepted in lower or upper case, and the lower-case one wins when both are
    // there. A missing or null value gives an empty text; a value that is not a string is written
    // as its JSON text, so the number 45 becomes "45".
    const auto text = [&row](const char* ALower, const char* AUpper) {
        const TJson* value = row.contains(ALower)   ? &row[ALower]
                             : row.contains(AUpper) ? &row[AUpper]
                                                    : nullptr;
        if (value == nullptr || value->is_null())
            return std::string();
        return value->is_string() ? value->get<std::string>() : value->dump();
    };
    ADate = text("est_data", "EST_DATA");
    AReason = text("est_justificativa", "EST_JUSTIFICATIVA");
    return true;
}

}  // namespace ConLiquidacaoAnulacaoDAODetail

// Takes the filter from the request's own query and hands over to the overload below; a caller
// with another filter uses that one directly.
std::shared_ptr<TConLiquidacaoAnulacaosList> TConLiquidacaoAnulacaoDAO::getConLiquidacaoAnulacao(
    TRequestRef Req) {
    return getConLiquidacaoAnulacao(Req, RequestQuery(Req));
}

std::shared_ptr<TConLiquidacaoAnulacaosList> TConLiquidacaoAnulacaoDAO::getConLiquidacaoAnulacao(
    TRequestRef Req, const TQueryDict& AFilter) {
    using namespace ConLiquidacaoAnulacaoDAODetail;
    // The base query already ends in a WHERE on entity and exercise, so its two names must match
    // those given to Scope. A detail request gets its rows unpaged. The joins to commitment,
    // creditor and appropriation are inner ones, so an annulment lacking one of them is not
    // listed, while one without a remittance is.
    return TEmpRecords::List<TConLiquidacaoAnulacao>(
        Req, AFilter, FConnection, kBaseQuery, kConLiquidacaoAnulacaosMember,
        TChildRows::Scope({.Entity = "LA_ENT", .Exercise = "LA_EXE"}, Req), " ORDER BY ID",
        !TChildRows::IsDetail(Req));
}

// The row is identified by five columns, not by its ID: number, liquidation, commitment, entity
// and exercise. The column list and the WHERE text name the same five and must be changed
// together, or a change could reach a row other than the one the key describes.
TConLiquidacaoAnulacao& TConLiquidacaoAnulacaoDAO::AppendEditRecord(
    TConLiquidacaoAnulacao& AConLiquidacaoAnulacao, TTipoAcaoGravar ATipoAcaoGravar,
    TRequestRef Req) {
    using namespace ConLiquidacaoAnulacaoDAODetail;
    // A change writes over the stored annulment of that number only.
    return TLiquidationAnnulmentRows::WriteRecord(
        FConnection, kTable, AConLiquidacaoAnulacao, ATipoAcaoGravar, ContextOf(Req).idusuario,
        {"LANU_CODIGO", "LIQ_NUMERO", "EMP_N_EMPENHO", "ENT_CODIGO", "EXE_ANO"},
        " WHERE LANU_CODIGO = :LANU_CODIGO AND LIQ_NUMERO = :LIQ_NUMERO"
        " AND EMP_N_EMPENHO = :EMP_N_EMPENHO AND ENT_CODIGO = :ENT_CODIGO AND EXE_ANO = :EXE_ANO",
        "Anulação de Liquidação não encontrada.",
        "Informe se a anulação da liquidação é incluída ou alterada.");
}

bool TConLiquidacaoAnulacaoDAO::DeleteRecordById(int Aid) {
    using namespace ConLiquidacaoAnulacaoDAODetail;
    // Removes the annulment row alone; unlike DeleteWhere it touches no child table. COALESCE is
    // needed because a null PROTOCOLO compared directly is neither true nor false, and the row
    // would never match. False covers two cases that the caller cannot tell apart here: no such
    // ID, or a row with a protocol.
    return FConnection.ExecuteSql(
               "DELETE FROM CON_LIQUIDACAO_ANULACAO WHERE ID = ?"
               " AND COALESCE(PROTOCOLO, '') = ''",
               {TFieldValue(Aid)}) > 0;
}

TReturnError TConLiquidacaoAnulacaoDAO::VerificaExclusaoLiquidacaoAnul(THorseRequest& Req,
                                                                       int Aid) {
    using namespace ConLiquidacaoAnulacaoDAODetail;
    TReturnError result = TReturnError::New();
    // The rules do not stop at the first hit: each one adds its entry and the next still runs, so
    // the user sees the reasons together. Reading the context and the stored row inside this block
    // puts their failures under the same handling as those of the rules.
    TDocumentFlow::CheckRules(result, "undefined", [&](const auto& add) {
        const TKvDadosCompetencia dados = ContextOf(Req);
        const auto stored = TDocumentFlow::FirstRow(
            FConnection, "SELECT * FROM CON_LIQUIDACAO_ANULACAO WHERE ID = :ID", {{"ID", Aid}});
        // An unknown ID adds no reason, so the result does not tell "may be deleted" from "does
        // not exist"; that shows when the delete finds no row.
        if (!stored)
            return;
        TClientDataSet& row = stored->DataSet();
        const std::string automatica = Trimmed(row.ValueByName("ANULACAO_AUTOMATICA"));
        // From here on the checks use the numbers of the stored row, not those of the request.
        // Both forms are needed: some queries go by the IDs, while the requisition query and the
        // HR server go by commitment number, entity and exercise.
        const int empenho = RowInt(row, "EMP_N_EMPENHO");
        const int exercicio = RowInt(row, "EXE_ANO");
        const int entidade = RowInt(row, "ENT_CODIGO");
        const int liquidacao = RowInt(row, "LIQ_NUMERO");
        const int idLiquidacao = RowInt(row, "ID_LIQUIDACAO");
        const int idEmpenho = RowInt(row, "ID_EMPENHO");
        const double lanuValor = RowMoney(row, "LANU_VALOR");

        if (automatica == "L")
            add("DELETE",
                "Não é possível realizar essa operação. Pois esta anulação refere-se ao desconto "
                "concedido na nota de liquidação de Empenho.");
        if (automatica == "P")
            add("DELETE",
                "Não é possível realizar essa operação. Pois esta anulação refere-se anulação de "
                "retenções de liquidação de Empenho.");
        // This also holds for "L" and "P", which therefore give two entries: the specific one
        // above and this general one. Another mark gives just the general one.
        if (!automatica.empty())
            add("DELETE", TLiquidationAnnulment::kAutomatic);
        if (!Trimmed(row.ValueByName("PROTOCOLO")).empty())
            add("protocolo", TLiquidationAnnulment::kProtocolled);
        // This rule and the next write into the result themselves instead of going through add.
        // The first goes by the stored annulment's ID and reports under "lanu_data"; the second
        // sets the stored date against the competence of the request.
        TDocumentFlow::ClosedMonthOfStored(FConnection, TPostedDocuments::LiquidationAnnulmentById,
                                           {Aid}, result, "lanu_data");
        TLiquidationAnnulment::StoredPeriod(row.ValueByName("LANU_DATA"), dados, result);
        if (TDocumentFlow::FirstRow(FConnection,
                                    "SELECT FIRST 1 ID FROM CON_DEVOLUCAO_ADIANTAMENTO"
                                    " WHERE ID_LIQUIDACAOANUL = :ID",
                                    {{"ID", Aid}}))
            add("DELETE",
                "O Registro não pode ser excluído porque ele é proveniente de uma Devolução de "
                "Adiantamento.");
        TLiquidationRules::TransportedRule(result, FConnection, Req, empenho, exercicio);

        // The commitment's value less what is liquidated, plus what the annulments of this
        // liquidation gave back; and what the commitment still has available.
        auto balance =
            Opened(FConnection,
                   "SELECT SUM(VALOR_EMPENHO) - SUM(LIQ_VALOR) AS VALOR_LIQUIDO,"
                   " COALESCE(SUM(EMP_DISPONIVEL), 0) AS EMP_DISPONIVEL FROM ("
                   " SELECT COALESCE(E.EMP_VALOR, 0) AS VALOR_EMPENHO,"
                   " COALESCE(E.EMP_LIQUIDADO, 0) AS LIQ_VALOR,"
                   " COALESCE(E.EMP_DISPONIVEL, 0) AS EMP_DISPONIVEL"
                   " FROM CON_EMPENHO E WHERE E.ID = :EMP"
                   " UNION ALL"
                   " SELECT 0, -COALESCE(SUM(A.LANU_VALOR), 0), 0 FROM CON_LIQUIDACAO_ANULACAO A"
                   " WHERE A.ID_LIQUIDACAO = :LIQ)",
                   {{"EMP", idEmpenho}, {"LIQ", idLiquidacao}});
        // Whole units, cut: 0.99 left is no balance.
        if (static_cast<long long>(Money(FirstValue(balance, "VALOR_LIQUIDO"))) < 1)
            add("DELETE",
                "Não é possível excluir esta liquidação, ela possui outras parcelas liquidadas e "
                "não possui saldo para cancelar.");
        // Deleting the annulment makes its value count as liquidated again, so the commitment must
        // have that much available. Both sides are cut to two decimals before comparing: 100.00
        // against 100.00 passes, 100.00 against 99.99 is refused.
        if (Cut(lanuValor) > Cut(Money(FirstValue(balance, "EMP_DISPONIVEL"))))
            add("DELETE",
                "Não é possível excluir esta liquidação, pois não tem saldo disponível no empenho "
                "para realizar esta operação. Provavelmente o Empenho deve estar anulado.");

        // An invoice this annulment annulled that the creditor's other live liquidations now
        // use: deleting the annulment would count it twice.
        auto reused =
            Opened(FConnection,
                   "SELECT FIRST 1 NF.NOT_NUMERO FROM CON_NOTA_FISCAL_ANUL NA"
                   " JOIN CON_NOTA_FISCAL NF ON (NF.ID = NA.ID_NOTAFISCAL)"
                   " JOIN CON_LIQUIDACAO L ON (L.ID = NF.ID_LIQUIDACAO)"
                   " JOIN CON_EMPENHO E ON (E.ID = L.ID_EMPENHO)"
                   " WHERE NA.ID_LIQUIDACAOANUL = :ID AND EXISTS (SELECT 1 FROM CON_NOTA_FISCAL O"
                   " JOIN CON_LIQUIDACAO OL ON (OL.ID = O.ID_LIQUIDACAO)"
                   " JOIN CON_EMPENHO OE ON (OE.ID = OL.ID_EMPENHO)"
                   " WHERE OE.CRE_CODIGO = E.CRE_CODIGO AND OL.ID <> L.ID"
                   " AND OL.EXE_ANO = L.EXE_ANO AND TRIM(O.NOT_NUMERO) = TRIM(NF.NOT_NUMERO)"
                   " AND UPPER(TRIM(COALESCE(O.NOT_SERIE, ''))) = "
                   "UPPER(TRIM(COALESCE(NF.NOT_SERIE, ''))))",
                   {{"ID", Aid}});
        if (!Trimmed(FirstValue(reused, "NOT_NUMERO")).empty())
            add("DELETE",
                "Não é possível excluir esta anulação de liquidação, ela possui nota fiscal "
                "utilizada para este credor em outra liquidação.");

        // A requisition this annulment gave back that a later liquidation of the commitment
        // consumes again. "Later" is a liquidation made after the annulled one: liquidation IDs
        // come from one generator and grow as liquidations are saved, so a liquidation ID is
        // compared with the annulled liquidation's ID, never with the annulment's own ID (that
        // of another generator).
        auto requisitions = Opened(
            FConnection,
            "SELECT DISTINCT CLR.CDREQUISICAO, CLR.NRREQUISICAO FROM CON_LIQUIDACAO_REQUISICAO CLR"
            " WHERE EXISTS (SELECT 1 FROM CON_LIQUIDACAO_REQUISICAO_ITEM CLRI"
            " WHERE CLR.ID = CLRI.ID_REQUISICAO)"
            " AND CLR.ID_LIQUIDACAO > :LIQ AND CLR.EMP_N_EMPENHO = :EMP"
            " AND CLR.ENT_CODIGO = :ENT AND CLR.EXE_ANO = :EXE"
            " AND CLR.CDREQUISICAO IN (SELECT LAR.CDREQUISICAO FROM"
            " CON_LIQUIDACAO_ANUL_REQUISICAO LAR WHERE LAR.ID_ANULACAO = :ID)",
            {{"LIQ", idLiquidacao},
             {"EMP", empenho},
             {"ENT", entidade},
             {"EXE", exercicio},
             {"ID", Aid}});
        TClientDataSet& later = requisitions->DataSet();
        // Each requisition found causes one call to the HR server, so the time this check takes
        // grows with their number. Requisitions that no later liquidation took up are not in this
        // list, and the server is not asked about them.
        for (later.First(); !later.Eof(); later.Next()) {
            const std::string nrRequisicao = Trimmed(later.ValueByName("NRREQUISICAO"));
            // Added before the server is asked, so this reason is already noted if the call fails
            // and ends the checks.
            add("DELETE", "Não é possível excluir a anulação, pois a requisição " + nrRequisicao +
                              " já foi liquidada posteriormente.");
            // Declared inside the loop so that the date and justification of one requisition
            // cannot show up in the message of the next.
            std::string date, reason;
            // Commitment, exercise, entity and liquidation are all plain int, so the compiler
            // would accept them in a wrong order; keep them in the order Estornada declares.
            if (Estornada(FConnection, Req, TEmpRecords::IntOf(later.ValueByName("CDREQUISICAO")),
                          empenho, exercicio, entidade, liquidacao, date, reason))
                add("DELETE", "Não é possível excluir a anulação, pois a requisição " +
                                  nrRequisicao + " já foi estornada no sistema Compras.\r" +
                                  "Data do Estorno.: " + date + "\rJustificativa.: " + reason);
        }
    });
    return result;
}

double TConLiquidacaoAnulacaoDAO::saldoDisponivelCancelar(TRequestRef Req, int Aliqnumero,
                                                          int Aempenho) {
    using namespace ConLiquidacaoAnulacaoDAODetail;
    // Net value less payments, with annulled payments entering as negative payments: 1000
    // liquidated, 600 paid and 200 of that annulled gives 1000 - (600 - 200) = 600. UNION ALL is
    // required, since a plain UNION would merge two payments of the same value into one. The first
    // part names the columns and the others follow by position. The outer alias PAG_VALOR holds
    // the balance, not a payment. Payments with negative numbers, the withholdings, are counted as
    // well.
    return Money(FirstValue(
        OfLiquidation(
            FConnection, Req, Aliqnumero, Aempenho,
            "SELECT COALESCE(SUM(LIQUIDADO), 0) - COALESCE(SUM(PAG_VALOR), 0) AS PAG_VALOR FROM ("
            " SELECT 0 AS PAG_VALOR, COALESCE(L.LIQ_VALOR_LIQUIDO, 0) AS LIQUIDADO"
            " FROM CON_LIQUIDACAO L WHERE L.LIQ_NUMERO = :LIQ AND L.EMP_N_EMPENHO = :EMP"
            " AND L.ENT_CODIGO = :ENT AND L.EXE_ANO = :EXE"
            " UNION ALL"
            " SELECT COALESCE(P.PAG_VALOR, 0), 0 FROM CON_PAGAMENTO P WHERE P.LIQ_NUMERO = :LIQ"
            " AND P.EMP_N_EMPENHO = :EMP AND P.ENT_CODIGO = :ENT AND P.EXE_ANO = :EXE"
            " UNION ALL"
            " SELECT -COALESCE(PA.PAG_VALOR_ANULADO, 0), 0 FROM CON_PAGAMENTO_ANUL PA"
            " WHERE PA.LIQ_NUMERO = :LIQ AND PA.EMP_N_EMPENHO = :EMP AND PA.ENT_CODIGO = :ENT"
            " AND PA.EXE_ANO = :EXE)"),
        "PAG_VALOR"));
}

TDateTime TConLiquidacaoAnulacaoDAO::verificaDataLiquidacao(TRequestRef Req, int Aliqnumero,
                                                            int Aempenho) {
    using namespace ConLiquidacaoAnulacaoDAODetail;
    return DateOf(
        OfLiquidation(FConnection, Req, Aliqnumero, Aempenho,
                      "SELECT FIRST 1 LIQ_DATA FROM CON_LIQUIDACAO WHERE ENT_CODIGO = :ENT"
                      " AND EXE_ANO = :EXE AND EMP_N_EMPENHO = :EMP AND LIQ_NUMERO = :LIQ"),
        "LIQ_DATA");
}

bool TConLiquidacaoAnulacaoDAO::VerificaMedicao(TRequestRef Req, int Aliqnumero, int Aempenho,
                                                double Vtotal) {
    using namespace ConLiquidacaoAnulacaoDAODetail;
    // The LEFT JOIN keeps a liquidation without measurements in the result, and COUNT on a column
    // of M skips the null it then yields, giving 0. The join repeats the liquidation's value once
    // per measurement, so MAX takes it once where SUM would multiply it.
    auto rows = OfLiquidation(FConnection, Req, Aliqnumero, Aempenho,
                              "SELECT COALESCE(MAX(L.LIQ_VALOR), 0) AS VLIQUIDACAO,"
                              " COALESCE(COUNT(M.LIQ_NUMERO), 0) AS NMEDICAO FROM CON_LIQUIDACAO L"
                              " LEFT JOIN CON_LIQUIDACAO_MEDICAO M ON (M.ENT_CODIGO = L.ENT_CODIGO"
                              " AND M.EXE_ANO = L.EXE_ANO AND M.EMP_N_EMPENHO = L.EMP_N_EMPENHO"
                              " AND M.LIQ_NUMERO = L.LIQ_NUMERO)"
                              " WHERE L.ENT_CODIGO = :ENT AND L.EXE_ANO = :EXE"
                              " AND L.EMP_N_EMPENHO = :EMP AND L.LIQ_NUMERO = :LIQ");
    const TFieldValue count = FirstValue(rows, "NMEDICAO");
    // Without measurements any value may be annulled. A liquidation that does not exist also ends
    // here, as its count is 0.
    if (count.IsNull() || count.AsInteger() < 1)
        return true;
    // With measurements it is all or nothing: for a liquidation of 1500.00, annulling 1500.00
    // gives true and 900.00 gives false. Cutting both sides keeps digits beyond the cents from
    // making equal amounts differ.
    return Cut(Vtotal) == Cut(Money(FirstValue(rows, "VLIQUIDACAO")));
}

TDateTime TConLiquidacaoAnulacaoDAO::verificaDataAnulacaoPagamento(TRequestRef Req, int Aliqnumero,
                                                                   int Aempenho) {
    using namespace ConLiquidacaoAnulacaoDAODetail;
    // MAX returns one row even when no payment was annulled, with a null in it; DateOf turns that
    // null into the empty date.
    return DateOf(
        OfLiquidation(FConnection, Req, Aliqnumero, Aempenho,
                      "SELECT MAX(DATA_ANULACAO) AS DATA_ANULACAO FROM CON_PAGAMENTO_ANUL"
                      " WHERE ENT_CODIGO = :ENT AND EXE_ANO = :EXE AND EMP_N_EMPENHO = :EMP"
                      " AND LIQ_NUMERO = :LIQ"),
        "DATA_ANULACAO");
}

bool TConLiquidacaoAnulacaoDAO::DeleteRecordByLiquidacao(TRequestRef, int Aid_liquidacao) {
    using namespace ConLiquidacaoAnulacaoDAODetail;
    // The mark "L" in the condition spares the annulments entered by hand and those marked "P" for
    // the same liquidation. The request is not used: the liquidation's ID alone selects the rows.
    return DeleteWhere(FConnection, "A.ANULACAO_AUTOMATICA = 'L' AND A.ID_LIQUIDACAO = ?",
                       Aid_liquidacao);
}

// The payment leads to its liquidation, and every "P" annulment of that liquidation goes, not one
// matched to this payment by value. The payment row must still exist when this runs, because the
// condition looks it up in each statement; once it is gone nothing matches and the result is
// false. A payment whose number is not negative matches nothing either.
bool TConLiquidacaoAnulacaoDAO::DeleteRecordByPagamento(int AIdPagamento) {
    using namespace ConLiquidacaoAnulacaoDAODetail;
    return DeleteWhere(
        FConnection,
        "A.ANULACAO_AUTOMATICA = 'P' AND EXISTS (SELECT 1 FROM CON_PAGAMENTO P WHERE P.ID = ?"
        " AND P.ID_LIQUIDACAO = A.ID_LIQUIDACAO AND P.PAG_NUMERO < 0)",
        AIdPagamento);
}

std::shared_ptr<IDataSet> TConLiquidacaoAnulacaoDAO::getEstornoLiquidacaoDTO(TRequestRef Req) {
    using namespace ConLiquidacaoAnulacaoDAODetail;
    const int id = RequiredQueryInt(Req, "id");
    const int empAno = RequiredQueryInt(Req, "empano");
    const TKvDadosCompetencia dados = ContextOf(Req);
    // EXE_ANO is compared with both the request's exercise and "empano", so the two must agree: a
    // request in 2024 with empano 2023 gets an empty set. An annulment already remitted gives an
    // empty set as well, so callers have to test for rows.
    return Opened(
        FConnection,
        "SELECT LA.ID, LA.LANU_CODIGO, LA.EXE_ANO AS EMP_ANO, LA.EMP_N_EMPENHO,"
        " LA.LIQ_NUMERO, LA.LANU_DATA, LA.LANU_VALOR, LA.LIQ_MOTIVO, L.LIQ_DATA,"
        " TD.DES_ORGAO || TD.DES_UNIDADE AS ORGAO_UNIDADE"
        " FROM CON_LIQUIDACAO_ANULACAO LA"
        " JOIN CON_LIQUIDACAO L ON (L.ID = LA.ID_LIQUIDACAO)"
        " JOIN CON_EMPENHO EMP ON (EMP.ID = LA.ID_EMPENHO)"
        " JOIN TBO_DESPESA TD ON (TD.ID = EMP.ID_DESPESA)"
        " WHERE LA.ID_REMESSA IS NULL AND LA.EXE_ANO = :EXE AND LA.ENT_CODIGO = :ENT"
        " AND LA.ID = :ID AND LA.EXE_ANO = :EMP_ANO",
        {{"EXE", dados.exercicio}, {"ENT", dados.entidade}, {"ID", id}, {"EMP_ANO", empAno}});
}

void TConLiquidacaoAnulacaoDAO::setIdRemessa(int AIdRemessa, int Aid, int AExeAno, int AEntCodigo,
                                             int AEmpAno) {
    using namespace ConLiquidacaoAnulacaoDAODetail;
    // Both statements take the same five values in the same order, so a change to one placeholder
    // list must be made in the other. The first tests EXE_ANO against both years and changes
    // nothing when AExeAno and AEmpAno differ; the second tests the commitment's year in a column
    // of its own. ID_REMESSA IS NULL keeps an earlier stamp from being replaced. The row counts
    // are not looked at, so an ID found in neither table passes silently.
    for (const char* sql :
         {"UPDATE CON_LIQUIDACAO_ANULACAO SET ID_REMESSA = ? WHERE EXE_ANO = ?"
          " AND ENT_CODIGO = ? AND ID_REMESSA IS NULL AND ID = ? AND EXE_ANO = ?",
          "UPDATE CON_LIQUIDACAO_RESTOS_ANUL SET ID_REMESSA = ? WHERE EXE_ANO = ?"
          " AND ENT_CODIGO = ? AND ID_REMESSA IS NULL AND ID = ? AND EMP_ANO = ?"})
        FConnection.ExecuteSql(sql, {AIdRemessa, AExeAno, AEntCodigo, Aid, AEmpAno});
}
