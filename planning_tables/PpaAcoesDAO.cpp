#include "planning_tables/PpaAcoesDAO.hpp"

#include <stdexcept>
#include <string>

template class TBaseDAO<TPpaAcoesModelClass, TPpaAcoesArrayListClass>;

namespace PpaAcoesDAODetail {

// The four yearly values and the four yearly targets of an action, nulls as 0.
const std::string kValores =
    "(COALESCE(PP.AC_VALOR1, 0) + COALESCE(PP.AC_VALOR2, 0) + COALESCE(PP.AC_VALOR3, 0)"
    " + COALESCE(PP.AC_VALOR4, 0))";
const std::string kMetas =
    "(COALESCE(PP.AC_MET1, 0) + COALESCE(PP.AC_MET2, 0) + COALESCE(PP.AC_MET3, 0)"
    " + COALESCE(PP.AC_MET4, 0))";
const std::string kTipo = "COALESCE(PP.STATUS_ALTERACAO, 0)";
const std::string kUnsent = " PP.EXE_ANO = :EXE_ANO AND PP.ID_REMESSA IS NULL";
const std::string kPrograma =
    " FROM PPA_ACOES PP JOIN TBO_PROGRAMA TP ON PP.PRO_CODIGO = TP.PRO_CODIGO"
    " AND PP.EXE_ANO = TP.EXE_ANO";
const std::string kFontes =
    " CASE WHEN TP.GRP_SEGURIDADE IN (2, 3) THEN 'S' ELSE 'N' END AS FISCAL,"
    " CASE WHEN TP.GRP_SEGURIDADE IN (1, 3) THEN 'S' ELSE 'N' END AS SOCIAL";
const std::string kUnidade =
    " JOIN PPA_PRODUTO PROD ON PROD.ID = PP.ID_PRODUTO"
    " JOIN TI_UNIDADE_MEDIDA TI ON TI.UNMED_CODIGO = PROD.PROD_UNIDADE";
const std::string kClassificacao =
    " JOIN TBO_PROJAT PJ ON PP.ID_PROJAT = PJ.ID"
    " JOIN TBO_FUNCAO TF ON PP.FUN_CODIGO = TF.FUN_CODIGO"
    " JOIN TBO_SUBFUNCAO SF ON PP.SUB_CODIGO = SF.SUB_CODIGO"
    " JOIN PPA_PRODUTO PROD ON PROD.ID = PP.ID_PRODUTO"
    " JOIN CON_ENTIDADE ENT ON PP.ENT_CODIGO = ENT.ENT_CODIGO"
    " JOIN TI_ORGAO_SICOM TOS ON TOS.CODIGO = ENT.ENT_ORGAO_SICOM";
// For 2025 only the fourth year counts.
const std::string kQuarto2025 = " AND (:EXE_ANO <> 2025 OR COALESCE(PP.AC_VALOR4, 0) > 0.00)";
const std::string kInicial =
    "CASE WHEN PP.EXE_ANO = 2025 THEN COALESCE(PP.AC_MET4, 0) ELSE COALESCE(PP.AC_MET1, 0) END";
const std::string kFinal =
    "CASE WHEN PP.EXE_ANO = 2025 THEN COALESCE(PP.AC_MET4, 0) ELSE " + kMetas + " END";

// The years of the plan the exercise's openings span, with their index from the plan's first
// year (that of the exercise's first opening row).
const std::string kAnosPPA =
    "TMP AS (SELECT E.EXE_ANO AS ANO_PPA, E.EXE_ANO - (SELECT FIRST 1 A1.AB_INICIO"
    " FROM PPA_ABERTURA A1 WHERE A1.EXE_ANO = :EXE_ANO ORDER BY A1.CODIGO) AS ID_CONTROLE_ANO"
    " FROM CON_EXERCICIO E WHERE EXISTS (SELECT 1 FROM PPA_ABERTURA A WHERE A.EXE_ANO = :EXE_ANO"
    " AND E.EXE_ANO BETWEEN A.AB_INICIO AND A.AB_FIM))";
const std::string kAnualAcao =
    " COALESCE(PP.AC_VALOR1, 0) AS AC_VALOR1, COALESCE(PP.AC_VALOR2, 0) AS AC_VALOR2,"
    " COALESCE(PP.AC_VALOR3, 0) AS AC_VALOR3, COALESCE(PP.AC_VALOR4, 0) AS AC_VALOR4,"
    " COALESCE(PP.AC_MET1, 0) AS AC_MET1, COALESCE(PP.AC_MET2, 0) AS AC_MET2,"
    " COALESCE(PP.AC_MET3, 0) AS AC_MET3, COALESCE(PP.AC_MET4, 0) AS AC_MET4";
const std::string kDoAno =
    " CASE T.ID_CONTROLE_ANO WHEN 0 THEN A.AC_MET1 WHEN 1 THEN A.AC_MET2 WHEN 2 THEN A.AC_MET3"
    " WHEN 3 THEN A.AC_MET4 ELSE 0 END AS AC_META,"
    " CASE T.ID_CONTROLE_ANO WHEN 0 THEN A.AC_VALOR1 WHEN 1 THEN A.AC_VALOR2 WHEN 2 THEN"
    " A.AC_VALOR3 WHEN 3 THEN A.AC_VALOR4 ELSE 0 END AS AC_VALOR";

}  // namespace PpaAcoesDAODetail

std::shared_ptr<IDataSet> TPpaAcoesDAOClass::Open(const std::string& ASql, int AexeAno, int AKey) {
    auto rows = Connection().GetDataSet(ASql, false);
    rows->addParameter("EXE_ANO", TFieldValue(AexeAno));
    rows->addParameter("CHAVE", TFieldValue(AKey));
    rows->open();
    return rows;
}

std::shared_ptr<IDataSet> TPpaAcoesDAOClass::getPPAPrograma(int AexeAno, int) {
    using namespace PpaAcoesDAODetail;
    return Open(
        "SELECT T.PRO_PROGRAMA AS CODIGOPROGRAMA, T.PRO_DESCRICAO AS DESCRICAOPROGRAMA,"
        " T.PRO_OBJETIVO AS DESCRICAOOBJETIVO, SUM(T.VALOR_TOTAL) AS VALORGLOBALPROGRAMA,"
        " MAX(T.FISCAL) AS INDICATIVOFONTEFISCAL, MAX(T.SOCIAL) AS INDICATIVOFONTESOCIAL"
        " FROM (SELECT TP.PRO_PROGRAMA, TP.PRO_DESCRICAO, TP.PRO_OBJETIVO, " +
            kValores + " AS VALOR_TOTAL," + kFontes + kPrograma + " WHERE" + kUnsent + " AND " +
            kValores + " > 0.00" + kQuarto2025 +
            ") T GROUP BY T.PRO_PROGRAMA, T.PRO_DESCRICAO, T.PRO_OBJETIVO",
        AexeAno);
}

std::shared_ptr<IDataSet> TPpaAcoesDAOClass::getPPAProgramaAcoes(int AexeAno, int,
                                                                 int AprogramaID) {
    using namespace PpaAcoesDAODetail;
    return Open(
        "SELECT T.ID_ACAO, T.CODIGOACAO, T.IDENTIFICADOR_LRF, T.DESCRICAOACAO, T.INICIATIVA,"
        " T.OBJETIVO, T.PRODUTO, T.FUNCAO, T.SUBFUNCAO, T.TIPO_ACAO, T.NATUREZAPOLITICA,"
        " SUM(T.VALOR) AS VALORGLOBALACAO FROM (SELECT PP.ID AS ID_ACAO, PP.AC_CODIGO AS"
        " CODIGOACAO, TOS.IDENTIFICADOR_LRF, TP.PRO_DESCRICAO AS DESCRICAOACAO,"
        " PJ.PRJ_DESCRICAO AS INICIATIVA, PJ.PRJ_OBJETIVO AS OBJETIVO, PROD.PROD_DESCRICAO AS"
        " PRODUTO, TF.FUN_FUNCAO AS FUNCAO, SF.SUB_SUBFUNCAO AS SUBFUNCAO, PP.TIPO_ACAO,"
        " COALESCE(PP.NATUREZA_POLITICA, 3) AS NATUREZAPOLITICA, " +
            kValores + " AS VALOR, COALESCE(PP.AC_VALOR4, 0) AS VALOR4" + kPrograma +
            kClassificacao + " WHERE" + kUnsent +
            " AND CAST(TP.PRO_PROGRAMA AS INTEGER) = :CHAVE) T"
            " GROUP BY T.ID_ACAO, T.CODIGOACAO, T.IDENTIFICADOR_LRF, T.DESCRICAOACAO,"
            " T.INICIATIVA, T.OBJETIVO, T.PRODUTO, T.FUNCAO, T.SUBFUNCAO, T.TIPO_ACAO,"
            " T.NATUREZAPOLITICA HAVING SUM(T.VALOR) > 0.00"
            " AND (:EXE_ANO <> 2025 OR SUM(T.VALOR4) > 0.00)",
        AexeAno, AprogramaID);
}

std::shared_ptr<IDataSet> TPpaAcoesDAOClass::getPPATemasTransversais(int AexeAno, int, int,
                                                                     int AAcaoID) {
    using namespace PpaAcoesDAODetail;
    return Open(
        "SELECT PPI.MARCADOR FROM PPA_ACOES PP"
        " JOIN PPA_ACOES_MARCADOR PAM ON PAM.ID_ACAO = PP.ID"
        " JOIN TI_PLANO_PRIMEIRA_INFANCIA PPI ON PAM.ID_MARCADOR = PPI.ID"
        " WHERE" +
            kUnsent + " AND PP.ID = :CHAVE",
        AexeAno, AAcaoID);
}

std::shared_ptr<IDataSet> TPpaAcoesDAOClass::getPPAProgramaAcoesMetas(int AexeAno, int, int,
                                                                      int AAcaoID) {
    using namespace PpaAcoesDAODetail;
    return Open(
        "SELECT T.DESCRICAOUNIDADEMEDIDA, T.DESCRICAOMETA, T.TIPO_META, SUM(T.INICIAL) AS"
        " VALOR_INICIAL, SUM(T.FINAL) AS VALOR_FINAL, 'N' AS META_CUMULATIVA FROM (SELECT"
        " SUBSTRING(TI.UNMED_DESCRICAO FROM 1 FOR 100) AS DESCRICAOUNIDADEMEDIDA,"
        " PROD.PROD_DESCRICAO AS DESCRICAOMETA, PP.TIPO_META, " +
            kInicial + " AS INICIAL, " + kFinal + " AS FINAL, " + kMetas +
            " AS METAS, COALESCE(PP.AC_MET4, 0) AS META4" + kPrograma + kUnidade + " WHERE" +
            kUnsent +
            " AND PP.ID = :CHAVE) T GROUP BY T.DESCRICAOUNIDADEMEDIDA, T.DESCRICAOMETA,"
            " T.TIPO_META HAVING SUM(T.METAS) > 0.00"
            " AND (:EXE_ANO <> 2025 OR SUM(T.META4) > 0.00)",
        AexeAno, AAcaoID);
}

std::shared_ptr<IDataSet> TPpaAcoesDAOClass::getPPAPeriodosAcoesMetas(int AexeAno, int, int,
                                                                      int AAcaoID) {
    using namespace PpaAcoesDAODetail;
    return Open("WITH " + kAnosPPA + ", ACAO AS (SELECT PP.AC_CODIGO, PP.EXE_ANO," + kAnualAcao +
                    " FROM PPA_ACOES PP WHERE" + kUnsent + " AND PP.ID = :CHAVE AND " + kValores +
                    " > 0.00" + kQuarto2025 + ") SELECT A.AC_CODIGO, T.ANO_PPA," + kDoAno +
                    " FROM TMP T CROSS JOIN ACAO A ORDER BY T.ANO_PPA",
                AexeAno, AAcaoID);
}

std::shared_ptr<IDataSet> TPpaAcoesDAOClass::getPPAAlteracaoPrograma(int AexeAno, int) {
    using namespace PpaAcoesDAODetail;
    return Open(
        "SELECT T.TIPOATUALIZACAO, T.PRO_PROGRAMA AS CODIGOPROGRAMA, T.PRO_DESCRICAO AS"
        " DESCRICAOPROGRAMA, T.PRO_OBJETIVO AS DESCRICAOOBJETIVO, SUM(T.VALOR_TOTAL) AS"
        " VALORGLOBALPROGRAMA, MAX(T.FISCAL) AS INDICATIVOFONTEFISCAL, MAX(T.SOCIAL) AS"
        " INDICATIVOFONTESOCIAL FROM (SELECT " +
            kTipo + " AS TIPOATUALIZACAO, TP.PRO_PROGRAMA, TP.PRO_DESCRICAO, TP.PRO_OBJETIVO, " +
            kValores + " AS VALOR_TOTAL," + kFontes + kPrograma + " WHERE" + kUnsent + " AND " +
            kTipo +
            " > 0 AND NOT EXISTS (SELECT 1 FROM PPA_ACOES PP1 WHERE PP1.PRO_CODIGO ="
            " PP.PRO_CODIGO AND PP1.EXE_ANO = PP.EXE_ANO AND PP1.ID_REMESSA > 0)) T"
            " GROUP BY T.TIPOATUALIZACAO, T.PRO_PROGRAMA, T.PRO_DESCRICAO, T.PRO_OBJETIVO",
        AexeAno);
}

std::shared_ptr<IDataSet> TPpaAcoesDAOClass::getPPAAlteracaoProgramaAcoes(int AexeAno, int) {
    using namespace PpaAcoesDAODetail;
    return Open(
        "SELECT T.TIPOATUALIZACAO, T.TIPO_ACAO, T.CODIGOACAO, T.PRO_PROGRAMA, T.FUNCAO,"
        " T.SUBFUNCAO, T.DESCRICAOACAO, T.INICIATIVA, T.OBJETIVO, T.PRODUTO, T.NATUREZAPOLITICA,"
        " T.IDENTIFICADOR_LRF, SUM(T.VALOR) AS VALORGLOBALACAO FROM (SELECT " +
            kTipo +
            " AS TIPOATUALIZACAO, PP.TIPO_ACAO, PP.AC_CODIGO AS CODIGOACAO, TP.PRO_PROGRAMA,"
            " TF.FUN_FUNCAO AS FUNCAO, SF.SUB_SUBFUNCAO AS SUBFUNCAO,"
            " SUBSTRING(TP.PRO_DESCRICAO FROM 1 FOR 255) AS DESCRICAOACAO,"
            " SUBSTRING(PJ.PRJ_DESCRICAO FROM 1 FOR 255) AS INICIATIVA,"
            " SUBSTRING(PJ.PRJ_OBJETIVO FROM 1 FOR 255) AS OBJETIVO,"
            " SUBSTRING(PROD.PROD_DESCRICAO FROM 1 FOR 255) AS PRODUTO,"
            " COALESCE(PP.NATUREZA_POLITICA, 3) AS NATUREZAPOLITICA, TOS.IDENTIFICADOR_LRF, " +
            kValores + " AS VALOR" + kPrograma + kClassificacao + " WHERE" + kUnsent +
            ") T GROUP BY T.TIPOATUALIZACAO, T.TIPO_ACAO, T.CODIGOACAO, T.PRO_PROGRAMA,"
            " T.FUNCAO, T.SUBFUNCAO, T.DESCRICAOACAO, T.INICIATIVA, T.OBJETIVO, T.PRODUTO,"
            " T.NATUREZAPOLITICA, T.IDENTIFICADOR_LRF",
        AexeAno);
}

std::shared_ptr<IDataSet> TPpaAcoesDAOClass::getPPAAlteracaoTemasTransversais(int AexeAno, int) {
    using namespace PpaAcoesDAODetail;
    return Open("SELECT DISTINCT " + kTipo +
                    " AS TIPOATUALIZACAO, PP.AC_CODIGO AS CODIGOACAO, PPI.MARCADOR"
                    " FROM PPA_ACOES PP JOIN PPA_ACOES_MARCADOR PAM ON PAM.ID_ACAO = PP.ID"
                    " JOIN TI_PLANO_PRIMEIRA_INFANCIA PPI ON PAM.ID_MARCADOR = PPI.ID WHERE" +
                    kUnsent,
                AexeAno);
}

std::shared_ptr<IDataSet> TPpaAcoesDAOClass::getPPAAlteracaoProgramaAcoesMetas(int AexeAno, int) {
    using namespace PpaAcoesDAODetail;
    return Open(
        "SELECT T.TIPOATUALIZACAO, T.CODIGOACAO, T.DESCRICAOUNIDADEMEDIDA, T.DESCRICAOMETA,"
        " T.TIPO_META, SUM(T.INICIAL) AS VALOR_INICIAL, SUM(T.FINAL) AS VALOR_FINAL,"
        " 'N' AS META_CUMULATIVA FROM (SELECT " +
            kTipo +
            " AS TIPOATUALIZACAO, PP.AC_CODIGO AS CODIGOACAO,"
            " SUBSTRING(TI.UNMED_DESCRICAO FROM 1 FOR 100) AS DESCRICAOUNIDADEMEDIDA,"
            " PROD.PROD_DESCRICAO AS DESCRICAOMETA, PP.TIPO_META, " +
            kInicial + " AS INICIAL, " + kFinal + " AS FINAL, " + kMetas +
            " AS METAS, COALESCE(PP.AC_MET4, 0) AS META4" + kPrograma + kUnidade + " WHERE" +
            kUnsent +
            ") T GROUP BY T.TIPOATUALIZACAO, T.CODIGOACAO, T.DESCRICAOUNIDADEMEDIDA,"
            " T.DESCRICAOMETA, T.TIPO_META HAVING SUM(T.METAS) > 0.00"
            " AND (:EXE_ANO <> 2025 OR SUM(T.META4) > 0.00)",
        AexeAno);
}

std::shared_ptr<IDataSet> TPpaAcoesDAOClass::getPPAAlteracaoMetasPeriodoAcao(int AexeAno, int) {
    using namespace PpaAcoesDAODetail;
    return Open("WITH " + kAnosPPA + ", ACAO AS (SELECT PP.AC_CODIGO, PP.EXE_ANO," + kAnualAcao +
                    ", SUBSTRING(TI.UNMED_DESCRICAO FROM 1 FOR 100) AS DESCRICAOUNIDADEMEDIDA, " +
                    kTipo + " AS TIPOATUALIZACAO FROM PPA_ACOES PP" + kUnidade + " WHERE" +
                    kUnsent + " AND " + kValores +
                    " > 0.00) SELECT A.AC_CODIGO, T.ANO_PPA, A.TIPOATUALIZACAO,"
                    " A.DESCRICAOUNIDADEMEDIDA," +
                    kDoAno + " FROM TMP T CROSS JOIN ACAO A ORDER BY A.AC_CODIGO, T.ANO_PPA",
                AexeAno);
}

void TPpaAcoesDAOClass::Stamp(int AIdRemessa, int AexeAno, const char* ALaws) {
    const std::vector<TFieldValue> values = {TFieldValue(AIdRemessa), TFieldValue(AexeAno)};
    Connection().ExecuteSql(
        "UPDATE PPA_ABERTURA SET ID_REMESSA = ? WHERE EXE_ANO = ?"
        " AND ID_REMESSA IS NULL AND ATIVO = 'S'",
        values);
    Connection().ExecuteSql(
        "UPDATE PPA_AUDIENCIAS SET ID_REMESSA = ? WHERE EXE_ANO = ?"
        " AND ID_REMESSA IS NULL AND ID_MODULO = 1",
        values);
    Connection().ExecuteSql(
        "UPDATE TBO_PROGRAMA SET ID_REMESSA = ? WHERE EXE_ANO = ? AND ID_REMESSA IS NULL", values);
    Connection().ExecuteSql(
        "UPDATE PPA_ACOES SET ID_REMESSA = ? WHERE EXE_ANO = ? AND ID_REMESSA IS NULL", values);
    Connection().ExecuteSql(std::string("UPDATE LEI SET ID_REMESSA = ? WHERE LEI_ANO <= ?"
                                        " AND ID_REMESSA IS NULL AND LEI_NATUREZA IN ") +
                                ALaws,
                            values);
}

void TPpaAcoesDAOClass::setIdRemessa(int AIdRemessa, int AexeAno, int) {
    Stamp(AIdRemessa, AexeAno, "(7)");
}

void TPpaAcoesDAOClass::setIdRemessaAlteracao(int AIdRemessa, int AexeAno, int) {
    Stamp(AIdRemessa, AexeAno, "(14, 15)");
}
