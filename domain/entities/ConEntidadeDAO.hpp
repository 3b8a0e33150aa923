#pragma once
#include <memory>
#include <optional>
#include <string>

#include "domain/entities/ConEntidade.hpp"
#include "framework/Connection.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;
class TRequestContent;

// The data access of CON_ENTIDADE, shared by the entity routes and by every subsystem that
// reads the entity, its abbreviation, its unit type or a list of entities. Lists are nullptr
// when no row came back; texts empty and integers 0 when nothing was found.
class TConEntidadeDAO {
public:
    // The connection must outlive the object.
    explicit TConEntidadeDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The entity select, filtered and paged by the request's query. On a path that contains
    // "integracao" it takes the integration shape (query keys "elemento", "orgao", "unidade").
    // With AUserOnly, only the entities linked to that user.
    std::shared_ptr<TConEntidadesList> getEntidades(THorseRequest& Req,
                                                    std::optional<int> AUserOnly = std::nullopt);
    // The same select, filtered by AFilter (a caller's own keys) in place of the query.
    std::shared_ptr<TConEntidadesList> getEntidades(THorseRequest& Req, const TQueryDict& AFilter);
    // The entities linked to the user of the query key "codUser" (required).
    std::shared_ptr<TConEntidadesList> getEntidadesByUser(THorseRequest& Req);
    // The consolidable entities: of every unit type but 2, 3 and 7 for "S", else the request's.
    std::shared_ptr<TConEntidadesList> getEntidadesByConsolidacao(TRequestContent& Req,
                                                                  const std::string& Consolidacao);
    // Any entity select, as a derived table filtered and paged by the snapshot's query.
    std::shared_ptr<TConEntidadesList> getEntidadesRelatorio(TRequestContent& Req,
                                                             const std::string& AStrSQL);
    // The same, filtered by AFilter in place of the stored query.
    std::shared_ptr<TConEntidadesList> getEntidadesRelatorio(TRequestContent& Req,
                                                             const std::string& AStrSQL,
                                                             const TQueryDict& AFilter);
    std::shared_ptr<TConEntidade> getEntidadeByID(THorseRequest& Req, int AEntId);
    // Inserts (ATipoAcaoGravar tpPost: the next code) or updates the entity; the stored code is
    // written into ent_codigo. The caller owns the transaction.
    TConEntidade& AppendEditRecord(TConEntidade& AEntidade, TTipoAcaoGravar ATipoAcaoGravar,
                                   THorseRequest& Req);
    // ABREVIACAO of the request entity's budget-unit type.
    std::string getEntAbrev(THorseRequest& Req);
    std::string getEntAbrev(TRequestContent& Req);
    // TIPO_UNIDADEG of the request's entity.
    int getEntTipoUnidade(THorseRequest& Req);
    // No second prefeitura is refused yet: always false.
    bool VerificaExistePrefeitura();
    std::shared_ptr<TConEntidadesList> getEntidadeIntegracao(THorseRequest& Req);
    // The entities alive in the request's month (founded by its first day and not inactivated
    // by then), short columns, filtered by the query, not paged.
    std::shared_ptr<TConEntidadesList> getEntidadesConsolidacao(THorseRequest& Req);
    // The snapshot's entity, all columns.
    std::shared_ptr<TConEntidadesList> getEntidadesByPesquisa(TRequestContent& Req);
    // Stamps the book-generation user and machine of the query's "entidade" unless another
    // machine holds the stamp; true when the row changed.
    bool setUsuarioGeracao(THorseRequest& Req);
    // One row per responsible entity of EFD-Reinf: ENT_CODIGO, ENT_NOME, ENT_CNPJ and
    // ENTIDADES (",1,3,12,": every entity it answers for); only the group of the query's
    // "entCodigo" when given.
    std::shared_ptr<IDataSet> getEntidadesReinf(TRequestContent& Req);
    // The same for the group of AEntCodigo; every group when it is blank.
    std::shared_ptr<IDataSet> getEntidadesReinf(const std::string& AEntCodigo);
    // "1,4,5": the codes of the entities whose unit type is not 2, 3 or 7.
    std::string getListaEntidadesTipoUnidade(THorseRequest& Req);
    // The LRF identifier of the query's "entCodigo" (else the snapshot's entity).
    int getIdentificadorLRF(TRequestContent& Req);

    // The statement texts, for the tests.
    static std::string getSelectEntidades(const THorseRequest& Req);
    static std::string getSelectEntidadesSimples();
    static std::string getSelectConsolidacao(int AExercicio, bool AEstadoMS);

private:
    IConnection& FConnection;
};
