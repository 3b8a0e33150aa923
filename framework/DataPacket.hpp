#pragma once
#include <string>
#include <string_view>

#include "framework/DataSet.hpp"

// The XML form of a client dataset (a "data packet"), as the maker's local agent sends it:
//
//   <?xml version="1.0" encoding="UTF-8"?>
//   <DATAPACKET Version="2.0">
//     <METADATA><FIELDS>
//       <FIELD attrname="NOME" fieldtype="string" WIDTH="60"/>
//       <FIELD attrname="TELEFONES" fieldtype="nested"><FIELDS>...</FIELDS></FIELD>
//     </FIELDS><PARAMS/></METADATA>
//     <ROWDATA>
//       <ROW NOME="Ana"><TELEFONES><ROW FONE="..."/></TELEFONES></ROW>
//     </ROWDATA>
//   </DATAPACKET>
//
// Field types (fieldtype, SUBTYPE):
//   string → ftString (SUBTYPE Guid: ftGuid, FixedChar: ftFixedChar); string.uni → ftWideString;
//   i1, ui1, i2, ui2, i4 (SUBTYPE Autoinc: ftAutoInc), ui4, i8 → ftShortint, ftByte, ftSmallint,
//   ftWord, ftInteger, ftLongWord, ftLargeint; r4, r8 (SUBTYPE Money: ftCurrency), r10 →
//   ftSingle, ftFloat, ftExtended; fixed, fixedFMT → ftBCD, ftFMTBcd (Size: DECIMALS);
//   date, dateTime, time, SQLdateTime → ftDate, ftDateTime, ftTime, ftTimeStamp; boolean;
//   bin.hex → ftBlob (SUBTYPE Binary or none), ftGraphic (Graphics), ftMemo (Text),
//   ftWideMemo (WideText), ftFmtMemo (Formatted); nested → ftDataSet with the inner FIELDS.
// Other types are refused. A field is named by its "fieldname" when it has one (a name that
// is no XML name), else by its "attrname"; row attributes are found by the attrname.
//
// Values: a missing attribute is null; an empty one is null except for texts and memos.
// Numbers with "." decimals; dates "YYYYMMDD"; date-times "YYYYMMDDThh:mm:ss" with or without
// three digits of milliseconds after the seconds; times "hh:mm:ss" likewise; Booleans
// "TRUE"/"FALSE" (any letter case); binary values (ftBlob, ftGraphic) are Base64 and become
// their bytes. Row attributes without a field (RowState) are ignored. Nested rows are the
// elements inside the child element named after the nested field's attrname ("ROW", or
// "ROW" followed by that name).
//
// Text: the packet goes to UTF-8 first, by the encoding of its XML declaration (UTF-8, or
// windows-1252/CP1252/ISO-8859-1/Latin-1 read as CP1252); without one, UTF-8 when the bytes are
// valid UTF-8 and CP1252 otherwise. Character references give UTF-8 characters. A document
// type declaration is skipped, never read: its entities are not defined, so a reference to
// one stays in the text as written ("&nome;") and no outside file is ever opened.
namespace TLibFunctions {

// Replaces ADataSet's fields and rows with the packet's, the first row (and the first row of
// every nested dataset) current. A packet that is no well-formed XML, lacks
// DATAPACKET/METADATA/FIELDS, has an unknown field type or a value its field's type cannot
// read throws std::runtime_error "Pacote de dados inválido: ..."; ADataSet is then left as
// it was.
void LoadDataPacket(TClientDataSet& ADataSet, std::string_view APacket);

// The packet's text in UTF-8, by the rules above; a declared encoding other than those, or a
// packet declared UTF-8 that is not, throws std::runtime_error "Pacote de dados inválido: ...".
std::string DataPacketToUtf8(std::string_view APacket);

}  // namespace TLibFunctions
