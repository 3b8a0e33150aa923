#include "domain/restos/ConLiquidacaoRestosAnulDAO.hpp"

#include <string>

#include "domain/document_flow/ChildRows.hpp"
#include "domain/document_flow/LiquidationAnnulment.hpp"
#include "domain/document_flow/LiquidationRules.hpp"
#include "domain/document_flow/Reads.hpp"
#include "domain/document_flow/Rules.hpp"
#include "domain/liquidation/LiquidationAnnulmentRows.hpp"
#include "domain/restos/RestosBalances.hpp"
#include "framework/PostingMonths.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConLiquidacaoRestosAnulDAODetail {

constexpr const char* kTable = "CON_LIQUIDACAO_RESTOS_ANUL";

using TPaymentRules::Trimmed;

// The annulments with their liquidation, restos commitment and creditor; :LRA_EXE and
// :LRA_ENT the request's exercise and entity, :LRA_UF the installation's state.
constexpr const char* kBaseQuery =
    "SELECT L.LANU_CODIGO, L.LIQ_NUMERO, L.EMP_N_EMPENHO, L.EMP_ANO, L.ENT_CODIGO, L.EXE_ANO,"
    " L.LIQ_MOTIVO, L.LANU_DIA, L.LANU_MES, L.LANU_VALOR, L.USUARIO, L.DATAMOD, L.LANU_DATA,"
    " L.CDEVENTOCONTABIL, L.NCLVR_LCTO, L.PROTOCOLO, L.ID_LIQUIDACAO, L.ID,"
    " E.CRE_CODIGO, C.CRE_NOME,"
    " E.DES_DOTACAO AS DOTACAO,"
    " E.DES_ORGAO || '.' || E.DES_UNIDADE AS ORG_UNIDADE,"
    " CAST(CASE E.EMP_TIPO_EMPENHO WHEN 1 THEN 'Ordinário' WHEN 2 THEN 'Global'"
    " WHEN 3 THEN 'Estimativa' END AS VARCHAR(20)) AS TIPO_EMPENHO,"
    " E.DES_SUBELEMENTO,"
    " (SELECT FIRST 1 S.SUB_DESCRICAO FROM TI_SUBELEMENTO S WHERE S.SUB_ELEMENTO = E.DES_C4"
    " AND S.SUB_SUBELEMENTO = E.DES_SUBELEMENTO) AS SUB_DESCRICAO,"
    " IIF(E.DES_C3 = '90' AND E.DES_C4 = '30' AND E.DES_SUBELEMENTO IN ('01', '09', '39')"
    " AND CAST(:LRA_UF AS VARCHAR(2)) = 'MT', TRUE, FALSE) AS CFG_ITENS,"
    " CASE WHEN E.EMP_REF IS DISTINCT FROM 8 THEN FALSE"
    " WHEN CAST(:LRA_UF AS VARCHAR(2)) = 'MT' THEN TRUE"
    " WHEN (E.DES_C1 || E.DES_C2 = '31' AND E.DES_C4 = '92')"
    " OR E.DES_C4 IN ('01', '03', '04', '05', '06', '08', '09', '10', '11', '12', '13', '14',"
    " '15') OR (E.DES_C4 = '39' AND E.DES_SUBELEMENTO IN ('38', '39', '81')) THEN FALSE"
    " ELSE TRUE END AS CFG_NOTAFISCAL,"
    " C.CRE_PESSOA AS CFG_CRE_PESSOA, C.PRODUTOR_RURAL AS CFG_PRODUTOR_RURAL,"
    " C.CONTRIBUINTE_CPRB AS CFG_CONTRIBUINTE_CPRB"
    " FROM CON_LIQUIDACAO_RESTOS_ANUL L"
    " JOIN CON_LIQUIDACAO_RESTOS LA ON (L.ID_LIQUIDACAO = LA.ID)"
    " JOIN CON_EMPENHO_RESTOS E ON (LA.ID_EMPENHO = E.ID)"
    " JOIN CON_CREDOR C ON (E.CRE_CODIGO = C.CRE_CODIGO)"
    " WHERE L.EXE_ANO = :LRA_EXE AND L.ENT_CODIGO = :LRA_ENT";

}  // namespace ConLiquidacaoRestosAnulDAODetail

std::shared_ptr<TConLiquidacaoRestosAnulsList>
TConLiquidacaoRestosAnulDAO::getConLiquidacaoRestosAnul(TRequestRef Req) {
    using namespace ConLiquidacaoRestosAnulDAODetail;
    return TEmpRecords::List<TConLiquidacaoRestosAnul>(
        Req, FConnection, kBaseQuery, kConLiquidacaoRestosAnulsMember,
        TChildRows::Scope({.Entity = "LRA_ENT", .Exercise = "LRA_EXE", .State = "LRA_UF"}, Req),
        " ORDER BY ID", true);
}

TConLiquidacaoRestosAnul& TConLiquidacaoRestosAnulDAO::AppendEditRecord(
    TConLiquidacaoRestosAnul& AConLiquidacaoRestosAnul, TTipoAcaoGravar ATipoAcaoGravar,
    TRequestRef Req) {
    using namespace ConLiquidacaoRestosAnulDAODetail;
    // A change writes over the stored annulment of that id only, in its entity and exercise and
    // under its own number.
    return TLiquidationAnnulmentRows::WriteRecord(
        FConnection, kTable, AConLiquidacaoRestosAnul, ATipoAcaoGravar, ContextOf(Req).idusuario,
        {"LANU_CODIGO", "ENT_CODIGO", "EXE_ANO"},
        " WHERE ID = :ANU_ID AND ENT_CODIGO = :ENT_CODIGO AND EXE_ANO = :EXE_ANO",
        "Anulação de Liquidação de Restos não encontrada.",
        "Informe se a anulação da liquidação de restos é incluída ou alterada.");
}

bool TConLiquidacaoRestosAnulDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql(
               "DELETE FROM CON_LIQUIDACAO_RESTOS_ANUL WHERE ID = ?"
               " AND COALESCE(TRIM(PROTOCOLO), '') = ''",
               {TFieldValue(Aid)}) > 0;
}

double TConLiquidacaoRestosAnulDAO::saldoDisponivelCancelar(TRequestRef Req, int Aliqnumero,
                                                            int Aempenho, int Aemp_ano) {
    using namespace ConLiquidacaoRestosAnulDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    return TRestosBalances::LiquidationOpen(
        FConnection, {dados.exercicio, dados.entidade, Aempenho, Aemp_ano, Aliqnumero});
}

TReturnError TConLiquidacaoRestosAnulDAO::VerificaExclusaoLiquidacaoAnul(THorseRequest& Req,
                                                                         int Aid) {
    using namespace ConLiquidacaoRestosAnulDAODetail;
    TReturnError result = TReturnError::New();
    TDocumentFlow::CheckRules(result, "undefined", [&](const auto& add) {
        const TKvDadosCompetencia dados = ContextOf(Req);
        const auto stored = TDocumentFlow::OwnRow(FConnection, "*", kTable, Aid, dados);
        const auto value = [&](const char* AColumn) {
            return stored ? stored->DataSet().ValueByName(AColumn) : TFieldValue();
        };
        const auto number = [&](const char* AColumn) { return TEmpRecords::IntOf(value(AColumn)); };
        TDocumentFlow::ClosedMonthOfStored(FConnection,
                                           TPostedDocuments::RestosLiquidationAnnulmentById, {Aid},
                                           result, "lanu_data");
        // An automatic annulment goes only with the restos payment that wrote it.
        if (!Trimmed(value("ANULACAO_AUTOMATICA")).empty())
            add("DELETE", TLiquidationAnnulment::kAutomatic);
        if (!Trimmed(value("PROTOCOLO")).empty())
            add("protocolo", TLiquidationAnnulment::kProtocolled);
        TLiquidationAnnulment::StoredPeriod(value("LANU_DATA"), dados, result);
        if (stored && TLibFunctions::getVersaoEstado() == "MS") {
            // An invoice of the annulled liquidation that the creditor uses in another
            // liquidation with no annulment: deleting this annulment would count it twice.
            auto reused = TDocumentFlow::FirstRow(
                FConnection,
                "SELECT FIRST 1 O.NOT_NUMERO, O.EMP_N_EMPENHO, O.EMP_ANO, O.LIQ_NUMERO FROM ("
                " SELECT E.CRE_CODIGO, NF.NOT_NUMERO, NF.NOT_SERIE, NF.EMP_N_EMPENHO,"
                " CAST(NULL AS INTEGER) AS EMP_ANO, NF.LIQ_NUMERO, L.ID AS ID_LIQ, 0 AS RESTOS"
                " FROM CON_NOTA_FISCAL NF JOIN CON_LIQUIDACAO L ON (L.ID = NF.ID_LIQUIDACAO)"
                " JOIN CON_EMPENHO E ON (E.ID = L.ID_EMPENHO)"
                " JOIN CON_CREDOR C ON (C.CRE_CODIGO = E.CRE_CODIGO)"
                " WHERE L.EXE_ANO = :EXE AND NOT EXISTS (SELECT 1 FROM CON_LIQUIDACAO_ANULACAO A"
                " WHERE A.ID_LIQUIDACAO = L.ID)"
                " UNION ALL"
                " SELECT E.CRE_CODIGO, NF.NOT_NUMERO, NF.NOT_SERIE, NF.EMP_N_EMPENHO, L.EMP_ANO,"
                " NF.LIQ_NUMERO, L.ID, 1 FROM CON_NOTA_FISCAL_RESTOS NF"
                " JOIN CON_LIQUIDACAO_RESTOS L ON (L.ID = NF.ID_LIQUIDACAO)"
                " JOIN CON_EMPENHO_RESTOS E ON (E.ID = L.ID_EMPENHO)"
                " JOIN CON_CREDOR C ON (C.CRE_CODIGO = E.CRE_CODIGO)"
                " WHERE L.EXE_ANO = :EXE AND NOT EXISTS (SELECT 1 FROM"
                " CON_LIQUIDACAO_RESTOS_ANUL A WHERE A.ID_LIQUIDACAO = L.ID)) O"
                " WHERE EXISTS (SELECT 1 FROM CON_NOTA_FISCAL_RESTOS MINE"
                " JOIN CON_LIQUIDACAO_RESTOS ML ON (ML.ID = MINE.ID_LIQUIDACAO)"
                " JOIN CON_EMPENHO_RESTOS ME ON (ME.ID = ML.ID_EMPENHO)"
                " WHERE ML.ID = :LIQ AND ME.CRE_CODIGO = O.CRE_CODIGO"
                " AND MINE.NOT_NUMERO = O.NOT_NUMERO AND MINE.NOT_SERIE = O.NOT_SERIE)",
                {{"LIQ", number("ID_LIQUIDACAO")}, {"EXE", number("EXE_ANO")}});
            if (reused) {
                TClientDataSet& other = reused->DataSet();
                const std::string nota = Trimmed(other.ValueByName("NOT_NUMERO"));
                const int ano = TEmpRecords::IntOf(other.ValueByName("EMP_ANO"));
                if (!nota.empty())
                    add("DELETE",
                        "A nota fiscal " + nota +
                            " já foi utilizada para este credor em outra liquidação. Empenho: " +
                            std::to_string(TEmpRecords::IntOf(other.ValueByName("EMP_N_EMPENHO"))) +
                            (ano != kNullInt ? "/" + std::to_string(ano) : std::string()) + "-" +
                            std::to_string(TEmpRecords::IntOf(other.ValueByName("LIQ_NUMERO"))) +
                            "\r\nPor Favor Verifique.");
            }
        }
        if (stored)
            TLiquidationRules::TransportedRule(result, FConnection, Req, number("EMP_N_EMPENHO"),
                                               number("EMP_ANO"));
    });
    return result;
}
