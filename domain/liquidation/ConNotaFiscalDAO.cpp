#include "domain/liquidation/ConNotaFiscalDAO.hpp"

#include <algorithm>
#include <stdexcept>

#include "domain/commitments/NoteHeaders.hpp"
#include "domain/liquidation/ConAdiantamentoDAO.hpp"
#include "domain/liquidation/ConNotaFiscalServicoDAO.hpp"
#include "domain/liquidation/LiquidationDates.hpp"
#include "server/core/ReportParams.hpp"

const TChildRows::TTable kConNotaFiscalRows{
    .Name = "CON_NOTA_FISCAL",
    .Member = kConNotaFiscalsMember,
    .List =
        "SELECT NF.ENT_CODIGO, NF.EXE_ANO, NF.EMP_N_EMPENHO, NF.LIQ_NUMERO, NF.NOT_SERIE,"
        " NF.NOT_NUMERO, NF.ORG_CODIGO, NF.UNI_CODIGO, NF.CG_IDENTIFICACAO, NF.NOT_DATA,"
        " NF.NOT_VALOR_NOTA, NF.NOT_VALOR_LIQUIDO, NF.NOT_VALOR_DESCONTO, NF.NOT_OBJETO,"
        " NF.USUARIO, NF.DATAMOD, NF.NF_E, NF.NF_E_COMPROV_SEFAZ, NF.NF_CODVERIFICACAONFISS,"
        " NF.NF_TIPO, NF.SEQUENCIAL_NOTA, NF.ARQ_REPOSITORIO, NF.NOME_PDF, NF.NOTA_VALOR_ANUL,"
        " NF.CRE_CODIGO, NF.RETENCAO_INSS_REINF, NF.AQUISICAO_RURAL, NF.VALOR_CONTRI_RURAL,"
        " NF.VALOR_CONTRI_GILRAT, NF.VALOR_CONTRI_SENAR, NF.EVE_NRRECIBO, NF.REINF_R2010_ID,"
        " NF.STATUS, NF.ID_LIQUIDACAO, NF.ID, NF.ID_DOCUMENTO,"
        " LPAD(TDC.TIPO, 2, '0') || ' - ' || TDC.DESCRICAO AS DESCRICAO_DOCUMENTO"
        " FROM CON_NOTA_FISCAL NF"
        " LEFT JOIN TI_DOCUMENTO_COMPROBATORIO TDC ON (NF.ID_DOCUMENTO = TDC.ID)"
        " WHERE NF.EXE_ANO = :NF_EXE AND NF.ENT_CODIGO = :NF_ENT",
    .Entity = "NF_ENT",
    .Exercise = "NF_EXE",
    .Paging = TChildRows::TPaging::NotOnDetail,
    .Matching = "ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO, LIQ_NUMERO, NOT_SERIE, NOT_NUMERO"};

TConNotaFiscal& TConNotaFiscalDAO::AppendEditRecord(TConNotaFiscal& AConNotaFiscal, TTipoAcaoGravar,
                                                    TRequestRef Req) {
    TConNotaFiscal& m = AConNotaFiscal;
    m.Fnot_data = TLiquidationDates::Cleaned(m.Fnot_data);
    TEmpRecords::TWrite write = Prepare(m, ContextOf(Req).idusuario);
    // A purchase of rural production is never an INSS withholding with service invoices.
    if (m.Faquisicao_rural != kNullInt && m.Faquisicao_rural > 0)
        write.Set("RETENCAO_INSS_REINF", TFieldValue(-1));

    if (m.Fid != kNullInt && m.Fid > 0 && m.Fid_liquidacao != kNullInt &&
        TNotaFiscalValues::UpdateWhere(
            FConnection, FTable.Name, write, "ID = :NF_ID AND ID_LIQUIDACAO = :NF_LIQ",
            {{"NF_ID", m.Fid}, {"NF_LIQ", m.Fid_liquidacao}}) != kNullInt)
        return m;
    return Upsert(m, write);
}

std::vector<int> TConNotaFiscalDAO::InvoiceIds(
    const std::string& ACondition,
    std::initializer_list<std::pair<const char*, TFieldValue>> AValues) {
    std::vector<int> ids;
    auto rows = TDocumentFlow::Opened(
        FConnection, "SELECT N.ID FROM CON_NOTA_FISCAL N WHERE " + ACondition, AValues);
    TClientDataSet& data = rows->DataSet();
    for (data.First(); !data.Eof(); data.Next())
        ids.push_back(TEmpRecords::IntOf(data.ValueByName("ID")));
    return ids;
}

int TConNotaFiscalDAO::DeleteInvoices(const std::vector<int>& AIds) {
    TConNotaFiscalServicoDAO services(FConnection);
    int deleted = 0;
    for (const int id : AIds) {
        services.DeleteRecordByNotaFiscal(id);
        if (DeleteWhere("ID", id))
            ++deleted;
    }
    return deleted;
}

bool TConNotaFiscalDAO::DeleteRecordsNotCarried(int AidLiquidacao,
                                                const std::vector<int>& ACarriedIds) {
    std::vector<int> dropped;
    for (const int id : InvoiceIds("N.ID_LIQUIDACAO = :NF_LIQ", {{"NF_LIQ", AidLiquidacao}}))
        if (std::find(ACarriedIds.begin(), ACarriedIds.end(), id) == ACarriedIds.end())
            dropped.push_back(id);
    return DeleteInvoices(dropped) > 0;
}

bool TConNotaFiscalDAO::DeleteRecordByNotaFiscal(int Aid, int AExeAno, int AEntCodigo) {
    return DeleteInvoices(InvoiceIds(
               "N.NOT_NUMERO = :NF_NUMERO AND N.EXE_ANO = :NF_EXE AND N.ENT_CODIGO = :NF_ENT",
               {{"NF_NUMERO", std::to_string(Aid)}, {"NF_EXE", AExeAno}, {"NF_ENT", AEntCodigo}})) >
           0;
}

TEmpRecords::TQuery TConNotaFiscalDAO::getNotaLiquidacaoReport(const TReportParams& Aparams,
                                                               TClientDataSet& ARow) {
    return TLiqDocumento::NoteRows(Aparams, ARow, "CON_NOTA_FISCAL");
}

TEmpRecords::TQuery TConNotaFiscalDAO::getNotaPagamentoReport(const TReportParams& Aparams,
                                                              TClientDataSet& ARow) {
    const TEmpNote::THeaders headers = TEmpNote::Required(Aparams);
    TEmpRecords::TQuery query;
    query.Sql =
        "SELECT T.ENT_CODIGO, T.EXE_ANO, T.EMP_N_EMPENHO, T.EMP_ANO, T.NOT_NUMERO, T.NOT_SERIE,"
        " T.NOT_DATA, T.NOT_VALOR_NOTA, T.NOT_VALOR_LIQUIDO, T.NOT_VALOR_DESCONTO,"
        " T.NF_E_COMPROV_SEFAZ, T.NF_E FROM ("
        // Invoices of ordinary liquidations paid under the order.
        " SELECT DISTINCT OP.OP_NUMERO, F.ENT_CODIGO, F.EXE_ANO, F.EMP_N_EMPENHO,"
        " CAST(NULL AS INTEGER) AS EMP_ANO, F.NOT_NUMERO, F.NOT_SERIE, F.NOT_DATA,"
        " F.NOT_VALOR_NOTA, F.NOT_VALOR_LIQUIDO, F.NOT_VALOR_DESCONTO, F.NF_E_COMPROV_SEFAZ,"
        " F.NF_E"
        " FROM CON_OP OP"
        " JOIN CON_PAGAMENTO P ON (OP.ID = P.ID_OP)"
        " JOIN CON_LIQUIDACAO L ON (P.ID_LIQUIDACAO = L.ID)"
        " JOIN CON_NOTA_FISCAL F ON (F.ID_LIQUIDACAO = L.ID)"
        " WHERE F.ENT_CODIGO = :ENT AND F.EXE_ANO = :EXE AND F.EMP_N_EMPENHO = :EMP"
        " AND OP.OP_NUMERO = :OP"
        // Invoices of restos liquidations paid under the order, unless the payment recorded
        // invoices of its own for the liquidation.
        " UNION ALL"
        " SELECT OP.OP_NUMERO, FR.ENT_CODIGO, FR.EXE_ANO, FR.EMP_N_EMPENHO, FR.EMP_ANO,"
        " FR.NOT_NUMERO, FR.NOT_SERIE, FR.NOT_DATA, FR.NOT_VALOR_NOTA, FR.NOT_VALOR_LIQUIDO,"
        " FR.NOT_VALOR_DESCONTO, FR.NF_E_COMPROV_SEFAZ, FR.NF_E"
        " FROM CON_OP OP"
        " JOIN CON_PAGAMENTO_RESTOS PR ON (OP.ID = PR.ID_OP)"
        " JOIN CON_PAGAMENTO_RESTOS_LIQUIDACAO PL ON (PR.ID = PL.ID_PAGAMENTO)"
        " JOIN CON_LIQUIDACAO_RESTOS LR ON (LR.ID_EMPENHO = PL.ID_EMPENHO"
        " AND LR.ENT_CODIGO = PL.ENT_CODIGO AND LR.EXE_ANO = PL.EXE_ANO"
        " AND LR.EMP_ANO = PL.EMP_ANO AND LR.LIQ_NUMERO = PL.LIQ_NUMERO)"
        " JOIN CON_NOTA_FISCAL_RESTOS FR ON (FR.ID_LIQUIDACAO = LR.ID)"
        " WHERE FR.ENT_CODIGO = :ENT AND FR.EXE_ANO = :EXE AND FR.EMP_N_EMPENHO = :EMP"
        " AND FR.EMP_ANO = :EMP_ANO AND OP.OP_NUMERO = :OP"
        " AND NOT EXISTS (SELECT 1 FROM CON_NOTA_FISCAL_PAG_RESTOS NP"
        " JOIN CON_PAGAMENTO_RESTOS PP ON (NP.EMP_N_EMPENHO = PP.EMP_N_EMPENHO"
        " AND NP.ENT_CODIGO = PP.ENT_CODIGO AND NP.EXE_ANO = PP.EXE_ANO"
        " AND NP.EMP_ANO = PP.EMP_ANO AND NP.PAG_NUMERO = PP.PAG_NUMERO)"
        " WHERE PP.ID = PR.ID AND NP.LIQ_NUMERO = LR.LIQ_NUMERO)"
        // Invoices recorded with the restos payment itself.
        " UNION ALL"
        " SELECT OP.OP_NUMERO, P.ENT_CODIGO, P.EXE_ANO, P.EMP_N_EMPENHO, P.EMP_ANO, P.NOT_NUMERO,"
        " P.NOT_SERIE, LR.LIQ_DATA, P.NOT_VALOR, P.NOT_VALOR_LIQUIDO, P.NOT_VALOR_DESCONTO,"
        " CAST(NULL AS VARCHAR(250)), CAST(NULL AS VARCHAR(100))"
        " FROM CON_OP OP"
        " JOIN CON_PAGAMENTO_RESTOS PR ON (OP.EMP_ANO = PR.EMP_ANO AND OP.EXE_ANO = PR.EXE_ANO"
        " AND OP.ENT_CODIGO = PR.ENT_CODIGO AND OP.EMP_N_NUMERO = PR.EMP_N_EMPENHO"
        " AND OP.PAG_NUMERO = PR.PAG_NUMERO)"
        " JOIN CON_PAGAMENTO_RESTOS_LIQUIDACAO PL ON (PL.PAG_NUMERO = PR.PAG_NUMERO"
        " AND PL.EMP_N_EMPENHO = PR.EMP_N_EMPENHO AND PL.EMP_ANO = PR.EMP_ANO"
        " AND PL.EXE_ANO = PR.EXE_ANO AND PL.ENT_CODIGO = PR.ENT_CODIGO)"
        " JOIN CON_LIQUIDACAO_RESTOS LR ON (LR.EMP_N_EMPENHO = PL.EMP_N_EMPENHO"
        " AND LR.ENT_CODIGO = PL.ENT_CODIGO AND LR.EXE_ANO = PL.EXE_ANO"
        " AND LR.EMP_ANO = PL.EMP_ANO AND LR.LIQ_NUMERO = PL.LIQ_NUMERO)"
        " JOIN CON_NOTA_FISCAL_PAG_RESTOS P ON (P.EMP_N_EMPENHO = PL.EMP_N_EMPENHO"
        " AND P.ENT_CODIGO = PL.ENT_CODIGO AND P.EXE_ANO = PL.EXE_ANO"
        " AND P.EMP_ANO = PL.EMP_ANO AND P.LIQ_NUMERO = PL.LIQ_NUMERO)"
        " WHERE P.ENT_CODIGO = :ENT AND P.EXE_ANO = :EXE AND P.EMP_N_EMPENHO = :EMP"
        " AND PR.PAG_NUMERO = :PAG AND P.EMP_ANO = :EMP_ANO AND OP.OP_NUMERO = :OP"
        " ORDER BY 1) T";
    query.Values.Set("ENT", TEmpNote::RowInt(ARow, "ENT_CODIGO"));
    query.Values.Set("EXE", headers.Exercicio);
    query.Values.Set("EMP", TEmpNote::RowInt(ARow, "EMP_NUMERO"));
    query.Values.Set("OP", TEmpNote::RowInt(ARow, "NUMERO_OP"));
    query.Values.Set("EMP_ANO", TEmpNote::RowInt(ARow, "EMP_ANO"));
    query.Values.Set("PAG", TEmpNote::RowInt(ARow, "PAG_NUMERO"));
    return query;
}
