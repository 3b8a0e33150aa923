/*
 * Loads XML data packets into a client dataset and checks the fields, values and nested rows that
 * result, the conversion of texts to UTF-8, and the refusal of malformed input. Most tests wrap
 * short FIELD and ROW fragments in a full packet, load it and read the dataset without moving
 * first. They therefore rely on the load leaving the cursor on the first row. Nested datasets
 * follow the current row of their parent, so the order of Next and Delete calls matters there.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/DataPacket.hpp"
#include "framework/DataSet.hpp"

namespace data_packet_tests {

// Both fragments go in verbatim, so a case can pass broken markup on purpose. An empty
// ADeclaration gives a packet with no XML declaration, and the default declares UTF-8.
std::string Packet(const std::string& AFields, const std::string& ARows,
                   const std::string& ADeclaration = R"(<?xml version="1.0" encoding="UTF-8"?>)") {
    return ADeclaration + "<DATAPACKET Version=\"2.0\"><METADATA><FIELDS>" + AFields +
           "</FIELDS><PARAMS/></METADATA><ROWDATA>" + ARows + "</ROWDATA></DATAPACKET>";
}

// An exception from the load passes through to the test. The refusal test calls LoadDataPacket
// itself, because it needs a dataset that already holds data.
TClientDataSet Load(const std::string& APacket) {
    TClientDataSet dataSet;
    TLibFunctions::LoadDataPacket(dataSet, APacket);
    return dataSet;
}

TEST(DataPacket, FieldTypesAndValues) {
    // Each case becomes one column of a single row. Size comes from WIDTH for texts and blobs but
    // from DECIMALS for fixed numbers, so DECIMALS 2 with WIDTH 18 gives 2. An empty attribute is
    // an empty text in a string field but null in a date. 9007199254740993 is 2^53 + 1, which a
    // double cannot hold, so it shows that i8 keeps its digits. "AAH/" is Base64 for the bytes 00
    // 01 FF, and the explicit length 3 keeps the leading zero byte in the expected string.
    struct TCase {
        const char* Field;       // the FIELD element's attributes
        const char* Value;       // the ROW attribute's value; nullptr: no attribute
        TFieldType Type;
        int Size;
        TFieldValue Expected;
    } cases[] = {
        {R"(fieldtype="string" WIDTH="20")", "Ana &amp; Cia", TFieldType::ftString, 20,
         std::string("Ana & Cia")},
        {R"(fieldtype="string" WIDTH="20")", "", TFieldType::ftString, 20, std::string()},
        {R"(fieldtype="string.uni" WIDTH="40")", "São João", TFieldType::ftWideString, 40,
         std::string("São João")},
        {R"(fieldtype="i2")", "-12", TFieldType::ftSmallint, 0, 12 * -1},
        {R"(fieldtype="i4")", "123456", TFieldType::ftInteger, 0, 123456},
        {R"(fieldtype="i4" SUBTYPE="Autoinc")", "7", TFieldType::ftAutoInc, 0, 7},
        {R"(fieldtype="i8")", "9007199254740993", TFieldType::ftLargeint, 0,
         int64_t{9007199254740993}},
        {R"(fieldtype="r8")", "1234.5", TFieldType::ftFloat, 0, 1234.5},
        {R"(fieldtype="r8" SUBTYPE="Money")", "-0.25", TFieldType::ftCurrency, 0, -0.25},
        {R"(fieldtype="fixed" DECIMALS="2" WIDTH="18")", "1500.75", TFieldType::ftBCD, 2, 1500.75},
        {R"(fieldtype="fixedFMT" DECIMALS="4" WIDTH="18")", "0.0001", TFieldType::ftFMTBcd, 4,
         0.0001},
        {R"(fieldtype="date")", "20240229", TFieldType::ftDate, 0, TDateTime::Encode(2024, 2, 29)},
        {R"(fieldtype="date")", nullptr, TFieldType::ftDate, 0, TFieldValue()},
        {R"(fieldtype="date")", "", TFieldType::ftDate, 0, TFieldValue()},
        {R"(fieldtype="dateTime")", "20231231T23:59:58", TFieldType::ftDateTime, 0,
         TDateTime::Encode(2023, 12, 31, 23, 59, 58)},
        {R"(fieldtype="dateTime")", "20231231T23:59:58123", TFieldType::ftDateTime, 0,
         TDateTime::Encode(2023, 12, 31, 23, 59, 58, 123)},
        {R"(fieldtype="time")", "08:05:01", TFieldType::ftTime, 0,
         TDateTime::Encode(1899, 12, 30, 8, 5, 1)},
        {R"(fieldtype="boolean")", "TRUE", TFieldType::ftBoolean, 0, true},
        {R"(fieldtype="boolean")", "FALSE", TFieldType::ftBoolean, 0, false},
        {R"(fieldtype="bin.hex" SUBTYPE="Text" WIDTH="1")", "linha 1&#13;&#10;linha 2",
         TFieldType::ftMemo, 1, std::string("linha 1\r\nlinha 2")},
        {R"(fieldtype="bin.hex" SUBTYPE="Binary" WIDTH="1")", "AAH/", TFieldType::ftBlob, 1,
         std::string("\x00\x01\xff", 3)},
        {R"(fieldtype="i4")", nullptr, TFieldType::ftInteger, 0, TFieldValue()},
    };
    // RowState describes the row and matches no FIELD. The field count checked below shows that it
    // does not become a column.
    std::string fields, row = R"(<ROW RowState="4")";
    for (size_t i = 0; i < std::size(cases); ++i) {
        const std::string name = "C" + std::to_string(i);
        fields += "<FIELD attrname=\"" + name + "\" " + cases[i].Field + "/>";
        // The value is not escaped here, so cases write their own references. The line break must
        // be &#13;&#10;, because XML turns a literal line break inside an attribute into a space.
        if (cases[i].Value)
            row += " " + name + "=\"" + cases[i].Value + "\"";
    }
    const TClientDataSet dataSet = Load(Packet(fields, row + "/>"));

    // Fatal checks, because the loop below indexes the definitions and reads the current row.
    ASSERT_EQ(dataSet.FieldCount(), static_cast<int>(std::size(cases)));
    ASSERT_EQ(dataSet.RecordCount(), 1);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const auto& c = cases[i];
        // Building a std::string from a null pointer is undefined, so absent attributes get a
        // placeholder in the trace.
        SCOPED_TRACE(std::string(c.Field) + " = " + (c.Value ? c.Value : "<none>"));
        const TFieldDef& def = dataSet.FieldDefs()[i];
        EXPECT_EQ(def.Name, "C" + std::to_string(i));
        // Comparing names makes a failure readable. The std::string on one side makes it a
        // comparison of contents, not of two char pointers.
        EXPECT_EQ(FieldTypeName(def.Type), std::string(FieldTypeName(c.Type)));
        EXPECT_EQ(def.Size, c.Size);
        EXPECT_EQ(dataSet.Value(static_cast<int>(i)), c.Expected)
            << "read: '" << dataSet.Value(static_cast<int>(i)).AsString() << "'";
    }
}

TEST(DataPacket, NestedDatasetsBelongToTheirRow) {
    // A person with two phones (the second written as ROW + field name, as some writers do),
    // one with no phone element at all; the field name differs from the attribute name.
    const std::string packet = Packet(
        R"(<FIELD attrname="NOME" fieldtype="string" WIDTH="60"/>)"
        R"(<FIELD attrname="TELEFONES" fieldtype="nested"><FIELDS>)"
        R"(<FIELD attrname="FONE" fieldtype="string" WIDTH="15" required="true"/>)"
        R"(<FIELD attrname="Tipo_Fone" fieldname="Tipo Fone" fieldtype="i2"/>)"
        R"(</FIELDS><PARAMS/></FIELD>)",
        R"(<ROW NOME="Ana"><TELEFONES><ROW FONE="4833330000" Tipo_Fone="1"/>)"
        R"(<ROWTELEFONES FONE="48999990000" Tipo_Fone="2"/></TELEFONES></ROW>)"
        R"(<ROW NOME="Bruno"/>)");
    // Not const, because the test moves its cursor and deletes nested rows.
    TClientDataSet people = Load(packet);

    ASSERT_EQ(people.FieldCount(), 2);
    const TFieldDef& phonesDef = people.FieldDefs()[1];
    EXPECT_EQ(phonesDef.Type, TFieldType::ftDataSet);
    EXPECT_STREQ(FieldTypeName(phonesDef.Type), "ftDataSet");
    EXPECT_EQ(FieldTypeFromName("ftDataSet"), TFieldType::ftDataSet);
    // Fatal, since both nested definitions are indexed next.
    ASSERT_EQ(phonesDef.Fields.size(), 2u);
    EXPECT_TRUE(phonesDef.Fields[0].Required);
    // fieldname wins over attrname as the name of the field. The row still uses Tipo_Fone, since
    // an XML attribute name cannot hold a space, and the value is found below under "Tipo Fone".
    EXPECT_EQ(phonesDef.Fields[1].Name, "Tipo Fone");

    ASSERT_EQ(people.RecordCount(), 2);
    // Record numbers start at 0, and the nested checks that follow need Ana as the current row.
    EXPECT_EQ(people.RecNo(), 0);
    // The nested column has no plain value of its own, even though Ana has two phones. Its rows
    // are reached through the nested dataset calls.
    EXPECT_TRUE(people.Value(1).IsNull());
    // The lookup ignores case: "telefones" finds TELEFONES.
    const TClientDataSet& phones = people.NestedDataSetByName("telefones");
    // Two rows show that ROWTELEFONES was read as a row just like ROW.
    ASSERT_EQ(phones.RecordCount(), 2);
    EXPECT_EQ(phones.FieldDefs(), phonesDef.Fields);
    EXPECT_EQ(phones.RecNo(), 0);
    EXPECT_EQ(phones.ValueByName("FONE").AsString(), "4833330000");
    EXPECT_EQ(phones.ValueByName("Tipo Fone").AsInteger(), 1);

    // A copy keeps its own nested rows.
    TClientDataSet copy = people;
    // Deletes the current phone from the dataset held by people, so the next call sees one row
    // left. The copy still has two, so copying must duplicate nested rows and not share them.
    people.NestedDataSet(1).Delete();
    EXPECT_EQ(people.NestedDataSet(1).RecordCount(), 1);
    EXPECT_EQ(copy.NestedDataSet(1).RecordCount(), 2);

    people.Next();
    EXPECT_EQ(people.Value(0).AsString(), "Bruno");
    // Bruno has no TELEFONES element, yet his nested dataset exists: it is empty and still has its
    // two fields, so callers can read its structure without a special case.
    EXPECT_TRUE(people.NestedDataSet(1).IsEmpty());
    EXPECT_EQ(people.NestedDataSet(1).FieldCount(), 2);
    // NOME is a string column, so asking for its nested dataset is a wrong argument, not a missing
    // row.
    EXPECT_THROW(people.NestedDataSet(0), std::invalid_argument);
    // Moves past Bruno, the last row. Without a current row even the valid column 1 has no nested
    // dataset to give, which is a different exception.
    people.Next();
    EXPECT_THROW(people.NestedDataSet(1), std::out_of_range);
}

TEST(DataPacket, TextsBecomeUtf8ByTheDeclaredEncoding) {
    // The cases spell one word in different bytes: ç and ã are E7 and E3 in windows-1252, but C3
    // A7 and C3 A3 in UTF-8. A declared encoding decides how they are read. Without one, valid
    // UTF-8 is kept and other bytes are taken as CP1252. Character references name code points
    // whatever the encoding: &#231; is ç and &#xE3; is ã.
    struct TCase {
        const char* Name;
        std::string Declaration;
        std::string Value;  // the bytes of the ROW attribute
    } cases[] = {
        {"declared UTF-8", R"(<?xml version="1.0" encoding="UTF-8"?>)", "Concei\xC3\xA7\xC3\xA3o"},
        {"declared windows-1252", R"(<?xml version="1.0" encoding="windows-1252"?>)",
         "Concei\xE7\xE3o"},
        {"declared ISO-8859-1, single quotes",
         "<?xml version='1.0' encoding='ISO-8859-1' standalone='yes'?>", "Concei\xE7\xE3o"},
        {"no encoding, valid UTF-8", R"(<?xml version="1.0" standalone="yes"?>)",
         "Concei\xC3\xA7\xC3\xA3o"},
        {"no encoding, CP1252 bytes", R"(<?xml version="1.0" standalone="yes"?>)",
         "Concei\xE7\xE3o"},
        {"no declaration, CP1252 bytes", "", "Concei\xE7\xE3o"},
        {"byte order mark", "\xEF\xBB\xBF<?xml version=\"1.0\"?>", "Concei\xC3\xA7\xC3\xA3o"},
        {"character references in CP1252", R"(<?xml version="1.0" encoding="windows-1252"?>)",
         "Concei&#231;&#xE3;o"},
    };
    // A \x escape in C++ swallows as many hex digits as follow it. The letter after the last
    // escape here is o, which ends it; a letter from a to f would have to go in a separate
    // literal.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        const TClientDataSet dataSet =
            Load(Packet(R"(<FIELD attrname="NOME" fieldtype="string" WIDTH="30"/>)",
                        "<ROW NOME=\"" + c.Value + "\"/>", c.Declaration));
        ASSERT_EQ(dataSet.RecordCount(), 1);
        EXPECT_EQ(dataSet.Value(0).AsString(), "Concei\xC3\xA7\xC3\xA3o");
    }
    // CP1252's own letters beyond Latin-1 (the euro sign, curly quotes).
    const TClientDataSet euro =
        Load(Packet(R"(<FIELD attrname="NOME" fieldtype="string" WIDTH="30"/>)",
                    "<ROW NOME=\"\x80 \x93x\x94\"/>",
                    R"(<?xml version="1.0" encoding="windows-1252"?>)"));
    // 80 becomes U+20AC (E2 82 AC), 93 becomes U+201C and 94 becomes U+201D. Read as Latin-1 they
    // would be control characters, so this tells the two encodings apart.
    EXPECT_EQ(euro.Value(0).AsString(), "\xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D");
}

TEST(DataPacket, MalformedPacketsAreRefusedAndLeaveTheDatasetAsItWas) {
    const std::string field = R"(<FIELD attrname="N" fieldtype="i4"/>)";
    // Several cases are near misses of input accepted elsewhere: 20230229 fails because 2023 is
    // not a leap year, while 20240229 loads, and "12a" is refused rather than read as 12. A lone
    // E7 byte is refused when UTF-8 is declared, though the same byte is read as CP1252 when no
    // encoding is given. The message shows the encoding in lower case, 'utf-16' for UTF-16.
    struct TCase {
        const char* Name;
        std::string Packet;
        const char* Message;  // part of the error after "Pacote de dados inválido: "
    } cases[] = {
        {"not XML", "isto não é XML", "documento sem elemento"},
        {"unclosed element", Packet(field, R"(<ROW N="1">)"), "marca de fechamento"},
        {"mismatched end", Packet(field, R"(<ROW N="1"></LINHA>)"), "marca de fechamento"},
        {"unquoted attribute", Packet(field, R"(<ROW N=1/>)"), "atributo malformado"},
        {"other root", "<PACOTE/>", "falta o elemento DATAPACKET"},
        {"no fields", "<DATAPACKET><ROWDATA/></DATAPACKET>", "METADATA/FIELDS"},
        {"unknown type", Packet(R"(<FIELD attrname="N" fieldtype="money"/>)", ""),
         "tipo 'money' do campo N desconhecido"},
        {"field without name", Packet(R"(<FIELD fieldtype="i4"/>)", ""), "attrname"},
        {"nested without fields", Packet(R"(<FIELD attrname="F" fieldtype="nested"/>)", ""),
         "o campo F não descreve os seus campos"},
        {"integer", Packet(field, R"(<ROW N="12a"/>)"),
         "o valor '12a' do campo N não é um número inteiro"},
        {"decimal comma", Packet(R"(<FIELD attrname="V" fieldtype="r8"/>)", R"(<ROW V="1,5"/>)"),
         "não é um número"},
        {"impossible date", Packet(R"(<FIELD attrname="D" fieldtype="date"/>)",
                                   R"(<ROW D="20230229"/>)"),
         "o valor '20230229' do campo D não é uma data"},
        {"date-time without T", Packet(R"(<FIELD attrname="D" fieldtype="dateTime"/>)",
                                       R"(<ROW D="20230101 10:00:00"/>)"),
         "não é uma data"},
        {"Boolean", Packet(R"(<FIELD attrname="B" fieldtype="boolean"/>)", R"(<ROW B="S"/>)"),
         "não é um valor lógico"},
        {"declared UTF-8, CP1252 bytes",
         Packet(R"(<FIELD attrname="S" fieldtype="string"/>)", "<ROW S=\"\xE7\"/>"),
         "não é UTF-8"},
        {"other encoding", Packet(field, "", R"(<?xml version="1.0" encoding="UTF-16"?>)"),
         "codificação 'utf-16' não suportada"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        TClientDataSet dataSet;
        // The field ANTES and its row appear in none of the packets, so a load that fails halfway
        // and has already replaced fields or rows would show in the checks after the catch.
        dataSet.SetFieldDefs({{"ANTES", TFieldType::ftString, 10}});
        dataSet.Append({"mantido"});
        try {
            TLibFunctions::LoadDataPacket(dataSet, c.Packet);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            const std::string message = e.what();
            // rfind with position 0 can match only at the start, so this checks the prefix. The
            // find below accepts its part anywhere in the message.
            EXPECT_EQ(message.rfind("Pacote de dados inválido: ", 0), 0u) << message;
            EXPECT_NE(message.find(c.Message), std::string::npos) << message;
        }
        // Runs after each refusal, including those found only while reading ROWDATA, when the new
        // fields were already known.
        ASSERT_EQ(dataSet.FieldCount(), 1);
        ASSERT_EQ(dataSet.RecordCount(), 1);
        EXPECT_EQ(dataSet.Value(0).AsString(), "mantido");
    }
}

TEST(DataPacket, DocumentTypeEntitiesAreNeverExpanded) {
    // An internal entity, an outside file and a "billion laughs" chain: none is defined for
    // the reader, so each reference stays as written and nothing is read or multiplied.
    const std::string packet =
        R"(<?xml version="1.0" encoding="UTF-8"?>)"
        R"(<!DOCTYPE DATAPACKET [)"
        R"(<!ENTITY nome "EXPANDIDO">)"
        R"(<!ENTITY segredo SYSTEM "file:///etc/hostname">)"
        R"(<!ENTITY a "aaaaaaaaaa"><!ENTITY b "&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;">)"
        R"(<!ENTITY c "&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;">)"
        R"(]>)"
        R"(<DATAPACKET Version="2.0"><METADATA><FIELDS>)"
        R"(<FIELD attrname="A" fieldtype="string" WIDTH="20"/>)"
        R"(<FIELD attrname="B" fieldtype="string" WIDTH="20"/>)"
        R"(<FIELD attrname="C" fieldtype="string" WIDTH="20"/>)"
        R"(</FIELDS></METADATA><ROWDATA><ROW A="&nome;" B="&segredo;" C="&c;"/></ROWDATA>)"
        R"(</DATAPACKET>)";
    // The packet must load despite its DOCTYPE. If expanded, &c; would be ten &b; of ten &a; of
    // ten letters, 1000 characters from one short reference.
    const TClientDataSet dataSet = Load(packet);
    ASSERT_EQ(dataSet.RecordCount(), 1);
    // The reference stays as plain text with its ampersand and semicolon; it is neither replaced,
    // dropped nor treated as an error.
    EXPECT_EQ(dataSet.Value(0).AsString(), "&nome;");
    EXPECT_EQ(dataSet.Value(1).AsString(), "&segredo;");
    EXPECT_EQ(dataSet.Value(2).AsString(), "&c;");
}

}  // namespace data_packet_tests
