/*
 * Reads and writes the pupil numbers of one exercise and entity. Reading starts from the annex
 * layout and joins the stored numbers to it, so unsaved lines still appear. Writing upserts one
 * line at a time by its key and copies the resulting id back into the caller's object. The
 * request's scope decides the exercise and entity, except in DeleteRecordByAno, which takes them
 * as arguments.
 */
#include "reports/legal/ConBgAlunosFundebDAO.hpp"

#include <string>

#include "reports/legal/AnnexInputs.hpp"

namespace ConBgAlunosFundebDAODetail {

// The entity test belongs in the join condition: in the WHERE clause it would drop the layout
// lines that have no stored row. Exercise and entity each appear under two parameter names, and
// both of a pair need the same value.
std::string getSQLBase() {
    // DETALHADO and NEGRITO are always opposites: a LINHA_PAI of null or 0 gives 'N' and 'S',
    // while a LINHA_PAI of 5 gives 'S' and 'N'.
    return "SELECT B.LINHA, B.GRUPO, B.LINHA_PAI, B.DESCRICAO, F.ID,"
           " COALESCE(F.EXE_ANO, CAST(:EXERCICIO AS INTEGER)) AS EXE_ANO,"
           " COALESCE(F.ENT_CODIGO, CAST(:ENTIDADE AS INTEGER)) AS ENT_CODIGO,"
           " COALESCE(F.QTD_CENSO_ESCOLAR, 0) AS QTD_CENSO_ESCOLAR,"
           " COALESCE(F.QTD_FINAL_EXERCICIO, 0) AS QTD_FINAL_EXERCICIO,"
           " IIF(COALESCE(B.LINHA_PAI, 0) = 0, 'N', 'S') AS DETALHADO,"
           " IIF(COALESCE(B.LINHA_PAI, 0) <> 0, 'N', 'S') AS NEGRITO"
           " FROM LRF_BG_ANEXO_ITENS B"
           " LEFT JOIN CON_BG_ALUNOS_FUNDEB F ON (B.LINHA = F.LINHA AND B.EXE_ANO = F.EXE_ANO"
           " AND B.GRUPO = F.GRUPO AND F.ENT_CODIGO = :ENTIDADE2)"
           " WHERE B.ANEXO = 42 AND B.GRUPO = 1 AND B.TIPO_ANEXO = 3"
           " AND B.EXE_ANO = :EXERCICIO2";
}

}  // namespace ConBgAlunosFundebDAODetail

std::shared_ptr<TConBgAlunosFundebArrayList> TConBgAlunosFundebDAO::getConBgAlunosFundeb(
    THorseRequest& Req) {
    using namespace ConBgAlunosFundebDAODetail;
    return TAnnexInputs::OpenRows<TConBgAlunosFundeb>(Req, FConnection, getSQLBase(),
                                                      kConBgAlunosFundebMember,
                                                      TAnnexInputs::ScopeOf(Req), " ORDER BY LINHA");
}

TConBgAlunosFundeb& TConBgAlunosFundebDAO::AppendEditRecord(TConBgAlunosFundeb& AConBgAlunosFundeb,
                                                            TTipoAcaoGravar, THorseRequest& Req) {
    const TAnnexInputs::TScope scope = TAnnexInputs::ScopeOf(Req);
    TConBgAlunosFundeb& a = AConBgAlunosFundeb;
    // Overwrites whatever the body held before the parameters are bound, so a line cannot be
    // stored under another exercise or entity.
    a.Fexe_ano = scope.Exercicio;
    a.Fent_codigo = scope.Entidade;
    // Two lines of a batch with the same line and group end as one row: the second updates the
    // first, and both objects receive the same id.
    auto stored = FConnection.GetDataSet(
        "UPDATE OR INSERT INTO CON_BG_ALUNOS_FUNDEB (LINHA, EXE_ANO, GRUPO, ENT_CODIGO,"
        " QTD_CENSO_ESCOLAR, QTD_FINAL_EXERCICIO)"
        " VALUES (:LINHA, :EXE_ANO, :GRUPO, :ENT_CODIGO, :QTD_CENSO_ESCOLAR, :QTD_FINAL_EXERCICIO)"
        " MATCHING (LINHA, EXE_ANO, GRUPO, ENT_CODIGO) RETURNING LINHA, ID",
        false);
    // These four values come from the body and may be missing, hence the null conversion. A
    // quantity stored as null is listed as 0.
    stored->addParameter("LINHA", TAnnexInputs::IntegerOrNull(a.Flinha))
        .addParameter("EXE_ANO", a.Fexe_ano)
        .addParameter("GRUPO", TAnnexInputs::IntegerOrNull(a.Fgrupo))
        .addParameter("ENT_CODIGO", a.Fent_codigo)
        .addParameter("QTD_CENSO_ESCOLAR", TAnnexInputs::IntegerOrNull(a.Fqtd_censo_escolar))
        .addParameter("QTD_FINAL_EXERCICIO", TAnnexInputs::IntegerOrNull(a.Fqtd_final_exercicio))
        .open();
    TClientDataSet& rows = stored->DataSet();
    // If no row comes back, the line keeps the id it arrived with.
    if (!rows.IsEmpty()) {
        rows.First();
        a.Flinha = static_cast<int>(rows.ValueByName("LINHA").AsInteger());
        a.Fid = static_cast<int>(rows.ValueByName("ID").AsInteger());
    }
    return a;
}

// The id alone is not enough: exercise and entity must match too, and a count of 0 becomes false.
bool TConBgAlunosFundebDAO::DeleteRecordById(int Aid, THorseRequest& Req) {
    const TAnnexInputs::TScope scope = TAnnexInputs::ScopeOf(Req);
    return FConnection.ExecuteSql(
               "DELETE FROM CON_BG_ALUNOS_FUNDEB WHERE ID = ? AND EXE_ANO = ? AND ENT_CODIGO = ?",
               {Aid, scope.Exercicio, scope.Entidade}) > 0;
}

// The row count is ignored, as a first save has nothing to delete.
void TConBgAlunosFundebDAO::DeleteRecordByAno(int Aexe_ano, int Aent_codigo) {
    FConnection.ExecuteSql("DELETE FROM CON_BG_ALUNOS_FUNDEB WHERE EXE_ANO = ? AND ENT_CODIGO = ?",
                           {Aexe_ano, Aent_codigo});
}
