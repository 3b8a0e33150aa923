#include "domain/liquidation/ConReciboPgtoDAO.hpp"

#include "domain/liquidation/ConAdiantamentoDAO.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConReciboPgtoDAODetail {

const TLiqDocumento::TDocNumber kNumber{"CON_RECIBO_PGTO", "COD_REC_PGTO",
                                        "COD_REC_PGTO, EXE_ANO, ENT_CODIGO"};

}  // namespace ConReciboPgtoDAODetail

std::shared_ptr<TConReciboPgtosList> TConReciboPgtoDAO::getConReciboPgto(TRequestRef Req) {
    return TLiqDocumento::List<TConReciboPgto>(
        Req, FConnection,
        "SELECT R.REC_NUMERO, R.ENT_CODIGO, R.EXE_ANO, R.REC_DATA, R.PESS_MATRICULA,"
        " R.REC_DESCRICAO, R.REC_VALOR_BRUTO, R.REC_VALOR_LIQUIDO, R.REC_NAUTENTICACAO,"
        " R.ORG_CODIGO, R.UNI_CODIGO, R.EMP_N_EMPENHO, R.CRE_CODIGO, R.REC_TIPO, R.LIQ_NUMERO,"
        " R.CG_IDENTIFICACAO, R.USUARIO, R.DATAMOD, R.COD_REC_PGTO, R.ID_LIQUIDACAO, R.ID"
        " FROM CON_RECIBO_PGTO R WHERE R.EXE_ANO = :LIQ_EXE AND R.ENT_CODIGO = :LIQ_ENT",
        kConReciboPgtosMember);
}

TConReciboPgto& TConReciboPgtoDAO::AppendEditRecord(TConReciboPgto& AConReciboPgto,
                                                    TTipoAcaoGravar ATipoAcaoGravar,
                                                    TRequestRef Req) {
    TConReciboPgto& m = AConReciboPgto;
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    TEmpRecords::TWrite write =
        TLiqDocumento::Prepare(m, TConReciboPgto::Columns(), dados.idusuario);
    m.Fcod_rec_pgto = TLiqDocumento::Save(FConnection, ConReciboPgtoDAODetail::kNumber, write,
                                          ATipoAcaoGravar, m.Fcod_rec_pgto, false, m.Fid,
                                          m.Fid_liquidacao);
    return m;
}

bool TConReciboPgtoDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_RECIBO_PGTO", "ID_LIQUIDACAO", Aid);
}

bool TConReciboPgtoDAO::DeleteRecordByRecibo(int Aid, int AExeAno, int AEntCodigo) {
    return TLiqDocumento::DeleteNumber(FConnection, "CON_RECIBO_PGTO", "COD_REC_PGTO", Aid,
                                       AExeAno, AEntCodigo);
}

TEmpRecords::TQuery TConReciboPgtoDAO::getReciboNotaLiquidacaoReport(const TReportParams& Aparams,
                                                                     TClientDataSet& ARow) {
    return TLiqDocumento::NoteRows(Aparams, ARow, "CON_RECIBO_PGTO");
}
