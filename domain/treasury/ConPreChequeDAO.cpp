/*
 * Lists cheques by binding the request's context, the account and the date to CON_PRE_CHEQUE and
 * passing the query to the shared treasury list.
 */
#include "domain/treasury/ConPreChequeDAO.hpp"

#include "domain/creditors/CreditorValues.hpp"
#include "domain/treasury/TreasuryRequest.hpp"
#include "framework/Filters.hpp"

std::shared_ptr<TConPreChequesList> TConPreChequeDAO::getConPreCheque(TRequestRef Req,
                                                                      int ACocCodigo,
                                                                      const std::string& AData) {
    const TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues values;
    values.Set("PCH_ENT", dados.entidade);
    values.Set("PCH_EXE", dados.exercicio);
    values.Set("PCH_MES", dados.competencia);
    // Converted before the query is opened, so a bad date raises before the database is asked.
    values.Set("PCH_DATA", TCreditorValues::PtBrDate(AData));
    values.Set("PCH_COC", ACocCodigo);
    // CON_PRE_CHEQUE is selected from like a table but takes its arguments by position: entity,
    // exercise, month, date, account. Swapping two would still be valid SQL with wrong rows.
    return TTreasuryRequest::OpenList<TConPreCheque>(
        FConnection, Req,
        " SELECT ID, CCL_NLANC, COC_CODIGO, COC_CONTA, CCL_DATA, CCL_DT_PREVISTA,"
        " CCL_NUMERO_CHEQUE, CCL_VALOR, CCL_CHEQUE_TICADO, CCL_HISTORICO, CCL_OPERACAO"
        " FROM CON_PRE_CHEQUE(:PCH_ENT, :PCH_EXE, :PCH_MES, :PCH_DATA, :PCH_COC)",
        values, false, kConPreChequesMember);
}
