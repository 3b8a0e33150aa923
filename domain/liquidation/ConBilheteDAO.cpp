#include "domain/liquidation/ConBilheteDAO.hpp"

#include "domain/liquidation/ConAdiantamentoDAO.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConBilheteDAODetail {

const TLiqDocumento::TDocNumber kNumber{"CON_BILHETE", "SOL_NUMERO",
                                        "ENT_CODIGO, EXE_ANO, SOL_NUMERO"};

// A time column written beside the field table's columns.
void AddTime(TEmpRecords::TWrite& AWrite, const char* AColumn, const std::string& AText) {
    AWrite.Names.push_back(AColumn);
    AWrite.Marks.push_back(std::string(":") + AColumn);
    AWrite.Set(AColumn, TLiqDocumento::Time(AText));
}

}  // namespace ConBilheteDAODetail

std::shared_ptr<TConBilhetesList> TConBilheteDAO::getBilhete(TRequestRef Req) {
    return TLiqDocumento::List<TConBilhete>(
        Req, FConnection,
        "SELECT B.ENT_CODIGO, B.EXE_ANO, B.SOL_NUMERO, B.PESS_MATRICULA, B.BIL_NUMERO,"
        " B.BIL_DT_EMISSSAO, B.BIL_TIPO_TRANSPORTE, B.BIL_DESTINO, B.BIL_DT_SAIDA,"
        " SUBSTRING(CAST(B.BIL_HORASAIDA AS VARCHAR(13)) FROM 1 FOR 8) BIL_HORASAIDA,"
        " B.BIL_DT_CHEGADA,"
        " SUBSTRING(CAST(B.BIL_HORACHEGADA AS VARCHAR(13)) FROM 1 FOR 8) BIL_HORACHEGADA,"
        " B.BIL_MOTIVO, B.CG_IDENTIFICACAO, B.BIL_MES, B.ORG_CODIGO, B.UNI_CODIGO,"
        " B.EMP_N_EMPENHO, B.LIQ_NUMERO, B.USUARIO, B.DATAMOD, B.TIPO_SERVIDOR, B.CG_PESSOA,"
        " B.CDPESSOA, B.ID_LIQUIDACAO, B.ID"
        " FROM CON_BILHETE B WHERE B.EXE_ANO = :LIQ_EXE AND B.ENT_CODIGO = :LIQ_ENT",
        kConBilhetesMember);
}

TConBilhete& TConBilheteDAO::AppendEditRecord(TConBilhete& AConBilhete,
                                              TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req) {
    using namespace ConBilheteDAODetail;
    TConBilhete& m = AConBilhete;
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    TEmpRecords::TWrite write = TLiqDocumento::Prepare(m, TConBilhete::Columns(), dados.idusuario);
    AddTime(write, "BIL_HORASAIDA", m.Fbil_horasaida);
    AddTime(write, "BIL_HORACHEGADA", m.Fbil_horachegada);
    m.Fsol_numero = TLiqDocumento::Save(FConnection, kNumber, write, ATipoAcaoGravar,
                                        m.Fsol_numero, true, m.Fid, m.Fid_liquidacao);
    return m;
}

bool TConBilheteDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_BILHETE", "ID_LIQUIDACAO", Aid);
}

bool TConBilheteDAO::DeleteRecordByBilhete(int Aid, int AExeAno, int AEntCodigo) {
    return TLiqDocumento::DeleteNumber(FConnection, "CON_BILHETE", "SOL_NUMERO", Aid, AExeAno,
                                       AEntCodigo);
}

TEmpRecords::TQuery TConBilheteDAO::getBilheteNotaLiquidacaoReport(const TReportParams& Aparams,
                                                                   TClientDataSet& ARow) {
    return TLiqDocumento::NoteRows(Aparams, ARow, "CON_BILHETE");
}
