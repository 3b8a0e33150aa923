// The creditor import from the maker's person registry (TConCredorDAO::doImportCredorBup).
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "domain/creditors/ConCredorDAO.hpp"
#include "domain/creditors/CreditorValues.hpp"
#include "framework/Ascii.hpp"
#include "framework/DateTime.hpp"
#include "framework/Logs.hpp"
#include "framework/Numbering.hpp"
#include "framework/SystemConfig.hpp"
#include "server/core/KvServer.hpp"

namespace ConCredorImportDetail {

constexpr const char* kFailure = "Não foi possível importar o credor";
constexpr const char* kLine = "\r\n";

// The registry record as the import reads it. A field read without "Has" first is one the
// record must carry: its absence fails the import with the dataset's own message.
class TPerson {
public:
    explicit TPerson(const TClientDataSet& ARecord) : FRecord(ARecord) {}

    bool Has(const char* AName) const { return FRecord.FieldIndex(AName) >= 0; }
    std::string Text(const char* AName) const { return FRecord.ValueByName(AName).AsString(); }
    int Integer(const char* AName) const {
        return static_cast<int>(FRecord.ValueByName(AName).AsInteger());
    }
    // The date of the field; nullopt when it holds none (null or the empty date).
    std::optional<TDateTime> Date(const char* AName) const {
        const TFieldValue value = FRecord.ValueByName(AName);
        if (value.IsNull())
            return std::nullopt;
        const TDateTime date = value.AsDateTime();
        if (date.IsEmpty())
            return std::nullopt;
        return date;
    }

    // Bound values of the insert.
    TFieldValue TextValue(const char* AName) const { return TCreditorValues::Text(Text(AName)); }
    TFieldValue CutValue(const char* AName, size_t AMaxChars) const {
        return TCreditorValues::TextCut(Text(AName), AMaxChars);
    }
    TFieldValue PositiveValue(const char* AName) const {
        return TCreditorValues::Positive(Integer(AName));
    }
    TFieldValue DateValue(const char* AName) const {
        const auto date = Date(AName);
        return date ? TFieldValue(*date) : TFieldValue();
    }
    TFieldValue OptionalText(const char* AName) const {
        return Has(AName) ? TextValue(AName) : TFieldValue();
    }
    TFieldValue OptionalDate(const char* AName) const {
        return Has(AName) ? DateValue(AName) : TFieldValue();
    }

    // A date of the notice: "yyyymmdd", empty when there is none.
    std::string NoticeDate(const char* AName) const {
        const auto date = Date(AName);
        return date ? FormatDateTime("yyyymmdd", *date) : std::string();
    }

private:
    const TClientDataSet& FRecord;
};

// The stored city of the record: IDCIDADE when above 0, else the city of that name (letter
// case and accents ignored) in that state; nullopt when there is none.
std::optional<int> CityOf(IConnection& AConnection, const TPerson& APerson) {
    if (APerson.Has("IDCIDADE") && APerson.Integer("IDCIDADE") > 0)
        return APerson.Integer("IDCIDADE");
    auto dataSet = AConnection.GetDataSet(
        "SELECT FIRST 1 SCD.ID FROM SRV_CIDADES SCD JOIN SRV_ESTADOS SE ON (SCD.ESTADO = SE.ID)"
        " WHERE SCD.LDESCRICAO COLLATE PT_BR = :CIDADE AND SE.UF = :UF",
        false);
    dataSet->addParameter("CIDADE", APerson.Text("CIDADE"))
        .addParameter("UF", APerson.Text("UF"))
        .open();
    TClientDataSet& rows = dataSet->DataSet();
    if (rows.IsEmpty())
        return std::nullopt;
    rows.First();
    const int id = static_cast<int>(rows.ValueByName("ID").AsInteger());
    return id > 0 ? std::optional<int>(id) : std::nullopt;
}

using TColumns = std::vector<std::pair<const char*, TFieldValue>>;

// The bound columns of the new creditor (the fixed ones are written in the statement).
TColumns CreditorColumns(IConnection& AConnection, const TPerson& APerson,
                         const std::string& ACpfCnpj) {
    using TCreditorValues::Text;
    const bool natural = APerson.Text("TIPO_PESSOA") == "F";
    const std::optional<int> city = CityOf(AConnection, APerson);
    const bool hasSimples = APerson.Has("OPTANTE_SIMPLES");
    TFieldValue estadoCivil;
    if (APerson.Has("ESTADO_CIVIL"))
        estadoCivil = Text(TAscii::Trim(APerson.Text("ESTADO_CIVIL")).substr(0, 1));
    return {
        {"CRE_NOME", APerson.TextValue(natural ? "NOME" : "RAZAO_SOCIAL")},
        {"CRE_FANTASIA", APerson.TextValue("NOME")},
        {"CRE_DT_CADASTRO", APerson.DateValue(natural ? "DATA_NASC" : "DATA_INICIO")},
        {"CRE_PESSOA", APerson.TextValue("TIPO_PESSOA")},
        {"CRE_RUA", APerson.TextValue("LOGRADOURO")},
        {"CRE_NUM", APerson.PositiveValue("NUM_LOGRADOURO")},
        {"CRE_COMPLEMENTO", APerson.CutValue("COMPLEMENTO", 20)},
        {"CRE_BAIRRO", APerson.CutValue("BAIRRO", 20)},
        {"CRE_CEP", APerson.TextValue("CEP")},
        {"CRE_CIDADE", APerson.CutValue("CIDADE", 30)},
        {"CRE_ESTADO", APerson.TextValue("UF")},
        {"CRE_EMAIL", APerson.TextValue("EMAIL")},
        {"CRE_SITE", APerson.TextValue("SITE")},
        {"CRE_CNPJ", natural ? TFieldValue() : Text(ACpfCnpj)},
        {"CRE_INS_COMERCIAL", APerson.OptionalText("INSC_COMERCIAL")},
        {"CRE_INS_INSTADUAL", APerson.OptionalText("INSC_ESTADUAL")},
        {"CRE_INS_MUNICIPAL", APerson.OptionalText("INSC_MUNICIPAL")},
        {"CRE_CPF", natural ? Text(ACpfCnpj) : TFieldValue()},
        {"CRE_RG", APerson.OptionalText("RG")},
        {"CRE_CEI", APerson.OptionalText("CEI")},
        {"CRE_PISPASEP", APerson.OptionalText("PIS_PASEP")},
        {"CRE_TIPOEMPRESA", APerson.OptionalText("TIPO_EMPRESA")},
        {"CRE_NOMEPAI", APerson.OptionalText("PAI")},
        {"CRE_NOMEMAE", APerson.OptionalText("MAE")},
        {"CRE_UF_NAT", APerson.OptionalText("UFNATURALIDADE")},
        {"CRE_NACIONALIDADE", APerson.OptionalText("NACIONALIDADE")},
        {"CRE_DATAEXPEDICAO", APerson.OptionalDate("DATA_EXP_RG")},
        {"CRE_DATAANIVERSARIO", APerson.OptionalDate("DATA_NASC")},
        {"CRE_ORGEXPEDIDOR", APerson.OptionalText("ORGAO_RG")},
        {"ENQUADRAMENTO_MIC_EMPRESA", APerson.OptionalText("ENQUADRAMENTO_DESCRICAO")},
        {"OPTANTE_SIMPLES_NACIONAL",
         TCreditorValues::TextOr(hasSimples ? APerson.Text("OPTANTE_SIMPLES") : "", "N")},
        {"ID_TP_LOGRADOURO",
         APerson.Has("ID_TPLOGRADOURO") ? APerson.PositiveValue("ID_TPLOGRADOURO") : TFieldValue()},
        {"CRE_SEXO", APerson.OptionalText("SEXO")},
        {"CRE_ESTADO_CIVIL", estadoCivil},
        {"CRE_CONJUGE", APerson.OptionalText("CONJUGE")},
        {"CRE_MUN_IBGE", city ? TFieldValue(*city) : TFieldValue()},
    };
}

// Inserts the creditor under the next free code and gives that code. A code a concurrent
// insert took meanwhile is refused by the key, and the following one is taken.
int InsertCreditor(IConnection& AConnection, const TColumns& AColumns) {
    std::string columns = "CRE_CODIGO, CRE_ADM_PUBLICA, CRE_ATIVO, USUARIO, DATAMOD, PRODUTOR_RURAL";
    std::string values = ":CRE_CODIGO, 'N', 'A', 0, CURRENT_DATE, 'N'";
    for (const auto& [column, value] : AColumns) {
        columns += std::string(", ") + column;
        values += std::string(", :") + column;
    }
    const std::string sql = "INSERT INTO CON_CREDOR (" + columns + ") VALUES (" + values +
                            ") RETURNING CRE_CODIGO";
    return TNumbering::InsertWithNextNumber(AConnection, "CON_CREDOR", "CRE_CODIGO", [&](int ACode) {
        auto dataSet = AConnection.GetDataSet(sql, false);
        for (const auto& [column, value] : AColumns) dataSet->addParameter(column, value);
        dataSet->addParameter("CRE_CODIGO", ACode).open();
    });
}

// The notice of the new creditor for the registry, without its phone lines.
std::string Notice(const TPerson& APerson, const std::string& ACpfCnpj) {
    std::string text;
    const auto line = [&](const char* AKey, const std::string& AValue, bool AEnd = true) {
        text += std::string(" ") + AKey + "=" + AValue;
        if (AEnd)
            text += kLine;
    };
    line("CNPJ", TAscii::Trim(ACpfCnpj));
    line("NOME", APerson.Text("NOME"));
    line("TIPO_LOGRADOURO", APerson.Text("ID_TPLOGRADOURO"));
    for (const char* key : {"LOGRADOURO", "NUM_LOGRADOURO", "COMPLEMENTO", "BAIRRO", "CEP",
                            "CIDADE", "UF", "EMAIL", "SITE"})
        line(key, APerson.Text(key));
    if (APerson.Text("TIPO_PESSOA") != "F") {
        line("RAZAO_SOCIAL", APerson.Text("RAZAO_SOCIAL"));
        line("DATA_INICIO", APerson.NoticeDate("DATA_INICIO"));
        for (const char* key : {"INSC_COMERCIAL", "INSC_ESTADUAL", "INSC_MUNICIPAL"})
            line(key, APerson.Text(key));
        line("TIPO_EMPRESA_DESC", APerson.Text("TIPO_EMPRESA"));
        line("ENQUADRAMENTO_DESC", APerson.Text("ENQUADRAMENTO_DESCRICAO"));
        if (APerson.Has("OPTANTE_SIMPLES"))
            line("OPTANTE_SIMPLES", APerson.Text("OPTANTE_SIMPLES"), false);
    } else {
        line("SEXO", APerson.Text("SEXO"));
        line("DATA_NASC", APerson.NoticeDate("DATA_NASC"));
        line("RG", APerson.Text("RG"));
        line("ORGAO_RG", APerson.Text("ORGAO_RG"));
        line("DATA_EXP_RG", APerson.NoticeDate("DATA_EXP_RG"));
        line("NACIONALIDADE", APerson.Text("NACIONALIDADE"));
        line("CIDADE_NATURALIDADE", APerson.Text("NATURALIDADE"));
        line("UF_NATURALIDADE", APerson.Text("UFNATURALIDADE"));
        for (const char* key : {"MAE", "PAI", "ESTADO_CIVIL", "CONJUGE"})
            line(key, APerson.Text(key));
        line("PIS_PASEP", APerson.Text("PIS_PASEP"), false);
    }
    return text;
}

// Writes the record's phones for the creditor (one row per number and extension) and gives
// their notice lines.
std::string InsertPhones(IConnection& AConnection, int ACreditor, TClientDataSet& APhones) {
    using namespace TCreditorValues;
    std::string lines;
    for (APhones.First(); !APhones.Eof(); APhones.Next()) {
        const TPerson phone(APhones);
        auto dataSet = AConnection.GetDataSet(
            "UPDATE OR INSERT INTO SRV_CREDOR_FONE (CREDOR, TIPO, NUMERO_FONE, RAMAL, CONTATO)"
            " VALUES (:CREDOR, :TIPO, :NUMERO_FONE, :RAMAL, :CONTATO)"
            " MATCHING (CREDOR, NUMERO_FONE, RAMAL) RETURNING ID",
            false);
        dataSet->addParameter("CREDOR", ACreditor)
            .addParameter("TIPO", TextOr(phone.Text("TIPO"), "F"))
            .addParameter("NUMERO_FONE", Text(phone.Text("NUMERO_FONE")))
            .addParameter("RAMAL", TFieldValue(phone.Text("RAMAL")))
            .addParameter("CONTATO", Text(phone.Text("CONTATO")))
            .open();
        lines += std::string(kLine) + " TELEFONE=" + phone.Text("TIPO") + "," +
                 TAscii::Trim(phone.Text("NUMERO_FONE")) + "," +
                 TAscii::Trim(phone.Text("RAMAL")) + "," + TAscii::Trim(phone.Text("CONTATO"));
    }
    return lines;
}

// Runs AWork in a transaction of its own on the connection, rolled back on any failure.
template <typename TWork>
void InOwnTransaction(IConnection& AConnection, TWork AWork) {
    if (!AConnection.Starttransaction())
        throw std::runtime_error("Falha ao iniciar a gravação.");
    try {
        AWork();
    } catch (...) {
        AConnection.RollBackTransaction();
        throw;
    }
    if (!AConnection.CommitTransaction())
        throw std::runtime_error("Falha ao confirmar a gravação.");
}

}  // namespace ConCredorImportDetail

std::string TConCredorDAO::doImportCredorBup(const std::string& ACpfCnpj) {
    using namespace ConCredorImportDetail;
    if (TAscii::Trim(ACpfCnpj).empty())
        return {};
    int code = 0;
    std::string notice;
    try {
        // A creditor the database already keeps active under these digits is the answer:
        // the registry is not asked and nothing is written.
        if (const int stored = CodigoCredorAtivo(ACpfCnpj); stored > 0)
            return std::to_string(stored);

        TClientDataSet record;
        TKvServer::ConsultaCredor(&record, true, TCreditorValues::Digits(ACpfCnpj));
        if (record.FieldCount() == 0 || record.IsEmpty())
            return {};
        record.First();
        const TPerson person(record);

        TClientDataSet* phones = nullptr;
        try {
            phones = &record.NestedDataSetByName("TELEFONES");
        } catch (const std::exception&) {
            phones = nullptr;  // a record without phones imports without them
        }

        InOwnTransaction(Connection(), [&] {
            code = InsertCreditor(Connection(), CreditorColumns(Connection(), person, ACpfCnpj));
            notice = Notice(person, ACpfCnpj);
            if (code > 0 && phones != nullptr)
                notice += InsertPhones(Connection(), code, *phones);
        });
    } catch (const std::exception& e) {
        throw std::runtime_error(std::string(kFailure) + e.what());
    }
    if (code <= 0)
        return {};
    // The creditor is stored: a registry that does not take the notice is only logged.
    try {
        TKvServer::PostCredor("TORVANE", notice);
    } catch (const std::exception& e) {
        TLibFunctions::PrintLogs(Tlogs{"[TConCredorDAO.doImportCredorBup]", e.what()},
                                 Settings().ShowLogs);
    }
    return std::to_string(code);
}
