#pragma once
#include <string>

#include "domain/budget/BookPosting.hpp"
#include "framework/Connection.hpp"
#include "framework/EntryPoint.hpp"

class TRequestContent;

// What the budget's postings (decrees) ask of the accounting engine, which builds on this
// library: the engine binds these at start-up (TRegisterRouters::BindEntryPoints).
namespace TBookCalls {

// The posting hook (TLibValida::Gerar_livros_balanco): queues the posted document for the
// regeneration of its month when that month was generated before, and gives the month's
// book-generation request (JSON text, empty for exercises without books).
inline TEntryPoint<std::string(const TBookPosting& APosting)> GerarLivrosBalanco{
    "A geração dos livros contábeis"};

// Whether the row of ATabela that AFiltro selects may still change: false once it was sent
// to the audit court (TLibValidaChecks::verifica_protocolo).
inline TEntryPoint<bool(const std::string& ATabela, const std::string& AFiltro,
                        const std::string& Aanulacao, IConnection& Aconnection)>
    VerificaProtocolo{"A verificação do envio ao tribunal de contas"};

}  // namespace TBookCalls
