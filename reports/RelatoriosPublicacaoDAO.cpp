/*
 * Answers which reports an entity may publish, from two sources. getRelatoriosPublicacao is one
 * catalogue query returned as a model list. getAnexos walks the agent's list row by row, asks the
 * catalogue about individual tags and builds a two-level tree of groups and reports. Both take
 * entity and exercise from the request's context and share the join that matches a report to the
 * entity's kind of unit.
 */
#include "reports/RelatoriosPublicacaoDAO.hpp"

#include <stdexcept>
#include <string>

#include "framework/ClientData.hpp"
#include "framework/DataSet.hpp"
#include "framework/ModelList.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/KvServer.hpp"
#include "server/http/HorseRequest.hpp"

namespace RelatoriosPublicacaoDAODetail {

// The catalogue's reports meant for the entity's kind of unit (or for every kind).
constexpr const char* kFromCatalogue =
    " FROM CON_RELATORIOS R JOIN CON_RELATORIO_GRUPO G ON R.GRUPO = G.CODIGO"
    " JOIN CON_ENTIDADE E ON (POSITION(',' || E.TIPO_UNIDADEG || ',', ',' ||"
    " COALESCE(R.ENTIDADE, CAST(E.TIPO_UNIDADEG AS VARCHAR(20))) || ',') <> 0)";

// Nests one REPLACE per text around the column, the first text innermost, so "Gerenciais ->
// Balanço" comes out as "Balanço". The texts are written straight between quotes, so one holding
// an apostrophe would have to double it.
std::string GroupCaption() {
    std::string caption = "G.DESCRICAO";
    for (const char* text :
         {"Gerenciais -> ", "Nova Contabilidade -> ", "Tribunal de Contas -> ", "Comprovantes -> ",
          "L.R.F -> ", " -> Anual", " -> Semestral", "SIOPS/ SIOPE -> ", "L.R.F Transparência -> "})
        caption = "REPLACE(" + caption + ", '" + text + "', '')";
    return caption;
}

// Null and unreadable values both become 0, which the menu loop treats as a row to skip when it is
// the tag or the system.
int IntOf(const TFieldValue& AValue) {
    if (AValue.IsNull())
        return 0;
    try {
        return static_cast<int>(AValue.AsInteger());
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace RelatoriosPublicacaoDAODetail

std::shared_ptr<TrelatoriosPublicacaoArrayList> TRelatoriosPublicacaoDAO::getRelatoriosPublicacao(
    THorseRequest& Req, const std::string& AWhere) {
    using namespace RelatoriosPublicacaoDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("PUB_ENT", dados.entidade);
    scope.Set("PUB_EXE", dados.exercicio);
    scope.Set("PUB_ESTADO", TLibFunctions::getVersaoEstado());
    // The shared join wraps both sides in commas, so unit type 1 matches "1,3" but not "10,12"; a
    // null ENTIDADE falls back to the entity's own type and so matches every entity. A null
    // ANO_INICIO likewise sets no starting year. Every report comes back already marked "S".
    std::string sql = "SELECT DISTINCT G.CODIGO AS IDGRUPO, CAST(" + GroupCaption() +
                      " AS VARCHAR(200)) AS GRUPO, R.CODIGO AS TAGRELATORIO, R.DESCRICAO AS"
                      " DESCRICAO, 'S' AS ENVIAR" +
                      kFromCatalogue +
                      " WHERE E.ENT_CODIGO = :PUB_ENT AND R.GRUPO > 0 AND R.CODIGO > 0"
                      " AND R.SISTEMA = 'C' AND R.VERSAO_ESTADO IN ('00', CAST(:PUB_ESTADO AS"
                      " VARCHAR(2))) AND COALESCE(R.ANO_INICIO, :PUB_EXE) <= :PUB_EXE";
    // The query becomes a derived table so that AWhere can name the output columns, such as
    // TAGRELATORIO, which a WHERE beside the SELECT could not see. AWhere enters as text, outside
    // the bound values.
    if (!AWhere.empty())
        sql = "SELECT P.* FROM (" + sql + ") P WHERE " + AWhere;
    // The bound values are moved into the call, so scope must not be used after it.
    return TLibFunctionsDatabase::OpenModelList<TrelatoriosPublicacao>(
        Req, FConnection, sql, kRelatoriosPublicacaoMember, &Req.QueryValues(), std::move(scope));
}

TJson TRelatoriosPublicacaoDAO::getAnexos(THorseRequest& Req) {
    using namespace RelatoriosPublicacaoDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);
    TClientDataSet source;
    try {
        // Loaded before any catalogue query; a failure is raised again with a message that names
        // the agent's list and keeps the original reason.
        TKvServer::LoadSourceXML(source, "kvsXMLLista");
    } catch (const std::exception& e) {
        throw std::runtime_error("Não foi possível ler a lista de relatórios do agente: " +
                                 std::string(e.what()));
    }
    // A list without the columns the menu reads is the agent's fault, said as such.
    if (!source.IsEmpty())
        for (const char* column : {"SISTEMA", "TAGRELATORIO", "IDGRUPO", "GRUPO", "DESCRICAO", "ID"})
            if (source.FieldIndex(column) < 0)
                throw std::runtime_error(
                    "A lista de relatórios do agente local está incompleta: falta a coluna " +
                    std::string(column) + ".");

    // Whether the catalogue has the annual report ATag for the entity in the exercise, and the
    // catalogue group of a tag.
    auto annual = FConnection.GetDataSet(
        "SELECT FIRST 1 R.CODIGO" + std::string(kFromCatalogue) +
            " WHERE E.ENT_CODIGO = :PUB_ENT AND R.CODIGO = :PUB_TAG AND R.CODIGO <> 0"
            " AND COALESCE(R.ANO_INICIO, :PUB_EXE) <= :PUB_EXE",
        false);
    // Both queries are created once and reopened inside the loop with new parameters, hence the
    // clearParameters before each open.
    auto group = FConnection.GetDataSet(
        "SELECT FIRST 1 R.GRUPO FROM CON_RELATORIOS R WHERE R.CODIGO = :PUB_TAG", false);
    // Uses the competência as it came, unclamped, so 13 counts as year end too.
    const bool annualTime = dados.competencia >= 12 && dados.exercicio >= 2015;

    // With an empty list, or when no row passes the tests, the answer is this root with no
    // children.
    TJson root = {{"name", "relatorios"}, {"children", TJson::array()}};
    bool anyTaken = false;
    int currentGroup = 0;
    for (source.First(); !source.Eof(); source.Next()) {
        const int tag = IntOf(source.ValueByName("TAGRELATORIO"));
        if (IntOf(source.ValueByName("SISTEMA")) != 1 || tag == 0)
            continue;
        const int idGrupo = IntOf(source.ValueByName("IDGRUPO"));
        if (idGrupo == 4) {
            if (!annualTime)
                continue;
            // Asked only for group 4 and only at year end, so the other rows cost no such query.
            annual->clearParameters()
                .addParameter("PUB_ENT", dados.entidade)
                .addParameter("PUB_TAG", tag)
                .addParameter("PUB_EXE", dados.exercicio)
                .open();
            if (annual->DataSet().IsEmpty())
                continue;
        }
        group->clearParameters().addParameter("PUB_TAG", tag).open();
        // A tag the catalogue does not know still enters the menu, with menu group 0.
        const int grupoMenu =
            group->DataSet().IsEmpty() ? 0 : IntOf(group->DataSet().ValueByName("GRUPO"));
        // A node opens whenever the group differs from the last row taken, so the list must come
        // ordered by group: groups 1, 1, 2, 1 would give three nodes. anyTaken is needed because a
        // first group of 0 would equal the initial currentGroup. Skipped rows never get here, so
        // no group is left empty.
        if (!anyTaken || idGrupo != currentGroup) {
            root["children"].push_back(
                {{"grupo", source.ValueByName("GRUPO").AsString()}, {"children", TJson::array()}});
            currentGroup = idGrupo;
            anyTaken = true;
        }
        // back() is the group opened by this row or an earlier one, so it always exists here. The
        // tag and the entity are sent as text, the two group numbers as integers.
        root["children"].back()["children"].push_back(
            {{"descricao", source.ValueByName("DESCRICAO").AsString()},
             {"idRelPubicacao", source.ValueByName("ID").AsString()},
             {"tagRelatorio", std::to_string(tag)},
             {"idGrupo", idGrupo},
             {"grupoMenu", grupoMenu},
             {"consolidado", 0},
             {"strentidadesselecionadas", std::to_string(dados.entidade)},
             {"validarRelatorio", false},
             {"enviar", "S"}});
    }
    return root;
}
