// What the note-print frame reads of a note's current row: the row a detail's statement is given,
// a column's text, and the organ and unit of a row's DES_ORGUNID.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "domain/document_flow/NotePrint.hpp"

namespace note_print_tests {

// Builds a one-row note with EMP_NUMERO 7 and one string column named by the caller. The column is
// a string even when AValue is null, so a null case differs from a missing column. First() puts
// the cursor on the row, since the readers under test take the current one.
TClientDataSet Note(const char* AColumn, const TFieldValue& AValue) {
    TClientDataSet note;
    note.SetFieldDefs({{"EMP_NUMERO", TFieldType::ftInteger}, {AColumn, TFieldType::ftString, 20}});
    note.Append({TFieldValue(7), AValue});
    note.First();
    return note;
}

TEST(NotePrintTest, TheDetailIsGivenTheCurrentRowAloneAndNothingPastTheEnd) {
    TClientDataSet notes;
    notes.SetFieldDefs({{"EMP_NUMERO", TFieldType::ftInteger}});
    notes.Append({TFieldValue(1)});
    notes.Append({TFieldValue(2)});
    notes.First();
    notes.Next();
    TClientDataSet row = TNotePrint::CurrentRow(notes);
    ASSERT_EQ(row.RecordCount(), 1);
    row.First();
    EXPECT_EQ(row.ValueByName("EMP_NUMERO").AsInteger(), 2);
    // Moves past the last row. The copy then has no rows but keeps the field definitions, so its
    // columns are still known.
    notes.Next();
    TClientDataSet past = TNotePrint::CurrentRow(notes);
    EXPECT_EQ(past.RecordCount(), 0);
    EXPECT_EQ(past.FieldDefs(), notes.FieldDefs());
}

TEST(NotePrintTest, AColumnIsItsTextEmptyWhenNullAndNoneWhenTheRowLacksIt) {
    // The lower-case name finds DES_ORG, so the lookup ignores case.
    EXPECT_EQ(TNotePrint::Column(Note("DES_ORG", TFieldValue("02")), "des_org"), "02");
    EXPECT_EQ(TNotePrint::Column(Note("DES_ORG", TFieldValue()), "DES_ORG"), "");
    EXPECT_EQ(TNotePrint::Column(Note("DES_ORG", TFieldValue("02")), "DES_UNID"), std::nullopt);
}

TEST(NotePrintTest, TheOrganAndUnitOfARowAreThoseOfItsOrgUnid) {
    struct TCase {
        const char* Column;
        TFieldValue Value;
        const char* Orgao;
        const char* Unidade;
    };
    // "02.001" splits at the dot into 02 and 001. A code without a dot empties the unit instead of
    // leaving 009, and a null empties both.
    for (const TCase& c : {TCase{"DES_ORGUNID", TFieldValue("02.001"), "02", "001"},
                           TCase{"DES_ORGUNID", TFieldValue("02"), "02", ""},
                           TCase{"DES_ORGUNID", TFieldValue(), "", ""},
                           // A row without the column keeps the parameters' organ and unit.
                           TCase{"DES_ORG", TFieldValue("05.003"), "09", "009"}}) {
        SCOPED_TRACE(c.Column);
        TReportParams params;
        params.org_orgao = "09";
        params.org_uni = "009";
        TNotePrint::OrganAndUnitOfOrgUnid(params, Note(c.Column, c.Value));
        EXPECT_EQ(params.org_orgao, c.Orgao);
        EXPECT_EQ(params.org_uni, c.Unidade);
    }
}

}  // namespace note_print_tests
