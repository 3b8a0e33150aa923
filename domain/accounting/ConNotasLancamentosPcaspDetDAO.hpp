#pragma once
#include <memory>

#include "domain/accounting/ConNotasLancamentosPcaspDet.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The lines of the PCASP journal notes, on the caller's connection and inside its transaction.
class TConNotasLancamentosPcaspDetDAO {
public:
    explicit TConNotasLancamentosPcaspDetDAO(IConnection& Aconnection)
        : FConnection(Aconnection) {}

    // The lines of the request's entity and exercise ("conNotasLancamentosPcaspDets"), filtered
    // and ordered by the query's keys that are the line's JSON names ("idNotalanc", ...),
    // paged. A line without bank account lists coc_codigo as the no-value integer. nullptr when
    // none.
    std::shared_ptr<TConNotasLancamentosPcaspDetsList> getConNotasLancamentosPcaspDet(
        TRequestRef Req);
    std::shared_ptr<TConNotasLancamentosPcaspDetsList> getConNotasLancamentosPcaspDet(
        TRequestRef Req, const TQueryDict& AFilter);
    // Writes the line under its note (id_nota, exercise, entity). tpPost without a line number
    // takes the next number within the note (one taken meanwhile is never overwritten); a line
    // number given, and tpPut, write under that number. From 2023 on, the funding-source group
    // (DRGRP_CODIGO), its DRESP_CODIGO and the detail code are derived from fonte_recursos and
    // desdobramento_fonte. Sets id and codigo from the stored row. tpNone fails.
    TConNotasLancamentosPcaspDet& AppendEditRecord(
        TConNotasLancamentosPcaspDet& AConNotasLancamentosPcaspDet, TTipoAcaoGravar ATipoAcaoGravar);
    // Deletes the line with that ID; true when one went.
    bool DeleteRecordById(int Aid);
    // Deletes the lines of the note with that ID; true when any went.
    bool DeleteRecordByIdNota(int Aid);
    // Copies the lines of the note numbered Acodigo into its reversal numbered AnovoCodigo,
    // sides exchanged, linked to the reversal's ID; each line takes its share of the reversed
    // amount valor (line x valor / note total, cut to cents; each side's last line takes what
    // its side still lacks). True when a line was written.
    bool setInsereItensEstorno(TRequestRef Req, int Acodigo, int AnovoCodigo, double valor);

private:
    IConnection& FConnection;
};
