/*
 * Lists, writes and deletes the reports that signatories sign for one organ and unit. The plain
 * list reads the stored assignments, while the per-report list checks its parameters and then runs
 * the query shared with the entity-level DAO, under this table's name for the signatory. A save
 * settles system and order before it writes, and takes its id from the row the database returns.
 */
#include "signatures/ConUniAssinDAO.hpp"

#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/ModelList.hpp"
#include "framework/Numbering.hpp"
#include "server/http/HorseRequest.hpp"
#include "signatures/ConRelatAssinDAO.hpp"
#include "signatures/SignatureValues.hpp"

namespace ConUniAssinDAODetail {

// The inner join leaves out an assignment whose report is missing from the catalogue or not marked
// 'S' there, although its row stays in the table.
constexpr const char* kPlain =
    "SELECT DISTINCT U.ASS_CODIGO, U.ID, U.COD_RELATORIO, U.SISTEMA, U.ORDEM, U.ORG_ORGAO,"
    " U.ORG_UNIDADE, C.DESCRICAO FROM CON_UNI_ASSIN U"
    " JOIN CON_RELATORIOS C ON (C.CODIGO = U.COD_RELATORIO AND C.SISTEMA = U.SISTEMA"
    " AND C.ORGUNIDADE = 'S')";

// A required query parameter, trimmed.
std::string Required(const THorseRequest& Req, const char* AKey, const char* AMessage) {
    // Trimmed before the test, so a value of blanks only is refused like an empty one.
    const std::string text = TAscii::Trim(Req.QueryValue(AKey));
    if (text.empty())
        throw std::invalid_argument(AMessage);
    return text;
}

}  // namespace ConUniAssinDAODetail

std::shared_ptr<TConUniAssinArrayList> TConUniAssinDAO::getConUniAssin(THorseRequest& Req) {
    return getConUniAssin(Req, RequestQuery(Req));
}

std::shared_ptr<TConUniAssinArrayList> TConUniAssinDAO::getConUniAssin(THorseRequest& Req,
                                                                       const TQueryDict& AFilter) {
    return TLibFunctionsDatabase::OpenModelList<TConUniAssin>(
        Req, FConnection, ConUniAssinDAODetail::kPlain, kConUniAssinArrayMember, &AFilter, {},
        " ORDER BY COD_RELATORIO, ORDEM, ID");
}

std::shared_ptr<TConUniAssinArrayList> TConUniAssinDAO::getConnUnAssinaturas(THorseRequest& Req) {
    using namespace ConUniAssinDAODetail;
    // The checks run in the order report, organ, unit, and the first failure ends the call. A
    // request lacking all three is told about codRelatorio.
    const int codigo = TRelatAssinQuery::CodRelatorio(Req);
    std::string sistema = TAscii::Trim(Req.QueryValue("sistema"));
    if (sistema.empty())
        sistema = "C";
    // Organ and unit have no default here, unlike the entity-level list, where a blank organ means
    // "00".
    const std::string orgao = Required(Req, "orgao", "O Query Params orgao é obrigatório");
    const std::string unidade = Required(Req, "unidade", "O Query Params unidade é obrigatório");
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("REL_CODIGO", codigo);
    scope.Set("REL_SISTEMA", sistema);
    scope.Set("REL_ORGAO", orgao);
    scope.Set("REL_UNIDADE", unidade);
    // The alias has to match the model's column and the ORDER BY. With COD_ASSIN the sort would
    // name an unknown column.
    return TLibFunctionsDatabase::OpenModelList<TConUniAssin>(
        Req, FConnection, TRelatAssinQuery::OrganLevel("ASS_CODIGO"), kConUniAssinArrayMember,
        &Req.Query, std::move(scope), " ORDER BY ORDEM, ASS_CODIGO");
}

TConUniAssin& TConUniAssinDAO::AppendEditRecord(TConUniAssin& AUni, TTipoAcaoGravar,
                                                THorseRequest&) {
    using namespace TSignatureValues;
    TConUniAssin& U = AUni;
    // The system is part of the match below, so it is brought to one form before the write.
    U.Fsistema = TAscii::Trim(U.Fsistema);
    if (U.Fsistema.empty())
        U.Fsistema = "C";
    // A positive order is kept as given. Otherwise the count runs over the whole report: with
    // orders 1 and 2 in unit 001 and 3 in unit 002, the next one is 4 in either unit.
    const int ordem = U.Fordem > 0 ? U.Fordem
                                   : TNumbering::NextHeldNumber(
                                         FConnection, "CON_UNI_ASSIN_ORDEM", "CON_UNI_ASSIN",
                                         "ORDEM",
                                         "SISTEMA = 'C' AND COD_RELATORIO = " +
                                             std::to_string(U.Fcod_relatorio));
    // Organ and unit are passed without a default, so a blank one is stored as NULL. MATCHING
    // treats two NULLs as equal, and a repeated save therefore updates the same row. Only the
    // order can change in that case, as the other columns all belong to the match.
    const int id = Returning(
        FConnection,
        "UPDATE OR INSERT INTO CON_UNI_ASSIN (ASS_CODIGO, COD_RELATORIO, SISTEMA, ORDEM, ORG_ORGAO,"
        " ORG_UNIDADE) VALUES (:ASS_CODIGO, :COD_RELATORIO, :SISTEMA, :ORDEM, :ORG_ORGAO,"
        " :ORG_UNIDADE) MATCHING (ASS_CODIGO, COD_RELATORIO, SISTEMA, ORG_ORGAO, ORG_UNIDADE)"
        " RETURNING ID",
        {{"ASS_CODIGO", Integer(U.Fass_codigo)},
         {"COD_RELATORIO", Integer(U.Fcod_relatorio)},
         {"SISTEMA", TFieldValue(U.Fsistema)},
         {"ORDEM", TFieldValue(ordem)},
         {"ORG_ORGAO", Text(U.Forg_orgao)},
         {"ORG_UNIDADE", Text(U.Forg_unidade)}},
        "ID");
    // The id comes from the database, whether the row was inserted or updated.
    if (id > 0)
        U.Fid = id;
    return U;
}

bool TConUniAssinDAO::DeleteRecordById(int Aid) {
    return TSignatureValues::Delete(FConnection, "DELETE FROM CON_UNI_ASSIN WHERE ID = ?", Aid);
}

// Covers every organ, unit and report of the signatory.
bool TConUniAssinDAO::DeleteRecordByAssinatura(int Aid) {
    return TSignatureValues::Delete(FConnection, "DELETE FROM CON_UNI_ASSIN WHERE ASS_CODIGO = ?",
                                    Aid);
}

bool TConUniAssinDAO::DeleteRecordByRelatorios(int Aid) {
    return TSignatureValues::Delete(FConnection,
                                    "DELETE FROM CON_UNI_ASSIN WHERE COD_RELATORIO = ?", Aid);
}
