#include "signatures/ConAssinVidoziDAO.hpp"

#include <ctime>
#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Filters.hpp"
#include "framework/StrictNumber.hpp"
#include "framework/TextHelpers.hpp"
#include "server/core/RequestContent.hpp"
#include "signatures/SignatureValues.hpp"

namespace ConAssinVidoziDAODetail {

using namespace TSignatureValues;

// A date the service answered: pt-BR or ISO 8601; anything else is stored as nothing.
TFieldValue AnsweredDate(const std::string& AValue) {
    try {
        return Date(AValue);
    } catch (const std::invalid_argument&) {
        return TFieldValue();
    }
}

// The tags whose signers are the entity's when the year does not sign per organ and unit.
bool SignsAtEntityLevel(int ATag) {
    for (int tag : {15, 17, 19, 20, 21, 47, 151, 209, 210, 211, 212, 376})
        if (tag == ATag)
            return true;
    return false;
}

// A filter of integers of the filter grammar ("5", "1-9", "1;3", "*7") on AColumn: anything else
// is refused naming AMember, the query or header value the user sent.
std::string IntegerFilter(const std::string& AColumn, const std::string& AMember,
                          const std::string& AContent,
                          TLibFunctionsDatabase::TBoundValues& AValues) {
    const std::string content = TAscii::Trim(AContent);
    for (const char c : content)
        if (!std::isdigit(static_cast<unsigned char>(c)) && c != ';' && c != '-' && c != '*' &&
            c != ' ')
            throw std::invalid_argument("Filtro inválido para " + AMember + ": '" + content + "'");
    return TLibFunctionsDatabase::MakeFilter(AColumn, content, true, false, AValues);
}

}  // namespace ConAssinVidoziDAODetail

namespace TViDoziRequest {

const std::string* Find(const TRequestValue& AValues, const std::string& AName) {
    auto it = AValues.find(AName);
    if (it == AValues.end())
        it = AValues.find(TAscii::Lower(AName));
    return it == AValues.end() ? nullptr : &it->second;
}

std::string Value(const TRequestValue& AValues, const std::string& AName) {
    const std::string* value = Find(AValues, AName);
    return value != nullptr ? *value : std::string();
}

}  // namespace TViDoziRequest

TConAssinVidozi& TConAssinVidoziDAO::AppendEditRecord(TConAssinVidozi& AConAssin, TTipoAcaoGravar,
                                                      TRequestContent*) {
    using namespace ConAssinVidoziDAODetail;
    const TConAssinVidozi& d = AConAssin;
    const int id = Returning(
        FConnection,
        "UPDATE OR INSERT INTO CON_ASSIN_VIDOZI (FILENAME, NUMBER, YEAR_DOCUMENT, DATE_DOCUMENT,"
        " DESCRIPTION, TYPE_DOCUMENT, EMPRESA, CONTENT_BASE64, DEADLINE_AT, AUTO_CLOSE,"
        " ID_DOCUMENT, STATUS, PATH, ID_EXTERNO, ENT_CODIGO, USUARIO, DATAMOD, ID_ORIGEM)"
        " VALUES (:FILENAME, :NUMBER, :YEAR_DOCUMENT, :DATE_DOCUMENT, :DESCRIPTION,"
        " :TYPE_DOCUMENT, :EMPRESA, :CONTENT_BASE64, :DEADLINE_AT, :AUTO_CLOSE, :ID_DOCUMENT,"
        " :STATUS, :PATH, :ID_EXTERNO, :ENT_CODIGO, :USUARIO, CURRENT_TIMESTAMP, :ID_ORIGEM)"
        " MATCHING (NUMBER, YEAR_DOCUMENT, DATE_DOCUMENT, ID_EXTERNO, ENT_CODIGO, ID_ORIGEM)"
        " RETURNING ID",
        {{"FILENAME", Text(d.Ffilename)},
         {"NUMBER", Positive(d.Fnumber)},
         {"YEAR_DOCUMENT", Positive(d.Fyear_document)},
         {"DATE_DOCUMENT", AnsweredDate(d.Fdate_document)},
         {"DESCRIPTION", Text(d.Fdescription)},
         {"TYPE_DOCUMENT", Text(TLibFunctions::UpperCaseMesmo(TAscii::Trim(d.Ftype_document)))},
         {"EMPRESA", Text(d.Fempresa)},
         {"CONTENT_BASE64", Text(d.Fcontent_base64)},
         {"DEADLINE_AT", AnsweredDate(d.Fdeadline_at)},
         {"AUTO_CLOSE", TFieldValue(d.Fauto_close)},
         {"ID_DOCUMENT", Positive(d.Fid_documnet)},
         {"STATUS", Text(d.Fstatus)},
         {"PATH", Text(d.Fpath)},
         {"ID_EXTERNO", Text(d.Fid_externo)},
         {"ENT_CODIGO", Positive(d.Fent_codigo)},
         {"USUARIO", Positive(d.Fusuario)},
         {"ID_ORIGEM", Positive(d.Fid_origem)}},
        "ID");
    if (id > 0)
        AConAssin.Fid = id;
    return AConAssin;
}

std::shared_ptr<IDataSet> TConAssinVidoziDAO::getListDocuments(TRequestContent& Req) {
    using namespace ConAssinVidoziDAODetail;
    const std::string* date = TViDoziRequest::Find(Req.query, "dateDocument");
    if (date == nullptr)
        throw std::invalid_argument("O Query Params dateDocument é obrigatório");
    const std::optional<TDateTime> day = TryStrToDate(TAscii::Trim(*date));
    if (!day)
        throw std::invalid_argument("O parâmetro dateDocument deve ser uma data (dd/mm/aaaa): '" +
                                    *date + "'");
    int exercicio = 0;
    const std::string exercise = TAscii::Trim(Req.header.Value("exercicio"));
    if (exercise.empty()) {
        exercicio = TDateTime::Today().Decode().Year;
    } else {
        const auto year = TStrictNumber::ToInt64(exercise);
        if (!year)
            throw std::invalid_argument(TStrictNumber::NotAnIntegerText("exercicio", exercise));
        exercicio = static_cast<int>(*year);
    }
    TLibFunctionsDatabase::TBoundValues values;
    values.Set("LX_EXERCICIO", exercicio);
    values.Set("LX_DATA", day->DateOnly());
    std::string sql =
        "SELECT SP.EMP_N_EMPENHO, SP.ENT_CODIGO, SP.ENT_NOME, SP.EXE_ANO, SP.EMP_DATA,"
        " SP.DES_ORGAO, SP.DES_UNIDADE, SP.LIQ_NUMERO, SP.PAG_NUMERO, SP.TAGRELATORIO,"
        " SP.OP_NUMERO, SP.EMP_ANO, SP.REC_TIPO, SP.TIPO, SP.ID, SP.ANU_CODIGO"
        " FROM SP_LX_LIST_DOCUMENTS(:LX_EXERCICIO, :LX_DATA) SP WHERE 1=1";
    const auto narrow = [&](const std::string& AColumn, const std::string& AMember,
                            const std::string& AContent) {
        if (TAscii::Trim(AContent).empty())
            return;
        const std::string condition = IntegerFilter(AColumn, AMember, AContent, values);
        if (!condition.empty())
            sql += " AND " + condition;
    };
    narrow("SP.EMP_N_EMPENHO", "numberDocument", TViDoziRequest::Value(Req.query, "numberDocument"));
    narrow("SP.ENT_CODIGO", "entCodigo", TViDoziRequest::Value(Req.header, "entCodigo"));
    narrow("SP.TAGRELATORIO", "tagRelatorio", TViDoziRequest::Value(Req.query, "tagRelatorio"));
    sql += " ORDER BY SP.ENT_CODIGO, SP.TAGRELATORIO, SP.EMP_N_EMPENHO";
    auto documents = FConnection.GetDataSet(sql, false);
    values.BindTo(*documents);
    documents->open();
    return documents;
}

std::shared_ptr<IDataSet> TConAssinVidoziDAO::getListSigners(int ATag, int AExercicio,
                                                             int AEntidade,
                                                             const std::string& AData,
                                                             const std::string& AOrgao,
                                                             const std::string& AUnidade) {
    using namespace ConAssinVidoziDAODetail;
    std::string orgao = AOrgao;
    std::string unidade = AUnidade;
    auto perOrgan = FConnection.GetDataSet(
        "SELECT MAX(COALESCE(C.UTILASSINORGUNI, 'N')) AS UTILASSINORGUNI FROM CON_COMPETENCIA C"
        " WHERE C.EXE_ANO = :EXE AND C.ENT_CODIGO = :ENT",
        false);
    perOrgan->addParameter("EXE", AExercicio).addParameter("ENT", AEntidade).open();
    TClientDataSet& flag = perOrgan->DataSet();
    if (!flag.IsEmpty()) {
        flag.First();
        const TFieldValue value = flag.ValueByName("UTILASSINORGUNI");
        if (!value.IsNull() && value.AsString() == "N" && SignsAtEntityLevel(ATag)) {
            orgao = "00";
            unidade = "000";
        }
    }
    auto signers = FConnection.GetDataSet(
        "SELECT * FROM CON_RELAT_VIDOZI(:TAG, :DATA, :ENT, :ORGAO, :UNIDADE)", false);
    signers->addParameter("TAG", ATag)
        .addParameter("DATA", StrToDateOnly(AData))
        .addParameter("ENT", AEntidade)
        .addParameter("ORGAO", TFieldValue(orgao))
        .addParameter("UNIDADE", TFieldValue(unidade))
        .open();
    return signers;
}

int TConAssinVidoziDAO::UltimoDocumentoEnviado(int ANumber, const std::string& AType,
                                               int AEntidade, const std::string& AIdExterno,
                                               int AIdOrigem) {
    auto found = FConnection.GetDataSet(
        "SELECT FIRST 1 LX.ID, LX.ID_DOCUMENT FROM CON_ASSIN_VIDOZI LX"
        " WHERE LX.NUMBER = :NUMBER AND LX.STATUS COLLATE PT_BR IS DISTINCT FROM 'Cancelado'"
        " AND COALESCE(LX.TYPE_DOCUMENT, '') COLLATE PT_BR = CAST(:TIPO AS VARCHAR(100)) COLLATE PT_BR"
        " AND LX.ENT_CODIGO = :ENT"
        " AND (LX.ID_EXTERNO = CAST(:EXTERNO AS VARCHAR(100))"
        " OR LX.ID_EXTERNO = CAST(:ORIGEM AS VARCHAR(100)))"
        " ORDER BY LX.ID DESC",
        false);
    found->addParameter("NUMBER", ANumber)
        .addParameter("TIPO", TFieldValue(TAscii::Trim(AType)))
        .addParameter("ENT", AEntidade)
        .addParameter("EXTERNO", TFieldValue(AIdExterno))
        .addParameter("ORIGEM", TFieldValue(std::to_string(AIdOrigem)))
        .open();
    TClientDataSet& rows = found->DataSet();
    if (rows.IsEmpty())
        return 0;
    rows.First();
    const TFieldValue id = rows.ValueByName("ID_DOCUMENT");
    return id.IsNull() ? 0 : static_cast<int>(id.AsInteger());
}
