#pragma once
#include "domain/budget/ConLeisAutorizativas.hpp"
#include "domain/budget/ConLeisAutorizativasDAO.hpp"
#include "framework/Connection.hpp"
#include "framework/ModelBase.hpp"

class THorseRequest;

// The authorising laws ("api/v1/torvane/contabil/leisautorizativas"): the list, one law with its
// clauses, altered laws and balances, the save of a law with both in one transaction, the
// deletes of a clause and of a whole law, the margin flag, the number of a new law, the clause
// types and the law's PDF in the repository.
class TLeisAutorizativasController {
public:
    static void Registry();
    // The checks of a law before its save, every failing one as an entry.
    static TReturnError validaLeiAutorizativa(const TConLeisAutorizativasDetalhe& ALei,
                                              THorseRequest& Req, IConnection& AConnection);
    // The used percentage of a released amount: 100 less the available share, in hundredths;
    // 0 when nothing was released.
    static double PercentualUtilizado(double ALiberado, double AUtilizado);
};
