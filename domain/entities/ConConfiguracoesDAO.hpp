#pragma once
#include <memory>
#include <optional>

#include "domain/entities/ConConfiguracoes.hpp"
#include "framework/Connection.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;
class TRequestContent;

// The settings of CON_CONFIGURACOES, on the connection it is given: the one way into the
// settings for the whole program. Readers take the first element of the list; an empty list
// means the entity has no settings row. Nothing here starts or ends a transaction.
class TConConfiguracoesDAO {
public:
    explicit TConConfiguracoesDAO(IConnection& AConnection) : FConnection(AConnection) {}

    // The settings of the entity of the query parameter "entCodigo" (blanks around it
    // ignored), else of the request context's entity; filtered, ordered and paged by the
    // request. Never nullptr. An "entCodigo" that is not a whole number fails.
    std::shared_ptr<TConConfiguracoessList> getConConfiguracoes(THorseRequest& Req);
    // The same for a stored request; without one, the first settings row of the table.
    std::shared_ptr<TConConfiguracoessList> getConConfiguracoes(TRequestContent* Req);
    // The same for a stored request, filtered by AFilter (its "entcodigo" the entity) in place
    // of the stored query.
    std::shared_ptr<TConConfiguracoessList> getConConfiguracoes(TRequestContent& Req,
                                                                const TQueryDict& AFilter);
    // The settings of entity AEntity (its "entCodigo" the only filter), paged by the request.
    // Never nullptr.
    std::shared_ptr<TConConfiguracoessList> getConConfiguracoes(TRequestRef Req, int AEntity);

    // The entity's settings as for getConConfiguracoes, without filter or paging; nullptr when
    // there is no row.
    std::shared_ptr<TConConfiguracoes> getconfiguracao(THorseRequest& Req);
    std::shared_ptr<TConConfiguracoes> getconfiguracao(TRequestContent* Req);

    // Saves ASettings as the row of the request context's entity, updating it or creating it
    // with the next ID, and sets its id (and entCodigo) to the stored row's. The identifier of
    // the body is not used, so POST and PUT do the same. An envio date that is no date fails
    // with "Data inválida '<text>'" before anything is written; a request without an entity
    // fails too.
    TConConfiguracoes& AppendEditRecord(TConConfiguracoes& ASettings,
                                        TTipoAcaoGravar ATipoAcaoGravar, THorseRequest& Req);

private:
    std::shared_ptr<TConConfiguracoessList> List(TRequestRef ARequest, std::optional<int> AEntity,
                                                 const TQueryDict* AQuery);
    std::shared_ptr<TConConfiguracoes> First(std::optional<int> AEntity);

    IConnection& FConnection;
};
