/*
 * Reads and writes the signatories' table with SQL put together from shared pieces. The list
 * starts from Rows, gains the responsible persons' and the active-year conditions as the request
 * asks, and goes to OpenModelList with its bound values and filter. A save depends on Columns,
 * ColumnsAndValues, Values and Write agreeing: Write pairs each value with a column name by
 * position alone. The remaining methods are single statements on the scanned signature, the report
 * link and the overlap check. No method commits, so their effects last only if the caller's
 * transaction does.
 */
#include "signatures/ConAssinaturasDAO.hpp"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Filters.hpp"
#include "framework/ModelList.hpp"
#include "framework/Numbering.hpp"
#include "server/core/KvDadosCompetencia.hpp"
#include "server/core/MfdFileManagerTypes.hpp"
#include "server/http/HorseRequest.hpp"
#include "signatures/SignatureValues.hpp"

namespace ConAssinaturasDAODetail {

using namespace TSignatureValues;

// Dates on or before 01/01/1900 are the old screens' "no date".
std::string DateColumn(const char* AColumn) {
    // The alias repeats the column's own name, so the model finds the value under the name it
    // would have without the CASE. A null date fails the comparison, takes the ELSE branch and
    // stays null.
    return std::string(" CASE WHEN A.") + AColumn + " <= DATE '1900-01-01' THEN NULL ELSE A." +
           AColumn + " END AS " + AColumn;
}

// The LEFT JOINs keep signatories without a schooling or responsibility type. The closing "WHERE
// 1=1" lets each later condition be appended as " AND ..." without knowing whether it is the
// first, and those conditions rely on the alias A.
std::string Rows() {
    return "SELECT DISTINCT A.CODIGO, A.NOME, A.CARGO," + DateColumn("DT_INICIAL") + "," +
           DateColumn("DT_FINAL") +
           ", A.USUARIO, A.DATAMOD, A.ASS_ORDENADOR," + DateColumn("ASS_DTINICIOEXERCICIO") +
           ", A.ORG_CODIGO1, A.ASS_RG, A.ASS_CASADO, A.ASS_NOMECONJUGUE, A.ASS_CPFCONJUGUE,"
           " A.ASS_NOMEPAI, A.ASS_NOMEMAE, A.ASS_ENDERECO, A.ASS_COMPLEMENTO, A.ASS_BAIRRO,"
           " A.ASS_CEP, A.ASS_FONE, A.ASS_CELULAR, A.ASS_EMAIL, A.ASS_CONTRATO_TYN,"
           " A.ASS_NMCONTRATO_TYN, A.ASS_CONT_VALIDO_TYN, A.ASS_RESP_LIQUIDACAO,"
           " A.ASS_RESP_MAT_CONSUMO, A.ASS_RESP_EMPENHO, A.ASS_RESP_OP, A.ASS_CPF,"
           " A.ASS_RESP_SICOM_BG, A.ASS_RESP_SICOM, A.ASS_TIPO_GESTOR, A.ASS_ESCOLARIDADE,"
           " A.ASS_TIPO_RESPONSABILIDADE, A.ASS_CRC, A.PORTARIA,"
           " E.DESCRICAO AS DESC_ESCOLARIDADE, R.IDENTIFICADOR,"
           " R.DESCRICAO AS DESC_RESPONSABILIDADE"
           " FROM CON_ASSINATURAS A"
           " LEFT JOIN TI_TIPO_ESCOLARIDADE E ON (E.ID = A.ASS_ESCOLARIDADE)"
           " LEFT JOIN TI_TIPO_RESPONSABILIDADE R ON (R.CODIGO = A.ASS_TIPO_RESPONSABILIDADE)"
           " WHERE 1=1";
}

// The responsible persons' conditions: linked to the organ and unit of the request's entity
// and exercise, to the entity, with an HR contract, valid over the month up to the day.
constexpr const char* kResponsavel =
    " AND EXISTS (SELECT 1 FROM CON_ASSINATURAS_ORGAO O"
    " JOIN TBO_ORGAO T ON (T.ORG_ORGAO = O.ORG_ORGAO AND T.ORG_UNIDADE = O.ORG_UNIDADE)"
    " WHERE O.CODIGO_ASSINATURA = A.CODIGO AND T.ENT_CODIGO = :ASS_ENT AND T.EXE_ANO = :ASS_EXE"
    " AND T.ORG_ORGAO = :ASS_ORGAO AND T.ORG_UNIDADE = :ASS_UNIDADE)"
    " AND EXISTS (SELECT 1 FROM CON_ASSINATURAS_ENTIDADE X"
    " WHERE X.CODIGO_ASSINATURA = A.CODIGO AND X.ENT_CODIGO = :ASS_ENT)"
    " AND COALESCE(A.ASS_CONTRATO_TYN, 0) > 0"
    " AND A.DT_FINAL >= :ASS_DATA AND A.DT_INICIAL <= :ASS_PRIMEIRO";

// Compares years only, on the stored dates. With exercise 2023, a validity from 10/05/2022 to
// 31/03/2024 is kept, since 2022 <= 2023 and 2024 >= 2023. A null start or end makes the
// comparison unknown, which leaves the signatory out.
constexpr const char* kAtivas =
    " AND EXTRACT(YEAR FROM A.DT_INICIAL) <= :ASS_EXE AND EXTRACT(YEAR FROM A.DT_FINAL) >= :ASS_EXE";

// An absent key and a blank value both come back as an empty text, so callers that must tell them
// apart have to look in Req.Query themselves, as the "view" check does.
std::string QueryText(const THorseRequest& Req, const char* AKey) {
    const auto it = Req.Query.find(AKey);
    return it == Req.Query.end() ? std::string() : TAscii::Trim(it->second);
}

// The day the responsible persons must still be valid on: "data", or the last of the month.
TDateTime DiaDoResponsavel(const std::string& AData, const TKvDadosCompetencia& ADados) {
    // A text from which Day gets no date falls through to the end of the month, just as an absent
    // one does.
    if (const auto day = Day(AData))
        return *day;
    // A month outside 1 to 12 counts as December here, while the list's first day falls back to
    // January. Month 0 of 2024 therefore asks for a validity covering 01/01/2024 to 31/12/2024;
    // month 2 asks for 01/02/2024 to 29/02/2024.
    const int month = ADados.competencia >= 1 && ADados.competencia <= 12 ? ADados.competencia : 12;
    return TDateTime::Encode(ADados.exercicio, month, DaysInMonth(ADados.exercicio, month));
}

std::string ReadFile(const std::string& APath) {
    // Binary mode keeps the image's bytes unchanged on platforms that translate line ends in text
    // mode.
    std::ifstream in(APath, std::ios::binary);
    if (!in)
        throw std::runtime_error("O Arquivo informado não é válido");
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The written columns, in the order of Values; DATAMOD is the day of the write.
const std::vector<std::string>& Columns() {
    // ASS_DIGITALIZADA is left out on purpose of the save: an update names only these columns, so
    // the stored image survives it. A column added here needs its value at the same position in
    // Values.
    static const std::vector<std::string> columns = {"CODIGO", "NOME", "CARGO", "DT_INICIAL", "DT_FINAL", "USUARIO", "ASS_ORDENADOR", "ASS_DTINICIOEXERCICIO", "ORG_CODIGO1", "ASS_RG", "ASS_CASADO", "ASS_NOMECONJUGUE", "ASS_CPFCONJUGUE", "ASS_NOMEPAI", "ASS_NOMEMAE", "ASS_ENDERECO", "ASS_COMPLEMENTO", "ASS_BAIRRO", "ASS_CEP", "ASS_FONE", "ASS_CELULAR", "ASS_EMAIL", "ASS_CONTRATO_TYN", "ASS_NMCONTRATO_TYN", "ASS_CONT_VALIDO_TYN", "ASS_RESP_LIQUIDACAO", "ASS_RESP_MAT_CONSUMO", "ASS_RESP_EMPENHO", "ASS_RESP_OP", "ASS_CPF", "ASS_RESP_SICOM_BG", "ASS_RESP_SICOM", "ASS_TIPO_GESTOR", "ASS_ESCOLARIDADE", "ASS_TIPO_RESPONSABILIDADE", "ASS_CRC", "PORTARIA"};
    return columns;
}

// " (<columns>, DATAMOD) VALUES (:<columns>, CURRENT_DATE)".
std::string ColumnsAndValues() {
    // Each name is followed by a comma without a special case for the last one, because DATAMOD
    // and CURRENT_DATE always close the two lists.
    std::string names, values;
    for (const std::string& column : Columns()) {
        names += column + ", ";
        values += ":" + column + ", ";
    }
    return " (" + names + "DATAMOD) VALUES (" + values + "CURRENT_DATE)";
}

// The code comes as an argument because a new signatory's number is not in the record yet while it
// is being inserted. The user likewise comes from the caller and not from the record. A value
// moved, added or dropped here without the same change in Columns would be bound to the wrong
// column.
std::vector<TFieldValue> Values(const TConAssinaturas& m, int ACodigo, int AUsuario) {
    // Name and position are stored as empty texts rather than null.
    const auto keepEmpty = [](const std::string& AValue) {
        return TFieldValue(TAscii::Trim(AValue));
    };
    return {ACodigo,
            keepEmpty(m.Fnome),
            keepEmpty(m.Fcargo),
            Date(m.Fdt_inicial),
            Date(m.Fdt_final),
            Positive(AUsuario),
            Text(m.Fass_ordenador, "N"),
            Date(m.Fass_dtinicioexercicio),
            Integer(m.Forg_codigo1),
            Text(m.Fass_rg),
            Text(m.Fass_casado),
            Text(m.Fass_nomeconjugue),
            Text(m.Fass_cpfconjugue),
            Text(m.Fass_nomepai),
            Text(m.Fass_nomemae),
            Text(m.Fass_endereco),
            Text(m.Fass_complemento),
            Text(m.Fass_bairro),
            Text(m.Fass_cep),
            Text(m.Fass_fone),
            Text(m.Fass_celular),
            Text(m.Fass_email),
            Positive(m.Fass_contrato_tyn),
            Text(m.Fass_nmcontrato_tyn),
            Text(m.Fass_cont_valido_tyn, "N"),
            Text(m.Fass_resp_liquidacao, "N"),
            Integer(m.Fass_resp_mat_consumo),
            Text(m.Fass_resp_empenho, "N"),
            Text(m.Fass_resp_op, "N"),
            Text(m.Fass_cpf),
            Text(m.Fass_resp_sicom_bg, "N"),
            Integer(m.Fass_resp_sicom),
            Integer(m.Fass_tipo_gestor),
            Integer(m.Fass_escolaridade),
            Integer(m.Fass_tipo_responsabilidade),
            Text(m.Fass_crc),
            Text(m.Fportaria)};
}

// Runs the write with its values by column name; the returned CODIGO, 0 when none.
int Write(IConnection& AConnection, const std::string& ASql,
          const std::vector<TFieldValue>& AValues) {
    // The statement is opened as a query, not just executed, because its RETURNING clause hands
    // back a row. AValues must not be longer than Columns, which is indexed alongside it.
    auto stored = AConnection.GetDataSet(ASql, false);
    for (size_t i = 0; i < AValues.size(); ++i) stored->addParameter(Columns()[i], AValues[i]);
    stored->open();
    TClientDataSet& rows = stored->DataSet();
    if (rows.IsEmpty() || rows.FieldIndex("CODIGO") < 0)
        return 0;
    rows.First();
    return static_cast<int>(rows.ValueByName("CODIGO").AsInteger());
}

// Turns the number of affected rows into an answer: false means that no row matched.
template <typename TCall>
bool Deleted(TCall ACall) {
    return ACall() > 0;
}

}  // namespace ConAssinaturasDAODetail

// Conditions are added to the text and their values to the scope side by side, so a parameter
// named in an appended piece must be set here too. The "ativas" condition is independent of the
// path and also narrows the responsible persons.
std::shared_ptr<TConAssinaturassList> TConAssinaturasDAO::getConAssinaturasDAO(THorseRequest& Req) {
    using namespace ConAssinaturasDAODetail;
    // The exercise, entity and month come from the request's context, not from its query.
    TKvDadosCompetencia dados = ContextOf(Req);
    std::string ativas = QueryText(Req, "ativas");
    if (ativas.empty())
        ativas = "A";
    TLibFunctionsDatabase::TBoundValues scope;
    scope.Set("ASS_EXE", dados.exercicio);
    std::string sql = Rows();
    if (Req.Path().find("responsavel") != std::string::npos) {
        // Only a missing "view" raises this message; a blank one becomes ' ' below and raises the
        // one about valid values.
        if (Req.Query.find("view") == Req.Query.end())
            throw std::invalid_argument("O query params view é obrigatório.");
        const std::string view = TAscii::Upper(QueryText(Req, "view"));
        // Only the first letter counts, in either case: "liquidacao" is read as L.
        const char kind = view.empty() ? ' ' : view.front();
        if (kind != 'E' && kind != 'L' && kind != 'P')
            throw std::invalid_argument("Valores válidos para o query params view: E, L, ou P.");
        std::string orgao = QueryText(Req, "orgao");
        std::string unidade = QueryText(Req, "unidade");
        const int month =
            dados.competencia >= 1 && dados.competencia <= 12 ? dados.competencia : 1;
        scope.Set("ASS_ENT", dados.entidade);
        scope.Set("ASS_ORGAO", orgao.empty() ? std::string("00") : orgao);
        scope.Set("ASS_UNIDADE", unidade.empty() ? std::string("000") : unidade);
        scope.Set("ASS_DATA", DiaDoResponsavel(QueryText(Req, "data"), dados));
        // The first day of the month pairs with ASS_DATA: the validity must have begun by this day
        // and still run on that one, so someone who starts on the 10th is not listed for that
        // month.
        scope.Set("ASS_PRIMEIRO", TDateTime::Encode(dados.exercicio, month, 1));
        sql += kResponsavel;
        if (kind == 'E')
            sql += " AND A.ASS_RESP_EMPENHO = 'S'";
        else if (kind == 'L')
            sql += " AND A.ASS_RESP_LIQUIDACAO = 'S' AND (A.ASS_CONTRATO_TYN IS NOT NULL"
                   " OR UPPER(A.CARGO) CONTAINING 'CONTADOR')";
        else
            sql += " AND A.ASS_RESP_OP = 'S'";
    }
    // The comparison is exact, so a lower-case "a" lists every year.
    if (ativas == "A")
        sql += kAtivas;
    // The order is passed apart from the SQL text, which leaves the text open for the conditions
    // built from the query.
    return TLibFunctionsDatabase::OpenModelList<TConAssinaturas>(
        Req, FConnection, sql, kConAssinaturasMember, &Req.Query, std::move(scope),
        " ORDER BY CODIGO, NOME");
}

// Both paths write the same columns and differ in who picks the code. The record is changed in
// place and returned, so the caller can give its code to the child rows.
TConAssinaturas& TConAssinaturasDAO::AppendEditRecord(TConAssinaturas& AConAssinaturas,
                                                      TTipoAcaoGravar ATipoAcaoGravar,
                                                      THorseRequest& Req) {
    using namespace ConAssinaturasDAODetail;
    TConAssinaturas& m = AConAssinaturas;
    const int usuario = ContextOf(Req).idusuario;
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // A new code is never taken inside an upsert: a concurrent save would overwrite it.
        m.Fcodigo = TNumbering::InsertWithNextNumber(
            FConnection, "CON_ASSINATURAS", "CODIGO", [&](int ACodigo) {
                // A plain INSERT lets the database refuse a code that is already in use under a
                // unique key. The code Write returns is not needed, as the numbering call gives
                // back the one it used.
                Write(FConnection, "INSERT INTO CON_ASSINATURAS" + ColumnsAndValues() + " RETURNING CODIGO",
                      Values(m, ACodigo, usuario));
            });
        return m;
    }
    // MATCHING (CODIGO) updates the row with that code, or inserts it under the same code when
    // there is none.
    const int codigo = Write(FConnection,
                             "UPDATE OR INSERT INTO CON_ASSINATURAS" + ColumnsAndValues() +
                                 " MATCHING (CODIGO) RETURNING CODIGO",
                             Values(m, m.Fcodigo, usuario));
    // A result of 0 means no code came back, and the record then keeps the one it had.
    if (codigo > 0)
        m.Fcodigo = codigo;
    return m;
}

// Removes only the signatory's own row; the entity and organ links have their own
// DeleteRecordByAssinatura. False when the code has no row.
bool TConAssinaturasDAO::DeleteRecordById(int Aid) {
    return ConAssinaturasDAODetail::Deleted(
        [&] { return FConnection.ExecuteSql("DELETE FROM CON_ASSINATURAS WHERE CODIGO = ?", {Aid}); });
}

// One row is enough to answer, so the query stops at the first: no row, or a report code of 0 in
// it, gives false.
bool TConAssinaturasDAO::VerificaExisteAssinaturaDAO(int Acodassin) {
    auto found = FConnection.GetDataSet(
        "SELECT FIRST 1 COD_RELATORIO FROM CON_RELAT_ASSIN WHERE COD_ASSIN = :COD", false);
    found->addParameter("COD", Acodassin).open();
    TClientDataSet& rows = found->DataSet();
    if (rows.IsEmpty())
        return false;
    rows.First();
    return rows.ValueByName("COD_RELATORIO").AsInteger() != 0;
}

bool TConAssinaturasDAO::Upload(int Aid, const TmfdFileManagerData& Afile) {
    // The file is read before the UPDATE, so one that can't be opened raises without touching the
    // stored image.
    const std::string bytes = ConAssinaturasDAODetail::ReadFile(Afile.FinternalFile);
    return FConnection.ExecuteSql("UPDATE CON_ASSINATURAS SET ASS_DIGITALIZADA = ? WHERE CODIGO = ?",
                                  {TFieldValue(bytes), Aid}) > 0;
}

std::string TConAssinaturasDAO::getImage(int Aid) {
    auto found = FConnection.GetDataSet(
        "SELECT FIRST 1 ASS_DIGITALIZADA FROM CON_ASSINATURAS WHERE CODIGO = :COD", false);
    found->addParameter("COD", Aid).open();
    TClientDataSet& rows = found->DataSet();
    // An unknown signatory and one without an image give the same empty result.
    if (rows.IsEmpty())
        return {};
    rows.First();
    const TFieldValue image = rows.ValueByName("ASS_DIGITALIZADA");
    return image.IsNull() ? std::string() : image.AsString();
}

// Two inclusive periods overlap when each starts no later than the other ends. A stored 01/01/2024
// to 31/12/2024 clashes with a new 31/12/2024 to 30/06/2025: 01/01/2024 <= 30/06/2025 and
// 31/12/2024 >= 31/12/2024. Starting on 01/01/2025 instead fails the second test.
int TConAssinaturasDAO::OutraAssinaturaNoPeriodo(int ACodigo, const std::string& ACpf,
                                                 const std::string& ACargo,
                                                 const std::string& ADtInicial,
                                                 const std::string& ADtFinal) {
    using namespace ConAssinaturasDAODetail;
    // Any overlap counts: a stored validity that starts before and ends after the new one too.
    auto found = FConnection.GetDataSet(
        "SELECT FIRST 1 A.CODIGO FROM CON_ASSINATURAS A"
        " WHERE A.CODIGO IS DISTINCT FROM :COD AND A.ASS_CPF = :CPF AND A.CARGO = :CARGO"
        " AND A.DT_INICIAL <= :FIM AND A.DT_FINAL >= :INICIO ORDER BY A.CODIGO",
        false);
    // A signatory not saved yet is bound as null. IS DISTINCT FROM then holds for every stored
    // code, where "<>" would give unknown and hide all clashes.
    found->addParameter("COD", ACodigo > 0 ? TFieldValue(ACodigo) : TFieldValue())
        .addParameter("CPF", TFieldValue(TAscii::Trim(ACpf)))
        .addParameter("CARGO", TFieldValue(TAscii::Trim(ACargo)))
        .addParameter("INICIO", Date(ADtInicial))
        .addParameter("FIM", Date(ADtFinal))
        .open();
    TClientDataSet& rows = found->DataSet();
    if (rows.IsEmpty())
        return 0;
    rows.First();
    return static_cast<int>(rows.ValueByName("CODIGO").AsInteger());
}
