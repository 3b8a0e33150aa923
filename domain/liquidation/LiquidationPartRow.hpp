#pragma once
#include <memory>
#include <vector>

#include "domain/commitments/CommitmentJson.hpp"
#include "domain/document_flow/ChildRows.hpp"
#include "domain/document_flow/PaymentRows.hpp"
#include "framework/Json.hpp"

// The base of a part of a liquidation TSelf (a bill, a requisition, an item, a measurement, a
// payroll or termination document, EFD-Reinf data): the commitment's number, entity and
// exercise it is charged to, its own ID and the liquidation's ID and number, null when a body
// leaves them out.
template <class TSelf>
struct TLiquidationPartRow : TChildRows::TRow<TSelf> {
    int Femp_n_empenho = kNullInt;
    int Fent_codigo = kNullInt;
    int Fexe_ano = kNullInt;
    int Fid = kNullInt;
    int Fid_liquidacao = kNullInt;
    int Fliq_numero = kNullInt;

    // The run of columns from the commitment's number to the liquidation's ID, in that order,
    // written by AWrite (the row's own ID never).
    static std::vector<TEmpColumn> PartKeys(TEmpWrite AWrite) {
        using T = TLiquidationPartRow;
        return {EmpField(&T::Femp_n_empenho, "emp_n_empenho", AWrite),
                EmpField(&T::Fent_codigo, "ent_codigo", AWrite),
                EmpField(&T::Fexe_ano, "exe_ano", AWrite),
                EmpField(&T::Fid, "id", TEmpWrite::ReadOnly),
                EmpField(&T::Fid_liquidacao, "id_liquidacao", AWrite)};
    }
};

// The child arrays of a liquidation's detail and of its parts, in the body and the answer: the
// rows of one array (made by their own FromJson where they have one, bound as plain models
// otherwise; objects kept as they came), and the array of its rows.
namespace TLiquidationParts {

template <typename T>
void Read(std::vector<std::shared_ptr<T>>& AItems, const TJson& AJson, const char* AMember) {
    AItems = TEmpJson::Items<T>(AJson, AMember, [](const TJson& A) {
        if constexpr (requires { T::FromJson(A); })
            return T::FromJson(A);
        else
            return JsonToModel<T>(A);
    });
}
inline void Read(std::vector<TJson>& AItems, const TJson& AJson, const char* AMember) {
    AItems = TPaymentFlow::Objects(AJson, AMember);
}

template <typename T>
TJson Array(const std::vector<std::shared_ptr<T>>& AItems) {
    return TEmpJson::Array(AItems);
}
inline TJson Array(const std::vector<TJson>& AItems) {
    return TJson(AItems);
}

}  // namespace TLiquidationParts
