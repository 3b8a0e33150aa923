#pragma once
#include <memory>

#include "domain/registers/Con_convenioModel.hpp"
#include "framework/Connection.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;

// The agreements (CON_CONVENIO), on the request's connection. An agreement is identified by
// its entity, number and year (the table's unique key); the v2 API keeps more columns in the
// same row (ID_LEI, CONV_RESPONSAVEL_JURIDICO, ...), which these writes never touch.
class TConConvenioDAO {
public:
    // The connection must outlive the object.
    explicit TConConvenioDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The agreements of every entity, filtered, ordered and paged by the request (keys are
    // the model's JSON names: convNumero, convAno, entCodigo, convTipoDesc...). nullptr when
    // none matched.
    std::shared_ptr<TConConveniosList> getConConvenioDAO(THorseRequest& Req);
    std::shared_ptr<TConConveniosList> getConConvenioDAO(THorseRequest& Req,
                                                         const TQueryDict& AFilter);

    // Writes one agreement of the body's entity (the request's when the body names none) and
    // gives the model its ID, number, year and entity as stored:
    //  - with a number: the row of that entity, number and year, else a new one;
    //  - without one: the row of the body's id when that entity has it (its number kept), else
    //    a new row numbered with the next integer of its entity and year, never one another
    //    save took meanwhile (the key refuses it and the next is tried).
    // SEQ_ARQUIVO: tpPut writes the body's seqArquivo (none keeps the stored one); tpPost takes the next document number
    // of the table while holding its numbering until the transaction ends (a stored row that
    // has one keeps it). A date that is no date fails with "Data inválida '<text>'".
    TConConvenio& AppendEditRecord(TConConvenio& AConvenio, TTipoAcaoGravar ATipoAcaoGravar,
                                   THorseRequest& Req);
    bool DeleteRecordById(int Aid);
    // What refuses the delete of agreement Aid: every record of another register that names
    // its number and year, one entry each, in a fixed order. An ID that does not exist passes;
    // a failure gives status false with its message under "undefined".
    TReturnError VerificaExclusaoConvenio(int Aid);

private:
    IConnection& FConnection;
};
