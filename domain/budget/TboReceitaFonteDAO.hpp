#pragma once
#include <memory>
#include <string>

#include "domain/budget/TboReceitaModel.hpp"
#include "framework/Connection.hpp"
#include "framework/RequestRef.hpp"
#include "server/core/AccessTypes.hpp"

// The funding sources of the revenues (TBO_RECEITA_FONTE). A source belongs to its revenue by
// the revenue's reduced code, exercise and entity.
class TTboReceitaFonteDAO {
public:
    explicit TTboReceitaFonteDAO(IConnection& Aconnection) : FConnection(Aconnection) {}

    // The source rows the request's filter selects ("tboReceitaFontes"), paged.
    std::shared_ptr<TTboReceitaFontesList> getTboReceitaFonte(TRequestRef Req);
    // The sources of revenue Acodigo for a batch of a sibling system: the sources whose use and
    // code are Afontereceita (empty: "0000000", after 2024 "0007000") at 100 %, and the
    // split sources (100 and 500 and their breakdowns) at Aperc, Aperc1 or Aperc2.
    std::shared_ptr<TTboReceitaFontesList> getTboReceitaFonteLote(TRequestRef Req,
                                                                  const std::string& Afontereceita,
                                                                  double Aperc, double Aperc1,
                                                                  double Aperc2, int Acodigo,
                                                                  int AExeAno, int AEntCodigo);
    // Stores the source under its reduced code, exercise, entity and source keys (inserting it
    // when there is none); after 2022 the national code is derived from the source first. The
    // model then holds its ID.
    TTboReceitaFonte& AppendEditRecord(TTboReceitaFonte& ATboReceitaFonte,
                                       TTipoAcaoGravar ATipoAcaoGravar);
    bool DeleteRecordById(int Aid);
    // Deletes every source of the revenue; true when at least one went.
    bool DeleteRecordByReceita(int Aid, int AExeAno, int AEntCodigo);
    // The sources of revenue Aid in the request's exercise and entity as bank account
    // AcocCodigo sees them: "cocCodigo" -1 where the account has no active link to the source.
    // The query's "rateia" (default "1") leaves out the sources at 0 % and orders by source.
    // An empty list when there is none.
    std::shared_ptr<TTboReceitaFontesList> getFonteReceitaContaCorrente(int Aid, int AcocCodigo,
                                                                        TRequestRef Req);
    // The same, "rateia" read from AFilter in place of the request's query.
    std::shared_ptr<TTboReceitaFontesList> getFonteReceitaContaCorrente(int Aid, int AcocCodigo,
                                                                        TRequestRef Req,
                                                                        const TQueryDict& AFilter);

private:
    IConnection& FConnection;
};
