#include "domain/treasury/ConContaCorrenteAjustesDAO.hpp"

#include <stdexcept>

#include "domain/creditors/CreditorValues.hpp"
#include "domain/registers/PcaspAccountCheck.hpp"
#include "domain/treasury/TreasuryRequest.hpp"
#include "framework/ClientData.hpp"

std::shared_ptr<TConContaCorrenteAjustessList> TConContaCorrenteAjustesDAO::getContaCorrenteAjustes(
    TRequestRef Req) {
    return getContaCorrenteAjustes(Req, RequestQuery(Req));
}

std::shared_ptr<TConContaCorrenteAjustessList> TConContaCorrenteAjustesDAO::getContaCorrenteAjustes(
    TRequestRef Req, const TQueryDict& AFilter) {
    using namespace TTreasuryRequest;
    const TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues values;
    values.Set("AJ_ENT", dados.entidade);
    values.Set("AJ_EXE", dados.exercicio);
    values.Set("AJ_VERSAO", TLibFunctions::getVersaoEstado());
    const std::string sql =
        " SELECT C.ID, C.COC_CODIGO, C.EXE_ANO, C.ENT_CODIGO, C.PCASP_CODIGO, P.ESPECIFICACAO"
        " FROM CON_CONTA_CORRENTE_AJUSTES C"
        " LEFT JOIN PLANO_CONTASPCASP P ON C.PCASP_CODIGO = P.ETCE_CODIGO"
        " AND P.EXE_ANO = IIF(P.VERSAO_ESTADO = CAST(:AJ_VERSAO AS VARCHAR(2))"
        " AND C.EXE_ANO < 2019, 9999, C.EXE_ANO)"
        " WHERE C.ENT_CODIGO = :AJ_ENT AND C.exe_ano <= :AJ_EXE";
    return OpenList<TConContaCorrenteAjustes>(
        FConnection, Req, AFilter, sql, values, PathHas(PathOf(Req), "/detalhe"),
        kConContaCorrenteAjustessMember, " ORDER BY EXE_ANO DESC");
}

TConContaCorrenteAjustes& TConContaCorrenteAjustesDAO::AppendEditRecord(
    TConContaCorrenteAjustes& AAjustes, TTipoAcaoGravar) {
    // Kept in the chart's form, as the account's own (TConContaCorrenteDAO::AppendEditRecord).
    AAjustes.Fpcasp_codigo = TPcaspAccountCheck::ChartCode(AAjustes.Fpcasp_codigo);
    auto stored = FConnection.GetDataSet(
        "UPDATE OR INSERT INTO CON_CONTA_CORRENTE_AJUSTES (COC_CODIGO, EXE_ANO, ENT_CODIGO,"
        " PCASP_CODIGO) VALUES (:COC, :EXE, :ENT, :PCASP) MATCHING (COC_CODIGO, EXE_ANO,"
        " ENT_CODIGO) returning (id)",
        false);
    stored->addParameter("COC", TCreditorValues::Integer(AAjustes.Fcoc_codigo))
        .addParameter("EXE", TCreditorValues::NoneAtZero(AAjustes.Fexe_ano))
        .addParameter("ENT", TCreditorValues::NoneAtZero(AAjustes.Fent_codigo))
        .addParameter("PCASP", TCreditorValues::Text(AAjustes.Fpcasp_codigo))
        .open();
    TClientDataSet& rows = stored->DataSet();
    if (!rows.IsEmpty()) {
        rows.First();
        AAjustes.Fid = static_cast<int>(rows.ValueByName("ID").AsInteger());
    }
    return AAjustes;
}

bool TConContaCorrenteAjustesDAO::DeleteRecord(int AId) {
    return FConnection.ExecuteSql("DELETE FROM CON_CONTA_CORRENTE_AJUSTES WHERE id = ?",
                                  {TFieldValue(AId)}) > 0;
}

bool TConContaCorrenteAjustesDAO::DeleteRecordByConta(int AConta) {
    return FConnection.ExecuteSql(
               "DELETE FROM CON_CONTA_CORRENTE_AJUSTES WHERE COC_CODIGO = ?",
               {TFieldValue(AConta)}) > 0;
}
