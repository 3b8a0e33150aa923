/*
 * Lists, saves and deletes the funding-source breakdowns of the request's exercise and of the
 * version getVersaoEstado gives. DesdobramentoFonteLimite splits the codes in two: those up to the
 * threshold are standard, those above it are added ones. Checks and writes are separate:
 * AppendEditRecord and DeleteRecordById test no rule, so the save's validation or VerificaExclusao
 * must come first, and the caller holds the transaction around the several statements.
 */
#include "domain/budget/TboDesdobramentoFonteDAO.hpp"

#include <stdexcept>
#include <string>
#include <vector>

#include "framework/Ascii.hpp"
#include "framework/ClientData.hpp"
#include "framework/Filters.hpp"
#include "framework/ModelList.hpp"
#include "framework/Paginate.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace TboDesdobramentoFonteDAODetail {

int Exercicio(TRequestRef Req) {
    TKvDadosCompetencia dados = ContextOf(Req);
    return dados.exercicio;
}

// Without a view the path is empty, so the list applies neither of its code ranges.
std::string PathOf(TRequestRef Req) {
    return Req.View() != nullptr ? Req.View()->Path() : "";
}

// The version column of rows loaded without one compares as the empty version.
constexpr const char* kVersao = "COALESCE(D.VERSAO_ESTADO, '') = :VERSAO";

}  // namespace TboDesdobramentoFonteDAODetail

std::shared_ptr<TTboDesdobramentoFonteArrayList>
TTboDesdobramentoFonteDAO::getTboTboDesdobramentoFonte(TRequestRef Req) {
    using namespace TLibFunctionsDatabase;
    using namespace TboDesdobramentoFonteDAODetail;
    const int exercicio = Exercicio(Req);
    const std::string limite = std::to_string(DesdobramentoFonteLimite(exercicio));
    const std::string path = PathOf(Req);
    // The table is joined to itself for the description of the detailed code. It is an inner join:
    // a breakdown whose DETALHAMENTO has no row in the same exercise and version is left out of
    // the list.
    std::string inner =
        " SELECT D.CODIGO, D.EXE_ANO, D.VERSAO_ESTADO, D.DESCRICAO, D.DETALHAMENTO,"
        " D.ALTEROU_PLANO, E.DESCRICAO AS DESCRICAO_DETALHAMENTO"
        " FROM TBO_DESDOBRAMENTO_FONTE D"
        " JOIN TBO_DESDOBRAMENTO_FONTE E ON E.EXE_ANO = D.EXE_ANO"
        " AND E.VERSAO_ESTADO = D.VERSAO_ESTADO AND E.CODIGO = D.DETALHAMENTO"
        " WHERE D.EXE_ANO = :EXERCICIO AND " +
        std::string(kVersao);
    // The two ranges meet without overlap: with a threshold of 999, "novoRegistro" starts at 1000
    // and "original" ends at 999. A path with neither word lists both ranges.
    if (path.find("novoRegistro") != std::string::npos)
        inner += " AND D.CODIGO > " + limite;
    if (path.find("original") != std::string::npos)
        inner += " AND D.CODIGO <= " + limite;

    const TModelTable& table = TTboDesdobramentoFonte::ModelTable();
    const TQueryDict* query = Req.View() != nullptr ? &Req.View()->QueryValues() : nullptr;
    // The select's own parameters go in first; getFilter then receives the same set for the values
    // of its condition, so one set serves the whole statement.
    TBoundValues values;
    values.Set("EXERCICIO", exercicio);
    values.Set("VERSAO", TLibFunctions::getVersaoEstado());
    TLibFunctionsDatabase::RequireNumberValues(table, query);
    const std::string condition = getFilter(table, query, false, values);
    std::string order;
    if (query != nullptr) {
        // Either spelling is accepted; "orderBy" wins when both are sent.
        auto it = query->find("orderBy");
        if (it == query->end())
            it = query->find("orderby");
        if (it != query->end())
            order = MakeOrder(table, it->second);
    }
    auto dataSet = getpaginateList(Req, FConnection, inner, condition, order, values);
    TClientDataSet& rows = dataSet->DataSet();
    // No row gives nullptr, not an empty list, so a caller must test the result.
    if (rows.IsEmpty())
        return nullptr;
    auto list = std::make_shared<TTboDesdobramentoFonteArrayList>(kTboDesdobramentoFontesMember);
    FillRecordArray(rows, list->Items);
    // Items holds one page, so the total has to come from the pagination and not from its size.
    const TKvpaginate paginate = GetPaginate(Req);
    list->Paginacao.Ftotal = paginate.Ftotal;
    list->Paginacao.Fpage = paginate.Fpage;
    return list;
}

// The action parameter has no name because the match on code, exercise and version decides: an
// existing row is overwritten, otherwise one is inserted. The exercise is the request's and the
// version is getVersaoEstado's, whatever the record carries. ALTEROU_PLANO is set to 0 on each
// save.
TTboDesdobramentoFonte& TTboDesdobramentoFonteDAO::AppendEditRecord(
    TTboDesdobramentoFonte& ATboDesdobramentoFonte, TTipoAcaoGravar, TRequestRef Req) {
    const TTboDesdobramentoFonte& m = ATboDesdobramentoFonte;
    auto stored = FConnection.GetDataSet(
        "UPDATE OR INSERT INTO TBO_DESDOBRAMENTO_FONTE (CODIGO, EXE_ANO, VERSAO_ESTADO,"
        " DESCRICAO, DETALHAMENTO, ALTEROU_PLANO)"
        " VALUES (:CODIGO, :EXERCICIO, :VERSAO, :DESCRICAO, :DETALHAMENTO, 0)"
        " MATCHING (CODIGO, EXE_ANO, VERSAO_ESTADO) RETURNING CODIGO",
        false);
    stored->addParameter("CODIGO", m.Fcodigo)
        .addParameter("EXERCICIO", TboDesdobramentoFonteDAODetail::Exercicio(Req))
        .addParameter("VERSAO", TLibFunctions::getVersaoEstado())
        .addParameter("DESCRICAO", TFieldValue::TextOrNull(TAscii::Trim(m.Fdescricao)))
        .addParameter("DETALHAMENTO", TFieldValue::IntegerOrNull(m.Fdetalhamento))
        .open();
    TClientDataSet& rows = stored->DataSet();
    if (!rows.IsEmpty())
        ATboDesdobramentoFonte.Fcodigo = static_cast<int>(rows.ValueByName("CODIGO").AsInteger());
    return ATboDesdobramentoFonte;
}

bool TTboDesdobramentoFonteDAO::DeleteRecordById(TRequestRef Req, int Aid) {
    const TFieldValue exercicio = TboDesdobramentoFonteDAODetail::Exercicio(Req);
    const TFieldValue versao = TLibFunctions::getVersaoEstado();
    // The funding sources built on the code first, then the code itself.
    const char* const sources[] = {
        "DELETE FROM TBO_FONTERECURSOS_STN WHERE EXE_ANO = ? AND DESDOBRAMENTO_FONTE = ?"
        " AND COALESCE(VERSAO_ESTADO, '') = ?",
        "DELETE FROM TBO_FONTERECURSOS WHERE EXE_ANO = ? AND COD_DESDOBRAMENTO = ?"
        " AND COALESCE(VERSAO_ESTADO, '') = ?",
        "DELETE FROM TBO_FONTE_DESDOBRAMENTO WHERE EXE_ANO = ? AND COD_DESDOBRAMENTO = ?"
        " AND COALESCE(VERSAO_ESTADO, '') = ?"};
    // The placeholders are positional and their order differs: exercise, code, version for the
    // sources, but code, exercise, version for the breakdown below. The row counts are ignored
    // here, since a code may have no sources.
    for (const char* sql : sources) FConnection.ExecuteSql(sql, {exercicio, Aid, versao});
    // This last count alone decides the result: false means no breakdown row had the code, even if
    // source rows were removed.
    return FConnection.ExecuteSql(
               "DELETE FROM TBO_DESDOBRAMENTO_FONTE D WHERE D.CODIGO = ? AND D.EXE_ANO = ?"
               " AND COALESCE(D.VERSAO_ESTADO, '') = ?",
               {Aid, exercicio, versao}) > 0;
}

// SaveDesdobramento ignores this result, so a failed rebuild undoes the save only by throwing.
bool TTboDesdobramentoFonteDAO::getAtualizafonte(TRequestRef Req) {
    return FConnection.ExecuteSql("EXECUTE PROCEDURE ADICIONA_FONTE_RECURSOS(?)",
                                  {TboDesdobramentoFonteDAODetail::Exercicio(Req)}) > 0;
}

TReturnError TTboDesdobramentoFonteDAO::VerificaExclusao(TRequestRef Req, int Aid) {
    TReturnError errors;
    try {
        errors.Clear();
        // At most one of the two rules fails for a code: VerificaDesdobramento finds only codes
        // above the threshold, and the next rule refuses only those up to it.
        if (VerificaDesdobramento(Req, Aid) > 0)
            errors.add(nullptr, "DELETE",
                       "Este Desdobramento já foi utilizado não pode ser removido.");
        // The threshold itself is a standard code too, as the list of standard codes shows it.
        if (Aid <= DesdobramentoFonteLimite(TboDesdobramentoFonteDAODetail::Exercicio(Req)))
            errors.add(
                nullptr, "DELETE",
                "Este Desdobramento não pode ser removido, pois é um registro padrão do TCE.");
        errors.status = errors.errorCount() == 0;
    } catch (const std::exception& e) {
        errors.status = false;
        errors.add(nullptr, "undefined", e.what());
    }
    return errors;
}

// Looks for the code in three tables and returns it, or -1 when none has it. FIRST 1 in each part
// is enough, because a single use already counts. A code up to the threshold gives -1 even when it
// is used. The search is limited to the exercise but not to the request's entity.
int TTboDesdobramentoFonteDAO::VerificaDesdobramento(TRequestRef Req, int Aid) {
    const int exercicio = TboDesdobramentoFonteDAODetail::Exercicio(Req);
    auto found = FConnection.GetDataSet(
        "SELECT FIRST 1 DESDOBRAMENTO_FONTE FROM ("
        " SELECT FIRST 1 L.DESDOBRAMENTO_FONTE FROM CON_CC_LANCAMENTOS L"
        " WHERE L.DESDOBRAMENTO_FONTE = :CODIGO AND L.DESDOBRAMENTO_FONTE > :LIMITE"
        " AND L.EXE_ANO = :EXERCICIO"
        " UNION ALL"
        " SELECT FIRST 1 C.DESDOBRAMENTO_FONTE FROM CON_CONTA_CORRENTE_FONTE C"
        " WHERE C.DESDOBRAMENTO_FONTE = :CODIGO AND C.DESDOBRAMENTO_FONTE > :LIMITE"
        " AND C.EXE_ANO = :EXERCICIO"
        " UNION ALL"
        " SELECT FIRST 1 F.DESDOBRAMENTO AS DESDOBRAMENTO_FONTE FROM CON_EMPENHO_FONTE F"
        " WHERE F.DESDOBRAMENTO = :CODIGO AND F.DESDOBRAMENTO > :LIMITE"
        " AND F.EXE_ANO = :EXERCICIO)",
        false);
    found->addParameter("CODIGO", Aid)
        .addParameter("LIMITE", DesdobramentoFonteLimite(exercicio))
        .addParameter("EXERCICIO", exercicio)
        .open();
    TClientDataSet& rows = found->DataSet();
    if (rows.IsEmpty())
        return -1;
    rows.First();
    const TFieldValue value = rows.ValueByName("DESDOBRAMENTO_FONTE");
    return value.IsNull() ? -1 : static_cast<int>(value.AsInteger());
}
