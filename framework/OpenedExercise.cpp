#include "framework/OpenedExercise.hpp"

#include <optional>

namespace TOpenedExercise {

std::string RefusalText(int AYear) {
    return "O exercício " + std::to_string(AYear) +
           " não foi aberto: abra-o no cadastro de exercícios (rota exercicio/) antes de"
           " lançar, gerar os livros ou imprimir nele.";
}

namespace {

// EXE_FECHADO of a year that takes no posting.
constexpr int kClosed = 1;
constexpr int kFinished = 2;

// The year's row: none when it was never opened, else its EXE_FECHADO (0 when null).
std::optional<int> StateOf(IConnection& AConnection, int AYear) {
    // A lookup outside the caller's transaction leaves none open behind it.
    const bool inCallers = AConnection.InTransaction();
    std::optional<int> state;
    {
        auto rows = AConnection.GetDataSet(
            "SELECT FIRST 1 COALESCE(EXE_FECHADO, 0) AS ESTADO FROM CON_EXERCICIO"
            " WHERE EXE_ANO = :ANO",
            false);
        rows->addParameter("ANO", AYear);
        TClientDataSet& data = rows->open().DataSet();
        if (!data.IsEmpty()) {
            data.First();
            state = static_cast<int>(data.ValueByName("ESTADO").AsInteger());
        }
    }
    if (!inCallers && AConnection.InTransaction())
        AConnection.CommitTransaction();
    return state;
}

}  // namespace

std::string Refusal(IConnection& AConnection, int AYear) {
    return StateOf(AConnection, AYear) ? std::string() : RefusalText(AYear);
}

std::string ClosedText(int AYear, int AState) {
    return "O exercício " + std::to_string(AYear) +
           (AState == kFinished ? " está encerrado" : " está fechado") +
           ": reabra o exercício para lançar ou alterar documentos.";
}

std::string PostingRefusal(IConnection& AConnection, int AYear) {
    const std::optional<int> state = StateOf(AConnection, AYear);
    if (!state)
        return RefusalText(AYear);
    if (*state == kClosed || *state == kFinished)
        return ClosedText(AYear, *state);
    return {};
}

std::string ClosedRefusal(IConnection& AConnection, int AYear) {
    const std::optional<int> state = StateOf(AConnection, AYear);
    if (state && (*state == kClosed || *state == kFinished))
        return ClosedText(AYear, *state);
    return {};
}

void RequireOpenForPostings(IConnection& AConnection, int AYear) {
    const std::string refusal = PostingRefusal(AConnection, AYear);
    if (!refusal.empty())
        throw TNotOpened(refusal);
}

void RequireNotClosed(IConnection& AConnection, int AYear) {
    const std::string refusal = ClosedRefusal(AConnection, AYear);
    if (!refusal.empty())
        throw TNotOpened(refusal);
}

void RequireOpenForRow(IConnection& AConnection, const TRowYear& ARow, int AKey) {
    const bool inCallers = AConnection.InTransaction();
    std::optional<int> year;
    {
        auto rows = AConnection.GetDataSet(std::string("SELECT FIRST 1 ") + ARow.YearColumn +
                                               " AS ANO FROM " + ARow.Table + " WHERE " +
                                               ARow.KeyColumn + " = :CHAVE",
                                           false);
        rows->addParameter("CHAVE", AKey);
        TClientDataSet& data = rows->open().DataSet();
        if (!data.IsEmpty()) {
            data.First();
            if (!data.ValueByName("ANO").IsNull())
                year = static_cast<int>(data.ValueByName("ANO").AsInteger());
        }
    }
    if (!inCallers && AConnection.InTransaction())
        AConnection.CommitTransaction();
    if (year && ARow.AsksOpened)
        RequireOpenForPostings(AConnection, *year);
    else if (year)
        RequireNotClosed(AConnection, *year);
}

void Require(IConnection& AConnection, int AYear) {
    const std::string refusal = Refusal(AConnection, AYear);
    if (!refusal.empty())
        throw TNotOpened(refusal);
}

}  // namespace TOpenedExercise
