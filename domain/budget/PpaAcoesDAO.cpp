/*
 * Reads, saves and deletes rows of PPA_ACOES through the connection given to the DAO. Both lists
 * go through the same shared reader and differ only in their select; Scope supplies the exercise
 * and entity. A save settles entity and user first, then takes the numbering hold, then a code if
 * one is needed, and writes with a single insert-or-update whose returned row completes the
 * record. No transaction is opened here, so the one the hold lasts for is the caller's.
 */
#include "domain/budget/PpaAcoesDAO.hpp"

#include <stdexcept>
#include <string>

#include "domain/creditors/CreditorValues.hpp"
#include "domain/creditors/RegisterListRead.hpp"
#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace PpaAcoesDAODetail {

// Reads the one table without joins, so an action whose organ or programme row is missing still
// appears here, unlike in kClassified.
const char* const kStored =
    "SELECT P.AC_CODIGO, P.EXE_ANO, P.ENT_CODIGO, P.ORG_CODIGO, P.PRO_CODIGO, P.PRJ_CODIGO,"
    " P.PROD_CODIGO, P.FUN_CODIGO, P.SUB_CODIGO, P.UN_CODIGO, P.AC_SITUACAO,"
    " P.AC_QTDE_ANO_CURSO, P.AC_VALOR_ANO_CURSO, P.AC_VALOR1, P.AC_VALOR2, P.AC_VALOR3,"
    " P.AC_VALOR4, P.AC_MET1, P.AC_MET2, P.AC_MET3, P.AC_MET4, P.USUARIO, P.DATAMOD,"
    " P.AC_METATOTAL, P.AC_PREENCHERMETATOTAL, P.STATUS_ALTERACAO, P.CDEVENTOCONTABIL,"
    " P.NCLVR_LCTO, P.ID_ORGAO, P.ID_PROJAT, P.ID"
    " FROM PPA_ACOES P"
    " WHERE P.EXE_ANO = :EXE_ANO AND P.ENT_CODIGO = :ENT_CODIGO";

// The inner select joins and formats; the outer one picks the year's value, because it needs the
// alias AB_INICIO computed inside. With AB_INICIO 2022 and exercise 2024 the difference is 2, so
// VALOR_NO_ANO is AC_VALOR3; 2026 gives 4 and falls to 0. Without a PPA_ABERTURA row AB_INICIO is
// null, no WHEN matches and the value is 0 as well. FUN_CODREDUZIDO comes from a subselect, not a
// join: several matches give the lowest code instead of repeating the action, and none gives null
// without dropping it.
const char* const kClassified =
    "SELECT X.AC_CODIGO, X.EXE_ANO, X.ID, X.ID_ORGAO, X.ID_PROJAT, X.ENT_CODIGO, X.PRO_CODIGO,"
    " X.PROD_CODIGO, X.PRJ_CODIGO, X.FUN_CODIGO, X.UN_CODIGO, X.SUB_CODIGO, X.FUN_CODREDUZIDO,"
    " X.ORG_CODIGO, X.ORGAO_UNIDADE, X.PRJ_PROJAT, X.PRJ_DESCRICAO, X.CODIGO_FORMATADO,"
    " CAST(CASE X.EXE_ANO - X.AB_INICIO WHEN 0 THEN X.AC_VALOR1 WHEN 1 THEN X.AC_VALOR2"
    " WHEN 2 THEN X.AC_VALOR3 WHEN 3 THEN X.AC_VALOR4 ELSE 0 END AS NUMERIC(18,2)) VALOR_NO_ANO"
    " FROM (SELECT A.AC_CODIGO, A.EXE_ANO, A.ID, A.ID_ORGAO, A.PROD_CODIGO, A.ID_PROJAT,"
    " A.ENT_CODIGO, A.ORG_CODIGO, A.PRO_CODIGO, A.PRJ_CODIGO, A.FUN_CODIGO, A.UN_CODIGO,"
    " A.SUB_CODIGO,"
    " B.ORG_ORGAO || '.' || B.ORG_UNIDADE AS ORGAO_UNIDADE,"
    " F.PRJ_PROJAT, F.PRJ_DESCRICAO,"
    " (B.ORG_ORGAO || '.' || B.ORG_UNIDADE || ' - ' || C.FUN_FUNCAO || '.' || D.SUB_SUBFUNCAO"
    " || '.' || E.PRO_PROGRAMA || '.' || F.PRJ_PROJAT) AS CODIGO_FORMATADO,"
    " COALESCE(A.AC_VALOR_ANO_CURSO, 0) AC_VALOR_ANO_CURSO, COALESCE(A.AC_VALOR1, 0) AC_VALOR1,"
    " COALESCE(A.AC_VALOR2, 0) AC_VALOR2, COALESCE(A.AC_VALOR3, 0) AC_VALOR3,"
    " COALESCE(A.AC_VALOR4, 0) AC_VALOR4,"
    " (SELECT FIRST 1 PA.AB_INICIO FROM PPA_ABERTURA PA"
    "   WHERE PA.EXE_ANO = A.EXE_ANO AND PA.CODIGO = 1) AB_INICIO,"
    " (SELECT FIRST 1 FU.FUN_CODREDUZIDO FROM TBO_FUNCIONAL FU"
    "   WHERE FU.ENT_CODIGO = A.ENT_CODIGO AND FU.EXE_ANO = A.EXE_ANO"
    "     AND FU.FUN_FUNCAO = C.FUN_FUNCAO AND FU.FUNC_SUBFUNCAO = D.SUB_SUBFUNCAO"
    "     AND FU.FUNC_PROGRAMA = E.PRO_PROGRAMA AND FU.FUNC_PROJAT = F.PRJ_PROJAT"
    "   ORDER BY FU.FUN_CODREDUZIDO) FUN_CODREDUZIDO"
    " FROM PPA_ACOES A"
    " JOIN TBO_ORGAO B ON B.ORG_CODIGO = A.ORG_CODIGO AND B.ENT_CODIGO = A.ENT_CODIGO"
    "  AND B.EXE_ANO = A.EXE_ANO"
    " JOIN TBO_FUNCAO C ON C.FUN_CODIGO = A.FUN_CODIGO"
    " JOIN TBO_SUBFUNCAO D ON D.SUB_CODIGO = A.SUB_CODIGO"
    " JOIN TBO_PROGRAMA E ON E.PRO_CODIGO = A.PRO_CODIGO AND E.EXE_ANO = A.EXE_ANO"
    " JOIN TBO_PROJAT F ON F.PRJ_CODIGO = A.PRJ_CODIGO AND F.EXE_ANO = A.EXE_ANO"
    " JOIN CON_ENTIDADE ET ON ET.ENT_CODIGO = A.ENT_CODIGO"
    " WHERE A.EXE_ANO = :EXE_ANO AND A.ENT_CODIGO = :ENT_CODIGO) X";

// ORG_ORGAO and ORG_UNIDADE are the codes of the organ/unit row the action names, which the
// additional-information lookup joins on.
const char* const kColumns =
    " (AC_CODIGO, EXE_ANO, ENT_CODIGO, ORG_CODIGO, PRO_CODIGO, PRJ_CODIGO, PROD_CODIGO,"
    " FUN_CODIGO, SUB_CODIGO, UN_CODIGO, AC_SITUACAO, AC_QTDE_ANO_CURSO, AC_VALOR_ANO_CURSO,"
    " AC_VALOR1, AC_VALOR2, AC_VALOR3, AC_VALOR4, AC_MET1, AC_MET2, AC_MET3, AC_MET4, USUARIO,"
    " DATAMOD, AC_METATOTAL, AC_PREENCHERMETATOTAL, STATUS_ALTERACAO, ID_ORGAO, ID_PROJAT,"
    " ORG_ORGAO, ORG_UNIDADE)"
    " VALUES (:AC_CODIGO, :EXE_ANO, :ENT_CODIGO, :ORG_CODIGO, :PRO_CODIGO, :PRJ_CODIGO,"
    " :PROD_CODIGO, :FUN_CODIGO, :SUB_CODIGO, :UN_CODIGO, :AC_SITUACAO, :AC_QTDE_ANO_CURSO,"
    " :AC_VALOR_ANO_CURSO, :AC_VALOR1, :AC_VALOR2, :AC_VALOR3, :AC_VALOR4, :AC_MET1, :AC_MET2,"
    " :AC_MET3, :AC_MET4, :USUARIO, CURRENT_DATE, :AC_METATOTAL, :AC_PREENCHERMETATOTAL,"
    " :STATUS_ALTERACAO, :ID_ORGAO, :ID_PROJAT,"
    " (SELECT FIRST 1 O.ORG_ORGAO FROM TBO_ORGAO O WHERE O.ORG_CODIGO = :O_ORG_CODIGO"
    "   AND O.EXE_ANO = :O_EXE_ANO AND O.ENT_CODIGO = :O_ENT_CODIGO),"
    " (SELECT FIRST 1 U.ORG_UNIDADE FROM TBO_ORGAO U WHERE U.ORG_CODIGO = :U_ORG_CODIGO"
    "   AND U.EXE_ANO = :U_EXE_ANO AND U.ENT_CODIGO = :U_ENT_CODIGO))";

// ID is not among the inserted columns, so a new action's ID reaches the record only through this
// clause.
const char* const kReturning = " RETURNING AC_CODIGO, ID";

// The sequence the new codes of the plan's actions are taken under.
const char* const kNumbering = "PPA_ACOES";

// The names set here must match the placeholders of both kStored and kClassified.
TLibFunctionsDatabase::TBoundValues Scope(TRequestRef Req) {
    TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("EXE_ANO", TFieldValue(dados.exercicio));
    scope.Set("ENT_CODIGO", TFieldValue(dados.entidade));
    return scope;
}

}  // namespace PpaAcoesDAODetail

std::shared_ptr<TPpaAcoessList> TPpaAcoesDAO::getPpaAcoes(TRequestRef Req) {
    return TRegisterListRead::Read<TPpaAcoes>(
        Req, FConnection, PpaAcoesDAODetail::kStored, kPpaAcoessMember,
        TRegisterListRead::TListPaging::Paged, PpaAcoesDAODetail::Scope(Req));
}

std::shared_ptr<TPpaAcoessList> TPpaAcoesDAO::getAcoes(TRequestRef Req) {
    return TRegisterListRead::Read<TPpaAcoes>(
        Req, FConnection, PpaAcoesDAODetail::kClassified, kPpaAcoessMember,
        TRegisterListRead::TListPaging::Paged, PpaAcoesDAODetail::Scope(Req));
}

// The exercise is used as the record carries it; unlike the entity, it has no fallback to the
// request's. The record is changed in place and returned by the same reference, so the caller's
// object carries the entity, user and code after the call.
TPpaAcoes& TPpaAcoesDAO::AppendEditRecord(TPpaAcoes& APpaAcoes, TTipoAcaoGravar ATipoAcaoGravar,
                                          TRequestRef Req) {
    using namespace TCreditorValues;
    TKvDadosCompetencia dados = ContextOf(Req);
    TPpaAcoes& action = APpaAcoes;
    // An action without entity would be seen by no list: it takes the request's.
    if (action.Fent_codigo < 1)
        action.Fent_codigo = dados.entidade;
    // A user sent in the body is overwritten either way: by the request's user, or by the no-value
    // integer when that id isn't above 0.
    action.Fusuario = dados.idusuario > 0 ? dados.idusuario : kNullInt;

    // The plan's codes are taken one save at a time until this transaction ends: a new code
    // never meets a code another save is writing.
    TNumbering::HoldNumbering(FConnection, PpaAcoesDAODetail::kNumbering);
    // The entity must be settled before this, because the numbers run per exercise and entity. A
    // code sent with tpPost is replaced, and an update without a code above 0 counts as new; an
    // update with code 7 keeps 7. The number is read after the hold: read before it, two saves
    // could get the same one.
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost || action.Fac_codigo < 1)
        action.Fac_codigo =
            TNumbering::NextNumber(FConnection, "PPA_ACOES", "AC_CODIGO",
                                   "EXE_ANO = " + std::to_string(action.Fexe_ano) +
                                       " AND ENT_CODIGO = " + std::to_string(action.Fent_codigo));

    // The match decides between update and insert, not ATipoAcaoGravar: an update whose code isn't
    // stored for that exercise and entity inserts a row. On a match every listed column is written
    // again, so the record must carry its full values and not only the changed ones.
    auto dataSet = FConnection.GetDataSet(
        std::string("UPDATE OR INSERT INTO PPA_ACOES") + PpaAcoesDAODetail::kColumns +
            " MATCHING (AC_CODIGO, EXE_ANO, ENT_CODIGO)" + PpaAcoesDAODetail::kReturning,
        false);
    dataSet->addParameter("AC_CODIGO", action.Fac_codigo)
        .addParameter("EXE_ANO", Integer(action.Fexe_ano))
        .addParameter("ENT_CODIGO", Integer(action.Fent_codigo))
        .addParameter("ORG_CODIGO", Integer(action.Forg_codigo))
        .addParameter("PRO_CODIGO", Integer(action.Fpro_codigo))
        .addParameter("PRJ_CODIGO", Integer(action.Fprj_codigo))
        .addParameter("PROD_CODIGO", Integer(action.Fprod_codigo))
        .addParameter("FUN_CODIGO", Integer(action.Ffun_codigo))
        .addParameter("SUB_CODIGO", Integer(action.Fsub_codigo))
        .addParameter("UN_CODIGO", Integer(action.Fun_codigo))
        .addParameter("AC_SITUACAO", Text(action.Fac_situacao))
        .addParameter("AC_QTDE_ANO_CURSO", TFieldValue(action.Fac_qtde_ano_curso))
        .addParameter("AC_VALOR_ANO_CURSO", TFieldValue(action.Fac_valor_ano_curso))
        .addParameter("AC_VALOR1", TFieldValue(action.Fac_valor1))
        .addParameter("AC_VALOR2", TFieldValue(action.Fac_valor2))
        .addParameter("AC_VALOR3", TFieldValue(action.Fac_valor3))
        .addParameter("AC_VALOR4", TFieldValue(action.Fac_valor4))
        .addParameter("AC_MET1", TFieldValue(action.Fac_met1))
        .addParameter("AC_MET2", TFieldValue(action.Fac_met2))
        .addParameter("AC_MET3", TFieldValue(action.Fac_met3))
        .addParameter("AC_MET4", TFieldValue(action.Fac_met4))
        .addParameter("USUARIO", Integer(action.Fusuario))
        .addParameter("AC_METATOTAL", TFieldValue(action.Fac_metatotal))
        .addParameter("AC_PREENCHERMETATOTAL", Text(action.Fac_preenchermetatotal))
        .addParameter("STATUS_ALTERACAO", Integer(action.Fstatus_alteracao))
        .addParameter("ID_ORGAO", Integer(action.Fid_orgao))
        .addParameter("ID_PROJAT", Integer(action.Fid_projat));
    // The organ and unit subselects name their parameters apart, so the same three values are
    // bound twice: O_ORG_CODIGO and U_ORG_CODIGO both get Forg_codigo. If no TBO_ORGAO row
    // matches, both subselects give null.
    for (const char* prefix : {"O_", "U_"}) {
        const std::string p = prefix;
        dataSet->addParameter(p + "ORG_CODIGO", Integer(action.Forg_codigo))
            .addParameter(p + "EXE_ANO", Integer(action.Fexe_ano))
            .addParameter(p + "ENT_CODIGO", Integer(action.Fent_codigo));
    }
    // The write is opened like a query because RETURNING yields a row to read.
    dataSet->open();
    TClientDataSet& row = dataSet->DataSet();
    if (!row.IsEmpty()) {
        row.First();
        TDAOFunctions::FillRecord(action, row);
    }
    return action;
}

// ID alone names the row: AC_CODIGO is numbered per exercise and entity, so code 5 can occur in
// several of them. An ID that isn't stored deletes nothing and gives false.
bool TPpaAcoesDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql("DELETE FROM PPA_ACOES WHERE ID = ?", {Aid}) > 0;
}
