#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>

#include "framework/AmountRange.hpp"
#include "framework/Json.hpp"

namespace json_text_tests {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// A number past every double is read as an infinity of its sign, wherever it stands, so that
// its binder refuses the member by name; the rest of the text is read as it was written, and a
// text that is no JSON for another reason stays refused.
TEST(JsonText, ANumberPastEveryDoubleIsReadAsAnInfinity) {
    struct TCase {
        const char* Text;
        TJson Expected;  // discarded: refused
    };
    const TCase cases[] = {
        {R"({"empValor": 1e999})", {{"empValor", kInfinity}}},
        {R"({"empValor": -1e999})", {{"empValor", -kInfinity}}},
        {R"({"a": [1.5E+400, {"b": -2e9999}], "c": "1e999"})",
         {{"a", {kInfinity, {{"b", -kInfinity}}}}, {"c", "1e999"}}},
        {R"({"t": "x\" 1e999 \\", "v": 1e999})", {{"t", "x\" 1e999 \\"}, {"v", kInfinity}}},
        // Far below a double's smallest it is zero, as the reader has it.
        {R"({"v": 1e-999, "w": 1e308})", {{"v", 0.0}, {"w", 1e308}}},
        {R"({"v": 1e999,})", TJson(TJson::value_t::discarded)},
        {R"({"v": 1e999 1})", TJson(TJson::value_t::discarded)},
        {R"({"v": 01e999})", TJson(TJson::value_t::discarded)},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Text);
        const TJson parsed = TJsonText::Parse(c.Text);
        if (c.Expected.is_discarded()) {
            EXPECT_TRUE(parsed.is_discarded()) << parsed.dump();
            continue;
        }
        ASSERT_FALSE(parsed.is_discarded());
        EXPECT_EQ(parsed, c.Expected);
    }
}

// The amount read that way is refused as 1e308 is, naming its field.
TEST(JsonText, AnInfiniteAmountIsRefusedNamingItsField) {
    const std::string rest =
        " está fora dos valores que o campo guarda (de -9.999.999.999.999,99 a "
        "9.999.999.999.999,99).";
    for (const double value : {kInfinity, -kInfinity}) {
        try {
            TAmountRange::Of("empValor", TJson(value));
            ADD_FAILURE() << value;
        } catch (const std::invalid_argument& e) {
            EXPECT_EQ(std::string(e.what()),
                      "Valor inválido para o campo empValor: o número enviado" + rest);
        }
    }
}

}  // namespace json_text_tests
