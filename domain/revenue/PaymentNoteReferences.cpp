#include "domain/revenue/PaymentNoteReferences.hpp"

#include "domain/commitments/NoteHeaders.hpp"
#include "framework/Ascii.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/ReportParams.hpp"

TEmpRecords::TQuery TPaymentNoteReferences::getReferenciaPagamentoReport(
    const TReportParams& Aparams, TClientDataSet& ARow) {
    const TEmpNote::THeaders headers = TEmpNote::Required(Aparams);
    const bool referencia =
        Aparams.filter && TAscii::Upper(TAscii::Trim(Aparams.filter->aba_referencia)) == "S";
    TEmpRecords::TQuery query;
    query.Sql =
        "SELECT IIF(V.EXE_ANO_EXT < 2014, V.PLN_CODIGO, V.TCE_CODIGO) AS PLN_CODIGO,"
        " R.MOV_NLANC, R.OP_NUMERO, R.MOV_HISTORICO,"
        " COALESCE(R.MOV_VALOR, 0) - COALESCE(R.MOV_VALOR_ANULADO, 0)"
        " - COALESCE(R.MOV_SALDO_UTILIZADO, 0) AS DISPONIVEL,"
        " V.MOV_VALOR AS UTILIZADO, V.MOV_VALOR_ANULADO"
        " FROM CON_LANC_MOV_EXTRA_VINC V"
        " LEFT JOIN CON_LANC_MOV_EXTRA_RECEITA R ON (R.MOV_NLANC = V.MOV_NLANC_REC"
        " AND R.EXE_ANO = V.EXE_ANO_REC AND R.ENT_CODIGO = V.ENT_CODIGO_REC)"
        " WHERE V.EXE_ANO_EXT = :EXERCICIO AND V.ENT_CODIGO_EXT = :ENTIDADE"
        " AND V.MOV_NLANC_EXT = :PAGAMENTO"
        " AND (IIF(V.EXE_ANO_EXT < 2014, V.PLN_CODIGO, V.TCE_CODIGO) IS NOT NULL"
        " OR (V.MOV_NLANC_REC IS NOT NULL AND V.EXE_ANO_REC IS NOT NULL"
        " AND V.ENT_CODIGO_REC IS NOT NULL))"
        " ORDER BY R.OP_NUMERO";
    query.Values.Set("EXERCICIO", headers.Exercicio);
    query.Values.Set("ENTIDADE", TEmpNote::RowInt(ARow, "ENT_CODIGO"));
    query.Values.Set("PAGAMENTO", referencia ? TEmpNote::RowInt(ARow, "NUMERO_OP") : -1);
    return query;
}
