#pragma once

// The fiscal years over "api/v1/torvane/contabil/exercicio/": GET lists them (filtered and paged
// by the request), POST and PUT store one through the budget's TConExercicioDAO. A body whose
// "exeAno" is below 1 is a new year (the DAO numbers it), any other updates that year.
class TExercicioController {
public:
    static void Registry();
};
