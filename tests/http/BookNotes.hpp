#pragma once
// Journal notes entered through their route ("notalancamento/"), for the tests of book
// generation: book generation posts a note's lines as they are, so a test chooses the journal
// it reads back. Entity 1, exercise 2024.
#include <gtest/gtest.h>
#include <httplib.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Session.hpp"

namespace book_notes {

// One line of a note: its PCASP account, book ("P", "O", "C"), side ("D", "C") and value, and
// the further fields its account asks for (such as the organ of a consignation).
struct TNoteLine {
    std::string Account;
    const char* Book;
    const char* Side;
    double Value;
    nlohmann::ordered_json Fields = nlohmann::ordered_json::object();
};

// A debit and a credit of AValue in the patrimonial book: material used and what it owes.
inline std::vector<TNoteLine> Patrimonial(double AValue) {
    return {{"33111990000", "P", "D", AValue}, {"21311010100", "P", "C", AValue}};
}
// The same in the control book: the availability of a source used.
inline std::vector<TNoteLine> Control(double AValue) {
    return {{"72111000000", "C", "D", AValue}, {"82111010000", "C", "C", AValue}};
}

// Entity 1 and exercise 2024, which takes the federal chart the notes' accounts are in.
inline void OpenExercise(testing_support::TSession& ASession) {
    auto db = ASession.Database();
    db->ExecuteSql("UPDATE OR INSERT INTO CON_ENTIDADE (ENT_CODIGO, ENT_NOME, IMPORTACAO)"
                   " VALUES (1, 'Prefeitura', 'N') MATCHING (ENT_CODIGO)");
    db->ExecuteSql("EXECUTE BLOCK AS BEGIN DELETE FROM CON_EXERCICIO WHERE EXE_ANO = 2024; INSERT INTO CON_EXERCICIO (EXE_ANO) VALUES (2024); END");
}

// Saves a note of ALines dated ADay of AMonth 2024, in the competência of that month, of kind of
// movement AMovement: 2 an ordinary one, 1 an opening one (the balances carried in, of the
// opening period), 3 a closing one (in December); the note's number (0 when the save failed).
inline int SaveNote(testing_support::TSession& ASession, int AMonth, int ADay,
                    const std::vector<TNoteLine>& ALines, const std::string& ADescription,
                    int AMovement = 2) {
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    for (const TNoteLine& line : ALines) {
        const bool normalDebit = line.Account[0] == '1' || line.Account[0] == '3' ||
                                 line.Account[0] == '5' || line.Account[0] == '7';
        lines.push_back({{"etceCodigo", line.Account}, {"tipoConta", line.Book},
                         {"tipoSaldo", normalDebit ? "D" : "C"}, {"tipoLancamento", line.Side},
                         {"valor", line.Value}});
        lines.back().update(line.Fields);
    }
    char date[11];
    snprintf(date, sizeof date, "%02d/%02d/2024", ADay, AMonth);
    const nlohmann::ordered_json note = {
        {"codigo", 0}, {"dataLancamento", date}, {"tipoPeriodo", AMovement == 1 ? 0 : 1},
        {"tipoCaixa", 1}, {"tmcCodigo", AMovement}, {"descricao", ADescription},
        {"observacao", ADescription}, {"conNotasDet", lines}};
    auto client = ASession.Client();
    client.set_read_timeout(60, 0);
    client.set_default_headers({{"entidade", "1"},
                                {"idusuario", "1"},
                                {"exercicio", "2024"},
                                {"competencia", std::to_string(AMonth)}});
    const auto res = client.Post("/api/v1/torvane/contabil/notalancamento/", note.dump(),
                                 "application/json");
    EXPECT_TRUE(res && res->status == 200) << (res ? res->body : std::string("sem resposta"));
    if (!res || res->status != 200)
        return 0;
    return nlohmann::ordered_json::parse(res->body)["data"].value("codigo", 0);
}

}  // namespace book_notes
