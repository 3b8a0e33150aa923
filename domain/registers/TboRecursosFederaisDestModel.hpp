#pragma once
#include <string>

#include "framework/LibRtti.hpp"
#include "framework/ModelList.hpp"

// A body notified when the municipality receives federal resources
// (TBO_RECURSOS_FEDERAIS_DEST): its kind of entity and form of address (codes whose texts are
// "entidade" and "tratamento"), name, what the notification is destined to, address and
// e-mail. "inativo" "N" or without a value is active; the table serves every entity.
struct TTboRecursosFederaisDest : TModel<TTboRecursosFederaisDest> {
    int Fcodigo = kNullInt;
    std::string Fdestinado;
    std::string Fdestinatario;
    std::string Femail;
    std::string Fendereco;
    std::string Finativo;
    int Fpronome = kNullInt;
    int Ftipo_entidade = kNullInt;
    std::string Ftratamento;
    std::string Fentidade;

    static const TModelTable& ModelTable();
};

using TTboRecursosFederaisDestsList = TModelListOf<TTboRecursosFederaisDest>;
inline constexpr const char* kTboRecursosFederaisDestsMember = "tboRecursosFederaisDests";

// The texts of the codes: the kind of entity (1 "Câmara Municipal" ... 4) and the form of
// address (1 "Presidente da Câmara Municipal" ... 4 "Presidente"); empty for other codes.
std::string RecursosFederaisEntidade(int ATipoEntidade);
std::string RecursosFederaisTratamento(int APronome);
// The same texts computed from a column in a query: one CASE, null for other codes.
std::string RecursosFederaisEntidadeSql(const std::string& AColumn);
std::string RecursosFederaisTratamentoSql(const std::string& AColumn);
