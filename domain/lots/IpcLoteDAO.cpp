#include "domain/lots/IpcLoteDAO.hpp"

#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/accounting/AccountingValidation.hpp"
#include "domain/creditors/CreditorValues.hpp"
#include "domain/creditors/RegisterListRead.hpp"
#include "domain/lots/IpcLoteStorage.hpp"
#include "framework/Filters.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace IpcLoteDAODetail {

namespace db = TLibFunctionsDatabase;
namespace values = TCreditorValues;

// The lot columns every list shows, with the lot's identity as one text and its type's letter.
constexpr const char* kLotColumns =
    "L.CDLOTE, L.IDSISTEMA, L.ANO, L.TPLOTE, L.DTINICIO, L.DTFIM, L.VLTOTAL, L.QTDTOTAL,"
    " L.SITUACAO, L.USUARIO, L.DATAMOD, L.ENT_CODIGO, L.ID, L.ANO_CONTABIL, L.MES_CONTABIL,"
    " L.CDLOTE || L.IDSISTEMA || L.ANO || L.TPLOTE || COALESCE(L.ENT_CODIGO, '') AS CHAVE,"
    " CASE L.TPLOTE WHEN 1 THEN 'L' WHEN 2 THEN 'C' WHEN 3 THEN 'B' ELSE 'X' END AS TIPOLOTE";

// A payroll lot once per commitment number and posting date of its rows of the competência.
constexpr const char* kPayrollRows =
    ", D.EMP_N_EMPENHO AS COD_LANCAMENTO, D.DTLANCAMENTO FROM IPC_LOTE L"
    " INNER JOIN IPC_ITEM_DOTACAO D ON D.ID_LOTE = L.ID AND D.COMPETENCIA = :LOT_MES";

// Only the entity's latest tax lot in situation 1 can be reversed.
constexpr const char* kLatestTaxLot =
    " AND L.IDSISTEMA = 4 AND L.SITUACAO = 1 AND L.CDLOTE = (SELECT COALESCE(MAX(M.CDLOTE), 0)"
    " FROM IPC_LOTE M WHERE M.IDSISTEMA = 4 AND M.SITUACAO = 1 AND M.ANO = L.ANO"
    " AND M.ENT_CODIGO = L.ENT_CODIGO)";

// Payroll rows whose commitment was neither annulled nor had its first liquidation annulled,
// and has no payment left that an annulment of its whole value does not cancel.
constexpr const char* kPayrollReversible =
    " AND NOT EXISTS(SELECT 1 FROM CON_EMPENHO_ANULACAO EA WHERE EA.EMP_N_EMPENHO ="
    " D.EMP_N_EMPENHO AND EA.ENT_CODIGO = D.ENT_CODIGO AND EA.EXE_ANO = L.ANO)"
    " AND NOT EXISTS(SELECT 1 FROM CON_LIQUIDACAO_ANULACAO LA WHERE LA.EMP_N_EMPENHO ="
    " D.EMP_N_EMPENHO AND LA.ENT_CODIGO = D.ENT_CODIGO AND LA.EXE_ANO = L.ANO"
    " AND LA.LIQ_NUMERO = 1)"
    " AND NOT EXISTS(SELECT 1 FROM CON_PAGAMENTO P WHERE P.EMP_N_EMPENHO = D.EMP_N_EMPENHO"
    " AND P.ENT_CODIGO = D.ENT_CODIGO AND P.EXE_ANO = L.ANO AND P.PAG_NUMERO > 0"
    " AND NOT EXISTS(SELECT 1 FROM CON_PAGAMENTO_ANUL PA WHERE PA.PAG_NUMERO = P.PAG_NUMERO"
    " AND PA.EMP_N_EMPENHO = P.EMP_N_EMPENHO AND PA.ENT_CODIGO = P.ENT_CODIGO"
    " AND PA.EXE_ANO = P.EXE_ANO AND PA.LIQ_NUMERO = P.LIQ_NUMERO"
    " AND PA.PAG_VALOR_ANULADO = P.PAG_VALOR))";

// Per lot code, the tax lots of the exercise whose items have a revenue heading of the entity.
constexpr const char* kRevenueLots =
    "SELECT L.CDLOTE, MAX(L.DTINICIO) AS DTINICIO, MAX(L.DTFIM) AS DTFIM,"
    " SUM(I.VALORPARCELA) AS VLTOTAL"
    " FROM IPC_LOTE L"
    " INNER JOIN IPC_ITEM I ON I.ID_LOTE = L.ID"
    " INNER JOIN TBO_RECEITA R ON R.REO_CODREDUZIDO = I.CDRUBRICA"
    " AND R.EXE_ANO = (CASE WHEN L.TPLOTE = 3 THEN I.ANO ELSE I.ANOIMPOSTO END)"
    " AND R.ENT_CODIGO = I.CDENTIDADECONTABIL"
    " WHERE L.IDSISTEMA = 4 AND L.ANO = :LOT_EXE AND R.ENT_CODIGO = :LOT_ENT"
    " GROUP BY L.CDLOTE";

constexpr const char* kUpsert =
    "UPDATE OR INSERT INTO IPC_LOTE (CDLOTE, IDSISTEMA, ANO, TPLOTE, DTINICIO, DTFIM, VLTOTAL,"
    " QTDTOTAL, SITUACAO, USUARIO, DATAMOD, ENT_CODIGO, ANO_CONTABIL, MES_CONTABIL)"
    " VALUES (:CDLOTE, :IDSISTEMA, :ANO, :TPLOTE, :DTINICIO, :DTFIM, :VLTOTAL, :QTDTOTAL,"
    " :SITUACAO, :USUARIO, CURRENT_DATE, :ENT_CODIGO, :ANO_CONTABIL, :MES_CONTABIL)"
    " MATCHING (CDLOTE, IDSISTEMA, ANO, TPLOTE, ENT_CODIGO) RETURNING ID";

bool Contains(const std::string& AText, const char* APart) {
    return AText.find(APart) != std::string::npos;
}

// The first column of the first row of the query, or a null value when there is no row.
TFieldValue FirstValue(IConnection& AConnection, const std::string& ASql, int AValue) {
    auto data = AConnection.GetDataSet(ASql, false);
    data->addParameter("ID", AValue);
    data->open();
    TClientDataSet& rows = data->DataSet();
    rows.First();
    if (rows.Eof())
        return TFieldValue();
    return rows.Value(0);
}

int Count(IConnection& AConnection, const std::string& ASql, int AValue) {
    const TFieldValue value = FirstValue(AConnection, ASql, AValue);
    return value.IsNull() ? 0 : static_cast<int>(value.AsInteger());
}

// The reasons a lot's commitments keep it: payments, annulments, paid consignments. Every
// commitment of the lot is examined, in number order; each reason names its commitment's count.
void CommitmentReasons(IConnection& AConnection, int Aid, TReturnError& AResult) {
    auto commitments = AConnection.GetDataSet(
        "SELECT ID, EMP_N_EMPENHO, EXE_ANO, ENT_CODIGO FROM CON_EMPENHO WHERE ID_LOTE = :LOTE"
        " ORDER BY EMP_N_EMPENHO, ID",
        false);
    commitments->addParameter("LOTE", Aid);
    commitments->open();
    std::vector<int> ids;
    TClientDataSet& rows = commitments->DataSet();
    for (rows.First(); !rows.Eof(); rows.Next())
        ids.push_back(static_cast<int>(rows.ValueByName("ID").AsInteger()));

    struct TCountReason {
        const char* Sql;
        const char* Before;
        const char* After;
    };
    static const TCountReason kReasons[] = {
        {"SELECT COUNT(*) FROM CON_PAGAMENTO WHERE ID_EMPENHO = :ID AND MES_ANULACAO IS NOT NULL",
         "Atenção existe ", " Anulação de Pagamento vinculado(s) a esse empenho"},
        {"SELECT COUNT(*) FROM CON_PAGAMENTO WHERE ID_EMPENHO = :ID AND PAG_NUMERO > 0",
         "Atenção existe ", " pagamento vinculado(s) a esse empenho."},
        {"SELECT COUNT(*) FROM CON_LIQUIDACAO_ANULACAO WHERE ID_EMPENHO = :ID", "Atenção existe ",
         " anulação de liquidação vinculada(s) a esse empenho."},
        {"SELECT COUNT(*) FROM CON_EMPENHO_ANULACAO WHERE ID_EMPENHO = :ID", "Atenção existe ",
         " anulação de empenho vinculada(s) a esse empenho."},
    };
    // The extra-budget payments of the consignments withheld by the commitment's first
    // liquidation.
    static const char* const kConsignmentPayment =
        "SELECT FIRST 1 V.MOV_NLANC_EXT FROM CON_LIQUIDACAO LQ"
        " INNER JOIN CON_LANC_MOV_EXTRA_RECEITA MR ON MR.LIQ_NUMERO = LQ.LIQ_NUMERO"
        " AND MR.EMP_N_EMPENHO = LQ.EMP_N_EMPENHO AND MR.ENT_CODIGO = LQ.ENT_CODIGO"
        " AND COALESCE(MR.EMP_ANO, MR.EXE_ANO) = LQ.EXE_ANO"
        " INNER JOIN CON_LANC_MOV_EXTRA_VINC V ON V.MOV_NLANC_REC = MR.MOV_NLANC"
        " AND V.ENT_CODIGO_REC = MR.ENT_CODIGO AND V.EXE_ANO_REC = MR.EXE_ANO"
        " WHERE LQ.ID_EMPENHO = :ID AND LQ.LIQ_NUMERO = 1"
        " ORDER BY V.MOV_NLANC_EXT";

    for (const int id : ids) {
        for (const TCountReason& reason : kReasons) {
            const int count = Count(AConnection, reason.Sql, id);
            if (count > 0)
                AResult.add(nullptr, "DELETE",
                            std::string(reason.Before) + std::to_string(count) + reason.After);
        }
        const TFieldValue payment = FirstValue(AConnection, kConsignmentPayment, id);
        if (!payment.IsNull())
            AResult.add(nullptr, "DELETE",
                        "Não é possível excluir este lote, pois existe pagamento "
                        "extra-orçamentário para as consignações.\rPara excluir este lote terá "
                        "que excluir o pagamento n° " +
                            payment.AsString() + ".");
    }
}

// The reasons a tax lot's revenue entries keep it: a month sent to the audit court, annulments.
void RevenueReasons(IConnection& AConnection, int Aid, TReturnError& AResult) {
    auto first = AConnection.GetDataSet(
        "SELECT MIN(MES_MES) AS MES, MIN(ENT_CODIGO) AS ENT, MIN(EXE_ANO) AS EXE"
        " FROM CON_LANC_RECEITA WHERE ID_LOTE = :LOTE",
        false);
    first->addParameter("LOTE", Aid);
    first->open();
    TClientDataSet& month = first->DataSet();
    month.First();
    if (!month.Eof() && !month.ValueByName("MES").IsNull()) {
        // Numbers read from the database, written as the check's condition.
        const std::string condition =
            " and ENT_CODIGO = " + std::to_string(month.ValueByName("ENT").AsInteger()) +
            " and mes = " + std::to_string(month.ValueByName("MES").AsInteger()) +
            " and EXE_ANO = " + std::to_string(month.ValueByName("EXE").AsInteger());
        if (!TLibValidaChecks::verifica_protocolo("CON_NCGERACAO_LIVROS", condition, "",
                                                  AConnection))
            AResult.add(nullptr, "protocolo",
                        "Não é possível realizar esta operação, pois o registro já foi "
                        "protocolado no TCE. ");
    }

    auto annulments = AConnection.GetDataSet(
        "SELECT A.RANU_CODIGO FROM CON_LANC_RECEITA_ANULACAO A"
        " WHERE A.ID_LANCRECEITA IN (SELECT R.ID FROM CON_LANC_RECEITA R WHERE R.ID_LOTE = :LOTE)"
        " ORDER BY A.RANU_CODIGO",
        false);
    annulments->addParameter("LOTE", Aid);
    annulments->open();
    std::string list;
    TClientDataSet& rows = annulments->DataSet();
    for (rows.First(); !rows.Eof(); rows.Next())
        list += (list.empty() ? "" : ",") + rows.ValueByName("RANU_CODIGO").AsString();
    if (!list.empty())
        AResult.add(nullptr, "DELETE",
                    "Existe lançamento de Anulação de Receita para o Lote. Lançamento(s).: " +
                        list + ".");
}

}  // namespace IpcLoteDAODetail

std::shared_ptr<TIpcLoteArrayList> TIpcLoteDAO::getIpcLote(TRequestRef Req,
                                                           const std::string& ATipo) {
    using namespace IpcLoteDAODetail;
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    const bool folha = ATipo == "folha";
    const bool estornar = Req.View() != nullptr && Contains(Req.View()->Path(), "estornar");
    db::TBoundValues scope;
    scope.Set("LOT_ENT", dados.entidade);
    scope.Set("LOT_EXE", dados.exercicio);
    std::string sql = std::string("SELECT DISTINCT ") + kLotColumns;
    if (folha) {
        scope.Set("LOT_MES", dados.competencia);
        sql += kPayrollRows;
    } else {
        sql += " FROM IPC_LOTE L";
    }
    sql += " WHERE L.ENT_CODIGO = :LOT_ENT AND L.ANO = :LOT_EXE";
    if (ATipo == "tributos" && estornar)
        sql += kLatestTaxLot;
    if (folha && estornar && IpcLoteDec10540() == "S")
        sql += kPayrollReversible;
    return TRegisterListRead::Read<TIpcLote>(Req, FConnection, sql, kIpcLoteArrayMember,
                                             TRegisterListRead::TListPaging::Paged,
                                             std::move(scope),
                                             " ORDER BY TMP.CDLOTE, TMP.ANO, TMP.TPLOTE");
}

std::shared_ptr<TIpcLoteArrayList> TIpcLoteDAO::getIpcLoteReceitas(TRequestRef Req) {
    using namespace IpcLoteDAODetail;
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    db::TBoundValues scope;
    scope.Set("LOT_ENT", dados.entidade);
    scope.Set("LOT_EXE", dados.exercicio);
    return TRegisterListRead::Read<TIpcLote>(Req, FConnection, kRevenueLots, kIpcLoteArrayMember,
                                             TRegisterListRead::TListPaging::Paged,
                                             std::move(scope), " ORDER BY TMP.CDLOTE");
}

TIpcLote& TIpcLoteDAO::AppendEditRecord(TIpcLote& AIpcLote, TTipoAcaoGravar, TRequestRef Req) {
    using namespace IpcLoteDAODetail;
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    TIpcLote& m = AIpcLote;
    m.Fano = dados.exercicio;
    m.Fent_codigo = dados.entidade;
    m.Fusuario = dados.idusuario;
    const TIpcStorage::TValues bound = {
        {"CDLOTE", values::Positive(m.Fcdlote)},
        {"IDSISTEMA", values::Positive(m.Fidsistema)},
        {"ANO", values::Positive(m.Fano)},
        {"TPLOTE", values::Positive(m.Ftplote)},
        {"DTINICIO", values::PtBrDate(m.Fdtinicio)},
        {"DTFIM", values::PtBrDate(m.Fdtfim)},
        {"VLTOTAL", m.Fvltotal},
        {"QTDTOTAL", values::Integer(m.Fqtdtotal)},
        {"SITUACAO", values::Integer(m.Fsituacao)},
        {"USUARIO", values::Positive(m.Fusuario)},
        {"ENT_CODIGO", values::Positive(m.Fent_codigo)},
        {"ANO_CONTABIL", values::Positive(m.Fano_contabil)},
        {"MES_CONTABIL", values::Positive(m.Fmes_contabil)}};
    const auto row = TIpcStorage::Returning(FConnection, kUpsert, bound);
    m.Fid = TIpcStorage::IntOf(row, "ID");
    return m;
}

bool TIpcLoteDAO::DeleteRecordById(int Aid) {
    return TIpcStorage::Delete(FConnection, "DELETE FROM IPC_LOTE WHERE ID = ?", Aid);
}

bool TIpcLoteDAO::DeleteRecordWithChildren(int Aid) {
    // The item children first, through their items; then the lot's own rows; then the lot.
    static const char* const kChildren[] = {
        "DELETE FROM IPC_ITEM_DETALHE WHERE ID_ITEM IN (SELECT I.ID FROM IPC_ITEM I"
        " WHERE I.ID_LOTE = ?)",
        "DELETE FROM IPC_LOTE_ITEM_RECEITA WHERE ID_ITEM IN (SELECT I.ID FROM IPC_ITEM I"
        " WHERE I.ID_LOTE = ?)",
        "DELETE FROM IPC_ITEM WHERE ID_LOTE = ?",
        "DELETE FROM IPC_ITEM_DOTACAO WHERE ID_LOTE = ?",
        "DELETE FROM IPC_ITEM_DOTACAO_DESCONTO WHERE ID_LOTE = ?",
        "DELETE FROM IPC_ITEM_PCASP_CODIGO WHERE ID_LOTE = ?",
    };
    for (const char* statement : kChildren) TIpcStorage::Delete(FConnection, statement, Aid);
    return DeleteRecordById(Aid);
}

TReturnError TIpcLoteDAO::VerificaExclusao(int Aid, const std::string& Atipo) {
    using namespace IpcLoteDAODetail;
    TReturnError result = TReturnError::New();
    try {
        if (IpcLoteDec10540() == "N")
            CommitmentReasons(FConnection, Aid, result);
        if (Atipo == "tributos")
            RevenueReasons(FConnection, Aid, result);
    } catch (const std::exception& e) {
        result.add(nullptr, "undefined", e.what());
        result.status = false;
    }
    result.status = result.errorCount() == 0;
    return result;
}
