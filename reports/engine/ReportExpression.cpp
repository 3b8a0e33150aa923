#include "reports/engine/ReportExpression.hpp"

#include <algorithm>
#include <cmath>

#include "framework/Charset.hpp"
#include "framework/Extenso.hpp"
#include "framework/Logs.hpp"
#include "framework/Masks.hpp"
#include "framework/TextHelpers.hpp"

namespace ReportExprDetail {

enum class TOp {
    Constant,
    Variable,
    Field,
    Aggregate,
    Call,
    Negate,
    Not,
    Multiply,
    Divide,
    IntegerDivide,
    Modulo,
    Add,
    Subtract,
    Equal,
    NotEqual,
    Less,
    Greater,
    LessOrEqual,
    GreaterOrEqual,
    And,
    Or,
};

enum class TFunction {
    Iif,
    FormatFloat,
    FormatDateTime,
    Trim,
    UpperCase,
    LowerCase,
    Length,
    Copy,
    Pos,
    IntToStr,
    StrToInt,
    StrToFloat,
    FloatToStr,
    Round,
    Trunc,
    Abs,
    Date,
    Now,
    IsNull,
    SetMascara,
    Extenso,
    MesString,
    MesString3,
    FormataCpfCnpj,
    StringReplace,
    DataExtenso,
    PriMaiuscula,
};

struct TFunctionInfo {
    const char* Name;  // upper case
    TFunction Function;
    int Arguments;
};

constexpr TFunctionInfo kFunctions[] = {
    {"IIF", TFunction::Iif, 3},
    {"FORMATFLOAT", TFunction::FormatFloat, 2},
    {"FORMATDATETIME", TFunction::FormatDateTime, 2},
    {"TRIM", TFunction::Trim, 1},
    {"UPPERCASE", TFunction::UpperCase, 1},
    {"LOWERCASE", TFunction::LowerCase, 1},
    {"LENGTH", TFunction::Length, 1},
    {"COPY", TFunction::Copy, 3},
    {"POS", TFunction::Pos, 2},
    {"INTTOSTR", TFunction::IntToStr, 1},
    {"STRTOINT", TFunction::StrToInt, 1},
    {"STRTOFLOAT", TFunction::StrToFloat, 1},
    {"FLOATTOSTR", TFunction::FloatToStr, 1},
    {"ROUND", TFunction::Round, 1},
    {"TRUNC", TFunction::Trunc, 1},
    {"ABS", TFunction::Abs, 1},
    {"DATE", TFunction::Date, 0},
    {"NOW", TFunction::Now, 0},
    {"ISNULL", TFunction::IsNull, 1},
    {"SET_MASCARA", TFunction::SetMascara, 2},
    {"EXTENSO", TFunction::Extenso, 1},
    {"MES_STRING", TFunction::MesString, 1},
    {"MES_STRING3", TFunction::MesString3, 1},
    {"FORMATA_CPFCNPJ", TFunction::FormataCpfCnpj, 1},
    {"STRINGREPLACE", TFunction::StringReplace, 3},
    {"DATAEXTENSO", TFunction::DataExtenso, 1},
    {"PRIMAIUSCULA", TFunction::PriMaiuscula, 1},
};

constexpr const char* kAggregates[] = {"SUM", "AVG", "MIN", "MAX", "COUNT"};

// The mask names of the template functions, in the order of TLibFunctions::TPMascaras.
constexpr const char* kMasks[] = {"M_TELEFONE", "M_CPF_CNPJ", "M_CEP",   "M_CNS",
                                  "M_NUMEROS",  "M_MM_YYYY",  "M_HORA",  "M_DATA",
                                  "M_HORA_H",   "M_NUMERIC",  "M_SIGTAP", "M_PCASP"};

std::string Upper(std::string_view text) {
    std::string result(text);
    for (char& c : result)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return result;
}

bool IsIdentifierStart(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' ||
           static_cast<unsigned char>(c) >= 0x80;
}

bool IsIdentifierChar(char c) {
    return IsIdentifierStart(c) || (c >= '0' && c <= '9');
}

// Byte offsets of the code points of a UTF-8 text, with the text's size at the end.
std::vector<size_t> CodePointOffsets(std::string_view text) {
    std::vector<size_t> offsets;
    for (size_t pos = 0; pos < text.size(); pos += TCharset::NextCodePoint(text, pos).Length)
        offsets.push_back(pos);
    offsets.push_back(text.size());
    return offsets;
}

size_t CodePointCount(std::string_view text) {
    size_t count = 0;
    for (size_t pos = 0; pos < text.size(); ++count)
        pos += TCharset::NextCodePoint(text, pos).Length;
    return count;
}

// Letter case of ASCII and of the Latin-1 letters (the Portuguese accented ones among them).
std::string ChangeCase(std::string_view text, bool upper) {
    std::string result;
    result.reserve(text.size());
    for (size_t pos = 0; pos < text.size();) {
        const TCharset::TCodePoint cp = TCharset::NextCodePoint(text, pos);
        if (!cp.Valid) {
            result.append(text.substr(pos, cp.Length));
        } else {
            char32_t c = cp.Value;
            if (upper && ((c >= U'a' && c <= U'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7)))
                c -= 0x20;
            else if (!upper && ((c >= U'A' && c <= U'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)))
                c += 0x20;
            TCharset::AppendUtf8(result, c);
        }
        pos += cp.Length;
    }
    return result;
}

std::string TrimBlanks(std::string_view text) {
    while (!text.empty() && static_cast<unsigned char>(text.front()) <= ' ') text.remove_prefix(1);
    while (!text.empty() && static_cast<unsigned char>(text.back()) <= ' ') text.remove_suffix(1);
    return std::string(text);
}

// The text as a whole number ("12", " -3 "); ADefault for anything else.
int64_t TextToInteger(std::string_view text, int64_t defaultValue) {
    const TReportValue number = TReportValue::ParseNumber(text);
    return number.Kind() == TReportValue::TKind::Integer ? number.AsInteger() : defaultValue;
}

// A number operand: texts read as numbers, null as 0.
TReportValue AsNumber(const TReportValue& value) {
    if (value.IsNumber())
        return value;
    if (value.Kind() == TReportValue::TKind::Text) {
        TReportValue number = TReportValue::ParseNumber(value.AsText());
        return number.IsNull() ? TReportValue::Integer(0) : number;
    }
    if (value.Kind() == TReportValue::TKind::Date)
        return TReportValue::Float(value.AsFloat());
    return TReportValue::Integer(value.AsInteger());
}

TReportValue RoundNumber(const TReportValue& value) {
    const TReportValue number = AsNumber(value);
    if (number.Kind() == TReportValue::TKind::Float) {
        const double rounded = std::round(number.AsFloat());
        if (std::fabs(rounded) < 9.2e18)
            return TReportValue::Integer(static_cast<int64_t>(rounded));
        return TReportValue::Float(rounded);
    }
    if (number.Kind() == TReportValue::TKind::Decimal) {
        // Half away from zero on the exact units.
        int64_t divisor = 1;
        for (int i = 0; i < number.Scale(); ++i) divisor *= 10;
        const int64_t units = number.Units();
        int64_t quotient = units / divisor;
        const int64_t remainder = units < 0 ? -(units % divisor) : units % divisor;
        if (remainder >= divisor - remainder)
            quotient += units < 0 ? -1 : 1;
        return TReportValue::Integer(quotient);
    }
    return number;
}

TReportValue AbsNumber(const TReportValue& value) {
    const TReportValue number = AsNumber(value);
    if (TReportValue::Compare(number, TReportValue::Integer(0)) < 0)
        return -number;
    return number;
}

// FloatToStr of a number: the shortest text, without the trailing zeros of a decimal.
std::string NumberToText(const TReportValue& value) {
    const TReportValue number = AsNumber(value);
    if (number.Kind() == TReportValue::TKind::Float)
        return TLibFunctions::FloatToStr(number.AsFloat());
    std::string text = number.AsText();
    if (number.Kind() == TReportValue::TKind::Decimal && text.find(',') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == ',')
            text.pop_back();
        if (text == "-0")
            text = "0";
    }
    return text;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    if (from.empty())
        return text;
    std::string result;
    size_t start = 0;
    for (size_t found; (found = text.find(from, start)) != std::string::npos;) {
        result.append(text, start, found - start);
        result.append(to);
        start = found + from.size();
    }
    result.append(text, start, std::string::npos);
    return result;
}

// The identifiers of an expression's text that read a variable of that name (not a field, not
// a function): the lexer's view, strings skipped.
bool ReadsVariable(std::string_view text, std::string_view name) {
    char previous = 0;
    for (size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '\'' || c == '"') {
            size_t j = i + 1;
            while (j < text.size()) {
                if (text[j] == c) {
                    if (j + 1 < text.size() && text[j + 1] == c) {
                        j += 2;
                        continue;
                    }
                    break;
                }
                ++j;
            }
            i = j + 1;
            previous = c;
            continue;
        }
        if (IsIdentifierStart(c)) {
            size_t j = i;
            while (j < text.size() && IsIdentifierChar(text[j])) ++j;
            size_t k = j;
            while (k < text.size() && static_cast<unsigned char>(text[k]) <= ' ') ++k;
            const bool call = k < text.size() && (text[k] == '(' || text[k] == '.');
            if (previous != '.' && !call && Upper(text.substr(i, j - i)) == Upper(name))
                return true;
            i = j;
            previous = 'a';
            continue;
        }
        if (c >= '0' && c <= '9') {
            while (i < text.size() && (IsIdentifierChar(text[i]) || text[i] == '.')) ++i;
            previous = '0';
            continue;
        }
        if (static_cast<unsigned char>(c) > ' ')
            previous = c;
        ++i;
    }
    return false;
}

}  // namespace ReportExprDetail

struct TReportExpression::TNode {
    using TOp = ReportExprDetail::TOp;
    using TFunction = ReportExprDetail::TFunction;
    using TFunctionInfo = ReportExprDetail::TFunctionInfo;

    TOp Op = TOp::Constant;
    TFunction Function = TFunction::Iif;
    TReportValue Value;   // Constant
    std::string Name;     // Variable, Field
    std::string DataSet;  // Field
    int Aggregate = -1;   // index into the expression's aggregates
    std::vector<std::unique_ptr<TNode>> Children;

    TReportValue Evaluate(const TReportExpression& AOwner, IReportScope& AScope) const;
    TReportValue Call(const TReportExpression& AOwner, IReportScope& AScope) const;

    class TParser;
};

// Recursive descent over the tokens, one token of look-ahead.
class TReportExpression::TNode::TParser {
public:
    TParser(std::string_view AText, TReportExpression& ATarget) : FText(AText), FTarget(ATarget) {
        Next();
    }

    std::unique_ptr<TNode> ParseWhole() {
        if (FKind == TToken::End)
            Fail(FStart, "expressão vazia");
        auto root = ParseOr();
        if (FKind != TToken::End)
            Fail(FStart, "fim da expressão esperado");
        return root;
    }

private:
    enum class TToken { End, Number, String, Identifier, QuotedName, Symbol };

    [[noreturn]] void Fail(size_t APos, const std::string& AMessage) const {
        throw TReportError("Expressão inválida em " + std::to_string(APos + 1) + ": " + AMessage +
                           ": " + std::string(FText));
    }

    void Next() {
        while (FPos < FText.size() && static_cast<unsigned char>(FText[FPos]) <= ' ') ++FPos;
        FStart = FPos;
        FToken.clear();
        if (FPos >= FText.size()) {
            FKind = TToken::End;
            return;
        }
        const char c = FText[FPos];
        if (c >= '0' && c <= '9') {
            while (FPos < FText.size() && FText[FPos] >= '0' && FText[FPos] <= '9') ++FPos;
            if (FPos + 1 < FText.size() && FText[FPos] == '.' && FText[FPos + 1] >= '0' &&
                FText[FPos + 1] <= '9') {
                ++FPos;
                while (FPos < FText.size() && FText[FPos] >= '0' && FText[FPos] <= '9') ++FPos;
            }
            if (FPos < FText.size() && ReportExprDetail::IsIdentifierChar(FText[FPos]))
                Fail(FPos, "número inválido");
            FKind = TToken::Number;
            FToken = FText.substr(FStart, FPos - FStart);
            return;
        }
        if (ReportExprDetail::IsIdentifierStart(c)) {
            while (FPos < FText.size() && ReportExprDetail::IsIdentifierChar(FText[FPos])) ++FPos;
            FKind = TToken::Identifier;
            FToken = FText.substr(FStart, FPos - FStart);
            return;
        }
        if (c == '\'' || c == '"') {
            ++FPos;
            for (;;) {
                if (FPos >= FText.size())
                    Fail(FStart, c == '\'' ? "texto sem a aspa final" : "nome sem a aspa final");
                if (FText[FPos] == c) {
                    if (FPos + 1 < FText.size() && FText[FPos + 1] == c) {
                        FToken.push_back(c);
                        FPos += 2;
                        continue;
                    }
                    ++FPos;
                    break;
                }
                FToken.push_back(FText[FPos++]);
            }
            FKind = c == '\'' ? TToken::String : TToken::QuotedName;
            return;
        }
        static constexpr std::string_view kPairs[] = {"<>", "<=", ">="};
        for (std::string_view pair : kPairs) {
            if (FText.substr(FPos, 2) == pair) {
                FKind = TToken::Symbol;
                FToken = pair;
                FPos += 2;
                return;
            }
        }
        if (std::string_view("+-*/=<>(),.").find(c) != std::string_view::npos) {
            FKind = TToken::Symbol;
            FToken = std::string(1, c);
            ++FPos;
            return;
        }
        Fail(FStart, std::string("caractere inesperado '") + c + "'");
    }

    bool IsSymbol(std::string_view ASymbol) const {
        return FKind == TToken::Symbol && FToken == ASymbol;
    }
    bool IsWord(std::string_view AWord) const {
        return FKind == TToken::Identifier && ReportExprDetail::Upper(FToken) == AWord;
    }
    void Expect(std::string_view ASymbol) {
        if (!IsSymbol(ASymbol))
            Fail(FStart, "'" + std::string(ASymbol) + "' esperado");
        Next();
    }

    static std::unique_ptr<TNode> Binary(TOp AOp, std::unique_ptr<TNode> ALeft,
                                         std::unique_ptr<TNode> ARight) {
        auto node = std::make_unique<TNode>();
        node->Op = AOp;
        node->Children.push_back(std::move(ALeft));
        node->Children.push_back(std::move(ARight));
        return node;
    }

    std::unique_ptr<TNode> ParseOr() {
        auto left = ParseAnd();
        while (IsWord("OR")) {
            Next();
            left = Binary(TOp::Or, std::move(left), ParseAnd());
        }
        return left;
    }

    std::unique_ptr<TNode> ParseAnd() {
        auto left = ParseComparison();
        while (IsWord("AND")) {
            Next();
            left = Binary(TOp::And, std::move(left), ParseComparison());
        }
        return left;
    }

    std::unique_ptr<TNode> ParseComparison() {
        auto left = ParseAdditive();
        for (;;) {
            TOp op;
            if (IsSymbol("="))
                op = TOp::Equal;
            else if (IsSymbol("<>"))
                op = TOp::NotEqual;
            else if (IsSymbol("<"))
                op = TOp::Less;
            else if (IsSymbol(">"))
                op = TOp::Greater;
            else if (IsSymbol("<="))
                op = TOp::LessOrEqual;
            else if (IsSymbol(">="))
                op = TOp::GreaterOrEqual;
            else
                return left;
            Next();
            left = Binary(op, std::move(left), ParseAdditive());
        }
    }

    std::unique_ptr<TNode> ParseAdditive() {
        auto left = ParseMultiplicative();
        for (;;) {
            TOp op;
            if (IsSymbol("+"))
                op = TOp::Add;
            else if (IsSymbol("-"))
                op = TOp::Subtract;
            else
                return left;
            Next();
            left = Binary(op, std::move(left), ParseMultiplicative());
        }
    }

    std::unique_ptr<TNode> ParseMultiplicative() {
        auto left = ParseUnary();
        for (;;) {
            TOp op;
            if (IsSymbol("*"))
                op = TOp::Multiply;
            else if (IsSymbol("/"))
                op = TOp::Divide;
            else if (IsWord("DIV"))
                op = TOp::IntegerDivide;
            else if (IsWord("MOD"))
                op = TOp::Modulo;
            else
                return left;
            Next();
            left = Binary(op, std::move(left), ParseUnary());
        }
    }

    std::unique_ptr<TNode> ParseUnary() {
        if (IsSymbol("-") || IsWord("NOT")) {
            const TOp op = IsSymbol("-") ? TOp::Negate : TOp::Not;
            Next();
            auto node = std::make_unique<TNode>();
            node->Op = op;
            node->Children.push_back(ParseUnary());
            return node;
        }
        if (IsSymbol("+")) {
            Next();
            return ParseUnary();
        }
        return ParsePrimary();
    }

    static std::unique_ptr<TNode> Constant(TReportValue AValue) {
        auto node = std::make_unique<TNode>();
        node->Op = TOp::Constant;
        node->Value = std::move(AValue);
        return node;
    }

    std::unique_ptr<TNode> ParsePrimary() {
        const size_t start = FStart;
        switch (FKind) {
            case TToken::End:
                Fail(start, "valor esperado");
            case TToken::Number: {
                TReportValue number = TReportValue::ParseNumber(FToken);
                Next();
                return Constant(std::move(number));
            }
            case TToken::String: {
                auto node = Constant(TReportValue::Text(FToken));
                Next();
                return node;
            }
            case TToken::QuotedName:
                Fail(start, "nome entre aspas duplas só depois de 'Dataset.'");
            case TToken::Symbol:
                if (IsSymbol("(")) {
                    Next();
                    auto inner = ParseOr();
                    Expect(")");
                    return inner;
                }
                Fail(start, "valor esperado");
            case TToken::Identifier:
                break;
        }
        const std::string name = FToken;
        const std::string upper = ReportExprDetail::Upper(name);
        Next();
        if (IsSymbol("."))
            return ParseField(name);
        for (const char* aggregate : ReportExprDetail::kAggregates)
            if (upper == aggregate)
                return ParseAggregate(upper, start);
        for (const TFunctionInfo& info : ReportExprDetail::kFunctions)
            if (upper == info.Name)
                return ParseCall(info, start);
        if (IsSymbol("("))
            Fail(start, "função desconhecida: " + name);
        if (upper == "TRUE" || upper == "FALSE")
            return Constant(TReportValue::Boolean(upper == "TRUE"));
        if (upper == "NULL")
            return Constant(TReportValue::Null());
        for (size_t i = 0; i < std::size(ReportExprDetail::kMasks); ++i)
            if (upper == ReportExprDetail::kMasks[i])
                return Constant(TReportValue::Integer(static_cast<int64_t>(i)));
        auto node = std::make_unique<TNode>();
        node->Op = TOp::Variable;
        node->Name = name;
        return node;
    }

    std::unique_ptr<TNode> ParseField(const std::string& ADataSet) {
        Next();  // "."
        if (FKind != TToken::Identifier && FKind != TToken::QuotedName)
            Fail(FStart, "nome do campo esperado");
        auto node = std::make_unique<TNode>();
        node->Op = TOp::Field;
        node->DataSet = ADataSet;
        node->Name = FToken;
        Next();
        AddDataSet(FTarget.FDataSets, ADataSet);
        if (FArgumentDataSets)
            AddDataSet(*FArgumentDataSets, ADataSet);
        return node;
    }

    static void AddDataSet(std::vector<std::string>& AList, const std::string& ADataSet) {
        if (std::find(AList.begin(), AList.end(), ADataSet) == AList.end())
            AList.push_back(ADataSet);
    }

    std::unique_ptr<TNode> ParseCall(const TFunctionInfo& AInfo, size_t AStart) {
        auto node = std::make_unique<TNode>();
        node->Op = TOp::Call;
        node->Function = AInfo.Function;
        if (!IsSymbol("(")) {
            if (AInfo.Arguments == 0)
                return node;  // Date, Now
            Fail(FStart, "'(' esperado");
        }
        Next();
        if (!IsSymbol(")")) {
            node->Children.push_back(ParseOr());
            while (IsSymbol(",")) {
                Next();
                node->Children.push_back(ParseOr());
            }
        }
        Expect(")");
        if (static_cast<int>(node->Children.size()) != AInfo.Arguments)
            Fail(AStart, std::string(AInfo.Name) + " espera " + std::to_string(AInfo.Arguments) +
                             (AInfo.Arguments == 1 ? " argumento" : " argumentos"));
        return node;
    }

    std::string ParseBandName() {
        if (FKind != TToken::Identifier)
            Fail(FStart, "nome de banda esperado");
        std::string band = FToken;
        Next();
        return band;
    }

    std::unique_ptr<TNode> ParseAggregate(const std::string& AFunction, size_t AStart) {
        if (FArgumentDataSets)
            Fail(AStart, "Agregado dentro de agregado");
        if (!IsSymbol("("))
            Fail(FStart, "'(' esperado");
        Next();
        TAggregateCall call;
        call.Function = AFunction;
        std::unique_ptr<TReportExpression> argument;
        if (AFunction == "COUNT") {
            if (!IsSymbol(")"))
                call.Band = ParseBandName();
        } else {
            argument.reset(new TReportExpression());
            const size_t from = FStart;
            FArgumentDataSets = &argument->FDataSets;
            argument->FRoot = ParseOr();
            FArgumentDataSets = nullptr;
            argument->FSource = ReportExprDetail::TrimBlanks(FText.substr(from, FStart - from));
            if (IsSymbol(",")) {
                Next();
                call.Band = ParseBandName();
            }
        }
        Expect(")");
        call.Argument = argument.get();
        call.Id = static_cast<int>(FTarget.FAggregates.size());
        if (argument)
            FTarget.FOwned.push_back(std::move(argument));
        FTarget.FAggregates.push_back(std::move(call));
        auto node = std::make_unique<TNode>();
        node->Op = TOp::Aggregate;
        node->Aggregate = static_cast<int>(FTarget.FAggregates.size()) - 1;
        return node;
    }

    std::string_view FText;
    TReportExpression& FTarget;
    size_t FPos = 0;
    size_t FStart = 0;
    TToken FKind = TToken::End;
    std::string FToken;
    // While an aggregate's argument is read: the argument's own list of datasets.
    std::vector<std::string>* FArgumentDataSets = nullptr;
};

TReportValue TReportExpression::TNode::Evaluate(const TReportExpression& AOwner,
                                                IReportScope& AScope) const {
    auto child = [&](size_t AIndex) { return Children[AIndex]->Evaluate(AOwner, AScope); };
    switch (Op) {
        case TOp::Constant:
            return Value;
        case TOp::Variable:
            return AScope.Variable(Name);
        case TOp::Field:
            return AScope.Field(DataSet, Name);
        case TOp::Aggregate:
            return AScope.Aggregate(AOwner.FAggregates[static_cast<size_t>(Aggregate)]);
        case TOp::Call:
            return Call(AOwner, AScope);
        case TOp::Negate:
            return -child(0);
        case TOp::Not:
            return TReportValue::Boolean(!child(0).AsBoolean());
        case TOp::Multiply:
            return child(0) * child(1);
        case TOp::Divide:
            return child(0) / child(1);
        case TOp::IntegerDivide:
            return TReportValue::Div(child(0), child(1));
        case TOp::Modulo:
            return TReportValue::Mod(child(0), child(1));
        case TOp::Add:
            return child(0) + child(1);
        case TOp::Subtract:
            return child(0) - child(1);
        case TOp::Equal:
            return TReportValue::Boolean(TReportValue::Compare(child(0), child(1)) == 0);
        case TOp::NotEqual:
            return TReportValue::Boolean(TReportValue::Compare(child(0), child(1)) != 0);
        case TOp::Less:
            return TReportValue::Boolean(TReportValue::Compare(child(0), child(1)) < 0);
        case TOp::Greater:
            return TReportValue::Boolean(TReportValue::Compare(child(0), child(1)) > 0);
        case TOp::LessOrEqual:
            return TReportValue::Boolean(TReportValue::Compare(child(0), child(1)) <= 0);
        case TOp::GreaterOrEqual:
            return TReportValue::Boolean(TReportValue::Compare(child(0), child(1)) >= 0);
        case TOp::And:
            return TReportValue::Boolean(child(0).AsBoolean() && child(1).AsBoolean());
        case TOp::Or:
            return TReportValue::Boolean(child(0).AsBoolean() || child(1).AsBoolean());
    }
    return {};
}

TReportValue TReportExpression::TNode::Call(const TReportExpression& AOwner,
                                            IReportScope& AScope) const {
    auto arg = [&](size_t AIndex) { return Children[AIndex]->Evaluate(AOwner, AScope); };
    auto text = [&](size_t AIndex) { return arg(AIndex).AsText(); };
    using V = TReportValue;
    switch (Function) {
        case TFunction::Iif:
            return arg(0).AsBoolean() ? arg(1) : arg(2);
        case TFunction::FormatFloat: {
            const std::string pattern = text(0);
            return V::Text(FormatReportValue(ReportExprDetail::AsNumber(arg(1)),
                                             {TReportFormat::TKindOfFormat::Number, pattern}));
        }
        case TFunction::FormatDateTime: {
            const std::string pattern = text(0);
            const V value = arg(1);
            return V::Text(value.IsNull() ? std::string()
                                          : ::FormatDateTime(pattern, value.AsDate()));
        }
        case TFunction::Trim:
            return V::Text(ReportExprDetail::TrimBlanks(text(0)));
        case TFunction::UpperCase:
            return V::Text(ReportExprDetail::ChangeCase(text(0), true));
        case TFunction::LowerCase:
            return V::Text(ReportExprDetail::ChangeCase(text(0), false));
        case TFunction::Length:
            return V::Integer(static_cast<int64_t>(ReportExprDetail::CodePointCount(text(0))));
        case TFunction::Copy: {
            const std::string source = text(0);
            const int64_t start = std::max<int64_t>(arg(1).AsInteger(), 1);
            const int64_t count = arg(2).AsInteger();
            const std::vector<size_t> offsets = ReportExprDetail::CodePointOffsets(source);
            const int64_t characters = static_cast<int64_t>(offsets.size()) - 1;
            if (count <= 0 || start > characters)
                return V::Text({});
            const int64_t end = std::min(characters, start - 1 + count);
            const size_t from = offsets[static_cast<size_t>(start - 1)];
            return V::Text(source.substr(from, offsets[static_cast<size_t>(end)] - from));
        }
        case TFunction::Pos: {
            const std::string part = text(0);
            const std::string source = text(1);
            const size_t found = part.empty() ? std::string::npos : source.find(part);
            if (found == std::string::npos)
                return V::Integer(0);
            return V::Integer(
                static_cast<int64_t>(ReportExprDetail::CodePointCount(source.substr(0, found))) +
                1);
        }
        case TFunction::IntToStr:
            return V::Text(std::to_string(ReportExprDetail::AsNumber(arg(0)).AsInteger()));
        case TFunction::StrToInt:
            return V::Integer(V::Text(text(0)).AsInteger());
        case TFunction::StrToFloat:
            return ReportExprDetail::AsNumber(V::Text(text(0)));
        case TFunction::FloatToStr:
            return V::Text(ReportExprDetail::NumberToText(arg(0)));
        case TFunction::Round:
            return ReportExprDetail::RoundNumber(arg(0));
        case TFunction::Trunc:
            return V::Integer(ReportExprDetail::AsNumber(arg(0)).AsInteger());
        case TFunction::Abs:
            return ReportExprDetail::AbsNumber(arg(0));
        case TFunction::Date:
            return V::Date(TDateTime::Today());
        case TFunction::Now:
            return V::Date(TDateTime::Now());
        case TFunction::IsNull:
            return V::Boolean(arg(0).IsNull());
        case TFunction::SetMascara: {
            const std::string value = text(0);
            const auto mask = static_cast<TLibFunctions::TPMascaras>(arg(1).AsInteger());
            return V::Text(TLibFunctions::Set_Mascara(value, mask));
        }
        case TFunction::Extenso:
            try {
                return V::Text(
                    TLibFunctions::ValorExtenso(ReportExprDetail::AsNumber(arg(0)).AsFloat()));
            } catch (const std::out_of_range& e) {
                throw TReportError(e.what());
            }
        case TFunction::MesString:
            return V::Text(::MonthName(static_cast<int>(
                std::clamp<int64_t>(ReportExprDetail::TextToInteger(text(0), 0), -1, 13))));
        case TFunction::MesString3:
            return V::Text(MonthAbbreviation(static_cast<int>(
                std::clamp<int64_t>(ReportExprDetail::TextToInteger(text(0), 1), -1, 13))));
        case TFunction::FormataCpfCnpj:
            return V::Text(
                TLibFunctions::Set_Mascara(text(0), TLibFunctions::TPMascaras::M_CPF_CNPJ));
        case TFunction::StringReplace: {
            std::string source = text(0);
            const std::string from = text(1);
            const std::string to = text(2);
            return V::Text(ReportExprDetail::ReplaceAll(std::move(source), from, to));
        }
        case TFunction::DataExtenso:
            return V::Text(TLibFunctions::DataExtenso(arg(0).AsDate()));
        case TFunction::PriMaiuscula:
            return V::Text(TLibFunctions::PriMaiuscula(text(0)));
    }
    return {};
}

TReportExpression::TReportExpression() = default;
TReportExpression::~TReportExpression() = default;

std::shared_ptr<const TReportExpression> TReportExpression::Parse(std::string_view AText) {
    std::shared_ptr<TReportExpression> expression(new TReportExpression());
    expression->FSource = std::string(AText);
    TNode::TParser parser(expression->FSource, *expression);
    expression->FRoot = parser.ParseWhole();
    return expression;
}

TReportValue TReportExpression::Evaluate(IReportScope& AScope) const {
    return FRoot->Evaluate(*this, AScope);
}

const std::vector<TAggregateCall>& TReportExpression::Aggregates() const {
    return FAggregates;
}

const std::vector<std::string>& TReportExpression::DataSets() const {
    return FDataSets;
}

const std::string& TReportExpression::Source() const {
    return FSource;
}

TReportTextTemplate TReportTextTemplate::Parse(std::string_view AText) {
    TReportTextTemplate result;
    std::string literal;
    auto flush = [&] {
        if (!literal.empty()) {
            result.FParts.push_back({std::move(literal), nullptr});
            literal.clear();
        }
    };
    for (size_t i = 0; i < AText.size();) {
        if (AText[i] != '[') {
            literal.push_back(AText[i++]);
            continue;
        }
        if (i + 1 < AText.size() && AText[i + 1] == '[') {
            literal.push_back('[');
            i += 2;
            continue;
        }
        // The expression runs to the first "]" outside its quotes.
        size_t end = i + 1;
        char quote = 0;
        for (; end < AText.size(); ++end) {
            const char c = AText[end];
            if (quote) {
                if (c == quote)
                    quote = 0;
            } else if (c == '\'' || c == '"') {
                quote = c;
            } else if (c == ']') {
                break;
            }
        }
        if (end >= AText.size())
            throw TReportError("Texto inválido: '[' sem ']' em " + std::to_string(i + 1) + ": " +
                               std::string(AText));
        flush();
        result.FParts.push_back({{}, TReportExpression::Parse(AText.substr(i + 1, end - i - 1))});
        i = end + 1;
    }
    flush();
    return result;
}

std::string TReportTextTemplate::Render(IReportScope& AScope, const TReportFormat& AFormat) const {
    std::string text;
    for (const TPart& part : FParts) {
        if (part.Expression)
            text += FormatReportValue(part.Expression->Evaluate(AScope), AFormat);
        else
            text += part.Literal;
    }
    return text;
}

bool TReportTextTemplate::IsSingleExpression() const {
    return FParts.size() == 1 && FParts.front().Expression;
}

TReportValue TReportTextTemplate::EvaluateSingle(IReportScope& AScope) const {
    if (IsSingleExpression())
        return FParts.front().Expression->Evaluate(AScope);
    return TReportValue::Text(Render(AScope, {}));
}

std::vector<const TAggregateCall*> TReportTextTemplate::Aggregates() const {
    std::vector<const TAggregateCall*> calls;
    for (const TPart& part : FParts)
        if (part.Expression)
            for (const TAggregateCall& call : part.Expression->Aggregates()) calls.push_back(&call);
    return calls;
}

std::vector<std::string> TReportTextTemplate::DataSets() const {
    std::vector<std::string> names;
    for (const TPart& part : FParts)
        if (part.Expression)
            for (const std::string& name : part.Expression->DataSets())
                if (std::find(names.begin(), names.end(), name) == names.end())
                    names.push_back(name);
    return names;
}

bool TReportTextTemplate::ReadsTotalPages() const {
    for (const TPart& part : FParts)
        if (part.Expression &&
            ReportExprDetail::ReadsVariable(part.Expression->Source(), "TotalPages"))
            return true;
    return false;
}

std::string MonthAbbreviation(int AMonth) {
    static constexpr const char* kNames[] = {"Jan", "Fev", "Mar", "Abr", "Mai", "Jun",
                                             "Jul", "Ago", "Set", "Out", "Nov", "Dez"};
    return AMonth >= 1 && AMonth <= 12 ? kNames[AMonth - 1] : "";
}
