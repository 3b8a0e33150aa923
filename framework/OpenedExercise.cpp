#include "framework/OpenedExercise.hpp"

namespace TOpenedExercise {

std::string RefusalText(int AYear) {
    return "O exercício " + std::to_string(AYear) +
           " não foi aberto: abra-o no cadastro de exercícios (rota exercicio/) antes de"
           " lançar, gerar os livros ou imprimir nele.";
}

std::string Refusal(IConnection& AConnection, int AYear) {
    // A lookup outside the caller's transaction leaves none open behind it.
    const bool inCallers = AConnection.InTransaction();
    bool opened = false;
    {
        auto rows = AConnection.GetDataSet(
            "SELECT FIRST 1 EXE_ANO FROM CON_EXERCICIO WHERE EXE_ANO = :ANO", false);
        rows->addParameter("ANO", AYear);
        opened = !rows->open().DataSet().IsEmpty();
    }
    if (!inCallers && AConnection.InTransaction())
        AConnection.CommitTransaction();
    return opened ? std::string() : RefusalText(AYear);
}

void Require(IConnection& AConnection, int AYear) {
    const std::string refusal = Refusal(AConnection, AYear);
    if (!refusal.empty())
        throw TNotOpened(refusal);
}

}  // namespace TOpenedExercise
