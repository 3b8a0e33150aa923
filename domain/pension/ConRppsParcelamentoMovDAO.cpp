#include "domain/pension/ConRppsParcelamentoMovDAO.hpp"

#include <stdexcept>
#include <string>

#include "domain/creditors/CreditorValues.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/ModelList.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConRppsParcelamentoMovDAODetail {

namespace values = TCreditorValues;

constexpr const char* kRows =
    "SELECT D.PARC_CODIGO, D.ENT_CODIGO, D.EXE_ANO, D.PARCMOV_NUMPARCELA, D.PARCMOV_DATA,"
    " D.PARCMOV_VALORDEVIDO, D.PARCMOV_VALJUROS, D.PARCMOV_VALORPAGO, D.PARCMOV_DATAPAG,"
    " D.PARCMOV_JUROSPAGO, D.USUARIO, D.DATAMOD, D.PARC_VALOR_ANULADO, D.BAIXA_NOTA,"
    " D.PARC_DATAANULACAO, D.ID, D.ID_PARCELAMENTO,"
    " COALESCE(D.PARCMOV_VALORDEVIDO, 0) + COALESCE(D.PARCMOV_VALJUROS, 0)"
    " - COALESCE(D.PARC_VALOR_ANULADO, 0) AS PARC_VALOR"
    " FROM CON_RPPS_PARCELAMENTO_MOV D WHERE D.ENT_CODIGO = :MOV_ENT AND D.EXE_ANO = :MOV_EXE";

constexpr const char* kUpsert =
    "UPDATE OR INSERT INTO CON_RPPS_PARCELAMENTO_MOV (PARC_CODIGO, ENT_CODIGO, EXE_ANO,"
    " PARCMOV_NUMPARCELA, PARCMOV_DATA, PARCMOV_VALORDEVIDO, PARCMOV_VALJUROS,"
    " PARCMOV_VALORPAGO, PARCMOV_DATAPAG, PARCMOV_JUROSPAGO, USUARIO, DATAMOD,"
    " PARC_VALOR_ANULADO, BAIXA_NOTA, PARC_DATAANULACAO, ID_PARCELAMENTO)"
    " VALUES (:PARC_CODIGO, :ENT_CODIGO, :EXE_ANO, :PARCMOV_NUMPARCELA, :PARCMOV_DATA,"
    " :PARCMOV_VALORDEVIDO, :PARCMOV_VALJUROS, :PARCMOV_VALORPAGO, :PARCMOV_DATAPAG,"
    " :PARCMOV_JUROSPAGO, :USUARIO, CURRENT_DATE, :PARC_VALOR_ANULADO, :BAIXA_NOTA,"
    " :PARC_DATAANULACAO, :ID_PARCELAMENTO)"
    " MATCHING (PARC_CODIGO, ENT_CODIGO, EXE_ANO, PARCMOV_NUMPARCELA)"
    " RETURNING ID, PARCMOV_NUMPARCELA";

// An instalment carries a protocol when its PROTOCOLO holds more than blanks.
constexpr const char* kProtocolled =
    "SELECT ID FROM CON_RPPS_PARCELAMENTO_MOV WHERE PARC_CODIGO = :PARC AND ENT_CODIGO = :ENT"
    " AND EXE_ANO = :EXE AND PARCMOV_NUMPARCELA = :NUM AND COALESCE(TRIM(PROTOCOLO), '') <> ''";
constexpr const char* kDeleteUnprotocolled =
    "DELETE FROM CON_RPPS_PARCELAMENTO_MOV WHERE ID_PARCELAMENTO = ?"
    " AND COALESCE(TRIM(PROTOCOLO), '') = ''";

TFieldValue Amount(double AValue) {
    return TFieldValue(TLibFunctions::CurToFBCur(AValue));
}

using TFieldValues::IntOf;

}  // namespace ConRppsParcelamentoMovDAODetail

std::shared_ptr<TConRppsParcelamentoMovsList>
TConRppsParcelamentoMovDAO::getConRppsParcelamentoMov(TRequestRef Req) {
    return getConRppsParcelamentoMov(Req, RequestQuery(Req));
}

std::shared_ptr<TConRppsParcelamentoMovsList> TConRppsParcelamentoMovDAO::getConRppsParcelamentoMov(
    TRequestRef Req, const TQueryDict& AFilter) {
    using namespace ConRppsParcelamentoMovDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("MOV_ENT", dados.entidade);
    scope.Set("MOV_EXE", dados.exercicio);
    return TLibFunctionsDatabase::OpenModelList<TConRppsParcelamentoMov>(
        Req, FConnection, kRows, kConRppsParcelamentoMovsMember, &AFilter, std::move(scope),
        " ORDER BY ID_PARCELAMENTO, PARCMOV_NUMPARCELA");
}

TConRppsParcelamentoMov& TConRppsParcelamentoMovDAO::AppendEditRecord(
    TConRppsParcelamentoMov& AMov, TTipoAcaoGravar, TRequestRef Req) {
    using namespace ConRppsParcelamentoMovDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    TConRppsParcelamentoMov& m = AMov;
    m.Fusuario = dados.idusuario;

    // An instalment sent to the audit court stays as the court received it.
    auto kept = FConnection.GetDataSet(kProtocolled, false);
    kept->addParameter("PARC", values::Integer(m.Fparc_codigo))
        .addParameter("ENT", values::Integer(m.Fent_codigo))
        .addParameter("EXE", values::Integer(m.Fexe_ano))
        .addParameter("NUM", values::Integer(m.Fparcmov_numparcela))
        .open();
    if (TClientDataSet& row = kept->DataSet(); !row.IsEmpty()) {
        row.First();
        m.Fid = IntOf(row.ValueByName("ID"));
        return m;
    }

    auto stored = FConnection.GetDataSet(kUpsert, false);
    stored->addParameter("PARC_CODIGO", values::Integer(m.Fparc_codigo))
        .addParameter("ENT_CODIGO", values::Integer(m.Fent_codigo))
        .addParameter("EXE_ANO", values::Integer(m.Fexe_ano))
        .addParameter("PARCMOV_NUMPARCELA", values::Integer(m.Fparcmov_numparcela))
        .addParameter("PARCMOV_DATA", values::PtBrDate(m.Fparcmov_data))
        .addParameter("PARCMOV_VALORDEVIDO", Amount(m.Fparcmov_valordevido))
        .addParameter("PARCMOV_VALJUROS", Amount(m.Fparcmov_valjuros))
        .addParameter("PARCMOV_VALORPAGO", Amount(m.Fparcmov_valorpago))
        .addParameter("PARCMOV_DATAPAG", values::PtBrDate(m.Fparcmov_datapag))
        .addParameter("PARCMOV_JUROSPAGO", Amount(m.Fparcmov_jurospago))
        .addParameter("USUARIO", values::Integer(m.Fusuario))
        .addParameter("PARC_VALOR_ANULADO", Amount(m.Fparc_valor_anulado))
        .addParameter("BAIXA_NOTA", values::Text(m.Fbaixa_nota))
        .addParameter("PARC_DATAANULACAO", values::PtBrDate(m.Fparc_dataanulacao))
        .addParameter("ID_PARCELAMENTO", values::Integer(m.Fid_parcelamento))
        .open();
    TClientDataSet& rows = stored->DataSet();
    if (!rows.IsEmpty()) {
        rows.First();
        m.Fid = IntOf(rows.ValueByName("ID"));
        m.Fparcmov_numparcela = IntOf(rows.ValueByName("PARCMOV_NUMPARCELA"));
    }
    return m;
}

bool TConRppsParcelamentoMovDAO::DeleteRecordByIdParcelamento(int AIdParcelamento) {
    using namespace ConRppsParcelamentoMovDAODetail;
    return FConnection.ExecuteSql(kDeleteUnprotocolled, {TFieldValue(AIdParcelamento)}) > 0;
}
