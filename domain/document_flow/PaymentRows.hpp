#pragma once
#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "domain/commitments/CommitmentJson.hpp"
#include "framework/Connection.hpp"
#include "framework/FirebirdLiterals.hpp"
#include "framework/Json.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/AccessTypes.hpp"
#include "server/core/RequestContent.hpp"

// What the payments of the exercise and of restos share below their saves: the child arrays of
// their bodies, the action of a row, the members of a withholding object and the texts they cut.
namespace TPaymentFlow {

// The objects of the array AMember of AJson as they came (the withholdings of a payment).
using TEmpJson::Objects;

// The rows of the array AMember of AJson, each bound as a plain model.
template <typename T>
std::vector<std::shared_ptr<T>> Plain(const TJson& AJson, const char* AMember) {
    std::vector<std::shared_ptr<T>> rows;
    for (const TJson& item : Objects(AJson, AMember)) rows.push_back(JsonToModel<T>(item));
    return rows;
}

// A payment lot: the body of its route and of its job, one payment (TDetail) per object of the
// array TSelf::kMember.
template <class TSelf, class TDetail>
struct TPaymentLot : TModel<TSelf> {
    std::vector<std::shared_ptr<TDetail>> FPayments;

    static std::shared_ptr<TSelf> FromJson(const TJson& AJson) {
        auto lot = std::make_shared<TSelf>();
        for (const TJson& item : Objects(AJson, TSelf::kMember))
            lot->FPayments.push_back(TDetail::FromJson(item));
        return lot;
    }
    static const TModelTable& ModelTable() {
        static const TModelTable table =
            MakeModelTable<TSelf>(TSelf::kClassName, std::nullopt, std::nullopt, {});
        return table;
    }
    TJson Marshal() const override {
        TJson payments = TJson::array();
        for (const auto& payment : FPayments) payments.push_back(payment->Marshal());
        return TJson{{TSelf::kMember, std::move(payments)}};
    }
};

// An identifier below 1 inserts; any other updates.
template <typename T>
TTipoAcaoGravar ActionOf(const T& AItem) {
    return AItem.Fid == kNullInt || AItem.Fid < 1 ? TTipoAcaoGravar::tpPost
                                                  : TTipoAcaoGravar::tpPut;
}

// The member of a withholding object under its JSON name or its column name.
inline int NumberOf(const TJson& AObject, const char* ACamel, const char* ASnake) {
    for (const char* name : {ACamel, ASnake}) {
        const auto it = AObject.find(name);
        if (it != AObject.end() && it->is_number_integer())
            return it->get<int>();
    }
    return kNullInt;
}

inline std::string TextOf(const TJson& AObject, const char* ACamel, const char* ASnake) {
    for (const char* name : {ACamel, ASnake}) {
        const auto it = AObject.find(name);
        if (it != AObject.end() && it->is_string())
            return it->get<std::string>();
    }
    return {};
}

// The first AChars characters (not bytes) of a UTF-8 text.
inline std::string FirstChars(const std::string& AText, size_t AChars) {
    size_t pos = 0;
    for (size_t count = 0; pos < AText.size() && count < AChars; ++count) {
        const unsigned char c = static_cast<unsigned char>(AText[pos]);
        pos += c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
    }
    return AText.substr(0, std::min(pos, AText.size()));
}

// The first and the last row of AItems that is there (nullptr when none is).
template <typename T>
std::shared_ptr<T> FirstOf(const std::vector<std::shared_ptr<T>>& AItems) {
    for (const auto& item : AItems)
        if (item)
            return item;
    return nullptr;
}

template <typename T>
std::shared_ptr<T> LastOf(const std::vector<std::shared_ptr<T>>& AItems) {
    for (auto it = AItems.rbegin(); it != AItems.rend(); ++it)
        if (*it)
            return *it;
    return nullptr;
}

// A withholding its own save refused: the payment is refused with its messages.
struct TRefused {
    TReturnError Errors;
};

// Rolls back the connection's transaction when one is open.
inline void Rollback(IConnection& AConnection) {
    if (AConnection.InTransaction())
        AConnection.RollBackTransaction();
}

}  // namespace TPaymentFlow
