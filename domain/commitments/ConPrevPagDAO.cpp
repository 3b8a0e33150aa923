#include "domain/commitments/ConPrevPagDAO.hpp"

#include "domain/commitments/NoteHeaders.hpp"
#include "framework/ClientData.hpp"
#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConPrevPagDAODetail {

int StoredId(const std::shared_ptr<IDataSet>& AStored, const char* AColumn = "ID") {
    if (AStored->DataSet().IsEmpty())
        return kNullInt;
    AStored->DataSet().First();
    return TEmpRecords::IntOf(AStored->DataSet().ValueByName(AColumn));
}

}  // namespace ConPrevPagDAODetail

std::shared_ptr<TConPrevpagsList> TConPrevPagDAO::getConPrevPag(TRequestRef Req) {
    return getConPrevPag(Req, RequestQuery(Req));
}

std::shared_ptr<TConPrevpagsList> TConPrevPagDAO::getConPrevPag(TRequestRef Req,
                                                                const TQueryDict& AFilter) {
    using namespace ConPrevPagDAODetail;
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("PG_ENT", ContextOf(Req).entidade);
    return TEmpRecords::List<TConPrevpag>(
        Req, AFilter, FConnection,
        "SELECT PG.PREV_CODIGO, PG.PREV_ANO, PG.PREV_ENT, PG.PREV_EMP, PG.PREV_DATA,"
        " PG.PREV_VALOR, PG.USUARIO, PG.DATAMOD, PG.ID_EMPENHO, PG.ID FROM CON_PREVPAG PG"
        " WHERE PG.PREV_ENT = :PG_ENT",
        kConPrevpagsMember, std::move(scope), " ORDER BY TMP.PREV_CODIGO");
}

TConPrevpag& TConPrevPagDAO::AppendEditRecord(TConPrevpag& AConPrevpag,
                                              TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req) {
    using namespace ConPrevPagDAODetail;
    TConPrevpag& m = AConPrevpag;
    TEmpRecords::TWrite write =
        TEmpRecords::Prepare(m, TConPrevpag::Columns(), true, ContextOf(Req).idusuario);
    const auto take = [&](const std::shared_ptr<IDataSet>& AStored) {
        m.Fid = StoredId(AStored);
        m.Fprev_codigo = StoredId(AStored, "PREV_CODIGO");
    };
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost && (m.Fprev_codigo == kNullInt || m.Fprev_codigo < 1)) {
        const std::string scope = "PREV_ANO = " + std::to_string(TEmpRecords::IntOf(m.Fprev_ano)) +
                                  " AND PREV_ENT = " + std::to_string(TEmpRecords::IntOf(m.Fprev_ent)) +
                                  " AND PREV_EMP = " + std::to_string(TEmpRecords::IntOf(m.Fprev_emp));
        TNumbering::InsertWithNextNumber(
            FConnection, "CON_PREVPAG", "PREV_CODIGO",
            [&](int ANumber) {
                write.Set("PREV_CODIGO", TFieldValue(ANumber));
                take(TEmpRecords::Run(FConnection, "CON_PREVPAG", write, "", "ID, PREV_CODIGO"));
            },
            scope);
        return m;
    }
    take(TEmpRecords::Run(FConnection, "CON_PREVPAG", write,
                          "PREV_CODIGO, PREV_EMP, PREV_ANO, PREV_ENT", "ID, PREV_CODIGO"));
    return m;
}

bool TConPrevPagDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_PREVPAG", "ID", Aid);
}

bool TConPrevPagDAO::DeleteRecordByEmpenho(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_PREVPAG", "ID_EMPENHO", Aid);
}

TEmpRecords::TQuery TConPrevPagDAO::getPrevPagNotaEmpenhoReport(const TReportParams& Aparams,
                                                                TClientDataSet& ARow) {
    const TEmpNote::THeaders headers = TEmpNote::Required(Aparams);
    TEmpRecords::TQuery query;
    query.Sql = "SELECT R.* FROM CON_PREVPAG R WHERE R.PREV_EMP = :EMP AND R.PREV_ENT = :ENT"
                " AND R.PREV_ANO = :EXE ORDER BY R.PREV_CODIGO";
    query.Values.Set("EMP", TEmpNote::RowInt(ARow, "EMP_NUMERO"));
    query.Values.Set("ENT", TEmpNote::RowInt(ARow, "ENT_CODIGO"));
    query.Values.Set("EXE", headers.Exercicio);
    return query;
}

std::shared_ptr<TConEmpenhoReservasList> TConEmpenhoReservaDAO::getConEmpenhoReserva(
    TRequestRef Req) {
    return getConEmpenhoReserva(Req, RequestQuery(Req));
}

std::shared_ptr<TConEmpenhoReservasList> TConEmpenhoReservaDAO::getConEmpenhoReserva(
    TRequestRef Req, const TQueryDict& AFilter) {
    using namespace ConPrevPagDAODetail;
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("CER_ENT", ContextOf(Req).entidade);
    scope.Set("CER_UF", TLibFunctions::getVersaoEstado());
    return TEmpRecords::List<TConEmpenhoReserva>(
        Req, AFilter, FConnection,
        "SELECT CER.EMP_N_EMPENHO, CER.EXE_ANO, CER.ENT_CODIGO, CER.SBL_CODIGO,"
        " CER.SBL_BLOQUEADO, CER.VALOR, CER.ID_EMPENHO, CER.ID, CER.ID_BLOQUEADO, S.NRCOTACAO,"
        " S.SBL_DATA, S.SBL_HISTORICO,"
        " COALESCE(S.SBL_VALOR, 0) - COALESCE(S.SBL_SALDO_UTILIZADO, 0) DISPONIVEL,"
        " S.DESDOBRAMENTO, DF.DESCRICAO AS DESC_DESDOBRAMENTO"
        " FROM CON_EMPENHO_RESERVA CER JOIN CON_SALDO_BLOQUEADO S ON (CER.ID_BLOQUEADO = S.ID)"
        " LEFT JOIN TBO_DESDOBRAMENTO_FONTE DF ON (S.DESDOBRAMENTO = DF.CODIGO"
        " AND DF.EXE_ANO = S.EXE_ANO AND DF.VERSAO_ESTADO = :CER_UF)"
        " WHERE CER.ENT_CODIGO = :CER_ENT",
        kConEmpenhoReservasMember, std::move(scope));
}

TConEmpenhoReserva& TConEmpenhoReservaDAO::AppendEditRecord(TConEmpenhoReserva& AConEmpenhoReserva,
                                                            TTipoAcaoGravar) {
    using namespace ConPrevPagDAODetail;
    TConEmpenhoReserva& m = AConEmpenhoReserva;
    const TEmpRecords::TWrite write = TEmpRecords::Prepare(m, TConEmpenhoReserva::Columns(), true, 0);
    m.Fid = StoredId(TEmpRecords::Run(FConnection, "CON_EMPENHO_RESERVA", write,
                                      "EMP_N_EMPENHO, EXE_ANO, ENT_CODIGO, SBL_CODIGO, SBL_BLOQUEADO",
                                      "ID"));
    return m;
}

bool TConEmpenhoReservaDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_EMPENHO_RESERVA", "ID", Aid);
}

bool TConEmpenhoReservaDAO::DeleteRecordByEmpenho(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_EMPENHO_RESERVA", "ID_EMPENHO", Aid);
}

TEmpRecords::TQuery TConEmpenhoReservaDAO::getReservaNotaEmpenhoReport(
    const TReportParams& Aparams, TClientDataSet& ARow) {
    const TEmpNote::THeaders headers = TEmpNote::Required(Aparams);
    TEmpRecords::TQuery query;
    query.Sql =
        "SELECT R.SBL_CODIGO, S.NRCOTACAO, S.SBL_DATA, S.SBL_HISTORICO,"
        " COALESCE(S.SBL_VALOR, 0) - COALESCE(S.SBL_SALDO_UTILIZADO, 0) DISPONIVEL, R.VALOR"
        " FROM CON_EMPENHO_RESERVA R JOIN CON_SALDO_BLOQUEADO S ON (R.SBL_CODIGO = S.SBL_CODIGO"
        " AND R.EXE_ANO = S.EXE_ANO AND R.ENT_CODIGO = S.ENT_CODIGO"
        " AND R.SBL_BLOQUEADO = S.SBL_BLOQUIADO)"
        " WHERE R.EMP_N_EMPENHO = :EMP AND R.EXE_ANO = :EXE AND R.ENT_CODIGO = :ENT"
        " AND R.SBL_BLOQUEADO = 'B'";
    query.Values.Set("EMP", TEmpNote::RowInt(ARow, "EMP_NUMERO"));
    query.Values.Set("ENT", TEmpNote::RowInt(ARow, "ENT_CODIGO"));
    query.Values.Set("EXE", headers.Exercicio);
    return query;
}
