#pragma once
#include <string>

#include "domain/commitments/ConEmpenho.hpp"
#include "domain/commitments/ConEmpenhoDAO.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"
#include "server/core/AccessTypes.hpp"

class THorseRequest;

// The rules of a commitment before it is stored (ConEmpenhoValidacao.cpp): budget, creditor,
// contract and price-registration minute, funding source, period, order of dates and the audit
// court's rules. The commitment's save (TConEmpenhoController) calls them.
class TConEmpenhoValidacao {
public:
    // Every rule the commitment breaks, at once (status false when there is one); a failure
    // while checking (a date that is none, a lookup, the procurement server) ends the checks
    // with its message. Completes id_despesa from the appropriation when the body gave none.
    // Changes the request's query (the lookups read it).
    static void validaEmpenho(TConEmpenhoDetalhe& AModel, TConEmpenhoDAO& ADao,
                              TReturnError& AErrors, THorseRequest& Req,
                              TTipoAcaoGravar ATipoAcaoGravar, IConnection& AConnection);
    // Whether the commitment's value (a change: what it adds to the stored value, when it adds)
    // fits in what its appropriation has free on its date (TORVANE_DOTACAO_LIVRE), with the
    // reserves it draws on; a commitment without an appropriation has nothing free. The rule
    // validaEmpenho refuses with kSemSaldo.
    static bool cabeNoSaldo(const TConEmpenhoDetalhe& AModel, TTipoAcaoGravar ATipoAcaoGravar,
                            IConnection& AConnection, int AExercicio, int AEntidade);
    static const char* const kSemSaldo;
    // What is wrong with the commitment's "referente" for the appropriation's element, class
    // and sub-element; empty when nothing is.
    static std::string validaReferenteEmpenho(int AEmpRef, int ACdLote, const std::string& AElemento,
                                              const std::string& ACategoria,
                                              const std::string& AGrupo,
                                              const std::string& AModalidade,
                                              const std::string& ASubElemento,
                                              const std::string& AEntAbrev,
                                              const std::string& ALiberaRpps);
    // Whether the element and sub-element may be committed to a creditor with the entity's own
    // CNPJ (e-Sfinge rule CON169).
    static bool ElementoPermitidoCon169(const std::string& AElemento,
                                        const std::string& ASubElemento, int ATipoUnidadeG);
    // The validity date of the price-registration minute of the commitment, as the
    // procurement server gives it.
    static std::string consultarValidadeAta(const TConEmpenho& AModel, IConnection& AConnection,
                                            THorseRequest& Req);
    // The total of the price-registration minute of the commitment for the creditor's
    // document, from the procurement server's tables.
    static double ValorTotalAta(const TConEmpenho& AModel, const std::string& ADocumento,
                                IConnection& AConnection, THorseRequest& Req);
};
