#include "framework/ReferenceCheck.hpp"

#include <exception>

namespace TReferenceCheck {

TReturnError Check(IConnection& AConnection, std::initializer_list<TReference> AReferences, int AId,
                   const std::string& APath, TOnFailure AOnFailure) {
    TReturnError result;
    try {
        for (const TReference& reference : AReferences) {
            auto used = AConnection.GetDataSet(reference.Sql, false);
            used->addParameter("ID", AId).open();
            if (!used->DataSet().IsEmpty())
                result.add(nullptr, APath, reference.Message);
        }
        result.status = result.errorCount() == 0;
    } catch (const std::exception& e) {
        if (AOnFailure == TOnFailure::OnlyTheFailure)
            result = TReturnError();
        result.status = false;
        result.add(nullptr, "undefined", e.what());
    }
    return result;
}

}  // namespace TReferenceCheck
