#include "framework/DataPacket.hpp"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

#include "framework/Ascii.hpp"
#include "framework/Base64.hpp"
#include "framework/Charset.hpp"

namespace DataPacketDetail {

// Nested datasets inside nested datasets deeper than this are no packet of the agent's; the
// limit keeps the reading's recursion bounded.
const int MaxNesting = 16;

[[noreturn]] void Invalid(const std::string& AWhy) {
    throw std::runtime_error("Pacote de dados inválido: " + AWhy);
}

// ---------------------------------------------------------------------------------------------
// Text encoding

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

bool IsValidUtf8(std::string_view AText) {
    for (size_t i = 0; i < AText.size();) {
        const TCharset::TCodePoint point = TCharset::NextCodePoint(AText, i);
        if (!point.Valid)
            return false;
        i += point.Length;
    }
    return true;
}

// The value of encoding="..." in the XML declaration at the start; empty without one.
std::string DeclaredEncoding(std::string_view AText) {
    size_t start = 0;
    while (start < AText.size() && IsBlank(AText[start]))
        ++start;
    if (AText.substr(start, 5) != "<?xml")
        return {};
    const size_t end = AText.find("?>", start);
    if (end == std::string_view::npos)
        return {};
    const std::string_view declaration = AText.substr(start, end - start);
    const size_t name = declaration.find("encoding");
    if (name == std::string_view::npos)
        return {};
    size_t pos = name + 8;
    while (pos < declaration.size() && (IsBlank(declaration[pos]) || declaration[pos] == '='))
        ++pos;
    if (pos >= declaration.size() || (declaration[pos] != '"' && declaration[pos] != '\''))
        return {};
    const char quote = declaration[pos];
    const size_t close = declaration.find(quote, pos + 1);
    if (close == std::string_view::npos)
        return {};
    return TAscii::Lower(TAscii::Trim(declaration.substr(pos + 1, close - pos - 1)));
}

// ---------------------------------------------------------------------------------------------
// Fields

struct TPacketField {
    TFieldDef Def;
    std::string AttrName;
    std::vector<TPacketField> Nested;
};

std::string Attribute(const pugi::xml_node& ANode, const char* AName) {
    return ANode.attribute(AName).as_string();
}

int IntegerAttribute(const pugi::xml_node& ANode, const char* AName, const std::string& AField) {
    const std::string text = TAscii::Trim(Attribute(ANode, AName));
    if (text.empty())
        return 0;
    int value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (ec != std::errc() || end != text.data() + text.size() || value < 0)
        Invalid("o atributo " + std::string(AName) + " do campo " + AField + " não é um número");
    return value;
}

TFieldType TypeOf(const std::string& AType, const std::string& ASubType, const std::string& AField) {
    const std::string sub = TAscii::Lower(ASubType);
    if (AType == "string")
        return sub == "guid" ? TFieldType::ftGuid
               : sub == "fixedchar" ? TFieldType::ftFixedChar
                                    : TFieldType::ftString;
    if (AType == "string.uni")
        return sub == "fixedchar" ? TFieldType::ftFixedWideChar : TFieldType::ftWideString;
    if (AType == "i1")
        return TFieldType::ftShortint;
    if (AType == "ui1")
        return TFieldType::ftByte;
    if (AType == "i2")
        return TFieldType::ftSmallint;
    if (AType == "ui2")
        return TFieldType::ftWord;
    if (AType == "i4")
        return sub == "autoinc" ? TFieldType::ftAutoInc : TFieldType::ftInteger;
    if (AType == "ui4")
        return TFieldType::ftLongWord;
    if (AType == "i8")
        return TFieldType::ftLargeint;
    if (AType == "r4")
        return TFieldType::ftSingle;
    if (AType == "r8")
        return sub == "money" ? TFieldType::ftCurrency : TFieldType::ftFloat;
    if (AType == "r10")
        return TFieldType::ftExtended;
    if (AType == "fixed")
        return TFieldType::ftBCD;
    if (AType == "fixedFMT")
        return TFieldType::ftFMTBcd;
    if (AType == "date")
        return TFieldType::ftDate;
    if (AType == "dateTime")
        return TFieldType::ftDateTime;
    if (AType == "time")
        return TFieldType::ftTime;
    if (AType == "SQLdateTime")
        return TFieldType::ftTimeStamp;
    if (AType == "boolean")
        return TFieldType::ftBoolean;
    if (AType == "bin.hex") {
        if (sub == "text")
            return TFieldType::ftMemo;
        if (sub == "widetext")
            return TFieldType::ftWideMemo;
        if (sub == "formatted")
            return TFieldType::ftFmtMemo;
        if (sub == "graphics")
            return TFieldType::ftGraphic;
        return TFieldType::ftBlob;
    }
    if (AType == "nested")
        return TFieldType::ftDataSet;
    Invalid("tipo '" + AType + "' do campo " + AField + " desconhecido");
}

std::vector<TPacketField> ReadFields(const pugi::xml_node& AFields, int ADepth) {
    if (ADepth > MaxNesting)
        Invalid("conjuntos de dados aninhados em mais de " + std::to_string(MaxNesting) +
                " níveis");
    std::vector<TPacketField> fields;
    for (const pugi::xml_node& node : AFields.children("FIELD")) {
        TPacketField field;
        field.AttrName = Attribute(node, "attrname");
        if (field.AttrName.empty())
            Invalid("campo sem o atributo attrname");
        const std::string fieldName = Attribute(node, "fieldname");
        field.Def.Name = fieldName.empty() ? field.AttrName : fieldName;
        field.Def.Type = TypeOf(Attribute(node, "fieldtype"), Attribute(node, "SUBTYPE"),
                                field.Def.Name);
        field.Def.Required = TAscii::Lower(Attribute(node, "required")) == "true";
        if (field.Def.Type == TFieldType::ftBCD || field.Def.Type == TFieldType::ftFMTBcd)
            field.Def.Size = IntegerAttribute(node, "DECIMALS", field.Def.Name);
        else
            field.Def.Size = IntegerAttribute(node, "WIDTH", field.Def.Name);
        if (field.Def.Type == TFieldType::ftDataSet) {
            const pugi::xml_node inner = node.child("FIELDS");
            if (!inner)
                Invalid("o campo " + field.Def.Name + " não descreve os seus campos (FIELDS)");
            field.Nested = ReadFields(inner, ADepth + 1);
            for (const auto& nested : field.Nested)
                field.Def.Fields.push_back(nested.Def);
        }
        fields.push_back(std::move(field));
    }
    return fields;
}

std::vector<TFieldDef> DefsOf(const std::vector<TPacketField>& AFields) {
    std::vector<TFieldDef> defs;
    defs.reserve(AFields.size());
    for (const auto& field : AFields)
        defs.push_back(field.Def);
    return defs;
}

// ---------------------------------------------------------------------------------------------
// Values

bool Digits(std::string_view AText, size_t APos, size_t ACount, int& AValue) {
    if (APos + ACount > AText.size())
        return false;
    AValue = 0;
    for (size_t i = APos; i < APos + ACount; ++i) {
        if (!(AText[i] >= '0' && AText[i] <= '9'))
            return false;
        AValue = AValue * 10 + (AText[i] - '0');
    }
    return true;
}

// "hh:mm:ss" or "hh:mm:ssmmm" at APos up to the end of AText.
bool ReadTime(std::string_view AText, size_t APos, int& AHour, int& AMinute, int& ASecond,
              int& AMillisecond) {
    AMillisecond = 0;
    const size_t length = AText.size() - APos;
    if (length != 8 && length != 11)
        return false;
    if (!Digits(AText, APos, 2, AHour) || AText[APos + 2] != ':' ||
        !Digits(AText, APos + 3, 2, AMinute) || AText[APos + 5] != ':' ||
        !Digits(AText, APos + 6, 2, ASecond))
        return false;
    return length == 8 || Digits(AText, APos + 8, 3, AMillisecond);
}

std::optional<TDateTime> ReadMoment(std::string_view AText, TFieldType AType) {
    int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0, millisecond = 0;
    if (AType == TFieldType::ftTime) {
        if (!ReadTime(AText, 0, hour, minute, second, millisecond))
            return std::nullopt;
        return TDateTime::TryEncode(1899, 12, 30, hour, minute, second, millisecond);
    }
    if (!Digits(AText, 0, 4, year) || !Digits(AText, 4, 2, month) || !Digits(AText, 6, 2, day))
        return std::nullopt;
    if (AText.size() > 8) {
        if (AType == TFieldType::ftDate || AText[8] != 'T' ||
            !ReadTime(AText, 9, hour, minute, second, millisecond))
            return std::nullopt;
    }
    return TDateTime::TryEncode(year, month, day, hour, minute, second, millisecond);
}

TFieldValue ReadValue(const std::string& AText, const TFieldDef& ADef) {
    auto refuse = [&](const char* AKind) -> TFieldValue {
        Invalid("o valor '" + AText + "' do campo " + ADef.Name + " não é " + AKind);
    };
    switch (ADef.Type) {
        case TFieldType::ftString:
        case TFieldType::ftWideString:
        case TFieldType::ftFixedChar:
        case TFieldType::ftFixedWideChar:
        case TFieldType::ftGuid:
        case TFieldType::ftMemo:
        case TFieldType::ftWideMemo:
        case TFieldType::ftFmtMemo:
            return AText;
        default:
            break;
    }
    const std::string text = TAscii::Trim(AText);
    if (text.empty())
        return {};
    switch (ADef.Type) {
        case TFieldType::ftShortint:
        case TFieldType::ftByte:
        case TFieldType::ftSmallint:
        case TFieldType::ftWord:
        case TFieldType::ftInteger:
        case TFieldType::ftAutoInc:
        case TFieldType::ftLongWord:
        case TFieldType::ftLargeint: {
            int64_t value = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (ec != std::errc() || end != text.data() + text.size())
                return refuse("um número inteiro");
            return value;
        }
        case TFieldType::ftSingle:
        case TFieldType::ftFloat:
        case TFieldType::ftCurrency:
        case TFieldType::ftExtended:
        case TFieldType::ftBCD:
        case TFieldType::ftFMTBcd: {
            double value = 0;
            auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
            if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
                return refuse("um número");
            return value;
        }
        case TFieldType::ftDate:
        case TFieldType::ftDateTime:
        case TFieldType::ftTime:
        case TFieldType::ftTimeStamp:
            if (auto moment = ReadMoment(text, ADef.Type))
                return *moment;
            return refuse("uma data");
        case TFieldType::ftBoolean: {
            const std::string lower = TAscii::Lower(text);
            if (lower == "true")
                return true;
            if (lower == "false")
                return false;
            return refuse("um valor lógico");
        }
        case TFieldType::ftBlob:
        case TFieldType::ftGraphic:
            try {
                return TLibFunctions::DecodeBase64(text);
            } catch (const std::exception&) {
                return refuse("um conteúdo em Base64");
            }
        default:
            return text;
    }
}

bool IsRowElement(const pugi::xml_node& ANode, const std::string& ANestedName) {
    const std::string name = ANode.name();
    return ANode.type() == pugi::node_element &&
           (name == "ROW" || (!ANestedName.empty() && name == "ROW" + ANestedName));
}

void ReadRows(const pugi::xml_node& AParent, const std::vector<TPacketField>& AFields,
              const std::string& ANestedName, TClientDataSet& ADataSet) {
    for (const pugi::xml_node& row : AParent.children()) {
        if (!IsRowElement(row, ANestedName))
            continue;
        ADataSet.Append();
        for (size_t i = 0; i < AFields.size(); ++i) {
            const TPacketField& field = AFields[i];
            const int index = static_cast<int>(i);
            if (field.Def.Type == TFieldType::ftDataSet) {
                const pugi::xml_node nested = row.child(field.AttrName.c_str());
                if (nested)
                    ReadRows(nested, field.Nested, field.AttrName, ADataSet.NestedDataSet(index));
                ADataSet.NestedDataSet(index).First();
                continue;
            }
            const pugi::xml_attribute attribute = row.attribute(field.AttrName.c_str());
            if (attribute)
                ADataSet.SetValue(index, ReadValue(attribute.as_string(), field.Def));
        }
    }
    ADataSet.First();
}

const char* ParseFailure(pugi::xml_parse_status AStatus) {
    switch (AStatus) {
        case pugi::status_out_of_memory:
            return "sem memória para lê-lo";
        case pugi::status_unrecognized_tag:
            return "marcação não reconhecida";
        case pugi::status_bad_pi:
            return "instrução de processamento malformada";
        case pugi::status_bad_comment:
            return "comentário malformado";
        case pugi::status_bad_cdata:
            return "seção CDATA malformada";
        case pugi::status_bad_doctype:
            return "declaração de tipo de documento malformada";
        case pugi::status_bad_pcdata:
            return "texto malformado";
        case pugi::status_bad_start_element:
            return "marca de abertura malformada";
        case pugi::status_bad_attribute:
            return "atributo malformado";
        case pugi::status_bad_end_element:
            return "marca de fechamento malformada";
        case pugi::status_end_element_mismatch:
            return "marca de fechamento que não corresponde à de abertura";
        case pugi::status_no_document_element:
            return "documento sem elemento";
        default:
            return "XML malformado";
    }
}

}  // namespace DataPacketDetail

namespace TLibFunctions {

std::string DataPacketToUtf8(std::string_view APacket) {
    using namespace DataPacketDetail;
    if (APacket.substr(0, 3) == "\xEF\xBB\xBF")
        APacket.remove_prefix(3);
    const std::string encoding = DeclaredEncoding(APacket);
    if (encoding.empty())
        return IsValidUtf8(APacket) ? std::string(APacket) : TCharset::Cp1252ToUtf8(APacket);
    if (encoding == "utf-8" || encoding == "utf8") {
        if (!IsValidUtf8(APacket))
            Invalid("o texto não é UTF-8 como a declaração diz");
        return std::string(APacket);
    }
    if (encoding == "windows-1252" || encoding == "cp1252" || encoding == "iso-8859-1" ||
        encoding == "latin1" || encoding == "iso8859-1" || encoding == "latin-1")
        return TCharset::Cp1252ToUtf8(APacket);
    Invalid("codificação '" + encoding + "' não suportada");
}

void LoadDataPacket(TClientDataSet& ADataSet, std::string_view APacket) {
    using namespace DataPacketDetail;
    const std::string text = DataPacketToUtf8(APacket);
    pugi::xml_document document;
    // The default parse: entities of a document type declaration are never defined or
    // expanded (parse_doctype off skips the declaration), only the five predefined ones and
    // character references.
    const pugi::xml_parse_result parsed =
        document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
        Invalid(std::string(ParseFailure(parsed.status)) + " na posição " +
                std::to_string(parsed.offset));
    const pugi::xml_node packet = document.child("DATAPACKET");
    if (!packet)
        Invalid("falta o elemento DATAPACKET");
    const pugi::xml_node fieldsNode = packet.child("METADATA").child("FIELDS");
    if (!fieldsNode)
        Invalid("falta a lista de campos (METADATA/FIELDS)");
    const std::vector<TPacketField> fields = ReadFields(fieldsNode, 0);

    TClientDataSet loaded;
    loaded.SetFieldDefs(DefsOf(fields));
    ReadRows(packet.child("ROWDATA"), fields, "", loaded);
    ADataSet = std::move(loaded);
}

}  // namespace TLibFunctions
