#pragma once
#include <memory>

#include "domain/budget/ConLeisAutorizativas.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The laws altered by the authorising laws (CON_LEIS_ALTERADAS), on the request's connection.
class TConLeisAlteradasDAO {
public:
    explicit TConLeisAlteradasDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The rows of the request's exercise, filtered and ordered by the request; paged unless the
    // path holds "/detalhe". nullptr when none matches.
    std::shared_ptr<TConLeisAlteradassList> getConLeisAlteradas(TRequestRef Req);
    // The same, filtered and ordered by AFilter.
    std::shared_ptr<TConLeisAlteradassList> getConLeisAlteradas(TRequestRef Req,
                                                                const TQueryDict& AFilter);
    // Inserts the row: under its own code when it has one that no row holds, otherwise under
    // the next free code (a code taken meanwhile makes it take the following one). The code
    // comes back as stored.
    TConLeisAlteradas& AppendEditRecord(TConLeisAlteradas& ALeis, TTipoAcaoGravar ATipoAcaoGravar);
    // The rows of one law; true when a row went.
    bool DeleteRecordById(int Alei_nlei, int Aexe_Ano);
    // The rows of the law of clause row Aid; false when that row does not exist.
    bool DeleteRecordByIdLei(int Aid);

private:
    IConnection& FConnection;
};
