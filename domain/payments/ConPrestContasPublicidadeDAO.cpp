/*
 * Reads, writes and deletes the document rows that account for advertising payments, and opens the
 * dataset of their report. The list query joins the ordinary and restos payments marked as
 * advertising to the document table by payment id, and words in the request path choose between
 * plain list, detail and search. A save matches on the row's natural key. Both deletes go through
 * one routine that confines them to the request's entity and exercise. The report joins by
 * commitment, liquidation and payment numbers instead of ids, and takes its entities from the
 * filter.
 */
#include "domain/payments/ConPrestContasPublicidadeDAO.hpp"

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "domain/commitments/NoteHeaders.hpp"
#include "domain/document_flow/ChildRows.hpp"
#include "domain/document_flow/PaymentSide.hpp"
#include "domain/document_flow/Reads.hpp"
#include "framework/Ascii.hpp"
#include "framework/StrictNumber.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/ReportParams.hpp"

namespace ConPrestContasPublicidadeDAODetail {

constexpr const char* kTable = "CON_PREST_CONTAS_PUBLICIDADE";
// Natural key of a document row: a save whose values here equal a stored row's overwrites that
// row, otherwise it inserts. Changing SERIE_DOC from "A" to "B" therefore adds a second row unless
// the old one is deleted first.
constexpr const char* kMatching =
    "ENT_CODIGO, EXE_ANO, EMP_N_EMPENHO, LIQ_NUMERO, PAG_NUMERO, EMP_ANO, NUMERO_DOC, SERIE_DOC,"
    " FORNECEDOR";
// Rows are matched by kMatching and not by ID, so the stored ID has to be read back after the
// write.
constexpr const char* kReturning = "ID, EMP_N_EMPENHO";

// A request without a view counts as not having the word, which leaves the plain list as the
// default.
bool PathHas(TRequestRef Req, const char* AWhat) {
    return Req.View() != nullptr && Req.View()->Path().find(AWhat) != std::string::npos;
}

// The advertising payments of exercise :PUB_EXE and entity :PUB_ENT, as the list reads them.
const char* const kPagamentos =
    "SELECT P.EXE_ANO AS EMP_ANO, P.EXE_ANO, P.EMP_N_EMPENHO, P.LIQ_NUMERO, C.CRE_NOME,"
    " P.PAG_NUMERO, P.ENT_CODIGO, P.PAG_VALOR, P.PAG_HISTORICO,"
    " COALESCE(E.EMP_NUM_LICITACAO || '/' || E.EMP_ANO_LICITACAO, '') AS LICITACAO,"
    " COALESCE(E.COD_CONTRATO || '/' || E.ANO_CONTRATO, '') AS CONTRATO, P.PAG_DATA,"
    " E.ID_CONTRATO, P.ID AS ID_PAGAMENTO, CAST(NULL AS INTEGER) AS ID_PAGAMENTORESTOS"
    " FROM CON_PAGAMENTO P"
    " JOIN CON_EMPENHO E ON (P.ID_EMPENHO = E.ID)"
    " JOIN CON_CREDOR C ON (E.CRE_CODIGO = C.CRE_CODIGO)"
    " WHERE COALESCE(E.EMP_GASTO_PUBLICIDADE, 0) = 1 AND P.EXE_ANO = :PUB_EXE"
    " AND P.ENT_CODIGO = :PUB_ENT"
    " UNION ALL"
    " SELECT P.EMP_ANO, P.EXE_ANO, P.EMP_N_EMPENHO, 1, C.CRE_NOME, P.PAG_NUMERO, P.ENT_CODIGO,"
    " P.PAG_VALOR, P.PAG_HISTORICO, E.EMP_NUM_LICITACAO || '/' || E.EMP_ANO_LICITACAO,"
    " E.COD_CONTRATO || '/' || E.ANO_CONTRATO, P.PAG_DATA, E.ID_CONTRATO, CAST(NULL AS INTEGER),"
    " P.ID"
    " FROM CON_PAGAMENTO_RESTOS P"
    " JOIN CON_EMPENHO_RESTOS E ON (P.ID_EMPENHO = E.ID)"
    " JOIN CON_CREDOR C ON (E.CRE_CODIGO = C.CRE_CODIGO)"
    " WHERE COALESCE(E.EMP_GASTO_PUBLICIDADE, 0) = 1 AND P.EXE_ANO = :PUB_EXE2"
    " AND P.ENT_CODIGO = :PUB_ENT2";

// The document columns of the detail, and their empty stand-ins elsewhere.
const char* const kDocumento =
    " T.TIPO_DOC, T.NUMERO_DOC, T.SERIE_DOC, T.FORNECEDOR, T.OBJETO, T.DATA, T.VALOR, T.USUARIO,"
    " T.DATAMOD, T.ID,";
// Typed nulls keep the column set the same in every mode. They also let SELECT DISTINCT fold a
// payment with three documents into one row, which real document columns such as T.ID would
// prevent.
const char* const kSemDocumento =
    " CAST(NULL AS INTEGER) AS TIPO_DOC, CAST(NULL AS VARCHAR(50)) AS NUMERO_DOC,"
    " CAST(NULL AS VARCHAR(20)) AS SERIE_DOC, CAST(NULL AS VARCHAR(200)) AS FORNECEDOR,"
    " CAST(NULL AS VARCHAR(500)) AS OBJETO, CAST(NULL AS DATE) AS DATA,"
    " CAST(NULL AS NUMERIC(15, 2)) AS VALOR, CAST(NULL AS INTEGER) AS USUARIO,"
    " CAST(NULL AS DATE) AS DATAMOD, CAST(NULL AS INTEGER) AS ID,";

// The whole numbers of a list of entities ("1,2" or "1;2"); raises for anything else.
std::vector<int> Entidades(const std::string& AList) {
    // Parsing to integers and rebuilding the list keeps the filter's own text out of the SQL. "1,
    // 2;;3" gives 1, 2 and 3, in the order received and with duplicates kept.
    std::vector<int> codes;
    std::string part;
    const auto take = [&] {
        const std::string code = TAscii::Trim(part);
        part.clear();
        // Doubled or trailing separators leave blank pieces, which are skipped and not refused.
        if (code.empty())
            return;
        const auto value = TStrictNumber::ToInt64(code);
        // The upper bound is the largest 32-bit int, so the cast below cannot change the value.
        if (!value || *value < 0 || *value > 2147483647)
            throw std::invalid_argument("Entidade inválida na lista de entidades: '" + code + "'");
        codes.push_back(static_cast<int>(*value));
    };
    for (const char c : AList) {
        if (c == ',' || c == ';')
            take();
        else
            part += c;
    }
    // The last code has no separator after it, so it is still waiting in part when the loop ends.
    take();
    // A list of separators alone, such as ",;", gets past the caller's blank check and is refused
    // here, because "IN ()" is not valid SQL.
    if (codes.empty())
        throw std::invalid_argument("Nenhuma entidade selecionada para o relatório.");
    return codes;
}

// Turns {1, 2} into "(1, 2)". The list must not be empty, which Entidades ensures.
std::string InList(const std::vector<int>& ACodes) {
    std::string list;
    for (const int code : ACodes) list += (list.empty() ? "" : ", ") + std::to_string(code);
    return "(" + list + ")";
}

// A year of the filter, which this print needs: refused naming its member, as the notes do.
int Ano(const std::string& AText, const char* AMember) {
    // Text that yields no year is refused here, since the BETWEEN on the commitment year needs
    // both ends.
    if (const std::optional<int> year = TEmpNote::Year(AText, AMember))
        return *year;
    throw std::invalid_argument(std::string("Valor inválido para ") + AMember + ": '" + AText +
                                "'");
}

}  // namespace ConPrestContasPublicidadeDAODetail

std::shared_ptr<TConPrestContasPublicidadesList>
TConPrestContasPublicidadeDAO::getConPrestContasPublicidade(TRequestRef Req) {
    using namespace ConPrestContasPublicidadeDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    const bool pesquisa = PathHas(Req, "pesquisa");
    const bool detalhe = PathHas(Req, "detalhe");
    // Each payment carries either an ordinary or a restos id and null in the other, so COALESCE to
    // 0 makes the two empty sides compare equal; a plain "=" on nulls would match nothing.
    // Ordinary payment 57 is compared as (57, 0) on both sides. For "pesquisa" the LEFT JOIN plus
    // the IS NULL test keeps just the payments without a document row. The exercise test must stay
    // in the ON clause, because in WHERE it would drop those very rows.
    const std::string inner =
        std::string(
            "SELECT DISTINCT X.EMP_N_EMPENHO, X.LIQ_NUMERO, X.PAG_NUMERO, X.CRE_NOME,"
            " X.PAG_DATA, X.PAG_VALOR, X.LICITACAO, X.CONTRATO, X.ENT_CODIGO, X.EMP_ANO,"
            " X.EXE_ANO,") +
        (detalhe ? kDocumento : kSemDocumento) +
        " X.ID_PAGAMENTO, X.ID_PAGAMENTORESTOS, X.ID_CONTRATO FROM (" + kPagamentos + ") X" +
        (pesquisa ? " LEFT JOIN" : " JOIN") +
        " CON_PREST_CONTAS_PUBLICIDADE T"
        " ON (COALESCE(T.ID_PAGAMENTO, 0) = COALESCE(X.ID_PAGAMENTO, 0)"
        " AND COALESCE(T.ID_PAGAMENTORESTOS, 0) = COALESCE(X.ID_PAGAMENTORESTOS, 0)"
        " AND T.EXE_ANO = :PUB_EXE3)" +
        (pesquisa ? " WHERE T.EMP_N_EMPENHO IS NULL" : "");
    // CODIGO is whichever of the two ids is filled. An ordinary and a restos payment can share the
    // same CODIGO, so it identifies a payment only together with EMP_ANO.
    const std::string outer =
        "SELECT DISTINCT Y.*, COALESCE(Y.ID_PAGAMENTO, Y.ID_PAGAMENTORESTOS) AS CODIGO FROM (" +
        inner + ") Y";
    TLibFunctionsDatabase::TBoundValues scope;
    // The exercise appears at three places in the SQL and the entity at two, each under its own
    // parameter name. A new use in the query needs its name added here.
    for (const char* name : {"PUB_EXE", "PUB_EXE2", "PUB_EXE3"}) scope.Set(name, dados.exercicio);
    for (const char* name : {"PUB_ENT", "PUB_ENT2"}) scope.Set(name, dados.entidade);
    return TEmpRecords::List<TConPrestContasPublicidade>(
        Req, FConnection, outer, kConPrestContasPublicidadesMember, std::move(scope),
        " ORDER BY TMP.EMP_ANO, TMP.EXE_ANO, TMP.EMP_N_EMPENHO, TMP.CRE_NOME, TMP.PAG_NUMERO,"
        " TMP.LIQ_NUMERO, TMP.ID",
        true);
}

TConPrestContasPublicidade& TConPrestContasPublicidadeDAO::AppendEditRecord(
    TConPrestContasPublicidade& AConPrestContasPublicidade, TTipoAcaoGravar ATipoAcaoGravar,
    TRequestRef Req) {
    using namespace ConPrestContasPublicidadeDAODetail;
    TConPrestContasPublicidade& m = AConPrestContasPublicidade;
    const TKvDadosCompetencia dados = ContextOf(Req);
    // Prepare receives the action because an insert and an edit fill the write differently; the
    // statement that Run then executes matches on kMatching in both cases.
    const TEmpRecords::TWrite write =
        TEmpRecords::Prepare(m, TConPrestContasPublicidade::Columns(),
                             ATipoAcaoGravar == TTipoAcaoGravar::tpPost, dados.idusuario);
    TPaymentSide::TakeReturned(m,
                               TEmpRecords::Run(FConnection, kTable, write, kMatching, kReturning));
    return m;
}

// Shared by both deletes. ACondition must be fixed text from this class, as it is pasted into the
// statement, and its question marks must agree with the values bound below.
bool TConPrestContasPublicidadeDAO::DeleteWhere(TRequestRef Req, const std::string& ACondition,
                                                int Aid, int AempAno) {
    using namespace ConPrestContasPublicidadeDAODetail;
    const TKvDadosCompetencia dados = ContextOf(Req);
    // Values bind by position: exercise, entity, then those of ACondition. Without a year the
    // condition has one mark; with one it has four, so id 9 of 2022 binds 9, 2022, 9, 2022.
    std::vector<TFieldValue> values = {dados.exercicio, dados.entidade, Aid};
    if (AempAno != kNullInt)
        values.insert(values.end(), {AempAno, Aid, AempAno});
    // The parentheses around ACondition are essential: without them its OR would let the second
    // half delete rows of other entities and exercises. The result is true when at least one row
    // went.
    return FConnection.ExecuteSql(std::string("DELETE FROM ") + kTable +
                                      " WHERE EXE_ANO = ? AND ENT_CODIGO = ? AND (" + ACondition +
                                      ")",
                                  values) > 0;
}

// The id may belong to either payment table, so both columns are tried and the commitment year
// tells them apart. AempAno must hold a real year, since kNullInt would leave three marks unbound.
bool TConPrestContasPublicidadeDAO::DeleteRecordById(TRequestRef Req, int Aid, int AempAno) {
    return DeleteWhere(Req,
                       "(ID_PAGAMENTO = ? AND EMP_ANO = ?)"
                       " OR (ID_PAGAMENTORESTOS = ? AND EMP_ANO = ?)",
                       Aid, AempAno);
}

bool TConPrestContasPublicidadeDAO::DeleteRecordsOfPayment(TRequestRef Req,
                                                           const TConPrestContasPublicidade& ARow) {
    // An id of 0 or below counts as no ordinary payment. The chosen condition has a single mark,
    // hence kNullInt for the year.
    if (ARow.Fid_pagamento > 0)
        return DeleteWhere(Req, "ID_PAGAMENTO = ?", ARow.Fid_pagamento, kNullInt);
    return DeleteWhere(Req, "ID_PAGAMENTORESTOS = ?", ARow.Fid_pagamentorestos, kNullInt);
}

std::shared_ptr<IDataSet> TConPrestContasPublicidadeDAO::getMasterData(TReportParams& Aparams) {
    using namespace ConPrestContasPublicidadeDAODetail;
    const int exercicio = Exercicio(Aparams);
    const int entidade = Entidade(Aparams);
    if (!Aparams.filter)
        throw std::runtime_error("Não foi encontrado os parâmetros para a requisição.");
    TFilterReport& f = *Aparams.filter;
    // Must run before the list is parsed, because Entidades raises on a blank list.
    if (TAscii::Trim(f.strentidadesselecionadas).empty())
        f.strentidadesselecionadas = std::to_string(entidade);
    const std::string entidades = InList(Entidades(f.strentidadesselecionadas));
    // Unlike the list query, this one reaches the ordinary commitment through the liquidation and
    // the restos commitment by its numbers and years. Restos payments get the constant 1 as
    // liquidation number, which the outer join compares with the document row.
    const std::string pagamentos =
        "SELECT P.EXE_ANO AS EMP_ANO, P.EMP_N_EMPENHO, P.LIQ_NUMERO, C.CRE_NOME, P.PAG_NUMERO,"
        " P.ENT_CODIGO, P.PAG_VALOR, P.PAG_HISTORICO,"
        " COALESCE(E.EMP_NUM_LICITACAO || '/' || E.EMP_ANO_LICITACAO, '') AS LICITACAO,"
        " COALESCE(E.COD_CONTRATO || '/' || E.ANO_CONTRATO, '') AS CONTRATO, P.PAG_DATA"
        " FROM CON_PAGAMENTO P"
        " JOIN CON_LIQUIDACAO L ON (P.ID_LIQUIDACAO = L.ID)"
        " JOIN CON_EMPENHO E ON (L.ID_EMPENHO = E.ID)"
        " JOIN CON_CREDOR C ON (E.CRE_CODIGO = C.CRE_CODIGO)"
        " WHERE COALESCE(E.EMP_GASTO_PUBLICIDADE, 0) = 1 AND P.EXE_ANO = :EXE1"
        " AND P.ENT_CODIGO IN " +
        entidades +
        " UNION ALL"
        " SELECT P.EMP_ANO, P.EMP_N_EMPENHO, 1, C.CRE_NOME, P.PAG_NUMERO, P.ENT_CODIGO,"
        " P.PAG_VALOR, P.PAG_HISTORICO, E.EMP_NUM_LICITACAO || '/' || E.EMP_ANO_LICITACAO,"
        " E.COD_CONTRATO || '/' || E.ANO_CONTRATO, P.PAG_DATA"
        " FROM CON_PAGAMENTO_RESTOS P"
        " JOIN CON_EMPENHO_RESTOS E ON (E.EMP_N_EMPENHO = P.EMP_N_EMPENHO"
        " AND E.ENT_CODIGO = P.ENT_CODIGO AND E.EXE_ANO = P.EXE_ANO AND E.EMP_ANO = P.EMP_ANO)"
        " JOIN CON_CREDOR C ON (E.CRE_CODIGO = C.CRE_CODIGO)"
        " WHERE COALESCE(E.EMP_GASTO_PUBLICIDADE, 0) = 1 AND P.EXE_ANO = :EXE2"
        " AND P.ENT_CODIGO IN " +
        entidades;
    // Any TIPO_DOC other than 0, null included, prints as "Recibo". The ORDER BY uses column
    // positions (10 is EMP_ANO, 5 is PAG_DATA), so adding or moving a selected column changes the
    // sort. T.ID comes last to keep the documents of one payment in a fixed order.
    const std::string sql =
        "SELECT X.EMP_N_EMPENHO, X.LIQ_NUMERO, X.PAG_NUMERO, X.CRE_NOME, X.PAG_DATA, X.PAG_VALOR,"
        " X.LICITACAO, X.CONTRATO, X.ENT_CODIGO, X.EMP_ANO,"
        " CASE WHEN T.TIPO_DOC = 0 THEN 'Nota Fiscal' ELSE 'Recibo' END AS TIPODOCUMENTO,"
        " T.NUMERO_DOC, T.SERIE_DOC, T.FORNECEDOR, T.OBJETO, T.DATA, T.VALOR"
        " FROM CON_PREST_CONTAS_PUBLICIDADE T"
        " JOIN (" +
        pagamentos +
        ") X ON (T.ENT_CODIGO = X.ENT_CODIGO AND T.EMP_N_EMPENHO = X.EMP_N_EMPENHO"
        " AND T.LIQ_NUMERO = X.LIQ_NUMERO AND T.PAG_NUMERO = X.PAG_NUMERO"
        " AND T.EMP_ANO = X.EMP_ANO AND T.EXE_ANO = :EXE3)"
        " WHERE T.ENT_CODIGO IN " +
        entidades +
        " AND T.EXE_ANO = :EXE4"
        " AND X.PAG_NUMERO BETWEEN :PAG1 AND :PAG2"
        " AND X.EMP_N_EMPENHO BETWEEN :EMP1 AND :EMP2"
        " AND X.LIQ_NUMERO BETWEEN :LIQ1 AND :LIQ2"
        " AND X.EMP_ANO BETWEEN :ANO1 AND :ANO2"
        " ORDER BY 1, 2, 3, 10, 5, T.ID";
    // The ranges include both ends, and a reversed one finds nothing. As restos payments have
    // liquidation 1, a range of 2 to 5 leaves them all out. Ano raises while these values are
    // built, before the query is opened.
    return TDocumentFlow::Opened(FConnection, sql,
                                 {{"EXE1", exercicio},
                                  {"EXE2", exercicio},
                                  {"EXE3", exercicio},
                                  {"EXE4", exercicio},
                                  {"PAG1", f.pag1},
                                  {"PAG2", f.pag2},
                                  {"EMP1", f.emp1},
                                  {"EMP2", f.emp2},
                                  {"LIQ1", f.liq1},
                                  {"LIQ2", f.liq2},
                                  {"ANO1", Ano(f.ano1, "ano1")},
                                  {"ANO2", Ano(f.ano2, "ano2")}});
}
