#include "domain/liquidation/ConFolhaDAO.hpp"

#include <stdexcept>
#include <string>

#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"

std::shared_ptr<TConFolhasList> TConFolhaDAO::getConFolha(TRequestRef Req) {
    return TEmpRecords::List<TConFolha>(
        Req, FConnection,
        "SELECT CF.FOL_CODIGO, CF.ENT_CODIGO, CF.EXE_ANO, CF.FOL_MES, CF.EMP_N_EMPENHO,"
        " COALESCE(CF.LIQ_NUMERO, 1) LIQ_NUMERO, CF.ORG_CODIGO, CF.UNI_CODIGO,"
        " CF.FPGTO_NUMSEQUENCIAL, CF.FOL_DESCRICAO, CF.FOL_QTD_FUNC, CF.FOL_VALOR_BRUTO,"
        " CF.FPGTO_VALORDESCONTOS, CF.FOL_VALOR_LIQUIDO, CF.USUARIO, CF.DATAMOD, CF.ID,"
        " CF.ID_LIQUIDACAO, CF.ID_EMPENHO FROM CON_FOLHA CF",
        kConFolhasMember, {}, {}, true);
}

TConFolha& TConFolhaDAO::AppendEditRecord(TConFolha& AConFolha, TTipoAcaoGravar ATipoAcaoGravar,
                                          TRequestRef Req) {
    TConFolha& m = AConFolha;
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    TEmpRecords::TWrite write =
        TEmpRecords::Prepare(m, TConFolha::Columns(), true, dados.idusuario);
    const auto take = [&](const std::shared_ptr<IDataSet>& AStored) {
        if (AStored->DataSet().IsEmpty())
            return;
        AStored->DataSet().First();
        m.Fid = TEmpRecords::IntOf(AStored->DataSet().ValueByName("ID"));
        m.Ffol_codigo = TEmpRecords::IntOf(AStored->DataSet().ValueByName("FOL_CODIGO"));
    };
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost &&
        (m.Ffol_codigo == kNullInt || m.Ffol_codigo < 1)) {
        // Held as well: a database whose rows repeat a number has no key to refuse one.
        const std::string scope =
            "EXE_ANO = " + std::to_string(TEmpRecords::IntOf(m.Fexe_ano)) +
            " AND ENT_CODIGO = " + std::to_string(TEmpRecords::IntOf(m.Fent_codigo)) +
            " AND FOL_MES = " + std::to_string(TEmpRecords::IntOf(m.Ffol_mes));
        TNumbering::HoldNumbering(FConnection, "CON_FOLHA");
        TNumbering::InsertWithNextNumber(
            FConnection, "CON_FOLHA", "FOL_CODIGO",
            [&](int ANumber) {
                write.Set("FOL_CODIGO", TFieldValue(ANumber));
                take(TEmpRecords::Run(FConnection, "CON_FOLHA", write, "", "ID, FOL_CODIGO"));
            },
            scope);
        return m;
    }
    take(TEmpRecords::Run(FConnection, "CON_FOLHA", write,
                          "FOL_CODIGO, ENT_CODIGO, EXE_ANO, FOL_MES", "ID, FOL_CODIGO"));
    return m;
}

bool TConFolhaDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_FOLHA", "ID", Aid);
}

bool TConFolhaDAO::DeleteRecordByIdLiquidacao(int Aid) {
    try {
        return FConnection.ExecuteSql(
                   "UPDATE CON_FOLHA SET LIQ_NUMERO = NULL, ID_LIQUIDACAO = NULL"
                   " WHERE ID_LIQUIDACAO = ?",
                   {TFieldValue(Aid)}) > 0;
    } catch (const std::exception& e) {
        throw std::runtime_error(e.what());
    }
}

TReturnError TConFolhaDAO::VerificaExclusao(int) {
    return TReturnError::New();
}
