/*
 * Reads and writes the explanatory notes, keeping each operation within one exercise and entity,
 * taken from the request for the routes and from the report parameters for the print. Notes are
 * numbered within that pair, so ID alone does not identify a row and statements that change or
 * delete one match all three columns. verificaNota is the check to run before AppendEditRecord,
 * which does not look for an occupied line itself.
 */
#include "reports/legal/LrfAnexoNotaExplicativaDAO.hpp"

#include <string>

#include "framework/Ascii.hpp"
#include "framework/Filters.hpp"
#include "framework/ModelList.hpp"
#include "framework/Numbering.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/http/HorseRequest.hpp"

namespace LrfAnexoNotaExplicativaDAODetail {

// Used by the insert and the update; the selects and the delete spell the table name out, so a
// rename has to reach them too.
constexpr const char* kTable = "LRF_ANEXO_NOTA_EXPLICATIVA";

// The notes of :EXERCICIO and :ENTIDADE with the read-only columns: whether the note names a
// line, the line's description in the annex items, and the linked record's description (the
// bank account of annex 28 and the decree of annex 9 of the general balance, the programme of
// annex 100001 of the budget programme).
constexpr const char* kSelect =
    "SELECT N.ID, N.EXE_ANO, N.ENT_CODIGO, N.CONSOLIDADO, N.DESCRICAO, N.ENVIO, N.ID_CHAVE,"
    " N.INFORMACAOADICIONAL, N.LINHA, N.NOTA_EXPLICATIVA, N.NUMERO, N.PERIODO, N.POR_UG,"
    " N.SEM_MOVIMENTO, N.TIPO,"
    " CAST(IIF(COALESCE(N.LINHA, 0) <> 0, 'S', 'N') AS VARCHAR(1)) AS NOTA_DETALHADA,"
    " (SELECT FIRST 1 I.DESCRICAO FROM LRF_BG_ANEXO_ITENS I WHERE I.EXE_ANO = N.EXE_ANO"
    " AND I.ANEXO = N.NUMERO AND I.TIPO_ANEXO = N.TIPO AND I.LINHA = N.LINHA) AS LINHA_DESCRICAO,"
    " CAST(CASE"
    " WHEN N.TIPO = 3 AND N.NUMERO = 28 THEN (SELECT FIRST 1 C.COC_DESCRICAO"
    " FROM CON_CONTA_CORRENTE C WHERE C.COC_CODIGO = N.ID_CHAVE)"
    " WHEN N.TIPO = 4 AND N.NUMERO = 100001 THEN (SELECT FIRST 1 P.PRO_DESCRICAO"
    " FROM TBO_PROGRAMA P WHERE P.EXE_ANO = N.EXE_ANO AND P.PRO_CODIGO = N.ID_CHAVE)"
    " WHEN N.TIPO = 3 AND N.NUMERO = 9 THEN (SELECT FIRST 1 'Lei nº: ' || COALESCE(D.DEC_NLEI, '')"
    " || ' Decreto nº: ' || COALESCE(D.NDECRETO2, '') FROM CON_DECRETOS D"
    " WHERE D.EXE_ANO = N.EXE_ANO AND D.DEC_NDECRETO = N.ID_CHAVE)"
    " END AS VARCHAR(500)) AS CHAVE_DESCRICAO"
    " FROM LRF_ANEXO_NOTA_EXPLICATIVA N"
    " WHERE N.EXE_ANO = :EXERCICIO AND N.ENT_CODIGO = :ENTIDADE";

// The title of each annex type in the print; type 3 is titled by its consolidation.
constexpr const char* kTitle =
    "CAST(CASE N.TIPO"
    " WHEN 1 THEN 'Relatório Resumido de Execução Orçamentária - R.R.E.O.'"
    " WHEN 2 THEN 'Relatório de Gestão Fiscal - R.G.F.'"
    " WHEN 3 THEN IIF(COALESCE(N.CONSOLIDADO, 0) = 0,"
    " 'Contas de Gestão Individualizado - Balanço Geral - B.G.',"
    " 'Contas de Governo - Balanço Geral Consolidado - B.G.')"
    " WHEN 4 THEN 'Orçamento e Programa - O.P.'"
    " WHEN 5 THEN 'Fiscalização de Receitas - F.R.'"
    " ELSE '' END AS VARCHAR(100)) AS TIPO_anexo";

// A text trimmed; null when it is empty.
TFieldValue Text(const std::string& AValue) {
    return TFieldValue::TextOrNull(TAscii::Trim(AValue));
}

}  // namespace LrfAnexoNotaExplicativaDAODetail

std::shared_ptr<TLrfAnexoNotaExplicativasList>
TLrfAnexoNotaExplicativaDAO::getLrfAnexoNotaExplicativa(THorseRequest& Req) {
    using namespace LrfAnexoNotaExplicativaDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    // The names must match the :EXERCICIO and :ENTIDADE placeholders in kSelect. The client's
    // query values are handed over separately and do not supply these two.
    scope.Set("EXERCICIO", dados.exercicio);
    scope.Set("ENTIDADE", dados.entidade);
    return TLibFunctionsDatabase::OpenModelList<TLrfAnexoNotaExplicativa>(
        Req, FConnection, kSelect, kLrfAnexoNotaExplicativasMember, &Req.QueryValues(),
        std::move(scope), " ORDER BY ID");
}

TLrfAnexoNotaExplicativa& TLrfAnexoNotaExplicativaDAO::AppendEditRecord(
    TLrfAnexoNotaExplicativa& ANota, TTipoAcaoGravar ATipoAcaoGravar, THorseRequest& Req) {
    using namespace LrfAnexoNotaExplicativaDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    TLrfAnexoNotaExplicativa& n = ANota;
    // Whatever the body carried, the note is stored under the request's exercise and entity. The
    // caller's object is changed, so it shows the stored keys afterwards.
    n.Fexe_ano = dados.exercicio;
    n.Fent_codigo = dados.entidade;
    const std::string columns =
        "ID, EXE_ANO, ENT_CODIGO, NUMERO, TIPO, ENVIO, PERIODO, CONSOLIDADO, SEM_MOVIMENTO,"
        " POR_UG, DESCRICAO, NOTA_EXPLICATIVA, LINHA, ID_CHAVE, INFORMACAOADICIONAL";
    // Binding is by position: these fifteen values must keep the order of the column list above
    // and the number of placeholders below. The number is a parameter because a new note's Fid is
    // not set until its insert has finished. Absent integers and blank texts are stored as null.
    const auto write = [&](const std::string& AStatement, int ANumber) {
        FConnection.ExecuteSql(
            AStatement,
            {TFieldValue(ANumber), TFieldValue(n.Fexe_ano), TFieldValue(n.Fent_codigo),
             TFieldValue::IntegerOrNull(n.Fnumero), TFieldValue::IntegerOrNull(n.Ftipo),
             TFieldValue::IntegerOrNull(n.Fenvio), TFieldValue::IntegerOrNull(n.Fperiodo),
             TFieldValue::IntegerOrNull(n.Fconsolidado),
             TFieldValue::IntegerOrNull(n.Fsem_movimento), TFieldValue::IntegerOrNull(n.Fpor_ug),
             Text(n.Fdescricao), Text(n.Fnota_explicativa), TFieldValue::IntegerOrNull(n.Flinha),
             TFieldValue::IntegerOrNull(n.Fid_chave), Text(n.Finformacaoadicional)});
    };
    const std::string values = " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)";
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // Restricts the numbering to one exercise and entity, for example "EXE_ANO = 2024 AND
        // ENT_CODIGO = 3", so each pair has its own sequence. Both parts are integers turned into
        // text, so no free text enters this condition.
        const std::string scope = "EXE_ANO = " + std::to_string(n.Fexe_ano) +
                                  " AND ENT_CODIGO = " + std::to_string(n.Fent_codigo);
        // The number is chosen by InsertWithNextNumber and passed to the callback, which performs
        // the insert; any Fid sent with a new note is ignored and replaced by the result.
        n.Fid = TNumbering::InsertWithNextNumber(
            FConnection, kTable, "ID",
            [&](int ANumber) {
                write(std::string("INSERT INTO ") + kTable + " (" + columns + ")" + values,
                      ANumber);
            },
            scope);
    } else {
        // Updates the row that matches number, exercise and entity, and inserts one when none
        // does. Saving number 7 for entity 3 therefore leaves number 7 of entity 4 untouched.
        write(std::string("UPDATE OR INSERT INTO ") + kTable + " (" + columns + ")" + values +
                  " MATCHING (ID, EXE_ANO, ENT_CODIGO)",
              n.Fid);
    }
    return n;
}

bool TLrfAnexoNotaExplicativaDAO::DeleteRecordById(THorseRequest& Req, int Aid) {
    const TKvDadosCompetencia dados = ContextOf(Req);
    // The exercise and entity in the condition keep a request from deleting a note of the same
    // number elsewhere. With no matching row the result is false rather than an exception.
    return FConnection.ExecuteSql(
               "DELETE FROM LRF_ANEXO_NOTA_EXPLICATIVA WHERE ID = ? AND EXE_ANO = ?"
               " AND ENT_CODIGO = ?",
               {Aid, dados.exercicio, dados.entidade}) > 0;
}

std::shared_ptr<IDataSet> TLrfAnexoNotaExplicativaDAO::getLrfAnexoNotaExplicativaReport(
    TReportParams& Aparams, const TFilterReport& AFilter) {
    using namespace LrfAnexoNotaExplicativaDAODetail;
    const int exercicio = Exercicio(Aparams);
    const int entidade = Entidade(Aparams);
    // N.* keeps the numeric TIPO next to the title computed from it. Sorting by type, annex number
    // and note number keeps the notes of one annex together.
    auto rows = FConnection.GetDataSet(
        std::string("SELECT ") + kTitle +
            ", N.* FROM LRF_ANEXO_NOTA_EXPLICATIVA N WHERE N.EXE_ANO = :EXERCICIO"
            " AND N.ENT_CODIGO = :ENTIDADE AND N.ID BETWEEN :NLANC1 AND :NLANC2"
            " ORDER BY N.TIPO, N.NUMERO, N.ID",
        false);
    // The range includes both ends: 5 and 8 select notes 5 to 8, equal values select a single
    // note, and a first number above the last selects nothing. The dataset is returned without
    // being opened here.
    rows->addParameter("EXERCICIO", exercicio)
        .addParameter("ENTIDADE", entidade)
        .addParameter("NLANC1", AFilter.nlanc1)
        .addParameter("NLANC2", AFilter.nlanc2);
    return rows;
}

bool TLrfAnexoNotaExplicativaDAO::verificaNota(THorseRequest& Req, int Anumero, int Alinha,
                                               int Atipo, int Aconsolidado, int Acodigo) {
    // Only notes tied to a line compete for a place, so an annex may hold several general notes.
    // True means the note may be saved.
    if (Alinha == kNullInt || Alinha < 1)
        return true;
    const TKvDadosCompetencia dados = ContextOf(Req);
    // An absent consolidation is compared as 0, in both places where the statement uses it.
    const int consolidado = Aconsolidado == kNullInt ? 0 : Aconsolidado;
    // The note being saved is the one of this number in the request's entity, not another.
    auto other = FConnection.GetDataSet(
        "SELECT FIRST 1 1 AS ACHOU FROM LRF_ANEXO_NOTA_EXPLICATIVA N"
        " JOIN LRF_ANEXO A ON A.EXE_ANO = N.EXE_ANO AND A.NUMERO = N.NUMERO AND A.TIPO = N.TIPO"
        " WHERE N.NUMERO = :NUMERO AND N.EXE_ANO = :EXERCICIO AND N.TIPO = :TIPO"
        " AND N.CONSOLIDADO = :CONSOLIDADO AND A.NOTA_DETALHADA = 'S' AND N.LINHA = :LINHA"
        " AND NOT (N.ID = :CODIGO AND N.ENT_CODIGO = :ENTIDADE)"
        " AND (:CONSOLIDADO2 = 0 OR N.ENT_CODIGO = :ENTIDADE2)",
        false);
    // A note without a number is sent as 0, so the exclusion of the note itself does not hide any
    // note numbered from 1. When note 7 is saved again on its own line, its row is left out and
    // the line counts as free. Entity and consolidation are bound twice because the statement
    // gives each use its own name.
    other->addParameter("NUMERO", Anumero)
        .addParameter("EXERCICIO", dados.exercicio)
        .addParameter("TIPO", Atipo)
        .addParameter("CONSOLIDADO", consolidado)
        .addParameter("LINHA", Alinha)
        .addParameter("CODIGO", Acodigo == kNullInt ? 0 : Acodigo)
        .addParameter("ENTIDADE", dados.entidade)
        .addParameter("CONSOLIDADO2", consolidado)
        .addParameter("ENTIDADE2", dados.entidade)
        .open();
    // No row means the line is free. The join admits only annexes whose NOTA_DETALHADA is 'S', so
    // for other annexes the answer is true even if the line repeats.
    return other->DataSet().IsEmpty();
}
