#include "domain/liquidation/ConDiariaDAO.hpp"

#include "domain/commitments/NoteHeaders.hpp"

TEmpRecords::TQuery TConDiariaDAO::getDiariaNotaLiquidacaoReport(const TReportParams& Aparams,
                                                                 TClientDataSet& ARow) {
    const TEmpNote::THeaders headers = TEmpNote::Required(Aparams);
    TEmpRecords::TQuery query;
    query.Sql =
        "SELECT A.EXE_ANO, A.SOL_CODIGO, A.ENT_CODIGO, A.ORG_CODIGO, A.UNI_CODIGO,"
        " A.EMP_N_EMPENHO, A.LIQ_NUMERO, A.MES, A.PESS_MATRICULA, A.DIA_VALOR, A.DIA_QTD,"
        " A.DIA_DESTINO, A.DIA_OBJETIVO, A.DIA_DT_SAIDA, A.DIA_DT_RETORNO,"
        " A.CFPESSD_DATADOCUMENTODIARIA,"
        " CAST(CASE TRIM(A.CFPESS_TIPODIARIA) WHEN '0' THEN 'Dentro do Estado'"
        " WHEN '1' THEN 'Especial' WHEN '2' THEN 'Fora do Estado' WHEN '3' THEN 'Internacional'"
        " WHEN '4' THEN 'Único' END AS VARCHAR(20)) CFPESS_TIPO_DIARIA,"
        " A.CFPESS_NOME, B.PES_NOMEFUNC"
        " FROM CON_DIARIA A LEFT JOIN PES_MATRICULA B ON (A.PESS_MATRICULA = B.PESS_MATRICULA)"
        " WHERE A.EMP_N_EMPENHO = :EMP AND A.ENT_CODIGO = :ENT AND A.EXE_ANO = :EXE"
        " AND A.LIQ_NUMERO = :LIQ";
    query.Values.Set("EMP", TEmpNote::RowInt(ARow, "EMP_N_EMPENHO"));
    query.Values.Set("ENT", TEmpNote::RowInt(ARow, "ENT_CODIGO"));
    query.Values.Set("EXE", headers.Exercicio);
    query.Values.Set("LIQ", TEmpNote::RowInt(ARow, "LIQ_NUMERO"));
    return query;
}
