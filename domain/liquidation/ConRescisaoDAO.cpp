#include "domain/liquidation/ConRescisaoDAO.hpp"

#include <stdexcept>

#include "domain/liquidation/LiquidationDates.hpp"
#include "server/core/KvDadosCompetencia.hpp"

std::shared_ptr<TConRescisaosList> TConRescisaoDAO::getConRescisao(TRequestRef Req) {
    return TEmpRecords::List<TConRescisao>(
        Req, FConnection,
        "SELECT CR.ENT_CODIGO, CR.EXE_ANO, CR.ORG_CODIGO, CR.UNI_CODIGO, CR.EMP_N_EMPENHO,"
        " CR.LIQ_NUMERO, CR.RES_DT_PGTO, CR.PESS_MATRICULA, CR.RES_VALOR_BRUTO,"
        " CR.RPESS_VALORDESCONTO, CR.RES_VALOR_LIQUIDO, CR.USUARIO, CR.DATAMOD, CR.ID,"
        " CR.ID_LIQUIDACAO, CR.ID_EMPENHO FROM CON_RESCISAO CR",
        kConRescisaosMember, {}, {}, true);
}

TConRescisao& TConRescisaoDAO::AppendEditRecord(TConRescisao& AConRescisao, TTipoAcaoGravar,
                                                TRequestRef Req) {
    TConRescisao& m = AConRescisao;
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    const TEmpRecords::TWrite write =
        TLiquidationDates::Prepare(m, TConRescisao::Columns(), true, dados.idusuario);
    auto stored = TEmpRecords::Run(FConnection, "CON_RESCISAO", write,
                                   "ENT_CODIGO, EXE_ANO, PESS_MATRICULA", "ID");
    if (!stored->DataSet().IsEmpty()) {
        stored->DataSet().First();
        m.Fid = TEmpRecords::IntOf(stored->DataSet().ValueByName("ID"));
    }
    return m;
}

bool TConRescisaoDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_RESCISAO", "ID", Aid);
}

bool TConRescisaoDAO::DeleteRecordByIdLiquidacao(int Aid) {
    try {
        return FConnection.ExecuteSql(
                   "UPDATE CON_RESCISAO SET LIQ_NUMERO = NULL, ID_LIQUIDACAO = NULL"
                   " WHERE ID_LIQUIDACAO = ?",
                   {TFieldValue(Aid)}) > 0;
    } catch (const std::exception& e) {
        throw std::runtime_error(e.what());
    }
}

TReturnError TConRescisaoDAO::VerificaExclusao(int) {
    return TReturnError::New();
}
