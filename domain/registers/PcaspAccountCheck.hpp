#pragma once

#include <string>

class IConnection;

// Whether a PCASP code is an account that takes postings in an exercise: an analytic account of
// that exercise's chart (PLANO_CONTASPCASP rows of the exercise under the installation's state
// version; an exercise whose chart has no account under that version reads the common chart
// 9999). A synthetic account only sums its children, and an account of another exercise's chart
// alone is not one the books of this exercise know. Every register that names the PCASP account
// it posts to asks here before it stores the code.
namespace TPcaspAccountCheck {

enum class TKind { Analytic, Synthetic, Absent };

// A code as the chart keeps it (eleven digits) from the code as a register keeps it, typed by a
// user: dotted and perhaps without its last zeros ("1.1.1.1.1.19" is 11111190000).
std::string ChartCode(const std::string& ACode);

// What ACode (as stored, typed or in the chart's form) is in the chart of exercise AExercicio.
TKind Kind(IConnection& AConnection, const std::string& ACode, int AExercicio);

// Why ACode cannot be named as the PCASP account of exercise AExercicio, or empty when it can:
// "A conta PCASP <code> é sintética: informe uma conta analítica do plano de contas do
// exercício <year>." or "A conta PCASP <code> não foi encontrada no plano de contas do exercício
// <year>.", naming the code as it was given (trimmed). A blank code is not judged here (the registers refuse it with their own text).
std::string Refusal(IConnection& AConnection, const std::string& ACode, int AExercicio);

}  // namespace TPcaspAccountCheck
