#pragma once
#include <memory>

#include "domain/registers/DecretosModel.hpp"
#include "framework/Connection.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;

// A decree's number and year that another decree holds.
inline constexpr const char* kDecretoCadastrado = "Este Nº/Ano de Decreto já foi cadastrado.";

// The decrees (DECRETOS), on the request's connection. Other registers read a decree by setting
// the query members "decrNumero" and "decrAno" and calling getDecretos: no list means none.
class TDecretosDAO {
public:
    // The connection must outlive the object.
    explicit TDecretosDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The decrees with their law's ID, filtered, ordered and paged by the request; nullptr when
    // none matched.
    std::shared_ptr<TDecretossList> getDecretos(THorseRequest& Req);
    std::shared_ptr<TDecretossList> getDecretos(THorseRequest& Req, const TQueryDict& AFilter);
    // tpPut writes the row of the decree's id (an id that names no decree fails with "Decreto
    // não encontrado.", a number and year another decree holds with kDecretoCadastrado);
    // tpPost inserts a new decree, or updates the decree that holds its number and year (its
    // id answered, its document number kept when the body gives none). A new decree, and one
    // whose seqArquivo is 0 or none, takes the next document number of its year, shared with
    // the budget decrees of that year. The save holds the numbering "DECRETO_DOCUMENTO" until
    // its transaction ends, so saves of decrees take turns. An idLei below 1 is the ID of the
    // law of leiNumero/leiAno (none when there is no such law).
    TDecretos& AppendEditRecord(TDecretos& ADecretos, TTipoAcaoGravar ATipoAcaoGravar,
                                THorseRequest& Req);
    bool DeleteRecordById(int Aid);
    // Whether a decree other than AExceptId holds that number and year.
    bool VerificaExisteDecreto(int ANumero, int AAno, int AExceptId = 0);
    // Sets the document flag ARQ_REPOSITORIO (null when blank); true when the row exists.
    bool Upload(int Aid, const std::string& Aarquivo);
    bool Exists(int Aid);

private:
    // The ID of the decree of that number and year other than AExceptId (the first one); 0
    // when none.
    int IdOf(int ANumero, int AAno, int AExceptId = 0);

    IConnection& FConnection;
};
