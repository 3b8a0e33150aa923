#pragma once
#include <memory>

#include "domain/registers/LeiModel.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;

// The laws (LEI), on the request's connection. Other registers read a law by setting the query
// members "leiNumero" and "leiAno" (or "id") and calling getLei: no list means no such law.
class TLeiDAO {
public:
    // The connection must outlive the object.
    explicit TLeiDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The laws with their nature's description and the caption of their origin, filtered,
    // ordered and paged by the request (every row on a "/detalhe" path). nullptr when none.
    std::shared_ptr<TLeisList> getLei(THorseRequest& Req);
    std::shared_ptr<TLeisList> getLei(THorseRequest& Req, const TQueryDict& AFilter);
    // tpPost inserts a new law with the next document number of its year, shared with the
    // authorising laws of that year (taken under the numbering "LEI_DOCUMENTO", so it stays this
    // save's until its transaction ends). tpPut writes the row of the law's id with the
    // seqArquivo of the body; an id that names no law fails with "Lei não encontrada.". The
    // planning tables' columns of the row are left as they are.
    TLei& AppendEditRecord(TLei& ALei, TTipoAcaoGravar ATipoAcaoGravar, THorseRequest& Req);
    bool DeleteRecordById(int Aid);
    // Whether a law other than the one of AExceptId holds that number and year.
    bool VerificaExisteLei(int ANumero, int AAno, int AExceptId = 0);
    // The law's delete rule: a contract or a decree that names it refuses (one entry each).
    TReturnError ValidaExclusao(int Aid);
    // Sets the document flag ARQ_REPOSITORIO (null when blank); true when the row exists.
    bool Upload(int Aid, const std::string& Aarquivo);
    bool Exists(int Aid);
    // The ID of the law of that number and year (the first one); kNullInt when none.
    int IdOf(int ANumero, int AAno);

private:
    IConnection& FConnection;
};
