#pragma once
#include <string>

#include "domain/liquidation/ConAdiantamentoDAO.hpp"
#include "domain/liquidation/ConBilhete.hpp"

// The tickets of the liquidations (CON_BILHETE): the list is of the request's entity and
// exercise, the two times as "hh:mm:ss" texts, filtered and ordered by the query's keys, paged
// but on a detail path; DeleteRecordById deletes the tickets of the liquidation with that ID.
inline const TChildRows::TTable kConBilheteRows{
    .Name = "CON_BILHETE",
    .Member = kConBilhetesMember,
    .List =
        "SELECT B.ENT_CODIGO, B.EXE_ANO, B.SOL_NUMERO, B.PESS_MATRICULA, B.BIL_NUMERO,"
        " B.BIL_DT_EMISSSAO, B.BIL_TIPO_TRANSPORTE, B.BIL_DESTINO, B.BIL_DT_SAIDA,"
        " SUBSTRING(CAST(B.BIL_HORASAIDA AS VARCHAR(13)) FROM 1 FOR 8) BIL_HORASAIDA,"
        " B.BIL_DT_CHEGADA,"
        " SUBSTRING(CAST(B.BIL_HORACHEGADA AS VARCHAR(13)) FROM 1 FOR 8) BIL_HORACHEGADA,"
        " B.BIL_MOTIVO, B.CG_IDENTIFICACAO, B.BIL_MES, B.ORG_CODIGO, B.UNI_CODIGO,"
        " B.EMP_N_EMPENHO, B.LIQ_NUMERO, B.USUARIO, B.DATAMOD, B.TIPO_SERVIDOR, B.CG_PESSOA,"
        " B.CDPESSOA, B.ID_LIQUIDACAO, B.ID"
        " FROM CON_BILHETE B WHERE B.EXE_ANO = :LIQ_EXE AND B.ENT_CODIGO = :LIQ_ENT",
    .Entity = "LIQ_ENT",
    .Exercise = "LIQ_EXE",
    .Paging = TChildRows::TPaging::NotOnDetail,
    .ById = "ID_LIQUIDACAO"};

inline const TLiqDocumento::TDocNumber kConBilheteNumber{"CON_BILHETE", "SOL_NUMERO",
                                                         "ENT_CODIGO, EXE_ANO, SOL_NUMERO"};

class TConBilheteDAO : public TChildRows::TDAO<TConBilhete> {
public:
    explicit TConBilheteDAO(IConnection& Aconnection) : TDAO(Aconnection, kConBilheteRows) {}

    auto getBilhete(TRequestRef Req) { return List(Req); }
    // Writes the ticket with the request's user and today's date, the two times beside the
    // field table's columns; sets id and sol_numero (a number sent with tpPost is kept while
    // it is free, TLiqDocumento::Save). Raises "Hora inválida '<text>'" for a time that is none.
    TConBilhete& AppendEditRecord(TConBilhete& AConBilhete, TTipoAcaoGravar ATipoAcaoGravar,
                                  TRequestRef Req) {
        return TLiqDocumento::Write(
            FConnection, kConBilheteNumber, AConBilhete, ATipoAcaoGravar, AConBilhete.Fsol_numero,
            true, Req, [&](TEmpRecords::TWrite& AWrite) {
                for (const char* column : {"BIL_HORASAIDA", "BIL_HORACHEGADA"}) {
                    AWrite.Names.push_back(column);
                    AWrite.Marks.push_back(std::string(":") + column);
                }
                AWrite.Set("BIL_HORASAIDA", TLiqDocumento::Time(AConBilhete.Fbil_horasaida));
                AWrite.Set("BIL_HORACHEGADA", TLiqDocumento::Time(AConBilhete.Fbil_horachegada));
            });
    }
    // Deletes the ticket with that number, exercise and entity.
    bool DeleteRecordByBilhete(int Aid, int AExeAno, int AEntCodigo) {
        return TLiqDocumento::DeleteNumber(FConnection, "CON_BILHETE", "SOL_NUMERO", Aid, AExeAno,
                                           AEntCodigo);
    }
    // The tickets printed on the liquidation note's current row.
    TEmpRecords::TQuery getBilheteNotaLiquidacaoReport(const TReportParams& Aparams,
                                                       TClientDataSet& ARow) {
        return TLiqDocumento::NoteRows(Aparams, ARow, "CON_BILHETE");
    }
};
