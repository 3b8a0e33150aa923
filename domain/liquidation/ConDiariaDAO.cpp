#include "domain/liquidation/ConDiariaDAO.hpp"

#include "domain/commitments/NoteHeaders.hpp"
#include "domain/liquidation/ConAdiantamentoDAO.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConDiariaDAODetail {

const TLiqDocumento::TDocNumber kNumber{"CON_DIARIA", "SOL_CODIGO",
                                        "SOL_CODIGO, EXE_ANO, ENT_CODIGO, SISTEMA_INTEGRADO",
                                        "SISTEMA_INTEGRADO", "SISTEMA_INTEGRADO = 'N'"};

}  // namespace ConDiariaDAODetail

std::shared_ptr<TConDiariasList> TConDiariaDAO::getDiaria(TRequestRef Req) {
    return TLiqDocumento::List<TConDiaria>(
        Req, FConnection,
        "SELECT D.SOL_CODIGO, D.EXE_ANO, D.ENT_CODIGO, D.SISTEMA_INTEGRADO, D.ORG_CODIGO,"
        " D.UNI_CODIGO, D.EMP_N_EMPENHO, D.LIQ_NUMERO, D.MES, D.PESS_MATRICULA, D.DIA_VALOR,"
        " D.DIA_QTD, D.DIA_DESTINO, D.DIA_OBJETIVO, D.DIA_DT_SAIDA, D.DIA_DT_RETORNO,"
        " D.CFPESS_CODIGO, D.CFPESSD_DATADOCUMENTODIARIA, D.CFPESS_TIPODIARIA, D.USUARIO,"
        " D.DATAMOD, D.CFPESS_NOME, D.DIA_NATUREZA, D.CFPESSD_NATUREZADIARIA, D.TIPO_SERVIDOR,"
        " D.CG_PESSOA, D.CDPESSOA, D.DATA_PRESTACAO_CONTAS, D.VALOR_PRESTACAO_CONTAS,"
        " D.APROVACAO_PRESTACAO_CONTAS, D.MOT_NAPROV_PRESTACAO_CONTAS,"
        " D.PROVIDENCIAS_PRESTACAO_CONTAS, D.DIA_ORIGEM, D.MEIO_TRANSPORTE, D.VALOR_TRANSPORTE,"
        " D.TOTAL_VALOR_TRANSPORTE, D.MUN_IBGE_DESTINO, D.MUN_IBGE_ORIGEM, D.UF_DESTINO,"
        " D.UF_ORIGEM, D.DESTINO_INTERNACIONAL, D.ID_LIQUIDACAO, D.CONT_CODIGO_TYN,"
        " D.CONT_NOME_TYN, D.ID"
        " FROM CON_DIARIA D WHERE D.EXE_ANO = :LIQ_EXE AND D.ENT_CODIGO = :LIQ_ENT",
        kConDiariasMember);
}

TConDiaria& TConDiariaDAO::AppendEditRecord(TConDiaria& AConDiaria,
                                            TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req) {
    TConDiaria& m = AConDiaria;
    TKvDadosCompetencia dados;
    GetDadosCompetencia(Req, dados);
    TEmpRecords::TWrite write = TLiqDocumento::Prepare(m, TConDiaria::Columns(), dados.idusuario);
    m.Fsol_codigo = TLiqDocumento::Save(FConnection, ConDiariaDAODetail::kNumber, write,
                                        ATipoAcaoGravar, m.Fsol_codigo, true, m.Fid,
                                        m.Fid_liquidacao);
    return m;
}

bool TConDiariaDAO::DeleteRecordById(int Aid) {
    return TEmpRecords::DeleteWhere(FConnection, "CON_DIARIA", "ID_LIQUIDACAO", Aid);
}

bool TConDiariaDAO::DeleteRecordByDiaria(int Aid, int AExeAno, int AEntCodigo) {
    return TLiqDocumento::DeleteNumber(FConnection, "CON_DIARIA", "SOL_CODIGO", Aid, AExeAno,
                                       AEntCodigo);
}

TEmpRecords::TQuery TConDiariaDAO::getDiariaNotaLiquidacaoReport(const TReportParams& Aparams,
                                                                 TClientDataSet& ARow) {
    const TEmpNote::THeaders headers = TEmpNote::Required(Aparams);
    TEmpRecords::TQuery query;
    query.Sql =
        "SELECT A.EXE_ANO, A.SOL_CODIGO, A.ENT_CODIGO, A.ORG_CODIGO, A.UNI_CODIGO,"
        " A.EMP_N_EMPENHO, A.LIQ_NUMERO, A.MES, A.PESS_MATRICULA, A.DIA_VALOR, A.DIA_QTD,"
        " A.DIA_DESTINO, A.DIA_OBJETIVO, A.DIA_DT_SAIDA, A.DIA_DT_RETORNO,"
        " A.CFPESSD_DATADOCUMENTODIARIA,"
        " CAST(CASE TRIM(A.CFPESS_TIPODIARIA) WHEN '0' THEN 'Dentro do Estado'"
        " WHEN '1' THEN 'Especial' WHEN '2' THEN 'Fora do Estado' WHEN '3' THEN 'Internacional'"
        " WHEN '4' THEN 'Único' END AS VARCHAR(20)) CFPESS_TIPO_DIARIA,"
        " A.CFPESS_NOME, B.PES_NOMEFUNC"
        " FROM CON_DIARIA A LEFT JOIN PES_MATRICULA B ON (A.PESS_MATRICULA = B.PESS_MATRICULA)"
        " WHERE A.EMP_N_EMPENHO = :EMP AND A.ENT_CODIGO = :ENT AND A.EXE_ANO = :EXE"
        " AND A.LIQ_NUMERO = :LIQ";
    query.Values.Set("EMP", TEmpNote::RowInt(ARow, "EMP_N_EMPENHO"));
    query.Values.Set("ENT", TEmpNote::RowInt(ARow, "ENT_CODIGO"));
    query.Values.Set("EXE", headers.Exercicio);
    query.Values.Set("LIQ", TEmpNote::RowInt(ARow, "LIQ_NUMERO"));
    return query;
}
