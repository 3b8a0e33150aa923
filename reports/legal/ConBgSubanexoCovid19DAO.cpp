/*
 * Reads and writes the sub-annex's lines and the actions beside them, each through its own DAO.
 * Lines are read from the annex layout outwards, so one without stored amounts still appears, and
 * they are saved by an update-or-insert on the layout line's number. Actions have no layout: they
 * are read straight from their table and numbered here when new. Both saves overwrite the model's
 * exercise and entity with the request's.
 */
#include "reports/legal/ConBgSubanexoCovid19DAO.hpp"

#include <string>

#include "framework/Numbering.hpp"
#include "reports/legal/AnnexInputs.hpp"

namespace ConBgSubanexoCovid19DAODetail {

// The amounts of a line in the order of the save.
constexpr const char* kAmounts[] = {
    "VL_AP_FINANCEIRO", "VL_AUX_FINANCEIRO",  "VL_AUX_FINANCEIRO2", "VL_REC_FEDERAL",
    "VL_AUX_CULTURA",   "VL_OUTROS_RECURSOS", "VL_TOTAL_FEDERAL",   "VL_REC_ESTADUAIS",
    "VL_REC_PROPRIOS",  "VL_TOTAL_GERAL"};

// Builds the line query for group 1 or for the rest. A layout line with a null GRUPO falls in
// neither, since SQL holds both "= 1" and "<> 1" as not true for null.
std::string getSQLBase(int grupo) {
    std::string amounts;
    // Adds one column per amount, such as ", COALESCE(A.VL_REC_FEDERAL, 0) AS VL_REC_FEDERAL". The
    // alias keeps the plain column name, and COALESCE gives 0 where the join found no row.
    for (const char* amount : kAmounts)
        amounts += std::string(", COALESCE(A.") + amount + ", 0) AS " + amount;
    // ID comes from the layout, not from the stored row, so a line without amounts still has the
    // id a save needs. The entity is tested in the join condition for the same reason: in the
    // WHERE it would drop those lines. LINHA_FILHA is derived from the parent: a LINHA_PAI of 12
    // gives 'S', null or 0 gives 'N'.
    return "SELECT B.LINHA AS ID, COALESCE(A.ENT_CODIGO, CAST(:ENTIDADE AS INTEGER)) AS ENT_CODIGO,"
           " B.EXE_ANO, B.LINHA_PAI, COALESCE(B.DETALHADO, 'S') AS DETALHADO, B.DESCRICAO,"
           " IIF(COALESCE(B.LINHA_PAI, 0) > 0, 'S', 'N') AS LINHA_FILHA,"
           " CAST(COALESCE(B.FILTRO_EXE_BALANCO, 'N') AS VARCHAR(1000)) AS NEGRITO, B.GRUPO" +
           amounts +
           " FROM LRF_BG_ANEXO_ITENS B"
           " LEFT JOIN CON_BG_SUBANEXO_COVID19 A ON (B.LINHA = A.ID AND B.EXE_ANO = A.EXE_ANO"
           " AND A.ENT_CODIGO = :ENTIDADE2)"
           " WHERE B.ANEXO = 5 AND B.TIPO_ANEXO = 3 AND B.GRUPO " +
           (grupo == 1 ? "= 1" : "<> 1") + " AND B.EXE_ANO = :EXERCICIO";
}

// No join with the layout or the lines, so actions are listed even when no line has stored
// amounts.
constexpr const char* kActions =
    "SELECT B.ID, B.EXE_ANO, B.ENT_CODIGO, B.AC_CODIGO, B.FUNCIONAL, B.TIPO_APLICACAO,"
    " B.APLICACAO FROM CON_BG_SUBANEXO_COVID19_ACAO B"
    " WHERE B.EXE_ANO = :EXERCICIO AND B.ENT_CODIGO = :ENTIDADE";

}  // namespace ConBgSubanexoCovid19DAODetail

std::shared_ptr<TConBgSubanexoCovid19sList> TConBgSubanexoCovid19DAO::getConBgSubanexoCovid19(
    THorseRequest& Req, int grupo, bool APaged) {
    using namespace ConBgSubanexoCovid19DAODetail;
    return TAnnexInputs::OpenRows<TConBgSubanexoCovid19>(
        Req, FConnection, getSQLBase(grupo), kConBgSubanexoCovid19sMember,
        TAnnexInputs::ScopeOf(Req), " ORDER BY ID", APaged);
}

// The action parameter is unnamed because one statement covers both cases: the key is the layout
// line, known beforehand, so no number has to be drawn.
TConBgSubanexoCovid19& TConBgSubanexoCovid19DAO::AppendEditRecord(
    TConBgSubanexoCovid19& AConBgSubanexoCovid19, TTipoAcaoGravar, THorseRequest& Req) {
    using namespace ConBgSubanexoCovid19DAODetail;
    const TAnnexInputs::TScope scope = TAnnexInputs::ScopeOf(Req);
    TConBgSubanexoCovid19& l = AConBgSubanexoCovid19;
    l.Fexe_ano = scope.Exercicio;
    l.Fent_codigo = scope.Entidade;
    std::string columns = "ID, EXE_ANO, ENT_CODIGO";
    std::string marks = "?, ?, ?";
    // Columns and marks grow together: three keys and ten amounts make thirteen of each. The
    // values below are written out by hand in the order of kAmounts, so a new amount needs an
    // entry in both places.
    for (const char* amount : kAmounts) {
        columns += std::string(", ") + amount;
        marks += ", ?";
    }
    FConnection.ExecuteSql(
        "UPDATE OR INSERT INTO CON_BG_SUBANEXO_COVID19 (" + columns + ") VALUES (" + marks +
            ") MATCHING (ID, EXE_ANO, ENT_CODIGO)",
        {TAnnexInputs::IntegerOrNull(l.Fid), TFieldValue(l.Fexe_ano), TFieldValue(l.Fent_codigo),
         TFieldValue(l.Fvl_ap_financeiro), TFieldValue(l.Fvl_aux_financeiro),
         TFieldValue(l.Fvl_aux_financeiro2), TFieldValue(l.Fvl_rec_federal),
         TFieldValue(l.Fvl_aux_cultura), TFieldValue(l.Fvl_outros_recursos),
         TFieldValue(l.Fvl_total_federal), TFieldValue(l.Fvl_rec_estaduais),
         TFieldValue(l.Fvl_rec_proprios), TFieldValue(l.Fvl_total_geral)});
    return l;
}

bool TConBgSubanexoCovid19DAO::DeleteRecordById(THorseRequest& Req, int Aid) {
    const TAnnexInputs::TScope scope = TAnnexInputs::ScopeOf(Req);
    // The entity is bound before the exercise here, the reverse of the save; the marks are
    // positional, so the values must keep this order.
    return FConnection.ExecuteSql(
               "DELETE FROM CON_BG_SUBANEXO_COVID19 WHERE ID = ? AND ENT_CODIGO = ?"
               " AND EXE_ANO = ?",
               {Aid, scope.Entidade, scope.Exercicio}) > 0;
}

std::shared_ptr<TConBgSubanexoCovid19AcaosList>
TConBgSubanexoCovid19AcaoDAO::getConBgSubanexoCovid19Acao(THorseRequest& Req, bool APaged) {
    using namespace ConBgSubanexoCovid19DAODetail;
    return TAnnexInputs::OpenRows<TConBgSubanexoCovid19Acao>(
        Req, FConnection, kActions, kConBgSubanexoCovid19AcaosMember, TAnnexInputs::ScopeOf(Req),
        " ORDER BY ID", APaged);
}

TConBgSubanexoCovid19Acao& TConBgSubanexoCovid19AcaoDAO::AppendEditRecord(
    TConBgSubanexoCovid19Acao& AConBgSubanexoCovid19Acao, TTipoAcaoGravar ATipoAcaoGravar,
    THorseRequest& Req) {
    constexpr const char* kTable = "CON_BG_SUBANEXO_COVID19_ACAO";
    constexpr const char* kColumns =
        " (ID, EXE_ANO, ENT_CODIGO, AC_CODIGO, FUNCIONAL, TIPO_APLICACAO, APLICACAO)"
        " VALUES (?, ?, ?, ?, ?, ?, ?)";
    const TAnnexInputs::TScope scope = TAnnexInputs::ScopeOf(Req);
    TConBgSubanexoCovid19Acao& a = AConBgSubanexoCovid19Acao;
    a.Fexe_ano = scope.Exercicio;
    a.Fent_codigo = scope.Entidade;
    // The number comes in as an argument because a new action has none in a.Fid until the insert
    // is done.
    const auto write = [&](const std::string& AStatement, int ANumber) {
        FConnection.ExecuteSql(AStatement,
                               {TFieldValue(ANumber), TFieldValue(a.Fexe_ano),
                                TFieldValue(a.Fent_codigo),
                                TFieldValue(TAnnexInputs::Number(a.Fac_codigo)),
                                TAnnexInputs::TextOrNull(a.Ffuncional),
                                TFieldValue(TAnnexInputs::Number(a.Ftipo_aplicacao)),
                                TAnnexInputs::TextOrNull(a.Faplicacao)});
    };
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // Limits the numbering to the request's scope, so each exercise and entity counts its
        // actions separately.
        const std::string within = "EXE_ANO = " + std::to_string(scope.Exercicio) +
                                   " AND ENT_CODIGO = " + std::to_string(scope.Entidade);
        // If number 7 is taken by another save in the meantime, the callback runs again with 8,
        // and a.Fid becomes 8 only once that insert has gone through.
        a.Fid = TNumbering::InsertWithNextNumber(
            FConnection, kTable, "ID",
            [&](int ANumber) { write(std::string("INSERT INTO ") + kTable + kColumns, ANumber); },
            within);
    } else {
        // An id unknown in this scope is inserted under the number sent, not under the next free
        // one.
        write(std::string("UPDATE OR INSERT INTO ") + kTable + kColumns +
                  " MATCHING (ID, EXE_ANO, ENT_CODIGO)",
              a.Fid);
    }
    return a;
}
