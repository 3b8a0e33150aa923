#pragma once
// The rules the restos a pagar reports share: the month-end date, the years of origin by tag,
// the FUNDEB and education source conditions by exercise and state, and the source and detailing
// masks of a functional classification.
#include <optional>
#include <string>
#include <vector>

#include "reports/execution/frame/ExecutionFrame.hpp"

namespace TRestosRules {

// The last day of month AMes of AAno as "dd/mm/yyyy" (31/12 for December, else the day before
// the first of the next month); a month outside 1 to 12 is refused as a date.
std::string UltimoDia(int AMes, int AAno);

// The tags of the restos inscribed in the exercise (165, 166, 167, 171, 172), which take the
// exercise alone as the year of origin; every other tag of the balances pair takes 1900 .. the
// exercise.
bool Inscritos(int ATag);
struct TAnos {
    int Ano1;
    int Ano2;
};
TAnos Anos(int ATag, int AExercicio);

// The FUNDEB sources of an exercise: from 2023 sources '540', '541' and '542', the 70% share with
// detailing 1070000 and the 30% share with any other; up to 2022 by the installation's state ("MS":
// '118' and '218' for 70%, '119' and '219' for 30%; any other: '103' and '104').
enum class TParcela { Trinta, Setenta };
struct TFontesFundeb {
    bool PorDesdobramento;  // from 2023: one source split by the detailing code
    std::vector<std::string> Setenta;
    std::vector<std::string> Trinta;
};
TFontesFundeb FontesFundeb(int AExercicio, const std::string& AVersao);
inline constexpr int kDesdobramentoSetenta = 1070000;

// " AND (FONTE_RECURSOS IS NULL OR FONTE_RECURSOS NOT IN (...))": the education lists leave the
// FUNDEB sources out; a row without a source stays in.
TExecFrame::TStatement ExclusaoEducacao(int AExercicio, const std::string& AVersao);
// " AND <the share's sources>", the detailing read from AColuna from 2023 on.
TExecFrame::TStatement CondicaoFundeb(TParcela AParcela, const std::string& AColuna,
                                      int AExercicio, const std::string& AVersao);

// A source or detailing mask of a split classification ("X540", "1540"): the characters it
// compares and where they start in FONTE_RECURSOS. Without an "X" the comparison starts at
// AInicio; with one, at the zero-based place of its last "X" plus ADepoisDoX. Empty: none.
struct TMascara {
    int Inicio;
    std::string Digitos;
};
std::optional<TMascara> Mascara(const std::string& AMascara, int AInicio, int ADepoisDoX);
// The source mask (start 1 from 2023, 2 before) and the detailing mask (6 from 2023, 5 before).
std::optional<TMascara> MascaraFonte(const std::string& AMascara, int AExercicio);
std::optional<TMascara> MascaraDesdobramento(const std::string& AMascara, int AExercicio);

}  // namespace TRestosRules
