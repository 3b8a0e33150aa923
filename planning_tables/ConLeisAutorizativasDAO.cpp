#include "planning_tables/ConLeisAutorizativasDAO.hpp"

#include <stdexcept>

template class TBaseDAO<TConLeisAutorizativasModelClass, TConLeisAutorizativasArrayListClass>;

namespace ConLeisAutorizativasDAODetail {

std::shared_ptr<IDataSet> Open(IConnection& AConnection, const std::string& ASql,
                               std::initializer_list<std::pair<const char*, int>> AParams) {
    try {
        auto rows = AConnection.GetDataSet(ASql, false);
        for (const auto& [name, value] : AParams) rows->addParameter(name, TFieldValue(value));
        rows->open();
        return rows;
    } catch (const std::exception& e) {
        throw std::runtime_error(e.what());
    }
}

}  // namespace ConLeisAutorizativasDAODetail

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
