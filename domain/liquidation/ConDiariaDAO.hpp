#pragma once
#include "domain/liquidation/ConAdiantamentoDAO.hpp"
#include "domain/liquidation/ConDiaria.hpp"

// The per-diem of the liquidations (CON_DIARIA): the list is of the request's entity and
// exercise, filtered and ordered by the query's keys, paged but on a detail path;
// DeleteRecordById deletes the per-diem of the liquidation with that ID.
inline const TChildRows::TTable kConDiariaRows{
    .Name = "CON_DIARIA",
    .Member = kConDiariasMember,
    .List =
        "SELECT D.SOL_CODIGO, D.EXE_ANO, D.ENT_CODIGO, D.SISTEMA_INTEGRADO, D.ORG_CODIGO,"
        " D.UNI_CODIGO, D.EMP_N_EMPENHO, D.LIQ_NUMERO, D.MES, D.PESS_MATRICULA, D.DIA_VALOR,"
        " D.DIA_QTD, D.DIA_DESTINO, D.DIA_OBJETIVO, D.DIA_DT_SAIDA, D.DIA_DT_RETORNO,"
        " D.CFPESS_CODIGO, D.CFPESSD_DATADOCUMENTODIARIA, D.CFPESS_TIPODIARIA, D.USUARIO,"
        " D.DATAMOD, D.CFPESS_NOME, D.DIA_NATUREZA, D.CFPESSD_NATUREZADIARIA,"
        " D.TIPO_SERVIDOR, D.CG_PESSOA, D.CDPESSOA, D.DATA_PRESTACAO_CONTAS,"
        " D.VALOR_PRESTACAO_CONTAS, D.APROVACAO_PRESTACAO_CONTAS,"
        " D.MOT_NAPROV_PRESTACAO_CONTAS, D.PROVIDENCIAS_PRESTACAO_CONTAS, D.DIA_ORIGEM,"
        " D.MEIO_TRANSPORTE, D.VALOR_TRANSPORTE, D.TOTAL_VALOR_TRANSPORTE,"
        " D.MUN_IBGE_DESTINO, D.MUN_IBGE_ORIGEM, D.UF_DESTINO, D.UF_ORIGEM,"
        " D.DESTINO_INTERNACIONAL, D.ID_LIQUIDACAO, D.CONT_CODIGO_TYN, D.CONT_NOME_TYN, D.ID"
        " FROM CON_DIARIA D WHERE D.EXE_ANO = :LIQ_EXE AND D.ENT_CODIGO = :LIQ_ENT",
    .Entity = "LIQ_ENT",
    .Exercise = "LIQ_EXE",
    .Paging = TChildRows::TPaging::NotOnDetail,
    .ById = "ID_LIQUIDACAO"};

// A per-diem's number: SOL_CODIGO within entity, exercise and origin, counted among the "N"
// per-diem.
inline const TLiqDocumento::TDocNumber kConDiariaNumber{
    "CON_DIARIA", "SOL_CODIGO", "SOL_CODIGO, EXE_ANO, ENT_CODIGO, SISTEMA_INTEGRADO",
    "SISTEMA_INTEGRADO", "SISTEMA_INTEGRADO = 'N'"};

class TConDiariaDAO : public TChildRows::TDAO<TConDiaria> {
public:
    explicit TConDiariaDAO(IConnection& Aconnection) : TDAO(Aconnection, kConDiariaRows) {}

    auto getDiaria(TRequestRef Req) { return List(Req); }
    // Writes the per-diem with the request's user and today's date; sets id and sol_codigo. A
    // new one keeps a number sent while its origin holds no such number; otherwise it takes
    // the greatest number of the entity's and exercise's "N" per-diem plus one, stepping over
    // numbers its own origin holds (TLiqDocumento::Save).
    TConDiaria& AppendEditRecord(TConDiaria& AConDiaria, TTipoAcaoGravar ATipoAcaoGravar,
                                 TRequestRef Req) {
        return TLiqDocumento::Write(FConnection, kConDiariaNumber, AConDiaria, ATipoAcaoGravar,
                                    AConDiaria.Fsol_codigo, true, Req);
    }
    // Deletes every per-diem with that number, exercise and entity, whatever its origin.
    bool DeleteRecordByDiaria(int Aid, int AExeAno, int AEntCodigo) {
        return TLiqDocumento::DeleteNumber(FConnection, "CON_DIARIA", "SOL_CODIGO", Aid, AExeAno,
                                           AEntCodigo);
    }
    // The per-diem printed on the liquidation note's current row, with the label of their
    // type (CFPESS_TIPO_DIARIA) and the servant's name of the payroll (PES_NOMEFUNC).
    TEmpRecords::TQuery getDiariaNotaLiquidacaoReport(const TReportParams& Aparams,
                                                      TClientDataSet& ARow) {
        return TLiqDocumento::NoteRowsOf(
            Aparams, ARow,
            "SELECT F.EXE_ANO, F.SOL_CODIGO, F.ENT_CODIGO, F.ORG_CODIGO, F.UNI_CODIGO,"
            " F.EMP_N_EMPENHO, F.LIQ_NUMERO, F.MES, F.PESS_MATRICULA, F.DIA_VALOR, F.DIA_QTD,"
            " F.DIA_DESTINO, F.DIA_OBJETIVO, F.DIA_DT_SAIDA, F.DIA_DT_RETORNO,"
            " F.CFPESSD_DATADOCUMENTODIARIA,"
            " CAST(CASE TRIM(F.CFPESS_TIPODIARIA) WHEN '0' THEN 'Dentro do Estado'"
            " WHEN '1' THEN 'Especial' WHEN '2' THEN 'Fora do Estado' WHEN '3' THEN 'Internacional'"
            " WHEN '4' THEN 'Único' END AS VARCHAR(20)) CFPESS_TIPO_DIARIA,"
            " F.CFPESS_NOME, B.PES_NOMEFUNC"
            " FROM CON_DIARIA F LEFT JOIN PES_MATRICULA B ON (F.PESS_MATRICULA = "
            "B.PESS_MATRICULA)");
    }
};
