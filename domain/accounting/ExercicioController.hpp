#pragma once

// The fiscal years over "api/v1/torvane/contabil/exercicio/": GET lists them (filtered and paged
// by the request), POST and PUT store one through the budget's TConExercicioDAO. A body whose
// "exeAno" is below 1 is a new year (the DAO numbers it), any other updates that year.
// Saving a year (opening, closing, reopening it) is the administrator's: any other user is
// refused with 403, "Acesso negado: somente o administrador pode abrir, fechar ou reabrir um
// exercício.", before the body is read. The list is every user's.
class TExercicioController {
public:
    static void Registry();
};
