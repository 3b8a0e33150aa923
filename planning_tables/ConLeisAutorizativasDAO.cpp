#include "planning_tables/ConLeisAutorizativasDAO.hpp"

#include <stdexcept>
#include <string>
#include <vector>

template class TBaseDAO<TConLeisAutorizativasModelClass, TConLeisAutorizativasArrayListClass>;

namespace ConLeisAutorizativasDAODetail {

// A decree's kind as the e-Sfinge groups them.
std::string Kind(const std::string& AAlias) {
    return "IIF(" + AAlias + ".DEC_TIPO IN (2, 5, 6, 7), 5, 1)";
}

// The lines of the group's decrees of one kind: ALines (CON_DECRETO_SUP or CON_DECRETO_RED) as
// CDS, its decree DC and its budget line TD (by the reduced code within exercise and entity, as
// the decree registers point at it), then AJoins.
std::string Lines(const std::string& AColumns, const char* ALines, const std::string& AJoins,
                  const std::string& AConditions) {
    return "SELECT DISTINCT " + AColumns + " FROM " + ALines +
           " CDS JOIN CON_DECRETOS DC ON DC.ID = CDS.ID_DECRETO"
           " JOIN TBO_DESPESA TD ON TD.DES_CODREDUZIDO = CDS.SUP_CODRED"
           " AND TD.EXE_ANO = CDS.EXE_ANO AND TD.ENT_CODIGO = CDS.ENT_CODIGO" +
           AJoins + " WHERE DC.EXE_ANO = :EXE AND DC.NDECRETO2 = :NDEC AND " + Kind("DC") +
           " = :TIPO" + AConditions;
}

// The same select over the supplemented and the reduced lines.
std::string BothLines(const std::string& AColumns, const std::string& AJoins,
                      const std::string& AConditions) {
    return Lines(AColumns, "CON_DECRETO_SUP", AJoins, AConditions) + " UNION ALL " +
           Lines(AColumns, "CON_DECRETO_RED", AJoins, AConditions);
}

// A budget line not sent whose AShared (organ or project/activity) has no sent line either.
std::string NewLine(const std::string& AShared) {
    return " AND TD.ID_REMESSA IS NULL AND NOT EXISTS(SELECT FIRST 1 1 FROM TBO_DESPESA TD1"
           " WHERE TD1.ID_REMESSA IS NOT NULL AND TD1.EXE_ANO = TD.EXE_ANO"
           " AND TD1.ENT_CODIGO = TD.ENT_CODIGO AND " +
           AShared + ")";
}

const std::string kUnsentDecree = " AND DC.ID_REMESSA IS NULL";
const std::string kProjat =
    " JOIN TBO_PROJAT PJ ON TD.DES_PROJAT = PJ.PRJ_PROJAT AND TD.EXE_ANO = PJ.EXE_ANO";
// The line's whole classification; the contingency reserve's is 26 nines.
const std::string kClassification =
    "COALESCE(TD.DES_ORGAO, '') || COALESCE(TD.DES_UNIDADE, '') || COALESCE(TD.DES_FUNCAO, '')"
    " || COALESCE(TD.DES_SUBFUNCAO, '') || COALESCE(TD.DES_PROGRAMA, '')"
    " || COALESCE(TD.DES_PROJAT, '') || COALESCE(TD.DES_C1, '') || COALESCE(TD.DES_C2, '')"
    " || COALESCE(TD.DES_C3, '') || COALESCE(TD.DES_C4, '') || COALESCE(TD.DES_C5, '')";
const std::string kReserve = "'99999999999999999999999999'";

std::shared_ptr<IDataSet> Open(IConnection& AConnection, const std::string& ASql, int AId,
                               int AexeAno, int AMes, int ATipoDecreto) {
    auto rows = AConnection.GetDataSet(ASql, false);
    rows->addParameter("EXE", TFieldValue(AexeAno))
        .addParameter("NDEC", TFieldValue(AId))
        .addParameter("TIPO", TFieldValue(ATipoDecreto))
        .addParameter("MES", TFieldValue(AMes))
        .open();
    return rows;
}

// The same, with the parameters named.
std::shared_ptr<IDataSet> Open(IConnection& AConnection, const std::string& ASql,
                               std::initializer_list<std::pair<const char*, int>> AParams) {
    auto rows = AConnection.GetDataSet(ASql, false);
    for (const auto& [name, value] : AParams) rows->addParameter(name, TFieldValue(value));
    rows->open();
    return rows;
}

}  // namespace ConLeisAutorizativasDAODetail

std::shared_ptr<IDataSet> TConLeisAutorizativasDAOClass::getLOALeiOrcamentoAlteracao(
    int AexeAno, int ANdecreto2, int ATipoDecreto) {
    using namespace ConLeisAutorizativasDAODetail;
    const std::string sql =
        "SELECT D.EXE_ANO, IIF(D.DEC_TIPO IN (2, 5, 6, 7), '05', '01') TIPO_DECRETO, D.NDECRETO2,"
        " MAX(D.JUSTIFICATIVA) AS JUSTIFICATIVA, 'N' LEI_ORIGINAL, L.LEI_NLEI, L.LEI_ANO,"
        " L.LEI_DATA, EXTRACT(YEAR FROM MAX(D.DEC_DATA)) ANO_DATA,"
        " LPAD(EXTRACT(MONTH FROM MAX(D.DEC_DATA)), 2, '0') MES_DATA,"
        " MAX(D.ARQ_REPOSITORIO) ARQ_REPOSITORIO, MAX(D.SEQ_ARQUIVO) SEQ_ARQUIVO"
        " FROM CON_DECRETOS D JOIN CON_LEIS_AUTORIZATIVAS L ON L.ID = D.ID_LEI"
        " WHERE D.ID_REMESSA IS NULL AND D.EXE_ANO = :EXE AND D.NDECRETO2 = :NDEC" +
        std::string(ATipoDecreto != 0 ? " AND " + Kind("D") + " = :TIPO" : "") +
        " GROUP BY D.EXE_ANO, 2, D.NDECRETO2, L.LEI_NLEI, L.LEI_ANO, L.LEI_DATA"
        " ORDER BY 2, L.LEI_ANO, L.LEI_NLEI";
    return Open(Connection(), sql, ANdecreto2, AexeAno, 0, ATipoDecreto);
}

std::shared_ptr<IDataSet> TConLeisAutorizativasDAOClass::getLOAAltrecaoOrcamentaria(
    int AId, int AexeAno, int AMes, int ATipoDecreto) {
    using namespace ConLeisAutorizativasDAODetail;
    const std::string columns =
        " TD.DES_ORGAO || TD.DES_UNIDADE ORGAO_UNIDADE, LPAD(A.TIPO_ACAO, 2, '0') AS TIPOACAO,"
        " TD.AC_CODIGO, TD.DES_PROJAT, TD.DES_C1, TD.DES_C2, TD.DES_C3, TD.DES_C4,"
        " TD.DRGRP_CODIGO, TD.DRESP_CODIGO,"
        " CAST(COALESCE(CDS.SUP_VALOR, 0) AS DM_NUM18_2) VALOR_ALTERACAO, CDS.ID LINHA";
    const std::string joins =
        " JOIN PPA_ACOES A ON A.ID = TD.ID_ACAO"
        " JOIN CON_ENTIDADE ENT ON ENT.ENT_CODIGO = TD.ENT_CODIGO";
    // Each line counts once: DISTINCT over the line's own id.
    const std::string sql =
        "SELECT TIPO_ALTERACAO, ORGAO_UNIDADE, AC_CODIGO, DES_PROJAT, DES_C1, DES_C2, DES_C3,"
        " DES_C4, DRGRP_CODIGO, DRESP_CODIGO, COALESCE(SUM(VALOR_ALTERACAO), 0) VALOR_ALTERACAO"
        " FROM (" +
        Lines(
            "CASE WHEN CDS.TIPO_DECRETO IN (1, 4, 8, 9) THEN 1"
            " WHEN CDS.TIPO_DECRETO IN (2, 5, 6, 7) THEN 2"
            " WHEN CDS.TIPO_DECRETO IN (3, 10, 11) THEN 3 END TIPO_ALTERACAO," +
                columns,
            "CON_DECRETO_SUP", joins, kUnsentDecree) +
        " UNION ALL " +
        Lines("4 TIPO_ALTERACAO," + columns, "CON_DECRETO_RED", joins, kUnsentDecree) +
        ") X GROUP BY TIPO_ALTERACAO, ORGAO_UNIDADE, AC_CODIGO, DES_PROJAT, DES_C1, DES_C2,"
        " DES_C3, DES_C4, DRGRP_CODIGO, DRESP_CODIGO ORDER BY 1, 2, 3, 4, 5, 6, 7, 8, 9, 10";
    return Open(Connection(), sql, AId, AexeAno, AMes, ATipoDecreto);
}

std::shared_ptr<IDataSet> TConLeisAutorizativasDAOClass::getLOAFontesRecursosAlteracao(
    int AId, int AexeAno, int AMes, int ATipoDecreto) {
    using namespace ConLeisAutorizativasDAODetail;
    const std::string joins = " JOIN CON_ENTIDADE ENT ON ENT.ENT_CODIGO = TD.ENT_CODIGO" + kProjat;
    const std::string amount =
        " CAST(COALESCE(CDS.SUP_VALOR, 0) AS DM_NUM18_2) AS VALOR_FONTE, CDS.ID LINHA";
    const std::string sql =
        "SELECT TIPO_DECRETO, COALESCE(SUM(VALOR_FONTE), 0) VALOR_FONTE FROM (" +
        Lines(
            "CASE WHEN ENT.TIPO_UNIDADEG = 5 AND CDS.TIPO_DECRETO IN (7, 9, 10) THEN '07'"
            " WHEN CDS.TIPO_DECRETO IN (7, 9, 10) THEN '08'"
            " WHEN CDS.TIPO_DECRETO IN (3, 6, 8) THEN '02'"
            " WHEN CDS.TIPO_DECRETO IN (2, 4) THEN '04'"
            " WHEN CDS.TIPO_DECRETO IN (1, 5, 11) THEN '03' END TIPO_DECRETO," +
                amount,
            "CON_DECRETO_SUP", joins,
            kUnsentDecree + " AND " + kClassification + " <> " + kReserve) +
        " UNION ALL " +
        Lines("'05' TIPO_DECRETO," + amount, "CON_DECRETO_RED", joins,
              kUnsentDecree + " AND " + kClassification + " = " + kReserve) +
        ") X GROUP BY 1 ORDER BY 1";
    return Open(Connection(), sql, AId, AexeAno, AMes, ATipoDecreto);
}

std::shared_ptr<IDataSet> TConLeisAutorizativasDAOClass::getLOAProjetosAtividadesAlteracao(
    int AId, int AexeAno, int AMes, int ATipoDecreto) {
    using namespace ConLeisAutorizativasDAODetail;
    const std::string columns =
        "PJ.PRJ_PROJAT, PJ.PRJ_DESCRICAO, PJ.PRJ_OBJETIVO, TD.DES_FUNCAO, TD.DES_SUBFUNCAO,"
        " PP.TIPO_ACAO, TD.ID_ACAO, TD.AC_CODIGO,"
        " IIF(LEFT(TD.DES_PROJAT, 1) = '1', TD.DES_PROJAT || ' - ' || PJ.PRJ_DESCRICAO, NULL)"
        " DESCRICAO_PROJETOS,"
        " IIF(LEFT(TD.DES_PROJAT, 1) = '2', TD.DES_PROJAT || ' - ' || PJ.PRJ_DESCRICAO, NULL)"
        " DESCRICAO_ATIVIDADES,"
        " COALESCE(PP.NATUREZA_POLITICA, 3) AS NATUREZA_POLITICA";
    const std::string sql =
        "SELECT DISTINCT PRJ_PROJAT, PRJ_DESCRICAO, PRJ_OBJETIVO, DES_FUNCAO, DES_SUBFUNCAO,"
        " TIPO_ACAO, ID_ACAO, AC_CODIGO, DESCRICAO_PROJETOS, DESCRICAO_ATIVIDADES,"
        " NATUREZA_POLITICA FROM (" +
        BothLines(columns, kProjat + " JOIN PPA_ACOES PP ON PP.ID = TD.ID_ACAO",
                  NewLine("TD1.DES_PROJAT = TD.DES_PROJAT")) +
        ") X ORDER BY PRJ_PROJAT, AC_CODIGO";
    return Open(Connection(), sql, AId, AexeAno, AMes, ATipoDecreto);
}

std::shared_ptr<IDataSet> TConLeisAutorizativasDAOClass::getLOATemasTranversaisAlteracao(
    int AexeAno, int AId, int AMes, int ATipoDecreto) {
    using namespace ConLeisAutorizativasDAODetail;
    const std::string sql =
        BothLines("PP.STATUS_ALTERACAO AS TIPO_ALTERACAO, TD.AC_CODIGO, TPPI.MARCADOR",
                  kProjat +
                      " JOIN PPA_ACOES PP ON PP.ID = TD.ID_ACAO"
                      " JOIN PPA_ACOES_MARCADOR PAM ON PAM.ID_ACAO = PP.ID"
                      " JOIN TI_PLANO_PRIMEIRA_INFANCIA TPPI ON TPPI.ID = PAM.ID_MARCADOR",
                  NewLine("TD1.DES_PROJAT = TD.DES_PROJAT")) +
        " ORDER BY 2, 3";
    return Open(Connection(), sql, AId, AexeAno, AMes, ATipoDecreto);
}

std::shared_ptr<IDataSet> TConLeisAutorizativasDAOClass::getLOAUnidadesOrcamentariasAlteracao(
    int AId, int AexeAno, int AMes, int ATipoDecreto) {
    using namespace ConLeisAutorizativasDAODetail;
    const std::string sql =
        "SELECT DISTINCT ORGAO_UNIDADE, ORG_DESCRICAO, IDENTIFICADOR_LRF FROM (" +
        BothLines(
            "OG.ORG_ORGAO || OG.ORG_UNIDADE ORGAO_UNIDADE, OG.ORG_DESCRICAO,"
            " TOS.IDENTIFICADOR_LRF",
            " JOIN TBO_ORGAO OG ON OG.ID = TD.ID_ORGAO"
            " JOIN CON_ENTIDADE ENT ON TD.ENT_CODIGO = ENT.ENT_CODIGO"
            " JOIN TI_ORGAO_SICOM TOS ON ENT.ENT_ORGAO_SICOM = TOS.CODIGO",
            " AND DC.MES_MES = :MES" + NewLine("TD1.ID_ORGAO = TD.ID_ORGAO")) +
        ") X ORDER BY 1";
    return Open(Connection(), sql, AId, AexeAno, AMes, ATipoDecreto);
}

std::shared_ptr<IDataSet> TConLeisAutorizativasDAOClass::getLOAPublicidadesAlteracao(
    int AId, int AexeAno, int AMes, int ATipoDecreto) {
    using namespace ConLeisAutorizativasDAODetail;
    const std::string sql =
        "SELECT DISTINCT D.DATA_PUBLICACAO, D.VEIC_COMUNICACAO, D.ID_TIPO_COMUNICACAO, D.URL,"
        " TC.CODIGO CODIGO_TIPO_COMUNICACAO FROM CON_DECRETOS D"
        " LEFT JOIN TI_TIPO_COMUNICACAO TC ON TC.ID = D.ID_TIPO_COMUNICACAO"
        " WHERE D.URL IS NOT NULL AND D.EXE_ANO = :EXE AND D.NDECRETO2 = :NDEC AND " +
        Kind("D") + " = :TIPO ORDER BY 1, 4";
    return Open(Connection(), sql, AId, AexeAno, AMes, ATipoDecreto);
}

void TConLeisAutorizativasDAOClass::setIdRemessaAlteracaoLOA(int AIdRemessa, int AexeAno,
                                                             int ADecreto, int ATipoDecreto) {
    using namespace ConLeisAutorizativasDAODetail;
    const std::vector<TFieldValue> values{TFieldValue(AIdRemessa), TFieldValue(AexeAno),
                                          TFieldValue(ADecreto), TFieldValue(ATipoDecreto)};
    Connection().ExecuteSql(
        "UPDATE CON_DECRETOS D SET D.ID_REMESSA = :REM WHERE D.EXE_ANO = :EXE"
        " AND D.ID_REMESSA IS NULL AND D.NDECRETO2 = :NDEC AND " +
            Kind("D") + " = :TIPO",
        values);
    Connection().ExecuteSql(
        "UPDATE TBO_DESPESA TD SET TD.ID_REMESSA = :REM WHERE TD.EXE_ANO = :EXE"
        " AND COALESCE(TD.DES_VALOR_FIXA, 0) = 0 AND EXISTS(SELECT 1 FROM CON_DECRETOS CD"
        " JOIN CON_DECRETO_SUP CDS ON CDS.ID_DECRETO = CD.ID"
        " WHERE CD.EXE_ANO = :EXE AND CD.NDECRETO2 = :NDEC AND " +
            Kind("CD") +
            " = :TIPO AND CDS.SUP_CODRED = TD.DES_CODREDUZIDO AND CDS.EXE_ANO = TD.EXE_ANO"
            " AND CDS.ENT_CODIGO = TD.ENT_CODIGO)",
        values);
}

using ConLeisAutorizativasDAODetail::Open;

std::shared_ptr<IDataSet> TConLeisAutorizativasDAOClass::getLOALeiOrcamento(int AexeAno) {
    return Open(Connection(),
                "SELECT FIRST 1 L.ID, L.LEI_NLEI, L.LEI_ANO, L.LEI_DESCRICAO, L.LEI_DATA,"
                " EXTRACT(YEAR FROM L.LEI_DATA) AS ANO_DATA,"
                " LPAD(EXTRACT(MONTH FROM L.LEI_DATA),2,'0') AS MES_DATA,"
                " L.ENVIO_LEGISLATIVO, L.DEVOLUCAO_LEGISLATIVO, L.PROTOCOLO_LEGISLATIVO,"
                " L.ARQ_REPOSITORIO, L.SEQ_ARQUIVO"
                " FROM CON_LEIS_AUTORIZATIVAS L"
                " WHERE L.LEI_NATUREZA = 5 AND L.LEI_CONDICAO_MANEJ IS NOT NULL"
                " AND L.LEI_ANO = :EXE_ANO",
                {{"EXE_ANO", AexeAno}});
}

std::shared_ptr<IDataSet> TConLeisAutorizativasDAOClass::getLOAFontesRecursos(int AexeAno, int) {
    return Open(Connection(),
                "SELECT ND.ANO, LPAD(COALESCE(ND.TIPO_DOTACAO,'0'),2,'0') TIPO_DOTACAO,"
                " ND.ORGAO || ND.UNIDADE AS ORG_UNIDADE, ND.AC_CODIGO,"
                " LEFT(ND.CONTANATUREZA,6) || '00' CONTANATUREZA,"
                " LEFT(ND.CONTANATUREZA, 1) AS DES_C1,"
                " SUBSTRING(ND.CONTANATUREZA FROM 2 FOR 1) AS DES_C2,"
                " SUBSTRING(ND.CONTANATUREZA FROM 3 FOR 2) AS DES_C3,"
                " SUBSTRING(ND.CONTANATUREZA FROM 5 FOR 2) AS DES_C4,"
                " '00' AS DES_C5, ND.DRGRP_CODIGO, ND.DRESP_CODIGO,"
                " COALESCE(SUM(ND.ORCADO),0) ORCADO"
                " FROM CON_NCDESPESAS ND"
                " WHERE ND.MES = 99 AND ND.ID_REMESSA IS NULL AND ND.ANO = :EXE_ANO"
                " GROUP BY 1,2,3,4,5,6,7,8,9,10,11,12",
                {{"EXE_ANO", AexeAno}});
}

std::shared_ptr<IDataSet> TConLeisAutorizativasDAOClass::getLOAPrevisaoReceitas(int AexeAno, int) {
    return Open(Connection(),
                "SELECT NC.TOPR_CODIGO AS TIPO_DEDUCAO, LEFT(NC.RUBRICA,8) RUBRICA,"
                " NC.DRGRP_CODIGO, NC.DRESP_CODIGO, abs(COALESCE(SUM(NC.ORCADO),0)) ORCADO,"
                " FI_ORGAOUNIDADE(NC.ANO,NC.ENT_CODIGO) ORG_UNIDADE"
                " FROM CON_NCRECEITAS NC"
                " JOIN CON_ENTIDADE ENT ON NC.ENT_CODIGO = ENT.ENT_CODIGO"
                " WHERE NC.MES = 99 AND NC.ID_REMESSA IS NULL AND NC.ANO = :EXE_ANO"
                " GROUP BY 1,2,3,4,6",
                {{"EXE_ANO", AexeAno}});
}

std::shared_ptr<IDataSet> TConLeisAutorizativasDAOClass::getLOAProjetosAtividades(int AexeAno,
                                                                                   int) {
    return Open(Connection(),
                "SELECT DISTINCT TD.DES_FUNCAO, TD.DES_SUBFUNCAO, TD.ID_ACAO, TD.AC_CODIGO,"
                " IIF(LEFT(TD.DES_PROJAT, 1) = '1', TD.DES_PROJAT || ' - ' || TP.PRJ_DESCRICAO,"
                " NULL) DESCRICAO_PROJETOS,"
                " IIF(LEFT(TD.DES_PROJAT, 1) = '2', TD.DES_PROJAT || ' - ' || TP.PRJ_DESCRICAO,"
                " NULL) DESCRICAO_ATIVIDADES,"
                " COALESCE(PP.NATUREZA_POLITICA,3) AS NATUREZA_POLITICA"
                " FROM TBO_DESPESA TD"
                " JOIN PPA_ACOES PP ON TD.ID_ACAO = PP.ID"
                " JOIN TBO_PROJAT TP ON TP.ID = PP.ID_PROJAT"
                " WHERE TD.ID_REMESSA IS NULL AND TD.DATA_INATIVACAO IS NULL"
                " AND TD.EXE_ANO = :EXE_ANO",
                {{"EXE_ANO", AexeAno}});
}

std::shared_ptr<IDataSet> TConLeisAutorizativasDAOClass::getLOATemasTranversais(int AexeAno, int,
                                                                                 int AIdAcao) {
    return Open(Connection(),
                "SELECT DISTINCT TPPI.MARCADOR"
                " FROM TBO_DESPESA TD"
                " JOIN PPA_ACOES PP ON TD.ID_ACAO = PP.ID"
                " JOIN PPA_ACOES_MARCADOR PAM ON PAM.ID_ACAO = PP.ID"
                " JOIN TI_PLANO_PRIMEIRA_INFANCIA TPPI ON TPPI.ID = PAM.ID_MARCADOR"
                " WHERE TD.ID_REMESSA IS NULL AND TD.DATA_INATIVACAO IS NULL"
                " AND TD.EXE_ANO = :EXE_ANO AND TD.ID_ACAO = :ID_ACAO",
                {{"EXE_ANO", AexeAno}, {"ID_ACAO", AIdAcao}});
}

std::shared_ptr<IDataSet> TConLeisAutorizativasDAOClass::getLOAUnidadesOrcamentarias(int AexeAno,
                                                                                      int) {
    return Open(
        Connection(),
        "WITH TEMP AS ("
        " SELECT ENT.ENT_CODIGO, TOS.IDENTIFICADOR_LRF"
        " FROM CON_ENTIDADE ENT"
        " JOIN TI_ORGAO_SICOM TOS ON ENT.ENT_ORGAO_SICOM = TOS.CODIGO"
        " WHERE NOT EXISTS (SELECT 1 FROM TBO_DESPESA D"
        " WHERE D.ENT_CODIGO = ENT.ENT_CODIGO AND D.EXE_ANO = :EXE_ANO)"
        " AND EXISTS(SELECT FIRST 1 1 FROM TBO_RECEITA R"
        " WHERE R.EXE_ANO = :EXE_ANO AND R.ENT_CODIGO = ENT.ENT_CODIGO))"
        " SELECT DISTINCT D.DES_ORGAO || D.DES_UNIDADE ORG_UNIDADE, OG.ORG_DESCRICAO,"
        " TOS.IDENTIFICADOR_LRF"
        " FROM TBO_DESPESA D"
        " JOIN TBO_ORGAO OG ON D.ID_ORGAO = OG.ID"
        " JOIN CON_ENTIDADE ENT ON D.ENT_CODIGO = ENT.ENT_CODIGO"
        " JOIN TI_ORGAO_SICOM TOS ON ENT.ENT_ORGAO_SICOM = TOS.CODIGO"
        " WHERE D.ID_REMESSA IS NULL AND D.EXE_ANO = :EXE_ANO"
        " UNION ALL"
        " SELECT ORG_ORGAO || ORG_UNIDADE AS ORG_UNIDADE,"
        " SUBSTRING(ORG_DESCRICAO FROM 6) ORG_DESCRICAO, IDENTIFICADOR_LRF"
        " FROM (SELECT MIN(OG.ORG_ORGAO) ORG_ORGAO, MIN(OG.ORG_UNIDADE) ORG_UNIDADE,"
        " MIN(OG.ORG_ORGAO ||OG.ORG_UNIDADE || OG.ORG_DESCRICAO) ORG_DESCRICAO,"
        " T.IDENTIFICADOR_LRF"
        " FROM TEMP T"
        " JOIN TBO_ORGAO OG ON OG.ENT_CODIGO = T.ENT_CODIGO"
        " WHERE OG.ORG_UNIDADE <> '000' AND OG.EXE_ANO = :EXE_ANO"
        " GROUP BY T.IDENTIFICADOR_LRF)"
        " ORDER BY 1",
        {{"EXE_ANO", AexeAno}});
}

void TConLeisAutorizativasDAOClass::setIdRemessa(int AIdRemessa, int AexeAno, int) {
    const std::vector<TFieldValue> values = {TFieldValue(AIdRemessa), TFieldValue(AexeAno)};
    for (const char* statement :
         {"UPDATE TBO_RECEITA R SET R.ID_REMESSA = ? WHERE R.EXE_ANO = ? AND R.ID_REMESSA IS NULL",
          "UPDATE TBO_DESPESA D SET D.ID_REMESSA = ? WHERE D.EXE_ANO = ? AND D.ID_REMESSA IS NULL",
          "UPDATE CON_NCRECEITAS D SET D.ID_REMESSA = ?"
          " WHERE D.ANO = ? AND D.ID_REMESSA IS NULL AND D.MES=99",
          "UPDATE CON_NCDESPESAS D SET D.ID_REMESSA = ?"
          " WHERE D.ANO = ? AND D.ID_REMESSA IS NULL AND D.MES=99",
          "UPDATE PPA_AUDIENCIAS PPA SET PPA.ID_REMESSA = ?"
          " WHERE PPA.EXE_ANO = ? AND PPA.ID_REMESSA IS NULL AND PPA.ID_MODULO = 3",
          "UPDATE CON_LEIS_AUTORIZATIVAS D SET D.ID_REMESSA = ?"
          " WHERE D.LEI_ANO = ? AND D.LEI_NATUREZA = 5 AND D.LEI_MODULO = 3"
          " AND D.ID_REMESSA IS NULL"})
        Connection().ExecuteSql(statement, values);
}
