#pragma once
#include <string>

#include "domain/accounting/AccountingValidation.hpp"
#include "domain/budget/BookPosting.hpp"
#include "framework/Connection.hpp"

class TRequestContent;

// The book-generation request that the postings answer as "processoContabilizacao" and that
// the client sends back to "contabilizar/", and the posting hook that queues a posted document
// for the regeneration of its month. No state: class operations only.
class TLibValida : public TLibValidaChecks {
public:
    // The posting hook, called by every posting after it saved its document. Codes 5 and 6
    // belong to the budget month (99); codes 2 to 4, and a document of the opening load, to the
    // opening load (0), where the document's extra-budget kind is dropped. The document is
    // queued when its month was generated before, and the month's request is returned (and left
    // in the request's body). Exercises up to 2013 have no books: the result is then empty and
    // nothing is queued. A date that is no date fails with "Data inválida '<text>'".
    static std::string Gerar_livros_balanco(const TBookPosting& APosting);

    // The request of the one month mesLancamento: "Geracao" 0 when geracao, else 2 for the
    // budget and opening-load months, else 1. An entity of 0 or below is the context's.
    static std::string Gerar_livros_Tela(int AAno, int Auser, const std::string& usuario,
                                         TRequestContent& req, int mesLancamento, int entidade,
                                         const std::string& Data, bool geracao);

    // The request of the months of the list mes (codes separated by commas) that have a status
    // row in the exercise, 99 first and then ascending; the first of them is the one selected.
    // With geracao and the opening load first, it names tables 2, 3 and 4. When no month of the
    // list has a status row there is nothing to generate: the result is empty.
    static std::string Gerar_RegistroContabilizacao(TRequestContent& req, int AAno, int Auser,
                                                    const std::string& usuario,
                                                    const std::string& mes, int entidade,
                                                    const std::string& Data, bool geracao);
    // The same on a connection of the caller's.
    static std::string Gerar_RegistroContabilizacaoNaConexao(IConnection& Aconnection,
                                                             TRequestContent& req, int AAno,
                                                             int Auser, const std::string& usuario,
                                                             const std::string& mes, int entidade,
                                                             const std::string& Data, bool geracao);
};
