/*
 * Builds the SQL over CON_ENTIDADE and runs it on the connection given to the DAO, for lists,
 * single values and saves. Reads start from a select text composed of shared column fragments; a
 * method appends to it or wraps it as a derived table, then OpenModelList turns the rows into
 * entities. Single-value lookups go through FirstValue instead. A save first turns the entity into
 * a TSaveColumns, which Insert or Update then renders as one statement. Codes from the query that
 * end up in statement text pass through IntegerValue first, and the request's own entity, user and
 * year come from ContextOf.
 */
#include "domain/entities/ConEntidadeDAO.hpp"

#include <stdexcept>
#include <vector>

#include "framework/Ascii.hpp"
#include "framework/Filters.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"
#include "framework/Numbering.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/RequestContent.hpp"
#include "server/http/HorseRequest.hpp"

namespace ConEntidadeDAODetail {

// Compared with the configured ClientStateCode in getEntidadesByConsolidacao. On a match
// getSelectConsolidacao looks at the book rows of months 0 and 1, otherwise at those of month 0
// alone.
constexpr int kEstadoMS = 50;

// The entity columns, in select order; ENT_BRASAO only where the coat of arms is wanted.
constexpr const char* kColumnsHead =
    "ENT.ENT_CODIGO, ENT.ENT_NOME, ENT.ENT_ENDERECO, ENT.ENT_NUMERO, ENT.ENT_BAIRRO,"
    " ENT.ENT_COMPLEMENTO, ENT.ENT_CEP, ENT.ENT_CIDADE, ENT.ENT_UF, ENT.ENT_FONE, ENT.ENT_FAX,"
    " ENT.ENT_CNPJ, ENT.ENT_INSC_ESTADUAL, ENT.ENT_ID_PESSOA_TCE, ENT.ENT_TIPOCOTAS,"
    " ENT.ENT_BLOQUEIOBANCO, ENT.ENT_EMAIL, ENT.ENT_RESOLUCAO, ";
// The head ends with a comma and a blank and this tail has no comma at either end, so another
// column fits between the two or after the tail. Keep both ends that way when adding columns, or
// the two builders below produce broken SQL.
constexpr const char* kColumnsTail =
    "ENT.ENT_TIPO_ENTIDADE, ENT.ENT_WEB, ENT.ENT_ABREV, ENT.PNL_CODIGO, ENT.PNL_CODIGO2,"
    " ENT.ENT_RECEITA, ENT.USUARIO, ENT.DATAMOD, ENT.ENT_RESPONSAVEL, ENT.ENT_CPF_RESP,"
    " ENT.MUN_CODIGO, ENT.ENVIAR_DADOS_APLIC, ENT.ADMINISTRACAO_DIRETA,"
    " ENT.ENTIDADE_EXTERNA_IMPORTADA, ENT.IMPORTACAO, ENT.ENT_ORGAO_SICOM, ENT.DATA_INICO_GESTOR,"
    " ENT.DATA_FINAL_GESTOR, ENT.LOGRARESGESTOR, ENT.SETORLOGRAGESTOR, ENT.CIDADELOGRAGESTOR,"
    " ENT.UFCIDADELOGRAGESTOR, ENT.CEPLOGRAGESTOR, ENT.NOMECONTROLEINTERNO,"
    " ENT.CPFCONTROLEINTERNO, ENT.NOMEREPRESENTANTE, ENT.CPFREPRESENTANTE,"
    " ENT.FILTRO_ENTIDADES_MARCADO, ENT.DATA_INATIVACAO, ENT.CARGOGESTOR, ENT.FONEGESTOR,"
    " ENT.EMAILGESTOR, ENT.LOGRARES, ENT.SETORLOGRA, ENT.CIDADELOGRA, ENT.UFCIDADELOGRA,"
    " ENT.CEPLOGRA, ENT.FONECONTROLE, ENT.EMAILCONTROLE, ENT.DTINICIO_CONTROLE,"
    " ENT.DTFIM_CONTROLE, ENT.CON_ESCOLARIDAEGESTOR, ENT.CON_ESCOLARIDAECONTROLE,"
    " ENT.CON_TIPORESPONSAVEL, ENT.TIPO_UNIDADEG, ENT.HR_ABERTURA, ENT.HR_ENCERRAMENTO,"
    " ENT.DATA_GERACAO, ENT.USUARIO_GERACAO, ENT.MAQUINA_GERACAO, ENT.DATA_FUNDACAO,"
    " ENT.ENVIAR_DADOS_PORTAL, ENT.TRANSPORTA_SALDO, ENT.ES_NAT_JURIDICA,"
    " ENT.ES_NAT_JURIDICA_RESP, ENT.ES_NAT_JURIDICA_CNPJ";

// Needs only the alias ENT in the FROM clause, unlike ColumnsWithLrf.
std::string ColumnsWithBrasao() {
    return std::string(kColumnsHead) + "ENT.ENT_BRASAO, " + kColumnsTail;
}

// The last column is read from alias T, so a statement using this list must join TI_ORGAO_SICOM
// under that name.
std::string ColumnsWithLrf() {
    return std::string(kColumnsHead) + kColumnsTail + ", T.IDENTIFICADOR_LRF";
}

// A required query key of a live request.
const std::string& RequiredQuery(const THorseRequest& Req, const std::string& AKey,
                                 const std::string& AMessage) {
    // Only a missing key raises; a key sent with an empty value passes and yields an empty text.
    auto it = Req.Query.find(AKey);
    if (it == Req.Query.end())
        throw std::invalid_argument(AMessage);
    // The reference points into the request's own query, so it must not outlive the request or a
    // change to that entry.
    return it->second;
}

// Reads a whole number that fits an int and raises std::invalid_argument for anything else. The
// range is tested on the 64-bit value, before the cast: "3000000000" reads as a number but lies
// above 2147483647, and a plain cast would silently turn it into a different code.
int IntegerValue(const std::string& AText) {
    auto value = TStrictNumber::ToInt64(AText);
    if (!value || *value < INT32_MIN || *value > INT32_MAX)
        throw std::invalid_argument("Parâmetros inválidos");
    return static_cast<int>(*value);
}

// The inner join yields no row for an entity without a matching unit type, so FirstValue returns
// null and the abbreviation comes out empty.
std::string AbrevSql() {
    return "SELECT T.ABREVIACAO FROM CON_ENTIDADE E INNER JOIN TI_TIPO_UNIDADE_ORCAMENTARIA T"
           " ON E.TIPO_UNIDADEG = T.CODIGO WHERE E.ENT_CODIGO = :ENT_CODIGO";
}

// The first row's first column of a statement with one bound value; null without a row.
TFieldValue FirstValue(IConnection& AConnection, const std::string& ASql, const std::string& AName,
                       const TFieldValue& AValue) {
    // The value is returned as an object of its own, so callers may use it after this data set is
    // gone.
    auto dataSet = AConnection.GetDataSet(ASql, false);
    dataSet->addParameter(AName, AValue).open();
    TClientDataSet& rows = dataSet->DataSet();
    if (rows.IsEmpty())
        return {};
    rows.First();
    return rows.Value(0);
}

// The values of the save, in column order: each value either bound ("?") or a literal of the
// helpers (dates, CURRENT_DATE).
struct TSaveColumns {
    // Columns and Values grow together, so index i names the same column in both. Params grows
    // only for "?" values and is therefore shorter: Params[i] need not belong to Columns[i]. What
    // must hold is that the parameters stand in the same order as the question marks.
    std::vector<std::string> Columns;
    std::vector<std::string> Values;
    std::vector<TFieldValue> Params;

    // Adds to the three lists in one step, which keeps the question marks and the parameters
    // aligned.
    void Bound(const char* AColumn, TFieldValue AValue) {
        Columns.emplace_back(AColumn);
        Values.emplace_back("?");
        Params.push_back(std::move(AValue));
    }
    // Empty texts are null; blanks are kept.
    void Text(const char* AColumn, const std::string& AValue) {
        // An update therefore clears the column when the text is empty; it does not leave the
        // stored value alone.
        Bound(AColumn, AValue.empty() ? TFieldValue() : TFieldValue(AValue));
    }
    // 0 is null (so is the sentinel, when bound).
    void Integer(const char* AColumn, int AValue) {
        // An integer column written this way never holds 0. A JSON body that leaves the member out
        // gives 0 as well, so on an update such a column is cleared rather than kept.
        Bound(AColumn, AValue == 0 ? TFieldValue() : TFieldValue(AValue));
    }
    // The text goes into the statement as it stands and adds no parameter. Pass only fixed SQL or
    // the output of a literal helper, never a raw value from the request.
    void Literal(const char* AColumn, std::string ALiteral) {
        Columns.emplace_back(AColumn);
        Values.push_back(std::move(ALiteral));
    }
    // A pt-BR date; "Data inválida '<text>'" when it does not read.
    void Date(const char* AColumn, const std::string& AValue) {
        // Conversion happens while the columns are being collected, so an unreadable date raises
        // before the save has sent any statement.
        Literal(AColumn, TLibFunctions::DateToFBDate(AValue, false, true));
    }
};

// Lists what a save writes. ENT_CODIGO is left out because Insert and Update place it themselves.
// Columns that are selected but not listed here, such as ENT_TIPOCOTAS, PNL_CODIGO, HR_ABERTURA or
// TRANSPORTA_SALDO, keep their stored value on an update and are not set by an insert. A new
// column must be added here to be saved, and the order is free because names and values travel
// together.
TSaveColumns SaveColumns(const TConEntidade& E, int AUsuario) {
    TSaveColumns c;
    c.Text("ENT_NOME", E.Fent_nome);
    c.Text("ENT_ENDERECO", E.Fent_endereco);
    c.Integer("ENT_NUMERO", E.Fent_numero);
    c.Text("ENT_BAIRRO", E.Fent_bairro);
    c.Text("ENT_COMPLEMENTO", E.Fent_complemento);
    c.Text("ENT_CEP", E.Fent_cep);
    c.Text("ENT_CIDADE", E.Fent_cidade);
    c.Text("ENT_UF", E.Fent_uf);
    c.Text("ENT_FONE", E.Fent_fone);
    c.Text("ENT_FAX", E.Fent_fax);
    c.Text("ENT_CNPJ", E.Fent_cnpj);
    c.Text("ENT_INSC_ESTADUAL", E.Fent_insc_estadual);
    c.Text("ENT_ID_PESSOA_TCE", E.Fent_id_pessoa_tce);
    c.Text("ENT_EMAIL", E.Fent_email);
    c.Text("ENT_RESOLUCAO", E.Fent_resolucao);
    c.Integer("ENT_TIPO_ENTIDADE", E.Fent_tipo_entidade);
    c.Text("ENT_WEB", E.Fent_web);
    c.Text("ENT_ABREV", E.Fent_abrev);
    // The user comes from the request's context, not from Fusuario of the entity. Bound is used
    // rather than Integer, so a user number of 0 would be stored as 0 and not as null.
    c.Bound("USUARIO", AUsuario);
    // The database supplies the day, so Fdatamod of the entity has no effect on a save.
    c.Literal("DATAMOD", "CURRENT_DATE");
    c.Text("ENT_RESPONSAVEL", E.Fent_responsavel);
    c.Text("ENT_CPF_RESP", E.Fent_cpf_resp);
    c.Integer("MUN_CODIGO", E.Fmun_codigo);
    c.Text("ENVIAR_DADOS_APLIC", E.Fenviar_dados_aplic);
    c.Text("ADMINISTRACAO_DIRETA", E.Fadministracao_direta);
    // The inner quotes belong to the SQL literal. Each save writes 'N', whatever Fimportacao
    // holds.
    c.Literal("IMPORTACAO", "'N'");
    c.Integer("ENT_ORGAO_SICOM", E.Fent_orgao_sicom);
    c.Date("DATA_INICO_GESTOR", E.Fdata_inico_gestor);
    c.Date("DATA_FINAL_GESTOR", E.Fdata_final_gestor);
    c.Text("LOGRARESGESTOR", E.Flograresgestor);
    c.Text("SETORLOGRAGESTOR", E.Fsetorlogragestor);
    c.Text("CIDADELOGRAGESTOR", E.Fcidadelogragestor);
    c.Text("UFCIDADELOGRAGESTOR", E.Fufcidadelogragestor);
    c.Text("CEPLOGRAGESTOR", E.Fceplogragestor);
    c.Text("NOMECONTROLEINTERNO", E.Fnomecontroleinterno);
    c.Text("CPFCONTROLEINTERNO", E.Fcpfcontroleinterno);
    c.Text("NOMEREPRESENTANTE", E.Fnomerepresentante);
    c.Text("CPFREPRESENTANTE", E.Fcpfrepresentante);
    c.Date("DATA_INATIVACAO", E.Fdata_inativacao);
    c.Text("CARGOGESTOR", E.Fcargogestor);
    c.Text("FONEGESTOR", E.Ffonegestor);
    c.Text("EMAILGESTOR", E.Femailgestor);
    c.Text("LOGRARES", E.Flograres);
    c.Text("SETORLOGRA", E.Fsetorlogra);
    c.Text("CIDADELOGRA", E.Fcidadelogra);
    c.Text("UFCIDADELOGRA", E.Fufcidadelogra);
    c.Text("CEPLOGRA", E.Fceplogra);
    c.Text("FONECONTROLE", E.Ffonecontrole);
    c.Text("EMAILCONTROLE", E.Femailcontrole);
    c.Date("DTINICIO_CONTROLE", E.Fdtinicio_controle);
    c.Date("DTFIM_CONTROLE", E.Fdtfim_controle);
    c.Integer("CON_ESCOLARIDAEGESTOR", E.Fcon_escolaridaegestor);
    c.Integer("CON_ESCOLARIDAECONTROLE", E.Fcon_escolaridaecontrole);
    c.Integer("CON_TIPORESPONSAVEL", E.Fcon_tiporesponsavel);
    c.Integer("TIPO_UNIDADEG", E.Ftipo_unidadeg);
    c.Date("DATA_FUNDACAO", E.Fdata_fundacao);
    c.Text("ENVIAR_DADOS_PORTAL", E.Fenviar_dados_portal);
    return c;
}

std::string Joined(const std::vector<std::string>& AItems, const std::string& ASeparator) {
    std::string text;
    for (const std::string& item : AItems) {
        // The test looks at the text built so far, not at the position: "A" and "B" give "A, B",
        // while empty items at the start would get no separator after them. The lists joined here
        // hold no empty items.
        if (!text.empty())
            text += ASeparator;
        text += item;
    }
    return text;
}

// The code is the first column and the first question mark, so it must also be the first
// parameter, ahead of those collected by SaveColumns.
void Insert(IConnection& AConnection, const TSaveColumns& AColumns, int ACode) {
    std::vector<TFieldValue> params{ACode};
    params.insert(params.end(), AColumns.Params.begin(), AColumns.Params.end());
    AConnection.ExecuteSql("INSERT INTO CON_ENTIDADE (ENT_CODIGO, " +
                               Joined(AColumns.Columns, ", ") + ") VALUES (?, " +
                               Joined(AColumns.Values, ", ") + ")",
                           params);
}

// Returns whether a row was changed; AppendEditRecord takes false to mean that the code is not
// stored yet.
bool Update(IConnection& AConnection, const TSaveColumns& AColumns, int ACode) {
    std::vector<std::string> sets;
    // Gives pairs such as "ENT_NOME = ?" for bound values and "DATAMOD = CURRENT_DATE" for
    // literals.
    for (size_t i = 0; i < AColumns.Columns.size(); ++i)
        sets.push_back(AColumns.Columns[i] + " = " + AColumns.Values[i]);
    std::vector<TFieldValue> params = AColumns.Params;
    // The question mark of the WHERE clause comes after those of the SET list, so the code goes
    // last, the reverse of Insert.
    params.emplace_back(ACode);
    return AConnection.ExecuteSql(
               "UPDATE CON_ENTIDADE SET " + Joined(sets, ", ") + " WHERE ENT_CODIGO = ?", params) >
           0;
}

}  // namespace ConEntidadeDAODetail

std::string TConEntidadeDAO::getSelectEntidades(const THorseRequest& Req) {
    using namespace ConEntidadeDAODetail;
    // The plain shape carries neither WHERE nor ORDER BY, and getEntidadesByUser relies on that
    // when it appends its own join and condition. The left join keeps entities whose
    // ENT_ORGAO_SICOM matches nothing; their IDENTIFICADOR_LRF is null.
    if (Req.PathInfo.find("integracao") == std::string::npos)
        return "SELECT " + ColumnsWithLrf() +
               " FROM CON_ENTIDADE ENT LEFT JOIN TI_ORGAO_SICOM T"
               " ON ENT.ENT_ORGAO_SICOM = T.CODIGO";
    // Only the presence of the key is checked here. Its value is read further down, when
    // MakeFilterFromField builds the condition on DES_C4 from the same query.
    RequiredQuery(Req, "elemento", "O Query Params elemento é Obrigatório");
    const std::string& orgao = RequiredQuery(Req, "orgao", "O Query Params orgao é Obrigatório");
    const std::string& unidade =
        RequiredQuery(Req, "unidade", "O Query Params unidade é Obrigatório");
    // An entity can match many rows of TBO_DESPESA; without DISTINCT it would be listed once for
    // each of them. The unit and year conditions sit in the join, which leaves the WHERE clause
    // free for the optional filter.
    std::string sql = "SELECT DISTINCT " + ColumnsWithBrasao() +
                      " FROM CON_ENTIDADE ENT INNER JOIN TBO_DESPESA D"
                      " ON D.ENT_CODIGO = ENT.ENT_CODIGO AND D.DES_ORGAO = " +
                      TLibFunctions::QuotedStr(orgao) +
                      " AND D.DES_UNIDADE = " + TLibFunctions::QuotedStr(unidade) +
                      " AND D.EXE_ANO = " + std::to_string(ContextOf(Req).exercicio);
    // When the filter comes out blank no WHERE is written, since the bare keyword would break the
    // statement.
    const std::string elemento = TAscii::Trim(TLibFunctionsDatabase::MakeFilterFromField(
        &Req.Query, "elemento", "D.DES_C4", false, false));
    if (!elemento.empty())
        sql += " WHERE " + elemento;
    return sql + " ORDER BY ENT.ENT_CODIGO";
}

std::string TConEntidadeDAO::getSelectEntidadesSimples() {
    // Has no WHERE clause, so a caller can append one on the alias ENT, as getEntidadesByPesquisa
    // does.
    return "SELECT " + ConEntidadeDAODetail::ColumnsWithBrasao() + " FROM CON_ENTIDADE ENT";
}

// Selects the entities without a book protocol in the months considered. The second half of the
// union gives each entity a row with month 0 and an empty protocol, so one without books still
// forms a group. MAX then finds any protocol that is not empty. For example, entity 3 has protocol
// "A9" in month 1: with AEstadoMS the maximum is "A9" and it drops out; without it that row is
// filtered away and entity 3 stays. The text ends after the alias CONS, ready for a caller's
// WHERE.
std::string TConEntidadeDAO::getSelectConsolidacao(int AExercicio, bool AEstadoMS) {
    const std::string year = std::to_string(AExercicio);
    return "SELECT * FROM (SELECT X.ENT_CODIGO, X.TIPO_UNIDADEG, X.ENT_NOME FROM ("
           "SELECT E.ENT_CODIGO, E.ENT_NOME, COALESCE(L.MES, 0) AS MES,"
           " COALESCE(L.PROTOCOLO, '') AS PROTOCOLO, E.TIPO_UNIDADEG FROM CON_ENTIDADE E"
           " LEFT JOIN CON_NCGERACAO_LIVROS L ON L.ENT_CODIGO = E.ENT_CODIGO AND L.EXE_ANO = " +
           year +
           " UNION ALL SELECT E.ENT_CODIGO, E.ENT_NOME, 0, '', E.TIPO_UNIDADEG"
           " FROM CON_ENTIDADE E) X WHERE X.MES IN (" +
           (AEstadoMS ? "0, 1" : "0") +
           ") GROUP BY X.ENT_CODIGO, X.TIPO_UNIDADEG, X.ENT_NOME"
           " HAVING MAX(X.PROTOCOLO) = '') CONS ";
}

std::shared_ptr<TConEntidadesList> TConEntidadeDAO::getEntidades(THorseRequest& Req,
                                                                 std::optional<int> AUserOnly) {
    // The user condition goes around the finished select because the integration shape may already
    // contain WHERE and ends with ORDER BY, so nothing could simply be appended to it.
    std::string sql = getSelectEntidades(Req);
    // The user's number is an integer of the program, not a text from outside.
    if (AUserOnly)
        sql = "SELECT LINKED.* FROM (" + sql +
              ") LINKED WHERE LINKED.ENT_CODIGO IN (SELECT CUE.ENT_CODIGO FROM"
              " CON_USUARIO_ENTIDADE CUE WHERE CUE.COD_USUARIO = " +
              std::to_string(*AUserOnly) + ")";
    return TLibFunctionsDatabase::OpenModelList<TConEntidade>(Req, FConnection, sql,
                                                              kConEntidadesMember, &Req.Query);
}

std::shared_ptr<TConEntidadesList> TConEntidadeDAO::getEntidades(THorseRequest& Req,
                                                                 const TQueryDict& AFilter) {
    return TLibFunctionsDatabase::OpenModelList<TConEntidade>(
        Req, FConnection, getSelectEntidades(Req), kConEntidadesMember, &AFilter);
}

std::shared_ptr<TConEntidadesList> TConEntidadeDAO::getEntidadesByUser(THorseRequest& Req) {
    using namespace ConEntidadeDAODetail;
    // Converting to int raises for anything but a number, so the text appended to the statement
    // below consists of digits and at most a sign.
    const int user = IntegerValue(RequiredQuery(Req, "codUser", "Filtro codUser é obrigatório"));
    const std::string sql =
        getSelectEntidades(Req) +
        " INNER JOIN CON_USUARIO_ENTIDADE CUE ON ENT.ENT_CODIGO = CUE.ENT_CODIGO"
        " WHERE CUE.COD_USUARIO = " +
        std::to_string(user);
    return TLibFunctionsDatabase::OpenModelList<TConEntidade>(Req, FConnection, sql,
                                                              kConEntidadesMember, &Req.Query);
}

std::shared_ptr<TConEntidadesList> TConEntidadeDAO::getEntidadesByConsolidacao(
    TRequestContent& Req, const std::string& Consolidacao) {
    using namespace ConEntidadeDAODetail;
    const TKvDadosCompetencia context = ContextOf(Req);
    std::string sql =
        getSelectConsolidacao(context.exercicio, Settings().ClientStateCode.load() == kEstadoMS);
    // Only a capital "S" asks for the whole group; any other text gives the request's own entity.
    // In SQL, NOT IN is not true for a null, so entities without a TIPO_UNIDADEG are left out too.
    if (Consolidacao == "S")
        sql += " WHERE TIPO_UNIDADEG NOT IN (2, 3, 7)";
    else
        sql += " WHERE ENT_CODIGO = " + std::to_string(context.entidade);
    return getEntidadesRelatorio(Req, sql);
}

std::shared_ptr<TConEntidadesList> TConEntidadeDAO::getEntidadesRelatorio(
    TRequestContent& Req, const std::string& AStrSQL) {
    return getEntidadesRelatorio(Req, AStrSQL, Req.query);
}

std::shared_ptr<TConEntidadesList> TConEntidadeDAO::getEntidadesRelatorio(
    TRequestContent& Req, const std::string& AStrSQL, const TQueryDict& AFilter) {
    return TLibFunctionsDatabase::OpenModelList<TConEntidade>(Req, FConnection, AStrSQL,
                                                              kConEntidadesMember, &AFilter);
}

// Wrapping the select lets the code be tested on TMP whichever shape getSelectEntidades returns.
// On an integration path its required query keys therefore apply here as well. Returns nullptr
// when no row has the code.
std::shared_ptr<TConEntidade> TConEntidadeDAO::getEntidadeByID(THorseRequest& Req, int AEntId) {
    auto dataSet = FConnection.GetDataSet(
        " SELECT " + TLibFunctionsDatabase::getpaginateHeader(Req) + " TMP.* FROM (" +
            getSelectEntidades(Req) + ") TMP WHERE TMP.ENT_CODIGO = :ENT_CODIGO",
        false);
    dataSet->addParameter("ENT_CODIGO", AEntId).open();
    TClientDataSet& rows = dataSet->DataSet();
    if (rows.IsEmpty())
        return nullptr;
    rows.First();
    auto entity = std::make_shared<TConEntidade>();
    TDAOFunctions::FillRecord(*entity, rows);
    return entity;
}

TConEntidade& TConEntidadeDAO::AppendEditRecord(TConEntidade& AEntidade,
                                                TTipoAcaoGravar ATipoAcaoGravar,
                                                THorseRequest& Req) {
    using namespace ConEntidadeDAODetail;
    // Built before anything is written, so a bad date stops the save before a number is drawn or a
    // row touched.
    const TSaveColumns columns = SaveColumns(AEntidade, ContextOf(Req).idusuario);
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // The code is an argument of the callback and not part of the columns, so the same columns
        // serve whichever number is handed in. The entity receives its code only after the insert
        // has returned.
        AEntidade.Fent_codigo = TNumbering::InsertWithNextNumber(
            FConnection, "CON_ENTIDADE", "ENT_CODIGO",
            [&](int ACode) { Insert(FConnection, columns, ACode); });
    } else if (!Update(FConnection, columns, AEntidade.Fent_codigo)) {
        // A code that is not stored yet is kept: the entity is created under it.
        Insert(FConnection, columns, AEntidade.Fent_codigo);
    }
    return AEntidade;
}

std::string TConEntidadeDAO::getEntAbrev(THorseRequest& Req) {
    using namespace ConEntidadeDAODetail;
    return FirstValue(FConnection, AbrevSql(), "ENT_CODIGO", ContextOf(Req).entidade).AsString();
}

std::string TConEntidadeDAO::getEntAbrev(TRequestContent& Req) {
    using namespace ConEntidadeDAODetail;
    return FirstValue(FConnection, AbrevSql(), "ENT_CODIGO", ContextOf(Req).entidade).AsString();
}

int TConEntidadeDAO::getEntTipoUnidade(THorseRequest& Req) {
    using namespace ConEntidadeDAODetail;
    return static_cast<int>(
        FirstValue(FConnection,
                   "SELECT TIPO_UNIDADEG FROM CON_ENTIDADE WHERE ENT_CODIGO = :ENT_CODIGO",
                   "ENT_CODIGO", ContextOf(Req).entidade)
            .AsInteger());
}

bool TConEntidadeDAO::VerificaExistePrefeitura() {
    return false;
}

std::shared_ptr<TConEntidadesList> TConEntidadeDAO::getEntidadeIntegracao(THorseRequest& Req) {
    return getEntidades(Req);
}

std::shared_ptr<TConEntidadesList> TConEntidadeDAO::getEntidadesConsolidacao(THorseRequest& Req) {
    using namespace ConEntidadeDAODetail;
    const TKvDadosCompetencia context = ContextOf(Req);
    // Pads the month to two digits for the dd/mm/yyyy text: month 3 of 2020 becomes "01/03/2020",
    // month 11 becomes "01/11/2020".
    const std::string month =
        (context.competencia < 10 ? "0" : "") + std::to_string(context.competencia);
    const std::string day = TLibFunctions::DateToFBDate(
        "01/" + month + "/" + std::to_string(context.exercicio), false, true);
    // Both limits use the first day of the month. For March 2020, an entity founded on 01/03/2020
    // is listed and one founded on 02/03/2020 is not; one inactivated on 01/03/2020 is gone, while
    // one inactivated on 02/03/2020 still shows. A null date sets no limit, and a null
    // FILTRO_ENTIDADES_MARCADO is answered as 'S'.
    const std::string sql =
        "SELECT E.ENT_CODIGO, E.ENT_ABREV, E.ENT_NOME, E.ENT_TIPO_ENTIDADE, E.TIPO_UNIDADEG,"
        " COALESCE(E.FILTRO_ENTIDADES_MARCADO, 'S') AS FILTRO_ENTIDADES_MARCADO"
        " FROM CON_ENTIDADE E WHERE (E.DATA_FUNDACAO IS NULL OR E.DATA_FUNDACAO <= " +
        day + ") AND (E.DATA_INATIVACAO IS NULL OR E.DATA_INATIVACAO > " + day +
        ") ORDER BY E.ENT_CODIGO";
    // The month's entities are never paged: the pickers show them all.
    return TLibFunctionsDatabase::OpenModelList<TConEntidade>(nullptr, FConnection, sql,
                                                              kConEntidadesMember, &Req.Query);
}

std::shared_ptr<TConEntidadesList> TConEntidadeDAO::getEntidadesByPesquisa(TRequestContent& Req) {
    using namespace ConEntidadeDAODetail;
    return getEntidadesRelatorio(Req, getSelectEntidadesSimples() + " WHERE ENT.ENT_CODIGO = " +
                                          std::to_string(ContextOf(Req).entidade));
}

bool TConEntidadeDAO::setUsuarioGeracao(THorseRequest& Req) {
    using namespace ConEntidadeDAODetail;
    const std::string& machine =
        RequiredQuery(Req, "NomeDaMaquima", "O Query Params NomeDaMaquima é Obrigatório");
    const std::string& user = RequiredQuery(Req, "usuario", "O Query Params usuario é Obrigatório");
    const int entity =
        IntegerValue(RequiredQuery(Req, "entidade", "O Query Params entidade é Obrigatório"));
    // The check for a free stamp is part of the UPDATE itself, so there is no gap between looking
    // and writing. Once MAQUINA_GERACAO is filled, a further call changes no row and returns
    // false, even for the same machine. An entity code that does not exist also gives false.
    return FConnection.ExecuteSql(
               "UPDATE CON_ENTIDADE SET DATA_GERACAO = CURRENT_DATE, MAQUINA_GERACAO = ?,"
               " USUARIO_GERACAO = ? WHERE ENT_CODIGO = ? AND COALESCE(MAQUINA_GERACAO, '') = ''",
               {machine, user, entity}) > 0;
}

std::shared_ptr<IDataSet> TConEntidadeDAO::getEntidadesReinf(TRequestContent& Req) {
    return getEntidadesReinf(Req.query.Value("entcodigo"));
}

std::shared_ptr<IDataSet> TConEntidadeDAO::getEntidadesReinf(const std::string& AEntCodigo) {
    using namespace ConEntidadeDAODetail;
    // E runs over the entities and R is the one responsible for each: ES_NAT_JURIDICA_RESP, or the
    // entity itself when that is null. If 3 and 12 name 1 and 1 names nobody, they form one row
    // for entity 1 that lists all three codes.
    std::string sql =
        "SELECT R.ENT_CODIGO, R.ENT_NOME, R.ENT_CNPJ,"
        " ',' || LIST(DISTINCT E.ENT_CODIGO) || ',' AS ENTIDADES FROM CON_ENTIDADE E"
        " INNER JOIN CON_ENTIDADE R ON R.ENT_CODIGO = COALESCE(E.ES_NAT_JURIDICA_RESP, "
        "E.ENT_CODIGO)"
        " GROUP BY R.ENT_CODIGO, R.ENT_NOME, R.ENT_CNPJ";
    std::string code = TAscii::Trim(AEntCodigo);
    if (!code.empty())
        sql = "SELECT * FROM (" + sql + ") REINF WHERE REINF.ENTIDADES CONTAINING :ENTIDADE";
    auto dataSet = FConnection.GetDataSet(sql, false);
    // The commas on both sides make the search match whole codes: ",3," is found in ",1,3,12," but
    // not in ",13,31,". Asking for 3 thus returns the group of entity 1. The parameter is added
    // only when the statement contains its marker.
    if (!code.empty())
        dataSet->addParameter("ENTIDADE", "," + std::to_string(IntegerValue(code)) + ",");
    dataSet->open();
    return dataSet;
}

std::string TConEntidadeDAO::getListaEntidadesTipoUnidade(THorseRequest& Req) {
    // Entities with a null TIPO_UNIDADEG do not pass NOT IN and are missing from the list. LIST
    // gives null when no row qualifies.
    const auto row = FConnection.GetValueFromSql(
        "SELECT LIST(DISTINCT ENT_CODIGO) AS ENTIDADES FROM CON_ENTIDADE"
        " WHERE TIPO_UNIDADEG NOT IN (2, 3, 7)");
    auto it = row.find("ENTIDADES");
    return it == row.end() ? std::string() : it->second.AsString();
}

int TConEntidadeDAO::getIdentificadorLRF(TRequestContent& Req) {
    using namespace ConEntidadeDAODetail;
    // Snapshot names are lower-cased, so "entCodigo" and "entcodigo" are one key here.
    std::string code = TAscii::Trim(Req.query.Value("entcodigo"));
    // A blank code falls back to the context's entity, but one that is present and not a number
    // raises instead of falling back.
    const int entity = code.empty() ? ContextOf(Req).entidade : IntegerValue(code);
    return static_cast<int>(FirstValue(FConnection,
                                       "SELECT T.IDENTIFICADOR_LRF FROM CON_ENTIDADE ENT"
                                       " LEFT JOIN TI_ORGAO_SICOM T ON ENT.ENT_ORGAO_SICOM ="
                                       " T.CODIGO WHERE ENT.ENT_CODIGO = :ENT_CODIGO",
                                       "ENT_CODIGO", entity)
                                .AsInteger());
}
