#include "domain/restos/ConNotaFiscalRestosDAO.hpp"

#include <stdexcept>
#include <string>

#include "domain/liquidation/LiquidationDates.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConNotaFiscalRestosDAODetail {

constexpr const char* kTable = "CON_NOTA_FISCAL_RESTOS";

bool Paged(TRequestRef Req) {
    return Req.View() != nullptr && Req.View()->Path().find("/detalhe") == std::string::npos;
}

}  // namespace ConNotaFiscalRestosDAODetail

std::shared_ptr<TConNotaFiscalRestossList> TConNotaFiscalRestosDAO::getNotaFiscal(TRequestRef Req) {
    const std::string inner =
        "SELECT NF.ID, NF.ENT_CODIGO, NF.EXE_ANO, NF.EMP_ANO, NF.EMP_N_EMPENHO, NF.LIQ_NUMERO,"
        " NF.NOT_SERIE, NF.NOT_NUMERO, NF.ORG_CODIGO, NF.UNI_CODIGO, NF.CG_IDENTIFICACAO,"
        " NF.NOT_DATA, NF.NOT_VALOR_NOTA, NF.NOT_VALOR_LIQUIDO, NF.NOT_VALOR_DESCONTO,"
        " NF.NOT_OBJETO, NF.USUARIO, NF.DATAMOD, NF.NF_E, NF.NF_E_COMPROV_SEFAZ,"
        " NF.NF_CODVERIFICACAONFISS, NF.NF_TIPO, NF.SEQUENCIAL_NOTA, NF.ARQ_REPOSITORIO,"
        " NF.NOME_PDF, NF.NOTA_VALOR_ANUL, NF.CRE_CODIGO, NF.RETENCAO_INSS_REINF,"
        " NF.AQUISICAO_RURAL, NF.VALOR_CONTRI_RURAL, NF.VALOR_CONTRI_GILRAT,"
        " NF.VALOR_CONTRI_SENAR, NF.EVE_NRRECIBO, NF.REINF_R2010_ID, NF.STATUS,"
        " NF.ID_LIQUIDACAO, NF.ID_DOCUMENTO,"
        " LPAD(TDC.TIPO, 2, '0') || ' - ' || TDC.DESCRICAO AS DESCRICAO_DOCUMENTO"
        " FROM CON_NOTA_FISCAL_RESTOS NF"
        " LEFT JOIN TI_DOCUMENTO_COMPROBATORIO TDC ON (NF.ID_DOCUMENTO = TDC.ID)"
        " WHERE NF.EXE_ANO = :NFR_EXE AND NF.ENT_CODIGO = :NFR_ENT";
    return TEmpRecords::List<TConNotaFiscalRestos>(
        Req, FConnection, inner, kConNotaFiscalRestossMember, TNotaFiscalValues::Scope(Req, "NFR"),
        {}, ConNotaFiscalRestosDAODetail::Paged(Req));
}

TConNotaFiscalRestos& TConNotaFiscalRestosDAO::AppendEditRecord(
    TConNotaFiscalRestos& AConNotaFiscalRestos, TTipoAcaoGravar, TRequestRef Req) {
    TConNotaFiscalRestos& m = AConNotaFiscalRestos;
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    const TEmpRecords::TWrite write =
        TLiquidationDates::Prepare(m, TConNotaFiscalRestos::Columns(), true, dados.idusuario);
    auto returned = TEmpRecords::Run(FConnection, ConNotaFiscalRestosDAODetail::kTable, write,
                                     "ENT_CODIGO, EXE_ANO, EMP_ANO, EMP_N_EMPENHO, LIQ_NUMERO,"
                                     " NOT_SERIE, NOT_NUMERO",
                                     "ID");
    if (!returned->DataSet().IsEmpty()) {
        returned->DataSet().First();
        m.Fid = TEmpRecords::IntOf(returned->DataSet().ValueByName("ID"));
    }
    return m;
}

bool TConNotaFiscalRestosDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, ConNotaFiscalRestosDAODetail::kTable,
                                    "ID_LIQUIDACAO", Aid);
}

bool TConNotaFiscalRestosDAO::DeleteRecordByNotaFiscal(int Aid, int AExeAno, int AEntCodigo) {
    try {
        return FConnection.ExecuteSql(
                   "DELETE FROM CON_NOTA_FISCAL_RESTOS WHERE NOT_NUMERO = ? AND EXE_ANO = ?"
                   " AND ENT_CODIGO = ?",
                   {TFieldValue(std::to_string(Aid)), TFieldValue(AExeAno),
                    TFieldValue(AEntCodigo)}) > 0;
    } catch (const std::exception& e) {
        throw std::runtime_error(e.what());
    }
}
