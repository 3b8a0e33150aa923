#pragma once
#include <memory>

#include "domain/registers/ConTituloModel.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The public debt titles (CON_TITULO). The contracts read one title by putting "titNuminicial"
// into the query of a "/detalhe" request, which makes the list unpaged.
class TConTituloDAO {
public:
    explicit TConTituloDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The titles the query selects ("conTitulos"), each with its kind's description; paged
    // unless the path holds "/detalhe". nullptr when none matches.
    std::shared_ptr<TConTitulosList> getConTitulo(TRequestRef Req);
    std::shared_ptr<TConTitulosList> getConTitulo(TRequestRef Req, const TQueryDict& AFilter);
    // tpPost stores the title under the next first number of the table (a number a concurrent
    // insert took makes this one take the following); tpPut stores it under its own first
    // number, inserting it when there is none. A date that is no date fails with
    // "Data inválida '<text>'".
    TConTitulo& AppendEditRecord(TConTitulo& AConTitulo, TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);
    // The reasons that refuse deleting the title: a contract of funded debt that names it.
    TReturnError VerificaExclusaoTitulo(int Aid);

private:
    IConnection& FConnection;
};
