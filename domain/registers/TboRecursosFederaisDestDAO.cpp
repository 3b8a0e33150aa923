#include "domain/registers/TboRecursosFederaisDestDAO.hpp"

#include <stdexcept>

#include "domain/creditors/CreditorValues.hpp"
#include "domain/creditors/RegisterListRead.hpp"
#include "framework/Ascii.hpp"
#include "framework/Numbering.hpp"

std::shared_ptr<TTboRecursosFederaisDestsList> TTboRecursosFederaisDestDAO::getRecursosFederaisDest(
    TRequestRef Req) {
    static const std::string kSelect =
        "SELECT CODIGO, TIPO_ENTIDADE, " + RecursosFederaisEntidadeSql("TIPO_ENTIDADE") +
        " AS ENTIDADE, PRONOME, " + RecursosFederaisTratamentoSql("PRONOME") +
        " AS TRATAMENTO, DESTINATARIO, DESTINADO, ENDERECO, EMAIL, INATIVO"
        " FROM TBO_RECURSOS_FEDERAIS_DEST";
    return TRegisterListRead::Read<TTboRecursosFederaisDest>(Req, FConnection, kSelect,
                                                             kTboRecursosFederaisDestsMember,
                                                             TRegisterListRead::TListPaging::Paged);
}

TTboRecursosFederaisDest& TTboRecursosFederaisDestDAO::AppendEditRecord(
    TTboRecursosFederaisDest& ARecursosFederaisDest, TTipoAcaoGravar ATipoAcaoGravar) {
    TTboRecursosFederaisDest& m = ARecursosFederaisDest;
    for (std::string* text :
         {&m.Fdestinatario, &m.Fdestinado, &m.Fendereco, &m.Femail, &m.Finativo})
        *text = TAscii::Trim(*text);
    if (m.Finativo.empty())
        m.Finativo = "N";
    const auto store = [&](const std::string& ASql, int ACode) {
        using namespace TCreditorValues;
        FConnection.ExecuteSql(ASql, {ACode, NoneAtZero(m.Ftipo_entidade), NoneAtZero(m.Fpronome),
                                      Text(m.Fdestinatario), Text(m.Fdestinado), Text(m.Fendereco),
                                      Text(m.Femail), TFieldValue(m.Finativo)});
    };
    const std::string columns =
        "CODIGO, TIPO_ENTIDADE, PRONOME, DESTINATARIO, DESTINADO, ENDERECO, EMAIL, INATIVO";
    const std::string marks = "?, ?, ?, ?, ?, ?, ?, ?";
    if (ATipoAcaoGravar == TTipoAcaoGravar::tpPost) {
        // A plain INSERT: the key refuses a code that a concurrent insert took meanwhile, and
        // the next one is tried, so a new recipient never overwrites another.
        m.Fcodigo = TNumbering::InsertWithNextNumber(
            FConnection, "TBO_RECURSOS_FEDERAIS_DEST", "CODIGO", [&](int ACode) {
                store("INSERT INTO TBO_RECURSOS_FEDERAIS_DEST (" + columns + ") VALUES (" + marks +
                          ")",
                      ACode);
            });
    } else {
        store("UPDATE OR INSERT INTO TBO_RECURSOS_FEDERAIS_DEST (" + columns + ") VALUES (" +
                  marks + ") MATCHING (CODIGO)",
              m.Fcodigo);
    }
    // The answer shows the texts of the stored codes, not what the body said of them.
    m.Fentidade = RecursosFederaisEntidade(m.Ftipo_entidade);
    m.Ftratamento = RecursosFederaisTratamento(m.Fpronome);
    return m;
}

bool TTboRecursosFederaisDestDAO::DeleteRecordById(int Aid) {
    return FConnection.ExecuteSql("DELETE FROM TBO_RECURSOS_FEDERAIS_DEST WHERE CODIGO = ?",
                                  {Aid}) > 0;
}
