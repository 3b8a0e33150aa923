// The pieces both liquidations (current year and restos) write their parts and check their
// rules with: which keys a part takes from its owner, the order of a service's rows, the exact
// sums and the delete's date rules.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "domain/document_flow/LiquidationFrame.hpp"
#include "domain/document_flow/LiquidationRules.hpp"

namespace {

// An owner as the current year keeps it (no commitment year) and one of restos.
struct TOwner {
    // The five values all differ, so a key copied into the wrong field of a part shows up in the
    // checks.
    int Fid = 41, Fliq_numero = 3, Femp_n_empenho = 120, Fexe_ano = 2024, Fent_codigo = 2;
};
// Same keys plus a commitment year. CopyKeys is called with both owners, so it has to decide from
// the owner's type whether there is a Femp_ano to copy.
struct TRestosOwner : TOwner {
    int Femp_ano = 2022;
};

// Femp_ano starts at 7, a value neither owner holds, so that a field left alone can be told from
// one overwritten with zero or with a year.
struct TPart {
    int Fid = 0, Fid_liquidacao = 0, Fliq_numero = 0, Femp_n_empenho = 0, Femp_ano = 7;
    int Fexe_ano = 0, Fent_codigo = 0;
};

struct TProcess {
    int Fid = 0, Fid_servico_nf = 0;
};
struct TService {
    int Fid = 0, Fid_notafiscal = 0, Fliq_numero = 0, Femp_n_empenho = 0, Fexe_ano = 0,
        Fent_codigo = 0;
    std::vector<std::shared_ptr<TProcess>> FdadosSevicosPr, FdadosSevicosAd;
};
struct TInvoice {
    int Fid = 90, Fliq_numero = 3, Femp_n_empenho = 120, Fexe_ano = 2024, Fent_codigo = 2;
    std::vector<std::shared_ptr<TService>> FNotaServico;
};

TEST(LiquidationFrame, APartTakesOnlyTheKeysItsOwnerKeeps) {
    TPart part;
    // The owner's Fid lands in Fid_liquidacao. The part's own Fid is a different identifier, which
    // the save step uses to choose between insert and update.
    TLiquidationFrame::CopyKeys(part, TOwner{});
    EXPECT_EQ(part.Fid_liquidacao, 41);
    EXPECT_EQ(part.Fliq_numero, 3);
    EXPECT_EQ(part.Femp_n_empenho, 120);
    EXPECT_EQ(part.Fexe_ano, 2024);
    EXPECT_EQ(part.Fent_codigo, 2);
    EXPECT_EQ(part.Femp_ano, 7);  // the current year's owner has no commitment year
    TLiquidationFrame::CopyKeys(part, TRestosOwner{});
    EXPECT_EQ(part.Femp_ano, 2022);
}

TEST(LiquidationFrame, EachPartIsSavedWithItsKeysAndItsOwnAction) {
    // The null in the middle must be stepped over: three entries give two saves, and the entries
    // after the gap are still reached.
    std::vector<std::shared_ptr<TPart>> parts = {std::make_shared<TPart>(), nullptr,
                                                 std::make_shared<TPart>()};
    // A part that already has an id is an update. Here Fid 0 gives tpPost and Fid 5 gives tpPut,
    // while both carry the owner's 41.
    parts[2]->Fid = 5;
    std::vector<std::pair<int, TTipoAcaoGravar>> saved;
    TLiquidationFrame::SaveEach(parts, TOwner{}, [&](TPart& APart, TTipoAcaoGravar AAction) {
        saved.emplace_back(APart.Fid_liquidacao, AAction);
    });
    const std::vector<std::pair<int, TTipoAcaoGravar>> expected = {{41, TTipoAcaoGravar::tpPost},
                                                                   {41, TTipoAcaoGravar::tpPut}};
    EXPECT_EQ(saved, expected);
}

TEST(LiquidationFrame, AServiceIsSavedBeforeItsProcessesWhichTakeItsNewId) {
    TInvoice invoice;
    auto service = std::make_shared<TService>();
    service->FdadosSevicosPr = {std::make_shared<TProcess>()};
    service->FdadosSevicosAd = {std::make_shared<TProcess>(), std::make_shared<TProcess>()};
    // The null service comes first, so a loop that stopped at it or read through it would leave
    // the expected order empty or crash.
    invoice.FNotaServico = {nullptr, service};
    std::vector<std::string> order;
    TLiquidationFrame::SaveServices(
        invoice,
        [&](TService& AService) {
            // The invoice's keys are on the service before its callback runs, since an insert made
            // there needs them. Fid 90 arrives as Fid_notafiscal.
            EXPECT_EQ(AService.Fid_notafiscal, 90);
            EXPECT_EQ(AService.Femp_n_empenho, 120);
            // The processes must read the service's Fid after this callback returns. Had it been
            // copied earlier they would carry 0, and the list below would say "pr 0".
            AService.Fid = 300;  // the id the insert gives
            order.push_back("service");
        },
        [&](TProcess& AProcess, TTipoAcaoGravar) {
            order.push_back("pr " + std::to_string(AProcess.Fid_servico_nf));
        },
        [&](TProcess& AProcess, TTipoAcaoGravar) {
            order.push_back("ad " + std::to_string(AProcess.Fid_servico_nf));
        });
    EXPECT_EQ(order, (std::vector<std::string>{"service", "pr 300", "ad 300", "ad 300"}));
}

TEST(LiquidationRules, AmountsAddUpToTheCent) {
    struct TSource {
        double Fvalor = 0;
    };
    std::vector<std::shared_ptr<TSource>> sources;
    // Ten times 0.1 added as plain doubles gives 0.9999999999999999, which is not equal to 1.0.
    // The exact comparison below therefore holds only if the sum is kept to the cent. The null
    // added last counts as nothing.
    for (int i = 0; i < 10; ++i) sources.push_back(std::make_shared<TSource>(TSource{0.1}));
    sources.push_back(nullptr);
    EXPECT_EQ(TLiquidationRules::SumOf(sources, &TSource::Fvalor), 1.0);
}

TEST(LiquidationRules, ADeleteOutsideTheRequestsExerciseOrMonthIsRefused) {
    struct TCase {
        int Year, Month;
        std::vector<std::string> Paths;
    };
    // Each stored date is set against a request for 2024, month 5. Year and month are judged
    // separately, so 0/0 gives two entries, the year's first.
    const std::vector<TCase> cases = {{2024, 5, {}},
                                      {2023, 5, {"exe_ano"}},
                                      {2024, 6, {"LIQ_MES"}},
                                      {0, 0, {"exe_ano", "LIQ_MES"}}};
    for (const TCase& c : cases) {
        TReturnError errors;
        TLiquidationRules::StoredDateRules(errors, c.Year, c.Month, 2024, 5);
        std::vector<std::string> paths;
        for (const auto& entry : errors.Ferror) paths.push_back(entry["path"]);
        EXPECT_EQ(paths, c.Paths) << c.Year << "/" << c.Month;
    }
    // The message names the stored month, 6 (Junho), and not the request's month 5.
    TReturnError errors;
    TLiquidationRules::StoredDateRules(errors, 2024, 6, 2024, 5);
    EXPECT_NE(errors.Ferror[0]["message"].get<std::string>().find("mês de Junho"),
              std::string::npos);
}

// A table over two kinds of rows: each stretch runs whole for every row in turn, a rule that
// does not run is skipped, and a kind with a negative count ends the table.
struct TRulesContext {
    std::vector<int> Parts;
    bool Stop = false;
};
enum class TRulesKind { Own, Part, Last };
using TTestRule = TLiquidationRules::TRule<TRulesContext, TRulesKind>;

TEST(LiquidationRules, ARuleTableRunsEachStretchRowByRow) {
    const std::vector<TTestRule> rules = {
        {"A", TRulesKind::Own, nullptr, [](TRulesContext&, size_t) { return true; },
         TLiquidationRules::TPathOf::Key, "own", "a"},
        {"B", TRulesKind::Part, nullptr, [](TRulesContext& C, size_t I) { return C.Parts[I] < 0; },
         TLiquidationRules::TPathOf::Row, "part", "b"},
        {"C", TRulesKind::Part, [](TRulesContext& C, size_t I) { return C.Parts[I] != 0; },
         [](TRulesContext&, size_t) { return true; }, TLiquidationRules::TPathOf::Row, "part",
         nullptr, [](TRulesContext& C, size_t I) { return "c" + std::to_string(C.Parts[I]); }},
        {"D", TRulesKind::Last, nullptr, [](TRulesContext&, size_t) { return true; },
         TLiquidationRules::TPathOf::Key, "last", "d"}};
    // The context is taken by value, so each run works on its own rows and its own Stop flag.
    const auto run = [&](TRulesContext AContext) {
        TReturnError errors;
        TLiquidationRules::Run(
            rules, AContext, errors,
            [](TRulesContext& C, TRulesKind AKind) -> long {
                // The number of rows of a kind: one per entry of Parts, one for the other kinds,
                // and -1 for Last when Stop is set, which ends the table.
                if (AKind == TRulesKind::Part)
                    return static_cast<long>(C.Parts.size());
                return AKind == TRulesKind::Last && C.Stop ? -1 : 1;
            },
            [](TRulesContext&, TRulesKind, size_t) {},
            [](TRulesContext&, const TTestRule& ARule, size_t I) {
                // The row index goes into the path, so the expected lists show which row each
                // entry came from and in what order.
                return std::string(ARule.Key) + std::to_string(I);
            });
        std::vector<std::string> entries;
        for (const auto& entry : errors.Ferror)
            entries.push_back(entry["path"].get<std::string>() + ":" +
                              entry["message"].get<std::string>());
        return entries;
    };
    // Row 0 (-1) breaks B and C. Row 1 (0) breaks neither: 0 is not below 0, and C's condition
    // skips it. Row 2 (2) breaks C alone. B and C form one stretch, so c-1 of row 0 comes before
    // anything of row 2.
    EXPECT_EQ(run({{-1, 0, 2}, false}),
              (std::vector<std::string>{"own0:a", "part0:b", "part0:c-1", "part2:c2", "last0:d"}));
    // With no parts the count is 0 and the stretch adds nothing, yet the table goes on. It is the
    // -1 for Last that keeps "last0:d" out.
    EXPECT_EQ(run({{}, true}), (std::vector<std::string>{"own0:a"}));
}

}  // namespace
