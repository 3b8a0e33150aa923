#include "domain/creditors/SrvCredorFone.hpp"

#include "framework/LibRtti.hpp"

const TModelTable& TSrvCredorFone::ModelTable() {
    using T = TSrvCredorFone;
    static const TModelTable table = MakeModelTable<T>(
        "TSrvCredorFone", std::nullopt, std::nullopt,
        {JsonField(&T::Fid, "id", "id"),
         JsonField(&T::Fcontato, "contato", "contato"),
         JsonField(&T::Fcredor, "credor", "credor"),
         JsonField(&T::Fnumero_fone, "numero_fone", "numeroFone"),
         JsonField(&T::Framal, "ramal", "ramal"),
         JsonField(&T::Ftipo, "tipo", "tipo")});
    return table;
}
