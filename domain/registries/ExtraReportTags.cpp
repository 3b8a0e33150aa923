/*
 * Maps a report tag number to the texts and selection rules that go with it, so that message
 * building and account selection can work from one table. Unlisted tags also get a description.
 */
#include "domain/registries/ExtraReportTags.hpp"

#include <climits>
#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/StrictNumber.hpp"

namespace TExtraReportTags {

TExtraReportTag Of(int ATag) {
    using enum TExtraAccountKind;
    switch (ATag) {
        case 209:
            // The values follow the member order of TExtraReportTag: the first flag is
            // FromInterference and the second OnlyAnnulled. Swapping them would still compile.
            return {"Nota de Anulação de Receita Extra-Orçamentária", "CD", false, true,
                    ExtraBudget};
        case 210:
            return {"Nota de Anulação de Interferências Financeiras Recebidas", "CD", true, true,
                    Interference};
        case 211:
            return {"Nota de Anulação de Pagamento Extra-Orçamentária", "DB", false, true,
                    ExtraBudget};
        case 212:
            return {"Nota de Anulação de Interferências Financeiras Concedidas", "DB", true, true,
                    Interference};
        // The two process covers, 215 and 216, do not require an annulment date, unlike the notes
        // 209 to 212.
        case 215:
            return {"Capa do Processo da Despesa Extra-Orçamentária", "DB", false, false,
                    ExtraBudget};
        case 216:
            return {"Capa do Processo da Despesa Intra-Orçamentária", "DB", true, false,
                    Interference};
        case 49:
        case 203:
        case 233:
        case 358:
            return {"", "CD", false, false, ExtraBudget};
        // Tag 300, for instance, lands here: no title, "CD" entries and bank accounts.
        default:
            return {"", "CD", false, false, Bank};
    }
}

std::string KindCode(TExtraAccountKind AKind) {
    switch (AKind) {
        case TExtraAccountKind::Interference:
            return "I";
        case TExtraAccountKind::ExtraBudget:
            return "E";
        case TExtraAccountKind::Bank:
            break;
    }
    return "C";
}

int FromQuery(const TLookupContext& AContext) {
    return AContext.RequiredInteger("tagrelatorio", "O query params tagrelatorio é obrigatório");
}

}  // namespace TExtraReportTags
