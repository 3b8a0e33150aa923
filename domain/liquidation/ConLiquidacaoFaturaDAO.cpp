#include "domain/liquidation/ConLiquidacaoFaturaDAO.hpp"

#include "domain/liquidation/LiquidationDates.hpp"

std::shared_ptr<TConLiquidacaoFaturaArrayList> TConLiquidacaoFaturaDAO::getLiquidacaoFatura(
    TRequestRef Req) {
    return TEmpRecords::List<TConLiquidacaoFatura>(
        Req, FConnection,
        "SELECT CLF.BENEFICIARIO, CLF.CODIGO_BARRAS, CLF.DATAMOD, CLF.DATA_PAGAMENTO,"
        " CLF.DATA_VENCIMENTO, CLF.EMP_N_EMPENHO, CLF.ENT_CODIGO, CLF.EXE_ANO, CLF.ID,"
        " CLF.ID_LIQUIDACAO, CLF.LIQ_NUMERO, CLF.TIPO, CLF.USUARIO, CLF.VALOR_ACRESCIMOS,"
        " CLF.VALOR_DESCONTOS, CLF.VALOR_PAGAMENTO, CLF.VALOR_TITULO,"
        " IIF(CLF.TIPO = 0, 'Boleto', 'Fatura') TIPO_DESC FROM CON_LIQUIDACAO_FATURA CLF",
        kConLiquidacaoFaturaArrayMember, {}, {}, true);
}

TConLiquidacaoFatura& TConLiquidacaoFaturaDAO::AppendEditRecord(TConLiquidacaoFatura& ALiqFatura,
                                                                TTipoAcaoGravar) {
    TConLiquidacaoFatura& m = ALiqFatura;
    const TEmpRecords::TWrite write =
        TLiquidationDates::Prepare(m, TConLiquidacaoFatura::Columns(), true, 0);
    auto stored = TEmpRecords::Run(FConnection, "CON_LIQUIDACAO_FATURA", write,
                                   "ID_LIQUIDACAO, BENEFICIARIO, CODIGO_BARRAS", "ID");
    if (!stored->DataSet().IsEmpty()) {
        stored->DataSet().First();
        m.Fid = TEmpRecords::IntOf(stored->DataSet().ValueByName("ID"));
    }
    return m;
}

bool TConLiquidacaoFaturaDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_LIQUIDACAO_FATURA", "ID", Aid);
}

bool TConLiquidacaoFaturaDAO::DeleteRecordByIdMaster(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_LIQUIDACAO_FATURA", "ID_LIQUIDACAO", Aid);
}
