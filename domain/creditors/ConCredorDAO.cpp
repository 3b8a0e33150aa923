#include "domain/creditors/ConCredorDAO.hpp"

#include <stdexcept>
#include <vector>

#include "domain/creditors/CreditorValues.hpp"
#include "framework/Ascii.hpp"
#include "framework/Numbering.hpp"
#include "reports/engine/ReportPrint.hpp"
#include "reports/engine/filterReportClass.hpp"
#include "server/core/KvDadosCompetencia.hpp"

namespace ConCredorDAODetail {

// The columns of CON_CREDOR the list reads as they are stored.
constexpr const char* kStoredColumns =
    "E.CRE_CODIGO, E.CRE_NOME, E.CRE_FANTASIA, E.CRE_DT_CADASTRO, E.CRE_PESSOA,"
    " E.CRE_ADM_PUBLICA, E.CRE_ATIVO, E.CRE_RUA, E.CRE_NUM, E.CRE_COMPLEMENTO, E.CRE_BAIRRO,"
    " E.CRE_CEP, E.CRE_CIDADE, E.CRE_ESTADO, E.CRE_CONTATO, E.CRE_FONE, E.CRE_FAX, E.CRE_BANCO,"
    " E.CRE_CONTA, E.CRE_AGENCIA, E.CRE_EMAIL, E.CRE_SITE, E.CRE_CNPJ, E.CRE_INS_COMERCIAL,"
    " E.CRE_INS_INSTADUAL, E.CRE_INS_MUNICIPAL, E.CRE_CPF, E.CRE_RG, E.CRE_DT_ALTERACAO,"
    " E.CRE_TIPO_EMPRESA, E.USUARIO, E.DATAMOD, E.CRE_CEI, E.CRE_PISPASEP, E.CRE_TIPOEMPRESA,"
    " E.CRE_NOMEPAI, E.CRE_NOMEMAE, E.CRE_CIDADE_NAT, E.CRE_UF_NAT, E.CRE_NACIONALIDADE,"
    " E.CRE_DATAEXPEDICAO, E.CRE_DATAANIVERSARIO, E.AGE_CODIGO, E.CRE_ORGEXPEDIDOR,"
    " E.RET_CODIGO, E.CRE_IDENTIFBENEFICIARIO, E.CRE_NLEI_BENEF, E.CRE_LEIANO_BENEF,"
    " E.ENQUADRAMENTO_MIC_EMPRESA, E.OPTANTE_SIMPLES_NACIONAL, E.CRE_MOTIVO_INATIVACAO,"
    " E.ID_TP_LOGRADOURO, E.CRE_SEXO, E.CRE_ESTADO_CIVIL, E.CRE_CONJUGE, E.CRE_MUN_IBGE,"
    " E.EMPRESA_PRESTADORA, E.DT_INICIAL, E.DT_FINAL, E.PRODUTOR_RURAL, E.CONTRIBUINTE_CPRB,"
    " E.PIS, E.COFINS, E.CSLL, E.IRPJ, E.INSS, E.CPRB, E.GILRAT, E.SENAR, E.RESIDENTE_EXTERIOR,"
    " E.INDNIF, E.NUMERO_NIF, E.ID_REND_EXT, E.ID_TRIB_EXT, E.ID_PAIS, E.DSCLOGRAD, E.NRLOGRAD,"
    " E.COMPLEM_EXT, E.BAIRRO_EXT, E.CIDADE_EXT, E.ESTADO_EXT, E.CEP_EXT, E.TELEFONE_EXT,"
    " E.CRE_AGENCIA_REINF, E.ID_LEI";

// The creditor select of the list and of the read by code; :EXERCICIO is the request's. Without
// ATotal the commitments of the exercise are not summed (the total is 0).
std::string CreditorSelect(bool ATotal = true) {
    return std::string("SELECT ") + kStoredColumns +
           ", IIF(COALESCE(E.PIS, 0) + COALESCE(E.COFINS, 0) + COALESCE(E.CSLL, 0)"
           " + COALESCE(E.IRPJ, 0) > 0, 1, 0) CREDOR_REINF"
           ", CASE E.CRE_PESSOA WHEN 'F' THEN 0 WHEN 'P' THEN 8"
           " ELSE COALESCE(E.CRE_PORTECREDOR, -1) END CRE_PORTECREDOR"
           ", CAST(CASE E.CRE_PESSOA WHEN 'F' THEN 'Física' WHEN 'P' THEN 'Folha'"
           " ELSE 'Jurídica' END AS VARCHAR(8)) DECRICAO_PESSOA"
           ", CAST(CASE WHEN E.CRE_PESSOA = 'F' THEN E.CRE_CPF ELSE E.CRE_CNPJ END"
           " AS DM_VC00020) CPF_CNPJ"
           + (ATotal ? ", (SELECT COALESCE(SUM(EMP.EMP_VALOR), 0) FROM CON_EMPENHO EMP"
                       " WHERE EMP.CRE_CODIGO = E.CRE_CODIGO AND EMP.EXE_ANO = :EXERCICIO)"
                       " TOTAL_EMPENHO_CREDOR"
                     : ", CAST(0 AS NUMERIC(18, 2)) TOTAL_EMPENHO_CREDOR") +
           " FROM CON_CREDOR E";
}

int ExerciseOf(TRequestRef Req) {
    TKvDadosCompetencia dados = ContextOf(Req);
    return dados.exercicio;
}

const TLookupSpec kLookup{
    .Member = kConCredorMember,
    .CountKey = "CRE_CODIGO",
    .Build = [](const TLookupContext& AContext) {
        return TLookupSql{.Source = CreditorSelect(),
                          .Values = {{"EXERCICIO", TFieldValue(AContext.Dados.exercicio)}}};
    }};

const TLookupSpec kRegistrationLookup{
    .Member = kConCredorMember,
    .CountKey = "CRE_CODIGO",
    .Build = [](const TLookupContext&) { return TLookupSql{.Source = CreditorSelect(false)}; }};

// How the save writes a column's value.
enum class TRule { Text, Text20, Integer, IntegerZero, Date, ServerDate, User };

struct TSaveColumn {
    const char* Column;
    TRule Rule;
    const char* Default = "";
};

constexpr TRule kText = TRule::Text;
constexpr TRule kText20 = TRule::Text20;
constexpr TRule kInteger = TRule::Integer;
constexpr TRule kIntegerZero = TRule::IntegerZero;
constexpr TRule kDate = TRule::Date;
constexpr TRule kServerDate = TRule::ServerDate;
constexpr TRule kUser = TRule::User;

// Every column the save writes besides CRE_CODIGO; the member is the one of the same column.
const std::vector<TSaveColumn> kSaveColumns = {
    {"AGE_CODIGO", kInteger},
    {"BAIRRO_EXT", kText},
    {"CEP_EXT", kText},
    {"CIDADE_EXT", kText},
    {"COFINS", kInteger},
    {"COMPLEM_EXT", kText},
    {"CONTRIBUINTE_CPRB", kIntegerZero},
    {"CPRB", kInteger},
    {"CRE_ADM_PUBLICA", kText},
    {"CRE_AGENCIA", kText},
    {"CRE_AGENCIA_REINF", kInteger},
    {"CRE_ATIVO", kText, "A"},
    {"CRE_BAIRRO", kText20},
    {"CRE_BANCO", kInteger},
    {"CRE_CEI", kText},
    {"CRE_CEP", kText},
    {"CRE_CIDADE", kText},
    {"CRE_CIDADE_NAT", kText},
    {"CRE_CNPJ", kText},
    {"CRE_COMPLEMENTO", kText20},
    {"CRE_CONJUGE", kText},
    {"CRE_CONTA", kText},
    {"CRE_CONTATO", kText},
    {"CRE_CPF", kText},
    {"CRE_DATAANIVERSARIO", kDate},
    {"CRE_DATAEXPEDICAO", kDate},
    {"CRE_DT_ALTERACAO", kServerDate},
    {"CRE_DT_CADASTRO", kDate},
    {"CRE_EMAIL", kText},
    {"CRE_ESTADO", kText},
    {"CRE_ESTADO_CIVIL", kText},
    {"CRE_FANTASIA", kText},
    {"CRE_FAX", kText},
    {"CRE_FONE", kText},
    {"CRE_IDENTIFBENEFICIARIO", kInteger},
    {"CRE_INS_COMERCIAL", kText},
    {"CRE_INS_INSTADUAL", kText},
    {"CRE_INS_MUNICIPAL", kText},
    {"CRE_LEIANO_BENEF", kInteger},
    {"CRE_MOTIVO_INATIVACAO", kText},
    {"CRE_MUN_IBGE", kInteger},
    {"CRE_NACIONALIDADE", kText},
    {"CRE_NLEI_BENEF", kInteger},
    {"CRE_NOME", kText},
    {"CRE_NOMEMAE", kText},
    {"CRE_NOMEPAI", kText},
    {"CRE_NUM", kInteger},
    {"CRE_ORGEXPEDIDOR", kText},
    {"CRE_PESSOA", kText},
    {"CRE_PISPASEP", kText},
    {"CRE_PORTECREDOR", kInteger},
    {"CRE_RG", kText},
    {"CRE_RUA", kText},
    {"CRE_SEXO", kText},
    {"CRE_SITE", kText},
    {"CRE_TIPOEMPRESA", kText},
    {"CRE_TIPO_EMPRESA", kInteger},
    {"CRE_UF_NAT", kText},
    {"CSLL", kInteger},
    {"DATAMOD", kServerDate},
    {"DSCLOGRAD", kText},
    {"DT_FINAL", kDate},
    {"DT_INICIAL", kDate},
    {"EMPRESA_PRESTADORA", kInteger},
    {"ENQUADRAMENTO_MIC_EMPRESA", kText},
    {"ESTADO_EXT", kText},
    {"GILRAT", kInteger},
    {"ID_LEI", kInteger},
    {"ID_PAIS", kInteger},
    {"ID_REND_EXT", kInteger},
    {"ID_TP_LOGRADOURO", kInteger},
    {"ID_TRIB_EXT", kInteger},
    {"INDNIF", kInteger},
    {"INSS", kInteger},
    {"IRPJ", kInteger},
    {"NRLOGRAD", kText},
    {"NUMERO_NIF", kText},
    {"OPTANTE_SIMPLES_NACIONAL", kText, "N"},
    {"PIS", kInteger},
    {"PRODUTOR_RURAL", kText},
    {"RESIDENTE_EXTERIOR", kInteger},
    {"RET_CODIGO", kText},
    {"SENAR", kInteger},
    {"TELEFONE_EXT", kText},
    {"USUARIO", kUser},
};

// The value of one column for the model; nullopt for the columns written as CURRENT_DATE.
std::optional<TFieldValue> ValueOf(const TConCredor& ACredor, const TSaveColumn& AColumn,
                                   int AUser) {
    using namespace TCreditorValues;
    if (AColumn.Rule == TRule::ServerDate)
        return std::nullopt;
    if (AColumn.Rule == TRule::User)
        return AUser > 0 ? TFieldValue(AUser) : TFieldValue();
    const TModelField* field = TConCredor::ModelTable().FindByColumn(TAscii::Lower(AColumn.Column));
    if (field == nullptr)
        throw std::logic_error(std::string("Coluna sem campo no credor: ") + AColumn.Column);
    const TFieldValue value = field->Get(ACredor);
    switch (AColumn.Rule) {
        case TRule::Text:
            return TextOr(value.AsString(), AColumn.Default);
        case TRule::Text20:
            return TextCut(value.AsString(), 20);
        case TRule::Integer:
            return Positive(static_cast<int>(value.AsInteger()));
        case TRule::IntegerZero:
            return PositiveOrZero(static_cast<int>(value.AsInteger()));
        case TRule::Date:
            return Date(value.AsString());
        default:
            return TFieldValue();
    }
}

// The document probe's statement: another active creditor of the kind with those digits.
std::string DocumentProbe(const char* AColumn, bool AExcludeSelf) {
    return std::string("SELECT FIRST 1 CRE_CODIGO, CRE_NOME FROM CON_CREDOR WHERE ") +
           TCreditorValues::DigitsOfColumn(AColumn) +
           " = :DIGITOS AND CRE_ATIVO = 'A' AND CRE_PESSOA = :PESSOA" +
           (AExcludeSelf ? " AND CRE_CODIGO <> :CRE_CODIGO" : "");
}

// The request values of a report, read as every report reads them.
struct TReportHeaders : TReportDataAccess {
    using TReportDataAccess::Entidade;
    using TReportDataAccess::Exercicio;
};

}  // namespace ConCredorDAODetail

TLookupResult<TConCredor> TConCredorDAO::getCredor(TRequestRef Req) {
    return ReadLookup<TConCredor>(ConCredorDAODetail::kLookup, Connection(), Req);
}

TLookupResult<TConCredor> TConCredorDAO::getCredor(TRequestRef Req, const TQueryDict& AFilter) {
    return ReadLookup<TConCredor>(ConCredorDAODetail::kLookup, Connection(), Req, AFilter);
}

TLookupResult<TConCredor> TConCredorDAO::getCredorCadastro(TRequestRef Req) {
    return ReadLookup<TConCredor>(ConCredorDAODetail::kRegistrationLookup, Connection(), Req);
}

TLookupResult<TConCredor> TConCredorDAO::getCredorCadastro(TRequestRef Req,
                                                           const TQueryDict& AFilter) {
    return ReadLookup<TConCredor>(ConCredorDAODetail::kRegistrationLookup, Connection(), Req,
                                  AFilter);
}

std::shared_ptr<TConCredor> TConCredorDAO::getCredorByID(int AId, TRequestRef Req) {
    using namespace ConCredorDAODetail;
    auto list = ReadStatement<TConCredor>(
        kConCredorMember, Connection(),
        "SELECT T.* FROM (" + CreditorSelect() + ") T WHERE T.CRE_CODIGO = :CRE_CODIGO",
        {{"EXERCICIO", TFieldValue(ExerciseOf(Req))}, {"CRE_CODIGO", TFieldValue(AId)}});
    return list ? list->Items.front() : nullptr;
}

TConCredor& TConCredorDAO::AppendEditRecord(TConCredor& ACredor, TTipoAcaoGravar ATipoAcaoGravar,
                                            TRequestRef Req) {
    using namespace ConCredorDAODetail;
    TKvDadosCompetencia dados = ContextOf(Req);

    // Every value is computed (and every date checked) before anything is written.
    std::string columns = "CRE_CODIGO";
    std::string markers = ":CRE_CODIGO";
    std::vector<std::pair<std::string, TFieldValue>> values;
    for (const TSaveColumn& column : kSaveColumns) {
        columns += std::string(", ") + column.Column;
        const auto value = ValueOf(ACredor, column, dados.idusuario);
        if (!value) {
            markers += ", CURRENT_DATE";
            continue;
        }
        markers += std::string(", :") + column.Column;
        values.emplace_back(column.Column, *value);
    }
    const auto write = [&](const std::string& ASql, int ACode) {
        auto dataSet = Connection().GetDataSet(ASql, false);
        for (const auto& [name, value] : values) dataSet->addParameter(name, value);
        dataSet->addParameter("CRE_CODIGO", ACode).open();
    };
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        ACredor.Fcre_codigo =
            TNumbering::InsertWithNextNumber(Connection(), "CON_CREDOR", "CRE_CODIGO", [&](int ACode) {
                write("INSERT INTO CON_CREDOR (" + columns + ") VALUES (" + markers +
                          ") RETURNING CRE_CODIGO",
                      ACode);
            });
    } else {
        write("UPDATE OR INSERT INTO CON_CREDOR (" + columns + ") VALUES (" + markers +
                  ") MATCHING (CRE_CODIGO) RETURNING CRE_CODIGO",
              ACredor.Fcre_codigo);
    }
    return ACredor;
}

bool TConCredorDAO::VerificaExisteCredor(const TConCredor& ACredor,
                                         TTipoAcaoGravar ATipoAcaoGravar) {
    using namespace ConCredorDAODetail;
    const char* column = nullptr;
    std::string document;
    if (ACredor.Fcre_pessoa == "F") {
        column = "CRE_CPF";
        document = TCreditorValues::Digits(ACredor.Fcre_cpf);
    } else if (ACredor.Fcre_pessoa == "J") {
        column = "CRE_CNPJ";
        document = TCreditorValues::Digits(ACredor.Fcre_cnpj);
    }
    if (column == nullptr || document.empty() ||
        document.find_first_not_of('0') == std::string::npos)
        return true;
    const bool excludeSelf = ATipoAcaoGravar != TTipoAcaoGravar::tpPost;
    auto dataSet = Connection().GetDataSet(DocumentProbe(column, excludeSelf), false);
    dataSet->addParameter("DIGITOS", document).addParameter("PESSOA", ACredor.Fcre_pessoa);
    if (excludeSelf)
        dataSet->addParameter("CRE_CODIGO", ACredor.Fcre_codigo);
    dataSet->open();
    return dataSet->DataSet().IsEmpty();
}

int TConCredorDAO::CodigoCredorAtivo(const std::string& ADocument) {
    const std::string digits = TCreditorValues::Digits(ADocument);
    if (digits.empty())
        return 0;
    auto dataSet = Connection().GetDataSet(
        "SELECT FIRST 1 CRE_CODIGO FROM CON_CREDOR WHERE CRE_ATIVO = 'A' AND (" +
            TCreditorValues::DigitsOfColumn("CRE_CPF") + " = :DIGITOS OR " +
            TCreditorValues::DigitsOfColumn("CRE_CNPJ") + " = :DIGITOS) ORDER BY CRE_CODIGO",
        false);
    dataSet->addParameter("DIGITOS", digits).open();
    if (dataSet->DataSet().IsEmpty())
        return 0;
    dataSet->DataSet().First();
    return static_cast<int>(dataSet->DataSet().ValueByName("CRE_CODIGO").AsInteger());
}

bool TConCredorDAO::VerificaExlusaoCredor(int ACredor) {
    auto dataSet = Connection().GetDataSet(
        "SELECT FIRST 1 1 AS REFERENCIA FROM RDB$DATABASE WHERE"
        " EXISTS (SELECT 1 FROM CON_EMPENHO WHERE CRE_CODIGO = :CRE_CODIGO)"
        " OR EXISTS (SELECT 1 FROM CON_EMPENHO_RESTOS WHERE CRE_CODIGO = :CRE_CODIGO)"
        " OR EXISTS (SELECT 1 FROM CON_CONTRATO WHERE CRED_CODIGO = :CRE_CODIGO)"
        " OR EXISTS (SELECT 1 FROM CON_CONVENIO_PARTICIPANTE WHERE CRE_CODIGO = :CRE_CODIGO)",
        false);
    dataSet->addParameter("CRE_CODIGO", ACredor).open();
    return dataSet->DataSet().IsEmpty();
}

bool TConCredorDAO::DeleteRecord(int ACredor) {
    return Connection().ExecuteSql("DELETE FROM CON_CREDOR WHERE CRE_CODIGO = ?", {ACredor}) > 0;
}

bool TConCredorDAO::ValidaCertidaoCredor(int, const std::string&) {
    return true;
}

std::shared_ptr<TClientDataSet> TConCredorDAO::getCredorReport(const TReportParams& AParams,
                                                               TFilterReport& AFilter) {
    using ConCredorDAODetail::TReportHeaders;
    TReportHeaders::Exercicio(AParams);
    const int entidade = TReportHeaders::Entidade(AParams);
    if (TAscii::Trim(AFilter.strentidadesselecionadas).empty() || AFilter.consolidado == 0)
        AFilter.strentidadesselecionadas = std::to_string(entidade);
    auto dataSet =
        Connection().GetDataSet("SELECT * FROM CON_CREDOR WHERE CRE_CODIGO = :CRE_CODIGO", false);
    dataSet->addParameter("CRE_CODIGO", AFilter.cred1).open();
    return std::make_shared<TClientDataSet>(dataSet->DataSet());
}
