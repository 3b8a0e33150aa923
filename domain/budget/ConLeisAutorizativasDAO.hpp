#pragma once
#include <memory>
#include <string>

#include "domain/budget/ConLeisAutorizativas.hpp"
#include "framework/Connection.hpp"
#include "framework/Json.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The clause rows of the authorising laws (CON_LEIS_AUTORIZATIVAS) on the request's
// connection; no operation opens a transaction of its own. The decrees check a decree against
// its law through verificaSaldoDisponivel.
class TConLeisAutorizativasDAO {
public:
    explicit TConLeisAutorizativasDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The rows of the request's exercise whose nature is in TI_NATUREZA_LEI, filtered, ordered
    // and paged by the request (keys: the model's JSON names); nullptr when none matches.
    std::shared_ptr<TConLeisAutorizativassList> getConLeisAutorizativas(TRequestRef Req);
    std::shared_ptr<TConLeisAutorizativassList> getConLeisAutorizativas(TRequestRef Req,
                                                                        const TQueryDict& AFilter);
    // The same rows read as clauses.
    std::shared_ptr<TConLeisAutorizativasIncisossList> getConLeisAutorizativasIncisos(
        TRequestRef Req);
    std::shared_ptr<TConLeisAutorizativasIncisossList> getConLeisAutorizativasIncisos(
        TRequestRef Req, const TQueryDict& AFilter);
    // Upserts the clause on (law, year, decree kind), whatever its id. A stored clause keeps
    // its document sequence (its PDF is named after it); a new one takes the year's next,
    // shared with the register of laws. ID and SEQ_ARQUIVO come back as stored.
    TConLeisAutorizativasIncisos& AppendEditRecordIncisos(TConLeisAutorizativasIncisos& ALeis,
                                                          TTipoAcaoGravar ATipoAcaoGravar,
                                                          TRequestRef Req);
    // True when a row went.
    bool DeleteRecordById(int AId);
    // Every clause of the law; true when a row went.
    bool DeleteRecordByIdIncisos(int Anlei, int Aano);
    // What refers to the whole law (agreements, credit openings, decrees), each under "DELETE".
    TReturnError ValidaExclusaoLeis(int Alei, int Aexe_Ano);
    // What refers to the clause row.
    TReturnError ValidaExclusao(int AId);
    // The available balance of one clause in the request's exercise; 0 when there is none.
    double verificaSaldoDisponivel(TRequestRef Req, int Anlei, int Atipo_decreto);
    // Sets the margin flag of every row of the law in the request's exercise.
    bool setConsomeMargem(TRequestRef Req, int Anlei, int aConsomeMargem);
    // The sum of the year's fixed expense values; 0 on any failure.
    double getValorOrcamento(int Aano);
    // Budget total, released and used amounts of one clause (zeros when there is none).
    void getSaldoLei(int Anlei, int Atipo_decreto, int Aano, double& Alei_total_orcamento,
                     double& Alei_total_liberado, double& Alei_total_utilizado);
    // The law number as text when a decree of that law, kind and year exists; empty otherwise.
    std::string getDecreto(int Anlei, int Atipo_decreto, int Aano);
    // The clause types (the eleven decree kinds), limited to a source group and a credit kind
    // unless -1, ordered by credit kind and source group.
    TJson getTipoInciso(int AcodInciso, int AcodTipo);
    // [{"leiNlei": the year's next law number, "leiTotalOrcamento": "<budget total>"}].
    TJson getInsereNovo(int AAno);
    // True when the clause row AId is stored.
    bool Exists(int AId);
    // Sets ARQ_REPOSITORIO of one row (null when blank); true when the row exists.
    bool Upload(int AId, const std::string& Aarquivo);

private:
    IConnection& FConnection;
};
