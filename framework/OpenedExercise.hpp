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
// exercise itself) do not ask.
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

}  // namespace TOpenedExercise
