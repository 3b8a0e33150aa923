#pragma once
#include <memory>
#include <optional>
#include <string>

#include "domain/accounting/ConCompetencia.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;

// The accounting months (CON_COMPETENCIA) of the request's entity and exercise, their checks
// and status changes, the reopening log (CON_REABRE_MES) and the months of the book-generation
// registry (CON_NCGERACAO_LIVROS). Created per request on its connection; it opens no
// transaction: each statement commits by itself unless the caller holds one.
//
// "Consolidated" is the set of entities whose TIPO_UNIDADEG is not 2, 3 or 7; the path
// parameter "consolidado" ("s" / "n") says whether an operation covers it or the request's
// entity alone.
class TConCompetenciaDAO {
public:
    explicit TConCompetenciaDAO(IConnection& Aconnection) : Fconnection(Aconnection) {}

    // Every month row, filtered, ordered (by month by default) and paged by the query; the
    // entity and the exercise come from the query as well. nullptr when none.
    std::shared_ptr<TConCompetenciasList> getConCompetencia(THorseRequest& Req);
    // The checks before the status operation of the path "tipo" on month Acompetencia; every
    // problem is one entry with path "undefined". A month without a row fails the status check
    // of closing, finalising and both cancellations.
    TReturnError getVerificaCompetencia(THorseRequest& Req, int Acompetencia, int AexeAno,
                                        int AentCodigo);
    // The opening list of the request's entity and exercise: its months, the initial load and
    // the budget of the registry, with the next month to open; only the request's month unless
    // the path "tipo" names "cancelarencerramento". nullptr when none.
    std::shared_ptr<TConCompetenciasList> getConCompetenciaAbertura(THorseRequest& Req);
    // The period-reopening key of month MesLiberar: eleven groups of three characters and one
    // of two, joined by dots.
    std::string gerarSenhaReaberturaCompetencia(int MesLiberar, THorseRequest& Req);
    // The status of month Ames of the request's entity and exercise: 2 for 0 and 99, the
    // stored status otherwise, 0 without a row.
    int verificaMesStatus(int Ames, THorseRequest& Req);
    // The protocol of month Ames in the registry + " - Entidade: " + its entity; empty when
    // none. Entity or consolidated set as the path "consolidado" says.
    std::string verificaProtocolo(int Ames, THorseRequest& Req);
    // Adds the registry rows of the exercise's open months and of months 0 and 99 of every
    // entity that lack one, then copies each month's STATUS_MES into the registry.
    void atualizaCompetencia(THorseRequest& Req);
    // The protocol stamp (date, then "Por: " and the user) of month Ames; empty without a
    // protocol version.
    std::string verificaDesProtocolo(int Ames, THorseRequest& Req);
    // The generic save of one row. tpPost: a new month of the request's entity, the next one
    // of its exercise; a thirteenth month is refused. tpPut: the row of the model's month
    // (bounded to 1..12), exercise and entity, inserted when missing. The stored ID goes into
    // the model.
    TConCompetencia& AppendEditRecord(TConCompetencia& AConCompetencia,
                                      TTipoAcaoGravar ATipoAcaoGravar, THorseRequest& Req);
    // Applies the status operation of the path "tipo" to month comCodigo of the model's
    // exercise, then reads the request entity's row back into the model.
    TConCompetencia& AppendEditCompetencia(TConCompetencia& AConCompetencia, THorseRequest& Req);

    // The counter-key that releases the period of AReopeningKey: 31 characters of the hash of
    // the unscrambled key.
    static std::string ContraChave(const std::string& AReopeningKey);

private:
    // The stored status of month Ames of the request's entity and exercise; nullopt without
    // a row (or with a null status).
    std::optional<int> StoredStatus(int Ames, THorseRequest& Req);

    IConnection& Fconnection;
};
