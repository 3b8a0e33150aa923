#pragma once
#include <stdexcept>
#include <string>

#include "framework/Connection.hpp"

// An exercise is opened before it is used: its row of CON_EXERCICIO (written by the exercise
// route, "exercicio/") is what installs its PCASP chart, its funding sources and its expense
// natures. A posting, a book generation or a print of a year without that row would run
// against empty registers, so each asks here first, with one lookup of the row by its key:
//
//     TOpenedExercise::Require(connection, dados.exercicio);
//
// The registers that belong to no exercise (entities, users, creditors, banks, settings, the
// exercise itself) do not ask. The budget registers (appropriations, revenue forecast) ask only
// RequireNotClosed: a municipality that starts on the system in 2025 types its 2024
// appropriations so that its 2024 restos can name them, without opening 2024.
//
// A year whose row is closed (EXE_FECHADO 1) or finished (2) still prints, but takes no
// posting, no change of a document and no book generation: those ask RequireOpenForPostings
// (TPostingMonths asks for every posting), which refuses it with "O exercício <ano> está
// fechado: reabra o exercício para lançar ou alterar documentos.".
namespace TOpenedExercise {

// Raised by Require: the refusal text as its message.
struct TNotOpened : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The refusal of a year that has no row in CON_EXERCICIO ("O exercício 2025 não foi aberto:
// abra-o no cadastro de exercícios (rota exercicio/) antes de lançar, gerar os livros ou
// imprimir nele."); empty when the year has its row.
std::string Refusal(IConnection& AConnection, int AYear);
// The refusal text alone, for a year known to have no row.
std::string RefusalText(int AYear);
// Refusal raised as TNotOpened.
void Require(IConnection& AConnection, int AYear);

// The refusal of a year never opened (as Refusal), else of a year closed or finished
// ("O exercício 2025 está fechado: reabra o exercício para lançar ou alterar documentos.");
// empty when the year takes postings. One lookup of the row by its key.
std::string PostingRefusal(IConnection& AConnection, int AYear);
// The closed year's refusal text alone (AState 1 closed, 2 finished).
std::string ClosedText(int AYear, int AState);
// The closed year's refusal when AYear's row is closed or finished; empty otherwise (a year
// never opened included: the stored rows of such a year are the handlers' to judge).
std::string ClosedRefusal(IConnection& AConnection, int AYear);
// PostingRefusal raised as TNotOpened.
void RequireOpenForPostings(IConnection& AConnection, int AYear);
// ClosedRefusal raised as TNotOpened: a year never opened passes.
void RequireNotClosed(IConnection& AConnection, int AYear);

// A register row's table, key column and year column (identifiers written by its caller): a
// change or delete of a stored row asks for the year the row belongs to.
struct TRowYear {
    const char* Table;
    const char* KeyColumn;
    const char* YearColumn = "EXE_ANO";
    // False for the registers a year never opened takes (RequireNotClosed instead).
    bool AsksOpened = true;
};
// RequireOpenForPostings (RequireNotClosed when the row's table does not ask AsksOpened) of the
// year of the row of AKey; nothing when there is no such row (the handler tells of it).
void RequireOpenForRow(IConnection& AConnection, const TRowYear& ARow, int AKey);

}  // namespace TOpenedExercise
