/*
 * Fixes what is settled before a report is printed: when a job ends, the signature date, the texts
 * of common variables, the output folders refused and the parameters taken from a request body.
 * Most tests run a table of cases through functions of TReportSetup or TLibFastReport and compare
 * texts; the last builds a TPrintReportController on a request and reads its parameters back.
 * Portuguese messages are compared word for word, so rewording one breaks a test here.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/DateTime.hpp"
#include "reports/PrintReportController.hpp"
#include "reports/engine/FastReport.hpp"
#include "server/core/RequestContent.hpp"

namespace report_setup_tests {

// The day is cut to the length of the target month instead of spilling over: 31 January gives 29
// February in 2024 and 28 February in 2023. The time of day is kept.
TEST(ReportSetupTest, AJobEndsOneCalendarMonthLater) {
    struct TCase {
        TDateTime Moment;
        const char* End;
    };
    const TCase cases[] = {
        {TDateTime::Encode(2024, 1, 31, 14, 5, 9), "29/02/2024 14:05:09"},
        {TDateTime::Encode(2023, 1, 31, 8, 0, 0), "28/02/2023 08:00:00"},
        {TDateTime::Encode(2024, 12, 15, 23, 59, 59), "15/01/2025 23:59:59"},
    };
    for (const auto& c : cases) EXPECT_EQ(TReportSetup::EndMoment(c.Moment), c.End);
}

TEST(ReportSetupTest, TheSignatureDateFollowsTheTag) {
    struct TCase {
        const char* Name;
        int Tag;
        const char* DataFinal;
        int Mes2;
        const char* Exercise;
        const char* Date;
    };
    // Tag 2 ignores the final date and takes the last day of Mes2 in the exercise. Tag 4 does so
    // when the year of its final date differs from the exercise: 15/03/2023 against 2024, month 3,
    // gives 31/3/2024. A calculated date has no leading zeros; a kept one stays as typed.
    const TCase cases[] = {
        {"a tag that signs on the last day of the final month", 2, "15/03/2024", 2, "2024",
         "29/2/2024"},
        {"the same in a year without 29 February", 2, "31/12/2500", 2, "2023", "28/2/2023"},
        {"a final-date tag of another year signs on that last day", 4, "15/03/2023", 3, "2024",
         "31/3/2024"},
        {"a final-date tag of the exercise signs on its final date", 4, "15/03/2024", 3, "2024",
         "15/03/2024"},
        {"a final date without a year part is kept", 13, "15/03", 3, "2024", "15/03"},
        {"December", 1, "", 12, "2024", "31/12/2024"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(TReportSetup::SignatureDate(c.Tag, c.DataFinal, c.Mes2, c.Exercise), c.Date);
    }
}

TEST(ReportSetupTest, ASignatureDateThatCannotBeWorkedOutFails) {
    struct TCase {
        int Tag;
        const char* DataFinal;
        int Mes2;
        const char* Exercise;
        const char* Error;
    };
    // Each case must reach the last-day calculation to fail. Tag 4 gets there because the year
    // 2023 differs from the text 'dois mil'.
    const TCase cases[] = {
        {2, "15/03/2024", 2, "", "'' não é um valor inteiro válido."},
        {4, "15/03/2023", 2, "dois mil", "'dois mil' não é um valor inteiro válido."},
        {2, "15/03/2024", 13, "2024", "Mês final inválido: 13"},
    };
    for (const auto& c : cases) {
        try {
            TReportSetup::SignatureDate(c.Tag, c.DataFinal, c.Mes2, c.Exercise);
            ADD_FAILURE() << c.Error;
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), c.Error);
        }
    }
}

TEST(ReportSetupTest, TextsOfTheCommonVariables) {
    using namespace TReportSetup;
    struct TCase {
        std::string Got;
        const char* Expected;
    };
    // DateInWords falls back on its second argument when the month part is not a number, so xx
    // with 7 gives Julho; 13 is a number without a name and leaves a gap. Footer joins 12 and 3
    // into 123 and writes month, day, hour and minute unpadded.
    const TCase cases[] = {
        {BimFinal(7), "4"},
        {BimFinal(1), "1"},
        {BimFinal(12), "7"},
        {TipoAdministracao(1), " - Adm. Direta"},
        {TipoAdministracao(2), " - Adm. Indireta"},
        {TipoAdministracao(3), ""},
        {TipoAdministracao(0), ""},
        {Consolidado(1, 0), " - Consolidado"},
        {Consolidado(1, 1), ""},
        {Consolidado(0, 0), ""},
        {NotaCredorMember(195), "desc_credor_nf_empenho"},
        {NotaCredorMember(151), "desc_credor_nf_liquidacao"},
        {NotaCredorMember(17), "desc_credor_nf_pagamento"},
        {DateInWords("15/03/2024", 0), "15 de Março de 2024"},
        {DateInWords("15/xx/2024", 7), "15 de Julho de 2024"},
        {DateInWords("15/13/2024", 0), "15 de  de 2024"},
        {Footer("1.0.0.0", 12, 3, TDateTime::Encode(2024, 3, 5, 9, 7)),
         "BRISDEN SISTEMAS v.1.0.0.0-123 3.5.9.7-24"},
    };
    for (const auto& c : cases) EXPECT_EQ(c.Got, c.Expected);
}

// The rule the setup applies to the body's "path" before the dispatch.
TEST(ReportSetupTest, AnOutputFolderMayNotLeaveTheFilesFolder) {
    // A '..' part is refused rather than resolved, with either slash: a\..\b fails although it
    // would end inside the folder.
    for (const char* path : {"../x", "/etc", "C:\\x", "c:x", "a/../../b", "a\\..\\b",
                             "\\\\server\\s", "//x", " .. "}) {
        SCOPED_TRACE(path);
        try {
            TLibFastReport::CheckOutputPath(path);
            ADD_FAILURE();
        } catch (const std::exception& e) {
            EXPECT_EQ(std::string(e.what()), std::string("Caminho de saída inválido: ") + path);
        }
    }
    for (const char* path : {"", "  ", "relatorios", "a/b", "\\sub\\", "\\x", "a..b", "..."})
        EXPECT_NO_THROW(TLibFastReport::CheckOutputPath(path)) << path;
}

// The five members the controller reads of the body.
TEST(ReportSetupTest, TheRequestBodyGivesTheReportParameters) {
    struct TCase {
        const char* Body;
        int Tag;
        int Entity;
        const char* Date;
        const char* Title;
        TExportType Type;
    };
    // Missing members leave zero, an empty text or etUnknow. The export type is matched without
    // regard to case, etDesigner becomes etPDF, and a number sent as text, such as "15", is still
    // read as a tag.
    const TCase cases[] = {
        {R"({})", 0, 0, "", "", TExportType::etUnknow},
        {R"({"tagRelatorio": 4, "entidadeSelecionada": 2, "dataAssinatura": "31/12/2023",
             "titleRelatorio": "Extrato", "exportType": "etpdf"})",
         4, 2, "31/12/2023", "Extrato", TExportType::etPDF},
        {R"({"exportType": "ETXLS"})", 0, 0, "", "", TExportType::etXLS},
        {R"({"exportType": "etDesigner"})", 0, 0, "", "", TExportType::etPDF},
        {R"({"exportType": "planilha"})", 0, 0, "", "", TExportType::etUnknow},
        {R"({"tagRelatorio": "15", "dataAssinatura": "o'dia"})", 15, 0, "o'dia", "",
         TExportType::etUnknow},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Body);
        TRequestContent request;
        request.body = c.Body;
        const TPrintReportController controller(request);
        const TReportParams& params = controller.ReportParams();
        EXPECT_EQ(params.TagRelatorio, c.Tag);
        EXPECT_EQ(params.EntidadeSelecionada, c.Entity);
        EXPECT_EQ(params.DataAssinatura, c.Date);
        EXPECT_EQ(params.TitleRelatorio, c.Title);
        EXPECT_EQ(params.exportType, c.Type);
        // The parameters point at the caller's own request, not at a copy, so the request has to
        // outlive their use; here it is declared before the controller and destroyed after it.
        EXPECT_EQ(params.request.get(), &request);
    }
    // Valid JSON that is not an object is refused with the same message as an empty or broken
    // body.
    for (const char* body : {"", "[1, 2]", "\"texto\"", "não é JSON"}) {
        TRequestContent request;
        request.body = body;
        try {
            TPrintReportController controller(request);
            ADD_FAILURE() << body;
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "Não foi encontrado os parâmetros para a requisição.");
        }
    }
}

}  // namespace report_setup_tests
