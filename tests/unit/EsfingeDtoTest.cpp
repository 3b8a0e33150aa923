// The wire form of the e-Sfinge documents: one serialiser over the DTO field tables.
#include <gtest/gtest.h>

#include "esfinge/EsfingeDto.hpp"
#include "esfinge/EsfingePackSender.hpp"
#include "esfinge/EsfingeRegistrosContabeisMunicipaisController.hpp"
#include "esfinge/MetasFisicasRealizadaslController.hpp"

namespace esfinge_dto_tests {

// A small tree with every kind of member.
struct TWireChild {
    std::string FUrl;
    // The serialiser reaches the members through this table. It is a static local, built on the
    // first call, so the returned reference stays valid.
    static const TEsfingeDtoTable<TWireChild>& Fields() {
        static const TEsfingeDtoTable<TWireChild> table = {
            EsfingeDto::String("url", &TWireChild::FUrl)};
        return table;
    }
};

struct TWireRoot {
    // kNullInt marks a number as not given and is written as null, whereas a plain 0 is written as
    // 0.
    int FNumero = kNullInt;
    std::string FTexto;
    TDateTime FDataSuprimida;
    TDateTime FDataHora;
    TDateTime FDia;
    TEsfingeDtoList<TWireChild> FFilhos;
    // Serialising does not count the list: the case with two children below still expects 0 here.
    // A count has to be set beforehand.
    int FQuantidadeRegistrosFilhos = 0;
    static const TEsfingeDtoTable<TWireRoot>& Fields() {
        using T = TWireRoot;
        using namespace EsfingeDto;
        // The keys come out in the order of this table, under the names given here and not those
        // of the members. The flag of DateText decides what an unset date becomes: true writes an
        // empty string, false writes the zero date, 1899-12-30. DayNumber writes an unset date as
        // 0.
        static const TEsfingeDtoTable<T> table = {
            Integer("numero", &T::FNumero),
            String("texto", &T::FTexto),
            DateText("dataSuprimida", &T::FDataSuprimida, true),
            DateText("dataHora", &T::FDataHora, false),
            DayNumber("dia", &T::FDia),
            List("filhos", &T::FFilhos),
            Integer("quantidadeRegistrosFilhos", &T::FQuantidadeRegistrosFilhos)};
        return table;
    }
};

// Each case fills a fresh root and compares the whole text, so key order, spacing and the form of
// unset members are all fixed by it.
TEST(EsfingeDtoTest, TheWireFormOfEachKindOfMember) {
    struct TCase {
        const char* Name;
        std::function<void(TWireRoot&)> Fill;
        std::string Expected;
    };
    const std::string empty =
        "{\"numero\":null,\"texto\":\"\",\"dataSuprimida\":\"\","
        "\"dataHora\":\"1899-12-30T00:00:00.000Z\",\"dia\":0,\"filhos\":[],"
        "\"quantidadeRegistrosFilhos\":0}";
    const std::vector<TCase> cases = {
        {"empty tree", [](TWireRoot&) {}, empty},
        {"dates",
         [](TWireRoot& r) {
             r.FDataSuprimida = TDateTime::Encode(2024, 1, 1);
             r.FDataHora = TDateTime::Encode(2024, 5, 17, 14, 5, 9, 120);
             // The day number counts from 1899-12-30, so 2024-01-01 becomes 45292, while the same
             // date in FDataSuprimida is written as text.
             r.FDia = TDateTime::Encode(2024, 1, 1);
         },
         "{\"numero\":null,\"texto\":\"\",\"dataSuprimida\":\"2024-01-01T00:00:00.000Z\","
         "\"dataHora\":\"2024-05-17T14:05:09.120Z\",\"dia\":45292,\"filhos\":[],"
         "\"quantidadeRegistrosFilhos\":0}"},
        {"escapes",
         [](TWireRoot& r) {
             r.FNumero = -3;
             r.FTexto = "Alteração \"1\"\\\n\t\x01€";
         },
         "{\"numero\":-3,\"texto\":\"Altera\\u00E7\\u00E3o \\\"1\\\"\\\\\\n\\t\\u0001\\u20AC\","
         "\"dataSuprimida\":\"\",\"dataHora\":\"1899-12-30T00:00:00.000Z\",\"dia\":0,"
         "\"filhos\":[],\"quantidadeRegistrosFilhos\":0}"},
        {"children and slashes",
         [](TWireRoot& r) {
             // Both ways of adding are used: add() creates the child and returns it to be filled,
             // the other takes over a child built by the caller. The second child stays blank and
             // is still written, with an empty url.
             r.FFilhos.add().FUrl = "http://x/a";
             r.FFilhos.add(std::make_unique<TWireChild>());
         },
         "{\"numero\":null,\"texto\":\"\",\"dataSuprimida\":\"\","
         "\"dataHora\":\"1899-12-30T00:00:00.000Z\",\"dia\":0,"
         "\"filhos\":[{\"url\":\"http:\\/\\/x\\/a\"},{\"url\":\"\"}],"
         "\"quantidadeRegistrosFilhos\":0}"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        TWireRoot root;
        c.Fill(root);
        EXPECT_EQ(EsfingeDto::Serialise(root), c.Expected);
    }
    // The senders that post plain slashes change only the escape.
    EXPECT_EQ(EsfingeWire::PlainSlashes("{\"u\":\"http:\\/\\/x\",\"b\":\"\\\\\\/\"}"),
              "{\"u\":\"http://x\",\"b\":\"\\\\/\"}");
}

// Reads a document in, then writes it out again. A JSON null and a missing key end up alike:
// anoRealizacao is null, the second item has no tipoAcao, and both become kNullInt and are written
// back as null. A missing text is written as an empty string.
TEST(EsfingeDtoTest, BindingReadsTheWireFormBack) {
    TMetasFisicasRealizadasModel model;
    EsfingeDto::Bind(model, TJson::parse(R"({"anoInicioPPA": 2022, "anoRealizacao": null,
        "metasFisicasRealizadas": [{"codigoAcao": 7, "descricaoUnidadeMedida": "Unidade",
        "quantidadeUnidadeMedida": "12.50", "tipoAcao": 1}, {"codigoAcao": 8}],
        "quantidadeRegistrosMetasFisicasRealizadas": 99})"));
    EXPECT_EQ(model.FAnoInicioPPA, 2022);
    EXPECT_EQ(model.FAnoRealizacao, kNullInt);
    ASSERT_EQ(model.FMetasFisicasRealizadas.qtd(), 2);
    EXPECT_EQ(model.FMetasFisicasRealizadas[1].FCodigoAcao, 8);
    EXPECT_EQ(model.FMetasFisicasRealizadas[1].FTipoAcao, kNullInt);
    // The document read claims 99 records but holds two. Totalizar sets the count from the list,
    // so 2 is written.
    model.Totalizar();
    EXPECT_EQ(EsfingeDto::Serialise(model),
              "{\"anoInicioPPA\":2022,\"anoRealizacao\":null,\"metasFisicasRealizadas\":["
              "{\"codigoAcao\":7,\"descricaoUnidadeMedida\":\"Unidade\","
              "\"quantidadeUnidadeMedida\":\"12.50\",\"tipoAcao\":1},"
              "{\"codigoAcao\":8,\"descricaoUnidadeMedida\":\"\",\"quantidadeUnidadeMedida\":\"\","
              "\"tipoAcao\":null}],\"quantidadeRegistrosMetasFisicasRealizadas\":2}");
}

// Content that is already present is kept along with its name, so no file of that name has to
// exist. With both content and name blank there is nothing to post, and the call throws.
TEST(EsfingeDtoTest, AFilledDocumentIsPostedWithoutReadingAFile) {
    TEsfingeDocumentoDTO filled{"QUJD", "leis/lei.pdf"};
    TEsfingePackSender::CompleteDocuments(filled);
    EXPECT_EQ(filled.Farquivo, "QUJD");
    EXPECT_EQ(filled.FnomeArquivo, "leis/lei.pdf");
    TEsfingeDocumentoDTO blank{"", ""};
    EXPECT_THROW(TEsfingePackSender::CompleteDocuments(blank), std::exception);
}

// A sender body names its files: none may be read from outside the repository folder.
TEST(EsfingeDtoTest, NoFileOutsideTheRepositoryIsRead) {
    // Backslashes count as separators too, both at the start and between folders. The fourth name
    // goes down one folder and up two, ending one level above where it began. A blank name is
    // refused with the same message.
    for (const char* name : {"/etc/passwd", "\\etc\\passwd", "../../etc/passwd",
                             "ARQUIVOS\\..\\..\\segredo.pdf", "  "}) {
        TEsfingeDocumentoDTO document{"", name};
        try {
            TEsfingePackSender::CompleteDocuments(document);
            ADD_FAILURE() << name << " was read";
        } catch (const std::exception& e) {
            EXPECT_STREQ(e.what(), "O Arquivo informado não é válido") << name;
        }
        // Runs after the catch: a refused document must be left without content.
        EXPECT_EQ(document.Farquivo, "") << name;
    }
}

TEST(EsfingeDtoTest, TheMonthOfTheAccountingRecords) {
    using T = TEsfingeRegistrosContabeisMunicipaisController;
    // The result is exercise * 100 + month, so 2024 and 3 give 202403. The month is not limited to
    // 1 to 12: 0 and 13 go through as 202400 and 202413.
    for (auto [exercise, month, expected] :
         {std::tuple{2024, 3, 202403}, {2024, 12, 202412}, {2024, 0, 202400}, {2024, 13, 202413}})
        EXPECT_EQ(T::AnoMes(exercise, month), expected) << exercise << " " << month;
    EXPECT_THROW(T::AnoMes(0, 0), std::runtime_error);

    // One record with two debts, the first with one document and the second with two, plus one
    // accounting entry. The totals add up over all levels, hence 2 debts, 3 documents and 1 entry
    // below.
    TRegistrosContabeisMunicipaisDTOModelClass root;
    TRegistrosContabeisMunicipaisModelClass& records = root.FregistosContabeisMunicipaisArray.add();
    records.FdividasArray.add().FdocumentosArray.add();
    TDividasModelClass& second = records.FdividasArray.add();
    second.FdocumentosArray.add();
    second.FdocumentosArray.add();
    records.FlancamentosContabeisArray.add();
    // Totalizar returns the totals as an object of their own, which is serialised apart from root.
    const auto totals = root.Totalizar();
    EXPECT_EQ(EsfingeDto::Serialise(*totals),
              R"({"chavePacote":"","quantidadeAplicacaoFinanceiraPU":0,)"
              R"("quantidadeConciliacaoBancaria":0,"quantidadeContaBancaria":0,)"
              R"("quantidadeDivida":2,"quantidadeDocumentoDivida":3,)"
              R"("quantidadeLancamentoContabilPU":1,"quantidadeSaldosBancarios":0})");
    // The members that are not sent stay out of the wire form.
    root.FanoMes = 202403;
    // Both members get values that would show if written. rfind with position 0 tests only the
    // start of the text: it must open with the list of records, so neither member may come before
    // it.
    root.Fchave_pacote = "PAC";
    EXPECT_EQ(EsfingeDto::Serialise(root).rfind(R"({"registrosContabeisMunicipais":[{"aplicacoesFinanceiras":[])", 0), 0u);
}

}  // namespace
