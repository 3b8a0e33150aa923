#pragma once
#include <string>

#include "framework/Connection.hpp"
#include "framework/LibRtti.hpp"
#include "framework/ModelBase.hpp"
#include "framework/ModelList.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// One bank agency of CON_AGENCIA, tied to its bank by the bank's key. The number is stored as
// typed (check digit and separators included) and listed without "." and "-" and without its
// last character, which is listed as "ageDigito". "febraban" and "banNome" are read from the
// bank; "enviarPlanejamento" is true exactly when the agency has a year of sending to APLIC.
// None of these four is stored.
struct TConAgencia : TModel<TConAgencia> {
    std::string Fage_agencia;
    int Fage_ano = kNullInt;
    int Fage_codigo = kNullInt;
    int Fage_mes = kNullInt;
    std::string Fage_nome;
    int Fban_codigo = kNullInt;
    std::string Fdatamod;
    int Fusuario = kNullInt;
    std::string Ffebraban;
    std::string Fban_nome;
    std::string Fage_digito;
    bool Fenviar_planejamento = false;

    static const TModelTable& ModelTable();
};

using TConAgenciasList = TModelListOf<TConAgencia>;

// The bank agencies (CON_AGENCIA).
class TConAgenciaDAO {
public:
    explicit TConAgenciaDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The agencies the query selects ("conAgencias"), paged, with their bank's Febraban code and
    // name; an agency whose bank is missing is listed with both empty.
    std::shared_ptr<TConAgenciasList> getConAgencia(TRequestRef Req);
    // tpPost stores the agency under the next free code (a concurrent insert that took it makes
    // this one take the following); tpPut under its own code, inserting it when there is none.
    // The stored user is the request's and the date the day of the save, whatever the model
    // holds.
    TConAgencia& AppendEditRecord(TConAgencia& AConAgencia, TTipoAcaoGravar ATipoAcaoGravar,
                                  TRequestRef Req);
    bool DeleteRecordById(int Aid);
    // True when an agency other than Aid has the number AageAgencia.
    bool VerificaExisteAgencia(int Aid, const std::string& AageAgencia);
    // The reasons that keep the agency: the entity's bank accounts and the creditors' bank
    // accounts that name it, one entry each (path "undefined").
    TReturnError VerificaExclusaoAGencia(int Aid);

private:
    IConnection& FConnection;
};
