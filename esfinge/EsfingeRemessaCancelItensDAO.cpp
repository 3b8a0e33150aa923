/*
 * Reads a cancellation item together with its request's justification and writes a remittance id
 * on an item, beside the generic table access.
 */
#include "esfinge/EsfingeRemessaCancelItensDAO.hpp"

#include <stdexcept>

#include "framework/Ascii.hpp"
#include "framework/StrictNumber.hpp"
#include "server/core/RequestContent.hpp"

template class TBaseDAO<TEsfingeRemessaCancelItensModelClass,
                        TEsfingeRemessaCancelItensArrayListClass>;

std::shared_ptr<IDataSet> TEsfingeRemessaCancelItensDAOClass::getCancelamentoRemessa(
    TRequestContent& Req) {
    const auto it = Req.query.find("id");
    if (it == Req.query.end())
        throw std::runtime_error("O query params id é obrigatório");
    const auto number = TStrictNumber::ToInt64(TAscii::Trim(it->second));
    // Only a missing "id" throws. One that is unreadable, zero, negative or above the 32-bit range
    // becomes 0 and is still looked up, so "abc" runs the query with ID 0.
    const int id = number && *number > 0 && *number <= INT32_MAX ? static_cast<int>(*number) : 0;
    // The null test is on the request's ID_REMESSA, whereas setIdRemessa fills the item's own
    // column, so stamping an item does not by itself remove it from this result.
    auto rows = Connection().GetDataSet(
        "SELECT DISTINCT ERC.JUSTIFICATIVA, ERCI.ID, ERCI.ID_CANCELAMENTO, ERCI.WS_PROTOCOLO"
        " FROM ESFINGE_REMESSA_CANCELAMENTO ERC JOIN ESFINGE_REMESSA_CANCEL_ITENS ERCI ON"
        " (ERCI.ID_CANCELAMENTO = ERC.ID) WHERE ERCI.ID = :ID AND ERC.ID_REMESSA IS NULL",
        false);
    rows->addParameter("ID", TFieldValue(id)).open();
    return rows;
}

void TEsfingeRemessaCancelItensDAOClass::setIdRemessa(int AIdRemessa, int AId) {
    Connection().ExecuteSql(
        "UPDATE ESFINGE_REMESSA_CANCEL_ITENS ERCI SET ERCI.ID_REMESSA = ? WHERE ERCI.ID = ?",
        {TFieldValue(AIdRemessa), TFieldValue(AId)});
}
