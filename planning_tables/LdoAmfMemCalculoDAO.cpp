#include "planning_tables/LdoAmfMemCalculoDAO.hpp"

#include <stdexcept>
#include <string>

template class TBaseDAO<TLdoAmfMemCalculoModelClass, TLdoAmfMemCalculoArrayListClass>;

namespace {

// The four yearly values of an action, nulls as 0.
const std::string kActionValues =
    "(COALESCE(PP.AC_VALOR1, 0) + COALESCE(PP.AC_VALOR2, 0) + COALESCE(PP.AC_VALOR3, 0) +"
    " COALESCE(PP.AC_VALOR4, 0))";

// The sales of assets (or the use of their proceeds) of the codes ACodes: one select per year
// column (ANO1 two years before the exercise, ANO2 three, ANO3 four), without the zero values,
// summed per code and year over every entity.
std::string AssetSales(const std::string& ACodes, const std::string& AValue) {
    std::string unionText;
    const char* columns[] = {"L.ANO1", "L.ANO2", "L.ANO3"};
    for (int i = 0; i < 3; ++i) {
        if (i > 0)
            unionText += " UNION ALL ";
        unionText += "SELECT AA.CODIGO, AA.EXE_ANO - " + std::to_string(i + 2) +
                     " AS EXE_ANO, TRIM(AA.DESCRICAO) DESCRICAO, " + columns[i] + " " + AValue +
                     " FROM TI_ALIENACAO_ATIVOS AA"
                     " JOIN LDO_ALIENACAO_ATIVOS L"
                     " ON (AA.CODIGO = L.CODIGO AND L.EXE_ANO = AA.EXE_ANO)"
                     " WHERE AA.CODIGO IN (" + ACodes + ") AND AA.EXE_ANO = :EXE_ANO"
                     " AND COALESCE(" + columns[i] + ", 0) <> 0";
    }
    return "SELECT X.CODIGO, X.EXE_ANO, X.DESCRICAO, SUM(X." + AValue + ") " + AValue +
           " FROM (" + unionText + " ORDER BY 1) X GROUP BY X.CODIGO, X.EXE_ANO, X.DESCRICAO";
}

}  // namespace

std::shared_ptr<IDataSet> TLdoAmfMemCalculoDAOClass::OpenForYear(const std::string& ASql,
                                                                 int AexeAno) {
    auto rows = Connection().GetDataSet(ASql, false);
    rows->addParameter("EXE_ANO", TFieldValue(AexeAno)).open();
    return rows;
}

std::shared_ptr<IDataSet> TLdoAmfMemCalculoDAOClass::getLDOAcoes(int AexeAno, int) {
    return OpenForYear(
        "SELECT PP.ID ID_ACAO, PP.AC_CODIGO CODIGOACAO, PJ.PRJ_DESCRICAO, TF.FUN_FUNCAO,"
        " SF.SUB_SUBFUNCAO, PP.TIPO_ACAO"
        " FROM PPA_ACOES PP"
        " JOIN TBO_PROGRAMA TP ON (PP.PRO_CODIGO = TP.PRO_CODIGO AND PP.EXE_ANO = TP.EXE_ANO)"
        " JOIN TBO_PROJAT PJ ON (PP.ID_PROJAT = PJ.ID)"
        " JOIN TBO_FUNCAO TF ON (PP.FUN_CODIGO = TF.FUN_CODIGO)"
        " JOIN TBO_SUBFUNCAO SF ON (PP.SUB_CODIGO = SF.SUB_CODIGO)"
        " WHERE PP.ID_REMESSA_LDO IS NULL AND PP.EXE_ANO = :EXE_ANO"
        " GROUP BY PP.ID, PP.AC_CODIGO, PJ.PRJ_DESCRICAO, TF.FUN_FUNCAO, SF.SUB_SUBFUNCAO,"
        " PP.TIPO_ACAO"
        " HAVING SUM(" + kActionValues + ") > 0.00" +
            (AexeAno == 2025 ? " AND COALESCE(SUM(PP.AC_VALOR4), 0) > 0.00" : ""),
        AexeAno);
}

std::shared_ptr<IDataSet> TLdoAmfMemCalculoDAOClass::getLDOMetaPrioridade(int AexeAno, int,
                                                                          int AAcaoID, int) {
    const auto column = [](const char* APrefix) {
        const std::string p(APrefix);
        return "CASE TMP.ID_CONTROLE_ANO WHEN 0 THEN PP." + p + "1 WHEN 1 THEN PP." + p +
               "2 WHEN 2 THEN PP." + p + "3 WHEN 3 THEN PP." + p + "4 ELSE 0 END";
    };
    auto rows = Connection().GetDataSet(
        "WITH TMP AS ("
        " SELECT E.EXE_ANO ANO_PPA, E.EXE_ANO - (SELECT FIRST 1 A1.AB_INICIO"
        " FROM PPA_ABERTURA A1 WHERE A1.EXE_ANO = :EXE_ANO) ID_CONTROLE_ANO"
        " FROM CON_EXERCICIO E"
        " WHERE EXISTS (SELECT 1 FROM PPA_ABERTURA A WHERE A.EXE_ANO = :EXE_ANO"
        " AND E.EXE_ANO BETWEEN A.AB_INICIO AND A.AB_FIM)),"
        " PP AS ("
        " SELECT PP.AC_CODIGO, COALESCE(PP.AC_VALOR1, 0) AC_VALOR1,"
        " COALESCE(PP.AC_VALOR2, 0) AC_VALOR2, COALESCE(PP.AC_VALOR3, 0) AC_VALOR3,"
        " COALESCE(PP.AC_VALOR4, 0) AC_VALOR4, COALESCE(PP.AC_MET1, 0) AC_MET1,"
        " COALESCE(PP.AC_MET2, 0) AC_MET2, COALESCE(PP.AC_MET3, 0) AC_MET3,"
        " COALESCE(PP.AC_MET4, 0) AC_MET4, TI.UNMED_DESCRICAO"
        " FROM PPA_ACOES PP"
        " LEFT JOIN PPA_PRODUTO PROD ON (PROD.ID = PP.ID_PRODUTO)"
        " LEFT JOIN TI_UNIDADE_MEDIDA TI ON (TI.UNMED_CODIGO = PROD.PROD_UNIDADE)"
        " WHERE PP.ID = :ID AND PP.EXE_ANO = :EXE_ANO AND PP.ID_REMESSA_LDO IS NULL"
        " AND " + kActionValues + " > 0.00" +
            (AexeAno == 2025 ? " AND COALESCE(PP.AC_VALOR4, 0) > 0.00" : "") +
            ")"
            " SELECT PP.AC_CODIGO, TMP.ANO_PPA, PP.UNMED_DESCRICAO, " +
            column("AC_MET") + " AC_META, " + column("AC_VALOR") +
            " AC_VALOR"
            " FROM TMP, PP WHERE TMP.ANO_PPA = :EXE_ANO",
        false);
    rows->addParameter("EXE_ANO", TFieldValue(AexeAno))
        .addParameter("ID", TFieldValue(AAcaoID))
        .open();
    return rows;
}

std::shared_ptr<IDataSet> TLdoAmfMemCalculoDAOClass::getLDOMetaFiscal(int AexeAno, int) {
    return OpenForYear(
        "SELECT SP.TIPO_META, SP.ANO_META, SP.VL_META_FISCAL, SP.VL_CONSTANTE, SP.VL_REALIZADO"
        " FROM SP_LDO_META_FISCAL(:EXE_ANO, (SELECT RETORNO FROM SP_STRING_ENTIDADES)) SP"
        " WHERE COALESCE(SP.VL_META_FISCAL, 0) <> 0.00"
        " ORDER BY SP.ANO_META, SP.TIPO_META",
        AexeAno);
}

std::shared_ptr<IDataSet> TLdoAmfMemCalculoDAOClass::getLDOAlienacaoAtivo(int AexeAno, int) {
    return OpenForYear(AssetSales("2, 3, 4, 5", "VALOR_ALIENACAO"), AexeAno);
}

std::shared_ptr<IDataSet> TLdoAmfMemCalculoDAOClass::getLDOAplicacaoAlienacaoAtivo(int AexeAno,
                                                                                   int) {
    return OpenForYear(AssetSales("8,9,10,12,13", "VALOR_APLICACAO"), AexeAno);
}

std::shared_ptr<IDataSet> TLdoAmfMemCalculoDAOClass::getLDOPassivoContingente(int AexeAno, int) {
    return OpenForYear(
        "SELECT LRF.TIPO_PASSIVO_CONTINGENTE, MAX(LRF.RISCO) RISCO,"
        " COALESCE(SUM(LRF.VALOR), 0) VALOR"
        " FROM LDO_RISCO_FISCAL LRF"
        " WHERE LRF.ID_REMESSA IS NULL AND LRF.EXE_ANO = :EXE_ANO"
        " GROUP BY 1",
        AexeAno);
}

std::shared_ptr<IDataSet> TLdoAmfMemCalculoDAOClass::getLDORenunciaReceita(int AexeAno, int) {
    return OpenForYear(
        "SELECT LRR.REN_CODIGO, LRR.REN_SETOR, LRR.REN_PREV1"
        " FROM LDO_RENUNCIA_RECEITA LRR"
        " WHERE LRR.ID_REMESSA IS NULL AND LRR.EXE_ANO = :EXE_ANO",
        AexeAno);
}

std::shared_ptr<IDataSet> TLdoAmfMemCalculoDAOClass::getLDOCompensacaoRenunciaReceita(int AexeAno,
                                                                                      int) {
    return OpenForYear(
        "SELECT LRR.REN_CODIGO, LRR.REN_COMPENSACAO, LRR.REN_COMPENSADO1"
        " FROM LDO_RENUNCIA_RECEITA LRR"
        " WHERE LRR.ID_REMESSA IS NULL AND LRR.EXE_ANO = :EXE_ANO"
        " AND COALESCE(LRR.REN_COMPENSADO1, 0) > 0.00",
        AexeAno);
}

void TLdoAmfMemCalculoDAOClass::setIdRemessa(int AIdRemessa, int AIdLei,
                                             const std::vector<int>& AAcoes, int AexeAno, int) {
    for (const char* table : {"LDO_RECEITA", "LDO_DESPESA", "LDO_RISCO_FISCAL",
                              "LDO_ALIENACAO_ATIVOS", "LDO_AMF_MEM_CALCULO",
                              "LDO_RENUNCIA_RECEITA"})
        Connection().ExecuteSql(std::string("UPDATE ") + table +
                                    " P SET P.ID_REMESSA = ?"
                                    " WHERE P.EXE_ANO = ? AND P.ID_REMESSA IS NULL",
                                {TFieldValue(AIdRemessa), TFieldValue(AexeAno)});
    Connection().ExecuteSql(
        "UPDATE PPA_AUDIENCIAS PPA SET PPA.ID_REMESSA = ?"
        " WHERE PPA.ID_REMESSA IS NULL AND PPA.ID_MODULO = 2 AND PPA.EXE_ANO = ?",
        {TFieldValue(AIdRemessa), TFieldValue(AexeAno)});
    for (const int action : AAcoes)
        Connection().ExecuteSql(
            "UPDATE PPA_ACOES P SET P.ID_REMESSA_LDO = ?"
            " WHERE P.ID = ? AND P.EXE_ANO = ? AND P.ID_REMESSA_LDO IS NULL",
            {TFieldValue(AIdRemessa), TFieldValue(action), TFieldValue(AexeAno)});
    Connection().ExecuteSql(
        "UPDATE LEI PPA SET PPA.ID_REMESSA = ?"
        " WHERE PPA.ID_REMESSA IS NULL AND PPA.LEI_NATUREZA = 6 AND PPA.LEI_ANO <= ?"
        " AND PPA.ID = ?",
        {TFieldValue(AIdRemessa), TFieldValue(AexeAno), TFieldValue(AIdLei)});
}
