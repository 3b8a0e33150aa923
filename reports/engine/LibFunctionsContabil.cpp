#include "reports/engine/LibFunctionsContabil.hpp"

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <vector>

#include "framework/Ascii.hpp"

namespace LibFunctionsContabilDetail {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A run of digits as a number; nothing when it is too long to be one.
std::optional<int64_t> Number(const std::string& ADigits) {
    if (ADigits.empty() || ADigits.size() > 18)
        return std::nullopt;
    int64_t value = 0;
    for (char c : ADigits) value = value * 10 + (c - '0');
    return value;
}

// One range item ("5-10", "10-5", "1-4-9") as "low AND high"; empty when a bound is missing
// or not above 0.
std::string FormataFaixa(const std::string& AItem) {
    const std::string item = AItem + "-";
    std::optional<int64_t> low, high;
    bool usable = true;
    std::string run;
    for (char c : item) {
        if (IsDigit(c)) {
            run.push_back(c);
            continue;
        }
        if (c != '-')
            continue;
        if (run.empty())
            continue;
        const auto number = Number(run);
        run.clear();
        if (!number) {
            usable = false;
            continue;
        }
        if (!low) {
            low = number;
        } else if (!high) {
            high = number;
            if (*high < *low && *high > 0)
                std::swap(*low, *high);
        } else {
            if (*number < *low)
                low = number;
            if (*number > *high)
                high = number;
        }
    }
    if (!usable || !low || !high || *low <= 0 || *high <= 0)
        return {};
    return std::to_string(*low) + " AND " + std::to_string(*high);
}

// The piece of AText at the 1-based positions AFirst to AFirst + AWidth - 1; shorter or empty
// beyond the end.
std::string Piece(const std::string& AText, size_t AFirst, size_t AWidth) {
    if (AFirst - 1 >= AText.size())
        return {};
    return AText.substr(AFirst - 1, AWidth);
}

// " = ('01')": the piece with masked positions as "0", left-padded with "0" to AWidth.
std::string Comparison(const std::string& APiece, size_t AWidth, const char* AOperator) {
    std::string code = APiece;
    for (char& c : code)
        if (c == '_')
            c = '0';
    if (code.size() < AWidth)
        code.insert(0, AWidth - code.size(), '0');
    return std::string(AOperator) + "('" + code + "')";
}

// The digits of a source or breakdown piece with "X" for each masked position inside, the
// trailing masked positions dropped.
std::string Masked(const std::string& APiece) {
    std::string text = APiece;
    for (char& c : text)
        if (c == '_')
            c = ' ';
    while (!text.empty() && text.back() == ' ') text.pop_back();
    for (char& c : text)
        if (c == ' ')
            c = 'X';
    return text;
}

}  // namespace LibFunctionsContabilDetail

std::string TlibfunctionsContabil::FormataStringSqlIntervalo(std::string_view NomeCampo,
                                                            std::string_view Intervalo) {
    using namespace LibFunctionsContabilDetail;
    // "--" is one dash, replaced left to right as a replace-all does ("---" gives "--").
    const std::string trimmed = TAscii::Trim(std::string(Intervalo));
    std::string list;
    for (size_t i = 0; i < trimmed.size(); ++i) {
        list.push_back(trimmed[i]);
        if (trimmed[i] == '-' && i + 1 < trimmed.size() && trimmed[i + 1] == '-')
            ++i;
    }
    list.push_back(',');

    const std::string field(NomeCampo);
    std::string ranges, values, item;
    for (char c : list) {
        if (IsDigit(c) || c == '-') {
            item.push_back(c);
            continue;
        }
        if (c != ',' && c != ';')
            continue;
        if (item.find('-') != std::string::npos) {
            const std::string range = FormataFaixa(item);
            if (!range.empty()) {
                if (!ranges.empty())
                    ranges += " OR ";
                ranges += field + " BETWEEN " + range;
            }
        } else if (!item.empty()) {
            if (!values.empty())
                values += ",";
            values += item;
        }
        item.clear();
    }
    if (ranges.empty() && values.empty())
        return {};
    std::string condition = ranges;
    if (!values.empty())
        condition += (ranges.empty() ? "" : " OR ") + field + " IN (" + values + ")";
    return "(" + condition + ")";
}

TFuncionalRecord TlibfunctionsContabil::splitFuncionalDotacao(const std::string& strFuncional,
                                                              int intExercicio) {
    using namespace LibFunctionsContabilDetail;
    // Only what a mask holds: the text ends up inside quoted SQL.
    for (char c : strFuncional)
        if (!IsDigit(c) && c != '_' && c != '.' && c != '-' && c != ' ')
            throw std::invalid_argument("Classificação funcional inválida: " + strFuncional);

    TFuncionalRecord record;
    std::string text;
    for (char c : strFuncional) {
        if (c == ' ')
            text.push_back('_');
        else if (c != '.' && c != '-')
            text.push_back(c);
    }
    if (text.empty())
        return record;

    struct TSegment {
        std::string TFuncionalRecord::*Member;
        size_t First;
        size_t Width;
    };
    const TSegment segments[] = {
        {&TFuncionalRecord::str_orgao, 1, 2},     {&TFuncionalRecord::str_unidade, 3, 3},
        {&TFuncionalRecord::str_funcao, 6, 2},    {&TFuncionalRecord::str_subfuncao, 8, 3},
        {&TFuncionalRecord::str_programa, 11, 4}, {&TFuncionalRecord::str_projat, 15, 4},
        {&TFuncionalRecord::str_desc1, 19, 1},    {&TFuncionalRecord::str_desc2, 20, 1},
        {&TFuncionalRecord::str_desc3, 21, 2},    {&TFuncionalRecord::str_desc4, 23, 2},
        {&TFuncionalRecord::str_desc5, 25, 2},    {&TFuncionalRecord::str_desc6, 27, 2},
    };
    for (const TSegment& segment : segments) {
        const std::string piece = Piece(text, segment.First, segment.Width);
        if (piece == std::string(segment.Width, '_'))
            continue;
        record.*segment.Member = Comparison(
            piece, segment.Width, segment.Member == &TFuncionalRecord::str_orgao ? " = " : "  = ");
    }

    const size_t sourceWidth = intExercicio > 2022 ? 4 : 3;
    const std::string source = Piece(text, 29, sourceWidth);
    if (source != std::string(sourceWidth, '_'))
        record.str_fonte = Masked(source);
    const std::string breakdown = Piece(text, 33, 7);
    if (breakdown != std::string(6, '_'))
        record.str_Dedobramento = Masked(breakdown);
    return record;
}
