#pragma once
#include <string>

#include "domain/creditors/ConCertidao.hpp"
#include "domain/registries/LookupPattern.hpp"
#include "server/core/AccessTypes.hpp"

// The clearance certificates of the creditors (CON_CERTIDAO), on the caller's connection and
// transaction. Other subsystems call ValidaCertidaoCredor on their own connection.
class TConCertidaoDAO : public TLookupDAO {
public:
    using TLookupDAO::TLookupDAO;

    // The certificates the query selects ("creCodigo" selects one creditor's) with their type's
    // name; paged, except on a path with "/detalhe"; nullptr when none.
    TLookupResult<TConCertidao> getConCertidao(TRequestRef Req);
    TLookupResult<TConCertidao> getConCertidao(TRequestRef Req, const TQueryDict& AFilter);
    // tpPost inserts the certificate under the creditor's next number (a number a concurrent
    // insert took makes it take the following); tpPut writes the row matched by number, printed
    // number and creditor (a new row when none). Texts trimmed, null when empty; dates pt-BR, a
    // blank one null, one that is no date fails with "Data inválida '<text>'". The model gets
    // the stored number and ID.
    TConCertidao& AppendEditRecord(TConCertidao& AConCertidao, TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);
    // Every certificate of the creditor Aid; true when one at least was deleted.
    bool DeleteRecordByIdMaster(int Aid);
    // True when the creditor holds, on the pt-BR date ADataLanc, an INSS certificate (type 1)
    // and an FGTS certificate (type 5), each issued on or before it and valid on or after it.
    // A blank date gives false; one that is no date fails with "Data inválida '<text>'".
    bool ValidaCertidaoCredor(int ACreCodigo, const std::string& ADataLanc);
};
