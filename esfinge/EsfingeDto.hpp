#pragma once
// The documents the planning, fiscal and accounting-record exports post to the e-Sfinge: each
// DTO class is a struct with one static field table (JSON name, kind, member); one serialiser
// walks those tables and writes the service's wire form, one binder reads a client's body back.
//
// Wire form: members in table order, no blanks; Integer at kNullInt as null; strings escaped
// with the two-letter escapes (slash included) and \uXXXX (upper-case hex) for everything
// outside printable ASCII; dates by their kind (see TEsfingeDtoKind); child lists as arrays.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "framework/DateTime.hpp"
#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"

namespace EsfingeWire {
// A JSON string of AText (UTF-8) in the escaped ASCII form.
std::string Text(std::string_view AText);
// A number, or null for the integer sentinel.
std::string Integer(int AValue);
// yyyy-mm-ddThh:nn:ss.zzzZ, no time-zone shift; with ASuppressZero an empty string for 0.
std::string DateText(TDateTime AValue, bool ASuppressZero);
// The day count since 30/12/1899 as a plain decimal.
std::string DayNumber(TDateTime AValue);
// The text with every "\/" escape written as a plain "/".
std::string PlainSlashes(std::string AText);
}  // namespace EsfingeWire

// A child array of a DTO: owns its children.
template <typename T>
class TEsfingeDtoList {
public:
    // A new child, appended.
    T& add() {
        FItems.push_back(std::make_unique<T>());
        return *FItems.back();
    }
    // Appends AItem (the list takes it); its index.
    int add(std::unique_ptr<T> AItem) {
        FItems.push_back(std::move(AItem));
        return qtd() - 1;
    }
    // A new child, appended; its index.
    int addIndex() {
        add();
        return qtd() - 1;
    }
    int qtd() const { return static_cast<int>(FItems.size()); }
    T& operator[](int AIndex) { return *FItems.at(static_cast<size_t>(AIndex)); }
    const T& operator[](int AIndex) const { return *FItems.at(static_cast<size_t>(AIndex)); }

    auto begin() { return FItems.begin(); }
    auto end() { return FItems.end(); }
    auto begin() const { return FItems.begin(); }
    auto end() const { return FItems.end(); }

private:
    std::vector<std::unique_ptr<T>> FItems;
};

// One member of a DTO's field table.
template <typename T>
struct TEsfingeDtoField {
    const char* Json;
    std::function<void(const T&, std::string&)> Write;
    std::function<void(T&, const TJson&)> Read;
};
template <typename T>
using TEsfingeDtoTable = std::vector<TEsfingeDtoField<T>>;

namespace EsfingeDto {

namespace Detail {
int IntegerOf(const TJson& AValue);
std::string StringOf(const TJson& AValue);
// An ISO text or a day number; 0 for anything else.
TDateTime DateOf(const TJson& AValue);
}  // namespace Detail

template <typename T>
void Serialise(const T& AObject, std::string& AOut);
template <typename T>
void Bind(T& AObject, const TJson& AValue);

template <typename T>
TEsfingeDtoField<T> Integer(const char* AJson, int T::*AMember) {
    return {AJson, [AMember](const T& o, std::string& out) { out += EsfingeWire::Integer(o.*AMember); },
            [AMember](T& o, const TJson& v) { o.*AMember = Detail::IntegerOf(v); }};
}
template <typename T>
TEsfingeDtoField<T> String(const char* AJson, std::string T::*AMember) {
    return {AJson, [AMember](const T& o, std::string& out) { out += EsfingeWire::Text(o.*AMember); },
            [AMember](T& o, const TJson& v) { o.*AMember = Detail::StringOf(v); }};
}
// A date or date-time written as text; ASuppressZero writes 0 as "".
template <typename T>
TEsfingeDtoField<T> DateText(const char* AJson, TDateTime T::*AMember, bool ASuppressZero) {
    return {AJson,
            [AMember, ASuppressZero](const T& o, std::string& out) {
                out += EsfingeWire::Text(EsfingeWire::DateText(o.*AMember, ASuppressZero));
            },
            [AMember](T& o, const TJson& v) { o.*AMember = Detail::DateOf(v); }};
}
// A date written as its day number.
template <typename T>
TEsfingeDtoField<T> DayNumber(const char* AJson, TDateTime T::*AMember) {
    return {AJson,
            [AMember](const T& o, std::string& out) { out += EsfingeWire::DayNumber(o.*AMember); },
            [AMember](T& o, const TJson& v) { o.*AMember = Detail::DateOf(v); }};
}
template <typename T, typename C>
TEsfingeDtoField<T> List(const char* AJson, TEsfingeDtoList<C> T::*AMember) {
    return {AJson,
            [AMember](const T& o, std::string& out) {
                out += '[';
                bool first = true;
                for (const auto& child : o.*AMember) {
                    if (!first)
                        out += ',';
                    first = false;
                    Serialise(*child, out);
                }
                out += ']';
            },
            [AMember](T& o, const TJson& v) {
                if (!v.is_array())
                    return;
                for (const TJson& item : v)
                    if (item.is_object())
                        Bind((o.*AMember).add(), item);
            }};
}

template <typename T>
void Serialise(const T& AObject, std::string& AOut) {
    AOut += '{';
    bool first = true;
    for (const TEsfingeDtoField<T>& field : T::Fields()) {
        if (!first)
            AOut += ',';
        first = false;
        AOut += EsfingeWire::Text(field.Json);
        AOut += ':';
        field.Write(AObject, AOut);
    }
    AOut += '}';
}

template <typename T>
std::string Serialise(const T& AObject) {
    std::string out;
    Serialise(AObject, out);
    return out;
}

// Members matched by JSON name; members absent from AValue keep their values.
template <typename T>
void Bind(T& AObject, const TJson& AValue) {
    for (const TEsfingeDtoField<T>& field : T::Fields()) {
        const auto it = AValue.find(field.Json);
        if (it != AValue.end())
            field.Read(AObject, *it);
    }
}

}  // namespace EsfingeDto
