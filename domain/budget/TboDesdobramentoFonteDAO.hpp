#pragma once
#include <memory>

#include "domain/budget/TboDesdobramentoFonteModel.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The funding-source breakdowns (TBO_DESDOBRAMENTO_FONTE) of the request's exercise and the
// installation's state version. A code up to the exercise's threshold (DesdobramentoFonteLimite)
// is a standard code of the audit court; the entity's own codes lie above it and are "in use"
// once a bank posting, a bank account's funding source or a commitment's funding source of the
// exercise names them.
class TTboDesdobramentoFonteDAO {
public:
    explicit TTboDesdobramentoFonteDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The breakdowns ("tboDesdobramentoFontes"), each with the description of the code it
    // details (a breakdown whose detailed code is missing is not listed); a path with
    // "novoRegistro" gives only the entity's codes, one with "original" only the standard ones.
    // Filtered, ordered and paged by the request; nullptr when none matches.
    std::shared_ptr<TTboDesdobramentoFonteArrayList> getTboTboDesdobramentoFonte(TRequestRef Req);
    // Stores the breakdown under its code in the request's exercise (not the record's) and the
    // state version, ALTEROU_PLANO 0; gives the record with the code stored.
    TTboDesdobramentoFonte& AppendEditRecord(TTboDesdobramentoFonte& ATboDesdobramentoFonte,
                                             TTipoAcaoGravar ATipoAcaoGravar, TRequestRef Req);
    // Deletes the funding sources built on the code, then the code; true when the code's row
    // went. A failing statement stops the sequence (the caller's transaction undoes it).
    bool DeleteRecordById(TRequestRef Req, int Aid);
    // Builds the funding sources of the exercise again (ADICIONA_FONTE_RECURSOS); true when the
    // database reports rows affected. Runs in the caller's transaction.
    bool getAtualizafonte(TRequestRef Req);
    // The rules of a delete: a code in use, and a standard code (up to the threshold).
    TReturnError VerificaExclusao(TRequestRef Req, int Aid);
    // The code when an entity's code (above the threshold) is in use in the exercise, else -1.
    int VerificaDesdobramento(TRequestRef Req, int Aid);

private:
    IConnection& FConnection;
};
