/*
 * Stores liquidations in CON_LIQUIDACAO, decides whether one may be deleted and answers the
 * lookups around them: last dates per commitment, reuse of an invoice number, the officer's name,
 * the EFD-Reinf receipt and the rows exported to e-Sfinge. The methods share FConnection and none
 * of them begins or commits a transaction itself, so that is left to the caller. Deleting takes
 * two steps: VerificaExclusaoLiquidacao gathers the reasons against it, and DeleteRecordById
 * removes the row without asking for them. The export also runs in order: the DTO queries pick a
 * liquidation only while its ID_REMESSA is null, and setIdRemessa fills that column, after which
 * they no longer return it.
 */
#include "domain/liquidation/ConLiquidacaoDAO.hpp"

#include <algorithm>
#include <stdexcept>

#include "domain/accounting/LibValida.hpp"
#include "domain/budget/IntegrationCalls.hpp"
#include "domain/commitments/ConEmpenhoAnulacaoValidacao.hpp"
#include "domain/document_flow/ChildRows.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/document_flow/LiquidationRules.hpp"
#include "domain/document_flow/PaymentRules.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/entities/ConConfiguracoesDAO.hpp"
#include "domain/entities/ConSysUserDAO.hpp"
#include "domain/liquidation/LiquidationDates.hpp"
#include "framework/Ascii.hpp"
#include "framework/Base64.hpp"
#include "framework/ClientData.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/HttpClient.hpp"
#include "framework/Json.hpp"
#include "framework/Logs.hpp"
#include "framework/PostingMonths.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/TextHelpers.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConLiquidacaoDAODetail {

using TDocumentFlow::FirstValue;
using TDocumentFlow::Opened;
using TDocumentFlow::RequiredQueryInt;
using TLiquidationRules::FirstNumber;

// The liquidation's columns with the values its commitment, creditor, appropriation, organ,
// automatic payment and e-Sfinge remittance give; :UF is the installation's state.
constexpr const char* kBaseQuery =
    "SELECT L.LIQ_NUMERO, L.EMP_N_EMPENHO, L.ENT_CODIGO, L.EXE_ANO, L.LIQ_MES, L.LIQ_DIA,"
    " L.LIQ_HISTORICO, L.LIQ_VALOR, L.LIQ_VALOR_LIQUIDO, L.LVR_RAZAO_ORC, L.LVR_RAZAO_FINANCEIRO,"
    " L.LVR_RAZAO_PATR, L.LIQ_PAGO, L.PESS_MATRICULA, L.LIQ_VALOR_ANULADO, L.FONTE_IDUSO,"
    " L.FONTE_RECURSOS, L.USUARIO, L.DATAMOD, L.LIQ_DATA, L.COD_TIPO_ENSINO, L.CDEVENTOCONTABIL,"
    " L.NCLVR_LCTO, L.LIQ_DATAATESTO, L.PESS_MATRICULAATESTO, L.CDLOTE, L.PROTOCOLO,"
    " L.PESS_CRC_CONTADOR, L.OBRIGACAO_RECON_F, L.ID_EMPENHO, L.ID_LVRDIARIO, L.ID,"
    " L.DATA_VENCIMENTO, L.PROTOCOLO_WEB, L.ID_REMESSA,"
    " CE.CRE_CODIGO, CE.EMP_DISPONIVEL, CE.EMP_LIQUIDADO, CE.EMP_TIPO_EMPENHO,"
    " CE.EMP_DISP_LIQUIDADO, CE.ID_LOTE, CC.CRE_NOME, TD.DES_CODREDUZIDO, TD.DES_CARACTERIZACAO,"
    " TD.DES_DOTACAO AS DOTACAO,"
    " TD.DES_ORGAO || '.' || TD.DES_UNIDADE AS ORG_UNIDADE, OG.ORG_DESCRICAO,"
    " CAST(CASE CE.EMP_TIPO_EMPENHO WHEN 1 THEN 'Ordinário' WHEN 2 THEN 'Global'"
    " WHEN 3 THEN 'Estimativa' END AS VARCHAR(20)) AS TIPO_EMPENHO,"
    " COALESCE(NULLIF(TRIM(CE.DES_SUBELEMENTO), ''), NULLIF(TRIM(TD.DES_C5), ''), '00')"
    " AS DES_SUBELEMENTO,"
    " COALESCE((SELECT FIRST 1 P.NCLVR_LCTO FROM CON_PAGAMENTO P WHERE P.ID_LIQUIDACAO = L.ID"
    " AND P.PAG_NUMERO <= 0), 0) AS NCLVR_LCTOPAG,"
    " IIF(TD.DES_C3 = '90' AND TD.DES_C4 = '30' AND CE.DES_SUBELEMENTO IN ('01', '09', '39')"
    " AND CAST(:UF AS VARCHAR(2)) = 'MT', TRUE, FALSE) AS CFG_ITENS,"
    " IIF(CE.EMP_REF = 1, TRUE, FALSE) AS CFG_ADIANTAMENTO,"
    " IIF(CE.EMP_REF = 2, TRUE, FALSE) AS CFG_BILHETE,"
    " IIF(CE.EMP_REF = 3, TRUE, FALSE) AS CFG_DIARIA,"
    " IIF(CE.EMP_REF = 4 AND COALESCE(CE.CDLOTE, 0) <> 0 AND 1 = 2, TRUE, FALSE) AS CFG_FOLHA,"
    " IIF(CE.EMP_REF = 7 AND COALESCE(CE.CDLOTE, 0) <> 0 AND 1 = 2, TRUE, FALSE) AS CFG_RESCISAO,"
    " IIF(CE.EMP_REF = 5 AND CAST(:UF AS VARCHAR(2)) = 'MT', TRUE, FALSE) AS CFG_RECIBO_SERVIDOR,"
    " IIF(CE.EMP_REF = 6 AND CAST(:UF AS VARCHAR(2)) = 'MT', TRUE, FALSE) AS CFG_RECIBO_EVENTUAL,"
    " IIF(CE.EMP_REF = 8 OR (CAST(:UF AS VARCHAR(2)) = 'MS' AND CE.EMP_REF = 6), TRUE, FALSE)"
    " AS CFG_NOTAFISCAL,"
    " CC.CRE_PESSOA AS CFG_CRE_PESSOA, CC.PRODUTOR_RURAL AS CFG_PRODUTOR_RURAL,"
    " CC.CONTRIBUINTE_CPRB AS CFG_CONTRIBUINTE_CPRB, CC.CRE_AGENCIA_REINF AS CFG_CRE_AGENCIA_REINF,"
    " CC.IRPJ AS CFG_IR, CE.EMP_REF AS CFG_EMP_TIPO_PESSOAL, TD.DES_C4 AS ELEMENTO,"
    " IIF(EXISTS(SELECT 1 FROM CON_PAGAMENTO P WHERE P.ID_LIQUIDACAO = L.ID"
    " AND P.PAG_NUMERO < 0), TRUE, FALSE) AS CFG_POSSUI_RETENCAO,"
    " ER.WS_PROTOCOLO AS WS_PROTOCOLO_ESFINGE"
    " FROM CON_LIQUIDACAO L"
    " JOIN CON_EMPENHO CE ON (L.ID_EMPENHO = CE.ID)"
    " JOIN CON_CREDOR CC ON (CE.CRE_CODIGO = CC.CRE_CODIGO)"
    " JOIN TBO_DESPESA TD ON (CE.ID_DESPESA = TD.ID)"
    " JOIN TBO_ORGAO OG ON (TD.ID_ORGAO = OG.ID)"
    " LEFT JOIN ESFINGE_REMESSA ER ON (ER.ID = L.ID_REMESSA)"
    " WHERE L.EXE_ANO = :LIQ_EXE AND L.ENT_CODIGO = :LIQ_ENT";

// The list, paged, under the request's exercise and entity and the installation's state.
const TChildRows::TTable kTable{.Name = "CON_LIQUIDACAO",
                                .Member = kConLiquidacaosMember,
                                .List = kBaseQuery,
                                .Entity = "LIQ_ENT",
                                .Exercise = "LIQ_EXE",
                                .State = "UF",
                                .Order = " ORDER BY ID, EMP_N_EMPENHO, LIQ_NUMERO, LIQ_DATA"};

// The accountant's registration the liquidation is stored with: the request user's own unless
// the entity keeps the one chosen on the screen (setting "S").
std::string AccountantRegistration(IConnection& AConnection, const std::string& AFromBody,
                                   TRequestRef Req, int AUser) {
    // The settings are read through whichever request type stands behind Req, a stored request or
    // a live one. When it is neither, the cast null pointer is there to pick the TRequestContent
    // overload.
    TConConfiguracoesDAO settingsDAO(AConnection);
    std::shared_ptr<TConConfiguracoessList> settings;
    if (auto* stored = dynamic_cast<TRequestContent*>(Req.View()))
        settings = settingsDAO.getConConfiguracoes(stored);
    else if (auto* live = dynamic_cast<THorseRequest*>(Req.View()))
        settings = settingsDAO.getConConfiguracoes(*live);
    else
        settings = settingsDAO.getConConfiguracoes(static_cast<TRequestContent*>(nullptr));
    // With the setting at "S" the user table is not read at all, and the registration sent from
    // the screen is returned as it came, even when it is empty.
    if (const auto setting = TDocumentFlow::First(settings);
        setting && setting->Fusar_resp_liquid_assinat == "S")
        return AFromBody;
    const auto user = TDocumentFlow::First(TConSysUserDAO(AConnection).getUserByIDList(AUser));
    // A user that is not found does not blank the registration: the one from the body is kept. A
    // user that is found wins even when their own registration is empty.
    return user ? user->Fuser_crc : AFromBody;
}

// Runs one of the export queries for a single liquidation. ASql must carry the markers :EXE, :ENT,
// :ID and :EMP_ANO, which kExportWhere supplies. Entity and exercise come from the request's
// context, while "id" and "empano" come from its query.
std::shared_ptr<IDataSet> OpenExport(IConnection& AConnection, const std::string& ASql,
                                     TRequestRef Req) {
    const int id = RequiredQueryInt(Req, "id");
    const int empAno = RequiredQueryInt(Req, "empano");
    const TKvDadosCompetencia dados = ContextOf(Req);
    return Opened(
        AConnection, ASql,
        {{"EXE", dados.exercicio}, {"ENT", dados.entidade}, {"ID", id}, {"EMP_ANO", empAno}});
}

// EXE_ANO is compared both with the request's exercise and with the commitment's year, so rows
// come back only when the two agree: exercise 2024 with empano 2024 finds the liquidation, with
// empano 2023 the result is empty. A liquidation already tied to a remittance is not exported
// again.
constexpr const char* kExportWhere =
    " WHERE L.ID_REMESSA IS NULL AND L.EXE_ANO = :EXE AND L.ENT_CODIGO = :ENT AND L.ID = :ID"
    " AND L.EXE_ANO = :EMP_ANO";

// The payroll and HR system Tyn, whose server answers the officer's name.
constexpr int kTynSystem = 3;
constexpr const char* kExecuteRoute = "/api/v1/torvane/execute";
// An invoice whose EFD-Reinf status is not a number counts as not sent yet.
constexpr int kReinfNaoEnviado = 1101;

// An integer column of the current row; 0 when null.
int RowInt(TClientDataSet& ARow, const char* AName) {
    // Since null and a stored 0 both read as 0, callers can test "not zero" for "is filled in", as
    // the batch check on CDLOTE does.
    const TFieldValue value = ARow.ValueByName(AName);
    return value.IsNull() ? 0 : static_cast<int>(value.AsInteger());
}

std::string RowText(const TFieldValue& AValue) {
    return AValue.IsNull() ? std::string() : AValue.AsString();
}

// The "DATA" ASql gives for the commitment AEmp of the request's entity and exercise; the
// empty date when null.
TDateTime CommitmentDate(IConnection& AConnection, const char* ASql, int AEmp, TRequestRef Req) {
    const TKvDadosCompetencia dados = ContextOf(Req);
    // MAX over no rows still yields one row, holding null. That is how a commitment without
    // matching rows ends up as the empty date instead of an error.
    const TFieldValue date =
        FirstValue(Opened(AConnection, ASql,
                          {{"EMP", AEmp}, {"ENT", dados.entidade}, {"EXE", dados.exercicio}}),
                   "DATA");
    return date.IsNull() ? TDateTime() : date.AsDateTime();
}

// The status of an invoice's EFD-Reinf event as the column holds it.
int ReinfStatus(const TFieldValue& AValue) {
    // The column may arrive as null, as an integer or as text, and each is handled in turn. Text "
    // 1101 " is trimmed and gives 1101; null or text that does not parse also ends as
    // kReinfNaoEnviado, so a malformed status does not throw.
    if (AValue.IsNull())
        return kReinfNaoEnviado;
    if (const auto* number = std::get_if<int64_t>(&AValue.Variant()))
        return static_cast<int>(*number);
    const auto parsed = TStrictNumber::ToInt64(TAscii::Trim(AValue.AsString()));
    return parsed ? static_cast<int>(*parsed) : kReinfNaoEnviado;
}

}  // namespace ConLiquidacaoDAODetail

std::shared_ptr<TConLiquidacaosList> TConLiquidacaoDAO::getConLiquidacao(TRequestRef Req) {
    return TChildRows::TDAO<TConLiquidacao>(FConnection, ConLiquidacaoDAODetail::kTable).List(Req);
}

std::shared_ptr<TConLiquidacaosList> TConLiquidacaoDAO::getConLiquidacao(
    TRequestRef Req, const TQueryDict& AFilter) {
    return TChildRows::TDAO<TConLiquidacao>(FConnection, ConLiquidacaoDAODetail::kTable)
        .List(Req, AFilter);
}

// Inserts or changes one liquidation and returns the same object it was given. Some members are
// altered on the way, the accountant's registration and a zero net value, so the caller's record
// differs from what it passed in. Problems are reported by exception, not by a return value.
TConLiquidacao& TConLiquidacaoDAO::AppendEditRecord(TConLiquidacao& AConLiquidacao,
                                                    TTipoAcaoGravar ATipoAcaoGravar,
                                                    TRequestRef Req) {
    using namespace ConLiquidacaoDAODetail;
    TConLiquidacao& m = AConLiquidacao;
    // Checked before the settings are read or anything is written. Past this point whatever is not
    // tpPost is treated as a change.
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpNone)
        throw std::invalid_argument("Informe se a liquidação é incluída ou alterada.");
    const TKvDadosCompetencia dados = ContextOf(Req);
    const bool isNew = ATipoAcaoGravar == TTipoAcaoGravar::tpPost;

    // This has to come before Prepare, which takes the column values from the record; set later,
    // the registration would not reach the row.
    m.Fpess_crc_contador =
        AccountantRegistration(FConnection, m.Fpess_crc_contador, Req, dados.idusuario);
    // A net value of exactly 0 is read as "not given" and becomes the gross value, so a change
    // cannot store a net of 0 while the gross is above it.
    if (m.Fliq_valor_liquido == 0)
        m.Fliq_valor_liquido = m.Fliq_valor;
    // Values first: a bad date fails before a number is taken.
    TEmpRecords::TWrite write =
        TEmpRecords::Prepare(m, TConLiquidacao::Columns(), isNew, dados.idusuario);
    // A new row gets its gross value as net, whatever net the record carries; a change stores the
    // record's own net. With gross 1000 and net 900, an insert writes 1000 and a change writes
    // 900.
    write.Set("LIQ_VALOR_LIQUIDO", TFieldValue(isNew ? m.Fliq_valor : m.Fliq_valor_liquido));

    // Numbered within the commitment, entity and exercise; a change writes over the stored
    // liquidation of that number only.
    const std::string scope =
        TChildRows::InExercise(m.Fexe_ano, m.Fent_codigo) +
        " AND EMP_N_EMPENHO = " + std::to_string(TEmpRecords::IntOf(m.Femp_n_empenho));
    // The key columns in the WHERE are the same four that identify the number, so a change cannot
    // reach a liquidation of another commitment, entity or exercise.
    const bool taken = TLiquidationDates::WriteNumbered(
        FConnection, "CON_LIQUIDACAO", write, isNew, scope,
        {"LIQ_NUMERO", "EMP_N_EMPENHO", "EXE_ANO", "ENT_CODIGO"},
        " WHERE LIQ_NUMERO = :LIQ_NUMERO AND EMP_N_EMPENHO = :EMP_N_EMPENHO"
        " AND ENT_CODIGO = :ENT_CODIGO AND EXE_ANO = :EXE_ANO",
        "ID, LIQ_NUMERO, ID_EMPENHO, EMP_N_EMPENHO, LVR_RAZAO_FINANCEIRO", m);
    // On a change, false means that no stored liquidation has this number under its commitment,
    // entity and exercise. The exception keeps the caller from going on to save the other parts of
    // a liquidation that does not exist.
    if (!isNew && !taken)
        throw std::runtime_error("Liquidação não encontrada.");
    return m;
}

// The protocol condition sits inside the DELETE itself, so a liquidation with a protocol stays
// even if the caller skipped the checks. False can mean either that the id does not exist or that
// the row has a protocol. The remaining rules against deletion are in VerificaExclusaoLiquidacao,
// not here.
bool TConLiquidacaoDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql(
               "DELETE FROM CON_LIQUIDACAO WHERE ID = ? AND COALESCE(PROTOCOLO, '') = ''", {Aid}) >
           0;
}

// Only reads, and gathers every reason it finds instead of stopping at the first, so the user sees
// them together. A missing liquidation is the one case that returns early. The caller must look at
// status before deleting, because exceptions raised inside the checks are turned into entries of
// the result and do not reach it.
TReturnError TConLiquidacaoDAO::VerificaExclusaoLiquidacao(THorseRequest& Req, int Aid) {
    using namespace ConLiquidacaoDAODetail;
    TReturnError result = TReturnError::New();
    try {
        const TKvDadosCompetencia dados = ContextOf(Req);
        // A liquidation of another entity is not this request's to delete: it counts as gone.
        auto stored =
            Opened(FConnection, "SELECT * FROM CON_LIQUIDACAO WHERE ID = :ID AND ENT_CODIGO = :ENT",
                   {{"ID", TFieldValue(Aid)}, {"ENT", TFieldValue(dados.entidade)}});
        TClientDataSet& row = stored->DataSet();
        // Nothing below makes sense without the row, since each later query is built from its
        // commitment, entity, exercise and number. Status is set by hand here because this return
        // skips the final count of errors.
        if (row.IsEmpty()) {
            result.add(nullptr, "undefined",
                       "Este liquidação foi excluída não é possível realizar esta operação");
            result.status = false;
            return result;
        }
        row.First();
        // A liquidation without a date goes to StoredDateRules with month 0 and year 0.
        int mes = 0, ano = 0;
        if (const TFieldValue data = row.ValueByName("LIQ_DATA"); !data.IsNull()) {
            const TDateTime::TParts parts = data.AsDateTime().Decode();
            mes = parts.Month;
            ano = parts.Year;
        }
        // These come from the stored row and not from the request, so the sums below follow the
        // liquidation's own exercise even when the request is working in another one.
        const int liqNumero = RowInt(row, "LIQ_NUMERO");
        const int empenho = RowInt(row, "EMP_N_EMPENHO");
        const int entidade = RowInt(row, "ENT_CODIGO");
        const int exercicio = RowInt(row, "EXE_ANO");
        const int lote = RowInt(row, "CDLOTE");
        const double liqValor = TDocumentFlow::RowMoney(row, "LIQ_VALOR");

        if (!TPaymentRules::Trimmed(row.ValueByName("PROTOCOLO")).empty())
            result.add(nullptr, "protocolo", TLiquidationRules::kExclusaoProtocolada);
        TDocumentFlow::ClosedMonthOfStored(FConnection, TPostedDocuments::LiquidationById, {Aid},
                                           result, "liq_data");
        // The stored month and year are set against the request's exercise and period, unlike the
        // closed month check above, which looks the document up by its id.
        TLiquidationRules::StoredDateRules(result, ano, mes, dados.exercicio, dados.competencia);

        // A named initializer_list keeps its backing array alive for as long as the variable
        // lives, which is why the list can be passed to several queries below.
        const std::initializer_list<std::pair<const char*, TFieldValue>> keys = {
            {"EMP", TFieldValue(empenho)},
            {"ENT", TFieldValue(entidade)},
            {"EXE", TFieldValue(exercicio)},
            {"LIQ", TFieldValue(liqNumero)}};
        // The same keys without LIQ, for the sums over the whole commitment, whose SQL has no :LIQ
        // marker.
        const std::initializer_list<std::pair<const char*, TFieldValue>> commitment = {
            {"EMP", TFieldValue(empenho)},
            {"ENT", TFieldValue(entidade)},
            {"EXE", TFieldValue(exercicio)}};

        // The extra-budget withholdings of the liquidation already paid.
        TLiquidationRules::ExtraBudgetPaidRule(
            result, Opened(FConnection,
                           "SELECT FIRST 1 V.MOV_NLANC_EXT FROM CON_LIQUIDACAO L"
                           " JOIN CON_LANC_MOV_EXTRA_RECEITA M ON (M.LIQ_NUMERO = L.LIQ_NUMERO"
                           " AND M.EMP_N_EMPENHO = L.EMP_N_EMPENHO AND M.ENT_CODIGO = L.ENT_CODIGO"
                           " AND M.EXE_ANO = L.EXE_ANO)"
                           " JOIN CON_LANC_MOV_EXTRA_VINC V ON (M.MOV_NLANC = V.MOV_NLANC_REC"
                           " AND M.ENT_CODIGO = V.ENT_CODIGO_REC AND M.EXE_ANO = V.EXE_ANO_REC)"
                           " WHERE L.ID = :ID AND COALESCE(M.EMP_ANO, M.EXE_ANO) = L.EXE_ANO",
                           {{"ID", TFieldValue(Aid)}}));
        // A null batch was read as 0, so only a liquidation that came in with a batch is refused
        // here. The message names the batch that has to be deleted first.
        if (lote != 0)
            result.add(nullptr, "CDLOTE",
                       "Esta Liquidação não pode ser excluído, pois o lançamento foi feito via "
                       "importação de Lotes do TYN. Primeiro você deve exluir o Lote " +
                           std::to_string(lote));
        // An advance tied to the liquidation does not block the delete by itself. It does so once
        // its accounts have been rendered, that is, when DATA_PRESTACAO_CONTAS is filled in.
        if (TDocumentFlow::FirstRow(FConnection,
                                    "SELECT FIRST 1 1 AS TEM FROM CON_ADIANTAMENTO"
                                    " WHERE EXE_ANO = :EXE AND ENT_CODIGO = :ENT"
                                    " AND EMP_N_EMPENHO = :EMP AND LIQ_NUMERO = :LIQ"
                                    " AND DATA_PRESTACAO_CONTAS IS NOT NULL",
                                    keys))
            result.add(nullptr, "undefined",
                       "Não é possível excluir esta liquidação, pois existe Prestação de Contas "
                       "de Adiantamento para a mesma.");
        // Amounts are held as double, so both sides of the payment comparison further down pass
        // through this same cut to 4 places before they are compared.
        const auto cut = [](double AValue) { return TLibFunctions::TotalSemArredondar(AValue, 4); };
        // The "TOTAL" of the sum ASql over the rows of AKeys.
        const auto total = [&](const char* ASql,
                               std::initializer_list<std::pair<const char*, TFieldValue>> AKeys) {
            return FirstNumber(Opened(FConnection, ASql, AKeys), "TOTAL");
        };
        // Payments numbered 0 or below are left out, so the automatic ones that kBaseQuery looks
        // up under such numbers do not block the delete. The sum is of the amounts paid, without
        // taking off payment annulments.
        const double pagoLiquidacao = total(
            "SELECT COALESCE(SUM(PAG_VALOR), 0) AS TOTAL FROM CON_PAGAMENTO"
            " WHERE PAG_NUMERO > 0 AND EMP_N_EMPENHO = :EMP"
            " AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE AND LIQ_NUMERO = :LIQ",
            keys);
        if (pagoLiquidacao > 0)
            result.add(nullptr, "undefined", TLiquidationRules::kExclusaoPaga);
        // What the commitment's sum AGiven keeps after its sum ATaken, never below 0, cut.
        const auto left = [&](const char* AGiven, const char* ATaken) {
            return cut(std::max(0.0, total(AGiven, commitment) - total(ATaken, commitment)));
        };
        // Net payments of the whole commitment, not just of this liquidation. They matter because
        // other liquidations of the commitment may have to cover them once this one is gone.
        const double pago = left(
            "SELECT COALESCE(SUM(PAG_VALOR), 0) AS TOTAL FROM CON_PAGAMENTO WHERE PAG_NUMERO > 0"
            " AND EMP_N_EMPENHO = :EMP AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE",
            "SELECT COALESCE(SUM(PAG_VALOR_ANULADO), 0) AS TOTAL FROM CON_PAGAMENTO_ANUL"
            " WHERE PAG_NUMERO > 0 AND EMP_N_EMPENHO = :EMP AND ENT_CODIGO = :ENT"
            " AND EXE_ANO = :EXE");
        // Annulments marked 'L' in ANULACAO_AUTOMATICA are not counted, and a null mark is read as
        // 'N' and therefore is. The commitment's total below uses the same filter; if the two
        // differed, the value taken off would not match the total it is taken from.
        const double anuladoLiquidacao = total(
            "SELECT COALESCE(SUM(LANU_VALOR), 0) AS TOTAL FROM CON_LIQUIDACAO_ANULACAO"
            " WHERE EMP_N_EMPENHO = :EMP AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE"
            " AND LIQ_NUMERO = :LIQ AND COALESCE(ANULACAO_AUTOMATICA, 'N') <> 'L'",
            keys);
        if (anuladoLiquidacao > 0)
            result.add(nullptr, "undefined", TLiquidationRules::kExclusaoAnulada);
        // This total still includes the liquidation being deleted, net of its annulments. That is
        // why its own remaining value is subtracted from it in the comparison.
        const double liquidado = left(
            "SELECT COALESCE(SUM(LIQ_VALOR), 0) AS TOTAL FROM CON_LIQUIDACAO"
            " WHERE EMP_N_EMPENHO = :EMP AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE",
            "SELECT COALESCE(SUM(LANU_VALOR), 0) AS TOTAL FROM CON_LIQUIDACAO_ANULACAO"
            " WHERE EMP_N_EMPENHO = :EMP AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE"
            " AND COALESCE(ANULACAO_AUTOMATICA, 'N') <> 'L'");
        // What deleting the liquidation takes from the commitment's liquidated total: its value
        // less its own annulments, already out of that total. A liquidation annulled whole
        // takes nothing, so it asks for no payment to go (its annulment refuses it above).
        const double valor = cut(std::max(0.0, liqValor - anuladoLiquidacao));
        // What stays liquidated must still cover what was paid. With liquidations of 600 and 400
        // and 500 paid, deleting the 600 leaves 400, so it is refused and the message asks for a
        // payment of 100 to be deleted. Deleting the 400 leaves 600, which covers the 500 and
        // passes. Equal amounts pass too.
        if (pago > cut(liquidado - valor)) {
            using TConEmpenhoAnulacaoValidacao::FormatValor;
            result.add(nullptr, "undefined",
                       "Não é possível excluir esta liquidação, existem pagamentos para este "
                       "empenho.\rO valor total pago é de :" +
                           FormatValor(pago) +
                           "\rO valor total liquidado é de :" + FormatValor(liquidado) +
                           "\rPara excluir a liquidação de :" + FormatValor(valor) +
                           "\rTerá que excluir um pagamento de :" +
                           FormatValor(pago - (liquidado - valor)));
        }

        // Invoices are found by the liquidation's id, not by its number and commitment as in the
        // sums above.
        auto invoices =
            Opened(FConnection, "SELECT * FROM CON_NOTA_FISCAL WHERE ID_LIQUIDACAO = :ID",
                   {{"ID", TFieldValue(Aid)}});
        TClientDataSet& notas = invoices->DataSet();
        for (notas.First(); !notas.Eof(); notas.Next()) {
            // An invoice whose status ReinfFiltroByStatus does not accept is passed over. A null
            // or unreadable status reaches it as kReinfNaoEnviado.
            if (!TLibValida::ReinfFiltroByStatus(ReinfStatus(notas.ValueByName("STATUS")), false))
                continue;
            // Each invoice that was sent adds its own entry, so several can be listed at once. The
            // event to rectify is R-2010 when RETENCAO_INSS_REINF is above 0 and R-2055 otherwise,
            // null included.
            result.add(nullptr, "undefined",
                       "Não é possível excluir esta liquidação, pois a nota fiscal " +
                           RowText(notas.ValueByName("NOT_NUMERO")) +
                           " já encontra-se enviada para o EFD Reinf.  Para realizar esse "
                           "processo, é necessário retificar o evento " +
                           (RowInt(notas, "RETENCAO_INSS_REINF") > 0 ? "R-2010" : "R-2055") +
                           " para este credor.");
        }
        TLiquidationRules::TransportedRule(result, FConnection, Req, empenho, exercicio);
    } catch (const std::exception& e) {
        // A check that could not be carried out counts as a reason against the delete: a failed
        // query adds an entry and so leaves status false. Reasons found before the failure stay in
        // the list.
        result.add(nullptr, "undefined", e.what());
    }
    result.status = result.errorCount() == 0;
    return result;
}

// Fills FresponsavelDesc with the officer's name, asked over HTTP from the payroll system's
// server. The name is only an addition to the detail, so a failure is logged and leaves it empty
// instead of failing the whole request.
void TConLiquidacaoDAO::getPessName(TRequestContent& Areq, TConLiquidacaoDetalhe& AConLiquidacao) {
    using namespace ConLiquidacaoDAODetail;
    // Without a positive registration there is no one to look up, and the description is left as
    // it was. The same happens when the setting read next is not "S", so neither case costs a
    // remote call.
    if (AConLiquidacao.Fpess_matricula <= 0)
        return;
    try {
        const auto settings = TConConfiguracoesDAO(FConnection).getconfiguracao(&Areq);
        if (!settings || settings->Fusar_resp_liquid_assinat != "S")
            return;
        // The statement runs on the other system's database and travels as text, with no
        // parameters beside it. The registration therefore has to be written into it, as digits
        // from std::to_string.
        const std::string sql =
            " SELECT "
            "       FUN.FUN_NOME "
            "  FROM TBL_CONTRATO CTR "
            " JOIN TBL_FUNCIONARIO FUN ON (CTR.CONT_COD_FUNCIONARIO = FUN.FUN_CODIGO) "
            " WHERE CTR.CONT_CODIGO = " +
            std::to_string(AConLiquidacao.Fpess_matricula);
        const TJson body{{"command", TLibFunctions::EncodeBase64(sql)},
                         {"exportFieldsTypes", true}};
        // This exception does not leave the method: the catch below logs it and clears the name. A
        // request without the header thus still gets its detail, only without the officer.
        if (Areq.header.find("entidade") == Areq.header.end())
            throw std::runtime_error("O header entidade não foi informado.");
        const auto entity = TStrictNumber::ToInt64(TAscii::Trim(Areq.header.Value("entidade")));
        TRecSendRequest call = TIntegrationCalls::MakeParamsStored(
            TTipoRequisicao::trPost, kExecuteRoute, body.dump(), FConnection,
            entity ? static_cast<int>(*entity) : 1, kTynSystem, Areq);
        // The header list may not exist yet after MakeParamsStored, so it is created before a line
        // is added to it. When there is one, its lines are kept.
        if (!call.FHeader)
            call.FHeader = TNameValueLines{};
        call.FHeader->push_back("type=edtOpen");
        call.TerminarComBarra = false;
        call.TimeOut = 600000;
        TClientDataSet rows;
        TLibFunctions::get(call, rows);
        // An answer without rows is not an error: the description keeps its earlier value and
        // nothing is logged.
        if (!rows.IsEmpty()) {
            rows.First();
            AConLiquidacao.FresponsavelDesc = RowText(rows.ValueByName("FUN_NOME"));
        }
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"TConLiquidacaoDAO.getPessName", e.what()}, true);
        AConLiquidacao.FresponsavelDesc.clear();
    }
}

// True when aliq_data is later than the commitment's last annulment. The comparison is strict:
// with the last annulment on 10 March, 11 March gives true and 10 March gives false. Without
// annulments the date is compared with the empty date.
bool TConLiquidacaoDAO::RetornaDataLiquidacaoAnulacao(int AEmp, TDateTime aliq_data,
                                                      TRequestRef Req) {
    return ConLiquidacaoDAODetail::CommitmentDate(
               FConnection,
               "SELECT MAX(LANU_DATA) AS DATA FROM CON_LIQUIDACAO_ANULACAO"
               " WHERE EMP_N_EMPENHO = :EMP AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE",
               AEmp, Req) < aliq_data;
}

// The date of the commitment's latest liquidation that has not been annulled in full. A
// liquidation of 1000 drops out when an annulment of 1000 exists for it, but still counts when
// only 400 was annulled. The result is the empty date when none is left, so callers must be ready
// for that.
TDateTime TConLiquidacaoDAO::RetornaDataLiquidacaoValida(int AEmp, TRequestRef Req) {
    return ConLiquidacaoDAODetail::CommitmentDate(
        FConnection,
        "SELECT MAX(L.LIQ_DATA) AS DATA FROM CON_LIQUIDACAO L"
        " WHERE L.EMP_N_EMPENHO = :EMP AND L.EXE_ANO = :EXE AND L.ENT_CODIGO = :ENT"
        " AND NOT EXISTS (SELECT 1 FROM CON_LIQUIDACAO_ANULACAO LA"
        " WHERE LA.LIQ_NUMERO = L.LIQ_NUMERO AND LA.EMP_N_EMPENHO = L.EMP_N_EMPENHO"
        " AND LA.ENT_CODIGO = L.ENT_CODIGO AND LA.EXE_ANO = L.EXE_ANO"
        " AND LA.LANU_VALOR = L.LIQ_VALOR)",
        AEmp, Req);
}

// Returns true when the invoice is free, that is, when no standing liquidation uses it, and false
// when it is taken. Creditors are matched by document and not by code, so an invoice filed under a
// second registration with the same CPF or CNPJ is found as well. Both the current exercise's
// liquidations and those of carried-over commitments are searched.
bool TConLiquidacaoDAO::verificaNotaUtilizada(int AEmp, int Acredor, int aliqnumero,
                                              const std::string& Anota_numero,
                                              const std::string& AnotaSerie, TRequestRef Req) {
    using namespace ConLiquidacaoDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    // The creditor's document: the CPF of a natural person, else the CNPJ.
    const char* document =
        "(SELECT IIF(D.CRE_PESSOA = 'F', D.CRE_CPF, D.CRE_CNPJ) FROM CON_CREDOR D"
        " WHERE D.CRE_CODIGO = :CREDOR)";
    // The exercise and the number asked for, as the invoices' index keeps them.
    const char* kNumberKey =
        "CAST(:EXE AS INTEGER) || '/' || TRIM(CAST(:NUMERO AS VARCHAR(60)))";
    // One side of the union: the invoices AFrom joins with their commitment EP and annulments
    // AN, of the creditor's document, whose liquidation ALiquidation of the exercise stands.
    const auto invoices = [&](const char* AFrom, const char* ALiquidation) {
        // The LEFT JOIN on annulments together with LANU_CODIGO IS NULL keeps only liquidations
        // without any annulment. An invoice whose liquidation was annulled can therefore be used
        // again, even if the annulment was partial.
        return std::string(
                   "SELECT NOTA.NOT_NUMERO, NOTA.NOT_SERIE, EP.EMP_N_EMPENHO, NOTA.LIQ_NUMERO") +
               AFrom +
               " JOIN CON_CREDOR C ON (C.CRE_CODIGO = EP.CRE_CODIGO)"
               " WHERE IIF(C.CRE_PESSOA = 'F', C.CRE_CPF, C.CRE_CNPJ) = " +
               document + " AND " + ALiquidation + ".EXE_ANO = :EXE AND AN.LANU_CODIGO IS NULL" +
               // The invoice's own exercise is its liquidation's (the join): the number is read
               // by the index on exercise and trimmed number (IX_CON_NOTA_FISCAL_NUMERO,
               // IX_CON_NF_RESTOS_NUMERO).
               " AND NOTA.EXE_ANO || '/' || TRIM(NOTA.NOT_NUMERO) = " + kNumberKey;
    };
    std::string sql =
        "SELECT FIRST 1 1 AS USADA FROM (" +
        invoices(
            " FROM CON_NOTA_FISCAL NOTA"
            " JOIN CON_EMPENHO EP ON (EP.EMP_N_EMPENHO = NOTA.EMP_N_EMPENHO"
            " AND EP.ENT_CODIGO = NOTA.ENT_CODIGO AND EP.EXE_ANO = NOTA.EXE_ANO)"
            " JOIN CON_LIQUIDACAO L ON (L.EMP_N_EMPENHO = NOTA.EMP_N_EMPENHO"
            " AND L.EXE_ANO = NOTA.EXE_ANO AND L.ENT_CODIGO = NOTA.ENT_CODIGO"
            " AND NOTA.LIQ_NUMERO = L.LIQ_NUMERO)"
            " LEFT JOIN CON_LIQUIDACAO_ANULACAO AN ON (AN.EMP_N_EMPENHO = L.EMP_N_EMPENHO"
            " AND AN.EXE_ANO = L.EXE_ANO AND AN.ENT_CODIGO = L.ENT_CODIGO"
            " AND AN.LIQ_NUMERO = L.LIQ_NUMERO)",
            "L") +
        " UNION ALL " +
        invoices(
            " FROM CON_NOTA_FISCAL_RESTOS NOTA"
            " JOIN CON_LIQUIDACAO_RESTOS LQ ON (LQ.EMP_N_EMPENHO = NOTA.EMP_N_EMPENHO"
            " AND LQ.ENT_CODIGO = NOTA.ENT_CODIGO AND LQ.EXE_ANO = NOTA.EXE_ANO"
            " AND LQ.EMP_ANO = NOTA.EMP_ANO AND LQ.LIQ_NUMERO = NOTA.LIQ_NUMERO)"
            " JOIN CON_EMPENHO_RESTOS EP ON (EP.EMP_N_EMPENHO = LQ.EMP_N_EMPENHO"
            " AND EP.ENT_CODIGO = LQ.ENT_CODIGO AND EP.EXE_ANO = LQ.EXE_ANO"
            " AND EP.EMP_ANO = LQ.EMP_ANO)"
            " LEFT JOIN CON_LIQUIDACAO_RESTOS_ANUL AN ON (AN.EMP_N_EMPENHO = LQ.EMP_N_EMPENHO"
            " AND AN.ENT_CODIGO = LQ.ENT_CODIGO AND AN.EXE_ANO = LQ.EXE_ANO"
            " AND AN.EMP_ANO = LQ.EMP_ANO AND AN.LIQ_NUMERO = LQ.LIQ_NUMERO)",
            "LQ") +
        ") U WHERE TRIM((SELECT RETORNO FROM SP_UPPER(U.NOT_SERIE))) ="
        " TRIM(UPPER(CAST(:SERIE AS VARCHAR(60))))";
    // When an existing liquidation is being changed, its own invoice must not count as a
    // duplicate. Both numbers have to match for a row to be left out, since liquidation numbers
    // repeat from one commitment to another. A number of 0 means there is no liquidation to leave
    // out.
    if (aliqnumero != 0)
        sql += " AND NOT (U.EMP_N_EMPENHO = :EMP AND U.LIQ_NUMERO = :LIQ)";
    auto rows = FConnection.GetDataSet(sql, false);
    // The values are trimmed here and the stored ones in the SQL, so exercise 2024 with number "
    // 123 " is looked up as "2024/123". The series is compared in upper case on both sides, so
    // "a1" and "A1" are the same series.
    rows->addParameter("CREDOR", Acredor)
        .addParameter("EXE", dados.exercicio)
        .addParameter("NUMERO", TAscii::Trim(Anota_numero))
        .addParameter("SERIE", TAscii::Trim(AnotaSerie));
    // Bound under the same condition that added :EMP and :LIQ to the text; the two tests must
    // change together, or markers and parameters would no longer match.
    if (aliqnumero != 0)
        rows->addParameter("EMP", AEmp).addParameter("LIQ", aliqnumero);
    rows->open();
    return rows->DataSet().IsEmpty();
}

// Returns the receipt of the newest event for this document, period and establishment, or empty
// text when there is none. Events with status 3391, or with a row in REINF_R9000 that points at
// them, are passed over, so an older one may be the answer.
std::string TConLiquidacaoDAO::VerificaEventoAberturaRetificacaoCredor(const std::string& ACnpjCpf,
                                                                       const std::string& APeriodo,
                                                                       const std::string& ent_cnpj,
                                                                       TRequestRef) {
    using namespace ConLiquidacaoDAODetail;
    // Each half of the union gives at most one row, the highest ID of its table. ORDEM then puts
    // R-2010 ahead of R-2055, and FirstValue takes the first row, so an R-2055 receipt is returned
    // only when no R-2010 event matched.
    return RowText(FirstValue(
        Opened(
            FConnection,
            "SELECT WS_RECIBO FROM ("
            "SELECT 1 AS ORDEM, R.WS_RECIBO FROM (SELECT FIRST 1 EVT.WS_RECIBO FROM REINF_R2010 EVT"
            " WHERE EVT.EVE_PERAPUR = :PERIODO AND EVT.IPS_CNPJPRESTADOR = TRIM(CAST(:DOCUMENTO AS"
            " VARCHAR(20))) AND EVT.EST_NRINSCESTAB = :ESTAB AND EVT.STATUS <> 3391"
            " AND NOT EXISTS (SELECT 1 FROM REINF_R9000 X WHERE X.INF_TPEVENTO = 'R-2010'"
            " AND X.REINF_EVT_ID = EVT.ID) ORDER BY EVT.ID DESC) R"
            " UNION ALL "
            "SELECT 2 AS ORDEM, S.WS_RECIBO FROM (SELECT FIRST 1 EVTS.WS_RECIBO FROM REINF_R2055 "
            "EVTS"
            " WHERE EVTS.EVE_PERAPUR = :PERIODO AND EVTS.EMP_NRINSC = :ESTAB"
            " AND EVTS.PRD_NRINSCPROD = TRIM(CAST(:DOCUMENTO AS VARCHAR(20))) AND EVTS.STATUS <> "
            "3391"
            " AND NOT EXISTS (SELECT 1 FROM REINF_R9000 X WHERE X.INF_TPEVENTO = 'R-2055'"
            " AND X.REINF_EVT_ID = EVTS.ID) ORDER BY EVTS.ID DESC) S"
            ") ORDER BY ORDEM",
            // The events keep both documents as digits; the entity's and the one asked for may
            // carry their masks.
            {{"PERIODO", APeriodo},
             {"DOCUMENTO", TLibFunctions::SomenteNumero(ACnpjCpf)},
             {"ESTAB", TLibFunctions::SomenteNumero(ent_cnpj)}}),
        "WS_RECIBO"));
}

// The liquidation's own data for the export. Organ and unit are joined without a separator here,
// '02' and '01' giving "0201", while the list query puts a dot between them. EMP_ANO is the
// liquidation's exercise under another name.
std::shared_ptr<IDataSet> TConLiquidacaoDAO::getLiquidacaoDTO(TRequestRef Req) {
    using namespace ConLiquidacaoDAODetail;
    return OpenExport(FConnection,
                      std::string("SELECT L.ID, L.EMP_N_EMPENHO, L.LIQ_NUMERO, L.LIQ_DATA,"
                                  " L.LIQ_VALOR, L.LIQ_HISTORICO,"
                                  " TD.DES_ORGAO || TD.DES_UNIDADE AS ORGAO_UNIDADE,"
                                  " L.EXE_ANO AS EMP_ANO FROM CON_LIQUIDACAO L"
                                  " JOIN CON_EMPENHO EMP ON (EMP.ID = L.ID_EMPENHO)"
                                  " JOIN TBO_DESPESA TD ON (TD.ID = EMP.ID_DESPESA)") +
                          kExportWhere,
                      Req);
}

// The supporting documents of the liquidation, one row per invoice. A liquidation without invoices
// still gives one row, because the invoice is joined with LEFT JOIN; its number is then built from
// the commitment, and its date and value are the liquidation's own.
std::shared_ptr<IDataSet> TConLiquidacaoDAO::getDocumentosComprobatoriosDTO(TRequestRef Req) {
    using namespace ConLiquidacaoDAODetail;
    // Without an invoice, commitment 123 of 2024 and liquidation 2 make "12324/2". With EMP_REF
    // null or 0 it is padded to 12 and becomes "0000012324/2U"; otherwise it is padded to 10 after
    // the entity, giving "100012324/2U" for entity 1. In TIPO_DOCUMENTO the order of the cases
    // matters: EMP_REF 4 with DES_C4 '13' gives '15', because that test comes before the one for 4
    // and 7.
    return OpenExport(
        FConnection,
        std::string(
            "SELECT L.ID, L.EMP_N_EMPENHO, L.LIQ_NUMERO, L.EXE_ANO AS EMP_ANO,"
            " COALESCE(NF.NOT_NUMERO, IIF(COALESCE(EMP.EMP_REF, 0) = 0,"
            " LPAD(L.EMP_N_EMPENHO || SUBSTRING(L.EXE_ANO FROM 3 FOR 2) || '/' || L.LIQ_NUMERO,"
            " 12, 0), L.ENT_CODIGO || LPAD(L.EMP_N_EMPENHO || SUBSTRING(L.EXE_ANO FROM 3 FOR 2)"
            " || '/' || L.LIQ_NUMERO, 10, 0))) || COALESCE(NF.NOT_SERIE, 'U') AS NUMERO_DOCUMENTO,"
            " COALESCE(NF.NOT_DATA, L.LIQ_DATA) AS DTDOCFISCAL,"
            " COALESCE(NF.NOT_VALOR_LIQUIDO, L.LIQ_VALOR) AS VALOR_DOCUMENTO,"
            " NF.NF_E,"
            " CASE WHEN EMP.EMP_REF = 8 THEN COALESCE(TDC.TIPO, '01')"
            " WHEN EMP.EMP_REF = 2 THEN '13'"
            " WHEN EMP.EMP_REF IN (1, 3, 5, 6, 9) THEN '14'"
            " WHEN TD.DES_C4 = '13' THEN '15'"
            " WHEN EMP.EMP_REF IN (4, 7) THEN '16'"
            " WHEN TD.DES_C4 = '39' AND EMP.DES_SUBELEMENTO = '81' THEN '17'"
            " ELSE '14' END AS TIPO_DOCUMENTO"
            " FROM CON_LIQUIDACAO L"
            " JOIN CON_EMPENHO EMP ON (EMP.ID = L.ID_EMPENHO)"
            " JOIN TBO_DESPESA TD ON (TD.ID = EMP.ID_DESPESA)"
            " LEFT JOIN CON_NOTA_FISCAL NF ON (NF.ID_LIQUIDACAO = L.ID)"
            " LEFT JOIN TI_DOCUMENTO_COMPROBATORIO TDC ON (NF.ID_DOCUMENTO = TDC.ID)") +
            kExportWhere,
        Req);
}

// Ties a liquidation to its remittance, whether it belongs to the current exercise or to a
// carried-over commitment. Both updates ask for a null ID_REMESSA, so a remittance already
// recorded is not overwritten and a second call changes nothing. The number of rows changed is not
// reported to the caller.
void TConLiquidacaoDAO::setIdRemessa(int AIdRemessa, int Aid, int AExeAno, int AEntCodigo,
                                     int AEmpAno) {
    // The order follows the question marks of the two statements, not the order of the method's
    // parameters: remittance, exercise, entity, id, commitment year. Both statements share this
    // list, so a marker moved in one must be moved in the other.
    const std::vector<TFieldValue> values = {AIdRemessa, AExeAno, AEntCodigo, Aid, AEmpAno};
    // EXE_ANO is compared with the exercise and again with the commitment's year, so this update
    // takes effect only when they are equal. For exercise 2024 and a commitment of 2023 it touches
    // nothing.
    FConnection.ExecuteSql(
        "UPDATE CON_LIQUIDACAO SET ID_REMESSA = ? WHERE EXE_ANO = ?"
        " AND ENT_CODIGO = ? AND ID_REMESSA IS NULL AND ID = ? AND EXE_ANO = ?",
        values);
    // Here the last value is compared with EMP_ANO, the commitment's own year. This is the
    // statement that reaches a 2023 commitment liquidated in exercise 2024.
    FConnection.ExecuteSql(
        "UPDATE CON_LIQUIDACAO_RESTOS SET ID_REMESSA = ? WHERE EXE_ANO = ?"
        " AND ENT_CODIGO = ? AND ID_REMESSA IS NULL AND ID = ? AND EMP_ANO = ?",
        values);
}
