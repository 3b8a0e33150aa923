#include "domain/restos/ConLiquidacaoRestosDAO.hpp"

#include <stdexcept>
#include <string>

#include "domain/document_flow/ChildRows.hpp"
#include "domain/document_flow/DocumentFlow.hpp"
#include "domain/document_flow/LiquidationRules.hpp"
#include "domain/document_flow/PaymentRules.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/liquidation/LiquidationDates.hpp"
#include "framework/ClientData.hpp"
#include "framework/DateTime.hpp"
#include "framework/PostingMonths.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConLiquidacaoRestosDAODetail {

constexpr const char* kTable = "CON_LIQUIDACAO_RESTOS";

using TDocumentFlow::Opened;
using TPaymentRules::Trimmed;

// The liquidations with their restos commitment, creditor and organ; :LR_EXE and :LR_ENT the
// request's exercise and entity, :LR_UF the installation's state.
constexpr const char* kBaseQuery =
    "SELECT L.LIQ_NUMERO, L.EMP_N_EMPENHO, L.EMP_ANO, L.EXE_ANO, L.ENT_CODIGO, L.LIQ_MES,"
    " L.LIQ_DIA, L.LIQ_HISTORICO, L.LIQ_VALOR, L.LIQ_LIQUIDO, L.LIQ_TIPO,"
    " L.LVR_RAZAO_ORCAMENTARIO, L.LVR_RAZAO_FINANCEIRO, L.LVR_RAZAO_PATR, L.LIQ_PAGO, L.USUARIO,"
    " L.DATAMOD, L.LIQ_DATA, L.PESS_MATRICULA, L.CDEVENTOCONTABIL, L.NCLVR_LCTO, L.PROTOCOLO,"
    " L.ID_LVRDIARIO, L.FONTE_IDUSO, L.FONTE_RECURSOS, L.COD_TIPO_ENSINO, L.LIQ_DATAATESTO,"
    " L.PESS_MATRICULAATESTO, L.PESS_CRC_CONTADOR, L.ID_EMPENHO, L.ID,"
    " CE.CRE_CODIGO, CC.CRE_NOME, CE.DES_CODREDUZIDO,"
    " CE.DES_DOTACAO AS DOTACAO,"
    " CE.DES_ORGAO || '.' || CE.DES_UNIDADE AS ORG_UNIDADE,"
    " CE.EMP_DISPONIVEL, CE.EMP_LIQUIDADO, CE.EMP_DISP_LIQUIDADO, OG.ORG_DESCRICAO,"
    " CAST(CASE CE.EMP_TIPO_EMPENHO WHEN 1 THEN 'Ordinário' WHEN 2 THEN 'Global'"
    " WHEN 3 THEN 'Estimativa' END AS VARCHAR(20)) AS TIPO_EMPENHO,"
    " IIF(CE.DES_C3 = '90' AND CE.DES_C4 = '30' AND CE.DES_SUBELEMENTO IN ('01', '09', '39')"
    " AND CAST(:LR_UF AS VARCHAR(2)) = 'MT', TRUE, FALSE) AS CFG_ITENS,"
    " IIF(CE.EMP_REF = 8 OR (CE.EMP_REF = 6 AND CAST(:LR_UF AS VARCHAR(2)) = 'MS'), TRUE, FALSE)"
    " AS CFG_NOTAFISCAL,"
    " COALESCE(NULLIF(TRIM(CE.DES_SUBELEMENTO), ''), NULLIF(TRIM(CE.DES_C5), ''), '00')"
    " AS DES_SUBELEMENTO,"
    " COALESCE((SELECT FIRST 1 P.NCLVR_LCTO FROM CON_PAGAMENTO_RESTOS P"
    " JOIN CON_PAGAMENTO_RESTOS_LIQUIDACAO PL ON (PL.ID_PAGAMENTO = P.ID)"
    " WHERE P.ID_EMPENHO = L.ID_EMPENHO AND PL.LIQ_NUMERO = L.LIQ_NUMERO"
    " AND P.PAG_NUMERO <= 0 ORDER BY P.ID), 0) AS NCLVR_LCTOPAG,"
    " CC.CRE_PESSOA AS CFG_CRE_PESSOA, CC.PRODUTOR_RURAL AS CFG_PRODUTOR_RURAL,"
    " CC.CONTRIBUINTE_CPRB AS CFG_CONTRIBUINTE_CPRB, CC.CRE_AGENCIA_REINF AS CFG_CRE_AGENCIA_REINF,"
    " CC.IRPJ AS CFG_IR, CE.ID_DESPESA, L.PROTOCOLO_WEB"
    " FROM CON_LIQUIDACAO_RESTOS L"
    " JOIN CON_EMPENHO_RESTOS CE ON (L.ID_EMPENHO = CE.ID)"
    " JOIN CON_CREDOR CC ON (CE.CRE_CODIGO = CC.CRE_CODIGO)"
    " JOIN TBO_ORGAO OG ON (CE.ID_ORGAO = OG.ID)"
    " WHERE L.EXE_ANO = :LR_EXE AND L.ENT_CODIGO = :LR_ENT";

// The list, paged, under the request's exercise and entity and the installation's state.
const TChildRows::TTable kList{.Name = kTable,
                               .Member = kConLiquidacaoRestossMember,
                               .List = kBaseQuery,
                               .Entity = "LR_ENT",
                               .Exercise = "LR_EXE",
                               .State = "LR_UF",
                               .Order = " ORDER BY ID"};

}  // namespace ConLiquidacaoRestosDAODetail

std::shared_ptr<TConLiquidacaoRestossList> TConLiquidacaoRestosDAO::getConLiquidacaoRestos(
    TRequestRef Req) {
    return TChildRows::TDAO<TConLiquidacaoRestos>(FConnection, ConLiquidacaoRestosDAODetail::kList)
        .List(Req);
}

std::shared_ptr<TConLiquidacaoRestossList> TConLiquidacaoRestosDAO::getConLiquidacaoRestos(
    TRequestRef Req, const TQueryDict& AFilter) {
    return TChildRows::TDAO<TConLiquidacaoRestos>(FConnection, ConLiquidacaoRestosDAODetail::kList)
        .List(Req, AFilter);
}

TConLiquidacaoRestos& TConLiquidacaoRestosDAO::AppendEditRecord(
    TConLiquidacaoRestos& AConLiquidacaoRestos, TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req) {
    using namespace ConLiquidacaoRestosDAODetail;
    TConLiquidacaoRestos& m = AConLiquidacaoRestos;
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpNone)
        throw std::invalid_argument("Informe se a liquidação de restos é incluída ou alterada.");
    const TKvDadosCompetencia dados = ContextOf(Req);
    const bool isNew = ATipoAcaoGravar == TTipoAcaoGravar::tpPost;
    if (m.Fpess_matriculaatesto == kNullInt || m.Fpess_matriculaatesto < 1)
        m.Fpess_matriculaatesto = m.Fpess_matricula;
    // Values first: a bad date fails before a number is taken.
    TEmpRecords::TWrite write =
        TLiquidationDates::Prepare(m, TConLiquidacaoRestos::Columns(), isNew, dados.idusuario);
    if (isNew)
        write.Set("LIQ_LIQUIDO", TFieldValue(m.Fliq_valor));

    // Numbered within the restos commitment; a change writes over the stored, unprotocolled
    // liquidation of that number in the request's entity and exercise only.
    const std::string scope =
        TChildRows::InExercise(m.Fexe_ano, m.Fent_codigo) +
        " AND EMP_ANO = " + std::to_string(TEmpRecords::IntOf(m.Femp_ano)) +
        " AND EMP_N_EMPENHO = " + std::to_string(TEmpRecords::IntOf(m.Femp_n_empenho));
    if (!isNew) {
        write.Set("LR_ENT", TFieldValue(dados.entidade));
        write.Set("LR_EXE", TFieldValue(dados.exercicio));
    }
    const bool taken = TLiquidationDates::WriteNumbered(
        FConnection, kTable, write, isNew, scope,
        {"LIQ_NUMERO", "EMP_N_EMPENHO", "EXE_ANO", "ENT_CODIGO", "EMP_ANO"},
        " WHERE LIQ_NUMERO = :LIQ_NUMERO AND EMP_N_EMPENHO = :EMP_N_EMPENHO"
        " AND EMP_ANO = :EMP_ANO AND ENT_CODIGO = :LR_ENT AND EXE_ANO = :LR_EXE"
        " AND ENT_CODIGO = :ENT_CODIGO AND EXE_ANO = :EXE_ANO"
        " AND COALESCE(TRIM(PROTOCOLO), '') = ''",
        "ID, LIQ_NUMERO, ID_EMPENHO, LVR_RAZAO_FINANCEIRO", m);
    if (!isNew && !taken)
        throw std::runtime_error("Liquidação de restos não encontrada.");
    return m;
}

bool TConLiquidacaoRestosDAO::DeleteRecordById(int Aid, TRequestRef Req) {
    using namespace ConLiquidacaoRestosDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    return FConnection.ExecuteSql(
               "DELETE FROM CON_LIQUIDACAO_RESTOS WHERE ID = ? AND ENT_CODIGO = ?"
               " AND EXE_ANO = ? AND COALESCE(TRIM(PROTOCOLO), '') = ''",
               {Aid, dados.entidade, dados.exercicio}) > 0;
}

TReturnError TConLiquidacaoRestosDAO::VerificaExclusaoLiquidacao(THorseRequest& Req, int Aid) {
    using namespace ConLiquidacaoRestosDAODetail;
    TReturnError result = TReturnError::New();
    const auto add = [&result](const char* APath, const std::string& AMessage) {
        result.add(nullptr, APath, AMessage);
    };
    try {
        const TKvDadosCompetencia dados = ContextOf(Req);
        auto stored = Opened(FConnection,
                             "SELECT * FROM CON_LIQUIDACAO_RESTOS WHERE ID = :ID"
                             " AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE",
                             {{"ID", Aid}, {"ENT", dados.entidade}, {"EXE", dados.exercicio}});
        TClientDataSet& row = stored->DataSet();
        const bool found = !row.IsEmpty();
        if (found)
            row.First();
        const auto number = [&](const char* AColumn) {
            return found ? TEmpRecords::IntOf(row.ValueByName(AColumn)) : kNullInt;
        };
        TDocumentFlow::ClosedMonthOfStored(FConnection, TPostedDocuments::RestosLiquidationById,
                                           {Aid}, result, "liq_data");
        const TFieldValue data = found ? row.ValueByName("LIQ_DATA") : TFieldValue();
        const TDateTime::TParts parts =
            data.IsNull() ? TDateTime::TParts{0, 0, 0} : data.AsDateTime().Decode();

        if (found && !Trimmed(row.ValueByName("PROTOCOLO")).empty())
            add("protocolo", TLiquidationRules::kExclusaoProtocolada);
        TLiquidationRules::StoredDateRules(result, parts.Year, parts.Month, dados.exercicio,
                                           dados.competencia);
        if (found) {
            const std::initializer_list<std::pair<const char*, TFieldValue>> keys = {
                {"LIQ", number("LIQ_NUMERO")},
                {"EMP", number("EMP_N_EMPENHO")},
                {"ENT", number("ENT_CODIGO")},
                {"EXE", number("EXE_ANO")},
                {"ANO", number("EMP_ANO")}};
            // Withholdings of the liquidation that an extra-budget payment already paid out.
            TLiquidationRules::ExtraBudgetPaidRule(
                result,
                Opened(
                    FConnection,
                    "SELECT FIRST 1 V.MOV_NLANC_EXT FROM CON_LANC_MOV_EXTRA_RECEITA M"
                    " JOIN CON_LANC_MOV_EXTRA_VINC V ON (V.MOV_NLANC_REC = M.MOV_NLANC"
                    " AND V.ENT_CODIGO_REC = M.ENT_CODIGO AND V.EXE_ANO_REC = M.EXE_ANO)"
                    " WHERE M.LIQ_NUMERO = :LIQ AND M.EMP_N_EMPENHO = :EMP AND M.ENT_CODIGO = :ENT"
                    " AND M.EXE_ANO = :EXE AND M.EMP_ANO = :ANO",
                    keys));
            // Only payments with a positive number count: the retention payment the save
            // wrote (number below 1) goes with the liquidation.
            const double pago = TLiquidationRules::FirstNumber(
                Opened(FConnection,
                       "SELECT COALESCE(SUM(LIQ_VALOR), 0) AS TOTAL"
                       " FROM CON_PAGAMENTO_RESTOS_LIQUIDACAO WHERE PAG_NUMERO > 0"
                       " AND EMP_N_EMPENHO = :EMP AND ENT_CODIGO = :ENT AND EXE_ANO = :EXE"
                       " AND LIQ_NUMERO = :LIQ AND EMP_ANO = :ANO",
                       keys),
                "TOTAL");
            if (pago > 0)
                add("undefined", TLiquidationRules::kExclusaoPaga);
            const TFieldValue anulacao = TDocumentFlow::FirstValue(
                Opened(FConnection,
                       "SELECT FIRST 1 LANU_DATA FROM CON_LIQUIDACAO_RESTOS_ANUL"
                       " WHERE EMP_N_EMPENHO = :EMP AND ENT_CODIGO = :ENT"
                       " AND EXE_ANO = :EXE AND LIQ_NUMERO = :LIQ AND EMP_ANO = :ANO ORDER BY ID",
                       keys),
                "LANU_DATA");
            if (!Trimmed(anulacao).empty())
                add("undefined", TLiquidationRules::kExclusaoAnulada);
            TLiquidationRules::TransportedRule(result, FConnection, Req, number("EMP_N_EMPENHO"),
                                               number("EMP_ANO"));
        }
    } catch (const std::exception& e) {
        result.add(nullptr, "undefined", e.what());
    }
    result.status = result.errorCount() == 0;
    return result;
}
