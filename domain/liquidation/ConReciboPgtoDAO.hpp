#pragma once
#include "domain/liquidation/ConAdiantamentoDAO.hpp"
#include "domain/liquidation/ConReciboPgto.hpp"

// The payment receipts of the liquidations (CON_RECIBO_PGTO): the list is of the request's
// entity and exercise, filtered and ordered by the query's keys, paged but on a detail path;
// DeleteRecordById deletes the receipts of the liquidation with that ID.
inline const TChildRows::TTable kConReciboPgtoRows{
    .Name = "CON_RECIBO_PGTO",
    .Member = kConReciboPgtosMember,
    .List =
        "SELECT R.REC_NUMERO, R.ENT_CODIGO, R.EXE_ANO, R.REC_DATA, R.PESS_MATRICULA,"
        " R.REC_DESCRICAO, R.REC_VALOR_BRUTO, R.REC_VALOR_LIQUIDO, R.REC_NAUTENTICACAO,"
        " R.ORG_CODIGO, R.UNI_CODIGO, R.EMP_N_EMPENHO, R.CRE_CODIGO, R.REC_TIPO,"
        " R.LIQ_NUMERO, R.CG_IDENTIFICACAO, R.USUARIO, R.DATAMOD, R.COD_REC_PGTO,"
        " R.ID_LIQUIDACAO, R.ID"
        " FROM CON_RECIBO_PGTO R WHERE R.EXE_ANO = :LIQ_EXE AND R.ENT_CODIGO = :LIQ_ENT",
    .Entity = "LIQ_ENT",
    .Exercise = "LIQ_EXE",
    .Paging = TChildRows::TPaging::NotOnDetail,
    .ById = "ID_LIQUIDACAO"};

inline const TLiqDocumento::TDocNumber kConReciboPgtoNumber{"CON_RECIBO_PGTO", "COD_REC_PGTO",
                                                            "COD_REC_PGTO, EXE_ANO, ENT_CODIGO"};

class TConReciboPgtoDAO : public TChildRows::TDAO<TConReciboPgto> {
public:
    explicit TConReciboPgtoDAO(IConnection& Aconnection) : TDAO(Aconnection, kConReciboPgtoRows) {}

    auto getConReciboPgto(TRequestRef Req) { return List(Req); }
    // Writes the receipt with the request's user and today's date; sets id and cod_rec_pgto. A
    // new receipt always takes the next number of its entity and exercise (a number sent is
    // ignored); an update keeps its number.
    TConReciboPgto& AppendEditRecord(TConReciboPgto& AConReciboPgto,
                                     TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req) {
        return TLiqDocumento::Write(FConnection, kConReciboPgtoNumber, AConReciboPgto,
                                    ATipoAcaoGravar, AConReciboPgto.Fcod_rec_pgto, false, Req);
    }
    // Deletes the receipt with that number, exercise and entity.
    bool DeleteRecordByRecibo(int Aid, int AExeAno, int AEntCodigo) {
        return TLiqDocumento::DeleteNumber(FConnection, "CON_RECIBO_PGTO", "COD_REC_PGTO", Aid,
                                           AExeAno, AEntCodigo);
    }
    // The receipts printed on the liquidation note's current row.
    TEmpRecords::TQuery getReciboNotaLiquidacaoReport(const TReportParams& Aparams,
                                                      TClientDataSet& ARow) {
        return TLiqDocumento::NoteRows(Aparams, ARow, "CON_RECIBO_PGTO");
    }
};
