#pragma once
#include <memory>
#include <string>

#include "framework/Connection.hpp"
#include "server/core/AccessTypes.hpp"
#include "signatures/ConAssinaturas.hpp"

class THorseRequest;
class TmfdFileManagerData;

// The signatories (CON_ASSINATURAS) on the caller's connection; the caller owns the transaction.
class TConAssinaturasDAO {
public:
    explicit TConAssinaturasDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The signatories, filtered by the query's JSON names, ordered by code and name, one page;
    // nullptr when none. Query "ativas" ("A" when blank) keeps those whose validity touches the
    // request's exercise; any other value lists every year. Validity dates on or before
    // 01/01/1900 come back as null. A path holding "responsavel" lists the responsible persons
    // of the query's "orgao" and "unidade" ("00" / "000" when blank) on "data" (the last day of
    // the request's month when blank) for the "view" E (commitments), L (liquidations) or P
    // (payment orders); without "view" it raises "O query params view é obrigatório.", with
    // another "Valores válidos para o query params view: E, L, ou P.".
    std::shared_ptr<TConAssinaturassList> getConAssinaturasDAO(THorseRequest& Req);
    // Writes every column but the image and sets the code: tpPost takes the greatest code plus
    // one, any other action writes the row of the record's code. The user is the request's.
    TConAssinaturas& AppendEditRecord(TConAssinaturas& AConAssinaturas,
                                      TTipoAcaoGravar ATipoAcaoGravar, THorseRequest& Req);
    bool DeleteRecordById(int Aid);
    // Whether the signatory signs some report at entity level (a report code other than 0).
    bool VerificaExisteAssinaturaDAO(int Acodassin);
    // Stores the bytes of the saved file as the signatory's scanned signature; false when the
    // signatory does not exist.
    bool Upload(int Aid, const TmfdFileManagerData& Afile);
    // The scanned signature's bytes; empty when there is none.
    std::string getImage(int Aid);

    // The first other signatory (another code) with the same CPF and position whose validity
    // overlaps ADtInicial..ADtFinal (pt-BR dates, both inclusive); 0 when none.
    int OutraAssinaturaNoPeriodo(int ACodigo, const std::string& ACpf, const std::string& ACargo,
                                 const std::string& ADtInicial, const std::string& ADtFinal);

private:
    IConnection& FConnection;
};
